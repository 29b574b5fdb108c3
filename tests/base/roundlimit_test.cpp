// The round limit R: team count or schedule template, times the meetings per pair.
#include "base/roundlimit.h"
#include "testdb.h"

#include <gtest/gtest.h>

TEST(RoundLimit, TeamCountOrTemplateTimesMeetings)
{
    struct Case {
        int n, halfdubbel, templateTeams, limit;
    };
    // An even number of teams needs one round less than there are teams, an odd number as many,
    // since one team rests each round: 10 teams with 4 meetings give 9 * 4 = 36, 5 teams with 2
    // give 5 * 2 = 10. A template's count replaces the league's own: 5 teams on a template of 8
    // give 7 * 2 = 14.
    const Case cases[] = {
        {2, 1, 0, 1},  {2, 2, 0, 2},   {5, 2, 0, 10},  {9, 2, 0, 18}, {10, 4, 0, 36},
        {18, 4, 0, 68}, {5, 2, 8, 14}, {5, 3, 12, 33}, {6, 1, 8, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundlimit::fromTeams(c.n, c.halfdubbel, c.templateTeams), c.limit)
            << c.n << " teams, " << c.halfdubbel << " meetings, template of " << c.templateTeams;
}

TEST(RoundLimit, TheLeaguesTemplateIsFoundByItsNumberInSchemas)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    dbf::Table& schemas = t.db.table(QStringLiteral("schemas"));
    // An own template whose number is not its team count.
    schemas.append({{"nSchema", 60}, {"schemanaam", QStringLiteral("Own")}, {"aantalteam", 12}});
    schemas.goTop();
    schemas.skip();
    // The lookups below must leave the table's pointer on this second row, so that code walking
    // through schemas keeps its place.
    const int rec = schemas.recNo();

    EXPECT_EQ(roundlimit::templateTeams(t.db, 60), 12);
    EXPECT_EQ(roundlimit::templateTeams(t.db, 8), 8);
    EXPECT_EQ(roundlimit::templateTeams(t.db, 61), 0);
    EXPECT_EQ(roundlimit::templateTeams(t.db, 0), 0);
    EXPECT_EQ(roundlimit::ofLeague(t.db, 5, 60, 3), 33);
    EXPECT_EQ(roundlimit::ofLeague(t.db, 5, 8, 2), 14);
    EXPECT_EQ(roundlimit::ofLeague(t.db, 5, 61, 2), 10);  // no such template: the team count
    EXPECT_EQ(roundlimit::ofLeague(t.db, 5, 0, 2), 10);
    EXPECT_EQ(schemas.recNo(), rec);

    // With schemas closed the league's own count decides: 6 teams give 5 * 2 = 10, where template
    // 60 would give 11 * 2 = 22.
    t.db.closeTable(QStringLiteral("schemas"));
    EXPECT_EQ(roundlimit::ofLeague(t.db, 6, 60, 2), 10);
}
