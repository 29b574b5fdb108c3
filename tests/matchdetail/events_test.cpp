// The events of a match: the side rules, the "Add player" panel and the running score.
#include "matchfixture.h"

#include "data/eventrepair.h"

using matchdetail::Activity;
using matchdetail::Match;
using matchfixture::addPlayer;
using matchfixture::MatchTest;

namespace {

// The fixture stores names that clash by case, club spelling and repetition, so the tests can tell
// ignoring-case matching from exact matching when an event gets its side: 1 for home, 2 for away.
// Events go into the dreg table, where a side is set when an event is added or its player is
// changed, and score texts are written when the match is closed. A test therefore opens a match,
// edits its events, closes it and then reads the score texts. The Panel tests further down work on
// the spelers table instead and answer the questions through the scripted prompter.
class Events : public MatchTest {
protected:
    Events()
    {
        // One name at both clubs of the match, one at the home club twice, another case at the
        // away club, one at a third club only.
        addPlayer(t.db, "Ajax", "Jan de Vries");
        addPlayer(t.db, "psv ", "jan de vries");
        addPlayer(t.db, "Ajax", "Kees Smit");
        addPlayer(t.db, "Ajax", "Kees Smit");
        addPlayer(t.db, "PSV", "Piet Pels");
        addPlayer(t.db, "Feyenoord", "Ruud Kuip");
        addPlayer(t.db, "PSV", "Arie Slaap", 0);
    }

    QStringList names(const QList<matchevents::Player>& list)
    {
        QStringList out;
        for (const auto& p : list)
            out << p.naam;
        return out;
    }

    // Calls value() without a check, so it is only for events that must be accepted. Refusals are
    // tested on addEvent directly.
    int add(const Match& m, int minute, const char* letter, const char* player)
    {
        return matchevents::addEvent(t.db, m, matchevents::listedPlayers(t.db), minute, letter, player).value();
    }
};

}  // namespace

// The filter accepts "psv " for PSV, so case and trailing spaces in a club do not matter here.
// Right after opening only active players show, five of them; Both adds Arie Slaap and makes six.
// Closing has to remove the filters from both tables and leave dreg in its regidx order.
TEST_F(Events, ThePlayerListShowsTheTwoClubsUnderItsFilter)
{
    const Match m = open(1, 2);
    EXPECT_EQ(names(matchevents::listedPlayers(t.db)),
              (QStringList{"Jan de Vries", "jan de vries", "Kees Smit", "Kees Smit", "Piet Pels"}));
    matchevents::filterPlayers(t.db, m, Activity::Inactive);
    EXPECT_EQ(names(matchevents::listedPlayers(t.db)), QStringList{"Arie Slaap"});
    matchevents::filterPlayers(t.db, m, Activity::Both);
    EXPECT_EQ(matchevents::listedPlayers(t.db).size(), 6);
    matchdetail::closeMatch(t.db, m);
    EXPECT_FALSE(t.db.table("spelers").hasFilter());
    EXPECT_FALSE(t.db.dreg().hasFilter());
    EXPECT_EQ(t.db.dreg().order(), "regidx");
}

// Adding compares names without regard to case. One listed row decides by its club, more than one
// row leads to a question, and no row at all gives the home side.
TEST_F(Events, TheSideOfANewEvent)
{
    const Match m = open(1, 2);
    const auto listed = matchevents::listedPlayers(t.db);
    struct Case {
        const char* name;
        QList<bool> answers;
        int side;
        bool asked;
    } cases[] = {
        {"Jan de Vries", {false}, 2, true},  // at both clubs: the answer decides
        {"JAN DE VRIES", {true}, 1, true},
        {"Kees Smit", {false}, 2, true},     // twice at the home club is also more than one
        {"piet pels", {}, 2, false},         // only at the away club
        {"Ruud Kuip", {}, 1, false},         // not listed
    };
    for (const Case& c : cases) {
        // Messages and answers are reset for each case, otherwise a question from an earlier case
        // would make a silent one look asked.
        t.prompter.messages.clear();
        t.prompter.answers = c.answers;
        EXPECT_EQ(matchevents::sideForAdd(t.db, m, listed, c.name), c.side) << c.name;
        EXPECT_EQ(!t.prompter.messages.isEmpty(), c.asked) << c.name;
        if (c.asked) {
            EXPECT_EQ(t.prompter.messages[0].text, "Yes = Ajax\nNee = PSV");
            EXPECT_EQ(t.prompter.messages[0].title, "Speler komt 2 keer voor");
        }
    }

    // An away club whose name is the first in name order of the two.
    matchdetail::closeMatch(t.db, m);
    // With the clubs swapped, Piet Pels of PSV moves from side 2 to side 1, so the side follows
    // the place in the match and not the order of the names.
    const Match back = open(2, 1);
    t.prompter.messages.clear();
    EXPECT_EQ(matchevents::sideForAdd(t.db, back, matchevents::listedPlayers(t.db), "Piet Pels"), 1);
    EXPECT_EQ(matchevents::sideForAdd(t.db, back, matchevents::listedPlayers(t.db), "Kees Smit"), 2);
    // Only Kees Smit, listed twice, leads to a question; Piet Pels is settled by his single row.
    EXPECT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "Yes = PSV\nNee = Ajax");
    matchdetail::closeMatch(t.db, back);
}

// Unlike adding, a change matches the name and the club character for character. The last argument
// is the side the event has now, which is kept when no listed name matches.
TEST_F(Events, TheSideAfterAChangeInTheListComparesExactly)
{
    const Match m = open(1, 2);
    const auto listed = matchevents::listedPlayers(t.db);
    // "jan de vries" is listed once exactly so, at "psv " whose name is not "PSV" exactly: side 1.
    EXPECT_EQ(matchevents::sideForChange(t.db, m, listed, "jan de vries", 2), 1);
    EXPECT_EQ(matchevents::sideForChange(t.db, m, listed, "Piet Pels", 1), 2);
    EXPECT_EQ(matchevents::sideForChange(t.db, m, listed, "PIET PELS", 1), 1);  // no such name: stays
    EXPECT_EQ(matchevents::sideForChange(t.db, m, listed, "PIET PELS", 2), 2);
    // None of the names so far matches more than one row exactly, so no question was due. Kees
    // Smit below matches two.
    EXPECT_TRUE(t.prompter.messages.isEmpty());
    t.prompter.answers = {false};
    EXPECT_EQ(matchevents::sideForChange(t.db, m, listed, "Kees Smit", 1), 2);
    EXPECT_EQ(t.prompter.lastText(), "Ja = Ajax\nNee = PSV");

    const int rec = add(m, 12, "C", "Piet Pels");
    EXPECT_EQ(t.db.dreg().row(rec).integer("thuisuit"), 2);
    // Changing the player also rewrites the side, here from 2 to 1. "Jan de Vries" matches one row
    // exactly, so nothing is asked, although adding the same name would ask.
    matchevents::setPlayer(t.db, m, listed, rec, "Jan de Vries");
    EXPECT_EQ(t.db.dreg().row(rec).str("speler"), "Jan de Vries");
    EXPECT_EQ(t.db.dreg().row(rec).integer("thuisuit"), 1);
    matchdetail::closeMatch(t.db, m);
}

TEST_F(Events, AddRefusesAMissingFieldAndStoresTheEvent)
{
    const Match m = open(1, 2);
    const auto listed = matchevents::listedPlayers(t.db);
    const int before = t.db.dreg().recCount();
    EXPECT_FALSE(matchevents::addEvent(t.db, m, listed, 10, "", "Piet Pels"));
    EXPECT_FALSE(matchevents::addEvent(t.db, m, listed, 10, "A", ""));
    EXPECT_EQ(t.prompter.lastText(), "You must fill every field");
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    // A refused event leaves no row behind, not even an empty one.
    EXPECT_EQ(t.db.dreg().recCount(), before);

    // Minute 0 is a valid entry and must not be taken for a missing field.
    const int rec = add(m, 0, "G", "Piet Pels");
    const dbf::Row r = t.db.dreg().row(rec);
    EXPECT_EQ(r.integer("competitie"), id);
    EXPECT_EQ(r.integer("team1"), 1);
    EXPECT_EQ(r.integer("team2"), 2);
    EXPECT_EQ(r.integer("minuut"), 0);
    EXPECT_EQ(r.integer("minuutbles"), 0);
    EXPECT_EQ(r.str("soort"), "G");
    EXPECT_EQ(r.str("speler"), "Piet Pels");
    EXPECT_EQ(r.integer("thuisuit"), 2);
    // Adding leaves the score text empty; the running score is worked out over the whole match at
    // closing.
    EXPECT_EQ(r.str("doelpunt"), "");

    // Minutes that do not fit are refused and nothing is stored.
    EXPECT_FALSE(matchevents::setMinute(t.db, rec, "1000"));
    EXPECT_FALSE(matchevents::setAddedMinutes(t.db, rec, "100"));
    EXPECT_FALSE(matchevents::setAddedMinutes(t.db, rec, "-1"));
    EXPECT_EQ(t.db.dreg().row(rec).integer("minuut"), 0);
    EXPECT_EQ(t.db.dreg().row(rec).integer("minuutbles"), 0);
    // The largest values that fit: 999 for the minute and 99 for the added minutes, each one below
    // the value refused above.
    EXPECT_TRUE(matchevents::setMinute(t.db, rec, "999"));
    EXPECT_TRUE(matchevents::setAddedMinutes(t.db, rec, "99"));
    EXPECT_EQ(t.db.dreg().row(rec).integer("minuut"), 999);
    EXPECT_EQ(t.db.dreg().row(rec).integer("minuutbles"), 99);
    matchdetail::closeMatch(t.db, m);
}

// Two kinds may share a shown name, so the letter is what tells them apart. A list keyed on the
// name would lose one of the seven.
TEST_F(Events, TheKindListCarriesTheLetters)
{
    dbf::Table& kinds = t.db.table("srtdet");
    kinds.go(7);  // G takes the name of A
    // Writes to the record that go(7) made current, so the order of these two calls matters.
    kinds.replace("srtoms", "Goal");
    const auto list = matchevents::kinds(t.db);
    QStringList letters, shown;
    for (const auto& k : list) {
        letters << k.letter;
        shown << k.name;
    }
    EXPECT_EQ(letters, (QStringList{"A", "B", "C", "D", "E", "F", "G"}));
    EXPECT_EQ(shown.first(), "Goal");
    EXPECT_EQ(shown.last(), "Goal");
}

namespace {

// One event row. The side is that of the player and not of the team that profits: kind B with side
// 1 scores for the away team.
struct Given {
    int minute, added;
    const char* kind;
    const char* player;
    int side;
};

}  // namespace

// The score text is built in order of minute, added minutes and entry. Kinds A and F score for the
// player's side and B for the other; C, D, E and G get no text. The same result must come from
// closing the match and from herstelregels.
TEST_F(Events, TheRunningScoreIsWhatTheRepairComputes)
{
    const Match m = open(1, 2);
    dbf::Table& dreg = t.db.dreg();
    // Entered out of time order; the two goals at 45+2 count in the order they were entered.
    const Given given[] = {
        {46, 0, "F", "Piet Pels", 2},     // penalty away: 2 - 3
        {10, 0, "A", "Kees Smit", 1},     // 1 - 0
        {45, 2, "A", "Piet Pels", 2},     // 1 - 2 (first of 45+2)
        {20, 0, "B", "Jan de Vries", 1},  // own goal by a home player: 1 - 1
        {45, 2, "A", "Kees Smit", 1},     // 2 - 2
        {30, 0, "D", "Piet Pels", 2},     // missed penalty
        {31, 0, "C", "Piet Pels", 2},     // card
        {0, 0, "A", "Kees Smit", 1},      // minute 0 never counts
        {50, 0, "G", "Kees Smit", 1},
        {45, 0, "E", "Piet Pels", 2},
    };
    std::vector<int> recs;
    for (const Given& g : given) {
        // Every row starts with a false score, so the test also shows that closing clears the text
        // of events that do not score.
        const int rec = dreg.append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"minuut", g.minute},
                                     {"minuutbles", g.added}, {"soort", g.kind}, {"speler", g.player},
                                     {"thuisuit", g.side}, {"doelpunt", "9 - 9"}});
        // Keeps the record numbers in entry order; texts() and the expected lists use that order,
        // not the order of time.
        recs.push_back(rec);
    }
    // Another match keeps its texts.
    const int other = dreg.append({{"competitie", id}, {"team1", 2}, {"team2", 1}, {"minuut", 5},
                                   {"soort", "A"}, {"thuisuit", 1}, {"doelpunt", "7 - 7"}});

    QStringList order;
    for (const auto& e : matchevents::events(t.db, m))
        order << QString("%1+%2%3").arg(e.minuut).arg(e.minuutbles).arg(e.soort);
    // Sorted by time, unlike the entry order above. The two events at 45+2 look alike here; their
    // order shows only in the scores 1 - 2 and 2 - 2.
    EXPECT_EQ(order, (QStringList{"0+0A", "10+0A", "20+0B", "30+0D", "31+0C", "45+0E", "45+2A", "45+2A",
                                  "46+0F", "50+0G"}));

    matchdetail::closeMatch(t.db, m);
    auto texts = [&] {
        QStringList out;
        for (int rec : recs)
            out << (dreg.row(rec).isDeleted() ? QString("deleted") : dreg.row(rec).str("doelpunt"));
        return out;
    };
    // By time: 10 gives 1 - 0, the own goal at 20 gives 1 - 1, 45+2 gives 1 - 2 and then 2 - 2,
    // and the penalty at 46 gives 2 - 3.
    const QStringList expected{"2 - 3", "1 - 0", "1 - 2", "1 - 1", "2 - 2", "", "", "", "", ""};
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(dreg.row(other).str("doelpunt"), "7 - 7");

    // The repair, run over the same match with its texts gone, writes the same.
    auto repairFromScratch = [&] {
        for (int rec : recs)
            if (!dreg.row(rec).isDeleted())
                dreg.setValue(rec, dreg.fieldIndex("doelpunt"), QString());
        herstelregels(t.db);
        return texts();
    };
    EXPECT_EQ(repairFromScratch(), expected);

    // Deleting the first goal renumbers the others at the next close.
    const Match again = open(1, 2);
    // Deleting only marks the row, so the other record numbers in recs stay valid and texts() can
    // still visit this one.
    matchevents::deleteEvent(t.db, recs[1]);
    EXPECT_EQ(matchevents::events(t.db, again).size(), 9u);
    matchdetail::closeMatch(t.db, again);
    // Without the goal at 10 the own goal makes it 0 - 1, 45+2 gives 0 - 2 and 1 - 2, and the
    // penalty gives 1 - 3.
    const QStringList after{"1 - 3", "deleted", "0 - 2", "0 - 1", "1 - 2", "", "", "", "", ""};
    EXPECT_EQ(texts(), after);
    EXPECT_EQ(repairFromScratch(), after);
}

namespace {

// Henk Vos stands at two clubs outside the match, in different case and with different data, so a
// test can see which row a move took its data from. Dirk Kuyt and Luuk de Jong are the active and
// the inactive player already at a club of the match.
class Panel : public MatchTest {
protected:
    Panel()
    {
        moving = addPlayer(t.db, "Feyenoord", "Henk Vos", 1, QDate(1990, 4, 2), "Keeper");
        second = addPlayer(t.db, "AZ Alkmaar", "HENK VOS", 0, QDate(1985, 1, 1), "Spits");
        here = addPlayer(t.db, "Ajax", "Dirk Kuyt", 1);
        sleeping = addPlayer(t.db, "PSV", "Luuk de Jong", 0);
        m = open(1, 2);
    }
    // Runs before the members of MatchTest are destroyed, so the database still exists when the
    // match is closed.
    ~Panel() override { matchdetail::closeMatch(t.db, m); }

    int count(const QString& name)
    {
        // Over every row, whatever the window's filter shows.
        const dbf::Table& sp = t.db.table("spelers");
        int n = 0;
        // Adds 1 for each row that is not deleted and has the name in whatever case. Records are
        // numbered from 1, so the loop includes recCount().
        for (int rec = 1; rec <= sp.recCount(); ++rec)
            n += !sp.row(rec).isDeleted() && sp.row(rec).str("naam").toLower() == name.toLower();
        return n;
    }

    // Record numbers in spelers, which stay usable after a row is marked deleted.
    int moving = 0, second = 0, here = 0, sleeping = 0;
    Match m;
};

}  // namespace

// The name is trimmed and compared without case, so blanks alone give Nothing and " dirk KUYT "
// finds the existing row. An inactive player can be switched on in his own row after a Yes; no
// second row is made for him.
TEST_F(Panel, AnExistingPlayerOfTheChosenTeamIsNotAddedAgain)
{
    using R = persons::AddOutcome;
    EXPECT_EQ(matchevents::addPlayer(t.db, "  ", "Ajax", true).outcome, R::Nothing);
    EXPECT_EQ(matchevents::addPlayer(t.db, " dirk KUYT ", "Ajax", true).outcome, R::Refused);
    EXPECT_EQ(t.prompter.lastText(), "Player already exists.");
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    EXPECT_EQ(count("dirk kuyt"), 1);

    t.prompter.answers = {false};
    EXPECT_EQ(matchevents::addPlayer(t.db, "luuk de jong", "PSV", true).outcome, R::Refused);
    EXPECT_EQ(t.db.table("spelers").row(sleeping).integer("actief"), 0);
    // For an inactive player this sentence is the title and the question is the text; for an
    // active one it is the text under "Error".
    EXPECT_EQ(t.prompter.messages.last().title, "Player already exists.");
    EXPECT_EQ(t.prompter.lastText(), "Set player to active?");
    t.prompter.answers = {true};
    EXPECT_EQ(matchevents::addPlayer(t.db, "luuk de jong", "PSV", true).outcome, R::Activated);
    EXPECT_EQ(t.db.table("spelers").row(sleeping).integer("actief"), 1);
    EXPECT_EQ(count("luuk de jong"), 1);
}

// Deletions wait until every question is answered. With Yes and then Cancel, the Feyenoord row
// survives although its deletion was already agreed to.
TEST_F(Panel, CancelAtAnyQuestionChangesNothing)
{
    using A = Prompter::Answer;
    for (const QList<A>& script : {QList<A>{A::Cancel}, QList<A>{A::Yes, A::Cancel}, QList<A>{A::No, A::Cancel}}) {
        t.prompter.messages.clear();
        t.prompter.choices = script;
        const int rows = t.db.table("spelers").recCount();
        EXPECT_EQ(matchevents::addPlayer(t.db, "Henk Vos", "Ajax", true).outcome, persons::AddOutcome::Cancelled);
        EXPECT_EQ(t.db.table("spelers").recCount(), rows);
        EXPECT_FALSE(t.db.table("spelers").row(moving).isDeleted());
        EXPECT_FALSE(t.db.table("spelers").row(second).isDeleted());
        // One message for each scripted answer: the questions stop at the Cancel.
        EXPECT_EQ(t.prompter.messages.size(), script.size());
    }
    // In name order (record order for the same name), each titled with its club.
    EXPECT_EQ(t.prompter.messages[0].text, "Delete from Feyenoord?");
    EXPECT_EQ(t.prompter.messages[0].title, "Player exists at Feyenoord");
    EXPECT_EQ(t.prompter.messages[1].text, "Delete from AZ Alkmaar?");
}

// Each club that already has the name gets its own question: Yes deletes that row and passes its
// data on, No leaves it. The new row takes the name as typed, without outer spaces, and the
// activity given.
TEST_F(Panel, YesMovesThePlayerWithHisDataAndNoKeepsBoth)
{
    using A = Prompter::Answer;
    t.prompter.choices = {A::No, A::Yes};
    const auto added = matchevents::addPlayer(t.db, " henk vos ", "Ajax", false);
    ASSERT_EQ(added.outcome, persons::AddOutcome::Added);
    dbf::Table& sp = t.db.table("spelers");
    EXPECT_FALSE(sp.row(moving).isDeleted());
    EXPECT_TRUE(sp.row(second).isDeleted());
    const dbf::Row r = sp.row(added.recNo);
    EXPECT_EQ(r.str("naam"), "henk vos");
    EXPECT_EQ(r.str("club"), "Ajax");
    EXPECT_EQ(r.integer("actief"), 0);
    EXPECT_EQ(r.str("foto"), "");
    EXPECT_EQ(r.date("geboorte"), QDate(1985, 1, 1));  // from the last row answered Yes
    EXPECT_EQ(r.str("positie"), "Spits");
    EXPECT_EQ(sp.order(), "spelnaam");  // the player list keeps its name order

    t.prompter.choices = {A::No, A::No};  // Feyenoord, then the moved one at Ajax
    const auto both = matchevents::addPlayer(t.db, "Henk Vos", "PSV", true);
    ASSERT_EQ(both.outcome, persons::AddOutcome::Added);
    EXPECT_FALSE(sp.row(moving).isDeleted());
    // Nobody was moved, so there is no row to take a birth date from.
    EXPECT_FALSE(sp.row(both.recNo).date("geboorte").isValid());
    EXPECT_EQ(count("henk vos"), 3);  // Feyenoord, Ajax (moved), PSV

    // Two answered Yes: both go, the new row takes the last one's data.
    t.prompter.choices = {A::Yes, A::Yes, A::Yes};
    // The old AZ Alkmaar row was deleted in the first step, so the name counts as new at that
    // club.
    const auto last = matchevents::addPlayer(t.db, "Henk Vos", "AZ Alkmaar", true);
    ASSERT_EQ(last.outcome, persons::AddOutcome::Added);
    // The rows at Feyenoord, Ajax and PSV are gone and only the new one remains.
    EXPECT_EQ(count("henk vos"), 1);
    EXPECT_EQ(sp.row(last.recNo).str("club"), "AZ Alkmaar");
    EXPECT_FALSE(sp.row(last.recNo).date("geboorte").isValid());  // the PSV row came last (name order, then record)
}
