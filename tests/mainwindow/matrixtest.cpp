// Building the results matrix and the extra matches over a real data folder, without windows.
#include "mainwindow/results/clubinfo.h"
#include "mainwindow/results/extramatches.h"
#include "mainwindow/results/resultsmatrix.h"
#include "seasonfixture.h"
#include "testdb.h"
#include "fakes.h"

#include "data/tabledefs.h"
#include "data/leaguelists.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Runs the matrix, extra-match and club functions on a test database and checks both what they
// return and the rows they leave behind. A matrix test creates and opens a league, writes scores
// into its team table and match rows into details, then has matrix::maakcursor fill cursor1, which
// is read back cell by cell. The extra-match tests append rows to the extra table and pass the
// league's id or a record number to the extra functions. Tables have a current record that the
// functions share, so several tests also check where a table stands afterwards. The league has to
// be open before scores are written, because these go to the team table that is open at that
// moment.
class MatrixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // database that failed to open.
        ASSERT_TRUE(t.ok);
        // Cell texts and the overdue flag depend on the current day. The fixed clock keeps the
        // expected values the same whenever the tests run.
        t.db.clock = &clock;
    }
    // Creates a league and opens it, so that sfile() is its team table. A second call in the same
    // test switches sfile() to the new league. The id returned is the key for match rows and extra
    // matches.
    int league(const QStringList& teams, const tabledefs::Values& settings = {})
    {
        const int id = testdb::createLeague(t.db, QStringLiteral("Test league"), teams, false, settings);
        testdb::openLeague(t.db, id);
        return id;
    }
    // A result is stored in the home team's record, in the pair of fields belonging to the away
    // team. With home 1, away 2, "3" and "1", record 1 gets the pair that the matrix shows as
    // "3-1". Setting second selects the pair for the third and fourth meetings.
    void setScores(int home, int away, const QString& h, const QString& a, bool second = false)
    {
        const auto f = tabledefs::scoreFields(away, second);
        // replace writes to the current record, so the move to the home team's row has to come
        // first.
        t.db.sfile().go(home);
        t.db.sfile().replace({{f.first, h}, {f.second, a}});
    }
    void matchRow(int id, int home, int away, const QDate& date, int round, const QString& code = {})
    {
        t.db.details().append({{"competitie", id}, {"team1", home}, {"team2", away}, {"datum", date},
                               {"speelronde", round}, {"bijzonder", code}});
    }
    // Row and column are team numbers counted from 1, and the row is also the record number in
    // cursor1. The text is that of the latest maakcursor call; scores written later do not show
    // until it runs again.
    QString cell(int home, int away) const
    {
        return t.db.table("cursor1").row(home).str(matrix::cursorField(away));
    }

    testdb::TestDb t;
    FixedClock clock;
};

}  // namespace

TEST_F(MatrixTest, CellsOfAFourTeamLeague)
{
    const int id = league({"Ajax", "PSV", "Feyenoord", "AZ"}, {{"textschema", 2}, {"halfdubbel", 2}, {"schema", 1}});
    setScores(1, 2, "3", "1");
    setScores(2, 1, "0", "0");
    // With just the home score filled in, the cell still counts as having a result and reads "2-".
    setScores(3, 4, "2", "");
    matchRow(id, 1, 3, QDate(2024, 3, 10), 5);             // today, no result: "!"
    matchRow(id, 1, 4, QDate(2024, 3, 1), 4, "AFG");        // a particularity code beats "!"
    matchRow(id, 2, 3, QDate(2024, 5, 1), 7);               // R = 3 * 2 = 6: round 7 is beyond it
    matchRow(id, 2, 4, QDate(2024, 5, 1), 6);               // within R, in the future: "-"

    // Passed as a variable because maakcursor can change it, as the test of the second part shows.
    int ndeelschema = 1;
    const matrix::Matrix m = matrix::maakcursor(t.db, ndeelschema);
    EXPECT_TRUE(m.hasLeague);
    EXPECT_EQ(m.n, 4);
    EXPECT_EQ(t.db.nAantalTeams, 4);
    // Four teams need 3 rounds per meeting, and halfdubbel 2 gives two meetings: 3 * 2 = 6.
    EXPECT_EQ(m.rules.roundLimit, 6);
    EXPECT_EQ(t.db.table("cursor1").recCount(), 4);
    EXPECT_EQ(t.db.table("cursor1").row(3).str("curteam"), QStringLiteral("Feyenoord"));
    // A team does not play itself, so the diagonal stays empty instead of showing "-".
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(1, 2), QStringLiteral("3-1"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("0-0"));
    EXPECT_EQ(cell(3, 4), QStringLiteral("2-"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("!"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("AFG"));
    // Same date as the match of 2 against 4, so the round alone makes the difference: 7 is past
    // the limit of 6, while round 6 itself is still allowed.
    EXPECT_EQ(cell(2, 3), QStringLiteral("***"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("-"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("-"));  // no match row at all
    // initfile stands on the league's row afterwards.
    EXPECT_EQ(t.db.initfile().integer("competitie"), id);
}

TEST_F(MatrixTest, SecondPartShowsTheThirdAndFourthMeetings)
{
    const int id = league({"Ajax", "PSV", "Feyenoord"}, {{"halfdubbel", 4}, {"textschema", 3}});
    setScores(1, 2, "1", "1");
    setScores(1, 2, "4", "0", true);
    // Match rows of the second part carry the away team's number plus 25. Team 3 is stored as 28
    // and appears in column 3 when part 2 is shown.
    matchRow(id, 1, 3 + 25, QDate(2024, 4, 2), 9);
    int ndeelschema = 2;
    matrix::Matrix m = matrix::maakcursor(t.db, ndeelschema);
    EXPECT_EQ(ndeelschema, 2);
    // The 1-1 of the first part must not show through: each part reads its own pair of score
    // fields.
    EXPECT_EQ(cell(1, 2), QStringLiteral("4-0"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("02/04"));
    // With an odd number of teams one is free in each round, so three teams need 3 rounds per
    // meeting, not 2. Four meetings make 3 * 4 = 12.
    EXPECT_EQ(m.rules.roundLimit, 12);  // odd: 3 rounds per meeting

    // A league with two meetings per pair always shows the first part.
    league({"A", "B"}, {{"halfdubbel", 2}});
    // ndeelschema still holds 2 here, so the 1 found afterwards was put there by maakcursor.
    m = matrix::maakcursor(t.db, ndeelschema);
    EXPECT_EQ(ndeelschema, 1);
}

TEST_F(MatrixTest, RoundLimitFromTheLeaguesTemplate)
{
    league({"A", "B", "C", "D", "E"}, {{"halfdubbel", 2}, {"schemanr", 8}});
    int part = 1;
    // The template decides here: without one, five teams and two meetings would give 5 * 2 = 10,
    // as the league with schemanr 0 does below.
    EXPECT_EQ(matrix::maakcursor(t.db, part).rules.roundLimit, 14);
    league({"A", "B", "C", "D", "E"}, {{"halfdubbel", 2}, {"schemanr", 0}});
    EXPECT_EQ(matrix::maakcursor(t.db, part).rules.roundLimit, 10);
}

TEST_F(MatrixTest, EmptyListOpensThePlaceholder)
{
    ASSERT_EQ(t.db.competities().count(), 0);
    // A value other than 0, so that the check below proves maakcursor resets the count when there
    // is no league.
    t.db.nAantalTeams = 7;
    int part = 1;
    const matrix::Matrix m = matrix::maakcursor(t.db, part);
    EXPECT_FALSE(m.hasLeague);
    EXPECT_EQ(t.db.nAantalTeams, 0);
    // sfile() is still usable without a league: it then gives a table with the field dum.
    EXPECT_TRUE(t.db.sfile().hasField("dum"));
    EXPECT_EQ(t.db.table("cursor1").recCount(), 0);
}

TEST_F(MatrixTest, UnplayedTextAfterADeleteFollowsTheDisplayMode)
{
    const int id = league({"Ajax", "PSV", "Feyenoord"}, {{"textschema", 5}});
    matchRow(id, 2, 1, QDate(2024, 3, 7), 1, "STA");
    int part = 1;
    const matrix::Matrix m = matrix::maakcursor(t.db, part);
    // With textschema 5 the date is shown although the row has the code STA; in the four-team
    // test, with textschema 2, the code was shown. 7 March becomes "07/03".
    EXPECT_EQ(matrix::unplayedText(t.db, m, 2, 1, 1), QStringLiteral("07/03"));
    EXPECT_EQ(matrix::unplayedText(t.db, m, 3, 1, 1), QStringLiteral("-"));
    EXPECT_EQ(matrix::unplayedText(t.db, m, 2, 2, 1), QString());
}

TEST_F(MatrixTest, RealSeasonOf24Teams)
{
    const season::Season s = season::read(QStringLiteral(TABULON_FIXTURES "/football/2023-24_en.2.json"));
    ASSERT_EQ(s.teams.size(), 24);
    const int id = season::createLeague(t.db, s.name, s.teams, {{"textschema", 3}});
    season::enter(t.db, id, s, 40);
    testdb::openLeague(t.db, id);
    int part = 1;
    const matrix::Matrix m = matrix::maakcursor(t.db, part);
    ASSERT_EQ(m.n, 24);
    int played = 0, dated = 0;
    for (int r = 1; r <= 24; ++r)
        for (int j = 1; j <= 24; ++j) {
            const QString c = cell(r, j);
            // The length test keeps out the single "-" of an unplayed match. "3-1" counts as
            // played and "02/04" as dated.
            if (c.contains(QLatin1Char('-')) && c.size() > 1)
                ++played;
            else if (c.contains(QLatin1Char('/')))
                ++dated;
        }
    EXPECT_GT(played, 400);
    EXPECT_GT(dated, 40);
    // Each of the 24 * 23 = 552 cells off the diagonal must be one or the other. A "!", "***" or
    // lone "-" would be counted in neither and make the sum fall short.
    EXPECT_EQ(played + dated, 24 * 23);
}

// --- Extra matches ------------------------------------------------------------------------------

namespace {
// Returns the new record number, which setResult, setKind and remove work with; that is not the
// match number in teller. Number 0 means not numbered yet.
int extraRow(Database& db, int id, int number, const QString& home, const QString& away, const QDate& d = {},
             const QString& text = {})
{
    return db.table("extra").append({{"competitie", id}, {"team1", home}, {"team2", away}, {"teller", number},
                                     {"datum", d}, {"vrijveld", text}});
}
}  // namespace

TEST_F(MatrixTest, UnnumberedExtraMatchesGetTheLowestFreeNumbersAndAMatchRow)
{
    const int id = league({"Ajax", "PSV"});
    const int other = testdb::createLeague(t.db, "Other", {"X", "Y"});
    extraRow(t.db, id, 1, "Ajax", "Real");
    extraRow(t.db, id, 0, "Ajax", "Inter", QDate(2024, 1, 5), "Friendly in the snow");
    extraRow(t.db, id, 3, "PSV", "Milan");
    // Numbers are counted per league: the 2 used here must not keep number 2 from being given out
    // in the first league.
    extraRow(t.db, other, 2, "X", "Z");
    extraRow(t.db, id, 0, "PSV", "Bayern", QDate(2024, 2, 5));

    // Numbers 1 and 3 are taken, so the match against Inter gets 2 and the one against Bayern gets
    // 4.
    const extra::Preparation p = extra::prepare(t.db, id, clock.day);
    EXPECT_EQ(p.total, 4);
    EXPECT_EQ(p.unnumbered, 2);
    EXPECT_FALSE(p.tooMany);
    QList<int> numbers = extra::numbersInUse(t.db, id);
    // The order in which numbersInUse returns them is not part of what is tested.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4}));
    dbf::Table& details = t.db.details();
    // An extra match has its number as team1 and 0 as team2 in details. The seek also moves to
    // that row, which the checks below read.
    ASSERT_TRUE(details.seek("detidx", tabledefs::matchKey(id, 2, 0)));
    EXPECT_EQ(details.str("tekst"), QStringLiteral("Friendly in the snow"));
    EXPECT_EQ(details.date("datum"), QDate(2024, 1, 5));
    EXPECT_EQ(details.integer("periode"), 0);
    ASSERT_TRUE(details.seek("detidx", tabledefs::matchKey(id, 4, 0)));
    EXPECT_EQ(details.date("datum"), QDate(2024, 2, 5));
    // extra is restricted to the league and ordered by date.
    EXPECT_EQ(t.db.table("extra").count(), 4);
    EXPECT_EQ(t.db.table("extra").order(), QStringLiteral("extraidx"));
}

TEST_F(MatrixTest, MoreThan99ExtraMatchesAreNotNumbered)
{
    const int id = league({"Ajax", "PSV"});
    for (int n = 1; n <= 99; ++n)
        extraRow(t.db, id, n, "Ajax", "PSV");
    // The hundredth match, while numbers run from 1 to 99. It stays at 0, which numbersInUse does
    // not count.
    extraRow(t.db, id, 0, "Ajax", "PSV");
    const extra::Preparation p = extra::prepare(t.db, id, clock.day);
    EXPECT_TRUE(p.tooMany);
    EXPECT_EQ(extra::numbersInUse(t.db, id).size(), 99);
    // A result of 0 means that no number was free.
    EXPECT_EQ(extra::add(t.db, id, "Ajax", "PSV"), 0);
}

TEST_F(MatrixTest, OverdueExtraMatchNeedsAMatchRowWithoutCode)
{
    const int id = league({"Ajax", "PSV"});
    extraRow(t.db, id, 1, "Ajax", "Real", QDate(2024, 3, 1));
    EXPECT_FALSE(extra::prepare(t.db, id, clock.day).overdue);  // no match row yet
    t.db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 0}, {"bijzonder", "STA"}});
    // The date has passed and the match row exists, but its code accounts for the missing result.
    EXPECT_FALSE(extra::prepare(t.db, id, clock.day).overdue);
    // Writes to the current record, so this relies on details still standing on the row appended
    // above.
    t.db.details().replace("bijzonder", QString());
    EXPECT_TRUE(extra::prepare(t.db, id, clock.day).overdue);
    const int rec = t.db.table("extra").recNo();
    extra::setResult(t.db, rec, 1, 0, 1);
    EXPECT_FALSE(extra::prepare(t.db, id, clock.day).overdue);
}

TEST_F(MatrixTest, AddingTakesTheLowestFreeNumberAgainAfterADelete)
{
    const int id = league({"Ajax", "PSV"});
    extraRow(t.db, id, 1, "A", "B");
    extraRow(t.db, id, 2, "A", "B");
    extraRow(t.db, id, 4, "A", "B");
    // Fills the gap between 2 and 4 instead of continuing at 5. The loop below then takes 5 to 99,
    // which leaves nothing free.
    EXPECT_EQ(extra::add(t.db, id, "Ajax", "Inter"), 3);
    for (int n = 5; n <= 99; ++n)
        extraRow(t.db, id, n, "A", "B");
    EXPECT_EQ(extra::add(t.db, id, "Ajax", "Inter"), 0);

    // Deleting number 17 deletes its match data and nothing of number 18.
    for (const char* table : {"details", "dreg", "detailsspe", "media"})
        for (int n : {17, 18})
            t.db.table(table).append({{"competitie", id}, {"team1", n}, {"team2", 0}});
    // remove wants a record number, so the record holding number 17 is looked up first.
    int rec17 = 0;
    for (int r : t.db.table("extra").records())
        if (t.db.table("extra").row(r).integer("teller") == 17)
            rec17 = r;
    ASSERT_GT(rec17, 0);
    extra::remove(t.db, rec17);
    for (const char* table : {"details", "dreg", "detailsspe", "media"}) {
        const dbf::Table& tt = t.db.table(table);
        EXPECT_EQ(tt.countIf([&](const dbf::Row& r) { return r.integer("team1") == 17; }), 0) << table;
        // Number 18 has a row in the same four tables, so a delete that reaches too far shows up
        // here.
        EXPECT_EQ(tt.countIf([&](const dbf::Row& r) { return r.integer("team1") == 18; }), 1) << table;
    }
    EXPECT_EQ(extra::add(t.db, id, "Ajax", "Inter"), 17);
}

TEST_F(MatrixTest, ExtraScoresInBothResultModes)
{
    const int id = league({"Ajax", "PSV"});
    const int rec = extraRow(t.db, id, 1, "Ajax", "Real");
    dbf::Table& e = t.db.table("extra");
    e.go(rec);
    // Filled in to show later that clearResult empties the result fields but keeps these.
    e.replace({{"rust1", "1"}, {"rust2", "0"}});
    // In mode 1 scores are padded on the left to three characters, so 3 becomes "  3" and 12
    // becomes " 12".
    extra::setResult(t.db, rec, 3, 12, 1);
    EXPECT_EQ(e.row(rec).str("uitslag1"), QStringLiteral("  3"));
    EXPECT_EQ(e.row(rec).str("uitslag2"), QStringLiteral(" 12"));
    // Mode 2 accepts halves and writes them with a comma and without padding: 2.5 becomes "2,5",
    // and a whole 2 stays "2".
    extra::setResult(t.db, rec, 2.5, 2, 2);
    EXPECT_EQ(e.row(rec).str("uitslag1"), QStringLiteral("2,5"));
    EXPECT_EQ(e.row(rec).str("uitslag2"), QStringLiteral("2"));
    extra::clearResult(t.db, rec);
    EXPECT_EQ(e.row(rec).str("uitslag1"), QString());
    EXPECT_EQ(e.row(rec).str("rust1"), QStringLiteral("1"));
}

TEST_F(MatrixTest, ExtraKindAndLeagueNoteGoToTheirOwnRows)
{
    const int other = testdb::createLeague(t.db, QStringLiteral("Other league"), {"Cambuur", "Volendam"}, false);
    const int id = league({"Ajax", "PSV"});
    const int first = extraRow(t.db, id, 1, "Ajax", "Real");
    const int second = extraRow(t.db, id, 2, "PSV", "Porto");
    dbf::Table& e = t.db.table("extra");

    EXPECT_TRUE(extra::setKind(t.db, second, "  Friendly "));
    EXPECT_EQ(e.row(second).str("soort"), QStringLiteral("Friendly"));
    EXPECT_EQ(e.row(first).str("soort").trimmed(), QString());
    EXPECT_FALSE(extra::setKind(t.db, second, "Friendly"));  // unchanged: nothing written
    // Record numbers run from 1 to recCount(), so 0 and the number just past the end are refused.
    EXPECT_FALSE(extra::setKind(t.db, 0, "Cup"));
    EXPECT_FALSE(extra::setKind(t.db, e.recCount() + 1, "Cup"));
    EXPECT_EQ(e.row(second).str("soort"), QStringLiteral("Friendly"));

    // The note lands in the league's own row; initfile is left on the program-wide row it
    // stood on.
    dbf::Table& init = t.db.initfile();
    ASSERT_TRUE(t.db.goProgramRow());
    // Kept to check that setLeagueNote, which has to write in another row of initfile, returns to
    // this one.
    const int programRec = init.recNo();
    EXPECT_TRUE(extra::setLeagueNote(t.db, id, "Played on neutral grounds"));
    EXPECT_EQ(init.recNo(), programRec);
    EXPECT_EQ(extra::leagueNote(t.db, id), QStringLiteral("Played on neutral grounds"));
    EXPECT_EQ(extra::leagueNote(t.db, other).trimmed(), QString());
    ASSERT_TRUE(t.db.goProgramRow());
    EXPECT_EQ(init.str("stylesheet").contains("neutral"), false);

    // A league without a settings row keeps nothing, and no other row is written.
    ASSERT_TRUE(t.db.goLeagueRow(id));
    init.deleteRecord(init.recNo());
    EXPECT_FALSE(extra::setLeagueNote(t.db, id, "Lost"));
    EXPECT_EQ(extra::leagueNote(t.db, id), QString());
    EXPECT_EQ(extra::leagueNote(t.db, other).trimmed(), QString());
    ASSERT_TRUE(t.db.goProgramRow());
    EXPECT_FALSE(init.str("stylesheet").contains("Lost"));
}

TEST_F(MatrixTest, MatrixColoursFromTheProgramRowElseThoseOfANewRow)
{
    const int id = league({"Ajax", "PSV"});
    dbf::Table& init = t.db.initfile();
    ASSERT_TRUE(t.db.goProgramRow());
    const matrix::Colours fresh = matrix::Colours::fromRow(init.current());
    const matrix::Colours fallback = matrix::Colours::newRow();
    // A program-wide row that has not been changed must give the same colours as the built-in ones
    // of newRow.
    EXPECT_EQ(fallback.kop, fresh.kop);
    EXPECT_EQ(fallback.sel, fresh.sel);
    EXPECT_EQ(fallback.acht, fresh.acht);
    EXPECT_EQ(fallback.degradatie, fresh.degradatie);

    // Read from the program-wide row while initfile stands on the league's, whose colour fields
    // hold other numbers.
    init.replace({{"kleurkop", tabledefs::rgb(1, 2, 3)}, {"kleursel", tabledefs::rgb(4, 5, 6)}});
    ASSERT_TRUE(t.db.goLeagueRow(id));
    init.replace({{"kleurkop", tabledefs::rgb(9, 9, 9)}});
    const matrix::Colours c = matrix::Colours::ofProgram(t.db);
    EXPECT_EQ(c.kop, QColor(1, 2, 3));
    EXPECT_EQ(c.sel, QColor(4, 5, 6));
    // Not changed in the program-wide row, so it still has the default value.
    EXPECT_EQ(c.acht, fallback.acht);

    ASSERT_TRUE(t.db.goProgramRow());
    init.deleteRecord(init.recNo());
    // Without a program-wide row the colours come from newRow, not from the league's row with its
    // 9, 9, 9.
    const matrix::Colours missing = matrix::Colours::ofProgram(t.db);
    EXPECT_EQ(missing.kop, fallback.kop);
    EXPECT_EQ(missing.sel, fallback.sel);
}

TEST_F(MatrixTest, AllTeamsOfBothListsOnceAndSorted)
{
    const int a = league({"Ajax", "PSV", "Feyenoord"});
    testdb::createLeague(t.db, "Second", {"PSV", "ajax", "Vitesse"});
    testdb::createLeague(t.db, "Archived", {"Zwolle", "Ajax"}, true);
    // Makes the first league the open one again, which leagueTeams and the last check depend on.
    testdb::openLeague(t.db, a);
    // Names are compared by exact case: "Ajax" occurs in two leagues but is listed once, while
    // "ajax" stays separate and sorts after the capitals. The archived league contributes Zwolle.
    EXPECT_EQ(extra::allTeams(t.db),
              (QStringList{"Ajax", "Feyenoord", "PSV", "Vitesse", "Zwolle", "ajax"}));
    // Keeps the order of the team table, unlike the sorted list above.
    EXPECT_EQ(extra::leagueTeams(t.db), (QStringList{"Ajax", "PSV", "Feyenoord"}));
    EXPECT_EQ(t.db.sfile().row(1).str("Team"), QStringLiteral("Ajax"));
}

TEST_F(MatrixTest, ClubOfATeamForTheClubPanel)
{
    league({"Ajax", "Ajax 2", "Jong PSV"});
    dbf::Table& clubs = t.db.table("clubs");
    clubs.append({{"naam", "Ajax"}, {"stadion", "Johan Cruijff ArenA"}, {"capaciteit", 55000},
                  {"opgericht", QDate(1900, 3, 18)}, {"website", "www.ajax.nl"}});
    const int jong = clubs.append({{"naam", "Jong"}});
    // Stored as "Ajax", so the look-up ignores case.
    const int ajax = club::find(t.db, "AJAX");
    EXPECT_GT(ajax, 0);
    EXPECT_EQ(club::find(t.db, "Ajax 2"), ajax);      // ends in a digit: the name without it
    EXPECT_EQ(club::find(t.db, "Jong PSV"), 0);        // ends in a letter: no shorter name
    // The match-detail window's rule: without the last word for any name of two words or more.
    clubs.setOrder(QString());
    // Puts the table in a known order and on a known record, so that the checks below can tell
    // whether find restored both.
    clubs.go(1);
    EXPECT_EQ(club::find(t.db, "Jong PSV", club::Shorter::Always), jong);
    // Extra spaces do not matter: without the last word "2" this leaves "ajax", which finds Ajax.
    EXPECT_EQ(club::find(t.db, " ajax  2 ", club::Shorter::Always), ajax);
    EXPECT_EQ(club::find(t.db, "Vitesse Arnhem", club::Shorter::Always), 0);
    EXPECT_EQ(clubs.order(), QString());  // the look-up leaves the table as it stood
    EXPECT_EQ(clubs.recNo(), 1);
    const club::Panel p = club::panel(t.db, ajax, 1);
    EXPECT_EQ(p.capaciteit, QStringLiteral("55000"));
    // The field was never filled in, and the panel shows that as empty text, not as "0".
    EXPECT_EQ(p.leden, QString());
    EXPECT_EQ(p.opgericht, QStringLiteral("18/03/1900"));
}

TEST_F(MatrixTest, SettingsClubListsStartFromThePersonsClubs)
{
    league({"Ajax", "PSV"});
    dbf::Table& spelers = t.db.table("spelers");
    // No players at all: one empty entry, then the league's teams.
    EXPECT_EQ(club::settingsClubList(spelers, &t.db.sfile()), (QStringList{"", "Ajax", "PSV"}));
    spelers.append({{"club", "PSV"}, {"naam", "Luuk"}});
    spelers.append({{"club", "Cambuur"}, {"naam", "Jan"}});
    spelers.append({{"club", "PSV"}, {"naam", "Joey"}});
    spelers.setFilter([](const dbf::Row& r) { return r.str("naam") == QLatin1String("Jan"); });
    // PSV is listed although the filter leaves just Jan's row, so clubs outside the filter are
    // collected too. It occurs twice among the players and once in the league, yet appears once;
    // Ajax, known from the league alone, comes last.
    EXPECT_EQ(club::settingsClubList(spelers, &t.db.sfile()), (QStringList{"Cambuur", "PSV", "Ajax"}));
    EXPECT_EQ(club::settingsClubList(spelers, nullptr), (QStringList{"Cambuur", "PSV"}));
}
