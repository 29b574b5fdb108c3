// The "Teams" sub-page in the main window: its activation on the first own team, the grids and
// lists it fills, the sort buttons, another team chosen, the keys of its grids and the output
// buttons.
#include "teamfixture.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "mainwindow/tablemodel.h"
#include "stats/statisticspage.h"
#include "teamstats/teamspage.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace {

class TeamsPageTest : public teamfixture::TeamTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        t.db.chooser = &chooser;
        t.db.shell = &shell;
        PageHooks hooks;
        addStatisticsPages(t.db, hooks);
        addTeamsPage(t.db, hooks);
        w = std::make_unique<MainWindow>(t.db, QString(), std::move(hooks));
        w->show();
        QApplication::processEvents();
        page = qobject_cast<TeamsPage*>(w->subPages(MainWindow::Statistics)->widget(2));
        ASSERT_TRUE(page);
        w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
        w->subPages(MainWindow::Statistics)->setCurrentIndex(2);
        QApplication::processEvents();
    }
    QStringList names() const
    {
        QStringList out;
        for (int row = 0; row < page->playerModel()->rowCount(); ++row)
            out << page->playerModel()->index(row, 0).data().toString();
        return out;
    }
    static QString cell(QTableView* g, int row, int column) { return g->model()->index(row, column).data().toString(); }

    ScriptedChooser chooser;
    RecordingShell shell;
    std::unique_ptr<MainWindow> w;
    TeamsPage* page = nullptr;
};

TEST_F(TeamsPageTest, ActivationShowsTheFirstOwnTeam)
{
    ASSERT_EQ(page->teamList()->count(), 4);
    EXPECT_EQ(page->teamList()->currentText(), "Lions");
    EXPECT_EQ(names(), (QStringList{"Anna", "Bram", "Jan", "Kees", "Own goal opponent", "Piet", "Tom", "anna"}));
    // Jan's row: played, not played, goals ... and the rating with its decimal comma.
    EXPECT_EQ(cell(page->playerGrid(), 2, 1), "3");
    EXPECT_EQ(cell(page->playerGrid(), 2, 3), "3");
    EXPECT_EQ(cell(page->playerGrid(), 5, teamstats::Rating), "6,7");
    EXPECT_EQ(cell(page->playerGrid(), 5, teamstats::Minutes), "164");
    // Kinds G and H have no names: their columns and buttons are hidden.
    EXPECT_TRUE(page->playerGrid()->isColumnHidden(teamstats::KindG));
    EXPECT_FALSE(page->sortButton(teamstats::KindH)->isVisibleTo(page));
    EXPECT_TRUE(page->sortButton(teamstats::Minutes)->isVisibleTo(page));

    EXPECT_EQ(cell(page->totalsGrid(), 0, 0), "Total");
    EXPECT_EQ(cell(page->totalsGrid(), 0, teamstats::Goals), "9");
    EXPECT_EQ(cell(page->totalsGrid(), 0, teamstats::Rating), "6,1");
    EXPECT_EQ(cell(page->totalsGrid(), 0, teamstats::Minutes), "");
    EXPECT_EQ(page->position()->text(), "(2)");
    EXPECT_EQ(page->goalsAverage()->text(), "2,14");
    EXPECT_EQ(page->attendance()->text(), "1209");
    QStringList standing;
    for (int c = 0; c < 7; ++c)
        standing << cell(page->standingsGrid(), 0, c);
    EXPECT_EQ(standing.mid(0, 4), (QStringList{"7", "4", "2", "1"}));
    EXPECT_EQ(standing.mid(5), (QStringList{"15", "6"}));
    EXPECT_EQ(page->standingsGrid()->model()->headerData(0, Qt::Horizontal).toString(), "PL");
    // The "-" between goals for and against is a symbol: no key of the translation table, which
    // would stay untranslated and keep the notice of new translations showing.
    EXPECT_EQ(page->standingsGrid()->model()->headerData(6, Qt::Horizontal).toString(), "-");
    ASSERT_TRUE(t.db.isOpen("talen"));
    bool dashKey = false;
    t.db.table("talen").scan([&](const dbf::Row& r) { dashKey = dashKey || r.str("engels").trimmed() == "-"; });
    EXPECT_FALSE(dashKey);
    // The shared total table is left whole and unfiltered.
    if (t.db.isOpen("cursor2")) {
        EXPECT_FALSE(t.db.table("cursor2").hasFilter());
        EXPECT_EQ(t.db.table("cursor2").count(), 4);
    }

    // The lists: the first entry shown, the count beside it; the points corrections.
    EXPECT_EQ(page->list(teamstats::BiggestWin)->currentText(), "Lions - Eagles & Co (4-0)");
    EXPECT_EQ(page->listCount(teamstats::BiggestWin)->text(), "2");
    EXPECT_EQ(page->list(teamstats::PointsPenalty)->count(), 4);
    EXPECT_TRUE(page->list(teamstats::FastestGoal)->isEnabled());

    ASSERT_EQ(page->lastGrid()->model()->rowCount(), 5);
    EXPECT_EQ(cell(page->lastGrid(), 0, 0), "10/03/2024");
    EXPECT_EQ(cell(page->lastGrid(), 0, 1), "Lions - Bears");
    EXPECT_EQ(page->lastGrid()->model()->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(page->lastGrid()->model()->index(3, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(192, 0, 0));
    ASSERT_EQ(page->nextGrid()->model()->rowCount(), 3);
    EXPECT_EQ(cell(page->nextGrid(), 1, 1), "Bears (away)");
    EXPECT_EQ(page->nextGrid()->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(page->nextGrid()->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(204, 204, 204));
}

TEST_F(TeamsPageTest, SortThenAnotherTeamAndKeys)
{
    page->sortButton(teamstats::PenaltyMinutes)->click();
    EXPECT_EQ(names().mid(0, 2), (QStringList{"Kees", "Piet"}));
    EXPECT_EQ(page->playerGrid()->currentIndex().row(), 0);

    // The Right and Enter keys leave the highlight in the first column.
    page->playerGrid()->setCurrentIndex(page->playerModel()->index(1, 0));
    for (int key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(page->playerGrid(), &press);
    }
    EXPECT_EQ(page->playerGrid()->currentIndex().column(), 0);
    EXPECT_EQ(page->playerGrid()->currentIndex().row(), 1);

    // Another team: its players by name again; a team that never won has an empty, disabled list.
    page->teamList()->setCurrentIndex(0);
    emit page->teamList()->activated(0);
    EXPECT_EQ(page->teamList()->currentText(), "Bears");
    EXPECT_EQ(names(), (QStringList{"Bert", "Tom"}));
    EXPECT_FALSE(page->list(teamstats::BiggestWin)->isEnabled());
    EXPECT_FALSE(page->listCount(teamstats::BiggestWin)->isVisibleTo(page));
    // Level on points with Wolves, who played fewer matches.
    EXPECT_EQ(page->position()->text(), "(4)");

    // The next activation starts again from the first own team.
    w->activateShownPage();
    EXPECT_EQ(page->teamList()->currentText(), "Lions");
}

TEST_F(TeamsPageTest, OutputButtons)
{
    chooser.files = {QDir(t.tmp.path()).filePath("Lions.html")};
    page->outputButton(2)->click();
    const QString path = QDir(t.tmp.path()).filePath("lions.html");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(w->printhtml, 2);
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(t.db.aBestanden, QStringList{path});

    // The upload after a cancelled dialog: nothing to send.
    chooser.files = {QString()};
    page->outputButton(3)->click();
    EXPECT_EQ(w->printhtml, 1);
    EXPECT_EQ(t.db.aBestanden, QStringList{"qwerty"});
    EXPECT_EQ(t.prompter.lastText(), "There are no files to send.");
}

}  // namespace
