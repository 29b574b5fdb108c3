// The exchange procedures find the program-wide settings row by its key whatever row of
// `initfile` is current.
#include "data/leaguefile.h"
#include "data/personfile.h"

#include "exchangetest.h"

#include <gtest/gtest.h>

using namespace exchangetest;

TEST(ProgramRow, TheExportFoldersAreTheProgramWideOneWhileALeaguesRowIsCurrent)
{
    ExchangeDb t;
    const int id = buildGoldenLeague(t.db);
    t.db.programRow().replace("bespad", "exports");
    ASSERT_TRUE(t.db.goLeagueRow(id));
    t.db.initfile().replace("bespad", "league");
    const QString leagueFile = leagueFileName(t.db.competities().str("cNaam"));

    struct Case {
        const char* what;
        std::function<void()> run;
        QString proposed;
    };
    const Case cases[] = {
        {"a league", [&] { exportLeague(t.db); }, "exports/" + leagueFile},
        {"every league", [&] { exportall(t.db); }, "exports"},
        {"the players", [&] { spelerexp(t.db); }, "exports/Players.c_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.chooser.proposals.clear();
        t.chooser.saveAnswer.clear();
        t.chooser.folderAnswer.clear();
        ASSERT_TRUE(t.db.goLeagueRow(id));
        c.run();
        EXPECT_EQ(t.chooser.proposals, QStringList{c.proposed});
    }
}
