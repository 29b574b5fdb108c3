// The About box: the program's version and date, the translated captions, the link.
#include "checksfixture.h"

#include "common/aboutdialog.h"
#include "common/updatecheck.h"
#include "platform/os.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

namespace {

// Builds the About box once per language, English first and then Dutch, on a single test database,
// and compares its texts with the version and file date of the running program. Each pass then
// shows the box, fires its link and presses Escape. The recording shell outlives both passes and
// gathers the addresses they open, so the list of addresses is compared only after the loop.
TEST(AboutDialog, ShowsTheProgramFilesVersionAndDateInBothLanguages)
{
    testdb::TestDb t(testdb::Options{.translations = true});
    ASSERT_TRUE(t.ok);
    RecordingShell shell;
    t.db.shell = &shell;
    t.db.dateFormat = QStringLiteral("yyyy/MM/dd");
    const QString shots = qEnvironmentVariable("TABULON_SCREENSHOTS");
    for (int lang : {0, 1}) {
        t.db.mijntaal = lang;
        AboutDialog dlg(t.db);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About"));  // never translated
        EXPECT_EQ(dlg.version()->text(), os::programVersion());
        // Two dots mean a version of three parts.
        EXPECT_EQ(os::programVersion().count(QLatin1Char('.')), 2);
        // The running program is the test executable, so the expected date is read from that file
        // and not fixed in the test.
        const QDate fileDate = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
        EXPECT_EQ(dlg.date()->text(), fileDate.toString(QStringLiteral("yyyy/MM/dd")));
        EXPECT_EQ(dlg.versionLabel()->text(), lang ? QStringLiteral("Versie:") : QStringLiteral("Version:"));
        EXPECT_EQ(dlg.dateLabel()->text(), lang ? QStringLiteral("Datum:") : QStringLiteral("Date:"));
        EXPECT_EQ(dlg.authorLabel()->text(), lang ? QStringLiteral("Auteur:") : QStringLiteral("Author:"));
        EXPECT_EQ(dlg.linkLabel()->text(), lang ? QStringLiteral("Bezoek onze website") : QStringLiteral("Visit our website"));
        EXPECT_TRUE(dlg.support()->text().endsWith(lang ? QStringLiteral("Wij danken u voor uw steun!")
                                                        : QStringLiteral("We thank you for your support!")));
        EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(175, 157, 81));
        EXPECT_EQ(dlg.link()->cursor().shape(), Qt::PointingHandCursor);

        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        // The signal is emitted directly, so no mouse position matters; the shell notes the
        // address for the comparison at the end.
        emit dlg.link()->linkActivated(makerUrl());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());  // only the close box closes it
        // Pictures are saved only when the environment variable names a folder; a normal run
        // writes none.
        if (!shots.isEmpty())
            dlg.grab().save(QDir(shots).filePath(QStringLiteral("about-%1.png").arg(lang ? "nl" : "en")));
    }
    EXPECT_EQ(shell.opened, (QStringList{makerUrl(), makerUrl()}));
}

}  // namespace
