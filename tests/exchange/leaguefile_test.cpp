// League files: the writer byte for byte, export then import, older versions, refused files,
// league names, the variable event kinds, the clone and the export of all leagues.
#include "data/leaguefile.h"

#include "data/leaguelists.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "exchangetest.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace exchangetest;

namespace {

// The name the export derives from the golden league's own name: blanks have become underscores
// and the slash of the season a hyphen, while the parentheses stay. The tests look for the
// exported file under this name.
const QString kGoldenName = "Eredivisie_Test_League_Season_2023-24_(golden).c_1";

// A CR LF file of the given lines, with its closing line when asked.
QByteArray fileOf(QStringList lines, bool closing = true)
{
    // The count on the closing line includes the closing line itself, hence size + 1: six lines
    // before it give "9" and a 7 right-aligned in six columns. Lines that a test appends behind
    // the result of this function are therefore not counted.
    if (closing)
        lines << "9" + QString::number(lines.size() + 1).rightJustified(6);
    QByteArray out;
    for (const QString& l : lines)
        out += cp1252::encode(l) + "\r\n";
    return out;
}

// A first line: the tag, n, the name, the rules of columns 43-58 and of columns 89-136.
QString firstLine(int n, const QString& name = "Small League", const QString& tag = "com310",
                  const QString& rules = "310111111 0 2819", const QString& more = "122 90")
{
    // The name is split over two fields of 30 columns with the rules between them: tag, "   1" and
    // n fill columns 1-12, the first half of the name 13-42, the rules 43-58, the second half
    // 59-88. A test that passes shorter rules without padding moves the second half and `more` to
    // the left.
    return tag + "   1" + QString::number(n).rightJustified(2) + name.left(30).leftJustified(30) + rules
           + name.mid(30).leftJustified(30) + more;
}

// A com310 team line of an n-team league; results maps a field name ("T3", "T51R") to its text.
QString teamLine(const QString& team, int n, const QMap<QString, QString>& results = {}, int slot = 0,
                 const QString& logo = QString())
{
    // A result that the test did not give becomes three blanks. The padding does not cut, so a
    // text longer than three characters would shift the fields behind it.
    auto field = [&](int k, bool half) { return results.value(tabledefs::resultField(k, half)).leftJustified(3); };
    // The parts add up to 144 + 24n columns: 34 for type, name and short name, 110 for the logo
    // and the four fields after it, and four blocks of 2n results of 3 columns. For n = 3 that is
    // 144 + 72 = 216.
    QString l = "1" + team.leftJustified(30) + team.left(3).leftJustified(3);
    for (int k = 1; k <= 2 * n; ++k)
        l += field(k, false);
    // The logo block stands between the first-part and the second-part full-time results; the
    // half-time results follow only after both, first part before second part. The reader goes by
    // column, so this order must stay.
    l += logo.leftJustified(100) + "  0" + QString::number(slot).rightJustified(2) + "0" + "    ";
    for (int k = 51; k <= 50 + 2 * n; ++k)
        l += field(k, false);
    for (int k = 1; k <= 2 * n; ++k)
        l += field(k, true);
    for (int k = 51; k <= 50 + 2 * n; ++k)
        l += field(k, true);
    return l;
}

// The key of the match takes columns 1-9 (type, "   1", two columns per team) and the date the
// next ten. The default date of zeros stands for a match without a date. An away team of 0 marks
// an extra match, with its number in team1.
QString matchLine(int team1, int team2, const QString& date = "00/00/0000", int round = 0)
{
    return "2   1" + QString::number(team1).rightJustified(2) + QString::number(team2).rightJustified(2) + date
           + QString(30, ' ') + "0" + QString::number(round).rightJustified(2) + "  0  0" + QString(45, ' ') + "     0";
}

// The first nine columns are laid out as on a match line; after them come the minute (3), the kind
// (20), the player (30) and the side (1). Older files hold a whole word as the kind, newer ones a
// letter, and both fit the same field.
QString eventLine(int team1, int team2, int minute, const QString& kind, const QString& player, int side)
{
    return "3   1" + QString::number(team1).rightJustified(2) + QString::number(team2).rightJustified(2)
           + QString::number(minute).rightJustified(3) + kind.leftJustified(20) + player.leftJustified(30)
           + QString::number(side);
}

// The three teams of a small league file.
QStringList smallLeague(const QString& first = firstLine(3))
{
    return {first, teamLine("Ajax", 3), teamLine("PSV", 3), teamLine("AZ", 3), "7", "^7$7"};
}

// The file lies in the temporary folder of `t`, so the returned path is of use only as long as
// that ExchangeDb lives. A second call with the same name replaces the earlier file.
QString writeTemp(ExchangeDb& t, const QByteArray& data, const QString& name = "in.c_1")
{
    const QString path = t.tmp.filePath(name);
    writeFile(path, data);
    return path;
}

// Searches the list that is open at the moment, so the result depends on whether that is the
// normal list or the archive. It gives 0 when no row has the id, which cannot be mistaken for a
// row because record numbers start at 1.
int listRowOf(Database& db, int id)
{
    dbf::Table& list = db.competities();
    for (int rec : list.records())
        if (list.row(rec).integer("nId") == id)
            return rec;
    return 0;
}

// Gives an empty string for an id without a list row, so a comparison with the expected name fails
// instead of reading record 0.
QString nameOf(Database& db, int id)
{
    const int rec = listRowOf(db, id);
    return rec ? db.competities().row(rec).str("cNaam") : QString();
}

// Texts come back with a CR after each line.
QString crLines(const QString& text)
{
    // An empty text must stay empty: the import stores nothing for it, not a single CR. Otherwise
    // "a\r\nb" becomes "a\rb\r", with a CR after the last line as well.
    if (text.isEmpty())
        return text;
    QString s = text;
    s.replace("\r\n", "\r");
    return s + "\r";
}

}  // namespace

// --- The writer -------------------------------------------------------------------------------

TEST(LeagueFileWriter, WritesEveryKindOfLineByteForByte)
{
    // The comparison is on raw bytes, so column widths, code page, line ends and the order of the
    // lines all count. A deliberate change of the format needs a new golden.c_1, and the tests
    // that edit pieces of that file have to follow.
    ExchangeDb t;
    const int id = buildGoldenLeague(t.db);
    ASSERT_EQ(id, 7);
    const QString out = t.tmp.filePath("out");
    QDir().mkpath(out);

    // With 2 as second argument and a folder as third, the export goes straight to that folder
    // under the name made from the league; no save dialog is involved.
    exportLeague(t.db, 2, out + "\\");  // a folder given with a trailing backslash, as callers pass it

    const QByteArray written = readFile(out + "/" + kGoldenName);
    const QByteArray golden = readFile(testData("golden.c_1"));
    // An empty golden file would equal an empty export, so its content is checked before the two
    // are compared.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(written, golden);
    // Team lines of 144 + 24n columns; the place count of 12 is written as 9.
    const QList<QByteArray> lines = written.split('\n');
    EXPECT_EQ(lines[1].size(), 144 + 24 * 3 + 1);  // with its CR
    // Offset 48 is column 49, the seventh of the rule columns that begin at 43. The place count
    // has this one column, so 12 cannot be written there as it is.
    EXPECT_EQ(lines[0].mid(48, 1), "9");
    // The settings row is under the pointer afterwards.
    EXPECT_EQ(t.db.initfile().integer("competitie"), id);
    EXPECT_TRUE(t.prompter.notices.isEmpty());
}

// The league's rows are found by its match key: rows of leagues 17, 70 and 6 around its own, a
// deleted row of its own, a filter and another order left on the tables change nothing.
TEST(LeagueFileWriter, WritesOnlyTheLeaguesOwnRowsAmongOtherLeagues)
{
    // 17 and 70 contain the digit 7 of the league's own id, which would show a key compared as
    // unpadded or partial text; 6 and 8 are its neighbours in key order, which would show a scan
    // that starts too early or runs on too long.
    ExchangeDb t;
    const int id = buildGoldenLeague(t.db);
    for (const char* name : {"details", "dreg", "detailsspe"}) {
        dbf::Table& table = t.db.table(name);
        const int own = table.recCount();
        for (int other : {17, 70, 6})
            for (int k = 1; k <= 2; ++k)
                table.append({{"competitie", other}, {"team1", k}, {"team2", 3 - k}});
        // This row carries the league's own id and a valid pair of teams, so its deletion mark is
        // the one thing that keeps it out of the file.
        const int deleted = table.append({{"competitie", id}, {"team1", 1}, {"team2", 3}});
        table.deleteRecord(deleted);
        table.append({{"competitie", 8}, {"team1", 1}, {"team2", 2}});
        ASSERT_GT(own, 0);
        // The filter hides rows of the league itself, those whose home team is not 2. If the
        // export respected it, lines would be missing from the file.
        table.setFilter([](const dbf::Row& r) { return r.integer("team1") == 2; });
    }
    t.db.dreg().setOrder("detregidx");
    const QString out = t.tmp.filePath("out");
    QDir().mkpath(out);

    exportLeague(t.db, 2, out);

    EXPECT_EQ(readFile(out + "/" + kGoldenName), readFile(testData("golden.c_1")));
    // The export may use another order for its own search, but the caller's order has to be back
    // in place afterwards.
    EXPECT_EQ(t.db.dreg().order(), "detregidx");
}

// Blanks at the ends are dropped, inner ones become underscores, and characters that Windows does
// not allow in file names become hyphens. Different league names can thus give the same file name,
// a case the export of all leagues has to handle.
TEST(LeagueFileWriter, FileNameTurnsBlanksAndReservedCharacters)
{
    EXPECT_EQ(leagueFileName("  Premier League 2023/24  "), "Premier_League_2023-24.c_1");
    EXPECT_EQ(leagueFileName("a\\b:c*d?e<f>g|h\"i"), "a-b-c-d-e-f-g-h-i.c_1");
}

// Both calls ask the chooser, the one without further arguments and the one with 0. An empty
// answer stands for Cancel, and that has to end the export without a message.
TEST(LeagueFileWriter, SaveDialogProposesTheExportFolderAndCancelWritesNothing)
{
    ExchangeDb t;
    buildGoldenLeague(t.db);
    // `replace` writes into the row under the pointer, and building the league may have left that
    // on the league's own settings row. The export folder belongs to the program row, so the
    // pointer is moved there first.
    t.db.goProgramRow();
    t.db.initfile().replace("bespad", t.tmp.filePath("exports"));

    t.chooser.saveAnswer.clear();
    exportLeague(t.db);
    ASSERT_EQ(t.chooser.captions.size(), 1);
    EXPECT_EQ(t.chooser.captions[0], "League:");
    EXPECT_EQ(t.chooser.proposals[0], t.tmp.filePath("exports") + "/" + kGoldenName);
    EXPECT_TRUE(t.prompter.messages.isEmpty());

    t.chooser.saveAnswer = t.tmp.filePath("chosen.c_1");
    exportLeague(t.db, 0);
    // The pointer of the settings table was moved to the program row above, and still the file is
    // complete: the export finds the league's settings row by itself.
    EXPECT_EQ(readFile(t.chooser.saveAnswer), readFile(testData("golden.c_1")));
}

// The parent folders do not exist and the export does not create them. The failure comes as a
// passing notice, which the prompter records in `notices`, and not as a message that has to be
// answered.
TEST(LeagueFileWriter, AFileThatCannotBeCreatedGivesThePassingNotice)
{
    ExchangeDb t;
    buildGoldenLeague(t.db);
    exportLeague(t.db, 2, t.tmp.filePath("no/such/folder"));
    EXPECT_EQ(t.prompter.notices, QStringList{"Cannot open or create output file"});
}

// A report line is split at 8192 characters, and the rest goes on in a continuation line with the
// usual indent of two blanks: 9000 = 8192 + 808.
TEST(LeagueFileWriter, LongReportLinesAreWrappedAndCounted)
{
    ExchangeDb t;
    const int id = testdb::createLeague(t.db, "Wrap", {"A", "B"});
    testdb::openLeague(t.db, id);
    t.db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 2}, {"tekst", QString(9000, 'x') + "\r\nend"}});
    exportLeague(t.db, 2, t.tmp.path());
    const QList<QByteArray> lines = readFile(t.tmp.filePath("Wrap.c_1")).split('\n');
    // first, 2 teams, match, "^2" + 8192, "  " + 808, "  end", "$2", "7", "^7$7", closing
    ASSERT_EQ(lines.size(), 12);  // the last split is the empty rest after the final LF
    // Two characters for "^2", the 8192 of the first piece and the CR that the split at LF leaves
    // behind. The prefix does not count towards the 8192.
    EXPECT_EQ(lines[4].size(), 2 + 8192 + 1);
    EXPECT_EQ(lines[5], "  " + QByteArray(808, 'x') + "\r");
    // The closing count is of lines as they stand in the file: the wrapped report line counts as
    // two, and the closing line counts itself, which makes 11.
    EXPECT_EQ(lines[10], "9    11\r");
}

// --- Export then import ---------------------------------------------------------------------

TEST(LeagueFileRoundTrip, ImportGivesTheSameLeague)
{
    // Two separate databases are compared, the one the league was built in and the one the file
    // was imported into. Whatever the file fails to carry over shows up as a difference between
    // their rows.
    ExchangeDb source;
    const int id = buildGoldenLeague(source.db);

    ExchangeDb t;
    t.db.goProgramRow();
    // The next league gets idnr + 1. With 6 here the import hands out 7, the id of the source
    // league, so both team tables are called 7 and can be compared by the same name.
    t.db.initfile().replace("idnr", 6);
    // Record 7 holds the user's own name for kind G. It equals the name in the golden file, so the
    // import adds those events without asking; another name would bring up a question and change
    // the messages counted below.
    t.db.table("srtdet").setValues(7, {{t.db.table("srtdet").fieldIndex("srtoms"), "Assist"}});
    int rebuilds = 0;
    int currentAtRebuild = 0;
    // The id is noted while the rebuild runs, because checking it afterwards would not show
    // whether the league was already current at that moment.
    t.db.rebuild = [&] {
        ++rebuilds;
        currentAtRebuild = currentId(t.db);
    };

    ASSERT_TRUE(importLeague(t.db, 2, testData("golden.c_1")));
    const int newId = currentId(t.db);
    ASSERT_EQ(newId, 7);

    // Every row of every table of the league.
    EXPECT_EQ(nameOf(t.db, newId), nameOf(source.db, id));
    EXPECT_EQ(diff(teamRows(t.db.tablePath("7")), teamRows(source.db.tablePath("7"))), QStringList());
    // Works on a copy of the rows and gives the source texts the line ends an import stores, so
    // that only real differences remain in the comparison.
    auto texts = [](QList<Row> rows, const QString& field) {
        for (Row& r : rows)
            r[field] = crLines(r[field]);
        return rows;
    };
    EXPECT_EQ(diff(leagueRows(t.db.details(), newId), texts(leagueRows(source.db.details(), id), "tekst")), QStringList());
    for (const char* table : {"dreg", "detailsspe"})
        EXPECT_EQ(diff(leagueRows(t.db.table(table), newId), leagueRows(source.db.table(table), id)), QStringList())
            << table;
    // These rows are not compared by team numbers: the empty sort list leaves them in record
    // order, so their order in the file is tested too. The extra matches below are sorted by their
    // own number instead.
    EXPECT_EQ(diff(leagueRows(t.db.table("handmatig"), newId, {}, {}), leagueRows(source.db.table("handmatig"), id, {}, {})),
              QStringList());
    EXPECT_EQ(diff(leagueRows(t.db.table("extra"), newId, {}, {"teller"}),
                   texts(leagueRows(source.db.table("extra"), id, {}, {"teller"}), "vrijveld")),
              QStringList());
    QList<Row> settings = leagueRows(source.db.initfile(), id, {}, {});
    settings[0]["promotie"] = "9";  // a place count of 10 or more is written as 9
    settings[0]["stylesheet"] = crLines(settings[0]["stylesheet"]);
    EXPECT_EQ(diff(leagueRows(t.db.initfile(), newId, {}, {}), settings), QStringList());

    // The half-time fields come after all others.
    const auto teams = dbf::Table::open(t.db.tablePath("7"));
    // A three-team league has the result fields T1-T6 and T51-T56, and the half-time fields with
    // an R behind them. T56R closes the table because 50 + 2 * 3 = 56.
    EXPECT_GT(teams->fieldIndex("T1R"), teams->fieldIndex("T56"));
    EXPECT_EQ(teams->fields().last().name, "T56R");

    // The new league is current and its table open; the rebuild ran on it; no temporary table left.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(currentAtRebuild, 7);
    EXPECT_EQ(t.db.sfile().path(), t.db.tablePath("7"));
    EXPECT_EQ(t.db.nAantalTeams, 3);
    // The import builds the team table under a temporary name. A file left under that name would
    // mean that the last step, giving it its final name, was not completed.
    EXPECT_FALSE(QFile::exists(t.db.tablePath("fTmp")));
    t.db.goProgramRow();
    EXPECT_EQ(t.db.initfile().integer("idnr"), 7);
    // The kind G of the file has the user's own name: no question, only the log's offer at the end.
    ASSERT_EQ(t.prompter.messages.size(), 2);
    EXPECT_EQ(t.prompter.messages[0].text, "Import successfull!");
    EXPECT_EQ(t.prompter.messages[0].title, "Import");
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(t.prompter.messages[1].title, "Import log");

    // Written again, the league gives the same file.
    exportLeague(t.db, 2, t.tmp.path());
    // The stored texts now break their lines with CR instead of CR LF, and the place count has
    // become 9. Neither may show in the file, so export and import can be repeated without further
    // change.
    EXPECT_EQ(readFile(t.tmp.filePath(kGoldenName)), readFile(testData("golden.c_1")));
}

// Reads the score after each event back from the event table. The rows are sorted by match, and
// the sort is stable, so events of one match keep their stored order.
TEST(LeagueFileRoundTrip, RunningScoresAreRecomputedAfterTheImport)
{
    ExchangeDb t;
    t.db.table("srtdet").setValues(7, {{t.db.table("srtdet").fieldIndex("srtoms"), "Assist"}});
    ASSERT_TRUE(importLeague(t.db, 2, testData("golden.c_1")));
    const int id = currentId(t.db);
    QStringList scores;
    for (const Row& r : leagueRows(t.db.dreg(), id))
        scores << r["doelpunt"];
    // The score runs within a match and starts again with the next one: after "2 - 1" comes "1 -
    // 0". Events that do not change the score keep an empty field.
    EXPECT_EQ(scores, QStringList({"1 - 0", "1 - 1", "", "", "", "2 - 1", "1 - 0", "1 - 0"}));
}

// --- Reading ----------------------------------------------------------------------------------

TEST(LeagueFileReader, OlderVersionTagsAreRead)
{
    // "lopend": results of two characters, first part only, the fields after them move.
    {
        ExchangeDb t;
        const int n = 2;
        // The results take 2n fields of two columns, here eight: two blank fields, then "3 " for
        // T3 and "1 " for T4. The logo, the correction, the slot, the own-team flag and the
        // kick-off time follow directly.
        QString team1 = "1" + QString("Ajax").leftJustified(30) + "AJA" + "    3 1" + " " + QString("ajax.png").leftJustified(100)
                        + " -1" + " 5" + "1" + "1430";
        QString team2 = "1" + QString("PSV").leftJustified(30) + "PSV" + "12    " + "  " + QString(100, ' ') + "  0" + " 0" + "0" + "    ";
        // Guards the hand-made line. With one part in two-column fields the length is 144 + 4n,
        // 152 for two teams; a miscounted blank would shift the later fields and make the checks
        // below misleading.
        ASSERT_EQ(team1.size(), 144 + 4 * n);
        const QString path = writeTemp(t, fileOf({firstLine(2, "Old League", "lopend"), team1, team2,
                                                  matchLine(1, 2, "05/09/1998", 3), "^2Old report", "$2"}));
        ASSERT_TRUE(importLeague(t.db, 2, path));
        const QList<Row> teams = teamRows(t.db.tablePath(QString::number(currentId(t.db))));
        EXPECT_EQ(teams[0]["t3"], "3");
        EXPECT_EQ(teams[0]["t4"], "1");
        EXPECT_EQ(teams[0]["logo"], "ajax.png");
        EXPECT_EQ(teams[0]["mindering"].toInt(), -1);
        EXPECT_EQ(teams[0]["schemanr"].toInt(), 5);
        EXPECT_EQ(teams[0]["myteam"].toInt(), 1);
        EXPECT_EQ(teams[0]["aanvang"], "1430");
        EXPECT_EQ(teams[1]["t1"], "12");
        EXPECT_EQ(teams[1]["schemanr"].toInt(), 2);  // a slot of 0 becomes the team number
        // This version has no second-part results. The field exists in the new table all the same
        // and must be empty, not filled from the columns that follow.
        EXPECT_EQ(teams[0]["t51"], "");
        const QList<Row> matches = leagueRows(t.db.details(), currentId(t.db));
        ASSERT_EQ(matches.size(), 1);
        EXPECT_EQ(matches[0]["tekst"], "Old report\r");
        EXPECT_EQ(matches[0]["datum"], "19980905");
        EXPECT_EQ(matches[0]["speelronde"].toInt(), 3);
        // The league's schedule number: the largest slot raised to even.
        EXPECT_EQ(leagueRows(t.db.initfile(), currentId(t.db), {}, {})[0]["schemanr"].toInt(), 6);
    }
    // "com201" without the columns after the matrix settings, in capitals and after blanks;
    // events named as older versions named them.
    for (const QString tag : {"com201", "com210", "  COM310"}) {
        ExchangeDb t;
        // The name differs from "Halve gele kaart" in the file, so the import has to ask before it
        // adds the events of kind G; the one prepared answer accepts them.
        t.db.table("srtdet").setValues(7, {{t.db.table("srtdet").fieldIndex("srtoms"), "Second yellow"}});
        t.prompter.answers = {true};  // the question for the kind G
        // `trimmed` also takes off the two leading blanks of the third tag, so they are put back
        // where the file is written. The line ends after seven rule columns, which is allowed for
        // these files and leaves the later settings to their defaults.
        const QString first = (tag + "   1 2" + QString("Old").leftJustified(30) + "3101111").trimmed();
        const QString path = writeTemp(t, fileOf({tag.startsWith(' ') ? "  " + first : first, teamLine("Ajax", 2),
                                                  teamLine("PSV", 2), eventLine(1, 2, 12, "Doelpunt", "Jari Litmanen", 1),
                                                  eventLine(1, 2, 30, "Eigen doelpunt", "Frank de Boer", 1),
                                                  eventLine(1, 2, 40, "Gemiste strafschop", "Ronald de Boer", 1),
                                                  eventLine(1, 2, 41, "Strafschop mis", "Ronald de Boer", 1),
                                                  eventLine(1, 2, 50, "Gele kaart", "Luc Nilis", 2),
                                                  eventLine(1, 2, 60, "Rode kaart", "Luc Nilis", 2),
                                                  eventLine(1, 2, 70, "Strafschop", "Luc Nilis", 2),
                                                  eventLine(1, 2, 80, "Halve gele kaart", "Luc Nilis", 2)}));
        ASSERT_TRUE(importLeague(t.db, 2, path)) << tag.toStdString() << " " << t.prompter.lastText().toStdString();
        QStringList kinds;
        for (const Row& r : leagueRows(t.db.dreg(), currentId(t.db)))
            kinds << r["soort"];
        // Both wordings for a missed penalty give D. A name that is none of the fixed kinds is
        // taken as a variable one, which is how the last event becomes G. The rows belong to one
        // match, so they come in file order.
        EXPECT_EQ(kinds, QStringList({"A", "B", "D", "D", "C", "E", "F", "G"})) << tag.toStdString();
        EXPECT_EQ(t.prompter.messages[0].title, "Variable detailline");  // "Halve gele kaart" is the kind G
        // Settings left out of the file come back as their defaults.
        const Row s = leagueRows(t.db.initfile(), currentId(t.db), {}, {})[0];
        EXPECT_EQ(s["kolom"].toInt(), 30);
        EXPECT_EQ(s["lettersize"].toInt(), 8);
        EXPECT_EQ(s["speeltijd"].toInt(), 90);
    }
}

// A stored 0 is replaced just where the default is something else, as with `puntwin` (3) or
// `speeltijd` (90). For settings such as `puntver` or `kampioen` 0 is a valid value and has to
// stay.
TEST(LeagueFileReader, SettingsStoredAsZeroComeBackAsTheirDefaults)
{
    ExchangeDb t;
    const QString path = writeTemp(t, fileOf(smallLeague(firstLine(3, "Zeros", "com310", "000000000 5  000", "000  0"))));
    ASSERT_TRUE(importLeague(t.db, 2, path));
    const Row s = leagueRows(t.db.initfile(), currentId(t.db), {}, {})[0];
    const QMap<QString, int> expected = {{"puntwin", 3}, {"puntgel", 1}, {"puntver", 0}, {"uitslagen", 1}, {"punten", 1},
                                         {"kampioen", 0}, {"promotie", 0}, {"nacomp", 0}, {"degradatie", 0},
                                         {"mijnteam", 0}, {"kolom", 30}, {"soortcomp", 0}, {"lettersize", 8},
                                         {"schema", 1}, {"textschema", 2}, {"halfdubbel", 2}, {"speeltijd", 90}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(s[it.key()].toInt(), it.value()) << it.key().toStdString();  // own team 5 of 3 teams: 0
}

// A text may itself contain "$2". Inner lines are indented by two blanks, so a line that consists
// of "$2" from its first column is the end, and "$2" within a line is content.
TEST(LeagueFileReader, TextBlocksEndOnlyAtTheirOwnEndLine)
{
    ExchangeDb t;
    QStringList lines = {firstLine(2), teamLine("A", 2), teamLine("B", 2),
                         matchLine(1, 2), "^2$2 is how it starts", "  $2 in the middle", "  ", "$2",
                         matchLine(2, 1), "^2$2",
                         matchLine(1, 27), "^2$2", "$2",
                         "7", "^7One line", "$7"};
    ASSERT_TRUE(importLeague(t.db, 2, writeTemp(t, fileOf(lines))));
    // The rows come sorted by team numbers, not in file order: 1-2, then 1-27, then 2-1. So m[1]
    // is the third match of the file and m[2] the second.
    const QList<Row> m = leagueRows(t.db.details(), currentId(t.db));
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0]["tekst"], "$2 is how it starts\r$2 in the middle\r\r");
    // "^2$2" is ambiguous by itself. With a line "$2" after it, as here, it opens a text whose
    // content is "$2"; with another line after it, as for the match 2-1, it is an empty text.
    EXPECT_EQ(m[1]["tekst"], "$2\r");
    EXPECT_EQ(m[2]["tekst"], "");
    EXPECT_EQ(leagueRows(t.db.initfile(), currentId(t.db), {}, {})[0]["stylesheet"], "One line\r");
}

// These are flaws the import puts up with instead of refusing the file: a date that does not exist
// (31 February, month 13) leaves the field empty and the match is still stored.
TEST(LeagueFileReader, TeamNamesLoseTheirDoubleQuotesAndBadDatesStayEmpty)
{
    ExchangeDb t;
    const QString path = writeTemp(t, fileOf({firstLine(2), teamLine("De \"Kuip\"", 2), teamLine("B", 2),
                                              matchLine(1, 2, "31/02/2024"), "^2$2", matchLine(2, 1, "15/13/2024"), "^2$2",
                                              "4   1 1 21Short line", "4   1 2 1"}));
    ASSERT_TRUE(importLeague(t.db, 2, path));
    const int id = currentId(t.db);
    EXPECT_EQ(teamRows(t.db.tablePath(QString::number(id)))[0]["team"], "De 'Kuip'");
    for (const Row& r : leagueRows(t.db.details(), id))
        EXPECT_EQ(r["datum"].trimmed(), "");
    // A line-up line of 10 characters or fewer is passed over.
    EXPECT_EQ(leagueRows(t.db.table("detailsspe"), id).size(), 1);
}

// One file that the import must refuse. `what` also becomes part of the test's name, so it must
// stay different from the others even after its punctuation is replaced by underscores. `message`
// is compared as a prefix, so a case can be as exact as it needs to be.
struct Refusal {
    const char* what;
    QByteArray file;
    const char* message;  // the start of the message
};

class LeagueFileRefusal : public ::testing::TestWithParam<Refusal> {};

// A league is built first, so there is a current league, an open team table and an `idnr` that a
// refused file could disturb. A single message is expected: the refusal comes before any question
// about names or event kinds.
TEST_P(LeagueFileRefusal, CreatesNothing)
{
    ExchangeDb t;
    const int id = buildGoldenLeague(t.db);
    const exchangetest::Snapshot before = snapshot(t.db);
    int rebuilds = 0;
    t.db.rebuild = [&] { ++rebuilds; };

    EXPECT_FALSE(importLeague(t.db, 2, writeTemp(t, GetParam().file)));

    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_TRUE(t.prompter.messages[0].text.startsWith(GetParam().message)) << t.prompter.messages[0].text.toStdString();
    EXPECT_EQ(t.prompter.messages[0].title, "Error");
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Stop);
    // The snapshot shows that nothing was created; the checks after it show that the user is still
    // in the same league, with the same team table open and the same number of teams.
    EXPECT_EQ(snapshot(t.db), before);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(currentId(t.db), id);
    EXPECT_EQ(t.db.sfile().path(), t.db.tablePath(QString::number(id)));
    EXPECT_EQ(t.db.nAantalTeams, 3);
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. The bytes cover
// the whole range from 0 to 255, NUL and line ends included.
static QByteArray garbage(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(gen.bounded(256));
    return b;
}

// Half of a valid file: the first line is good, but the closing line is cut off with the rest, and
// that is what the expected message names.
static QByteArray truncated()
{
    const QByteArray all = exchangetest::readFile(exchangetest::testData("golden.c_1"));
    return all.left(all.size() / 2);
}

// Changes the first place where `from` occurs. If the golden file no longer holds that text, the
// result is empty and the import reports a bad first line, so the case fails visibly instead of
// passing with an unchanged file.
static QByteArray goldenWith(const QByteArray& from, const QByteArray& to)
{
    QByteArray all = exchangetest::readFile(exchangetest::testData("golden.c_1"));
    const qsizetype at = all.indexOf(from);
    return at < 0 ? QByteArray() : all.replace(at, from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LeagueFileRefusal,
    ::testing::Values(
        Refusal{"empty", QByteArray(), "File invalid (startrecord)"},
        Refusal{"garbage", garbage(5000, 1), "File invalid (startrecord)"},
        Refusal{"garbage after a good first line", fileOf({firstLine(3)}, false) + garbage(5000, 2),
                "File invalid (closerecord)"},
        Refusal{"later version", fileOf({firstLine(3, "New", "com400")}), "This file can only be used for Tabulon version 4.0.0 of hoger!\nDownload"},
        Refusal{"short first line", fileOf({"com310   1 3"}), "This file can only be used for Tabulon version 3.1.0"},
        Refusal{"one team", fileOf({firstLine(1), teamLine("A", 1)}), "File invalid (number of teams)"},
        Refusal{"25 teams", fileOf({firstLine(25)}), "File invalid (number of teams)"},
        Refusal{"fewer team lines", fileOf({firstLine(3), teamLine("A", 3), teamLine("B", 3)}),
                "File invalid (number of teams)\nThe file holds 2 team lines for 3 teams."},
        Refusal{"more team lines", fileOf(smallLeague() << teamLine("D", 3)), "File invalid (number of teams)\nThe file holds 4"},
        Refusal{"truncated", truncated(), "File invalid (closerecord)"},
        Refusal{"no closing line", fileOf(smallLeague(), false), "File invalid (closerecord)"},
        Refusal{"blank line after the closing line", fileOf(smallLeague()) + "\r\n", "File invalid (closerecord)"},
        Refusal{"wrong count", goldenWith("9    49", "9    48"), "File invalid (closerecord)"},
        Refusal{"home team above n", fileOf(smallLeague() << matchLine(4, 1)), "File invalid (team number)\nLine 7: team number 4"},
        Refusal{"away team above the second part", fileOf(smallLeague() << matchLine(1, 29)), "File invalid (team number)\nLine 7: team number 29"},
        Refusal{"away team between the parts", fileOf(smallLeague() << matchLine(1, 25)), "File invalid (team number)"},
        Refusal{"event of team 0", fileOf(smallLeague() << eventLine(0, 2, 5, "A", "X", 1)), "File invalid (team number)"},
        Refusal{"extra match number 0 in an event", fileOf(smallLeague() << eventLine(0, 0, 5, "A", "X", 1)),
                "File invalid (team number)\nLine 7: extra match number 0"},
        Refusal{"extra line numbered 0", goldenWith("  1  0 7\r\n", "  1  0 0\r\n"), "File invalid (team number)"},
        Refusal{"match twice", fileOf(smallLeague() << matchLine(1, 2) << "^2$2" << matchLine(1, 2) << "^2$2"),
                "File invalid (match)\nLine 9: the match 1 - 2"},
        Refusal{"extra match number twice", goldenWith("  1  0 7\r\n", "  1  0 8\r\n"), "File invalid (match)"},
        Refusal{"score of letters", fileOf({firstLine(2), teamLine("A", 2, {{"T3", "x"}}), teamLine("B", 2)}),
                "File invalid (score)\nLine 2: \"x\""},
        Refusal{"score above 200", fileOf({firstLine(2), teamLine("A", 2), teamLine("B", 2, {{"T51R", "201"}})}),
                "File invalid (score)"},
        Refusal{"half points not in half steps",
                fileOf({firstLine(2, "Chess", "com310", "310211111 0 2819"), teamLine("A", 2, {{"T3", "4,3"}}), teamLine("B", 2)}),
                "File invalid (score)"},
        Refusal{"extra match score", goldenWith("  2  120/07/2023", " -2  120/07/2023"), "File invalid (score)"},
        // A line cut inside its key would read as another match (team2 blank: extra match 1).
        Refusal{"match line cut to 7 columns", fileOf(smallLeague() << matchLine(1, 2).left(7) << "^2$2"),
                "File invalid (line too short)\nLine 7 holds 7 characters; it needs at least 9."},
        Refusal{"event line cut inside its key", fileOf(smallLeague() << eventLine(1, 2, 5, "A", "X", 1).left(8)),
                "File invalid (line too short)\nLine 7 holds 8"},
        Refusal{"match of an extra match the file does not hold",
                fileOf(smallLeague() << matchLine(1, 2) << "^2$2" << matchLine(1, 0) << "^2$2"),
                "File invalid (match)\nLine 9: the file holds no extra match number 1."},
        Refusal{"event of an extra match the file does not hold", goldenWith("3   7 7 0", "3   7 5 0"),
                "File invalid (match)\nLine 32: the file holds no extra match number 5."},
        Refusal{"team line without its last half-time result",
                fileOf({firstLine(3), teamLine("Ajax", 3), teamLine("PSV", 3), teamLine("AZ", 3).left(144 + 72 - 1)}),
                "File invalid (line too short)\nLine 4 holds 215 characters; it needs at least 216."},
        Refusal{"league name with a NUL", fileOf(smallLeague(firstLine(3, QString("Small") + QChar(0) + "League"))),
                "File invalid (name)\nLine 1: a name holds a control character."},
        Refusal{"second half of the league name with DEL",
                fileOf(smallLeague(firstLine(3, QString(30, 'L') + "Second" + QChar(0x7F)))), "File invalid (name)\nLine 1:"},
        Refusal{"team name with a control character",
                fileOf({firstLine(3), teamLine("Ajax", 3), teamLine(QString("PS") + QChar(1) + "V", 3), teamLine("AZ", 3)}),
                "File invalid (name)\nLine 3: a name holds a control character."},
        Refusal{"extra match team with a NUL", goldenWith("6Ajax", QByteArray("6Aj\0x", 5)), "File invalid (name)\nLine 41:"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "score above
        // 200" becomes "score_above_200". The cast is needed because `isalnum` is undefined for
        // negative char values.
        std::string s = info.param.what;
        for (char& c : s)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return s;
    });

// The fourth rule character is 2 here instead of 1, which allows half points. The decimal sign is
// a comma and the result is stored as text, just as it stood in the file. Whole numbers remain
// valid beside it.
TEST(LeagueFileReader, HalfPointScoresAreAccepted)
{
    ExchangeDb t;
    const QString path = writeTemp(t, fileOf({firstLine(2, "Chess", "com310", "310211111 0 2819"),
                                              teamLine("A", 2, {{"T3", "4,5"}, {"T4", "3"}}), teamLine("B", 2)}));
    ASSERT_TRUE(importLeague(t.db, 2, path));
    EXPECT_EQ(teamRows(t.db.tablePath(QString::number(currentId(t.db))))[0]["t3"], "4,5");
}

// The chooser has no answer prepared, which counts as a cancelled dialog. Neither this nor a path
// without a file is treated as a damaged file, so the import returns false without an error
// message.
TEST(LeagueFileReader, NoFileOrACancelledDialogEndsWithoutAMessage)
{
    ExchangeDb t;
    EXPECT_FALSE(importLeague(t.db));
    EXPECT_EQ(t.chooser.captions, QStringList{"Import league"});
    EXPECT_FALSE(importLeague(t.db, 2, t.tmp.filePath("missing.c_1")));
    EXPECT_TRUE(t.prompter.messages.isEmpty());
}

// --- League names ------------------------------------------------------------------------------

TEST(LeagueFileNames, ATakenNameGetsTheLowestFreeNumber)
{
    ExchangeDb t;
    const QString path = writeTemp(t, fileOf(smallLeague(firstLine(3, "Cup"))));
    t.chooser.openAnswer = path;
    // Two answers suffice for three imports: the first finds the name free and does not ask.
    // Imports through the dialog ask about a taken name, whereas those with 2 and a path number it
    // silently.
    t.prompter.answers = {true, true};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(importLeague(t.db));
    QStringList names;
    for (int rec : t.db.competities().records())
        names << t.db.competities().row(rec).str("cNaam");
    EXPECT_EQ(names, QStringList({"Cup", "Cup (1)", "Cup (2)"}));
    // The two later imports asked first.
    EXPECT_EQ(t.prompter.questions, 2);
    // Message 0 is the success message of the first import, so the question of the second import
    // is message 1.
    EXPECT_EQ(t.prompter.messages[1].text, "Import as new league?");
    EXPECT_EQ(t.prompter.messages[1].title, "League already exists");

    // No keeps everything as it was.
    const exchangetest::Snapshot before = snapshot(t.db);
    // The answer No must come before anything is written: neither a list row nor a raised `idnr`
    // may remain.
    t.prompter.answers = {false};
    EXPECT_FALSE(importLeague(t.db));
    EXPECT_EQ(snapshot(t.db), before);
}

TEST(LeagueFileNames, NamesInTheArchiveCountAndLongNamesAreCut)
{
    ExchangeDb t;
    testdb::createLeague(t.db, "Archived", {"A", "B"}, true);
    // A name has at most 60 characters and the number must fit within it. 58 + 4 for " (1)" would
    // be 62, so the name is cut to 55 before the number is added, which leaves room for two
    // digits.
    const QString name58 = QString("Long league name ").repeated(4).left(58);
    testdb::createLeague(t.db, name58, {"A", "B"});
    const QString name59 = QString("X").repeated(59);
    testdb::createLeague(t.db, name59, {"A", "B"});
    // Takes the numbers 1 to 99 for the cut name, so the search has to go on to 100. List rows are
    // enough for this, since the names are looked up in the lists and not in team tables.
    for (int k = 1; k <= 99; ++k)
        t.db.competities().append({{"cNaam", name59.left(55) + QString(" (%1)").arg(k)}, {"nId", 900 + k}});

    ASSERT_TRUE(importLeague(t.db, 2, writeTemp(t, fileOf(smallLeague(firstLine(3, "Archived"))))));
    EXPECT_EQ(nameOf(t.db, currentId(t.db)), "Archived (1)");
    ASSERT_TRUE(importLeague(t.db, 2, writeTemp(t, fileOf(smallLeague(firstLine(3, name58))))));
    EXPECT_EQ(nameOf(t.db, currentId(t.db)), name58.left(55) + " (1)");
    // With a three-digit number the name is cut further, so that it fits its 60 characters.
    ASSERT_TRUE(importLeague(t.db, 2, writeTemp(t, fileOf(smallLeague(firstLine(3, name59))))));
    // " (100)" takes six characters, and 54 + 6 = 60. The shorter stem is a new text, but the
    // search goes on with the number it had reached and does not start again at 1.
    EXPECT_EQ(nameOf(t.db, currentId(t.db)), name59.left(54) + " (100)");
    EXPECT_TRUE(t.prompter.questions == 0);
}

// --- The variable event kinds G and H -------------------------------------------------------------

TEST(LeagueFileVariableKinds, EqualNamesAddWithoutAQuestionAndAreLogged)
{
    ExchangeDb t;
    t.db.table("srtdet").setValues(7, {{t.db.table("srtdet").fieldIndex("srtoms"), "Assist"}});
    // The single answer is for the log. If the import asked about kind G as well, that question
    // would use it up and the question count below would be 2.
    t.prompter.answers = {true};  // view the log
    ASSERT_TRUE(importLeague(t.db, 2, testData("golden.c_1")));
    const int id = currentId(t.db);
    EXPECT_EQ(t.prompter.questions, 1);
    EXPECT_EQ(t.prompter.messages.last().title, "Import log");
    EXPECT_EQ(t.prompter.messages.last().text,
              "In this league there are one or more variable detaillines.\nAn overview can be found in the file "
              "importlog.txt.\n\nWould you like to view this file now?");
    const QString log = QDir(t.db.dbpad).filePath("importlog.txt");
    EXPECT_EQ(t.shell.opened, QStringList{log});
    EXPECT_EQ(readFile(log),
              "In this logfile you can find all detaillines which are variable.\r\n"
              "These 2 extra lines can differ per user.\r\n"
              "So it is possible that some detaillines does not correspond\r\n"
              "with your own detaillines.\r\n\r\n"
              + (QString("Ajax").leftJustified(30) + " - " + QString("Feyenoord").leftJustified(30) + "  (1st extra line)\r\n")
                    .toLatin1());
    // The events of the variable kind are among these eight rows: being listed in the log does not
    // keep them out of the table.
    EXPECT_EQ(leagueRows(t.db.dreg(), id).size(), 8);
}

TEST(LeagueFileVariableKinds, DeclinedKindsAreLeftOutButLogged)
{
    ExchangeDb t;
    dbf::Table& srtdet = t.db.table("srtdet");
    // Records 7 and 8 of this table hold the user's names for the kinds G and H. The file uses the
    // bare letters without giving names, so neither can match and both lead to a question.
    srtdet.setValues(7, {{srtdet.fieldIndex("srtoms"), "Assist"}});
    srtdet.setValues(8, {{srtdet.fieldIndex("srtoms"), "Corner"}});
    // The two lines of the closing text block are taken off so that the events and the extra match
    // follow the teams directly.
    QStringList lines = smallLeague();
    lines.removeLast();
    lines.removeLast();
    // The event 3-0 belongs to extra match 3, whose line comes later in the file. The check for a
    // missing extra match therefore has to look at the whole file, not just at the lines read so
    // far.
    lines << eventLine(1, 2, 10, "G", "P1", 1) << eventLine(1, 28, 20, "H", "P2", 2) << eventLine(2, 1, 30, "G", "P3", 1)
          << eventLine(3, 0, 40, "H", "P4", 1) << eventLine(2, 1, 50, "A", "P5", 1)
          << "6" + QString("Home side").leftJustified(30) + QString("Away side").leftJustified(30) + QString(42, ' ') + " 3"
          << "^6$6";
    // The answers are used in the order of the questions. There is one question per kind, not per
    // event: the file has two events of each kind, and a single No drops both of kind G.
    t.prompter.answers = {false, true, false};  // G declined, H added, log not viewed
    ASSERT_TRUE(importLeague(t.db, 2, writeTemp(t, fileOf(lines))));
    const int id = currentId(t.db);
    QStringList kept;
    for (const Row& r : leagueRows(t.db.dreg(), id, {}, {}))
        kept << r["soort"] + r["speler"];
    // Without sort fields the rows stay in stored order, which shows that the remaining events
    // keep their order from the file.
    EXPECT_EQ(kept, QStringList({"HP2", "HP4", "AP5"}));
    ASSERT_GE(t.prompter.messages.size(), 2);
    EXPECT_EQ(t.prompter.messages[0].text,
              "In this file the 1st variable detailline is used:\n     \n\nThis does not correspond with your own "
              "detailline:\n     Assist\n\nWould you like to add these lines anyway?");
    EXPECT_EQ(t.prompter.messages[0].title, "Variable detailline");
    EXPECT_TRUE(t.prompter.messages[1].text.startsWith("In this file the 2nd variable detailline is used:\n     \n\n"
                                                       "This does not correspond with your own detailline:\n     Corner"));
    EXPECT_TRUE(t.shell.opened.isEmpty());
    const QList<QByteArray> log = readFile(QDir(t.db.dbpad).filePath("importlog.txt")).split('\n');
    // Five lines of heading with its blank line, four events and the empty rest after the last
    // line end. The log has an entry for the declined events as well.
    ASSERT_EQ(log.size(), 10);
    auto logLine = [](const QString& home, const QString& away, const QString& which) {
        return (home.leftJustified(30) + " - " + away.leftJustified(30) + "  (" + which + " extra line)\r").toLatin1();
    };
    EXPECT_EQ(log[5], logLine("Ajax", "PSV", "1st"));
    EXPECT_EQ(log[6], logLine("Ajax", "AZ", "2nd"));  // second part: team 28 - 25
    EXPECT_EQ(log[7], logLine("PSV", "Ajax", "1st"));
    EXPECT_EQ(log[8], logLine("Home side", "Away side", "2nd"));  // an extra match: its own team names
}

// --- The clone -------------------------------------------------------------------------------

TEST(LeagueClone, KeepsRulesTeamsAndScheduleAndNothingPlayed)
{
    ExchangeDb t;
    const int id = buildGoldenLeague(t.db);
    int rebuilds = 0;
    t.db.rebuild = [&] { ++rebuilds; };

    // The clone goes through a league file: the league is written to kloon.c_1 in the data folder
    // and read back as a new one. So the limits of the file format apply to it, such as the single
    // digit for a place count.
    klooncomp(t.db);

    const int clone = currentId(t.db);
    ASSERT_NE(clone, id);
    // The source still has its name, so the clone gets the next free number. The single message
    // expected below shows that this happens without a question.
    EXPECT_EQ(nameOf(t.db, clone), nameOf(t.db, id) + " (1)");
    EXPECT_EQ(listRowOf(t.db, clone), t.db.competities().recCount());
    EXPECT_EQ(t.db.sfile().path(), t.db.tablePath(QString::number(clone)));
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(QFile::exists(QDir(t.db.dbpad).filePath("kloon.c_1")));
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "Clone successfull!");
    EXPECT_EQ(t.prompter.messages[0].title, "Clone league");

    // Teams without results, corrections or own-team flags.
    const QList<Row> source = teamRows(t.db.tablePath(QString::number(id)));
    const QList<Row> teams = teamRows(t.db.tablePath(QString::number(clone)));
    ASSERT_EQ(teams.size(), 3);
    for (int i = 0; i < 3; ++i) {
        for (const char* f : {"team", "sortteam", "logo", "schemanr", "aanvang"})
            EXPECT_EQ(teams[i][f], source[i][f]) << f;
        // Result fields are known by a t followed by a digit. The second test is needed because
        // `team` starts with a t too.
        for (auto it = teams[i].begin(); it != teams[i].end(); ++it)
            if (it.key().startsWith('t') && it.key()[1].isDigit()) {
                EXPECT_EQ(it.value(), "") << it.key().toStdString();
            }
        EXPECT_EQ(teams[i]["mindering"].toInt(), 0);
        EXPECT_EQ(teams[i]["myteam"].toInt(), 0);
    }
    // The rules, the schedule number and an own team of 0.
    Row rules = leagueRows(t.db.initfile(), id, {}, {})[0];
    // Only these three settings may differ from the source. Because the whole row is compared, a
    // setting that the clone loses shows up here without a check of its own.
    rules["promotie"] = "9";
    rules["mijnteam"] = "0";
    rules["stylesheet"] = "";
    EXPECT_EQ(diff(leagueRows(t.db.initfile(), clone, {}, {}), {rules}), QStringList());
    // Every scheduled match with its date, period, round and kick-off, and nothing else; the
    // extra match's row stays behind with its extra match.
    const QStringList kept = {"team1", "team2", "datum", "periode", "speelronde", "aanvang"};
    // Leaves out rows with team2 = 0, which belong to extra matches, and reduces the rest to the
    // fields a schedule consists of, so that source and clone can be compared directly.
    auto keptFields = [&](const QList<Row>& rows) {
        QList<Row> out;
        for (const Row& r : rows) {
            if (r["team2"].toInt() == 0)
                continue;
            Row k;
            for (const QString& f : kept)
                k[f] = r[f];
            out << k;
        }
        return out;
    };
    const QList<Row> cloned = leagueRows(t.db.details(), clone);
    EXPECT_EQ(cloned.size(), 6);
    EXPECT_EQ(diff(keptFields(cloned), keptFields(leagueRows(t.db.details(), id))), QStringList());
    // Walks through the fields that are in the row instead of naming them, so a field added to the
    // table later is covered too. Blank and zero both count as not filled in.
    for (const Row& r : cloned)
        for (auto it = r.begin(); it != r.end(); ++it)
            if (!kept.contains(it.key())) {
                EXPECT_TRUE(it.value().trimmed().isEmpty() || it.value().trimmed().toDouble() == 0)
                    << it.key().toStdString() << "=" << it.value().toStdString();
            }
    for (const char* table : {"dreg", "detailsspe", "handmatig", "extra"})
        EXPECT_TRUE(leagueRows(t.db.table(table), clone).isEmpty()) << table;
}

// --- Export of all leagues -----------------------------------------------------------------------

TEST(LeagueFileExportAll, WritesEveryLeagueOfTheOpenListIntoOneFolder)
{
    ExchangeDb t;
    // These two names give the same file name, because the slash turns into a hyphen. The two
    // leagues of sixty L's further on collide by having the same name, and the one ending in M
    // must not be mistaken for them.
    const int a = testdb::createLeague(t.db, "Cup 2023/24", {"A", "B"});
    const int b = testdb::createLeague(t.db, "Cup 2023-24", {"C", "D"});
    const int gone = testdb::createLeague(t.db, "Gone", {"E", "F"});
    const QString long60 = QString("L").repeated(60);
    testdb::createLeague(t.db, long60, {"G", "H"});
    testdb::createLeague(t.db, long60.left(59) + "M", {"I", "J"});  // another name
    testdb::createLeague(t.db, long60, {"K", "L"});
    testdb::createLeague(t.db, "Archived", {"X", "Y"}, true);
    // The league keeps its list row but has no team table any more. It must be passed over
    // silently: the messages checked below hold just the final one.
    QFile::remove(t.db.tablePath(QString::number(gone)));
    testdb::openLeague(t.db, b);
    const QString out = t.tmp.filePath("all");
    QDir().mkpath(out);
    t.db.goProgramRow();
    t.db.initfile().replace("bespad", "exports");

    t.chooser.folderAnswer = out;
    exportall(t.db);

    EXPECT_EQ(t.chooser.proposals, QStringList{"exports"});
    QStringList files = QDir(out).entryList(QDir::Files);
    // A plain sort by character code fixes the order for the comparison: a blank comes before a
    // point, so the numbered file stands before the one without a number.
    files.sort();
    EXPECT_EQ(files,
              QStringList({"Cup_2023-24 (2).c_1", "Cup_2023-24.c_1", long60.left(56) + " (2).c_1", long60 + ".c_1",
                           long60.left(59) + "M.c_1"}));
    // The first team shows which league is in which file: the league that comes first in the list
    // keeps the plain name, and the later one gets the number.
    EXPECT_TRUE(readFile(out + "/Cup_2023-24.c_1").contains("1A    "));
    EXPECT_TRUE(readFile(out + "/Cup_2023-24 (2).c_1").contains("1C    "));
    // The number must fit within 60 characters here as well: 56 + 4 for " (2)". File names are
    // numbered from 2, while league names start at 1.
    EXPECT_TRUE(readFile(out + "/" + long60.left(56) + " (2).c_1").contains("1K    "));
    // The current league and its open table are as before.
    EXPECT_EQ(currentId(t.db), b);
    EXPECT_EQ(t.db.sfile().path(), t.db.tablePath(QString::number(b)));
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "Export completed");
    EXPECT_EQ(t.prompter.messages[0].title, "Export");
    Q_UNUSED(a);

    // Over the archive it writes the archived leagues.
    openarchief(t.db);
    // The open list is now the archive, so the league on which its pointer stands is opened too.
    // That way the export starts with a current league and a team table that belong together.
    testdb::openLeague(t.db, currentId(t.db));
    const QString arch = t.tmp.filePath("archive");
    QDir().mkpath(arch);
    t.chooser.folderAnswer = arch;
    exportall(t.db);
    EXPECT_EQ(QDir(arch).entryList(QDir::Files), QStringList{"Archived.c_1"});

    // A cancelled dialog writes nothing.
    t.chooser.folderAnswer.clear();
    t.prompter.messages.clear();
    exportall(t.db);
    EXPECT_TRUE(t.prompter.messages.isEmpty());
}

// Differs from a missing table, which is passed over silently: here the file is there but cannot
// be opened as a table. That has to be reported, and the run must go on with the next league.
TEST(LeagueFileExportAll, ADamagedLeagueTableIsReportedAndTheOthersAreWritten)
{
    ExchangeDb t;
    const int a = testdb::createLeague(t.db, "Damaged", {"A", "B"});
    const int b = testdb::createLeague(t.db, "Fine", {"C", "D"});
    testdb::openLeague(t.db, b);
    writeFile(t.db.tablePath(QString::number(a)), "not a table");
    t.chooser.folderAnswer = t.tmp.filePath("all");
    QDir().mkpath(t.chooser.folderAnswer);

    exportall(t.db);

    // The damaged league must not leave an empty or half-written file behind.
    EXPECT_EQ(QDir(t.chooser.folderAnswer).entryList(QDir::Files), QStringList{"Fine.c_1"});
    ASSERT_EQ(t.prompter.messages.size(), 2);
    EXPECT_TRUE(t.prompter.messages[0].text.contains(QString::number(a) + ".dbf")) << t.prompter.messages[0].text.toStdString();
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Stop);
    EXPECT_EQ(t.prompter.messages[1].text, "Export completed");
    // The export opens one league after the other, so the league that was current has to be
    // restored even after one of them failed.
    EXPECT_EQ(currentId(t.db), b);
    EXPECT_EQ(t.db.sfile().path(), t.db.tablePath(QString::number(b)));
}

TEST(LeagueClone, AClonefileThatCannotBeWrittenIsNotRead)
{
    ExchangeDb t;
    buildGoldenLeague(t.db);
    // The old clone file cannot be replaced (it stands for a file in a folder nobody may write).
    const QString clone = QDir(t.db.dbpad).filePath("kloon.c_1");
    // The link points to a file of the Linux kernel that does exist and can be read, but is not a
    // league file. If the clone went on to import it after the failed write, there would be an
    // error message, and `messages` would not be empty.
    ASSERT_TRUE(QFile::link("/proc/version", clone));
    // Taken after the link is made, so that the link itself does not count as a change.
    const exchangetest::Snapshot before = snapshot(t.db);

    klooncomp(t.db);

    EXPECT_EQ(t.prompter.notices, QStringList{"Cannot open or create output file"});
    EXPECT_TRUE(t.prompter.messages.isEmpty());
    EXPECT_EQ(snapshot(t.db), before);
}
