#pragma once
// The Statistics sub-page "Teams": one team of the current league with its players' statistics
// (sorted by the buttons above the columns), their totals, its place, goals average and
// standings row, its records and points corrections, its last and next five matches and its
// home attendance, and the buttons that write the team's web page.

#include "mainwindow/leaguetable/leaguetable.h"
#include "teamstats/teamstats.h"

#include <QWidget>

#include <array>

class Database;
class MainWindow;
class QComboBox;
class QLabel;
class QStandardItemModel;
class QTableView;
class QToolButton;
class TableModel;
struct PageHooks;

class TeamsPage : public QWidget {
    Q_OBJECT
public:
    TeamsPage(Database& db, MainWindow& window, QWidget* parent = nullptr);

    // The activation: the list of teams refilled (the first own team chosen), the league's total
    // table over the whole season computed, and `vulstats` for the chosen team.
    void activate();
    void retranslate();
    // `vulstats` for the team chosen in the list, with the table of the last activation.
    void vulstats();
    // Sets the order of a column (teamstats::Column), first row current.
    void sortBy(int column);
    // The output buttons: 1 write, 2 write and open, 3 write and upload.
    void output(int mode);

    QComboBox* teamList() const { return m_teams; }
    QTableView* playerGrid() const { return m_grid; }
    TableModel* playerModel() const { return m_model; }
    QTableView* totalsGrid() const { return m_totals; }
    QTableView* standingsGrid() const { return m_standing; }
    QTableView* lastGrid() const { return m_last; }
    QTableView* nextGrid() const { return m_next; }
    QToolButton* sortButton(int column) const { return m_buttons[size_t(column)]; }
    QToolButton* outputButton(int mode) const { return m_output[size_t(mode - 1)]; }
    QComboBox* list(int list) const { return m_lists[size_t(list)]; }
    QLabel* listCount(int list) const { return m_counts[size_t(list)]; }
    QLabel* position() const { return m_position; }
    QLabel* goalsAverage() const { return m_goalsAverage; }
    QLabel* attendance() const { return m_attendance; }
    const teamstats::Result& result() const { return m_result; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeColumns();
    void showResult();
    void bindPlayers();
    void bindFives();
    void unbind();

    Database& m_db;
    MainWindow& m_window;
    LeagueTableResult m_table;
    teamstats::Result m_result;
    QComboBox* m_teams = nullptr;
    QTableView* m_grid = nullptr;
    TableModel* m_model = nullptr;
    QTableView* m_totals = nullptr;
    QStandardItemModel* m_totalsModel = nullptr;
    QTableView* m_standing = nullptr;
    QStandardItemModel* m_standingModel = nullptr;
    QTableView* m_last = nullptr;
    TableModel* m_lastModel = nullptr;
    QTableView* m_next = nullptr;
    TableModel* m_nextModel = nullptr;
    std::array<QToolButton*, teamstats::kColumns> m_buttons{};
    std::array<QToolButton*, 3> m_output{};
    std::array<QLabel*, teamstats::kLists> m_captions{};
    std::array<QComboBox*, teamstats::kLists> m_lists{};
    std::array<QLabel*, teamstats::kLists> m_counts{};
    QLabel* m_positionCaption = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_averageCaption = nullptr;
    QLabel* m_goalsCaption = nullptr;
    QLabel* m_goalsAverage = nullptr;
    QLabel* m_spectatorsCaption = nullptr;
    QLabel* m_attendance = nullptr;
    QLabel* m_lastCaption = nullptr;
    QLabel* m_nextCaption = nullptr;
};

// Puts the sub-page into the Statistics page's slot "Teams".
void addTeamsPage(Database& db, PageHooks& hooks);
