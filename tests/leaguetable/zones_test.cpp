// The zone of a position in a league table and the colours a table is drawn with.

#include "leaguefixture.h"

#include "base/globalsettings.h"
#include "data/tabledefs.h"
#include "mainwindow/leaguetable/leaguetable.h"

#include <gtest/gtest.h>

using namespace leaguefixture;

namespace {

QString zones(int n, const ZonePlaces& p)
{
    QString s;
    for (int q = 1; q <= n; ++q)
        switch (zoneOf(q, n, p)) {
        case Zone::Champion: s += u'C'; break;
        case Zone::Promotion: s += u'P'; break;
        case Zone::PlayOff: s += u'D'; break;
        case Zone::Relegation: s += u'R'; break;
        case Zone::None: s += u'.'; break;
        }
    return s;
}

}  // namespace

// The first rule that holds: champion, relegation, promotion, play-off.
TEST(Zones, FirstRuleThatHoldsByPosition)
{
    struct Case {
        int n;
        ZonePlaces places;  // champion, promotion, play-off, relegation
        const char* expected;
    } cases[] = {
        {18, {1, 2, 1, 2}, "CPP............DRR"},
        {4, {3, 0, 0, 3}, "CCCR"},           // champion before relegation
        {4, {0, 4, 0, 1}, "PPPR"},           // relegation before promotion
        {5, {1, 3, 2, 1}, "CPPPR"},          // promotion before play-off
        {6, {0, 0, 2, 1}, "...DDR"},         // play-off places just above relegation
        {6, {0, 0, 0, 0}, "......"},
        {2, {0, 0, 0, 5}, "RR"},
        {20, {4, 2, 0, 3}, "CCCCPP...........RRR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zones(c.n, c.places).toStdString(), c.expected);
}

// The places come from the league's row, the colours from the program-wide row; a zone's
// colour is its field's, white outside every zone.
TEST(Zones, PlacesAndColoursFromTheSettingsRows)
{
    LeagueDb L;
    L.addLeague("League", {"A", "B", "C", "D", "E"});
    L.setLeague("kampioen", 1);
    L.setLeague("promotie", 2);
    L.setLeague("nacomp", 3);
    L.setLeague("degradatie", 4);
    L.setGlobal("kampioen", tabledefs::rgb(10, 20, 30));
    L.setGlobal("promotie", tabledefs::rgb(40, 50, 60));
    L.setGlobal("nacomp", tabledefs::rgb(70, 80, 90));
    L.setGlobal("degradatie", tabledefs::rgb(100, 110, 120));
    L.setGlobal("kleurkop", tabledefs::rgb(1, 2, 3));
    L.setGlobal("kleuracht", tabledefs::rgb(4, 5, 6));
    L.setGlobal("kleurperio", tabledefs::rgb(7, 8, 9));
    L.setGlobal("graphback1", tabledefs::rgb(11, 12, 13));
    L.setGlobal("graphback2", tabledefs::rgb(14, 15, 16));

    dbf::Table& init = L.initfile();
    ASSERT_TRUE(L.db.goLeagueRow(L.leagueId()));
    const ZonePlaces p = ZonePlaces::fromRow(init.current());
    EXPECT_EQ(p.kampioen, 1);
    EXPECT_EQ(p.promotie, 2);
    EXPECT_EQ(p.nacomp, 3);
    EXPECT_EQ(p.degradatie, 4);

    // Read while initfile stands on the league's row: the colours still come from the
    // program-wide row, and initfile is left there.
    const TableColours c = TableColours::ofProgram(L.db);
    EXPECT_EQ(init.integer("competitie"), 0);
    EXPECT_EQ(c.zone(Zone::Champion), QColor(10, 20, 30));
    EXPECT_EQ(c.zone(Zone::Promotion), QColor(40, 50, 60));
    EXPECT_EQ(c.zone(Zone::PlayOff), QColor(70, 80, 90));
    EXPECT_EQ(c.zone(Zone::Relegation), QColor(100, 110, 120));
    EXPECT_EQ(c.zone(Zone::None), QColor(Qt::white));
    EXPECT_EQ(c.header, QColor(1, 2, 3));
    EXPECT_EQ(c.points, QColor(4, 5, 6));
    EXPECT_EQ(c.periodWinner, QColor(7, 8, 9));
    EXPECT_EQ(c.back1, QColor(11, 12, 13));
    EXPECT_EQ(c.back2, QColor(14, 15, 16));
}

// A screen without a program-wide row draws with the colours that a new row starts with; the
// reset values are another set.
TEST(Zones, NewRowColoursAreThoseOfANewSettingsTable)
{
    LeagueDb L;
    dbf::Table& init = L.initfile();
    ASSERT_TRUE(L.db.goProgramRow());
    const TableColours fresh = TableColours::fromRow(init.current());
    const TableColours fallback = TableColours::newRow();
    EXPECT_EQ(fallback.header, fresh.header);
    EXPECT_EQ(fallback.points, fresh.points);
    EXPECT_EQ(fallback.periodWinner, fresh.periodWinner);
    EXPECT_EQ(fallback.back1, fresh.back1);
    EXPECT_EQ(fallback.back2, fresh.back2);
    for (Zone z : {Zone::Champion, Zone::Promotion, Zone::PlayOff, Zone::Relegation})
        EXPECT_EQ(fallback.zone(z), fresh.zone(z)) << int(z);

    // With the program-wide row gone, a screen draws with the new row's colours, not with
    // whatever row initfile stands on.
    L.setGlobal("kampioen", tabledefs::rgb(10, 20, 30));
    ASSERT_TRUE(L.db.goProgramRow());
    init.deleteRecord(init.recNo());
    ASSERT_FALSE(L.db.goProgramRow());
    const TableColours missing = TableColours::ofProgram(L.db);
    EXPECT_EQ(missing.zone(Zone::Champion), fallback.zone(Zone::Champion));
    EXPECT_EQ(missing.header, fallback.header);
    EXPECT_EQ(fresh.zone(Zone::Champion), QColor(201, 106, 83));
    EXPECT_EQ(fresh.periodWinner, QColor(192, 0, 0));
    EXPECT_NE(tabledefs::kResetColours.kampioen, tabledefs::kNewRowColours.kampioen);
    EXPECT_EQ(colorFromNumber(tabledefs::kResetColours.kampioen), QColor(118, 144, 57));
}
