// A child process that adds or deletes a team is killed at random moments; the next start
// leaves the league as it was before, or as the change makes it, never a mixture.
// The child is this test program started again with TABULON_TEAMCHANGE_CHILD set.
#include "fixture.h"

#include "data/database.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "league/teamchange.h"
#include "platform/registry.h"
#include "scriptedprompter.h"
#include "testdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* kChildVar = "TABULON_TEAMCHANGE_CHILD";

// A data folder opened as the program opens it at start. Its start folder lies beside the data
// folder, so that a killed child leaves nothing outside the test's own folder.
struct Start {
    QTemporaryDir tmp;
    ScriptedPrompter prompter;
    SystemClock clock;
    Database db;
    bool ok = false;
    explicit Start(const QString& dataDir)
        : tmp(QFileInfo(dataDir).absolutePath() + QStringLiteral("/start-XXXXXX"))
    {
        const QString startDir = tmp.filePath("start");
        QDir().mkpath(startDir);
        QFile ini(QDir(startDir).filePath("database.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write(dataDir.toUtf8());
        ini.close();
        registry::setSettingsFile(tmp.filePath("registry.ini"));
        db.startDir = startDir;
        db.prompter = &prompter;
        db.clock = &clock;
        prompter.answers = {true};
        ok = tabellen(db, teamchange::finishInterrupted);
    }
    ~Start()
    {
        db.closeAll();
        registry::setSettingsFile(QString());
    }
};

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(to).filePath(f.fileName()));
}

void openLeague(Database& db, int id)
{
    testdb::openLeague(db, id);
}

bool run(Database& db, const QString& op, int k)
{
    if (op == "insert")
        return teamchange::addTeam(db, "Heracles", "Her", k) == teamchange::Outcome::Done;
    return teamchange::deleteTeam(db, k) == teamchange::Outcome::Done;
}

[[noreturn]] void runChild(const QString& job)
{
    // data folder | league | op | k | log
    const QStringList p = job.split('|');
    const int log = ::open(QFile::encodeName(p[4]).constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    {
        Start s(p[0]);
        if (!s.ok)
            std::_Exit(3);
        openLeague(s.db, p[1].toInt());
        if (::write(log, "go\n", 3) != 3)
            std::_Exit(3);
        run(s.db, p[2], p[3].toInt());
        if (::write(log, "done\n", 5) != 5)
            std::_Exit(3);
    }
    // Waits to be killed, so that every round ends the same way.
    for (;;)
        ::pause();
}

// Everything of league `id` that the change touches, read from the files.
QStringList snapshot(const QString& dataDir, int id)
{
    QStringList out;
    auto open = [&](const QString& file) { return dbf::Table::open(tablestore::findFile(dataDir, file + ".dbf")); };
    {
        auto team = open(QString::number(id));
        QStringList names;
        for (const dbf::FieldDef& f : team->fields())
            names << f.name.toLower();
        names.sort();
        out << "fields " + names.join(',');
        for (int r = 1; r <= team->recCount(); ++r) {
            QStringList values;
            for (const QString& n : std::as_const(names))
                values << n + "=" + team->row(r).str(n);
            out << values.join(';');
        }
    }
    for (const QString& table : {"details", "detailsreg", "detailsspe", "media"}) {
        auto t = open(table);
        const QString tag = fixture::tagField(table == QString("detailsreg") ? "dreg" : table);
        for (int r = 1; r <= t->recCount(); ++r) {
            const dbf::Row row = t->row(r);
            if (!row.isDeleted() && row.integer("competitie") == id)
                out << table + " " + row.str("team1") + "," + row.str("team2") + " " + row.str(tag);
        }
    }
    auto manual = open("handmatig");
    manual->scan([&](const dbf::Row& r) {
        if (r.integer("competitie") == id)
            out << "manual " + r.str("team");
    });
    auto init = open("initfile");
    init->scan([&](const dbf::Row& r) {
        if (r.integer("competitie") == id)
            out << "mijnteam " + r.str("mijnteam");
    });
    return out;
}

}  // namespace

// The child's part: started by the test below, never by the test run itself.
TEST(TeamChangeInterrupted, DISABLED_Child)
{
    const QByteArray job = qgetenv(kChildVar);
    if (!job.isEmpty())
        runChild(QString::fromUtf8(job));
}

TEST(TeamChangeInterrupted, KilledAtRandomMomentsLeavesOldOrNewLeague)
{
    // A league of 16 teams with results, match rows, events, line-ups, media and a manual table.
    QTemporaryDir work;
    QString templateDir;
    int id = 0;
    {
        testdb::TestDb t;
        ASSERT_TRUE(t.ok);
        QStringList teams;
        for (int i = 1; i <= 16; ++i)
            teams << QString("Club %1").arg(i, 2, 10, QChar('0'));
        id = fixture::make(t, teams, {{"schema", 0}, {"mijnteam", 9}}).id;
        t.db.closeAll();
        templateDir = work.filePath("template");
        copyFolder(t.dataDir, templateDir);
    }
    const QStringList before = snapshot(templateDir, id);

    struct Op {
        QString op;
        int k;
    };
    int interrupted = 0;
    for (const Op& op : {Op{"insert", 1}, Op{"delete", 2}}) {
        SCOPED_TRACE(op.op.toStdString());
        // The league as the change leaves it, without an interruption.
        const QString doneDir = work.filePath(op.op + "-done");
        copyFolder(templateDir, doneDir);
        QStringList after;
        {
            Start s(doneDir);
            ASSERT_TRUE(s.ok);
            openLeague(s.db, id);
            ASSERT_TRUE(run(s.db, op.op, op.k));
        }
        after = snapshot(doneDir, id);
        ASSERT_NE(before, after);

        for (int round = 0; round < 10; ++round) {
            SCOPED_TRACE(round);
            const QString dir = work.filePath(QString("%1-%2").arg(op.op).arg(round));
            copyFolder(templateDir, dir);
            const QString log = work.filePath("log");
            QFile::remove(log);
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(kChildVar, QStringList{dir, QString::number(id), op.op, QString::number(op.k), log}.join('|'));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.setStandardOutputFile(QProcess::nullDevice());
            child.start(QCoreApplication::applicationFilePath(),
                        {"--gtest_also_run_disabled_tests", "--gtest_filter=TeamChangeInterrupted.DISABLED_Child"});
            ASSERT_TRUE(child.waitForStarted());
            QElapsedTimer wait;
            wait.start();
            while (QFileInfo(log).size() == 0 && child.state() == QProcess::Running && wait.elapsed() < 20000)
                QThread::usleep(50);
            // The change itself takes some tens of milliseconds.
            QThread::usleep(QRandomGenerator::global()->bounded(40000));
            child.kill();
            child.waitForFinished();
            if (QFile::exists(QDir(dir).filePath(teamchange::journalFileName())))
                ++interrupted;

            {
                Start s(dir);
                ASSERT_TRUE(s.ok);
                EXPECT_TRUE(s.prompter.messages.isEmpty()) << s.prompter.lastText().toStdString();
            }
            EXPECT_FALSE(QFile::exists(QDir(dir).filePath(teamchange::journalFileName())));
            EXPECT_TRUE(QDir(dir).entryList({"*.new"}).isEmpty());
            const QStringList now = snapshot(dir, id);
            EXPECT_TRUE(now == before || now == after) << "a mixture after the interruption";
            QDir(dir).removeRecursively();
        }
    }
    // Informative: how many kills fell inside the change.
    std::printf("kills during the change: %d of 20\n", interrupted);
}
