/*
 * Shows the referee list as a grid with a row of sort buttons above it. On activation the list is
 * computed into a cursor held by the database, the model is bound to that cursor, and the columns
 * are then sized to match the buttons. A sort button changes the cursor's order and reloads the
 * model without computing anything again. The cursor is looked up by name at each use, so the page
 * copes with its absence. A double click reads the referee's name through the model's record
 * number and hands it to the history callback by way of the main window.
 */
#include "refereespage.h"

#include "base/translate.h"
#include "common/paintsuspensionwidget.h"
#include "data/database.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settings/personcounts.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"
#include "stats/currentrowview.h"
#include "stats/refereestats.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using refereestats::Column;

// Used for both the buttons and the grid columns; the two must stay equal or the buttons no longer
// stand above their columns.
constexpr int kNameWidth = 220;
constexpr int kFigureWidth = 64;
constexpr int kButtonHeight = 30;

// The grid's columns: field, and the button's picture and tool tip.
struct ColumnDef {
    const char* field;
    const char* picture;  // empty: the kind's own picture (G and H)
    const char* tip;
};
// The entries must follow the order of refereestats::Column, because the index is at once the grid
// column, the button number and the argument of sortBy. Red cards therefore come before yellow
// cards.
const ColumnDef kColumns[refereestats::kColumns] = {
    {"cursch", "soccer_referee.bmp", "Order by name"},
    {"curaw", "wedstrijden.bmp", "Order by number of matches"},
    {"curstr", "strafschop.bmp", "Order by penalties"},
    {"currood", "rodekaart.bmp", "Order by red cards"},
    {"curgeel", "gelekaart.bmp", "Order by yellow cards"},
    {"curcijfer", "cijfer.bmp", "Order by average valuation"},
    {"curhal", "", "Order by 1st extra column"},
    {"curext", "", "Order by 2nd extra column"},
};

}  // namespace

RefereesPage::RefereesPage(Database& db, MainWindow& window, QWidget* parent)
    : QWidget(parent), m_db(db), m_window(window)
{
    setObjectName(QStringLiteral("referees"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(0);

    m_buttonRow = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    for (int c = 0; c < refereestats::kColumns; ++c) {
        auto* b = new QToolButton(m_buttonRow);
        b->setObjectName(QString::fromLatin1(kColumns[c].field));
        b->setFixedSize(c == Column::Name ? kNameWidth : kFigureWidth, kButtonHeight);
        b->setIconSize(QSize(24, 24));
        // The column number is captured by value, so each button keeps its own after the loop has
        // moved on.
        connect(b, &QToolButton::clicked, this, [this, c] { sortBy(c); });
        m_buttons[size_t(c)] = b;
        buttons->addWidget(b);
    }
    buttons->addStretch();
    column->addWidget(m_buttonRow);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("curarb"));
    m_model = new TableModel(m_grid);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Two filters are needed: key presses reach the view itself, while mouse events go to its
    // viewport.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    keepCurrentRowOnEmptyPress(m_grid);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(m_grid);
    gridRow->addStretch();
    column->addLayout(gridRow, 1);
    // Stays hidden until activate() has a league to show.
    m_grid->hide();
}

// The constructor sets no tool tips, so the buttons have none until this has run. The buttons must
// exist already.
void RefereesPage::retranslate()
{
    for (int c = 0; c < refereestats::kColumns; ++c)
        m_buttons[size_t(c)]->setToolTip(translate(m_db, QLatin1String(kColumns[c].tip)));
}

void RefereesPage::placeColumns()
{
    // The pictures and the visibility of the G and H buttons as the window's event-kind
    // controls have them; the grid narrows by each hidden column.
    const EventKindButtons& kinds = m_window.eventKindButtons();
    for (int c = 0; c < refereestats::kColumns; ++c) {
        // Only the last two columns pass a kind letter; the others pass 0 along with their picture
        // from the table.
        const char kind = c == Column::KindG ? 'G' : c == Column::KindH ? 'H' : 0;
        m_buttons[size_t(c)]->setIcon(QIcon(QPixmap(kinds.picture(m_db, kind, kColumns[c].picture))));
    }
    const bool g = kinds.inUseG;
    const bool h = kinds.inUseH;
    m_buttons[Column::KindG]->setVisible(g);
    m_buttons[Column::KindH]->setVisible(h);
    m_grid->setColumnHidden(Column::KindG, !g);
    m_grid->setColumnHidden(Column::KindH, !h);
    // The horizontal scroll bar is off, so the width must hold all visible columns. With a frame
    // of 1 and a scroll bar of 16, it is 2 + 16 + 220 + 7 * 64 = 686, and 558 when G and H are
    // both hidden. The hiding above has to come first, since the sum skips hidden columns.
    int width = 2 * m_grid->frameWidth() + m_grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < refereestats::kColumns; ++c) {
        const int w = c == Column::Name ? kNameWidth : kFigureWidth;
        m_grid->setColumnWidth(c, w);
        if (!m_grid->isColumnHidden(c))
            width += w;
    }
    m_grid->setFixedWidth(width);
}

// Has to follow each buildCurarb() that made a new cursor, because the model works on a pointer to
// the table and sortBy() only reloads it.
void RefereesPage::bindGrid()
{
    QList<TableModel::Column> columns;
    for (int c = 0; c < refereestats::kColumns; ++c) {
        const QString field = QLatin1String(kColumns[c].field);
        if (c == Column::Name)
            columns.append(TableModel::Column::ofField(field));
        else if (c == Column::Rating)
            columns.append(TableModel::Column::computed(
                [field](const dbf::Row& r) { return QLocale(QLocale::Dutch).toString(r.num(field), 'f', 1); }, {},
                Qt::AlignCenter));
        else
            columns.append(TableModel::Column::ofField(field, {}, Qt::AlignCenter));
    }
    const QString name = QLatin1String(refereestats::kCursor);
    // Without an open cursor the model gets a null table, but still the column definitions.
    m_model->setTable(m_db.isOpen(name) ? &m_db.table(name) : nullptr, columns);
    placeColumns();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->scrollToTop();
}

// With no leagues it returns before anything is touched, so a grid not yet shown stays hidden.
void RefereesPage::activate()
{
    if (m_db.competities().count() == 0)
        return;
    // A local object, so it lasts until the function returns, by whichever path, and covers the
    // rebuild and the binding.
    const PaintSuspension suspend(this);
    // Back from the referee history: the list, its order and its current row stay.
    if (m_window.keepsContentOnce())
        return;
    m_grid->show();
    refereestats::buildCurarb(m_db);
    bindGrid();
}

void RefereesPage::sortBy(int column)
{
    const QString name = QLatin1String(refereestats::kCursor);
    // The range check also keeps tagOf() from returning an empty tag name here.
    if (!m_db.isOpen(name) || column < 0 || column >= refereestats::kColumns)
        return;
    dbf::Table& cursor = m_db.table(name);
    cursor.setOrder(refereestats::tagOf(column));
    cursor.goTop();
    // The order must be set before this, as the model takes its row sequence from the cursor. The
    // former current row is given up for the first one.
    m_model->reload();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->scrollToTop();
}

void RefereesPage::rowDoubleClicked(int row)
{
    if (!m_history || row < 0 || row >= m_model->rowCount())
        return;
    // A grid row is a position in the present sort order, so recNo() turns it into the record
    // number. The name is read before the drill-down opens and captured by value, so the callback
    // needs no cursor.
    const QString name = m_db.table(QLatin1String(refereestats::kCursor)).row(m_model->recNo(row)).str(QStringLiteral("cursch"));
    m_window.openDrillDown([this, name] { m_history(name); });
}

bool RefereesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        // Neither moves the highlight sideways.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true stops the event here, so the view does not act on these keys.
        if (key == Qt::Key_Right || key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex at = m_grid->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid())
            rowDoubleClicked(at.row());
        // Also consumed when the click hits no row, so the view's own double-click handling does
        // not run.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
