// What the user sees after each change of the current league: the shown page paints again and
// shows the new league, whatever suspended its painting on the way.
#include "common/paintsuspensionwidget.h"
#include "mainwindow/leaguecommands.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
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
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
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
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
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
    // What the window shows on the screen right now over `widget`.
    QImage screenOf(const QWidget* widget) const
    {
        const QRect r(widget->mapTo(w.get(), QPoint(0, 0)), widget->size());
        const QPixmap all = w->windowHandle()->screen()->grabWindow(w->winId());
        return all.copy(r).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // `widget` as it draws itself now from its models.
    static QImage rendered(QWidget* widget)
    {
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The table of the shown page: the results matrix, or the Total league table.
    QTableView* shownTable() const
    {
        if (w->pageFrame()->currentIndex() == MainWindow::LeagueTable)
            return w->leagueTablePage()->grid(LeagueTableKind::Total);
        return page()->grid();
    }
    // The teams the shown table lists, in its order (the matrix in team order, the league
    // table in ranking order).
    QStringList shownTeams() const
    {
        QStringList teams;
        const QAbstractItemModel* m = shownTable()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            teams << m->index(r, 0).data().toString().trimmed();
        return teams;
    }
    // A column of the league table, by team.
    QMap<QString, QString> leagueTableColumn(int column) const
    {
        QMap<QString, QString> byTeam;
        const QAbstractItemModel* m = w->leagueTablePage()->grid(LeagueTableKind::Total)->model();
        for (int r = 0; r < m->rowCount(); ++r)
            byTeam.insert(m->index(r, 0).data().toString().trimmed(), m->index(r, column).data().toString());
        return byTeam;
    }
    // The check after every trigger: the page paints, the screen over the page shows what the
    // page draws from its models now, and its table lists the current league's teams.
    enum class Look { Changes, Any };
    void expectShows(QStringList teams, const char* trigger, Look look)
    {
        SCOPED_TRACE(trigger);
        EXPECT_EQ(unpaintable().join(u'\n').toStdString(), "");
        EXPECT_EQ(t.db.sfile().row(1).str("Team").trimmed(), teams.value(0));
        QStringList shown = shownTeams();
        if (w->pageFrame()->currentIndex() == MainWindow::LeagueTable) {
            shown.sort();
            teams.sort();
        }
        EXPECT_EQ(shown, teams);
        QWidget* shownPage = w->pageFrame()->currentWidget();
        const QImage screen = screenOf(shownPage);
        EXPECT_TRUE(screen == rendered(shownPage)) << "the screen still shows another page";
        // The cells alone too (the table's frame follows the focus, which a grab of the table by
        // itself does not have).
        QWidget* cells = shownTable()->viewport();
        EXPECT_TRUE(screenOf(cells) == rendered(cells)) << "the screen still shows another table";
        if (look == Look::Changes) {
            EXPECT_FALSE(screen == m_lastScreen) << "the screen did not change";
        }
        m_lastScreen = screen;
    }

    testdb::TestDb t;
    std::unique_ptr<MainWindow> w;
    QImage m_lastScreen;
};

const QStringList kFirst = {"Ajax", "PSV", "Feyenoord", "AZ"};
const QStringList kSecond = {"Cambuur", "Volendam", "Heracles"};
const QStringList kArchived = {"Sparta", "Go Ahead Eagles", "Vitesse", "NEC", "Twente"};

// Each trigger of the rebuild in turn, with the Results page or the League Table page shown.
class RebuildTriggers : public RepaintTest, public ::testing::WithParamInterface<MainWindow::Page> {};

TEST_P(RebuildTriggers, LeaveTheShownPagePaintingTheCurrentLeague)
{
    using C = MainWindow::Command;
    const MainWindow::Page shown = GetParam();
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
    w->setCommand(C::Archive, [this] { openarchief(t.db); });
    // As the toolbar's button runs it.
    w->setCommand(C::DeleteLeague, [this] {
        const PaintSuspension suspend(w.get());
        EXPECT_TRUE(deleteCurrentLeague(t.db));
    });
    asHandler([&] { w->pageFrame()->setCurrentIndex(shown); });
    ASSERT_EQ(w->pageFrame()->currentIndex(), shown);

    const QStringList created = {"Excelsior", "Roda JC", "Telstar"};
    const auto matrixCell = [this](int row, int column) {
        return page()->matrixModel()->index(row, column).data().toString().toStdString();
    };
    const auto played = [this] { return leagueTableColumn(1); };
    using Played = QMap<QString, QString>;

    struct Step {
        const char* trigger;
        std::function<void()> act;  // run as an event handler
        QStringList teams;          // the current league's, in team order
        Look look;
        std::function<void()> onResults = {};  // what else the page shows
        std::function<void()> onLeagueTable = {};
    };
    const std::vector<Step> steps = {
        {"opening", [] {}, kFirst, Look::Any},
        {"league combo", [&] { emit w->leagueCombo()->activated(1); }, kSecond, Look::Changes},
        {"archive switch (F2)", [&] { QTest::keyClick(w.get(), Qt::Key_F2); }, kArchived, Look::Changes},
        {"archive switch back (F2)", [&] { QTest::keyClick(w.get(), Qt::Key_F2); }, kFirst, Look::Changes},
        // The League Table's captions change with the language; the matrix shows no words.
        {"language switch", [&] { w->toolButton(C::SelectLanguage)->click(); }, kFirst, Look::Any},
        {"language switch back", [&] { w->toolButton(C::SelectLanguage)->click(); }, kFirst, Look::Any},
        // New league: the builders run without re-activation, the dialog's close activates the
        // page.
        {"new league",
         [&] {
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
             EXPECT_TRUE(t.db.newcomp);
         },
         created,  // by short name: Exc, Rod, Tel
         Look::Changes},
        {"import",
         [&] {
             t.prompter.answers = {true};  // import under a new name
             importLeague(t.db, 2, leagueFile);
             EXPECT_EQ(t.db.competities().count(), 4) << t.prompter.lastText().toStdString();
         },
         kFirst, Look::Changes,
         [&] { EXPECT_EQ(matrixCell(1, 3), "4-1"); },
         [&] { EXPECT_EQ(played(), (Played{{"Ajax", "0"}, {"PSV", "1"}, {"Feyenoord", "1"}, {"AZ", "0"}})); }},
        // A result of the imported league, shown by choosing that league again, which the clone
        // does not take along.
        {"the same league again",
         [&] {
             t.db.sfile().go(1);
             t.db.sfile().replace({{"T3", "2"}, {"T4", "1"}});
             emit w->leagueCombo()->activated(w->leagueCombo()->currentIndex());
         },
         kFirst, Look::Changes,
         [&] { EXPECT_EQ(matrixCell(0, 2), "2-1"); },
         [&] { EXPECT_EQ(played(), (Played{{"Ajax", "1"}, {"PSV", "2"}, {"Feyenoord", "1"}, {"AZ", "0"}})); }},
        {"clone",
         [&] {
             klooncomp(t.db);
             EXPECT_EQ(t.db.competities().count(), 5) << t.prompter.lastText().toStdString();
         },
         kFirst, Look::Changes,
         [&] {
             EXPECT_EQ(matrixCell(0, 2), "-");
             EXPECT_EQ(matrixCell(1, 3), "-");
         },
         [&] { EXPECT_EQ(played(), (Played{{"Ajax", "0"}, {"PSV", "0"}, {"Feyenoord", "0"}, {"AZ", "0"}})); }},
        // The first league of the list becomes current.
        {"delete league",
         [&] {
             t.prompter.answers = {false, true};  // no backup; yes, delete
             w->toolButton(C::DeleteLeague)->click();
         },
         kFirst, Look::Changes,
         [&] { EXPECT_EQ(matrixCell(1, 3), "4-1"); },
         [&] { EXPECT_EQ(played(), (Played{{"Ajax", "0"}, {"PSV", "1"}, {"Feyenoord", "1"}, {"AZ", "0"}})); }},
        // A dialog that stores a result: the activation after its close shows it.
        {"a modal dialog's close",
         [&] {
             QDialog d(w.get());
             d.setModal(true);
             QTimer::singleShot(0, &d, &QDialog::accept);
             d.exec();
             t.db.sfile().go(2);
             t.db.sfile().replace({{"T1", "3"}, {"T2", "0"}});  // PSV - Ajax 3-0
         },
         kFirst, Look::Changes,
         [&] { EXPECT_EQ(matrixCell(1, 1), "3-0"); },
         [&] { EXPECT_EQ(played(), (Played{{"Ajax", "1"}, {"PSV", "2"}, {"Feyenoord", "1"}, {"AZ", "0"}})); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.trigger);
        asHandler(step.act);
        ASSERT_EQ(w->pageFrame()->currentIndex(), shown);
        expectShows(step.teams, step.trigger, step.look);
        const std::function<void()>& more = shown == MainWindow::Results ? step.onResults : step.onLeagueTable;
        if (more)
            more();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, RebuildTriggers, ::testing::Values(MainWindow::Results, MainWindow::LeagueTable),
                         [](const ::testing::TestParamInfo<MainWindow::Page>& info) {
                             return info.param == MainWindow::Results ? std::string("Results")
                                                                      : std::string("LeagueTable");
                         });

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
