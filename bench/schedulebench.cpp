// The match schedule: the round assignment's OK on a 24-team league meeting four times (both
// parts of the schedule, every date, kick-off and period written), and a match date changed in
// every league of the large generated data folder.
//   schedulebench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-schedule-bench-data and is
// generated when it holds no tables; the date change is undone by the next iteration.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/datetext.h"
#include "base/services.h"
#include "data/database.h"
#include "data/leaguelists.h"
#include "data/schedule.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "schedules/matchdates.h"
#include "schedules/roundassignment.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

namespace {

QString g_folder;

// A fresh data folder holding one league of 24 teams on the built-in template 24, four meetings.
struct FreshLeague {
    QTemporaryDir data;
    std::unique_ptr<benchstart::StartFolder> start;
    benchstart::QuietPrompter prompter;
    SystemClock clock;
    Database db;
    bool ok = false;
    FreshLeague()
    {
        start = std::make_unique<benchstart::StartFolder>(data.path());
        db.clock = &clock;
        if (!start->start(db, prompter))
            return;
        const int id = newLeagueId(db);
        {
            auto t = dbf::Table::create(db.tablePath(QString::number(id)), tabledefs::teamTableSchema(24));
            for (int i = 1; i <= 24; ++i)
                t->append({{QStringLiteral("Team"), QStringLiteral("Team %1").arg(i)}, {QStringLiteral("schemanr"), i}});
        }
        tabledefs::Values row = leaguelists::newLeagueSettingsRow(id, tablestore::readProgramValues(db), true);
        row += {{QStringLiteral("schemanr"), 24}, {QStringLiteral("halfdubbel"), 4}};
        db.initfile().append(row);
        db.competities().append({{QStringLiteral("cNaam"), QStringLiteral("Groot")}, {QStringLiteral("nId"), id}});
        db.competities().goBottom();
        db.openTable(tabledefs::kLeagueOpenName, db.tablePath(QString::number(id)), tabledefs::kSlotLeague);
        db.nAantalTeams = 24;
        schemastart(db);
        ok = true;
    }
};

void BM_RoundAssignmentOk24TeamsBothParts(benchmark::State& state)
{
    FreshLeague f;
    if (!f.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    roundassignment::Opening o = roundassignment::open(f.db);
    roundassignment::Input in;
    in.positions = o.positions;
    std::reverse(in.positions.begin(), in.positions.end());
    for (int i = 0; i < 24; ++i)
        in.kickoffs << QStringLiteral("1430");
    for (int r = 1; r <= roundassignment::kMaxRounds; ++r)
        in.dates << datetext::longText(f.db, QDate(2024, 8, 1).addDays(7 * r));
    in.overwriteDate = in.overwriteTime = in.applyPeriod = true;
    in.bounds = o.bounds;
    in.bounds[0].value = 23;
    roundassignment::spinners(in.bounds, o.frame.N);
    int flip = 0;
    for (auto _ : state) {
        // Each pass moves the teams, so that every round and date changes.
        in.positions.move(0, 23);
        in.defaultKickoff = (++flip % 2) ? QStringLiteral("2000") : QStringLiteral("1500");
        roundassignment::apply(f.db, in);
    }
    state.counters["rounds"] = o.frame.N;
}
BENCHMARK(BM_RoundAssignmentOk24TeamsBothParts)->Unit(benchmark::kMillisecond);

struct LargeFolder : benchstart::Started {
    LargeFolder() : Started(g_folder) {}
};

void BM_ChangeDateAllLeaguesLargeFolder(benchmark::State& state)
{
    LargeFolder c;
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    // The busiest match day of the open list's leagues.
    QSet<int> listed;
    c.db.competities().scan([&](const dbf::Row& r) { listed.insert(r.integer(QStringLiteral("nId"))); });
    QHash<QDate, int> days;
    c.db.details().scan([&](const dbf::Row& r) {
        if (listed.contains(r.integer(QStringLiteral("competitie"))))
            ++days[r.date(QStringLiteral("datum"))];
    });
    QDate busiest;
    for (auto it = days.cbegin(); it != days.cend(); ++it)
        if (it.key().isValid() && (!busiest.isValid() || it.value() > days.value(busiest)))
            busiest = it.key();
    matchdates::Request r;
    r.choice = matchdates::Choice::AllLeagues;
    r.oldDate = busiest;
    r.newDate = QDate(1901, 1, 1);
    int moved = 0;
    for (auto _ : state) {
        moved = matchdates::apply(c.db, r);
        std::swap(r.oldDate, r.newDate);
    }
    if (r.oldDate != busiest)  // an odd number of passes: put the day back
        matchdates::apply(c.db, r);
    state.counters["leagues"] = c.db.competities().count();
    state.counters["matches"] = moved;
    state.counters["rows"] = c.db.details().count();
}
BENCHMARK(BM_ChangeDateAllLeaguesLargeFolder)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Widgets, g_folder, QStringLiteral("/tmp/tabulon-schedule-bench-data"));
}
