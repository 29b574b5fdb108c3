/*
 * Lists the stored schedule templates beside a small import form. Import takes two steps:
 * openFile() checks a file and keeps its rows in m_schedule, and importFile() stores those rows
 * under the typed name. The flag m_importfileOK links the steps and, together with the name,
 * decides whether Import is enabled. After an import or a delete, fill() rebuilds the list from
 * the table; the actions on the list find their template through the number kept in each item.
 */
#include "wedstrijdschemasdialog.h"

#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"
#include "schedules/wedstrijdschemadialog.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

WedstrijdschemasDialog::WedstrijdschemasDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    const auto tr = [&](const char* key) { return translate(db, key); };
    setWindowTitle(tr("Match schedules"));
    m_name = new QLineEdit;
    m_name->setMaxLength(30);
    m_file = new QLineEdit;
    m_file->setReadOnly(true);
    m_open = new QToolButton;
    m_open->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_open->setToolTip(tr("Open file"));
    m_teams = new QLineEdit;
    m_teams->setReadOnly(true);
    m_teams->setFixedWidth(50);
    m_rounds = new QLineEdit;
    m_rounds->setReadOnly(true);
    m_rounds->setFixedWidth(50);
    m_import = new QPushButton(tr("Import"));
    m_import->setEnabled(false);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in the name box would
    // then press Import.
    m_import->setAutoDefault(false);
    m_list = new QTreeWidget;
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setToolTip(tr("DoubleClick to open schedule, RightClick to delete"));
    // The filter sits on both widgets, because a right click arrives at the viewport and the menu
    // key at the list itself.
    m_list->viewport()->installEventFilter(this);
    m_list->installEventFilter(this);

    auto* g = new QGridLayout(this);
    g->addWidget(m_list, 0, 0, 7, 1);
    g->addWidget(new QLabel(tr("Match schedule")), 0, 1);
    g->addWidget(m_name, 0, 2, 1, 2);
    g->addWidget(new QLabel(tr("CSV file")), 1, 1);
    g->addWidget(m_file, 1, 2);
    g->addWidget(m_open, 1, 3);
    g->addWidget(new QLabel(tr("Number of teams")), 2, 1);
    g->addWidget(m_teams, 2, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(tr("Number of rounds")), 3, 1);
    g->addWidget(m_rounds, 3, 2, Qt::AlignLeft);
    g->addWidget(new QLabel(tr("(use a semicolon seperated file: round;home;away)")), 4, 1, 1, 3);
    g->addWidget(m_import, 5, 2, Qt::AlignLeft);
    g->setRowStretch(6, 1);
    g->setColumnStretch(0, 1);

    connect(m_name, &QLineEdit::textChanged, this, &WedstrijdschemasDialog::nameChanged);
    connect(m_open, &QToolButton::clicked, this, &WedstrijdschemasDialog::openFile);
    connect(m_import, &QPushButton::clicked, this, &WedstrijdschemasDialog::importFile);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { openSelected(); });
    fill(0);
    resize(640, 360);
}

// Rebuilds the list and selects the template with the given number. With 0, or a number no longer
// there, the first entry is selected.
void WedstrijdschemasDialog::fill(int selectNumber)
{
    m_list->clear();
    dbf::Table& schemas = m_db.table(tabledefs::schemas().openName);
    // The table object is shared through the database, so its sort order is put back after the
    // scan.
    const QString order = schemas.order();
    schemas.setOrder(QStringLiteral("schemasidx"));
    schemas.scan([&](const dbf::Row& r) {
        auto* item = new QTreeWidgetItem({QString::number(r.integer(QStringLiteral("aantalteam"))),
                                          r.str(QStringLiteral("schemanaam"))});
        // The columns show only the team count and the name, so the template number travels hidden
        // in the item for selectedNumber() to read.
        item->setData(0, Qt::UserRole, r.integer(QStringLiteral("nSchema")));
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        m_list->addTopLevelItem(item);
        if (r.integer(QStringLiteral("nSchema")) == selectNumber)
            m_list->setCurrentItem(item);
    });
    schemas.setOrder(order);
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->resizeColumnToContents(0);
}

// The number of the selected template; 0 when nothing is selected, which the callers take as
// nothing to do.
int WedstrijdschemasDialog::selectedNumber() const
{
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

// Also called by openFile(), since the name and the file can be given in either order.
void WedstrijdschemasDialog::nameChanged()
{
    m_import->setEnabled(!m_name->text().trimmed().isEmpty() && m_importfileOK);
}

void WedstrijdschemasDialog::openFile()
{
    // Everything from the previous file is dropped before the user chooses, so a cancelled choice
    // or a rejected file leaves nothing behind to import.
    m_file->clear();
    m_file->setToolTip({});
    m_teams->clear();
    m_rounds->clear();
    m_import->setEnabled(false);
    m_importfileOK = false;
    m_schedule = {};
    if (!m_db.chooser)
        return;
    const QString path = m_db.chooser->openFile(translate(m_db, "Open file"), QString(),
                                                QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const templates::FileCheck c = templates::checkFile(path);
    if (!c.ok()) {
        if (m_db.prompter)
            m_db.prompter->message(templates::requirementsText(m_db), templates::errorTitle(m_db, c.error),
                                   Prompter::Icon::Stop);
        return;
    }
    m_schedule = c;
    m_teams->setText(QString::number(c.teams));
    m_rounds->setText(QString::number(c.rounds));
    // Only the text on show is in lower case; the file was read under its path as chosen.
    const QString shown = QFileInfo(path).absoluteFilePath().toLower();
    m_file->setText(shown);
    m_file->setToolTip(shown);
    // Has to be set before nameChanged(), which reads it to enable Import.
    m_importfileOK = true;
    nameChanged();
}

void WedstrijdschemasDialog::importFile()
{
    if (!m_importfileOK)
        return;
    const int nr = templates::importTemplate(m_db, m_name->text(), m_schedule);
    if (nr != 0) {
        // Switched off so that a second click does not store the same template twice. The checked
        // file is kept, and editing the name enables the button again.
        m_import->setEnabled(false);
        fill(nr);
    }
}

// Asks templates to delete the selected one; the refusals and the question to the user are handled
// there.
void WedstrijdschemasDialog::deleteSelected()
{
    const int nr = selectedNumber();
    if (nr == 0)
        return;
    const bool deleted = templates::deleteTemplate(m_db, nr);
    // Numbers below kFirstOwn, such as 12, are not own templates and leave the list untouched. For
    // an own one the list is rebuilt: on the first entry after a delete, or on the same template
    // when it was kept.
    if (nr >= templates::kFirstOwn)
        fill(deleted ? 0 : nr);
}

void WedstrijdschemasDialog::openSelected()
{
    const int nr = selectedNumber();
    if (nr != 0)
        wedstrijdschema(m_db, nr, this);
}

// Turns a context menu request on the list into a delete of the selected template.
bool WedstrijdschemasDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && (watched == m_list || watched == m_list->viewport())) {
        auto* ce = static_cast<QContextMenuEvent*>(event);
        // A right click does not have to select the row, so the row under the pointer is made
        // current first. The global position is mapped because the event may come from either
        // widget. Where no row is hit, the selection stays as it was.
        if (QTreeWidgetItem* item = m_list->itemAt(m_list->viewport()->mapFromGlobal(ce->globalPos())))
            m_list->setCurrentItem(item);
        deleteSelected();
        // Reports the event as handled, so the list does not process it as well.
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void wedstrijdschemas(Database& db, QWidget* parent)
{
    WedstrijdschemasDialog dlg(db, parent);
    dlg.exec();
}
