// From an empty data folder to a league table: a league made in the New league dialog with its
// schedule on, one round of results entered in the matrix, and the League Table page.
#include "league/newleaguedialog.h"
#include "mainwindow/leaguecommands.h"
#include "mainwindow/leaguetable/leaguetablepage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/results/resultspage.h"
#include "mainwindow/tablemodel.h"

#include "data/database.h"
#include "testdb.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

TEST(NewLeagueEndToEnd, CreatedLeagueTakesARoundOfResultsAndShowsItsTable)
{
    testdb::TestDb t;
    ASSERT_TRUE(t.ok);
    ASSERT_EQ(t.db.competities().count(), 0);
    MainWindow w(t.db);
    w.show();
    QApplication::processEvents();

    const QStringList teams{"Ajax", "PSV", "Feyenoord", "AZ"};
    NewLeagueSteps steps = w.newLeagueSteps([&] {
        NewLeagueDialog dlg(t.db, &w);
        dlg.leagueBox()->setText(QStringLiteral("Eredivisie"));
        for (const QString& team : teams) {
            QTest::keyClicks(dlg.teamBox(), team);
            dlg.addButton()->click();
        }
        dlg.okButton()->click();
    });
    newLeague(t.db, steps);

    ASSERT_TRUE(t.db.newcomp);
    ASSERT_EQ(t.db.competities().count(), 1);
    EXPECT_EQ(t.db.nAantalTeams, 4);
    const int id = t.db.competities().integer("nId");

    // The schedule gave every ordered pair its row and round; take round 1's matches.
    std::vector<std::pair<int, int>> round1;
    int pairs = 0;
    t.db.details().scan([&](const dbf::Row& r) {
        if (r.integer("competitie") != id)
            return;
        ++pairs;
        if (r.integer("speelronde") == 1 && r.integer("team2") < 26)
            round1.push_back({r.integer("team1"), r.integer("team2")});
    });
    EXPECT_EQ(pairs, 4 * 3 * 2);
    ASSERT_EQ(round1.size(), 2u);

    // Records are sorted by short name: AZ, Aja(x), Fey(enoord), PSV.
    std::map<QString, int> rec;
    for (int i = 1; i <= 4; ++i)
        rec[t.db.sfile().row(i).str("Team")] = i;
    ASSERT_EQ(rec.size(), 4u);

    // Home wins 2-0 in the first match of round 1, a 1-1 draw in the second.
    ResultsPage* page = w.resultsPage();
    const int scores[2][2] = {{2, 0}, {1, 1}};
    for (int m = 0; m < 2; ++m) {
        const auto [home, away] = round1[m];
        page->grid()->setCurrentIndex(page->matrixModel()->index(home - 1, away));
        page->homeScore()->setValue(scores[m][0]);
        page->awayScore()->setValue(scores[m][1]);
        page->confirmButton()->click();
    }

    w.pageFrame()->setCurrentIndex(MainWindow::LeagueTable);
    QApplication::processEvents();
    QTableView* grid = w.leagueTablePage()->grid(LeagueTableKind::Total);
    ASSERT_FALSE(grid->isHidden());
    QAbstractItemModel* model = grid->model();
    ASSERT_EQ(model->rowCount(), 4);

    // Expected: the winner first (3 points), then the two drawing teams (1 point, ordered by
    // name), then the loser.
    const auto name = [&](int r) { return t.db.sfile().row(r).str("Team"); };
    const QString winner = name(round1[0].first), loser = name(round1[0].second);
    QStringList drawn{name(round1[1].first), name(round1[1].second)};
    std::sort(drawn.begin(), drawn.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    const QStringList expected{winner, drawn[0], drawn[1], loser};
    const int points[] = {3, 1, 1, 0};

    // Find the team and points columns by their contents: the team column holds the names.
    int teamColumn = -1;
    for (int c = 0; c < model->columnCount() && teamColumn < 0; ++c)
        if (model->index(0, c).data().toString().trimmed() == winner)
            teamColumn = c;
    ASSERT_GE(teamColumn, 0) << "no column shows the winner on top";
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(model->index(r, teamColumn).data().toString().trimmed(), expected[r]) << r;

    dbf::Table& cursor2 = t.db.table("cursor2");
    cursor2.setOrder("cur2sort");
    cursor2.goTop();
    for (int r = 0; r < 4; ++r, cursor2.skip()) {
        EXPECT_EQ(cursor2.str("curteam"), expected[r]);
        EXPECT_EQ(cursor2.integer("curpun"), points[r]);
        EXPECT_EQ(cursor2.integer("curaant"), 1);
    }
}
