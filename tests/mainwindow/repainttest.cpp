// What the user sees after each change of the current league: the shown page paints again and
// shows the new league, whatever suspended its painting on the way.
#include "common/paintsuspensionwidget.h"
#include "mainwindow/leaguecommands.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/resultspage.h"
#include "mainwindow/tablemodel.h"
#include "eventloop.h"
#include "testdb.h"

#include "data/leaguefile.h"
#include "data/leaguelists.h"
#include "league/newleaguedialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class RepaintTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.ok); }
    void TearDown() override { w.reset(); }

    void open()
    {
        t.db.competities().goTop();
        w = std::make_unique<MainWindow>(t.db);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        settle();
    }
    static void settle() { eventloop::settle(); }
    static void asHandler(const std::function<void()>& f) { eventloop::asHandler(f); }
    ResultsPage* page() const { return w->resultsPage(); }

    // The widgets of the shown page that would paint: visible, and neither they nor any parent
    // up to the window suspended. Returns the names of those that cannot.
    QStringList unpaintable() const
    {
        QStringList names;
        QWidget* shown = w->pageFrame()->currentWidget();
        QList<QWidget*> widgets = shown->findChildren<QWidget*>();
        widgets.prepend(shown);
        for (QWidget* x : widgets) {
            if (!x->isVisible())
                continue;
            // A widget's own answer includes its parents' suspension.
            if (!x->updatesEnabled())
                names << QString::fromLatin1(x->metaObject()->className()) + u' ' + x->objectName();
        }
        return names;
    }
    // What the window shows on the screen right now, over the matrix.
    QImage screenOfMatrix() const
    {
        QTableView* grid = page()->grid();
        const QRect r(grid->mapTo(w.get(), QPoint(0, 0)), grid->size());
        const QPixmap all = w->windowHandle()->screen()->grabWindow(w->winId());
        return all.copy(r).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The matrix as it draws itself now from its model.
    QImage renderedMatrix() const
    {
        return page()->grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QStringList shownTeams() const
    {
        QStringList teams;
        const TableModel* m = page()->matrixModel();
        for (int r = 0; r < m->rowCount(); ++r)
            teams << m->index(r, 0).data().toString();
        return teams;
    }
    // The check after every trigger: the page paints, the screen shows what the matrix holds,
    // and that is the current league's teams.
    enum class Look { Changes, Same };
    void expectShows(const QStringList& teams, const char* trigger, Look look = Look::Changes)
    {
        SCOPED_TRACE(trigger);
        EXPECT_EQ(unpaintable().join(u'\n').toStdString(), "");
        EXPECT_EQ(shownTeams(), teams);
        EXPECT_EQ(t.db.sfile().row(1).str("Team").trimmed(), teams.value(0));
        const QImage screen = screenOfMatrix();
        EXPECT_TRUE(screen == renderedMatrix()) << "the screen still shows another matrix";
        if (look == Look::Changes)
            EXPECT_FALSE(screen == m_lastScreen) << "the screen did not change";
        m_lastScreen = screen;
    }

    testdb::TestDb t;
    std::unique_ptr<MainWindow> w;
    QImage m_lastScreen;
};

const QStringList kFirst = {"Ajax", "PSV", "Feyenoord", "AZ"};
const QStringList kSecond = {"Cambuur", "Volendam", "Heracles"};
const QStringList kArchived = {"Sparta", "Go Ahead Eagles", "Vitesse", "NEC", "Twente"};

TEST_F(RepaintTest, EveryRebuildTriggerLeavesTheResultsPagePaintingTheCurrentLeague)
{
    const int first = testdb::createLeague(t.db, "Eredivisie", kFirst);
    testdb::createLeague(t.db, "Eerste divisie", kSecond);
    testdb::createLeague(t.db, "Oude eredivisie", kArchived, true);
    // The first league as a league file, for the import below.
    QTemporaryDir files;
    testdb::openLeague(t.db, first);
    t.db.sfile().go(2);
    t.db.sfile().replace({{"T5", "4"}, {"T6", "1"}});  // PSV - Feyenoord 4-1
    exportLeague(t.db, 2, files.path());
    const QString leagueFile = files.filePath("Eredivisie.c_1");
    ASSERT_TRUE(QFile::exists(leagueFile));
    open();
    expectShows(kFirst, "opening");

    asHandler([&] { emit w->leagueCombo()->activated(1); });
    expectShows(kSecond, "league combo");

    asHandler([&] { openarchief(t.db); });
    expectShows(kArchived, "archive switch");
    asHandler([&] { openarchief(t.db); });
    expectShows(kFirst, "archive switch back");

    asHandler([&] { w->runCommand(MainWindow::Command::SelectLanguage); });
    expectShows(kFirst, "language switch", Look::Same);
    asHandler([&] { w->runCommand(MainWindow::Command::SelectLanguage); });
    expectShows(kFirst, "language switch back", Look::Same);

    // New league: the builders run without re-activation, the dialog's close activates the page.
    const QStringList created = {"Excelsior", "Roda JC", "Telstar"};
    asHandler([&] {
        newLeague(t.db, w->newLeagueSteps([&] {
            NewLeagueDialog dlg(t.db, w.get());
            dlg.leagueBox()->setText(QStringLiteral("Keuken Kampioen"));
            for (const QString& team : created) {
                QTest::keyClicks(dlg.teamBox(), team);
                dlg.addButton()->click();
            }
            QTimer::singleShot(0, dlg.okButton(), &QPushButton::click);
            dlg.exec();
        }));
    });
    ASSERT_TRUE(t.db.newcomp);
    QStringList sorted = created;  // by short name: Exc, Rod, Tel
    expectShows(sorted, "new league");

    t.prompter.answers = {true};  // import under a new name
    asHandler([&] { importLeague(t.db, 2, leagueFile); });
    ASSERT_EQ(t.db.competities().count(), 4) << t.prompter.lastText().toStdString();
    expectShows(kFirst, "import");

    // A result of the imported league, shown by choosing that league again, which the clone
    // does not take along.
    t.db.sfile().go(1);
    t.db.sfile().replace({{"T3", "2"}, {"T4", "1"}});
    asHandler([&] { emit w->leagueCombo()->activated(w->leagueCombo()->currentIndex()); });
    expectShows(kFirst, "the same league again");
    EXPECT_EQ(page()->matrixModel()->index(0, 2).data().toString(), QStringLiteral("2-1"));

    asHandler([&] { klooncomp(t.db); });
    ASSERT_EQ(t.db.competities().count(), 5) << t.prompter.lastText().toStdString();
    expectShows(kFirst, "clone");
    EXPECT_EQ(page()->matrixModel()->index(0, 2).data().toString(), QStringLiteral("-"));
    EXPECT_EQ(page()->matrixModel()->index(1, 3).data().toString(), QStringLiteral("-"));

    t.prompter.answers = {false, true};  // no backup; yes, delete
    asHandler([&] {
        const PaintSuspension suspend(w.get());
        ASSERT_TRUE(deleteCurrentLeague(t.db));
    });
    expectShows(kFirst, "delete league");
    EXPECT_EQ(page()->matrixModel()->index(1, 3).data().toString(), QStringLiteral("4-1"));

    // A dialog that stores a result: the activation after its close shows it.
    asHandler([&] {
        QDialog d(w.get());
        d.setModal(true);
        QTimer::singleShot(0, &d, &QDialog::accept);
        d.exec();
        t.db.sfile().go(2);
        t.db.sfile().replace({{"T1", "3"}, {"T2", "0"}});
    });
    expectShows(kFirst, "a modal dialog's close");
    EXPECT_EQ(page()->matrixModel()->index(1, 1).data().toString(), QStringLiteral("3-0"));
}

// The other pages paint too after the league changed under them.
TEST_F(RepaintTest, OtherPagesPaintAfterTheLeagueCombo)
{
    testdb::createLeague(t.db, "Eredivisie", kFirst);
    testdb::createLeague(t.db, "Eerste divisie", kSecond);
    open();
    for (int p : {MainWindow::LeagueTable, MainWindow::Statistics, MainWindow::Settings, MainWindow::History,
                  MainWindow::Results}) {
        SCOPED_TRACE(p);
        asHandler([&] { w->pageFrame()->setCurrentIndex(p); });
        asHandler([&] { emit w->leagueCombo()->activated(1 - w->leagueCombo()->currentIndex()); });
        EXPECT_EQ(unpaintable().join(u'\n').toStdString(), "");
        EXPECT_TRUE(w->updatesEnabled());
    }
}

// Guards over one widget and over its parent, ended in either order.
TEST(PaintSuspension, NestsOverAWidgetAndItsParent)
{
    QWidget parent;
    auto* child = new QWidget(&parent);
    {
        const PaintSuspension outer(&parent);
        {
            const PaintSuspension inner(child);
            const PaintSuspension again(child);
            EXPECT_EQ(PaintSuspension::depth(child), 2);
        }
        EXPECT_EQ(PaintSuspension::depth(child), 0);
        EXPECT_FALSE(child->updatesEnabled()) << "the parent is still suspended";
    }
    EXPECT_TRUE(parent.updatesEnabled());
    EXPECT_TRUE(child->updatesEnabled());

    // The parent's guard ends first.
    auto outer = std::make_unique<PaintSuspension>(&parent);
    {
        const PaintSuspension inner(child);
        outer.reset();
        EXPECT_TRUE(parent.updatesEnabled());
        EXPECT_FALSE(child->updatesEnabled());
    }
    EXPECT_TRUE(child->updatesEnabled());

    // A guard that outlives its widget does nothing.
    auto* gone = new QWidget(&parent);
    auto late = std::make_unique<PaintSuspension>(gone);
    delete gone;
    late.reset();
    EXPECT_TRUE(parent.updatesEnabled());
}

}  // namespace
