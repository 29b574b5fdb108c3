// The match-detail window's opening, header data, colours, half-time and closing.
#include "matchfixture.h"

#include "data/tablestore.h"
#include "mainwindow/settings/personcounts.h"

#include <QDir>
#include <QImage>

using matchdetail::Match;
using matchfixture::detailsRows;
using matchfixture::MatchTest;

namespace {

// Adds nothing to MatchTest; it gives these tests a suite name of their own. From the base come
// the database t, the league's number id, and open and openExtra. A test that opens a match hands
// it to closeMatch before it ends, and results are read from the tables as well as from the Match.
class Opening : public MatchTest {};

}  // namespace

TEST_F(Opening, AMatchWithoutDetailsRowGetsExactlyOneWithItsDefaults)
{
    // Row n of sfile belongs to team n here, so go picks the team before replace writes to the
    // current row.
    dbf::Table& sfile = t.db.sfile();
    sfile.go(1);
    sfile.replace("aanvang", "1430");
    sfile.go(2);
    sfile.replace("aanvang", "2000");  // the away team's usual kick-off is not the match's
    // Counted before the first opening, so that the total at the end shows exactly the rows that
    // opening made.
    const int before = t.db.details().count();

    for (int part : {1, 2}) {
        const Match m = open(1, 2, part);
        // In the second part the away team is stored as its number plus 25, so 2 becomes 27. That
        // gives the two meetings of 1 and 2 separate details rows.
        const int team2 = part == 1 ? 2 : 27;
        EXPECT_EQ(m.xColB, team2);
        EXPECT_EQ(detailsRows(t.db, id, 1, team2), 1);
        const dbf::Row r = t.db.details().row(m.detailsRec);
        EXPECT_EQ(r.integer("competitie"), id);
        EXPECT_EQ(r.integer("team1"), 1);
        EXPECT_EQ(r.integer("team2"), team2);
        EXPECT_EQ(r.integer("periode"), 0);
        EXPECT_EQ(r.integer("speelronde"), 0);
        EXPECT_EQ(r.integer("minder1"), 0);
        EXPECT_EQ(r.integer("minder2"), 0);
        EXPECT_EQ(r.str("aanvang"), "1430");
        EXPECT_EQ(r.str("scheids"), "");
        EXPECT_FALSE(r.date("datum").isValid());
        matchdetail::closeMatch(t.db, m);
        // A second opening makes nothing.
        matchdetail::closeMatch(t.db, open(1, 2, part));
        EXPECT_EQ(detailsRows(t.db, id, 1, team2), 1);
    }
    // One new row for each of the two parts; the two repeated openings add none.
    EXPECT_EQ(t.db.details().count(), before + 2);
    // The new rows have an empty referee, and an empty name must not count as an unknown one, or a
    // message would stand here.
    EXPECT_TRUE(t.prompter.messages.isEmpty());
}

TEST_F(Opening, AnEmptyKickOffTakesTheUsualOneButAnExtraMatchStaysEmpty)
{
    t.db.sfile().go(3);
    t.db.sfile().replace("aanvang", "1845");
    // The row exists before the opening, with an empty kick-off and a round already filled in.
    // Opening must complete the first from home team 3 and leave the second alone.
    t.db.details().append({{"competitie", id}, {"team1", 3}, {"team2", 1}, {"aanvang", ""}, {"speelronde", 4}});
    const Match m = open(3, 1);
    EXPECT_EQ(t.db.details().row(m.detailsRec).str("aanvang"), "1845");
    EXPECT_EQ(t.db.details().row(m.detailsRec).integer("speelronde"), 4);
    matchdetail::closeMatch(t.db, m);

    // An extra match has its own number in team1 and 0 in team2, so its details row cannot be
    // mistaken for that of a league match of team 1.
    const Match x = openExtra(1, "Ajax", "Zwolle");
    EXPECT_EQ(x.xColB, 0);
    EXPECT_EQ(detailsRows(t.db, id, 1, 0), 1);
    EXPECT_EQ(t.db.details().row(x.detailsRec).str("aanvang"), "");
    EXPECT_EQ(x.cT1, "Ajax");
    EXPECT_EQ(x.cT2, "Zwolle");
    matchdetail::store(t.db, x, "datum", QDate(2024, 5, 6));
    matchdetail::closeMatch(t.db, x);
    // The date was stored through the match, yet it is read from the extra table: an extra match
    // keeps its date in its own row there.
    EXPECT_EQ(t.db.table("extra").row(x.extraRec).date("datum"), QDate(2024, 5, 6));
}

TEST_F(Opening, AnUnknownRefereeIsAddedOnceWithTheMessage)
{
    // The stored name differs in case from the one in the first details row and is inactive;
    // neither may make the name count as unknown.
    t.db.table("arbiters").append({{"naam", "KEES KUIPERS"}, {"actief", 0}});
    t.db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"scheids", "Kees Kuipers"}});
    t.db.details().append({{"competitie", id}, {"team1", 2}, {"team2", 1}, {"scheids", "Bjorn Kuipers"}});

    // Known whatever the case, and inactive: no message, nothing added.
    matchdetail::closeMatch(t.db, open(1, 2));
    EXPECT_TRUE(t.prompter.messages.isEmpty());
    EXPECT_EQ(t.db.table("arbiters").count(), 1);

    // Bjorn Kuipers is not in arbiters, so this opening adds him, sets refereeAdded and reports it
    // once.
    const Match m = open(2, 1);
    EXPECT_TRUE(m.refereeAdded);
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "Referee added in database.");
    EXPECT_EQ(t.prompter.messages[0].title, "Referee unkwown");
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Information);
    matchdetail::closeMatch(t.db, m);
    // The referee added on opening is active, as he is the one name in this list; the inactive one
    // appears under Both. KEES KUIPERS was appended first but comes second, so the list does not
    // follow record order.
    EXPECT_EQ(matchdetail::referees(t.db, matchdetail::Activity::Active), QStringList{"Bjorn Kuipers"});
    EXPECT_EQ(matchdetail::referees(t.db, matchdetail::Activity::Both),
              (QStringList{"Bjorn Kuipers", "KEES KUIPERS"}));

    // The name was added by the earlier opening and is now found, so neither the message count nor
    // the table grows.
    matchdetail::closeMatch(t.db, open(2, 1));
    EXPECT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.db.table("arbiters").count(), 2);
}

TEST_F(Opening, TheRefereePanelNeverAddsANameTwice)
{
    dbf::Table& arb = t.db.table("arbiters");
    arb.append({{"naam", "Danny Makkelie"}, {"actief", 1}});
    const int inactive = arb.append({{"naam", "Serdar Gozubuyuk"}, {"actief", 0}});
    const Match m = open(1, 2);
    using R = persons::AddOutcome;

    // A name of blanks is empty once trimmed, which gives Nothing rather than Refused.
    EXPECT_EQ(matchdetail::addReferee(t.db, m, "   ", true).outcome, R::Nothing);
    // Trimmed and compared without regard to case, this is the active Danny Makkelie, so the
    // answer is a refusal with a message and no question.
    EXPECT_EQ(matchdetail::addReferee(t.db, m, "  danny MAKKELIE ", true).outcome, R::Refused);
    EXPECT_EQ(t.prompter.lastText(), "Deze scheidsrechter bestaat al!");
    EXPECT_EQ(t.prompter.messages.last().title, "Fout");

    // An inactive one is offered for activation, whatever the list shows.
    t.prompter.answers = {false};
    // The scripted answer is no: the outcome is Refused and the row stays inactive.
    EXPECT_EQ(matchdetail::addReferee(t.db, m, "serdar gozubuyuk", true).outcome, R::Refused);
    EXPECT_EQ(arb.row(inactive).integer("actief"), 0);
    t.prompter.answers = {true};
    // With yes the existing row is switched to active instead of a second one being appended, so
    // the count below is still 2.
    EXPECT_EQ(matchdetail::addReferee(t.db, m, "serdar gozubuyuk", true).outcome, R::Activated);
    EXPECT_EQ(t.prompter.lastText(), "Set referee to active?");
    EXPECT_EQ(arb.row(inactive).integer("actief"), 1);
    // The match receives the name as the table spells it, not as it was typed in lower case.
    EXPECT_EQ(matchdetail::value(t.db, m, "scheids").toString(), "Serdar Gozubuyuk");
    EXPECT_EQ(arb.count(), 2);

    // The last argument becomes the new referee's active state: with false he lands in the
    // inactive list. He is still set as this match's referee, with the blanks around his name
    // removed.
    EXPECT_EQ(matchdetail::addReferee(t.db, m, " Pol van Boekel ", false).outcome, R::Added);
    EXPECT_EQ(arb.count(), 3);
    EXPECT_EQ(matchdetail::value(t.db, m, "scheids").toString(), "Pol van Boekel");
    EXPECT_EQ(matchdetail::referees(t.db, matchdetail::Activity::Inactive), QStringList{"Pol van Boekel"});
    matchdetail::closeMatch(t.db, m);
}

TEST(Colours, TheColourRuleOverClubColourPairs)
{
    const int X = tabledefs::rgb(200, 0, 0), Y = tabledefs::rgb(0, 0, 200), Z = tabledefs::rgb(0, 150, 0);
    const int none = tabledefs::kNoClubColour;
    const int home = matchdetail::kDefaultHome, away = matchdetail::kDefaultAway;
    // One row of the rule: the home and away club's colours, then the two expected team colours. A
    // ClubColours that starts with false stands for a team without a club, and its zeros must not
    // be taken for black.
    struct Case {
        matchdetail::ClubColours h, a;
        int homeColour, awayColour;
    } cases[] = {
        {{false, 0, 0}, {false, 0, 0}, home, away},
        {{true, none, Y}, {true, none, Z}, home, away},       // first colours are no colours
        {{true, X, none}, {false, 0, 0}, X, away},
        {{false, 0, 0}, {true, Z, none}, home, Z},
        {{true, X, Y}, {true, Z, none}, X, Z},                // different first colours
        {{true, X, none}, {true, X, Z}, X, Z},                // clash: the away club's second colour
        {{true, X, Y}, {true, X, none}, Y, X},                // clash: the home club's second colour
        {{true, X, none}, {true, X, none}, X, away},          // clash with no reserve at all
        {{true, X, Y}, {true, X, Z}, X, Z},                   // the away second colour goes first
        {{false, 0, 0}, {true, home, none}, home, away},      // the default colour clashes too
    };
    // The last row takes the rule to its end: without a home club the home side gets kDefaultHome,
    // the away club's first colour is the same, neither side has a second one, and so the away
    // side falls back to kDefaultAway.
    for (const Case& c : cases) {
        const auto got = matchdetail::teamColours(c.h, c.a);
        // The pointer difference prints the index of the failing row, as the rows have no names.
        EXPECT_EQ(got.first, c.homeColour) << &c - cases;
        EXPECT_EQ(got.second, c.awayColour) << &c - cases;
    }

    // maakkleur lightens a colour: 0 rises to 148, 128 to 202, and 255 stays 255. Black thus
    // becomes a light grey and white is left as it is.
    EXPECT_EQ(matchdetail::maakkleur(tabledefs::rgb(242, 212, 114)), tabledefs::rgb(249, 237, 195));
    EXPECT_EQ(matchdetail::maakkleur(tabledefs::rgb(143, 48, 46)), tabledefs::rgb(208, 168, 166));
    EXPECT_EQ(matchdetail::maakkleur(0), tabledefs::rgb(148, 148, 148));
    EXPECT_EQ(matchdetail::maakkleur(tabledefs::rgb(255, 255, 255)), tabledefs::rgb(255, 255, 255));
    EXPECT_EQ(matchdetail::maakkleur(tabledefs::rgb(0, 128, 255)), tabledefs::rgb(148, 202, 255));
}

TEST_F(Opening, ColoursComeFromTheClubsFoundByNameOrWithoutTheLastWord)
{
    const int X = tabledefs::rgb(200, 0, 0), Y = tabledefs::rgb(0, 0, 200);
    dbf::Table& clubs = t.db.table("clubs");
    // Both clubs have the same first colour X, to force a clash. The name is in lower case to show
    // that the search ignores case.
    clubs.append({{"naam", "ajax"}, {"kleur1", X}, {"kleur2", Y}, {"stadion", "Arena"}});
    clubs.append({{"naam", "AZ"}, {"kleur1", X}, {"kleur2", tabledefs::kNoClubColour}});  // "AZ Alkmaar"
    const Match m = open(1, 4);
    EXPECT_GT(m.awayClub, 0);
    // AZ has no second colour to give way with, so the home club moves to its own second colour Y
    // and the away side keeps X.
    EXPECT_EQ(m.colour1, Y);
    EXPECT_EQ(m.colour2, X);
    // colour1 and colour2 hold the club colours themselves; kleur1 and kleur2 hold the same two
    // lightened by maakkleur.
    EXPECT_EQ(m.kleur1, matchdetail::maakkleur(Y));
    EXPECT_EQ(m.kleur2, matchdetail::maakkleur(X));
    EXPECT_EQ(m.stadion, "Arena");
    matchdetail::closeMatch(t.db, m);
}

TEST_F(Opening, HalfTimeInAWholeGoalLeagueInBothPartsAndForAnExtraMatch)
{
    dbf::Table& sfile = t.db.sfile();
    sfile.go(1);
    // An opponent n has the half-time columns 2n-1 and 2n, so team 2 uses T3R and T4R.
    sfile.replace("T4R", "1");  // one side only: the delete button starts disabled
    Match m = open(1, 2);
    EXPECT_EQ(m.half2, "1");
    EXPECT_FALSE(matchdetail::halfTimeComplete(m));
    // Writes both columns and updates m as well, which is why halfTimeComplete is true below
    // without a new opening.
    matchdetail::saveHalfTime(t.db, m, 2, 1);
    EXPECT_EQ(sfile.row(1).str("T3R"), "2");
    EXPECT_EQ(sfile.row(1).str("T4R"), "1");
    EXPECT_TRUE(matchdetail::halfTimeComplete(m));
    // The second part's column must still be empty: saving one meeting may not touch the other.
    EXPECT_EQ(sfile.row(1).str("T53R"), "");
    matchdetail::closeMatch(t.db, m);

    Match second = open(1, 2, 2);
    matchdetail::saveHalfTime(t.db, second, 0, 3);
    // The second part counts with the away number 27, so its columns are 2 x 27 - 1 = 53 and 54. A
    // home score of 0 is stored as "0", which differs from the empty text of a half-time not
    // entered.
    EXPECT_EQ(sfile.row(1).str("T53R"), "0");
    EXPECT_EQ(sfile.row(1).str("T54R"), "3");
    // Empties both columns and the values in second, so the match is no longer complete.
    matchdetail::deleteHalfTime(t.db, second);
    EXPECT_EQ(sfile.row(1).str("T53R"), "");
    EXPECT_EQ(sfile.row(1).str("T54R"), "");
    EXPECT_FALSE(matchdetail::halfTimeComplete(second));
    EXPECT_EQ(sfile.row(1).str("T3R"), "2");  // the first part keeps its half-time
    matchdetail::closeMatch(t.db, second);

    // An extra match has no columns in sfile; its half-time goes to rust1 and rust2 of its own row
    // in extra.
    Match x = openExtra(4, "PSV", "Zwolle");
    matchdetail::saveHalfTime(t.db, x, 12, 0);
    EXPECT_EQ(t.db.table("extra").row(x.extraRec).str("rust1"), "12");
    EXPECT_EQ(t.db.table("extra").row(x.extraRec).str("rust2"), "0");
    matchdetail::deleteHalfTime(t.db, x);
    EXPECT_EQ(t.db.table("extra").row(x.extraRec).str("rust1"), "");
    matchdetail::closeMatch(t.db, x);
}

namespace {

// Starts the same fixture with other league settings. They go to the base constructor, so they are
// in place before a test opens a match; uitslagen comes back in the Match, and the teams meet
// once.
class HalfPoints : public MatchTest {
protected:
    HalfPoints() : MatchTest({{"schema", 0}, {"halfdubbel", 1}, {"uitslagen", 2}}) {}
};

}  // namespace

TEST_F(HalfPoints, HalfTimeIsWrittenWithADecimalCommaOnlyForAHalf)
{
    Match m = open(2, 5, 1);
    EXPECT_EQ(m.uitslagen, 2);
    matchdetail::saveHalfTime(t.db, m, 4.0, 4.5);
    // Opponent 5 has the columns 9 and 10. The whole 4.0 is written without decimals, 4.5 with a
    // comma.
    EXPECT_EQ(t.db.sfile().row(2).str("T9R"), "4");
    EXPECT_EQ(t.db.sfile().row(2).str("T10R"), "4,5");
    // Whole numbers over an earlier half: nothing of "4,5" may remain in T10R.
    matchdetail::saveHalfTime(t.db, m, 0, 9);
    EXPECT_EQ(t.db.sfile().row(2).str("T9R"), "0");
    EXPECT_EQ(t.db.sfile().row(2).str("T10R"), "9");
    matchdetail::closeMatch(t.db, m);

    Match second = open(2, 5, 2);
    matchdetail::saveHalfTime(t.db, second, 0.5, 3);
    // Away number 5 + 25 = 30 gives the columns 59 and 60. A half below one keeps its leading
    // zero.
    EXPECT_EQ(t.db.sfile().row(2).str("T59R"), "0,5");
    EXPECT_EQ(t.db.sfile().row(2).str("T60R"), "3");
    matchdetail::closeMatch(t.db, second);

    Match x = openExtra(2, "Ajax", "Zwolle");
    matchdetail::saveHalfTime(t.db, x, 2.5, 1);
    EXPECT_EQ(t.db.table("extra").row(x.extraRec).str("rust1"), "2,5");
    EXPECT_EQ(t.db.table("extra").row(x.extraRec).str("rust2"), "1");
    matchdetail::closeMatch(t.db, x);
}

TEST_F(HalfPoints, RoundLimitOfALeagueOfFiveMeetingOnce)
{
    const Match m = open(1, 2);
    // With an odd number of teams one rests in each round, so five teams need five rounds to meet
    // once, not four.
    EXPECT_EQ(m.roundMax, 5);
    EXPECT_FALSE(m.scheduleOn);
    matchdetail::closeMatch(t.db, m);
}

TEST_F(Opening, RoundLimitKickOffDefaultAndParticularity)
{
    const Match m0 = open(1, 2);
    EXPECT_EQ(m0.roundMax, 10);  // five teams meeting twice
    matchdetail::closeMatch(t.db, m0);

    // Three rows that look alike but differ in kind: 28 is team 3 in the second part, the next is
    // an away match of team 1, and the last is an extra match. Only the first is a home match of
    // team 1 in the league.
    t.db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 28}, {"aanvang", "1200"}});
    t.db.details().append({{"competitie", id}, {"team1", 2}, {"team2", 1}, {"aanvang", "1200"}});
    t.db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 0}, {"aanvang", "1200"}});  // extra match 1
    Match m = open(1, 3);
    // Changes the home team's usual kick-off and that of its home matches in both parts, including
    // matches that are not open.
    EXPECT_TRUE(matchdetail::setKickoffDefault(t.db, m, "1915"));
    EXPECT_EQ(t.db.sfile().row(1).str("aanvang"), "1915");
    int home = 0;
    t.db.details().scan([&](const dbf::Row& r) {
        if (r.integer("competitie") != id)
            return;
        // The test on team2 is needed because extra match 1 also has 1 in team1; it must keep its
        // 1200.
        if (r.integer("team1") == 1 && r.integer("team2") != 0) {
            EXPECT_EQ(r.str("aanvang"), "1915");
            ++home;
        } else {
            EXPECT_EQ(r.str("aanvang"), "1200");
        }
    });
    EXPECT_EQ(home, 3);  // 1-2, 1-3 and 1-28
    // Rows of other matches were changed meanwhile; m must still read its own row, 1-3.
    EXPECT_EQ(matchdetail::value(t.db, m, "team2").toInt(), 3);
    matchdetail::closeMatch(t.db, m);

    Match x = openExtra(5, "Ajax", "Zwolle");
    // An extra match has no home team whose usual time could be set: the call returns false and
    // team 1 keeps 1915.
    EXPECT_FALSE(matchdetail::setKickoffDefault(t.db, x, "1000"));
    EXPECT_EQ(t.db.sfile().row(1).str("aanvang"), "1915");
    matchdetail::closeMatch(t.db, x);

    // The second argument is the present text, the third the new one. An empty new text gives no
    // value; an empty or equal present text gives the new one. None of these three asks a
    // question.
    EXPECT_FALSE(matchdetail::particularity(t.db, "ABC", "").has_value());
    EXPECT_EQ(matchdetail::particularity(t.db, "", "XYZ").value(), "XYZ");
    EXPECT_EQ(matchdetail::particularity(t.db, "XYZ", "XYZ").value(), "XYZ");
    EXPECT_EQ(t.prompter.questions, 0);
    // The answers are used in order: the first call is told no and gives no value, the second yes
    // and gives the new text.
    t.prompter.answers = {false, true};
    EXPECT_FALSE(matchdetail::particularity(t.db, "ABC", "XYZ").has_value());
    EXPECT_EQ(t.prompter.lastText(), "Veld overschrijven?");
    EXPECT_EQ(t.prompter.messages.last().title, "Overschrijven");
    EXPECT_EQ(matchdetail::particularity(t.db, "ABC", "XYZ").value(), "XYZ");
}

TEST_F(Opening, NumbersThatDoNotFitTheirFieldAreRefused)
{
    using matchdetail::Range;
    // The wanted limits are narrowed to what the field can hold. Here they come through unchanged,
    // as "-50" fits its three positions.
    const Range temperature =
        matchdetail::clamp({-50, 50}, matchdetail::fieldRange(t.db, "details", "temperatuu"));
    EXPECT_EQ(temperature.min, -50);
    EXPECT_EQ(temperature.max, 50);
    const Range minute = matchdetail::fieldRange(t.db, "dreg", "minuut");
    // The upper limit follows from the width: three digits hold 999, two hold 99.
    EXPECT_EQ(minute.max, 999);
    EXPECT_EQ(matchdetail::fieldRange(t.db, "dreg", "minuutbles").max, 99);
    EXPECT_EQ(matchdetail::fieldRange(t.db, "details", "arbcijfer").max, 99);

    EXPECT_EQ(matchdetail::checkNumber(t.db, "-50", temperature).value(), -50);
    // An empty input counts as 0 and gives no message.
    EXPECT_EQ(matchdetail::checkNumber(t.db, "", temperature).value(), 0);
    EXPECT_TRUE(t.prompter.messages.isEmpty());
    // Just outside either limit, not a number, and too long: each gives no value and the same
    // message, with the limits of the range in it.
    for (const char* typed : {"-51", "51", "12a", "1000"}) {
        EXPECT_FALSE(matchdetail::checkNumber(t.db, typed, temperature).has_value()) << typed;
        EXPECT_EQ(t.prompter.lastText(), "Enter a whole number from -50 to 50.");
        EXPECT_EQ(t.prompter.messages.last().icon, Prompter::Icon::Stop);
    }

    // A table of an earlier version holds two positions: -10 would not fit it.
    t.db.closeTable("details");
    {
        // Builds the older table from today's fields with one width changed, so the rest of the
        // layout stays in step with tabledefs. The block ends the life of this table before
        // restart opens the file.
        dbf::Schema old = tabledefs::details().fields;
        for (dbf::FieldDef& f : old)
            if (f.name == "temperatuu")
                f.width = 2;
        auto table = dbf::Table::create(t.db.tablePath("details"), old);
        table->append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"temperatuu", -9}});
    }
    // Restarting must widen the field from 2 to 3 and keep the row; the checks below depend on it,
    // hence the ASSERT.
    ASSERT_TRUE(t.restart());
    const int i = t.db.details().fieldIndex("temperatuu");
    EXPECT_EQ(t.db.details().fields().at(i).width, 3);
    EXPECT_EQ(t.db.details().row(1).integer("temperatuu"), -9);
    // Written through the widened field: three characters, which the old width could not hold.
    t.db.details().setValue(1, i, -50);
    EXPECT_EQ(t.db.details().row(1).integer("temperatuu"), -50);
}

TEST(Kickoff, ShownWithAColonAndStoredAsDigits)
{
    EXPECT_EQ(matchdetail::kickoffShown("1430"), "14:30");
    EXPECT_EQ(matchdetail::kickoffShown(""), "");
    EXPECT_EQ(matchdetail::kickoffStored("14:30"), "1430");
    // An input field left blank still holds its colon; without digits it is stored as empty.
    EXPECT_EQ(matchdetail::kickoffStored(" :  "), "");
    EXPECT_EQ(matchdetail::weatherPicture(6), "mist.bmp");
    // 0 means that no weather was chosen, so there is no picture.
    EXPECT_EQ(matchdetail::weatherPicture(0), "");
    EXPECT_EQ(matchdetail::weatherItems().size(), 9);
}

TEST_F(Opening, TheRefereePhotoByThePersonPhotoRule)
{
    QDir(t.db.dbpad).mkpath("referees");
    // Writes a real small JPEG. The lambda returns nothing because ASSERT_TRUE needs that; a
    // failure leaves the lambda, not the test.
    auto picture = [](const QString& path) {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(path, "JPG"));
    };
    picture(QDir(t.db.dbpad).filePath("referees/Danny Makkelie.jpg"));
    picture(QDir(t.db.startDir).filePath("own.jpg"));
    dbf::Table& arb = t.db.table("arbiters");
    arb.append({{"naam", "Danny Makkelie"}, {"actief", 1}});
    // A stored photo that does not exist must give the placeholder, not a path to nothing.
    arb.append({{"naam", "Kevin Blom"}, {"foto", "gone.jpg"}, {"actief", 1}});  // stored, but missing
    arb.append({{"naam", "Pol van Boekel"}, {"foto", "own.jpg"}, {"actief", 1}});

    const QString placeholder = programPicture(t.db, "foto.gif");
    // No foto is stored for him, so the file is found by name in the referees folder. The typed
    // case does not matter: the path carries the name as spelled in the table.
    EXPECT_TRUE(matchdetail::refereePhoto(t.db, "danny makkelie").endsWith("Danny Makkelie.jpg"));
    EXPECT_EQ(matchdetail::refereePhoto(t.db, "Kevin Blom"), placeholder);
    // A bare file name in foto is found in the start folder.
    EXPECT_TRUE(matchdetail::refereePhoto(t.db, "Pol van Boekel").endsWith("own.jpg"));
    // A name not in the table and an empty name both end at the placeholder.
    EXPECT_EQ(matchdetail::refereePhoto(t.db, "Nobody Known"), placeholder);
    EXPECT_EQ(matchdetail::refereePhoto(t.db, ""), placeholder);
}
