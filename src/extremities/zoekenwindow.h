#pragma once
// `zoeken`: the search through match reports and team names of both lists, its result grid, and
// the double click that makes a found row's league the main window's current league.
#include "common/basedialog.h"

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TableModel;
namespace dbf { class Table; }

class ZoekenWindow : public BaseDialog {
    Q_OBJECT
public:
    // `rebuild` is the main window's rebuild after the current league changed; `freeze` holds
    // the main window's painting while it lives (may be empty).
    ZoekenWindow(Database& db, std::function<void()> rebuild, std::function<std::shared_ptr<void>()> freeze,
                 QWidget* parent = nullptr);
    ~ZoekenWindow() override;

    QLineEdit* words() const { return m_words; }
    QComboBox* mode() const { return m_mode; }
    QPushButton* searchButton() const { return m_search; }
    QTableView* grid() const { return m_grid; }
    const dbf::Table& cursorc() const { return *m_cursorc; }

    void runSearch();
    // The double click on grid row `row`.
    void openRow(int row);

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<dbf::Table> m_cursorc;
    std::function<void()> m_rebuild;
    std::function<std::shared_ptr<void>()> m_freeze;
    QLineEdit* m_words = nullptr;
    QLabel* m_label = nullptr;
    QComboBox* m_mode = nullptr;
    QPushButton* m_search = nullptr;
    QTableView* m_grid = nullptr;
    TableModel* m_model = nullptr;
};

// Opens the window modally over `parent`.
void zoeken(Database& db, std::function<void()> rebuild, std::function<std::shared_ptr<void>()> freeze,
            QWidget* parent = nullptr);
