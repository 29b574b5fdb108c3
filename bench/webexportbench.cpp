// The league web pages on a large data folder: one 24-team league with every section (matrix,
// the three tables, the schedule with match details, weather, reports and pop-up data, the eight
// statistics lists), and every league of the open list, one file per league.
//   webexportbench [data folder] [benchmark flags]
// The folder (default $TABULON_BENCH_DATA or /tmp/tabulon-scale-300) is copied first, so it is
// only read.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "data/leaguelists.h"
#include "webexport/htmlexport.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Passed to runOverFolder by main; the context copies from this folder when it is first built, so
// the path has to be set before a benchmark body runs.
QString g_folder;

// Answers each file or folder question with the same preset path, so an export can run without a
// dialog and the benchmark knows where its page lands.
class FixedChooser : public FileChooser {
public:
    QString answer;
    QString openFile(const QString&, const QString&, const QString&) override { return answer; }
    QString saveFile(const QString&, const QString&, const QString&) override { return answer; }
    QString folder(const QString&, const QString&) override { return answer; }
};

// Copies only the files directly in the folder, since the iterator is not told to enter
// subfolders. QFile::copy does not overwrite and its result is ignored here, so the target should
// be new. Returns the target path for direct use by the caller.
QString copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile::copy(f, QDir(to).filePath(QFileInfo(f).fileName()));
    }
    return to;
}

struct Context {
    // Declared first and so destroyed last: the copied folder is removed only after the database
    // working in it is gone.
    QTemporaryDir tmp;
    // Held by pointer because start-up needs the path of the copy, which exists only once the
    // constructor body has run copyFolder.
    std::unique_ptr<benchstart::Started> started;
    FixedChooser chooser;
    QString exportDir;
    // 0 means none was found, which BM_OneLeague24 tests before it moves to the record.
    int league24 = 0;  // list record of a 24-team league
    int leagues = 0;

    Context()
    {
        const QString data = copyFolder(g_folder, tmp.filePath(QStringLiteral("data")));
        started = std::make_unique<benchstart::Started>(data);
        // After a failed start the counts stay 0 and no export folder is made, so each benchmark
        // checks started->ok before using the rest.
        if (!started->ok)
            return;
        Database& db = started->db;
        db.chooser = &chooser;
        exportDir = tmp.filePath(QStringLiteral("export"));
        QDir().mkpath(exportDir);
        dbf::Table& init = db.initfile();
        const int rec = db.programRecNo();
        // These settings go into the copied folder's program row, so the source folder keeps its
        // own.
        init.setValues(rec, {{init.fieldIndex(QStringLiteral("bespad")), exportDir},
                             {init.fieldIndex(QStringLiteral("ssextern")), 1}});
        dbf::Table& list = db.competities();
        for (int r : list.records()) {
            ++leagues;
            // A league's table has one row per team, so its record count is the team count. The
            // first league with 24 rows wins, but the loop runs on because `leagues` counts the
            // whole list.
            auto t = dbf::Table::open(db.tablePath(QString::number(list.row(r).integer(QStringLiteral("nId")))));
            if (!league24 && t->recCount() == 24)
                league24 = r;
        }
    }
    Database& db() { return started->db; }
};

// Built on the first call and shared by the benchmarks after it. They call it ahead of their timed
// loops, so the copy and the start-up are not measured.
Context& context()
{
    static Context c;
    return c;
}

htmloptions::HtmlOptions everything()
{
    htmloptions::HtmlOptions o;
    o.matchDetails = o.matchReport = o.weather = o.popup = o.halftime = true;
    o.time = o.dateColumn = o.referee = o.periodRound = true;
    o.extraMatches = o.headerAbove = true;
    o.tabs = true;
    o.filter = htmloptions::kFilterAllPeriods;
    for (bool& s : o.stats)
        s = true;
    o.picture = true;
    return o;
}

void BM_OneLeague24(benchmark::State& state)
{
    Context& c = context();
    if (!c.started->ok || !c.league24) {
        state.SkipWithError("no start-up or no 24-team league");
        return;
    }
    // The league is not an argument of putout; the list is placed on its record here, before
    // timing starts.
    c.db().competities().go(c.league24);
    c.chooser.answer = QDir(c.exportDir).filePath(QStringLiteral("league.html"));
    const htmloptions::HtmlOptions o = everything();
    qint64 bytes = 0;
    for (auto _ : state) {
        const htmlexport::Outcome out = htmlexport::putout(c.db(), o, {}, 0);
        if (!out.written)
            state.SkipWithError("not written");
        // Each iteration writes to the same path, so the counter shows the size of the last page
        // written.
        bytes = QFileInfo(c.chooser.answer).size();
    }
    state.counters["page bytes"] = double(bytes);
}
BENCHMARK(BM_OneLeague24)->Unit(benchmark::kMillisecond);

void BM_AllLeagues(benchmark::State& state)
{
    Context& c = context();
    if (!c.started->ok) {
        state.SkipWithError("no start-up");
        return;
    }
    htmloptions::HtmlOptions o = everything();
    o.keuze = htmloptions::kAllLeagues;
    o.seperateFiles = o.automatic = true;
    size_t pages = 0;
    for (auto _ : state) {
        const htmlexport::Outcome out = htmlexport::putout(c.db(), o, {}, 0);
        if (!out.written)
            state.SkipWithError("not written");
        pages = size_t(out.pages.size());
    }
    state.counters["pages"] = double(pages);
    // The record count of the active list, taken when the context was built, to set beside the
    // pages written.
    state.counters["leagues"] = double(c.leagues);
}
BENCHMARK(BM_AllLeagues)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same over the archive list (every other league of the folder), then the active list again.
void BM_AllArchivedLeagues(benchmark::State& state)
{
    Context& c = context();
    if (!c.started->ok) {
        state.SkipWithError("no start-up");
        return;
    }
    // The same call switches to the archive here and back after the loop, both outside the timing.
    // It comes after the start-up check, so a skipped run leaves the list as it was.
    openarchief(c.db());
    htmloptions::HtmlOptions o = everything();
    o.keuze = htmloptions::kAllLeagues;
    o.seperateFiles = o.automatic = true;
    size_t pages = 0;
    for (auto _ : state) {
        const htmlexport::Outcome out = htmlexport::putout(c.db(), o, {}, 0);
        if (!out.written)
            state.SkipWithError("not written");
        pages = size_t(out.pages.size());
    }
    state.counters["pages"] = double(pages);
    // The context is shared, so without this second switch later users of it would find the
    // archive list open.
    openarchief(c.db());
}
BENCHMARK(BM_AllArchivedLeagues)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-scale-300"));
}
