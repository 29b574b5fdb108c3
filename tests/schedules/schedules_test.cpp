// Results per round, own schedule templates and changing match dates.
#include "schedules/matchdates.h"
#include "schedules/roundresults.h"
#include "schedules/templates.h"

#include "base/datetext.h"
#include "common/freeselection.h"
#include "data/database.h"
#include "data/schedule.h"
#include "testdb.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Changes one match of the given league, found by its key, and leaves fields not named in v alone.
// ASSERT_TRUE needs a void function and ends just this helper when the row is missing.
void setRow(Database& db, int id, int team1, int team2, const tabledefs::Values& v)
{
    dbf::Table& d = db.details();
    ASSERT_TRUE(d.seek("detidx", tabledefs::matchKey(id, team1, team2)));
    d.replace(v);
}

// Counts the rows of one league that satisfy pred. The league is tested first, so pred is not
// called for rows of other leagues in the shared details table.
int leagueRows(Database& db, int id, const std::function<bool(const dbf::Row&)>& pred)
{
    return db.details().countIf([&](const dbf::Row& r) { return r.integer("competitie") == id && pred(r); });
}

}  // namespace

// --- Results per round ---------------------------------------------------------------------

struct RoundResults : ::testing::Test {
    // Two leagues share this database and differ in how scores are stored: one in whole points,
    // the other with half points.
    testdb::TestDb t;
    int whole = 0;
    int half = 0;
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        // The value 2 in uitslagen selects the form with half points. The other league leaves this
        // field out.
        half = testdb::createLeague(t.db, "Dammen", {"Oost", "West", "Noord", "Zuid"}, false,
                                    {{"schemanr", 4}, {"uitslagen", 2}});
        testdb::openLeague(t.db, half);
        schemastart(t.db);
        // Created and opened last, so each test starts with this league open and has to call
        // openLeague to reach the other one.
        whole = testdb::createLeague(t.db, "Voetbal", {"Ajax", "PSV", "Feyenoord", "AZ"}, false,
                                     {{"schemanr", 4}, {"halfdubbel", 4}});
        testdb::openLeague(t.db, whole);
        schemastart(t.db);
    }
};

TEST_F(RoundResults, ScoresAreStoredInTheirFormsAndUntickedPlayedBlanksBoth)
{
    Database& db = t.db;
    // Round 1 of template 4: 1-4 and 2-3.
    roundresults::Round r = roundresults::vulform(db, 1);
    // The scores below are filled in by index, so the test first makes sure which match stands in
    // the first place.
    ASSERT_EQ(r.games[0].team1, 1);
    ASSERT_EQ(r.games[0].team2, 4);
    r.games[0].played = true;
    r.games[0].homeScore = 7;
    r.games[0].awayScore = 12;
    // The spaces around the number must be gone once it is stored.
    r.games[0].wnummer = "  A17 ";
    // A score is filled in while played is off, to show that the tick decides and not the score.
    r.games[1].played = false;
    r.games[1].homeScore = 3;
    roundresults::vuluitslagen(db, r);
    // Scores stand in the home team's row, at columns 2n - 1 and 2n for opponent n: opponent 4
    // gives T7 and T8, opponent 3 gives T5 and T6. Whole points are padded on the left to three
    // characters.
    EXPECT_EQ(db.sfile().row(1).str("T7"), "  7");
    EXPECT_EQ(db.sfile().row(1).str("T8"), " 12");
    EXPECT_EQ(db.sfile().row(2).str("T5"), "");
    EXPECT_EQ(db.sfile().row(2).str("T6"), "");
    // Unlike the scores, wnummer is kept in the details row of the match, so that row is looked up
    // first.
    ASSERT_TRUE(db.details().seek("detidx", tabledefs::matchKey(whole, 1, 4)));
    EXPECT_EQ(db.details().str("wnummer"), "A17");

    // The second part: round 7 (= 1 + 2L - 2) holds 1 against 4 + 25 in T57/T58.
    r = roundresults::vulform(db, 7);
    ASSERT_EQ(r.games[0].team2, 29);
    r.games[0].played = true;
    r.games[0].homeScore = 2;
    r.games[0].awayScore = 1;
    roundresults::vuluitslagen(db, r);
    // The column rule also holds for the second part: 2 x 29 - 1 = 57 and 2 x 29 = 58.
    EXPECT_EQ(db.sfile().row(1).str("T57"), "  2");
    EXPECT_EQ(db.sfile().row(1).str("T58"), "  1");
    // Loading the round again must show the match as played, going by what was stored.
    EXPECT_TRUE(roundresults::vulform(db, 7).games[0].played);

    // Half points: 4,5, 4 and 0.
    testdb::openLeague(db, half);
    // The round has to be loaded again after the switch, because r still holds matches of the
    // other league.
    r = roundresults::vulform(db, 1);
    r.games[0].played = true;
    r.games[0].homeScore = 4.5;
    r.games[0].awayScore = 4;
    r.games[1].played = true;
    // A real zero of a played match is stored as 0 and so stays distinct from the blank of an
    // unplayed one.
    r.games[1].homeScore = 0;
    r.games[1].awayScore = 9;
    roundresults::vuluitslagen(db, r);
    // In this form the decimal sign is a comma, and a whole number has neither decimals nor
    // padding.
    EXPECT_EQ(db.sfile().row(1).str("T7"), "4,5");
    EXPECT_EQ(db.sfile().row(1).str("T8"), "4");
    EXPECT_EQ(db.sfile().row(2).str("T5"), "0");
    EXPECT_EQ(db.sfile().row(2).str("T6"), "9");
}

TEST_F(RoundResults, HeadingShowsOneDateOrTheRangeAndThePeriodOfTheLastMatch)
{
    Database& db = t.db;
    // Round 2 has matches 3-1 and 4-2. Without a date on either, the heading has no brackets.
    EXPECT_EQ(roundresults::vulform(db, 2).heading, "Matches");
    // One dated match is enough for the heading, and the undated one does not turn it into a
    // range.
    setRow(db, whole, 3, 1, {{"datum", QDate(2024, 9, 8)}, {"periode", 1}});
    EXPECT_EQ(roundresults::vulform(db, 2).heading, "Matches (" + datetext::longText(db, QDate(2024, 9, 8)) + ")");
    // The second match gets the earlier date, so the range must be ordered by date and not by the
    // order of the matches.
    setRow(db, whole, 4, 2, {{"datum", QDate(2024, 9, 7)}, {"periode", 2}});
    const roundresults::Round r = roundresults::vulform(db, 2);
    EXPECT_EQ(r.heading, "Matches (" + datetext::longText(db, QDate(2024, 9, 7)) + " t/m "
                             + datetext::longText(db, QDate(2024, 9, 8)) + ")");
    EXPECT_EQ(r.period, "2");
    EXPECT_EQ(r.games[0].home, "Feyenoord");
    // Four teams fill two places. An unused place still carries the name Free, so visible has to
    // be checked to know whether it holds a match.
    EXPECT_EQ(r.games[2].home, "Free");
    EXPECT_FALSE(r.games[2].visible);
}

TEST_F(RoundResults, RoundsBeyondTheLeagueShowNothingAndNotPlayedFindsTheNextRound)
{
    Database& db = t.db;
    // Four meetings per pair: 12 rounds; round 13 and above are beyond it.
    const roundresults::Round beyond = roundresults::vulform(db, 13);
    for (const roundresults::Slot& s : beyond.games)
        EXPECT_FALSE(s.visible);
    // The highest round on offer is not that of this league, which ends at 12, so rounds without
    // matches can be asked for.
    EXPECT_EQ(roundresults::maxRound(db), 76);
    roundresults::Round r = roundresults::vulform(db, 2);
    // Round 2 of four teams has two matches, and both must be played before the search passes it.
    for (int k = 0; k < 2; ++k) {
        r.games[k].played = true;
        r.games[k].homeScore = 1;
    }
    roundresults::vuluitslagen(db, r);
    // The search starts after the given round: round 1 is unplayed itself but is not returned,
    // round 2 is complete, so 3 follows.
    EXPECT_EQ(roundresults::nextUnplayed(db, 1), 3);
    // With no later round left to play, the result is maxRound.
    EXPECT_EQ(roundresults::nextUnplayed(db, 12), 76);
}

TEST(RoundResultsLimits, ALeagueOf24TeamsMeetingFourTimesReachesRound92)
{
    testdb::TestDb t;
    QStringList teams;
    for (int i = 1; i <= 24; ++i)
        teams << QString("Team %1").arg(i);
    const int id = testdb::createLeague(t.db, "Groot", teams, false, {{"schemanr", 24}, {"halfdubbel", 4}});
    testdb::openLeague(t.db, id);
    // Here the league itself sets the limit: 4 x (24 - 1) = 92.
    EXPECT_EQ(roundresults::maxRound(t.db), 92);
}

TEST(RoundResultsLimits, MoreThanTwelveMatchesInARoundShowTheFirstTwelveAndCountTheRest)
{
    testdb::TestDb t;
    QStringList teams;
    for (int i = 1; i <= 24; ++i)
        teams << QString("Team %1").arg(i);
    const int id = testdb::createLeague(t.db, "Groot", teams, false, {{"schemanr", 24}});
    testdb::openLeague(t.db, id);
    schemastart(t.db);
    // Two matches of round 2 moved into round 1 by hand.
    int moved = 0;
    // The count is tested before the row is read, so the loop changes two rows and leaves the rest
    // of round 2 in place.
    for (int rec : t.db.details().records())
        if (moved < 2 && t.db.details().row(rec).integer("speelronde") == 2) {
            t.db.details().setValue(rec, t.db.details().fieldIndex("speelronde"), 1);
            ++moved;
        }
    const roundresults::Round r = roundresults::vulform(t.db, 1);
    // Round 1 had 24 / 2 = 12 matches and now has 14. Twelve places are filled and the remaining
    // two are counted in more.
    EXPECT_EQ(r.more, 2);
    EXPECT_TRUE(r.games[11].visible);
}

TEST(RoundResultsParticularity, APickedCodeOverwritesAnotherOnlyAfterYes)
{
    testdb::TestDb t;
    // The second argument is the present content, the third the picked code. An empty field takes
    // the code, an equal code changes nothing and an empty pick keeps the content, all without a
    // question.
    EXPECT_EQ(roundresults::pickParticularity(t.db, "", "AFG"), "AFG");
    EXPECT_EQ(roundresults::pickParticularity(t.db, "AFG", "AFG"), "AFG");
    EXPECT_EQ(roundresults::pickParticularity(t.db, "UIT", ""), "UIT");
    EXPECT_EQ(t.prompter.questions, 0);
    // The answers are used in order: the first call is refused and keeps UIT, the second is
    // accepted and gives AFG.
    t.prompter.answers = {false, true};
    EXPECT_EQ(roundresults::pickParticularity(t.db, "UIT", "AFG"), "UIT");
    EXPECT_EQ(roundresults::pickParticularity(t.db, "UIT", "AFG"), "AFG");
    EXPECT_EQ(t.prompter.messages.last().text, "Veld overschrijven?");
    EXPECT_EQ(t.prompter.messages.last().title, "Overschrijven");
}

// --- Own schedule templates ----------------------------------------------------------------

namespace {

// A valid file with round, home and away on each line: four teams, six rounds. Rounds 4 to 6
// repeat 1 to 3 with home and away exchanged. The tests below make their variants from it.
const QByteArray kFull = "1;1;4\r\n1;2;3\r\n2;3;1\r\n2;4;2\r\n3;3;4\r\n3;1;2\r\n"
                         "4;4;1\r\n4;3;2\r\n5;1;3\r\n5;2;4\r\n6;4;3\r\n6;2;1\r\n";

}  // namespace

TEST(Templates, FilesGiveTheirErrorNumberOrTheirCounts)
{
    QByteArray trailing = kFull;
    trailing.replace("\r\n", ";\r\n");
    QByteArray gap = kFull;
    // Renumbers both matches of round 6 to 7, so that the rounds run 1 to 5 and then 7.
    gap.replace("6;4;3", "7;4;3").replace("6;2;1", "7;2;1");
    QByteArray emptyLine = kFull;
    emptyLine.replace("3;3;4\r\n", "3;3;4\r\n\r\n");
    QByteArray comma = kFull;
    comma.replace(';', ',');
    // Error 0 means the text was accepted, and a refused text must report no teams and no rounds.
    // One semicolon at the end of a line is allowed, two are not. Lines may also end in a bare
    // line feed: the case with away numbers up to 3 gets as far as error 8.
    struct Case {
        const char* what;
        QByteArray text;
        int error, teams, rounds;
    } cases[] = {
        {"full", kFull, 0, 4, 6},
        {"half", kFull.left(kFull.indexOf("4;4;1")), 0, 4, 3},
        {"trailing ;", trailing, 0, 4, 6},
        {"no line break at the end", kFull.chopped(2), 0, 4, 6},
        {"header line", "round;home;away\r\n" + kFull, 11, 0, 0},
        {"comma-separated", comma, 1, 0, 0},
        {"empty line", emptyLine, 1, 0, 0},
        {"empty file", "", 7, 0, 0},
        {"away numbers stop at 3", "1;1;2\n1;4;3\n2;2;3\n2;3;1\n3;3;2\n3;4;1\n", 8, 0, 0},
        {"rounds with a gap", gap, 5, 0, 0},
        {"two ; at the end", "1;1;2;;\n1;2;1\n", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const templates::FileCheck f = templates::checkText(c.text);
        EXPECT_EQ(f.error, c.error);
        EXPECT_EQ(f.teams, c.teams);
        EXPECT_EQ(f.rounds, c.rounds);
        // Rows are looked at for accepted texts alone, as first() needs a list that is not empty.
        if (c.error == 0) {
            // The template number is still 0, because checking a text does not assign one. That
            // happens on import.
            EXPECT_EQ(f.rows.first(), (ScheduleRow{0, 1, 1, 4}));
        }
    }
}

TEST(Templates, AFailedFileShowsItsNumberInTheTitle)
{
    testdb::TestDb t;
    EXPECT_EQ(templates::errorTitle(t.db, 8), "Error (8)");
    const QString text = templates::requirementsText(t.db);
    EXPECT_TRUE(text.startsWith("The import file should meet the following requirements:\n- semicolon seperated CSV file\n"));
    EXPECT_TRUE(text.contains("\n- teamnumbering should start by 1 and should be a contiguous range"));
}

TEST(Templates, ImportTakesTheLowestFreeNumberAndDeletionIsRefusedBelow50AndInUse)
{
    testdb::TestDb t;
    Database& db = t.db;
    dbf::Table& schemas = db.table("schemas");
    // Leaves 52 open between used numbers, to tell the lowest free number from the highest plus
    // one.
    for (int nr : {50, 51, 53})
        schemas.append({{"nSchema", nr}, {"aantalteam", 4}, {"schemanaam", "Eigen"}});
    const templates::FileCheck f = templates::checkText(kFull);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(templates::importTemplate(db, "Mijn schema", f), 52);
    EXPECT_EQ(t.prompter.lastText(), "Import successfull!");
    const QList<ScheduleRow> rows = templates::templateRows(db, 52);
    ASSERT_EQ(rows.size(), 12);
    // The third line of the file, 2;3;1, now carries the assigned number 52 in front. Rows keep
    // the order of the file.
    EXPECT_EQ(rows[2], (ScheduleRow{52, 2, 3, 1}));
    // The import closed the gap, so 50 to 53 are taken.
    EXPECT_EQ(templates::freeNumber(db), 54);

    EXPECT_FALSE(templates::deleteTemplate(db, 4));
    EXPECT_EQ(t.prompter.lastText(), "Default matchschedules cannot be deleted!");

    // Used by an archived league only, while the active list is open.
    testdb::createLeague(db, "Oud", {"A", "B", "C", "D"}, true, {{"schemanr", 52}});
    // A league in the active list that uses another template, so the refusal below has to come
    // from the archived one.
    testdb::createLeague(db, "Nieuw", {"A", "B"}, false, {{"schemanr", 2}});
    EXPECT_FALSE(templates::deleteTemplate(db, 52));
    EXPECT_EQ(t.prompter.lastText(), "This schedule is in use: \n- Oud");
    testdb::createLeague(db, "Eerste", {"A", "B", "C", "D"}, false, {{"schemanr", 52}});
    testdb::createLeague(db, "Tweede", {"A", "B", "C", "D"}, false, {{"schemanr", 52}});
    EXPECT_FALSE(templates::deleteTemplate(db, 52));
    // Three leagues use the template now. The message names one and counts the other two.
    EXPECT_EQ(t.prompter.lastText(), "This schedule is in use: \n- Oud\nand 2 other leagues");
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    // The refusals must leave all the rows of the template in place.
    EXPECT_EQ(templates::templateRows(db, 52).size(), 12);

    // Not in use: asked, then gone, and its number is free again.
    t.prompter.answers = {false, true};
    // The first answer is no and keeps the template, the second is yes and removes it.
    EXPECT_FALSE(templates::deleteTemplate(db, 53));
    EXPECT_TRUE(templates::deleteTemplate(db, 53));
    EXPECT_EQ(t.prompter.lastText(), "Delete this schedule?");
    // 52 is still there, so the number just released is the lowest free one again.
    EXPECT_EQ(templates::freeNumber(db), 53);
}

TEST(Templates, FiftyOwnTemplatesRefuseTheNext)
{
    testdb::TestDb t;
    // Fills 50 up to and including 99, which is 50 templates. The import then returns 0 instead of
    // a number.
    for (int nr = 50; nr <= 99; ++nr)
        t.db.table("schemas").append({{"nSchema", nr}, {"aantalteam", 4}, {"schemanaam", "X"}});
    EXPECT_EQ(templates::importTemplate(t.db, "Te veel", templates::checkText(kFull)), 0);
    EXPECT_EQ(t.prompter.lastText(), "You have reached the maximum of 50 schedules!");
}

// --- Changing match dates ------------------------------------------------------------------

struct MatchDates : ::testing::Test {
    // Three leagues with the same two dated matches, so that a change reaching a wrong league or a
    // wrong date shows in the counts.
    testdb::TestDb t;
    QList<int> ids;
    const QDate oldDate{2024, 10, 5};
    const QDate newDate{2024, 10, 12};
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        for (const char* name : {"Eredivisie", "Eerste divisie", "Beker"}) {
            const int id = testdb::createLeague(t.db, name, {"A", "B", "C"});
            testdb::openLeague(t.db, id);
            schemastart(t.db);
            setRow(t.db, id, 1, 2, {{"datum", oldDate}, {"bijzonder", "OLD"}});
            // A match one day later, which must keep its date whatever the choice of leagues.
            setRow(t.db, id, 2, 3, {{"datum", QDate(2024, 10, 6)}});
            ids << id;
        }
        // The loop leaves the last league open. Opening the second makes the current league differ
        // from both the first and the last.
        testdb::openLeague(t.db, ids[1]);
    }
    // An invalid QDate equals another invalid one, so passing QDate() counts the matches without a
    // date.
    int onDate(int id, const QDate& d) { return leagueRows(t.db, id, [&](const dbf::Row& r) { return r.date("datum") == d; }); }
};

TEST_F(MatchDates, EachChoiceMovesTheMatchesOfItsLeaguesOnly)
{
    Database& db = t.db;
    matchdates::Request r;
    r.oldDate = oldDate;
    r.newDate = newDate;

    r.choice = matchdates::Choice::CurrentLeague;
    EXPECT_EQ(matchdates::apply(db, r), 1);
    EXPECT_EQ(onDate(ids[1], newDate), 1);
    EXPECT_EQ(onDate(ids[0], newDate), 0);
    // Changing dates must not leave another league open.
    EXPECT_EQ(db.currentLeagueId(), ids[1]);

    r.choice = matchdates::Choice::Selection;
    // Part of a name is enough and capitals do not matter: this fits Eredivisie and Eerste
    // divisie, but not Beker.
    r.selection = "DIVISIE";
    EXPECT_EQ(matchdates::apply(db, r), 1);  // Eredivisie; Eerste divisie moved already
    EXPECT_EQ(onDate(ids[0], newDate), 1);
    EXPECT_EQ(onDate(ids[2], newDate), 0);

    r.choice = matchdates::Choice::FreeSelection;
    // An empty free selection means no leagues, not all of them. The dates are exchanged from here
    // on, to move the matches back.
    r.atmparray = {};
    r.oldDate = newDate;
    r.newDate = oldDate;
    EXPECT_EQ(matchdates::apply(db, r), 0);

    r.choice = matchdates::Choice::AllLeagues;
    // Two matches stand on the new date, those of the first two leagues. Beker was not moved
    // before, so it adds nothing to the count.
    EXPECT_EQ(matchdates::apply(db, r), 2);
    for (int id : ids) {
        EXPECT_EQ(onDate(id, oldDate), 1);
        EXPECT_EQ(onDate(id, QDate(2024, 10, 6)), 1);
        // Undated matches stay undated.
        EXPECT_EQ(onDate(id, QDate()), 10);
    }
}

TEST_F(MatchDates, TheFreeSelectionIsReadAsSelectcompsWritesIt)
{
    Database& db = t.db;
    // The open league is left out of the selection, so the test shows that the file decides and
    // not the current league.
    ASSERT_TRUE(writeFreeSelection(freeSelectionPath(db), {ids[0], ids[2]}));
    matchdates::Request r;
    r.oldDate = oldDate;
    r.newDate = newDate;
    r.choice = matchdates::Choice::FreeSelection;
    r.atmparray = matchdates::haalcomps(db);
    // League numbers come back as text, in the order in which they were written.
    EXPECT_EQ(r.atmparray, (QStringList{QString::number(ids[0]), QString::number(ids[2])}));
    EXPECT_EQ(matchdates::apply(db, r), 2);
    EXPECT_EQ(onDate(ids[1], newDate), 0);
    EXPECT_EQ(onDate(ids[2], newDate), 1);
    // Without the file the selection is empty, which is not treated as an error.
    QFile::remove(freeSelectionPath(db));
    EXPECT_TRUE(matchdates::haalcomps(db).isEmpty());
}

TEST_F(MatchDates, TheSameDateWithParticularitiesSetsOnlyTheCode)
{
    Database& db = t.db;
    matchdates::Request r;
    // No choice is set, so the default applies, and the checks below expect the change in the open
    // league. With equal dates nothing can move, yet the match still counts as changed.
    r.oldDate = r.newDate = oldDate;
    r.changeParticularities = true;
    r.particularity = "AFG";
    EXPECT_EQ(matchdates::apply(db, r), 1);
    ASSERT_TRUE(db.details().seek("detidx", tabledefs::matchKey(ids[1], 1, 2)));
    EXPECT_EQ(db.details().date("datum"), oldDate);
    EXPECT_EQ(db.details().str("bijzonder"), "AFG");
    // With changeParticularities on, an empty code is a value too: it clears the field instead of
    // leaving AFG.
    r.particularity = "";
    matchdates::apply(db, r);
    // Looked up again after apply, because the fields are read from the current row of the table.
    ASSERT_TRUE(db.details().seek("detidx", tabledefs::matchKey(ids[1], 1, 2)));
    EXPECT_EQ(db.details().str("bijzonder"), "");
}

TEST_F(MatchDates, EitherDateBoxMustHoldAValidDate)
{
    Database& db = t.db;
    matchdates::Request r;
    const QString valid = datetext::longText(db, oldDate);
    // Empty boxes and unreadable dates have separate messages. A box with just spaces counts as
    // empty, and it makes no difference which of the two boxes is wrong.
    const struct {
        QString oldText, newText, message;
    } cases[] = {
        {"", valid, "You have to fill in both dates!"},
        {valid, "  ", "You have to fill in both dates!"},
        {valid, "32/13/2024x", "Fill in a valid date in both boxes!"},
        {"morgen", valid, "Fill in a valid date in both boxes!"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(matchdates::readDates(db, c.oldText, c.newText, r));
        EXPECT_EQ(t.prompter.lastText(), c.message);
        EXPECT_EQ(t.prompter.messages.last().title, "Error");
    }
    // Text made by longText must be read back as the same date.
    EXPECT_TRUE(matchdates::readDates(db, valid, datetext::longText(db, newDate), r));
    EXPECT_EQ(r.newDate, newDate);
}
