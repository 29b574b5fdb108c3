// The pages that other subsystems register with the main window: where they stand, and when
// the window runs their handlers.
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// What a registered page saw: its handlers' calls in order, with the league current at each.
struct Journal {
    QStringList calls;
    void add(const QString& what, const Database& db)
    {
        calls << what + u'@' + db.competities().str("cNaam").trimmed();
    }
};

class PageHooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.ok);
        testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "Feyenoord"});
        testdb::createLeague(t.db, "Eerste divisie", {"Cambuur", "Volendam"});
        t.db.competities().goTop();
    }
    PageMaker maker(const QString& name)
    {
        return [this, name](MainWindow&, QWidget* parent) {
            auto* label = new QLabel(name, parent);
            pages[name] = label;
            return HookedPage{label, [this, name] { journal.add(name + QStringLiteral(" shown"), t.db); },
                              [this, name] { journal.add(name + QStringLiteral(" left"), t.db); },
                              [this, name] { journal.add(name + QStringLiteral(" texts"), t.db); }};
        };
    }
    void open(PageHooks hooks)
    {
        w = std::make_unique<MainWindow>(t.db, QString(), std::move(hooks));
        w->show();
        QApplication::processEvents();
        journal.calls.clear();
    }
    QStringList take()
    {
        QStringList c = journal.calls;
        journal.calls.clear();
        return c;
    }

    testdb::TestDb t;
    Journal journal;
    std::map<QString, QLabel*> pages;
    std::unique_ptr<MainWindow> w;
};

TEST_F(PageHooksTest, RegisteredPagesStandInTheirSlotsAndFollowTheWindow)
{
    PageHooks hooks;
    hooks.statistics[1] = maker("League stats");
    hooks.history = maker("History");
    hooks.persons = maker("Persons");
    hooks.playerRankings = [&](MainWindow&) {
        // After the league tables of the same league.
        journal.add(QStringLiteral("Rankings (cursor4 ") + QString::number(t.db.table("cursor4").recCount()) + QStringLiteral(" rows)"), t.db);
    };
    open(std::move(hooks));

    EXPECT_EQ(w->pageFrame()->widget(MainWindow::History), pages["History"]);
    EXPECT_EQ(w->subPages(MainWindow::Statistics)->widget(1), pages["League stats"]);
    EXPECT_EQ(w->subPages(MainWindow::Settings)->widget(0), pages["Persons"]);
    EXPECT_EQ(w->subPages(MainWindow::Statistics)->count(), 4);
    EXPECT_EQ(w->subPages(MainWindow::Statistics)->tabText(1), QStringLiteral("League"));
    EXPECT_EQ(w->pageFrame()->tabText(MainWindow::History), QStringLiteral("History"));

    // The History page: shown, re-activated by the rebuild after the player rankings, left.
    w->pageFrame()->setCurrentIndex(MainWindow::History);
    EXPECT_EQ(take(), QStringList{"History shown@Eredivisie"});
    emit w->leagueCombo()->activated(1);
    EXPECT_EQ(take(), (QStringList{"Rankings (cursor4 2 rows)@Eerste divisie", "History shown@Eerste divisie"}));

    // Statistics: the shown sub-page is activated with the page and when it is chosen.
    w->subPages(MainWindow::Statistics)->setCurrentIndex(1);
    EXPECT_EQ(take(), QStringList{"League stats shown@Eerste divisie"});
    w->pageFrame()->setCurrentIndex(MainWindow::Statistics);
    EXPECT_EQ(take(), (QStringList{"History left@Eerste divisie", "League stats shown@Eerste divisie"}));
    w->subPages(MainWindow::Statistics)->setCurrentIndex(0);  // no page of its own: nothing runs
    EXPECT_EQ(take(), QStringList());
    w->subPages(MainWindow::Statistics)->setCurrentIndex(1);
    take();

    // Persons: activated after the window refilled the club lists it offers.
    QStringList clubsSeen;
    QObject::connect(w.get(), &MainWindow::pageActivated, [&] { clubsSeen = w->playerClubs(); });
    w->pageFrame()->setCurrentIndex(MainWindow::Settings);
    EXPECT_EQ(take(), (QStringList{"League stats left@Eerste divisie", "Persons shown@Eerste divisie"}));
    EXPECT_TRUE(clubsSeen.contains("Volendam"));

    // The language switch gives every registered page its texts.
    w->runCommand(MainWindow::Command::SelectLanguage);
    EXPECT_EQ(take(), (QStringList{"League stats texts@Eerste divisie", "History texts@Eerste divisie",
                                   "Persons texts@Eerste divisie"}));
}

TEST_F(PageHooksTest, SlotsWithoutAMakerShowEmptyPages)
{
    open({});
    for (QWidget* p : {w->pageFrame()->widget(MainWindow::History), w->subPages(MainWindow::Settings)->widget(0),
                       w->subPages(MainWindow::Statistics)->widget(2)}) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->findChildren<QWidget*>().isEmpty());
    }
    // The rebuild runs without a player-rankings step.
    emit w->leagueCombo()->activated(1);
    EXPECT_EQ(t.db.nAantalTeams, 2);
}

}  // namespace
