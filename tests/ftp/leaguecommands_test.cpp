// Deleting a league, and the league zip files exchanged by FTP.
#include "ftpfixture.h"
#include "fakes.h"

#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "mainwindow/leaguecommands.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include "data/leaguefile.h"
#include "data/leaguelists.h"
#include "platform/zipfile.h"

#include <zip.h>

namespace {

using Icon = Prompter::Icon;

// Every visible row of a table as one text, in record order.
QStringList rowsOf(const dbf::Table& t)
{
    // Reads by record number, which starts at 1 and includes deleted records, so the active index
    // has no influence on the order. Field values are joined with a bar, and a value holding a bar
    // itself would shift the columns for code that splits the row again.
    QStringList rows;
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row r = t.row(rec);
        if (r.isDeleted())
            continue;
        QStringList values;
        for (int i = 0; i < t.fields().size(); ++i)
            values << r.str(i);
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

// The rows of every table of the data store, by file name.
QMap<QString, QStringList> snapshot(Database& db)
{
    QMap<QString, QStringList> all;
    for (const tabledefs::TableDef* def : tabledefs::all()) {
        // talen gains the keys of texts shown for the first time (the translation lookup)
        if (def->file == QLatin1String("dummy") || def->file == QLatin1String("talen"))
            continue;
        // Opens the file through a handle of its own, so that the record position and order of the
        // tables in use by db are left alone.
        auto t = dbf::Table::open(tablestore::tableFile(db, def->file));
        all.insert(def->file, rowsOf(*t));
    }
    return all;
}

// The digest serves to notice changes and nothing more. An unreadable file is not reported here,
// so tests check existence separately where it matters.
QByteArray hashOf(const QString& path)
{
    return QCryptographicHash::hash(readTestFile(path), QCryptographicHash::Sha1);
}

// A digest of every file of the data folder but the translations (which gain the keys of texts
// shown for the first time), one line per file.
QStringList folderBytes(const QString& dir)
{
    QStringList lines;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (!QFileInfo(p).fileName().startsWith(QLatin1String("talen.")))
            lines << p + QLatin1Char(' ') + QString::fromLatin1(hashOf(p).toHex());
    }
    // QDirIterator promises no order, so two runs over an unchanged folder are comparable only
    // after sorting.
    lines.sort();
    return lines;
}

// A league with rows in each of its six match tables.
int leagueWithRows(Database& db, const QString& name, bool archived = false)
{
    // The rows repeat the league's name in their texts, so a row of the wrong league is easy to
    // recognise when a comparison fails. The function adds two rows to details and one to each of
    // the other five match tables, and tests below count on these numbers.
    const int id = testdb::createLeague(db, name, {"Ajax", "PSV", "AZ", "NEC"}, archived);
    db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"tekst", name + " report"}});
    db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 0}});
    db.dreg().append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"speler", name + " scorer"}, {"soort", "A"}});
    db.table("detailsspe").append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"speler", name + " keeper"}});
    db.table("media").append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"bestand", name + ".jpg"}});
    db.table("handmatig").append({{"competitie", id}, {"team", "Ajax"}, {"punten", 7}});
    db.table("extra").append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "PSV"}, {"teller", 1}, {"vrijveld", name}});
    return id;
}

// The tables whose rows carry a league number in "competitie": the six match tables and the
// settings table. The column sits elsewhere in initfile, so code that uses this list has to look
// up its position.
const QStringList kLeagueTables{"details", "detailsreg", "detailsspe", "media", "handmatig", "extra", "initfile"};

}  // namespace

class DeleteLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // rely on an open database and three leagues.
        ASSERT_TRUE(t.ok);
        t.db.chooser = &chooser;
        t.db.rebuild = [this] { ++rebuilds; };
        a = leagueWithRows(t.db, "Alpha");
        b = leagueWithRows(t.db, "Beta League");
        c = leagueWithRows(t.db, "Gamma");
        // Players, clubs, aliases, trainers and referees belong to no single league. Their rows
        // are here to show that a deletion leaves them alone, even where the club plays in the
        // deleted league.
        t.db.table("spelers").append({{"club", "Ajax"}, {"naam", "Player One"}});
        t.db.table("clubs").append({{"naam", "Ajax"}, {"plaats", "Amsterdam"}});
        t.db.table("aliassen").append({{"naam1", "Ajax"}, {"naam2", "AFC Ajax"}});
        t.db.table("trainers").append({{"naam", "Coach"}});
        t.db.table("arbiters").append({{"naam", "Referee"}});
    }
    void makeCurrent(int id) { testdb::openLeague(t.db, id); }

    testdb::TestDb t;
    ScriptedChooser chooser;
    int rebuilds = 0;
    // League numbers in order of creation. The tests mostly delete b, which has a neighbour on
    // both sides, so that a deletion reaching one row too far is noticed.
    int a = 0, b = 0, c = 0;
};

TEST_F(DeleteLeague, RemovesThatLeaguesRowsFromEveryTableAndNothingElse)
{
    makeCurrent(b);
    // Taken after the league has been opened, so that anything written by opening it is not
    // counted as an effect of the deletion.
    const QMap<QString, QStringList> before = snapshot(t.db);
    const QByteArray teamsA = hashOf(t.db.tablePath(QString::number(a)));
    // Answers are used up in the order of the questions, the backup first and the deletion second.
    t.prompter.answers = {false, true};  // no backup; yes, delete

    ASSERT_TRUE(deleteCurrentLeague(t.db));

    EXPECT_EQ(t.prompter.messages[0].text, QStringLiteral("Would you like to export the league for backup?"));
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("Delete league"));
    EXPECT_EQ(t.prompter.messages[1].text, QStringLiteral("Delete league Beta League?"));
    EXPECT_EQ(t.prompter.messages[1].title, QStringLiteral("Delete"));
    EXPECT_EQ(chooser.saves, 0);
    EXPECT_FALSE(QFile::exists(t.db.tablePath(QString::number(b))));
    EXPECT_EQ(hashOf(t.db.tablePath(QString::number(a))), teamsA);
    EXPECT_TRUE(QFile::exists(t.db.tablePath(QString::number(c))));

    const QMap<QString, QStringList> after = snapshot(t.db);
    const QString idText = QString::number(b);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // What should remain is worked out from the state before: the rows of league b are taken
        // out and the rest must match in content and order. Tables outside the list are compared
        // unchanged.
        QStringList expected = it.value();
        if (kLeagueTables.contains(it.key()))  // competitie is the first field of each but initfile
            expected.erase(std::remove_if(expected.begin(), expected.end(),
                                          [&](const QString& row) {
                                              auto tbl = dbf::Table::open(tablestore::tableFile(t.db, it.key()));
                                              const int at = tbl->fieldIndex("competitie");
                                              // The number is compared as text. value() gives an
                                              // empty string for a column that does not exist, so
                                              // such a row would stay in the expected list instead
                                              // of being dropped.
                                              return row.split('|').value(at) == idText;
                                          }),
                           expected.end());
        // The league list has its name first and its number second, so the whole row can be
        // written out here.
        if (it.key() == QLatin1String("competities"))
            expected.removeAll(QStringLiteral("Beta League|") + idText);
        EXPECT_EQ(after.value(it.key()), expected) << it.key().toStdString();
        // Guards the comparison above, which would also pass if neither side had removed anything.
        // Two rows must be gone from details and one from each of the other match tables. initfile
        // is left out of this count.
        if (kLeagueTables.contains(it.key()) && it.key() != QLatin1String("initfile")) {
            EXPECT_EQ(after.value(it.key()).size(), it.value().size() - (it.key() == QLatin1String("details") ? 2 : 1))
                << it.key().toStdString();
        }
    }
    // The tables are open shared again with their order; the first league is current.
    EXPECT_EQ(t.db.details().order(), QStringLiteral("detidx"));
    EXPECT_EQ(t.db.dreg().order(), QStringLiteral("regidx"));
    EXPECT_EQ(t.db.initfile().order(), QStringLiteral("initidx"));
    EXPECT_FALSE(t.db.details().isExclusive());
    // The deleted league was the second of three, so the list does not stay at its old position
    // but goes back to the first record.
    EXPECT_EQ(t.db.competities().recNo(), 1);
    EXPECT_EQ(t.db.competities().integer("nId"), a);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(QFile::exists(tablestore::tableFile(t.db, "details") + ".bak"));
}

TEST_F(DeleteLeague, NoToTheSecondQuestionChangesNothing)
{
    makeCurrent(b);
    // Compares files byte by byte and not row by row, so a rewrite that keeps the visible rows the
    // same would still be seen. As above, the league is opened first.
    const auto before = folderBytes(t.dataDir);
    t.prompter.answers = {false, false};
    EXPECT_FALSE(deleteCurrentLeague(t.db));
    EXPECT_EQ(folderBytes(t.dataDir), before);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(t.prompter.messages.size() == 2);
}

// Yes to the backup writes the league file; a cancelled save dialog writes nothing and the
// deletion goes on.
TEST_F(DeleteLeague, BackupOffered)
{
    QTemporaryDir out;
    chooser.saveAnswer = out.filePath("backup.c_1");
    makeCurrent(c);
    t.prompter.answers = {true, true};
    ASSERT_TRUE(deleteCurrentLeague(t.db));
    EXPECT_EQ(chooser.saves, 1);
    // The start of the file shows that league data was written before the league's own files were
    // removed. A backup made afterwards would have nothing left to export.
    EXPECT_TRUE(readTestFile(out.filePath("backup.c_1")).startsWith("com310"));
    EXPECT_FALSE(QFile::exists(t.db.tablePath(QString::number(c))));

    // An empty answer means that the save dialog was cancelled. The count of dialogs then goes
    // from 1 to 2 although no second file is written.
    chooser.saveAnswer.clear();
    makeCurrent(a);
    t.prompter.answers = {true, true};
    ASSERT_TRUE(deleteCurrentLeague(t.db));
    EXPECT_EQ(chooser.saves, 2);
    EXPECT_FALSE(QFile::exists(t.db.tablePath(QString::number(a))));
    EXPECT_EQ(t.db.competities().count(), 1);
}

TEST_F(DeleteLeague, TheOnlyLeagueOfTheArchive)
{
    const int archived = leagueWithRows(t.db, "Old", true);
    // Switches db.competities() to the archive's list, so the league has to be created before and
    // made current after this call.
    openarchief(t.db);
    ASSERT_TRUE(t.db.bArchief);
    makeCurrent(archived);
    t.prompter.answers = {false, true};
    ASSERT_TRUE(deleteCurrentLeague(t.db));
    EXPECT_EQ(t.db.competities().count(), 0);
    EXPECT_TRUE(t.db.competities().eof());
    // While the archive is open, db.competities() does not show the active leagues. Their list is
    // therefore opened from its own file.
    auto active = dbf::Table::open(tablestore::tableFile(t.db, "competities"));
    EXPECT_EQ(active->count(), 3);  // the active list keeps its leagues
    auto details = dbf::Table::open(tablestore::tableFile(t.db, "details"));
    EXPECT_EQ(details->countIf([&](const dbf::Row& r) { return r.integer("competitie") == archived; }), 0);
    // Active and archived leagues share the match tables. Three active leagues with two rows each
    // leave 6.
    EXPECT_EQ(details->count(), 6);
}

// --- League zip files by FTP ----------------------------------------------------------------

TEST(LeagueExchange, StemOfTheLeagueName)
{
    // Outer blanks are dropped, the slash becomes a dash and the inner blank an underscore. In the
    // second name the backslash and the colon turn into dashes, and the six characters after z
    // become six more.
    EXPECT_EQ(leagueExchangeStem(QStringLiteral("  A/B C ")), QStringLiteral("A-B_C"));
    EXPECT_EQ(leagueExchangeStem(QStringLiteral("x\\y:z*?<>|\"")), QStringLiteral("x-y-z------"));
}

// Export file by FTP, then Import exportfile by FTP with the same league current: a copy of the
// league comes back under a numbered name.
TEST(LeagueExchange, ZipRoundTripThroughTheServer)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    f.t.db.rebuild = [] {};
    // The blanks around the folder must not reach the server; updir is checked below for the
    // trimmed form.
    f.setGlobal({{"ftpdir", " leagues/2024 "}});
    // The folder is made beforehand, so the upload has no reason to ask about creating it and
    // needs no scripted answer.
    QDir(f.server.root()).mkpath("leagues/2024");
    const int id = leagueWithRows(f.t.db, "A/B C");
    testdb::openLeague(f.t.db, id);

    const FtpResult up = exportFileByFtp(f.t.db);
    EXPECT_TRUE(up.ok);
    EXPECT_EQ(up.files, QStringList{"A-B_C.zip"});
    EXPECT_TRUE(QFile::exists(f.server.root() + "/leagues/2024/A-B_C.zip"));
    EXPECT_EQ(f.t.db.updir, QStringLiteral("leagues/2024"));
    EXPECT_EQ(f.t.db.aBestanden, QStringList{f.ftpDir() + "/A-B_C.zip"});

    // Import takes its file name from the current league, so "A/B C" has to be current for the
    // pattern to become "A-B_C.zip".
    testdb::openLeague(f.t.db, id);
    ASSERT_TRUE(importExportfileByFtp(f.t.db));
    EXPECT_EQ(f.t.db.listpat, QStringLiteral("A-B_C.zip"));
    EXPECT_EQ(f.t.db.delfile, 0);
    EXPECT_TRUE(QFile::exists(f.server.root() + "/leagues/2024/A-B_C.zip"));  // left on the server
    QStringList names;
    for (int rec : f.t.db.competities().records())
        names << f.t.db.competities().row(rec).str("cNaam");
    // The imported league does not replace the one it was exported from. Its name is already
    // taken, so it gets " (1)" added.
    EXPECT_EQ(names, (QStringList{"A/B C", "A/B C (1)"}));
}

// A download that brings no league file imports nothing, not even a league file left from
// before; an archive whose league file sits in a folder counts as none.
TEST(LeagueExchange, ImportsOnlyALeagueFileThisDownloadBrought)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    f.t.db.rebuild = [] {};
    const int id = leagueWithRows(f.t.db, "Eredivisie");
    testdb::openLeague(f.t.db, id);
    exportLeague(f.t.db, 2, f.ftpDir());  // a league file of an earlier download
    ASSERT_TRUE(QFile::exists(f.ftpDir() + "/Eredivisie.c_1"));
    const int leagues = f.t.db.competities().count();

    EXPECT_FALSE(importExportfileByFtp(f.t.db));  // nothing on the server
    // The old league file has the very name that an import would look for. It is gone although the
    // download brought nothing, so it cannot be taken for a new one.
    EXPECT_FALSE(QFile::exists(f.ftpDir() + "/Eredivisie.c_1"));
    EXPECT_EQ(f.t.db.competities().count(), leagues);
    EXPECT_EQ(f.progress.finals, QStringList{"No files found or folder does not exist."});
    ASSERT_FALSE(f.t.prompter.messages.isEmpty());
    EXPECT_EQ(f.t.prompter.lastText(), QStringLiteral("No league file was received."));

    // An archive with the league file only under a folder name.
    exportLeague(f.t.db, 2, f.ftpDir());
    QDir(f.ftpDir()).mkpath("sub");
    // Moved out of the ftp folder itself, so that a file of this name found there at the end could
    // only have come out of the archive.
    QFile::rename(f.ftpDir() + "/Eredivisie.c_1", f.ftpDir() + "/sub/Eredivisie.c_1");
    QTemporaryDir zipDir;
    ASSERT_TRUE(zipfile::pack(f.ftpDir() + "/sub/Eredivisie.c_1", zipDir.filePath("Eredivisie.zip")));
    // Rename the entry so that it carries a folder.
    {
        // The block limits the archive handle to this one change. Opened with flags 0, libzip
        // expects an existing archive, and entry 0 is the single file packed above.
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(zipDir.filePath("Eredivisie.zip")).constData(), 0, &err);
        ASSERT_NE(za, nullptr);
        ASSERT_EQ(zip_file_rename(za, 0, "sub/Eredivisie.c_1", 0), 0);
        // libzip writes the new name when the archive is closed. The copy to the server has to
        // come after this, or it would still carry the bare name.
        ASSERT_EQ(zip_close(za), 0);
    }
    QFile::copy(zipDir.filePath("Eredivisie.zip"), f.server.root() + "/Eredivisie.zip");
    f.t.prompter.messages.clear();
    EXPECT_FALSE(importExportfileByFtp(f.t.db));
    EXPECT_EQ(f.t.prompter.lastText(), QStringLiteral("No league file was received."));
    EXPECT_EQ(f.t.db.competities().count(), leagues);
    // Unpacking with the folder name stripped would create exactly this file, so its absence shows
    // that the entry was not taken in that way either.
    EXPECT_FALSE(QFile::exists(f.ftpDir() + "/Eredivisie.c_1"));
}

// --- New league -----------------------------------------------------------------------------

TEST(NewLeagueCommand, RunsItsStepsInOrderAndAppliesTheScheduleOfANewLeague)
{
    for (const int scheduleOn : {1, 0, -1}) {  // -1: the dialog is closed without a league
        testdb::TestDb t;
        ASSERT_TRUE(t.ok);
        QStringList order;
        int newId = 0;
        NewLeagueSteps steps;
        steps.openDialog = [&] {
            // Notes the flags together with the step, as they stand at that moment. The expected
            // "dialog+noShutdown" thus also says that newcomp is still off when the dialog opens;
            // it is set below once a league has been created.
            order << QStringLiteral("dialog") + (t.db.noShutdown ? "+noShutdown" : "") + (t.db.newcomp ? "+newcomp" : "");
            if (scheduleOn < 0)
                return;
            newId = testdb::createLeague(t.db, "New", {"A", "B", "C", "D"}, false, {{"schema", scheduleOn}});
            t.db.newcomp = true;
        };
        steps.bindCombo = [&] { order << "combo"; };
        steps.setRedraw = [&](bool on) { order << (on ? "redraw on" : "redraw off"); };
        // Makes the new league current, as the schedule is then applied to it. With newId at 0
        // there is no league to open and the step is merely noted.
        steps.runBuilders = [&] {
            order << "builders";
            if (newId)
                testdb::openLeague(t.db, newId);
        };
        steps.refresh = [&] { order << QStringLiteral("refresh") + (t.db.noShutdown ? "+noShutdown" : ""); };
        newLeague(t.db, steps);

        // The order is the same when the dialog is closed without a league. Redrawing is off while
        // the builders and the refresh run, and noShutdown has already been cleared when the
        // refresh starts, as its entry carries no suffix.
        EXPECT_EQ(order, (QStringList{"dialog+noShutdown", "combo", "redraw off", "builders", "refresh", "redraw on"}));
        EXPECT_FALSE(t.db.noShutdown);
        // The test of newId keeps rows with league number 0 from being counted when no league was
        // made, so the case of -1 gives 0.
        const int rows = t.db.details().countIf([&](const dbf::Row& r) { return newId && r.integer("competitie") == newId; });
        // The number of rows is left open, since what matters is that a schedule was added with
        // the setting at 1 and that nothing was added otherwise.
        if (scheduleOn == 1)
            EXPECT_GT(rows, 0);
        else
            EXPECT_EQ(rows, 0) << scheduleOn;
    }
}
