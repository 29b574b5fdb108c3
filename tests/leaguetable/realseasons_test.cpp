// Real seasons: every season of the football fixtures, loaded into a league, gives the final
// table of a simple independent count of its results, and the well-known figures.

#include "leaguefixture.h"
#include "testutil.h"

#include "mainwindow/leaguetable/leaguetable.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace leaguefixture;

namespace {

// Holds just the figures that both counts can supply, so a whole table compares with one ==. Order
// and position are not in it and need their own checks.
struct Figures {
    int played = 0, points = 0, goalDiff = 0, goalsFor = 0;
    bool operator==(const Figures&) const = default;
};

// Three points for a win, one for a draw, counted match by match.
QMap<QString, Figures> count(const Season& s, int maxRound = 999)
{
    QMap<QString, Figures> t;
    // operator[] inserts a zeroed entry, so a team without a game up to maxRound still has its row
    // in the map.
    for (const QString& team : s.teams)
        t[team];
    for (const Season::Game& g : s.games) {
        if (g.round > maxRound)
            continue;
        // Game numbers teams from 1 and the list starts at 0: home 1 is s.teams[0]. Both names are
        // already keys, so these lookups insert nothing.
        Figures& h = t[s.teams[g.home - 1]];
        Figures& a = t[s.teams[g.away - 1]];
        ++h.played;
        ++a.played;
        h.goalsFor += g.hs;
        a.goalsFor += g.as;
        h.goalDiff += g.hs - g.as;
        a.goalDiff += g.as - g.hs;
        // A 2-1 gives h 3 and a 0; a 1-1 gives each side 1.
        h.points += g.hs > g.as ? 3 : g.hs == g.as ? 1 : 0;
        a.points += g.as > g.hs ? 3 : g.hs == g.as ? 1 : 0;
    }
    return t;
}

QMap<QString, Figures> computed(const LeagueTableResult& r)
{
    QMap<QString, Figures> t;
    // The rows hold tenths, so 860 becomes 86 points. The integer division would drop a half
    // point, which is harmless here because count() yields whole figures only.
    for (const StandingRow& s : r.rows)
        t[s.team] = {s.played, s.points10 / 10, s.goalDiff10() / 10, s.goalsFor10 / 10};
    return t;
}

QStringList seasonFiles()
{
    // entryList returns bare names, hence filePath below. A missing folder yields an empty list
    // rather than an error.
    QDir dir(testutil::fixturesDir() + "/football");
    QStringList out;
    for (const QString& f : dir.entryList({"*.json"}, QDir::Files, QDir::Name))
        out << dir.filePath(f);
    return out;
}

}  // namespace

TEST(RealSeasons, FinalTablesMatchAnIndependentCount)
{
    const QStringList files = seasonFiles();
    // Without a minimum, an empty list would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_GE(files.size(), 11);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const Season s = readSeason(file);
        ASSERT_GE(s.teams.size(), 18);
        // A new database for each file keeps one season's teams and results out of the next.
        LeagueDb L;
        loadSeason(L, s);

        const LeagueTableResult r = maakcursor2(L.db);
        ASSERT_EQ(int(r.rows.size()), s.teams.size());
        EXPECT_EQ(computed(r), count(s));
        EXPECT_FALSE(r.footnote);
        for (size_t i = 1; i < r.rows.size(); ++i) {
            // Equal points are allowed, and the order among level teams is not checked here, but
            // positions still run on without sharing.
            EXPECT_GE(r.rows[i - 1].points10, r.rows[i].points10);
            EXPECT_EQ(r.rows[i].position, int(i) + 1);
        }
        // The cursor in its tag order is the same table.
        dbf::Table& cur = L.db.table("cursor2");
        int pos = 0;
        for (int rec : cur.records()) {
            // pos is still the zero-based row index here; the next check increments it, so row 0
            // must carry curpos 1.
            EXPECT_EQ(cur.row(rec).str("curteam"), r.rows[size_t(pos)].team);
            EXPECT_EQ(cur.row(rec).integer("curpos"), ++pos);
        }

        // Halfway, by round.
        const int half = int(s.teams.size()) - 1;
        // With 18 teams half is 17, the rounds a team needs to meet each other team once.
        EXPECT_EQ(computed(maakcursor2(L.db, LeagueFilter::upToRound(half))), count(s, half));

        // Home and away add up to the total.
        const QMap<QString, Figures> home = computed(maakcursor3(L.db));
        const QMap<QString, Figures> away = computed(maakcursor4(L.db));
        for (const QString& team : s.teams) {
            // A team missing from a map reads as zeros, so a lost row shows up as a wrong sum. The
            // total comes from count(), not from the Total table.
            const Figures h = home[team], a = away[team], t = count(s)[team];
            EXPECT_EQ(h.played + a.played, t.played);
            EXPECT_EQ(h.points + a.points, t.points);
            EXPECT_EQ(h.goalsFor + a.goalsFor, t.goalsFor);
        }
    }
}

TEST(RealSeasons, WellKnownFigures)
{
    const struct {
        const char* file;
        const char* champion;
        int points, goalsFor, goalsAgainst;
        const char* second;
        int secondPoints;
    } seasons[] = {
        {"2013-14_en.1.json", "Manchester City", 86, 102, 37, "Liverpool FC", 84},
        {"2015-16_en.1.json", "Leicester City", 81, 68, 36, "Arsenal FC", 71},
        {"2017-18_en.1.json", "Manchester City", 100, 106, 27, "Manchester United", 81},
        {"2018-19_en.1.json", "Manchester City", 98, 95, 23, "Liverpool FC", 97},
        {"2019-20_en.1.json", "Liverpool FC", 99, 85, 33, "Manchester City", 81},
        {"2023-24_de.1.json", "Bayer 04 Leverkusen", 90, 89, 24, "VfB Stuttgart", 73},
        {"2023-24_en.2.json", "Leicester City FC", 97, 89, 41, "Ipswich Town FC", 96},
        {"2023-24_nl.1.json", "PSV", 91, 111, 21, "Feyenoord Rotterdam", 84},
    };
    for (const auto& c : seasons) {
        SCOPED_TRACE(c.file);
        LeagueDb L;
        loadSeason(L, readSeason(testutil::fixturesDir() + "/football/" + c.file));
        maakcursor2(L.db);
        dbf::Table& cur = L.db.table("cursor2");
        // Nothing seeks first: the checks rely on the cursor standing on the leader after
        // maakcursor2, and skip() then moves to the runner-up.
        EXPECT_EQ(cur.str("curteam"), c.champion);
        EXPECT_EQ(cur.integer("curpun"), c.points);
        EXPECT_EQ(cur.integer("curvoo"), c.goalsFor);
        EXPECT_EQ(cur.integer("curteg"), c.goalsAgainst);
        EXPECT_EQ(cur.integer("cursaldo"), c.goalsFor - c.goalsAgainst);
        cur.skip();
        EXPECT_EQ(cur.str("curteam"), c.second);
        EXPECT_EQ(cur.integer("curpun"), c.secondPoints);
    }
    // Leverkusen went through the Bundesliga season unbeaten.
    LeagueDb L;
    loadSeason(L, readSeason(testutil::fixturesDir() + "/football/2023-24_de.1.json"));
    maakcursor2(L.db);
    dbf::Table& cur = L.db.table("cursor2");
    // These agree with the table above: 28 wins and 6 draws make 28 * 3 + 6 = 90 points, and 28 +
    // 6 + 0 = 34 matches.
    EXPECT_EQ(cur.integer("curwin"), 28);
    EXPECT_EQ(cur.integer("curgel"), 6);
    EXPECT_EQ(cur.integer("curver"), 0);
    EXPECT_EQ(cur.integer("curaant"), 34);
}
