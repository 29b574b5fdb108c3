// Applying a schedule template: positions, rounds of both parts, dates, kick-off times, periods.
#include "schedules/rondedialog.h"
#include "schedules/roundassignment.h"

#include "base/datetext.h"
#include "data/database.h"
#include "data/schedule.h"
#include "testdb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace roundassignment;

namespace {

// Values copied out of one details row, so that a test can compare them after the scan has ended.
struct Match {
    int team1, team2, round;
    QDate date;
    QString kickoff;
    int period;
};

// Scans the whole details table and filters on the league, since team numbers repeat in other
// leagues. If several rows matched, the last one scanned would be returned.
Match matchRow(Database& db, int id, int team1, int team2)
{
    // Round and period start at -1, so a match without a row fails the test instead of passing as
    // round 0 or period 0.
    Match m{team1, team2, -1, {}, {}, -1};
    db.details().scan([&](const dbf::Row& r) {
        if (r.integer("competitie") == id && r.integer("team1") == team1 && r.integer("team2") == team2)
            m = {team1, team2, r.integer("speelronde"), r.date("datum"), r.str("aanvang"), r.integer("periode")};
    });
    return m;
}

// Seeks the match by its key and then replaces the named fields of the row found. A failed
// ASSERT_TRUE leaves this helper but not the calling test, which runs on.
void setRow(Database& db, int id, int team1, int team2, const tabledefs::Values& v)
{
    dbf::Table& d = db.details();
    ASSERT_TRUE(d.seek("detidx", tabledefs::matchKey(id, team1, team2)));
    d.replace(v);
}

// Each test gets its own database with one open league of four teams that meet twice, which makes
// 2 x 3 = 6 rounds.
struct FourTeams : ::testing::Test {
    testdb::TestDb t;
    int id = 0;
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        id = testdb::createLeague(t.db, "Hoofdklasse", {"Ajax", "PSV", "Feyenoord", "AZ"}, false,
                                  {{"schemanr", 4}, {"halfdubbel", 2}});
        // schemastart receives the database and no league number, so the league has to be opened
        // first.
        testdb::openLeague(t.db, id);
        schemastart(t.db);
    }
};

}  // namespace

// Built-in template 4: day 1 slots 1-4 and 2-3, day 2 3-1 and 4-2, day 3 3-4 and 1-2. The list
// puts record 1 last: records 2, 3, 4, 1 take slots 1, 2, 3, 4.
TEST_F(FourTeams, ReorderedPositionsGiveEveryRowItsRoundDateKickoffAndPeriod)
{
    Database& db = t.db;
    // Lies outside the August dates handed out below, so a kept date can be told from an assigned
    // one.
    const QDate before(2024, 1, 1);
    // Date and kick-off are both filled here, but the flags below treat them differently: the date
    // must survive and 1400 must give way.
    setRow(db, id, 2, 1, {{"datum", before}, {"aanvang", "1400"}});
    setRow(db, id, 3, 1, {{"periode", 4}});

    Opening o = open(db);
    // L is the number of teams and N the number of rounds, here 2 x (4 - 1). The positions are
    // still in record order.
    EXPECT_EQ(o.frame.L, 4);
    EXPECT_EQ(o.frame.N, 6);
    EXPECT_EQ(o.positions, (QList<int>{1, 2, 3, 4}));

    Input in;
    in.positions = {2, 3, 4, 1};
    // These boxes follow the record number, not the slot: the second entry belongs to record 2,
    // although positions puts that team on slot 1.
    in.kickoffs = {"", "1930", "", ""};
    in.defaultKickoff = "1500";
    // There is a box for each of the kMaxRounds rounds, but the league has six, so the later ones
    // stay empty. Dates go in as text and are read back by apply.
    for (int r = 1; r <= kMaxRounds; ++r)
        in.dates << (r <= 6 ? datetext::longText(db, QDate(2024, 8, r)) : QString());
    in.overwriteDate = false;
    in.overwriteTime = true;
    in.applyPeriod = true;
    in.bounds = o.bounds;
    // With the first boundary at 3, spinners has to bring the others in line for six rounds before
    // apply uses them. The checks at the end expect 1-3 as period 1 and 4-6 as period 2.
    in.bounds[0].value = 3;
    spinners(in.bounds, 6);
    apply(db, in);

    for (int rec = 1; rec <= 4; ++rec)
        EXPECT_EQ(db.sfile().row(rec).integer("schemanr"), rec == 1 ? 4 : rec - 1) << rec;
    EXPECT_EQ(db.sfile().row(2).str("aanvang"), "1930");
    EXPECT_EQ(db.sfile().row(1).str("aanvang"), "");

    // team1, team2, round; first part d or d + 3 (found exchanged), second d + 6 or d + 9.
    const int rounds[][3] = {{2, 1, 1}, {1, 2, 4}, {3, 4, 1}, {4, 3, 4}, {1, 3, 2}, {3, 1, 5},
                             {4, 1, 3}, {1, 4, 6}, {2, 3, 3}, {3, 2, 6}, {4, 2, 2}, {2, 4, 5},
                             {2, 26, 7}, {1, 27, 10}, {1, 28, 8}, {4, 26, 9}, {3, 29, 7}, {2, 28, 9}};
    // Worked through: 2-1 is slots 1-4, so day 1 and round 1, and its return 1-2 is 1 + 3 = 4. In
    // the second part opponents are numbered 25 higher: 1-27 is team 1 against team 2, found
    // exchanged on day 1, so 1 + 9 = 10.
    for (const auto& e : rounds) {
        const Match m = matchRow(db, id, e[0], e[1]);
        // Eighteen matches share these checks, so the trace names the match that failed.
        SCOPED_TRACE(QString("%1-%2").arg(e[0]).arg(e[1]).toStdString());
        EXPECT_EQ(m.round, e[2]);
        // A dated row keeps its date without "Overwrite date"; rounds above 6 get none.
        const QDate date = e[0] == 2 && e[1] == 1 ? before : e[2] <= 6 ? QDate(2024, 8, e[2]) : QDate();
        EXPECT_EQ(m.date, date);
        // The home team decides: team 2 has its own box, the others fall back on the default. This
        // holds for the second part too, and for 2-1, which had 1400.
        EXPECT_EQ(m.kickoff, e[0] == 2 ? "1930" : "1500");
        // Rounds above the last boundary get 0. Match 3-1 lands in round 5, so its earlier period
        // 4 becomes 2.
        EXPECT_EQ(m.period, e[2] <= 3 ? 1 : e[2] <= 6 ? 2 : 0);
    }
}

TEST_F(FourTeams, WithoutOverwriteOnlyEmptyFieldsAreFilledAndAnEmptyBoxClearsNothing)
{
    Database& db = t.db;
    setRow(db, id, 1, 4, {{"datum", QDate(2023, 5, 5)}, {"aanvang", "1200"}, {"periode", 3}});
    // The overwrite and period switches are left at their defaults, so the test also fixes that
    // those defaults leave filled fields alone.
    Input in;
    in.positions = {1, 2, 3, 4};
    in.kickoffs = {"2000", "", "", ""};
    // Three boxes for a league of six rounds: apply has to accept a list shorter than the number
    // of rounds.
    in.dates = {datetext::longText(db, QDate(2024, 9, 1)), "", "no date"};
    in.bounds = open(db).bounds;
    apply(db, in);
    // 1-4 is day 1: it keeps its date, time and period; 2-3 (day 1) takes the box's date.
    const Match kept = matchRow(db, id, 1, 4);
    EXPECT_EQ(kept.date, QDate(2023, 5, 5));
    EXPECT_EQ(kept.kickoff, "1200");
    EXPECT_EQ(kept.period, 3);
    EXPECT_EQ(matchRow(db, id, 2, 3).date, QDate(2024, 9, 1));
    // Rounds 2 and 3 have an empty and an unreadable box.
    EXPECT_FALSE(matchRow(db, id, 3, 1).date.isValid());
    EXPECT_FALSE(matchRow(db, id, 1, 2).date.isValid());
    // Team 1's empty home kick-offs take its box; the team keeps it.
    EXPECT_EQ(matchRow(db, id, 1, 2).kickoff, "2000");
    EXPECT_EQ(db.sfile().row(1).str("aanvang"), "2000");
}

TEST_F(FourTeams, OpeningDerivesBoundariesAndReopensTheSameAfterApplyPeriod)
{
    Database& db = t.db;
    Opening o = open(db);
    // No periods yet: b1 = 1 and b2 = N, spinners 3 to 6 out of use.
    EXPECT_EQ(o.bounds[0].value, 1);
    EXPECT_EQ(o.bounds[1].value, 6);
    EXPECT_TRUE(o.bounds[1].enabled);
    for (int k = 2; k < 6; ++k)
        EXPECT_FALSE(o.bounds[k].enabled) << k;

    Input in;
    in.positions = o.positions;
    in.applyPeriod = true;
    in.bounds = o.bounds;
    // Each changed boundary is followed by spinners, which adjusts the ones behind it. Ending at 2
    // and 4 leaves rounds 5 and 6 for period 3.
    in.bounds[0].value = 2;
    spinners(in.bounds, 6);
    in.bounds[1].value = 4;
    spinners(in.bounds, 6);
    apply(db, in);
    // The second opening has just the stored rows to work from, so 2, 4 and 6 must follow from the
    // periods that apply wrote. Boundary 3 reaches N, which puts boundary 4 out of use.
    const Opening again = open(db);
    EXPECT_EQ(again.bounds[0].value, 2);
    EXPECT_EQ(again.bounds[1].value, 4);
    EXPECT_EQ(again.bounds[2].value, 6);
    EXPECT_TRUE(again.bounds[2].enabled);
    EXPECT_FALSE(again.bounds[3].enabled);
}

TEST_F(FourTeams, SetAllPeriodsToZeroAsksWithNoAsDefault)
{
    Database& db = t.db;
    setRow(db, id, 1, 2, {{"periode", 2}});
    // A refused question must return false and leave the stored period 2 as it is.
    t.prompter.answers = {false};
    EXPECT_FALSE(setAllPeriodsZero(db));
    EXPECT_EQ(matchRow(db, id, 1, 2).period, 2);
    t.prompter.answers = {true};
    EXPECT_TRUE(setAllPeriodsZero(db));
    EXPECT_EQ(matchRow(db, id, 1, 2).period, 0);
    EXPECT_EQ(t.prompter.messages.last().title, "Set all periods to '0'");
}

TEST_F(FourTeams, SlotZeroIsNumberedAtOnceAndTwoTeamsOnOneSlotShareNoPosition)
{
    Database& db = t.db;
    // Record 3 has no slot yet, and record 4 claims the slot that record 1 already holds.
    db.sfile().setValue(3, db.sfile().fieldIndex("schemanr"), 0);
    db.sfile().setValue(4, db.sfile().fieldIndex("schemanr"), 1);
    const Opening o = open(db);
    // The number is in the table after open alone, without a call to apply.
    EXPECT_EQ(db.sfile().row(3).integer("schemanr"), 3);
    // Record 4 shares slot 1 with record 1: it takes the first empty position.
    EXPECT_EQ(o.positions, (QList<int>{1, 2, 3, 4}));
}

TEST_F(FourTeams, TheDialogWritesOnlyOnOkAndPlacesTheRecordTheUserMoved)
{
    Database& db = t.db;
    // Two teams of one name: the list carries their record numbers.
    db.sfile().setValue(4, db.sfile().fieldIndex("Team"), "Ajax");
    {
        RondeDialog dlg(db);
        // Indexes count from 0: the fourth entry moves to the top and the others shift down one
        // place.
        dlg.moveEntry(3, 0);
        EXPECT_EQ(dlg.shownPositions(), (QList<int>{4, 1, 2, 3}));
        // Closed without OK: nothing written.
    }
    EXPECT_EQ(db.sfile().row(4).integer("schemanr"), 4);
    // A new dialog starts from the stored order again, so the same move gives the same list, this
    // time confirmed.
    RondeDialog dlg(db);
    dlg.moveEntry(3, 0);
    dlg.confirm();
    // The moved record 4 gets slot 1 although record 1 has the same name, so the dialog must tell
    // them apart by record number.
    EXPECT_EQ(db.sfile().row(4).integer("schemanr"), 1);
    EXPECT_EQ(db.sfile().row(1).integer("schemanr"), 2);
}

TEST(RoundAssignmentSpinners, LoweringAndRaisingBoundariesBringsPeriodsInAndOutOfUse)
{
    const int N = 34;
    Spinners s;
    // The fourth boundary already equals N, so the fifth has no rounds left: it is out of use and
    // keeps its 40.
    const int start[6] = {9, 17, 25, 34, 40, 41};
    for (int k = 0; k < 6; ++k)
        s[k] = {start[k], 1, N + k, true};
    spinners(s, N);
    EXPECT_TRUE(s[3].enabled);
    EXPECT_FALSE(s[4].enabled);
    EXPECT_EQ(s[4].value, 40);

    // Lowering boundary 4 to 30 frees rounds 31 to 34. Boundary 5 comes into use, with 30 + 1 as
    // its lowest value, and its 40 is cut to 34.
    s[3].value = 30;
    spinners(s, N);
    EXPECT_EQ(s[4].value, 34);
    EXPECT_EQ(s[4].high, 34);
    EXPECT_TRUE(s[4].enabled);
    EXPECT_EQ(s[4].low, 31);

    // Back at 34 nothing is left for boundary 5, which moves to 34 + 1 and goes out of use.
    s[3].value = 34;
    spinners(s, N);
    EXPECT_EQ(s[4].value, 35);
    EXPECT_FALSE(s[4].enabled);

    // The first boundary now takes all the rounds. The later ones each stay one above their
    // predecessor: 35, 36, 37, 38.
    s[0].value = 34;
    spinners(s, N);
    for (int k = 1; k < 6; ++k)
        EXPECT_FALSE(s[k].enabled) << k;
    EXPECT_EQ(s[1].value, 35);
    EXPECT_EQ(s[4].value, 38);
    // Rounds after the boundaries: with all six in use and b6 = 30, rounds 31 to 34 have none.
    Spinners all;
    const int six[6] = {5, 10, 15, 20, 25, 30};
    for (int k = 0; k < 6; ++k)
        all[k] = {six[k], 1, N + k, true};
    spinners(all, N);
    // A round belongs to the first boundary that is not below it: 12 lies above 10 but not above
    // 15, so period 3, and 30 still counts as period 6. Round 0 falls under the first.
    EXPECT_EQ(periodOf(0, all), 1);
    EXPECT_EQ(periodOf(12, all), 3);
    EXPECT_EQ(periodOf(30, all), 6);
    EXPECT_EQ(periodOf(31, all), 0);
}

TEST(RoundAssignmentQuestion, DecliningTheScheduleChangesNothing)
{
    testdb::TestDb t;
    const int id = testdb::createLeague(t.db, "Off", {"A", "B", "C"}, false, {{"schema", 0}});
    testdb::openLeague(t.db, id);
    t.prompter.answers = {false};
    EXPECT_FALSE(turnOnSchedule(t.db));
    // Fields are read from the current row of initfile, so the table is put on this league before
    // the check.
    ASSERT_TRUE(t.db.goLeagueRow(id));
    EXPECT_EQ(t.db.initfile().integer("schema"), 0);
    EXPECT_EQ(t.db.details().countIf([&](const dbf::Row& r) { return r.integer("competitie") == id; }), 0);
    EXPECT_EQ(t.prompter.messages.last().title, "Schedule is turned off");
    t.prompter.answers = {true};
    EXPECT_TRUE(turnOnSchedule(t.db));
    ASSERT_TRUE(t.db.goLeagueRow(id));
    EXPECT_EQ(t.db.initfile().integer("schema"), 1);
    // Three teams give 3 x 2 home and away pairs, each present in both parts: 12 rows.
    EXPECT_EQ(t.db.details().countIf([&](const dbf::Row& r) { return r.integer("competitie") == id; }), 12);
}
