// The web-export and FTP settings sub-page, and the progress window.
#include "ftpfixture.h"
#include "fakes.h"

#include "common/progresswindow.h"
#include "mainwindow/settings/ftpsettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Replaces the text of a field as a user would. The closing Return makes QLineEdit emit
// editingFinished, so callers can check the table right after this returns without a separate save
// call.
void typeInto(QLineEdit* e, const QString& text)
{
    e->setFocus();
    // Without the selection the keys would be added to what load() put in the field, such as the 0
    // of the port.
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
    const int rec = t.db.programRecNo();
    // The table value and the list position differ: 2 stands for the entry "Internal stylesheet",
    // and position 0 is stored as 1 further down.
    EXPECT_EQ(t.db.initfile().row(rec).integer("ssextern"), 2);
    EXPECT_EQ(page.styleSheetList()->currentText(), QStringLiteral("Internal stylesheet"));
    EXPECT_TRUE(page.passiveBox()->isChecked());
    EXPECT_EQ(page.field("ftpport")->text(), QStringLiteral("0"));
    EXPECT_EQ(page.passwordBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page.field("extensie")->text(), QStringLiteral("html"));

    // Emitting the signal does not move the list's current entry. The 1 that is stored therefore
    // comes from the position passed along, not from the entry still shown.
    page.styleSheetList()->activated(0);
    EXPECT_EQ(t.db.initfile().row(rec).integer("ssextern"), 1);
    // The box starts checked, so one click clears it. The change reaches the table at once, like
    // the stylesheet choice above.
    page.passiveBox()->click();
    EXPECT_EQ(t.db.initfile().row(rec).integer("ftppassive"), 0);
    typeInto(page.field("ftpserver"), "ftp.example.org");
    typeInto(page.field("ftpport"), "2121");
    typeInto(page.field("ftpdir"), "www/league");
    EXPECT_EQ(t.db.initfile().row(rec).str("ftpserver"), QStringLiteral("ftp.example.org"));
    EXPECT_EQ(t.db.initfile().row(rec).integer("ftpport"), 2121);
    EXPECT_EQ(t.db.initfile().row(rec).str("ftpdir"), QStringLiteral("www/league"));

    // Starts at 0 so that a callback that is not called, or is called with another number, fails
    // the check for 2. Button 2 has to hand its own number on as the mode.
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
    // Puts a readable password over the marker that the fixture leaves in the table. It has to
    // happen before load(), which fills the box from the stored account.
    f.setGlobal({{"ftppass", "old readable"}});
    FtpSettingsPage page(f.t.db);
    page.load();
    EXPECT_EQ(page.passwordBox()->text(), QStringLiteral("old readable"));
    EXPECT_EQ(page.passwordBox()->echoMode(), QLineEdit::Password);
    // text() gives the real content in either echo mode, so the masking can only be seen through
    // displayText(), which returns what is drawn.
    EXPECT_NE(page.passwordBox()->displayText(), QStringLiteral("old readable"));
    page.eyeButton()->click();
    EXPECT_TRUE(page.eyeButton()->isChecked());
    EXPECT_EQ(page.passwordBox()->displayText(), QStringLiteral("old readable"));
    page.eyeButton()->click();
    EXPECT_EQ(page.passwordBox()->echoMode(), QLineEdit::Password);

    typeInto(page.passwordBox(), "s3cret pass");
    // The table gets the marker while ftpPassword() gives back the typed text, so the two checks
    // together show that the password went to the store and can be found again.
    EXPECT_EQ(f.global("ftppass"), ftpPassMarker());
    EXPECT_EQ(ftpPassword(f.t.db), QStringLiteral("s3cret pass"));

    // The connection test's two messages.
    page.testButton()->click();
    // The password is changed behind the page, whose box still holds the text typed above. The
    // second click fails all the same, so the connection test works with the stored account and
    // not with what the box shows.
    storeFtpPassword(f.t.db, QStringLiteral("wrong"));
    page.testButton()->click();
    ASSERT_EQ(f.t.prompter.messages.size(), 2);
    EXPECT_EQ(f.t.prompter.messages[0].text, QStringLiteral("Connection successfull..."));
    EXPECT_EQ(f.t.prompter.messages[1].text, QStringLiteral("Unable to make a connection."));
}

// A user name or password with a line break is refused where it is typed: nothing is stored,
// and the account on file still connects.
TEST(FtpSettingsPage, LineBreaksInTheAccountAreRefused)
{
    FtpFixture f;
    ASSERT_TRUE(f.started);
    FtpSettingsPage page(f.t.db);
    page.load();
    struct Case {
        const char* what;
        QLineEdit* box;
        QString text;
        QString message;
    };
    // Covers CR LF, LF alone and CR alone. In the CR LF cases the part before the break equals the
    // stored value, so cutting the text there would leave the account looking untouched and just
    // the message check would notice. In the other two cases a cut would store "other" and fail
    // the account checks as well.
    const Case cases[] = {
        {"user name, CR LF", page.field("ftpuser"), QStringLiteral("tabulon\r\nDELE a.out"),
         QStringLiteral("The user name cannot hold a line break.")},
        {"user name, LF", page.field("ftpuser"), QStringLiteral("other\nuser"), QStringLiteral("The user name cannot hold a line break.")},
        {"password, CR LF", page.passwordBox(), QStringLiteral("s3cret pass\r\nDELE a.out"),
         QStringLiteral("The password cannot hold a line break.")},
        {"password, CR", page.passwordBox(), QStringLiteral("other\rpass"), QStringLiteral("The password cannot hold a line break.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.t.prompter.messages.clear();
        // setText() puts the breaks in the box without passing through key handling, but it does
        // not emit editingFinished. The signal is emitted by hand to run the page's save step.
        c.box->setText(c.text);
        Q_EMIT c.box->editingFinished();
        ASSERT_EQ(f.t.prompter.messages.size(), 1);
        EXPECT_EQ(f.t.prompter.messages[0].text, c.message);
        EXPECT_EQ(f.t.prompter.messages[0].title, QStringLiteral("Error"));
        EXPECT_EQ(f.t.prompter.messages[0].icon, Prompter::Icon::Stop);
        // Both halves of the account are checked in each case, so a refused password may not
        // disturb the user name, nor the other way round.
        EXPECT_EQ(f.global("ftpuser"), QStringLiteral("tabulon"));
        EXPECT_EQ(ftpPassword(f.t.db), QStringLiteral("s3cret pass"));
    }
    f.t.prompter.messages.clear();
    page.testButton()->click();
    ASSERT_EQ(f.t.prompter.messages.size(), 1);
    EXPECT_EQ(f.t.prompter.messages[0].text, QStringLiteral("Connection successfull..."));

    // A plain name is still taken.
    page.field("ftpuser")->setText(QStringLiteral("someone else"));
    Q_EMIT page.field("ftpuser")->editingFinished();
    EXPECT_EQ(f.global("ftpuser"), QStringLiteral("someone else"));
}

TEST(FtpSettingsPage, ExportFolder)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    ScriptedChooser chooser;
    // The database holds a plain pointer to the chooser, so the chooser has to stay alive for as
    // long as the page's folder buttons are clicked.
    t.db.chooser = &chooser;
    FtpSettingsPage page(t.db);
    page.load();
    const int rec = t.db.programRecNo();

    // Stored against the program's working folder, its start folder.
    chooser.folderAnswer = QDir(t.startDir).absoluteFilePath("exports");
    page.chooseFolderButton()->click();
    // The table gets the path relative to the start folder, while the label shows the same folder
    // as a full native path.
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QStringLiteral("exports"));
    EXPECT_EQ(page.exportFolderLabel()->text(), QDir::toNativeSeparators(QDir(t.startDir).absoluteFilePath("exports")));

    // The path is 121 characters, a slash and 120 times x, and it lies outside the start folder,
    // so a relative form does not bring it under the limit of 100.
    chooser.folderAnswer = QStringLiteral("/") + QString(120, 'x');
    page.chooseFolderButton()->click();
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, QStringLiteral("The path is too long.\nChoose another folder."));
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QStringLiteral("exports"));

    // An empty answer is how the scripted chooser reports a cancelled dialog. It must not be taken
    // for an empty path that clears the setting.
    chooser.folderAnswer.clear();  // cancelled
    page.chooseFolderButton()->click();
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QStringLiteral("exports"));

    // The data folder beside the start folder, in its shorter relative form.
    page.defaultFolderButton()->click();
    // The default folder keeps its closing separator in the table, unlike the chosen folder above,
    // which is stored as plain "exports".
    EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), QDir::toNativeSeparators("../data/"));
    EXPECT_EQ(page.exportFolderLabel()->text(), QDir::toNativeSeparators(t.dataDir));
}

// "Default folder" takes the data folder by the same rule as a chosen folder: its stored form
// may be at most 100 characters long; a longer one is refused, never cut.
TEST(FtpSettingsPage, DefaultFolderObeysTheLengthRule)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    FtpSettingsPage page(t.db);
    page.load();
    const int rec = t.db.programRecNo();
    // Gives the refused cases a known value to leave alone. They come first in the table, so both
    // find "exports" before and after the click.
    t.db.initfile().setValues(rec, {{t.db.initfile().fieldIndex("bespad"), QStringLiteral("exports")}});
    const QString dataFolder = t.db.dbpad;
    struct Case {
        const char* what;
        QString folder;
        QString stored;  // empty: refused
    };
    const QString beside = QString(96, 'b');  // "../" + 96 + "/" = 100 characters
    const QString within = QString(99, 'w');  // 99 + "/" = 100 characters, the full path far longer
    // The first case is one over the limit: "../" with 97 characters and a slash makes 101. The
    // second comes to 3 + 60 + 1 + 60 + 1 = 125. The last two land on exactly 100, so the limit
    // itself is still accepted.
    const Case cases[] = {
        {"101 characters beside the start folder", t.tmp.filePath(beside + "x"), {}},
        {"a long path far away", t.tmp.filePath(QString(60, 'p') + "/" + QString(60, 'q')), {}},
        {"100 characters beside the start folder", t.tmp.filePath(beside), QDir::toNativeSeparators("../" + beside + "/")},
        {"a long path within the start folder", QDir(t.startDir).filePath(within),
         QDir::toNativeSeparators(within + "/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The full path is over 100 characters in the accepted cases too. They can pass only if
        // the stored relative form is measured and not the full path.
        ASSERT_GT(c.folder.size(), 100);
        QDir().mkpath(c.folder);
        t.prompter.messages.clear();
        // The button takes the data folder from this member when it is clicked, so changing it is
        // enough and the page need not be loaded again.
        t.db.dbpad = c.folder;
        const QString before = t.db.initfile().row(rec).str("bespad");
        page.defaultFolderButton()->click();
        if (c.stored.isEmpty()) {
            ASSERT_EQ(t.prompter.messages.size(), 1);
            EXPECT_EQ(t.prompter.messages[0].text, QStringLiteral("The path is too long.\nChoose another folder."));
            EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("Error"));
            EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Stop);
            EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), before);
        } else {
            EXPECT_TRUE(t.prompter.messages.isEmpty());
            EXPECT_EQ(t.db.initfile().row(rec).str("bespad"), c.stored);
            EXPECT_EQ(page.exportFolderLabel()->text(), QDir::toNativeSeparators(c.folder));
        }
    }
    // The cases pointed the database at other folders, so its own data folder is put back before t
    // is destroyed.
    t.db.dbpad = dataFolder;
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
    // Completing hides the window but does not destroy it. The final text can still be read, and
    // the object lives on until w goes out of scope.
    w->complete(QStringLiteral("Done"));
    EXPECT_EQ(w->text(), QStringLiteral("Done"));
    EXPECT_FALSE(w->isVisible());
}
