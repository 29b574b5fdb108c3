// The club list page of 600 clubs (both layouts) and the birthday list of 20,000 players, each
// from the register to the written file, in a fresh temporary data folder.
//   clubsbench [benchmark flags]
#include "benchstart.h"

#include "base/datetext.h"
#include "base/services.h"
#include "clubs/birthdays.h"
#include "clubs/clublist.h"
#include "common/pagewriter.h"
#include "data/database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

// Times writing the club page and the birthday page. Both benchmarks share one Context, built on
// first use, which starts the table store in a temporary folder and fills the club and player
// tables. FixedAnswer stands in for the file dialog, so a save request gets a preset path and no
// user is needed.
class FixedAnswer : public FileChooser {
public:
    QString path;
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return path; }
    QString folder(const QString&, const QString&) override { return {}; }
};

struct Context {
    // Declared first because start is built from its path; db comes last, so it is destroyed
    // before the prompter and chooser it points to.
    QTemporaryDir dir;
    benchstart::StartFolder start{dir.path()};
    benchstart::QuietPrompter prompter;
    FixedAnswer chooser;
    Database db;
    Context()
    {
        start.start(db, prompter);
        db.chooser = &chooser;
        chooser.path = dir.filePath(QStringLiteral("page.html"));
        datetext::applyProgramFormat(db, datetext::kDayMonthYear);
        dbf::Table& c = db.table(QStringLiteral("clubs"));
        // Days stop at 28, so every month is valid: i = 599 gives 12 December 2019.
        for (int i = 0; i < 600; ++i)
            c.append({{"naam", QStringLiteral("Club %1 & Zn").arg(i, 4, 10, QLatin1Char('0'))},
                      {"adres", QStringLiteral("Straat %1").arg(i)}, {"plaats", QStringLiteral("Plaats")},
                      {"leden", i * 3}, {"opgericht", QDate(1900 + i % 120, 1 + i % 12, 1 + i % 28)}});
        dbf::Table& p = db.table(QStringLiteral("spelers"));
        // i / 25 puts 25 players in each of 800 club names.
        for (int i = 0; i < 20000; ++i)
            p.append({{"club", QStringLiteral("Club %1").arg(i / 25)}, {"naam", QStringLiteral("Speler %1").arg(i)},
                      {"geboorte", QDate(1980 + i % 25, 1 + i % 12, 1 + i % 28)}, {"actief", 1}});
    }
};

Context& context()
{
    static Context c;
    return c;
}

void BM_ClubPage600(benchmark::State& state)
{
    // Fetched before the loop, so filling the tables is not timed.
    Context& c = context();
    const auto layout = state.range(0) ? clublist::Layout::Full : clublist::Layout::Short;
    for (auto _ : state)
        benchmark::DoNotOptimize(clublist::uitvoer(c.db, false, layout, pagewriter::kWriteOnly));
}
// Argument 0 runs the short layout, 1 the full one.
BENCHMARK(BM_ClubPage600)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Birthdays20000(benchmark::State& state)
{
    Context& c = context();
    for (auto _ : state) {
        // The bounds are day-first text, like the format set in Context, and enclose all births,
        // 1980 to 2004.
        const auto rows = birthdays::curjaar(c.db, QStringLiteral("01/01/1900"), QStringLiteral("31/12/2999"), false);
        benchmark::DoNotOptimize(birthdays::uitvoer(c.db, rows, {}, 2));
    }
}
BENCHMARK(BM_Birthdays20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
