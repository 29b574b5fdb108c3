// The line-up page's logic: the available list, the counter, moving players in and out.
#include "matchfixture.h"

#include "matchdetail/lineup.h"

using matchdetail::Activity;
using matchdetail::Match;
using matchfixture::addPlayer;
using matchfixture::MatchTest;

namespace {

// Fills Ajax with 23 active players and adds names that test the edges: an inactive one, a club in
// other case, and "Ajax 05" at both clubs. The available list is made of a club's players who are
// not yet in the match's line-up, so adding and removing rows in detailsspe moves names between
// the two halves of the counter. The tests follow that movement within a match and between the two
// parts of the schedule.
class Lineup : public MatchTest {
protected:
    Lineup()
        : MatchTest({{"schema", 0}, {"halfdubbel", 4}, {"speeltijd", 80}})
    {
        // The number is padded to two digits, so name order equals number order and "Ajax 01"
        // comes first.
        for (int k = 1; k <= 23; ++k)
            addPlayer(t.db, "Ajax", QString("Ajax %1").arg(k, 2, 10, QChar('0')));
        addPlayer(t.db, "Ajax", "Ajax Reserve", 0);
        addPlayer(t.db, "ajax", "Lower Club");  // passes the window's filter, but is not of "Ajax"
        addPlayer(t.db, "PSV", "Ajax 05");      // one name at both clubs
        addPlayer(t.db, "PSV", "Piet Pels");
        addPlayer(t.db, "Feyenoord", "Ruud Kuip");
    }

    // Gives available/in the line-up. The activity narrows only the first number; the second
    // counts all rows of that side.
    QString count(const Match& m, Activity a, int side)
    {
        return lineup::counter(int(lineup::available(t.db, m, a, side).size()), int(lineup::rows(t.db, m, side).size()));
    }
};

}  // namespace

TEST_F(Lineup, TheAvailableListAndItsCounter)
{
    const Match m = open(1, 2);
    const QStringList all = lineup::available(t.db, m, Activity::Active, 1);
    ASSERT_EQ(all.size(), 23);
    EXPECT_EQ(all.first(), "Ajax 01");
    EXPECT_FALSE(all.contains("Lower Club"));
    EXPECT_EQ(count(m, Activity::Active, 1), "23/0");
    EXPECT_EQ(lineup::available(t.db, m, Activity::Both, 1).size(), 24);
    EXPECT_EQ(lineup::available(t.db, m, Activity::Inactive, 1), QStringList{"Ajax Reserve"});
    EXPECT_EQ(lineup::available(t.db, m, Activity::Active, 2), QStringList({"Ajax 05", "Piet Pels"}));

    // Takes Ajax 01 to Ajax 11, so 23/0 becomes 12/11. Ajax 05 is among them, which is what blocks
    // that name for PSV below.
    EXPECT_EQ(lineup::addAll(t.db, m, 1, all.mid(0, 11)), 11);
    EXPECT_EQ(count(m, Activity::Active, 1), "12/11");
    // The name now in the home line-up is neither offered to nor taken by the away side.
    EXPECT_EQ(lineup::available(t.db, m, Activity::Active, 2), QStringList{"Piet Pels"});
    EXPECT_FALSE(lineup::addPlayer(t.db, m, 2, "Ajax 05"));
    EXPECT_EQ(count(m, Activity::Active, 2), "1/0");

    EXPECT_EQ(lineup::addAll(t.db, m, 1, lineup::available(t.db, m, Activity::Active, 1)), 12);
    EXPECT_EQ(count(m, Activity::Active, 1), "0/23");
    // Returns the number of rows removed; the names are available again at once.
    EXPECT_EQ(lineup::removeAll(t.db, m, 1), 23);
    EXPECT_EQ(count(m, Activity::Active, 1), "23/0");
}

// The match length comes from the league's speeltijd, 80 in this fixture, and is copied into the
// row when the player is added.
TEST_F(Lineup, NewRowsTakeTheMatchLengthAndTheSide)
{
    const Match m = open(1, 2);
    const int rec = lineup::addPlayer(t.db, m, 2, "Piet Pels").value();
    const dbf::Row r = t.db.table("detailsspe").row(rec);
    EXPECT_EQ(r.integer("competitie"), id);
    EXPECT_EQ(r.integer("team1"), 1);
    EXPECT_EQ(r.integer("team2"), 2);
    EXPECT_EQ(r.integer("thuisuit"), 2);
    EXPECT_EQ(r.integer("vanmin"), 0);
    EXPECT_EQ(r.integer("totmin"), 80);
    EXPECT_EQ(r.integer("strafmin"), 0);
    EXPECT_EQ(r.num("cijfer"), 0);
    EXPECT_FALSE(lineup::addPlayer(t.db, m, 2, "Piet Pels"));  // once per match

    // A league without a match length gives 0.
    ASSERT_TRUE(t.db.goLeagueRow(id));
    t.db.initfile().replace("speeltijd", 0);
    const int second = lineup::addPlayer(t.db, m, 1, "Ajax 01").value();
    EXPECT_EQ(t.db.table("detailsspe").row(second).integer("totmin"), 0);

    // The grid's columns, within what the fields hold.
    EXPECT_TRUE(lineup::setValue(t.db, rec, lineup::Column::From, "46"));
    // The decimal sign is a comma: "7,5" is stored as 7.5. The upper limit is 99,9, so 100 is
    // refused.
    EXPECT_TRUE(lineup::setValue(t.db, rec, lineup::Column::Val, "7,5"));
    EXPECT_FALSE(lineup::setValue(t.db, rec, lineup::Column::To, "1000"));
    EXPECT_FALSE(lineup::setValue(t.db, rec, lineup::Column::Val, "100"));
    EXPECT_EQ(t.prompter.lastText(), "Enter a number from 0 to 99,9.");
    EXPECT_FALSE(lineup::setValue(t.db, rec, lineup::Column::Pen, "x"));
    const dbf::Row after = t.db.table("detailsspe").row(rec);
    EXPECT_EQ(after.integer("vanmin"), 46);
    // Still 80: neither the refused "1000" nor the later change of the league's match length
    // touched this row.
    EXPECT_EQ(after.integer("totmin"), 80);
    EXPECT_EQ(after.num("cijfer"), 7.5);
}

// The second part stores the away team as its number plus 25, so PSV, number 2, becomes 27. That
// keeps the two line-ups apart, and Ajax 02 can be in both.
TEST_F(Lineup, AMatchOfTheSecondPartHasItsOwnLineup)
{
    const Match first = open(1, 2, 1);
    lineup::addAll(t.db, first, 1, {"Ajax 01", "Ajax 02", "Ajax 03"});
    const Match second = open(1, 2, 2);
    EXPECT_EQ(second.xColB, 27);
    EXPECT_EQ(count(second, Activity::Active, 1), "23/0");
    const int rec = lineup::addPlayer(t.db, second, 1, "Ajax 02").value();
    EXPECT_EQ(t.db.table("detailsspe").row(rec).integer("team2"), 27);
    EXPECT_EQ(count(second, Activity::Active, 1), "22/1");

    // Deleting in the second part leaves the first alone, and a row of the other side stays.
    EXPECT_FALSE(lineup::removePlayer(t.db, second, 2, rec));
    EXPECT_FALSE(lineup::removePlayer(t.db, second, 1, lineup::rows(t.db, first, 1).front().rec));
    EXPECT_TRUE(lineup::removePlayer(t.db, second, 1, rec));
    // Still three players in the first part, 23 - 3 = 20 available, whatever was done in the
    // second.
    EXPECT_EQ(count(first, Activity::Active, 1), "20/3");
    EXPECT_EQ(lineup::removeAll(t.db, second, 1), 0);
    ASSERT_EQ(lineup::rows(t.db, first, 1).size(), 3u);
    EXPECT_EQ(lineup::rows(t.db, first, 1).at(1).speler, "Ajax 02");
}
