// The main window headless: the league combo's rebuild, result entry reaching the table file,
// the re-activation after modal dialogs, the extra-match round trip and the club panel links.
#include "mainwindow/results/clubpanelwidget.h"
#include "mainwindow/results/extramatchwidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/resultspage.h"
#include "mainwindow/tablemodel.h"
#include "eventloop.h"
#include "testdb.h"
#include "fakes.h"
#include "testutil.h"

#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "data/leaguelists.h"
#include "mainwindow/results/extramatches.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives a real main window over a test database: the tests create leagues, open the window, act
// through its widgets and compare the screen, the shared run context and the table files. Window
// and tests work on the same context, `t.db`, so a test can put the league list on a row, call the
// rebuild hook and see the window follow. A league added after opening is brought up in that way
// too. Matches are named by team numbers from 1, with 0 for the column of team names. Handlers
// that open a modal dialog are run from the event loop, since the page is activated again after
// they return.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test works on a
        // database that did not open.
        ASSERT_TRUE(t.ok);
        // Addresses the window opens can then be read back from shell.opened.
        t.db.shell = &shell;
    }
    // Ends the window while the database and the shell it works with still exist.
    void TearDown() override { w.reset(); }

    // The false puts the league in the current list; the archive test calls createLeague itself
    // with true. The returned id is the key to the league's team file, settings row and details
    // rows.
    int league(const QString& name, const QStringList& teams, const tabledefs::Values& settings = {})
    {
        return testdb::createLeague(t.db, name, teams, false, settings);
    }
    // Opens the window as start-up does: the list on its first row.
    void open()
    {
        // An empty list has no first row to go to; the window then opens without a league, which
        // one test needs.
        if (t.db.competities().count() > 0)
            t.db.competities().goTop();
        w = std::make_unique<MainWindow>(t.db);
        w->show();
        // Events queued by show() run here, before a test looks at sizes and visibility.
        QApplication::processEvents();
    }
    ResultsPage* page() const { return w->resultsPage(); }
    void select(int home, int away)
    {
        // Model rows count from 0 and team numbers from 1, hence the - 1. The away number needs no
        // shift because column 0 holds the team name, so away 0 selects the name.
        page()->grid()->setCurrentIndex(page()->matrixModel()->index(home - 1, away));
    }
    // The team table as a fresh reader sees it in its file.
    std::unique_ptr<dbf::Table> fileOf(int id)
    {
        // Each call opens the file anew and hands the table to the caller, so its row position is
        // independent of the window's own table.
        return dbf::Table::open(tablestore::tableFile(t.db, QString::number(id)));
    }
    QString cell(int home, int away) const
    {
        return page()->matrixModel()->index(home - 1, away).data().toString();
    }
    static void asHandler(const std::function<void()>& f) { eventloop::asHandler(f); }
    static void runDialog(QWidget* parent)
    {
        QDialog d(parent);
        d.setModal(true);
        // The accept is queued before exec() blocks, and the dialog's own loop then delivers it.
        // Queued after exec() it would never run and the test would hang. Passing the dialog as
        // context drops the call if the dialog is gone.
        QTimer::singleShot(0, &d, &QDialog::accept);
        d.exec();
    }

    // Members are destroyed in reverse order, so the window goes before the shell and the shell
    // before the database context.
    testdb::TestDb t;
    RecordingShell shell;
    std::unique_ptr<MainWindow> w;
};

}  // namespace

TEST_F(MainWindowTest, OpensOnTheFirstLeagueWithItsPagesAndCaption)
{
    // A stored 0 for kolom and lettersize means not set: the checks below find width 30 and font
    // size 8. The second league stores 26 and gets it.
    league("Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"}, {{"kolom", 0}, {"lettersize", 0}});
    league("Eerste divisie", {"Cambuur", "Volendam", "Heracles"}, {{"kolom", 26}});
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(":: Korvel Tabulon :: Eredivisie ::"));
    EXPECT_EQ(w->leagueCombo()->count(), 2);
    EXPECT_EQ(w->leagueCombo()->currentText(), QStringLiteral("Eredivisie"));
    EXPECT_EQ(w->pageFrame()->count(), 5);
    EXPECT_EQ(w->pageFrame()->tabText(MainWindow::LeagueTable), QStringLiteral("League Table"));
    EXPECT_EQ(w->subPages(MainWindow::LeagueTable)->count(), 3);
    EXPECT_EQ(w->subPages(MainWindow::Statistics)->count(), 4);
    EXPECT_EQ(w->subPages(MainWindow::Settings)->tabText(1), QStringLiteral("Current league"));
    EXPECT_EQ(w->centralWidget()->height(), 646);
    EXPECT_EQ(w->width(), 928);
    EXPECT_EQ(page()->matrixModel()->rowCount(), 4);
    EXPECT_EQ(page()->matrixModel()->columnCount(), 5);
    // Each team column takes its width plus 1 pixel, beside 143 for the rest: 4 * 31 + 143 = 267.
    // The second league gives 3 * 27 + 143 = 224.
    EXPECT_EQ(page()->grid()->width(), 4 * 31 + 143);
    EXPECT_EQ(page()->grid()->height(), 4 * 17 + 21);
    EXPECT_EQ(page()->columnWidth(), 30);
    EXPECT_EQ(page()->fontSize(), 8);
    // The activated signal is emitted by hand because QComboBox sends it for a user's choice and
    // not for setCurrentIndex().
    emit w->leagueCombo()->activated(1);
    EXPECT_EQ(page()->grid()->width(), 3 * 27 + 143);
    EXPECT_EQ(page()->columnWidth(), 26);
}

TEST_F(MainWindowTest, ChoosingALeagueRebuildsTheMatrix)
{
    league("Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"});
    const int second = league("Eerste divisie", {"Cambuur", "Volendam", "Heracles"});
    open();
    int activations = 0;
    // Adds 1 for the results page and 0 for another one. The connection is made after open(), so
    // what happens while the window opens is not counted.
    QObject::connect(w.get(), &MainWindow::pageActivated, [&](int p) { activations += p == MainWindow::Results; });

    emit w->leagueCombo()->activated(1);
    // One choice has to move the list's row, the team count, the matrix, the caption and the open
    // team table together; a table left behind would show another league's results under this
    // name.
    EXPECT_EQ(t.db.competities().integer("nId"), second);
    EXPECT_EQ(t.db.nAantalTeams, 3);
    EXPECT_EQ(page()->matrixModel()->rowCount(), 3);
    EXPECT_EQ(cell(2, 0), QStringLiteral("Volendam"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(":: Korvel Tabulon :: Eerste divisie ::"));
    EXPECT_EQ(t.db.sfile().path(), tablestore::tableFile(t.db, QString::number(second)));
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(w->leagueCombo()->currentIndex(), 1);

    // The same league again runs the whole rebuild once more; a selection is gone afterwards.
    select(1, 2);
    EXPECT_EQ(t.db.xRow, 1);
    emit w->leagueCombo()->activated(1);
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(t.db.xRow, 0);
    EXPECT_TRUE(page()->homeScore()->isHidden());

    // The rebuild hook of the run context is the same rebuild.
    t.db.competities().goTop();
    // The row on which the list stands is the input of the rebuild, so going to the top first
    // brings back the league with 4 teams.
    t.db.rebuild();
    EXPECT_EQ(page()->matrixModel()->rowCount(), 4);
    EXPECT_EQ(activations, 3);
}

TEST_F(MainWindowTest, ConfirmedResultReachesTheTableFile)
{
    const int id = league("Eredivisie", {"Ajax", "PSV", "Feyenoord"});
    open();
    select(1, 2);
    EXPECT_EQ(t.db.xRow, 1);
    EXPECT_EQ(t.db.xCol, 2);
    EXPECT_FALSE(page()->homeScore()->isHidden());
    EXPECT_EQ(page()->homeName()->text(), QStringLiteral("Ajax"));
    EXPECT_EQ(page()->awayName()->text(), QStringLiteral("PSV"));
    // The match has no stored result yet, so there is nothing to delete; confirming one enables
    // the button.
    EXPECT_FALSE(page()->deleteButton()->isEnabled());
    EXPECT_EQ(page()->homeScore()->maximum(), 200);
    EXPECT_EQ(page()->homeScore()->decimals(), 0);

    page()->homeScore()->setValue(3);
    page()->awayScore()->setValue(0);
    page()->confirmButton()->click();
    EXPECT_EQ(cell(1, 2), QStringLiteral("3-0"));
    EXPECT_TRUE(page()->deleteButton()->isEnabled());
    auto file = fileOf(id);
    // Both scores sit in the home team's record, two fields per opponent: away team 2 has T3 and
    // T4.
    EXPECT_EQ(file->row(1).str("T3"), QStringLiteral("3"));
    EXPECT_EQ(file->row(1).str("T4"), QStringLiteral("0"));
    EXPECT_EQ(file->row(2).str("T1"), QString());  // the return match is record 2's

    // 0-0 is a result too.
    select(3, 1);
    page()->homeScore()->setValue(0);
    page()->awayScore()->setValue(0);
    page()->confirmButton()->click();
    // The text "0" must differ from an empty field, which means not played. A check on the numeric
    // value would lose this match.
    EXPECT_EQ(fileOf(id)->row(3).str("T1"), QStringLiteral("0"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("0-0"));
}

TEST_F(MainWindowTest, HalfPointsAndTheSecondPart)
{
    // With these settings scores go up to 9 in steps of a half, and the league has a second part
    // with buttons to switch to it.
    const int id = league("Dammen", {"A", "B", "C", "D", "E"}, {{"uitslagen", 2}, {"halfdubbel", 4}});
    open();
    EXPECT_FALSE(page()->halfButton(1)->isHidden());
    EXPECT_EQ(page()->homeScore()->maximum(), 9);
    EXPECT_EQ(page()->homeScore()->singleStep(), 0.5);
    select(3, 5);
    page()->homeScore()->setValue(4.5);
    page()->awayScore()->setValue(4);
    page()->confirmButton()->click();
    // A half is shown and stored with a decimal comma, a whole score without decimals.
    EXPECT_EQ(cell(3, 5), QStringLiteral("4,5-4"));

    page()->halfButton(2)->click();
    EXPECT_EQ(w->ndeelschema, 2);
    // The parts have fields of their own, so the same cell is unplayed here although part 1 holds
    // 4,5-4.
    EXPECT_EQ(cell(3, 5), QStringLiteral("-"));
    select(3, 5);
    page()->homeScore()->setValue(1);
    page()->awayScore()->setValue(8.5);
    page()->confirmButton()->click();
    auto file = fileOf(id);
    // One record holds both parts: against team 5, part 1 uses T9 and T10 and part 2 uses T59 and
    // T60. Entering part 2 must leave the first pair as it was.
    EXPECT_EQ(file->row(3).str("T9"), QStringLiteral("4,5"));
    EXPECT_EQ(file->row(3).str("T10"), QStringLiteral("4"));
    EXPECT_EQ(file->row(3).str("T59"), QStringLiteral("1"));
    EXPECT_EQ(file->row(3).str("T60"), QStringLiteral("8,5"));

    // A league with two meetings shows part 1 and hides the buttons.
    league("Two", {"X", "Y"});
    t.db.competities().goBottom();
    // The window still shows part 2 here, so the rebuild has to reset ndeelschema as well as hide
    // the buttons; otherwise a league without a second part would be read from the wrong fields.
    t.db.rebuild();
    EXPECT_EQ(w->ndeelschema, 1);
    EXPECT_TRUE(page()->halfButton(1)->isHidden());
}

TEST_F(MainWindowTest, DeleteResultKeepsTheHalfTimeScoreAndShowsTheUnplayedText)
{
    const int id = league("Eredivisie", {"Ajax", "PSV", "Feyenoord"}, {{"textschema", 5}});
    // Supplies the text the cell falls back to once its result is gone: mode 5 puts the date
    // first, which gives 04/05.
    t.db.details().append({{"competitie", id}, {"team1", 2}, {"team2", 3}, {"datum", QDate(2030, 5, 4)}});
    {
        // The inner scope ends this table before the window opens the same file.
        auto f = fileOf(id);
        f->go(2);
        // T5 and T6 are the scores against team 3 and the R fields their half-time twins. T2 is an
        // away score against team 1 with no home score beside it.
        f->replace({{"T5", "2"}, {"T6", "1"}, {"T5R", "1"}, {"T6R", "0"}, {"T2", "4"}});
    }
    open();
    EXPECT_EQ(cell(2, 3), QStringLiteral("2-1"));
    select(2, 3);
    EXPECT_TRUE(page()->deleteButton()->isEnabled());
    EXPECT_EQ(page()->homeScore()->value(), 2);
    page()->deleteButton()->click();
    EXPECT_EQ(cell(2, 3), QStringLiteral("04/05"));
    EXPECT_FALSE(page()->deleteButton()->isEnabled());
    auto file = fileOf(id);
    // The fields become empty and not 0, since 0 would count as a played match.
    EXPECT_EQ(file->row(2).str("T5"), QString());
    EXPECT_EQ(file->row(2).str("T6"), QString());
    EXPECT_EQ(file->row(2).str("T5R"), QStringLiteral("1"));
    EXPECT_EQ(file->row(2).str("T6R"), QStringLiteral("0"));
    // Only an away score stored: nothing to delete.
    select(2, 1);
    EXPECT_EQ(cell(2, 1), QStringLiteral("-4"));
    EXPECT_FALSE(page()->deleteButton()->isEnabled());
}

TEST_F(MainWindowTest, DiagonalAndTeamNameSelectNoMatch)
{
    league("Eredivisie", {"Ajax", "PSV", "Feyenoord"});
    // The club row is found by the team's name, so the name here has to equal the one in the
    // league.
    t.db.table("clubs").append({{"naam", "Ajax"}, {"website", "www.ajax.nl"}, {"email", "info@ajax.nl"},
                                {"stadion", "ArenA"}});
    open();
    select(2, 2);
    // A cell on the diagonal sets both numbers back to 0, while a team name sets the row and
    // leaves the column 0. Code that needs a match therefore has to look at xCol and not at xRow
    // alone.
    EXPECT_EQ(t.db.xRow, 0);
    EXPECT_EQ(t.db.xCol, 0);
    EXPECT_TRUE(page()->homeScore()->isHidden());
    EXPECT_TRUE(page()->clubPanel()->isHidden());

    select(1, 0);
    EXPECT_EQ(t.db.xRow, 1);
    EXPECT_EQ(t.db.xCol, 0);
    EXPECT_TRUE(page()->homeScore()->isHidden());
    EXPECT_FALSE(page()->clubPanel()->isHidden());
    EXPECT_FALSE(page()->homeLogo()->isHidden());
    // Just the end of the tool tip is compared, which leaves open what stands before the message.
    EXPECT_TRUE(page()->homeLogo()->toolTip().endsWith(QStringLiteral("Ajax not found.")));
    EXPECT_EQ(page()->clubPanel()->club().stadion, QStringLiteral("ArenA"));
    // The selected row is drawn in the selection colour, the others in the header colour.
    const QColor sel = page()->matrixModel()->index(0, 0).data(Qt::BackgroundRole).value<QColor>();
    const QColor kop = page()->matrixModel()->index(1, 0).data(Qt::BackgroundRole).value<QColor>();
    EXPECT_NE(sel, kop);
    EXPECT_EQ(page()->matrixModel()->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), sel);

    page()->clubPanel()->openWebsite();
    page()->clubPanel()->openMail();
    EXPECT_EQ(shell.opened, (QStringList{"http://www.ajax.nl", "mailto:info@ajax.nl"}));
    t.db.table("clubs").goTop();
    t.db.table("clubs").replace({{"website", "javascript:alert(1)"}, {"email", "x"}});
    // The club row was changed behind the panel; going to another team and back makes the panel
    // read it again.
    select(2, 0);
    select(1, 0);
    page()->clubPanel()->openWebsite();
    page()->clubPanel()->openMail();
    // Still the two addresses from before: neither new text passes the link rules, so nothing more
    // reached the shell.
    EXPECT_EQ(shell.opened.size(), 2);
}

TEST_F(MainWindowTest, ColumnWidthAndFontSizeAreBoundedAndStored)
{
    const int id = league("Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"}, {{"kolom", 0}, {"lettersize", 0}});
    open();
    // Looks up the league's settings row by key at every call. The seek moves the shared initfile,
    // so afterwards the table stands on this row, whatever row the window had used last.
    auto stored = [&](const char* field) {
        t.db.initfile().seek("initidx", tabledefs::initKey(id));
        return t.db.initfile().integer(field);
    };
    EXPECT_EQ(page()->columnWidth(), 30);
    // Width goes down by 5 a step to a lower bound of 15: 30, 25, 20, 15, 15. Three steps count,
    // each taking 4 * 5 = 20 pixels off the grid, which ends at 267 - 60 = 207.
    for (int i = 0; i < 4; ++i)
        page()->reduceColumns();
    EXPECT_EQ(page()->columnWidth(), 15);
    EXPECT_EQ(page()->grid()->width(), 4 * 31 + 143 - 3 * 20);
    EXPECT_EQ(stored("kolom"), 15);
    // Goes back to the standard width in one step and stores it, so 15 does not return at the next
    // layout.
    page()->restoreColumns();
    EXPECT_EQ(page()->columnWidth(), 30);
    EXPECT_EQ(stored("kolom"), 30);
    page()->enlargeColumns();
    EXPECT_EQ(page()->columnWidth(), 35);
    EXPECT_EQ(page()->grid()->width(), 4 * 36 + 143);
    EXPECT_EQ(stored("kolom"), 35);

    EXPECT_EQ(page()->fontSize(), 8);
    // Three steps up from 8 stop at 9, and five steps down stop at 6. The bounded value is the one
    // stored.
    for (int i = 0; i < 3; ++i)
        page()->largerFont();
    EXPECT_EQ(page()->fontSize(), 9);
    for (int i = 0; i < 5; ++i)
        page()->smallerFont();
    EXPECT_EQ(page()->fontSize(), 6);
    EXPECT_EQ(stored("lettersize"), 6);
    EXPECT_EQ(page()->matrixModel()->index(0, 1).data(Qt::FontRole).value<QFont>().pointSize(), 6);

    // The next layout uses the stored values.
    t.db.rebuild();
    EXPECT_EQ(page()->columnWidth(), 35);
    EXPECT_EQ(page()->fontSize(), 6);
}

TEST_F(MainWindowTest, WideGridDoesNotGrow)
{
    QStringList teams;
    for (int i = 1; i <= 24; ++i)
        teams << QStringLiteral("Team %1").arg(i);
    league("Big", teams, {{"kolom", 30}});
    open();
    // The grid is 24 * 31 + 143 = 887 pixels wide. One more step would add 24 * 5 = 120 and make
    // 1007, more than the window's 928, so the width stays 30.
    EXPECT_EQ(page()->grid()->width(), 24 * 31 + 143);
    page()->enlargeColumns();
    EXPECT_EQ(page()->columnWidth(), 30);
}

TEST_F(MainWindowTest, ModalDialogCloseReactivatesTheShownPage)
{
    league("Eredivisie", {"Ajax", "PSV", "Feyenoord"});
    open();
    int activations = 0;
    // Counts activations of any page, because the last part of the test is about another page than
    // the results.
    QObject::connect(w.get(), &MainWindow::pageActivated, [&](int) { ++activations; });

    // What the handler stores after its dialog is in place when the page activates.
    asHandler([&] {
        runDialog(w.get());
        // Still 0 although the dialog has closed: the activation waits until the whole handler has
        // returned, which is what lets the next line set extrascherm in time.
        EXPECT_EQ(activations, 0);
        t.db.extrascherm = true;
    });
    EXPECT_EQ(activations, 1);
    // The activation has used extrascherm: it opened the panel and cleared the flag, so one
    // request opens it once.
    EXPECT_TRUE(page()->extraPanelOpen());
    EXPECT_FALSE(t.db.extrascherm);

    // A message box is no dialog of its own: the extra-match list stays as it is.
    asHandler([&] {
        // QMessageBox is itself a QDialog, so the window has to tell the two apart; otherwise the
        // count would go to 2 here.
        QMessageBox box(QMessageBox::Information, "t", "x", QMessageBox::Ok, w.get());
        QTimer::singleShot(0, &box, &QMessageBox::accept);
        box.exec();
    });
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(page()->extraPanelOpen());

    // The shown page, whichever it is.
    w->pageFrame()->setCurrentIndex(MainWindow::Settings);
    // Taken after the page switch, since switching may count as an activation of its own.
    const int before = activations;
    asHandler([&] { runDialog(w.get()); });
    EXPECT_EQ(activations, before + 1);
}

TEST_F(MainWindowTest, LeavingTheResultsPageClearsTheSelection)
{
    league("Eredivisie", {"Ajax", "PSV", "Feyenoord"});
    open();
    select(1, 3);
    EXPECT_EQ(t.db.xCol, 3);
    w->pageFrame()->setCurrentIndex(MainWindow::History);
    // Checked before coming back: the selection is dropped on leaving, so a match picked here does
    // not stay in the shared context while another page is shown.
    EXPECT_EQ(t.db.xRow, 0);
    EXPECT_EQ(t.db.xCol, 0);
    w->pageFrame()->setCurrentIndex(MainWindow::Results);
    EXPECT_TRUE(page()->homeScore()->isHidden());
    EXPECT_EQ(t.db.xRow, 0);
}

TEST_F(MainWindowTest, ExtraMatchRoundTripThroughTheMatchDetails)
{
    const int id = league("Eredivisie", {"Ajax", "PSV", "Feyenoord"});
    // Extra matches hold their teams by name, so a club outside the league can take part. The
    // number is in teller, and the scores are text, three characters wide.
    t.db.table("extra").append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "Real Madrid"}, {"teller", 5},
                                {"datum", QDate(2023, 8, 1)}, {"uitslag1", "  2"}, {"uitslag2", "  2"}});
    open();
    QList<int> modes;
    int shownNumber = -1;
    // Plays the match details screen: it notes the mode and the number it finds in xRow, then
    // opens and closes a modal dialog so that the window goes through its re-activation.
    w->detail = [&](int mode) {
        modes << mode;
        shownNumber = t.db.xRow;
        runDialog(w.get());
    };
    page()->extraButton()->click();
    ASSERT_TRUE(page()->extraPanelOpen());
    EXPECT_TRUE(page()->grid()->isHidden());
    ExtraMatchWidget* panel = page()->extraPanel();
    ASSERT_EQ(panel->model()->rowCount(), 1);
    EXPECT_EQ(panel->model()->index(0, 1).data().toString(), QStringLiteral("Ajax"));
    EXPECT_EQ(panel->model()->index(0, 2).data().toString(), QStringLiteral("2"));

    // The panel selects by record number, which need not equal the row in the list, so the model
    // is asked for it.
    panel->selectRecord(panel->model()->recNo(0));
    EXPECT_FALSE(page()->homeScore()->isHidden());
    EXPECT_EQ(page()->homeScore()->value(), 2);
    EXPECT_TRUE(page()->detailsButton()->isEnabled());
    asHandler([&] { page()->detailsButton()->click(); });
    EXPECT_EQ(modes, QList<int>{9});
    // For an extra match xRow carries the match's own number, here 5 from teller, and not a home
    // team; xCol stays 0.
    EXPECT_EQ(shownNumber, 5);
    EXPECT_EQ(t.db.xCol, 0);
    // The panel has to survive the re-activation after the dialog, with the flag that asks for it
    // cleared again.
    EXPECT_TRUE(page()->extraPanelOpen());
    EXPECT_FALSE(t.db.extrascherm);

    // A result confirmed in the panel goes to the extra match, right-aligned.
    panel->selectRecord(panel->model()->recNo(0));
    page()->homeScore()->setValue(3);
    page()->awayScore()->setValue(12);
    page()->confirmButton()->click();
    t.db.table("extra").goTop();
    EXPECT_EQ(t.db.table("extra").str("uitslag1"), QStringLiteral("  3"));
    EXPECT_EQ(t.db.table("extra").str("uitslag2"), QStringLiteral(" 12"));

    // Closing the panel brings the matrix back.
    page()->extraButton()->click();
    EXPECT_FALSE(page()->extraPanelOpen());
    EXPECT_FALSE(page()->grid()->isHidden());
}

TEST_F(MainWindowTest, ExtraMatchesAddedAndDeletedInThePanel)
{
    const int id = league("Eredivisie", {"Ajax", "PSV", "Feyenoord"});
    open();
    page()->extraButton()->click();
    ExtraMatchWidget* panel = page()->extraPanel();
    EXPECT_EQ(panel->homeTeams()->count(), 3);
    // The same index in both boxes picks the same team, which addMatch() must refuse.
    panel->homeTeams()->setCurrentIndex(1);
    panel->awayTeams()->setCurrentIndex(1);
    panel->addMatch();  // the same team twice: nothing
    EXPECT_EQ(panel->model()->rowCount(), 0);
    panel->awayTeams()->setCurrentIndex(2);
    panel->addMatch();
    // Free input replaces the boxes by text fields, so that clubs outside the league can be
    // entered.
    panel->freeInput()->setChecked(true);
    EXPECT_TRUE(panel->homeTeams()->isHidden());
    panel->homeText()->setText("Celtic");
    panel->addMatch();  // away name empty: nothing
    panel->awayText()->setText("Rangers");
    panel->addMatch();
    ASSERT_EQ(panel->model()->rowCount(), 2);
    // The two refused calls used up no number: the stored matches have 1 and 2.
    EXPECT_EQ(extra::numbersInUse(t.db, id), (QList<int>{1, 2}));

    // A right click deletes the match under the pointer after asking, No being the default.
    const int celticRow = panel->model()->index(0, 1).data().toString() == "Celtic" ? 0 : 1;
    // The prompter takes its answers from this list. After No both matches remain; after Yes just
    // the one named in the question goes, and the panel stays open.
    t.prompter.answers = {false};
    panel->deleteMatchAt(celticRow);
    EXPECT_EQ(panel->model()->rowCount(), 2);
    EXPECT_TRUE(t.prompter.lastText().contains("Celtic - Rangers"));
    t.prompter.answers = {true};
    panel->deleteMatchAt(celticRow);
    ASSERT_EQ(panel->model()->rowCount(), 1);
    EXPECT_EQ(panel->model()->index(0, 1).data().toString(), QStringLiteral("PSV"));
    EXPECT_TRUE(page()->extraPanelOpen());
}

TEST_F(MainWindowTest, LeagueInformationIsStoredInTheLeaguesRow)
{
    const int id = league("Eredivisie", {"Ajax", "PSV"});
    open();
    page()->extraButton()->click();
    page()->extraPanel()->infoBox()->setPlainText("Promotion via play-offs");
    page()->extraButton()->click();  // closing the panel leaves the box
    // initfile may stand on another row by now, so the league's row is looked up by its key before
    // reading.
    t.db.initfile().seek("initidx", tabledefs::initKey(id));
    EXPECT_EQ(t.db.initfile().str("stylesheet"), QStringLiteral("Promotion via play-offs"));
    t.db.goProgramRow();
    // The program-wide row is in the same table and has the same field, so a write on the wrong
    // row would show up here.
    EXPECT_NE(t.db.initfile().str("stylesheet"), QStringLiteral("Promotion via play-offs"));
}

TEST_F(MainWindowTest, EmptyListHidesTheControlsAndDisablesTheLeagueCommands)
{
    open();
    // Both commands get an empty handler, so that the missing league alone decides: Html needs one
    // and NewLeague does not. Schedule gets no handler and is disabled for that reason.
    w->setCommand(MainWindow::Command::Html, [] {});
    w->setCommand(MainWindow::Command::NewLeague, [] {});
    t.db.rebuild();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(":: Korvel Tabulon ::"));
    EXPECT_EQ(t.db.nAantalTeams, 0);
    EXPECT_TRUE(page()->grid()->isHidden());
    EXPECT_TRUE(page()->extraButton()->isHidden());
    EXPECT_FALSE(w->toolButton(MainWindow::Command::Html)->isEnabled());
    EXPECT_TRUE(w->toolButton(MainWindow::Command::NewLeague)->isEnabled());
    EXPECT_FALSE(w->toolButton(MainWindow::Command::Schedule)->isEnabled());  // no handler yet
    w->pageFrame()->setCurrentIndex(MainWindow::Settings);
    // Tab 1 holds the settings of the current league. Without a league it is switched off and tab
    // 0 is shown.
    EXPECT_FALSE(w->subPages(MainWindow::Settings)->isTabEnabled(1));
    EXPECT_EQ(w->subPages(MainWindow::Settings)->currentIndex(), 0);
    EXPECT_TRUE(w->subPages(MainWindow::LeagueTable)->isHidden());

    // The window does not have to be reopened for the first league: putting the list on it and
    // rebuilding brings the controls back.
    league("Eredivisie", {"Ajax", "PSV"});
    t.db.competities().goTop();
    t.db.rebuild();
    EXPECT_TRUE(w->subPages(MainWindow::Settings)->isTabEnabled(1));
    w->pageFrame()->setCurrentIndex(MainWindow::Results);
    EXPECT_TRUE(w->toolButton(MainWindow::Command::Html)->isEnabled());
    EXPECT_FALSE(page()->grid()->isHidden());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(":: Korvel Tabulon :: Eredivisie ::"));
}

TEST_F(MainWindowTest, ArchiveCaption)
{
    league("Oud", {"A", "B"}, {});
    testdb::createLeague(t.db, "Archived league", {"C", "D"}, true);
    open();
    openarchief(t.db);
    EXPECT_TRUE(t.db.bArchief);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(":: Korvel Tabulon :: Archived league [Archive] ::"));
    EXPECT_EQ(page()->matrixModel()->rowCount(), 2);
    // Both leagues have two teams, so the row count could not tell the lists apart; this name
    // comes from the archived league.
    EXPECT_EQ(cell(1, 0), QStringLiteral("C"));
}

TEST_F(MainWindowTest, NewTranslationsNoticeFollowsTheLanguageSwitch)
{
    league("Eredivisie", {"Ajax", "PSV"});
    // An empty mytaal is a text without a translation. The notice stays hidden at first all the
    // same, because it also needs the language switch, set below.
    t.db.table("talen").append({{"engels", "Something new"}, {"mytaal", ""}});
    open();
    EXPECT_TRUE(w->translationsNotice()->isHidden());
    t.db.mijntaal = 1;
    // Setting mijntaal does not show the notice by itself; the check is made when the window is
    // activated.
    w->windowActivated();
    EXPECT_FALSE(w->translationsNotice()->isHidden());
    t.db.table("talen").scan([](const dbf::Row&) {});
    dbf::Table& talen = t.db.table("talen");
    // Fills each record and not just the one added above, so that no untranslated text is left to
    // keep the notice up.
    for (int r : talen.records())
        talen.setValues(r, {{talen.fieldIndex("mytaal"), "x"}});
    w->windowActivated();
    EXPECT_TRUE(w->translationsNotice()->isHidden());
}

TEST_F(MainWindowTest, CompactLayoutHidesFourButtons)
{
    league("Eredivisie", {"Ajax", "PSV"});
    open();
    EXPECT_FALSE(w->toolButton(MainWindow::Command::Archive)->isHidden());
    // buttontext is read from the program-wide row, so initfile is put there before the write; on
    // a league's row the change would go to that league.
    t.db.goProgramRow();
    t.db.initfile().replace("buttontext", 2);
    w->tekstknoppen();
    // The central area shrinks from 646 to 556 pixels, and the page tabs move to the left side.
    EXPECT_EQ(w->centralWidget()->height(), 556);
    EXPECT_EQ(w->pageFrame()->size(), QSize(922, 526));
    EXPECT_EQ(w->pageFrame()->tabPosition(), QTabWidget::West);
    for (auto c : {MainWindow::Command::ExportFileByFtp, MainWindow::Command::ImportExportfileByFtp,
                   MainWindow::Command::Archive, MainWindow::Command::SearchMatches})
        EXPECT_TRUE(w->toolButton(c)->isHidden());
    EXPECT_FALSE(w->toolButton(MainWindow::Command::NewLeague)->isHidden());
    EXPECT_EQ(w->toolButton(MainWindow::Command::NewLeague)->width(), 24);
}

TEST_F(MainWindowTest, KindOfAnExtraMatchFromThePickList)
{
    const int id = league("Eredivisie", {"Ajax", "PSV"});
    t.db.table("extra").append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "Celtic"}, {"teller", 1},
                                {"soort", "Cup"}});
    open();
    QStringList asked;
    // Plays the pick list: it notes the mode and the current kind and returns the choice.
    // extrascherm must already be set during the call, because a dialog closed in here would
    // re-activate the page, and that flag is what opens the panel again.
    w->onderhoud = [&](int mode, const QString& current) {
        asked << QString::number(mode) + ":" + current;
        EXPECT_TRUE(t.db.extrascherm);
        return QStringLiteral("Friendly");
    };
    page()->extraButton()->click();
    ExtraMatchWidget* panel = page()->extraPanel();
    panel->selectRecord(panel->model()->recNo(0));
    EXPECT_FALSE(panel->kindBox()->isHidden());
    EXPECT_EQ(panel->kindBox()->text(), QStringLiteral("Cup"));
    t.prompter.answers = {false};
    panel->chooseKind();  // "Overwrite?" No: the kind stays
    // The list was asked and answered before the question about overwriting, so the No has to
    // throw away a choice already made.
    EXPECT_EQ(asked, QStringList{"4:Cup"});
    EXPECT_EQ(t.prompter.messages.last().title, QStringLiteral("Overwrite"));
    t.db.table("extra").goTop();
    EXPECT_EQ(t.db.table("extra").str("soort"), QStringLiteral("Cup"));
    t.prompter.answers = {true};
    panel->chooseKind();
    t.db.table("extra").goTop();
    EXPECT_EQ(t.db.table("extra").str("soort"), QStringLiteral("Friendly"));
    // The panel's own list must show the new kind as well as the stored row, with no rebuild in
    // between.
    EXPECT_EQ(panel->model()->index(0, 5).data().toString(), QStringLiteral("Friendly"));
}

TEST_F(MainWindowTest, ExtraButtonWarnsOfOverdueAndTooManyExtraMatches)
{
    const int id = league("Eredivisie", {"Ajax", "PSV"});
    dbf::Table& e = t.db.table("extra");
    // The date has passed and no score is stored, which makes this match overdue.
    e.append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "Celtic"}, {"teller", 1}, {"datum", QDate(2020, 1, 1)}});
    // team1 1 with team2 0 is the pair that xRow and xCol form for extra match 1.
    t.db.details().append({{"competitie", id}, {"team1", 1}, {"team2", 0}});
    open();
    EXPECT_TRUE(page()->extraButton()->font().bold());
    // One overdue match makes the button bold but brings no message; that is kept for too many
    // matches.
    EXPECT_TRUE(t.prompter.messages.isEmpty());

    // Adds 99 rows to the one above, 100 in all. Numbers end at 99, so the last row gets 0, the
    // value for no free number.
    for (int n = 2; n <= 100; ++n)
        e.append({{"competitie", id}, {"team1", "A"}, {"team2", "B"}, {"teller", n > 99 ? 0 : n}});
    t.db.rebuild();
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_EQ(t.prompter.messages.first().text,
              QStringLiteral("Maximum of 100 extra matches per league!\nYou must delete some extra matches first!"));
    EXPECT_EQ(t.prompter.messages.first().icon, Prompter::Icon::Exclamation);
    // Both causes are removed: the overdue match gets a score, and the last row is deleted so that
    // 99 matches remain. The other rows have no date and cannot be overdue.
    e.setValues(1, {{e.fieldIndex("uitslag1"), "1"}});
    e.go(e.recCount());
    e.deleteRecord();
    t.db.rebuild();
    EXPECT_FALSE(page()->extraButton()->font().bold());
}
