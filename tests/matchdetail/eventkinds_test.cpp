// The event kinds: the checks and normalised names on confirming, the pictures of G and H, and
// the use counts over both lists.
#include "matchfixture.h"

#include "data/leaguelists.h"
#include "mainwindow/settings/personcounts.h"
#include "matchdetail/eventkinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using matchfixture::MatchTest;

namespace {

// Checks the event kinds as they are confirmed, shown and counted, straight through the eventkinds
// functions and without a dialog. A test takes the stored names with current(), changes some,
// passes the whole set to confirm and reads the tables again. Kinds are indexed from 0 by record
// number, so index 3 is record 4, while their letters follow another order. The last two, G and H
// at index 6 and 7, may stay empty and have a picture of their own.
class Kinds : public MatchTest {
protected:
    // Copies the stored names and the two pictures into the form that confirm takes. Starting from
    // this copy keeps every name that a test does not touch as it is.
    eventkinds::Names current()
    {
        eventkinds::Names n;
        const auto kinds = eventkinds::readKinds(t.db);
        for (int k = 0; k < eventkinds::kKinds; ++k) {
            n.singular[size_t(k)] = kinds[size_t(k)].srtoms;
            n.plural[size_t(k)] = kinds[size_t(k)].srtomsmv;
        }
        n.pictureG = kinds[6].srtpic;
        n.pictureH = kinds[7].srtpic;
        return n;
    }
    // Adds an event of the given kind to a league. The league number is not checked, which lets a
    // test use one that is in no list.
    void event(int league, const char* kind)
    {
        t.db.dreg().append({{"competitie", league}, {"team1", 1}, {"team2", 2}, {"soort", kind}});
    }
};

}  // namespace

// Blanks around a name are dropped, the first character becomes a capital and the rest small: "
// RED CARD " is stored as "Red card".
TEST_F(Kinds, NamesAreStoredWithOnlyTheirFirstCharacterInCapitals)
{
    eventkinds::Names n = current();
    n.singular[3] = "  RED CARD ";
    n.plural[3] = "rED cARDS";
    n.singular[6] = "corner";
    n.plural[6] = "CORNERS";
    EXPECT_EQ(eventkinds::normalise(""), "");
    ASSERT_TRUE(eventkinds::confirm(t.db, n));
    const auto kinds = eventkinds::readKinds(t.db);
    EXPECT_EQ(kinds[3].letter, "E");  // records by their number: row 4 is E
    EXPECT_EQ(kinds[3].srtoms, "Red card");
    EXPECT_EQ(kinds[3].srtomsmv, "Red cards");
    EXPECT_EQ(kinds[6].srtoms, "Corner");
    EXPECT_EQ(kinds[6].srtomsmv, "Corners");
    EXPECT_EQ(kinds[7].srtoms, "");  // H may stay empty
    EXPECT_EQ(kinds[0].srtoms, "Goal");
}

// Singular and plural are both held to the minimum, measured after trimming: " P " has one
// character left and is refused, while "Go" passes. Rows 6 and 7 are exempt, even with an empty
// name or a single character.
TEST_F(Kinds, TheFirstSixNeedTwoCharacters)
{
    struct Case {
        int row;
        bool plural;
        const char* name;
        bool accepted;
    };
    const Case cases[] = {
        {0, false, "Go", true}, {5, true, " P ", false}, {2, false, "", false}, {4, true, "Pe", true},
        {6, false, "", true},   {7, true, "x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in the prompter, so those of a refused case must go before the next
        // accepted case expects none.
        t.prompter.messages.clear();
        eventkinds::Names n = current();
        (c.plural ? n.plural : n.singular)[size_t(c.row)] = c.name;
        // H is empty by default. It gets a singular here, so that the one-character plural is
        // tried on a kind that has a name.
        if (c.row == 7)
            n.singular[7] = "Corner";
        n.singular[0] = "Doelpunt";  // a change beside it, stored only when all is accepted
        EXPECT_EQ(eventkinds::confirm(t.db, n), c.accepted);
        const auto kinds = eventkinds::readKinds(t.db);
        if (c.accepted) {
            EXPECT_TRUE(t.prompter.messages.isEmpty());
            EXPECT_EQ(kinds[0].srtoms, "Doelpunt");
        } else {
            EXPECT_EQ(t.prompter.lastText(), "Minimum lengte eerste 6 velden is 2 karakters!");
            EXPECT_EQ(t.prompter.messages.last().title, "Fout");
            // A refusal stores nothing at all: the valid "Doelpunt" is dropped along with the name
            // that was too short.
            EXPECT_EQ(kinds[0].srtoms, "Goal");
            EXPECT_FALSE((c.plural ? kinds[size_t(c.row)].srtomsmv : kinds[size_t(c.row)].srtoms).isEmpty());
        }
        // Puts back the names that would spoil the next round. The refused cases left an empty or
        // short name in n, and confirm would turn it down here too.
        n.singular[0] = "Goal";
        n.singular[2] = "Yellow card";
        n.plural[5] = "Penalties missed";
        ASSERT_TRUE(eventkinds::confirm(t.db, n));
    }
}

// Emptying the singular of G takes the kind out of the list on offer, but its events stay in the
// table and are still counted.
TEST_F(Kinds, AnEmptiedKindIsHiddenWhileItsEventsStay)
{
    eventkinds::Names n = current();
    n.singular[6] = "Corner";
    n.plural[6] = "Corners";
    ASSERT_TRUE(eventkinds::confirm(t.db, n));
    event(id, "G");
    // Reads the kinds from the database on each call, so the same lambda serves before and after a
    // change.
    const auto letters = [&] {
        QStringList out;
        for (const auto& k : matchevents::kinds(t.db))
            out << k.letter;
        return out;
    };
    EXPECT_EQ(letters(), QStringList({"A", "B", "C", "D", "E", "F", "G"}));
    EXPECT_TRUE(knoppen(t.db).inUseG);

    // The plural is still "Corners", so the empty singular alone is enough to hide the kind.
    n.singular[6] = "";
    ASSERT_TRUE(eventkinds::confirm(t.db, n));
    EXPECT_EQ(letters(), QStringList({"A", "B", "C", "D", "E", "F"}));
    EXPECT_FALSE(knoppen(t.db).inUseG);
    EXPECT_EQ(eventkinds::countOf(eventkinds::useCounts(t.db), "G"), 1);  // its event stays

    n.singular[6] = "corner";
    ASSERT_TRUE(eventkinds::confirm(t.db, n));
    EXPECT_EQ(letters().size(), 7);
}

// A picture inside the start folder is stored by its path relative to that folder and turned into
// a full path when the buttons are read. Separators are made equal before comparing, as the stored
// path may use the native ones.
TEST_F(Kinds, ThePicturesOfGAndH)
{
    const QString own = QDir(t.startDir).filePath("images/own corner.bmp");
    QDir().mkpath(QFileInfo(own).absolutePath());
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(own, "BMP"));
    const auto chosen = eventkinds::choosePicture(t.db, own);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(QDir::fromNativeSeparators(*chosen), "images/own corner.bmp");
    eventkinds::Names n = current();
    n.pictureG = *chosen;
    ASSERT_TRUE(eventkinds::confirm(t.db, n));
    EXPECT_EQ(QDir::fromNativeSeparators(eventkinds::readKinds(t.db)[6].srtpic), "images/own corner.bmp");
    EXPECT_EQ(QDir::fromNativeSeparators(knoppen(t.db).pictureG), QDir::fromNativeSeparators(own));
    EXPECT_EQ(QFileInfo(eventkinds::pictureShown(t.db, 6, *chosen)).fileName(), "own corner.bmp");

    // A path too long, a cancelled dialog, a stored picture that is gone.
    EXPECT_FALSE(eventkinds::choosePicture(t.db, QDir(t.startDir).filePath(QString(101, 'p') + ".bmp")));
    EXPECT_EQ(t.prompter.lastText(), "Unable to load image.\nThe path is too long.\nMove the file to another folder.");
    EXPECT_FALSE(eventkinds::choosePicture(t.db, ""));
    // A stored picture that cannot be found falls back to the kind's default, extra2.bmp for H at
    // index 7.
    EXPECT_EQ(QFileInfo(eventkinds::pictureShown(t.db, 7, "images/gone.bmp")).fileName(), "extra2.bmp");

    // The default again (the right click): stored empty.
    n.pictureG.clear();
    ASSERT_TRUE(eventkinds::confirm(t.db, n));
    EXPECT_EQ(eventkinds::readKinds(t.db)[6].srtpic, "");
    EXPECT_EQ(QFileInfo(knoppen(t.db).pictureG).fileName(), "extra1.bmp");
}

// A is counted twice in the current league and once each in the archive, the cup and the unlisted
// league: 2 + 1 + 1 + 1 = 5. E gives 1 + 2 = 3.
TEST_F(Kinds, UseCountsCoverEveryLeagueOfBothLists)
{
    const int archived = testdb::createLeague(t.db, "Archived 2019", {"Ajax", "PSV"}, true);
    const int other = testdb::createLeague(t.db, "Beker", {"Ajax", "PSV"});
    for (const char* k : {"A", "A", "C", "E"})
        event(id, k);
    for (const char* k : {"A", "E", "E"})
        event(archived, k);
    event(other, "A");
    event(99999, "A");  // a league in neither list
    const int deleted = t.db.dreg().append({{"competitie", other}, {"team1", 1}, {"team2", 2}, {"soort", "C"}});
    // A deleted event must not count: C stays at 1 and the cup is missing from its leagues.
    t.db.dreg().deleteRecord(deleted);

    // From the archive, whichever league is current.
    openarchief(t.db);
    // Counting has to look into both lists. The open list and its current record are noted here,
    // because the caller must find them unchanged afterwards.
    const int listRec = t.db.competities().recNo();
    const auto c = eventkinds::useCounts(t.db);
    EXPECT_TRUE(t.db.bArchief);
    EXPECT_EQ(t.db.competities().recNo(), listRec);
    EXPECT_EQ(eventkinds::countOf(c, "A"), 5);
    EXPECT_EQ(eventkinds::countOf(c, "E"), 3);
    EXPECT_EQ(eventkinds::countOf(c, "C"), 1);
    EXPECT_EQ(eventkinds::countOf(c, "H"), 0);
    // By league name; the league in neither list first, under an empty name.
    EXPECT_EQ(eventkinds::leaguesOf(c, "A"), QStringList({"", "Archived 2019", "Beker", "Eredivisie"}));
    EXPECT_EQ(eventkinds::leaguesOf(c, "E"), QStringList({"Archived 2019", "Eredivisie"}));
    EXPECT_EQ(eventkinds::leaguesOf(c, "C"), QStringList{"Eredivisie"});
    EXPECT_TRUE(eventkinds::leaguesOf(c, "H").isEmpty());
}
