// A league import that fails part-way (a full disk) takes back everything it wrote: the rows of
// the match tables, the settings row, the list row, the team table and the raised `idnr`.
#include "data/leaguefile.h"

#include "data/tablestore.h"
#include "exchangetest.h"
#include "platform/cp1252.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace exchangetest;

namespace {

const QStringList kTables = {"competities", "initfile", "details", "dreg", "detailsspe", "handmatig", "extra"};

// What a user can see of the data folder: every visible row of the tables an import fills, the
// program-wide `idnr`, the files, the current league and its open team table.
struct State {
    QMap<QString, QList<QStringList>> rows;
    int idnr = 0;
    QStringList files;
    int listRec = 0;
    QString sfile;
    int teams = 0;
    bool operator==(const State&) const = default;
};

State stateOf(Database& db)
{
    State s;
    for (const QString& name : kTables) {
        const dbf::Table& t = db.table(name);
        for (int rec = 1; rec <= t.recCount(); ++rec) {
            const dbf::Row r = t.row(rec);
            if (r.isDeleted())
                continue;
            QStringList values;
            for (int f = 0; f < t.fields().size(); ++f)
                values << r.value(f).toString();
            s.rows[name].append(values);
        }
    }
    db.goProgramRow();
    s.idnr = db.initfile().integer("idnr");
    s.files = QDir(db.dbpad).entryList(QDir::Files, QDir::Name);
    s.listRec = db.competities().recNo();
    s.sfile = db.isOpen("sfile") ? db.sfile().path() : QString();
    s.teams = db.nAantalTeams;
    return s;
}

// A three-team league file with one match and `events` events: large enough to meet a full disk
// in the middle of the event rows.
QByteArray bigLeagueFile(int events)
{
    auto team = [](const QString& name) {
        QString l = "1" + name.leftJustified(30) + name.left(3).leftJustified(3) + QString(18, ' ');
        return l + QString(100, ' ') + "  0 00    " + QString(54, ' ');
    };
    QStringList lines = {"com310   1 3" + QString("Undo Test League").leftJustified(30) + "310111111 0 2819" + QString(30, ' ') + "122 90",
                         team("Ajax"), team("PSV"), team("AZ"),
                         "2   1 1 201/08/2023" + QString(30, ' ') + "0 1  0  0" + QString(45, ' ') + "     0",
                         "^2A long report", "  of the match", "$2"};
    for (int i = 0; i < events; ++i)
        lines << "3   1 1 2" + QString::number(1 + i % 90).rightJustified(3) + QString("C").leftJustified(20)
                     + QString("Player %1").arg(i).leftJustified(30) + "1";
    lines << "4   1 1 21Brian Brobbey                   0 90  0 7,5";
    lines << "5Ajax                           2 1 1 0  4   3   1";
    lines << "6" + QString("Ajax").leftJustified(30) + QString("Celtic FC").leftJustified(30) + "  2  120/07/2023"
                 + QString("Friendly").leftJustified(20) + "  1  0 1"
          << "^6Pre-season" << "$6";
    lines << "7" << "^7Some information" << "$7";
    lines << "9" + QString::number(lines.size() + 1).rightJustified(6);
    QByteArray out;
    for (const QString& l : lines)
        out += cp1252::encode(l) + "\r\n";
    return out;
}

void expectTakenBack(Database& db, const ScriptedPrompter& prompter, const State& before)
{
    ASSERT_FALSE(prompter.messages.isEmpty());
    EXPECT_TRUE(prompter.messages.last().text.startsWith("The league could not be imported; nothing of it was kept.\n"))
        << prompter.messages.last().text.toStdString();
    EXPECT_EQ(prompter.messages.last().icon, Prompter::Icon::Stop);
    const State after = stateOf(db);
    for (const QString& t : kTables)
        EXPECT_EQ(after.rows.value(t), before.rows.value(t)) << t.toStdString();
    EXPECT_EQ(after.idnr, before.idnr);
    EXPECT_EQ(after.files, before.files);
    EXPECT_EQ(after.listRec, before.listRec);
    EXPECT_EQ(after.sfile, before.sfile);
    EXPECT_EQ(after.teams, before.teams);
}

// Writes that would make any file larger than `bytes` fail (EFBIG), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit l = m_old;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

}  // namespace

// The write failure comes at each table in turn: that table is made the largest file the import
// writes (rows of another league), and files may grow to its size only, so the import stops in
// the settings row, the match rows, the events, the line-ups, the hand-entered
// table, the extra matches or the list row.
TEST(LeagueImportUndo, AWriteFailureAtAnyStepTakesBackEverything)
{
    const QByteArray file = bigLeagueFile(200);
    struct Case {
        const char* table;  // open name
        const char* file;   // what the message names
    };
    for (const Case& c : {Case{"initfile", "initfile.dbf"}, Case{"details", "details.dbf"},
                          Case{"dreg", "detailsreg.dbf"}, Case{"detailsspe", "detailsspe.dbf"},
                          Case{"handmatig", "handmatig.dbf"}, Case{"extra", "extra.dbf"},
                          Case{"competities", "competities.dbf"}}) {
        SCOPED_TRACE(c.file);
        ExchangeDb t;
        buildGoldenLeague(t.db);
        const QString path = t.tmp.filePath("in.c_1");
        ASSERT_TRUE(writeFile(path, file));
        auto sizeOf = [&](const QString& name) { return QFileInfo(QDir(t.db.dbpad).filePath(name)).size(); };
        const QStringList written = {"initfile.dbf", "details.dbf", "details.fpt", "detailsreg.dbf", "detailsspe.dbf",
                                     "handmatig.dbf", "extra.dbf", "extra.fpt", "competities.dbf"};
        qint64 others = 0;
        for (const QString& f : written)
            if (f != c.file)
                others = std::max(others, sizeOf(f));
        dbf::Table& target = t.db.table(c.table);
        while (sizeOf(c.file) < others + 64 * 1024)
            target.hasField("competitie") ? target.append({{"competitie", 900}}) : target.appendBlank();
        const qint64 limit = sizeOf(c.file);
        const State before = stateOf(t.db);
        int rebuilds = 0;
        t.db.rebuild = [&] { ++rebuilds; };
        bool imported = true;
        {
            FileSizeLimit full(rlim_t(limit + 0));
            imported = importLeague(t.db, 2, path);
        }
        ASSERT_FALSE(imported);
        expectTakenBack(t.db, t.prompter, before);
        EXPECT_TRUE(t.prompter.messages.last().text.contains(QLatin1String(c.file)))
            << t.prompter.messages.last().text.toStdString();
        // The list row comes last: the rebuild ran for none of these.
        EXPECT_EQ(rebuilds, 0);
    }

    // Without the limit the same file is imported whole.
    ExchangeDb t;
    buildGoldenLeague(t.db);
    const QString path = t.tmp.filePath("in.c_1");
    ASSERT_TRUE(writeFile(path, file));
    EXPECT_TRUE(importLeague(t.db, 2, path));
    EXPECT_EQ(t.prompter.lastText(), "Import successfull!");
}

// The same on a real full file system: a small tmpfs as the data folder (where mounting is
// possible, that is as root with the right to mount).
TEST(LeagueImportUndo, AFullFileSystemTakesBackEverything)
{
    QTemporaryDir tmp;
    const QString mountDir = tmp.filePath("data"), startDir = tmp.filePath("start");
    QDir().mkpath(mountDir);
    QDir().mkpath(startDir);
    if (geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(mountDir).constData(), "tmpfs", 0, "size=300k") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here";
    struct Unmount {
        QByteArray dir;
        ~Unmount() { ::umount2(dir.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(mountDir)};
    {
        QFile ini(QDir(startDir).filePath("database.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(mountDir.toUtf8());
    }
    registry::setSettingsFile(tmp.filePath("registry.ini"));
    ScriptedPrompter prompter;
    SystemClock clock;
    Database db;
    db.startDir = startDir;
    db.prompter = &prompter;
    db.clock = &clock;
    ASSERT_TRUE(tabellen(db));
    buildGoldenLeague(db);
    const QString path = tmp.filePath("in.c_1");
    ASSERT_TRUE(writeFile(path, bigLeagueFile(3000)));

    // Fill the file system, then free 24 KiB: room for the team table and some rows, not for all.
    {
        QFile filler(QDir(mountDir).filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        filler.resize(std::max<qint64>(0, filler.size() - 24 * 1024));
    }
    const State before = stateOf(db);
    EXPECT_FALSE(importLeague(db, 2, path));
    expectTakenBack(db, prompter, before);
    db.closeAll();
    registry::setSettingsFile(QString());
}
