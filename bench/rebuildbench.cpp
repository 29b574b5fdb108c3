// The main window's rebuild after a change of league: a data folder with every real season of
// the shared fixtures as a league (results, match rows), and the league combo switching between
// the 24-team English Championship 2023/24 and another league. Measured: one change of league
// (the whole rebuild with the re-activation of the Results page), and the matrix builders alone.
#include "benchmain.h"
#include "../tests/mainwindow/seasonfixture.h"

#include "base/services.h"
#include "data/database.h"
#include "data/tablestore.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/resultsmatrix.h"
#include "mainwindow/results/resultspage.h"
#include "platform/registry.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kCopies = 10;

struct Folder {
    QTemporaryDir tmp;
    Database db;
    SystemClock clock;
    int championshipIndex = -1;  // position in the league combo
    int otherIndex = -1;

    Folder()
    {
        const QString start = tmp.filePath(QStringLiteral("start"));
        const QString data = tmp.filePath(QStringLiteral("data"));
        QDir().mkpath(start);
        QDir().mkpath(data);
        QFile ini(QDir(start).filePath(QStringLiteral("database.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write(data.toUtf8());
        ini.close();
        registry::setSettingsFile(tmp.filePath(QStringLiteral("registry.ini")));
        db.startDir = start;
        db.clock = &clock;
        if (!tabellen(db))
            qFatal("no data folder");
        const QDir fixtures(QStringLiteral(TABULON_FIXTURES "/football"));
        const QStringList files = fixtures.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        // Every season ten times over: a hundred-odd leagues with their match rows.
        for (int copy = 0; copy < kCopies; ++copy) {
            for (const QString& f : files) {
                const season::Season s = season::read(fixtures.filePath(f));
                if (s.teams.size() < 2 || s.teams.size() > 24)
                    continue;
                const int id = season::createLeague(db, s.name, s.teams, {{"textschema", 5}});
                // The last rounds stay unplayed, so that part of the cells look up their match row.
                season::enter(db, id, s, int(s.teams.size()) * 2 - 8);
                const int index = db.competities().count() - 1;
                if (s.teams.size() == 24 && championshipIndex < 0)
                    championshipIndex = index;
                else if (otherIndex < 0)
                    otherIndex = index;
            }
        }
        db.competities().goTop();
    }
};

Folder& folder()
{
    static Folder f;
    return f;
}

void BM_ChangeOfLeague(benchmark::State& state)
{
    Folder& f = folder();
    MainWindow w(f.db);
    w.show();
    QApplication::processEvents();
    QComboBox* combo = w.leagueCombo();
    for (auto _ : state) {
        state.PauseTiming();
        emit combo->activated(f.otherIndex);
        state.ResumeTiming();
        emit combo->activated(f.championshipIndex);
        benchmark::DoNotOptimize(w.resultsPage()->matrixInfo().n);
    }
    if (w.resultsPage()->matrixInfo().n != 24)
        state.SkipWithError("the Championship is not shown");
    state.counters["teams"] = w.resultsPage()->matrixInfo().n;
    state.counters["leagues"] = f.db.competities().count();
    state.counters["match rows"] = f.db.details().count();
}
BENCHMARK(BM_ChangeOfLeague)->Unit(benchmark::kMillisecond);

void BM_MatrixCursor24(benchmark::State& state)
{
    Folder& f = folder();
    f.db.competities().goTop();
    f.db.competities().skip(f.championshipIndex);
    int part = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(matrix::maakcursor(f.db, part).n);
}
BENCHMARK(BM_MatrixCursor24)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runWithWidgets(argc, argv);
}
