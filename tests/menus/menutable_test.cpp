// The menu bar's table and the conditions that disable its entries, computed from the tables.
#include "mainwindow/menutable.h"
#include "testdb.h"

#include "data/database.h"
#include "platform/dbf/dbf.h"

#include <QSet>
#include <gtest/gtest.h>

#include <set>

namespace {

using menus::When;

struct Situation {
    const char* name;
    int leagues;        // leagues in the open list
    int teams;          // nAantalTeams
    QStringList rows;   // persons and clubs tables holding one row
    QStringList deleted;  // tables whose only row is marked deleted
    std::set<When> disabled;
};

const std::set<When> kAllPersons = {When::NoPlayers, When::NoReferees, When::NoManagers, When::NoClubs};

std::set<When> with(std::set<When> a, const std::set<When>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

const Situation kSituations[] = {
    // The team count left from a league does not matter once the list is empty.
    {"empty list, empty tables", 0, 10, {}, {},
     with({When::EmptyList, When::TooManyTeams, When::TooFewTeams}, kAllPersons)},
    {"two teams", 1, 2, {}, {}, with({When::TooFewTeams}, kAllPersons)},
    {"three teams", 1, 3, {}, {}, kAllPersons},
    {"23 teams", 2, 23, {}, {}, kAllPersons},
    {"24 teams", 1, 24, {}, {}, with({When::TooManyTeams}, kAllPersons)},
    {"a player", 1, 4, {"spelers"}, {}, {When::NoReferees, When::NoManagers, When::NoClubs}},
    {"a referee", 1, 4, {"arbiters"}, {}, {When::NoPlayers, When::NoManagers, When::NoClubs}},
    {"a manager", 1, 4, {"trainers"}, {}, {When::NoPlayers, When::NoReferees, When::NoClubs}},
    {"a club", 1, 4, {"clubs"}, {}, {When::NoPlayers, When::NoReferees, When::NoManagers}},
    // Rows marked deleted count until the table is compacted at the next start.
    {"only deleted persons", 0, 0, {}, {"spelers", "arbiters", "trainers", "clubs"},
     {When::EmptyList, When::TooManyTeams, When::TooFewTeams}},
};

class MenuConditions : public ::testing::TestWithParam<Situation> {};

TEST_P(MenuConditions, DisableTheirEntriesExactlyWhileTheyHold)
{
    const Situation& s = GetParam();
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    for (int i = 0; i < s.leagues; ++i)
        testdb::createLeague(t.db, QStringLiteral("League %1").arg(i + 1), {"A", "B"});
    t.db.nAantalTeams = s.teams;
    for (const QString& name : s.rows)
        t.db.table(name).appendBlank();
    for (const QString& name : s.deleted) {
        t.db.table(name).appendBlank();
        t.db.table(name).deleteRecord();
    }
    for (When w : {When::Never, When::EmptyList, When::TooManyTeams, When::TooFewTeams, When::NoPlayers,
                   When::NoReferees, When::NoManagers, When::NoClubs})
        EXPECT_EQ(menus::disabled(t.db, w), s.disabled.count(w) == 1) << "condition " << int(w);
}

INSTANTIATE_TEST_SUITE_P(Situations, MenuConditions, ::testing::ValuesIn(kSituations),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// Every command once, every key once over the whole bar (a pad's own key included), the
// Archive entries worded for the list that is open.
TEST(MenuTable, EachCommandAndEachKeyOnce)
{
    for (bool archive : {false, true}) {
        const QList<menus::Pad> pads = menus::menuBar(archive);
        ASSERT_EQ(pads.size(), 5);
        QSet<int> commands;
        QSet<QString> keys;
        int entries = 0;
        for (const menus::Pad& p : pads) {
            if (!p.key.isEmpty()) {
                EXPECT_FALSE(keys.contains(p.key)) << p.key.toStdString() << " twice";
                keys.insert(p.key);
            }
            for (const menus::Entry& e : p.entries) {
                if (e.isSeparator())
                    continue;
                ++entries;
                EXPECT_FALSE(commands.contains(int(e.command))) << e.caption.toStdString();
                commands.insert(int(e.command));
                if (e.key.isEmpty())
                    continue;
                EXPECT_FALSE(keys.contains(e.key)) << e.key.toStdString() << " twice";
                keys.insert(e.key);
            }
        }
        EXPECT_EQ(entries, 12 + 2 + 3 + 10 + 4);
        EXPECT_EQ(pads[1].entries[0].caption, archive ? QStringLiteral("Close archive") : QStringLiteral("Open archive"));
        EXPECT_EQ(pads[1].entries[1].caption,
                  archive ? QStringLiteral("League out of archive") : QStringLiteral("League to archive"));
    }
}

}  // namespace
