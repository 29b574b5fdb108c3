// The repair of the league lists at start, the archive switch and the move of a league.
#include "data/leaguelists.h"
#include "data/tablestore.h"
#include "storetest.h"
#include "testdb.h"

#include <gtest/gtest.h>

namespace {

// Gathers nId in the sequence records() gives, so comparing the result checks the order of the
// leagues as well as which ones are present.
QList<int> ids(dbf::Table& list)
{
    QList<int> out;
    for (int rec : list.records())
        out << list.row(rec).integer("nId");
    return out;
}

// Reads a list through a table handle of its own, for the list that is not open in slot 1: the
// archive can be checked while competities() still shows the active leagues.
QList<int> idsInFile(Database& db, const QString& file)
{
    auto t = dbf::Table::open(tablestore::tableFile(db, file));
    return ids(*t);
}

// The seek also moves the current record of initfile. Callers rely on that: after a true result,
// deleteRecord() and integer() without a record number act on the row of this league.
bool hasSettingsRow(Database& db, int id) { return db.initfile().seek("initidx", tabledefs::initKey(id)); }

}  // namespace

TEST(LeagueLists, RepairAtStartDropsRowsWithoutTablesAndAddsMissingSettingsRows)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.db.goProgramRow());
    // Values set in the program-wide row before the restart. The settings rows made again below
    // are expected to show its 2 for puntwin, uitslagen and punten.
    t.db.initfile().replace({{"puntwin", 2}, {"puntgel", 1}, {"puntver", 0}, {"uitslagen", 2}, {"punten", 2}});

    const int active = testdb::createLeague(t.db, "Active", {"A", "B", "C", "D"});
    const int gone = testdb::createLeague(t.db, "Gone", {"A", "B"});
    const int archived = testdb::createLeague(t.db, "Old", {"A", "B", "C"}, true);
    const int archivedGone = testdb::createLeague(t.db, "Old gone", {"A", "B"}, true);
    // Only the team table files go; the rows in the two lists stay, so each list holds one league
    // that the repair has to drop.
    QFile::remove(t.db.tablePath(QString::number(gone)));
    QFile::remove(t.db.tablePath(QString::number(archivedGone)));
    // Both surviving leagues lose their settings rows.
    for (int id : {active, archived}) {
        ASSERT_TRUE(hasSettingsRow(t.db, id));
        t.db.initfile().deleteRecord();
    }
    ASSERT_TRUE(t.restart());

    EXPECT_EQ(ids(t.db.competities()), QList<int>{active});
    EXPECT_EQ(t.db.competities().recNo(), 1);
    EXPECT_EQ(idsInFile(t.db, "archief"), QList<int>{archived});
    EXPECT_EQ(t.db.competities().recCount(), 1);  // compacted
    for (int id : {active, archived}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(hasSettingsRow(t.db, id));
        const dbf::Table& r = t.db.initfile();
        // The one expected value that differs: 1 for the active league of four teams, 0 for the
        // archived league of three.
        EXPECT_EQ(r.integer("schema"), id == active ? 1 : 0);
        EXPECT_EQ(r.integer("puntwin"), 2);
        EXPECT_EQ(r.integer("uitslagen"), 2);
        EXPECT_EQ(r.integer("punten"), 2);
        EXPECT_EQ(r.integer("kampioen"), 1);
        EXPECT_EQ(r.integer("degradatie"), 1);
        EXPECT_EQ(r.integer("kolom"), 28);
        EXPECT_EQ(r.integer("lettersize"), 9);
        EXPECT_EQ(r.integer("textschema"), 2);
        EXPECT_EQ(r.integer("halfdubbel"), 2);
        EXPECT_EQ(r.integer("soortcomp"), 1);
        EXPECT_EQ(r.integer("speeltijd"), 0);
        EXPECT_EQ(r.integer("schemanr"), 0);
    }
}

// Three archived leagues tell the cases apart: one with a zero slot is renumbered in full, one
// with every slot filled is not written to, and one with soortcomp 3 keeps its zeros.
TEST(LeagueLists, ArchivedLeagueSlotsAreNumberedWhenOneIsZero)
{
    testdb::TestDb t;
    const int holes = testdb::createLeague(t.db, "Holes", {"A", "B", "C"}, true);
    const int full = testdb::createLeague(t.db, "Full", {"A", "B", "C"}, true);
    const int manual = testdb::createLeague(t.db, "Manual", {"A", "B"}, true, {{"soortcomp", 3}});
    // Record numbers start at 1, so values[i] goes to record i + 1. The table handle ends with the
    // call, before the restart opens the files again.
    auto setSlots = [&](int id, QList<int> values) {
        auto team = dbf::Table::open(t.db.tablePath(QString::number(id)));
        for (int i = 0; i < values.size(); ++i)
            team->setValue(i + 1, team->fieldIndex("schemanr"), values[i]);
    };
    setSlots(holes, {3, 0, 1});
    setSlots(full, {3, 2, 1});
    setSlots(manual, {0, 0});
    // Taken after the slots are set and before the restart, so a difference later can only come
    // from the start itself.
    const QByteArray fullBytes = storetest::fileBytes(t.db.tablePath(QString::number(full)));
    ASSERT_TRUE(t.restart());

    auto slotsOf = [&](int id) {
        QList<int> out;
        auto team = dbf::Table::open(t.db.tablePath(QString::number(id)));
        for (int rec = 1; rec <= team->recCount(); ++rec)
            out << team->row(rec).integer("schemanr");
        return out;
    };
    // The slots 3, 0, 1 become 1, 2, 3 in record order: one zero discards the filled slots too,
    // instead of only closing the gap.
    EXPECT_EQ(slotsOf(holes), (QList<int>{1, 2, 3}));
    EXPECT_EQ(slotsOf(full), (QList<int>{3, 2, 1}));
    EXPECT_EQ(storetest::fileBytes(t.db.tablePath(QString::number(full))), fullBytes);
    EXPECT_EQ(slotsOf(manual), (QList<int>{0, 0}));
    EXPECT_FALSE(t.db.isOpen("sfile"));  // slot 2 is left empty by the repair
}

TEST(LeagueLists, ArchiveSwitchOpensTheOtherListAtItsFirstLeagueAndRebuilds)
{
    testdb::TestDb t;
    const int a1 = testdb::createLeague(t.db, "A1", {"A", "B"});
    const int a2 = testdb::createLeague(t.db, "A2", {"A", "B"});
    const int x1 = testdb::createLeague(t.db, "X1", {"A", "B"}, true);
    const int x2 = testdb::createLeague(t.db, "X2", {"A", "B"}, true);
    int rebuilds = 0;
    QList<int> currentAtRebuild;
    // Notes the current league at the moment of the call, which shows that the other list is
    // already open and positioned when the rebuild runs.
    t.db.rebuild = [&] {
        ++rebuilds;
        currentAtRebuild << t.db.competities().integer("nId");
    };
    // Leaves the active list on its second league, so that finding a1 current after switching back
    // proves the move to the first one.
    t.db.competities().go(2);
    QFile::remove(t.db.tablePath(QString::number(x1)));  // vanished while running

    openarchief(t.db);
    EXPECT_TRUE(t.db.bArchief);
    EXPECT_EQ(ids(t.db.competities()), QList<int>{x2});
    EXPECT_EQ(t.db.competities().recCount(), 1);
    EXPECT_EQ(t.db.competities().path(), tablestore::tableFile(t.db, "archief"));
    // The archive takes over slot 1, so code that uses competities() works on whichever list is
    // open.
    EXPECT_EQ(&t.db.slot(1), &t.db.competities());
    EXPECT_FALSE(t.db.competities().isExclusive());

    openarchief(t.db);
    EXPECT_FALSE(t.db.bArchief);
    EXPECT_EQ(ids(t.db.competities()), (QList<int>{a1, a2}));
    EXPECT_EQ(rebuilds, 2);
    // The first switch lands on x2 because the row of x1 was dropped before the rebuild; the
    // second lands on a1.
    EXPECT_EQ(currentAtRebuild, (QList<int>{x2, a1}));

    EXPECT_EQ(leaguelists::archiveMenuTexts(false), qMakePair(QString("Open archive"), QString("League to archive")));
    EXPECT_EQ(leaguelists::archiveMenuTexts(true),
              qMakePair(QString("Close archive"), QString("League out of archive")));
}

TEST(LeagueLists, MovingALeagueAppendsItToTheOtherListAndKeepsItsData)
{
    testdb::TestDb t;
    const int a1 = testdb::createLeague(t.db, "A1", {"A", "B"});
    const int a2 = testdb::createLeague(t.db, "A2", {"A", "B"});
    const int x1 = testdb::createLeague(t.db, "X1", {"A", "B"}, true);
    int rebuilds = 0;
    t.db.rebuild = [&] { ++rebuilds; };

    t.db.competities().go(1);
    naararchief(t.db);
    EXPECT_FALSE(t.db.bArchief);
    EXPECT_EQ(ids(t.db.competities()), QList<int>{a2});
    EXPECT_EQ(t.db.competities().recCount(), 1);
    EXPECT_EQ(t.db.competities().recNo(), 1);
    EXPECT_EQ(rebuilds, 1);
    openarchief(t.db);
    // The moved league comes after x1 because it is appended; its team table and settings row stay
    // where they were.
    EXPECT_EQ(ids(t.db.competities()), (QList<int>{x1, a1}));  // shown last
    EXPECT_TRUE(QFileInfo::exists(t.db.tablePath(QString::number(a1))));
    EXPECT_TRUE(hasSettingsRow(t.db, a1));

    // Out of the archive again; then the only active league into the archive.
    t.db.competities().go(2);
    // With the archive open the same call works the other way: record 2 is a1, which goes back
    // behind a2 in the active list.
    naararchief(t.db);
    openarchief(t.db);
    EXPECT_EQ(ids(t.db.competities()), (QList<int>{a2, a1}));
    // Each call moves the current league, first a2 and then a1, which leaves the active list empty
    // and at its end.
    naararchief(t.db);
    naararchief(t.db);
    EXPECT_EQ(t.db.competities().count(), 0);
    EXPECT_TRUE(t.db.competities().eof());
    naararchief(t.db);  // nothing to move
    EXPECT_EQ(idsInFile(t.db, "archief"), (QList<int>{x1, a2, a1}));
    // Four moves and two switches make six rebuilds.
    EXPECT_EQ(rebuilds, 6);  // the last call moved nothing
}

TEST(LeagueLists, BackgroundPictureFollowsTheOpenListAndTheUsersOwnPictures)
{
    testdb::TestDb t;
    const QString own = t.tmp.filePath("start/mine.jpg");
    storetest::writeFile(own, "jpg");
    ASSERT_TRUE(t.db.goProgramRow());
    // The first name belongs to the active list and the second to the archive. The bare name
    // mine.jpg is found in the start folder; gone.jpg does not exist, so the archive falls back to
    // background16.jpg.
    t.db.initfile().replace({{"mybackgrn1", QString("mine.jpg")}, {"mybackgrn2", QString("gone.jpg")}});
    EXPECT_EQ(leaguelists::backgroundPicture(t.db), own);
    openarchief(t.db);
    EXPECT_EQ(leaguelists::backgroundPicture(t.db), t.startDir + "/images/background16.jpg");
    openarchief(t.db);
    // Once the name is cleared the active list shows background15.jpg, although mine.jpg is still
    // on disk.
    t.db.initfile().replace("mybackgrn1", QString());
    EXPECT_EQ(leaguelists::backgroundPicture(t.db), t.startDir + "/images/background15.jpg");
}
