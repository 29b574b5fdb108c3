// The League Table page: activation, filters and their controls, period winners, colours,
// the manual toggle and the notices.

#include "leaguefixture.h"
#include "scriptedprompter.h"

#include "mainwindow/leaguetable/leaguetablepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace leaguefixture;
using K = LeagueTableKind;

namespace {

struct PageFixture {
    LeagueDb L;
    std::unique_ptr<LeagueTablePage> page;

    explicit PageFixture(const QStringList& teams)
    {
        L.addLeague("League", teams);
        page = std::make_unique<LeagueTablePage>(L.db);
        page->resize(700, 600);
    }
    QAbstractItemModel* model(K k) { return page->grid(k)->model(); }
    QString cell(K k, int row, int col) { return model(k)->index(row, col).data().toString(); }
    QColor back(K k, int row, int col) { return model(k)->index(row, col).data(Qt::BackgroundRole).value<QColor>(); }
    QColor fore(K k, int row, int col) { return model(k)->index(row, col).data(Qt::ForegroundRole).value<QColor>(); }
    bool bold(K k, int row) { return model(k)->index(row, 0).data(Qt::FontRole).value<QFont>().bold(); }
    QStringList items(K k)
    {
        QStringList out;
        for (int i = 0; i < page->filterList(k)->count(); ++i)
            out << page->filterList(k)->itemText(i);
        return out;
    }
    QStringList teamsShown(K k)
    {
        QStringList out;
        for (int r = 0; r < model(k)->rowCount(); ++r)
            out << cell(k, r, 0);
        return out;
    }
    void choose(K k, int index)
    {
        page->filterList(k)->setCurrentIndex(index);
        emit page->filterList(k)->activated(index);
    }
    void show(K k)
    {
        page->tabs()->setCurrentIndex(int(k));  // activates the sub-page
    }
};

const QColor kPeriodColour(192, 0, 0);

}  // namespace

// Total's activation builds one table per period for the period winners, offers the periods
// in the filter list and goes back to "All matches" with every date and round control hidden.
TEST(LeagueTablePage, TotalActivationFindsPeriodWinners)
{
    PageFixture f({"A", "B", "C", "D"});
    f.L.result(1, 2, 2, 0);
    f.L.match(1, 2, {QDate(2024, 1, 1), 1, 1, 0, 0});  // period 1: A
    f.L.result(3, 2, 3, 0);
    f.L.match(3, 2, {QDate(2024, 1, 8), 2, 2, 0, 0});  // period 2: C
    f.L.result(2, 4, 5, 0);
    f.L.match(2, 4, {QDate(2024, 1, 15), 3, 2, 0, 0});  // period 2 too: C leads, one match fewer than B
    f.L.match(4, 1, {QDate(2024, 1, 22), 4, 3, 0, 0});  // period 3: nothing played yet
    f.L.match(4, 3, {QDate(2024, 1, 29), 5, 0, 0, 0});
    f.page->activate();

    EXPECT_EQ(f.items(K::Total), (QStringList{"All matches", "Up to date", "Up to round", "Period 1", "Period 2", "Period 3"}));
    EXPECT_EQ(f.L.db.aPeriode, (QStringList{"A", "A (*)", "C", "C (*)"}));
    EXPECT_EQ(f.page->filterList(K::Total)->currentIndex(), 0);
    EXPECT_TRUE(f.page->dateField(K::Total)->isHidden());
    EXPECT_TRUE(f.page->roundSpinner(K::Total)->isHidden());
    for (QToolButton* b : f.page->stepButtons())
        EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(f.page->stepButtons().size(), 6);
    // The table for all matches, with both winners in the period colour.
    EXPECT_EQ(f.teamsShown(K::Total), (QStringList{"C", "A", "B", "D"}));
    EXPECT_EQ(f.fore(K::Total, 0, 0), kPeriodColour);
    EXPECT_EQ(f.fore(K::Total, 1, 0), kPeriodColour);
    EXPECT_EQ(f.fore(K::Total, 2, 0), QColor(Qt::black));
    EXPECT_EQ(f.fore(K::Total, 0, 1), QColor(Qt::black));
    EXPECT_EQ(f.L.db.table("cursor2").countIf([](const dbf::Row& r) { return r.integer("curpwin") == 1; }), 2);
    // The shown tab's caption is in the period colour.
    EXPECT_EQ(f.page->tabs()->tabBar()->tabTextColor(0), kPeriodColour);
    EXPECT_EQ(f.page->tabs()->tabBar()->tabTextColor(1), QColor(Qt::black));
    // Without periods other than 0 there are only the three fixed items and no winner.
    PageFixture g({"A", "B"});
    g.L.result(1, 2, 1, 0);
    g.L.match(1, 2, {QDate(), 1, 0, 0, 0});
    g.page->activate();
    EXPECT_EQ(g.items(K::Total).size(), 3);
    EXPECT_TRUE(g.L.db.aPeriode.isEmpty());
    EXPECT_EQ(g.fore(K::Total, 0, 0), QColor(Qt::black));
}

// A winner marked in its period only by a correction in that period is coloured where the
// mark shows, not in a table that leaves the correction out.
TEST(LeagueTablePage, MarkedPeriodWinner)
{
    PageFixture f({"A", "B"});
    f.L.result(1, 2, 1, 0);
    f.L.match(1, 2, {QDate(), 1, 1, 1, 0});  // A wins period 1 with an extra point
    f.L.result(2, 1, 1, 0);
    f.L.match(2, 1, {QDate(), 2, 2, 0, 0});  // B wins period 2
    f.page->activate();
    EXPECT_EQ(f.L.db.aPeriode, (QStringList{"A (*)", "A (*) (*)", "B", "B (*)"}));
    EXPECT_EQ(f.cell(K::Total, 0, 0), "A (*)");
    EXPECT_EQ(f.fore(K::Total, 0, 0), kPeriodColour);
    f.choose(K::Total, 4);  // "Period 2": A without its mark
    EXPECT_EQ(f.cell(K::Total, 0, 0), "B");
    EXPECT_EQ(f.cell(K::Total, 1, 0), "A");
    EXPECT_EQ(f.fore(K::Total, 1, 0), QColor(Qt::black));
    EXPECT_EQ(f.fore(K::Total, 0, 0), kPeriodColour);
}

// The period filter reads the period from the item, whatever its text says.
TEST(LeagueTablePage, PeriodFilterTakesTheNumberFromTheItem)
{
    PageFixture f({"A", "B"});
    f.L.result(1, 2, 1, 0);
    f.L.match(1, 2, {QDate(), 1, 2, 0, 0});
    f.L.result(2, 1, 3, 0);
    f.L.match(2, 1, {QDate(), 2, 1, 0, 0});
    f.page->activate();
    f.show(K::Home);
    QComboBox* list = f.page->filterList(K::Home);
    ASSERT_EQ(list->count(), 5);
    list->setItemText(3, "1. Periode");
    list->setItemText(4, "2. Periode");
    f.choose(K::Home, 3);
    EXPECT_EQ(f.page->filter(K::Home), LeagueFilter::ofPeriod(1));
    EXPECT_EQ(f.teamsShown(K::Home), (QStringList{"B", "A"}));
    EXPECT_EQ(f.cell(K::Home, 1, 1), "0");  // A played no home match in period 1
    f.choose(K::Home, 4);
    EXPECT_EQ(f.page->filter(K::Home), LeagueFilter::ofPeriod(2));
    EXPECT_EQ(f.cell(K::Home, 0, 0), "A");
}

// The calendar button keeps "Up to date" through the activation after the picker; any other
// activation goes back to "All matches". The date field keeps its text.
TEST(LeagueTablePage, DatePickerKeepsUpToDate)
{
    PageFixture f({"A", "B"});
    f.L.result(1, 2, 1, 0);
    f.L.match(1, 2, {QDate(2024, 1, 10), 1, 0, 0, 0});
    f.L.result(2, 1, 4, 0);
    f.L.match(2, 1, {QDate(2024, 3, 10), 2, 0, 0, 0});
    QString shownToPicker;
    f.page->setDatePicker([&](const QString& current) {
        shownToPicker = current;
        return QString("15/02/2024");
    });
    f.page->activate();
    f.show(K::Away);
    f.choose(K::Away, 1);
    EXPECT_FALSE(f.page->dateField(K::Away)->isHidden());
    EXPECT_FALSE(f.page->okButton(K::Away)->isHidden());
    EXPECT_TRUE(f.page->roundSpinner(K::Away)->isHidden());
    f.page->dateField(K::Away)->setText("01/01/2024");
    QTest::mouseClick(f.page->calendarButton(K::Away), Qt::LeftButton);
    EXPECT_EQ(shownToPicker, "01/01/2024");
    EXPECT_TRUE(f.L.db.bZoekdatum);
    EXPECT_EQ(f.page->dateField(K::Away)->text(), "15/02/2024");
    f.page->activate();  // the main window's activation after the picker closed
    EXPECT_FALSE(f.L.db.bZoekdatum);
    EXPECT_EQ(f.page->filterList(K::Away)->currentIndex(), 1);
    EXPECT_FALSE(f.page->dateField(K::Away)->isHidden());
    EXPECT_EQ(f.page->filter(K::Away), LeagueFilter::upToDate(QDate(2024, 2, 15)));
    EXPECT_EQ(f.cell(K::Away, 0, 0), "A");  // B's 4-0 in March is not counted yet
    EXPECT_EQ(f.cell(K::Away, 1, 4), "1");  // B lost away in January
    f.page->activate();
    EXPECT_EQ(f.page->filterList(K::Away)->currentIndex(), 0);
    EXPECT_TRUE(f.page->dateField(K::Away)->isHidden());
    EXPECT_EQ(f.page->dateField(K::Away)->text(), "15/02/2024");
    EXPECT_EQ(f.cell(K::Away, 0, 0), "B");  // both lost away, B by less
    EXPECT_EQ(f.cell(K::Away, 1, 8), "-4");
}

TEST(LeagueTablePage, DateStepsAndRoundSpinner)
{
    PageFixture f({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
    f.L.result(1, 2, 1, 0);
    f.L.match(1, 2, {QDate(2024, 2, 17), 3, 0, 0, 0});
    f.L.result(3, 4, 1, 0);
    f.L.match(3, 4, {QDate(2024, 2, 9), 18, 0, 0, 0});
    f.page->activate();
    // Nine teams meeting twice: rounds 1 to 18 on every sub-page.
    for (K k : {K::Total, K::Home, K::Away}) {
        f.show(k);
        EXPECT_EQ(f.page->roundSpinner(k)->maximum(), 18);
        EXPECT_EQ(f.page->roundSpinner(k)->value(), 18);
    }
    f.show(K::Total);
    f.choose(K::Total, 2);
    EXPECT_FALSE(f.page->roundSpinner(K::Total)->isHidden());
    EXPECT_TRUE(f.page->dateField(K::Total)->isHidden());
    f.page->roundSpinner(K::Total)->setValue(17);
    EXPECT_EQ(f.teamsShown(K::Total).mid(0, 1), QStringList{"A"});
    EXPECT_EQ(f.cell(K::Total, 1, 1), "0");  // C's round-18 match is left out

    f.choose(K::Total, 1);
    f.page->dateField(K::Total)->setText("10/02/2024");
    auto step = [&](const QString& caption) {
        for (QToolButton* b : f.page->stepButtons())
            if (b->text() == caption)
                QTest::mouseClick(b, Qt::LeftButton);
    };
    step("+7");
    EXPECT_EQ(f.page->dateField(K::Total)->text(), "17/02/2024");
    EXPECT_EQ(f.cell(K::Total, 0, 1), "1");
    EXPECT_EQ(f.cell(K::Total, 1, 1), "1");  // both matches counted
    step("-1");
    step("-30");
    EXPECT_EQ(f.page->dateField(K::Total)->text(), "17/01/2024");
    EXPECT_EQ(f.cell(K::Total, 0, 1), "0");
    f.page->dateField(K::Total)->setText("no date");
    step("+30");
    EXPECT_EQ(f.page->dateField(K::Total)->text(), "no date");

    // The limit counts a league's own larger schedule template.
    f.L.schemas().append({{"nSchema", 60}, {"schemanaam", "Own"}, {"aantalteam", 12}});
    f.L.setLeague("schemanr", 60);
    f.L.setLeague("halfdubbel", 1);
    f.page->activate();
    EXPECT_EQ(f.page->roundSpinner(K::Total)->maximum(), 11);
}

// Zone colours by position (the first rule that holds), the points column's own colour and
// own teams in bold.
TEST(LeagueTablePage, ZoneColoursAndOwnTeams)
{
    PageFixture f({"A", "B", "C", "D"});
    const QColor champion(201, 106, 83), promotion(225, 173, 161), playoff(168, 198, 218), relegation(97, 151, 187);
    const QColor points(204, 204, 204), white(Qt::white);
    f.L.setTeam(3, "myteam", 1);
    f.L.result(1, 2, 3, 0);
    f.L.result(2, 3, 2, 0);
    f.L.result(3, 4, 1, 0);
    struct Case {
        int k, p, d, r;
        std::vector<QColor> zones;
    } cases[] = {
        {3, 0, 0, 3, {champion, champion, champion, relegation}},
        {0, 0, 0, 0, {white, white, white, white}},
        {1, 1, 1, 1, {champion, promotion, playoff, relegation}},
        {0, 1, 0, 0, {promotion, white, white, white}},
        {0, 0, 2, 0, {white, white, playoff, playoff}},
    };
    for (const Case& c : cases) {
        f.L.setLeague("kampioen", c.k);
        f.L.setLeague("promotie", c.p);
        f.L.setLeague("nacomp", c.d);
        f.L.setLeague("degradatie", c.r);
        f.page->activate();
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(f.back(K::Total, row, 0), c.zones[size_t(row)]);
            EXPECT_EQ(f.back(K::Total, row, 8), c.zones[size_t(row)]);
            EXPECT_EQ(f.back(K::Total, row, 5), points);
        }
    }
    EXPECT_EQ(f.teamsShown(K::Total), (QStringList{"A", "B", "C", "D"}));
    EXPECT_TRUE(f.bold(K::Total, 2));
    EXPECT_FALSE(f.bold(K::Total, 0));
    EXPECT_EQ(f.model(K::Total)->headerData(0, Qt::Vertical).toString(), "1");
    EXPECT_EQ(f.model(K::Total)->headerData(8, Qt::Horizontal).toString(), "Gbln");
    EXPECT_EQ(f.L.initfile().integer("competitie"), 0);  // the grid leaves the global row
    EXPECT_EQ(f.L.db.nAantalTeams, 4);
}

TEST(LeagueTablePage, FootnoteForCorrectedPoints)
{
    PageFixture f({"A", "B"});
    f.page->activate();
    EXPECT_TRUE(f.page->footnote(K::Total)->isHidden());
    f.L.setTeam(2, "mindering", -2);
    f.L.setGlobal("bonustekst", "*) Deducted");
    f.page->activate();
    EXPECT_FALSE(f.page->footnote(K::Total)->isHidden());
    EXPECT_EQ(f.page->footnote(K::Total)->text(), "*) Deducted");
    EXPECT_EQ(f.cell(K::Total, 1, 0), "B (*)");
    EXPECT_EQ(f.cell(K::Total, 1, 5), "-2");
    f.show(K::Home);
    EXPECT_TRUE(f.page->footnote(K::Home)->isHidden());
}

TEST(LeagueTablePage, HalfPointFiguresWithDecimalComma)
{
    PageFixture f({"A", "B"});
    f.L.setLeague("uitslagen", 2);
    f.L.setLeague("punten", 2);
    f.L.result(1, 2, "4,5", "2");
    f.page->activate();
    EXPECT_EQ(f.cell(K::Total, 0, 5), "4,5");
    EXPECT_EQ(f.cell(K::Total, 0, 8), "2,5");
    // A point-per-goal league cannot be kept by hand.
    EXPECT_FALSE(f.page->manualToggle()->isEnabled());
}

// A league kept by hand: Total shows the typed table with the toggle ticked, Home and Away
// only their notice; the toggle writes the league's setting at once.
TEST(LeagueTablePage, ManualLeague)
{
    PageFixture f({"A", "B"});
    f.L.result(1, 2, 1, 0);
    f.page->activate();
    EXPECT_FALSE(f.page->manualToggle()->isChecked());
    EXPECT_TRUE(f.page->manualToggle()->isEnabled());
    EXPECT_TRUE(f.page->filterList(K::Total)->isEnabled());
    EXPECT_FALSE(f.page->manualButton()->isEnabled());

    f.L.handmatig().append({{"competitie", f.L.leagueId()}, {"team", "B"}, {"wedstrijd", 1}, {"punten", 3}});
    f.L.handmatig().append({{"competitie", f.L.leagueId()}, {"team", "A"}, {"wedstrijd", 1}});
    f.page->manualToggle()->click();
    f.L.initfile().seek("initidx", tabledefs::initKey(f.L.leagueId()));
    EXPECT_EQ(f.L.initfile().integer("soortcomp"), 2);
    EXPECT_EQ(f.teamsShown(K::Total), (QStringList{"B", "A"}));
    EXPECT_FALSE(f.page->filterList(K::Total)->isEnabled());
    EXPECT_TRUE(f.page->manualButton()->isEnabled());
    // Every period's table is the typed one: its leader wins every period of the match rows.
    f.L.match(1, 2, {QDate(), 1, 1, 0, 0});
    f.L.match(2, 1, {QDate(), 2, 2, 0, 0});
    f.page->activate();
    EXPECT_EQ(f.L.db.aPeriode, (QStringList{"B", "B (*)", "B", "B (*)"}));
    EXPECT_EQ(f.fore(K::Total, 0, 0), kPeriodColour);
    for (K k : {K::Home, K::Away}) {
        f.show(k);
        EXPECT_FALSE(f.page->manualNotice(k)->isHidden());
        EXPECT_EQ(f.page->manualNotice(k)->text(), "The league table of this league is made manually!");
        EXPECT_TRUE(f.page->grid(k)->isHidden());
        EXPECT_TRUE(f.page->filterList(k)->isHidden());
    }
    f.show(K::Total);
    f.page->manualToggle()->click();
    f.L.initfile().seek("initidx", tabledefs::initKey(f.L.leagueId()));
    EXPECT_EQ(f.L.initfile().integer("soortcomp"), 1);
    EXPECT_EQ(f.teamsShown(K::Total), (QStringList{"A", "B"}));
}

TEST(LeagueTablePage, EmptyLeagueList)
{
    PageFixture f({"A", "B"});
    f.page->activate();
    QSignalSpy commands(f.page.get(), &LeagueTablePage::leagueCommandsEnabled);
    f.page->rebuild();
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_TRUE(commands.last().at(0).toBool());
    f.L.competities().zap();
    f.page->rebuild();
    EXPECT_FALSE(commands.last().at(0).toBool());
    EXPECT_TRUE(f.page->grid(K::Total)->isHidden());
    EXPECT_TRUE(f.page->filterList(K::Total)->isHidden());
    EXPECT_TRUE(f.page->manualToggle()->isHidden());
    f.page->activate();
    EXPECT_TRUE(f.page->tabs()->isHidden());
}

// The grid shows every row of a full league without scrolling; pictures of the page are
// written when TABULON_SHOTS names a folder.
TEST(LeagueTablePage, GridShowsEveryRow)
{
    QStringList teams;
    for (int i = 1; i <= 24; ++i)
        teams << QString("Team %1").arg(i);
    PageFixture f(teams);
    for (int h = 1; h <= 24; ++h)
        for (int a = 1; a <= 24; ++a)
            if (h != a)
                f.L.result(h, a, (h * 7 + a * 3) % 5, (h + a * 5) % 4);
    for (int h = 1; h <= 24; h += 3)
        f.L.match(h, h % 24 + 1, {QDate(2024, 1, h), h, h <= 12 ? 1 : 2, 0, 0});
    f.L.setTeam(5, "myteam", 1);
    f.L.setTeam(9, "mindering", -3);
    f.L.setLeague("kampioen", 1);
    f.L.setLeague("promotie", 2);
    f.L.setLeague("nacomp", 4);
    f.L.setLeague("degradatie", 3);
    f.page->show();
    f.page->activate();
    QTableView* g = f.page->grid(K::Total);
    ASSERT_EQ(g->model()->rowCount(), 24);
    const QRect last = g->visualRect(g->model()->index(23, 8));
    EXPECT_TRUE(g->viewport()->rect().contains(last));
    EXPECT_TRUE(f.page->rect().contains(g->mapTo(f.page.get(), g->rect().bottomRight())));
    const QString shots = qEnvironmentVariable("TABULON_SHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(f.page->grab().save(QDir(shots).filePath("leaguetable-total.png")));
        f.choose(K::Total, 1);
        EXPECT_TRUE(f.page->grab().save(QDir(shots).filePath("leaguetable-total-date.png")));
        f.show(K::Away);
        f.choose(K::Away, 2);
        EXPECT_TRUE(f.page->grab().save(QDir(shots).filePath("leaguetable-away-round.png")));
    }
}
