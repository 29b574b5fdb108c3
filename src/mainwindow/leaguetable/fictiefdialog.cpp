/*
 * Shows a ManualTable in a grid with fixed cell sizes and passes each change of a figure straight
 * to it. The spin box of FigureDelegate calls figureTyped(), which stores the figure, shows the
 * row's other cells again and then refreshes the totals. The table object holds the truth: after
 * an edit the grid's text is compared with the stored figure and corrected to it. The two check
 * boxes set the table's flags, which in turn decide the cells that take typing.
 */
#include "fictiefdialog.h"

#include "base/translate.h"
#include "data/database.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "platform/dbf/dbf.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTeamWidth = 140;
constexpr int kFigureWidth = 30;
constexpr int kRowHeight = 17;
constexpr int kHeaderHeight = 19;

// Edits a figure in a spin box without buttons and reports every change of its value.
class FigureDelegate : public QStyledItemDelegate {
public:
    explicit FigureDelegate(FictiefDialog* dialog) : QStyledItemDelegate(dialog), m_dialog(dialog) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const auto column = ManualTable::Column(index.column());
        auto* box = new QSpinBox(parent);
        box->setRange(0, ManualTable::maximum(column));
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setFrame(false);
        box->setAlignment(Qt::AlignRight);
        const int row = index.row();
        FictiefDialog* dialog = m_dialog;
        // The connection comes after the set-up of the box, so setting its range reports nothing.
        // Row and column are copied into the lambda, as the index is valid only for the moment.
        connect(box, &QSpinBox::valueChanged, dialog, [dialog, row, column](int v) { dialog->figureTyped(row, column, v); });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QSpinBox*>(editor);
        // Loading a figure is not typing: without the block it would come back through
        // figureTyped() and be stored again.
        const QSignalBlocker block(box);
        box->setValue(index.data(Qt::EditRole).toInt());
        box->selectAll();
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* box = static_cast<QSpinBox*>(editor);
        // Turns text still in the box into its value; if that changes the value, figureTyped()
        // stores it before the model gets it.
        box->interpretText();
        model->setData(index, box->value(), Qt::EditRole);
    }

private:
    FictiefDialog* m_dialog;
};

}  // namespace

FictiefDialog::FictiefDialog(Database& db, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_db(db)
{
    auto tr = [this](const char* key) { return translate(m_db, QString::fromLatin1(key)); };
    m_table = std::make_unique<ManualTable>(db);

    const TableColours colours = TableColours::ofProgram(db);
    const QColor header = colours.header, pointsBack = colours.points, back1 = colours.back1, back2 = colours.back2;
    // Reading the colours moves the pointer of `initfile` to the program row, so it is put back on
    // the league's row.
    if (m_table->leagueId() != 0)
        db.goLeagueRow(m_table->leagueId());

    setWindowTitle(tr("Manual league table"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back2);
    setPalette(pal);

    auto* v = new QVBoxLayout(this);
    auto* boxes = new QHBoxLayout;
    m_calcPoints = new QCheckBox(tr("Calculate points"), this);
    m_calcPlayed = new QCheckBox(tr("Calculate matches played"), this);
    // These states must match the starting values of calculatePoints and calculatePlayed in
    // ManualTable; the boxes are not connected yet, so setting them changes nothing there.
    m_calcPoints->setChecked(false);
    m_calcPlayed->setChecked(true);
    boxes->addWidget(m_calcPoints);
    boxes->addWidget(m_calcPlayed);
    boxes->addStretch();
    v->addLayout(boxes);

    const int rows = m_table->rowCount();
    m_grid = new QTableWidget(rows, ManualTable::ColumnCount, this);
    m_grid->setHorizontalHeaderLabels({tr("Team"), tr("Plyd"), tr("Win"), tr("Draw"), tr("Loss"), tr("Point"),
                                       tr("Scrd"), tr("Agnst")});
    m_grid->verticalHeader()->hide();
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // CurrentChanged opens the editor as soon as a cell becomes current, so moving to a cell is
    // enough to type in it.
    m_grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    m_grid->setItemDelegate(new FigureDelegate(this));
    QHeaderView* h = m_grid->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionsMovable(false);
    h->setDefaultAlignment(Qt::AlignCenter);
    h->setHighlightSections(false);
    QFont headerFont = h->font();
    headerFont.setPointSizeF(headerFont.pointSizeF() * 0.85);
    h->setFont(headerFont);
    h->setFixedHeight(kHeaderHeight);
    h->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: black; "
                                    "border: 1px solid #808080; padding: 0px; }")
                         .arg(header.name()));
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->setColumnWidth(0, kTeamWidth);
    for (int c = 1; c < ManualTable::ColumnCount; ++c)
        m_grid->setColumnWidth(c, kFigureWidth);
    const int frame = 2 * m_grid->frameWidth();
    // The grid is exactly as large as its cells, as it has no scroll bars: 140 + 7 x 30 = 350
    // wide, and with 18 teams 18 x 17 + 19 = 325 high, plus the frame.
    m_grid->setFixedSize(kTeamWidth + 7 * kFigureWidth + frame, kRowHeight * rows + kHeaderHeight + frame);
    // Every cell gets its item here; showRow() and applyEditable() use the items without testing
    // for null.
    for (int r = 0; r < rows; ++r) {
        auto* team = new QTableWidgetItem(m_table->row(r).team);
        m_grid->setItem(r, ManualTable::Team, team);
        for (int c = ManualTable::Plyd; c < ManualTable::ColumnCount; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == ManualTable::Point)
                item->setBackground(pointsBack);
            m_grid->setItem(r, c, item);
        }
        showRow(r);
    }
    applyEditable();
    v->addWidget(m_grid);

    // The totals sit under their columns, on a frame in the first dialog colour.
    auto* totals = new QWidget(this);
    totals->setFixedSize(m_grid->width(), 22);
    totals->setAutoFillBackground(true);
    QPalette tp = totals->palette();
    tp.setColor(QPalette::Window, back1);
    totals->setPalette(tp);
    for (ManualTable::Column c : {ManualTable::Win, ManualTable::Loss, ManualTable::Scrd, ManualTable::Agnst}) {
        auto* label = new QLabel(totals);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameShape(QFrame::Box);
        // Plyd, column 1, starts right after the team column, so Win, column 2, sits at 140 + 1 x
        // 30 = 170 plus the frame.
        const int x = m_grid->frameWidth() + kTeamWidth + (int(c) - 1) * kFigureWidth;
        label->setGeometry(x, 2, kFigureWidth, 18);
        m_totals[c] = label;
    }
    showTotals();
    v->addWidget(totals);

    auto* buttons = new QHBoxLayout;
    m_check = new QPushButton(tr("Check"), this);
    buttons->addStretch();
    buttons->addWidget(m_check);
    v->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_calcPoints, &QCheckBox::toggled, this, [this](bool on) {
        // The flag must be set first, since applyEditable() asks editable(), which reads it.
        // Figures already in the rows are not calculated again by the tick.
        m_table->calculatePoints = on;
        applyEditable();
    });
    connect(m_calcPlayed, &QCheckBox::toggled, this, [this](bool on) {
        m_table->calculatePlayed = on;
        applyEditable();
    });
    connect(m_check, &QPushButton::clicked, this, [this] {
        m_grid->setCurrentIndex({});  // commits a figure being typed
        m_table->check();
    });
    // A figure typed into a cell and left: keep the grid's text as stored.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        const auto c = ManualTable::Column(item->column());
        if (c == ManualTable::Team)
            return;
        const int stored = m_table->figure(item->row(), c);
        if (item->data(Qt::EditRole).toInt() != stored || item->text() != QString::number(stored)) {
            // Without the block, setting the figure would raise itemChanged again from within its
            // own handler.
            const QSignalBlocker block(m_grid);
            item->setData(Qt::EditRole, stored);
        }
    });
}

FictiefDialog::~FictiefDialog() = default;

QLabel* FictiefDialog::total(ManualTable::Column c) const
{
    // Columns without a total have no label, so null comes back for them as well as for values out
    // of range.
    return c >= 0 && c < ManualTable::ColumnCount ? m_totals[c] : nullptr;
}

void FictiefDialog::figureTyped(int row, ManualTable::Column c, int value)
{
    m_table->setFigure(row, c, value);
    // The typed cell is left out: writing it would reload the open editor, whose text would be
    // selected again, and typing 1 and 2 would end as 2 instead of 12.
    showRow(row, c);
    showTotals();
}

void FictiefDialog::showRow(int row, ManualTable::Column except)
{
    // The block silences the grid's itemChanged; the model still tells the view, so the cells are
    // repainted.
    const QSignalBlocker block(m_grid);
    for (int c = ManualTable::Plyd; c < ManualTable::ColumnCount; ++c)
        if (c != except)
            m_grid->item(row, c)->setData(Qt::EditRole, m_table->figure(row, ManualTable::Column(c)));
}

void FictiefDialog::showTotals()
{
    const ManualTable::Totals t = m_table->totals();
    m_totals[ManualTable::Win]->setText(QString::number(t.won));
    m_totals[ManualTable::Loss]->setText(QString::number(t.lost));
    m_totals[ManualTable::Scrd]->setText(QString::number(t.goalsFor));
    m_totals[ManualTable::Agnst]->setText(QString::number(t.goalsAgainst));
}

void FictiefDialog::applyEditable()
{
    // Changing flags counts as a change of the item, which would otherwise run the itemChanged
    // handler for each cell.
    const QSignalBlocker block(m_grid);
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < ManualTable::ColumnCount; ++c) {
            QTableWidgetItem* item = m_grid->item(r, c);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (m_table->editable(ManualTable::Column(c)))
                f |= Qt::ItemIsEditable;
            item->setFlags(f);
        }
}
