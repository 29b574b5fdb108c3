// The window "Schedule": its dates through the clock, the week browser and the period, the
// league choice it loads, its switches, and what it writes when it closes or uploads.
#include "quickfixture.h"

#include "base/datetext.h"
#include "common/selectcompsdialog.h"
#include "quick/quickdialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace quicktest;
namespace qs = quickschedule;

namespace {

// Two leagues, of four and two teams, with the first one opened last so that it is the current
// league. A test can then see whether a choice takes in the other league. The day/month/year
// format is fixed because the tests compare dates as text.
class Window : public QuickTest {
protected:
    Window()
    {
        datetext::applyProgramFormat(db(), datetext::kDayMonthYear);
        ere = testdb::createLeague(db(), "Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"});
        cup = testdb::createLeague(db(), "Beker", {"Twente", "Vitesse"});
        testdb::openLeague(db(), ere);
    }
    // The teams are given by their number in the league, in the order of the names above:
    // match(ere, 1, 2, ...) is Ajax against PSV. The kick-off is stored as bare digits, such as
    // "1430", and may be left out.
    void match(int league, int team1, int team2, QDate d, const QString& aanvang = {})
    {
        db().details().append({{"competitie", league}, {"team1", team1}, {"team2", team2}, {"datum", d}, {"aanvang", aanvang}});
    }
    int ere = 0;
    int cup = 0;
};

}  // namespace

TEST_F(Window, OpensOnTheLatestTuesdayOfTheClock)
{
    struct Case {
        QDate today;
        QString first;
        QString last;
    } cases[] = {
        {QDate(2024, 3, 12), "12/03/2024", "18/03/2024"},  // a Tuesday
        {QDate(2024, 3, 10), "05/03/2024", "11/03/2024"},  // a Sunday
        {QDate(2024, 3, 11), "05/03/2024", "11/03/2024"},  // a Monday
    };
    for (const Case& c : cases) {
        // Has to come before the window is built, since the window takes its first day from the
        // clock when it opens.
        clock.day = c.today;
        QuickDialog d(db());
        EXPECT_EQ(d.firstLabel()->text(), c.first);
        EXPECT_EQ(d.lastLabel()->text(), c.last);
        EXPECT_EQ(d.periodList()->currentText(), "1 Week");
        EXPECT_EQ(d.andOrList()->currentText(), "And");
        EXPECT_EQ(d.setList()->currentText(), "Html");
        EXPECT_EQ(d.leagueOptions()->checkedId(), qs::kCurrentLeague);
        for (QCheckBox* on : {d.timeBox(), d.dateBox(), d.groupBox(), d.shirtsBox()})
            EXPECT_TRUE(on->isChecked()) << on->text().toStdString();
        for (QCheckBox* off : {d.myTeamsBox(), d.shortNamesBox(), d.extraBox()})
            EXPECT_FALSE(off->isChecked()) << off->text().toStdString();
        // Closing writes quick.ini, which the window of the next round reads. The defaults must
        // therefore survive being saved and loaded as well.
        d.reject();
    }
}

TEST_F(Window, TheWeekBrowserThePeriodAndTheList)
{
    clock.day = QDate(2024, 3, 12);
    // One match in the first week, one in the second and one in the other league, so that the row
    // count tells which filter is at work: 1 for one week, 2 for two weeks, 3 with all leagues.
    match(ere, 1, 2, QDate(2024, 3, 12), "1430");
    match(ere, 3, 4, QDate(2024, 3, 20), "2000");
    match(cup, 1, 2, QDate(2024, 3, 12));
    QuickDialog d(db());
    ASSERT_EQ(d.list()->rowCount(), 1);
    EXPECT_EQ(d.list()->item(0, 0)->text(), "14:30");
    EXPECT_EQ(d.list()->item(0, 1)->text(), "Tu 12/03/2024");
    EXPECT_EQ(d.list()->item(0, 2)->text(), "Ajax");
    EXPECT_EQ(d.list()->item(0, 3)->text(), " - ");
    EXPECT_EQ(d.list()->item(0, 0)->background().color(), QColor(Qt::white));

    d.nextButton()->click();
    EXPECT_EQ(d.firstDay(), QDate(2024, 3, 19));
    EXPECT_EQ(d.lastDay(), QDate(2024, 3, 25));
    ASSERT_EQ(d.list()->rowCount(), 1);
    EXPECT_EQ(d.list()->item(0, 2)->text(), "Feyenoord");
    d.previousButton()->click();
    d.periodList()->setCurrentIndex(1);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice made by the user,
    // so the test sends it. Index 1 is "2 Weeks": 12 March plus 13 days is 25 March.
    emit d.periodList()->activated(1);
    EXPECT_EQ(d.lastDay(), QDate(2024, 3, 25));
    EXPECT_EQ(d.list()->rowCount(), 2);

    // The box starts checked, so this click switches it off. The column is hidden, not removed,
    // and the other column numbers stay the same.
    d.timeBox()->click();
    EXPECT_TRUE(d.list()->isColumnHidden(0));
    EXPECT_FALSE(d.list()->isColumnHidden(1));
    d.dateBox()->click();
    EXPECT_TRUE(d.list()->isColumnHidden(1));

    d.leagueOptions()->button(qs::kAllLeagues)->click();
    EXPECT_EQ(d.list()->rowCount(), 3);
    d.reject();
}

TEST_F(Window, OwnTeamRowsAreColouredAndTheWordsBoxChoosesSelection)
{
    clock.day = QDate(2024, 3, 12);
    // Record 2 of the open league's teams is PSV.
    db().sfile().go(2);
    db().sfile().replace("myteam", 1);
    match(ere, 1, 2, QDate(2024, 3, 13));
    match(ere, 3, 4, QDate(2024, 3, 13));
    match(cup, 1, 2, QDate(2024, 3, 14));
    QuickDialog d(db());
    d.show();
    ASSERT_EQ(d.list()->rowCount(), 2);
    // PSV plays away here, yet the home cell is coloured too: the mark belongs to the match and
    // not to the team's own cell.
    EXPECT_EQ(d.list()->item(0, 2)->background().color(), QColor(224, 210, 121));
    EXPECT_EQ(d.list()->item(1, 4)->background().color(), QColor(Qt::white));
    d.myTeamsBox()->click();
    EXPECT_EQ(d.list()->rowCount(), 1);
    d.myTeamsBox()->click();

    d.wordsBox()->setFocus();
    // The focus change must be handled before the check, because entering the words box is what
    // switches the league choice to the selection.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.leagueOptions()->checkedId(), qs::kSelection);
    // Part of a word in lower case is enough to find "Beker".
    d.wordsBox()->setText("bek");
    ASSERT_EQ(d.list()->rowCount(), 1);
    EXPECT_EQ(d.list()->item(0, 2)->text(), "Twente");
    d.reject();
}

TEST_F(Window, ClosingWritesQuickIniAndOpeningReadsIt)
{
    clock.day = QDate(2024, 3, 12);
    // Written before the window opens, so that "Cup" is in its list of sets. The first line of
    // such a file is the league choice; 2 means all leagues.
    write("data/Cup.ini", "2\r\n");
    {
        QuickDialog d(db());
        d.periodList()->setCurrentIndex(6);
        emit d.periodList()->activated(6);
        d.extraBox()->click();
        d.shirtsBox()->click();
        d.reject();
    }
    // In order: period 7, set position 2, own teams 0, time 1, shirts 0, date 1, grouping 1, short
    // names 0, extra matches 1. Both positions count from 1, so list index 6 is written as 7, and
    // "Html", which follows "Cup", is 2.
    EXPECT_EQ(readAll(qs::quickIniPath(db())), QByteArray("7\r\n2\r\n0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n"));

    QuickDialog d(db());
    EXPECT_EQ(d.periodList()->currentIndex(), 6);
    // The seventh period ends 90 days after the first day.
    EXPECT_EQ(d.lastDay(), QDate(2024, 3, 12).addDays(90));
    EXPECT_TRUE(d.extraBox()->isChecked());
    EXPECT_FALSE(d.shirtsBox()->isChecked());
    EXPECT_EQ(d.setList()->currentText(), "Html");

    // Choosing a set reloads the league choice from its file.
    const int cupEntry = d.setList()->findText("Cup");
    ASSERT_GE(cupEntry, 0);
    d.chooseSet(cupEntry);
    EXPECT_EQ(d.leagueOptions()->checkedId(), qs::kAllLeagues);
    EXPECT_EQ(d.bestand1, t.dataDir + "/Cup.ini");
    d.reject();
}

TEST_F(Window, UploadAfterACancelledSaveHasNothingToSend)
{
    clock.day = QDate(2024, 3, 12);
    QuickDialog d(db());
    d.show();
    // An empty name stands for a cancelled file dialog. No page is written, so the upload has
    // nothing to send and the window stays open.
    chooser.files = {QString()};
    d.uploadButton()->click();
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_EQ(t.prompter.messages.last().text, "There are no files to send.");
    EXPECT_TRUE(d.isVisible());
    d.reject();
}

TEST_F(Window, TheWindowIsModalAgainAfterAnUpload)
{
    clock.day = QDate(2024, 3, 12);
    chooser.files = {QString()};
    bool modalAfter = false;
    // Looks the window up again at each use, because quick() makes it itself and hands out no
    // pointer.
    auto shown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QuickDialog*>(w); d && d->isVisible())
                return d;
        return static_cast<QuickDialog*>(nullptr);
    };
    // quick() does not return until its window closes, so the steps are queued beforehand and run
    // inside its event loop. The inner timer looks at the window once the upload click has been
    // handled, and then closes it; otherwise quick() would go on waiting.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(shown(), nullptr);
        shown()->uploadButton()->click();
        QTimer::singleShot(0, [&] {
            // The test for null matters: with no window at all, both sides of the comparison would
            // be null and equal.
            modalAfter = QApplication::activeModalWidget() == shown() && shown() != nullptr;
            if (QuickDialog* d = shown())
                d->reject();
        });
    });
    quick(db());
    EXPECT_TRUE(modalAfter);
    EXPECT_EQ(t.prompter.messages.last().text, "There are no files to send.");
    EXPECT_TRUE(QFile::exists(qs::quickIniPath(db())));
}

TEST_F(Window, FreeSelectionChoosesTheFourthOptionAndCountsItsLeagues)
{
    clock.day = QDate(2024, 3, 12);
    match(ere, 1, 2, QDate(2024, 3, 13));
    match(cup, 1, 2, QDate(2024, 3, 14));
    QuickDialog d(db());
    d.show();
    EXPECT_EQ(d.freeCount()->text(), "0");
    // The click below opens a modal dialog and waits for it, so the choice inside that dialog has
    // to be queued first.
    QTimer::singleShot(0, [] {
        auto* s = qobject_cast<SelectcompsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(s, nullptr);
        s->list()->item(1)->setSelected(true);  // Beker
        s->save();
    });
    d.freeSelectionButton()->click();
    EXPECT_EQ(d.leagueOptions()->checkedId(), qs::kFreeSelection);
    EXPECT_EQ(d.freeCount()->text(), "1");
    // The choice is kept as league numbers in text form, not as names or list positions.
    EXPECT_EQ(d.atmparray(), QStringList{QString::number(cup)});
    ASSERT_EQ(d.list()->rowCount(), 1);
    EXPECT_EQ(d.list()->item(0, 2)->text(), "Twente");
    d.reject();
}

TEST_F(Window, EnterInTheWordsBoxPressesNoButton)
{
    clock.day = QDate(2024, 3, 12);
    match(ere, 1, 2, QDate(2024, 3, 13));
    match(cup, 1, 2, QDate(2024, 3, 14));
    QuickDialog d(db());
    d.show();
    d.activateWindow();
    // Chosen by a click first, so the checks after Enter start from a known option.
    d.leagueOptions()->button(qs::kSelection)->click();
    d.wordsBox()->setFocus();
    QTest::keyClicks(d.wordsBox(), "BEK");
    // A window that opens on Enter is closed again, so that the test goes on to say so.
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* w = QApplication::activeModalWidget(); w && !qobject_cast<QuickDialog*>(w)) {
            opened = w->metaObject()->className();
            w->close();
        }
    });
    // A QDialog hands Enter on to its default push button. In this window that could open another
    // dialog or move the week, so the checks below cover both.
    QTest::keyClick(d.wordsBox(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, QString());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.leagueOptions()->checkedId(), qs::kSelection);
    EXPECT_EQ(d.firstLabel()->text().toStdString(), "12/03/2024");
    ASSERT_EQ(d.list()->rowCount(), 1);
    EXPECT_EQ(d.list()->item(0, 2)->text(), "Twente");
    d.reject();
}

TEST_F(Window, TheRememberedSetIsShownAndItsLeagueChoiceApplied)
{
    clock.day = QDate(2024, 3, 12);
    match(ere, 1, 2, QDate(2024, 3, 13));
    match(cup, 1, 2, QDate(2024, 3, 14));
    // A set file with 73 lines. Index 0 is the league choice (3, the selection), index 41 holds
    // the words and index 70 is And (1) or Or (2).
    QStringList cupSet(73, "0");
    cupSet[0] = "3";
    cupSet[41] = "BEK";
    cupSet[70] = "1";
    write("data/my cup.ini", cupSet.join("\r\n").toUtf8() + "\r\n");
    write("data/html.ini", "2\r\n");
    // Period 2 is list index 1, and set position 1 is "My Cup", shown with capitals although the
    // file name has none.
    write("data/quick.ini", "2\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n");
    QuickDialog d(db());
    EXPECT_EQ(d.setList()->currentText(), "My Cup");
    EXPECT_EQ(d.periodList()->currentIndex(), 1);
    EXPECT_EQ(d.leagueOptions()->checkedId(), qs::kSelection);
    EXPECT_EQ(d.wordsBox()->text(), "BEK");
    ASSERT_EQ(d.list()->rowCount(), 1);
    EXPECT_EQ(d.list()->item(0, 2)->text(), "Twente");

    // "Html" reloads the choice of html.ini.
    d.chooseSet(d.setList()->count() - 1);
    // The 2 in html.ini replaces the selection read from the other set, so the matches of both
    // leagues are listed.
    EXPECT_EQ(d.leagueOptions()->checkedId(), qs::kAllLeagues);
    EXPECT_EQ(d.list()->rowCount(), 2);
    d.reject();
}
