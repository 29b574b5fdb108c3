// The league-table computation: standings order, corrections and their mark, filters, home
// and away tables, half-point and point-per-goal leagues, leagues kept by hand.

#include "leaguefixture.h"

#include "base/datetext.h"
#include "base/roundlimit.h"
#include "base/scoretext.h"
#include "mainwindow/leaguetable/leaguetable.h"

#include <gtest/gtest.h>

using namespace leaguefixture;

namespace {

// The cursor's rows in its current order, as "name pts pl gd gf".
QStringList cursorRows(Database& db, const QString& name)
{
    QStringList out;
    dbf::Table& c = db.table(name);
    for (int rec : c.records())
        out << c.row(rec).str("curteam");
    return out;
}

QStringList names(const LeagueTableResult& r)
{
    QStringList out;
    for (const StandingRow& s : r.rows)
        out << s.team;
    return out;
}

const StandingRow* find(const LeagueTableResult& r, const QString& team)
{
    for (const StandingRow& s : r.rows)
        if (withoutMark(s.team) == team)
            return &s;
    return nullptr;
}

struct HandRow {
    const char* team;
    int played, won, drawn, lost, points, goalsFor, goalsAgainst;
};

void typeTable(LeagueDb& L, const std::vector<HandRow>& rows)
{
    L.setLeague("soortcomp", 2);
    for (const HandRow& r : rows)
        L.handmatig().append({{"competitie", L.leagueId()}, {"team", r.team}, {"wedstrijd", r.played},
                              {"winst", r.won}, {"gelijk", r.drawn}, {"verlies", r.lost}, {"punten", r.points},
                              {"voor", r.goalsFor}, {"tegen", r.goalsAgainst}});
}

}  // namespace

// Each step of the standings order decides when all before it are level; the cursor's tag
// gives the same order as the computation.
TEST(StandingsOrder, TiesBrokenAtEachStep)
{
    struct Case {
        const char* what;
        std::vector<HandRow> rows;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"points", {{"B", 10, 5, 0, 5, 15, 10, 10}, {"A", 10, 6, 0, 4, 18, 10, 10}}, {"A", "B"}},
        {"negative points", {{"A", 3, 0, 0, 3, -2, 0, 5}, {"B", 3, 0, 1, 2, 1, 0, 9}}, {"B", "A"}},
        {"fewer matches played", {{"A", 11, 6, 2, 3, 20, 30, 5}, {"B", 10, 6, 2, 2, 20, 5, 10}}, {"B", "A"}},
        {"goal difference", {{"A", 10, 6, 2, 2, 20, 20, 15}, {"B", 10, 6, 2, 2, 20, 12, 6}}, {"B", "A"}},
        {"negative goal difference", {{"A", 10, 2, 0, 8, 6, 5, 20}, {"B", 10, 2, 0, 8, 6, 9, 22}}, {"B", "A"}},
        {"goals for", {{"A", 10, 6, 2, 2, 20, 20, 15}, {"B", 10, 6, 2, 2, 20, 25, 20}}, {"B", "A"}},
        {"name, lower-cased", {{"beta", 10, 6, 2, 2, 20, 20, 15}, {"Alpha", 10, 6, 2, 2, 20, 20, 15}}, {"Alpha", "beta"}},
        // By the tables' code (z 0x7A, š 0x9A, å 0xE5), not by Unicode (å U+E5 before š U+161).
        {"name, by the tables' code", {{"Åtvidaberg", 10, 6, 2, 2, 20, 20, 15}, {"Šibenik", 10, 6, 2, 2, 20, 20, 15}},
         {"Šibenik", "Åtvidaberg"}},
        {"name, z before š", {{"šahtar", 10, 6, 2, 2, 20, 20, 15}, {"Zwolle", 10, 6, 2, 2, 20, 20, 15}},
         {"Zwolle", "šahtar"}},
        {"record order", {{"Same", 1, 1, 0, 0, 3, 2, 1}, {"Same", 1, 1, 0, 0, 3, 2, 1}, {"Other", 1, 0, 0, 1, 0, 1, 2}},
         {"Same", "Same", "Other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueDb L;
        QStringList teams;
        for (const HandRow& r : c.rows)
            teams << r.team;
        L.addLeague("Ties", teams);
        typeTable(L, c.rows);
        const LeagueTableResult r = maakcursor2(L.db);
        EXPECT_EQ(names(r), c.expected);
        EXPECT_EQ(cursorRows(L.db, "cursor2"), c.expected);
        // Records stay in table order, positions follow the standings.
        dbf::Table& cur = L.db.table("cursor2");
        ASSERT_EQ(cur.recCount(), int(c.rows.size()));
        for (int rec = 1; rec <= cur.recCount(); ++rec)
            EXPECT_EQ(cur.row(rec).str("curteam"), QString(c.rows[size_t(rec - 1)].team));
        if (c.expected.size() == 2 && c.expected[0] != c.expected[1]) {
            // Same records, tag order reversed when the first typed row ranks second.
            const int first = cur.records().front();
            EXPECT_EQ(cur.row(first).integer("curpos"), 1);
        }
    }
}

// The order of a computed table, and the name step comparing the name as shown (mark included).
TEST(StandingsOrder, ComputedTableAndMarkedName)
{
    LeagueDb L;
    L.addLeague("L", {"delta", "Charlie", "bravo", "Alpha"});
    // Every team draws 1-1 at home against the next one and away against the one before.
    L.result(1, 2, 1, 1);
    L.result(2, 3, 1, 1);
    L.result(3, 4, 1, 1);
    L.result(4, 1, 1, 1);
    // Every team has played 2 matches, 2 points, goal difference 0, 2 goals: the name decides.
    LeagueTableResult r = maakcursor2(L.db);
    EXPECT_EQ(names(r), (QStringList{"Alpha", "bravo", "Charlie", "delta"}));
    // A season correction of 0 points changes nothing; a real one marks and moves the team.
    L.setTeam(1, "mindering", 1);
    r = maakcursor2(L.db);
    EXPECT_EQ(names(r), (QStringList{"delta (*)", "Alpha", "bravo", "Charlie"}));
    EXPECT_EQ(cursorRows(L.db, "cursor2"), names(r));
    // Cursor fields of a whole-goal league.
    dbf::Table& c = L.db.table("cursor2");
    const dbf::FieldDef pun = c.fields()[c.fieldIndex("curpun")];
    EXPECT_EQ(pun.width, 3);
    EXPECT_EQ(pun.decimals, 0);
    EXPECT_TRUE(c.hasTag("cur2sort"));
    EXPECT_EQ(c.order().toLower(), "cur2sort");
    EXPECT_EQ(c.recNo(), 1);  // delta, first in the standings, is record 1
    EXPECT_EQ(c.integer("curpos"), 1);
    EXPECT_EQ(c.integer("curpun"), 3);
    EXPECT_EQ(c.integer("curstraf"), 1);
    EXPECT_EQ(c.integer("curpwin"), 0);
}

// Corrections: the season correction in every total table, a match correction as soon as its
// match passes the filter (played or not), and the mark cut at 30 characters.
TEST(Corrections, MatchCorrectionOnUnplayedMatchThatPasses)
{
    LeagueDb L;
    L.addLeague("L", {"Home side", "Away side", "Third"});
    L.match(1, 2, {QDate(2024, 3, 1), 5, 2, -3, 2});  // not played yet
    L.result(3, 1, 2, 0);
    L.match(3, 1, {QDate(2024, 2, 1), 4, 1, 0, 0});

    LeagueTableResult all = maakcursor2(L.db);
    ASSERT_TRUE(all.built);
    EXPECT_TRUE(all.footnote);
    EXPECT_EQ(all.footnoteText, "*) Points penalty/Extra points");
    const StandingRow* home = find(all, "Home side");
    const StandingRow* away = find(all, "Away side");
    ASSERT_TRUE(home && away);
    EXPECT_EQ(home->team, "Home side (*)");
    EXPECT_EQ(home->points10, -30);
    EXPECT_EQ(home->corrections, -3);
    EXPECT_EQ(home->played, 1);
    EXPECT_EQ(away->team, "Away side (*)");
    EXPECT_EQ(away->points10, 20);
    EXPECT_EQ(away->played, 0);

    // The correction's match is left out: no correction, no mark, no footnote.
    for (const LeagueFilter& f : {LeagueFilter::ofPeriod(1), LeagueFilter::upToRound(4), LeagueFilter::upToDate(QDate(2024, 2, 29))}) {
        const LeagueTableResult r = maakcursor2(L.db, f);
        EXPECT_FALSE(r.footnote);
        EXPECT_EQ(find(r, "Home side")->team, "Home side");
        EXPECT_EQ(find(r, "Home side")->points10, 0);
    }
    // Home table: only minder1 of home matches; away table: only minder2 of away matches.
    const LeagueTableResult h = maakcursor3(L.db);
    EXPECT_EQ(find(h, "Home side")->team, "Home side (*)");
    EXPECT_EQ(find(h, "Away side")->team, "Away side");
    const LeagueTableResult a = maakcursor4(L.db);
    EXPECT_EQ(find(a, "Home side")->team, "Home side");
    EXPECT_EQ(find(a, "Away side")->team, "Away side (*)");
    EXPECT_EQ(find(a, "Away side")->points10, 20);
}

TEST(Corrections, SeasonCorrectionUnderEveryFilterButNeverHomeOrAway)
{
    LeagueDb L;
    L.addLeague("L", {"A", "B"});
    L.setTeam(2, "mindering", -6);
    L.result(1, 2, 1, 0);
    L.match(1, 2, {QDate(2024, 1, 1), 1, 1, 0, 0});
    for (const LeagueFilter& f : {LeagueFilter::all(), LeagueFilter::ofPeriod(2), LeagueFilter::upToRound(1),
                                  LeagueFilter::upToDate(QDate())}) {
        const LeagueTableResult r = maakcursor2(L.db, f);
        EXPECT_EQ(find(r, "B")->points10, -60);
        EXPECT_EQ(find(r, "B")->team, "B (*)");
        EXPECT_TRUE(r.footnote);
    }
    EXPECT_EQ(find(maakcursor3(L.db), "B")->team, "B");
    EXPECT_EQ(find(maakcursor4(L.db), "B")->points10, 0);
    EXPECT_FALSE(maakcursor4(L.db).footnote);
}

TEST(Corrections, MarkCutAtThirtyCharacters)
{
    const struct {
        int length;
        QString tail;
    } cases[] = {{20, " (*)"}, {26, " (*)"}, {27, " (*"}, {28, " ("}, {29, ""}, {30, ""}};  // a blank left at the end is cut
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const QString name = QString(c.length - 1, u'x') + u'y';
        LeagueDb L;
        L.addLeague("L", {name, "Other"});
        L.setTeam(1, "mindering", 2);
        const LeagueTableResult r = maakcursor2(L.db);
        EXPECT_EQ(r.rows[0].team, (name + c.tail).left(30));
        EXPECT_EQ(L.db.table("cursor2").str("curteam"), (name + c.tail).left(30));
        // The hidden plain name is the key readers look the team up by.
        EXPECT_EQ(r.rows[0].plainName, name);
        EXPECT_EQ(L.db.table("cursor2").str("curplain"), name);
    }
    EXPECT_EQ(withoutMark("Ajax (*)"), "Ajax");
    EXPECT_EQ(withoutMark("Ajax"), "Ajax");
}

// The three filters and the period filter, with matches that have no match row, no date and
// round 0.
TEST(Filters, WhichMatchesCount)
{
    LeagueDb L;
    L.addLeague("L", {"A", "B", "C"});
    L.result(1, 2, 1, 0);  // no match row: counts under every filter
    L.result(1, 3, 2, 0);
    L.match(1, 3, {QDate(2024, 1, 10), 1, 1, 0, 0});
    L.result(2, 3, 3, 0);
    L.match(2, 3, {QDate(2024, 2, 10), 2, 2, 0, 0});
    L.result(3, 1, 4, 0);
    L.match(3, 1, {QDate(), 0, 0, 0, 0});  // no date, round 0, no period
    L.result(2, 1, 5, 0);
    L.match(2, 1, {QDate(2024, 3, 10), 3, 2, 0, 0});

    struct Case {
        const char* what;
        LeagueFilter filter;
        int played;  // matches counted in all
    };
    const Case cases[] = {
        {"all", LeagueFilter::all(), 5},
        {"up to 10 Jan", LeagueFilter::upToDate(QDate(2024, 1, 10)), 3},
        {"up to 9 Feb", LeagueFilter::upToDate(QDate(2024, 2, 9)), 3},
        {"up to 10 Feb", LeagueFilter::upToDate(QDate(2024, 2, 10)), 4},
        {"no valid date", LeagueFilter::upToDate(QDate()), 2},
        {"up to round 0", LeagueFilter::upToRound(0), 2},
        {"up to round 2", LeagueFilter::upToRound(2), 4},
        {"period 1", LeagueFilter::ofPeriod(1), 2},
        {"period 2", LeagueFilter::ofPeriod(2), 3},
        {"period 5", LeagueFilter::ofPeriod(5), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LeagueTableResult r = maakcursor2(L.db, c.filter);
        int played = 0;
        for (const StandingRow& s : r.rows)
            played += s.played;
        EXPECT_EQ(played, 2 * c.played);
    }
    // The list positions the pages and the web export hand over.
    EXPECT_EQ(LeagueFilter::fromList(0, 0, {}, 0), LeagueFilter::all());
    EXPECT_EQ(LeagueFilter::fromList(3, 0, {}, 7), LeagueFilter::upToRound(7));
    EXPECT_EQ(LeagueFilter::fromList(5, 2, {}, 7), LeagueFilter::ofPeriod(2));
}

// The second part of the schedule (third and fourth meetings), home and away tables, and a
// host score without a guest score.
TEST(HomeAndAway, TablesAndSecondPart)
{
    LeagueDb L;
    L.addLeague("L", {"A", "B"});
    L.setLeague("halfdubbel", 4);
    L.result(1, 2, 2, 1);             // A-B 2-1
    L.result(2, 1, 0, 0);             // B-A 0-0
    L.result(1, 2, 0, 3, 2);          // A-B 0-3, third meeting
    L.result(2, 1, QString("1"), QString(), 2);  // B-A 1-(blank): played, 1-0

    const LeagueTableResult t = maakcursor2(L.db);
    const StandingRow* a = find(t, "A");
    const StandingRow* b = find(t, "B");
    EXPECT_EQ(a->played, 4);
    EXPECT_EQ(a->won, 1);
    EXPECT_EQ(a->drawn, 1);
    EXPECT_EQ(a->lost, 2);
    EXPECT_EQ(a->points10, 40);
    EXPECT_EQ(a->goalsFor10, 20);
    EXPECT_EQ(a->goalsAgainst10, 50);
    EXPECT_EQ(b->points10, 70);
    EXPECT_EQ(t.rows[0].team, "B");

    const LeagueTableResult h = maakcursor3(L.db);
    EXPECT_EQ(find(h, "A")->played, 2);
    EXPECT_EQ(find(h, "A")->points10, 30);
    EXPECT_EQ(find(h, "B")->played, 2);
    EXPECT_EQ(find(h, "B")->points10, 40);
    EXPECT_EQ(find(h, "B")->goalsFor10, 10);
    const LeagueTableResult w = maakcursor4(L.db);
    EXPECT_EQ(find(w, "A")->points10, 10);
    EXPECT_EQ(find(w, "B")->points10, 30);
    EXPECT_EQ(find(w, "B")->goalsFor10, 40);
    EXPECT_EQ(cursorRows(L.db, "cursor4"), (QStringList{"B", "A"}));
    EXPECT_TRUE(L.db.table("cursor3").hasTag("cur3sort"));
    EXPECT_FALSE(L.db.table("cursor3").hasField("curpwin"));
    EXPECT_TRUE(L.db.table("cursor4").hasTag("cur4sort"));

    // A guest score without a host score is no match.
    L.result(1, 2, QString(), QString("2"));
    EXPECT_EQ(find(maakcursor2(L.db), "A")->played, 3);
}

// Half points with points per goal: points are the goals scored plus corrections, and half
// points and half goals rank in all three tables.
TEST(HalfPoints, PointPerGoalLeague)
{
    LeagueDb L;
    L.addLeague("Korfbal", {"A", "B", "C"});
    L.setLeague("uitslagen", 2);
    L.setLeague("punten", 2);
    L.result(1, 2, "4,5", "3,5");
    L.result(2, 3, "5", "4,5");
    L.result(3, 1, "6", "6");
    L.result(1, 3, "2,5", "0");
    const LeagueTableResult r = maakcursor2(L.db);
    // A: 4.5 + 6 + 2.5 = 13, B: 3.5 + 5 = 8.5, C: 4.5 + 6 + 0 = 10.5
    EXPECT_EQ(names(r), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(find(r, "A")->points10, 130);
    EXPECT_EQ(find(r, "C")->points10, 105);
    EXPECT_EQ(find(r, "B")->points10, 85);
    EXPECT_EQ(find(r, "A")->won, 2);
    EXPECT_EQ(find(r, "A")->drawn, 1);
    EXPECT_EQ(find(r, "B")->lost, 1);
    dbf::Table& c = L.db.table("cursor2");
    EXPECT_EQ(c.fields()[c.fieldIndex("curpun")].width, 4);
    EXPECT_EQ(c.fields()[c.fieldIndex("curpun")].decimals, 1);
    EXPECT_EQ(c.fields()[c.fieldIndex("cursaldo")].width, 8);
    EXPECT_DOUBLE_EQ(c.num("curpun"), 13.0);
    c.skip();
    EXPECT_DOUBLE_EQ(c.num("curpun"), 10.5);
    EXPECT_DOUBLE_EQ(c.num("cursaldo"), 10.5 - 13.5);

    // Half a goal of difference decides between teams level on points, home table too.
    LeagueDb M;
    M.addLeague("Half", {"A", "B", "C", "D"});
    M.setLeague("uitslagen", 2);
    M.result(1, 3, "3", "0,5");  // A: win, +2.5
    M.result(2, 4, "2", "0");    // B: win, +2
    EXPECT_EQ(names(maakcursor2(M.db)).mid(0, 2), (QStringList{"A", "B"}));
    EXPECT_EQ(names(maakcursor3(M.db)).mid(0, 2), (QStringList{"A", "B"}));
    EXPECT_EQ(scoretext::tenths(u" 4,5"), 45);
    EXPECT_EQ(scoretext::tenths(u"12"), 120);
    EXPECT_EQ(scoretext::tenths(u""), 0);
    EXPECT_EQ(scoretext::tenths(u"x"), 0);
}

// A league kept by hand: the typed rows ranked, the filter ignored, `myteam` from a namesake.
TEST(ManualLeague, TotalFromTypedRowsHomeAndAwayFromResults)
{
    LeagueDb L;
    L.addLeague("Hand", {"Ajax", "PSV", "Feyenoord"});
    L.setTeam(2, "myteam", 1);
    L.result(1, 2, 1, 0);
    L.setTeam(1, "mindering", -9);
    typeTable(L, {{"Ajax", 2, 0, 1, 1, 1, 1, 2}, {"PSV", 2, 2, 0, 0, 6, 4, 0}, {"Elsewhere", 2, 0, 1, 1, 1, 1, 4}});
    for (const LeagueFilter& f : {LeagueFilter::all(), LeagueFilter::ofPeriod(3)}) {
        const LeagueTableResult r = maakcursor2(L.db, f);
        EXPECT_EQ(names(r), (QStringList{"PSV", "Ajax", "Elsewhere"}));
        EXPECT_FALSE(r.footnote);
        EXPECT_EQ(r.soortcomp, 2);
    }
    dbf::Table& c = L.db.table("cursor2");
    EXPECT_EQ(c.str("curteam"), "PSV");
    EXPECT_EQ(c.integer("myteam"), 1);
    EXPECT_EQ(c.integer("curpos"), 1);
    EXPECT_EQ(c.integer("cursaldo"), 4);
    EXPECT_EQ(c.row(1).str("curteam"), "Ajax");  // records follow the typed rows
    EXPECT_EQ(c.row(3).integer("myteam"), 0);
    // Home and away are computed from the results.
    EXPECT_EQ(find(maakcursor3(L.db), "Ajax")->points10, 30);
    EXPECT_EQ(find(maakcursor4(L.db), "PSV")->played, 1);

    // Without typed rows the total table is empty.
    L.handmatig().zap();
    EXPECT_TRUE(maakcursor2(L.db).rows.empty());
    EXPECT_EQ(L.db.table("cursor2").recCount(), 0);
}

TEST(Builders, EmptyLeagueListKeepsTheCursor)
{
    LeagueDb L;
    L.addLeague("L", {"A", "B"});
    L.result(1, 2, 1, 0);
    maakcursor2(L.db);
    L.competities().zap();
    L.competities().goTop();
    const LeagueTableResult r = maakcursor2(L.db);
    EXPECT_FALSE(r.built);
    EXPECT_EQ(L.db.table("cursor2").recCount(), 2);
}

// Other leagues' match rows and rows of extra matches do not mix in; `initfile` ends on the
// league's row.
TEST(Builders, OnlyTheCurrentLeague)
{
    LeagueDb L;
    const int first = L.addLeague("First", {"A", "B"});
    L.match(1, 2, {QDate(), 0, 3, -1, 0});
    const int second = L.addLeague("Second", {"C", "D"});
    L.match(1, 2, {QDate(), 0, 4, 0, 0});
    L.details().append({{"competitie", second}, {"team1", 7}, {"team2", 0}, {"periode", 6}});  // an extra match
    L.result(1, 2, 2, 2);
    LeagueTableResult r = maakcursor2(L.db);
    EXPECT_FALSE(r.footnote);
    EXPECT_EQ(L.initfile().integer("competitie"), second);
    EXPECT_EQ(leaguePeriods(L.db, second), (std::vector<int>{4, 6}));
    EXPECT_EQ(leaguePeriods(L.db, first), (std::vector<int>{3}));
    L.select(first);
    r = maakcursor2(L.db);
    EXPECT_TRUE(r.footnote);
    EXPECT_EQ(find(r, "A")->points10, -10);
}

TEST(RoundLimit, TeamsTimesMeetings)
{
    LeagueDb L;
    EXPECT_EQ(roundlimit::ofLeague(L.db, 9, 0, 2), 18);
    EXPECT_EQ(roundlimit::ofLeague(L.db, 10, 0, 4), 36);
    EXPECT_EQ(roundlimit::ofLeague(L.db, 2, 0, 1), 1);
    EXPECT_EQ(roundlimit::ofLeague(L.db, 5, 0, 2), 10);
    EXPECT_EQ(roundlimit::ofLeague(L.db, 5, 8, 2), 14);  // a template for eight slots
    EXPECT_EQ(roundlimit::ofLeague(L.db, 5, 60, 2), 10); // no such template
    L.schemas().append({{"nSchema", 60}, {"schemanaam", "Own"}, {"aantalteam", 12}});
    EXPECT_EQ(roundlimit::ofLeague(L.db, 5, 60, 3), 33);
}

TEST(Dates, ProgramDateFormat)
{
    LeagueDb L;
    const QDate d(2024, 3, 7);
    const struct {
        QString format;
        QString text;
    } cases[] = {{"dd/MM/yyyy", "07/03/2024"}, {"yyyy/MM/dd", "2024/03/07"}, {"MM/dd/yyyy", "03/07/2024"}};
    for (const auto& c : cases) {
        L.db.dateFormat = c.format;
        EXPECT_EQ(datetext::longText(L.db, d), c.text);
        EXPECT_EQ(datetext::parse(L.db, c.text), d);
    }
    L.db.dateFormat = "dd/MM/yyyy";
    EXPECT_FALSE(datetext::parse(L.db, "31/02/2024").isValid());
    EXPECT_FALSE(datetext::parse(L.db, "").isValid());
}
