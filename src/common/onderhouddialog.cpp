#include "onderhouddialog.h"

#include "base/translate.h"
#include "base/globalsettings.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"
#include "data/tabledefs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include "common/icons.h"

#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kRecordRole = Qt::UserRole + 1;
}

OnderhoudDialog::Mode OnderhoudDialog::modeOf(int mode)
{
    using namespace tabledefs;
    switch (mode) {
    case 1: return {landen().openName, landen().order, "land", {}, "Edit nationalities", 30, 20, 0};
    case 2: return {posities().openName, posities().order, "positie", {}, "Edit positions", 30, 20, 0};
    case 3: return {bijzonder().openName, bijzonder().order, "heden", "omschrijv", "Edit particularities", 3, 3, 30};
    default: return {srtwedstr().openName, srtwedstr().order, "soortweds", {}, "Edit matchtypes", 20, 20, 0};
    }
}

OnderhoudDialog::OnderhoudDialog(Database& db, int mode, const QString& value, QWidget* parent)
    : BaseDialog(db, parent), m_mode(modeOf(mode))
{
    setWindowTitle(translate(db, m_mode.caption));
    const bool twoFields = !m_mode.field2.isEmpty();

    m_list = new QTreeWidget(this);
    m_list->setColumnCount(twoFields ? 2 : 1);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setToolTip(translate(db, QStringLiteral("Select with doubleclick, delete with rightmousebutton")));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    if (twoFields) {
        m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        m_list->header()->setStretchLastSection(true);
    }

    m_input = new QLineEdit(this);
    m_input->setMaxLength(m_mode.inputLength);
    m_description = new QLineEdit(this);
    m_description->setMaxLength(m_mode.width2 > 0 ? m_mode.width2 : 30);
    m_description->setVisible(twoFields);
    if (twoFields)
        m_input->setFixedWidth(m_input->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);

    m_add = new QToolButton(this);
    m_add->setIcon(addIcon());
    m_add->setIconSize(QSize(20, 20));
    m_add->setToolTip(translate(db, QStringLiteral("Add")));

    auto* row = new QHBoxLayout;
    row->addWidget(m_input, twoFields ? 0 : 1);
    if (twoFields)
        row->addWidget(m_description, 1);
    row->addWidget(m_add);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(row);
    resize(twoFields ? 360 : 260, 320);

    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { pick(item); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            table().go(item->data(0, kRecordRole).toInt());
    });
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, [this] { deleteSelected(); });
    connect(m_add, &QToolButton::clicked, this, &OnderhoudDialog::add);

    fill(0);
    selectValue(value);
}

dbf::Table& OnderhoudDialog::table() const
{
    return m_db.table(m_mode.table);
}

void OnderhoudDialog::fill(int selectRecord)
{
    dbf::Table& t = table();
    t.setOrder(m_mode.tag);
    const QSignalBlocker block(m_list);
    m_list->clear();
    QTreeWidgetItem* select = nullptr;
    t.scan([&](const dbf::Row& r) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, r.str(m_mode.field));
        if (!m_mode.field2.isEmpty())
            item->setText(1, r.str(m_mode.field2));
        item->setData(0, kRecordRole, r.recNo());
        if (r.recNo() == selectRecord || !select)
            select = item;
    });
    if (select) {
        m_list->setCurrentItem(select);
        t.go(select->data(0, kRecordRole).toInt());
    }
}

void OnderhoudDialog::selectValue(const QString& value)
{
    const QString v = value.trimmed();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (item->text(0).trimmed() == v) {
            m_list->setCurrentItem(item);
            return;
        }
    }
}

void OnderhoudDialog::pick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    m_result = item->text(0);
    accept();
}

void OnderhoudDialog::add()
{
    // The entry is cut to its field's width before it is compared, so that the stored value is
    // the one checked against the list.
    const QString entry = m_input->text().trimmed().left(m_mode.width).trimmed();
    if (entry.isEmpty())
        return;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->text(0).trimmed().compare(entry, Qt::CaseInsensitive) == 0) {
            if (m_db.prompter)
                m_db.prompter->message(QLatin1Char('\'') + entry + QStringLiteral("' ") + translate(m_db, QStringLiteral("already exists")),
                                       translate(m_db, QStringLiteral("Error")), Prompter::Icon::Exclamation);
            return;
        }
    }
    QList<QPair<QString, QVariant>> values{{m_mode.field, entry}};
    if (!m_mode.field2.isEmpty())
        values.append({m_mode.field2, m_description->text().trimmed().left(m_mode.width2)});
    const int rec = table().append(values);
    fill(rec);
}

void OnderhoudDialog::deleteSelected()
{
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const QString question = translate(m_db, QStringLiteral("Delete")) + QStringLiteral(" '") + item->text(0).trimmed() + QStringLiteral("'?");
    if (!m_db.prompter || !m_db.prompter->ask(question, translate(m_db, QStringLiteral("Delete record")), false))
        return;
    table().deleteRecord(item->data(0, kRecordRole).toInt());
    fill(0);
}

QString onderhoud(Database& db, int mode, const QString& value, QWidget* parent)
{
    OnderhoudDialog dlg(db, mode, value, parent);
    dlg.exec();
    return dlg.result();
}
