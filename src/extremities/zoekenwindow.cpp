/*
 * Shows the search window and connects it to the search functions. The window owns the cursor
 * table; the model and grid only display it, so each search refills the table and then reloads the
 * model. A double click passes the league id and archive flag of the row to search::openFound,
 * with the caller's rebuild and freeze functions around the change. The window closes itself once
 * the league or the list has changed.
 */
#include "zoekenwindow.h"

#include "common/headercolourview.h"
#include "base/globalsettings.h"
#include "base/translate.h"
#include "common/paintsuspensionwidget.h"
#include "data/database.h"
#include "extremities/search.h"
#include "mainwindow/tablemodel.h"
#include "platform/dbf/dbf.h"
#include "platform/os.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The cursor table is created in the initialiser list, because the model set up below is given a
// bare pointer to it.
ZoekenWindow::ZoekenWindow(Database& db, std::function<void()> rebuild,
                           std::function<std::shared_ptr<void>()> freeze, QWidget* parent)
    : BaseDialog(db, parent)
    , m_cursorc(search::makeCursorc())
    , m_rebuild(std::move(rebuild))
    , m_freeze(std::move(freeze))
{
    setWindowTitle(translate(db, "Search"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    m_words = new QLineEdit(this);
    m_label = new QLabel(translate(db, "Matchreport / Team"), this);
    setSettingsBackground(db, m_label, u"graphback1"_s);
    m_label->setContentsMargins(4, 2, 4, 2);
    m_mode = new QComboBox(this);
    m_mode->addItem(translate(db, "And"));
    // The order of the two entries matters: runSearch takes index 1 as "Or".
    m_mode->addItem(translate(db, "Or"));
    m_mode->setCurrentIndex(0);
    m_search = new QPushButton(translate(db, "Search"), this);
    const QString pic = os::programImage(u"zoek16.bmp"_s);
    if (!pic.isEmpty())
        m_search->setIcon(QIcon(QPixmap(pic)));
    // isOpen is tested first, so the league list is only counted when it is open. The state is set
    // once here and not updated while the window is shown.
    m_search->setEnabled(db.isOpen(u"competities"_s) && db.competities().count() > 0);
    m_search->setDefault(true);

    m_grid = new QTableView(this);
    m_model = new TableModel(this);
    m_model->setTable(m_cursorc.get(),
                      {TableModel::Column::ofField(u"cur1"_s, translate(db, "League")),
                       TableModel::Column::ofField(u"cur2"_s, translate(db, "Match/Team")),
                       TableModel::Column::ofField(u"cur3"_s, translate(db, "Date"), Qt::AlignCenter)});
    // Only the date column gets its own font, the grid's font at 8 points.
    m_model->setCellRoles([this](int, int column, int role) -> QVariant {
        if (role == Qt::FontRole && column == 2) {
            QFont f = m_grid->font();
            f.setPointSize(8);
            return f;
        }
        return {};
    });
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();
    if (db.goProgramRow())
        colourGridHeader(db, m_grid->horizontalHeader(), u"font-size: 8pt;"_s);

    auto* top = new QHBoxLayout;
    top->addWidget(m_words, 1);
    top->addWidget(m_label);
    top->addWidget(m_mode);
    top->addWidget(m_search);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    resize(720, 460);

    connect(m_search, &QPushButton::clicked, this, &ZoekenWindow::runSearch);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { openRow(i.row()); });
}

ZoekenWindow::~ZoekenWindow()
{
    // The cursor table is a member and is destroyed before the base class deletes the child
    // widgets and the model. Detaching it here keeps the model from holding a pointer to a table
    // that is gone.
    m_model->setTable(nullptr, {});
}

void ZoekenWindow::showEvent(QShowEvent* e)
{
    BaseDialog::showEvent(e);
    const int w = m_grid->viewport()->width();
    // The widths are set on showing, when the layout has given the viewport its size. The middle
    // column takes the remainder, so rounding leaves no gap: a width of 701 gives 210, 386 and
    // 105.
    m_grid->setColumnWidth(0, w * 30 / 100);
    m_grid->setColumnWidth(2, w * 15 / 100);
    m_grid->setColumnWidth(1, w - m_grid->columnWidth(0) - m_grid->columnWidth(2));
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void ZoekenWindow::runSearch()
{
    {
        // Covers the refill and the reload together, so the grid is not painted between them,
        // while the model still reflects the previous result.
        const PaintSuspension suspend(this);
        search::zoek(m_db, *m_cursorc, m_words->text(), m_mode->currentIndex() == 1);
        m_model->reload();
        if (m_model->rowCount() > 0)
            m_grid->setCurrentIndex(m_model->index(0, 0));
    }
}

void ZoekenWindow::openRow(int row)
{
    // Record 0 means that the grid row has no record behind it.
    const int rec = m_model->recNo(row);
    if (rec == 0)
        return;
    const dbf::Row r = m_cursorc->row(rec);
    // Kept for the comparison below: openFound can switch the lists and still return false when
    // the league is not among the records of the list it opened.
    const bool wasArchive = m_db.bArchief;
    bool opened = false;
    {
        // Held across the list switch and the rebuild and released before the window closes.
        // Without a freeze function it is null and painting goes on.
        const std::shared_ptr<void> frozen = m_freeze ? m_freeze() : nullptr;
        opened = search::openFound(m_db, r.integer(u"cur4"_s), r.integer(u"cur7"_s) == 1, m_rebuild);
    }
    // The window closes once the main window shows another league or list.
    if (opened || m_db.bArchief != wasArchive)
        accept();
}

void zoeken(Database& db, std::function<void()> rebuild, std::function<std::shared_ptr<void>()> freeze,
            QWidget* parent)
{
    // The window lives on the stack and exec blocks, so the callbacks are needed only until this
    // function returns.
    ZoekenWindow w(db, std::move(rebuild), std::move(freeze), parent);
    w.exec();
}
