// The League sub-page on the large generated data folder (gendata), in a 24-team season: the
// records alone, each chart builder, a chart drawn and saved as a PNG file, and the sub-page's
// whole activation (records and chart) in the main window.
//   chartsbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "charts/chartseries.h"
#include "charts/chartview.h"
#include "charts/leaguepage.h"
#include "charts/leaguerecords.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "stats/statisticspage.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

QString g_folder;

struct Context : benchstart::Started {
    int position = -1;  // list position of the first 24-team league of the open list
    Context() : Started(g_folder)
    {
        if (!ok)
            return;
        int pos = 0;
        db.competities().scan([&](const dbf::Row& r) {
            auto t = dbf::Table::open(db.tablePath(QString::number(r.integer(QStringLiteral("nId")))));
            if (position < 0 && t->recCount() == 24)
                position = pos;
            ++pos;
        });
        if (position >= 0) {
            dbf::Table& list = db.competities();
            list.goTop();
            list.skip(position);
            db.openTable(tabledefs::kLeagueOpenName,
                         db.tablePath(QString::number(list.integer(QStringLiteral("nId")))), tabledefs::kSlotLeague);
            db.nAantalTeams = db.sfile().recCount();
            db.goLeagueRow(db.currentLeagueId());
        }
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
    else if (c.position < 0)
        state.SkipWithError("no 24-team league in the active list");
    else
        return true;
    return false;
}

chartseries::Choices choicesFor(int subject)
{
    chartseries::Choices ch;
    ch.subject = subject;
    ch.teams = {1, 2, 3};
    return ch;
}

void BM_Records24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    size_t entries = 0;
    for (auto _ : state) {
        const LeagueTableResult table = maakcursor2(c.db, LeagueFilter::all());
        c.db.goLeagueRow(c.db.currentLeagueId());
        const leaguerecords::Records r = leaguerecords::compute(c.db, table.rows);
        entries = size_t(r.countedMatches);
    }
    state.counters["matches"] = double(entries);
}
BENCHMARK(BM_Records24)->Unit(benchmark::kMillisecond);

// maaklijn (2), maaklijn2 (6) and maaklijn3 (8) for three teams.
void BM_Series24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    auto random = chartseries::systemColours();
    const chartseries::Choices ch = choicesFor(int(state.range(0)));
    for (auto _ : state) {
        const chartseries::Drawing d = chartseries::build(c.db, ch, {-1, -1, -1}, *random);
        benchmark::DoNotOptimize(d.rows.data());
    }
}
BENCHMARK(BM_Series24)->ArgName("subject")->Arg(2)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

// A chart drawn anew in a kind and written as a PNG file of 760 by 480 pixels.
void BM_RenderAndSavePng(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    auto random = chartseries::systemColours();
    const chartseries::Drawing d = chartseries::build(c.db, choicesFor(2), {-1, -1, -1}, *random);
    QTemporaryDir dir;
    ChartView view;
    view.resize(760, 480);
    view.setKind(int(state.range(0)));
    bool ok = true;
    for (auto _ : state) {
        view.setDrawing(d);
        ok = view.savePicture(dir.filePath(QStringLiteral("chart.png"))) && ok;
    }
    if (!ok)
        state.SkipWithError("the picture was not written");
}
BENCHMARK(BM_RenderAndSavePng)->ArgName("kind")->Arg(5)->Arg(6)->Arg(11)->Arg(13)->Unit(benchmark::kMillisecond);

// The activation of the shown "League" sub-page: bounds, team boxes, chart, league table and
// records.
void BM_LeaguePageActivation24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    PageHooks hooks;
    addStatisticsPages(c.db, hooks);
    MainWindow w(c.db, QString(), std::move(hooks));
    w.show();
    w.subPages(MainWindow::Statistics)->setCurrentIndex(1);
    w.pageFrame()->setCurrentIndex(MainWindow::Statistics);
    QApplication::processEvents();
    auto* page = qobject_cast<LeaguePage*>(w.subPages(MainWindow::Statistics)->widget(1));
    if (!page) {
        state.SkipWithError("no League sub-page");
        return;
    }
    for (auto _ : state) {
        page->activate();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LeaguePageActivation24)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Widgets, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
