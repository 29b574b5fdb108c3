#include "mainwindow.h"

#include "mainwindow/leaguetablepage.h"

#include "common/globalsettings.h"
#include "common/onderhouddialog.h"
#include "common/programcommands.h"
#include "common/translate.h"
#include "common/translationsdialog.h"
#include "data/leaguelists.h"
#include "data/database.h"
#include "mainwindow/clubinfo.h"
#include "mainwindow/resultsmatrix.h"
#include "mainwindow/resultspage.h"
#include "platform/dbf/dbf.h"
#include "platform/os.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct ToolDef {
    MainWindow::Command command;
    const char* tip;
    const char* picture;
    bool needsLeague;
    bool normalOnly;  // hidden in the compact layout
    QStyle::StandardPixmap fallback;
};

// The toolbar buttons in their order on the bar.
const ToolDef kTools[] = {
    {MainWindow::Command::NewLeague, "New league", "nieuw16.bmp", false, false, QStyle::SP_FileIcon},
    {MainWindow::Command::DeleteLeague, "Delete current league", "verwijder16.bmp", true, false, QStyle::SP_TrashIcon},
    {MainWindow::Command::Html, "HTML", "html16.bmp", true, false, QStyle::SP_FileDialogDetailedView},
    {MainWindow::Command::Ftp, "FTP", "ftp16.bmp", true, false, QStyle::SP_DriveNetIcon},
    {MainWindow::Command::ExportFileByFtp, "Export file by FTP", "export2.bmp", true, true, QStyle::SP_ArrowUp},
    {MainWindow::Command::ImportExportfileByFtp, "Import exportfile by FTP", "import2.bmp", true, true, QStyle::SP_ArrowDown},
    {MainWindow::Command::OrderLeagues, "Order leagues", "sorteer3.bmp", true, false, QStyle::SP_FileDialogListView},
    {MainWindow::Command::Schedule, "Schedule", "ster.bmp", true, false, QStyle::SP_FileDialogContentsView},
    {MainWindow::Command::SearchMatches, "Search matches", "zoek16.bmp", false, true, QStyle::SP_FileDialogInfoView},
    {MainWindow::Command::Archive, "Archive", "archief16.bmp", false, true, QStyle::SP_DirIcon},
    {MainWindow::Command::SelectLanguage, "Select language", "taal.png", false, false, QStyle::SP_MessageBoxInformation},
};

enum class When { Never, EmptyList, TooManyTeams, TooFewTeams, NoPlayers, NoReferees, NoManagers, NoClubs };

struct EntryDef {
    const char* caption;  // null: separator
    MainWindow::Command command;
    const char* key;      // QKeySequence text
    const char* shownAs;
    When disabled;
    bool dots;
};

using C = MainWindow::Command;

const EntryDef kLeagueMenu[] = {
    {"New", C::NewLeague, "Ctrl+N", "^N", When::Never, true},
    {"Delete", C::DeleteLeague, "Ctrl+D", "^D", When::EmptyList, true},
    {nullptr, C::About, nullptr, nullptr, When::Never, false},
    {"HTML", C::Html, "Ctrl+H", "^H", When::EmptyList, true},
    {"FTP", C::Ftp, nullptr, nullptr, When::EmptyList, true},
    {nullptr, C::About, nullptr, nullptr, When::Never, false},
    {"Export league", C::ExportLeague, "F6", "F6", When::EmptyList, true},
    {"Export all leagues", C::ExportAllLeagues, nullptr, nullptr, When::EmptyList, true},
    {"Import league", C::ImportLeague, "F7", "F7", When::Never, true},
    {"Clone league", C::CloneLeague, "Ctrl+K", "^K", When::EmptyList, true},
    {nullptr, C::About, nullptr, nullptr, When::Never, false},
    {"Edit teamnames", C::EditTeamnames, "Ctrl+T", "^T", When::EmptyList, true},
    {"Add team", C::AddTeam, "Alt+1", nullptr, When::TooManyTeams, true},
    {"Delete team", C::DeleteTeam, "Alt+2", nullptr, When::TooFewTeams, true},
};

const EntryDef kScheduleMenu[] = {
    {"Apply", C::ApplySchedule, "Ctrl+W", "^W", When::EmptyList, true},
    {"Input results", C::InputResults, "Ctrl+U", "^U", When::EmptyList, true},
    {"Match schedules", C::MatchSchedules, nullptr, nullptr, When::Never, true},
};

const EntryDef kOtherMenu[] = {
    {"Search", C::SearchMatches, "Ctrl+F", "^F", When::Never, true},
    {"Order leagues", C::OrderLeagues, "F11", "F11", When::EmptyList, true},
    {"Edit dates", C::EditDates, "Ctrl+S", "^S", When::EmptyList, true},
    {"Check database", C::CheckDatabase, "Ctrl+B", "^B", When::Never, true},
    {"Team alias", C::TeamAlias, "Ctrl+L", "^L", When::Never, true},
    {"Translations", C::Translations, "F3", "F3", When::Never, true},
    {nullptr, C::About, nullptr, nullptr, When::Never, false},
    {"Export players", C::ExportPlayers, "F8", "F8", When::NoPlayers, true},
    {"Export referees", C::ExportReferees, "F9", "F9", When::NoReferees, true},
    {"Export managers", C::ExportManagers, nullptr, nullptr, When::NoManagers, true},
    {"Export clubinfo", C::ExportClubinfo, "Ctrl+I", "^I", When::NoClubs, true},
};

const EntryDef kHelpMenu[] = {
    {"Online Help", C::OnlineHelp, "F1", "F1", When::Never, true},
    {"Website", C::Website, nullptr, nullptr, When::Never, true},
    {"Check for Updates", C::CheckForUpdates, nullptr, nullptr, When::Never, true},
    {"About", C::About, nullptr, nullptr, When::Never, true},
};

// One of the program's own pictures.
QPixmap programPicture(const QString& name)
{
    const QString path = os::programImage(name);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

// A picture the user chose (stored relative to the start folder), or none when it is not set or
// its file is missing.
QPixmap ownPicture(const Database& db, const QString& stored)
{
    const QString name = stored.trimmed();
    if (name.isEmpty())
        return {};
    const QString path = QDir(db.startDir).absoluteFilePath(QDir::fromNativeSeparators(name));
    return QFileInfo(path).isFile() ? QPixmap(path) : QPixmap();
}

}  // namespace

MainWindow::MainWindow(Database& db, const QString& param, QWidget* parent)
    : QMainWindow(parent), parambestand(param), m_db(db)
{
    setObjectName(QStringLiteral("comp"));
    setUpdatesEnabled(false);
    setMinimumWidth(710);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(3, 0, 3, 0);
    column->setSpacing(2);
    m_top = new QWidget(central);
    buildToolbar(m_top);
    column->addWidget(m_top);
    buildPages();
    column->addWidget(m_pages, 1, Qt::AlignHCenter | Qt::AlignTop);
    setCentralWidget(central);

    maakmenu();
    talen();
    tekstknoppen();
    setPictures();
    setWindowTitle(matrix::caption(QString(), m_db.bArchief, translate(m_db, QStringLiteral("Archive"))));
    setLeagueCommandsEnabled(false);
    setUpdatesEnabled(true);

    // The shared dialogs that exist already.
    onderhoud = [this](int mode, const QString& value) { return ::onderhoud(m_db, mode, value, this); };
    setCommand(Command::Translations, [this] { edittalen(m_db, this); });

    m_db.rebuild = [this] { rebuild(); };
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    m_db.rebuild = nullptr;
}

QTabWidget* MainWindow::subPages(Page page) const
{
    switch (page) {
    case LeagueTable:
        return m_leagueTablePages;
    case Statistics:
        return m_statisticsPages;
    case Settings:
        return m_settingsPages;
    default:
        return nullptr;
    }
}

// --- Building -------------------------------------------------------------------------------

void MainWindow::buildToolbar(QWidget* top)
{
    // The controls are placed by tekstknoppen(), at places of their own in each layout.
    m_leagueCombo = new QComboBox(top);
    m_leagueCombo->setEditable(false);
    m_leagueCombo->setMaxVisibleItems(30);
    m_leagueCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_leagueCombo, &QComboBox::activated, this, &MainWindow::leagueChosen);

    for (const ToolDef& t : kTools) {
        auto* b = new QToolButton(top);
        b->setObjectName(QString::fromLatin1(t.tip));
        const QPixmap pic = programPicture(QString::fromLatin1(t.picture));
        b->setIcon(pic.isNull() ? style()->standardIcon(t.fallback) : QIcon(pic));
        b->setAutoRaise(true);
        const Command c = t.command;
        connect(b, &QToolButton::clicked, this, [this, c] { runCommand(c); });
        m_toolButtons.insert(int(c), b);
    }
    m_newTranslations = new QLabel(top);
    m_newTranslations->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    m_newTranslations->setCursor(Qt::PointingHandCursor);
    m_newTranslations->installEventFilter(this);
    m_newTranslations->hide();
    m_logo = new QLabel(top);
    m_logo->setScaledContents(true);
    m_banner = new QLabel(top);
    m_banner->setScaledContents(true);
}

void MainWindow::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pageframe"));
    m_results = new ResultsPage(m_db, *this, m_pages);
    m_pages->addTab(m_results, QString());

    auto makeSubFrame = [this](int count) {
        auto* tabs = new QTabWidget(m_pages);
        for (int i = 0; i < count; ++i)
            tabs->addTab(new QWidget(tabs), QString());
        return tabs;
    };
    // League Table: "Total", "Home", "Away".
    m_leagueTablePage = new LeagueTablePage(m_db, m_pages);
    m_leagueTablePages = m_leagueTablePage->tabs();
    m_pages->addTab(m_leagueTablePage, QString());
    connect(m_leagueTablePage, &LeagueTablePage::leagueCommandsEnabled, this,
            &MainWindow::setLeagueCommandsEnabled);

    auto* stats = new QWidget(m_pages);
    auto* statsColumn = new QVBoxLayout(stats);
    statsColumn->setContentsMargins(0, 0, 0, 0);
    m_statsManualNotice = new QLabel(stats);
    m_statsManualNotice->setStyleSheet(QStringLiteral("color: rgb(192,0,0); font-weight: bold;"));
    m_statsManualNotice->hide();
    statsColumn->addWidget(m_statsManualNotice);
    m_statisticsPages = makeSubFrame(4);
    m_statisticsPages->setParent(stats);
    statsColumn->addWidget(m_statisticsPages, 1);
    m_pages->addTab(stats, QString());

    m_settingsPages = makeSubFrame(3);
    m_pages->addTab(m_settingsPages, QString());
    m_history = new QWidget(m_pages);
    m_pages->addTab(m_history, QString());

    m_pages->setCurrentIndex(Results);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        deactivatePage(m_shownPage);
        m_shownPage = index;
        activatePage(index);
    });
    for (QTabWidget* sub : {m_leagueTablePages, m_statisticsPages, m_settingsPages})
        connect(sub, &QTabWidget::currentChanged, this, [this, sub] { colourTabs(sub); });
}

void MainWindow::talen()
{
    auto tr = [this](const char* key) { return translate(m_db, QLatin1String(key)); };
    m_leagueCombo->setToolTip(tr("Select a league"));
    for (const ToolDef& t : kTools)
        m_toolButtons.value(int(t.command))->setToolTip(tr(t.tip));
    m_logo->setToolTip(tr("Download updates from our website!"));
    m_newTranslations->setText(tr("New translations"));

    const char* pages[] = {"Results", "League Table", "Statistics", "Settings", "History"};
    for (int i = 0; i < 5; ++i)
        m_pages->setTabText(i, tr(pages[i]));
    m_leagueTablePage->retranslate();
    const char* stats[] = {"Goals and cards", "League", "Teams", "Referees"};
    for (int i = 0; i < 4; ++i)
        m_statisticsPages->setTabText(i, tr(stats[i]));
    const char* settings[] = {"Persons", "Current league", "Other"};
    for (int i = 0; i < 3; ++i)
        m_settingsPages->setTabText(i, tr(settings[i]));
    m_statsManualNotice->setText(tr("Manual league table"));
    m_results->talen();
}

void MainWindow::maakmenu()
{
    QMenuBar* bar = menuBar();
    bar->clear();
    auto tr = [this](const char* key) { return translate(m_db, QLatin1String(key)); };

    auto condition = [this](When w) {
        const bool empty = m_db.competities().count() == 0;
        auto tableEmpty = [this](const char* name) {
            return !m_db.isOpen(QLatin1String(name)) || m_db.table(QLatin1String(name)).recCount() == 0;
        };
        switch (w) {
        case When::Never:
            return false;
        case When::EmptyList:
            return empty;
        case When::TooManyTeams:
            return empty || m_db.nAantalTeams > 23;
        case When::TooFewTeams:
            return empty || m_db.nAantalTeams < 3;
        case When::NoPlayers:
            return tableEmpty("spelers");
        case When::NoReferees:
            return tableEmpty("arbiters");
        case When::NoManagers:
            return tableEmpty("trainers");
        case When::NoClubs:
            return tableEmpty("clubs");
        }
        return false;
    };

    auto addEntries = [&](QMenu* menu, const EntryDef* begin, const EntryDef* end) {
        QList<QPair<QAction*, EntryDef>> entries;
        for (const EntryDef* e = begin; e != end; ++e) {
            if (!e->caption) {
                menu->addSeparator();
                continue;
            }
            QString text = tr(e->caption);
            if (e->dots)
                text += QStringLiteral(" ...");
            if (e->shownAs)
                text += QLatin1Char('\t') + QLatin1String(e->shownAs);
            QAction* a = menu->addAction(text);
            if (e->key)
                a->setShortcut(QKeySequence(QLatin1String(e->key)));
            const Command c = e->command;
            connect(a, &QAction::triggered, this, [this, c] { runCommand(c); });
            entries.append({a, *e});
        }
        connect(menu, &QMenu::aboutToShow, this, [this, entries, condition] {
            for (const auto& [action, def] : entries)
                action->setEnabled(hasCommand(def.command) && !condition(def.disabled));
        });
        for (const auto& [action, def] : entries)
            action->setEnabled(hasCommand(def.command) && !condition(def.disabled));
    };

    QMenu* league = bar->addMenu(QStringLiteral("&") + tr("League"));
    addEntries(league, std::begin(kLeagueMenu), std::end(kLeagueMenu));
    league->addSeparator();
    QAction* closeAction = league->addAction(tr("Close"));
    connect(closeAction, &QAction::triggered, this, [] { pShutdown(); });

    QMenu* archive = bar->addMenu(QStringLiteral("&") + tr("Archive"));
    m_menuArchive = m_db.bArchief;
    const QPair<QString, QString> archiveTexts = leaguelists::archiveMenuTexts(m_db.bArchief);
    const QByteArray switchText = archiveTexts.first.toLatin1();
    const QByteArray moveText = archiveTexts.second.toLatin1();
    const EntryDef archiveEntries[] = {
        {switchText.constData(), C::Archive, "F2", "F2", When::Never, false},
        {moveText.constData(), C::LeagueToArchive, "F4", "F4", When::EmptyList, false},
    };
    addEntries(archive, std::begin(archiveEntries), std::end(archiveEntries));
    addEntries(bar->addMenu(QStringLiteral("&") + tr("Match schedule")), std::begin(kScheduleMenu),
               std::end(kScheduleMenu));
    addEntries(bar->addMenu(QStringLiteral("&") + tr("Other")), std::begin(kOtherMenu), std::end(kOtherMenu));
    addEntries(bar->addMenu(QStringLiteral("&") + tr("Help")), std::begin(kHelpMenu), std::end(kHelpMenu));
}

void MainWindow::tekstknoppen()
{
    matrix::goGlobalRow(m_db);
    const bool compact = !m_db.initfile().eof() && m_db.initfile().integer(QStringLiteral("buttontext")) != 0;
    const int height = compact ? 556 : 646;
    const int button = compact ? 24 : 36;
    const QSize pages = compact ? QSize(922, 526) : QSize(900, 552);
    const int topHeight = height - pages.height() - 2;
    m_top->setFixedHeight(topHeight);
    m_pages->setFixedSize(pages);
    m_pages->setTabPosition(compact ? QTabWidget::West : QTabWidget::North);

    const QPixmap logo = programPicture(compact ? QStringLiteral("logo10b.png") : QStringLiteral("logo10.png"));
    m_logo->setPixmap(logo);
    m_logo->setVisible(!logo.isNull());
    const QString mylogo = m_db.initfile().eof() ? QString() : m_db.initfile().str(QStringLiteral("mylogo"));
    QPixmap banner = ownPicture(m_db, mylogo);
    if (banner.isNull())
        banner = programPicture(compact ? QStringLiteral("smallban1.gif") : QStringLiteral("banner.gif"));
    m_banner->setPixmap(banner);
    m_banner->setVisible(!banner.isNull());
    auto bannerWidth = [&](int h) {
        return banner.isNull() || banner.height() == 0 ? 0 : banner.width() * h / banner.height();
    };

    const int width = 922;
    int x = 0;
    if (compact) {
        // One row: league combo, buttons, logo and banner, 26 high.
        m_leagueCombo->setGeometry(0, 2, 240, 22);
        x = 244;
        for (const ToolDef& t : kTools) {
            QToolButton* b = m_toolButtons.value(int(t.command));
            b->setVisible(!t.normalOnly);
            if (t.normalOnly)
                continue;
            b->setGeometry(x, 1, button, button);
            x += button + 2;
        }
        m_logo->setGeometry(x + 4, 0, 146, 26);
        const int bw = qMin(bannerWidth(26), width - (x + 154));
        m_banner->setGeometry(width - bw, 0, bw, 26);
        m_newTranslations->setGeometry(x + 154, 0, qMax(0, width - bw - x - 158), 26);
    } else {
        // Two rows: the logo and the banner, then the league combo and the buttons.
        const int row = topHeight - button - 2;
        m_logo->setGeometry(0, 0, row * 5, row);
        const int bw = bannerWidth(row);
        m_banner->setGeometry(width - bw, 0, bw, row);
        m_newTranslations->setGeometry(row * 5 + 8, 0, qMax(0, width - bw - row * 5 - 12), row);
        m_leagueCombo->setGeometry(0, row + 2 + (button - 26) / 2, 260, 26);
        x = 266;
        for (const ToolDef& t : kTools) {
            QToolButton* b = m_toolButtons.value(int(t.command));
            b->setVisible(true);
            b->setGeometry(x, row + 2, button, button);
            x += button + 2;
        }
    }
    for (QToolButton* b : m_toolButtons)
        b->setIconSize(QSize(button - 8, button - 8));

    m_innerHeight = height;
    centralWidget()->layout()->activate();
    layout()->activate();
    applyWindowSize();
}

void MainWindow::applyWindowSize()
{
    // The inner size of the application window excludes the menu bar, which sits above it.
    const QSize size(928, m_innerHeight + menuBar()->sizeHint().height());
    QWidget* outer = window();
    if (outer == this) {
        resize(size);
        return;
    }
    outer->setFixedSize(size);
    setGeometry(outer->rect());
}

void MainWindow::setPictures()
{
    // The window's background for the open list, and the pages' own.
    m_background = QPixmap(leaguelists::backgroundPicture(m_db));
    const QString own = m_db.initfile().eof() ? QString() : m_db.initfile().str(QStringLiteral("mybackgrn3"));
    QPixmap page = ownPicture(m_db, own);
    if (page.isNull())
        page = programPicture(QStringLiteral("background17.jpg"));
    m_pageBackground = page;
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget* p = m_pages->widget(i);
        p->setAutoFillBackground(!page.isNull());
        QPalette pal = p->palette();
        if (!page.isNull())
            pal.setBrush(QPalette::Window, QBrush(page.scaled(m_pages->size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation)));
        p->setPalette(pal);
    }
    update();
}

void MainWindow::paintEvent(QPaintEvent* e)
{
    if (m_background.isNull()) {
        QMainWindow::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

bool MainWindow::event(QEvent* e)
{
    // Put into the application window: that window takes the layout's size.
    if (e->type() == QEvent::ParentChange && m_innerHeight > 0)
        QMetaObject::invokeMethod(this, &MainWindow::applyWindowSize, Qt::QueuedConnection);
    return QMainWindow::event(e);
}

// --- Commands -------------------------------------------------------------------------------

void MainWindow::setCommand(Command c, std::function<void()> handler)
{
    if (handler)
        m_commands.insert(int(c), std::move(handler));
    else
        m_commands.remove(int(c));
    updateToolButtons();
}

void MainWindow::runCommand(Command c)
{
    const auto it = m_commands.constFind(int(c));
    if (it != m_commands.constEnd())
        (*it)();
}

void MainWindow::setLeagueCommandsEnabled(bool enabled)
{
    m_leagueCommandsEnabled = enabled;
    updateToolButtons();
}

void MainWindow::updateToolButtons()
{
    for (const ToolDef& t : kTools)
        m_toolButtons.value(int(t.command))
            ->setEnabled(hasCommand(t.command) && (!t.needsLeague || m_leagueCommandsEnabled));
}

// --- League combo and rebuild -----------------------------------------------------------------

void MainWindow::bindLeagueCombo()
{
    const QSignalBlocker block(m_leagueCombo);
    m_leagueCombo->clear();
    const dbf::Table& list = m_db.competities();
    const int current = list.eof() ? 0 : list.recNo();
    int currentIndex = -1;
    const int nameField = list.fieldIndex(QStringLiteral("cNaam"));
    for (int rec : list.records()) {
        if (rec == current)
            currentIndex = m_leagueCombo->count();
        m_leagueCombo->addItem(list.row(rec).str(nameField).trimmed(), rec);
    }
    m_leagueCombo->setCurrentIndex(currentIndex);
}

void MainWindow::leagueChosen(int index)
{
    const int rec = m_leagueCombo->itemData(index).toInt();
    if (rec <= 0)
        return;
    m_db.competities().go(rec);
    rebuild();
}

void MainWindow::maakcursor()
{
    m_results->maakcursor();
}

void MainWindow::maakgrid()
{
    m_results->maakgrid();
}

void MainWindow::kleurgrid()
{
    m_results->kleurgrid();
}

void MainWindow::rebuildLeagueTables()
{
    // maakcursor2, maakgrid2, maakcursor3, maakgrid3, maakcursor4, maakgrid4
    m_leagueTablePage->rebuild();
    m_leagueTablePages->setVisible(m_db.competities().count() > 0);
}

void MainWindow::rebuildPlayerRankings()
{
    // maakcursor5, maakgrid5: the player rankings of the Statistics page are built here.
}

void MainWindow::rebuild(bool reactivate)
{
    const bool updates = updatesEnabled();
    const bool building = m_building;
    setUpdatesEnabled(false);
    m_building = true;
    maakcursor();
    maakgrid();
    rebuildLeagueTables();
    rebuildPlayerRankings();
    bindLeagueCombo();
    if (m_menuArchive != m_db.bArchief)
        maakmenu();
    setPictures();
    if (reactivate)
        activateShownPage();
    m_building = building;
    setUpdatesEnabled(updates);
}

// --- Activation -------------------------------------------------------------------------------

void MainWindow::colourTabs(QTabWidget* tabs)
{
    matrix::goGlobalRow(m_db);
    const QColor active = m_db.initfile().eof()
                              ? QColor(192, 0, 0)
                              : colorFromNumber(m_db.initfile().num(QStringLiteral("kleurperio")));
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        bar->setTabTextColor(i, i == tabs->currentIndex() ? active : QColor(Qt::black));
}

void MainWindow::activateShownPage()
{
    activatePage(m_pages->currentIndex());
}

void MainWindow::activatePage(int page)
{
    const bool building = m_building;
    m_building = true;
    activatePageNow(page);
    m_building = building;
    emit pageActivated(page);
}

void MainWindow::activatePageNow(int page)
{
    colourTabs(m_pages);
    const bool empty = m_db.competities().count() == 0;
    const int leagueId = empty ? 0 : m_db.competities().integer(QStringLiteral("nId"));
    switch (page) {
    case Results:
        m_results->activate();
        break;
    case LeagueTable:
        matrix::goLeagueRow(m_db, leagueId);
        m_leagueTablePages->setVisible(!empty);
        if (!empty) {
            m_leagueTablePage->activate();
            colourTabs(m_leagueTablePages);
        }
        break;
    case Statistics: {
        m_statsManualNotice->hide();
        const bool found = matrix::goLeagueRow(m_db, leagueId);
        m_statisticsPages->setVisible(!empty);
        if (empty)
            break;
        m_statsManualNotice->setVisible(found && m_db.initfile().integer(QStringLiteral("soortcomp")) == 2);
        colourTabs(m_statisticsPages);
        break;
    }
    case Settings: {
        const bool updates = updatesEnabled();
        setUpdatesEnabled(false);
        const dbf::Table* sfile = (!empty && m_db.isOpen(QStringLiteral("sfile"))) ? &m_db.sfile() : nullptr;
        if (m_db.isOpen(QStringLiteral("spelers")))
            m_playerClubs = club::settingsClubList(m_db.table(QStringLiteral("spelers")), sfile);
        if (m_db.isOpen(QStringLiteral("trainers")))
            m_managerClubs = club::settingsClubList(m_db.table(QStringLiteral("trainers")), sfile);
        if (empty)
            m_settingsPages->setCurrentIndex(0);
        m_settingsPages->setTabEnabled(1, !empty);
        colourTabs(m_settingsPages);
        setUpdatesEnabled(updates);
        break;
    }
    default:
        break;
    }
}

void MainWindow::deactivatePage(int page)
{
    if (page == Results)
        m_results->deactivate();
    if (page == Statistics && m_db.isOpen(QStringLiteral("dreg")))
        m_db.dreg().clearFilter();
}

void MainWindow::windowActivated()
{
    bool show = false;
    if (m_db.mijntaal == 1 && m_db.isOpen(QStringLiteral("talen"))) {
        const dbf::Table& talen = m_db.table(QStringLiteral("talen"));
        show = talen.countIf([](const dbf::Row& r) { return r.str(QStringLiteral("mytaal")).trimmed().isEmpty(); }) > 0;
    }
    m_newTranslations->setVisible(show);
}

void MainWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    windowActivated();
    bindLeagueCombo();
    activateShownPage();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_newTranslations && event->type() == QEvent::MouseButtonRelease) {
        runCommand(Command::Translations);
        return true;
    }
    // A modal dialog over the window has closed: once the handler that opened it has finished
    // (the queued call runs only when control is back in the main event loop), the window
    // becomes active again and the shown page is activated.
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Message boxes are no dialogs of their own: the handler that asked goes on with the
        // page as it is (deleting an extra match keeps the extra-match list open). A dialog
        // that a page activation or the rebuild opens itself does not start them again.
        if (w->isWindow() && w->windowModality() != Qt::NonModal && !qobject_cast<QMessageBox*>(w)
            && !m_building && !m_modalActivationQueued) {
            m_modalActivationQueued = true;
            QMetaObject::invokeMethod(this, &MainWindow::afterModalDialog, Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::afterModalDialog()
{
    m_modalActivationQueued = false;
    // Another modal dialog is still open (one dialog over another): its own closing follows.
    if (QApplication::activeModalWidget() || !isVisible())
        return;
    windowActivated();
    activateShownPage();
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (m_db.noShutdown) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}
