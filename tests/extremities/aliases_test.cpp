#include "extremities/aliases.h"
#include "extremities/teamaliasdialog.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"
#include "testdb.h"

#include <QCoreApplication>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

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

}  // namespace
