#pragma once
// `teamalias`: the grid of `aliassen` with its five names per row, edited in place (every change
// written into the table at once), with "Add" and "Delete".
#include "common/basedialog.h"

class QTableView;
class QToolButton;
class TableModel;

class TeamAliasDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit TeamAliasDialog(Database& db, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    TableModel* model() const { return m_model; }
    QToolButton* addButton() const { return m_add; }
    QToolButton* deleteButton() const { return m_delete; }

    void add();
    void deleteCurrent();
    // The record of the current row; 0 when there is none.
    int currentRecord() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void commitEdit();
    void reloadAt(int rec, int column);
    void followRow(int rec);
    void fitColumns();

    QTableView* m_grid = nullptr;
    TableModel* m_model = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_delete = nullptr;
};

// Opens the dialog modally over `parent`.
void teamalias(Database& db, QWidget* parent = nullptr);
