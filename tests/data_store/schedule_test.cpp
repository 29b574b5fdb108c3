// The built-in round robins and their application to a league's matches.
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "testdb.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QList<ScheduleRow> rowsOf(int s, std::initializer_list<std::initializer_list<std::pair<int, int>>> rounds)
{
    QList<ScheduleRow> out;
    int round = 0;
    for (const auto& r : rounds) {
        ++round;
        for (const auto& [h, a] : r)
            out.append({s, round, h, a});
    }
    return out;
}

// Match rows of a league: (team1, team2) -> round.
QMap<QPair<int, int>, int> matchRounds(Database& db, int id)
{
    QMap<QPair<int, int>, int> out;
    db.details().scan([&](const dbf::Row& r) {
        if (r.integer("competitie") == id)
            out.insert({r.integer("team1"), r.integer("team2")}, r.integer("speelronde"));
    });
    return out;
}

QStringList teamNames(int n)
{
    QStringList t;
    for (int i = 1; i <= n; ++i)
        t << QString("Team %1").arg(i);
    return t;
}

// A league of n teams with template `nr`, scheduled.
int scheduledLeague(Database& db, int n, int nr)
{
    const int id = testdb::createLeague(db, QString("League %1").arg(n), teamNames(n), false, {{"schemanr", nr}});
    testdb::openLeague(db, id);
    schemastart(db);
    return id;
}

}  // namespace

TEST(Schedules, BuiltInTemplatesForTwoFourAndSixSlots)
{
    EXPECT_EQ(builtInSchedule(2), rowsOf(2, {{{1, 2}}}));
    EXPECT_EQ(builtInSchedule(4), rowsOf(4, {{{1, 4}, {2, 3}}, {{3, 1}, {4, 2}}, {{3, 4}, {1, 2}}}));
    EXPECT_EQ(builtInSchedule(6), rowsOf(6, {{{1, 6}, {2, 5}, {3, 4}},
                                             {{5, 1}, {4, 2}, {6, 3}},
                                             {{5, 6}, {1, 4}, {2, 3}},
                                             {{4, 5}, {3, 1}, {2, 6}},
                                             {{6, 4}, {5, 3}, {1, 2}}}));
}

TEST(Schedules, EveryBuiltInTemplateIsARoundRobinAndIsGeneratedAtStart)
{
    testdb::TestDb t;
    dbf::Table& schema = t.db.table("schema");
    ASSERT_EQ(schema.recCount(), 1222);
    int rec = 0;
    for (int s = 2; s <= 24; s += 2) {
        SCOPED_TRACE(s);
        const QList<ScheduleRow> rows = builtInSchedule(s);
        ASSERT_EQ(rows.size(), (s - 1) * s / 2);
        QSet<QPair<int, int>> pairs;
        QMap<int, QSet<int>> playing;
        for (const ScheduleRow& r : rows) {
            EXPECT_TRUE(r.nThuis >= 1 && r.nThuis <= s && r.nUit >= 1 && r.nUit <= s && r.nThuis != r.nUit);
            pairs.insert({qMin(r.nThuis, r.nUit), qMax(r.nThuis, r.nUit)});
            EXPECT_FALSE(playing[r.nDag].contains(r.nThuis));
            EXPECT_FALSE(playing[r.nDag].contains(r.nUit));
            playing[r.nDag] << r.nThuis << r.nUit;
            // The table holds exactly these rows in this order.
            const dbf::Row row = schema.row(++rec);
            EXPECT_EQ((ScheduleRow{row.integer("nSchema"), row.integer("nDag"), row.integer("nThuis"), row.integer("nUit")}), r);
        }
        EXPECT_EQ(pairs.size(), (s - 1) * s / 2);
        EXPECT_EQ(playing.size(), s - 1);
    }
    // The catalogue: twelve "KNVB" templates.
    dbf::Table& schemas = t.db.table("schemas");
    ASSERT_EQ(schemas.count(), 12);
    ASSERT_TRUE(schemas.seek(dbf::numKey(18, 2)));
    EXPECT_EQ(schemas.str("schemanaam"), "KNVB");
    EXPECT_EQ(schemas.integer("aantalteam"), 18);
}

TEST(Schemastart, EveryPairingGetsItsRowsAndRoundsForFourMeetings)
{
    struct Case {
        int n;
        int nr;            // template number before
        int nrAfter;       // template number after
        int L;             // rounds per round robin + 1
    };
    const Case cases[] = {{4, 4, 4, 4}, {5, 0, 6, 6}, {24, 0, 24, 24}, {10, 12, 12, 12}, {8, 4, 8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        testdb::TestDb t;
        const int id = scheduledLeague(t.db, c.n, c.nr);
        EXPECT_TRUE(t.db.initfile().integer("competitie") == id);  // left on the league's row
        EXPECT_EQ(t.db.initfile().integer("schemanr"), c.nrAfter);
        for (int rec = 1; rec <= c.n; ++rec)
            EXPECT_EQ(t.db.sfile().row(rec).integer("schemanr"), rec);

        const auto rounds = matchRounds(t.db, id);
        ASSERT_EQ(rounds.size(), 2 * c.n * (c.n - 1));
        QMap<int, QList<int>> teamsInRound;
        for (int i = 1; i <= c.n; ++i) {
            for (int o = 1; o <= c.n; ++o) {
                if (o == i)
                    continue;
                ASSERT_TRUE(rounds.contains({i, o}) && rounds.contains({i, o + 25}));
                const int first = rounds[{i, o}], second = rounds[{i, o + 25}];
                // The first or the return meeting, and the third or fourth with the same home side.
                if (first < c.L) {
                    EXPECT_GE(first, 1);
                    EXPECT_EQ(second, first + 2 * c.L - 2);
                    EXPECT_EQ((rounds[{o, i}]), first + c.L - 1);
                }
                // Every pairing of two teams has its rounds (slots above n only make rests).
                EXPECT_TRUE(first > 0 && second > 0) << "pair " << i << "-" << o;
                teamsInRound[first] << i << o;
                teamsInRound[second] << i << o;
            }
        }
        // 4 (L - 1) rounds; each team at most once per round, every team in every round when
        // the template fits the league exactly.
        EXPECT_EQ(teamsInRound.size(), 4 * (c.L - 1));
        for (auto it = teamsInRound.begin(); it != teamsInRound.end(); ++it) {
            EXPECT_GE(it.key(), 1);
            EXPECT_LE(it.key(), 4 * c.L - 4);
            const QList<int> teams = it.value();
            const QSet<int> distinct(teams.begin(), teams.end());
            EXPECT_EQ(distinct.size(), teams.size()) << "round " << it.key();
            if (c.L == c.n)
                EXPECT_EQ(teams.size(), c.n);
            else if (c.n % 2 == 1 && c.L == c.n + 1)
                EXPECT_EQ(teams.size(), c.n - 1);  // one team has no match
            else
                EXPECT_LE(teams.size(), c.n);
        }
    }
}

TEST(Schemastart, SixTeamsRoundsAndASecondRunChangesNothing)
{
    testdb::TestDb t;
    const int id = scheduledLeague(t.db, 6, 6);
    auto rounds = matchRounds(t.db, id);
    EXPECT_EQ((rounds[{1, 6}]), 1);
    EXPECT_EQ((rounds[{6, 1}]), 6);
    EXPECT_EQ((rounds[{1, 31}]), 11);
    EXPECT_EQ((rounds[{6, 26}]), 16);

    // A date set by the user stays; a wrong round is put right; no rows are added.
    dbf::Table& details = t.db.details();
    ASSERT_TRUE(details.seek(tabledefs::matchKey(id, 1, 6)));
    details.replace({{"datum", QDate(2024, 8, 10)}, {"speelronde", 9}});
    const int rows = details.recCount();
    schemastart(t.db);
    EXPECT_EQ(details.recCount(), rows);
    EXPECT_EQ(matchRounds(t.db, id), rounds);
    ASSERT_TRUE(details.seek(tabledefs::matchKey(id, 1, 6)));
    EXPECT_EQ(details.date("datum"), QDate(2024, 8, 10));
    EXPECT_EQ(details.order(), "detidx");
}

TEST(Schemastart, WithoutAKnownTemplateTheRowsAreMadeWithoutRounds)
{
    testdb::TestDb t;
    const int id = scheduledLeague(t.db, 4, 60);  // an own template that was removed
    const auto rounds = matchRounds(t.db, id);
    EXPECT_EQ(rounds.size(), 24);
    for (int r : rounds)
        EXPECT_EQ(r, 0);
    EXPECT_EQ(t.db.initfile().integer("schemanr"), 60);
    // An own template that lacks a pairing leaves that round as it is.
    dbf::Table& schema = t.db.table("schema");
    schema.append({{"nSchema", 60}, {"nDag", 1}, {"nThuis", 1}, {"nUit", 2}});
    t.db.table("schemas").append({{"nSchema", 60}, {"schemanaam", QString("Own")}, {"aantalteam", 4}});
    schemastart(t.db);
    const auto after = matchRounds(t.db, id);
    EXPECT_EQ((after[{1, 2}]), 1);
    EXPECT_EQ((after[{2, 1}]), 4);
    EXPECT_EQ((after[{1, 27}]), 7);
    EXPECT_EQ((after[{2, 26}]), 10);
    EXPECT_EQ((after[{1, 3}]), 0);
}
