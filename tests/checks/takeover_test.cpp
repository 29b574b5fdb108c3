// The take-over of the older edition's data folder (tests/data/checks/durnavo, written by
// makedurnavo.py): counting, the merge of the shared tables by their keys, the leagues copied
// under their own ids or passed over, the program-wide row and the FTP password.
#include "checksfixture.h"

#include "common/ftptransfer.h"
#include "base/globalsettings.h"
#include "common/takeoverdialog.h"
#include "data/leaguelists.h"
#include "data/takeover.h"
#include "data/tablestore.h"
#include "platform/secretstore.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QToolButton>

using takeover::Counts;

namespace {

// Copies the files of all subfolders under the same relative paths. Folders without files do not
// appear in the copy, and QFile::copy does not replace a file that already exists.
void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        // QFile::copy creates no folders, so the target's folder has to be there first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// Collects one field from the records that are not deleted. Records count from 1 and are taken by
// number, so the result has the order in which rows were added, whatever index is active. An empty
// predicate takes every remaining row.
QStringList column(const dbf::Table& t, const QString& field, const std::function<bool(const dbf::Row&)>& pred = {})
{
    QStringList out;
    for (int rec = 1; rec <= t.recCount(); ++rec)
        if (!t.row(rec).isDeleted() && (!pred || pred(t.row(rec))))
            out << t.row(rec).str(field);
    return out;
}

// The id is captured by value, so the predicate stays valid after this function has returned.
std::function<bool(const dbf::Row&)> ofLeague(int id)
{
    return [id](const dbf::Row& r) { return r.integer("competitie") == id; };
}

class TakeoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        old = t.tmp.filePath(QStringLiteral("Durnavo"));
        // The tests work on a copy, because one of them damages tables in the old folder and the
        // test data must stay as it is.
        copyFolder(QStringLiteral(TABULON_TEST_DATA "/checks/durnavo"), old);
        services.secrets = &store;
        db.ftp = &services;
        db.chooser = nullptr;

        // This data folder: league 5 (whose id the old active list uses too), a stray table of
        // id 6, and rows that the old tables share keys with.
        db.programRow().replace(QStringLiteral("idnr"), 4);
        ASSERT_EQ(testdb::createLeague(db, "Nieuw", {"Ajax", "PSV"}), 5);
        // Table 6 has no row in a league list. The file alone must be enough for the id to count
        // as in use.
        dbf::Table::create(db.tablePath(QStringLiteral("6")), tabledefs::teamTableSchema(2))->close();
        // This player meets the old "JAN SMIT" of the same club. The value and position are given
        // so that a merge which blanks fields unknown to the old table would show.
        db.table("spelers").append({{"club", "Ajax"}, {"naam", "Jan Smit"}, {"waarde", 100}, {"positie", "Keeper"}, {"actief", 1}});
        db.table("spelers").append({{"club", "Ajax"}, {"naam", "Other"}});
        db.table("arbiters").append({{"naam", "Kuipers"}, {"actief", 1}});
        db.table("clubs").append({{"naam", "ajax"}, {"website", "http://new.ajax.nl"}, {"kleur1", 5}});
        // Two rows that differ only in case, to show that countries, unlike players and clubs, are
        // matched by the exact text.
        db.table("landen").append({{"land", "Nederland"}});
        db.table("landen").append({{"land", "nederland"}});
        db.table("bijzonder").append({{"heden", "ABD"}, {"omschrijv", "Abandoned"}});
        db.table("aliassen").append({{"naam1", "Ajax"}, {"naam2", "Ajax NV"}, {"naam4", "x4"}, {"naam5", "x5"}});
        db.programRow().replace({{"ftpuser", "newuser"}, {"ftpserver", "ftp.new.nl"}});
        // Kept for comparison after the merge. It must not be empty, or an old row that wiped the
        // style sheet would go unnoticed.
        stylesheet = db.programRow().str(QStringLiteral("stylesheet"));
        ASSERT_FALSE(stylesheet.isEmpty());
    }

    // Counts first and then runs with the same Counts, which run() fills in further. The folder is
    // passed with a closing backslash. Without an argument all three kinds are taken over. The
    // callback adds to ticks, which is not reset between two runs in one test.
    Counts runAll(const takeover::Kinds& kinds = {})
    {
        Counts c;
        EXPECT_TRUE(takeover::count(db, old + QStringLiteral("\\"), c));
        takeover::run(db, old + QStringLiteral("\\"), kinds, c, [&] { ++ticks; });
        return c;
    }

    // The members below depend on this order: db refers into t, and the store's path lies in t's
    // temporary folder, so t has to be built first.
    testdb::TestDb t;
    Database& db = t.db;
    QString old;
    QString stylesheet;
    FileSecretStore store{t.tmp.filePath(QStringLiteral("secrets"))};
    FtpServices services;
    int ticks = 0;
};

TEST_F(TakeoverTest, CountsWhatTheFolderHoldsAndRefusesTheProgramsOwnFolders)
{
    Counts c;
    // A closing slash serves as well as the backslash that runAll passes.
    ASSERT_TRUE(takeover::count(db, old + QStringLiteral("/"), c));
    EXPECT_EQ(c.settingsFound, 2);  // controle.ini and Export.INI of datadir, not notes.txt
    EXPECT_EQ(c.leaguesFound, 4);   // 3, 5, 4 and 6; league 9 has no table file, "Gone" is deleted
    EXPECT_EQ(c.tablesFound, 7);    // no POSITIES.DBF
    // -1 means that this kind has not been run, as distinct from 0, which means that it ran and
    // took nothing over.
    EXPECT_EQ(c.leaguesDone, -1);
    EXPECT_TRUE(takeover::anythingFound(c));

    // The program's own folders in other spellings: in capitals, with a closing slash or
    // backslash, and the current folder. Each must be recognised as the same place, otherwise the
    // program would take over its own data.
    for (const QString& own : {db.dbpad.toUpper(), db.dbpad + QStringLiteral("/"), t.startDir.toUpper() + QStringLiteral("\\"),
                               QDir::currentPath()}) {
        Counts untouched;
        EXPECT_FALSE(takeover::count(db, own, untouched)) << own.toStdString();
        // A refusal leaves the counts at their starting value of -1, so the caller can keep
        // showing earlier ones.
        EXPECT_EQ(untouched.settingsFound, -1);
    }

    // A folder with settings files only.
    const QString ini = t.tmp.filePath(QStringLiteral("only-ini"));
    writeFile(ini + QStringLiteral("/a.ini"), "x");
    Counts onlyIni;
    ASSERT_TRUE(takeover::count(db, ini, onlyIni));
    EXPECT_EQ(onlyIni.settingsFound, 1);
    EXPECT_EQ(onlyIni.leaguesFound, 0);
    EXPECT_EQ(onlyIni.tablesFound, 0);
    // One settings file is enough to make the folder worth offering, even with zero leagues and
    // tables.
    EXPECT_TRUE(takeover::anythingFound(onlyIni));
}

TEST_F(TakeoverTest, MergesTheSharedTablesByTheirKeys)
{
    const Counts c = runAll({.settings = true, .leagues = false, .tables = true});
    EXPECT_EQ(c.settingsDone, 2);
    EXPECT_EQ(c.tablesDone, 7);
    EXPECT_EQ(c.leaguesDone, -1);
    // The callback comes once for each settings file and once for each table, 9 times here, so a
    // progress display can be based on the counts found.
    EXPECT_EQ(ticks, 2 + 7);
    EXPECT_EQ(readFile(QDir(db.dbpad).filePath("controle.ini")), QByteArray("0\r\n").repeated(13) + "3\r\n");
    EXPECT_TRUE(QFile::exists(QDir(db.dbpad).filePath("Export.INI")));
    EXPECT_FALSE(QFile::exists(QDir(db.dbpad).filePath("notes.txt")));

    // Players by club and name without regard to case: the old form of the name and old values,
    // the fields the old table lacks as they were; an unmatched player appended.
    dbf::Table& sp = db.table("spelers");
    // The match is rewritten in its own record, so it stays ahead of "Other"; an append would have
    // put it last.
    EXPECT_EQ(column(sp, "naam", [](const dbf::Row& r) { return r.str("club") == QLatin1String("Ajax"); }),
              (QStringList{"JAN SMIT", "Other"}));
    // The index key is the club padded to 30 characters followed by the name padded to 30.
    // Lower-case keys find "Ajax" and "JAN SMIT", so the index ignores case.
    ASSERT_TRUE(sp.seek(QStringLiteral("spelidx"), dbf::padKey("ajax", 30) + dbf::padKey("jan smit", 30)));
    EXPECT_EQ(sp.str("foto"), QStringLiteral("smit.jpg"));
    EXPECT_EQ(sp.date("geboorte"), QDate(1970, 2, 3));
    EXPECT_EQ(sp.integer("waarde"), 100);
    EXPECT_EQ(sp.str("positie"), QStringLiteral("Keeper"));
    // The old player without a match here is appended. Fields that the old table lacks have no
    // earlier value to keep, so they are zero.
    ASSERT_TRUE(sp.seek(QStringLiteral("spelidx"), dbf::padKey("psv", 30) + dbf::padKey("nieuw", 30)));
    EXPECT_EQ(sp.integer("waarde"), 0);
    EXPECT_EQ(sp.integer("actief"), 0);
    EXPECT_EQ(sp.order(), QStringLiteral("spelidx"));

    // The name takes the old spelling while "actief" keeps its 1. The appended "Blom" has no such
    // value and gets 0.
    EXPECT_EQ(column(db.table("arbiters"), "naam"), (QStringList{"kuipers", "Blom"}));
    EXPECT_EQ(column(db.table("arbiters"), "actief"), (QStringList{"1", "0"}));
    EXPECT_EQ(column(db.table("clubs"), "naam"), QStringList{"AJAX"});
    EXPECT_EQ(column(db.table("clubs"), "website"), QStringList{"http://old.ajax.nl"});
    // The old table does not bring this colour, so the 5 from the setup survives while the name
    // and website are replaced.
    EXPECT_EQ(column(db.table("clubs"), "kleur1"), QStringList{"5"});
    EXPECT_EQ(column(db.table("landen"), "land"), (QStringList{"Nederland", "nederland", "Belgie"}));  // exact keys
    EXPECT_EQ(column(db.table("bijzonder"), "omschrijv"), QStringList{"Abandoned (old)"});
    dbf::Table& al = db.table("aliassen");
    ASSERT_EQ(column(al, "naam1"), QStringList{"Ajax"});
    EXPECT_EQ(column(al, "naam2"), QStringList{"AFC Ajax"});
    EXPECT_EQ(column(al, "naam3"), QStringList{"Ajax Amsterdam"});
    // The alias row is found by its first name. The second and third come from the old table; the
    // fourth keeps the value it had here.
    EXPECT_EQ(column(al, "naam4"), QStringList{"x4"});

    // The program-wide row takes the old settings but keeps its style sheet.
    dbf::Table& g = db.programRow();
    EXPECT_EQ(g.integer("puntwin"), 2);
    EXPECT_EQ(g.integer("kleurkop"), 12345);
    EXPECT_EQ(g.integer("mylang"), 1);
    EXPECT_EQ(g.str("ftpuser"), QStringLiteral("olduser"));
    EXPECT_EQ(g.str("ftpserver"), QStringLiteral("ftp.old.nl"));
    EXPECT_EQ(g.str("stylesheet"), stylesheet);
    // The highest of 7, 5 and 9 is stored even though no leagues are taken over in this run. The
    // next new league will then be 10 and cannot collide with an id from the old list.
    EXPECT_EQ(g.integer("idnr"), 9);  // the old list's league 9, above both rows' idnr (7 and 5)
    EXPECT_EQ(column(db.initfile(), "competitie", ofLeague(3)), QStringList{});  // league rows come with the leagues
}

TEST_F(TakeoverTest, OneNameAtTwoClubsStaysTwoPlayers)
{
    // The old table's "Nieuw" plays for PSV; this folder has a player of that name at Ajax.
    db.table("spelers").append({{"club", "Ajax"}, {"naam", "Nieuw"}, {"waarde", 50}, {"positie", "Spits"}, {"actief", 1}});
    runAll({.settings = false, .leagues = false, .tables = true});

    dbf::Table& sp = db.table("spelers");
    // Ignores case, so it also catches a row that came in under another spelling of the name.
    auto named = [](const dbf::Row& r) { return r.str("naam").compare(QLatin1String("Nieuw"), Qt::CaseInsensitive) == 0; };
    QStringList clubs = column(sp, "club", named);
    clubs.sort();
    EXPECT_EQ(clubs, (QStringList{"Ajax", "PSV"}));
    // The player at Ajax still has his own values, and the one at PSV is a separate row with
    // zeros. The key is therefore club and name together.
    ASSERT_TRUE(sp.seek(QStringLiteral("spelidx"), dbf::padKey("ajax", 30) + dbf::padKey("nieuw", 30)));
    EXPECT_EQ(sp.integer("waarde"), 50);
    EXPECT_EQ(sp.str("positie"), QStringLiteral("Spits"));
    EXPECT_EQ(sp.integer("actief"), 1);
    ASSERT_TRUE(sp.seek(QStringLiteral("spelidx"), dbf::padKey("psv", 30) + dbf::padKey("nieuw", 30)));
    EXPECT_EQ(sp.integer("waarde"), 0);
    EXPECT_EQ(sp.integer("actief"), 0);
}

TEST_F(TakeoverTest, TheOldPasswordGoesIntoTheProtectedStore)
{
    runAll({.settings = false, .leagues = false, .tables = true});
    // The table holds only a marker; ftpPassword() gets the real text by way of the store.
    EXPECT_EQ(db.programRow().str("ftppass"), ftpPassMarker());
    EXPECT_EQ(ftpPassword(db), QStringLiteral("geheim"));
    // The table is closed before its file is read as raw bytes, so the search covers what was
    // really written to disk, including any leftovers outside the field. It has to be opened again
    // before the next run uses the program row.
    db.closeTable(QStringLiteral("initfile"));
    EXPECT_FALSE(readFile(db.tablePath(QStringLiteral("initfile"))).contains("geheim"));
    tablestore::openAtStart(db, tabledefs::initfile());

    // Where no store can take it, nothing readable is kept either.
    db.ftp = nullptr;
    runAll({.settings = false, .leagues = false, .tables = true});
    EXPECT_TRUE(db.programRow().str("ftppass").isEmpty());
}

TEST_F(TakeoverTest, LeaguesKeepTheirIdsOrArePassedOver)
{
    const Counts c = runAll();
    EXPECT_EQ(c.leaguesDone, 2);    // 3 and the archived 4
    EXPECT_EQ(c.leaguesErrors, 3);  // 5 and 6 are in use here, 9 has no table file

    // League 5 was here already and league 3 is added after it. The archived league 4 is absent,
    // since it goes to the archive list checked below.
    EXPECT_EQ(column(db.competities(), "nId"), (QStringList{"5", "3"}));
    EXPECT_EQ(column(db.competities(), "cNaam"), (QStringList{"Nieuw", "Eredivisie 1999"}));
    // The archive list is opened apart from the active one, straight from its file.
    auto archive = dbf::Table::open(tablestore::tableFile(db, "archief"));
    EXPECT_EQ(column(*archive, "nId"), QStringList{"4"});
    EXPECT_EQ(db.programRow().integer("idnr"), 9);

    // Rows of the copied leagues only, the match report with them, no other memo.
    EXPECT_EQ(column(db.details(), "team2", ofLeague(3)), (QStringList{"2", "1"}));
    EXPECT_EQ(column(db.details(), "tekst", ofLeague(3)), (QStringList{"Great game", ""}));
    EXPECT_EQ(column(db.details(), "scheids", ofLeague(4)), QStringList{"Blom"});
    EXPECT_TRUE(column(db.details(), "tekst", ofLeague(5)).isEmpty());  // the old league 5 was passed over
    EXPECT_EQ(column(db.dreg(), "speler", ofLeague(3)), (QStringList{"JAN SMIT", "Nieuw"}));
    EXPECT_TRUE(column(db.dreg(), "speler", ofLeague(5)).isEmpty());
    EXPECT_EQ(column(db.table("detailsspe"), "speler", ofLeague(3)), QStringList{"JAN SMIT"});
    // The path is taken over as text, although it still points into the old folder.
    EXPECT_EQ(column(db.table("media"), "bestand", ofLeague(3)), QStringList{"c:\\durnavo\\foto.jpg"});
    EXPECT_EQ(column(db.table("extra"), "team2", ofLeague(3)), QStringList{"Celtic"});
    EXPECT_EQ(column(db.table("extra"), "vrijveld", ofLeague(3)), QStringList{""});
    EXPECT_EQ(column(db.initfile(), "halfdubbel", ofLeague(3)), QStringList{"4"});
    EXPECT_EQ(column(db.initfile(), "stylesheet", ofLeague(3)), QStringList{""});  // the league information stays behind
    // The settings row of league 5 is the one made in the setup. If the old league's row had been
    // added, this list would hold two values.
    EXPECT_EQ(column(db.initfile(), "puntwin", ofLeague(5)), QStringList{"3"});    // this folder's own league 5
    EXPECT_TRUE(column(db.initfile(), "competitie", ofLeague(9)).isEmpty());

    // The old team table in this program's form.
    auto teams = dbf::Table::open(db.tablePath("3"));
    EXPECT_EQ(teams->recCount(), 3);
    // Name, type and width of each field are joined into one text, and both lists are sorted. The
    // comparison thus finds missing, extra or differently typed fields but does not depend on
    // their order.
    QStringList names, want;
    for (const dbf::FieldDef& f : teams->fields())
        names << f.name.toUpper() + QLatin1Char(' ') + QChar(char(f.type)) + QString::number(f.width);
    for (const dbf::FieldDef& f : tabledefs::teamTableSchema(3))
        want << f.name.toUpper() + QLatin1Char(' ') + QChar(char(f.type)) + QString::number(f.width);
    names.sort();
    want.sort();
    EXPECT_EQ(names, want);
    EXPECT_EQ(teams->row(1).str("T3"), QStringLiteral("2"));
    EXPECT_EQ(teams->row(1).str("T4"), QStringLiteral("1"));
    EXPECT_EQ(teams->row(3).str("T6"), QStringLiteral("4"));  // from a number field
    EXPECT_EQ(teams->row(2).str("Team"), QStringLiteral("PSV"));
    EXPECT_TRUE(teams->row(1).str("T51").isEmpty());
    EXPECT_EQ(db.sfile().fieldIndex(QStringLiteral("dum")), 0);  // the placeholder in the league's place

    // A second take-over from the same folder skips every league and merges the tables again.
    const int players = db.table("spelers").count();
    const int details = db.details().count();
    const Counts again = runAll();
    EXPECT_EQ(again.leaguesDone, 0);
    // Leagues 3 and 4 are now in use as well, together with 5, 6 and 9, which makes five.
    EXPECT_EQ(again.leaguesErrors, 5);
    EXPECT_EQ(db.table("spelers").count(), players);
    EXPECT_EQ(db.details().count(), details);
}

TEST_F(TakeoverTest, ALeagueWhoseIdHasASettingsRowHereIsPassedOver)
{
    // A settings row of league 3 without its table (left by a league that went wrong).
    db.initfile().append({{"competitie", 3}, {"halfdubbel", 1}});
    const Counts c = runAll();
    EXPECT_EQ(c.leaguesDone, 1);    // the archived 4
    EXPECT_EQ(c.leaguesErrors, 4);  // 3 as well as 5, 6 and 9
    EXPECT_EQ(column(db.competities(), "nId"), QStringList{"5"});
    EXPECT_EQ(column(db.initfile(), "halfdubbel", ofLeague(3)), QStringList{"1"});
    EXPECT_TRUE(column(db.details(), "team2", ofLeague(3)).isEmpty());
    // The refusal comes before anything is copied: neither the team table nor rows for it arrive,
    // and the league list is unchanged.
    EXPECT_FALSE(tablestore::tableExists(db, "3"));
}

TEST_F(TakeoverTest, DamagedOldTablesAreReportedAndTheRestIsTakenOver)
{
    // A clubs table cut short and a team table that is no table at all.
    const QString src = old + QStringLiteral("/datadir/");
    const QByteArray clubs = readFile(src + QStringLiteral("CLUBS.DBF"));
    // A DBF file starts with a 32-byte header, followed by 32 bytes for each field, so 40 bytes
    // break off inside the first field's description.
    writeFile(src + QStringLiteral("CLUBS.DBF"), clubs.left(40));
    writeFile(src + QStringLiteral("4.DBF"), "not a table");
    const int clubRows = db.table("clubs").count();

    const Counts c = runAll();
    // Seven tables were found and one cannot be read. The failure does not stop the other six or
    // the leagues.
    EXPECT_EQ(c.tablesDone, 6);
    EXPECT_EQ(c.leaguesDone, 1);    // league 3
    EXPECT_EQ(c.leaguesErrors, 4);  // 5, 6 and 9, and 4 whose table cannot be read
    EXPECT_EQ(db.table("clubs").count(), clubRows);
    EXPECT_FALSE(QFile::exists(db.tablePath("4")));
    EXPECT_TRUE(column(db.details(), "team1", ofLeague(4)).isEmpty());  // nothing points at a league not copied
    auto archive = dbf::Table::open(tablestore::tableFile(db, "archief"));
    EXPECT_TRUE(column(*archive, "nId").isEmpty());
    // One message for each damaged file. The shared tables are reported before the leagues, so
    // CLUBS.DBF comes first and 4.DBF second.
    ASSERT_EQ(t.prompter.messages.size(), 2);
    for (const auto& m : t.prompter.messages) {
        EXPECT_EQ(m.icon, Prompter::Icon::Stop);
        EXPECT_EQ(m.title, QStringLiteral("Error"));
    }
    EXPECT_TRUE(t.prompter.messages[0].text.contains(QStringLiteral("CLUBS.DBF"), Qt::CaseInsensitive))
        << t.prompter.messages[0].text.toStdString();
    EXPECT_TRUE(t.prompter.messages[1].text.contains(QStringLiteral("4.DBF"), Qt::CaseInsensitive))
        << t.prompter.messages[1].text.toStdString();
}

TEST_F(TakeoverTest, NothingTickedTakesOverNothing)
{
    const int players = db.table("spelers").count();
    const Counts c = runAll({.settings = false, .leagues = false, .tables = false});
    EXPECT_EQ(c.settingsDone, -1);
    EXPECT_EQ(c.leaguesDone, -1);
    EXPECT_EQ(c.tablesDone, -1);
    EXPECT_EQ(db.table("spelers").count(), players);
    EXPECT_FALSE(QFile::exists(db.tablePath("3")));
    // The stored number is still the 5 that createLeague left, and not the 9 a run with the tables
    // would give.
    EXPECT_EQ(db.programRow().integer("idnr"), 5);
}

// --- The dialog ------------------------------------------------------------------------------

TEST_F(TakeoverTest, DialogCountsTakesOverAndLeavesTheActiveListOpen)
{
    // A league is opened first, so that the placeholder check after construction proves that the
    // dialog closed it.
    testdb::openLeague(db, 5);
    ScriptedChooser chooser;
    db.chooser = &chooser;
    // The folder as a program start would pass it, with backslashes and one at the end. The label
    // shows the same text in lower case.
    const QString passed = QDir::toNativeSeparators(old).replace(QLatin1Char('/'), QLatin1Char('\\')) + QStringLiteral("\\");
    TakeoverDialog dlg(db, passed);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Conversion"));
    EXPECT_EQ(dlg.folderLabel()->text(), passed.toLower());
    EXPECT_EQ(db.sfile().fieldIndex(QStringLiteral("dum")), 0);  // the league's table is closed at once
    EXPECT_EQ(dlg.kind(TakeoverDialog::Settings)->text(), QStringLiteral("Settings files (.ini)"));
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(dlg.kind(TakeoverDialog::Row(r))->isChecked());
    // The second argument is the column: 0 for found, 1 for done and 2 for errors. A dash stands
    // for a count that is still -1.
    EXPECT_EQ(dlg.counter(TakeoverDialog::Leagues, 0)->text(), QStringLiteral("4"));
    EXPECT_EQ(dlg.counter(TakeoverDialog::Leagues, 1)->text(), QStringLiteral("-"));
    EXPECT_EQ(dlg.counter(TakeoverDialog::Settings, 2)->text(), QStringLiteral("-"));
    EXPECT_TRUE(dlg.okButton()->isEnabled());
    EXPECT_NE(dlg.palette().color(QPalette::Window), QColor(175, 157, 81));  // no dialog colour of its own

    // The data folder in capitals: OK disabled, the counters as they were.
    chooser.folders = {db.dbpad.toUpper()};
    dlg.folderButton()->click();
    EXPECT_FALSE(dlg.okButton()->isEnabled());
    EXPECT_EQ(dlg.counter(TakeoverDialog::Leagues, 0)->text(), QStringLiteral("4"));
    chooser.folders = {old};
    dlg.folderButton()->click();
    ASSERT_TRUE(dlg.okButton()->isEnabled());

    // One kind is left out to show that its counter stays a dash and that its files are not
    // copied, while the other two kinds go ahead.
    dlg.kind(TakeoverDialog::Settings)->setChecked(false);
    dlg.show();
    dlg.okButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.counter(TakeoverDialog::Leagues, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(dlg.counter(TakeoverDialog::Leagues, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(dlg.counter(TakeoverDialog::Tables, 1)->text(), QStringLiteral("7"));
    EXPECT_EQ(dlg.counter(TakeoverDialog::Settings, 1)->text(), QStringLiteral("-"));
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, QStringLiteral("Done"));
    EXPECT_TRUE(t.prompter.messages[0].title.isEmpty());
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::None);
    EXPECT_FALSE(QFile::exists(QDir(db.dbpad).filePath("controle.ini")));
    EXPECT_FALSE(db.bArchief);
    // Afterwards the active list stands on its first record with no league table open, although
    // league 5 was open when the dialog started.
    EXPECT_EQ(db.competities().recNo(), 1);
    EXPECT_EQ(db.sfile().fieldIndex(QStringLiteral("dum")), 0);
}

TEST_F(TakeoverTest, DialogClosedWithoutOkOpensTheActiveListAgain)
{
    // Starting from the archive makes the return visible: closing the dialog must open the active
    // list and clear the archive flag.
    openarchief(db);
    ASSERT_TRUE(db.bArchief);
    {
        TakeoverDialog dlg(db, old + QStringLiteral("/"));
        dlg.reject();
    }
    EXPECT_FALSE(db.bArchief);
    EXPECT_EQ(column(db.competities(), "nId"), QStringList{"5"});
    EXPECT_EQ(db.competities().recNo(), 1);
    EXPECT_FALSE(QFile::exists(db.tablePath("3")));
}

TEST(TakeoverScreens, BothLanguages)
{
    const QString shots = qEnvironmentVariable("TABULON_SCREENSHOTS");
    testdb::TestDb t(testdb::Options{.translations = true});
    ASSERT_TRUE(t.ok);
    const QString old = t.tmp.filePath(QStringLiteral("Durnavo"));
    copyFolder(QStringLiteral(TABULON_TEST_DATA "/checks/durnavo"), old);
    for (int lang : {0, 1}) {
        t.db.mijntaal = lang;
        // The folder given here is only a text for the label. The titles can be checked with it,
        // and setFolder then points to the real copy so that the pictures show counts.
        TakeoverDialog dlg(t.db, QStringLiteral("C:\\Program Files\\Durnavo\\"));
        EXPECT_EQ(dlg.windowTitle(), lang ? QStringLiteral("Conversie") : QStringLiteral("Conversion"));
        EXPECT_EQ(dlg.kind(TakeoverDialog::Tables)->text(), lang ? QStringLiteral("Databasetabellen") : QStringLiteral("Database tables"));
        dlg.setFolder(old);
        dlg.show();
        if (!shots.isEmpty())
            dlg.grab().save(QDir(shots).filePath(QStringLiteral("takeover-%1.png").arg(lang ? "nl" : "en")));
    }
}

}  // namespace
