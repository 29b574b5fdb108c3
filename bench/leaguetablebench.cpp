// League tables on real data: `maakcursor2` on a 24-team season, the Total sub-page's
// activation (one table per period for the period winners, then the table shown), and
// `maakcursor2` for every league of a data folder of many seasons.

#include "benchmain.h"
#include "../tests/leaguetable/season.h"

#include "base/services.h"
#include "data/database.h"
#include "data/leaguelists.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "platform/registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

// Swallows messages and answers every question with false, so a run never waits for a user.
class SilentPrompter : public Prompter {
public:
    void message(const QString&, const QString&, Icon) override {}
    bool ask(const QString&, const QString&, bool) override { return false; }
    void notice(const QString&) override {}
};

// A data folder as at start, holding the given seasons as leagues (each `copies` times).
struct DataFolder {
    // Members are destroyed in reverse order, so `db`, which holds pointers to `prompter` and
    // `clock`, goes before both, and the temporary folder is removed last, after the database.
    QTemporaryDir tmp;
    SilentPrompter prompter;
    SystemClock clock;
    Database db;
    std::vector<int> ids;

    // Both `seasonFiles` and `copies` must give at least one league, because the first id is
    // opened at the end. Each copy reads its season again and gets an id of its own.
    DataFolder(const QStringList& seasonFiles, int copies, bool periods)
    {
        const QString start = tmp.filePath("start"), data = tmp.filePath("data");
        QDir().mkpath(start);
        QDir().mkpath(data);
        // The start folder's ini holds nothing but the path of the data folder. It is closed
        // before `tabellen` runs, so that the path is on disk and not still in the buffer.
        QFile ini(QDir(start).filePath("database.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(data.toUtf8());
        ini.close();
        registry::setSettingsFile(tmp.filePath("registry.ini"));
        db.startDir = start;
        db.prompter = &prompter;
        db.clock = &clock;
        if (!tabellen(db))
            qFatal("no data folder");
        for (int copy = 0; copy < copies; ++copy)
            for (const QString& f : seasonFiles)
                ids.push_back(addSeason(leaguefixture::readSeason(f), periods));
        open(ids.front());
    }

    // Returns the new league's id: the program row's `idnr` plus one, written back at once so that
    // the next season gets the next number.
    int addSeason(const leaguefixture::Season& s, bool periods)
    {
        dbf::Table& init = db.initfile();
        db.goProgramRow();
        const int id = init.integer("idnr") + 1;
        init.replace("idnr", id);
        // The table is named after the id and gets one row per team in the order of `s.teams`;
        // `g.home` serves below as the row number in it.
        auto t = dbf::Table::create(db.tablePath(QString::number(id)), tabledefs::teamTableSchema(int(s.teams.size())));
        for (const QString& team : s.teams)
            t->append({{"Team", team}, {"Sortteam", team.left(3)}});
        init.append(leaguelists::newLeagueSettingsRow(id, tablestore::readProgramValues(db), true));
        db.competities().append({{"cNaam", s.name}, {"nId", id}});
        std::map<std::pair<int, int>, int> seen;
        for (const auto& g : s.games) {
            // The counter tells the two meetings of a pair at the same ground apart: the first
            // makes it 1, the next 2. A second meeting takes other score columns and is stored
            // with 25 added to `team2`, so away team 3 becomes 28. With periods, rounds 1 to 8
            // give period 1, round 9 gives 2, and from round 41 on it stays 6.
            const bool second = ++seen[{g.home, g.away}] > 1;
            const auto [hf, af] = tabledefs::scoreFields(g.away, second);
            t->setValues(g.home, {{t->fieldIndex(hf), QString::number(g.hs)}, {t->fieldIndex(af), QString::number(g.as)}});
            // Six periods of eight rounds when asked for.
            db.details().append({{"competitie", id}, {"team1", g.home}, {"team2", g.away + (second ? 25 : 0)},
                                 {"datum", g.date}, {"speelronde", g.round},
                                 {"periode", periods ? std::min(6, (g.round - 1) / 8 + 1) : 0}});
        }
        return id;
    }

    // Makes a league current in the way the table code expects: list row, league table and team
    // count go together, and the count is read only after the table is open.
    void open(int id)
    {
        dbf::Table& list = db.competities();
        for (int rec : list.records())
            if (list.row(rec).integer("nId") == id)
                list.go(rec);
        db.openTable(tabledefs::kLeagueOpenName, db.tablePath(QString::number(id)), tabledefs::kSlotLeague);
        db.nAantalTeams = db.sfile().recCount();
    }
};

QString fixture(const char* name) { return QStringLiteral(TABULON_FIXTURES "/football/") + QLatin1String(name); }

void BM_maakcursor2_24Teams(benchmark::State& state)
{
    DataFolder f({fixture("2023-24_en.2.json")}, 1, true);
    for (auto _ : state) {
        const LeagueTableResult r = maakcursor2(f.db);
        benchmark::DoNotOptimize(r.rows.data());
    }
}
BENCHMARK(BM_maakcursor2_24Teams)->Unit(benchmark::kMicrosecond);

void BM_computeOnly_24Teams(benchmark::State& state)
{
    // The same folder as for `maakcursor2`, built outside the timed loop, so the two times can be
    // compared.
    DataFolder f({fixture("2023-24_en.2.json")}, 1, true);
    for (auto _ : state) {
        const LeagueTableResult r = computeLeagueTable(f.db, LeagueTableKind::Total, LeagueFilter::all());
        benchmark::DoNotOptimize(r.rows.data());
    }
}
BENCHMARK(BM_computeOnly_24Teams)->Unit(benchmark::kMicrosecond);

// The Total sub-page's activation with six periods: seven total tables and the grid.
void BM_TotalActivation_24Teams(benchmark::State& state)
{
    DataFolder f({fixture("2023-24_en.2.json")}, 1, true);
    LeagueTablePage page(f.db);
    page.resize(800, 600);
    page.show();
    // One activation before the timing fills `aPeriode`, which must hold twelve entries for six
    // periods. Otherwise the benchmark is marked as failed and the loop below doesn't run.
    page.activate();
    if (f.db.aPeriode.size() != 12)
        state.SkipWithError("expected six period winners");
    for (auto _ : state)
        page.activate();
}
BENCHMARK(BM_TotalActivation_24Teams)->Unit(benchmark::kMillisecond);

// Every league of a folder of 110 seasons (the eleven fixtures ten times over), as the
// history reports do: open the league's table, build its total table.
void BM_AllLeaguesLoop(benchmark::State& state)
{
    QStringList files;
    for (const QString& name : QDir(QStringLiteral(TABULON_FIXTURES "/football")).entryList({"*.json"}, QDir::Files, QDir::Name))
        files << QStringLiteral(TABULON_FIXTURES "/football/") + name;
    // Without periods every match row gets `periode` 0.
    DataFolder f(files, 10, false);
    state.counters["leagues"] = double(f.ids.size());
    state.counters["matchrows"] = double(f.db.details().recCount());
    // One iteration is a pass over all leagues, opening included, so the reported time is for the
    // whole folder and not per league.
    for (auto _ : state) {
        for (int id : f.ids) {
            f.open(id);
            const LeagueTableResult r = maakcursor2(f.db);
            benchmark::DoNotOptimize(r.rows.data());
        }
    }
}
BENCHMARK(BM_AllLeaguesLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runWithWidgets(argc, argv);
}
