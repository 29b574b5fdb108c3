// A player's career figures and the histories of a player, a referee and a manager on the large
// generated data folder (about 1,000,000 events and 2,000,000 line-up rows over 300 leagues).
//   careersbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when it
// holds no tables. Nothing is written to it. The persons measured are those with the most
// events (player), refereed matches and matches as home manager.
#include "benchmain.h"
#include "benchstart.h"

#include "careers/careers.h"
#include "careers/personhistory.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QHash>

namespace {

QString g_folder;

struct Context {
    explicit Context(const QString& folder) : start(folder)
    {
        if (!start.ok)
            return;
        Database& db = start.db;
        player = busiest(db.dreg(), "speler");
        referee = busiest(db.details(), "scheids");
        manager = busiest(db.details(), "trainer1");
        // The tags the careers read through are built once, as in a running program: the first
        // figures and the first referee history after the start-up pay for them.
        QElapsedTimer timer;
        timer.start();
        careers::statistics(db, player);
        firstFigures = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        personhistory::arbstat(db, referee);
        firstReferee = double(timer.nsecsElapsed()) / 1e6;
    }
    static QString busiest(const dbf::Table& t, const char* field)
    {
        QHash<QString, int> n;
        const int f = t.fieldIndex(field);
        for (int rec = 1; rec <= t.recCount(); ++rec)
            ++n[t.row(rec).str(f)];
        QString best;
        int most = 0;
        for (auto it = n.cbegin(); it != n.cend(); ++it)
            if (!it.key().trimmed().isEmpty() && it.value() > most) {
                most = it.value();
                best = it.key();
            }
        return best;
    }
    benchstart::Started start;
    QString player, referee, manager;
    double firstFigures = 0, firstReferee = 0;  // milliseconds
};

Context& large()
{
    static Context c(g_folder);
    return c;
}

bool ready(benchmark::State& state)
{
    if (!large().start.ok) {
        state.SkipWithError("start-up failed");
        return false;
    }
    return true;
}

// What every move in the players grid of the Persons page computes.
void BM_PlayerCareerFigures(benchmark::State& state)
{
    if (!ready(state))
        return;
    Database& db = large().start.db;
    careers::Career c;
    for (auto _ : state) {
        c = careers::statistics(db, large().player);
        benchmark::DoNotOptimize(careers::figureTexts(c.figures));
    }
    state.counters["events"] = db.dreg().recCount();
    state.counters["lineups"] = db.table("detailsspe").recCount();
    state.counters["rows"] = double(c.curstat.size());
    state.counters["first_ms"] = large().firstFigures;
}
BENCHMARK(BM_PlayerCareerFigures)->Unit(benchmark::kMillisecond);

// The player's history window's computation, from the career the page holds.
void BM_PlayerHistory(benchmark::State& state)
{
    if (!ready(state))
        return;
    Database& db = large().start.db;
    const careers::Career c = careers::statistics(db, large().player);
    size_t leagues = 0;
    for (auto _ : state)
        leagues = careers::spelstat(db, c).curstat2.size();
    state.counters["leagues"] = double(leagues);
    state.counters["rows"] = double(c.curstat.size());
}
BENCHMARK(BM_PlayerHistory)->Unit(benchmark::kMillisecond);

// The same with the figures computed first, as a double click on a new row does.
void BM_PlayerHistoryWithFigures(benchmark::State& state)
{
    if (!ready(state))
        return;
    Database& db = large().start.db;
    for (auto _ : state)
        benchmark::DoNotOptimize(careers::spelstat(db, careers::statistics(db, large().player)).curstat2.size());
}
BENCHMARK(BM_PlayerHistoryWithFigures)->Unit(benchmark::kMillisecond);

void BM_RefereeHistory(benchmark::State& state)
{
    if (!ready(state))
        return;
    Database& db = large().start.db;
    personhistory::History h;
    for (auto _ : state)
        h = personhistory::arbstat(db, large().referee);
    state.counters["matches"] = double(h.curstat2.size());
    state.counters["leagues"] = double(h.curstat3.size());
    state.counters["first_ms"] = large().firstReferee;
}
BENCHMARK(BM_RefereeHistory)->Unit(benchmark::kMillisecond);

void BM_ManagerHistory(benchmark::State& state)
{
    if (!ready(state))
        return;
    Database& db = large().start.db;
    personhistory::History h;
    for (auto _ : state)
        h = personhistory::trastat(db, large().manager);
    state.counters["matches"] = double(h.curstat2.size());
    state.counters["leagues"] = double(h.curstat3.size());
}
BENCHMARK(BM_ManagerHistory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
