/*
 * Sets up a table for reading only and gives it small helpers that fill headings and cells. The
 * constructor puts an item in each heading, and the heading setters edit those items afterwards. A
 * user of the grid calls reset with the row count before filling cells, because the cell setters
 * put new items into rows that must already exist. neededWidth makes sense once column widths and
 * hidden columns are set.
 */
#include "historygridwidget.h"

#include "common/headercolourview.h"
#include "data/database.h"
#include "mainwindow/leaguetable/leaguetable.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>

HistoryGridWidget::HistoryGridWidget(Database& db, int columns, QWidget* parent)
    : QTableWidget(0, columns, parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
    setIconSize(QSize(16, 16));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(18);
    QHeaderView* h = horizontalHeader();
    h->setSectionsMovable(false);
    h->setSectionsClickable(false);
    h->setHighlightSections(false);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    h->setFont(small);
    colourGridHeader(db, h, QStringLiteral("color: black; border: 1px solid #808080; padding: 1px; font-size: 8pt;"));
    // A new table has no heading items and horizontalHeaderItem would return null, so the heading
    // setters rely on these.
    for (int c = 0; c < columns; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
}

void HistoryGridWidget::setHeadingText(int column, const QString& text)
{
    horizontalHeaderItem(column)->setText(text);
}

void HistoryGridWidget::setHeadingPicture(int column, const QString& picture, const QString& meaning)
{
    QTableWidgetItem* h = horizontalHeaderItem(column);
    const QPixmap pixmap = picture.isEmpty() ? QPixmap() : QPixmap(picture);
    h->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
    // Without its picture a column still says what it counts.
    h->setText(pixmap.isNull() && !picture.isEmpty() ? meaning : QString());
    h->setToolTip(meaning);
}

void HistoryGridWidget::setStretchColumn(int column)
{
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

void HistoryGridWidget::setCell(int row, int column, const QString& text, Qt::Alignment align, bool red)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    item->setForeground(red ? QColor(192, 0, 0) : QColor(0, 0, 0));
    // The table takes ownership of the item and deletes the one it replaces.
    setItem(row, column, item);
}

void HistoryGridWidget::setPicture(int row, int column, const QString& picture)
{
    auto* item = new QTableWidgetItem;
    if (!picture.isEmpty())
        item->setIcon(QIcon(QPixmap(picture)));
    setItem(row, column, item);
}

void HistoryGridWidget::reset(int rows)
{
    // clearContents keeps the heading items, so headings set once survive each refill. Changing
    // the row count alone would leave old cells in the rows that remain.
    clearContents();
    setRowCount(rows);
}

int HistoryGridWidget::neededWidth() const
{
    int w = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            w += columnWidth(c);
    return w;
}

void HistoryGridWidget::keyPressEvent(QKeyEvent* event)
{
    // Enter and the right arrow leave the highlight where it is.
    const int key = event->key();
    if (key == Qt::Key_Right || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // An accepted key does not go on to the parent, so Enter cannot press a default button of
        // the dialog around the grid.
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}
