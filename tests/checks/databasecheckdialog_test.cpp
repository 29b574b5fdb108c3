// The database check's window: its buttons, the findings list, the options kept from one
// opening to the next.
#include "checksfixture.h"

#include "common/databasecheckdialog.h"
#include "data/databasecheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace dbcheck;

namespace {

using D = DatabaseCheckDialog;

// Reads the heading texts from left to right. The header item is dereferenced unchecked, so each
// column must have had its heading set before this is called.
QStringList headers(QTableWidget* g)
{
    QStringList out;
    for (int c = 0; c < g->columnCount(); ++c)
        out << g->horizontalHeaderItem(c)->text();
    return out;
}

class CheckDialogTest : public ::testing::Test {
protected:
    // The flag decides whether the test database loads its translations. It is off by default, so
    // the tests of this class compare English texts; the Dutch class passes true.
    explicit CheckDialogTest(bool translations = false) : t(testdb::Options{.translations = translations}) {}
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        db.dateFormat = QStringLiteral("dd/MM/yyyy");
    }
    // A league with a played match that has no details, and a referee without a photo.
    void plantFaults()
    {
        // createLeague returns the id that openLeague needs. The league must be open before the
        // score is written, because sfile() then gives its team table. The 2-0 goes into record 1,
        // while no match details are added.
        const int id = testdb::createLeague(db, "Eredivisie", {"Ajax", "PSV"});
        testdb::openLeague(db, id);
        db.sfile().go(1);
        db.sfile().replace({{"T3", "2"}, {"T4", "0"}});
        db.table("arbiters").append({{"naam", "Kuipers"}});
    }
    // Declared before db, since members are initialised in this order and the reference binds to a
    // part of t.
    testdb::TestDb t;
    Database& db = t.db;
};

TEST_F(CheckDialogTest, ButtonsFollowTheTablesAndAnEmptyResultSaysAllIsOk)
{
    {
        // The first dialog has its own scope, so it is gone before the manager is added. The
        // second one is built on the changed tables and shows which buttons that enables.
        D dlg(db);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Check database"));
        EXPECT_FALSE(dlg.checkButton(D::League)->isEnabled());  // no league in the open list
        EXPECT_FALSE(dlg.checkButton(D::Players)->isEnabled());
        EXPECT_FALSE(dlg.checkButton(D::Referees)->isEnabled());
        EXPECT_FALSE(dlg.checkButton(D::Managers)->isEnabled());
        EXPECT_EQ(dlg.backButton()->toolTip(), QStringLiteral("Back to options"));
        EXPECT_TRUE(dlg.backButton()->text().isEmpty());
        EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(175, 157, 81));
        EXPECT_FALSE(dlg.findingsShown());
    }
    db.table("trainers").append({{"naam", "Slot"}});
    // The photo carries the manager's name, so the check of the managers has nothing to report.
    writeFile(QDir(db.dbpad).filePath("managers/Slot.jpg"), "jpg");
    D dlg(db);
    EXPECT_TRUE(dlg.checkButton(D::Managers)->isEnabled());
    EXPECT_FALSE(dlg.checkButton(D::Players)->isEnabled());

    // Without its option the Managers button shows nothing at all.
    dlg.option(ManagerPhotos)->setChecked(false);
    QTest::mouseClick(dlg.checkButton(D::Managers), Qt::LeftButton);
    // No list and no message: a check with its option off is skipped, which differs from a check
    // that ran and found nothing.
    EXPECT_FALSE(dlg.findingsShown());
    EXPECT_TRUE(t.prompter.messages.isEmpty());

    dlg.option(ManagerPhotos)->setChecked(true);
    QTest::mouseClick(dlg.checkButton(D::Managers), Qt::LeftButton);
    EXPECT_TRUE(dlg.findingsShown());
    // An empty result still opens the list with its headings, now with zero rows, and the message
    // comes on top of that.
    EXPECT_EQ(dlg.findings()->rowCount(), 0);
    EXPECT_EQ(headers(dlg.findings()), (QStringList{"Manager", "Photo", "Reason"}));
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, QStringLiteral("All data is OK!"));
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("Done"));
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Exclamation);

    dlg.backButton()->click();
    EXPECT_FALSE(dlg.findingsShown());
}

TEST_F(CheckDialogTest, FindingsListRowsInOrderAndKeysStayInTheRow)
{
    plantFaults();
    D dlg(db);
    // This option starts ticked and the planted league marks no team as the user's own, so it is
    // cleared before the check.
    dlg.option(MyTeamsOnly)->setChecked(false);
    ASSERT_TRUE(dlg.checkButton(D::League)->isEnabled());
    dlg.checkButton(D::League)->click();
    // The pointer is used again after the Referees check, so the dialog has to refill this one
    // table and not replace it.
    QTableWidget* g = dlg.findings();
    EXPECT_EQ(headers(g), (QStringList{"Match/team", "Value", "Reason"}));
    // Row 2 is made current further on and the items of row 0 are dereferenced, so a shorter list
    // must stop the test here.
    ASSERT_GE(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Ajax"));  // a logo finding sorts before the match
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("Logo not filled"));
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_TRUE(t.prompter.messages.isEmpty());

    g->setFocus();
    g->setCurrentCell(2, 0);
    // Right would normally move a table's current cell to column 1. Here neither key moves it: the
    // cell stays at row 2, column 0.
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(g->currentColumn(), 0);
    // Emits the header's signal directly, without a mouse. A click on a heading brings the current
    // row back to the first.
    g->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(g->currentRow(), 0);

    dlg.checkButton(D::Referees)->click();
    EXPECT_EQ(headers(g), (QStringList{"Referee", "Photo", "Reason"}));
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("Photo not filled"));
}

TEST_F(CheckDialogTest, OptionsAreKeptInControleIni)
{
    {
        // With no settings file yet, the dialog starts with every option ticked and the first
        // status.
        D dlg(db);
        for (int n = 1; n <= kOptionCount; ++n)
            EXPECT_TRUE(dlg.option(n)->isChecked()) << n;
        EXPECT_EQ(dlg.statusBox()->currentIndex(), 0);
        EXPECT_EQ(dlg.statusBox()->currentText(), QStringLiteral("Active"));
        dlg.option(RefereeKnown)->setChecked(false);
        dlg.statusBox()->setCurrentIndex(2);
        dlg.reject();  // the close box
        EXPECT_FALSE(db.isOpen(QString::fromLatin1(kCursorName)));
    }
    EXPECT_EQ(readFile(iniPath(db)), QByteArray("1\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n3\r\n"));
    {
        D dlg(db);
        EXPECT_FALSE(dlg.option(RefereeKnown)->isChecked());
        EXPECT_TRUE(dlg.option(RefereeFilled)->isChecked());
        EXPECT_EQ(dlg.statusBox()->currentIndex(), 2);

        // A file that cannot be written on closing: the message, and the changes are lost.
        dlg.option(DateFilled)->setChecked(false);
        const QString dataFolder = db.dbpad;
        // The file's path follows dbpad, so a folder that does not exist makes the write fail. The
        // real folder is put back before the dialog is destroyed and before the file is read again
        // below.
        db.dbpad = t.tmp.filePath(QStringLiteral("gone"));
        dlg.reject();
        db.dbpad = dataFolder;
    }
    // Exactly one message: destroying the dialog after reject() does not try the write, and
    // complain, a second time.
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Stop);
    EXPECT_EQ(t.prompter.messages[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(t.prompter.messages[0].text.startsWith(QStringLiteral("Can't create output file.\nCheck your write permissions in:\n\"")));
    EXPECT_TRUE(readIni(iniPath(db))[DateFilled]);

    // A status that is none of the three shows no item and is kept.
    writeFile(iniPath(db), "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n5\r\n");
    {
        D dlg(db);
        EXPECT_EQ(dlg.statusBox()->currentIndex(), -1);
        EXPECT_EQ(dlg.options().status, 5);
    }
    EXPECT_EQ(readIni(iniPath(db)).status, 5);
}

class CheckDialogDutchTest : public CheckDialogTest {
protected:
    CheckDialogDutchTest() : CheckDialogTest(true) {}
};

TEST_F(CheckDialogDutchTest, TextsInBothLanguagesWithScreenshots)
{
    plantFaults();
    // Names the folder for the screenshots. When the variable is not set the text is empty and no
    // picture is saved, but the checks still run.
    const QString shots = qEnvironmentVariable("TABULON_SCREENSHOTS");
    for (int lang : {0, 1}) {
        // Set before the dialog is built, since its texts are compared straight after
        // construction. Each language gets a new dialog on the same database.
        db.mijntaal = lang;
        D dlg(db);
        EXPECT_EQ(dlg.windowTitle(), lang ? QStringLiteral("Database controleren") : QStringLiteral("Check database"));
        EXPECT_EQ(dlg.option(GoalsMatchResult)->text(),
                  lang ? QStringLiteral("Doelpunten moeten overeenkomen met uitslag") : QStringLiteral("Goals should correspond with result"));
        dlg.show();
        if (!shots.isEmpty())
            dlg.grab().save(QDir(shots).filePath(QStringLiteral("databasecheck-options-%1.png").arg(lang ? "nl" : "en")));
        dlg.option(MyTeamsOnly)->setChecked(false);
        dlg.checkButton(D::League)->click();
        ASSERT_GT(dlg.findings()->rowCount(), 0);
        EXPECT_EQ(dlg.findings()->item(0, 2)->text(), lang ? QStringLiteral("Logo niet ingevuld") : QStringLiteral("Logo not filled"));
        if (!shots.isEmpty())
            dlg.grab().save(QDir(shots).filePath(QStringLiteral("databasecheck-findings-%1.png").arg(lang ? "nl" : "en")));
    }
}

}  // namespace
