// The event-kind dialog driven through its controls.
#include "matchdetail/eventkindsdialog.h"
#include "matchfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using matchfixture::MatchTest;

// Works the event-kind dialog by its controls: the use counts with their leagues, the reset of a
// picture and the storing of names. Events and a picture path are put into the tables before the
// dialog is built. Edits stay in the dialog until a confirm is accepted, and the table is read
// after each attempt.
TEST_F(MatchTest, TheEventKindDialogShowsCountsAndStoresNormalisedNames)
{
    const int archived = testdb::createLeague(t.db, "Archief 2001", {"Ajax", "PSV"}, true);
    for (int league : {id, archived, id})
        t.db.dreg().append({{"competitie", league}, {"team1", 1}, {"team2", 2}, {"soort", "E"}});
    t.db.table("srtdet").setValue(7, t.db.table("srtdet").fieldIndex("srtpic"), "images/gone.bmp");

    EventKindsDialog d(t.db);
    EXPECT_EQ(d.windowTitle(), "Edit details");
    EXPECT_EQ(d.singular(3)->text(), "Red card");
    EXPECT_EQ(d.countButton(3)->text(), "3");  // row 4 is E
    EXPECT_EQ(d.countButton(0)->text(), "0");
    d.countButton(3)->click();
    // The dialog is not shown, so isVisible would be false for any panel. isHidden tells whether
    // the panel itself was hidden.
    EXPECT_TRUE(d.rowsPanel()->isHidden());
    ASSERT_EQ(d.leagueList()->rowCount(), 2);
    EXPECT_EQ(d.leagueList()->item(0, 0)->text(), "Archief 2001");
    EXPECT_EQ(d.leagueList()->item(1, 0)->text(), "Eredivisie");
    // This button closes the list of leagues and brings the rows back, not the dialog.
    d.closeButton()->click();
    EXPECT_FALSE(d.rowsPanel()->isHidden());

    // A right click on G's picture gives back the default.
    EXPECT_EQ(d.picture(6), "images/gone.bmp");
    QTest::mouseClick(d.pictureButton(6), Qt::RightButton);
    EXPECT_EQ(d.picture(6), "");

    d.singular(3)->setText("RODE KAART");
    // One character is too short, so the valid singular beside it is not stored either.
    d.plural(3)->setText("r");
    d.confirmButton()->click();
    EXPECT_EQ(t.prompter.lastText(), "Minimum lengte eerste 6 velden is 2 karakters!");
    EXPECT_EQ(t.db.table("srtdet").row(4).str("srtoms"), "Red card");
    d.plural(3)->setText("rode kaarten");
    d.singular(6)->setText("CORNER");
    d.confirmButton()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.db.table("srtdet").row(4).str("srtoms"), "Rode kaart");
    EXPECT_EQ(t.db.table("srtdet").row(4).str("srtomsmv"), "Rode kaarten");
    EXPECT_EQ(t.db.table("srtdet").row(7).str("srtoms"), "Corner");
    EXPECT_EQ(t.db.table("srtdet").row(7).str("srtpic"), "");
}
