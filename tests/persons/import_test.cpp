// Person file imports: files written by the person-file writers read back, header words, the
// overwrite question, dates, the activity column, the summaries and refused files.
#include "personsfixture.h"

#include "data/personfile.h"
#include "persons/personimport.h"

using namespace personstest;
using persons::Activity;

namespace {

// Adds to the shared fixture a way to put a file on disk, to import it through the scripted file
// dialog, and to compare whole rows as text.
class Import : public PersonsTest {
protected:
    // The file is closed when f goes out of scope at the return, so all bytes are on disk before
    // the importer opens it. Writing the same name again replaces the file.
    QString write(const QString& name, const QByteArray& data)
    {
        const QString path = t.tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return path;
    }
    // The importer asks the chooser for its path, so the answer has to be set just before each
    // call.
    personimport::Summary import(Register r, const QString& path)
    {
        chooser.files = {path};
        return personimport::importFile(db(), r);
    }
    // A players line of 130 columns.
    static QByteArray line(const QByteArray& club, const QByteArray& name, const QByteArray& born = "00/00/0000",
                           const QByteArray& rest = "   12345Forward             Belgium             1")
    {
        // Club and name take 30 columns each and the date of birth 10. In the rest, value takes 8,
        // position and country 20 each and international 1, up to column 119; a debut date may
        // follow in 120 to 129 and the activity in 130. leftJustified pads but doesn't cut, so a
        // longer club or name would shift everything after it.
        return club.leftJustified(30, ' ') + name.leftJustified(30, ' ') + born + rest;
    }
    // Every field of a row, "field=value" joined by "|".
    static QString fields(const dbf::Row& r, const dbf::Table& t, const QMap<QString, QString>& replaced = {})
    {
        // A field named in replaced shows that value instead of the stored one, which lets a test
        // describe fields that are expected to change.
        QStringList out;
        for (const dbf::FieldDef& f : t.fields())
            out << f.name + "=" + replaced.value(f.name, r.str(f.name));
        return out.join('|');
    }
    QString fields(const dbf::Row& r) { return fields(r, players()); }
};

}  // namespace

// Writes two persons of each register, imports the files into an empty second database and
// compares all fields as text. What the files can't carry is replaced beforehand by the value the
// import gives it.
TEST_F(Import, FilesOfTheWritersAreReadBackWithEveryFieldButThePhoto)
{
    player("Feyenoord", QString::fromUtf8("Santiago Giménez"), 1, QDate(2001, 4, 18));
    players().replace({{"waarde", 12000000}, {"positie", "Forward"}, {"land", "Mexico"}, {"internat", 1},
                       {"debuut", QDate(2019, 8, 3)}, {"foto", "p/s.jpg"}});
    player("Ajax", "Jan Inactief", 0);
    players().replace({{"waarde", 0}, {"internat", 0}});  // blank numbers read back as 0
    // This name is exactly 30 characters long with four accented letters, so it would lose its end
    // if the width were counted in UTF-8 bytes.
    referee(QString::fromUtf8("Serdar Gözübüyük Referee 30chr"));
    referee("  Danny Makkelie");
    manager("PSV", "Peter Bosz");
    manager("Feyenoord", "Arne Slot", 0);

    QMap<Register, QString> files;
    QMap<Register, QStringList> before;
    for (const auto& [r, writer, name] : {std::tuple{Register::Players, &spelerexp, "p.c_2"},
                                          std::tuple{Register::Referees, &scheidsexp, "r.c_3"},
                                          std::tuple{Register::Managers, &trainerexp, "m.c_5"}}) {
        // The same scripted dialog answer serves the writer as the path to save to.
        chooser.files = {t.tmp.filePath(name)};
        writer(db());
        files[r] = t.tmp.filePath(name);
        dbf::Table& table = persons::table(db(), r);
        // The photo path is not in the files, nor the activity of referees and managers; a
        // referee's name is written without its leading blanks.
        for (int rec = 1; rec <= table.recCount(); ++rec) {
            // The photo comes back empty. An inactive manager comes back active, since without an
            // activity in the file a new row gets 1.
            QMap<QString, QString> replaced{{"foto", ""}};
            if (r != Register::Players)
                replaced["actief"] = "1";
            if (r == Register::Referees)
                replaced["naam"] = table.row(rec).str("naam").trimmed();
            before[r] << fields(table.row(rec), table, replaced);
        }
    }

    // A separate database is needed: in the first one the persons exist already, and the import
    // would ask to overwrite instead of adding them.
    testdb::TestDb other;
    ScriptedChooser otherChooser;
    other.db.chooser = &otherChooser;
    for (Register r : {Register::Players, Register::Referees, Register::Managers}) {
        otherChooser.files = {files[r]};
        const personimport::Summary s = personimport::importFile(other.db, r);
        EXPECT_EQ(s.added, 2);
        dbf::Table& table = persons::table(other.db, r);
        QStringList after;
        for (int rec = 1; rec <= table.recCount(); ++rec)
            after << fields(table.row(rec), table);
        QStringList expected = before[r];
        // Rows are compared as a set, because the order in which they are written and added isn't
        // part of the promise.
        expected.sort();
        after.sort();
        EXPECT_EQ(after, expected) << int(r);
    }
    EXPECT_EQ(otherChooser.filters, (QStringList{"*.c_2", "*.c_3", "*.c_5"}));
    EXPECT_EQ(other.prompter.messages.last().text, "2 managers added");
    EXPECT_EQ(other.prompter.messages.last().title, "Import");
    EXPECT_EQ(other.prompter.messages.last().icon, Prompter::Icon::Information);
}

TEST_F(Import, HeaderWordsAndRefusedFilesChangeNothing)
{
    referee("Danny Makkelie");
    struct Case {
        Register r;
        QByteArray data;
        bool valid;
    };
    // The header is matched without regard to case or surrounding blanks, and both kinds of line
    // ending are accepted; a header alone is a valid file. The damaged file is given with its
    // length of 31 bytes, because otherwise the text would end at the zero byte and the test would
    // miss the binary part.
    const QList<Case> cases = {
        {Register::Referees, "  ARBITERS   \r\nKevin Blom\r\n", true},
        {Register::Managers, "managers\nPSV                           Ruud van Nistelrooij          \n", true},
        {Register::Players, "Spelers\r\n", true},
        // A referees file chosen for the players, an empty file, a missing header.
        {Register::Players, "Arbiters\r\nKevin Blom\r\n", false},
        {Register::Managers, "", false},
        {Register::Referees, "Kevin Blom\r\nDanny Makkelie\r\n", false},
        // A damaged file: the header is right, a later line holds binary bytes.
        {Register::Referees, QByteArray("Arbiters\r\nJan Smit\r\nPiet\x00\x01Zwart\r\n", 31), false},
    };
    for (const Case& c : cases) {
        // Counted before the import, so that a file refused halfway shows up: the damaged file has
        // a good line before the bad one, and that person must not be added either.
        const int rows = persons::table(db(), c.r).recCount();
        t.prompter.messages.clear();
        const personimport::Summary s = import(c.r, write("f", c.data));
        EXPECT_EQ(s.imported, c.valid) << c.data.toStdString();
        EXPECT_EQ(s.refused, !c.valid);
        if (!c.valid) {
            ASSERT_EQ(t.prompter.messages.size(), 1);
            EXPECT_EQ(t.prompter.messages[0].text, "This file is invalid!");
            EXPECT_EQ(t.prompter.messages[0].title, "Error");
            EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::None);
            EXPECT_EQ(persons::table(db(), c.r).recCount(), rows) << "nothing written";
        }
    }
    // The referee from the start and the one from the first valid file. The refused file with the
    // same names added nothing.
    EXPECT_EQ(referees().count(), 2);
    // A cancelled dialog: nothing, no message.
    t.prompter.messages.clear();
    // An empty path stands for a cancelled dialog.
    chooser.files = {""};
    EXPECT_FALSE(personimport::importFile(db(), Register::Referees).imported);
    EXPECT_TRUE(t.prompter.messages.isEmpty());
}

TEST_F(Import, TheOverwriteQuestionIsAskedOnceAndItsAnswerHolds)
{
    // Each answer gets its own database, so the rows overwritten in one round can't influence the
    // other.
    for (bool yes : {false, true}) {
        testdb::TestDb fresh;
        ScriptedChooser ch;
        fresh.db.chooser = &ch;
        dbf::Table& m = fresh.db.table("trainers");
        // Club and name differ from the file only in case, here in the name and in the next row in
        // the club. Both must still be recognised as existing, or they would be added a second
        // time.
        m.append({{"club", "PSV"}, {"naam", "peter bosz"}, {"foto", "x.jpg"}, {"actief", 0}});
        m.append({{"club", "AJAX"}, {"naam", "Francesco Farioli"}, {"actief", 1}});
        QByteArray data = "Managers\r\n";
        for (const char* l : {"PSV                           Peter Bosz", "Ajax                          Francesco Farioli",
                              "AZ                            Maarten Martens", "Twente                        Joseph Oosting",
                              "Utrecht                       Ron Jans", "Utrecht                       Ron Jans",
                              "                              Club Loos"})
            data += QByteArray(l) + "\r\n";
        ch.files = {write(QString("m%1.c_5").arg(yes), data)};
        // Two existing managers are in the file but only one answer is supplied: the first answer
        // has to hold for the rest.
        fresh.prompter.answers = {yes};
        const personimport::Summary s = personimport::importFile(fresh.db, Register::Managers);
        EXPECT_EQ(fresh.prompter.questions, 1);
        EXPECT_EQ(fresh.prompter.messages[0].text, "Overwrite all existing managers?");
        EXPECT_EQ(fresh.prompter.messages[0].title, "Import");
        EXPECT_EQ(s.added, 3);  // the blank club line is skipped; Ron Jans twice is one row
        EXPECT_EQ(m.count(), 5);
        if (yes) {
            // Seven lines minus the one without a club make six. The repeated line counts again
            // here, because it overwrites the row added just before.
            EXPECT_EQ(s.written, 6);
            EXPECT_EQ(fresh.prompter.lastText(), "6 managers added/overwritten");
            EXPECT_EQ(m.row(1).str("naam"), "Peter Bosz");
            // Overwriting replaces the whole row: the photo is cleared, as the file has none, and
            // the manager becomes active again.
            EXPECT_EQ(m.row(1).str("foto"), "");
            EXPECT_EQ(m.row(1).integer("actief"), 1);
        } else {
            // After no, only the three new managers are written. The repeated line finds the row
            // added just before and leaves it alone.
            EXPECT_EQ(s.written, 3);
            EXPECT_EQ(fresh.prompter.lastText(), "3 managers added");
            EXPECT_EQ(m.row(1).str("naam"), "peter bosz");
            EXPECT_EQ(m.row(1).str("foto"), "x.jpg");
        }
        EXPECT_EQ(m.order(), "traidx");
    }
}

TEST_F(Import, DatesActivityAndSummariesOfThePlayersFile)
{
    player("Ajax", "Jan de Vries", 1, QDate(1990, 5, 17));
    players().replace("debuut", QDate(2010, 1, 1));
    QByteArray data = "Spelers\r\n";
    // An existing player with zeros and a day that does not exist: both dates keep their values.
    data += line("ajax", "JAN DE VRIES", "00/00/0000", "   12345Forward             Belgium             131/04/20110") + "\r\n";
    // 129 columns: active. Blank club columns but a 0 in column 130: inactive.
    data += line("PSV", "Kees Bos", "29/02/2000", "       7Keeper              Netherlands         0") + "\r\n";
    // Month 13 gives an empty date of birth, as there is no older value to keep, and the x in the
    // value and international columns is read as 0. Unlike a manager, a player without a club is
    // imported.
    data += line("", "Piet Loos", "15/13/1999", "      x Keeper              Netherlands         x15/06/20220") + "\r\n";
    data += "short line\r\n";
    t.prompter.answers = {true};
    // The page shows only active players during the import, while two of the imported rows are
    // inactive. They must be written and counted all the same.
    persons::applyFilter(db(), Register::Players, {"", Activity::Active});
    const personimport::Summary s = import(Register::Players, write("p.c_2", data));
    // The line that is too short is skipped without making the file invalid; three lines remain,
    // of which one overwrites an existing player.
    EXPECT_EQ(s.written, 3);
    EXPECT_EQ(s.added, 2);
    EXPECT_EQ(t.prompter.lastText(), "3 players added/overwritten");

    const dbf::Table& p = players();
    EXPECT_EQ(fields(p.row(1)), "club=ajax|naam=JAN DE VRIES|foto=|geboorte=19900517|waarde=12345|positie=Forward|"
                                "land=Belgium|internat=1|debuut=20100101|actief=0");
    EXPECT_EQ(fields(p.row(2)), "club=PSV|naam=Kees Bos|foto=|geboorte=20000229|waarde=7|positie=Keeper|"
                                "land=Netherlands|internat=0|debuut=|actief=1");
    EXPECT_EQ(fields(p.row(3)), "club=|naam=Piet Loos|foto=|geboorte=|waarde=0|positie=Keeper|"
                                "land=Netherlands|internat=0|debuut=20220615|actief=0");
    // The imported inactive rows are there, whatever the page's view showed.
    EXPECT_EQ(p.recCount(), 3);
}

TEST_F(Import, TheSummariesOfEachRegister)
{
    referee("Kevin Blom");
    const QString one = write("one.c_3", "Arbiters\r\nKEVIN BLOM\r\nDanny Makkelie\r\n");
    // The file has one existing and one new referee. With no, the first import adds just the new
    // one; the second finds both and adds none. An answer is set for each import, because the
    // question is asked again every time.
    t.prompter.answers = {false};
    import(Register::Referees, one);
    EXPECT_EQ(t.prompter.lastText(), "One referee is added");
    t.prompter.answers = {false};
    import(Register::Referees, one);
    EXPECT_EQ(t.prompter.lastText(), "No referee is added");
    EXPECT_EQ(referees().row(1).str("naam"), "Kevin Blom");
    // Yes keeps an overwritten referee's activity.
    referees().go(1);
    // replace writes to the current record, so the move to row 1 has to come first.
    referees().replace("actief", 0);
    t.prompter.answers = {true};
    import(Register::Referees, one);
    EXPECT_EQ(t.prompter.lastText(), "2 referees added/overwritten");
    EXPECT_EQ(referees().row(1).str("naam"), "KEVIN BLOM");
    // This differs from managers, who become active again when they are overwritten.
    EXPECT_EQ(referees().row(1).integer("actief"), 0);
    EXPECT_EQ(referees().count(), 2);
}
