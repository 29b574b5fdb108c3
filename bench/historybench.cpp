// The History reports on the large generated data folder (gendata): the all-time table, the
// goals ranking across leagues, the head-to-head of two teams with match details over both
// lists, the players report and the champions, each computed as its button computes it (without
// the save dialog). The peak memory after start-up and after the reports is reported beside.
//   historybench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables. The reports only read it.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "history/alltime.h"
#include "history/champions.h"
#include "history/histstat.h"
#include "history/meetings.h"
#include "history/playersreport.h"
#include "history/reportframe.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QString g_folder;

double peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss);
}

struct Context : benchstart::Started {
    double startPeak = 0;
    Context() : Started(g_folder) { startPeak = peakKb(); }
};

Context& context()
{
    static Context c;
    return c;
}

// The shared context, or null after the benchmark is marked as skipped when start-up failed.
Context* started(benchmark::State& state)
{
    Context& c = context();
    if (c.ok)
        return &c;
    state.SkipWithError("start-up failed");
    return nullptr;
}

void counters(benchmark::State& state, Context& c)
{
    state.counters["peak_start_kb"] = c.startPeak;
    state.counters["peak_now_kb"] = peakKb();
}

void BM_AllTimeTable(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    size_t rows = 0;
    for (auto _ : state) {
        reportframe::ProgressRun progress(c.db, QStringLiteral("Calculating standings..."));
        const auto t = alltime::compute(c.db, {}, &progress);
        rows = t.size();
        benchmark::DoNotOptimize(t.data());
    }
    state.counters["teams"] = double(rows);
    counters(state, c);
}
BENCHMARK(BM_AllTimeTable)->Unit(benchmark::kMillisecond);

void BM_GoalsRanking(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    size_t rows = 0;
    for (auto _ : state) {
        reportframe::ProgressRun progress(c.db, QStringLiteral("Calculating..."));
        const auto r = histrank::compute(c.db, 1, {}, &progress);
        rows = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["players"] = double(rows);
    state.counters["events"] = double(c.db.dreg().recCount());
    counters(state, c);
}
BENCHMARK(BM_GoalsRanking)->Unit(benchmark::kMillisecond);

void BM_YellowCardsRankingWithTeamFilter(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    const reportframe::Filters f{reportframe::WordFilter(), reportframe::WordFilter(QStringLiteral("a"))};
    for (auto _ : state) {
        const auto r = histrank::compute(c.db, 3, f);
        benchmark::DoNotOptimize(r.data());
    }
    counters(state, c);
}
BENCHMARK(BM_YellowCardsRankingWithTeamFilter)->Unit(benchmark::kMillisecond);

void BM_HeadToHead(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    meetings::Options o;
    // The first two teams of the first league.
    const auto leagues = leaguewalk::leagues(c.db);
    const auto first = dbf::Table::open(leaguewalk::leagueTableFile(c.db, leagues.front().id));
    const QStringList teams = reportframe::teamNames(*first);
    o.teamA = teams.value(0);
    o.teamB = teams.value(1);
    o.combine = true;
    int matches = 0;
    size_t rows = 0;
    for (auto _ : state) {
        const auto r = meetings::compute(c.db, o);
        matches = r.summary.matches;
        rows = r.curhis1.size();
        benchmark::DoNotOptimize(r.curhis1.data());
    }
    state.counters["meetings"] = matches;
    state.counters["rows"] = double(rows);
    counters(state, c);
}
BENCHMARK(BM_HeadToHead)->Unit(benchmark::kMillisecond);

void BM_PlayersReport(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    size_t rows = 0;
    for (auto _ : state) {
        const auto r = playersreport::compute(c.db, {}, playersreport::Order::Played);
        rows = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["players"] = double(rows);
    state.counters["lineups"] = double(c.db.table(QStringLiteral("detailsspe")).recCount());
    counters(state, c);
}
BENCHMARK(BM_PlayersReport)->Unit(benchmark::kMillisecond);

void BM_Champions(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    size_t rows = 0;
    for (auto _ : state) {
        const auto r = champions::compute(c.db, champions::Kind::Champions, {}, champions::Order::Result);
        rows = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["leagues"] = double(rows);
    counters(state, c);
}
BENCHMARK(BM_Champions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
