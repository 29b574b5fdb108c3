// Choosing and making the data folder; the seed files of the start folder; bad input at start.
#include "base/services.h"
#include "data/tablestore.h"
#include "platform/cp1252.h"
#include "platform/os.h"
#include "storetest.h"

#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

using storetest::Start;
using storetest::writeFile;

TEST(DataFolder, DatabaseIniNamesTheFolderOrFallsBack)
{
    Start s;
    const QString data = s.tmp.filePath("my data");
    QDir().mkpath(data);
    // Made for the relative entry below, which is resolved against the start folder and not the
    // working directory.
    QDir().mkpath(QDir(s.startDir).filePath("rel/folder"));
    struct Case {
        QByteArray content;
        QString expected;  // empty: no usable folder
    };
    // Blank space, line ends and trailing separators are cut off the path, and backslashes count
    // as slashes: "rel\folder\" gives rel/folder under the start folder. The last five entries
    // give no folder: a bare root, a bare drive, the short name "ab", a folder that does not exist
    // and an empty file.
    const QList<Case> cases = {
        {data.toUtf8() + "\r\n", data},
        {"  " + data.toUtf8() + "/\\\n\n", data},
        {data.toUtf8() + "\\", data},
        {"rel\\folder\\", QDir(s.startDir).filePath("rel/folder")},
        {"/", {}},
        {"C:\\", {}},
        {"ab", {}},
        {s.tmp.filePath("missing").toUtf8(), {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        writeFile(QDir(s.startDir).filePath("database.ini"), c.content);
        // QString treats null and empty as equal, so the {} entries match whichever of the two is
        // returned.
        EXPECT_EQ(tablestore::dataFolderFromIni(s.startDir), c.expected);
    }
    QFile::remove(QDir(s.startDir).filePath("database.ini"));
    EXPECT_EQ(tablestore::dataFolderFromIni(s.startDir), QString());

    // A folder named there is used as it is; nothing is made in Documents.
    writeFile(QDir(s.startDir).filePath("database.ini"), data.toUtf8() + "\n");
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.db.dbpad, data);
    EXPECT_TRUE(QFileInfo::exists(data + "/details.dbf"));
    EXPECT_FALSE(QFileInfo::exists(s.docs + "/Tabulon"));

    // A folder that does not exist is not created: the Documents folder serves.
    writeFile(QDir(s.startDir).filePath("database.ini"), s.tmp.filePath("missing").toUtf8());
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.db.dbpad, s.docs + "/Tabulon");
    EXPECT_FALSE(QFileInfo::exists(s.tmp.filePath("missing")));
}

TEST(DataFolder, NewFolderInDocumentsGetsTheSeedFilesAndSubFolders)
{
    Start s;
    const QString seed = QDir(s.startDir).filePath("datadir");
    // Just the files directly in datadir are seeds. The sub-folder is there to show that it is not
    // copied along.
    QDir().mkpath(seed + "/sub");
    writeFile(seed + "/freeselection.ini", "1\r\n");
    writeFile(seed + "/webexport.ini", "x");
    writeFile(seed + "/sub/notcopied.txt", "y");

    ASSERT_TRUE(s.run()) << s.messages().toStdString();
    EXPECT_TRUE(s.prompter.messages.isEmpty()) << s.messages().toStdString();
    const QString data = s.docs + "/Tabulon";
    EXPECT_EQ(s.db.dbpad, data);
    EXPECT_EQ(storetest::fileBytes(data + "/freeselection.ini"), "1\r\n");
    EXPECT_EQ(storetest::fileBytes(data + "/webexport.ini"), "x");
    EXPECT_FALSE(QFileInfo::exists(data + "/sub"));
    // These folders are made by the start itself; datadir holds none of them.
    for (const char* sub : {"ftp", "teams", "managers", "referees"})
        EXPECT_TRUE(QFileInfo(data + "/" + sub).isDir()) << sub;

    // A second start uses the folder as it is: the seed files are not copied again.
    writeFile(data + "/webexport.ini", "changed");
    ASSERT_TRUE(s.run());
    EXPECT_EQ(storetest::fileBytes(data + "/webexport.ini"), "changed");
    EXPECT_TRUE(s.prompter.messages.isEmpty()) << s.messages().toStdString();
}

TEST(DataFolder, AFileNamedTabulonIsMovedAsideNotDeleted)
{
    Start s;
    // A plain file with this name stands where the data folder has to come.
    writeFile(s.docs + "/Tabulon", "first");
    ASSERT_TRUE(s.run());
    EXPECT_TRUE(QFileInfo(s.docs + "/Tabulon").isDir());
    EXPECT_EQ(storetest::fileBytes(s.docs + "/Tabulon.old"), "first");

    // Once more, with Tabulon.old taken.
    s.db.closeAll();
    QDir(s.docs + "/Tabulon").removeRecursively();
    writeFile(s.docs + "/Tabulon", "second");
    ASSERT_TRUE(s.run());
    EXPECT_EQ(storetest::fileBytes(s.docs + "/Tabulon.old"), "first");
    // Tabulon.old is taken and keeps its content, so the next file gets a number behind the name:
    // Tabulon.old1.
    EXPECT_EQ(storetest::fileBytes(s.docs + "/Tabulon.old1"), "second");
    EXPECT_TRUE(QFileInfo::exists(s.docs + "/Tabulon/initfile.dbf"));
}

TEST(DataFolder, NoDocumentsFolderEndsTheProgramBeforeAnyTable)
{
    // An empty registry value and a path to a folder that does not exist must end the same way.
    // Each round has its own Start, so the messages of one do not count for the other.
    for (const QString& personal : {QString(), QString("%USERPROFILE%\\NoSuchFolder")}) {
        Start s;
        s.setPersonal(personal);
        // The folder in database.ini is missing too, so the start falls through to the Documents
        // folder and fails there.
        writeFile(QDir(s.startDir).filePath("database.ini"), s.tmp.filePath("missing").toUtf8());
        EXPECT_FALSE(s.run());
        ASSERT_EQ(s.prompter.messages.size(), 1);
        EXPECT_EQ(s.prompter.messages[0].text, "Documents Folder not found!");
        EXPECT_EQ(s.prompter.messages[0].title, "System Error");
        EXPECT_EQ(s.prompter.messages[0].icon, Prompter::Icon::Stop);
        EXPECT_TRUE(s.db.openNames().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(s.docs + "/Tabulon"));
    }
}

namespace {

// Every file under a folder with its bytes.
QStringList folderContents(const QString& dir)
{
    QStringList out;
    // Hidden entries are listed as well, so a file that a failed start left behind under a dotted
    // name would show in the comparison.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out << QDir(dir).relativeFilePath(path) + " " + QString::fromLatin1(storetest::fileBytes(path).toHex());
    }
    // QDirIterator gives no fixed order; sorted, two lists can be compared with ==.
    out.sort();
    return out;
}

}  // namespace

TEST(DataFolder, AFolderHeldByAnotherProgramIsNamedAndNothingOfItIsTouched)
{
    Start s;
    const QString data = s.useDataFolder("data folder");
    ASSERT_TRUE(s.run()) << s.messages().toStdString();
    s.db.table("arbiters").append({{"naam", QString("Kuipers")}});
    s.db.table("arbiters").append({{"naam", QString("Makkelie")}});
    s.db.table("arbiters").deleteRecord(1);  // the next start would compact it
    s.db.closeAll();
    // Closing the tables does not free the folder. The lock is an object of its own and has to be
    // dropped too, or the lock taken below would not come out as Held.
    s.db.folderLock.reset();  // this program has ended
    const QStringList before = folderContents(data);

    {
        // Lives until the end of this block and plays the other program. The constructor does not
        // wait for a lock; state() tells whether it was obtained.
        os::FolderLock other(data);
        ASSERT_EQ(other.state(), os::FolderLock::State::Held);
        s.prompter.messages.clear();
        EXPECT_FALSE(s.run());
        ASSERT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
        EXPECT_TRUE(s.prompter.messages[0].text.contains("in use")) << s.messages().toStdString();
        EXPECT_TRUE(s.prompter.messages[0].text.contains(QDir::toNativeSeparators(data))) << s.messages().toStdString();
        EXPECT_EQ(s.prompter.messages[0].icon, Prompter::Icon::Stop);
        EXPECT_TRUE(s.db.openNames().isEmpty());
        // A failed start leaves no lock object behind, so nothing of it stands in the way of the
        // next start.
        EXPECT_EQ(s.db.folderLock, nullptr);
        // Compares names and bytes. The deleted record 1 makes this strict: a start that got as
        // far as compacting would have changed arbiters.dbf.
        EXPECT_EQ(folderContents(data), before);
    }

    // Free again: this program takes the folder and holds it until it ends.
    s.prompter.messages.clear();
    ASSERT_TRUE(s.run()) << s.messages().toStdString();
    EXPECT_TRUE(s.prompter.messages.isEmpty()) << s.messages().toStdString();
    // Two records were added and one deleted; the start has now removed the deleted one from the
    // file.
    EXPECT_EQ(s.db.table("arbiters").recCount(), 1);
    // A second lock on the folder is refused even within this process, so a temporary one is
    // enough to test who holds it.
    EXPECT_EQ(os::FolderLock(data).state(), os::FolderLock::State::InUse);
    // A start again in the same program keeps its own lock.
    ASSERT_TRUE(s.run());
    EXPECT_EQ(os::FolderLock(data).state(), os::FolderLock::State::InUse);
    s.db.closeAll();
    s.db.folderLock.reset();
    // With the program's lock dropped, the same temporary lock is obtained, and it is freed again
    // at the end of the statement.
    EXPECT_EQ(os::FolderLock(data).state(), os::FolderLock::State::Held);
}

TEST(DataFolder, DocumentsFolderFromTheRegistryStandIn)
{
    Start s;
    EXPECT_EQ(tablestore::documentsFolder(), s.docs);
    // The path comes back with forward slashes. Nothing here makes the folder, so the function
    // just reports the stored path; the start is what checks that it exists.
    s.setPersonal("D:\\Users\\Piet\\Mijn documenten");
    EXPECT_EQ(tablestore::documentsFolder(), "D:/Users/Piet/Mijn documenten");
}

TEST(SeedFiles, TranslationsAreLoadedIntoAnEmptyTalenOnly)
{
    Start s;
    s.useDataFolder();
    auto line = [](const QString& key, const QString& text) {
        return cp1252::encode(key.leftJustified(100, ' ') + text.leftJustified(100, ' ')) + "\r\n";
    };
    // The bare line end between the second and third entry is passed over, so the file gives three
    // rows and not four.
    writeFile(QDir(s.startDir).filePath("nl.txt"),
              line("League", "Competitie") + line("Matches played", "Gespeelde wedstrijden") + "\r\n"
                  + line("Referee", "Scheidsrechter (één)"));
    ASSERT_TRUE(s.run());
    dbf::Table& talen = s.db.table("talen");
    ASSERT_EQ(talen.count(), 3);
    ASSERT_TRUE(talen.seek("Referee"));
    EXPECT_EQ(talen.str("mytaal"), "Scheidsrechter (één)");
    ASSERT_TRUE(talen.seek("Matches played"));
    EXPECT_EQ(talen.str("mytaal"), "Gespeelde wedstrijden");
    EXPECT_FALSE(talen.seek("league"));  // keys keep their case

    // A talen with rows is not touched.
    talen.go(1);
    // Row 1 gets another text and row 2 is deleted. If the next start read nl.txt again, the old
    // text or a third row would show up.
    talen.replace("mytaal", QString("Divisie"));
    talen.go(2);
    talen.deleteRecord();
    ASSERT_TRUE(s.run());
    // The table is fetched from the database again after the start, and the reference from before
    // it is no longer used.
    EXPECT_EQ(s.db.table("talen").count(), 2);
    ASSERT_TRUE(s.db.table("talen").seek("League"));
    EXPECT_EQ(s.db.table("talen").str("mytaal"), "Divisie");
}

TEST(SeedFiles, TheBuiltSeedTranslationsAreFixedColumnsInWindows1252)
{
    const QByteArray nl = storetest::fileBytes(QStringLiteral(TABULON_BIN_DIR) + "/nl.txt");
    ASSERT_FALSE(nl.isEmpty());
    // Splitting at the line feed leaves the carriage return on each line: 200 bytes of columns
    // plus that one make 201. The piece behind the last line feed is empty and is skipped.
    const QList<QByteArray> lines = nl.split('\n');
    int count = 0;
    for (const QByteArray& l : lines) {
        if (l.isEmpty())
            continue;
        ++count;
        ASSERT_TRUE(l.endsWith('\r'));
        EXPECT_EQ(l.size(), 201) << l.toStdString();
    }
    EXPECT_GT(count, 10);
    Start s;
    s.useDataFolder();
    QFile::copy(QStringLiteral(TABULON_BIN_DIR) + "/nl.txt", QDir(s.startDir).filePath("nl.txt"));
    ASSERT_TRUE(s.run());
    // Each line of the file has become one row, so none was dropped and none was merged with
    // another.
    EXPECT_EQ(s.db.table("talen").count(), count);
    ASSERT_TRUE(s.db.table("talen").seek("Open archive"));
    EXPECT_EQ(s.db.table("talen").str("mytaal"), "Archief openen");
}

TEST(BadInput, UnreadableSeedsAreReportedAndStartUpGoesOn)
{
    Start s;
    // datadir that is not a folder, nl.txt that cannot be read as a file
    writeFile(QDir(s.startDir).filePath("datadir"), "not a folder");
    // A folder named nl.txt exists but can't be read as a file, which fails regardless of the
    // rights of the user who runs the test.
    QDir().mkpath(QDir(s.startDir).filePath("nl.txt"));
    ASSERT_TRUE(s.run());
    const QString all = s.messages();
    EXPECT_TRUE(all.contains("Could not read the folder:")) << all.toStdString();
    EXPECT_TRUE(all.contains("Could not read the file:")) << all.toStdString();
    EXPECT_TRUE(all.contains("nl.txt")) << all.toStdString();
    // Neither failure stops the start. The table talen is open but has no rows, and the other
    // tables are open as usual.
    EXPECT_EQ(s.db.table("talen").count(), 0);
    EXPECT_TRUE(s.db.isOpen("competities"));
    EXPECT_TRUE(s.db.isOpen("trainers"));
}

// The damaged table is one that start-up compacts when it holds deleted rows, as this one
// does: neither the compaction nor anything else writes it.
TEST(BadInput, ADamagedTableIsReportedLeftAsItIsAndTheOthersOpen)
{
    struct Case {
        const char* what;
        // Gets the bytes of the sound table and returns the damaged ones, which the test then
        // writes in their place.
        std::function<QByteArray(QByteArray)> damage;
        QStringList inMessage;
    };
    // A dBASE header starts with 32 bytes, followed by 32 for each field, so a cut at 40 leaves
    // the first field description unfinished. The record count is at bytes 4 to 7 with the lowest
    // byte first; setting byte 4 to 3 turns the count of 5 into 3 while the data of all five
    // records stays.
    const std::vector<Case> cases = {
        {"header cut short", [](QByteArray b) { return b.left(40); }, {}},
        // Five records, two of them beyond the count: a count that is too small.
        {"count two records short", [](QByteArray b) { b[4] = 3; return b; }, {"counts 3", "holds 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start s;
        const QString data = s.useDataFolder();
        ASSERT_TRUE(s.run());
        s.db.closeAll();
        {
            // Opened apart from the database, in a block of its own, so that the table is closed
            // and its bytes are in the file before they are read below.
            auto t = dbf::Table::open(data + "/arbiters.dbf");
            for (const char* name : {"Kuipers", "Makkelie", "Nijhuis", "Higler", "Blom"})
                t->append({{"naam", QString(name)}});
            // The record is marked but stays in the file, so the table still holds five and is due
            // for compaction.
            t->deleteRecord(2);
        }
        const QByteArray damaged = c.damage(storetest::fileBytes(data + "/arbiters.dbf"));
        writeFile(data + "/arbiters.dbf", damaged);
        s.prompter.messages.clear();

        ASSERT_TRUE(s.run());
        // One message and no more: the damage is not reported a second time when the compaction
        // passes over the table.
        ASSERT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
        const QString text = s.prompter.messages[0].text;
        EXPECT_TRUE(text.contains("arbiters")) << s.messages().toStdString();
        for (const QString& word : c.inMessage)
            EXPECT_TRUE(text.contains(word)) << s.messages().toStdString();
        EXPECT_EQ(s.prompter.messages[0].icon, Prompter::Icon::Stop);
        EXPECT_FALSE(s.db.isOpen("arbiters"));
        // The bytes are exactly those written above, so the start did not try to mend the count or
        // the header.
        EXPECT_EQ(storetest::fileBytes(data + "/arbiters.dbf"), damaged);
        for (const char* name : {"details", "dreg", "initfile", "trainers", "competities"})
            EXPECT_TRUE(s.db.isOpen(name)) << name;
    }
}

namespace {

// Another process that holds a lock on a file until it is ended.
class LockHolder {
public:
    // Starts a Python script that takes a flock on the file, and waits up to 20 seconds for its
    // word that the lock is there. After the constructor the lock is either held or locked() is
    // false, so a test must check locked() before it relies on it.
    LockHolder(const QString& path, bool exclusive)
    {
        // The script keeps the file open and then waits on its standard input, which holds the
        // lock until the destructor closes that channel. The flush is needed because output to a
        // pipe is buffered: without it "locked" would not arrive while the script waits.
        const QString script = QString("import fcntl, sys\n"
                                       "f = open(sys.argv[1], 'rb')\n"
                                       "fcntl.flock(f, fcntl.%1)\n"
                                       "print('locked', flush=True)\n"
                                       "sys.stdin.read()\n")
                                   .arg(exclusive ? "LOCK_EX" : "LOCK_SH");
        m_p.start(TABULON_SYSTEM_PYTHON, {"-c", script, path});
        m_p.waitForReadyRead(20000);
        m_locked = m_p.readAll().contains("locked");
    }
    ~LockHolder()
    {
        // The end of input lets the script finish, and the system frees the lock with its file.
        // Waiting for that makes sure that the lock is gone when the destructor returns, so the
        // next start finds the file free.
        m_p.closeWriteChannel();
        if (!m_p.waitForFinished(10000))
            m_p.kill();
    }
    bool locked() const { return m_locked; }
private:
    QProcess m_p;
    bool m_locked = false;
};

}  // namespace

// The tables that hold deleted rows are compacted side by side at start; one held by another
// program is used as found and reported (the match table in silence), the others are compacted
// all the same, every kept row in its order.
TEST(BadInput, TablesAreCompactedBesideOneHeldByAnotherProgram)
{
    Start s;
    const QString data = s.useDataFolder();
    ASSERT_TRUE(s.run());
    // Three rows each, the middle one deleted: the names tell the rows and their order apart.
    struct Case {
        const char* table;
        const char* file;
        const char* field;
    };
    const Case cases[] = {{"landen", "landen", "land"},
                          {"detailsspe", "detailsspe", "speler"},
                          {"spelers", "spelers", "naam"},
                          {"trainers", "trainers", "naam"},
                          {"details", "details", "scheids"}};
    for (const Case& c : cases) {
        dbf::Table& t = s.db.table(c.table);
        // The tables must start empty, as the test relies on the three rows getting the numbers 1
        // to 3.
        ASSERT_EQ(t.recCount(), 0) << c.table;
        for (const char* name : {"Zwart", "Amador", "Mulder"}) {
            // The file's name is part of the value, as in "Zwart landen", so rows that ended up in
            // the wrong table would be noticed.
            t.append({{c.field, QString("%1 %2").arg(name, c.file)}});
            if (t.hasField("competitie"))
                t.replace("competitie", 7);
        }
        // Record 2 is Amador in each table. Zwart and Mulder are left, and they must stay in this
        // order.
        t.deleteRecord(2);
    }
    s.db.closeAll();
    // Read after closeAll, when the deletions are in the files. These are the bytes that the two
    // held tables must still have at the end.
    const QByteArray speBefore = storetest::fileBytes(data + "/detailsspe.dbf");
    const QByteArray detBefore = storetest::fileBytes(data + "/details.dbf");
    {
        // A shared lock lets others open the file but not have it for themselves, and compacting
        // needs the latter.
        LockHolder spe(data + "/detailsspe.dbf", false);
        LockHolder det(data + "/details.dbf", false);
        ASSERT_TRUE(spe.locked() && det.locked());
        s.prompter.messages.clear();
        ASSERT_TRUE(s.run());
        // Two tables are held but there is one message, for detailsspe; details is the match table
        // and is passed over in silence.
        ASSERT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
        EXPECT_TRUE(s.prompter.messages[0].text.contains("detailsspe")) << s.messages().toStdString();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.table);
            ASSERT_TRUE(s.db.isOpen(c.table));
            const dbf::Table& t = s.db.table(c.table);
            const bool held = QString(c.table) == "detailsspe" || QString(c.table) == "details";
            // After the start no table may stay open for this program alone, whether it was
            // compacted or not.
            EXPECT_FALSE(t.isExclusive());
            // recCount() includes rows that are marked as deleted and count() leaves them out. A
            // held table therefore still has 3 records, a compacted one 2, while count() gives 2
            // for both.
            ASSERT_EQ(t.recCount(), held ? 3 : 2);
            EXPECT_EQ(t.row(1).str(c.field), QString("Zwart %1").arg(c.file));
            EXPECT_EQ(t.row(t.recCount()).str(c.field), QString("Mulder %1").arg(c.file));
            EXPECT_EQ(t.count(), 2);
        }
        s.db.closeAll();
        // The held tables were open and in use in between, yet nothing was written to them.
        EXPECT_EQ(storetest::fileBytes(data + "/detailsspe.dbf"), speBefore);
        EXPECT_EQ(storetest::fileBytes(data + "/details.dbf"), detBefore);
    }
    s.prompter.messages.clear();
    // Both holders are gone at the end of the block, so this start can compact the two tables that
    // were left.
    ASSERT_TRUE(s.run());
    EXPECT_TRUE(s.prompter.messages.isEmpty()) << s.messages().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const dbf::Table& t = s.db.table(c.table);
        ASSERT_EQ(t.recCount(), 2);
        // Mulder has moved up from record 3 to record 2, into the place of the deleted row.
        EXPECT_EQ(t.row(2).str(c.field), QString("Mulder %1").arg(c.file));
    }
}

TEST(BadInput, ATableHeldByAnotherProgramIsReportedAndStartUpGoesOn)
{
    Start s;
    const QString data = s.useDataFolder();
    ASSERT_TRUE(s.run());
    s.db.table("arbiters").append({{"naam", QString("Kuipers")}});
    s.db.table("arbiters").append({{"naam", QString("Makkelie")}});
    // Kuipers is marked as deleted, which gives the start something to compact; one row, Makkelie,
    // is left to count.
    s.db.table("arbiters").deleteRecord(1);
    s.db.closeAll();
    const QByteArray before = storetest::fileBytes(data + "/arbiters.dbf");

    {
        // Held shared: it cannot be compacted, but it is used as found.
        LockHolder other(data + "/arbiters.dbf", false);
        ASSERT_TRUE(other.locked());
        s.prompter.messages.clear();
        ASSERT_TRUE(s.run());
        ASSERT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
        EXPECT_TRUE(s.prompter.messages[0].text.contains("arbiters"));
        ASSERT_TRUE(s.db.isOpen("arbiters"));
        EXPECT_EQ(s.db.table("arbiters").count(), 1);
        // The index order is set on a table that was not compacted as well, so code that seeks in
        // it works as after a normal start.
        EXPECT_EQ(s.db.table("arbiters").order(), "arbnr");
        s.db.closeAll();
        EXPECT_EQ(storetest::fileBytes(data + "/arbiters.dbf"), before);
    }
    {
        // Held exclusively: it cannot be opened at all.
        LockHolder other(data + "/arbiters.dbf", true);
        ASSERT_TRUE(other.locked());
        s.prompter.messages.clear();
        // The start still succeeds. The table is missing from the open ones, which the code that
        // uses it has to reckon with.
        ASSERT_TRUE(s.run());
        ASSERT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
        EXPECT_FALSE(s.db.isOpen("arbiters"));
        EXPECT_TRUE(s.db.isOpen("trainers"));
        EXPECT_TRUE(s.db.isOpen("competities"));
    }
    {
        // The active league list held shared: not repaired, but open as found.
        LockHolder other(data + "/competities.dbf", false);
        ASSERT_TRUE(other.locked());
        s.prompter.messages.clear();
        ASSERT_TRUE(s.run());
        EXPECT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
        ASSERT_TRUE(s.db.isOpen("competities"));
        // The list comes from the data folder and the archive switch stays off, so the lock did
        // not send the start to another list.
        EXPECT_EQ(s.db.competities().path(), data + "/competities.dbf");
        EXPECT_FALSE(s.db.bArchief);
    }
    // Free again: the next start compacts it.
    ASSERT_TRUE(s.run());
    // The deleted row is gone from the file and one record remains.
    EXPECT_EQ(s.db.table("arbiters").recCount(), 1);
}
