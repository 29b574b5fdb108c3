/*
 * Drives the dialog that edits a lookup list, and compares what its list shows with what the table
 * holds. A number picks the list: 1 edits landen, 3 edits bijzonder with a description beside the
 * code, and 4 edits srtwedstr. Questions and errors go to a scripted prompter, which records their
 * text and gives the queued answers. Most tests call the dialog's methods directly; the last goes
 * through onderhoud(), which blocks until the dialog closes and returns the chosen text.
 */
#include "commonfixture.h"

#include "common/onderhouddialog.h"

#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class OnderhoudTest : public CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        // Added out of alphabetical order on purpose for the tests: a list that showed the records
        // as they were entered would start with Netherlands, not Belgium.
        for (const char* land : {"Netherlands", "Belgium", "Germany"})
            db.table("landen").append({{"land", land}});
        db.table("bijzonder").append({{"heden", "ABD"}, {"omschrijv", "Abandoned"}});
    }
    // Reads the list on screen from top to bottom, whereas stored() reads the table behind it.
    // Checking both shows that a change reached the two of them.
    static QStringList items(const OnderhoudDialog& dlg, int column = 0)
    {
        QStringList out;
        for (int i = 0; i < dlg.list()->topLevelItemCount(); ++i)
            out << dlg.list()->topLevelItem(i)->text(column);
        return out;
    }
    QStringList stored(const QString& table, const QString& field)
    {
        QStringList out;
        db.table(table).scan([&](const dbf::Row& r) { out << r.str(field); });
        return out;
    }
};

TEST_F(OnderhoudTest, OpensInKeyOrderOnTheCallersValue)
{
    // The blank after the name must not keep the dialog from finding the entry.
    OnderhoudDialog dlg(db, 1, "Germany ");
    EXPECT_EQ(dlg.windowTitle(), "Edit nationalities");
    EXPECT_EQ(items(dlg), (QStringList{"Belgium", "Germany", "Netherlands"}));
    ASSERT_NE(dlg.list()->currentItem(), nullptr);
    EXPECT_EQ(dlg.list()->currentItem()->text(0), "Germany");
    EXPECT_EQ(db.table("landen").str("land"), "Germany");  // the selected item is the current row
    EXPECT_EQ(dlg.list()->toolTip(), "Select with doubleclick, delete with rightmousebutton");
    EXPECT_EQ(dlg.addButton()->toolTip(), "Add");
    EXPECT_TRUE(dlg.addButton()->text().isEmpty());
    // The dialog is never shown here, so isVisible() would be false for all its parts.
    // isVisibleTo() tells whether the box would appear along with the dialog.
    EXPECT_FALSE(dlg.description()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(175, 157, 81));

    OnderhoudDialog other(db, 1, "France");  // not in the list: the first item
    EXPECT_EQ(other.list()->currentItem()->text(0), "Belgium");
}

TEST_F(OnderhoudTest, DuplicatesAreRefusedWhateverTheirCaseOrBlanks)
{
    OnderhoudDialog dlg(db, 1, "");
    dlg.input()->setText("  netherlands ");
    dlg.add();
    ASSERT_EQ(prompter.messages.size(), 1);
    // The message quotes the trimmed text, while the box keeps what was typed so that the user can
    // correct it.
    EXPECT_EQ(prompter.messages[0].text, "'netherlands' already exists");
    EXPECT_EQ(prompter.messages[0].title, "Error");
    EXPECT_EQ(prompter.messages[0].icon, Prompter::Icon::Exclamation);
    EXPECT_EQ(stored("landen", "land").size(), 3);
    EXPECT_EQ(dlg.input()->text(), "  netherlands ");

    // Blanks alone are ignored without a message, so the count of messages stays at 1.
    dlg.input()->setText("   ");
    dlg.add();
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(stored("landen", "land").size(), 3);
}

TEST_F(OnderhoudTest, NewEntryIsCutToItsFieldWidthBeforeTheCheck)
{
    OnderhoudDialog dlg(db, 1, "");
    dlg.input()->setText("Central African Republic");  // 24 characters
    dlg.add();
    EXPECT_TRUE(prompter.messages.isEmpty());
    // The field holds 20 characters, so the last four of the 24 are lost.
    EXPECT_TRUE(stored("landen", "land").contains("Central African Repu"));
    EXPECT_EQ(dlg.list()->currentItem()->text(0), "Central African Repu");
    EXPECT_EQ(dlg.input()->text(), "Central African Republic");  // the box keeps its text

    // The same first 20 characters again: the stored value exists already.
    dlg.input()->setText("Central African Republics");
    // Differs from the stored name only in what is cut off. A check before the cut would miss the
    // clash and store the same 20 characters twice.
    dlg.add();
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0].text, "'Central African Repu' already exists");
    EXPECT_EQ(stored("landen", "land").count("Central African Repu"), 1);
}

TEST_F(OnderhoudTest, ParticularitiesCompareTheCodeOnly)
{
    OnderhoudDialog dlg(db, 3, "ABD");
    EXPECT_EQ(dlg.windowTitle(), "Edit particularities");
    EXPECT_TRUE(dlg.description()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.input()->maxLength(), 3);
    dlg.input()->setText("PST");
    dlg.add();  // an empty description is allowed
    // Same code in another case. The new description does not make it a new entry, and the
    // existing one keeps "Abandoned".
    dlg.input()->setText("abd");
    dlg.description()->setText("Something else");
    dlg.add();
    // The one message is for "abd"; PST was accepted without a description.
    EXPECT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(items(dlg), (QStringList{"ABD", "PST"}));
    EXPECT_EQ(items(dlg, 1), (QStringList{"Abandoned", ""}));
}

TEST_F(OnderhoudTest, RightClickDeletesTheSelectedItemAfterYes)
{
    OnderhoudDialog dlg(db, 1, "Germany");
    // The first question is answered no and must leave all three countries; the second is answered
    // yes.
    prompter.answers = {false, true};
    dlg.deleteSelected();
    EXPECT_EQ(stored("landen", "land").size(), 3);
    dlg.deleteSelected();
    // Index 1 is the second question, since the refused one was recorded too.
    EXPECT_EQ(prompter.messages[1].text, "Delete 'Germany'?");
    EXPECT_EQ(prompter.messages[1].title, "Delete record");
    EXPECT_EQ(stored("landen", "land"), (QStringList{"Belgium", "Netherlands"}));
    EXPECT_EQ(items(dlg), (QStringList{"Belgium", "Netherlands"}));
}

TEST_F(OnderhoudTest, DoubleClickPicksAndTheCloseBoxKeepsWhatWasAdded)
{
    // Queued before the call, because onderhoud() does not return until its dialog is closed.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<OnderhoudDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // Third in key order, which is Netherlands, although it was added first.
        QTreeWidgetItem* item = dlg->list()->topLevelItem(2);
        emit dlg->list()->itemDoubleClicked(item, 0);
    });
    EXPECT_EQ(onderhoud(db, 1, ""), "Netherlands");

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<OnderhoudDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->input()->setText("Friendly");
        dlg->addButton()->click();
        // Closing picks nothing, so the call returns an empty text, but the entry was stored when
        // it was added and stays in the table.
        dlg->close();
    });
    EXPECT_EQ(onderhoud(db, 4, ""), "");
    EXPECT_EQ(stored("srtwedstr", "soortweds"), (QStringList{"Friendly"}));
}

}  // namespace
