/*
 * Checks what the program learns from its surroundings: its start folder, its version and date,
 * and where its pictures are. The expected values are worked out separately from the running test
 * program's own file and from the build's version macro. Pictures are looked up both as files and
 * as resources built into the program.
 */
#include "platform/os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(Os, StartFolderIsTheProgramsFolderAndHoldsRelativePaths)
{
    const QString exeDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    EXPECT_EQ(QFileInfo(os::startFolder()).canonicalFilePath(), QFileInfo(exeDir).canonicalFilePath());

    const QString before = QDir::currentPath();
    // Moves away first, so that `enterStartFolder` has a change to make; otherwise the test could
    // pass without it doing anything.
    QDir::setCurrent(QDir::tempPath());
    ASSERT_TRUE(os::enterStartFolder());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(exeDir).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("nl.txt")));  // a seed file, found relatively
    QDir::setCurrent(before);
}

TEST(Os, VersionAndDateComeFromTheBuildAndTheProgramFile)
{
    EXPECT_EQ(os::programVersion(), QStringLiteral(TABULON_PROJECT_VERSION));
    // Exactly three groups of digits: 4.4.0 would match, 4.4 would not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(os::programVersion()).hasMatch());
    const QDate fileDate = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    EXPECT_EQ(os::programDate(), fileDate);
    EXPECT_TRUE(os::programDate().isValid());
}

TEST(Os, ProgramPicturesAreFoundWhateverTheCase)
{
    // The result carries the file's real lower-case name, which matters on file systems that tell
    // upper and lower case apart.
    const QString bg = os::programImage(QStringLiteral("BACKGROUND15.JPG"));
    ASSERT_FALSE(bg.isEmpty());
    EXPECT_EQ(QFileInfo(bg).fileName(), QStringLiteral("background15.jpg"));
    EXPECT_TRUE(QFileInfo::exists(bg));
    // A stored name with a folder in front, Windows style, finds the picture by its name.
    EXPECT_EQ(QFileInfo(os::programImage(QStringLiteral("image\\Tabulon.ico"))).fileName(), QStringLiteral("tabulon.ico"));
    EXPECT_TRUE(os::programImage(QStringLiteral("nothere.jpg")).isEmpty());
    EXPECT_TRUE(os::programImage(QString()).isEmpty());
    // A QImage is null when the file is missing and also when Qt cannot decode its format, so this
    // covers the ico, jpg, gif and png readers as well.
    for (const char* name : {"tabulon.ico", "qmr.jpg", "background15.jpg", "background16.jpg", "background17.jpg",
                             "banner.gif", "smallban1.gif", "logo10.png", "logo10b.png"})
        EXPECT_FALSE(QImage(os::programImage(QString::fromLatin1(name))).isNull()) << name;
    // The window icon is built into the program as well, in several sizes.
    EXPECT_GE(QIcon(QStringLiteral(":/images/tabulon.ico")).availableSizes().size(), 3);
    EXPECT_FALSE(QImage(QStringLiteral(":/images/tabulon.png")).isNull());
}
