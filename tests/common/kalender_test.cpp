/*
 * Tests the calendar at two levels: the functions that work out the 42 day buttons of a month, and
 * the dialog that shows them. The weeks start on Sunday, and the days of the neighbouring months
 * fill the buttons before and after the month itself. Buttons are numbered from 1, while the grid
 * is indexed from 0. The dialog tests rely on the fixture's clock for today and on the database's
 * date format for the text that is returned.
 */
#include "commonfixture.h"

#include "common/kalender.h"
#include "common/kalenderdialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using calendar::Cell;

// Takes button numbers, both ends included, hence the step down to the grid's index.
QList<int> days(const calendar::Grid& g, int from, int to)
{
    QList<int> out;
    for (int b = from; b <= to; ++b)
        out << g[b - 1].day;
    return out;
}

TEST(CalendarGridTest, MonthLengthsFollowTheGregorianLeapYears)
{
    // Divisible by 4 but also by 100, so no leap year; 2000 is one because 400 divides it.
    EXPECT_EQ(calendar::monthLength(2, 1900), 28);
    EXPECT_EQ(calendar::monthLength(2, 2000), 29);
    EXPECT_EQ(calendar::monthLength(2, 2100), 28);
    EXPECT_EQ(calendar::monthLength(2, 2024), 29);
    EXPECT_EQ(calendar::monthLength(4, 2023), 30);
    EXPECT_EQ(calendar::monthLength(12, 2023), 31);
}

TEST(CalendarGridTest, MarchOf2024StartsWithTheLastDaysOfALeapFebruary)
{
    const calendar::Grid g = calendar::grid(3, 2024, QDate(2024, 3, 10));
    // 1 March 2024 is a Friday, so five February days come first and day n stands on button n + 5:
    // the 10th on button 15, the 31st on button 36.
    EXPECT_EQ(days(g, 1, 7), (QList<int>{25, 26, 27, 28, 29, 1, 2}));
    for (int b = 1; b <= 5; ++b)
        EXPECT_EQ(g[b - 1].kind, Cell::OtherMonth);
    EXPECT_EQ(g[5].kind, Cell::Day);
    EXPECT_EQ(g[14].day, 10);
    EXPECT_EQ(g[14].kind, Cell::Selected);
    EXPECT_EQ(days(g, 36, 42), (QList<int>{31, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(g[35].kind, Cell::Day);
    EXPECT_EQ(g[36].kind, Cell::OtherMonth);
    // The arguments are button, day, month and year. A high day on an early button belongs to the
    // month before, so 29 on button 5 is in February.
    EXPECT_EQ(calendar::buttonDate(5, 29, 3, 2024), QDate(2024, 2, 29));
}

TEST(CalendarGridTest, MonthBeginningOnSundayShowsFourteenDaysOfTheNext)
{
    // The 28 days fill buttons 1 to 28 exactly. The selected 1 March is visible on button 29, but
    // as a grey day it is not marked as selected.
    const calendar::Grid g = calendar::grid(2, 2015, QDate(2015, 3, 1));
    EXPECT_EQ(g[0].day, 1);
    EXPECT_EQ(g[0].kind, Cell::Day);
    EXPECT_EQ(days(g, 29, 42), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    for (const Cell& c : g)
        EXPECT_NE(c.kind, Cell::Selected);  // the selected date lies in another month
}

TEST(CalendarGridTest, GreyDaysAcrossTheYearsEnd)
{
    const calendar::Grid dec = calendar::grid(12, 2023, QDate());
    EXPECT_EQ(dec[41].day, 6);  // December 2023 starts on a Friday: 6 of 42 buttons are January's
    EXPECT_EQ(calendar::buttonDate(42, 6, 12, 2023), QDate(2024, 1, 6));
    const calendar::Grid jan = calendar::grid(1, 2023, QDate());
    EXPECT_EQ(jan[0].day, 1);  // January 2023 starts on a Sunday
    const calendar::Grid jan24 = calendar::grid(1, 2024, QDate());
    // 1 January 2024 is a Monday, so one grey day comes first and 7 January stands on button 8.
    // That low number on the second row still belongs to the month shown.
    EXPECT_EQ(jan24[0].day, 31);  // December's 31 before a Monday first
    EXPECT_EQ(calendar::buttonDate(1, 31, 1, 2024), QDate(2023, 12, 31));
    EXPECT_EQ(calendar::buttonDate(8, 7, 1, 2024), QDate(2024, 1, 7));
}

class KalenderTest : public CommonTest {};

TEST_F(KalenderTest, EmptyDateOpensOnTodayInRedAndBold)
{
    // An empty date falls back on the clock's day, 10 March 2024, so the outcome does not depend
    // on the day the tests run.
    KalenderDialog dlg(db, QDate());
    EXPECT_EQ(dlg.windowTitle(), "Calendar");
    EXPECT_EQ(dlg.shownMonth(), 3);
    EXPECT_EQ(dlg.shownYear(), 2024);
    EXPECT_EQ(dlg.selectedLabel()->text(), "10/03/2024");
    EXPECT_EQ(dlg.dayButton(15)->text(), "10");
    EXPECT_TRUE(dlg.dayButton(15)->styleSheet().contains("255,0,0"));
    EXPECT_TRUE(dlg.dayButton(15)->styleSheet().contains("bold"));
    EXPECT_TRUE(dlg.dayButton(1)->styleSheet().contains("128,128,128"));
    EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(175, 157, 81));
    EXPECT_EQ(dlg.selectedLabel()->palette().color(QPalette::Window), QColor(231, 218, 126));
}

TEST_F(KalenderTest, ClickingAGreyDayReturnsThatDateInTheDateFormat)
{
    db.dateFormat = "yyyy/MM/dd";
    KalenderDialog dlg(db, QDate(2024, 3, 10));
    dlg.show();
    QTest::mouseClick(dlg.dayButton(5), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), "2024/02/29");
    // Picking a grey day also moves the dialog to that day's month.
    EXPECT_EQ(dlg.shownMonth(), 2);
    EXPECT_EQ(dlg.selectedLabel()->text(), "2024/02/29");
    // The dialog's own result() returns the date text and hides the one in QDialog, so the accept
    // code needs the qualified call.
    EXPECT_EQ(dlg.QDialog::result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(KalenderTest, ArrowsAndListsMoveTheMonthWithinTheYearsRange)
{
    db.dateFormat = "MM/dd/yyyy";
    KalenderDialog dlg(db, QDate(1850, 2, 3));
    dlg.previousButton()->click();
    EXPECT_EQ(dlg.shownMonth(), 1);
    dlg.previousButton()->click();  // January 1850: nothing
    EXPECT_EQ(dlg.shownMonth(), 1);
    EXPECT_EQ(dlg.shownYear(), 1850);
    // The list runs from 1850 to 2150, both included, which makes the 301 entries counted below;
    // the last one is 2150.
    dlg.yearList()->setCurrentIndex(dlg.yearList()->count() - 1);
    dlg.monthList()->setCurrentIndex(11);
    EXPECT_EQ(dlg.shownYear(), 2150);
    dlg.nextButton()->click();  // December 2150: nothing
    EXPECT_EQ(dlg.shownMonth(), 12);
    EXPECT_EQ(dlg.shownYear(), 2150);
    dlg.monthList()->setCurrentIndex(1);  // February 2150 starts on a Sunday
    EXPECT_EQ(dlg.dayButton(1)->text(), "1");
    dlg.dayButton(10)->click();
    EXPECT_EQ(dlg.result(), "02/10/2150");
    EXPECT_EQ(dlg.yearList()->count(), 301);
}

TEST_F(KalenderTest, ClosingWithTheCloseBoxReturnsNothing)
{
    // kalender() blocks until its dialog closes, so the clicks are queued first and run once the
    // dialog's event loop has started.
    QTimer::singleShot(0, [] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        auto* dlg = qobject_cast<KalenderDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // Turning to another month is not a choice: closing afterwards still gives an empty text.
        dlg->nextButton()->click();
        dlg->close();
    });
    EXPECT_EQ(kalender(db, QDate(2024, 3, 10)), "");

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<KalenderDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // Button 20 less the five grey days is 15 March.
        dlg->dayButton(20)->click();
    });
    EXPECT_EQ(kalender(db, QDate(2024, 3, 10)), "15/03/2024");
}

}  // namespace
