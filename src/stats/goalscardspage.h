#pragma once
// The Statistics sub-page "Goals and cards": the eight player rankings of the current league
// with a team filter and the box "Cumulative if more than one team"; a double click on a row
// opens the player's event list `speldet`.

#include "stats/rankings.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class Database;
class MainWindow;
class QCheckBox;
class QComboBox;
class QTableView;
class RankingModel;

class GoalsCardsPage : public QWidget {
    Q_OBJECT
public:
    GoalsCardsPage(Database& db, MainWindow& window, QWidget* parent = nullptr);
    ~GoalsCardsPage() override;

    // The activation: each time the sub-page is brought to the front and each time the main
    // window is active again after a modal window over it. It refills the team filter, selects
    // "All teams" and rebuilds the rankings, except once after the page's own event list.
    void activate();
    // The builders, on the team filter and the box as they stand.
    void maakcursor5();
    void maakgrid5();
    // Captions, tool tips and the first entry of the team filter in the language in use.
    void retranslate();

    // The options the controls describe now.
    rankings::Options options() const;
    const rankings::Result& result() const { return m_result; }

    // What a double click opens: `speldet` with the row's label, uid, the grid's number (1 to 8)
    // and count in halves. Replaced by tests.
    struct DrillDown {
        QString cSpelnaam;
        int nUid = 0;
        int nIcon = 0;
        int nAantal = 0;  // halves
    };
    void setDrillDownWindow(std::function<void(const DrillDown&)> open) { m_open = std::move(open); }
    // The double click on grid `kind` (0 to 7) at model row `row` (-1: below the rows).
    void rowDoubleClicked(int kind, int row);

    QComboBox* teamFilter() const { return m_teams; }
    QCheckBox* cumulativeBox() const { return m_cumulative; }
    QTableView* grid(int kind) const { return m_grids[size_t(kind)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildRankings();
    void refillTeams();
    void placeGrids(bool kindG, bool kindH);

    Database& m_db;
    MainWindow& m_window;
    QComboBox* m_teams = nullptr;
    QCheckBox* m_cumulative = nullptr;
    QWidget* m_extraRow = nullptr;  // grids 7 and 8
    std::array<QTableView*, rankings::kKinds> m_grids{};
    std::array<RankingModel*, rankings::kKinds> m_models{};
    rankings::Result m_result;
    QHash<QString, QPixmap> m_pictures;  // the header pictures by path
    std::function<void(const DrillDown&)> m_open;
};
