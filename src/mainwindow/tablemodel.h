#pragma once
// A read-only item model over a table or cursor: one row per visible record in the table's
// current order, one column per field or computed value, and per-cell roles (colours, fonts,
// tool tips) supplied by the screen that shows it. Every grid of the main window uses it.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace dbf {
class Table;
class Row;
}

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString header;
        QString field;  // shown (trailing blanks cut) unless `text` is given
        std::function<QString(const dbf::Row&)> text;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;

        static Column ofField(const QString& field, const QString& header = {},
                              Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
        {
            return {header, field, {}, a};
        }
        static Column computed(std::function<QString(const dbf::Row&)> f, const QString& header = {},
                               Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
        {
            return {header, {}, std::move(f), a};
        }
    };
    // A role of one cell (row and column of the model); an invalid QVariant leaves the default.
    using CellRoles = std::function<QVariant(int row, int column, int role)>;
    using HeaderRoles = std::function<QVariant(int section, Qt::Orientation o, int role)>;

    explicit TableModel(QObject* parent = nullptr);

    // Shows `table` (not owned; null shows nothing) with these columns and reads its rows.
    void setTable(const dbf::Table* table, QList<Column> columns);
    const dbf::Table* table() const { return m_table; }
    void setCellRoles(CellRoles f) { m_cellRoles = std::move(f); }
    void setHeaderRoles(HeaderRoles f) { m_headerRoles = std::move(f); }

    // Reads the visible records again (after rows were added, deleted or re-ordered).
    void reload();
    // Every cell and header may look different now (texts or colours changed in place).
    void refresh();
    void refreshRow(int row);

    int recNo(int row) const;         // 0 for a row out of range
    int rowOfRecord(int recNo) const; // -1 when the record is not shown

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;

private:
    const dbf::Table* m_table = nullptr;
    QList<Column> m_columns;
    std::vector<int> m_fieldIndex;
    std::vector<int> m_records;
    CellRoles m_cellRoles;
    HeaderRoles m_headerRoles;
};
