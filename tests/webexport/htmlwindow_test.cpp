// The export window and its two option dialogs.
#include "webexport/htmlvolgordedialog.h"
#include "webexport/htmlwindow.h"
#include "webexport/selectkolommendialog.h"
#include "webexport/htmlexport.h"

#include "fakes.h"
#include "testdb.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using namespace htmloptions;

namespace {

// Gives the raw bytes, so line endings are part of each comparison. A file that was never written
// reads as empty and fails the check instead of stopping the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(HtmlWindow, OpensWithDefaultsAndKeepsTheGroupsState)
{
    testdb::TestDb t;
    testdb::createLeague(t.db, "North Cup", {"Ajax", "PSV"});
    {
        // The inner scope destroys the window before the state file is read and before a second
        // window opens on the same database.
        HtmlWindow w(t.db);
        EXPECT_EQ(w.options(), HtmlOptions{});
        EXPECT_EQ(w.optionSetList()->currentText(), u"Html"_s);
        EXPECT_EQ(w.freeCount()->text(), u"0"_s);
        EXPECT_EQ(w.bestand1(), htmlIniPath(t.db));
        for (int g = 0; g < 4; ++g)
            EXPECT_FALSE(w.groupExpanded(g));
        // The window is never shown in this test, so isVisible() would be false for every control.
        // isHidden() tells whether the control itself was hidden, which here depends on the chosen
        // filter.
        EXPECT_TRUE(w.tableDateBox()->isHidden());
        EXPECT_TRUE(w.tableRoundSpin()->isHidden());
        w.setGroupExpanded(2, true);
        w.reject();
    }
    EXPECT_EQ(readAll(htmlWindowIniPath(t.db)), "0\r\n0\r\n0\r\n1\r\n0\r\n");
    // A new window takes its groups from the file just written, so group 2 opens expanded and
    // group 0 collapsed.
    HtmlWindow again(t.db);
    EXPECT_FALSE(again.groupExpanded(0));
    EXPECT_TRUE(again.groupExpanded(2));
}

TEST(HtmlWindow, OpensAtItsCollapsedSizeAndStaysOnTheScreenExpanded)
{
    testdb::TestDb t;
    testdb::createLeague(t.db, "North Cup", {"Ajax", "PSV"});
    HtmlWindow w(t.db);
    w.show();
    // Lets the pending show and layout events run, since the height measured next would otherwise
    // not be final.
    QCoreApplication::processEvents();
    // Collapsed groups take only their first line: the window is no higher than it needs.
    const int collapsed = w.height();
    EXPECT_EQ(collapsed, w.sizeHint().height());
    w.setGroupExpanded(2, true);
    EXPECT_GT(w.height(), collapsed);
    w.setGroupExpanded(2, false);
    EXPECT_EQ(w.height(), collapsed);

    // Every group expanded is higher than the screen: the groups scroll, the button bar stays.
    for (int g = 0; g < 4; ++g)
        w.setGroupExpanded(g, true);
    QCoreApplication::processEvents();
    const QRect screen = w.screen()->availableGeometry();
    EXPECT_LE(w.frameGeometry().height(), screen.height());
    EXPECT_TRUE(screen.contains(w.frameGeometry()));
    // The list sits inside other widgets, so its corner is first mapped to window coordinates. Its
    // whole rectangle must then lie inside the window, even with all groups expanded.
    const QRect sets(w.optionSetList()->mapTo(&w, QPoint(0, 0)), w.optionSetList()->size());
    EXPECT_TRUE(w.rect().contains(sets));
    w.reject();
}

TEST(HtmlWindow, OptionSetsLoadAndDependentControlsFollow)
{
    testdb::TestDb t;
    // Both sets are saved before the window is made, so that their files exist when it lists the
    // sets. They differ in order and filter, the two settings that the controls checked below
    // depend on.
    HtmlOptions byDate;
    byDate.orderBy = kOrderDate;
    byDate.filter = kFilterUpToRound;
    byDate.round = 12;
    ASSERT_TRUE(bewaren(t.db, QDir(t.dataDir).filePath(u"by date.ini"_s), byDate));
    HtmlOptions byRound;
    byRound.filter = kFilterAllPeriods;
    ASSERT_TRUE(bewaren(t.db, QDir(t.dataDir).filePath(u"by round.ini"_s), byRound));

    HtmlWindow w(t.db);
    // With these groups expanded, what is hidden below follows from the filter and not from a
    // collapsed group.
    w.setGroupExpanded(1, true);
    w.setGroupExpanded(2, true);
    EXPECT_TRUE(w.freeTeamsBox()->isEnabled());
    w.chooseSet(u"By Date"_s);
    EXPECT_EQ(w.options(), byDate);
    EXPECT_FALSE(w.freeTeamsBox()->isEnabled());
    // The filter up to a round shows the round spinner and hides the home/away box; the filter for
    // all periods does the reverse.
    EXPECT_FALSE(w.tableRoundSpin()->isHidden());
    EXPECT_TRUE(w.periodHomeAwayBox()->isHidden());
    w.chooseSet(u"By Round"_s);
    EXPECT_TRUE(w.freeTeamsBox()->isEnabled());
    EXPECT_TRUE(w.tableRoundSpin()->isHidden());
    EXPECT_FALSE(w.periodHomeAwayBox()->isHidden());
    // "Save settings" writes the set that was chosen last.
    w.bewaren();
    EXPECT_EQ(read(QDir(t.dataDir).filePath(u"by round.ini"_s)), byRound);
    w.reject();
}

TEST(HtmlWindow, SaveAsListsTheNewSet)
{
    testdb::TestDb t;
    // Declared before the window, so it outlives it: the database holds only a pointer to the
    // chooser.
    ScriptedChooser chooser;
    t.db.chooser = &chooser;
    HtmlWindow w(t.db);
    // The answer has capitals, but the file is expected in lower case, while the list shows the
    // name with capitals again.
    chooser.saveAnswer = QDir(t.dataDir).filePath(u"My Set.ini"_s);
    w.saveAs();
    EXPECT_EQ(chooser.captions.last(), u"Instellingen:"_s);
    EXPECT_TRUE(QFileInfo::exists(QDir(t.dataDir).filePath(u"my set.ini"_s)));
    EXPECT_EQ(w.optionSetList()->currentText(), u"My Set"_s);
    w.reject();
}

TEST(HtmlVolgorde, OrderDialog)
{
    testdb::TestDb t;
    EXPECT_EQ(htmlVolgordeStart(QString()), u"123456"_s);
    // Five digits are one too few, so the dialog starts from the standard order, as it does for an
    // empty text.
    EXPECT_EQ(htmlVolgordeStart(u"12345"_s), u"123456"_s);
    EXPECT_EQ(htmlVolgordeStart(u"213456"_s), u"213456"_s);
    HtmlVolgordeDialog d(t.db, QString());
    ASSERT_EQ(d.list()->count(), 6);
    EXPECT_EQ(d.list()->item(0)->text(), u"Zip hyperlink"_s);
    EXPECT_EQ(d.list()->item(5)->text(), u"Statistics"_s);
    // takeItem hands the item over to the caller and insertItem gives it back to the list, so
    // nothing has to be deleted. Each item keeps its digit when moved: Statistics is 6, and at the
    // front it turns 123456 into 612345.
    QListWidgetItem* stats = d.list()->takeItem(5);
    d.list()->insertItem(0, stats);
    EXPECT_EQ(d.order(), u"612345"_s);
}

TEST(SelectKolommen, StartsUntickedAndWritesTenLines)
{
    testdb::TestDb t;
    {
        SelectKolommenDialog d(t.db);
        for (int line = 1; line <= 10; ++line)
            EXPECT_FALSE(d.box(line)->isChecked());
        d.box(9)->setChecked(true);
        d.confirm();
    }
    // Box numbers start at 1, so box 9 is the ninth line. After the ten values the file ends with
    // one more empty line.
    EXPECT_EQ(readAll(htmlexport::kolommenPath(t.db)), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n\r\n");
    SelectKolommenDialog again(t.db);
    EXPECT_TRUE(again.box(9)->isChecked());
    EXPECT_FALSE(again.box(1)->isChecked());
}

TEST(HtmlWindow, ArgumentOneUploadsAtOnceAndCloses)
{
    testdb::TestDb t;
    ScriptedChooser chooser;
    t.db.chooser = &chooser;
    const int id = testdb::createLeague(t.db, "North Cup", {"Ajax", "PSV"});
    testdb::openLeague(t.db, id);
    chooser.saveAnswer = QDir(t.dataDir).filePath(u"league.html"_s);
    // With argument 1 the window does its work and closes without a click. If it stayed open,
    // exec() would not return and the test would hang.
    HtmlWindow w(t.db, 1);
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(chooser.saveAnswer));
    // Without an FTP account the upload says what went wrong; the window closed all the same.
    EXPECT_FALSE(t.prompter.messages.isEmpty());
    // The export must leave the same league open as before.
    EXPECT_EQ(t.db.currentLeagueId(), id);
}
