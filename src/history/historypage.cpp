/*
 * Builds the page on which the user sets filters and options and starts the history reports. The
 * constructor makes the controls without texts in build and has talen fill in captions and list
 * entries, which can be repeated when the language changes. activate brings the colour, points and
 * team lists up to date with the current league. A click on a report button reads the controls at
 * that moment and passes their values to the report's own function, so the page keeps no separate
 * copy of the options.
 */
#include "historypage.h"

#include "base/globalsettings.h"
#include "base/translate.h"
#include "data/database.h"
#include "history/alltime.h"
#include "history/champions.h"
#include "history/histstat.h"
#include "history/meetings.h"
#include "history/playersreport.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "mainwindow/settings/personcounts.h"
#include "platform/dbf/dbf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace reportframe;

namespace {

// The pictures of the kind buttons 1 to 6 (7 and 8 take the kind's own picture).
const char* const kKindPictures[6] = {"doelpunt.bmp",   "eigendoelpunt.bmp", "gelekaart.bmp",
                                      "rodekaart.bmp",  "strafschop.bmp",    "strafschopmis.bmp"};

// Keys of the kind buttons before `knoppen` names them.
const char* const kKindKeys[6] = {"Topscorers", "Own goals", "Yellow cards", "Red cards", "Penalties",
                                  "Penalties missed"};

// The two empty entries only reserve the positions; talen gives them their texts. filters() goes
// by position, where 1 means Or.
QComboBox* modeList(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems({QString(), QString()});
    return box;
}

}  // namespace

// build must come first, because talen writes to the controls through their member pointers.
HistoryReportsPage::HistoryReportsPage(Database& db, MainWindow& window, QWidget* parent)
    : QWidget(parent)
    , m_db(db)
    , m_window(window)
{
    build();
    talen();
}

HistoryReportsPage::~HistoryReportsPage() = default;

// Runs once, from the constructor. The controls get this page as parent, so Qt deletes them with
// it and no destructor code is needed.
void HistoryReportsPage::build()
{
    auto* top = new QVBoxLayout(this);

    // The two filters.
    auto* filters = new QGridLayout;
    m_leagueLabel = new QLabel(this);
    m_leagueText = new QLineEdit(this);
    m_leagueMode = modeList(this);
    m_teamLabel = new QLabel(this);
    m_teamText = new QLineEdit(this);
    m_teamMode = modeList(this);
    filters->addWidget(m_leagueLabel, 0, 0);
    filters->addWidget(m_leagueText, 0, 1);
    filters->addWidget(m_leagueMode, 0, 2);
    filters->addWidget(m_teamLabel, 1, 0);
    filters->addWidget(m_teamText, 1, 1);
    filters->addWidget(m_teamMode, 1, 2);
    filters->setColumnStretch(1, 1);
    top->addLayout(filters);

    // A thin strip under the filters; its colour is set in activate, from the settings table.
    m_shape = new QFrame(this);
    m_shape->setFixedHeight(3);
    m_shape->setAutoFillBackground(true);
    top->addWidget(m_shape);

    auto* grid = new QGridLayout;
    top->addLayout(grid);

    // All-time table.
    auto* tableBox = new QHBoxLayout;
    m_table = new QPushButton(this);
    tableBox->addWidget(m_table);
    // Radio buttons with the same parent exclude one another by default. The two groups keep
    // precision and point rule apart; without them, choosing "Half points" would also clear the
    // choice of point rule.
    auto* precision = new QButtonGroup(this);
    m_full = new QRadioButton(this);
    m_half = new QRadioButton(this);
    precision->addButton(m_full);
    precision->addButton(m_half);
    m_full->setChecked(true);
    auto* rule = new QButtonGroup(this);
    m_fixed = new QRadioButton(this);
    m_perGoal = new QRadioButton(this);
    rule->addButton(m_fixed);
    rule->addButton(m_perGoal);
    m_fixed->setChecked(true);
    auto* precisionCol = new QVBoxLayout;
    precisionCol->addWidget(m_full);
    precisionCol->addWidget(m_half);
    auto* ruleCol = new QVBoxLayout;
    ruleCol->addWidget(m_fixed);
    ruleCol->addWidget(m_perGoal);
    tableBox->addLayout(precisionCol);
    tableBox->addLayout(ruleCol);
    // Takes the member pointers by reference, so the new label and box end up in the members
    // themselves. The range also limits later setValue calls: a stored 12 would show as 9.
    auto spinner = [this](QLabel*& label, QSpinBox*& box, int value, QHBoxLayout* into) {
        label = new QLabel(this);
        box = new QSpinBox(this);
        box->setRange(0, 9);
        box->setValue(value);
        into->addWidget(label);
        into->addWidget(box);
    };
    // These values stand until activate finds a settings row for the current league.
    spinner(m_winLabel, m_win, 3, tableBox);
    spinner(m_drawLabel, m_draw, 1, tableBox);
    spinner(m_lossLabel, m_loss, 0, tableBox);
    tableBox->addStretch();
    grid->addLayout(tableBox, 0, 0, 1, 2);

    // The rankings per kind.
    auto* kinds = new QGridLayout;
    for (int k = 0; k < 8; ++k) {
        auto* b = new QPushButton(this);
        b->setIconSize(QSize(16, 16));
        m_kinds[size_t(k)] = b;
        // Two rows of four: k = 5 lands in row 1, column 1, counted from 0.
        kinds->addWidget(b, k / 4, k % 4);
        // k is captured by value, since the loop variable is gone by the time of the click. The
        // report numbers start at 1, so the first button asks for list 1 and the last for list 8.
        connect(b, &QPushButton::clicked, this, [this, k] { rankings(k + 1); });
    }
    grid->addLayout(kinds, 1, 0, 1, 2);

    // Head-to-head.
    auto* h2h = new QGridLayout;
    m_teamA = new QComboBox(this);
    m_teamB = new QComboBox(this);
    m_teamA->setMinimumWidth(200);
    m_teamB->setMinimumWidth(200);
    m_swap = new QToolButton(this);
    m_swap->setIcon(QPixmap(programPicture(m_db, QStringLiteral("sorteer3.bmp"))));
    m_leagueButton = new QPushButton(this);
    m_allTeamsButton = new QPushButton(this);
    m_results = new QPushButton(this);
    m_details = new QCheckBox(this);
    m_details->setChecked(true);
    m_symbols = new QCheckBox(this);
    m_symbols->setChecked(true);
    m_combine = new QCheckBox(this);
    h2h->addWidget(m_teamA, 0, 0);
    h2h->addWidget(m_swap, 0, 1);
    h2h->addWidget(m_teamB, 0, 2);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(m_leagueButton);
    switchRow->addWidget(m_allTeamsButton);
    switchRow->addStretch();
    h2h->addLayout(switchRow, 1, 0, 1, 3);
    auto* h2hOptions = new QHBoxLayout;
    h2hOptions->addWidget(m_results);
    h2hOptions->addWidget(m_details);
    h2hOptions->addWidget(m_symbols);
    h2hOptions->addWidget(m_combine);
    h2hOptions->addStretch();
    h2h->addLayout(h2hOptions, 2, 0, 1, 3);
    grid->addLayout(h2h, 2, 0, 1, 2);

    // Extremities (their report and dialog come from their own subsystem).
    auto* ext = new QHBoxLayout;
    m_extremities = new QPushButton(this);
    m_selectExtremities = new QToolButton(this);
    m_selectExtremities->setIcon(QPixmap(programPicture(m_db, QStringLiteral("zoek16.bmp"))));
    m_archiveOnly = new QCheckBox(this);
    m_extremities->setEnabled(false);
    m_selectExtremities->setEnabled(false);
    ext->addWidget(m_extremities);
    ext->addWidget(m_selectExtremities);
    ext->addWidget(m_archiveOnly);
    ext->addStretch();
    grid->addLayout(ext, 3, 0, 1, 2);

    // Players, champions and own teams.
    auto* people = new QHBoxLayout;
    m_players = new QPushButton(this);
    m_playersOrderLabel = new QLabel(this);
    m_playersOrder = new QComboBox(this);
    // Five positions, matching the five texts talen puts in. The first entry added becomes the
    // current one, so the list starts at position 0.
    for (int i = 0; i < 5; ++i)
        m_playersOrder->addItem(QString());
    people->addWidget(m_players);
    people->addWidget(m_playersOrderLabel);
    people->addWidget(m_playersOrder);
    people->addStretch();
    grid->addLayout(people, 4, 0, 1, 2);
    auto* champ = new QHBoxLayout;
    m_champions = new QPushButton(this);
    m_myTeams = new QPushButton(this);
    m_championsOrderLabel = new QLabel(this);
    m_championsOrder = new QComboBox(this);
    m_championsOrder->addItems({QString(), QString()});
    champ->addWidget(m_champions);
    champ->addWidget(m_myTeams);
    champ->addWidget(m_championsOrderLabel);
    champ->addWidget(m_championsOrder);
    champ->addStretch();
    grid->addLayout(champ, 5, 0, 1, 2);

    auto* outRow = new QHBoxLayout;
    m_outputLabel = new QLabel(this);
    m_output = new QComboBox(this);
    m_output->addItems({QString(), QString(), QString()});
    outRow->addWidget(m_outputLabel);
    outRow->addWidget(m_output);
    outRow->addStretch();
    grid->addLayout(outRow, 6, 0, 1, 2);
    top->addStretch();

    connect(m_table, &QPushButton::clicked, this, &HistoryReportsPage::allTimeTable);
    connect(m_leagueButton, &QPushButton::clicked, this, &HistoryReportsPage::fillLeagueTeams);
    connect(m_allTeamsButton, &QPushButton::clicked, this, &HistoryReportsPage::fillAllTeams);
    connect(m_swap, &QToolButton::clicked, this, &HistoryReportsPage::swapTeams);
    connect(m_results, &QPushButton::clicked, this, &HistoryReportsPage::headToHead);
    // Symbols matter only with match details, so the box follows that choice. The clicked signal
    // comes from a click, not from setChecked; code that changes the details box itself must also
    // set this state.
    connect(m_details, &QCheckBox::clicked, this, [this](bool on) { m_symbols->setEnabled(on); });
    connect(m_players, &QPushButton::clicked, this, &HistoryReportsPage::players);
    connect(m_champions, &QPushButton::clicked, this, [this] { champions(false); });
    connect(m_myTeams, &QPushButton::clicked, this, [this] { champions(true); });
    // The function is looked up at the click, so setExtremities may supply it long after this
    // connection is made. The test matters because calling an empty std::function throws.
    connect(m_extremities, &QPushButton::clicked, this, [this] {
        if (m_extremitiesReport)
            m_extremitiesReport();
    });
    connect(m_selectExtremities, &QToolButton::clicked, this, [this] {
        if (m_extremitiesSelect)
            m_extremitiesSelect();
    });
    // Shows "League" as the active choice from the start; the team lists themselves stay empty
    // until they are first filled.
    showSwitch(true);
}

// Replaces the texts but keeps the selected position, because after a change of language the old
// text can't be found again. Signals are blocked so that the refill doesn't look like a choice by
// the user. A list without a selection (-1) goes to its first entry. The new list should have as
// many entries as the old one, or the kept position may point past its end.
void HistoryReportsPage::setItems(QComboBox* box, const QStringList& items)
{
    const QSignalBlocker block(box);
    const int at = box->currentIndex();
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(std::max(0, at));
}

// May run again at any time: it changes texts, pictures and enabled states, while the selections
// in the lists stay as they were.
void HistoryReportsPage::talen()
{
    auto tr = [this](const char* key) { return translate(m_db, key); };
    m_leagueLabel->setText(tr("League contains text"));
    m_teamLabel->setText(tr("Team contains text"));
    for (QComboBox* box : {m_leagueMode, m_teamMode})
        setItems(box, {tr("And"), tr("Or")});
    m_table->setText(tr("League Table"));
    m_full->setText(tr("Full points"));
    m_half->setText(tr("Half points"));
    m_fixed->setText(tr("Fixed points"));
    m_perGoal->setText(tr("Point per goal"));
    m_winLabel->setText(tr("Win"));
    m_drawLabel->setText(tr("Draw"));
    m_lossLabel->setText(tr("Loss"));
    m_leagueButton->setText(tr("League"));
    m_allTeamsButton->setText(tr("All teams"));
    m_swap->setToolTip(tr("Swap teams"));
    m_results->setText(tr("Results"));
    m_details->setText(tr("Include matchdetails"));
    m_symbols->setText(tr("Use symbols"));
    m_combine->setText(tr("Combine home and away matches"));
    m_extremities->setText(tr("Extremities"));
    m_selectExtremities->setToolTip(tr("Select extremities"));
    m_archiveOnly->setText(tr("Archive only"));
    m_players->setText(tr("Players"));
    m_playersOrderLabel->setText(tr("Order by"));
    // players() casts the position in this list to the report's order, so moving an entry here
    // changes what it sorts by.
    setItems(m_playersOrder, {tr("Number of matches played"), tr("Number of matches not played"),
                              tr("Number of minutes played"), tr("Number of penaltyminutes"),
                              tr("Average valuation")});
    m_champions->setText(tr("Champions"));
    m_myTeams->setText(tr("My teams"));
    m_championsOrderLabel->setText(tr("Order by"));
    // The positions are the values of champions::Order: Result is 0 and League is 1.
    setItems(m_championsOrder, {tr("Result"), tr("League")});
    m_outputLabel->setText(tr("Output"));
    // output() casts the position to the output kind, so these three must stay in that order.
    setItems(m_output, {tr("Create and open HTML"), tr("Create and upload HTML"), tr("Create HTML")});

    // The kind buttons: the plural names `knoppen` set, else the keys of the first six.
    const EventKindButtons& kinds = m_window.eventKindButtons();
    for (int k = 0; k < 8; ++k) {
        QPushButton* b = m_kinds[size_t(k)];
        QString caption = kinds.captions[size_t(k)];
        // The last two kinds have no key to fall back on, so without a caption from the window
        // their buttons stay blank.
        if (caption.isEmpty() && k < 6)
            caption = tr(kKindKeys[k]);
        b->setText(caption);
        QString picture;
        if (k < 6)
            picture = programPicture(m_db, QString::fromLatin1(kKindPictures[k]));
        else
            picture = k == 6 ? kinds.pictureG : kinds.pictureH;
        b->setIcon(QPixmap(picture));
    }
    // The first six kinds can be chosen regardless; these two depend on whether the window reports
    // them as in use.
    m_kinds[6]->setEnabled(kinds.inUseG);
    m_kinds[7]->setEnabled(kinds.inUseH);
}

void HistoryReportsPage::activate()
{
    // The header colour is read from the settings table's current row, so the table must stand on
    // the program-wide row first. If that row can't be reached, the strip keeps its earlier
    // colour.
    if (m_db.goProgramRow())
        m_shape->setStyleSheet(QStringLiteral("background-color: %1;")
                                   .arg(colorFromNumber(m_db.initfile().num(QStringLiteral("kleurkop"))).name()));
    const int id = m_db.currentLeagueId();
    // Now the same table moves to the league's row, so the colour above has to be read before
    // this. Points typed into the spinners are overwritten on each activation that finds a league
    // row; with no current league they stay as they are.
    if (id > 0 && m_db.goLeagueRow(id)) {
        dbf::Table& init = m_db.initfile();
        m_win->setValue(init.integer(QStringLiteral("puntwin")));
        m_draw->setValue(init.integer(QStringLiteral("puntgel")));
        m_loss->setValue(init.integer(QStringLiteral("puntver")));
    }
    // The team lists follow the current league as the window's rebuild leaves it.
    const quint64 opening = m_db.openSerial(QStringLiteral("sfile"));
    // Either a new opening of the table or another league calls for a refill. With both unchanged
    // the lists are left alone, so the chosen teams, and a list filled by "All teams", survive
    // leaving the page and coming back.
    if (opening != m_filledFor || id != m_filledLeague)
        fillLeagueTeams();
    // Repeated here so that kind captions and pictures changed in the meantime show up.
    talen();
}

// The two buttons act as a switch, but that state lives in their look and in the "pressed"
// property, not in Qt's checked state. An empty style sheet gives a button its normal look back.
void HistoryReportsPage::showSwitch(bool leaguePressed)
{
    const QString pressed = QStringLiteral("QPushButton { border-style: inset; border-width: 2px; "
                                           "border-color: gray; background-color: rgb(230,230,230); padding: 3px 8px; }");
    m_leagueButton->setStyleSheet(leaguePressed ? pressed : QString());
    m_allTeamsButton->setStyleSheet(leaguePressed ? QString() : pressed);
    m_leagueButton->setProperty("pressed", leaguePressed);
    m_allTeamsButton->setProperty("pressed", !leaguePressed);
}

// Gives both lists the same names, which swapTeams relies on to find each team in the other list.
// Both start on the first name, or on no selection (-1) when there are no names.
void HistoryReportsPage::fillTeams(const QStringList& names)
{
    for (QComboBox* box : {m_teamA, m_teamB}) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItems(names);
        box->setCurrentIndex(names.isEmpty() ? -1 : 0);
    }
}

void HistoryReportsPage::fillLeagueTeams()
{
    // Noted before the early return below, so even a call that fills nothing counts as done for
    // this opening and league; activate tries again once one of the two changes.
    m_filledFor = m_db.openSerial(QStringLiteral("sfile"));
    m_filledLeague = m_db.currentLeagueId();
    // The open test comes first, so the leagues table is not asked for its count while closed.
    // Without leagues, both lists and the switch stay as they were.
    if (!m_db.isOpen(QStringLiteral("competities")) || m_db.competities().count() == 0)
        return;
    // With the team table closed the lists are emptied rather than left with the teams of an
    // earlier league.
    fillTeams(m_db.isOpen(QStringLiteral("sfile")) ? teamNames(m_db.sfile()) : QStringList());
    showSwitch(true);
}

// Leaves the noted opening and league untouched, so activate doesn't replace this longer list
// until the league or its opening changes.
void HistoryReportsPage::fillAllTeams()
{
    fillTeams(allTeamNames(m_db));
    showSwitch(false);
}

void HistoryReportsPage::swapTeams()
{
    // Both names must be read before either list moves. With North and South chosen, setting the
    // first list to South would otherwise lose North. A name that isn't found gives -1, which
    // clears the selection.
    const QString a = m_teamA->currentText(), b = m_teamB->currentText();
    m_teamA->setCurrentIndex(m_teamA->findText(b, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_teamB->setCurrentIndex(m_teamB->findText(a, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

Filters HistoryReportsPage::filters() const
{
    // Position 1 is Or; anything else, including no selection, counts as And.
    auto mode = [](const QComboBox* box) { return box->currentIndex() == 1 ? WordMode::Or : WordMode::And; };
    return {WordFilter(m_leagueText->text(), mode(m_leagueMode)), WordFilter(m_teamText->text(), mode(m_teamMode))};
}

Output HistoryReportsPage::output() const
{
    // The clamp turns a list without a selection (-1) into 0, the first output kind, so the cast
    // gets a value from 0 to 2.
    return Output(std::clamp(m_output->currentIndex(), 0, 2));
}

bool HistoryReportsPage::archiveOnly() const
{
    return m_archiveOnly->isChecked();
}

// An empty function disables its button, so passing one later takes the report or the dialog away
// again.
void HistoryReportsPage::setExtremities(std::function<void()> report, std::function<void()> select)
{
    m_extremitiesReport = std::move(report);
    m_extremitiesSelect = std::move(select);
    m_extremities->setEnabled(bool(m_extremitiesReport));
    m_selectExtremities->setEnabled(bool(m_extremitiesSelect));
}

void HistoryReportsPage::allMatchesOnLeagueTable()
{
    // The page may not exist and its list may be empty; in both cases nothing happens. Signals are
    // not blocked here, so whatever listens to the list reacts when its position changes.
    if (LeagueTablePage* p = m_window.leagueTablePage())
        if (QComboBox* total = p->filterList(LeagueTableKind::Total); total && total->count() > 0)
            total->setCurrentIndex(0);
}

void HistoryReportsPage::allTimeTable()
{
    alltime::Options o;
    o.filters = filters();
    o.precision = m_half->isChecked() ? alltime::Precision::Half : alltime::Precision::Full;
    o.rule = m_perGoal->isChecked() ? alltime::PointRule::PerGoal : alltime::PointRule::Fixed;
    // The three values go along under both point rules; the report receives the rule beside them.
    o.win = m_win->value();
    o.draw = m_draw->value();
    o.loss = m_loss->value();
    allMatchesOnLeagueTable();
    alltime::report(m_db, o, output());
}

void HistoryReportsPage::rankings(int nLijst)
{
    // The window's own nLijst is set before the report starts, so both work with the same list
    // number from 1 to 8.
    m_window.nLijst = nLijst;
    histstat(m_db, nLijst, filters(), output());
}

void HistoryReportsPage::headToHead()
{
    meetings::Options o;
    o.teamA = m_teamA->currentText();
    o.teamB = m_teamB->currentText();
    o.includeDetails = m_details->isChecked();
    o.useSymbols = m_symbols->isChecked();
    o.combine = m_combine->isChecked();
    // Just the league filter is used: the two teams come from their lists, so the team text has no
    // effect on this report.
    o.league = filters().league;
    meetings::report(m_db, o, output());
}

void HistoryReportsPage::players()
{
    playersreport::report(m_db, filters(), playersreport::Order(m_playersOrder->currentIndex()), output());
}

void HistoryReportsPage::champions(bool myTeams)
{
    allMatchesOnLeagueTable();
    // In front of :: the compiler looks only for namespaces and types, so champions here means the
    // namespace and not this method of the same name.
    champions::report(m_db, myTeams ? champions::Kind::MyTeams : champions::Kind::Champions, filters(),
                      champions::Order(m_championsOrder->currentIndex()), output());
}

void addHistoryPage(Database& db, PageHooks& hooks, std::function<void(HistoryReportsPage&)> setUp)
{
    // The hook keeps a reference to the database, which must therefore outlive it, and its own
    // copy of setUp, so it can be called after this function has returned.
    hooks.history = [&db, setUp](MainWindow& w, QWidget* parent) {
        auto* page = new HistoryReportsPage(db, w, parent);
        if (setUp)
            setUp(*page);
        // The callbacks hold the bare page pointer, so they may run only while the page exists.
        // The page is handed over unactivated; its team lists are filled when the activation
        // callback first runs.
        return HookedPage{page, [page] { page->activate(); }, {}, [page] { page->talen(); }};
    };
}
