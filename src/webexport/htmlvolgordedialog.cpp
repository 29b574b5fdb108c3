/*
 * Lets the user drag the page sections of the HTML export into another order. The order travels as
 * a string of digits: the constructor turns each into a list row that carries its digit, dragging
 * moves the rows, and order() strings the digits together again from top to bottom.
 */
#include "htmlvolgordedialog.h"

#include "base/translate.h"

#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString htmlVolgordeStart(const QString& volgorde)
{
    // The comparison is by text, so it bounds the string without proving it a permutation:
    // "129999" lies between the limits and is kept, while "111111" sorts too low.
    if (volgorde.size() != 6 || volgorde < u"123456"_s || volgorde > u"654321"_s)
        return u"123456"_s;
    return volgorde;
}

HtmlVolgordeDialog::HtmlVolgordeDialog(Database& db, const QString& volgorde, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, u"HTML order"_s));
    static const char16_t* const names[] = {u"Zip hyperlink", u"League information", u"Results",
                                            u"League table", u"Schedule", u"Statistics"};
    auto* v = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    for (const QChar c : htmlVolgordeStart(volgorde)) {
        const int d = c.digitValue();
        // A hand-edited digit outside 1..6 keeps its place under its own digit.
        auto* item = new QListWidgetItem(d >= 1 && d <= 6 ? translate(db, QString::fromUtf16(names[d - 1])) : QString(c), m_list);
        // order() reads this digit and not the caption, so translations cannot affect the result.
        item->setData(Qt::UserRole, QString(c));
    }
    v->addWidget(m_list);
    m_ok = new QPushButton(this);
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    v->addWidget(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString HtmlVolgordeDialog::order() const
{
    QString out;
    for (int i = 0; i < m_list->count(); ++i)
        out += m_list->item(i)->data(Qt::UserRole).toString();
    return out;
}

void htmlvolgorde(Database& db, QWidget* parent, QString& volgorde)
{
    HtmlVolgordeDialog d(db, volgorde, parent);
    if (d.exec() == QDialog::Accepted)
        volgorde = d.order();
}
