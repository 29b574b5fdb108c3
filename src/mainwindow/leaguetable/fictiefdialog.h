#pragma once
// The dialog `fictief`: the hand-typed league table of the current league. Every figure is
// stored while it is typed; there is no save or cancel step.

#include "mainwindow/leaguetable/fictief.h"

#include <QDialog>

#include <memory>

class Database;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class FictiefDialog : public QDialog {
    Q_OBJECT
public:
    FictiefDialog(Database& db, QWidget* parent = nullptr);
    ~FictiefDialog() override;

    ManualTable& table() { return *m_table; }
    QTableWidget* grid() const { return m_grid; }
    QCheckBox* calculatePoints() const { return m_calcPoints; }
    QCheckBox* calculatePlayed() const { return m_calcPlayed; }
    QPushButton* checkButton() const { return m_check; }
    // The totals under the columns "Win", "Loss", "Scrd" and "Agnst".
    QLabel* total(ManualTable::Column c) const;

    // A figure typed into a cell, as the cell's editor reports it on every change.
    void figureTyped(int row, ManualTable::Column c, int value);

private:
    void showRow(int row, ManualTable::Column except = ManualTable::Team);
    void showTotals();
    void applyEditable();

    Database& m_db;
    std::unique_ptr<ManualTable> m_table;
    QTableWidget* m_grid = nullptr;
    QCheckBox* m_calcPoints = nullptr;
    QCheckBox* m_calcPlayed = nullptr;
    QPushButton* m_check = nullptr;
    QLabel* m_totals[ManualTable::ColumnCount] = {};
};
