#pragma once
// A league for the chart and record tests: its results, match rows and events are written one by
// one, so that each test shows the case it checks.
#include "charts/chartseries.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "fakes.h"
#include "testdb.h"

#include <QDate>

#include <gtest/gtest.h>

namespace chartsfixture {

// Random numbers that are the low end of the range plus a counter, so that every drawn value
// is known and differs from the last.
class CountingColours : public chartseries::ColourSource {
public:
    int next = 0;
    QList<QPair<int, int>> ranges;
    int between(int lo, int hi) override
    {
        ranges.append({lo, hi});
        return lo + next++;
    }
};

class ChartsTest : public ::testing::Test {
protected:
    // A league of the given teams made current, its settings row current in initfile.
    void league(const QStringList& teams, const tabledefs::Values& settings = {})
    {
        t.db.clock = &clock;
        id = testdb::createLeague(t.db, "Premier League", teams, false, settings);
        testdb::openLeague(t.db, id);
        t.db.goLeagueRow(id);
    }
    // The result of home against away (away code above 25: a second-part match).
    void score(int home, int away, const char* h, const char* a)
    {
        const bool second = away > 25;
        const auto f = tabledefs::scoreFields(second ? away - 25 : away, second);
        t.db.sfile().go(home);
        t.db.sfile().replace({{f.first, QString::fromLatin1(h)}, {f.second, QString::fromLatin1(a)}});
    }
    void match(int team1, int team2, const QDate& date, int round = 1, int spectators = 0)
    {
        t.db.details().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"datum", date},
                               {"speelronde", round}, {"toeschouw", spectators}});
    }
    void event(int team1, int team2, int minute, int added, const char* kind, int side, const char* score = "",
               const char* player = "Jan")
    {
        t.db.dreg().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"minuut", minute},
                            {"minuutbles", added}, {"soort", kind}, {"speler", player}, {"thuisuit", side},
                            {"doelpunt", score}});
    }
    // A chart choice of the given subject and teams, every series shown.
    static chartseries::Choices choose(int subject, std::array<int, 3> teams, std::array<int, 5> bounds = {15, 30, 45, 60, 75})
    {
        chartseries::Choices c;
        c.subject = subject;
        c.teams = teams;
        c.bounds = bounds;
        return c;
    }
    // The values of series s (0..2) over the rows.
    static std::vector<int> values(const chartseries::Drawing& d, int s)
    {
        std::vector<int> v;
        for (const auto& r : d.rows)
            v.push_back(r.chart[size_t(s)]);
        return v;
    }

    testdb::TestDb t;
    FixedClock clock{QDate(2024, 6, 1)};
    CountingColours colours;
    int id = 0;
};

}  // namespace chartsfixture
