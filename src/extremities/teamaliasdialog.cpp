#include "teamaliasdialog.h"

#include "common/headercolourview.h"
#include "base/globalsettings.h"
#include "base/translate.h"
#include "common/icons.h"
#include "data/database.h"
#include "extremities/aliases.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"
#include "platform/os.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The grid's model: every cell editable, each change stored at once. A changed first name moves
// its row to its place in the order of the first names.
class AliasModel : public TableModel {
public:
    AliasModel(Database& db, std::function<void(int rec)> moved, QObject* parent)
        : TableModel(parent), m_db(db), m_moved(std::move(moved))
    {
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return TableModel::flags(index) | Qt::ItemIsEditable;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::EditRole)
            return TableModel::data(index, Qt::DisplayRole);
        return TableModel::data(index, role);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        const int rec = recNo(index.row());
        aliases::setName(m_db, rec, index.column(), value.toString());
        if (index.column() == 0)
            QTimer::singleShot(0, this, [this, rec] { m_moved(rec); });  // after the editor is gone
        else
            refreshRow(index.row());
        return true;
    }

private:
    Database& m_db;
    std::function<void(int)> m_moved;
};

}  // namespace

TeamAliasDialog::TeamAliasDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, "Team alias"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    m_grid = new QTableView(this);
    auto* model = new AliasModel(db, [this](int rec) { followRow(rec); }, this);
    m_model = model;
    QList<TableModel::Column> columns;
    for (int c = 0; c < aliases::kNames; ++c)
        columns << TableModel::Column::ofField(aliases::nameField(c), translate(db, u"Name "_s + QString::number(c + 1)));
    dbf::Table& aliases = aliases::table(db);
    aliases.setOrder(u"aliasidx"_s);
    m_model->setTable(&aliases, columns);
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();
    if (db.goProgramRow())
        colourGridHeader(db, m_grid->horizontalHeader(), u"font-size: 8pt;"_s);
    // The five names always stay in view together: a move that would scroll sideways goes back
    // to the first name of the row.
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        if (v == 0)
            return;
        m_grid->horizontalScrollBar()->setValue(0);
        const QModelIndex cur = m_grid->currentIndex();
        if (cur.isValid())
            m_grid->setCurrentIndex(m_model->index(cur.row(), 0));
    });

    m_add = new QToolButton(this);
    m_add->setIcon(addIcon());
    m_add->setIconSize(QSize(20, 20));
    m_add->setToolTip(translate(db, "Add"));
    m_delete = new QToolButton(this);
    const QString trash = os::programImage(u"verwijder16.bmp"_s);
    m_delete->setIcon(trash.isEmpty() ? style()->standardIcon(QStyle::SP_TrashIcon) : QIcon(QPixmap(trash)));
    m_delete->setIconSize(QSize(20, 20));
    m_delete->setToolTip(translate(db, "Delete"));
    connect(m_add, &QToolButton::clicked, this, &TeamAliasDialog::add);
    connect(m_delete, &QToolButton::clicked, this, &TeamAliasDialog::deleteCurrent);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(760, 380);
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void TeamAliasDialog::showEvent(QShowEvent* e)
{
    BaseDialog::showEvent(e);
    fitColumns();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TeamAliasDialog::fitColumns()
{
    const int width = m_grid->viewport()->width() / aliases::kNames;
    for (int c = 0; c < aliases::kNames; ++c)
        m_grid->setColumnWidth(c, width);
}

int TeamAliasDialog::currentRecord() const
{
    const QModelIndex cur = m_grid->currentIndex();
    return cur.isValid() ? m_model->recNo(cur.row()) : 0;
}

void TeamAliasDialog::reloadAt(int rec, int column)
{
    m_model->reload();
    const int row = m_model->rowOfRecord(rec);
    if (row >= 0)
        m_grid->setCurrentIndex(m_model->index(row, column));
    else if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void TeamAliasDialog::followRow(int rec)
{
    // The row moved by its new first name. The cursor stays on the record and in the column the
    // user went on to, where the grid opens its editor: the same row after a Tab or Return (it
    // goes with the row), the clicked one after a click into another row.
    const QModelIndex cur = m_grid->currentIndex();
    const int at = cur.isValid() ? m_model->recNo(cur.row()) : 0;
    reloadAt(at > 0 ? at : rec, std::max(0, cur.column()));
}

void TeamAliasDialog::commitEdit()
{
    // The tool buttons take no focus: what is being typed in a cell is stored by moving the
    // focus from its editor to the grid before the grid is read again.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != m_grid && m_grid->isAncestorOf(focus))
        m_grid->setFocus(Qt::OtherFocusReason);
}

void TeamAliasDialog::add()
{
    commitEdit();
    const int rec = aliases::add(m_db);
    reloadAt(rec, 0);
    m_grid->setFocus();
    const QModelIndex cur = m_grid->currentIndex();
    if (cur.isValid())
        m_grid->edit(cur);
}

void TeamAliasDialog::deleteCurrent()
{
    commitEdit();
    const int rec = currentRecord();
    if (rec == 0)
        return;
    const int row = m_grid->currentIndex().row();
    if (!aliases::remove(m_db, rec))
        return;
    m_model->reload();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(std::min(row, m_model->rowCount() - 1), 0));
}

void teamalias(Database& db, QWidget* parent)
{
    TeamAliasDialog dlg(db, parent);
    dlg.exec();
}
