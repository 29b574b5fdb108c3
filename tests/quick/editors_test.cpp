// The editors of the style sheet and the HTML fragments: storing, the closing question, import
// and export of the style sheet, and the layout on resizing.
#include "quickfixture.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/settings/ftpsettingspage.h"
#include "mainwindow/settings/programsettingspage.h"
#include "data/tabledefs.h"
#include "quick/htmltexts.h"
#include "quick/htmltextsdialog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace quicktest;

namespace {

// Puts four known texts in the program row before a test body runs. The base constructor has
// already linked the scripted chooser, shell and clock by then. The style sheet holds a CR LF
// between its two rules, so a test can tell the stored form from the bare line breaks of the text
// box.
class Editors : public QuickTest {
protected:
    Editors()
    {
        program().replace({{"stylesheet", QString(".kop { color: red; }\r\n.tabel { width: 100%; }")},
                           {"begintag", QString("<div class='top'>")},
                           {"htmltags", QString("<hr>")},
                           {"eindtag", QString("</div>")}});
    }
    // Goes through program(), which moves to the program row first, so the value is right even
    // after other code has moved the record pointer.
    QString stored(const char* field) { return program().str(QString::fromLatin1(field)); }
};

}  // namespace

TEST_F(Editors, SaveStoresEachFragmentInItsOwnFieldAndClosesWithoutAsking)
{
    const char* fields[] = {"begintag", "htmltags", "eindtag"};
    const QStringList captions{"HTML ahead", "HTML between 2 tables", "HTML after"};
    for (int what = 1; what <= 3; ++what) {
        // Taken anew in each round, because the fragments saved by earlier rounds stay in the
        // table: in round 2 "begintag" already holds "fragment 1", and that is what must survive.
        const QStringList before{stored("begintag"), stored("htmltags"), stored("eindtag")};
        HtmlcodesDialog d(db(), what);
        EXPECT_EQ(d.windowTitle(), captions[what - 1]);
        EXPECT_EQ(d.textBox()->toPlainText(), before[what - 1]);
        // The typed line break is a bare LF, and the field must hold CR LF after saving. The é
        // checks that a character beyond ASCII comes back unchanged.
        d.textBox()->setPlainText(QString("<p>fragment %1</p>\n<b>é</b>").arg(what));
        d.show();
        d.saveButton()->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(stored(fields[what - 1]), QString("<p>fragment %1</p>\r\n<b>é</b>").arg(what));
        for (int other = 1; other <= 3; ++other) {
            if (other != what) {
                EXPECT_EQ(stored(fields[other - 1]), before[other - 1]) << what << " " << other;
            }
        }
    }
    EXPECT_EQ(t.prompter.questions, 0);
}

TEST_F(Editors, ClosingAsksOnlyAfterAChangeBeyondTrailingBlanks)
{
    {
        StylesheetDialog d(db());
        d.show();
        d.reject();  // unchanged: the stored CR LF shows as line breaks
        EXPECT_FALSE(d.isVisible());
    }
    {
        HtmlcodesDialog d(db(), 2);
        // The stored fragment is "<hr>", so the box differs from it by three trailing blanks
        // alone. That must not count as a change.
        d.textBox()->setPlainText("<hr>   ");
        d.show();
        d.reject();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(t.prompter.questions, 0);

    {
        StylesheetDialog d(db());
        d.textBox()->appendPlainText(".new {}");
        // The scripted answer is No: the window still closes, but the appended rule must not reach
        // the table.
        t.prompter.answers = {false};
        d.show();
        d.reject();
        EXPECT_FALSE(d.isVisible());
        ASSERT_EQ(t.prompter.questions, 1);
        EXPECT_EQ(t.prompter.messages.last().text, "The stylesheet has been changed.\nSave it?");
        EXPECT_EQ(t.prompter.messages.last().title, "Save");
        EXPECT_EQ(stored("stylesheet"), ".kop { color: red; }\r\n.tabel { width: 100%; }");
    }
    {
        HtmlcodesDialog d(db(), 3);
        d.textBox()->setPlainText("</section>");
        t.prompter.answers = {true};
        d.show();
        d.reject();
        // The prompter counts over the whole test, so this is the question of the style sheet
        // above plus this one.
        ASSERT_EQ(t.prompter.questions, 2);
        EXPECT_EQ(t.prompter.messages.last().text, "Text has changed.\nSave?");
        EXPECT_EQ(stored("eindtag"), "</section>");
        EXPECT_EQ(stored("begintag"), "<div class='top'>");
    }
}

TEST_F(Editors, ANoBreakSpaceStaysAsItIsAndIsNoChange)
{
    // Windows-1252 holds the no-break space (byte A0); a fragment written for a page keeps it.
    const QString nbsp(QChar(0x00A0));
    program().replace({{"stylesheet", QString(".kop:after { content: '1" + nbsp + "2'; }\r\n.wl {}")},
                       {"begintag", QString("<p>Top" + nbsp + "Zone</p>")}});
    const QString sheet = stored("stylesheet");
    const QString ahead = stored("begintag");
    // Builds new windows at each call, so both passes below begin with boxes filled from the
    // table. The base class pointer lets one loop drive the two kinds of editor.
    auto editors = [this]() {
        std::vector<std::unique_ptr<HtmlTextDialog>> d;
        d.push_back(std::make_unique<StylesheetDialog>(db()));
        d.push_back(std::make_unique<HtmlcodesDialog>(db(), 1));
        return d;
    };
    for (auto& d : editors()) {
        d->show();
        d->reject();
        EXPECT_FALSE(d->isVisible()) << d->windowTitle().toStdString();
    }
    EXPECT_EQ(t.prompter.questions, 0);
    // Saving without typing must be a round trip: the no-break space and the CR LF both have to
    // come back exactly as they were stored.
    for (auto& d : editors()) {
        d->show();
        d->saveButton()->click();
        EXPECT_FALSE(d->isVisible()) << d->windowTitle().toStdString();
    }
    EXPECT_EQ(stored("stylesheet").toStdString(), sheet.toStdString());
    EXPECT_EQ(stored("begintag").toStdString(), ahead.toStdString());
}

TEST_F(Editors, ImportFillsTheBoxOnlyAndExportWritesTheStoredSheet)
{
    const QString file = write("in/Sheet.css", QByteArray(".wl { font-family: \"Zoë\"; }\n.wk {}\n"));
    chooser.files = {file};
    StylesheetDialog d(db());
    d.importButton()->click();
    EXPECT_EQ(d.textBox()->toPlainText(), QString(".wl { font-family: \"Zoë\"; }\n.wk {}\n"));
    EXPECT_EQ(chooser.filters.last(), "*.css *.txt");
    // Importing changes the box alone. Until the window saves, the table keeps the old sheet,
    // which is why the export below still writes the old rules.
    EXPECT_EQ(stored("stylesheet"), ".kop { color: red; }\r\n.tabel { width: 100%; }");

    // Export keeps the chosen folder's case and lower-cases the file name.
    program().replace("bespad", QString(t.tmp.filePath("Out")));
    QDir().mkpath(t.tmp.filePath("Out"));
    // The chosen name is Korvel.CSS, the proposal was Korvel.css, and the file that appears is
    // korvel.css. The capital in the folder name "Out" has to survive.
    chooser.files = {t.tmp.filePath("Out/Korvel.CSS")};
    d.exportButton()->click();
    EXPECT_EQ(chooser.captions.last(), "Export bestand:");
    EXPECT_EQ(chooser.proposals.last(), t.tmp.filePath("Out/Korvel.css"));
    // The stored sheet has no line break after its last rule; the export adds one.
    EXPECT_EQ(readAll(t.tmp.filePath("Out/korvel.css")), ".kop { color: red; }\r\n.tabel { width: 100%; }\r\n");
    // These two checks need a file system that tells upper case from lower case, since elsewhere
    // korvel.css would also be found under the other spellings.
    EXPECT_FALSE(QFile::exists(t.tmp.filePath("Out/Korvel.CSS")));
    EXPECT_FALSE(QFile::exists(t.tmp.filePath("out/korvel.css")));

    // Answering Yes at closing stores the imported sheet, which a second export then writes.
    t.prompter.answers = {true};
    d.reject();
    EXPECT_EQ(stored("stylesheet"), ".wl { font-family: \"Zoë\"; }\r\n.wk {}\r\n");
    EXPECT_TRUE(htmltexts::exportSheet(db(), t.tmp.filePath("Out/korvel.css")));
    // The sheet now ends in a line break of its own, so the export adds no second one. The ë is
    // written as UTF-8.
    EXPECT_EQ(readAll(t.tmp.filePath("Out/korvel.css")), QString(".wl { font-family: \"Zoë\"; }\r\n.wk {}\r\n").toUtf8());
}

TEST_F(Editors, ImportReadsWindows1252WhenTheFileIsNoUtf8AndKeepsTheBoxWhenItCannotRead)
{
    StylesheetDialog d(db());
    // Byte E9 followed by a space is not valid UTF-8, nor is a lone 80, so the reader has to fall
    // back. In Windows-1252 they are é and €.
    chooser.files = {write("old.txt", QByteArray(".a { content: \"caf\xE9 \x80\"; }"))};
    d.importSheet();
    EXPECT_EQ(d.textBox()->toPlainText(), QString(".a { content: \"café €\"; }"));

    // Nothing has written this file, so opening it fails. The box must keep the text of the
    // earlier import rather than become empty.
    const QString missing = t.tmp.filePath("gone.css");
    chooser.files = {missing};
    d.importSheet();
    EXPECT_EQ(d.textBox()->toPlainText(), QString(".a { content: \"café €\"; }"));
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_EQ(t.prompter.messages.last().text, "Can't open file.\n" + QDir::toNativeSeparators(missing));

    chooser.files = {QString()};  // cancelled
    d.importSheet();
    EXPECT_EQ(d.textBox()->toPlainText(), QString(".a { content: \"café €\"; }"));
}

TEST_F(Editors, SaveRefusesACharacterTheTableCannotHoldAndNamesIt)
{
    StylesheetDialog d(db());
    // Windows-1252 has neither the arrow nor the check mark. The message names the first one it
    // meets, so the arrow must appear in it and the check mark must not.
    d.textBox()->setPlainText(".a::after { content: \"→\"; } /* ✓ */");
    d.show();
    d.save();
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_TRUE(t.prompter.messages.last().text.contains("\"→\"")) << t.prompter.messages.last().text.toStdString();
    EXPECT_FALSE(t.prompter.messages.last().text.contains("✓"));
    EXPECT_EQ(stored("stylesheet"), ".kop { color: red; }\r\n.tabel { width: 100%; }");

    // The same refusal after Yes at closing keeps the window open with its text.
    t.prompter.answers = {true};
    // The Yes leads to a save that is refused. Closing anyway would lose the typed text, so the
    // window has to stay.
    d.reject();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.textBox()->toPlainText(), ".a::after { content: \"→\"; } /* ✓ */");
}

// Needs no fixture, because exportBytes() works on the text alone and touches no table.
TEST(StyleSheetExport, LinesEndInCrLfAndLongLinesAreWrapped)
{
    EXPECT_EQ(htmltexts::exportBytes(QString()), QByteArray());
    // LF, CR LF and a lone CR all count as one line end and come out as CR LF. The last line gets
    // one too.
    EXPECT_EQ(htmltexts::exportBytes("a\nb\r\nc\rd"), QByteArray("a\r\nb\r\nc\r\nd\r\n"));
    // An empty line in the middle is kept, and a text that already ends in CR LF does not gain an
    // empty line.
    EXPECT_EQ(htmltexts::exportBytes("a\r\n\r\nb\r\n"), QByteArray("a\r\n\r\nb\r\n"));
    // 16385 characters without a break. The output cuts after 8192 and again after 16384, which
    // leaves a single y on the third line.
    const QString longLine = QString(8192, 'x') + QString(8193, 'y');
    const QByteArray out = htmltexts::exportBytes(longLine);
    EXPECT_EQ(out, QByteArray(8192, 'x') + "\r\n" + QByteArray(8192, 'y') + "\r\ny\r\n");
    // Exactly 8192 characters is the limit itself: the line stays whole and no empty line follows.
    EXPECT_EQ(htmltexts::exportBytes(QString(8192, 'z')), QByteArray(8192, 'z') + "\r\n");
}

TEST_F(Editors, ExportOfAnEmptySheetCreatesAnEmptyFileAndAFailureOnlyPasses)
{
    program().replace("stylesheet", QString());
    const QString path = t.tmp.filePath("korvel.css");
    EXPECT_TRUE(htmltexts::exportSheet(db(), path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);

    EXPECT_FALSE(htmltexts::exportSheet(db(), t.tmp.filePath("no/such/folder/korvel.css")));
    // The failure returns false and is told as a notice, not as a message box that waits for an
    // answer.
    EXPECT_EQ(t.prompter.notices, QStringList{"Cannot open or create output file"});
    EXPECT_TRUE(t.prompter.messages.isEmpty());
}

TEST_F(Editors, ResizingKeepsTheBoxAndButtonsInPlace)
{
    StylesheetDialog d(db());
    d.show();
    d.resize(500, 400);
    // Lets pending resize and layout events run before the positions are measured.
    QCoreApplication::processEvents();
    // With a margin of 11 on both sides the width is 500 - 22 = 478. The box ends at 11 + 331 =
    // 342, which leaves 13 pixels above the buttons at 355.
    EXPECT_EQ(d.textBox()->geometry(), QRect(11, 11, 478, 331));
    EXPECT_EQ(d.saveButton()->y(), 355);
    EXPECT_EQ(d.saveButton()->x(), (500 - d.saveButton()->width()) / 2);
    EXPECT_EQ(d.importButton()->y(), 355);
    EXPECT_EQ(d.exportButton()->y(), 355);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The Tab key must type a tab into the text instead of moving to the next button.
    EXPECT_FALSE(d.textBox()->tabChangesFocus());
}

TEST_F(Editors, TheSettingsButtonsOpenTheEditorsOnceTheyAreSet)
{
    MainWindow w(db());
    auto* sheet = w.programSettingsPage()->findChild<QPushButton*>("stylesheet");
    ASSERT_NE(sheet, nullptr);
    // Without an editor to open, the button stays disabled; setting the callback enables it.
    EXPECT_FALSE(sheet->isEnabled());
    int sheets = 0;
    QList<int> fragments;
    w.programSettingsPage()->setStyleSheetEditor([&sheets] { ++sheets; });
    w.ftpSettingsPage()->setHtmlCodesEditor([&fragments](int what) { fragments << what; });
    EXPECT_TRUE(sheet->isEnabled());
    sheet->click();
    // Clicked from 3 down to 1, so that the recorded list {3, 2, 1} shows the number coming from
    // the button itself and not from a count of the clicks.
    for (int what = 3; what >= 1; --what) {
        ASSERT_TRUE(w.ftpSettingsPage()->htmlButton(what)->isEnabled());
        w.ftpSettingsPage()->htmlButton(what)->click();
    }
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(fragments, QList<int>({3, 2, 1}));
}

TEST_F(Editors, TheSettingsTablesOwnCodePageDecidesWhatCanBeStored)
{
    // A settings table written by another program in code page 1251 (header byte 29 = 0xC9).
    const QString path = t.tmp.filePath("cyr/initfile.dbf");
    QDir().mkpath(t.tmp.filePath("cyr"));
    {
        // The inner block lets go of the table before its header byte is changed through QFile
        // below.
        auto table = dbf::Table::create(path, tabledefs::initfile().fields);
        table->append({{"competitie", 0}});
    }
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(29);
        f.write(QByteArray(1, char(0xC9)));
    }
    // The table is swapped under the same name, so later calls through db() reach the file with
    // the other code page. Tags and order have to be set again on the newly opened table.
    db().closeTable("initfile");
    dbf::Table& init = db().openTable("initfile", path, tabledefs::initfile().slot);
    for (const dbf::TagDef& tag : tabledefs::initfile().tags)
        init.addTag(tag);
    init.setOrder(tabledefs::initfile().order);

    EXPECT_FALSE(htmltexts::firstUnstorable(db(), QString::fromUtf8("Москва €")).has_value());
    EXPECT_EQ(htmltexts::firstUnstorable(db(), QString::fromUtf8("Москва Zoë")).value_or(QString()), QString::fromUtf8("ë"));
    // The emoji takes two UTF-16 units. The result must be the whole pair, not half of it.
    EXPECT_EQ(htmltexts::firstUnstorable(db(), QString::fromUtf8("a😀b")).value_or(QString()), QString::fromUtf8("😀"));

    EXPECT_TRUE(htmltexts::store(db(), "begintag", QString::fromUtf8("<p>Москва</p>")));
    // The refusal comes after a successful store, so the final check also shows that the Cyrillic
    // text was not overwritten.
    EXPECT_FALSE(htmltexts::store(db(), "begintag", QString::fromUtf8("<p>Zoë</p>")));
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages.last().text, QString::fromUtf8("This character cannot be stored: \"ë\""));
    // Closed first, so that the text is read back from the file through a separate table object.
    db().closeTable("initfile");
    auto again = dbf::Table::open(path);
    again->goTop();
    EXPECT_EQ(again->str("begintag"), QString::fromUtf8("<p>Москва</p>"));
}
