// Builds a large data folder for the benchmarks from the real seasons in the fixtures.
//   gendata <output folder> [--leagues N]
// The folder gets about 300 leagues with 110,000 matches, 1,000,000 match events and
// 2,000,000 line-up rows; a first start of the table store then adds the remaining tables.
#include "benchstart.h"
#include "generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args[0].startsWith("--")) {
        std::fprintf(stderr, "usage: gendata <output folder> [--leagues N]\n");
        return 2;
    }
    gen::Options o;
    const int li = int(args.indexOf("--leagues"));
    if (li >= 0 && li + 1 < args.size())
        o.leagues = std::max(1, args[li + 1].toInt());
    o.activeLeagues = std::min(o.activeLeagues, o.leagues);

    QElapsedTimer timer;
    timer.start();
    gen::Stats st;
    try {
        st = gen::generate(args[0], QStringLiteral(TABULON_FIXTURES) + "/football", o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gendata: %s\n", e.what());
        return 1;
    }
    std::printf("leagues %d, matches %d, events %d, line-up rows %d, players %d\n", st.leagues, st.matches,
                st.events, st.lineups, st.players);
    std::printf("written in %.1f s\n", timer.elapsed() / 1000.0);

    timer.restart();
    benchstart::StartFolder start(args[0]);
    benchstart::QuietPrompter prompter;
    Database db;
    const bool ok = start.start(db, prompter);
    std::printf("first start %s in %.2f s; folder %.1f MB\n", ok ? "done" : "FAILED", timer.elapsed() / 1000.0,
                gen::folderSize(args[0]) / 1048576.0);
    return ok ? 0 : 1;
}
