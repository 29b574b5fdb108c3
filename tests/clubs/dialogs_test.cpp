// The dialogs "Clubinfo" and "Birthdays": the register edited in place, the button group, the
// colour buttons, and the players' filter set while open and removed on close.
#include "clubsfixture.h"

#include "clubs/clubsdialog.h"
#include "clubs/verjaardagdialog.h"
#include "mainwindow/settings/settingscolor.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

using namespace clubstest;

namespace {

// Hands out the queued colours front first. With the queue empty it returns an invalid QColor,
// which the dialog takes as a cancelled choice, so a test needs no setup for a cancel.
class ScriptedColours : public ColorChooser {
public:
    QList<QColor> answers;
    QColor choose(const QColor&, const QString&) override { return answers.isEmpty() ? QColor() : answers.takeFirst(); }
};

}  // namespace

TEST_F(ClubsTest, AnEmptyRegisterDisablesTheGroupAndTheFieldsUntilAClubIsAdded)
{
    ScriptedColours colours;
    ClubsDialog d(db(), nullptr, &colours);
    EXPECT_EQ(d.chooser()->count(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{d.deleteAllButton(), d.uploadButton(), d.deleteButton(),
                                                      d.writeButton(), d.writeOpenButton(), d.colourButton(1),
                                                      d.fieldBox("adres"), d.calendarButton()})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(d.colourButton(2)->text().isEmpty());
    EXPECT_TRUE(d.logoPicture()->isHidden());

    // Adding takes two clicks on the same button: the first shows the name box, the second stores
    // the name. In between, the delete button serves as Cancel, which its tooltip shows.
    d.addButton()->click();
    EXPECT_FALSE(d.nameBox()->isHidden());
    EXPECT_EQ(d.deleteButton()->toolTip(), "Cancel");
    d.nameBox()->setText("  Sparta Rotterdam ");
    d.addButton()->click();
    EXPECT_TRUE(d.nameBox()->isHidden());
    EXPECT_EQ(d.chooser()->currentText(), "Sparta Rotterdam");
    EXPECT_TRUE(d.fieldBox("adres")->isEnabled());
    EXPECT_TRUE(d.deleteAllButton()->isEnabled());
    // The X marks a colour that is not set for the current club. With no club at all the buttons
    // are blank, as checked above, so the text alone does not tell "no club" from "colour set".
    EXPECT_EQ(d.colourButton(1)->text(), "X");

    d.fieldBox("adres")->setText("Spartastraat 7");
    // setText does not emit editingFinished, so the signal is sent by hand to make the dialog
    // store the field.
    emit d.fieldBox("adres")->editingFinished();
    d.fieldBox("leden")->setText("812");
    emit d.fieldBox("leden")->editingFinished();
    EXPECT_EQ(clubs().row(d.currentClub()).str("adres").trimmed(), "Spartastraat 7");
    EXPECT_EQ(clubs().row(d.currentClub()).num("leden"), 812);

    colours.answers = {QColor(255, 0, 0)};
    d.colourButton(2)->click();
    // Red sits in the low byte of the stored number: 255 + 0 * 256 + 0 * 65536 = 255.
    EXPECT_EQ(clubs().row(d.currentClub()).num("kleur2"), 255);
    EXPECT_TRUE(d.colourButton(2)->text().isEmpty());
    d.colourButton(2)->click();  // cancelled: the colour is removed
    EXPECT_EQ(clubs().row(d.currentClub()).num("kleur2"), clubregister::kNoColour);
    EXPECT_EQ(d.colourButton(2)->text(), "X");

    // One yes for the question before the delete. Removing the last club must bring back the
    // disabled state of an empty register.
    t.prompter.answers = {true};
    d.deleteButton()->click();
    EXPECT_EQ(d.chooser()->count(), 0);
    EXPECT_FALSE(d.deleteButton()->isEnabled());
    EXPECT_FALSE(d.colourButton(1)->isEnabled());
}

TEST_F(ClubsTest, TheBirthdaysDialogFiltersThePlayersWhileOpenOnly)
{
    clock.day = QDate(2024, 3, 10);
    dbf::Table& spelers = db().table("spelers");
    spelers.append({{"naam", "Maart"}, {"club", "Ajax"}, {"geboorte", QDate(2000, 3, 2)}});
    spelers.append({{"naam", "Mei"}, {"club", "PSV"}, {"geboorte", QDate(2000, 5, 2)}});
    spelers.append({{"naam", "Geen"}, {"club", "PSV"}});
    // A filter that is already set when the dialog opens. The dialog replaces it and does not put
    // it back: afterwards the table has no filter and all three players count again.
    spelers.setFilter([](const dbf::Row& r) { return r.str("club").trimmed() == "PSV"; });
    {
        VerjaardagDialog d(db());
        // The month list counts from 0, so March is index 2.
        EXPECT_EQ(d.monthList()->currentIndex(), 2);
        EXPECT_EQ(d.weekSpinner()->maximum(), 54);
        ASSERT_EQ(d.grid()->rowCount(), 1);
        // This player is from Ajax, so the PSV filter no longer has a say.
        EXPECT_EQ(d.grid()->item(0, 0)->text(), "Maart");
        d.all()->click();
        // The player without a date of birth stays out even when all months are shown. The table's
        // own count is 2 as well, so the dialog filters the table itself and not just its grid.
        EXPECT_EQ(d.grid()->rowCount(), 2);
        EXPECT_EQ(spelers.count(), 2);
        d.reject();
    }
    EXPECT_FALSE(spelers.hasFilter());
    EXPECT_EQ(spelers.count(), 3);
}
