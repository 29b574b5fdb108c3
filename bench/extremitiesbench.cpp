// The Extremities report with every record chosen, and the search through every match report
// and team name, over a generated data folder (by default /tmp/tabulon-scale-300, 300 leagues).
//   extremitiesbench [data folder] [benchmark flags]
// The folder is copied first and only the copy is started on, so the folder stays as it was.
#include "benchmain.h"
#include "benchstart.h"

#include "data/database.h"
#include "platform/dbf/dbf.h"
#include "extremities/extremenini.h"
#include "extremities/extremities.h"
#include "extremities/search.h"

#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

QString g_folder;

struct Context {
    QTemporaryDir tmp;
    QString data;
    std::unique_ptr<benchstart::Started> started;
    bool ok = false;
    Context()
    {
        data = tmp.filePath("data");
        if (QProcess::execute("cp", {"-a", g_folder, data}) != 0)
            return;
        started = std::make_unique<benchstart::Started>(data);
        ok = started->ok;
        if (ok)
            writeReports();
    }
    // The generated folder holds no match reports: every match of the copy gets one of about
    // 400 characters, so that the search reads a text for every match.
    void writeReports()
    {
        dbf::Table& details = db().details();
        const int f = details.fieldIndex("tekst");
        const QString text = QStringLiteral(
            "Een wedstrijd met veel kansen aan beide kanten. De thuisploeg begon sterk en kwam na een "
            "kwartier op voorsprong na een snelle combinatie over rechts. Na rust drong de bezoeker aan, "
            "maar de keeper hield zijn doel lang schoon. In de slotfase viel de gelijkmaker uit een "
            "strafschop, waarna beide ploegen genoegen namen met de puntendeling. Toeschouwers: veel. ");
        for (int rec = 1; rec <= details.recCount(); ++rec)
            details.setValue(rec, f, text + QString::number(rec));
    }
    Database& db() { return started->db; }
};

Context& context()
{
    static Context c;
    return c;
}

// The shared context, or null after the benchmark is marked as skipped when start-up failed.
Context* started(benchmark::State& state)
{
    Context& c = context();
    if (c.ok)
        return &c;
    state.SkipWithError("start-up failed");
    return nullptr;
}

void BM_ExtremitiesEveryRecord(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    extremenini::Flags all;
    all.fill(true);
    size_t rows = 0, matches = 0, players = 0;
    for (auto _ : state) {
        const extremities::Report r = extremities::compute(c.db(), all, {});
        rows = r.hisover.size();
        matches = r.hiswed.size();
        players = r.hisspel.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["page rows"] = double(rows);
    state.counters["matches"] = double(matches);
    state.counters["player rows"] = double(players);
}
BENCHMARK(BM_ExtremitiesEveryRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExtremitiesWithTeamFilter(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    extremenini::Flags all;
    all.fill(true);
    extremities::Filters f;
    f.team = [](const QString& name) { return name.contains("ajax", Qt::CaseInsensitive); };
    for (auto _ : state)
        benchmark::DoNotOptimize(extremities::compute(c.db(), all, f).hisover.size());
}
BENCHMARK(BM_ExtremitiesWithTeamFilter)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SearchEveryReportAndTeam(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    auto cursorc = search::makeCursorc();
    int found = 0;
    // A word that occurs in no report and no team name: every text is read in full.
    for (auto _ : state)
        found = search::zoek(c.db(), *cursorc, "qqzx", false);
    state.counters["rows"] = found;
    state.counters["reports"] = c.db().details().count();
    state.counters["report chars"] = double(c.db().details().count()) * 400;
}
BENCHMARK(BM_SearchEveryReportAndTeam)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SearchManyHits(benchmark::State& state)
{
    Context* ready = started(state);
    if (!ready)
        return;
    Context& c = *ready;
    auto cursorc = search::makeCursorc();
    int found = 0;
    for (auto _ : state)
        found = search::zoek(c.db(), *cursorc, "e a", true);
    state.counters["rows"] = found;
}
BENCHMARK(BM_SearchManyHits)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Widgets, g_folder, "/tmp/tabulon-scale-300");
}
