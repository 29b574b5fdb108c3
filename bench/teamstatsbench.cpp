// The statistics of one team on the large generated data folder (gendata): for a team of a
// 24-team season of real results with generated events and line-ups, the computation alone, the
// computation with its cursors, and the "Teams" sub-page's activation and change of team in the
// main window.
//   teamstatsbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "stats/statisticspage.h"
#include "teamstats/teamspage.h"
#include "teamstats/teamstats.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>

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
        if (position < 0)
            return;
        dbf::Table& list = db.competities();
        list.goTop();
        list.skip(position);
        db.openTable(tabledefs::kLeagueOpenName, db.tablePath(QString::number(list.integer(QStringLiteral("nId")))),
                     tabledefs::kSlotLeague);
        db.nAantalTeams = db.sfile().recCount();
    }
    QString team(int number) const { return db.sfile().row(number).str(QStringLiteral("Team")).trimmed(); }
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

void counters(benchmark::State& state, const teamstats::Result& r)
{
    state.counters["players"] = double(r.players.size());
    state.counters["counted"] = r.counted;
}

// The rows alone: the whole season's table and the team's statistics.
void BM_TeamStatsCompute24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    const QString team = c.team(int(state.range(0)));
    teamstats::Result r;
    for (auto _ : state) {
        const LeagueTableResult table = computeLeagueTable(c.db, LeagueTableKind::Total, LeagueFilter::all());
        r = teamstats::compute(c.db, team, table);
        benchmark::DoNotOptimize(r.players.data());
    }
    counters(state, r);
}
BENCHMARK(BM_TeamStatsCompute24)->ArgName("team")->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);

// vulstats: the rows written into curspel (with its fourteen tags), curspel2, laatste, eerste.
void BM_Vulstats24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    const QString team = c.team(1);
    const LeagueTableResult table = computeLeagueTable(c.db, LeagueTableKind::Total, LeagueFilter::all());
    teamstats::Result r;
    for (auto _ : state) {
        r = teamstats::vulstats(c.db, team, table);
        benchmark::DoNotOptimize(r.players.data());
    }
    counters(state, r);
}
BENCHMARK(BM_Vulstats24)->Unit(benchmark::kMillisecond);

// The sub-page shown in the main window: its activation (the list of teams, the whole season's
// table, vulstats and every grid and list filled), and a change of team in its list.
void BM_TeamsPage24(benchmark::State& state)
{
    Context& c = context();
    if (!ready(state, c))
        return;
    PageHooks hooks;
    addStatisticsPages(c.db, hooks);
    addTeamsPage(c.db, hooks);
    MainWindow w(c.db, QString(), std::move(hooks));
    w.show();
    w.pageFrame()->setCurrentIndex(MainWindow::Statistics);
    w.subPages(MainWindow::Statistics)->setCurrentIndex(2);
    QApplication::processEvents();
    // The 24-team league current, as the league chooser makes it.
    c.db.competities().goTop();
    c.db.competities().skip(c.position);
    w.rebuild();
    auto* page = qobject_cast<TeamsPage*>(w.subPages(MainWindow::Statistics)->widget(2));
    if (!page) {
        state.SkipWithError("no Teams sub-page");
        return;
    }
    const bool change = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        if (change) {
            page->teamList()->setCurrentIndex(i++ % 24);
            page->vulstats();
        } else {
            page->activate();
        }
        QApplication::processEvents();
    }
    counters(state, page->result());
}
BENCHMARK(BM_TeamsPage24)->ArgName("changeteam")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Widgets, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
