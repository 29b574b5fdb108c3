#include "selectcompsdialog.h"

#include "base/translate.h"
#include "common/freeselection.h"
#include "base/services.h"
#include "base/translate.h"
#include "data/database.h"

#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kIdRole = Qt::UserRole + 1;
}

SelectcompsDialog::SelectcompsDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, QStringLiteral("Free selection")));

    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_ok = new QToolButton(this);
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_ok->setIconSize(QSize(24, 24));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_ok, 0, Qt::AlignRight);
    resize(320, 380);

    const QStringList ids = readFreeSelection(freeSelectionPath(db));
    db.competities().scan([&](const dbf::Row& r) {
        const int id = r.integer(QStringLiteral("nId"));
        auto* item = new QListWidgetItem(r.str(QStringLiteral("cNaam")), m_list);
        item->setData(kIdRole, id);
        item->setSelected(inFreeSelection(ids, id));
    });

    connect(m_ok, &QToolButton::clicked, this, &SelectcompsDialog::save);
}

void SelectcompsDialog::save()
{
    QList<int> ids;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->isSelected())
            ids << m_list->item(i)->data(kIdRole).toInt();
    const QString path = freeSelectionPath(m_db);
    if (!writeFreeSelection(path, ids) && m_db.prompter)
        m_db.prompter->message(translate(m_db, QStringLiteral("Can't create output file.")) + QLatin1Char('\n')
                                   + translate(m_db, QStringLiteral("Check your write permissions in:")) + QLatin1Char('\n')
                                   + QLatin1Char('"') + path + QLatin1Char('"'),
                               translate(m_db, QStringLiteral("Error")), Prompter::Icon::Stop);
    accept();
}

void selectcomps(Database& db, QWidget* parent)
{
    SelectcompsDialog dlg(db, parent);
    dlg.exec();
}
