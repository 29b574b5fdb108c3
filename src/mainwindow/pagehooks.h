#pragma once
// The pages that other subsystems put into the main window, and the rebuild's step that they
// fill. Each subsystem registers its maker once (in the application's wiring); the window makes
// the page at its opening and runs the page's handlers where its own activation, leaving and
// texts call for them. A slot without a maker shows an empty page.
//
//   hooks.history = [&db](MainWindow& w, QWidget* parent) {
//       auto* page = new HistoryPage(db, w, parent);
//       return HookedPage{page, [page] { page->activate(); }, {}, [page] { page->talen(); }};
//   };

#include <array>
#include <functional>

class MainWindow;
class QWidget;

struct HookedPage {
    QWidget* widget = nullptr;          // the page, a child of the parent it was made for
    std::function<void()> activate;     // each time the page is shown or re-activated
    std::function<void()> leave;        // when another page is shown instead
    std::function<void()> retranslate;  // its captions, tool tips and lists in the language in use
};

using PageMaker = std::function<HookedPage(MainWindow& window, QWidget* parent)>;

struct PageHooks {
    // The Statistics sub-pages "Goals and cards", "League", "Teams" and "Referees", in that order.
    std::array<PageMaker, 4> statistics;
    PageMaker history;  // the History page
    PageMaker persons;  // the Settings sub-page "Persons"
    // The rebuild's player-rankings step (maakcursor5, maakgrid5), after the league tables.
    std::function<void(MainWindow& window)> playerRankings;
};
