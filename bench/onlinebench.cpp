// The online results input on the large generated data folder (gendata): writing the files of
// the results-input page for every league of the open list, and checking and processing 1,000
// result lines with 5,000 event lines.
//   onlinebench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables. Processing writes into a copy of the folder, never into the folder itself.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "data/tabledefs.h"
#include "online/onlineinput.h"
#include "online/onlineresults.h"
#include "platform/cp1252.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString g_folder;

using Context = benchstart::Started;

void BM_WriteInputFiles(benchmark::State& state)
{
    static Context c(g_folder);
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    onlineinput::UploadOptions o;
    o.keuze = onlineinput::kAllLeagues;
    o.scheids = o.doelpunten = true;
    qint64 bytes = 0;
    int leagues = 0;
    for (auto _ : state) {
        const QList<onlineinput::League> chosen = onlineinput::chosenLeagues(c.db, o, {}, c.db.competities().recNo());
        leagues = int(chosen.size());
        const QByteArray input = onlineinput::inputKvl(c.db, o, chosen);
        const QByteArray settings = onlineinput::settingsPhp(c.db, o, QByteArray("$2y$10$hash"));
        const QByteArray referees = onlineinput::refereesKvl(c.db);
        const QByteArray players = onlineinput::playersKvl(c.db);
        bytes = input.size() + settings.size() + referees.size() + players.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["leagues"] = leagues;
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteInputFiles)->Unit(benchmark::kMillisecond);

// A copy of the data folder to write into.
struct Copy {
    QTemporaryDir dir;
    Copy()
    {
        for (const QString& name : QDir(g_folder).entryList(QDir::Files))
            QFile::copy(QDir(g_folder).filePath(name), dir.filePath(name));
    }
};

void BM_CheckAndProcess(benchmark::State& state)
{
    static Copy copy;
    static Context c(copy.dir.path());
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    // 1,000 matches of the open list's leagues, each with five events adding up to 3-2.
    QString kop, regels;
    QSet<QString> keys;
    int lines = 0;
    dbf::Table& list = c.db.competities();
    for (int rec : list.records()) {
        const int id = list.row(rec).integer(QStringLiteral("nId"));
        const auto t = dbf::Table::open(c.db.tablePath(QString::number(id)));
        const int n = t->recCount();
        for (int h = 1; h <= n && lines < 1000; ++h)
            for (int a = 1; a <= n && lines < 1000; ++a) {
                if (a == h)
                    continue;
                const QString key = QString::number(id) + u'|' + QString::number(h) + u'|' + QString::number(a);
                keys.insert(key);
                kop += key + QStringLiteral("|3|2|1530|2024-03-07|Scheids|Verslag#r#nregel 2|1|1\r\n");
                for (int e = 0; e < 5; ++e)
                    regels += key + u'|' + QString::number(10 + 15 * e) + QStringLiteral("|A|Speler ") +
                              QString::number(e) + u'|' + (e < 3 ? u'1' : u'2') + QStringLiteral("||0|\r\n");
                ++lines;
            }
        if (lines >= 1000)
            break;
    }
    const QString ftp = onlineinput::ftpFolder(c.db);
    QDir().mkpath(ftp);
    onlineresults::Offer offer;
    offer.keys = keys;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [name, text] : {std::pair{QStringLiteral("kop.out"), kop}, std::pair{QStringLiteral("regels.out"), regels}}) {
            QFile f(QDir(ftp).filePath(name));
            f.open(QIODevice::WriteOnly);
            f.write(cp1252::encode(text));
        }
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        onlineresults::Download d = onlineresults::readFiles(c.db, ftp);
        state.counters["read_ms"] = double(clock.restart());
        onlineresults::check(c.db, d, offer);
        onlineresults::markAll(d, true);
        state.counters["check_ms"] = double(clock.restart());
        const onlineresults::ProcessResult r = onlineresults::process(c.db, d, ftp);
        state.counters["process_ms"] = double(clock.restart());
        benchmark::DoNotOptimize(r.processed);
        state.counters["processed"] = r.processed;
        state.counters["events"] = double(d.events.size());
    }
}
BENCHMARK(BM_CheckAndProcess)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
