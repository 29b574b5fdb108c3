// The "Goals and cards" and "Referees" sub-pages in the main window: their activation, the
// rebuild's rankings step, the team filter, and the one activation skipped after a drill-down.
#include "statsfixture.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "stats/goalscardspage.h"
#include "stats/refereespage.h"
#include "stats/refereestats.h"
#include "stats/statisticspage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

class StatsPagesTest : public statsfixture::StatsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        testdb::createLeague(t.db, "Eerste divisie", {"Cambuur", "Volendam"});
        t.db.competities().goTop();
        PageHooks hooks;
        addStatisticsPages(t.db, hooks);
        w = std::make_unique<MainWindow>(t.db, QString(), std::move(hooks));
        w->show();
        QApplication::processEvents();
        goals = qobject_cast<GoalsCardsPage*>(w->subPages(MainWindow::Statistics)->widget(0));
        referees = qobject_cast<RefereesPage*>(w->subPages(MainWindow::Statistics)->widget(3));
        ASSERT_TRUE(goals && referees);
    }
    // A modal dialog shown and closed, as a drill-down or a menu's dialog is.
    static void modalDialog()
    {
        QDialog d;
        QTimer::singleShot(0, &d, &QDialog::accept);
        d.exec();
    }
    QString header(int kind) const
    {
        return goals->grid(kind)->model()->headerData(0, Qt::Horizontal).toString();
    }
    int rows(int kind) const { return goals->grid(kind)->model()->rowCount(); }

    std::unique_ptr<MainWindow> w;
    GoalsCardsPage* goals = nullptr;
    RefereesPage* referees = nullptr;
};

TEST_F(StatsPagesTest, RebuildAndFilter)
{
    // The rebuild ends with the rankings, whichever page is shown.
    w->rebuild();
    EXPECT_EQ(header(rankings::Goals), QStringLiteral("Goals (7)"));
    EXPECT_EQ(header(rankings::YellowCards), QStringLiteral("Yellow cards (4,5)"));
    EXPECT_FALSE(goals->grid(rankings::KindG)->isVisibleTo(goals));
    w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
    ASSERT_EQ(goals->teamFilter()->count(), 4);
    EXPECT_EQ(goals->teamFilter()->itemText(2), QStringLiteral("Lions 2"));

    // The filter on "Lions" shows the "Lions 2" rows too; the header sums the rows shown.
    goals->cumulativeBox()->click();
    goals->teamFilter()->setCurrentIndex(1);
    emit goals->teamFilter()->activated(1);
    EXPECT_EQ(header(rankings::YellowCards), QStringLiteral("Yellow cards (4,5)"));
    EXPECT_EQ(rows(rankings::YellowCards), 4);
    goals->teamFilter()->setCurrentIndex(3);
    emit goals->teamFilter()->activated(3);
    EXPECT_EQ(header(rankings::YellowCards), QStringLiteral("Yellow cards (0)"));
    EXPECT_EQ(header(rankings::Goals), QStringLiteral("Goals (2)"));

    // A row without a team is red.
    goals->teamFilter()->setCurrentIndex(0);
    emit goals->teamFilter()->activated(0);
    const QModelIndex ghost = goals->grid(rankings::RedCards)->model()->index(0, 0);
    EXPECT_EQ(ghost.data().toString(), QStringLiteral("Ghost"));
    EXPECT_EQ(ghost.data(Qt::ForegroundRole).value<QColor>(), QColor(204, 0, 0));

    // A change of league: the other league's rankings, empty.
    emit w->leagueCombo()->activated(1);
    EXPECT_EQ(header(rankings::Goals), QStringLiteral("Goals (0)"));
    EXPECT_EQ(goals->teamFilter()->itemText(1), QStringLiteral("Cambuur"));
}

TEST_F(StatsPagesTest, DrillDownKeepsThePageOnceAndOnlyOnce)
{
    w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
    goals->teamFilter()->setCurrentIndex(2);
    emit goals->teamFilter()->activated(2);
    std::vector<GoalsCardsPage::DrillDown> opened;
    goals->setDrillDownWindow([&](const GoalsCardsPage::DrillDown& d) {
        opened.push_back(d);
        modalDialog();
    });
    goals->rowDoubleClicked(rankings::YellowCards, 0);
    QApplication::processEvents();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].cSpelnaam, QStringLiteral("Kees (Lions, Lions 2)"));
    EXPECT_EQ(opened[0].nIcon, 2);
    EXPECT_EQ(opened[0].nAantal, 5);
    // Back from the event list: the team chosen stays.
    EXPECT_EQ(goals->teamFilter()->currentIndex(), 2);
    EXPECT_TRUE(w->verversen);

    // The next modal dialog rebuilds: "All teams" again.
    modalDialog();
    QApplication::processEvents();
    EXPECT_EQ(goals->teamFilter()->currentIndex(), 0);

    // A double click on an empty grid opens the list empty.
    goals->rowDoubleClicked(rankings::KindG, -1);
    QApplication::processEvents();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].cSpelnaam, QString());
    EXPECT_EQ(opened[1].nAantal, 0);
    EXPECT_EQ(opened[1].nIcon, 7);

    // A drill-down that shows no window leaves nothing to skip.
    goals->setDrillDownWindow([](const GoalsCardsPage::DrillDown&) {});
    goals->teamFilter()->setCurrentIndex(1);
    emit goals->teamFilter()->activated(1);
    goals->rowDoubleClicked(rankings::Goals, 0);
    EXPECT_TRUE(w->verversen);
    modalDialog();
    QApplication::processEvents();
    EXPECT_EQ(goals->teamFilter()->currentIndex(), 0);
}

TEST_F(StatsPagesTest, RefereesListAndOrders)
{
    w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
    w->subPages(MainWindow::Statistics)->setCurrentIndex(3);
    QTableView* grid = referees->grid();
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("De Vries"));
    // Name, matches, penalties, red, yellow, rating; G and H hidden while unnamed.
    QStringList row;
    for (int c = 0; c < 8; ++c)
        row << (grid->isColumnHidden(c) ? QStringLiteral("-") : grid->model()->index(0, c).data().toString());
    EXPECT_EQ(row, (QStringList{"De Vries", "2", "2", "0", "3", "8,0", "-", "-"}));
    EXPECT_FALSE(referees->sortButton(refereestats::KindG)->isVisibleTo(referees));
    referees->sortBy(refereestats::RedCards);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("Jansen"));
    // Without the history window a double click does nothing; the next activation rebuilds.
    referees->rowDoubleClicked(0);
    EXPECT_TRUE(w->verversen);
    modalDialog();
    QApplication::processEvents();
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("De Vries"));
}

// A click on a grid's empty part below its rows leaves the current row highlighted: a double
// click there opens that row, so the user must see which one it is.
TEST_F(StatsPagesTest, AClickBelowTheRowsKeepsTheCurrentRowHighlighted)
{
    w->resize(1200, 900);
    w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
    const struct {
        const char* what;
        int subPage;
        QTableView* view;
    } grids[] = {{"penalties", 0, goals->grid(rankings::Penalties)}, {"referees", 3, referees->grid()}};
    for (const auto& g : grids) {
        SCOPED_TRACE(g.what);
        w->subPages(MainWindow::Statistics)->setCurrentIndex(g.subPage);
        QApplication::processEvents();
        QTableView* view = g.view;
        ASSERT_TRUE(view->isVisible());
        ASSERT_GE(view->model()->rowCount(), 1);
        view->setCurrentIndex(view->model()->index(0, 0));
        const int last = view->model()->rowCount() - 1;
        const QPoint below(10, view->visualRect(view->model()->index(last, 0)).bottom() + 6);
        ASSERT_LT(below.y(), view->viewport()->height());
        ASSERT_FALSE(view->indexAt(below).isValid());
        QTest::mouseMove(view->viewport(), below);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseMove(view->viewport(), below + QPoint(1, 0));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, below + QPoint(1, 0));
        EXPECT_EQ(view->currentIndex().row(), 0);
        EXPECT_TRUE(view->selectionModel()->isRowSelected(0, {}));
    }
}

}  // namespace
