// Start-up on a full disk and on a read-only data folder.
#include "base/translate.h"
#include "data/tablestore.h"
#include "platform/os.h"
#include "storetest.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <unistd.h>
#include <sys/resource.h>

using storetest::Start;

namespace {

// A small file system of its own (a tmpfs mount; needs root), removed with the object.
class SmallDisk {
public:
    SmallDisk(const QString& path, int kib) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kib), "tmpfs", path}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute("umount", {"-l", m_path});
    }
    bool mounted() const { return m_mounted; }
    bool remountReadOnly() { return QProcess::execute("mount", {"-o", "remount,ro", m_path}) == 0; }

private:
    QString m_path;
    bool m_mounted = false;
};

}  // namespace

namespace {

const QString kSeed = QStringLiteral(TABULON_BIN_DIR) + "/nl.txt";

int seedRows()
{
    auto t = dbf::Table::createTemporary(tabledefs::talen().fields);
    return tablestore::loadTranslations(*t, kSeed);
}

// The rows of a table file as the next start finds them.
int rowsOnDisk(const QString& path)
{
    return dbf::Table::open(path, dbf::OpenMode::Shared)->recCount();
}

// A start that has made every table (talen empty: no nl.txt yet), then ended.
void firstStartWithoutTranslations(Start& s, const QString& data)
{
    QDir().mkpath(data);
    storetest::writeFile(QDir(s.startDir).filePath("database.ini"), data.toUtf8());
    ASSERT_TRUE(s.run()) << s.messages().toStdString();
    ASSERT_EQ(s.db.table("talen").recCount(), 0);
    s.db.closeAll();
    s.db.folderLock.reset();
    ASSERT_TRUE(QFile::copy(kSeed, QDir(s.startDir).filePath("nl.txt")));
    s.prompter.messages.clear();
}

// Fills the file system of `dir` up to `keepFree` bytes.
bool fillDisk(const QString& dir, qint64 keepFree)
{
    QProcess df;
    df.start("df", {"-B1", "--output=avail", dir});
    if (!df.waitForFinished())
        return false;
    const qint64 avail = df.readAll().split('\n').value(1).trimmed().toLongLong();
    QFile filler(dir + "/filler");
    if (!filler.open(QIODevice::WriteOnly) || avail <= keepFree)
        return false;
    const QByteArray block(4096, 'x');
    for (qint64 left = avail - keepFree; left > 0; left -= block.size())
        if (filler.write(block) != block.size())
            return false;
    return filler.flush();
}

// Runs f with the size of every file this process writes limited to `bytes` (a write past it
// fails as on a full disk).
template <typename F>
void withFileSizeLimit(rlim_t bytes, F&& f)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
    f();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
}

void expectTranslationsTableNamed(const Start& s, const QString& talen)
{
    ASSERT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
    const QString text = s.prompter.messages[0].text;
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(talen))) << text.toStdString();
    EXPECT_FALSE(text.contains("nl.txt")) << text.toStdString();
}

}  // namespace

TEST(FullDisk, TheTranslationsTableIsFilledWholeOrNotAtAllAndNamedWhenItFails)
{
    const int rows = seedRows();
    ASSERT_GT(rows, 300);
    enum class Way { SmallFileSystem, FileSizeLimit };
    for (Way way : {Way::SmallFileSystem, Way::FileSizeLimit}) {
        SCOPED_TRACE(way == Way::SmallFileSystem ? "small file system" : "file size limit");
        Start s;
        std::unique_ptr<SmallDisk> disk;
        QString data = s.tmp.filePath("data");
        if (way == Way::SmallFileSystem) {
            disk = std::make_unique<SmallDisk>(s.tmp.filePath("disk"), 2048);
            if (!disk->mounted()) {
                std::cout << "no tmpfs mount here (needs root); the file size limit stands in\n";
                continue;
            }
            data = s.tmp.filePath("disk/data");
        }
        firstStartWithoutTranslations(s, data);
        const QString talen = data + "/talen.dbf";

        // The full table needs about 80 KiB; some 30 KiB can be written.
        if (way == Way::SmallFileSystem) {
            ASSERT_TRUE(fillDisk(s.tmp.filePath("disk"), 30 * 1024));
            ASSERT_TRUE(s.run());
        } else {
            withFileSizeLimit(30 * 1024, [&] { ASSERT_TRUE(s.run()); });
        }
        expectTranslationsTableNamed(s, talen);
        // This run shows the translations; the table's file is left empty, with nothing beside it.
        ASSERT_TRUE(s.db.isOpen("talen"));
        EXPECT_EQ(s.db.table("talen").count(), rows);  // the seed's rows, the message's text among them
        ASSERT_TRUE(s.db.table("talen").seek("Open archive"));
        EXPECT_EQ(s.db.table("talen").str("mytaal"), "Archief openen");
        EXPECT_EQ(rowsOnDisk(talen), 0);
        EXPECT_EQ(QDir(data).entryList({"talen*"}, QDir::Files), QStringList{"talen.dbf"});
        // Still empty at the next start on the full disk ...
        s.db.closeAll();
        s.prompter.messages.clear();
        if (way == Way::SmallFileSystem) {
            ASSERT_TRUE(s.run());
        } else {
            withFileSizeLimit(30 * 1024, [&] { ASSERT_TRUE(s.run()); });
        }
        EXPECT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
        EXPECT_EQ(rowsOnDisk(talen), 0);

        // ... and filled whole at the first start with room.
        s.db.closeAll();
        if (way == Way::SmallFileSystem) {
            ASSERT_TRUE(QFile::remove(s.tmp.filePath("disk/filler")));
        }
        s.prompter.messages.clear();
        ASSERT_TRUE(s.run());
        EXPECT_TRUE(s.prompter.messages.isEmpty()) << s.messages().toStdString();
        EXPECT_EQ(rowsOnDisk(talen), rows);
        EXPECT_EQ(s.db.table("talen").count(), rows);
        s.db.closeAll();
        s.db.folderLock.reset();
    }
}

TEST(ReadOnly, AReadOnlyDataFolderIsSaidOnceAndItsTablesAreUsedAsFound)
{
    Start s;
    SmallDisk disk(s.tmp.filePath("disk"), 4096);
    const QString data = disk.mounted() ? s.tmp.filePath("disk/data") : s.tmp.filePath("data");
    firstStartWithoutTranslations(s, data);
    {
        // Work for the next start: a row to compact, a program-wide row to make again, a table
        // and a sub-folder to make.
        ASSERT_TRUE(s.run());
        ASSERT_EQ(s.db.table("talen").count(), seedRows());
        s.db.table("arbiters").append({{"naam", QString("Kuipers")}});
        s.db.table("arbiters").append({{"naam", QString("Makkelie")}});
        s.db.table("arbiters").deleteRecord(1);
        s.db.initfile().deleteRecord(s.db.programRecNo());
        s.db.closeAll();
        s.db.folderLock.reset();
        ASSERT_TRUE(QFile::remove(data + "/posities.dbf"));
        ASSERT_TRUE(QDir(data + "/referees").removeRecursively());
    }
    if (disk.mounted()) {
        ASSERT_TRUE(disk.remountReadOnly());
    } else {
        if (geteuid() == 0)
            GTEST_SKIP() << "as root only a read-only mount makes a folder read-only";
        QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray arbiters = storetest::fileBytes(data + "/arbiters.dbf");
    s.prompter.messages.clear();
    ASSERT_TRUE(s.run());
    ASSERT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
    EXPECT_TRUE(s.prompter.messages[0].text.contains("read-only")) << s.messages().toStdString();
    EXPECT_TRUE(s.prompter.messages[0].text.contains(QDir::toNativeSeparators(data))) << s.messages().toStdString();
    for (const tabledefs::TableDef* def : tabledefs::all()) {
        if (def == &tabledefs::archief())
            continue;
        EXPECT_TRUE(s.db.isOpen(def->openName)) << def->file.toStdString();
    }
    EXPECT_EQ(s.db.table("arbiters").count(), 1);
    EXPECT_EQ(storetest::fileBytes(data + "/arbiters.dbf"), arbiters);
    EXPECT_FALSE(QFileInfo::exists(data + "/posities.dbf"));
    EXPECT_FALSE(QFileInfo::exists(data + "/referees"));
    // The translations as found, held in memory: a text new to them is kept there, unwritten.
    const QByteArray talen = storetest::fileBytes(data + "/talen.dbf");
    EXPECT_EQ(s.db.table("talen").count(), seedRows());
    EXPECT_EQ(translate(s.db, "A text new to the translations"), "A text new to the translations");
    EXPECT_EQ(s.db.table("talen").count(), seedRows() + 1);
    EXPECT_EQ(storetest::fileBytes(data + "/talen.dbf"), talen);
    EXPECT_EQ(s.prompter.messages.size(), 1) << s.messages().toStdString();
    if (!disk.mounted())
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
