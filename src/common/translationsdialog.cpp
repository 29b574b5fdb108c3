#include "translationsdialog.h"

#include "base/services.h"
#include "base/translate.h"
#include "common/translationfile.h"
#include "base/globalsettings.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString kTalen = tabledefs::talen().openName;
const QString kEngels = QStringLiteral("engels");
const QString kMytaal = QStringLiteral("mytaal");
}

TalenModel::TalenModel(Database& db, QObject* parent)
    : QAbstractTableModel(parent), m_db(db)
{
    m_english = translate(db, QStringLiteral("English"));
    m_own = translate(db, QStringLiteral("My language"));
    reload();
}

void TalenModel::setEmptyOnly(bool on)
{
    m_emptyOnly = on;
    reload();
}

void TalenModel::reload()
{
    beginResetModel();
    dbf::Table& talen = m_db.table(kTalen);
    talen.setOrder(tabledefs::talen().order);
    m_records.clear();
    talen.scan([&](const dbf::Row& r) {
        if (!m_emptyOnly || r.str(kMytaal).trimmed().isEmpty())
            m_records.push_back(r.recNo());
    });
    endResetModel();
}

int TalenModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

int TalenModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TalenModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const dbf::Row r = m_db.table(kTalen).row(m_records.at(size_t(index.row())));
    return r.str(index.column() == 0 ? kEngels : kMytaal);
}

QVariant TalenModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return section == 0 ? m_english : m_own;
    return {};
}

Qt::ItemFlags TalenModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == 1)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TalenModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole)
        return false;
    dbf::Table& talen = m_db.table(kTalen);
    talen.setValue(m_records.at(size_t(index.row())), talen.fieldIndex(kMytaal), value.toString());
    emit dataChanged(index, index);
    return true;
}

TranslationsDialog::TranslationsDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, QStringLiteral("Edit languages")));

    m_model = new TalenModel(db, this);
    m_grid = new QTableView(this);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();

    m_emptyOnly = new QCheckBox(translate(db, QStringLiteral("Empty lines only")), this);
    m_import = new QPushButton(translate(db, QStringLiteral("Import")), this);
    m_export = new QPushButton(translate(db, QStringLiteral("Export")), this);
    // Enter in the grid belongs to the grid, not to a button.
    m_import->setAutoDefault(false);
    m_export->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_emptyOnly);
    buttons->addStretch(1);
    buttons->addWidget(m_import);
    buttons->addWidget(m_export);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(720, 480);

    connect(m_emptyOnly, &QCheckBox::toggled, this, [this](bool on) {
        m_model->setEmptyOnly(on);
        toFirstRow();
    });
    connect(m_import, &QPushButton::clicked, this, &TranslationsDialog::importFile);
    connect(m_export, &QPushButton::clicked, this, &TranslationsDialog::exportFile);
    toFirstRow();
}

void TranslationsDialog::toFirstRow()
{
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 1));
}

void TranslationsDialog::importFile()
{
    if (!m_db.chooser)
        return;
    const QString folder = m_db.programRow().str(QStringLiteral("bespad")).trimmed();
    const QString path = m_db.chooser->openFile(translate(m_db, QStringLiteral("Import")), folder, QStringLiteral("*.c_6"));
    if (path.isEmpty())
        return;
    importTranslationFile(m_db, path);
    m_model->reload();
    toFirstRow();
}

void TranslationsDialog::exportFile()
{
    if (!m_db.chooser)
        return;
    const QString path = m_db.chooser->saveFile(translate(m_db, QStringLiteral("Export file:")),
                                                proposedTranslationFile(m_db), QStringLiteral("*.c_6"));
    if (path.isEmpty())
        return;
    exportTranslationFile(m_db, path, m_model->emptyOnly());
}

void edittalen(Database& db, QWidget* parent)
{
    TranslationsDialog dlg(db, parent);
    dlg.exec();
}
