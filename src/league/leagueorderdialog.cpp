/*
 * Shows the leagues in a list that can be dragged or sorted, and rewrites the table when the user
 * confirms. The list items are the only place where the new order lives: fill() puts names and ids
 * into them and shown() reads them back, for the sorts as well as for confirm(). The current
 * league is remembered by name, because its row may hold another league after the rewrite.
 */
#include "leagueorderdialog.h"

#include "base/translate.h"
#include "data/database.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kIdRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
}

LeagueOrderDialog::LeagueOrderDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, "Order leagues"));
    dbf::Table& list = db.competities();
    // Must be read before the rows can be rewritten; done() looks this name up afterwards.
    if (!list.eof())
        orignaam = list.str(QStringLiteral("cNaam"));

    m_list = new QListWidget;
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    m_list->setFont(mono);
    m_up = new QPushButton(QStringLiteral("A -> Z"));
    m_down = new QPushButton(QStringLiteral("Z -> A"));
    m_confirm = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString());
    m_confirm->setToolTip(translate(db, "Confirm"));
    // With auto-default off, Enter in the list does not press a button and so cannot confirm by
    // accident.
    for (QPushButton* b : {m_up, m_down, m_confirm})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_up);
    buttons->addWidget(m_down);
    buttons->addStretch();
    buttons->addWidget(m_confirm);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_list);
    v->addLayout(buttons);

    fill(leagueorder::entries(db));
    // "A -> Z" sorts and keeps the list sorted (no dragging meanwhile); "Z -> A" ends that.
    connect(m_up, &QPushButton::clicked, this, [this] {
        fill(leagueorder::ascending(shown()));
        m_list->setDragDropMode(QAbstractItemView::NoDragDrop);
    });
    connect(m_down, &QPushButton::clicked, this, [this] {
        fill(leagueorder::descending(shown()));
        m_list->setDragDropMode(QAbstractItemView::InternalMove);
    });
    connect(m_confirm, &QPushButton::clicked, this, &LeagueOrderDialog::confirm);
    resize(520, 420);
}

LeagueOrderDialog::~LeagueOrderDialog() = default;

void LeagueOrderDialog::fill(const QList<leagueorder::Entry>& entries)
{
    m_list->clear();
    for (const leagueorder::Entry& e : entries) {
        // The id stays out of sight beyond the name's 60 characters and the 30 blanks.
        auto* item = new QListWidgetItem(e.name.trimmed());
        item->setToolTip(e.text().trimmed());
        item->setData(kIdRole, e.id);
        // The name goes along untrimmed, since the item's text would not give back its outer
        // blanks to shown().
        item->setData(kNameRole, e.name);
        m_list->addItem(item);
    }
}

QList<leagueorder::Entry> LeagueOrderDialog::shown() const
{
    QList<leagueorder::Entry> out;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        out.append({item->data(kNameRole).toString(), item->data(kIdRole).toInt()});
    }
    return out;
}

void LeagueOrderDialog::confirm()
{
    // Stored before accept(), which leads to done(), so that keepCurrent() searches the rows in
    // their new order.
    leagueorder::store(m_db, shown());
    accept();
}

void LeagueOrderDialog::done(int result)
{
    // Every closing, confirmed or not, leaves the league that was current current.
    if (!m_closed) {
        // Keeps a second done() from moving the pointer again.
        m_closed = true;
        leagueorder::keepCurrent(m_db, orignaam);
    }
    BaseDialog::done(result);
}

void volgorde(Database& db, QWidget* parent)
{
    LeagueOrderDialog dlg(db, parent);
    dlg.exec();
}
