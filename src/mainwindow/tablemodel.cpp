/*
 * Maps grid rows to record numbers and reads the cell texts from the table when the view asks for
 * them. setTable and reload copy the visible record numbers into a list, and the row lookups and
 * Qt's overrides work on that copy, so reload must follow a change in which records are visible or
 * in their order. Role functions, when set, are asked before the defaults.
 */
#include "tablemodel.h"

#include "platform/dbf/dbf.h"

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TableModel::setTable(const dbf::Table* table, QList<Column> columns)
{
    beginResetModel();
    m_table = table;
    m_columns = std::move(columns);
    // Field names are resolved once here instead of at each paint; -1 marks a column without a
    // field, which shows its computed text or stays empty.
    m_fieldIndex.assign(m_columns.size(), -1);
    if (m_table)
        for (int c = 0; c < m_columns.size(); ++c)
            if (!m_columns[c].field.isEmpty())
                m_fieldIndex[c] = m_table->fieldIndex(m_columns[c].field);
    m_records = m_table ? m_table->records() : std::vector<int>();
    endResetModel();
}

void TableModel::reload()
{
    beginResetModel();
    m_records = m_table ? m_table->records() : std::vector<int>();
    endResetModel();
}

void TableModel::refresh()
{
    // With no rows the last row would be -1 and its index invalid, so nothing is announced.
    if (!m_records.empty() && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_records.size()) - 1, int(m_columns.size()) - 1));
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

void TableModel::refreshRow(int row)
{
    if (row >= 0 && row < int(m_records.size()) && !m_columns.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

int TableModel::recNo(int row) const
{
    return (row >= 0 && row < int(m_records.size())) ? m_records[row] : 0;
}

int TableModel::rowOfRecord(int recNo) const
{
    for (int i = 0; i < int(m_records.size()); ++i)
        if (m_records[i] == recNo)
            return i;
    return -1;
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_records.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!m_table || !index.isValid() || index.row() >= int(m_records.size()) || index.column() >= m_columns.size())
        return {};
    if (m_cellRoles) {
        // Asked for every role, so a screen can replace the text and alignment too.
        const QVariant v = m_cellRoles(index.row(), index.column(), role);
        if (v.isValid())
            return v;
    }
    const Column& col = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole: {
        // Read from the table each time, so a text changed in place needs refresh, not reload.
        const dbf::Row row = m_table->row(m_records[index.row()]);
        if (col.text)
            return col.text(row);
        const int f = m_fieldIndex[index.column()];
        return f >= 0 ? row.str(f) : QString();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(col.alignment);
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (m_headerRoles) {
        const QVariant v = m_headerRoles(section, o, role);
        if (v.isValid())
            return v;
    }
    if (o == Qt::Horizontal && section >= 0 && section < m_columns.size()) {
        if (role == Qt::DisplayRole)
            return m_columns[section].header;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    if (o == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}
