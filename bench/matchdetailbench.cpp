// The match-detail window on the large generated data folder (gendata): opening it over a match
// of a 24-team league with its events (the head-to-head history over both lists included), the
// head-to-head history on its own, and adding an event through its "Add" button.
//   matchdetailbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when
// it holds no tables.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "base/services.h"
#include "data/tabledefs.h"
#include "matchdetail/detailwindow.h"
#include "matchdetail/headtohead.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

QString g_folder;

struct Context : benchstart::Started {
    int events = 0;
    Context() : Started(g_folder) { ok = ok && chooseMatch(); }

    // The first 24-team league of the open list, and in it the home match with the most events.
    bool chooseMatch()
    {
        dbf::Table& list = db.competities();
        for (int rec : list.records()) {
            list.go(rec);
            const int id = list.integer(QStringLiteral("nId"));
            dbf::Table& t = db.openTable(tabledefs::kLeagueOpenName, db.tablePath(QString::number(id)),
                                         tabledefs::kSlotLeague);
            if (t.recCount() != 24)
                continue;
            db.nAantalTeams = 24;
            std::map<std::pair<int, int>, int> counts;
            db.dreg().scan([&](const dbf::Row& r) {
                if (r.integer(QStringLiteral("competitie")) == id && r.integer(QStringLiteral("team2")) > 0
                    && r.integer(QStringLiteral("team2")) <= 24)
                    ++counts[{r.integer(QStringLiteral("team1")), r.integer(QStringLiteral("team2"))}];
            });
            for (const auto& [match, n] : counts)
                if (n > events) {
                    events = n;
                    db.xRow = match.first;
                    db.xCol = match.second;
                }
            if (events > 0)
                return true;
        }
        return false;
    }
};

Context& context()
{
    static Context c;
    return c;
}

void BM_OpenDetailWindow(benchmark::State& state)
{
    Context& c = context();
    if (!c.ok) {
        state.SkipWithError("start-up failed or no match with events");
        return;
    }
    for (auto _ : state) {
        auto* w = new DetailWindow(c.db, 1);
        w->show();
        QApplication::processEvents();
        state.PauseTiming();
        w->done(0);
        delete w;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["events"] = c.events;
    state.counters["players"] = double(c.db.table(QStringLiteral("spelers")).recCount());
    state.counters["dreg"] = double(c.db.dreg().recCount());
}
BENCHMARK(BM_OpenDetailWindow)->Unit(benchmark::kMillisecond);

void BM_HeadToHead(benchmark::State& state)
{
    Context& c = context();
    if (!c.ok) {
        state.SkipWithError("start-up failed or no match with events");
        return;
    }
    const QString home = c.db.sfile().row(c.db.xRow).str(QStringLiteral("Team"));
    const QString away = c.db.sfile().row(c.db.xCol).str(QStringLiteral("Team"));
    int meetings = 0;
    for (auto _ : state) {
        const headtohead::History h = headtohead::maakhistorie(c.db, home, away);
        meetings = h.matches;
        benchmark::DoNotOptimize(h.curhis.data());
    }
    state.counters["meetings"] = meetings;
    state.counters["leagues"] = double(c.db.competities().count());
}
BENCHMARK(BM_HeadToHead)->Unit(benchmark::kMillisecond);

void BM_AddEvent(benchmark::State& state)
{
    Context& c = context();
    if (!c.ok) {
        state.SkipWithError("start-up failed or no match with events");
        return;
    }
    DetailWindow w(c.db, 1);
    w.show();
    QApplication::processEvents();
    w.minuteBox()->setText(QStringLiteral("77"));
    for (auto _ : state) {
        w.addButton()->click();
        state.PauseTiming();
        // The event goes again, so that every addition meets the same list.
        w.eventsGrid()->setCurrentCell(0, 0);
        for (int row = 0; row < w.eventsGrid()->rowCount(); ++row)
            if (w.eventsGrid()->item(row, 0)->text() == QStringLiteral("77"))
                w.eventsGrid()->setCurrentCell(row, 0);
        w.deleteEvent();
        state.ResumeTiming();
    }
    w.done(0);
}
BENCHMARK(BM_AddEvent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Widgets, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
