// The table engine on a table of 100,000 match rows with report texts (the `details` layout):
// open and load, a full scan reading every field, seek by the match key, a replace written
// through, pack, and a tag over 1,000,000 keys. The same run times Debian's dbfread reading the
// same file and the plain read of the files' bytes, and prints the ratios.
// The load in a loop gets the memory the previous round freed; the first open of a table in a
// fresh process (this program started again with --first-open) takes its memory from the
// system, as the program's start does.
#include "platform/dbf/dbf.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace dbf;

namespace {

constexpr int kRows = 100000;
constexpr int kTagKeys = 1000000;

const QStringList kNames = {"Björn Kuipers", "Danny Makkelie", "Serdar Gözübüyük", "Kevin Blom", "Pol van Boekel",
                            "Dennis Higler", "Allard Lindhout", "Joey Kooij", "Jeroen Manschot", "Bas Nijhuis"};
const QStringList kSentences = {
    "De thuisploeg begon sterk en kwam na een kwartier op voorsprong via een kopbal uit een hoekschop. ",
    "Na rust drong de bezoeker aan, maar de keeper hield met een paar reddingen zijn ploeg in de wedstrijd. ",
    "Een omstreden strafschop in de slotfase besliste het duel; de trainer was na afloop niet te spreken over de leiding. ",
    "Het publiek zag een open wedstrijd met kansen over en weer, waarbij vooral de aanvallers opvielen. ",
    "Café-eigenaar en supporter André zag het met lede ogen aan: „Dit hadden we moeten winnen.” ",
};

Schema detailsSchema()
{
    return {FieldDef::N("competitie", 8), FieldDef::N("team1", 2),    FieldDef::N("team2", 2),
            FieldDef::D("datum"),         FieldDef::M("tekst"),       FieldDef::C("scheids", 30),
            FieldDef::N("periode", 1),    FieldDef::N("speelronde", 2), FieldDef::N("minder1", 3),
            FieldDef::N("minder2", 3),    FieldDef::C("bijzonder", 3), FieldDef::C("aanvang", 4),
            FieldDef::C("wnummer", 8),    FieldDef::C("trainer1", 30), FieldDef::C("trainer2", 30),
            FieldDef::N("toeschouw", 6),  FieldDef::N("weer", 1),     FieldDef::N("temperatuu", 2),
            FieldDef::N("windkracht", 2), FieldDef::N("arbcijfer", 4, 1)};
}

TagDef matchKey()
{
    return {"detidx", {KeyPart::num("competitie", 8), KeyPart::num("team1", 2), KeyPart::num("team2", 2)}};
}

// Row i: league 1000 + i / 306 (18 teams play 306 matches), home and away team from i.
int leagueOf(int i) { return 1000 + i / 306; }
int homeOf(int i) { return (i % 306) / 17 + 1; }
int awayOf(int i)
{
    const int h = homeOf(i), k = (i % 306) % 17 + 1;
    return k >= h ? k + 1 : k;
}

struct Data {
    QTemporaryDir dir;
    QString path;
    QString memoPath;
    std::unique_ptr<Table> keys;  // 1,000,000 rows for the tag build
    Data()
    {
        path = dir.filePath("details.dbf");
        auto t = Table::createTemporary(detailsSchema());
        QRandomGenerator rng(4711);
        for (int i = 0; i < kRows; ++i) {
            QString report;
            const int n = int(rng.bounded(6));
            for (int s = 0; s < n; ++s)
                report += kSentences[int(rng.bounded(kSentences.size()))];
            t->append({{"competitie", leagueOf(i)},
                       {"team1", homeOf(i)},
                       {"team2", awayOf(i)},
                       {"datum", QDate(2000, 8, 1).addDays(i / 9)},
                       {"tekst", report},
                       {"scheids", kNames[int(rng.bounded(kNames.size()))]},
                       {"periode", int(rng.bounded(7))},
                       {"speelronde", (i % 306) / 9 + 1},
                       {"minder1", 0},
                       {"minder2", 0},
                       {"bijzonder", ""},
                       {"aanvang", "1430"},
                       {"wnummer", QString::number(i)},
                       {"trainer1", kNames[int(rng.bounded(kNames.size()))]},
                       {"trainer2", kNames[int(rng.bounded(kNames.size()))]},
                       {"toeschouw", int(rng.bounded(60000))},
                       {"weer", int(rng.bounded(9))},
                       {"temperatuu", int(rng.bounded(30))},
                       {"windkracht", int(rng.bounded(12))},
                       {"arbcijfer", rng.bounded(100) / 10.0}});
        }
        t->copyTo(path);
        memoPath = dir.filePath("details.fpt");

        keys = Table::createTemporary({FieldDef::N("competitie", 8), FieldDef::N("team1", 2), FieldDef::N("team2", 2),
                                       FieldDef::C("naam", 30)});
        for (int i = 0; i < kTagKeys; ++i)
            keys->append({{"competitie", int(rng.bounded(5000))},
                          {"team1", int(rng.bounded(24)) + 1},
                          {"team2", int(rng.bounded(24)) + 1},
                          {"naam", kNames[int(rng.bounded(kNames.size()))] + QString::number(rng.bounded(1000))}});
    }
};

Data& data()
{
    static Data d;
    return d;
}

// Reads every field of every visible row, as a screen or a computation does.
double scanAll(const Table& t)
{
    const Schema& f = t.fields();
    double sink = 0;
    t.scan([&](const Row& r) {
        for (int i = 0; i < f.size(); ++i) {
            switch (f[i].type) {
            case FieldType::Numeric: sink += r.num(i); break;
            case FieldType::Date: sink += r.date(i).day(); break;
            default: sink += double(r.str(i).size()); break;
            }
        }
    });
    return sink;
}

void BM_RawRead(benchmark::State& state)
{
    Data& d = data();
    const qint64 size = QFileInfo(d.path).size() + QFileInfo(d.memoPath).size();
    std::vector<char> buf(size_t(QFileInfo(d.memoPath).size() + QFileInfo(d.path).size()));
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& p : {d.path, d.memoPath}) {
            const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY);
            ssize_t n;
            while ((n = ::read(fd, buf.data() + total, buf.size() - size_t(total))) > 0)
                total += n;
            ::close(fd);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_OpenLoad(benchmark::State& state)
{
    Data& d = data();
    for (auto _ : state) {
        auto t = Table::open(d.path);
        benchmark::DoNotOptimize(t->recCount());
    }
}
BENCHMARK(BM_OpenLoad)->Unit(benchmark::kMillisecond);

void BM_FullScan(benchmark::State& state)
{
    auto t = Table::open(data().path);
    for (auto _ : state)
        benchmark::DoNotOptimize(scanAll(*t));
    state.counters["rows"] = t->recCount();
}
BENCHMARK(BM_FullScan)->Unit(benchmark::kMillisecond);

void BM_LoadAndScan(benchmark::State& state)
{
    for (auto _ : state) {
        auto t = Table::open(data().path);
        benchmark::DoNotOptimize(scanAll(*t));
    }
}
BENCHMARK(BM_LoadAndScan)->Unit(benchmark::kMillisecond);

// One open of the table, and a scan of it, in a fresh process: prints both times in ms.
int firstOpen(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    auto t = Table::open(path);
    const qint64 open = clock.nsecsElapsed();
    benchmark::DoNotOptimize(scanAll(*t));
    const qint64 scan = clock.nsecsElapsed() - open;
    std::printf("%.3f %.3f %d\n", open / 1e6, scan / 1e6, t->recCount());
    return 0;
}

// The first open (and the first open with a scan) of the table in a fresh process.
void firstInFreshProcess(benchmark::State& state, bool withScan)
{
    for (auto _ : state) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {"--first-open", data().path});
        p.waitForFinished(600000);
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        if (p.exitCode() != 0 || out.size() != 3 || out[2].toInt() != kRows) {
            state.SkipWithError("the fresh process failed");
            return;
        }
        const double ms = out[0].toDouble() + (withScan ? out[1].toDouble() : 0.0);
        state.SetIterationTime(ms / 1e3);
    }
}
void BM_FirstOpen(benchmark::State& state) { firstInFreshProcess(state, false); }
BENCHMARK(BM_FirstOpen)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
void BM_FirstOpenAndScan(benchmark::State& state) { firstInFreshProcess(state, true); }
BENCHMARK(BM_FirstOpenAndScan)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// dbfread loading the same table with its memo texts, timed inside Python (start-up excluded).
void BM_DbfreadLoad(benchmark::State& state)
{
    const QString script = QStringLiteral(
        "import sys, time, dbfread\n"
        "t0 = time.perf_counter()\n"
        "rows = list(dbfread.DBF(sys.argv[1], encoding='cp1252', char_decode_errors='replace'))\n"
        "print(time.perf_counter() - t0, len(rows))\n");
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {"-c", script, data().path});
        p.waitForFinished(600000);
        const QList<QByteArray> out = p.readAllStandardOutput().trimmed().split(' ');
        if (p.exitCode() != 0 || out.size() != 2 || out[1].toInt() != kRows) {
            state.SkipWithError("dbfread failed");
            return;
        }
        state.SetIterationTime(out[0].toDouble());
    }
}
BENCHMARK(BM_DbfreadLoad)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_Seek(benchmark::State& state)
{
    auto t = Table::open(data().path);
    t->addTag(matchKey());
    t->setOrder("detidx");
    t->goTop();  // builds the tag before the timing
    QRandomGenerator rng(1);
    std::vector<QString> keys;
    for (int i = 0; i < 1024; ++i) {
        const int r = int(rng.bounded(kRows));
        keys.push_back(numKey(leagueOf(r), 8) + numKey(homeOf(r), 2) + numKey(awayOf(r), 2));
    }
    size_t i = 0, found = 0;
    for (auto _ : state)
        found += t->seek(keys[i++ & 1023]);
    if (found != i)
        state.SkipWithError("a key was not found");
}
BENCHMARK(BM_Seek)->Unit(benchmark::kMicrosecond);

// One field of one record changed and written through (record bytes and header).
void BM_Replace(benchmark::State& state)
{
    auto t = Table::open(data().path);
    t->addTag(matchKey());
    QRandomGenerator rng(2);
    int n = 0;
    for (auto _ : state) {
        t->go(int(rng.bounded(kRows)) + 1);
        t->replace("toeschouw", ++n % 60000);
    }
}
BENCHMARK(BM_Replace)->Unit(benchmark::kMicrosecond);

// A new report text: a memo block at the end of the memo file, then the record.
void BM_ReplaceMemo(benchmark::State& state)
{
    auto t = Table::open(data().path);
    QRandomGenerator rng(3);
    const QString text = kSentences[0] + kSentences[1] + kSentences[2];
    for (auto _ : state) {
        t->go(int(rng.bounded(kRows)) + 1);
        t->replace("tekst", text);
    }
}
BENCHMARK(BM_ReplaceMemo)->Unit(benchmark::kMicrosecond);

// A line-up row appended and written through (record and end mark, then count and date), as a
// league file's import does it for every row; the table has a tag as the line-up table does.
void BM_Append(benchmark::State& state)
{
    const QString path = data().dir.filePath("append.dbf");
    auto t = Table::create(path, {FieldDef::N("competitie", 8), FieldDef::N("team1", 2), FieldDef::N("team2", 2),
                                  FieldDef::N("thuisuit", 1), FieldDef::C("speler", 30), FieldDef::N("vanmin", 3),
                                  FieldDef::N("totmin", 3), FieldDef::N("strafmin", 3), FieldDef::N("cijfer", 4, 1)});
    t->addTag(matchKey());
    const QString speler = kNames[3];
    int n = 0;
    for (auto _ : state) {
        ++n;
        t->append({{QStringLiteral("competitie"), 1000 + n / 500},
                   {QStringLiteral("team1"), n % 24 + 1},
                   {QStringLiteral("team2"), (n + 5) % 24 + 1},
                   {QStringLiteral("thuisuit"), n % 2},
                   {QStringLiteral("speler"), speler},
                   {QStringLiteral("vanmin"), 0},
                   {QStringLiteral("totmin"), 90},
                   {QStringLiteral("strafmin"), 0},
                   {QStringLiteral("cijfer"), 6.5}});
    }
    t.reset();
    QFile::remove(path);
}
BENCHMARK(BM_Append)->Unit(benchmark::kMicrosecond);

// Pack of a copy with 1% of the rows deleted: a new table file and memo file renamed into place.
void BM_Pack(benchmark::State& state)
{
    Data& d = data();
    const QString copy = d.dir.filePath("packcopy.dbf");
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto src = Table::open(d.path);
            src->copyTo(copy);
        }
        auto t = Table::open(copy);
        for (int r = 1; r <= kRows; r += 100)
            t->deleteRecord(r);
        state.ResumeTiming();
        t->pack();
        benchmark::DoNotOptimize(t->recCount());
    }
}
BENCHMARK(BM_Pack)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TagMatchKey1M(benchmark::State& state)
{
    Table& t = *data().keys;
    // A tag is built at the first read that needs its order: here a move to the top.
    for (auto _ : state) {
        t.setOrder(QString());
        t.addTag({"key", {KeyPart::num("competitie", 8), KeyPart::num("team1", 2), KeyPart::num("team2", 2)}});
        t.setOrder("key");
        t.goTop();
    }
    state.counters["keys"] = t.recCount();
}
BENCHMARK(BM_TagMatchKey1M)->Unit(benchmark::kMillisecond);

void BM_TagLowerName1M(benchmark::State& state)
{
    Table& t = *data().keys;
    for (auto _ : state) {
        t.setOrder(QString());
        t.addTag({"naam", {KeyPart::lower("naam")}});
        t.setOrder("naam");
        t.goTop();
    }
    state.counters["keys"] = t.recCount();
}
BENCHMARK(BM_TagLowerName1M)->Unit(benchmark::kMillisecond);

// Keeps the mean real time of each benchmark for the closing comparison.
class Reporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0) {
                double t = r.GetAdjustedRealTime();  // in the run's time unit
                switch (r.time_unit) {
                case benchmark::kNanosecond: t /= 1e6; break;
                case benchmark::kMicrosecond: t /= 1e3; break;
                case benchmark::kSecond: t *= 1e3; break;
                default: break;
                }
                ms[r.benchmark_name()] = t;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--first-open")
        return firstOpen(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Data& d = data();
    std::printf("Table: %d rows, %.1f MB table file + %.1f MB memo file\n", kRows,
                QFileInfo(d.path).size() / 1e6, QFileInfo(d.memoPath).size() / 1e6);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto get = [&](const std::string& bench) {  // "BM_Pack" also finds "BM_Pack/iterations:5"
        for (const auto& [name, t] : reporter.ms)
            if (name == bench || name.rfind(bench + '/', 0) == 0)
                return t;
        return 0.0;
    };
    const double raw = get("BM_RawRead"), loadScan = get("BM_LoadAndScan"), dbfread = get("BM_DbfreadLoad");
    const double load = get("BM_OpenLoad"), replace = get("BM_Replace"), tag = get("BM_TagMatchKey1M");
    const double lowerTag = get("BM_TagLowerName1M"), append = get("BM_Append");
    const double firstOpen = get("BM_FirstOpen"), firstOpenScan = get("BM_FirstOpenAndScan");
    std::printf("\nSummary (aims in brackets)\n");
    if (raw > 0 && load > 0)
        std::printf("  load alone %.1f ms = %.1f x the raw read\n", load, load / raw);
    if (raw > 0 && firstOpen > 0)
        std::printf("  first open in a fresh process %.1f ms = %.1f x the raw read\n", firstOpen, firstOpen / raw);
    if (raw > 0 && loadScan > 0)
        std::printf("  load + scan %.1f ms = %.1f x the raw read of %.1f ms   [<= 6 x]\n", loadScan, loadScan / raw, raw);
    if (raw > 0 && firstOpenScan > 0)
        std::printf("  first open + scan in a fresh process %.1f ms = %.1f x the raw read   [<= 6 x]\n", firstOpenScan,
                    firstOpenScan / raw);
    if (dbfread > 0 && loadScan > 0)
        std::printf("  dbfread %.0f ms = %.0f x our load + scan               [>= 50 x]\n", dbfread, dbfread / loadScan);
    if (replace > 0)
        std::printf("  replace written through %.1f us                        [< 50 us]\n", replace * 1e3);
    if (append > 0)
        std::printf("  append written through %.1f us\n", append * 1e3);
    if (tag > 0)
        std::printf("  tag over %d keys %.0f ms                          [< 500 ms]\n", kTagKeys, tag);
    if (lowerTag > 0)
        std::printf("  lower-case text tag over %d keys %.0f ms          [< 500 ms]\n", kTagKeys, lowerTag);
    benchmark::Shutdown();
    return 0;
}
