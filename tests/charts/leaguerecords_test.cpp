// The league's records: the list rule, every list on a small league, draws only, goalless
// matches, half points, the fastest goal with extra matches, and the averages.
#include "chartsfixture.h"

#include "charts/leaguerecords.h"
#include "mainwindow/leaguetable/leaguetable.h"

using namespace leaguerecords;
using chartsfixture::ChartsTest;

namespace {

TEST(RecordListRule, StrictlyBetterResetsEqualAppendsWorsePasses)
{
    RecordList most(true, 0);
    for (auto [v, e] : {std::pair{2.0, "a"}, {1.0, "b"}, {2.0, "c"}, {5.0, "d"}, {5.0, "e"}, {4.0, "f"}})
        most.offer(v, QString::fromLatin1(e));
    EXPECT_EQ(most.entries(), (QStringList{"d", "e"}));
    EXPECT_EQ(most.count(), 2);
    // The neutral start value takes part: from 0 a negative value is never an entry, an equal one is.
    RecordList best(true, 0);
    best.offer(-3, QStringLiteral("x"));
    EXPECT_TRUE(best.entries().isEmpty());
    best.offer(0, QStringLiteral("y"));
    EXPECT_EQ(best.entries(), QStringList{"y"});
    // Without a start value the first candidate sets it.
    RecordList least(false);
    for (auto [v, e] : {std::pair{7.0, "a"}, {9.0, "b"}, {3.0, "c"}, {3.0, "d"}})
        least.offer(v, QString::fromLatin1(e));
    EXPECT_EQ(least.entries(), (QStringList{"c", "d"}));
}

class RecordsTest : public ChartsTest {
protected:
    Records run()
    {
        const LeagueTableResult table = maakcursor2(t.db, LeagueFilter::all());
        t.db.goLeagueRow(id);
        return compute(t.db, table.rows);
    }
};

TEST_F(RecordsTest, EveryListOnThreeTeams)
{
    ASSERT_TRUE(t.ok);
    league({"Lions", "Bears", "Wolves"});
    // Visited by home team, then opponent: 1-0, 5-0 (resets), 1-1, 2-2, 1-6 (equal: appended), 0-3.
    score(1, 2, "1", "0");
    score(1, 3, "5", "0");
    score(2, 1, "1", "1");
    score(2, 3, "2", "2");
    score(3, 1, "1", "6");
    score(3, 2, "0", "3");
    // Bears' points are corrected: their name carries the mark.
    t.db.sfile().go(2);
    t.db.sfile().replace(QStringLiteral("mindering"), 1);
    const Records r = run();
    EXPECT_EQ(r.countedMatches, 6);
    EXPECT_EQ(r.lists[BiggestWin], (QStringList{"Lions - Wolves (5-0)", "Wolves - Lions (1-6)"}));
    EXPECT_EQ(r.lists[MostGoalsInMatch], QStringList{"Wolves - Lions (1-6)"});
    // Lions 13-2, Bears 6-4, Wolves 3-16.
    EXPECT_EQ(r.lists[MostScored], QStringList{"Lions (13)"});
    EXPECT_EQ(r.lists[LeastScored], QStringList{"Wolves (3)"});
    EXPECT_EQ(r.lists[MostAgainst], QStringList{"Wolves (16)"});
    EXPECT_EQ(r.lists[LeastAgainst], QStringList{"Lions (2)"});
    EXPECT_EQ(r.lists[BestBalance], QStringList{"Lions (+11) 13-2"});
    EXPECT_EQ(r.lists[WorstBalance], QStringList{"Wolves (-13) 3-16"});
    // 22 goals in 6 matches.
    EXPECT_EQ(r.goalsAverage, QStringLiteral("3,67"));

    // Bears level with Lions on goals against: equal entries in standings order, where Bears'
    // corrected points put them first.
    score(1, 2, "1", "2");
    const Records tie = run();
    EXPECT_EQ(tie.lists[LeastAgainst], (QStringList{"Bears (*) (4)", "Lions (4)"}));
    EXPECT_EQ(tie.lists[BestBalance], QStringList{"Lions (+9) 13-4"});
}

TEST_F(RecordsTest, DrawsOnlyAndGoallessMatches)
{
    ASSERT_TRUE(t.ok);
    league({"Lions", "Bears", "Wolves"});
    score(1, 2, "2", "2");
    score(3, 1, "0", "0");
    score(2, 3, "2", "2");
    Records r = run();
    EXPECT_TRUE(r.lists[BiggestWin].isEmpty());
    EXPECT_EQ(r.lists[MostGoalsInMatch], (QStringList{"Lions - Bears (2-2)", "Bears - Wolves (2-2)"}));
    // Every balance is 0: every team in both balance lists.
    EXPECT_EQ(r.lists[BestBalance].size(), 3);
    EXPECT_EQ(r.lists[WorstBalance].size(), 3);
    EXPECT_TRUE(r.lists[WorstBalance].contains(QStringLiteral("Wolves (0) 2-2")));
    EXPECT_TRUE(r.lists[BestBalance].contains(QStringLiteral("Wolves (+0) 2-2")));

    // Every match 0-0: each is a most-goals entry.
    score(1, 2, "0", "0");
    score(2, 3, "0", "0");
    r = run();
    EXPECT_EQ(r.lists[MostGoalsInMatch].size(), 3);
    EXPECT_EQ(r.goalsAverage, QStringLiteral("0,00"));
    // No counted match: no average.
    score(1, 2, "", "");
    score(2, 3, "", "");
    score(3, 1, "", "");
    r = run();
    EXPECT_TRUE(r.lists[MostScored].isEmpty());
    // A home score alone is no counted match here, though the league table counts it.
    score(1, 2, "3", "");
    r = run();
    EXPECT_EQ(r.countedMatches, 0);
    EXPECT_TRUE(r.goalsAverage.isEmpty());
    EXPECT_TRUE(r.lists[MostGoalsInMatch].isEmpty());
    EXPECT_EQ(r.lists[MostScored], QStringList{"Lions (3)"});
}

TEST_F(RecordsTest, HalfPointsShowOneDecimal)
{
    ASSERT_TRUE(t.ok);
    league({"Lions", "Bears", "Wolves"}, {{"uitslagen", 2}});
    score(1, 2, "4,5", "3,5");
    score(3, 1, "3", "0,5");
    const Records r = run();
    EXPECT_EQ(r.lists[BiggestWin], QStringList{"Wolves - Lions (3,0-0,5)"});
    EXPECT_EQ(r.lists[MostGoalsInMatch], QStringList{"Lions - Bears (4,5-3,5)"});
    EXPECT_EQ(r.lists[MostScored], QStringList{"Lions (5,0)"});
    EXPECT_EQ(r.lists[WorstBalance], QStringList{"Lions (-1,5) 5,0-6,5"});
    EXPECT_EQ(r.lists[BestBalance], QStringList{"Wolves (+2,5) 3,0-0,5"});
    EXPECT_EQ(r.goalsAverage, QStringLiteral("5,75"));
}

TEST_F(RecordsTest, FastestGoalAndSpectators)
{
    ASSERT_TRUE(t.ok);
    league({"Lions", "Bears", "Wolves"});
    score(1, 2, "2", "1");
    // Minute 3 with 2 added and minute 3 without are equal; minute 0 and a card never enter;
    // a second-part match names its away team by its number less 25.
    event(1, 2, 3, 2, "A", 1, "1 - 0", "Jan");
    event(1, 2, 0, 0, "A", 1, "", "Kees");
    event(1, 2, 1, 0, "C", 2, "", "Piet");
    event(3, 26, 3, 0, "B", 2, "1 - 0", "Bob");
    event(3, 27, 7, 0, "F", 1, "", "Ann");
    // A row of a team the league lacks is passed over.
    event(5, 1, 2, 0, "A", 1, "", "Ghost");
    Records r = run();
    EXPECT_EQ(r.lists[FastestGoal], (QStringList{"Lions - Bears (3) Jan", "Wolves - Lions (3) Bob"}));

    // A goal in an extra match at minute 1 is the fastest, with the extra match's names.
    t.db.table(QStringLiteral("extra")).append({{"competitie", id}, {"team1", "Ajax "}, {"team2", "PSV"},
                                                {"uitslag1", "  1"}, {"uitslag2", "  0"}, {"teller", 4}});
    event(4, 0, 1, 0, "A", 1, "1 - 0", "Luuk");
    r = run();
    EXPECT_EQ(r.lists[FastestGoal], QStringList{"Ajax - PSV (1) Luuk"});

    // Every match row of the league counts, played or not, and rounds to whole spectators.
    match(1, 2, QDate(2024, 1, 1), 1, 1000);
    match(2, 3, QDate(), 1, 2001);
    match(3, 1, QDate(), 1, 0);
    match(4, 0, QDate(2024, 1, 5), 0, 500);
    t.db.details().append({{"competitie", id + 1}, {"team1", 1}, {"team2", 2}, {"toeschouw", 90000}});
    r = run();
    EXPECT_EQ(r.spectatorsAverage, 875);
}

}  // namespace
