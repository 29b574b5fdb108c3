// The exchange procedures find the program-wide settings row by its key whatever row of
// `initfile` is current, and write nothing elsewhere when it is missing.
#include "data/leaguefile.h"
#include "data/leaguelists.h"
#include "data/personfile.h"

#include "exchangetest.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace exchangetest;

namespace {

// Compared whole with the error of newLeagueId, but only as a part of the longer message that the
// import shows.
const QString kMissing = "the program-wide settings row is missing";

// Every row of the tables an import or a new id writes, the deleted ones included.
QStringList tableRows(Database& db)
{
    // Each row becomes one text of table name, record number, deletion mark and trimmed values.
    // Two snapshots thus differ when a row is added, changed or merely marked deleted. Record
    // numbers start at 1, so the loop includes recCount.
    QStringList out;
    for (const char* name : {"initfile", "competities", "details", "dreg", "extra"}) {
        const dbf::Table& t = db.table(name);
        for (int rec = 1; rec <= t.recCount(); ++rec) {
            QStringList values{QString::fromLatin1(name), QString::number(rec), t.row(rec).isDeleted() ? "*" : " "};
            for (int f = 0; f < t.fields().size(); ++f)
                values << t.row(rec).str(f).trimmed();
            out << values.join('|');
        }
    }
    return out;
}

}  // namespace

TEST(ProgramRow, TheExportFoldersAreTheProgramWideOneWhileALeaguesRowIsCurrent)
{
    ExchangeDb t;
    const int id = buildGoldenLeague(t.db);
    // The program-wide row and the league's row get different folders. A procedure that read the
    // current row would propose "league" where "exports" is expected.
    t.db.programRow().replace("bespad", "exports");
    ASSERT_TRUE(t.db.goLeagueRow(id));
    t.db.initfile().replace("bespad", "league");
    const QString leagueFile = leagueFileName(t.db.competities().str("cNaam"));

    struct Case {
        const char* what;
        std::function<void()> run;
        QString proposed;
    };
    // A single league and the players propose a file in the folder, while the export of every
    // league proposes the folder itself.
    const Case cases[] = {
        {"a league", [&] { exportLeague(t.db); }, "exports/" + leagueFile},
        {"every league", [&] { exportall(t.db); }, "exports"},
        {"the players", [&] { spelerexp(t.db); }, "exports/Players.c_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.chooser.proposals.clear();
        // Both answers are empty, so each run ends after its question, and the proposal is all
        // there is to check.
        t.chooser.saveAnswer.clear();
        t.chooser.folderAnswer.clear();
        // Made current again for each case, since the run before may have moved to another row.
        ASSERT_TRUE(t.db.goLeagueRow(id));
        c.run();
        EXPECT_EQ(t.chooser.proposals, QStringList{c.proposed});
    }
}

TEST(ProgramRow, WithoutItNoLeagueIdIsGivenAndNothingIsWritten)
{
    ExchangeDb t;
    const int golden = buildGoldenLeague(t.db);
    const QString file = t.tmp.filePath("golden.c_1");
    ASSERT_TRUE(writeFile(file, readFile(testData("golden.c_1"))));
    const int second = testdb::createLeague(t.db, "Tweede Divisie", {"Katwijk", "Quick Boys", "Spakenburg"});
    // The golden league is opened again after the second one is made; the checks at the end of the
    // loop expect it to be still open.
    testdb::openLeague(t.db, golden);
    // Both snapshots are taken after this deletion, so they already hold its mark and show only
    // what the calls below change.
    t.db.initfile().deleteRecord(t.db.programRecNo());
    const QStringList before = tableRows(t.db);
    const QStringList files = QDir(t.dataDir).entryList(QDir::Files, QDir::Name);

    // Tried once from the row of the open league and once from the row of another league, as
    // neither may stand in for the missing one.
    for (const int current : {golden, second}) {
        SCOPED_TRACE(current);
        // A league's row is current, as after any screen that read its settings.
        ASSERT_TRUE(t.db.goLeagueRow(current));
        try {
            newLeagueId(t.db);
            // ADD_FAILURE records the failure without throwing, so the catch below sees only what
            // newLeagueId throws.
            ADD_FAILURE() << "an id was given";
        } catch (const dbf::Error& e) {
            EXPECT_EQ(e.message(), kMissing);
        }
        EXPECT_EQ(tableRows(t.db), before);

        t.prompter.messages.clear();
        ASSERT_TRUE(t.db.goLeagueRow(current));
        EXPECT_FALSE(importLeague(t.db, 2, file));
        ASSERT_EQ(t.prompter.messages.size(), 1);
        EXPECT_TRUE(t.prompter.messages[0].text.startsWith("The league could not be imported; nothing of it was kept."))
            << t.prompter.messages[0].text.toStdString();
        EXPECT_TRUE(t.prompter.messages[0].text.contains(kMissing)) << t.prompter.messages[0].text.toStdString();
        EXPECT_EQ(tableRows(t.db), before);
        // The row snapshot covers five shared tables only; the list of file names would show a
        // table file that a failed import left behind.
        EXPECT_EQ(QDir(t.dataDir).entryList(QDir::Files, QDir::Name), files);
        // The failed import must also leave the golden league open, with its own team table still
        // the one in use.
        EXPECT_EQ(currentId(t.db), golden);
        EXPECT_EQ(t.db.sfile().path(), t.db.tablePath(QString::number(golden)));
    }
}
