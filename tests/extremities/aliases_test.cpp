#include "extremities/aliases.h"
#include "extremities/teamaliasdialog.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"
#include "testdb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AliasesTest : public ::testing::Test {
protected:
    // The first names in the grid's order.
    QStringList firstNames()
    {
        QStringList out;
        const dbf::Table& a = aliases::table(t.db);
        for (int rec : a.recordsWithKeyPrefix("aliasidx", QString()))
            out << a.row(rec).str("naam1");
        return out;
    }
    testdb::TestDb t;
};

// The dialog shown over two rows, "Ajax" and "Zwolle".
class AliasesDialogTest : public AliasesTest {
protected:
    void SetUp() override
    {
        ajax = aliases::add(t.db);
        zwolle = aliases::add(t.db);
        aliases::setName(t.db, ajax, 0, "Ajax");
        aliases::setName(t.db, zwolle, 0, "Zwolle");
        dlg = std::make_unique<TeamAliasDialog>(t.db);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        grid = dlg->grid();
    }
    QModelIndex cellOf(int rec, int column) { return dlg->model()->index(dlg->model()->rowOfRecord(rec), column); }
    // Opens the editor of a cell as a typing user does; the editor has the focus.
    QWidget* edit(int rec, int column)
    {
        grid->setCurrentIndex(cellOf(rec, column));
        grid->edit(cellOf(rec, column));
        QTest::qWait(20);
        QWidget* editor = QApplication::focusWidget();
        return editor == grid ? nullptr : editor;
    }
    int ajax = 0, zwolle = 0;
    std::unique_ptr<TeamAliasDialog> dlg;
    QTableView* grid = nullptr;
};

TEST_F(AliasesTest, AddEditAndDeleteAreStoredAtOnce)
{
    const int first = aliases::add(t.db);
    const int second = aliases::add(t.db);
    EXPECT_NE(first, second);
    EXPECT_EQ(firstNames(), (QStringList{"new", "new"}));

    aliases::setName(t.db, first, 0, "Sparta Rotterdam");
    aliases::setName(t.db, first, 2, "Sparta");
    aliases::setName(t.db, second, 0, "ADO Den Haag");
    EXPECT_EQ(firstNames(), (QStringList{"ADO Den Haag", "Sparta Rotterdam"}));
    EXPECT_EQ(aliases::table(t.db).row(first).str("naam3"), "Sparta");

    // Delete asks, untranslated, with Yes as the default; No keeps the row.
    t.prompter.answers = {false, true};
    EXPECT_FALSE(aliases::remove(t.db, first));
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "Verwijder Sparta Rotterdam?");
    EXPECT_EQ(t.prompter.messages[0].title, "Zeker weten");
    EXPECT_TRUE(aliases::remove(t.db, first));
    EXPECT_TRUE(aliases::table(t.db).row(first).isDeleted());
    EXPECT_EQ(firstNames(), (QStringList{"ADO Den Haag"}));
}

TEST_F(AliasesTest, GridEditsInPlaceAndFollowsTheOrder)
{
    TeamAliasDialog dlg(t.db);
    dlg.add();
    dlg.add();
    EXPECT_EQ(dlg.model()->rowCount(), 2);
    TableModel* m = dlg.model();
    // Typed into the grid: stored at once, and the row moves to its place by first name.
    ASSERT_TRUE(m->setData(m->index(1, 0), "Zwolle", Qt::EditRole));
    const int zwolle = m->recNo(1);
    ASSERT_TRUE(m->setData(m->index(0, 4), "PEC", Qt::EditRole));
    QCoreApplication::processEvents();
    EXPECT_EQ(aliases::table(t.db).row(zwolle).str("naam1"), "Zwolle");
    ASSERT_TRUE(m->setData(m->index(m->rowOfRecord(zwolle), 0), "AAA Zwolle", Qt::EditRole));
    QCoreApplication::processEvents();
    EXPECT_EQ(m->recNo(0), zwolle);
    EXPECT_EQ(dlg.currentRecord(), zwolle);  // the cursor stays on the row it moved with
    EXPECT_EQ(m->index(1, 4).data().toString(), "PEC");

    t.prompter.answers = {true};
    dlg.deleteCurrent();
    EXPECT_EQ(m->rowCount(), 1);
    EXPECT_TRUE(aliases::table(t.db).row(zwolle).isDeleted());
}

// Typed at the keyboard as a user does: a first name, Tab, the next name. The Tab lands in the
// second name although the row moves to its place by the new first name.
TEST_F(AliasesTest, TabAfterAFirstNameGoesOnToTheSecondName)
{
    aliases::setName(t.db, aliases::add(t.db), 0, "Feyenoord");
    TeamAliasDialog dlg(t.db);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.add();
    QTest::qWait(20);
    const int added = dlg.currentRecord();
    auto typeInGrid = [&](const QString& text, int key) {
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key(key));
        QTest::qWait(20);
    };
    typeInGrid("Arsenal FC", Qt::Key_Tab);
    typeInGrid("The Gunners", Qt::Key_Return);
    const dbf::Table& a = aliases::table(t.db);
    EXPECT_EQ(a.row(added).str("naam1"), "Arsenal FC");
    EXPECT_EQ(a.row(added).str("naam2"), "The Gunners");
    EXPECT_EQ(firstNames(), (QStringList{"Arsenal FC", "Feyenoord"}));
    // Clicking the third name of the row and typing goes there, not into the first name.
    QTableView* grid = dlg.findChild<QTableView*>();
    ASSERT_NE(grid, nullptr);
    const int row = dlg.model()->rowOfRecord(added);
    const QRect cell = grid->visualRect(dlg.model()->index(row, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::qWait(20);
    typeInGrid("AFC", Qt::Key_Return);
    EXPECT_EQ(a.row(added).str("naam3"), "AFC");
    EXPECT_EQ(a.row(added).str("naam1"), "Arsenal FC");
}

// Leaving a first name by a click into another row: the cursor stays where the user clicked, so
// what is typed next goes into that row, whether the first name was changed or not.
TEST_F(AliasesDialogTest, AClickIntoAnotherRowAfterAFirstNameStaysThere)
{
    const dbf::Table& a = aliases::table(t.db);
    struct Case {
        const char* firstName;  // typed into Ajax's first name before the click; null: none
        const char* typed;      // typed into Zwolle's second name after it
    };
    for (const Case& c : {Case{nullptr, "PEC"}, Case{"AFC Ajax", "PEC Zwolle"}}) {
        SCOPED_TRACE(c.typed);
        QWidget* editor = edit(ajax, 0);
        ASSERT_NE(editor, nullptr);
        if (c.firstName) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, QString::fromLatin1(c.firstName));
        }
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cellOf(zwolle, 1)).center());
        QTest::qWait(20);
        EXPECT_EQ(dlg->currentRecord(), zwolle);
        editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(a.row(zwolle).str("naam2"), QString::fromLatin1(c.typed));
        EXPECT_EQ(a.row(ajax).str("naam2"), QString());
        EXPECT_EQ(a.row(ajax).str("naam1"), QString::fromLatin1(c.firstName ? c.firstName : "Ajax"));
    }
}

// "Add" or "Delete" clicked while a name is being typed: the typed name is stored first, and
// "Add" puts the cursor into the first name of the new row.
TEST_F(AliasesDialogTest, AddOrDeleteClickedWhileTypingStoresTheTypedName)
{
    const dbf::Table& a = aliases::table(t.db);
    auto typeInto = [&](int rec, int column, const QString& text) {
        QWidget* editor = edit(rec, column);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
    };

    typeInto(zwolle, 0, "PEC Zwolle");
    QTest::mouseClick(dlg->addButton(), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(a.row(zwolle).str("naam1"), "PEC Zwolle");
    ASSERT_EQ(dlg->model()->rowCount(), 3);
    const int added = dlg->currentRecord();
    EXPECT_NE(added, zwolle);
    EXPECT_NE(added, ajax);
    EXPECT_EQ(a.row(added).str("naam1"), "new");
    EXPECT_EQ(grid->currentIndex().column(), 0);

    typeInto(ajax, 3, "Ajax Amsterdam");
    t.prompter.answers = {false};
    QTest::mouseClick(dlg->deleteButton(), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(a.row(ajax).str("naam4"), "Ajax Amsterdam");
    EXPECT_FALSE(a.row(ajax).isDeleted());
}

}  // namespace
