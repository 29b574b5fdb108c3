/*
 * Tests the choice of leagues that is kept as a line of ids in a small text file, and the dialog
 * that edits it. The fixture puts three leagues in the table and leaves record 2 current. The
 * tests then write the file's bytes by hand, open the dialog or call the read and write functions
 * directly, and look at the bytes afterwards. Messages are collected by the prompter of the base
 * fixture, whose SetUp has to run first.
 */
#include "commonfixture.h"

#include "common/freeselection.h"
#include "common/selectcompsdialog.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

namespace {

class SelectcompsTest : public CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        for (const auto& [name, id] : {std::pair{"Eredivisie", 3}, {"Eerste divisie", 7}, {"Premier League", 12}})
            db.competities().append({{"cNaam", name}, {"nId", id}});
        db.competities().go(2);
    }
    QByteArray file()
    {
        QFile f(freeSelectionPath(db));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void writeFile(const QByteArray& b)
    {
        QFile f(freeSelectionPath(db));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    static QStringList selected(const SelectcompsDialog& dlg)
    {
        QStringList out;
        for (QListWidgetItem* i : dlg.list()->selectedItems())
            out << i->text();
        return out;
    }
};

TEST_F(SelectcompsTest, ReadingRuleTakesRunsOfDigitsEndedByANonDigit)
{
    // Only the first line counts, so 99 is left out. The x ends 12 and the carriage return ends 5;
    // 007 keeps its zeros because the runs stay text.
    writeFile("3 007 12x5\r\n99 \r\n");
    EXPECT_EQ(readFreeSelection(freeSelectionPath(db)), (QStringList{"3", "007", "12", "5"}));
    writeFile("3 7");  // the last run has no end
    EXPECT_EQ(readFreeSelection(freeSelectionPath(db)), (QStringList{"3"}));
    QFile::remove(freeSelectionPath(db));
    EXPECT_TRUE(readFreeSelection(freeSelectionPath(db)).isEmpty());
    EXPECT_TRUE(inFreeSelection({"3", "007"}, 3));
    // The id is compared as text: 7 is looked for as "7", which is not "007".
    EXPECT_FALSE(inFreeSelection({"3", "007"}, 7));
}

TEST_F(SelectcompsTest, OpensWithTheStoredSelectionAndStoresTheNewOne)
{
    writeFile("3 99 \r\n");
    SelectcompsDialog dlg(db);
    EXPECT_EQ(dlg.windowTitle(), "Free selection");
    EXPECT_EQ(dlg.list()->count(), 3);
    EXPECT_EQ(selected(dlg), (QStringList{"Eredivisie"}));
    EXPECT_EQ(db.competities().recNo(), 2);  // the list's current row stays
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(175, 157, 81));
    EXPECT_TRUE(dlg.okButton()->text().isEmpty());
    EXPECT_FALSE(dlg.okButton()->icon().isNull());

    // Item 2 is Premier League, id 12, and joins the stored 3. Each id is written with a space
    // behind it, which gives the last run of digits the end that the reader needs.
    dlg.list()->item(2)->setSelected(true);
    dlg.okButton()->click();
    EXPECT_EQ(file(), "3 12 \r\n");  // the unknown id 99 is dropped
    EXPECT_EQ(dlg.QDialog::result(), QDialog::Accepted);
}

TEST_F(SelectcompsTest, NoFileSelectsNothingAndAnEmptySelectionIsALineEnd)
{
    // The timer is set before the modal call because selectcomps blocks until the dialog closes;
    // the lambda then runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<SelectcompsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->list()->selectedItems().isEmpty());
        dlg->okButton()->click();
    });
    selectcomps(db);
    EXPECT_EQ(file(), "\r\n");
}

TEST_F(SelectcompsTest, CloseBoxLeavesTheFileAlone)
{
    writeFile("7 \r\n");
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<SelectcompsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // The selection is changed before closing; without that, a save on close would write the
        // same bytes and go unnoticed.
        dlg->list()->item(0)->setSelected(true);
        dlg->close();
    });
    selectcomps(db);
    EXPECT_EQ(file(), "7 \r\n");
}

TEST_F(SelectcompsTest, ManyLeaguesRoundTrip)
{
    QList<int> ids;
    for (int i = 1; i <= 150; ++i)
        ids << 1000 + i;
    ASSERT_TRUE(writeFreeSelection(freeSelectionPath(db), ids));
    const QStringList read = readFreeSelection(freeSelectionPath(db));
    ASSERT_EQ(read.size(), 150);
    EXPECT_EQ(read.first(), "1001");
    EXPECT_EQ(read.last(), "1150");
}

TEST_F(SelectcompsTest, FileThatCannotBeWrittenIsReported)
{
    QDir(t.dataDir).mkdir("freeselection.ini");  // a folder in the file's place
    SelectcompsDialog dlg(db);
    dlg.save();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "Can't create output file.\nCheck your write permissions in:\n\""
                                             + freeSelectionPath(db) + "\"");
    EXPECT_EQ(prompter.messages[0].icon, Prompter::Icon::Stop);
    EXPECT_EQ(dlg.QDialog::result(), QDialog::Accepted);
}

}  // namespace
