// One data folder, one program: two programs started with other homes (so the single-instance
// rule does not see each other) on one data folder.
#include "programprocess.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

TEST(DataFolderLock, ASecondProgramOnTheSameFolderIsToldWhichFolderAndWritesNothing)
{
    QTemporaryDir shared;
    const QString docs = shared.filePath(QStringLiteral("Gedeelde documenten"));
    ASSERT_TRUE(QDir().mkpath(docs));
    const QString data = docs + QStringLiteral("/Tabulon");
    UserHome piet, anna;
    piet.setDocuments(docs);
    anna.setDocuments(docs);

    Program first(piet);
    first.start();
    ASSERT_TRUE(first.waitForOutput("event loop")) << first.output().constData();
    ASSERT_TRUE(QFileInfo::exists(data + QStringLiteral("/initfile.dbf")));
    const QStringList before = folderSnapshot(data);

    Program second(anna);
    second.start();
    // Its own home: it is the first instance for its user, so only the folder's lock stops it.
    ASSERT_TRUE(second.waitForOutput("first instance")) << second.output().constData();
    const QByteArray told = "The data folder is in use by another program: " + data.toUtf8();
    ASSERT_TRUE(second.waitForOutput(told)) << second.output().constData();
    // It waits at the message, whose answer ends it: it never opens a table.
    QThread::msleep(500);
    second.waitForOutput("event loop", 500);
    EXPECT_FALSE(second.output().contains("event loop")) << second.output().constData();
    EXPECT_EQ(folderSnapshot(data), before) << "the second program changed the data folder";
    second.process().kill();
    ASSERT_TRUE(second.finish());
    EXPECT_EQ(first.process().state(), QProcess::Running);

    // A program that died leaves no lock behind: the next one on the folder starts.
    first.process().kill();
    ASSERT_TRUE(first.finish());
    Program next(anna);
    next.start();
    EXPECT_TRUE(next.waitForOutput("event loop")) << next.output().constData();
    EXPECT_FALSE(next.output().contains("in use")) << next.output().constData();
}
