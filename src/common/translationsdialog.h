#pragma once
// `edittalen`: the translations editor over `talen`, with the import and export of translation
// files (.c_6).
#include "common/basedialog.h"

#include <QAbstractTableModel>
#include <vector>

class QCheckBox;
class QPushButton;
class QTableView;

// The rows of `talen` in key order, all or only those without an own text. The own text is
// edited in place and stored as soon as the edit is committed.
class TalenModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TalenModel(Database& db, QObject* parent = nullptr);
    void setEmptyOnly(bool on);
    bool emptyOnly() const { return m_emptyOnly; }
    void reload();
    int recordAt(int row) const { return m_records.at(size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    Database& m_db;
    bool m_emptyOnly = false;
    std::vector<int> m_records;
    QString m_english, m_own;
};

class TranslationsDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit TranslationsDialog(Database& db, QWidget* parent = nullptr);

    QTableView* grid() const { return m_grid; }
    TalenModel* model() const { return m_model; }
    QCheckBox* emptyOnlyBox() const { return m_emptyOnly; }

    void importFile();
    void exportFile();

private:
    void toFirstRow();

    TalenModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QCheckBox* m_emptyOnly = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_export = nullptr;
};

void edittalen(Database& db, QWidget* parent = nullptr);
