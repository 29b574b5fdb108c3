// The hand-typed league table: its rows, the calculated columns, the totals and the check.

#include "leaguefixture.h"
#include "scriptedprompter.h"

#include "mainwindow/leaguetable/fictief.h"
#include "mainwindow/leaguetable/fictiefdialog.h"
#include "mainwindow/leaguetable/leaguetable.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace leaguefixture;
using C = ManualTable::Column;

namespace {

// Every instance holds a database of its own, so rows and prompter messages from one test or case
// never reach the next. L has to stay declared above prompter, because members initialise in
// declaration order and the reference binds to a member of L.
struct Fixture {
    LeagueDb L;
    ScriptedPrompter& prompter = L.prompter;
    explicit Fixture(const QStringList& teams)
    {
        L.addLeague("Hand", teams);
        // The value 2 makes the league one kept by hand: maakcursor2 then ranks the handmatig rows
        // instead of the results. This must follow addLeague, since setLeague finds its record
        // through the current league's id.
        L.setLeague("soortcomp", 2);
    }
};

// Types a whole row: won, drawn, lost, goals for, goals against.
void typeRow(ManualTable& t, int row, int w, int d, int l, int gf, int ga)
{
    // Played and points are left out on purpose: they change here only if the table's
    // calculatePlayed or calculatePoints is on while the row is typed.
    t.setFigure(row, C::Win, w);
    t.setFigure(row, C::Draw, d);
    t.setFigure(row, C::Loss, l);
    t.setFigure(row, C::Scrd, gf);
    t.setFigure(row, C::Agnst, ga);
}

}  // namespace

TEST(ManualTable, FirstOpeningMakesARowOfZerosPerTeam)
{
    Fixture f({"Ajax", "PSV", "AZ"});
    ManualTable t(f.L.db);
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.row(0).team, "Ajax");
    EXPECT_EQ(t.row(2).team, "AZ");
    EXPECT_EQ(t.figure(1, C::Point), 0);
    EXPECT_EQ(f.L.handmatig().count(), 3);
    // Figures are stored at once, and a second opening keeps them.
    t.setFigure(1, C::Scrd, 12);
    // The first table object is still alive here, so the 12 can only reach this one through the
    // stored handmatig row.
    ManualTable again(f.L.db);
    EXPECT_EQ(again.figure(1, C::Scrd), 12);
    EXPECT_EQ(f.L.handmatig().count(), 3);
}

// When the number of teams changed, teams keep their figures by name, removed teams' rows go
// and new teams start at zero, in team order.
TEST(ManualTable, TeamCountChangedKeepsTeamsByName)
{
    Fixture f({"Ajax", "PSV", "AZ"});
    {
        // The block ends this table's life before sfile is rebuilt, so the later opening has only
        // the stored rows to work from.
        ManualTable t(f.L.db);
        typeRow(t, 0, 3, 1, 0, 9, 2);
        typeRow(t, 1, 1, 0, 3, 4, 8);
        typeRow(t, 2, 0, 1, 1, 2, 5);
    }
    // An other league's rows are left alone.
    f.L.handmatig().append({{"competitie", 99}, {"team", "Ajax"}, {"winst", 7}});
    // PSV leaves, Twente and Vitesse arrive.
    f.L.db.closeTable("sfile");
    // The new team table takes the same league id as its name, so the league stays the current one
    // while its teams change underneath it.
    f.L.db.openTable("sfile", f.L.create(QString::number(f.L.leagueId()), tabledefs::teamTableSchema(4)), 2);
    // The order of appending is the team order that the reopened table must follow.
    for (const char* team : {"Twente", "AZ", "Ajax", "Vitesse"})
        f.L.sfile().append({{"Team", team}});
    ManualTable t(f.L.db);
    ASSERT_EQ(t.rowCount(), 4);
    const QStringList order{"Twente", "AZ", "Ajax", "Vitesse"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.row(i).team, order[i]);
    // Ajax moved from row 0 to row 2 and keeps its 3 wins. The 7 wins stored for league 99's Ajax
    // must not turn up here, so a name counts only within its own league.
    EXPECT_EQ(t.figure(2, C::Win), 3);
    EXPECT_EQ(t.figure(2, C::Point), 0);  // points were never calculated for Ajax
    EXPECT_EQ(t.figure(2, C::Plyd), 4);
    EXPECT_EQ(t.figure(1, C::Agnst), 5);
    EXPECT_EQ(t.figure(0, C::Win), 0);
    EXPECT_EQ(t.figure(3, C::Scrd), 0);
    // Four rows belong to this league and one to league 99.
    EXPECT_EQ(f.L.handmatig().count(), 5);
    EXPECT_EQ(f.L.handmatig().countIf([](const dbf::Row& r) { return r.str("team") == "PSV"; }), 0);
    // The league table shows the new rows.
    EXPECT_EQ(maakcursor2(f.L.db).rows.size(), 4u);
}

TEST(ManualTable, CalculatedPointsAndMatchesPlayed)
{
    Fixture f({"A", "B"});
    ManualTable t(f.L.db);
    EXPECT_FALSE(t.calculatePoints);
    EXPECT_TRUE(t.calculatePlayed);
    EXPECT_FALSE(t.editable(C::Plyd));
    EXPECT_TRUE(t.editable(C::Point));
    EXPECT_FALSE(t.editable(C::Team));
    // The flag has to be on before the figures are typed, as it works only when a figure is set.
    // Three wins and a draw then give 3 * 3 + 1 = 10 points and 3 + 1 + 0 = 4 played.
    t.calculatePoints = true;
    typeRow(t, 0, 3, 1, 0, 7, 2);
    EXPECT_EQ(t.figure(0, C::Point), 10);
    EXPECT_EQ(t.figure(0, C::Plyd), 4);
    // rec is the record number in handmatig that a row is stored under, which lets the test
    // compare the screen figure with the stored one.
    EXPECT_EQ(f.L.handmatig().row(t.row(0).rec).integer("punten"), 10);
    EXPECT_EQ(f.L.handmatig().row(t.row(0).rec).integer("wedstrijd"), 4);

    // Typed "Plyd" and "Point" are stored as typed.
    t.calculatePoints = false;
    t.calculatePlayed = false;
    // With both flags off the 55 stands, although 3 wins and 1 draw would give 10.
    t.setFigure(0, C::Point, 55);
    t.setFigure(0, C::Plyd, 9);
    EXPECT_EQ(t.figure(0, C::Point), 55);
    EXPECT_EQ(f.L.handmatig().row(t.row(0).rec).integer("wedstrijd"), 9);
    // Ticking a box alone recalculates nothing.
    t.calculatePoints = true;
    EXPECT_EQ(t.figure(0, C::Point), 55);

    // Row B is still all zeros, so the totals equal row A's figures.
    const ManualTable::Totals tot = t.totals();
    EXPECT_EQ(tot.won, 3);
    EXPECT_EQ(tot.lost, 0);
    EXPECT_EQ(tot.goalsFor, 7);
    EXPECT_EQ(tot.goalsAgainst, 2);
}

TEST(ManualTable, PointPerGoalLeagueFollowsGoalsAndChecksOut)
{
    Fixture f({"A", "B"});
    // With this setting points equal goals scored: A gets 21 for its win, not 3, and B still gets
    // 14 for its loss.
    f.L.setLeague("punten", 2);
    ManualTable t(f.L.db);
    t.calculatePoints = true;
    typeRow(t, 0, 1, 0, 0, 21, 14);
    typeRow(t, 1, 0, 0, 1, 14, 21);
    EXPECT_EQ(t.figure(0, C::Point), 21);
    EXPECT_EQ(t.figure(1, C::Point), 14);
    EXPECT_TRUE(t.check());
    ASSERT_EQ(f.prompter.messages.size(), 1);
    EXPECT_EQ(f.prompter.messages[0].text, "Everything is filled in correctly!");
    EXPECT_EQ(f.prompter.messages[0].title, "Check");
    EXPECT_EQ(f.prompter.messages[0].icon, Prompter::Icon::Information);
}

// The check's tests in their order: each case passes every test before its own.
TEST(ManualTable, CheckReportsTheFirstFailingTest)
{
    struct Case {
        const char* what;
        // These flags also choose what check() tests: a row's points are compared only with
        // calcPoints on, its played only with calcPlayed on. The draws case relies on this, as its
        // last row has 1 played but no win, draw or loss.
        bool calcPoints, calcPlayed;
        std::vector<std::array<int, 7>> rows;  // played, won, drawn, lost, points, for, against
        QString message;
    };
    // Some cases break later tests too, which pins the order. "Odd matches" adds up to 9 played,
    // but also has 3 won against 4 lost. "Won and lost" has 20 played, so it passes the even test,
    // then fails on 10 against 9 before its single draw is looked at.
    const std::vector<Case> cases = {
        {"a row's played", false, true, {{3, 1, 1, 0, 4, 2, 1}, {2, 0, 1, 1, 1, 1, 2}},
         "The final score is not fully filled in!"},
        {"a row's points", true, true, {{2, 1, 1, 0, 4, 2, 1}, {2, 0, 1, 1, 2, 1, 2}},
         "The total points of B is wrong!"},
        {"odd matches", false, false, {{2, 1, 0, 1, 3, 1, 1}, {2, 1, 0, 1, 3, 1, 1}, {1, 0, 1, 0, 1, 0, 0},
                                       {2, 0, 0, 2, 0, 0, 0}, {1, 0, 1, 0, 1, 0, 0}, {1, 1, 0, 0, 3, 0, 0}},
         "The total number of matches should be an even number!"},
        {"won and lost", false, true, {{10, 10, 0, 0, 30, 10, 0}, {9, 0, 0, 9, 0, 0, 10}, {1, 0, 1, 0, 1, 0, 0}},
         "The total matches won should be equal to\nthe total matches lost!"},
        {"draws", false, false, {{2, 1, 1, 0, 4, 1, 0}, {1, 0, 0, 1, 0, 0, 1}, {1, 0, 0, 0, 0, 0, 0}},
         "The total number of draws should be an even number!"},
        {"goals", false, true, {{1, 1, 0, 0, 3, 2, 0}, {1, 0, 0, 1, 0, 0, 1}}, "The total goals scored should be equal to\nthe total goals against!"},
        {"hand-typed points not compared", false, true, {{1, 1, 0, 0, 99, 1, 0}, {1, 0, 0, 1, 7, 0, 1}},
         "Everything is filled in correctly!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList teams;
        for (size_t i = 0; i < c.rows.size(); ++i)
            teams << QString(QChar(u'A' + int(i)));
        Fixture f(teams);
        ManualTable t(f.L.db);
        // Both flags stay off while typing, otherwise setting the wins, draws and losses would
        // recalculate played and points and wipe out the planted mistakes.
        t.calculatePoints = false;
        t.calculatePlayed = false;
        // The inner loop casts Plyd + k to a column, so the seven figures of a case must stay in
        // the order of the enum.
        for (int r = 0; r < int(c.rows.size()); ++r)
            for (int k = 0; k < 7; ++k)
                t.setFigure(r, C(C::Plyd + k), c.rows[size_t(r)][size_t(k)]);
        // Switching the flags on now recalculates nothing, so check() sees the figures as typed.
        t.calculatePoints = c.calcPoints;
        t.calculatePlayed = c.calcPlayed;
        const bool ok = t.check();
        // Exactly one message is expected, on success as well as on failure: check() stops at the
        // first test that fails.
        ASSERT_EQ(f.prompter.messages.size(), 1);
        EXPECT_EQ(f.prompter.messages[0].text, c.message);
        const bool success = c.message.startsWith("Everything");
        EXPECT_EQ(ok, success);
        if (!success) {
            EXPECT_EQ(f.prompter.messages[0].title, "Error");
            EXPECT_EQ(f.prompter.messages[0].icon, Prompter::Icon::Stop);
        }
    }
}

TEST(FictiefDialog, TypingStoresAndUpdatesCellsAndTotals)
{
    Fixture f({"Ajax", "PSV"});
    FictiefDialog d(f.L.db);
    EXPECT_EQ(d.windowTitle(), "Manual league table");
    EXPECT_FALSE(d.calculatePoints()->isChecked());
    EXPECT_TRUE(d.calculatePlayed()->isChecked());
    QTableWidget* g = d.grid();
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->columnCount(), 8);
    EXPECT_EQ(g->horizontalHeaderItem(7)->text(), "Agnst");
    EXPECT_EQ(g->height(), 17 * 2 + 19 + 2 * g->frameWidth());
    EXPECT_FALSE(g->item(0, C::Plyd)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g->item(0, C::Point)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(g->item(0, C::Team)->flags() & Qt::ItemIsEditable);

    // Ticking the box locks the points cells at once, before any figure is typed.
    d.calculatePoints()->setChecked(true);
    EXPECT_FALSE(g->item(0, C::Point)->flags() & Qt::ItemIsEditable);
    d.show();
    // Type "3" into Ajax's "Win": the figure is stored before the cell is left.
    g->setCurrentCell(0, C::Win);
    // Making the cell current is enough to open its spin box, which is then found as a child of
    // the grid.
    auto* editor = g->findChild<QSpinBox*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "3");
    // The editor is still open here. One key has already stored the figure and refreshed the
    // points (3 * 3 = 9), the played and the total.
    EXPECT_EQ(f.L.handmatig().row(d.table().row(0).rec).integer("winst"), 3);
    EXPECT_EQ(g->item(0, C::Point)->text(), "9");
    EXPECT_EQ(g->item(0, C::Plyd)->text(), "3");
    EXPECT_EQ(d.total(C::Win)->text(), "3");
    // Calling figureTyped directly takes the place of an editor for the other team's figures.
    d.figureTyped(1, C::Loss, 3);
    d.figureTyped(1, C::Agnst, 11);
    EXPECT_EQ(d.total(C::Loss)->text(), "3");
    EXPECT_EQ(d.total(C::Agnst)->text(), "11");
    // Draws have no total label, so a caller of total() must expect a null pointer for that
    // column.
    EXPECT_EQ(d.total(C::Draw), nullptr);
    g->setCurrentCell(1, C::Scrd);  // leaves the cell
    EXPECT_EQ(g->item(0, C::Win)->text(), "3");
    // The picture is saved only when this variable names a folder; unset, it reads as empty and
    // the step is skipped.
    const QString shots = qEnvironmentVariable("TABULON_SHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(d.grab().save(QDir(shots).filePath("fictief.png")));
    }
}
