// The chart's series: the running and total subjects from the results in their order of date
// and round, the goals and won matches per period, the bounds and their order, the team boxes'
// presets, the kinds per subject, and the proposed picture name.
#include "chartsfixture.h"

#include "charts/chartseries.h"

using namespace chartseries;
using chartsfixture::ChartsTest;

namespace {

const std::array<int, kSeries> kNoClubColours{-1, -1, -1};

class SeriesTest : public ChartsTest {
protected:
    // Four teams meeting twice: Lions win at home on 10 January and draw with Wolves on 1
    // February, lose at Bears on 20 January and win at Tigers on 10 February. Collected in
    // that order (home matches first), counted by date: win, loss, draw, win.
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        league({"Lions", "Tigers", "Bears", "Wolves"},
               {{"halfdubbel", 2}, {"schemanr", 0}, {"puntwin", 3}, {"puntgel", 1}, {"puntver", 0}});
        score(1, 2, "2", "1");
        match(1, 2, QDate(2024, 1, 10));
        score(1, 4, "1", "1");
        match(1, 4, QDate(2024, 2, 1));
        score(2, 1, "0", "2");
        match(2, 1, QDate(2024, 2, 10));
        score(3, 1, "3", "0");
        match(3, 1, QDate(2024, 1, 20));
        // Tigers - Bears 1-0 on the same day as an unplayed Bears - Wolves.
        score(2, 3, "1", "0");
        match(2, 3, QDate(2024, 1, 10));
    }
};

TEST_F(SeriesTest, RunningSubjectsFollowTheDatesAndRunFlatToTheEnd)
{
    // R = (4 - 1) * 2 = 6: seven points, the start and six rounds.
    EXPECT_EQ(rounds(t.db), 6);
    const Drawing winLoss = maaklijn(t.db, choose(1, {1, 2, 3}), kNoClubColours, colours);
    ASSERT_EQ(winLoss.rows.size(), 7u);
    EXPECT_EQ(values(winLoss, 0), (std::vector<int>{0, 1, 0, 0, 1, 1, 1}));
    // Tigers on 10 January lose at Lions and beat Bears (same day and round: the loss first),
    // then lose to Lions on 10 February.
    EXPECT_EQ(values(winLoss, 1), (std::vector<int>{0, -1, 0, -1, -1, -1, -1}));
    const Drawing points = maaklijn(t.db, choose(2, {1, 2, 3}), kNoClubColours, colours);
    EXPECT_EQ(values(points, 0), (std::vector<int>{0, 3, 3, 4, 7, 7, 7}));
    // Bears: a loss (10 January), a win (20 January); 0 points for a loss.
    EXPECT_EQ(values(points, 2), (std::vector<int>{0, 0, 3, 3, 3, 3, 3}));
    EXPECT_EQ(points.rows[3].legend, QStringLiteral("Matches 4"));
    EXPECT_EQ(points.title, QStringLiteral("Premier League"));
    EXPECT_EQ(points.subtitle, QStringLiteral("Points"));
    EXPECT_EQ(points.xAxis, QStringLiteral("Matches"));
    EXPECT_EQ(points.yAxis, QStringLiteral("Number"));
    EXPECT_EQ(points.names, (std::array<QString, 3>{"Lions", "Tigers", "Bears"}));
}

TEST_F(SeriesTest, MatchWithoutDateCountsTodayAndSecondPartCounts)
{
    // A win at Wolves without a match row counts on today's date, after every dated match; a
    // second-part home win over Bears on 1 March with its own row.
    score(4, 1, "0", "1");
    score(1, 28, "4", "0");
    match(1, 28, QDate(2024, 3, 1));
    const Drawing d = maaklijn(t.db, choose(1, {1, 2, 3}), kNoClubColours, colours);
    EXPECT_EQ(values(d, 0), (std::vector<int>{0, 1, 0, 0, 1, 2, 3}));
    const std::vector<Gfx1Row> m = gfx1(t.db, 1);
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m.back().curdatum, QDate(2024, 6, 1));
    EXPECT_EQ(m.back().curronde, 1);
    EXPECT_EQ(m[4].curdatum, QDate(2024, 3, 1));
    // More matches than rounds: those after the sixth are not drawn.
    score(4, 1, "2", "1");
    score(1, 29, "0", "0");
    // Today: the loss before the draw; the seventh match has no point.
    EXPECT_EQ(values(maaklijn(t.db, choose(1, {1, 2, 3}), kNoClubColours, colours), 0),
              (std::vector<int>{0, 1, 0, 0, 1, 2, 1}));
    const Drawing totals = maaklijn(t.db, choose(3, {1, 2, 3}), kNoClubColours, colours);
    ASSERT_EQ(totals.rows.size(), 1u);
    EXPECT_EQ(values(totals, 0), (std::vector<int>{3}));
    EXPECT_EQ(values(maaklijn(t.db, choose(4, {1, 2, 3}), kNoClubColours, colours), 0), (std::vector<int>{2}));
    EXPECT_EQ(values(maaklijn(t.db, choose(5, {1, 2, 3}), kNoClubColours, colours), 0), (std::vector<int>{2}));
}

TEST_F(SeriesTest, WhichSeriesAreBuilt)
{
    struct Case {
        std::array<int, 3> teams;
        std::array<bool, 3> shown;
        std::array<bool, 3> built;
        std::array<int, 3> wins;  // subject 3 per series
    } cases[] = {
        {{1, 1, 1}, {true, true, true}, {true, false, false}, {2, 0, 0}},
        {{1, 1, 3}, {true, true, true}, {true, true, true}, {2, 2, 1}},
        {{1, 2, 1}, {true, true, true}, {true, true, false}, {2, 1, 0}},
        {{1, 2, 3}, {true, false, true}, {true, true, true}, {2, 0, 1}},
        {{1, 2, 3}, {true, true, false}, {true, true, true}, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        Choices ch = choose(3, c.teams);
        ch.shown = c.shown;
        const Drawing d = maaklijn(t.db, ch, kNoClubColours, colours);
        EXPECT_EQ(d.built, c.built) << c.teams[0] << c.teams[1] << c.teams[2];
        EXPECT_EQ(d.rows[0].chart, c.wins) << c.teams[0] << c.teams[1] << c.teams[2];
        // A series not shown has no name.
        EXPECT_EQ(d.names[1].isEmpty(), !c.shown[1]);
    }
    // Box 3 disabled: series 3 is never built.
    Choices ch = choose(3, {1, 2, 3});
    ch.box3Enabled = false;
    EXPECT_FALSE(maaklijn(t.db, ch, kNoClubColours, colours).built[2]);
}

TEST_F(SeriesTest, TeamWithoutMatchesAndOtherRoundCounts)
{
    // Wolves played only the draw; a team of no played match draws 0 over all R + 1 points.
    score(1, 4, "", "");
    const Drawing d = maaklijn(t.db, choose(2, {4, 1, 2}), kNoClubColours, colours);
    EXPECT_EQ(values(d, 0), std::vector<int>(7, 0));

    // Five teams without a template: R = (5 + 1 - 1) * 2 = 10.
    league({"A", "B", "C", "D", "E"}, {{"halfdubbel", 2}, {"schemanr", 0}});
    EXPECT_EQ(rounds(t.db), 10);
    EXPECT_EQ(maaklijn(t.db, choose(1, {1, 2, 3}), kNoClubColours, colours).rows.size(), 11u);
}

TEST_F(SeriesTest, ColoursOfSeriesAndRows)
{
    colours.next = 0;
    const Drawing d = maaklijn(t.db, choose(1, {1, 2, 3}), {0x0000FF, -1, 0x00FF00}, colours);
    // Seven row colours, then one series colour for the series without a club colour.
    ASSERT_EQ(colours.ranges.size(), 8u);
    EXPECT_EQ(colours.ranges[0], qMakePair(255, 16700000));
    EXPECT_EQ(colours.ranges[7], qMakePair(0, 14004068));
    EXPECT_EQ(d.rows[1].color, 256);
    EXPECT_EQ(d.colours, (std::array<int, 3>{0x0000FF, 7, 0x00FF00}));
    EXPECT_EQ(d.subtitleColour, QColor(255, 0, 0));
}

TEST_F(SeriesTest, GoalsPerPeriod)
{
    // Lions - Tigers: goals for Lions at 0 and 10 (period 1), a penalty of Tigers at 80
    // (period 6), an own goal of the home side at 50 (for Tigers, against Lions, period 4);
    // the added minutes play no part.
    event(1, 2, 0, 0, "A", 1);
    event(1, 2, 14, 3, "A", 1);
    event(1, 2, 80, 0, "F", 2);
    event(1, 2, 50, 0, "B", 1);
    event(1, 2, 55, 0, "C", 1);               // a card
    event(1, 2, 20, 0, "Halve gele kaart", 1); // an older kind text
    // Bears - Lions in the second part: Lions away score at 31.
    event(3, 26, 31, 0, "A", 2);
    // An extra match with the number 1 and a row of a team the league lacks never count.
    event(1, 0, 5, 0, "A", 1);
    event(9, 1, 5, 0, "A", 2);
    event(1, 31, 5, 0, "A", 1);
    const std::array<int, 5> b{15, 30, 45, 60, 75};
    EXPECT_EQ(goalsPerPeriod(t.db, 1, false, b), (Gfx2Row{2, 0, 1, 0, 0, 0}));
    EXPECT_EQ(goalsPerPeriod(t.db, 1, true, b), (Gfx2Row{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(goalsPerPeriod(t.db, 2, false, b), (Gfx2Row{0, 0, 0, 1, 0, 1}));
    // All bounds 0: every goal in period 6.
    EXPECT_EQ(goalsPerPeriod(t.db, 1, false, {0, 0, 0, 0, 0}), (Gfx2Row{0, 0, 0, 0, 0, 3}));

    Choices c = choose(6, {1, 1, 2});
    const Drawing d = maaklijn2(t.db, c, kNoClubColours, colours);
    ASSERT_EQ(d.rows.size(), 6u);
    EXPECT_EQ(d.rows[0].legend, QStringLiteral("Period 1"));
    EXPECT_EQ(values(d, 0), values(d, 1));  // the same team twice: equal series
    EXPECT_EQ(values(d, 2), (std::vector<int>{0, 0, 0, 1, 0, 1}));
    c.shown[1] = false;
    EXPECT_EQ(values(maaklijn2(t.db, c, kNoClubColours, colours), 1), std::vector<int>(6, 0));
}

TEST_F(SeriesTest, TwoTeamsNeverBuildSeriesThree)
{
    league({"Lions", "Tigers"}, {{"halfdubbel", 4}, {"schemanr", 0}});
    score(1, 2, "2", "0");
    score(2, 26, "0", "1");  // Tigers - Lions in the second part
    event(1, 2, 10, 0, "A", 1, "1 - 0");
    event(2, 26, 60, 0, "A", 2, "0 - 1");
    Choices c = choose(6, {1, 2, 0});
    for (int subject : {6, 8}) {
        c.subject = subject;
        const Drawing d = subject == 6 ? maaklijn2(t.db, c, kNoClubColours, colours)
                                       : maaklijn3(t.db, c, kNoClubColours, colours);
        EXPECT_EQ(d.built, (std::array<bool, 3>{true, true, false})) << subject;
        // Lions' goals and wins at 10 (P1) and, away in the second part, at 60 (P5).
        EXPECT_EQ(values(d, 0), (std::vector<int>{1, 0, 0, 0, 1, 0})) << subject;
        EXPECT_EQ(d.names[2], QString()) << subject;
    }
    // R = (2 - 1) * 4; the second-part win counts in the running subjects too.
    EXPECT_EQ(values(maaklijn(t.db, choose(1, {1, 2, 0}), kNoClubColours, colours), 0),
              (std::vector<int>{0, 1, 2, 2, 2}));
}

TEST_F(SeriesTest, DecidingGoalOfWonMatches)
{
    // Lions - Tigers 2-1: the deciding goal is the first to bring the winner to 2. Of two
    // events with that score the earlier time counts: 30 + 2 (period 3), not the one entered
    // first at 50; one at minute 0 is passed over.
    event(1, 2, 10, 0, "A", 1, "1 - 0");
    event(1, 2, 20, 0, "A", 2, "1 - 1");
    event(1, 2, 50, 0, "A", 1, "2 - 1");
    event(1, 2, 0, 0, "A", 1, "2 - 1");
    event(1, 2, 30, 2, "A", 1, "2 - 1");
    // Tigers - Lions 0-2 (away win): the first goal decides, at 5 (period 1).
    event(2, 1, 5, 0, "A", 2, "0 - 1");
    event(2, 1, 70, 0, "A", 2, "0 - 2");
    // Bears - Lions 3-0 is no win of Lions; Lions - Wolves 1-1 neither. A win without a
    // deciding goal recorded adds nothing.
    score(1, 3, "1", "0");
    const std::array<int, 5> b{15, 30, 45, 60, 75};
    EXPECT_EQ(wonPerPeriod(t.db, 1, b), (Gfx2Row{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(wonPerPeriod(t.db, 1, {0, 0, 0, 0, 0}), (Gfx2Row{0, 0, 0, 0, 0, 2}));
    // One blank score reads as 0: a home score alone is a won match.
    score(4, 1, "1", "");
    event(4, 1, 40, 0, "A", 1, "1 - 0");
    EXPECT_EQ(wonPerPeriod(t.db, 4, b), (Gfx2Row{0, 0, 1, 0, 0, 0}));
    const Drawing d = maaklijn3(t.db, choose(8, {1, 4, 2}), kNoClubColours, colours);
    EXPECT_EQ(values(d, 0), (std::vector<int>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(values(d, 1), (std::vector<int>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(d.subtitle, QStringLiteral("Match won"));
    EXPECT_EQ(d.xAxis, QStringLiteral("Periods"));
}

TEST(ChartBounds, DefaultsFromMatchLength)
{
    EXPECT_EQ(defaultBounds(90), (std::array<int, 5>{15, 30, 45, 60, 75}));
    EXPECT_EQ(defaultBounds(80), (std::array<int, 5>{13, 26, 39, 52, 65}));
    EXPECT_EQ(defaultBounds(45), (std::array<int, 5>{8, 16, 24, 32, 40}));
    EXPECT_EQ(defaultBounds(0), (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST(ChartBounds, SpinnerzKeepsThemInOrder)
{
    Bounds b;
    b.value = {15, 30, 1000, 60, 75};
    spinnerz(b);
    EXPECT_EQ(b.value, (std::array<int, 5>{15, 30, 999, 1000, 1001}));
    EXPECT_EQ(b.upper[2], 999);
    EXPECT_EQ(b.enabled, (std::array<bool, 5>{true, true, true, false, false}));
    EXPECT_EQ(b.lower, (std::array<int, 5>{0, 16, 31, 1000, 1001}));
    // Bound 3 back to 40: bound 4 returns to 999, bound 5 stays beyond.
    b.value[2] = 40;
    spinnerz(b);
    EXPECT_EQ(b.value, (std::array<int, 5>{15, 30, 40, 999, 1001}));
    EXPECT_EQ(b.upper[3], 999);
    EXPECT_EQ(b.enabled, (std::array<bool, 5>{true, true, true, true, false}));
    EXPECT_EQ(b.lower, (std::array<int, 5>{0, 16, 31, 41, 1000}));
    // A bound typed equal to its predecessor pushes it and every later one.
    Bounds c;
    c.value = {20, 20, 21, 60, 75};
    spinnerz(c);
    EXPECT_EQ(c.value, (std::array<int, 5>{20, 21, 22, 60, 75}));
    EXPECT_EQ(c.lower, (std::array<int, 5>{0, 21, 22, 23, 61}));
}

TEST(ChartBounds, PeriodOfMinute)
{
    const std::array<int, 5> b{15, 30, 45, 60, 75};
    for (auto [m, p] : {std::pair{0, 1}, {14, 1}, {15, 2}, {44, 3}, {45, 4}, {74, 5}, {75, 6}, {130, 6}})
        EXPECT_EQ(periodOf(m, b), p) << m;
    EXPECT_EQ(periodOf(0, {0, 0, 0, 0, 0}), 6);
}

TEST(ChartTeams, DefaultsOfTheBoxes)
{
    auto own = [](int n, std::initializer_list<int> teams) {
        std::vector<int> v(size_t(n), 0);
        for (int t : teams)
            v[size_t(t - 1)] = 1;
        return v;
    };
    EXPECT_EQ(defaultTeams(own(12, {})), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(defaultTeams(own(12, {4, 7, 9, 12})), (std::array<int, 3>{4, 7, 9}));
    EXPECT_EQ(defaultTeams(own(12, {2})), (std::array<int, 3>{2, 1, 3}));
    EXPECT_EQ(defaultTeams(own(12, {1})), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(defaultTeams(own(12, {5, 8})), (std::array<int, 3>{5, 8, 1}));
    EXPECT_EQ(defaultTeams(own(2, {})), (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(defaultTeams(own(3, {2, 1})), (std::array<int, 3>{1, 2, 3}));
}

TEST(ChartKinds, KindKeptByTextOnSubjectChange)
{
    auto text = [](int k) { return kindText(k); };
    EXPECT_EQ(kindsOf(3), (std::vector<int>{8, 9, 11, 13, 14}));
    // "Lines" to subject 3: the first, "Multi Bars"; back to subject 1: "Lines".
    EXPECT_EQ(keptKind(kindsOf(3), kindText(5), text), 8);
    EXPECT_EQ(keptKind(kindsOf(1), kindText(8), text), 5);
    // "Bars" stays from subject 6 to 8, and becomes "Lines" for subject 2.
    EXPECT_EQ(keptKind(kindsOf(8), kindText(7), text), 7);
    EXPECT_TRUE(oneSeries(7));
    EXPECT_EQ(keptKind(kindsOf(2), kindText(7), text), 5);
    EXPECT_FALSE(oneSeries(5));
    // "Stacked Bars" from subject 3 stays for subject 6.
    EXPECT_EQ(keptKind(kindsOf(6), kindText(9), text), 9);
}

TEST(ChartPicture, ProposedName)
{
    EXPECT_EQ(proposedPicture(QStringLiteral("/home/Ann/Export "), QStringLiteral("  Cup A/B: North? "), 6),
              QStringLiteral("/home/Ann/Export/cup_a-b-_north-_6.png"));
    EXPECT_EQ(proposedPicture(QString(), QStringLiteral("Liga \"1\" <x>|*\\"), 1),
              QStringLiteral("liga_-1-_-x----_1.png"));
}

}  // namespace
