#include "mainwindow.h"

#include "mainwindow/leaguetable/leaguetablepage.h"

#include "base/globalsettings.h"
#include "common/onderhouddialog.h"
#include "common/paintsuspensionwidget.h"
#include "common/programcommands.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/translationsdialog.h"
#include "data/leaguelists.h"
#include "data/database.h"
#include "common/aboutdialog.h"
#include "common/databasecheckdialog.h"
#include "base/errorhandler.h"
#include "common/updatecheck.h"
#include "data/tablestore.h"
#include "mainwindow/results/clubinfo.h"
#include "mainwindow/settings/ftpsettingspage.h"
#include "mainwindow/settings/leaguesettingspage.h"
#include "mainwindow/settings/programsettingspage.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/makerpages.h"
#include "mainwindow/results/resultsmatrix.h"
#include "mainwindow/results/resultspage.h"
#include "mainwindow/toolpictures.h"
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
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>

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

MainWindow::MainWindow(Database& db, const QString& param, PageHooks hooks, QWidget* parent)
    : QMainWindow(parent), parambestand(param), m_db(db), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("comp"));
    setMinimumWidth(710);
    std::optional<PaintSuspension> suspend(std::in_place, this);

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
    setEventKindButtons();
    // The stored colours on the Other sub-page.
    m_db.goProgramRow();
    m_programSettings->showColours();
    tekstknoppen();
    setPictures();
    setWindowTitle(matrix::caption(QString(), m_db.bArchief, translate(m_db, QStringLiteral("Archive"))));
    setLeagueCommandsEnabled(false);
    suspend.reset();

    // The window's own commands and the shared dialogs that exist already.
    onderhoud = [this](int mode, const QString& value) { return ::onderhoud(m_db, mode, value, this); };
    setCommand(Command::Translations, [this] { edittalen(m_db, this); });
    setCommand(Command::SelectLanguage, [this] { switchLanguage(); });
    setCommand(Command::Close, [] { pShutdown(); });
    setCommand(Command::OnlineHelp, [this] { openAddress(makerSupportPage()); });
    setCommand(Command::Website, [this] { openAddress(makerHomePage()); });
    // In place of an external updater, "Check for Updates" opens the maker's download page.
    setCommand(Command::CheckForUpdates, [this] { openAddress(updateDownloadAddress()); });
    setCommand(Command::About, [this] { about(m_db, this); });
    setCommand(Command::CheckDatabase, [this] { controle(m_db, this); });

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
        // The buttons lie over the page frame's tab row in the normal layout: the window's own
        // children, raised above the pages.
        auto* b = new QToolButton(top->parentWidget());
        b->setObjectName(QString::fromLatin1(t.tip));
        const QPixmap pic = programPicture(QString::fromLatin1(t.picture));
        b->setIcon(toolpictures::icon(pic.isNull() ? style()->standardIcon(t.fallback).pixmap(28) : pic));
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
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setScaledContents(true);
    m_banner = new QLabel(top);
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->setScaledContents(true);
    for (QLabel* link : {m_logo, m_banner}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
}

void MainWindow::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pageframe"));
    m_results = new ResultsPage(m_db, *this, m_pages);
    m_pages->addTab(m_results, QString());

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
    m_statisticsPages = new QTabWidget(stats);
    for (size_t i = 0; i < m_statisticsHooked.size(); ++i)
        m_statisticsPages->addTab(makeHookedPage(m_hooks.statistics[i], m_statisticsPages, m_statisticsHooked[i]),
                                  QString());
    statsColumn->addWidget(m_statisticsPages, 1);
    m_pages->addTab(stats, QString());

    buildSettingsPages();
    m_pages->addTab(m_settingsPages, QString());
    m_pages->addTab(makeHookedPage(m_hooks.history, m_pages, m_historyHooked), QString());

    m_pages->setCurrentIndex(Results);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        deactivatePage(m_shownPage);
        m_shownPage = index;
        activatePage(index);
    });
    connect(m_leagueTablePages, &QTabWidget::currentChanged, this, [this] { colourTabs(m_leagueTablePages); });
    connect(m_statisticsPages, &QTabWidget::currentChanged, this, [this](int index) {
        colourTabs(m_statisticsPages);
        if (!m_building && index >= 0)
            run(m_statisticsHooked[size_t(index)].activate);
    });
    connect(m_settingsPages, &QTabWidget::currentChanged, this, [this](int index) {
        // Leaving the Persons sub-page for another sub-page leaves it as leaving the page does.
        if (m_shownSettingsSubPage == 0 && index != 0)
            run(m_personsHooked.leave);
        m_shownSettingsSubPage = index;
        if (!m_building)
            activateSettingsSubPage(index);
    });
}

void MainWindow::buildSettingsPages()
{
    // "Persons" belongs to the persons register and stays empty until it registers its page.
    m_settingsPages = new QTabWidget(m_pages);
    m_settingsPages->addTab(makeHookedPage(m_hooks.persons, m_settingsPages, m_personsHooked), QString());
    m_leagueSettings = new LeagueSettingsPage(m_db, m_settingsPages);
    m_settingsPages->addTab(m_leagueSettings, QString());
    m_programSettings = new ProgramSettingsPage(m_db, m_settingsPages);
    m_ftpSettings = new FtpSettingsPage(m_db, m_programSettings);
    m_programSettings->setWebSettings(m_ftpSettings);
    m_settingsPages->addTab(m_programSettings, QString());

    // A league type with one or two meetings per pair: the Results page shows the first part.
    connect(m_leagueSettings, &LeagueSettingsPage::firstPartRequested, this, [this] { m_results->showPart(1); });
    // What the Other sub-page changes in the open window at once.
    connect(m_programSettings, &ProgramSettingsPage::periodColourChanged, this, [this] { colourTabs(m_pages); });
    connect(m_programSettings, &ProgramSettingsPage::layoutChanged, this, &MainWindow::tekstknoppen);
    connect(m_programSettings, &ProgramSettingsPage::bannerChanged, this, &MainWindow::tekstknoppen);
    connect(m_programSettings, &ProgramSettingsPage::windowBackgroundChanged, this, &MainWindow::setPictures);
    connect(m_programSettings, &ProgramSettingsPage::pageBackgroundChanged, this, &MainWindow::setPictures);
    // The style-sheet editor, the club register, the event-kind editor and the HTML fragment
    // editor are screens of their own, enabled once they are set.
    connect(m_programSettings, &ProgramSettingsPage::eventKindsRequested, this, [this] {
        if (!m_eventKindEditor)
            return;
        run(m_eventKindEditor);
        setEventKindButtons();
    });
    for (const char* name : {"stylesheet", "clubinfo", "matchdetails"})
        if (auto* b = m_programSettings->findChild<QPushButton*>(QLatin1String(name)))
            b->setEnabled(false);
    for (int mode = 1; mode <= 3; ++mode)
        if (QPushButton* b = m_ftpSettings->htmlButton(mode))
            b->setEnabled(false);
}

void MainWindow::activateSettingsSubPage(int index)
{
    colourTabs(m_settingsPages);
    m_db.goProgramRow();
    if (index == 0) {
        run(m_personsHooked.activate);
    } else if (index == 1 && m_settingsPages->isTabEnabled(1)) {
        m_leagueSettings->refill();
    } else if (index == 2) {
        m_programSettings->refill();
        m_db.goProgramRow();
        m_ftpSettings->load();
    }
}

void MainWindow::setEventKindButtons()
{
    m_eventKinds = knoppen(m_db);
}

void MainWindow::setEventKindEditor(std::function<void()> editor)
{
    m_eventKindEditor = std::move(editor);
    if (auto* b = m_programSettings->findChild<QPushButton*>(QStringLiteral("matchdetails")))
        b->setEnabled(bool(m_eventKindEditor));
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
    for (const HookedPage& p : m_statisticsHooked)
        run(p.retranslate);
    run(m_historyHooked.retranslate);
    run(m_personsHooked.retranslate);
    m_results->talen();
    m_leagueSettings->setTexts();
    m_programSettings->setTexts();
    m_ftpSettings->retranslate();
    // The style-sheet list shows no choice until the Other sub-page is shown again.
    m_ftpSettings->styleSheetList()->setCurrentIndex(-1);
}

void MainWindow::maakmenu()
{
    QMenuBar* bar = menuBar();
    bar->clear();
    // The old pads go once control is back in the event loop: an entry of one of them may be
    // what runs this (the archive switch from the Archive menu).
    for (QMenu* pad : std::as_const(m_pads))
        pad->deleteLater();
    m_pads.clear();
    qDeleteAll(m_padKeys);
    m_padKeys.clear();
    m_entries.clear();
    auto tr = [this](const QString& key) { return translate(m_db, key); };

    // The Archive entries are worded for the list that is open.
    m_menuArchive = m_db.bArchief;
    const QList<menus::Pad> pads = menus::menuBar(m_db.bArchief);
    QList<QKeySequence> accessKeys;
    for (const menus::Pad& p : pads) {
        // The first letter of the caption is the pad's access letter.
        const QString caption = QStringLiteral("&") + tr(p.caption).replace(u'&', QStringLiteral("&&"));
        QMenu* pad = bar->addMenu(caption);
        m_pads.append(pad);
        accessKeys.append(QKeySequence::mnemonic(caption));
        for (const menus::Entry& e : p.entries) {
            if (e.isSeparator()) {
                pad->addSeparator();
                continue;
            }
            QString text = tr(e.caption);
            if (e.dots)
                text += QStringLiteral(" ...");
            // The text after the tab is the key text shown; an entry without one shows none,
            // whatever its key.
            text += QLatin1Char('\t') + e.shownAs;
            QAction* a = pad->addAction(text);
            if (!e.key.isEmpty())
                a->setShortcut(QKeySequence(e.key, QKeySequence::PortableText));
            const Command c = e.command;
            // A key works only while its entry would be enabled.
            connect(a, &QAction::triggered, this, [this, c] {
                if (entryAllowed(c))
                    runCommand(c);
            });
            m_entries.append({a, c, e.disabledWhile});
        }
        connect(pad, &QMenu::aboutToShow, this, &MainWindow::updateMenuStates);
    }
    // A pad's own key, unless it is the access letter of a pad already.
    for (int i = 0; i < pads.size(); ++i) {
        if (pads[i].key.isEmpty())
            continue;
        const QKeySequence key(pads[i].key, QKeySequence::PortableText);
        if (accessKeys.contains(key))
            continue;
        auto* shortcut = new QShortcut(key, this);
        QMenu* pad = m_pads[i];
        connect(shortcut, &QShortcut::activated, this, [this, pad] { menuBar()->setActiveAction(pad->menuAction()); });
        m_padKeys.append(shortcut);
    }
    updateMenuStates();
}

bool MainWindow::entryAllowed(Command c) const
{
    if (!hasCommand(c))
        return false;
    for (const MenuEntry& e : m_entries)
        if (e.command == c)
            return !menus::disabled(m_db, e.disabledWhile);
    return true;
}

void MainWindow::updateMenuStates()
{
    for (const MenuEntry& e : std::as_const(m_entries))
        e.action->setEnabled(entryAllowed(e.command));
}

QAction* MainWindow::menuEntry(Command c) const
{
    for (const MenuEntry& e : m_entries)
        if (e.command == c)
            return e.action;
    return nullptr;
}

void MainWindow::tekstknoppen()
{
    m_db.goProgramRow();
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
    if (compact) {
        // One row, 26 high: the league combo, the seven buttons, the logo, the notice and the
        // banner at the right end.
        m_leagueCombo->setGeometry(0, 2, 220, 22);
        int x = 224;
        for (const ToolDef& t : kTools) {
            QToolButton* b = m_toolButtons.value(int(t.command));
            b->setVisible(!t.normalOnly);
            if (t.normalOnly)
                continue;
            b->setGeometry(x, 1, button, button);
            x += button + 2;
        }
        m_logo->setGeometry(x + 2, 1, 146, 26);
        x += 2 + 146 + 4;
        const int bw = qMin(bannerWidth(26), width - x);
        m_banner->setGeometry(width - bw, 1, bw, 26);
        // The notice, when it shows, may cover the left end of the banner.
        m_newTranslations->setGeometry(x, 1, qMax(width - bw - x - 4, m_newTranslations->sizeHint().width()), 26);
        m_newTranslations->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_newTranslations->raise();
    } else {
        // The logo above the league combo at the left, the banner at the right; between them
        // the notice. The buttons stand in one row at the right, beside the page tabs.
        m_logo->setGeometry(0, 2, 300, 60);
        m_leagueCombo->setGeometry(0, 66, 300, 26);
        const int bw = qMin(bannerWidth(72), width - 306);
        m_banner->setGeometry(width - bw, 0, bw, 72);
        m_newTranslations->setGeometry(306, 2, qMax(0, width - bw - 312), 60);
        m_newTranslations->setAlignment(Qt::AlignCenter);
        const int row = int(std::size(kTools)) * (button + 2) - 2;
        int x = width - row;
        for (const ToolDef& t : kTools) {
            QToolButton* b = m_toolButtons.value(int(t.command));
            b->setVisible(true);
            b->setGeometry(x, 76, button, button);
            x += button + 2;
        }
    }
    for (QToolButton* b : m_toolButtons)
        b->setIconSize(QSize(button - 8, button - 8));

    m_innerHeight = height;
    centralWidget()->layout()->activate();
    layout()->activate();
    // The buttons are placed in the top strip's coordinates.
    const QPoint origin = m_top->geometry().topLeft();
    for (QToolButton* b : m_toolButtons) {
        b->move(b->pos() + origin);
        b->raise();
    }
    applyWindowSize();
}

void MainWindow::switchLanguage()
{
    m_db.goProgramRow();
    m_db.mijntaal = m_db.mijntaal == 1 ? 0 : 1;
    if (!m_db.initfile().eof())
        m_db.initfile().replace(QStringLiteral("mylang"), m_db.mijntaal);
    const PaintSuspension suspend(this);
    maakmenu();
    talen();
    setEventKindButtons();
    tekstknoppen();
    refillLeagueTableFilters();
}

void MainWindow::refillLeagueTableFilters()
{
    // The fixed items in the new language and the league's periods; no item is chosen until
    // the sub-page is shown again, and a table computed meanwhile counts all matches.
    const int league = m_db.currentLeagueId();
    const std::vector<int> periods = league ? leaguePeriods(m_db, league) : std::vector<int>{};
    const QString periodWord = translate(m_db, QStringLiteral("Period"));
    for (LeagueTableKind kind : {LeagueTableKind::Total, LeagueTableKind::Home, LeagueTableKind::Away}) {
        QComboBox* list = m_leagueTablePage->filterList(kind);
        const QSignalBlocker block(list);
        list->clear();
        for (const char* item : {"All matches", "Up to date", "Up to round"})
            list->addItem(translate(m_db, QLatin1String(item)), 0);
        for (int p : periods)
            if (p != 0)
                list->addItem(periodWord + u' ' + QString::number(p), p);
        list->setCurrentIndex(-1);
    }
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
    updateMenuStates();
}

void MainWindow::runCommand(Command c)
{
    const auto it = m_commands.constFind(int(c));
    if (it == m_commands.constEnd())
        return;
    // A copy: the handler may replace the commands.
    const std::function<void()> handler = *it;
    handler();
    if (c == Command::OrderLeagues) {
        // The league order dialog leaves the same league current: the combo shows the new
        // order, nothing is rebuilt.
        bindLeagueCombo();
        update();
    }
}

void MainWindow::openAddress(const QString& address)
{
    if (m_db.shell)
        m_db.shell->open(address);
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
    if (m_hooks.playerRankings)
        m_hooks.playerRankings(*this);
}

void MainWindow::rebuild(bool reactivate)
{
    const PaintSuspension suspend(this);
    const bool building = m_building;
    m_building = true;
    maakcursor();
    maakgrid();
    rebuildLeagueTables();
    rebuildPlayerRankings();
    bindLeagueCombo();
    if (m_menuArchive != m_db.bArchief)
        maakmenu();
    setPictures();
    updateMenuStates();
    if (reactivate)
        activateShownPage();
    m_building = building;
}

QWidget* MainWindow::makeHookedPage(const PageMaker& make, QWidget* parent, HookedPage& page)
{
    if (make)
        page = make(*this, parent);
    if (!page.widget)
        page.widget = new QWidget(parent);
    return page.widget;
}

void MainWindow::run(const std::function<void()>& handler)
{
    if (handler)
        handler();
}

NewLeagueSteps MainWindow::newLeagueSteps(std::function<void()> openDialog)
{
    NewLeagueSteps steps;
    steps.openDialog = std::move(openDialog);
    steps.bindCombo = [this] { bindLeagueCombo(); };
    auto suspend = std::make_shared<std::optional<PaintSuspension>>();
    steps.setRedraw = [this, suspend](bool on) {
        if (on)
            suspend->reset();
        else
            suspend->emplace(this);
    };
    steps.runBuilders = [this] { rebuild(false); };
    steps.refresh = [this] { update(); };
    return steps;
}

// --- Activation -------------------------------------------------------------------------------

void MainWindow::colourTabs(QTabWidget* tabs)
{
    const QColor active = TableColours::ofProgram(m_db).periodWinner;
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
    updateMenuStates();
    m_building = building;
    emit pageActivated(page);
}

void MainWindow::activatePageNow(int page)
{
    colourTabs(m_pages);
    const bool empty = m_db.competities().count() == 0;
    const int leagueId = m_db.currentLeagueId();
    switch (page) {
    case Results:
        m_results->activate();
        break;
    case LeagueTable:
        m_db.goLeagueRow(leagueId);
        m_leagueTablePages->setVisible(!empty);
        if (!empty) {
            m_leagueTablePage->activate();
            colourTabs(m_leagueTablePages);
        }
        break;
    case Statistics: {
        m_statsManualNotice->hide();
        const bool found = m_db.goLeagueRow(leagueId);
        m_statisticsPages->setVisible(!empty);
        if (empty)
            break;
        m_statsManualNotice->setVisible(found && m_db.initfile().integer(QStringLiteral("soortcomp")) == 2);
        colourTabs(m_statisticsPages);
        if (m_statisticsPages->currentIndex() >= 0)
            run(m_statisticsHooked[size_t(m_statisticsPages->currentIndex())].activate);
        break;
    }
    case Settings: {
        const PaintSuspension suspend(this);
        const dbf::Table* sfile = (!empty && m_db.isOpen(QStringLiteral("sfile"))) ? &m_db.sfile() : nullptr;
        if (m_db.isOpen(QStringLiteral("spelers")))
            m_playerClubs = club::settingsClubList(m_db.table(QStringLiteral("spelers")), sfile);
        if (m_db.isOpen(QStringLiteral("trainers")))
            m_managerClubs = club::settingsClubList(m_db.table(QStringLiteral("trainers")), sfile);
        if (empty)
            m_settingsPages->setCurrentIndex(0);
        m_settingsPages->setTabEnabled(1, !empty);
        activateSettingsSubPage(m_settingsPages->currentIndex());
        break;
    }
    case History:
        run(m_historyHooked.activate);
        break;
    default:
        break;
    }
}

void MainWindow::deactivatePage(int page)
{
    if (page == Results)
        m_results->deactivate();
    if (page == Statistics && m_statisticsPages->currentIndex() >= 0)
        run(m_statisticsHooked[size_t(m_statisticsPages->currentIndex())].leave);
    if (page == Settings && m_settingsPages->currentIndex() == 0)
        run(m_personsHooked.leave);
    if (page == History)
        run(m_historyHooked.leave);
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

bool MainWindow::hotKey(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    enum class HotKey { None, LeagueInfo, TestUpdate, F10 } which = HotKey::None;
    if (modifiers == Qt::AltModifier && key->key() == Qt::Key_C)
        which = HotKey::LeagueInfo;
    else if (modifiers == Qt::AltModifier && key->key() == Qt::Key_U)
        which = HotKey::TestUpdate;
    else if (modifiers == Qt::NoModifier && key->key() == Qt::Key_F10)
        which = HotKey::F10;
    if (which == HotKey::None)
        return false;
    // Claimed before any shortcut or menu access letter of whatever window has the focus.
    event->accept();
    if (event->type() == QEvent::ShortcutOverride || key->isAutoRepeat())
        return true;
    if (which == HotKey::LeagueInfo)
        secret(m_db);
    else if (which == HotKey::TestUpdate)
        updatetest(m_db);
    // F10 has no function: it does not reach the menu bar or any control.
    return true;
}

void MainWindow::pictureClicked(QLabel* picture)
{
    if (picture == m_logo)
        openAddress(makerHomePage());
    else if (picture == m_banner)
        openAddress(bannerAddress(m_db));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The hot keys work whatever window is active, a modal dialog included.
    if (hotKey(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_newTranslations) {
            runCommand(Command::Translations);
            return true;
        }
        if (watched == m_logo || watched == m_banner) {
            pictureClicked(static_cast<QLabel*>(watched));
            return true;
        }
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
    // A drill-down's closing keeps the content of this one activation and of no later one,
    // whether or not the page shown asked.
    verversen = true;
}

void MainWindow::openDrillDown(const std::function<void()>& open)
{
    verversen = false;
    try {
        open();
    } catch (...) {
        verversen = true;
        throw;
    }
    // No window closed over this one: no activation follows that could keep the page.
    if (!m_modalActivationQueued)
        verversen = true;
}

bool MainWindow::keepsContentOnce()
{
    if (verversen)
        return false;
    verversen = true;
    return true;
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (m_db.noShutdown) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}
