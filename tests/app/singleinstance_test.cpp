#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

QString uniqueKey()
{
    return QStringLiteral("tabulon-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// The program started as a user with a home of its own: its own Documents folder, runtime
// folder and so its own single-instance key.
class UserHome {
public:
    UserHome()
    {
        QDir(home()).mkpath(QStringLiteral("Documents"));
        QDir(home()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(home() + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString home() const { return m_dir.path(); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home() + QStringLiteral("/run"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home() + QStringLiteral("/.cache"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tabulon.startup.info=true"));
        return env;
    }
    // Every file and folder of the home but the runtime folder, with size and time.
    QStringList snapshot() const
    {
        QStringList entries;
        QDirIterator it(home(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            const QString rel = QDir(home()).relativeFilePath(fi.filePath());
            if (rel == QLatin1String("run") || rel.startsWith(QLatin1String("run/")))
                continue;
            entries << rel + QLatin1Char(' ') + QString::number(fi.size()) + QLatin1Char(' ')
                           + QString::number(fi.lastModified().toMSecsSinceEpoch());
        }
        entries.sort();
        return entries;
    }

private:
    QTemporaryDir m_dir;
};

class Program {
public:
    explicit Program(const UserHome& user)
    {
        m_p.setProcessEnvironment(user.environment());
        m_p.setWorkingDirectory(user.home());
        m_p.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~Program()
    {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(5000);
        }
    }
    void start() { m_p.start(QStringLiteral(TABULON_PROGRAM), {}); }
    // Waits until the program's output holds text (or it ends).
    bool waitForOutput(const QByteArray& text, int ms = 30000)
    {
        QDeadlineTimer deadline(ms);
        while (!m_out.contains(text) && !deadline.hasExpired()) {
            if (m_p.state() == QProcess::NotRunning) {
                m_out += m_p.readAll();
                break;
            }
            m_p.waitForReadyRead(200);
            m_out += m_p.readAll();
        }
        return m_out.contains(text);
    }
    bool finish(int ms = 30000)
    {
        const bool ok = m_p.waitForFinished(ms);
        m_out += m_p.readAll();
        return ok;
    }
    QProcess& process() { return m_p; }
    QByteArray output() const { return m_out; }

private:
    QProcess m_p;
    QByteArray m_out;
};

}  // namespace

TEST(SingleInstance, ALaterClaimIsRefusedAndAsksTheFirstToRaise)
{
    const QString key = uniqueKey();
    auto first = std::make_unique<SingleInstance>(key);
    ASSERT_TRUE(first->claim());
    EXPECT_TRUE(first->isFirst());
    QSignalSpy raised(first.get(), &SingleInstance::raiseRequested);

    SingleInstance second(key);
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.isFirst());
    EXPECT_TRUE(raised.wait(5000));
    EXPECT_EQ(raised.count(), 1);

    // Another user (another key) is not refused.
    SingleInstance other(uniqueKey());
    EXPECT_TRUE(other.claim());

    // Once the first has ended, the next start is the first instance.
    first.reset();
    SingleInstance third(key);
    EXPECT_TRUE(third.claim());
}

TEST(SingleInstance, ASecondStartOfTheProgramEndsAndRaisesTheFirst)
{
    UserHome user;
    Program first(user);
    first.start();
    ASSERT_TRUE(first.waitForOutput("first instance")) << first.output().constData();
    // The first has finished its start-up (tables, main window) before we look at the home.
    ASSERT_TRUE(first.waitForOutput("event loop")) << first.output().constData();
    const QStringList before = user.snapshot();

    Program second(user);
    second.start();
    ASSERT_TRUE(second.finish()) << "the second start did not end";
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_TRUE(second.output().contains("another instance runs")) << second.output().constData();
    EXPECT_FALSE(second.output().contains("first instance"));

    EXPECT_TRUE(first.waitForOutput("raise request")) << first.output().constData();
    EXPECT_EQ(first.process().state(), QProcess::Running);
    EXPECT_EQ(user.snapshot(), before) << "the second start changed files";
}

TEST(SingleInstance, AnInstanceThatDiedDoesNotBlockTheNextStart)
{
    UserHome user;
    Program crashed(user);
    crashed.start();
    ASSERT_TRUE(crashed.waitForOutput("first instance")) << crashed.output().constData();
    crashed.process().kill();  // no chance to remove its lock or socket
    ASSERT_TRUE(crashed.finish());

    Program next(user);
    next.start();
    EXPECT_TRUE(next.waitForOutput("first instance")) << next.output().constData();
    EXPECT_EQ(next.process().state(), QProcess::Running);
}
