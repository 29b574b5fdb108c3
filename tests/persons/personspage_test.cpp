// The Persons sub-page in the main window: its views while it is shown, the filters gone when it
// is left, the counts after adding and deleting, and the rename dialog.
#include "personsfixture.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/settings/personcountwidget.h"
#include "persons/personspage.h"
#include "persons/wijzignaamdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <memory>

using namespace personstest;
using Answer = Prompter::Answer;

namespace {

// Runs the page inside a real MainWindow, so the tab changes drive its activate and leave calls.
// SetUp appends the rows before the window is built; the page then starts with two active players,
// two referees and one manager.
class PersonsPageTest : public PersonsTest {
protected:
    void SetUp() override
    {
        testdb::createLeague(db(), "Eredivisie", {"Ajax", "PSV", "Feyenoord"});
        db().competities().goTop();
        player("Ajax", "Jan de Vries");
        player("PSV", "Kees Bos");
        player("Feyenoord", "Jaap Stam", 0);
        referee("Danny Makkelie");
        referee("Jan Ruiter");
        manager("PSV", "Peter Bosz");
        PageHooks hooks;
        // The page is built only when the window calls this hook, so the pointer stays null until
        // then. Each callback copies the pointer just made, while the fixture keeps it for
        // reaching the panels.
        hooks.persons = [this](MainWindow& w, QWidget* parent) {
            page = new PersonsPage(db(), w, parent);
            return HookedPage{page, [p = page] { p->activate(); }, [p = page] { p->leave(); }, [p = page] { p->talen(); }};
        };
        w = std::make_unique<MainWindow>(db(), QString(), std::move(hooks));
        w->show();
        // Lets Qt deliver the pending show events before the tabs are switched, and again after
        // the switch below.
        QApplication::processEvents();
        w->pageFrame()->setCurrentIndex(MainWindow::Settings);
        w->subPages(MainWindow::Settings)->setCurrentIndex(0);
        QApplication::processEvents();
    }
    PersonsPage::Panel& panel(Register r) { return page->panel(r); }
    int count(Register r) { return panel(r).count->count(); }
    int rows(Register r) { return panel(r).grid->model()->rowCount(); }

    std::unique_ptr<MainWindow> w;
    PersonsPage* page = nullptr;
};

}  // namespace

TEST_F(PersonsPageTest, TheViewsHoldWhileThePageIsShownAndGoWhenItIsLeft)
{
    ASSERT_NE(page, nullptr);
    // Jan de Vries and Kees Bos; Jaap Stam was appended with actief 0.
    EXPECT_EQ(count(Register::Players), 2);  // active players only
    // Setting the text is enough to filter again. Jaap Stam matches "JA" as well, but is inactive,
    // so one row remains.
    panel(Register::Players).search->setText("JA");
    EXPECT_EQ(count(Register::Players), 1);
    EXPECT_EQ(rows(Register::Players), 1);
    EXPECT_EQ(panel(Register::Players).name->text(), "Jan de Vries");
    // The search belongs to the players' panel alone: both referees are still counted.
    EXPECT_EQ(count(Register::Referees), 2);
    panel(Register::Players).activity->setCurrentIndex(2);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the
    // test emits it by hand.
    emit panel(Register::Players).activity->activated(2);
    EXPECT_EQ(count(Register::Players), 2);  // Jaap Stam, inactive, too
    EXPECT_TRUE(players().hasFilter());

    // Another sub-page, then the Results page: no filter remains; coming back applies it again.
    w->subPages(MainWindow::Settings)->setCurrentIndex(2);
    EXPECT_FALSE(players().hasFilter());
    EXPECT_FALSE(referees().hasFilter());
    EXPECT_FALSE(managers().hasFilter());
    w->subPages(MainWindow::Settings)->setCurrentIndex(0);
    EXPECT_TRUE(players().hasFilter());
    // The search text and the list choice outlived the leave: "JA" with inactive players included
    // gives Jan de Vries and Jaap Stam again.
    EXPECT_EQ(count(Register::Players), 2);
    w->pageFrame()->setCurrentIndex(MainWindow::Results);
    EXPECT_FALSE(players().hasFilter());
}

TEST_F(PersonsPageTest, CountsAreRecountedAfterAddingAndDeleting)
{
    // A transfer answered Yes: one row goes, one comes, the count stays.
    panel(Register::Players).name->setText("jan de vries");
    // With this box checked the club is taken from the typed text, here Vitesse, which no player
    // has yet.
    panel(Register::Players).newTeam->setChecked(true);
    panel(Register::Players).clubText->setText("Vitesse");
    // choices feeds the questions that can also be cancelled; answers, used further down, feeds
    // the yes/no ones.
    t.prompter.choices = {Answer::Yes};
    page->addPerson(Register::Players);
    EXPECT_EQ(count(Register::Players), 2);
    // The added row is the current one, in the capitals that were typed and not in those of the
    // deleted Ajax row.
    EXPECT_EQ(panel(Register::Players).name->text(), "jan de vries");

    // Deleting the only referee of a view leaves 0; Delete-all then asks nothing.
    panel(Register::Referees).search->setText("ruiter");
    t.prompter.answers = {true};
    page->deleteCurrent(Register::Referees);
    EXPECT_EQ(count(Register::Referees), 0);
    EXPECT_EQ(panel(Register::Referees).name->text(), "");
    // With no row in the view, neither Delete-all nor a click on the photo may ask a question or
    // open a file dialog; the remembered number and the empty caption list show that.
    const int asked = t.prompter.questions;
    page->deleteAllShown(Register::Referees);
    page->photoClicked(Register::Referees);
    EXPECT_EQ(t.prompter.questions, asked);
    EXPECT_TRUE(chooser.captions.isEmpty());
    panel(Register::Referees).search->clear();
    EXPECT_EQ(count(Register::Referees), 1);
}

TEST_F(PersonsPageTest, TheActiveBoxCanTakeThePlayerOutOfTheView)
{
    // goPerson moves the register's own current row, and the click then acts on that row. Kees Bos
    // becomes inactive, drops out of the active view, and the page moves to Jan de Vries.
    persons::goPerson(db(), Register::Players, "Kees Bos", "PSV");
    panel(Register::Players).active->click();
    EXPECT_EQ(count(Register::Players), 1);
    EXPECT_EQ(panel(Register::Players).name->text(), "Jan de Vries");
}

TEST_F(PersonsPageTest, ANameBoxShowsTheCurrentNameFromItsStart)
{
    // A name longer than its box is read from the front, not scrolled to its last letters.
    panel(Register::Referees).search->setText("ruiter");
    EXPECT_EQ(panel(Register::Referees).name->text(), "Jan Ruiter");
    // QLineEdit::setText leaves the cursor at the end of the text, so 0 holds only if the page
    // moves it back after filling the box.
    EXPECT_EQ(panel(Register::Referees).name->cursorPosition(), 0);
    panel(Register::Players).search->setText("bos");
    EXPECT_EQ(panel(Register::Players).name->text(), "Kees Bos");
    EXPECT_EQ(panel(Register::Players).name->cursorPosition(), 0);
}

TEST_F(PersonsPageTest, TheRenameDialogRenamesThroughTheMatchData)
{
    // The rename must reach this match row as well as the register, so the name is spelled exactly
    // as the referee's.
    db().details().append({{"competitie", db().currentLeagueId()}, {"team1", 1}, {"team2", 2}, {"scheids", "Jan Ruiter"}});
    persons::goPerson(db(), Register::Referees, "Jan Ruiter", {});
    // Given 1, the dialog works on the referees and takes the name of the current one, so goPerson
    // has to come first.
    WijzignaamDialog d(db(), 1);
    EXPECT_EQ(d.orignaam(), "Jan Ruiter");
    EXPECT_EQ(d.nameBox()->text(), "Jan Ruiter");
    // A name of blanks only is not accepted: the result stays 0 and the match row keeps the old
    // name.
    d.nameBox()->setText("   ");
    d.confirm();
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(db().details().row(1).str("scheids"), "Jan Ruiter");
    // Blanks around the new name are cut off before it is stored.
    d.nameBox()->setText(" J. Ruiter ");
    d.confirm();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(db().details().row(1).str("scheids"), "J. Ruiter");
    EXPECT_EQ(persons::currentName(db(), Register::Referees), "J. Ruiter");
}

TEST_F(PersonsPageTest, ALanguageSwitchPutsTheActivityListsBackOnActive)
{
    panel(Register::Players).activity->setCurrentIndex(2);
    emit panel(Register::Players).activity->activated(2);
    EXPECT_EQ(count(Register::Players), 3);
    w->switchLanguage();
    // The count is checked besides the list: going from 3 back to 2 shows that the filter was
    // applied again and not just the list reset.
    EXPECT_EQ(panel(Register::Players).activity->currentIndex(), 0);
    EXPECT_EQ(count(Register::Players), 2);
}
