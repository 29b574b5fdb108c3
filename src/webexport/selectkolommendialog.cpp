/*
 * Shows a modal list of checkboxes for table columns, filled from the stored choice when the
 * dialog is built. Only confirm(), run by the button, writes the ticks back; leaving the dialog
 * another way skips that write.
 */
#include "selectkolommendialog.h"

#include "base/translate.h"
#include "webexport/htmlexport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SelectKolommenDialog::SelectKolommenDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    setWindowTitle(translate(db, u"Select columns"_s));
    auto* v = new QVBoxLayout(this);
    const htmlexport::Columns c = htmlexport::readKolommen(htmlexport::kolommenPath(db));
    // The thirteen boxes in their order; Team, Played and Points are fixed.
    static const char16_t* const captions[] = {u"Position", u"Team", u"Played", u"Won", u"Draw", u"Lost", u"Points",
                                               u"Goals scored", u"Goals against", u"Goal balance",
                                               u"Penalty/bonus points", u"Table header", u"Short names"};
    // Per caption, the 1-based slot in `Columns::on` and `m_boxes`; 0 marks a fixed box. "Won" (i
    // = 3) has 2, so it uses index 1. Captions and numbers must stay in step.
    static const int line[] = {1, 0, 0, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 13; ++i) {
        auto* b = new QCheckBox(translate(db, QString::fromUtf16(captions[i])), this);
        if (line[i] == 0) {
            b->setChecked(true);
            b->setEnabled(false);
        } else {
            b->setChecked(c.on[line[i] - 1]);
            m_boxes[line[i] - 1] = b;
        }
        v->addWidget(b);
    }
    m_ok = new QPushButton(this);
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    v->addWidget(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &SelectKolommenDialog::confirm);
}

void SelectKolommenDialog::confirm()
{
    htmlexport::Columns c;
    // Every index below `kColumns` needs a box from the constructor, since the pointer is used
    // unchecked. The fixed boxes have no slot and are not stored.
    for (int k = 0; k < htmlexport::kColumns; ++k)
        c.on[k] = m_boxes[k]->isChecked();
    htmlexport::writeKolommen(m_db, htmlexport::kolommenPath(m_db), c);
    accept();
}

void selectkolommen(Database& db, QWidget* parent)
{
    // Lives on the stack, so exec() must block until the dialog closes.
    SelectKolommenDialog d(db, parent);
    d.exec();
}
