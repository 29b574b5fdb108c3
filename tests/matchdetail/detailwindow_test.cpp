// The match-detail window driven through its controls.
#include "matchdetail/detailwindow.h"
#include "matchfixture.h"

#include "fakes.h"
#include "matchdetail/matchpageswidget.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using matchfixture::addPlayer;
using matchfixture::MatchTest;

namespace {

// Drives a DetailWindow through its own controls, then reads the window and the tables back to see
// what was shown and stored. The fixture gives two clubs their players and sets the grid position
// of the match, and each test builds its window once its data is in place. The window's second
// argument picks what is opened: 1 the meeting in the first part of the schedule, 2 the one in the
// second part, 9 a match from the extra table. Tests close the window with done(0), and the
// prompter keeps the text shown when an entry is refused.
class Window : public MatchTest {
protected:
    Window()
    {
        addPlayer(t.db, "Ajax", "Kees Smit");
        addPlayer(t.db, "PSV", "Piet Pels");
        // The 0 makes Arie Slaap inactive, so the player list starts with two names although three
        // players exist.
        addPlayer(t.db, "PSV", "Arie Slaap", 0);
        // Row 1 and column 2 stand for Ajax at home to PSV. The window takes its match from this
        // position, so both are set before one is built.
        t.db.xRow = 1;
        t.db.xCol = 2;
    }

    // Picks an item as a user would. A missing item fails inside this helper, which ends the
    // helper but not the test that called it.
    void choose(QComboBox* box, const QString& item)
    {
        const int i = box->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        box->setCurrentIndex(i);
        // QComboBox sends activated for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand. Without it, slots connected to activated would not run.
        emit box->activated(i);
    }
};

}  // namespace

// The two goals are entered through the boxes, and their running score is checked after closing.
// The window is on the heap so that it can be deleted before the events are read back from the
// table.
TEST_F(Window, EventsAreAddedDeletedAndScoredOnClose)
{
    auto* w = new DetailWindow(t.db, 1);
    EXPECT_EQ(w->windowTitle(), "Match details");
    EXPECT_EQ(w->pages()->count(), 6);
    EXPECT_TRUE(w->pages()->isTabEnabled(0));
    const QStringList tabs{"Goals / cards", "Matchreport", "Line-up", "Media", "History", "Poster"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(w->pages()->isTabEnabled(i));
        EXPECT_EQ(w->pages()->tabText(i), tabs[i]);
    }
    EXPECT_EQ(w->kindList()->currentText(), "Goal");
    EXPECT_EQ(w->playerList()->count(), 2);  // the active players of the two clubs
    EXPECT_FALSE(w->deleteButton()->isEnabled());
    EXPECT_TRUE(w->scoreLabel()->styleSheet().contains("192,0,0"));  // not played

    w->minuteBox()->setText("23");
    choose(w->playerList(), "Piet Pels");
    w->addButton()->click();
    w->minuteBox()->setText("61");
    choose(w->kindList(), "Own goal");
    choose(w->playerList(), "Kees Smit");
    w->addButton()->click();
    w->minuteBox()->setText("-5");  // the box holds three characters; a minus does not fit either
    w->addButton()->click();
    EXPECT_EQ(t.prompter.lastText(), "Enter a whole number from 0 to 999.");
    ASSERT_EQ(w->eventsGrid()->rowCount(), 2);
    EXPECT_EQ(w->eventsGrid()->item(0, 0)->text(), "23");
    EXPECT_EQ(w->eventsGrid()->item(1, 0)->text(), "61");

    // A third event, then deleted again once a row was moved into.
    w->minuteBox()->setText("70");
    choose(w->kindList(), "Yellow card");
    w->addButton()->click();
    ASSERT_EQ(w->eventsGrid()->rowCount(), 3);
    // The current cell goes to row 0 first, so that the step to row 2 is a real change of row.
    // Setting a cell that is already current sends no signal.
    w->eventsGrid()->setCurrentCell(0, 0);
    w->eventsGrid()->setCurrentCell(2, 0);
    EXPECT_TRUE(w->deleteButton()->isEnabled());
    w->deleteButton()->click();
    EXPECT_EQ(w->eventsGrid()->rowCount(), 2);

    w->done(0);
    delete w;
    // The match is keyed by hand with league, row and column, so the events come from the database
    // and not from the closed window.
    matchdetail::Match m;
    m.comp = id;
    m.xRow = 1;
    m.xColB = 2;
    const auto events = matchevents::events(t.db, m);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].speler, "Piet Pels");
    // Piet Pels plays for PSV, the away side, which is stored as 2. His goal makes it 0 - 1.
    EXPECT_EQ(events[0].thuisuit, 2);
    EXPECT_EQ(events[0].doelpunt, "0 - 1");
    EXPECT_EQ(events[1].soort, "B");
    // An own goal keeps the scorer's own side, 1 for Kees Smit of Ajax, but counts for the
    // opponent: 0 - 1 becomes 0 - 2 and not 1 - 1.
    EXPECT_EQ(events[1].thuisuit, 1);
    EXPECT_EQ(events[1].doelpunt, "0 - 2");
    // Closing must also leave the shared event table without a filter, or later readers would see
    // a part of its records.
    EXPECT_FALSE(t.db.dreg().hasFilter());
}

// Changes made in the grid go to the table at once, before the window closes. The test follows one
// event by its record number, because its row in the grid changes with its minute.
TEST_F(Window, ARowsKindPlayerAndMinuteAreChangedInTheList)
{
    DetailWindow w(t.db, 1);
    w.minuteBox()->setText("50");
    choose(w.playerList(), "Kees Smit");
    w.addButton()->click();
    w.minuteBox()->setText("60");
    w.addButton()->click();
    ASSERT_EQ(w.eventsGrid()->rowCount(), 2);
    // The first column carries the record number of the event as user data. It still finds the
    // event after the rows are sorted again.
    const int first = w.eventsGrid()->item(0, 0)->data(Qt::UserRole).toInt();

    w.eventsGrid()->setCurrentCell(0, 2);
    auto* kind = qobject_cast<QComboBox*>(w.eventsGrid()->cellWidget(0, 2));
    auto* player = qobject_cast<QComboBox*>(w.eventsGrid()->cellWidget(0, 5));
    ASSERT_TRUE(kind && player);
    EXPECT_EQ(w.eventsGrid()->cellWidget(1, 2), nullptr);  // only the current row has its lists
    choose(kind, "Penalty");
    EXPECT_EQ(t.db.dreg().row(first).str("soort"), "F");
    choose(player, "Piet Pels");
    EXPECT_EQ(t.db.dreg().row(first).str("speler"), "Piet Pels");
    // Choosing a player of the other club also moves the event to that club's side, here from 1 to
    // 2.
    EXPECT_EQ(t.db.dreg().row(first).integer("thuisuit"), 2);

    // A later minute moves the row; one that does not fit is refused and shown as stored.
    w.eventsGrid()->item(0, 0)->setText("70");
    // Pending events are run before the grid is read, so that work put off until after the edit is
    // done too.
    QApplication::processEvents();
    // The rows are ordered by minute: 50 stood above 60, and as 70 the same record is found in row
    // 1.
    EXPECT_EQ(w.eventsGrid()->item(1, 0)->data(Qt::UserRole).toInt(), first);
    w.eventsGrid()->item(1, 1)->setText("100");
    QApplication::processEvents();
    EXPECT_EQ(t.prompter.lastText(), "Enter a whole number from 0 to 99.");
    EXPECT_EQ(w.eventsGrid()->item(1, 1)->text(), "0");
    EXPECT_EQ(t.db.dreg().row(first).integer("minuut"), 70);
    w.done(0);
}

// Each control is tried with a value that fits, and the temperature and the round also with one
// that does not. A refused value leaves the stored field as it was.
TEST_F(Window, HeaderControlsStoreAndRefuseWhatDoesNotFit)
{
    DetailWindow w(t.db, 2);
    const int rec = w.match().detailsRec;
    // Reads the details row afresh on each call, so a check sees what the table holds at that
    // moment and not what a box displays.
    auto stored = [&](const char* field) { return t.db.details().row(rec).value(field); };

    EXPECT_FALSE(w.temperatureBox()->isEnabled());  // weather unknown
    choose(w.weatherList(), "Fog");
    EXPECT_EQ(stored("weer").toInt(), 6);
    EXPECT_TRUE(w.temperatureBox()->isEnabled());

    w.temperatureBox()->setText("-12");
    // setText does not send editingFinished, so the test sends it to stand for leaving the box.
    emit w.temperatureBox()->editingFinished();
    EXPECT_EQ(stored("temperatuu").toInt(), -12);
    // One below the lower limit of -50. The box must go back to the stored -12 and not keep the
    // refused text.
    w.temperatureBox()->setText("-51");
    emit w.temperatureBox()->editingFinished();
    EXPECT_EQ(stored("temperatuu").toInt(), -12);
    EXPECT_EQ(w.temperatureBox()->text(), "-12");
    EXPECT_EQ(t.prompter.lastText(), "Enter a whole number from -50 to 50.");

    // With five teams one rests in each round, so meeting once takes 5 rounds and meeting twice
    // 10. Round 11 is therefore the first one refused.
    w.roundBox()->setText("11");  // five teams meeting twice: rounds 0 to 10
    emit w.roundBox()->editingFinished();
    EXPECT_EQ(stored("speelronde").toInt(), 0);
    w.roundBox()->setText("10");
    emit w.roundBox()->editingFinished();
    EXPECT_EQ(stored("speelronde").toInt(), 10);

    // Half-time of the second part.
    EXPECT_FALSE(w.halfTimeDelete()->isEnabled());
    w.halfTimeHome()->setValue(3);
    w.halfTimeAway()->setValue(1);
    w.halfTimeSave()->click();
    // Opponent 2 has the fields 3 and 4 in the first part. In the second part it counts as 25 + 2
    // = 27, which gives 2 * 27 - 1 = 53 and 54. The R marks the half-time score.
    EXPECT_EQ(t.db.sfile().row(1).str("T53R"), "3");
    EXPECT_EQ(t.db.sfile().row(1).str("T54R"), "1");
    EXPECT_TRUE(w.halfTimeDelete()->isEnabled());
    w.halfTimeDelete()->click();
    EXPECT_EQ(t.db.sfile().row(1).str("T53R"), "");
    EXPECT_FALSE(w.halfTimeDelete()->isEnabled());
    w.done(0);
}

TEST_F(Window, TheManagerBoxesShowTheirNamesFromTheStart)
{
    // Team 27 is opponent 2 in the second part of the schedule, the meeting that is opened here.
    // The row must exist before the window is built, as the names are expected without any further
    // action.
    t.db.details().append({{"competitie", t.db.currentLeagueId()}, {"team1", 1}, {"team2", 27},
                           {"trainer1", "Frank van den Berg"}, {"trainer2", "Erik ten Hag"}});
    DetailWindow w(t.db, 2);
    EXPECT_EQ(w.managerBox(0)->text(), "Frank van den Berg");
    // With the cursor at 0 a name too long for its box shows its beginning and not its end.
    EXPECT_EQ(w.managerBox(0)->cursorPosition(), 0);
    EXPECT_EQ(w.managerBox(1)->text(), "Erik ten Hag");
    EXPECT_EQ(w.managerBox(1)->cursorPosition(), 0);
    w.done(0);
}

TEST_F(Window, ThePanelsAddAPlayerAndAReferee)
{
    DetailWindow w(t.db, 1);
    // A child widget counts as visible only while its window is shown, so the panel checks below
    // need this call.
    w.show();
    w.showPlayerPanel();
    EXPECT_TRUE(w.playerPanel()->isVisible());
    w.playerPanelName()->setText("Ruud Geels");
    w.playerPanelTeam()->setCurrentIndex(1);
    w.playerPanelOk()->click();
    EXPECT_FALSE(w.playerPanel()->isVisible());
    EXPECT_EQ(w.playerList()->currentText(), "Ruud Geels");

    // Inactive: stored, but not chosen under "Active".
    w.showPlayerPanel();
    w.playerPanelName()->setText("Wim Rijsbergen");
    w.playerPanelActive()->setChecked(false);
    w.playerPanelOk()->click();
    EXPECT_NE(w.playerList()->currentText(), "Wim Rijsbergen");
    EXPECT_EQ(w.playerList()->findText("Wim Rijsbergen"), -1);
    int found = 0;
    t.db.table("spelers").scan([&](const dbf::Row& r) { found += r.str("naam") == "Wim Rijsbergen"; });
    EXPECT_EQ(found, 0);  // the two clubs' active players only
    // Under the other filter the same name is found. Together with the -1 above this shows that he
    // was saved and merely kept out of the active list.
    choose(w.playerFilter(), "Inactive");
    EXPECT_GE(w.playerList()->findText("Wim Rijsbergen"), 0);

    w.showRefereePanel();
    w.refereePanelName()->setText("Dick Jol");
    w.refereePanelOk()->click();
    EXPECT_FALSE(w.refereePanel()->isVisible());
    // Confirming the panel both writes the new referee into this match's details row and selects
    // him in the list.
    EXPECT_EQ(t.db.details().row(w.match().detailsRec).str("scheids"), "Dick Jol");
    EXPECT_EQ(w.refereeList()->currentText(), "Dick Jol");
    w.done(0);
}

// An extra match has its team names and scores in a row of its own. The window must read them from
// there and write the date back to the same row.
TEST_F(Window, AnExtraMatchWindowShowsItsTeamsAndTakesItsDate)
{
    dbf::Table& extra = t.db.table("extra");
    const int rec = extra.append({{"competitie", id}, {"team1", "Ajax"}, {"team2", "Zwolle"}, {"teller", 3},
                                  {"uitslag1", "  2"}, {"uitslag2", "  1"}, {"rust1", "1"}, {"rust2", "0"}});
    // The table is put on the new row and xRow gets that row's teller, 3, before the window opens.
    extra.go(rec);
    t.db.xRow = 3;
    t.db.xCol = 0;
    {
        DetailWindow w(t.db, 9);
        // The scores are stored padded with blanks, and the label shows them trimmed.
        EXPECT_EQ(w.scoreLabel()->text(), "2 - 1");
        EXPECT_TRUE(w.halfTimeDelete()->isEnabled());
        EXPECT_EQ(w.halfTimeHome()->value(), 1);
        EXPECT_EQ(w.playerList()->count(), 1);  // Kees Smit of Ajax
        matchdetail::store(t.db, w.match(), "datum", QDate(2024, 9, 1));
        w.done(0);
    }
    EXPECT_EQ(extra.row(rec).date("datum"), QDate(2024, 9, 1));
}

// The counter reads available/lined up, so moving a player lowers one figure and raises the other:
// 2/0, 1/1, 0/2.
TEST_F(Window, TheLineupPageMovesPlayersInAndOutAndSharesTheFilter)
{
    addPlayer(t.db, "Ajax", "Anton Aap");
    addPlayer(t.db, "Ajax", "Wim Reserve", 0);
    // replace writes to the current record, so the league's own row must be current before its
    // match length is set.
    ASSERT_TRUE(t.db.goLeagueRow(id));
    t.db.initfile().replace("speeltijd", 90);
    auto* w = new DetailWindow(t.db, 1);
    LineupPage* page = w->lineupPage();
    w->pages()->setCurrentIndex(2);
    EXPECT_EQ(page->teamBox()->currentText(), "Ajax");
    ASSERT_EQ(page->availableList()->count(), 2);
    // Anton Aap was added after Kees Smit but comes first, as the list goes by name. Row 1 below
    // is therefore Kees Smit.
    EXPECT_EQ(page->availableList()->item(0)->text(), "Anton Aap");
    EXPECT_EQ(page->counter()->text(), "2/0");

    page->availableList()->setCurrentRow(1);
    page->inButton()->click();
    EXPECT_EQ(page->counter()->text(), "1/1");
    ASSERT_EQ(page->grid()->rowCount(), 1);
    EXPECT_EQ(page->grid()->item(0, 0)->text(), "Kees Smit");
    EXPECT_EQ(page->grid()->item(0, 2)->text(), "90");  // the league's match length
    page->grid()->item(0, 1)->setText("12");
    QApplication::processEvents();
    EXPECT_EQ(t.db.table("detailsspe").row(1).integer("vanmin"), 12);

    page->allInButton()->click();
    EXPECT_EQ(page->counter()->text(), "0/2");
    page->allOutButton()->click();
    EXPECT_EQ(page->counter()->text(), "2/0");

    // The other team, and the filter chosen here reaches the events page.
    choose(page->teamBox(), "PSV");
    // PSV has one active player, Piet Pels. With "Both" the inactive Arie Slaap joins him, which
    // gives 2/0.
    EXPECT_EQ(page->counter()->text(), "1/0");
    choose(page->activityBox(), "Both");
    EXPECT_EQ(page->counter()->text(), "2/0");
    EXPECT_EQ(w->playerFilter()->currentText(), "Both");
    // The filter is shared in both directions: a choice on the events page must reach the line-up
    // page as well.
    choose(w->playerFilter(), "Inactive");
    EXPECT_EQ(page->activityBox()->currentText(), "Inactive");
    w->done(0);
    delete w;
}

TEST_F(Window, TheHistoryReportAndPosterPages)
{
    // An earlier meeting: this league's own match, played 3-0.
    t.db.sfile().go(1);
    // Opponent 2 has its full-time score in fields 2 * 2 - 1 = 3 and 4 of the home team's row, so
    // this is a 3-0 win for Ajax.
    t.db.sfile().replace({{"T3", "3"}, {"T4", "0"}});
    ScriptedChooser chooser;
    RecordingShell shell;
    t.db.chooser = &chooser;
    t.db.shell = &shell;
    auto* w = new DetailWindow(t.db, 1);
    EXPECT_EQ(w->history().matches, 1);
    w->pages()->setCurrentIndex(4);
    EXPECT_EQ(w->historyPage()->figure("No. of matches", 0), "1");
    EXPECT_EQ(w->historyPage()->figure("Wins", 0), "1");
    // The second argument picks the team, 0 for home and 1 for away, so the one win counts for
    // Ajax alone.
    EXPECT_EQ(w->historyPage()->figure("Wins", 1), "0");
    EXPECT_EQ(w->historyPage()->figure("Best result", 0), "3-0");
    EXPECT_EQ(w->historyPage()->meetings()->rowCount(), 1);
    EXPECT_EQ(w->historyPage()->meetings()->item(0, 2)->text(), "3 - 0");

    // The report text is stored, the mark-up appended at its end.
    w->pages()->setCurrentIndex(1);
    w->reportPage()->editor()->setPlainText("Good match");
    w->reportPage()->markupButton(0)->click();
    EXPECT_EQ(matchdetail::value(t.db, w->match(), "tekst").toString(), "Good match<B></B>");
    // The scripted chooser answers the file dialog with this path. The report is then opened under
    // its name in small letters.
    chooser.files = {QDir(t.dataDir).filePath("Report.html")};
    w->reportPage()->globeButton()->click();
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_TRUE(shell.opened.first().endsWith("/report.html"));

    // The poster: "Save settings" keeps the options, "Undo" gives the defaults back.
    PosterPage* poster = w->posterPage();
    w->pages()->setCurrentIndex(5);
    poster->locationLine(0)->setText("De Kuip");
    chooser.files = {QDir(t.dataDir).filePath("affiche.html")};
    poster->makeButton()->click();
    // The count is still the 1 left by the report, so making the poster opened nothing.
    EXPECT_EQ(shell.opened.size(), 1);  // written only
    QFile page(QDir(t.dataDir).filePath("affiche.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("De Kuip"));
    poster::Options o = poster->options();
    o.size[poster::Players] = 33;
    poster->setOptions(o);
    poster->saveButton()->click();
    EXPECT_EQ(poster::read(t.db).size[poster::Players], 33);
    poster->undoButton()->click();
    EXPECT_EQ(poster->options(), poster::defaults());
    // Undo resets the options on the page but not the saved ones: 33 stays stored until the
    // options are saved again.
    EXPECT_EQ(poster::read(t.db).size[poster::Players], 33);
    w->done(0);
    delete w;
}
