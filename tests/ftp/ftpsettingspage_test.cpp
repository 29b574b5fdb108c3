// The web-export and FTP settings sub-page, and the progress window.
#include "ftpfixture.h"
#include "fakes.h"

#include "common/progresswindow.h"
#include "mainwindow/ftpsettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

}  // namespace

TEST(FtpSettingsPage, ANewDataFolderShowsItsDefaults)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    FtpSettingsPage page(t.db);
    page.load();
    const int rec = ftpGlobalSettingsRow(t.db);
    EXPECT_EQ(t.db.initfile().row(rec).integer("ssextern"), 2);
    EXPECT_EQ(page.styleSheetList()->currentText(), QStringLiteral("Internal stylesheet"));
    EXPECT_TRUE(page.passiveBox()->isChecked());
    EXPECT_EQ(page.field("ftpport")->text(), QStringLiteral("0"));
    EXPECT_EQ(page.passwordBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page.field("extensie")->text(), QStringLiteral("html"));

    page.styleSheetList()->activated(0);
    EXPECT_EQ(t.db.initfile().row(rec).integer("ssextern"), 1);
    page.passiveBox()->click();
    EXPECT_EQ(t.db.initfile().row(rec).integer("ftppassive"), 0);
    typeInto(page.field("ftpserver"), "ftp.example.org");
    typeInto(page.field("ftpport"), "2121");
    typeInto(page.field("ftpdir"), "www/league");
    EXPECT_EQ(t.db.initfile().row(rec).str("ftpserver"), QStringLiteral("ftp.example.org"));
    EXPECT_EQ(t.db.initfile().row(rec).integer("ftpport"), 2121);
    EXPECT_EQ(t.db.initfile().row(rec).str("ftpdir"), QStringLiteral("www/league"));

    int opened = 0;
    page.openHtmlCodes = [&](int mode) { opened = mode; };
    page.htmlButton(2)->click();
    EXPECT_EQ(opened, 2);
}

// The password is shown only through the eye button and stored only in protected form; a
// readable one from older data is moved into the store when it is next saved.
TEST(FtpSettingsPage, PasswordMaskedAndStoredProtected)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    f.setGlobal({{"ftppass", "old readable"}});
    FtpSettingsPage page(f.t.db);
    page.load();
    EXPECT_EQ(page.passwordBox()->text(), QStringLiteral("old readable"));
    EXPECT_EQ(page.passwordBox()->echoMode(), QLineEdit::Password);
    EXPECT_NE(page.passwordBox()->displayText(), QStringLiteral("old readable"));
    page.eyeButton()->click();
    EXPECT_TRUE(page.eyeButton()->isChecked());
    EXPECT_EQ(page.passwordBox()->displayText(), QStringLiteral("old readable"));
    page.eyeButton()->click();
    EXPECT_EQ(page.passwordBox()->echoMode(), QLineEdit::Password);

    typeInto(page.passwordBox(), "s3cret pass");
    EXPECT_EQ(f.global("ftppass"), ftpPassMarker());
    EXPECT_EQ(ftpPassword(f.t.db), QStringLiteral("s3cret pass"));

    // The connection test's two messages.
    page.testButton()->click();
    storeFtpPassword(f.t.db, QStringLiteral("wrong"));
    page.testButton()->click();
    ASSERT_EQ(f.t.prompter.messages.size(), 2);
    EXPECT_EQ(f.t.prompter.messages[0].text, QStringLiteral("Connection successfull..."));
    EXPECT_EQ(f.t.prompter.messages[1].text, QStringLiteral("Unable to make a connection."));
}

TEST(FtpSettingsPage, ExportFolder)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    ScriptedChooser chooser;
    t.db.chooser = &chooser;
    FtpSettingsPage page(t.db);
    page.load();
    const int rec = ftpGlobalSettingsRow(t.db);

    chooser.folderAnswer = QDir::current().absoluteFilePath("exports");
    page.chooseFolderButton()->click();
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QStringLiteral("exports"));
    EXPECT_EQ(page.exportFolderLabel()->text(), QDir::toNativeSeparators(QDir::current().absoluteFilePath("exports")));

    chooser.folderAnswer = QStringLiteral("/") + QString(120, 'x');
    page.chooseFolderButton()->click();
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, QStringLiteral("The path is too long.\nChoose another folder."));
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QStringLiteral("exports"));

    chooser.folderAnswer.clear();  // cancelled
    page.chooseFolderButton()->click();
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QStringLiteral("exports"));

    page.defaultFolderButton()->click();
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QDir::toNativeSeparators(t.dataDir) + QDir::separator());
    EXPECT_EQ(page.exportFolderLabel()->text(), QDir::toNativeSeparators(t.dataDir));
}

TEST(ProgressWindow, ShowsEachStepAndGoesWithItsObject)
{
    auto w = std::make_unique<ProgressWindow>(nullptr, 0);
    w->start(QStringLiteral("FTP upload"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("FTP upload"));
    w->update(50, QStringLiteral("Send file... (1 of 2)"));
    EXPECT_EQ(w->percent(), 50);
    EXPECT_EQ(w->text(), QStringLiteral("Send file... (1 of 2)"));
    w->complete(QStringLiteral("Done"));
    EXPECT_EQ(w->text(), QStringLiteral("Done"));
    EXPECT_FALSE(w->isVisible());
}
