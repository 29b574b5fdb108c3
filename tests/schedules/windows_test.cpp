// The four match-schedule dialogs opened from the main window's menu, in English and in Dutch;
// what they store shows in the main window once they have closed. With SCHEDULES_SHOTS set to a
// folder, each dialog is saved there as a picture.
#include "schedules/rondedialog.h"
#include "schedules/wedstrijdschemadialog.h"
#include "schedules/uitslagendialog.h"
#include "schedules/wedstrijdschemasdialog.h"
#include "schedules/wijzigdatadialog.h"

#include "base/datetext.h"
#include "data/database.h"
#include "data/schedule.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/resultsmatrix.h"
#include "fakes.h"
#include "testdb.h"

#include <QFile>
#include <QTableWidget>
#include <QTreeWidget>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Runs `act` on the modal dialog once it is up, saving a picture of it first.
void onDialog(const QString& shot, const std::function<void(QWidget*)>& act)
{
    // Call this before the action that opens the dialog. The timer can only fire once an event
    // loop runs, and that is the loop the modal dialog starts while trigger() waits for it. The
    // name and the action are captured by copy because onDialog has returned by then.
    QTimer::singleShot(0, [shot, act] {
        QWidget* dlg = nullptr;
        // Waits at most 200 times 10 ms, about two seconds, for a modal window to come up.
        for (int i = 0; i < 200 && !dlg; ++i) {
            QTest::qWait(10);
            dlg = QApplication::activeModalWidget();
        }
        // A failed ASSERT leaves only this lambda, not the test body, so `act` is skipped and the
        // test goes on after the dialog.
        ASSERT_NE(dlg, nullptr) << shot.toStdString();
        const QString folder = qEnvironmentVariable("SCHEDULES_SHOTS");
        if (!folder.isEmpty()) {
            QTest::qWait(50);
            dlg->grab().save(folder + "/" + shot + ".png");
        }
        // `act` has to end with the dialog closed, otherwise the trigger() that opened it does not
        // return.
        act(dlg);
    });
}

void settle()
{
    // Twenty rounds of at least 5 ms, so that work queued by one event for a later one is also
    // done before the checks.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

class ScheduleWindows : public ::testing::TestWithParam<int> {};

}  // namespace

// The steps build on each other and can't be reordered freely: the result entered first makes 1-4
// a played match, and the date given to round 1 is the one the date dialog later looks for.
TEST_P(ScheduleWindows, EachDialogOpensFromTheMenuAndItsChangeShowsAfterItCloses)
{
    const int language = GetParam();
    testdb::TestDb t({.translations = true});
    ASSERT_TRUE(t.ok);
    Database& db = t.db;
    db.mijntaal = language;
    const QString lang = language ? "nl" : "en";
    // The matrix shows an unplayed match's date (textschema 3).
    const int id = testdb::createLeague(db, "Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"}, false,
                                        {{"schemanr", 4}, {"textschema", 3}});
    testdb::openLeague(db, id);
    schemastart(db);

    MainWindow w(db);
    using C = MainWindow::Command;
    // The test supplies the handlers itself. They capture the database and the window by
    // reference, and both live until the end of the test body.
    w.setCommand(C::ApplySchedule, [&] { ronde(db, &w); });
    w.setCommand(C::InputResults, [&] { uitslagen(db, &w); });
    w.setCommand(C::MatchSchedules, [&] { wedstrijdschemas(db, &w); });
    w.setCommand(C::EditDates, [&] { wijzigdata(db, &w); });
    w.show();
    settle();
    w.updateMenuStates();
    for (C c : {C::ApplySchedule, C::InputResults, C::MatchSchedules, C::EditDates})
        EXPECT_TRUE(w.menuEntry(c)->isEnabled());

    // Reads the table anew on each call, so it sees what the window put there after the last
    // dialog closed. The home team is the row and the away team picks the column.
    const auto cell = [&](int home, int away) {
        return db.table("cursor1").row(home).str(matrix::cursorField(away)).trimmed();
    };

    // Results per round: round 1 holds 1-4 and 2-3 (template 4); 3-1 for the first.
    onDialog("uitslagen_" + lang, [](QWidget* dlg) {
        auto* d = static_cast<UitslagenDialog*>(dlg);
        d->slotControls(1).homeScore->setValue(3);
        d->slotControls(1).awayScore->setValue(1);
        dlg->close();
    });
    w.menuEntry(C::InputResults)->trigger();
    settle();
    // Row 1 is home team 1, and T7 and T8 hold the home and away score against team 4. A score is
    // stored right-aligned in three characters, so 3 becomes two spaces and "3".
    EXPECT_EQ(db.sfile().row(1).str("T7"), "  3");
    // The dialog holds this table exclusively while it is open and has to give that up on closing.
    EXPECT_FALSE(db.sfile().isExclusive());
    EXPECT_TRUE(cell(1, 4).startsWith("3")) << cell(1, 4).toStdString();

    // Round assignment: a date for round 1.
    const QDate day(2030, 9, 1);
    // The captures by reference hold because trigger() below returns only after this has run,
    // while `day`, `lang` and `db` still exist.
    onDialog("ronde_" + lang, [&](QWidget* dlg) {
        auto* d = static_cast<RondeDialog*>(dlg);
        d->pages()->setCurrentIndex(0);
        d->kickoffBox(1)->setText("14:30");
        d->dateBox(1)->setText(datetext::longText(db, day));
        d->applyPeriod()->setChecked(true);
        const QString folder = qEnvironmentVariable("SCHEDULES_SHOTS");
        if (!folder.isEmpty()) {
            // onDialog has already saved the dialog as it opened; this adds the pages with index 1
            // and 2. It has to come before the click on OK, which ends the dialog.
            for (int p = 1; p <= 2; ++p) {
                d->pages()->setCurrentIndex(p);
                QTest::qWait(50);
                d->grab().save(folder + "/ronde_" + lang + "_" + QString::number(p) + ".png");
            }
        }
        d->okButton()->click();
    });
    w.menuEntry(C::ApplySchedule)->trigger();
    settle();
    // seek() puts the table on the match, and the read after it uses that current record, so a
    // failed seek must stop the test. The date is checked on one match of round 1 and the kick-off
    // time on the other.
    ASSERT_TRUE(db.details().seek("detidx", tabledefs::matchKey(id, 2, 3)));
    EXPECT_EQ(db.details().date("datum"), day);
    ASSERT_TRUE(db.details().seek("detidx", tabledefs::matchKey(id, 1, 4)));
    // The time is stored without its colon: "14:30" becomes "1430".
    EXPECT_EQ(db.details().str("aanvang"), "1430");

    // Changing the date: the match of 2-3 moves a week; the matrix shows the unplayed match's
    // new date.
    const QDate later = day.addDays(7);
    // 1 September 2030 is replaced by 8 September 2030. Both dates are entered as text in the long
    // form.
    onDialog("wijzigdata_" + lang, [&](QWidget* dlg) {
        auto* d = static_cast<WijzigdataDialog*>(dlg);
        d->oldDateBox()->setText(datetext::longText(db, day));
        d->newDateBox()->setText(datetext::longText(db, later));
        d->okButton()->click();
    });
    w.menuEntry(C::EditDates)->trigger();
    settle();
    // The key consists of league, home team and away team, so the match is found under the same
    // key after its date has changed.
    ASSERT_TRUE(db.details().seek("detidx", tabledefs::matchKey(id, 2, 3)));
    EXPECT_EQ(db.details().date("datum"), later);
    // 2-3 is used because it has no result. The cell of 1-4 starts with its score by now.
    EXPECT_EQ(cell(2, 3), datetext::shortText(later, datetext::programFormat(db)));
    if (!qEnvironmentVariable("SCHEDULES_SHOTS").isEmpty())
        w.grab().save(qEnvironmentVariable("SCHEDULES_SHOTS") + "/main_" + lang + ".png");

    // The templates list.
    onDialog("wedstrijdschemas_" + lang, [](QWidget* dlg) { dlg->close(); });
    w.menuEntry(C::MatchSchedules)->trigger();
    settle();
}

// 0 runs the test in English and 1 in Dutch.
INSTANTIATE_TEST_SUITE_P(Languages, ScheduleWindows, ::testing::Values(0, 1));

TEST(TemplateDialogs, AFileIsCheckedOnOpeningAndImportedUnderItsNameThenShownReadOnly)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    ScriptedChooser chooser;
    t.db.chooser = &chooser;
    const QString good = t.tmp.filePath("Vier.CSV");
    const QString bad = t.tmp.filePath("komma.csv");
    {
        // The inner block closes both files at its end, which writes out their buffers before the
        // dialog reads them.
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line is round;home;away. Four teams meeting once give 3 rounds of 2 matches, so 6
        // lines.
        f.write("1;1;4\r\n1;2;3\r\n2;3;1\r\n2;4;2\r\n3;3;4\r\n3;1;2\r\n");
        QFile g(bad);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // The same kind of line with commas instead of semicolons, which has to be refused.
        g.write("1,1,4\r\n");
    }
    WedstrijdschemasDialog dlg(t.db);
    dlg.show();
    EXPECT_FALSE(dlg.importButton()->isEnabled());
    // The chooser hands out one file per request: the first openFile() gets the comma file, the
    // second the good one.
    chooser.files = {bad, good};
    dlg.openFile();
    EXPECT_EQ(t.prompter.messages.last().title, "Error (1)");
    EXPECT_FALSE(dlg.importfileOK());
    dlg.openFile();
    EXPECT_TRUE(dlg.importfileOK());
    EXPECT_EQ(dlg.teamsBox()->text(), "4");
    EXPECT_EQ(dlg.roundsBox()->text(), "3");
    EXPECT_EQ(dlg.fileBox()->text(), good.toLower());
    EXPECT_FALSE(dlg.importButton()->isEnabled());  // no name yet
    // A name of nothing but spaces counts as no name.
    dlg.nameBox()->setText("   ");
    EXPECT_FALSE(dlg.importButton()->isEnabled());
    dlg.nameBox()->setText("Halve competitie");
    ASSERT_TRUE(dlg.importButton()->isEnabled());
    dlg.importButton()->click();
    EXPECT_FALSE(dlg.importButton()->isEnabled());
    EXPECT_EQ(dlg.list()->topLevelItemCount(), 13);
    EXPECT_EQ(dlg.list()->currentItem()->text(1), "Halve competitie");

    // 50 is the number the imported template was stored under. Grid row 2 is the third line of the
    // file, 2;3;1.
    WedstrijdschemaDialog view(t.db, 50);
    view.show();
    ASSERT_EQ(view.grid()->rowCount(), 6);
    EXPECT_EQ(view.grid()->item(2, 0)->text(), "2");
    EXPECT_EQ(view.grid()->item(2, 1)->text(), "3");
    EXPECT_EQ(view.grid()->item(2, 2)->text(), "1");
    const QString folder = qEnvironmentVariable("SCHEDULES_SHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(50);
        dlg.grab().save(folder + "/wedstrijdschemas_imported.png");
        view.grab().save(folder + "/wedstrijdschema.png");
    }
}

// Works on the dialog object directly, without showing it or going through the menu, and looks at
// the tables between the steps.
TEST(ResultsPerRoundDialog, EveryChangeIsStoredAndTheOpeningLeagueIsCurrentAgainOnClose)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    Database& db = t.db;
    const int other = testdb::createLeague(db, "Tweede", {"A", "B"}, false, {{"schemanr", 2}});
    testdb::createLeague(db, "Uit", {"X", "Y"}, false, {{"schema", 0}});
    const int id = testdb::createLeague(db, "Eerste", {"Ajax", "PSV", "Feyenoord", "AZ"}, false, {{"schemanr", 4}});
    // The order matters: the league opened last is the current one, which the dialog must start
    // with and return to.
    testdb::openLeague(db, other);
    schemastart(db);
    testdb::openLeague(db, id);
    schemastart(db);
    const int origRow = db.competities().recNo();

    UitslagenDialog dlg(db);
    // Stands in for the selection window, so the pick button gets its answer without a second
    // dialog.
    dlg.picker = [](const QString&) { return QString("AFG"); };
    // Leagues whose schedule is off are left out; the current one is chosen.
    ASSERT_EQ(dlg.leagueList()->count(), 2);
    EXPECT_EQ(dlg.leagueList()->currentText(), "Eerste");
    // "Eerste" is the last of the two leagues in the list, so there is no next one.
    EXPECT_FALSE(dlg.nextButton()->isEnabled());
    EXPECT_TRUE(db.sfile().isExclusive());

    const auto& s1 = dlg.slotControls(1);
    s1.homeScore->setValue(2);  // ticks the played box and stores 2-0
    EXPECT_TRUE(s1.played->isChecked());
    EXPECT_EQ(db.sfile().row(1).str("T7"), "  2");
    EXPECT_EQ(db.sfile().row(1).str("T8"), "  0");
    s1.played->click();  // unticked: both blank, the spinners keep their values
    EXPECT_EQ(db.sfile().row(1).str("T7"), "");
    EXPECT_EQ(s1.homeScore->value(), 2);
    s1.pick->click();
    EXPECT_EQ(s1.particularity->text(), "AFG");
    ASSERT_TRUE(db.details().seek("detidx", tabledefs::matchKey(id, 1, 4)));
    EXPECT_EQ(db.details().str("bijzonder"), "AFG");
    // Four teams play two matches a round, so the third slot is hidden. isVisibleTo() is needed
    // because the dialog itself is never shown, which makes isVisible() false for all its
    // controls.
    EXPECT_FALSE(dlg.slotControls(3).home->isVisibleTo(&dlg));

    // Round 3 shown, then the two-team league: its one round 3 is beyond it, the round stays.
    dlg.roundSpinner()->setValue(3);
    dlg.previousButton()->click();
    EXPECT_EQ(dlg.leagueList()->currentText(), "Tweede");
    EXPECT_EQ(dlg.roundSpinner()->value(), 3);
    // Two teams have no match in round 3, so even the first slot is hidden.
    EXPECT_FALSE(dlg.slotControls(1).home->isVisibleTo(&dlg));
    EXPECT_EQ(db.nAantalTeams, 2);

    // Closing while "Tweede" is selected must bring back all three parts of the old state: the
    // league record, the number of teams and the opened team table.
    dlg.reject();
    EXPECT_EQ(db.competities().recNo(), origRow);
    EXPECT_EQ(db.nAantalTeams, 4);
    EXPECT_EQ(db.sfile().path(), db.tablePath(QString::number(id)));
}
