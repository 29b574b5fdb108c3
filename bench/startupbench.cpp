// Start-up of the table store on a large data folder, with no deleted rows and with 1% of the
// rows of the match tables deleted.
//   startupbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables. Reports the time of one start-up and, from a separate run of a single
// start-up, its peak memory beside the folder's size.
#include "benchstart.h"
#include "generator.h"

#include "data/eventrepair.h"
#include "data/leaguelists.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

QString g_folder;
QString g_self;

// The tables of a match's details. The settings table (whose first row holds the program-wide
// settings) and the league lists are left alone: without the program-wide row, or with a league
// list that lost its rows, the program would stop at a question before its window.
const char* const kMatchTables[] = {"details", "detailsreg", "detailsspe", "media"};

// Marks every 100th row of the match tables deleted, from record 50 on.
qint64 deleteOnePercent(const QString& folder)
{
    qint64 marked = 0;
    for (const QFileInfo& fi : QDir(folder).entryInfoList({"*.dbf"}, QDir::Files)) {
        const QString base = fi.completeBaseName().toLower();
        if (std::find(std::begin(kMatchTables), std::end(kMatchTables), base) == std::end(kMatchTables))
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadWrite))
            continue;
        const QByteArray h = f.read(32);
        if (h.size() < 32)
            continue;
        const auto u = [&](int at) { return quint32(quint8(h[at])); };
        const quint32 n = u(4) | u(5) << 8 | u(6) << 16 | u(7) << 24;
        const quint32 headerLen = u(8) | u(9) << 8, recLen = u(10) | u(11) << 8;
        for (quint32 r = 49; r < n; r += 100) {  // record r + 1
            f.seek(qint64(headerLen) + qint64(r) * recLen);
            f.write("*", 1);
            ++marked;
        }
    }
    return marked;
}

void copyFolder(const QString& from, const QString& to)
{
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(fi.filePath(), QDir(to).filePath(fi.fileName()));
    for (const char* sub : {"ftp", "teams", "managers", "referees"})
        QDir().mkpath(QDir(to).filePath(sub));
}

// Runs one start-up in a fresh process and returns its peak resident memory in bytes.
qint64 peakOfOneStart(const QString& folder)
{
    QProcess p;
    p.start(g_self, {"--once", folder});
    p.waitForFinished(600000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    std::fprintf(stderr, "one start-up in a fresh process on %s: %s\n", qPrintable(folder), qPrintable(out.trimmed()));
    const qsizetype at = out.indexOf("peak_kb=");
    return at < 0 ? -1 : out.mid(at + 8).split(QRegularExpression("\\s")).first().toLongLong() * 1024;
}

void report(benchmark::State& state, const QString& folder)
{
    const qint64 size = gen::folderSize(folder);
    const qint64 peak = peakOfOneStart(folder);
    state.counters["folder_MB"] = double(size) / 1048576.0;
    state.counters["peak_MB"] = double(peak) / 1048576.0;
    state.counters["peak_per_folder"] = size > 0 ? double(peak) / double(size) : 0;
}

void BM_StartupNoDeletedRows(benchmark::State& state)
{
    benchstart::StartFolder start(g_folder);
    for (auto _ : state) {
        Database db;
        benchstart::QuietPrompter prompter;
        if (!start.start(db, prompter))
            state.SkipWithError("the start-up reported a failure");
        state.PauseTiming();
        db.closeAll();
        state.ResumeTiming();
    }
    report(state, g_folder);
}

void BM_StartupOnePercentDeleted(benchmark::State& state)
{
    const QString work = g_folder + "-deleted";
    benchstart::StartFolder start(work);
    qint64 marked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyFolder(g_folder, work);
        marked = deleteOnePercent(work);
        Database db;
        benchstart::QuietPrompter prompter;
        state.ResumeTiming();
        if (!start.start(db, prompter))
            state.SkipWithError("the start-up reported a failure");
        state.PauseTiming();
        db.closeAll();
        state.ResumeTiming();
    }
    state.counters["deleted_rows"] = double(marked);
    copyFolder(g_folder, work);
    marked = deleteOnePercent(work);
    report(state, work);
    QDir(work).removeRecursively();
}

// The parts of a start-up, each on its own: the three large tables, the league-list repair and
// the repair of match events.
void BM_OpenLargeTable(benchmark::State& state)
{
    const tabledefs::TableDef* defs[] = {&tabledefs::details(), &tabledefs::dreg(), &tabledefs::detailsspe()};
    const tabledefs::TableDef& def = *defs[state.range(0)];
    state.SetLabel(def.file.toStdString());
    Database db;
    db.dbpad = g_folder;
    for (auto _ : state) {
        tablestore::openAtStart(db, def);
        state.PauseTiming();
        db.closeAll();
        state.ResumeTiming();
    }
}

void BM_Repairs(benchmark::State& state)
{
    benchstart::StartFolder start(g_folder);
    Database db;
    benchstart::QuietPrompter prompter;
    start.start(db, prompter);
    const ProgramValues values = tablestore::readProgramValues(db);
    for (auto _ : state) {
        if (state.range(0) == 0)
            leaguelists::repairAtStart(db, values);
        else
            herstelregels(db);
    }
    state.SetLabel(state.range(0) == 0 ? "league lists" : "match events");
}

BENCHMARK(BM_OpenLargeTable)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Repairs)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartupNoDeletedRows)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupOnePercentDeleted)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();

    // A single start-up, for its peak memory.
    if (argc >= 3 && QString(argv[1]) == "--once") {
        benchstart::StartFolder start(QString::fromLocal8Bit(argv[2]));
        Database db;
        benchstart::QuietPrompter prompter;
        QElapsedTimer t;
        t.start();
        const bool ok = start.start(db, prompter);
        const qint64 ms = t.elapsed();
        // The peak of this program's own memory: VmHWM starts again at the exec, whereas
        // getrusage's maxrss also counts the parent's memory the fork copied before it.
        qint64 peakKb = -1;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    peakKb = line.mid(6).trimmed().split(' ').first().toLongLong();
        if (peakKb < 0) {
            rusage ru{};
            getrusage(RUSAGE_SELF, &ru);
            peakKb = ru.ru_maxrss;
        }
        std::printf("ok=%d ms=%lld peak_kb=%lld\n", ok ? 1 : 0, qint64(ms), peakKb);
        return ok ? 0 : 1;
    }

    std::vector<char*> rest;
    g_folder = gen::benchDataFolder(argc, argv, rest, QStringLiteral("/tmp/tabulon-bench-data"));
    {
        // The first start makes the tables the generator leaves out; time the later ones.
        benchstart::StartFolder start(g_folder);
        Database db;
        benchstart::QuietPrompter prompter;
        start.start(db, prompter);
    }
    int n = int(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
