#pragma once
// The Statistics sub-page "Referees": the current league's referees with their matches,
// penalties, cards, the two user-named kinds and the average rating, re-sorted by the buttons
// above the columns.

#include <QWidget>

#include <array>
#include <functional>

class Database;
class MainWindow;
class QTableView;
class QToolButton;
class TableModel;

class RefereesPage : public QWidget {
    Q_OBJECT
public:
    RefereesPage(Database& db, MainWindow& window, QWidget* parent = nullptr);

    // The activation: computes the list anew in name order, except once after the referee
    // history window that the page opened.
    void activate();
    void retranslate();
    // Sets the order of a column (0 name .. 7 kind H; see refereestats::Column), first row current.
    void sortBy(int column);

    // The referee history per season, opened by a double click with the row's name. While it is
    // not set, a double click does nothing.
    void setHistoryWindow(std::function<void(const QString&)> open) { m_history = std::move(open); }
    void rowDoubleClicked(int row);

    QTableView* grid() const { return m_grid; }
    QToolButton* sortButton(int column) const { return m_buttons[size_t(column)]; }
    TableModel* model() const { return m_model; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindGrid();
    void placeColumns();

    Database& m_db;
    MainWindow& m_window;
    QTableView* m_grid = nullptr;
    TableModel* m_model = nullptr;
    QWidget* m_buttonRow = nullptr;
    std::array<QToolButton*, 8> m_buttons{};
    std::function<void(const QString&)> m_history;
};
