/*
 * Runs knoppen, the three person counters, toonfoto and clubFolder against a fresh test database
 * and checks their answers against rows and files that the test has just written. Apart from
 * clubFolder they take only the database, so record pointers, filters and the league row in t.db
 * are hidden input that a test must set before the call. Pictures and photos are looked up on disk
 * at each call, so removing a file between two calls changes the answer.
 */
#include "mainwindow/settings/personcounts.h"

#include "mainwindow/settings/leaguesettings.h"
#include "settingsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class PersonCounts : public SettingsTest {
protected:
    dbf::Table& kinds() { return t.db.table("srtdet"); }
    // Overwrites all three fields, so a call without a picture also empties srtpic. Records count
    // from 1 and captions from 0: record 7 is captions[6], the G button.
    void setKind(int rec, const QString& one, const QString& many, const QString& picture = {})
    {
        dbf::Table& k = kinds();
        k.setValues(rec, {{k.fieldIndex("srtoms"), one}, {k.fieldIndex("srtomsmv"), many},
                          {k.fieldIndex("srtpic"), picture}});
    }
    // The ASSERT inside needs a void function, and its failure ends only this helper, not the
    // calling test. The content is no real image; the tests using it compare paths and existence
    // only.
    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("jpg");
    }
    static QString name(const QString& path) { return QFileInfo(path).fileName(); }
};

}  // namespace

// --- knoppen --------------------------------------------------------------------------------

TEST_F(PersonCounts, AFreshDataFolderHasKindsGAndHUnnamed)
{
    const EventKindButtons b = knoppen(t.db);
    EXPECT_EQ(QStringList(b.captions.begin(), b.captions.end()),
              (QStringList{"Goals", "Own goals", "Yellow cards", "Red cards", "Penalties", "Penalties missed", "", ""}));
    EXPECT_FALSE(b.inUseG);
    EXPECT_FALSE(b.inUseH);
    EXPECT_EQ(name(b.pictureG), "extra1.bmp");
    EXPECT_EQ(name(b.pictureH), "extra2.bmp");
    EXPECT_TRUE(QFileInfo::exists(b.pictureG));
}

TEST_F(PersonCounts, NamedKindsShowTheirNamesAndOwnPicturesWhileTheFilesExist)
{
    const QString picture = t.dataDir + "/kinds/Corner.PNG";
    touch(picture);
    // The blanks around the plural must be gone from the caption, and the plural is shown, not the
    // name.
    setKind(1, "Doelpunt", "  Doelpunten  ");
    setKind(7, "Corner", "Corners", picture);
    setKind(8, "", "Assists", t.dataDir + "/kinds/gone.png");
    EventKindButtons b = knoppen(t.db);
    EXPECT_EQ(b.captions[0], "Doelpunten");
    EXPECT_EQ(b.captions[6], "Corners");
    EXPECT_TRUE(b.inUseG);
    EXPECT_EQ(QFileInfo(b.pictureG), QFileInfo(picture));
    // H has a plural but no name: not in use; its picture file is gone.
    EXPECT_FALSE(b.inUseH);
    EXPECT_EQ(name(b.pictureH), "extra2.bmp");

    // The same row now points to a missing file: the picture falls back to the standard one, but
    // the kind stays in use because that depends on its name.
    QFile::remove(picture);
    b = knoppen(t.db);
    EXPECT_EQ(name(b.pictureG), "extra1.bmp");
    EXPECT_TRUE(b.inUseG);
}

// --- Counts ---------------------------------------------------------------------------------

TEST_F(PersonCounts, CountsPersonsWithANameOrThosePassingTheFilter)
{
    struct Table {
        const char* name;
        int (*count)(Database&);
    };
    for (const Table& tab : {Table{"spelers", telspelers}, Table{"arbiters", telscheids},
                             Table{"trainers", teltrainers}}) {
        dbf::Table& p = t.db.table(tab.name);
        EXPECT_EQ(tab.count(t.db), 0) << tab.name;
        EXPECT_TRUE(p.eof()) << tab.name << ": an empty table's pointer stays past its last row";

        for (const char* n : {"Anna", "Bart", "", "Hans", "Jan"})
            p.append({{"naam", QString::fromLatin1(n)}});
        // The table was empty, so the five appended rows are records 1 to 5.
        p.deleteRecord(5);  // Jan
        EXPECT_EQ(tab.count(t.db), 3) << tab.name << ": without a filter only rows with a name count";

        // A filter replaces the name test instead of adding to it: Anna, Bart, Hans and the
        // nameless row pass, which makes 4. Jan has an "a" too but is deleted.
        p.setFilter([](const dbf::Row& r) { return r.str("naam").contains('a', Qt::CaseInsensitive) || r.str("naam").isEmpty(); });
        EXPECT_EQ(tab.count(t.db), 4) << tab.name << ": with a filter the rows passing it count, deleted ones never";
        p.setFilter([](const dbf::Row& r) { return r.str("naam") == "Nobody"; });
        EXPECT_EQ(tab.count(t.db), 0) << tab.name;
        p.clearFilter();
        EXPECT_EQ(countText(tab.count(t.db)), "3");
    }
}

TEST_F(PersonCounts, CountingKeepsThePointerOrMovesItOffTheEnd)
{
    dbf::Table& p = t.db.table("spelers");
    for (const char* n : {"Anna", "Bart", "Cees"})
        p.append({{"naam", QString::fromLatin1(n)}});
    p.go(2);
    EXPECT_EQ(telspelers(t.db), 3);
    EXPECT_EQ(p.recNo(), 2);

    // goBottom stands on the last row, so one skip more puts the pointer past the end. Counting
    // then leaves it on the first row, unlike the case above where record 2 is kept.
    p.goBottom();
    p.skip();
    ASSERT_TRUE(p.eof());
    EXPECT_EQ(telspelers(t.db), 3);
    EXPECT_FALSE(p.eof());
    EXPECT_EQ(p.str("naam"), "Anna");
}

// --- toonfoto -------------------------------------------------------------------------------

TEST_F(PersonCounts, PhotoIsLookedUpInTheStoredPhotoThePhotoFolderTheTeamsFolderThenThePlaceholder)
{
    league(4);
    const QString photos = QFileInfo(t.startDir).absolutePath() + "/photos";
    ASSERT_EQ(leaguesettings::storePhotoFolder(t.db, photos), leaguesettings::FolderResult::Stored);

    const QString stored = t.startDir + "/mine/jan.jpg";
    const QString inFolder = photos + "/AFC Ajax/Jan Jansen.jpg";
    const QString inTeams = t.dataDir + "/teams/afc ajax/JAN JANSEN.JPG";
    // All three files exist at first and are removed in order of preference, so each step shows
    // which place comes next.
    touch(stored);
    touch(inFolder);
    touch(inTeams);

    dbf::Table& p = t.db.table("spelers");
    // The blanks around club and name must not reach the path. The relative foto value is resolved
    // against the start folder.
    p.append({{"club", " AFC Ajax "}, {"naam", "Jan Jansen "}, {"foto", "mine/jan.jpg"}});
    auto photo = [&] {
        t.db.goLeagueRow(t.db.currentLeagueId());  // the caller puts initfile on the league's row
        return QFileInfo(toonfoto(t.db));
    };
    EXPECT_EQ(photo(), QFileInfo(stored));
    QFile::remove(stored);
    EXPECT_EQ(photo(), QFileInfo(inFolder));
    QFile::remove(inFolder);
    EXPECT_EQ(photo(), QFileInfo(inTeams));
    QFile::remove(inTeams);
    EXPECT_EQ(photo().fileName(), "foto.gif");
    EXPECT_TRUE(photo().exists());
}

TEST_F(PersonCounts, WithoutAPhotoFolderTheClubFolderOfTheTeamsFolderIsTried)
{
    league(4);
    // Outer blanks are dropped and each of the nine characters not allowed in Windows file names
    // becomes an underscore.
    ASSERT_EQ(clubFolder(R"( A/B\C:D*E?F<G>H|I"J )"), "A_B_C_D_E_F_G_H_I_J");
    const QString inTeams = t.dataDir + "/teams/Sparta R_dam/Piet.jpg";
    touch(inTeams);
    dbf::Table& p = t.db.table("spelers");
    // The slash would otherwise split the club into two folder levels; foto is left out, so the
    // search starts at the folders.
    p.append({{"club", "Sparta R/dam"}, {"naam", "Piet"}});
    t.db.goLeagueRow(t.db.currentLeagueId());
    EXPECT_EQ(QFileInfo(toonfoto(t.db)), QFileInfo(inTeams));
    QFile::remove(inTeams);
    EXPECT_EQ(QFileInfo(toonfoto(t.db)).fileName(), "foto.gif");
}
