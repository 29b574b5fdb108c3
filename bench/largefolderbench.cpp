// The main road on the large generated data folder (gendata): a change of league in the main
// window (the matrix and the three league tables), the all-leagues loop of maakcursor2 over both
// lists, and the export of every league.
//   largefolderbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "data/leaguefile.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

namespace {

QString g_folder;

class SilentChooser : public FileChooser {
public:
    QString dir;
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString folder(const QString&, const QString&) override { return dir; }
};

struct Context : benchstart::Started {
    Context() : Started(g_folder) {}
};

Context& context()
{
    static Context c;
    return c;
}

// A change of league in the main window between two 24-team leagues of the open list: the
// matrix and the total, home and away tables are rebuilt.
void BM_ChangeOfLeague24Teams(benchmark::State& state)
{
    Context& c = context();
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    MainWindow w(c.db);
    w.show();
    QApplication::processEvents();
    // Combo positions of the 24-team leagues of the open list.
    std::vector<int> positions;
    dbf::Table& list = c.db.competities();
    int pos = 0;
    list.scan([&](const dbf::Row& r) {
        auto t = dbf::Table::open(c.db.tablePath(QString::number(r.integer(QStringLiteral("nId")))));
        if (t->recCount() == 24)
            positions.push_back(pos);
        ++pos;
    });
    if (positions.size() < 2) {
        state.SkipWithError("fewer than two 24-team leagues in the active list");
        return;
    }
    QComboBox* combo = w.findChild<QComboBox*>();
    size_t i = 0;
    for (auto _ : state) {
        const int at = positions[i++ % 2];
        list.goTop();
        list.skip(at);
        w.rebuild();
        benchmark::DoNotOptimize(c.db.nAantalTeams);
    }
    state.counters["teams"] = c.db.nAantalTeams;
    (void)combo;
}
BENCHMARK(BM_ChangeOfLeague24Teams)->Unit(benchmark::kMillisecond);

// Every league of both lists, as the history reports walk them: each list open under the name
// `competities` in turn, every league's table opened as sfile and its total table built.
void BM_AllLeaguesMaakcursor2(benchmark::State& state)
{
    Context& c = context();
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    int built = 0;
    for (auto _ : state) {
        built = 0;
        for (bool archived : {false, true}) {
            c.db.openTable(tabledefs::kLeagueListOpenName,
                           c.db.tablePath(archived ? QStringLiteral("archief") : QStringLiteral("competities")),
                           tabledefs::kSlotLeagueList);
            c.db.bArchief = archived;
            dbf::Table& list = c.db.competities();
            for (int rec : list.records()) {
                list.go(rec);
                const int id = list.integer(QStringLiteral("nId"));
                c.db.openTable(tabledefs::kLeagueOpenName, c.db.tablePath(QString::number(id)), tabledefs::kSlotLeague);
                c.db.nAantalTeams = c.db.sfile().recCount();
                const LeagueTableResult r = maakcursor2(c.db, LeagueFilter{});
                built += r.rows.empty() ? 0 : 1;
                benchmark::DoNotOptimize(r.rows.data());
            }
        }
    }
    c.db.openTable(tabledefs::kLeagueListOpenName, c.db.tablePath(QStringLiteral("competities")),
                   tabledefs::kSlotLeagueList);
    c.db.bArchief = false;
    state.counters["leagues"] = built;
}
BENCHMARK(BM_AllLeaguesMaakcursor2)->Unit(benchmark::kMillisecond)->Iterations(3);

// exportall over the open list and over the archive into one folder.
void BM_Exportall(benchmark::State& state)
{
    Context& c = context();
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    SilentChooser chooser;
    c.db.chooser = &chooser;
    for (auto _ : state) {
        QTemporaryDir out;
        chooser.dir = out.path();
        exportall(c.db);
        state.PauseTiming();
        state.counters["files"] = double(QDir(out.path()).entryList({"*.c_1"}, QDir::Files).size());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Exportall)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Widgets, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
