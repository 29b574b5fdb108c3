/*
 * Registers functions that create the statistics sub-pages when the main window calls them,
 * together with their activate and retranslate steps.
 */
#include "statisticspage.h"

#include "charts/leaguepage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/pagehooks.h"
#include "stats/goalscardspage.h"
#include "stats/refereespage.h"

#include <QTabWidget>

void addStatisticsPages(Database& db, PageHooks& hooks)
{
    // The database is captured by reference and must outlive the hooks.
    hooks.statistics[0] = [&db](MainWindow& w, QWidget* parent) {
        auto* page = new GoalsCardsPage(db, w, parent);
        return HookedPage{page, [page] { page->activate(); }, {}, [page] { page->retranslate(); }};
    };
    hooks.statistics[1] = [&db](MainWindow& w, QWidget* parent) {
        auto* page = new LeaguePage(db, w, parent);
        return HookedPage{page, [page] { page->activate(); }, {}, [page] { page->retranslate(); }};
    };
    // maakcursor5 and maakgrid5 of the window's own "Goals and cards" sub-page.
    hooks.playerRankings = [](MainWindow& w) {
        QTabWidget* stats = w.subPages(MainWindow::Statistics);
        // The cast gives null when the first tab holds another type of page, and a missing tab
        // widget is caught before it; in both cases nothing is rebuilt.
        if (auto* page = stats ? qobject_cast<GoalsCardsPage*>(stats->widget(0)) : nullptr) {
            page->maakcursor5();
            page->maakgrid5();
        }
    };
    // Slot 2 is not set here.
    hooks.statistics[3] = [&db](MainWindow& w, QWidget* parent) {
        auto* page = new RefereesPage(db, w, parent);
        return HookedPage{page, [page] { page->activate(); }, {}, [page] { page->retranslate(); }};
    };
}
