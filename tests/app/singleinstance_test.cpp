/*
 * Checks that one user runs one instance at a time, first with SingleInstance objects inside the
 * test and then with real program processes. A claim on a free key makes the claimer the first; a
 * later claim on that key is refused and asks the first to raise itself. The process tests follow
 * this through the program's output, so they wait for a text before taking the next step.
 */
#include "platform/singleinstance.h"
#include "programprocess.h"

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

// Id128 gives 32 hex digits without braces or dashes, of which 12 are kept; a fresh key keeps a
// test from meeting another run or a running program.
QString uniqueKey()
{
    return QStringLiteral("tabulon-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

}  // namespace

TEST(SingleInstance, ALaterClaimIsRefusedAndAsksTheFirstToRaise)
{
    const QString key = uniqueKey();
    auto first = std::make_unique<SingleInstance>(key);
    ASSERT_TRUE(first->claim());
    EXPECT_TRUE(first->isFirst());
    // The spy must listen before the second claim, as it records just the signals sent after it is
    // attached.
    QSignalSpy raised(first.get(), &SingleInstance::raiseRequested);

    SingleInstance second(key);
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.isFirst());
    // Waiting runs the event loop, in which the first instance can receive the request.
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
    // The snapshot leaves out the home's runtime folder, so changes there do not count.
    const QStringList before = user.snapshot();

    Program second(user);
    second.start();
    ASSERT_TRUE(second.finish()) << "the second start did not end";
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    // Being refused is a normal end of the program, not an error.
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
    // Waits until the process is really gone; otherwise the next start could still find it alive
    // and be refused.
    ASSERT_TRUE(crashed.finish());

    Program next(user);
    next.start();
    EXPECT_TRUE(next.waitForOutput("first instance")) << next.output().constData();
    EXPECT_EQ(next.process().state(), QProcess::Running);
}
