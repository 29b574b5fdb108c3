// The quick weekly schedule on the large generated data folder (gendata): 13 weeks over every
// league of the open list, the list and the page written.
//   quickbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables. The start-up runs over a copy of the folder, never over the folder itself.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "data/database.h"
#include "quick/quickschedule.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

QString g_folder;

struct Copy {
    QTemporaryDir dir;
    Copy()
    {
        for (const QString& name : QDir(g_folder).entryList(QDir::Files))
            QFile::copy(QDir(g_folder).filePath(name), dir.filePath(name));
    }
};

// The 13 weeks around the middle of the dated matches of the open list's leagues.
quickschedule::Request thirteenWeeks(Database& db)
{
    QSet<int> ids;
    db.competities().scan([&ids](const dbf::Row& r) { ids.insert(r.integer(QStringLiteral("nId"))); });
    std::vector<QDate> dates;
    db.details().scan([&](const dbf::Row& r) {
        const QDate d = r.date(QStringLiteral("datum"));
        if (d.isValid() && ids.contains(r.integer(QStringLiteral("competitie"))))
            dates.push_back(d);
    });
    std::sort(dates.begin(), dates.end());
    quickschedule::Request r;
    r.from = quickschedule::firstDay(dates.empty() ? QDate(2024, 1, 1) : dates[dates.size() / 2]);
    r.to = quickschedule::lastDay(r.from, quickschedule::kPeriods);
    r.choice.keuze = quickschedule::kAllLeagues;
    r.extra = true;
    return r;
}

void BM_QuickSchedule13Weeks(benchmark::State& state)
{
    static Copy copy;
    static benchstart::Started c(copy.dir.path());
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    const quickschedule::Request r = thirteenWeeks(c.db);
    qsizetype rows = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        const QList<quickschedule::Row> list = quickschedule::vulgrid(c.db, r);
        const QStringList page = quickschedule::body(c.db, list, {});
        rows = list.size();
        lines = page.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["leagues"] = c.db.competities().count();
    state.counters["rows"] = double(rows);
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_QuickSchedule13Weeks)->Unit(benchmark::kMillisecond);

// The list alone (`vulgrid`), without the page.
void BM_QuickList13Weeks(benchmark::State& state)
{
    static Copy copy;
    static benchstart::Started c(copy.dir.path());
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    const quickschedule::Request r = thirteenWeeks(c.db);
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = quickschedule::vulgrid(c.db, r).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_QuickList13Weeks)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
