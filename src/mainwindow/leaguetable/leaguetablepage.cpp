/*
 * Shows the league table of the current league on three tabs, Total, Home and Away, with controls
 * to limit it to a date, a round or a period. A computation takes two steps: maakcursor turns the
 * tab's controls into a filter and has the standings built in a cursor table, then maakgrid reads
 * that table back into the grid. Activating a tab refills its filter list, collects the period
 * winners if it is Total, and ends in recompute. The Database object carries shared state between
 * these steps: the row position in the init table, the winner names in aPeriode and the bZoekdatum
 * flag.
 */
#include "leaguetablepage.h"

#include "base/datetext.h"
#include "base/roundlimit.h"
#include "base/services.h"
#include "base/translate.h"
#include "common/paintsuspensionwidget.h"
#include "data/database.h"
#include "mainwindow/leaguetable/fictiefdialog.h"
#include "mainwindow/leaguetable/leaguetablemodel.h"
#include "platform/dbf/dbf.h"

#if __has_include("common/kalenderdialog.h")
#include "common/kalenderdialog.h"
// Defined only when the calendar header exists, so the code also compiles without it; pickDate
// then has no built-in calendar to open and relies on m_picker.
#define TABULON_HAS_KALENDER 1
#endif

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kTeamColumnWidth = 170;
constexpr int kFigureColumnWidth = 36;
constexpr int kRowHeight = 17;
// Limits the height of the grid, not the number of rows in the model: maakgrid stops adding height
// after 24 rows.
constexpr int kMaxTeams = 24;

// The enum value doubles as the slot in m_subs and as the tab index, so Total, Home and Away have
// to stay 0, 1 and 2, in the order the constructor builds them.
int indexOf(LeagueTableKind kind) { return int(kind); }

// A small calendar picture for the date picker's button.
QIcon calendarIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(80, 80, 80));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(192, 0, 0));
    p.setPen(QColor(60, 60, 60));
    // Three rows (y 8, 10, 12) of four dots (x 3, 6, 9, 12) stand for the days and stay inside the
    // frame.
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3)
            p.drawPoint(x, y);
    return QIcon(pm);
}

QIcon confirmIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0, 128, 0), 2.2);
    p.setPen(pen);
    p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    return QIcon(pm);
}

}  // namespace

// The widgets and the model of one tab. The page owns the record itself, while the widgets belong
// to Qt's parent tree. Pointers that do not apply to a kind stay null: notice is null on Total,
// and steps is empty on Home and Away.
struct LeagueTablePage::SubPage {
    LeagueTableKind kind = LeagueTableKind::Total;
    QWidget* page = nullptr;
    QTableView* grid = nullptr;
    LeagueTableModel* model = nullptr;
    QLabel* footnote = nullptr;
    QLabel* notice = nullptr;  // Home and Away
    QComboBox* filterList = nullptr;
    QLineEdit* dateField = nullptr;
    QToolButton* ok = nullptr;
    QToolButton* calendar = nullptr;
    QList<QToolButton*> steps;  // Total
    QSpinBox* round = nullptr;
};

LeagueTablePage::LeagueTablePage(Database& db, QWidget* parent) : QWidget(parent), m_db(db)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);
    for (LeagueTableKind k : {LeagueTableKind::Total, LeagueTableKind::Home, LeagueTableKind::Away})
        buildSubPage(k);
    // Connected after the tabs are built, because adding the first tab already emits
    // currentChanged, at a time when the other slots of m_subs are still null. The index test also
    // drops the -1 that Qt sends when no tab is current.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_activating && index >= 0 && index < 3)
            activateSubPage(LeagueTableKind(index));
    });

    // The date fields start on today's date and keep what they hold across activations.
    const QDate today = m_db.today();
    for (SubPage* s : m_subs)
        s->dateField->setText(datetext::longText(m_db, today));
    // Comes last because it writes to the widgets of all three sub-pages and to the manual button.
    retranslate();
}

// Deletes just the records. The widgets they point to are children of this page and go when the
// QWidget base class is destroyed.
LeagueTablePage::~LeagueTablePage()
{
    for (SubPage* s : m_subs)
        delete s;
}

// Valid once buildSubPage has filled the slot; before that the pointer is null and must not be
// dereferenced.
LeagueTablePage::SubPage& LeagueTablePage::sub(LeagueTableKind kind) const
{
    return *m_subs[size_t(indexOf(kind))];
}

// Builds one tab from top to bottom: grid, footnote, notice, filter controls. The signals of the
// filter controls are connected at the end, so that giving them their first values starts no
// computation.
void LeagueTablePage::buildSubPage(LeagueTableKind kind)
{
    auto* s = new SubPage;
    m_subs[size_t(indexOf(kind))] = s;
    s->kind = kind;
    // Created without a parent, since addTab takes ownership. The caption stays empty until
    // retranslate sets it.
    s->page = new QWidget;
    m_tabs->addTab(s->page, QString());

    auto* v = new QVBoxLayout(s->page);
    s->grid = new QTableView(s->page);
    s->model = new LeagueTableModel(s->grid);
    s->grid->setModel(s->model);
    s->grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    s->grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    s->grid->setSelectionMode(QAbstractItemView::SingleSelection);
    s->grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->grid->setAutoScroll(false);
    s->grid->setCornerButtonEnabled(false);
    s->grid->setWordWrap(false);
    s->grid->setFocusPolicy(Qt::StrongFocus);
    s->grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    s->grid->horizontalHeader()->setSectionsMovable(false);
    s->grid->horizontalHeader()->setHighlightSections(false);
    s->grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    s->grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // A style's own minimum section size can exceed 17 pixels and would then keep the rows from
    // being this low.
    s->grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    s->grid->verticalHeader()->setSectionsMovable(false);
    s->grid->verticalHeader()->setHighlightSections(false);
    s->grid->verticalHeader()->setFixedWidth(26);
    // maakgrid sets the exact size after every fill, so the layout must not stretch or shrink the
    // grid.
    s->grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The grid never scrolls: it is sized to its rows, and a scroll is taken back at once.
    for (QScrollBar* bar : {s->grid->horizontalScrollBar(), s->grid->verticalScrollBar()})
        connect(bar, &QAbstractSlider::valueChanged, bar, [bar](int value) {
            // Setting 0 emits valueChanged once more; the test ends the exchange there.
            if (value != 0)
                bar->setValue(0);
        });
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(s->grid, 0, Qt::AlignTop);
    if (kind == LeagueTableKind::Total) {
        // The switch between a computed table and one typed by hand, beside the grid.
        auto* manual = new QHBoxLayout;
        m_manualToggle = new QCheckBox(s->page);
        manual->addWidget(m_manualToggle);
        m_manualButton = new QPushButton(s->page);
        manual->addWidget(m_manualButton);
        auto* side = new QVBoxLayout;
        side->addLayout(manual);
        side->addStretch();
        gridRow->addLayout(side);
        connect(m_manualToggle, &QCheckBox::toggled, this, &LeagueTablePage::manualToggled);
        connect(m_manualButton, &QPushButton::clicked, this, &LeagueTablePage::openManualTable);
    }
    gridRow->addStretch();
    v->addLayout(gridRow);

    s->footnote = new QLabel(s->page);
    s->footnote->hide();
    v->addWidget(s->footnote);
    if (kind != LeagueTableKind::Total) {
        // Created for Home and Away only, so other code has to check the pointer before using it.
        s->notice = new QLabel(s->page);
        QFont f = s->notice->font();
        f.setBold(true);
        s->notice->setFont(f);
        s->notice->hide();
        v->addWidget(s->notice);
    }

    auto* controls = new QHBoxLayout;
    s->filterList = new QComboBox(s->page);
    s->filterList->setEditable(false);
    s->filterList->setMinimumWidth(150);
    controls->addWidget(s->filterList);
    s->dateField = new QLineEdit(s->page);
    s->dateField->setFixedWidth(90);
    controls->addWidget(s->dateField);
    s->ok = new QToolButton(s->page);
    s->ok->setIcon(confirmIcon());
    controls->addWidget(s->ok);
    s->calendar = new QToolButton(s->page);
    s->calendar->setIcon(calendarIcon());
    controls->addWidget(s->calendar);
    if (kind == LeagueTableKind::Total) {
        // Pairs the caption of a button with the number of days it adds to the date, negative for
        // going back.
        const std::pair<const char*, int> steps[] = {{"-30", -30}, {"-7", -7}, {"-1", -1}, {"+1", 1}, {"+7", 7}, {"+30", 30}};
        for (const auto& [caption, days] : steps) {
            auto* b = new QToolButton(s->page);
            b->setText(QString::fromLatin1(caption));
            b->setMinimumWidth(30);
            // A plain copy, because a structured binding cannot be captured by a lambda before
            // C++20.
            const int d = days;
            connect(b, &QToolButton::clicked, this, [this, d] { stepDate(d); });
            s->steps.append(b);
            controls->addWidget(b);
        }
    }
    s->round = new QSpinBox(s->page);
    s->round->setRange(1, 99);
    s->round->setFixedWidth(50);
    controls->addWidget(s->round);
    controls->addStretch();
    v->addLayout(controls);
    v->addStretch();

    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // activateSubPage can select items without ending up in filterChosen.
    connect(s->filterList, &QComboBox::activated, this, [this, kind](int) { filterChosen(kind); });
    connect(s->ok, &QToolButton::clicked, this, [this, kind] { recompute(kind); });
    connect(s->dateField, &QLineEdit::returnPressed, this, [this, kind] { recompute(kind); });
    connect(s->calendar, &QToolButton::clicked, this, [this, kind] { pickDate(kind); });
    // Unlike activated, valueChanged also fires when the program sets the value, hence the test of
    // m_activating.
    connect(s->round, &QSpinBox::valueChanged, this, [this, kind](int) {
        if (!m_activating)
            recompute(kind);
    });
    // No filter item is chosen yet, so the date and round controls start hidden.
    showDateControls(kind, false, false);
}

// Replaces texts in place and computes nothing. It can run before the first activation, when the
// filter lists are still empty.
void LeagueTablePage::retranslate()
{
    auto tr = [this](const char* key) { return translate(m_db, QString::fromLatin1(key)); };
    m_tabs->setTabText(0, tr("Total"));
    m_tabs->setTabText(1, tr("Home"));
    m_tabs->setTabText(2, tr("Away"));
    const QStringList headers{tr("Team"), tr("Plyd"), tr("Win"), tr("Draw"), tr("Loss"),
                              tr("Point"), tr("Scrd"), tr("Agnst"), tr("Gbln")};
    for (SubPage* s : m_subs) {
        s->model->setHeaders(headers);
        s->ok->setToolTip(tr("Confirm input"));
        if (s->notice)
            s->notice->setText(tr("The league table of this league is made manually!"));
        // The three fixed filter items follow the language; the period items are refilled
        // at the next activation.
        const QStringList fixed{tr("All matches"), tr("Up to date"), tr("Up to round")};
        // The count test covers a list that has not been filled yet, as during construction.
        for (int i = 0; i < 3 && i < s->filterList->count(); ++i)
            s->filterList->setItemText(i, fixed[i]);
    }
    m_manualButton->setText(tr("Manual league table"));
}

LeagueFilter LeagueTablePage::filter(LeagueTableKind kind) const
{
    const SubPage& s = sub(kind);
    // Positions count from 1: all matches, up to date, up to round, then the periods. A list
    // without a choice has index -1 and gives position 0. With periods 1 and 3, the second period
    // item has index 4 and position 5, and the period passed on is 3, from the item's data.
    const int position = s.filterList->currentIndex() + 1;
    // A period item carries its period number, whatever its text says in the language in use.
    const int period = position >= 4 ? s.filterList->currentData().toInt() : 0;
    // The date and round go along whatever the position is, even while their controls are hidden.
    return LeagueFilter::fromList(position, period, datetext::parse(m_db, s.dateField->text()), s.round->value());
}

QComboBox* LeagueTablePage::filterList(LeagueTableKind kind) const { return sub(kind).filterList; }
QLineEdit* LeagueTablePage::dateField(LeagueTableKind kind) const { return sub(kind).dateField; }
QSpinBox* LeagueTablePage::roundSpinner(LeagueTableKind kind) const { return sub(kind).round; }
QTableView* LeagueTablePage::grid(LeagueTableKind kind) const { return sub(kind).grid; }
QLabel* LeagueTablePage::footnote(LeagueTableKind kind) const { return sub(kind).footnote; }
QToolButton* LeagueTablePage::okButton(LeagueTableKind kind) const { return sub(kind).ok; }
QToolButton* LeagueTablePage::calendarButton(LeagueTableKind kind) const { return sub(kind).calendar; }
QList<QToolButton*> LeagueTablePage::stepButtons() const { return sub(LeagueTableKind::Total).steps; }
// Null for Total, which has no such label.
QLabel* LeagueTablePage::manualNotice(LeagueTableKind kind) const { return sub(kind).notice; }

// --- Builders ---------------------------------------------------------------------------

void LeagueTablePage::maakcursor(LeagueTableKind kind)
{
    SubPage& s = sub(kind);
    // Without a league there is nothing to compute, and the footnote also stays as it is.
    if (m_db.currentLeagueId() == 0)
        return;  // the cursor keeps what it held
    // Hidden first, so a footnote from the previous computation does not remain when the new
    // result has none.
    s.footnote->hide();
    const LeagueTableResult r = buildLeagueTable(m_db, kind, filter(kind));
    if (r.footnote) {
        s.footnote->setText(r.footnoteText);
        s.footnote->show();
    }
}

// The numbers 2, 3 and 4 in these names stand for Total, Home and Away.
void LeagueTablePage::maakcursor2() { maakcursor(LeagueTableKind::Total); }
void LeagueTablePage::maakcursor3() { maakcursor(LeagueTableKind::Home); }
void LeagueTablePage::maakcursor4() { maakcursor(LeagueTableKind::Away); }
void LeagueTablePage::maakgrid2() { maakgrid(LeagueTableKind::Total); }
void LeagueTablePage::maakgrid3() { maakgrid(LeagueTableKind::Home); }
void LeagueTablePage::maakgrid4() { maakgrid(LeagueTableKind::Away); }

// Each cursor is built before the grid that reads it. This calls the builders directly and not
// recompute, so markPeriodWinners does not run here; it does when Total is next activated.
void LeagueTablePage::rebuild()
{
    maakcursor2();
    maakgrid2();
    maakcursor3();
    maakgrid3();
    maakcursor4();
    maakgrid4();
}

// Ends in one of three states: everything hidden when there is no league, just the notice for Home
// and Away of a manual league, or the filled grid. It reads the cursor as it stands, so maakcursor
// has to run first. Once the init table has been moved to the league's row, each way out puts it
// back on the program row.
void LeagueTablePage::maakgrid(LeagueTableKind kind)
{
    SubPage& s = sub(kind);
    const bool total = kind == LeagueTableKind::Total;
    // Hidden at the start and shown again only on the path that fills the grid.
    s.grid->verticalHeader()->hide();
    if (s.notice)
        s.notice->hide();

    const int league = m_db.currentLeagueId();
    dbf::Table& init = m_db.initfile();
    if (league == 0) {
        s.grid->hide();
        s.filterList->hide();
        showDateControls(kind, false, false);
        if (total) {
            m_manualToggle->hide();
            m_manualButton->hide();
        }
        emit leagueCommandsEnabled(false);
        return;
    }

    ZonePlaces places;
    // These values apply when the league has no row of its own in the init table: a computed table
    // whose manual switch is enabled.
    int soortcomp = 1, punten = 1;
    if (m_db.goLeagueRow(league)) {
        places = ZonePlaces::fromRow(init.current());
        soortcomp = init.integer(QStringLiteral("soortcomp"));
        punten = init.integer(QStringLiteral("punten"));
    }

    // A soortcomp of 2 marks a table typed by hand. It is shown on Total alone, so Home and Away
    // give way to the notice.
    if (!total && soortcomp == 2) {
        s.grid->hide();
        s.filterList->hide();
        s.footnote->hide();
        showDateControls(kind, false, false);
        s.notice->show();
        m_db.goProgramRow();
        return;
    }

    s.grid->verticalHeader()->show();
    emit leagueCommandsEnabled(true);
    s.grid->show();
    s.filterList->show();
    if (total) {
        // Without the blocker, setChecked would emit toggled and run manualToggled, which writes
        // the league's row and recomputes, calling this method again from within itself.
        const QSignalBlocker block(m_manualToggle);
        m_manualToggle->show();
        m_manualButton->show();
        m_manualToggle->setChecked(soortcomp == 2);
        // The filter list and the manual button exclude each other: a filter applies to a computed
        // table, the button to a typed one.
        s.filterList->setEnabled(soortcomp != 2);
        m_manualButton->setEnabled(soortcomp == 2);
        m_manualToggle->setEnabled(punten != 2);
    }

    m_db.xRow = 0;
    m_db.nAantalTeams = m_db.sfile().recCount();

    // Colours of the program-wide row.
    const TableColours colours = TableColours::ofProgram(m_db);

    // The cursor's rows in its standings order.
    std::vector<LeagueTableModel::Line> lines;
    bool half = false;
    const QString name = cursorName(kind);
    // If the cursor table is not open, the list stays empty and the grid shrinks to its header.
    if (m_db.isOpen(name)) {
        const dbf::Table& cur = m_db.table(name);
        half = LeagueTableModel::halfPoints(cur);
        lines = LeagueTableModel::linesOf(cur, total, places, colours);
    }
    // Counted before the lines are moved into the model, since the vector's content cannot be
    // relied on afterwards.
    const int rows = int(lines.size());
    s.model->reset(std::move(lines), half, colours.points, colours.periodWinner);

    // Lay out the grid to show every row and no more.
    QHeaderView* h = s.grid->horizontalHeader();
    h->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: black; "
                                    "border: 1px solid #808080; padding: 1px; }")
                         .arg(colours.header.name()));
    s.grid->verticalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; "
                                                           "color: black; border: 1px solid #808080; }")
                                                .arg(colours.header.name()));
    s.grid->setColumnWidth(0, kTeamColumnWidth);
    for (int c = 1; c < 9; ++c)
        s.grid->setColumnWidth(c, kFigureColumnWidth);
    // The row heights can be set only now, because the rows exist once the model has been reset.
    for (int r = 0; r < rows; ++r)
        s.grid->setRowHeight(r, kRowHeight);
    const int frame = 2 * s.grid->frameWidth();
    // The row header is 26 wide, so with a frame of 1 pixel per side this gives 26 + 170 + 8 * 36
    // + 2 = 486.
    const int width = s.grid->verticalHeader()->width() + kTeamColumnWidth + 8 * kFigureColumnWidth + frame;
    // For 18 teams the rows take 18 * 17 = 306 pixels; from 24 teams on the share stays at 408.
    const int height = h->sizeHint().height() + std::min(rows, kMaxTeams) * kRowHeight + frame;
    s.grid->setFixedSize(width, height);
    s.grid->scrollToTop();
    // Applies the new fixed size at once instead of waiting for the next layout event.
    if (s.page->layout())
        s.page->layout()->activate();
    m_db.goProgramRow();
}

// --- Activation -------------------------------------------------------------------------

void LeagueTablePage::activate()
{
    const int league = m_db.currentLeagueId();
    if (league == 0) {
        m_tabs->hide();
        return;
    }
    m_db.goLeagueRow(league);
    m_tabs->show();
    // With no current tab the index is -1, and Total is taken instead.
    activateSubPage(LeagueTableKind(std::max(0, m_tabs->currentIndex())));
}

// The caption of the current tab gets the period winner colour from the program's settings, the
// others black.
void LeagueTablePage::colourTabCaptions()
{
    const QColor active = TableColours::ofProgram(m_db).periodWinner;
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->tabBar()->setTabTextColor(i, i == m_tabs->currentIndex() ? active : QColor(Qt::black));
}

// The order must match the positions that filter() counts. Clearing also removes the period items,
// so these have to be added again afterwards. The data 0 marks items that are no period.
void LeagueTablePage::fillFixedFilterItems(LeagueTableKind kind)
{
    QComboBox* list = sub(kind).filterList;
    list->clear();
    list->addItem(translate(m_db, QStringLiteral("All matches")), 0);
    list->addItem(translate(m_db, QStringLiteral("Up to date")), 0);
    list->addItem(translate(m_db, QStringLiteral("Up to round")), 0);
}

// Refills the controls with signals blocked and computes the table once at the end. On Total it
// first builds the table of each period in turn to learn who leads it, which leaves the cursor on
// the last period until recompute replaces it.
void LeagueTablePage::activateSubPage(LeagueTableKind kind)
{
    SubPage& s = sub(kind);
    const bool total = kind == LeagueTableKind::Total;
    const PaintSuspension suspend(window());
    m_activating = true;
    {
        const QSignalBlocker blockList(s.filterList);
        const QSignalBlocker blockRound(s.round);
        colourTabCaptions();

        const int league = m_db.currentLeagueId();
        const std::vector<int> periods = league ? leaguePeriods(m_db, league) : std::vector<int>{};
        fillFixedFilterItems(kind);
        // Home and Away leave the list alone, so the winners found by the last activation of Total
        // are kept.
        if (total)
            m_db.aPeriode.clear();
        const QString periodWord = translate(m_db, QStringLiteral("Period"));
        for (int p : periods) {
            if (p == 0)
                continue;
            s.filterList->addItem(periodWord + u' ' + QString::number(p), p);
            if (!total)
                continue;
            // maakcursor takes its filter from the list's current item, so the new item has to be
            // selected first. The first period lands on index 3, which filter() reads as position
            // 4.
            s.filterList->setCurrentIndex(s.filterList->count() - 1);
            maakcursor(kind);
            if (!m_db.isOpen(cursorName(kind)))
                continue;
            dbf::Table& cur = m_db.table(cursorName(kind));
            cur.goTop();
            // The leader is the first row of the cursor. A period whose first row has a curaant
            // below 1 yields no winner.
            if (!cur.eof() && cur.integer(QStringLiteral("curaant")) >= 1) {
                const QString name = cur.str(QStringLiteral("curteam"));
                // Stored both plain and with the correction mark, because markPeriodWinners
                // compares whole names.
                m_db.aPeriode << name << name + QLatin1String(kCorrectionMark);
            }
        }

        // The flag works once: pickDate sets it, and the activation that follows keeps "Up to
        // date" selected. Any other activation goes back to "All matches".
        const bool keepDate = m_db.bZoekdatum;
        m_db.bZoekdatum = false;
        s.filterList->setCurrentIndex(keepDate ? 1 : 0);
        showDateControls(kind, keepDate, false);

        int limit = 1;
        dbf::Table& init = m_db.initfile();
        // The league's row must be current in the init table before schemanr and halfdubbel are
        // read from it.
        if (league && m_db.goLeagueRow(league))
            limit = roundlimit::ofLeague(m_db, m_db.sfile().recCount(), init.integer(QStringLiteral("schemanr")),
                                         init.integer(QStringLiteral("halfdubbel")));
        // Keeps the range valid: a limit of 0 becomes 1 and one of 120 becomes 99. The spinner
        // then starts on the last round.
        limit = std::clamp(limit, 1, 99);
        s.round->setRange(1, limit);
        s.round->setValue(limit);
    }
    m_activating = false;
    recompute(kind);
}

// The order matters: the marks are written into the cursor, and maakgrid copies the cursor into
// the model, so marks set later would not be seen.
void LeagueTablePage::recompute(LeagueTableKind kind)
{
    maakcursor(kind);
    if (kind == LeagueTableKind::Total && m_db.currentLeagueId() != 0)
        markPeriodWinners();
    maakgrid(kind);
}

// Sets curpwin to 1 in the rows of the Total cursor whose team is in aPeriode. A team that leads
// several periods gets the same single mark.
void LeagueTablePage::markPeriodWinners()
{
    const QString name = cursorName(LeagueTableKind::Total);
    if (!m_db.isOpen(name) || m_db.aPeriode.isEmpty())
        return;
    QStringList winners;
    for (QString w : m_db.aPeriode) {
        // Trailing blanks would defeat the comparison: "Team A  " has to become "Team A".
        while (w.endsWith(u' '))
            w.chop(1);
        winners << w;
    }
    dbf::Table& cur = m_db.table(name);
    const int fTeam = cur.fieldIndex(QStringLiteral("curteam"));
    const int fPwin = cur.fieldIndex(QStringLiteral("curpwin"));
    // Record numbers run from 1 up to and including recCount.
    for (int rec = 1; rec <= cur.recCount(); ++rec)
        if (winners.contains(cur.row(rec).str(fTeam)))
            cur.setValue(rec, fPwin, 1);
}

// --- Controls ---------------------------------------------------------------------------

void LeagueTablePage::showDateControls(LeagueTableKind kind, bool dates, bool round)
{
    SubPage& s = sub(kind);
    s.dateField->setVisible(dates);
    s.ok->setVisible(dates);
    s.calendar->setVisible(dates);
    // Has no effect on Home and Away, whose list of step buttons is empty.
    for (QToolButton* b : s.steps)
        b->setVisible(dates);
    s.round->setVisible(round);
}

void LeagueTablePage::filterChosen(LeagueTableKind kind)
{
    const int position = sub(kind).filterList->currentIndex() + 1;
    // Position 2 shows the date controls and position 3 the round spinner; all matches and the
    // periods need neither.
    showDateControls(kind, position == 2, position == 3);
    recompute(kind);
}

// Moves the date through the text of the field: parse, add the days, write back. QDate carries
// over month ends, so +7 on 28 December gives 4 January. Setting the text does not emit
// returnPressed, so the table is recomputed explicitly.
void LeagueTablePage::stepDate(int days)
{
    SubPage& s = sub(LeagueTableKind::Total);
    const QDate d = datetext::parse(m_db, s.dateField->text());
    if (!d.isValid())
        return;  // nothing to step from
    s.dateField->setText(datetext::longText(m_db, d.addDays(days)));
    recompute(LeagueTableKind::Total);
}

void LeagueTablePage::pickDate(LeagueTableKind kind)
{
    SubPage& s = sub(kind);
    // Set before the picker opens, because the activation after its closing reads the flag to keep
    // the date filter selected.
    m_db.bZoekdatum = true;
    QString picked;
    if (m_picker) {
        picked = m_picker(s.dateField->text());
    } else {
#ifdef TABULON_HAS_KALENDER
        picked = kalender(m_db, datetext::parse(m_db, s.dateField->text()), this);
#endif
    }
    // An empty result means no date was chosen, and the field keeps its text.
    if (!picked.isEmpty())
        s.dateField->setText(picked);
    s.page->update();
    // The activation that follows the picker's closing computes the table up to this date.
}

// Runs when the user clicks the box, as maakgrid blocks the signal when it sets the state itself.
// Home and Away follow the changed soortcomp at their next activation.
void LeagueTablePage::manualToggled(bool on)
{
    const int league = m_db.currentLeagueId();
    if (league == 0)
        return;
    dbf::Table& init = m_db.initfile();
    // replace writes to the current row, so it may run only when the league's row was found.
    if (m_db.goLeagueRow(league))
        init.replace(QStringLiteral("soortcomp"), on ? 2 : 1);
    recompute(LeagueTableKind::Total);
}

void LeagueTablePage::openManualTable()
{
    if (m_db.currentLeagueId() == 0)
        return;
    FictiefDialog dialog(m_db, this);
    // Blocks until the dialog closes. The main window's event filter sees it hide and queues the
    // activation, which runs after this method has returned.
    dialog.exec();
    // The main window's activation after the dialog shows the typed table.
}
