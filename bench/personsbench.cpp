// The person registers on the large generated data folder (about 20,000 players, 1,000,000
// events and 2,000,000 line-up rows): the players' search filter per keystroke, a player's
// rename through every league, and the import of a players file of 20,000 lines.
//   personsbench [data folder] [benchmark flags]
// The folder defaults to $TABULON_BENCH_DATA or /tmp/tabulon-bench-data and is generated when it
// holds no tables. The rename changes a name there and changes it back.
#include "benchmain.h"
#include "benchstart.h"
#include "generator.h"

#include "data/personfile.h"
#include "persons/personimport.h"
#include "persons/personrename.h"
#include "persons/persons.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

QString g_folder;

struct Context {
    explicit Context(const QString& folder) : start(folder) { ok = start.start(db, prompter); }
    benchstart::StartFolder start;
    benchstart::QuietPrompter prompter;
    Database db;
    bool ok = false;
};

Context& large()
{
    static Context c(g_folder);
    return c;
}

// A fresh data folder whose players register holds `n` players (the generator's names, 25 a
// club).
struct Register20k {
    QTemporaryDir dir;
    std::unique_ptr<Context> c;
    explicit Register20k(int n)
    {
        c = std::make_unique<Context>(dir.path());
        dbf::Table& p = c->db.table("spelers");
        const QStringList& first = gen::detail::firstNames();
        const QStringList& last = gen::detail::lastNames();
        for (int i = 0; i < n; ++i) {
            const QString club = QStringLiteral("Club %1").arg(i / 25, 4, 10, QLatin1Char('0'));
            const QString name = first[i % first.size()] + " " + last[(i / 7) % last.size()];
            p.append({{"club", club}, {"naam", name}, {"geboorte", QDate(1980 + i % 25, 1 + i % 12, 1 + i % 28)},
                      {"waarde", (i % 400) * 50000}, {"positie", gen::detail::positions()[i % 4]}, {"actief", i % 3 ? 1 : 0}});
        }
    }
};

// What one keystroke in the players' search box does: the view applied, its first row current,
// the count, and the rows the grid shows.
void BM_PlayerSearchKeystroke(benchmark::State& state)
{
    if (!large().ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    Database& db = large().db;
    persons::setPageOrder(db, persons::Register::Players);
    const QStringList typed = {"j", "ja", "jan", "jan ", "jan d", "jan de", "jan d", "jan", "ja", "j", ""};
    int i = 0;
    qint64 shown = 0;
    for (auto _ : state) {
        persons::applyFilter(db, persons::Register::Players, {typed[i++ % typed.size()], persons::Activity::Both});
        persons::goFirst(db, persons::Register::Players);
        shown += persons::countView(db, persons::Register::Players);
        benchmark::DoNotOptimize(db.table("spelers").records());
    }
    state.counters["players"] = db.table("spelers").recCount();
    state.counters["shown"] = double(shown) / double(state.iterations());
    persons::removeFilters(db);
}
BENCHMARK(BM_PlayerSearchKeystroke)->Unit(benchmark::kMillisecond);

// A rename of a player who played in many matches, through every league of the large folder.
void BM_RenamePlayerLargeFolder(benchmark::State& state)
{
    Context& c = large();
    if (!c.ok) {
        state.SkipWithError("start-up failed");
        return;
    }
    const QString name = c.db.dreg().row(1).str("speler");
    const QString other = name + " II";
    bool there = false;
    int renamed = 0;
    for (auto _ : state) {
        const personrename::Counts n = personrename::renamePerson(c.db, persons::Register::Players, there ? other : name,
                                                                  there ? name : other);
        renamed = n.matchRows + n.registerRows;
        there = !there;
    }
    if (there)
        personrename::renamePerson(c.db, persons::Register::Players, other, name);
    state.counters["events"] = c.db.dreg().recCount();
    state.counters["lineups"] = c.db.table("detailsspe").recCount();
    state.counters["renamed"] = renamed;
}
BENCHMARK(BM_RenamePlayerLargeFolder)->Unit(benchmark::kMillisecond)->Iterations(4);

// The import of a players file of 20,000 lines into an empty register.
void BM_ImportPlayers20000(benchmark::State& state)
{
    Register20k source(20000);
    QTemporaryDir files;
    const QString path = files.filePath("players.c_2");
    {
        // The file as the players' export writes it.
        struct SaveTo : FileChooser {
            QString path;
            QString openFile(const QString&, const QString&, const QString&) override { return {}; }
            QString saveFile(const QString&, const QString&, const QString&) override { return path; }
            QString folder(const QString&, const QString&) override { return {}; }
        } chooser;
        chooser.path = path;
        source.c->db.chooser = &chooser;
        spelerexp(source.c->db);
        source.c->db.chooser = nullptr;
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray data = f.readAll();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<Register20k>(0);
        state.ResumeTiming();
        const personimport::File file = personimport::read(persons::Register::Players, data);
        added = personimport::apply(target->c->db, persons::Register::Players, file.entries).added;
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.counters["added"] = added;
}
BENCHMARK(BM_ImportPlayers20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return benchmain::runOverFolder(argc, argv, benchmain::App::Core, g_folder, QStringLiteral("/tmp/tabulon-bench-data"));
}
