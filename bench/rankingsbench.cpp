// The player rankings on the large generated data folder (gendata): maakcursor5 for a 24-team
// season of real results with generated events (computed only, and written into the nine
// cursors, cumulative and per team), the referee list, and the change of league in the main
// window with and without the Statistics sub-pages and their rankings step.
//   rankingsbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "stats/rankings.h"
#include "stats/refereestats.h"
#include "stats/statisticspage.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

QString g_folder;

struct Context : benchstart::Started {
    std::vector<int> positions;  // list positions of the 24-team leagues of the open list
    Context() : Started(g_folder)
    {
        if (!ok)
            return;
        dbf::Table& list = db.competities();
        int pos = 0;
        list.scan([&](const dbf::Row& r) {
            auto t = dbf::Table::open(db.tablePath(QString::number(r.integer(QStringLiteral("nId")))));
            if (t->recCount() == 24)
                positions.push_back(pos);
            ++pos;
        });
    }
    // The league at list position `pos` current, its table open as sfile.
    void makeCurrent(int pos)
    {
        dbf::Table& list = db.competities();
        list.goTop();
        list.skip(pos);
        db.openTable(tabledefs::kLeagueOpenName, db.tablePath(QString::number(list.integer(QStringLiteral("nId")))),
                     tabledefs::kSlotLeague);
        db.nAantalTeams = db.sfile().recCount();
    }
};

Context& context()
{
    static Context c;
    return c;
}

bool ready(benchmark::State& state, Context& c)
{
    if (!c.ok)
        state.SkipWithError("start-up failed");
    else if (c.positions.size() < 2)
        state.SkipWithError("fewer than two 24-team leagues in the active list");
    else
        return true;
    return false;
}

void counters(benchmark::State& state, const rankings::Result& r)
{
    size_t rows = 0;
    for (const rankings::Ranking& k : r.lists)
        rows += k.rows.size();
    state.counters["ranking rows"] = double(rows);
    state.counters["events"] = double(r.events.size());
}

// The rows alone, as the web export and the history reports may take them.
void BM_ComputeRankings24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    c.makeCurrent(c.positions[0]);
    rankings::Options o;
    o.cumulative = state.range(0) != 0;
    rankings::Result r;
    for (auto _ : state) {
        r = rankings::computeRankings(c.db, o);
        benchmark::DoNotOptimize(r.events.data());
    }
    counters(state, r);
}
BENCHMARK(BM_ComputeRankings24)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// maakcursor5: the rows and the nine cursors with their tags, the first row of each current.
void BM_Maakcursor5_24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    c.makeCurrent(c.positions[0]);
    rankings::Options o;
    o.cumulative = state.range(0) != 0;
    if (state.range(1) != 0)
        o.team = c.db.sfile().row(3).str(QStringLiteral("Team")).trimmed();
    rankings::Result r;
    for (auto _ : state) {
        r = maakcursor5(c.db, o);
        benchmark::DoNotOptimize(r.events.data());
    }
    counters(state, r);
}
BENCHMARK(BM_Maakcursor5_24)
    ->ArgNames({"cumulative", "team"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_Curarb24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    c.makeCurrent(c.positions[0]);
    size_t rows = 0;
    for (auto _ : state)
        rows = refereestats::buildCurarb(c.db).size();
    state.counters["referees"] = double(rows);
}
BENCHMARK(BM_Curarb24)->Unit(benchmark::kMillisecond);

// A change of league in the main window between two 24-team leagues, the Results page shown:
// the whole rebuild; with the Statistics sub-pages (arg 1) it ends with the player rankings.
void BM_ChangeOfLeague24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    PageHooks hooks;
    if (state.range(0) != 0)
        addStatisticsPages(c.db, hooks);
    MainWindow w(c.db, QString(), std::move(hooks));
    w.show();
    QApplication::processEvents();
    dbf::Table& list = c.db.competities();
    size_t i = 0;
    for (auto _ : state) {
        list.goTop();
        list.skip(c.positions[i++ % 2]);
        w.rebuild();
        benchmark::DoNotOptimize(c.db.nAantalTeams);
    }
    state.counters["teams"] = c.db.nAantalTeams;
}
BENCHMARK(BM_ChangeOfLeague24)->ArgName("rankings")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same with the "Goals and cards" sub-page shown: its activation rebuilds the rankings once
// more and fills its team filter.
void BM_ChangeOfLeague24GoalsShown(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    PageHooks hooks;
    addStatisticsPages(c.db, hooks);
    MainWindow w(c.db, QString(), std::move(hooks));
    w.show();
    w.pageFrame()->setCurrentIndex(MainWindow::Statistics);
    QApplication::processEvents();
    dbf::Table& list = c.db.competities();
    size_t i = 0;
    for (auto _ : state) {
        list.goTop();
        list.skip(c.positions[i++ % 2]);
        w.rebuild();
        benchmark::DoNotOptimize(c.db.nAantalTeams);
    }
}
BENCHMARK(BM_ChangeOfLeague24GoalsShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Widgets, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
