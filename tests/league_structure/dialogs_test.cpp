/*
 * Drives the dialogs that add, delete and rename teams against a small test league, by setting
 * their widgets in code and clicking their buttons. Each test creates a league, opens it as the
 * current one and builds the dialog on that database. It then compares the dialog's result with
 * the rows of the open team table.
 */
#include "data/database.h"
#include "league/teamdialog.h"
#include "league/teamnamesdialog.h"
#include "testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QStringList teams(Database& db)
{
    QStringList out;
    for (int r = 1; r <= db.sfile().recCount(); ++r)
        out << db.sfile().row(r).str("Team");
    return out;
}

}  // namespace

TEST(TeamDialogs, AddInsertsBeforeTheChosenPlaceAndProposesTheShortName)
{
    testdb::TestDb t;
    const int id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "AZ"}, false, {{"schema", 0}});
    testdb::openLeague(t.db, id);
    AddTeamDialog dlg(t.db);
    QComboBox* places = dlg.positionList();
    ASSERT_EQ(places->count(), 4);
    EXPECT_EQ(places->currentText(), "As last team");
    dlg.nameBox()->setText("go ahead eagles");
    // The proposal is the first three characters with a capital first, so the blank after "go"
    // counts as the third.
    EXPECT_EQ(dlg.shortBox()->text(), "Go ");
    dlg.shortBox()->setText("GAE");
    places->setCurrentIndex(1);  // before PSV
    dlg.addButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(teams(t.db), QStringList({"Ajax", "go ahead eagles", "PSV", "AZ"}));
}

TEST(TeamDialogs, DeleteTakesTheChosenRowOfTwoEqualNames)
{
    testdb::TestDb t;
    const int id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "Ajax", "AZ"}, false, {{"schema", 0}});
    testdb::openLeague(t.db, id);
    t.db.sfile().go(1);
    // Marks the first Ajax, so the check at the end can tell which of the two equal names was
    // left.
    t.db.sfile().replace("mindering", 5);
    DeleteTeamDialog dlg(t.db);
    EXPECT_EQ(dlg.teamList()->currentIndex(), 0);
    // List index 2 is record 3, the second Ajax.
    dlg.teamList()->setCurrentIndex(2);
    t.prompter.answers = {false};
    dlg.deleteButton()->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted) << "No keeps the dialog open";
    EXPECT_EQ(t.db.sfile().recCount(), 4);
    t.prompter.answers = {true};
    dlg.deleteButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(teams(t.db), QStringList({"Ajax", "PSV", "AZ"}));
    EXPECT_EQ(t.db.sfile().row(1).integer("mindering"), 5);
}

TEST(TeamDialogs, TeamNamesBoxesBeyondTheTeamsAreDisabled)
{
    testdb::TestDb t;
    const int id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV"});
    testdb::openLeague(t.db, id);
    TeamNamesDialog dlg(t.db);
    EXPECT_EQ(dlg.leagueBox()->text(), "Eredivisie");
    EXPECT_TRUE(dlg.teamBox(1)->isEnabled());
    // Box indexes start at 0: boxes 0 and 1 hold the two teams, so 2 is the first one without a
    // team.
    EXPECT_FALSE(dlg.teamBox(2)->isEnabled());
    EXPECT_FALSE(dlg.shortBox(23)->isEnabled());
    EXPECT_FALSE(dlg.playersBox()->isChecked());
    EXPECT_EQ(dlg.okButton()->toolTip(), "OK");
    dlg.teamBox(1)->setText("PSV Eindhoven");
    dlg.okButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(teams(t.db), QStringList({"Ajax", "PSV Eindhoven"}));
}
