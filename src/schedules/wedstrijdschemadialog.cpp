/*
 * Fills a three-column table with the rows of one schedule template when the dialog is built and
 * does not touch the data after that.
 */
#include "wedstrijdschemadialog.h"

#include "common/headercolourview.h"
#include "base/globalsettings.h"
#include "base/translate.h"
#include "data/database.h"
#include "schedules/templates.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

WedstrijdschemaDialog::WedstrijdschemaDialog(Database& db, int nSchema, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, "Match schedule"));
    const QList<ScheduleRow> rows = templates::templateRows(db, nSchema);
    // The row count is given up front, because setItem() only takes cells that exist. A template
    // without rows gives an empty grid under its headings.
    m_grid = new QTableWidget(int(rows.size()), 3);
    m_grid->setHorizontalHeaderLabels({translate(db, "Round"), translate(db, "Home"), translate(db, "Away")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->hide();
    // The header colouring is skipped while initfile is not open, and the header then keeps the
    // look of the style.
    if (db.isOpen(QStringLiteral("initfile")))
        colourGridHeader(db, m_grid->horizontalHeader());
    for (int i = 0; i < rows.size(); ++i) {
        // In the order of the column headings: round, home, away. These are the slot numbers of
        // the template, not team names.
        const int values[3] = {rows[i].nDag, rows[i].nThuis, rows[i].nUit};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(QString::number(values[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(i, c, item);
        }
    }
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_grid);
    resize(360, 420);
}

// Modal: returns once the user has closed the view.
void wedstrijdschema(Database& db, int nSchema, QWidget* parent)
{
    WedstrijdschemaDialog dlg(db, nSchema, parent);
    dlg.exec();
}
