// League files: export and import of a 24-team season with events and line-ups, and the
// export of every league of a data folder of many seasons.
#include "../tests/exchange/seasonbuilder.h"

#include "common/services.h"
#include "data/database.h"
#include "data/leaguefile.h"
#include "data/tablestore.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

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
        tablestore::goProgramRow(db);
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

// Every league of a data folder of many seasons (each fixture season several times over).
void BM_ExportAll(benchmark::State& state)
{
    Folder f;
    const QStringList seasons = QDir(TABULON_FIXTURES "/football").entryList({"*.json"}, QDir::Files, QDir::Name);
    int id = 0;
    for (int copy = 0; copy < int(state.range(0)); ++copy)
        for (const QString& s : seasons)
            seasonbuilder::addSeason(f.db, TABULON_FIXTURES "/football/" + s, ++id);
    f.setIdnr(id);
    f.current(1);

    struct Chooser : FileChooser {
        QString path;
        QString openFile(const QString&, const QString&, const QString&) override { return {}; }
        QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
        QString folder(const QString&, const QString&) override { return path; }
    } chooser;
    chooser.path = f.tmp.filePath("all");
    QDir().mkpath(chooser.path);
    f.db.chooser = &chooser;
    for (auto _ : state)
        exportall(f.db);
    // One league out of the whole folder: the match tables of every league are read.
    f.current(1);
    QElapsedTimer one;
    one.start();
    exportLeague(f.db, 2, chooser.path);
    state.counters["one_league_ms"] = double(one.nsecsElapsed()) / 1e6;
    state.counters["leagues"] = id;
    state.counters["events"] = double(f.db.dreg().recCount());
    state.counters["lineups"] = double(f.db.table("detailsspe").recCount());
}
BENCHMARK(BM_ExportAll)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
