// Deleting a team of a 24-team season of the large generated data folder and adding one again,
// with the season's events and line-ups, in the running program's tables.
//   teamchangebench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-teamchange-bench and is generated
// when it holds no tables. The benchmark changes the leagues of that folder: each round takes
// another 24-team season, whose middle team loses its results and matches.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "data/database.h"
#include "league/teamchange.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

QString g_folder;

class YesPrompter : public benchstart::QuietPrompter {
public:
    bool ask(const QString&, const QString&, bool) override { return true; }
};

struct Context {
    benchstart::StartFolder start{g_folder};
    YesPrompter prompter;
    SystemClock clock;
    Database db;
    bool ok = false;
    std::vector<int> leagues;  // list rows of the 24-team seasons
    Context()
    {
        db.clock = &clock;
        ok = start.start(db, prompter);
        if (!ok)
            return;
        dbf::Table& list = db.competities();
        for (int rec : list.records()) {
            auto t = dbf::Table::open(db.tablePath(QString::number(list.row(rec).integer(QStringLiteral("nId")))));
            if (t->recCount() == 24)
                leagues.push_back(rec);
        }
    }
};

void BM_DeleteAndAddTeamOf24(benchmark::State& state)
{
    static Context c;
    if (!c.ok || c.leagues.empty()) {
        state.SkipWithError("start-up failed or no 24-team season in the active list");
        return;
    }
    size_t i = 0;
    double deleteMs = 0, addMs = 0;
    int rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.db.competities().go(c.leagues[i++ % c.leagues.size()]);
        const int id = c.db.competities().integer(QStringLiteral("nId"));
        c.db.openTable(QStringLiteral("sfile"), c.db.tablePath(QString::number(id)), 2);
        c.db.nAantalTeams = c.db.sfile().recCount();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (teamchange::deleteTeam(c.db, 12) != teamchange::Outcome::Done) {
            state.SkipWithError("delete failed");
            break;
        }
        deleteMs += double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        if (teamchange::addTeam(c.db, QStringLiteral("Bench United"), QStringLiteral("BEN"), 12)
            != teamchange::Outcome::Done) {
            state.SkipWithError("add failed");
            break;
        }
        addMs += double(timer.nsecsElapsed()) / 1e6;
        ++rounds;
    }
    state.counters["delete_ms"] = rounds ? deleteMs / rounds : 0;
    state.counters["add_ms"] = rounds ? addMs / rounds : 0;
    state.counters["seasons"] = double(c.leagues.size());
}
BENCHMARK(BM_DeleteAndAddTeamOf24)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-teamchange-bench"));
}
