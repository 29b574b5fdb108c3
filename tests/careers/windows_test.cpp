// The career figures on the Persons sub-page, the double clicks that open the histories, and
// what the history windows show.
#include "careers/historygridwidget.h"
#include "careers/personhistorywindow.h"
#include "careers/spelstatwindow.h"
#include "careersfixture.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "mainwindow/settings/personcounts.h"
#include "persons/personspage.h"
#include "stats/refereespage.h"
#include "stats/statisticspage.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>

using persons::Register;

namespace {

// The register rows carry the same names as the fixture's events, line-ups and matches, because
// the histories are found by name. openMainWindow must run before a test uses w or page; the tests
// that build a history window directly need neither.
class Windows : public careersfixture::CareersFixture {
protected:
    Windows()
    {
        t.db.table("spelers").append({{"club", "Ajax"}, {"naam", "Kees Smit"}, {"actief", 1}});
        t.db.table("spelers").append({{"club", "Ajax"}, {"naam", "kees smit"}, {"actief", 1}});
        t.db.table("arbiters").append({{"naam", "Jan Dekker"}, {"actief", 1}});
        t.db.table("trainers").append({{"club", "Ajax"}, {"naam", "Frank Rijk"}, {"actief", 1}});
        t.db.prompter = &t.prompter;
    }

    // The main window with the Persons sub-page and the Statistics sub-pages, wired as the
    // program wires them.
    void openMainWindow()
    {
        PageHooks hooks;
        addStatisticsPages(t.db, hooks);
        addRefereeHistory(t.db, hooks);
        // The parameter w hides the fixture's member of that name, which is still null while the
        // MainWindow constructor runs, so the hook has to use the window it is given.
        hooks.persons = [this](MainWindow& w, QWidget* parent) {
            page = new PersonsPage(t.db, w, parent);
            page->setHistories(personsHistories(t.db, &w));
            // Each callback holds its own copy of the page pointer, so it does not depend on the
            // fixture's member keeping its value.
            return HookedPage{page, [p = page] { p->activate(); }, [p = page] { p->leave(); }, [p = page] { p->talen(); }};
        };
        w = std::make_unique<MainWindow>(t.db, QString(), std::move(hooks));
        w->show();
        QApplication::processEvents();
        w->pageFrame()->setCurrentIndex(MainWindow::Settings);
        w->subPages(MainWindow::Settings)->setCurrentIndex(0);
        // Work that the page change has queued must run before a test reads the page.
        QApplication::processEvents();
    }

    // Runs `open`, which shows a modal window; `look` sees that window before it is closed.
    static void whileShown(const std::function<void()>& open, const std::function<void(QWidget*)>& look)
    {
        bool seen = false;
        // The timer is set before open() because open() returns only once the modal window is
        // closed; it fires inside that window's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            seen = modal != nullptr;
            if (modal) {
                look(modal);
                // A failed ASSERT in look returns from that lambda only, so the window is still
                // closed and open() can return.
                modal->close();
            }
        });
        open();
        // Without this a double click that opens nothing would pass, since the checks in look
        // would not have run.
        EXPECT_TRUE(seen);
    }

    static QStringList column(const QTableWidget* g, int c)
    {
        QStringList out;
        // A cell without an item counts as an empty text, so the list keeps one entry per row and
        // its indexes are row numbers.
        for (int r = 0; r < g->rowCount(); ++r)
            out << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return out;
    }

    // The database lives in the base class, which is destroyed after this member, so the main
    // window goes before the data it refers to.
    std::unique_ptr<MainWindow> w;
    // Not owned here: the page is created with a parent widget, and the pointer is no longer valid
    // once the main window is gone.
    PersonsPage* page = nullptr;
};

}  // namespace

TEST_F(Windows, ThePersonsPageShowsTheCurrentPlayersFigures)
{
    openMainWindow();
    ASSERT_NE(page, nullptr);
    // Players stand in club and name order: "kees smit" before "Kees Smit"? Both at Ajax; the
    // lower-cased keys are equal, so record order decides and "Kees Smit" is first.
    EXPECT_EQ(page->panel(Register::Players).name->text(), "Kees Smit");
    // Four of the five line-ups were played, and the average runs over those four: (7 + 0 + 6 + 5)
    // / 4 = 4,5. The 9 of the match he sat out is left out, but its 5 penalty minutes do count: 2
    // + 5 = 7.
    EXPECT_EQ(page->careerTexts(),
              QStringList({"4/5", "3", "1", "1", "0", "1", "1", "1", "1", "7", "4,5"}));
    page->panel(Register::Players).grid->selectRow(1);
    EXPECT_EQ(page->panel(Register::Players).name->text(), "kees smit");
    // The second player has one line-up, rated 9, so figures still left from the first row would
    // show here.
    EXPECT_EQ(page->careerTexts()[0], "1/1");
    EXPECT_EQ(page->careerTexts()[10], "9,0");
}

TEST_F(Windows, DoubleClicksOpenTheHistories)
{
    openMainWindow();
    ASSERT_NE(page, nullptr);
    whileShown([&] { page->rowDoubleClicked(Register::Players, 0); },
               [&](QWidget* modal) {
                   auto* window = qobject_cast<SpelstatWindow*>(modal);
                   ASSERT_NE(window, nullptr);
                   EXPECT_EQ(window->windowTitle(), "Player history per season");
                   EXPECT_EQ(window->nameLabel()->text(), "Kees Smit");
                   EXPECT_EQ(window->totals()->rowCount(), 2);
               });
    whileShown([&] { page->rowDoubleClicked(Register::Referees, 0); },
               [&](QWidget* modal) {
                   auto* window = qobject_cast<PersonHistoryWindow*>(modal);
                   ASSERT_NE(window, nullptr);
                   EXPECT_EQ(window->windowTitle(), "Referee history per season");
                   EXPECT_EQ(window->nameLabel()->text(), "Jan Dekker");
               });
    whileShown([&] { page->rowDoubleClicked(Register::Managers, 0); },
               [&](QWidget* modal) {
                   auto* window = qobject_cast<PersonHistoryWindow*>(modal);
                   ASSERT_NE(window, nullptr);
                   EXPECT_EQ(window->windowTitle(), "Manager history per season");
               });
    // After a history the page shows the current player's figures again.
    QApplication::processEvents();
    EXPECT_EQ(page->careerTexts()[0], "4/5");

    // The Statistics page's referees: a double click opens the referee's history.
    auto* referees = qobject_cast<RefereesPage*>(w->subPages(MainWindow::Statistics)->widget(3));
    // The cast gives null when another page stands at index 3, and the test then stops before it
    // uses the pointer.
    ASSERT_NE(referees, nullptr);
    w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
    w->subPages(MainWindow::Statistics)->setCurrentIndex(3);
    QApplication::processEvents();
    // Row 0 is double-clicked next, so the grid must have been filled by now.
    ASSERT_GT(referees->grid()->model()->rowCount(), 0);
    whileShown([&] { referees->rowDoubleClicked(0); },
               [&](QWidget* modal) {
                   auto* window = qobject_cast<PersonHistoryWindow*>(modal);
                   ASSERT_NE(window, nullptr);
                   EXPECT_EQ(window->nameLabel()->text(), "Jan Dekker");
                   EXPECT_EQ(window->leagues()->rowCount(), 2);
               });
}

TEST_F(Windows, ThePlayersHistoryWindow)
{
    const careers::Career c = careers::statistics(t.db, "Kees Smit");
    SpelstatWindow window(t.db, "Kees Smit", c);
    HistoryGridWidget* totals = window.totals();
    // Kind G has no name in a new data folder, nor has H: their columns are hidden.
    EXPECT_TRUE(totals->isColumnHidden(10));
    EXPECT_TRUE(totals->isColumnHidden(11));
    EXPECT_EQ(column(totals, 0),
              QStringList({QString::number(a) + " Oude Cup (Lions 2, Lions)", "Eredivisie (Ajax, 7, 30)"}));
    EXPECT_EQ(column(totals, 1), QStringList({"2", "2"}));
    // An unrated match that was played pulls a player's average down: (7 + 0) / 2 = 3,5 for the
    // Eredivisie.
    EXPECT_EQ(column(totals, 3), QStringList({"5,5", "3,5"}));
    EXPECT_EQ(column(totals, 4), QStringList({"1", "2"}));
    // The first league's events, the player's side in red.
    HistoryGridWidget* events = window.events();
    EXPECT_EQ(column(events, 1), QStringList({" 80", " 12"}));
    ASSERT_EQ(events->rowCount(), 2);
    // Column 2 is the home team and column 3 the away team. He played the first match at home for
    // Lions 2 and the second away for Lions, so the red changes columns between the rows.
    EXPECT_EQ(events->item(0, 2)->foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(events->item(0, 3)->foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(events->item(1, 3)->foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(events->item(1, 4)->text(), "0 - 2 (0 - 1)");
    // Another league chosen: its events from the first.
    totals->setCurrentCell(1, 0);
    // The two empty results belong to the events with stale team numbers, for which there is no
    // match to look up. The "2 - 1" without brackets is an event that has no running score.
    EXPECT_EQ(column(events, 4),
              QStringList({"3 - 1 (2 - 1)", "", "", "2 - 1 (1 - 0)", "2 - 1", "2 - 1 (2 - 1)"}));
    EXPECT_EQ(events->currentRow(), 0);
    // The three undated events come first, so index 3 is the first row with a date.
    EXPECT_EQ(column(events, 0)[3], "10/09/2023");
}

TEST_F(Windows, TheRefereeAndManagerWindows)
{
    PersonHistoryWindow referee(t.db, personhistory::Person::Referee, "Jan Dekker");
    // Opened on the current league, its matches in date order, the first match's events.
    EXPECT_EQ(referee.leagues()->currentRow(), 1);
    EXPECT_EQ(column(referee.leagues(), 5), QStringList({"6,0", "7,5"}));
    EXPECT_EQ(column(referee.matches(), 1), QStringList({"PSV", "Ajax", "Ajax"}));
    EXPECT_EQ(column(referee.matches(), 3), QStringList({"3 - 1", " - ", "2 - 1"}));
    // The first match is the undated PSV - Ajax, whose events stand in order of minute: 50, then
    // 60.
    EXPECT_EQ(column(referee.events(), 2), QStringList({"Piet Pels (PSV)", "Kees Smit (Ajax)"}));
    referee.matches()->setCurrentCell(2, 0);
    EXPECT_EQ(referee.events()->rowCount(), 6);
    // A change of league must refill both grids below it. Only one match is left, because the
    // archive's other one is under "jan dekker", who counts as someone else.
    referee.leagues()->setCurrentCell(0, 0);
    EXPECT_EQ(referee.matches()->rowCount(), 1);
    EXPECT_EQ(column(referee.events(), 2), QStringList({"Kees Smit (Lions 2)"}));

    PersonHistoryWindow manager(t.db, personhistory::Person::Manager, "Frank Rijk");
    EXPECT_EQ(manager.leagues()->columnCount(), 5);
    // Column 2 holds the wins: the 2 - 1 at home in the Eredivisie, and in the archive the 0 - 2,
    // counted from the away side.
    EXPECT_EQ(column(manager.leagues(), 2), QStringList({"1", "1"}));
    manager.leagues()->setCurrentCell(0, 0);
    // The manager's own team in red: away in the first two, home in the last.
    HistoryGridWidget* m = manager.matches();
    ASSERT_EQ(m->rowCount(), 3);
    // This match names him for both teams, yet only the side his result is counted from is red.
    EXPECT_EQ(m->item(0, 2)->foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(m->item(0, 1)->foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(m->item(2, 1)->foreground().color(), QColor(192, 0, 0));
}

TEST_F(Windows, APictureHeadingWithoutItsFileSaysWhatItCounts)
{
    HistoryGridWidget grid(t.db, 3);
    const QString picture = programPicture(t.db, "wedstrijden.bmp");
    // If the picture could not be loaded, the first case would test the fallback text and not the
    // icon.
    ASSERT_FALSE(QPixmap(picture).isNull());
    struct Case {
        QString picture;
        bool icon;
        const char* text;
    } cases[] = {{picture, true, ""}, {t.db.dbpad + "/images/none.bmp", false, "Matches"}, {QString(), false, ""}};
    // The index c picks both the case and the column, so the grid needs as many columns as there
    // are cases. A missing file gives the text in place of the icon, an empty file name gives
    // neither, and the tooltip is set in each case.
    for (int c = 0; c < 3; ++c) {
        grid.setHeadingPicture(c, cases[c].picture, "Matches");
        const QTableWidgetItem* h = grid.horizontalHeaderItem(c);
        EXPECT_EQ(h->icon().isNull(), !cases[c].icon) << c;
        EXPECT_EQ(h->text(), cases[c].text) << c;
        EXPECT_EQ(h->toolTip(), "Matches") << c;
    }
}
