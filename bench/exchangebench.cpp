// League files: export and import of a 24-team season with events and line-ups, and the
// export of every league of the large generated data folder.
#include "../tests/exchange/seasonbuilder.h"
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "data/database.h"
#include "data/leaguefile.h"
#include "data/leaguelists.h"
#include "data/tablestore.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QString kSeason = QStringLiteral(TABULON_FIXTURES "/football/2023-24_en.2.json");

// A data folder with every table open, as at start.
struct Folder {
    QTemporaryDir tmp;
    Database db;
    Folder()
    {
        const QString start = tmp.filePath("start"), data = tmp.filePath("data");
        QDir().mkpath(start);
        QDir().mkpath(data);
        QFile ini(start + "/database.ini");
        ini.open(QIODevice::WriteOnly);
        ini.write(data.toUtf8());
        ini.close();
        registry::setSettingsFile(tmp.filePath("registry.ini"));
        db.startDir = start;
        if (!tabellen(db))
            qFatal("no data folder");
    }
    void setIdnr(int id)
    {
        db.goProgramRow();
        db.initfile().replace("idnr", id);
    }
    void current(int id)
    {
        dbf::Table& list = db.competities();
        for (int rec : list.records())
            if (list.row(rec).integer("nId") == id)
                list.go(rec);
        db.openTable("sfile", db.tablePath(QString::number(id)), 2);
    }
};

// The 24-team Championship season written once as a league file.
struct SeasonFile {
    Folder folder;
    QString file;
    qint64 events = 0, lineups = 0;
    SeasonFile()
    {
        folder.setIdnr(1);
        seasonbuilder::addSeason(folder.db, kSeason, 1);
        folder.current(1);
        events = folder.db.dreg().recCount();
        lineups = folder.db.table("detailsspe").recCount();
        exportLeague(folder.db, 2, folder.tmp.path());
        file = folder.tmp.filePath(leagueFileName(folder.db.competities().str("cNaam")));
    }
};

SeasonFile& season()
{
    static SeasonFile s;
    return s;
}

void BM_ExportSeason(benchmark::State& state)
{
    SeasonFile& s = season();
    const QString out = s.folder.tmp.filePath("out");
    QDir().mkpath(out);
    for (auto _ : state)
        exportLeague(s.folder.db, 2, out);
    state.counters["bytes"] = double(QFileInfo(s.file).size());
    state.counters["events"] = double(s.events);
    state.counters["lineups"] = double(s.lineups);
}
BENCHMARK(BM_ExportSeason)->Unit(benchmark::kMillisecond);

// Each import goes into a fresh data folder (made with the clock stopped), as a user's does.
void BM_ImportSeason(benchmark::State& state)
{
    const QString file = season().file;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        state.ResumeTiming();
        if (!importLeague(folder->db, 2, file))
            state.SkipWithError("import refused");
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportSeason)->Unit(benchmark::kMillisecond)->Iterations(10);

// Every league of the open list of the large generated data folder: the active list, then the
// archive.
QString g_folder;

void exportAllOf(benchmark::State& state, bool archive)
{
    benchstart::StartFolder start(g_folder);
    Database db;
    benchstart::QuietPrompter prompter;
    if (!start.start(db, prompter)) {
        state.SkipWithError("start-up failed");
        return;
    }
    if (archive)
        openarchief(db);
    dbf::Table& list = db.competities();
    list.goTop();
    db.openTable("sfile", db.tablePath(QString::number(list.integer("nId"))), 2);

    struct Chooser : FileChooser {
        QTemporaryDir out;
        QString openFile(const QString&, const QString&, const QString&) override { return {}; }
        QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
        QString folder(const QString&, const QString&) override { return out.path(); }
    } chooser;
    db.chooser = &chooser;
    for (auto _ : state)
        exportall(db);
    qint64 bytes = 0;
    for (const QFileInfo& fi : QDir(chooser.out.path()).entryInfoList(QDir::Files))
        bytes += fi.size();
    state.counters["leagues"] = list.count();
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["events"] = double(db.dreg().recCount());
    state.counters["lineups"] = double(db.table("detailsspe").recCount());

    // One league out of the whole folder: the match tables of every league are read.
    QElapsedTimer one;
    one.start();
    exportLeague(db, 2, chooser.out.path());
    state.counters["one_league_ms"] = double(one.nsecsElapsed()) / 1e6;
}

void BM_ExportAllActive(benchmark::State& state) { exportAllOf(state, false); }
void BM_ExportAllArchive(benchmark::State& state) { exportAllOf(state, true); }
BENCHMARK(BM_ExportAllActive)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ExportAllArchive)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

//   exchangebench [data folder] [benchmark flags]
// The large data folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data-exchange and
// is generated when it holds no tables.
int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-bench-data-exchange"));
}
