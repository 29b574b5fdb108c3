// The History page in the main window: its team lists and switch, the swap, the check boxes, the
// points spinners on activation, the kind buttons, and a report written from a button.
#include "historyfixture.h"

#include "history/historypage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace {

// Keeps the order of the box, so comparing with a whole list checks the sorting as well as the
// content.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The window is a member of this class, so it is destroyed before the base fixture's database that
// it was given. `page` points into that window and is valid no longer than `w`.
class HistoryPageTest : public historyfixture::HistoryTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        // The two active leagues have different points, 2/1/0 and 3/2/1, so the spinners show
        // which league they were filled from. The names differ in case or blanks ("Ajax" and
        // "ajax", "PSV" and "PSV ") to exercise the merged team list.
        current = league("Eredivisie", {"PSV", "Ajax", "Feyenoord"}, false, {{"puntwin", 2}, {"puntgel", 1}, {"puntver", 0}});
        other = league("Cup", {"Zwolle", "ajax"}, false, {{"puntwin", 3}, {"puntgel", 2}, {"puntver", 1}});
        league("Old", {"AFC Ajax", "PSV "}, true);
        // Makes Eredivisie the current league before the window is built, since the page takes its
        // teams and points from the current one.
        t.db.competities().goTop();
        PageHooks hooks;
        // The hooks must be filled before they are moved into the window.
        addHistoryPage(t.db, hooks);
        w = std::make_unique<MainWindow>(t.db, QString(), std::move(hooks));
        w->show();
        QApplication::processEvents();
        // The cast gives null when another kind of widget sits at this index, which the assertion
        // below catches.
        page = qobject_cast<HistoryReportsPage*>(w->pageFrame()->widget(MainWindow::History));
        ASSERT_TRUE(page);
        // Activating the tab fills the points spinners, so it comes before any test looks at them.
        w->pageFrame()->setCurrentIndex(MainWindow::History);
        QApplication::processEvents();
    }
    std::unique_ptr<MainWindow> w;
    HistoryReportsPage* page = nullptr;
    int current = 0, other = 0;
};

}  // namespace

TEST_F(HistoryPageTest, TeamListsSwitchAndSwap)
{
    EXPECT_EQ(items(page->teamA()), (QStringList{"PSV", "Ajax", "Feyenoord"}));
    EXPECT_EQ(page->teamB()->currentText(), "PSV");
    EXPECT_TRUE(page->leagueButton()->property("pressed").toBool());

    page->allTeamsButton()->click();
    // Every distinct name of both lists by character code; "PSV " is "PSV".
    EXPECT_EQ(items(page->teamB()), (QStringList{"AFC Ajax", "Ajax", "Feyenoord", "PSV", "Zwolle", "ajax"}));
    // Character codes decide the order: 'F' (70) comes before 'j' (106), so "AFC Ajax" leads
    // "Ajax", and 'Z' (90) before 'a' (97) leaves "ajax" last.
    EXPECT_EQ(page->teamA()->currentText(), "AFC Ajax");
    EXPECT_TRUE(page->allTeamsButton()->property("pressed").toBool());
    EXPECT_FALSE(page->leagueButton()->property("pressed").toBool());
    // Gathering names from the archive as well must not move the current league.
    EXPECT_EQ(t.db.currentLeagueId(), current);

    // Index 4 is "Zwolle" while team A still shows "AFC Ajax", so the swap has two different names
    // to exchange.
    page->teamB()->setCurrentIndex(4);
    page->swapButton()->click();
    EXPECT_EQ(page->teamA()->currentText(), "Zwolle");
    EXPECT_EQ(page->teamB()->currentText(), "AFC Ajax");

    page->leagueButton()->click();
    EXPECT_EQ(items(page->teamA()), (QStringList{"PSV", "Ajax", "Feyenoord"}));
    EXPECT_TRUE(page->leagueButton()->property("pressed").toBool());

    // Another league made current: the lists follow at the next activation.
    page->allTeamsButton()->click();
    // The last active league is Cup. The button for all teams was pressed just before, so the
    // checks also show that activation returns the page to the league's own teams.
    t.db.competities().goBottom();
    w->rebuild();
    QApplication::processEvents();
    EXPECT_EQ(items(page->teamA()), (QStringList{"Zwolle", "ajax"}));
    EXPECT_TRUE(page->leagueButton()->property("pressed").toBool());
    EXPECT_EQ(page->winPoints()->value(), 3);
    EXPECT_EQ(page->drawPoints()->value(), 2);
    EXPECT_EQ(page->lossPoints()->value(), 1);
}

TEST_F(HistoryPageTest, ControlsAndTheirDefaults)
{
    EXPECT_EQ(page->winPoints()->value(), 2);
    EXPECT_EQ(page->drawPoints()->value(), 1);
    EXPECT_TRUE(page->includeDetails()->isChecked());
    EXPECT_TRUE(page->useSymbols()->isChecked());
    EXPECT_FALSE(page->combine()->isChecked());
    // The symbols box depends on this one: it is disabled while details are off and comes back
    // with them.
    page->includeDetails()->click();
    EXPECT_FALSE(page->useSymbols()->isEnabled());
    page->includeDetails()->click();
    EXPECT_TRUE(page->useSymbols()->isEnabled());
    EXPECT_EQ(page->kindButton(0)->text(), "Goals");
    EXPECT_EQ(page->kindButton(5)->text(), "Penalties missed");
    EXPECT_FALSE(page->kindButton(6)->isEnabled());
    EXPECT_FALSE(page->kindButton(7)->isEnabled());
    EXPECT_EQ(items(page->outputList()), (QStringList{"Create and open HTML", "Create and upload HTML", "Create HTML"}));
    EXPECT_EQ(page->playersOrder()->count(), 5);
    EXPECT_EQ(items(page->championsOrder()), (QStringList{"Result", "League"}));
    // It stays disabled until setExtremities() supplies the callbacks, as the last test does.
    EXPECT_FALSE(page->extremitiesButton()->isEnabled());

    page->leagueText()->setText(" cup  eredivisie ");
    // Index 1 accepts either word: "Cup" holds one of the two and passes, though it would fail if
    // both were required. The extra blanks in the text add no empty words.
    page->leagueMode()->setCurrentIndex(1);
    const reportframe::Filters f = page->filters();
    EXPECT_TRUE(f.league.passes("Cup"));
    EXPECT_FALSE(f.league.passes("Old"));
    EXPECT_TRUE(f.team.isEmpty());
}

TEST_F(HistoryPageTest, ChampionsButtonWritesAndOpensThePage)
{
    page->outputList()->setCurrentIndex(0);
    // The click runs the whole report at once, so the file dialog's answer must be waiting
    // beforehand.
    chooser.files = {out + "/Champions.html"};
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == "Champions")
            b->click();
    // The file name is lower-cased on writing, hence the different spelling from the chosen one.
    const QByteArray bytes = read(out + "/champions.html");
    // This spelling occurs only in the archived league, so the row shows that the report covers
    // the archive too.
    EXPECT_TRUE(bytes.contains("<td class='hrat'>AFC Ajax</td>"));
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(t.db.currentLeagueId(), current);
}

TEST_F(HistoryPageTest, OtherSubsystemsPutTheExtremitiesOnThePage)
{
    // The callbacks hold references to these counters, which are declared before the window and so
    // outlive it.
    int reports = 0, selections = 0;
    PageHooks hooks;
    addHistoryPage(t.db, hooks, [&](HistoryReportsPage& p) {
        p.setExtremities([&] { ++reports; }, [&] { ++selections; });
    });
    MainWindow other(t.db, QString(), std::move(hooks));
    auto* made = qobject_cast<HistoryReportsPage*>(other.pageFrame()->widget(MainWindow::History));
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->extremitiesButton()->isEnabled());
    // A click runs the first callback alone; the second is stored but not called.
    made->extremitiesButton()->click();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(selections, 0);
}
