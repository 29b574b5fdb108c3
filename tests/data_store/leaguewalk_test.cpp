// The walk over both league lists and the guard that puts the open list, its pointer and the
// current league's table back.
#include "data/leaguelists.h"
#include "data/leaguewalk.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "testdb.h"

#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Walk : public ::testing::Test {
protected:
    Walk()
    {
        a = testdb::createLeague(t.db, "Eredivisie 2023", {"Ajax", "PSV"});
        b = testdb::createLeague(t.db, "Eerste divisie", {"Volendam", "Emmen", "Cambuur"});
        c = testdb::createLeague(t.db, "Jupiler 2021", {"Roda", "Telstar"});
        x = testdb::createLeague(t.db, "Eredivisie 2019", {"Vitesse", "Ajax"}, true);
        y = testdb::createLeague(t.db, "Eredivisie 2018", {"PSV", "Twente"}, true);
        testdb::openLeague(t.db, b);  // the second row of the active list is current
    }

    // What the walk visits: league name and the first team of its table.
    QStringList visited(const std::function<bool(const leaguewalk::League&)>& more = {})
    {
        QStringList seen;
        leaguewalk::walk(t.db, [&](const leaguewalk::League& l, const dbf::Table& teams) {
            seen << l.name + "/" + teams.row(1).str("Team") + (l.archived ? "/archive" : "");
            return more ? more(l) : true;
        });
        return seen;
    }

    void expectAsFound(int listRec, int league, int teams)
    {
        EXPECT_FALSE(t.db.bArchief);
        ASSERT_TRUE(t.db.isOpen("competities"));
        EXPECT_TRUE(t.db.competities().path().endsWith("competities.dbf")) << t.db.competities().path().toStdString();
        EXPECT_EQ(t.db.competities().recNo(), listRec);
        EXPECT_EQ(t.db.currentLeagueId(), league);
        EXPECT_EQ(t.db.sfile().path(), t.db.tablePath(QString::number(league)));
        EXPECT_EQ(t.db.nAantalTeams, teams);
    }

    testdb::TestDb t;
    int a = 0, b = 0, c = 0, x = 0, y = 0;
};

TEST_F(Walk, TheOpenListComesFirstInItsOrderThenTheOther)
{
    EXPECT_EQ(visited(), QStringList({"Eredivisie 2023/Ajax", "Eerste divisie/Volendam", "Jupiler 2021/Roda",
                                      "Eredivisie 2019/Vitesse/archive", "Eredivisie 2018/PSV/archive"}));
    expectAsFound(2, b, 3);

    // With the archive open, the archive comes first.
    openarchief(t.db);
    ASSERT_TRUE(t.db.bArchief);
    t.db.competities().go(2);
    const QString archivePath = t.db.competities().path();
    EXPECT_EQ(visited(), QStringList({"Eredivisie 2019/Vitesse/archive", "Eredivisie 2018/PSV/archive",
                                      "Eredivisie 2023/Ajax", "Eerste divisie/Volendam", "Jupiler 2021/Roda"}));
    EXPECT_TRUE(t.db.bArchief);
    EXPECT_EQ(t.db.competities().path(), archivePath);
    EXPECT_EQ(t.db.competities().recNo(), 2);
}

TEST_F(Walk, ALeagueWithoutItsTableIsPassedOverAndTheWalkStopsWhenAsked)
{
    ASSERT_TRUE(QFile::remove(t.db.tablePath(QString::number(c))));
    EXPECT_EQ(visited(), QStringList({"Eredivisie 2023/Ajax", "Eerste divisie/Volendam",
                                      "Eredivisie 2019/Vitesse/archive", "Eredivisie 2018/PSV/archive"}));
    EXPECT_EQ(visited([&](const leaguewalk::League& l) { return l.id != b; }),
              QStringList({"Eredivisie 2023/Ajax", "Eerste divisie/Volendam"}));
}

TEST_F(Walk, LeavesTheSameOpenTablesWhenNothingMovedThem)
{
    const dbf::Table* list = &t.db.competities();
    const dbf::Table* league = &t.db.sfile();
    t.db.sfile().go(3);
    visited();
    EXPECT_EQ(&t.db.competities(), list);
    EXPECT_EQ(&t.db.sfile(), league);
    EXPECT_EQ(t.db.sfile().recNo(), 3);
}

// Whatever a visit does to the list, its pointer, sfile and the globals, and however the walk
// ends, they are as they were afterwards.
TEST_F(Walk, PutsTheListItsPointerAndSfileBackOnEveryPath)
{
    enum class End { Finished, Stopped, Thrown };
    struct Case {
        const char* what;
        std::function<void(Database&, int, int)> disturb;  // db, the visited league, the archived one
        End end;
        int visits;
    };
    const std::vector<Case> cases = {
        {"pointer moved", [](Database& db, int, int) { db.competities().go(3); }, End::Finished, 5},
        {"pointer at the end", [](Database& db, int, int) { db.competities().goBottom(); db.competities().skip(); },
         End::Stopped, 2},
        {"other list opened under the name",
         [](Database& db, int, int) {
             db.openTable("competities", tablestore::tableFile(db, "archief"), tabledefs::kSlotLeagueList).go(2);
             db.bArchief = true;
         },
         End::Thrown, 2},
        {"another league opened as sfile",
         [](Database& db, int league, int) {
             db.openTable("sfile", db.tablePath(QString::number(league)), tabledefs::kSlotLeague).go(1);
             db.nAantalTeams = 2;
         },
         End::Thrown, 2},
        {"list and sfile closed",
         [](Database& db, int, int) {
             db.closeTable("competities");
             db.closeTable("sfile");
         },
         End::Thrown, 2},
        {"the league's own table reopened exclusively",
         [](Database& db, int, int) {
             const QString path = db.sfile().path();
             db.closeTable("sfile");
             db.openTable("sfile", path, tabledefs::kSlotLeague, dbf::OpenMode::Exclusive);
         },
         End::Finished, 4},  // while it is held, the walk passes that league over
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        testdb::openLeague(t.db, b);
        t.db.sfile().go(2);
        int visits = 0;
        auto run = [&] {
            leaguewalk::walk(t.db, [&](const leaguewalk::League& l, const dbf::Table&) {
                ++visits;
                k.disturb(t.db, l.id, x);
                if (k.end == End::Thrown && visits == 2)
                    throw std::runtime_error("visit failed");
                return !(k.end == End::Stopped && visits == 2);
            });
        };
        if (k.end == End::Thrown)
            EXPECT_THROW(run(), std::runtime_error);
        else
            EXPECT_NO_THROW(run());
        EXPECT_EQ(visits, k.visits);
        expectAsFound(2, b, 3);
        EXPECT_EQ(t.db.sfile().recNo(), 2);
        EXPECT_FALSE(t.db.sfile().isExclusive());
    }
}

// The guard tells the table it noted from one opened after it by the opening, never by the
// address: a table closed and opened again may well land where the old one was.
TEST_F(Walk, EveryOpeningUnderANameIsToldApart)
{
    const QString path = t.db.sfile().path();
    const quint64 first = t.db.openSerial("sfile");
    EXPECT_NE(first, 0u);
    EXPECT_EQ(t.db.openSerial("SFILE"), first);
    t.db.sfile().go(2);
    EXPECT_EQ(t.db.openSerial("sfile"), first);  // moving the pointer is not another opening

    t.db.closeTable("sfile");
    EXPECT_EQ(t.db.openSerial("sfile"), 0u);
    t.db.openTable("sfile", path, tabledefs::kSlotLeague, dbf::OpenMode::Exclusive);
    const quint64 second = t.db.openSerial("sfile");
    EXPECT_NE(second, 0u);
    EXPECT_NE(second, first);
    t.db.openTable("sfile", path, tabledefs::kSlotLeague);  // replaced in place, without a close
    EXPECT_NE(t.db.openSerial("sfile"), second);
    EXPECT_NE(t.db.openSerial("sfile"), first);
    EXPECT_NE(t.db.openSerial("competities"), t.db.openSerial("sfile"));
}

TEST_F(Walk, TheGuardAloneRestoresOnScopeExit)
{
    t.db.competities().go(3);
    testdb::openLeague(t.db, c);
    {
        leaguewalk::ListGuard guard(t.db);
        openarchief(t.db);  // the archive is open now, and its first league
        t.db.openTable("sfile", t.db.tablePath(QString::number(y)), tabledefs::kSlotLeague);
        t.db.nAantalTeams = 7;
    }
    expectAsFound(3, c, 2);
    EXPECT_EQ(t.db.sfile().recCount(), 2);
    EXPECT_EQ(t.db.sfile().row(1).str("Team"), "Roda");
}

}  // namespace
