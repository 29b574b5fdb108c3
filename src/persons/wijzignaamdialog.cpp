/*
 * Lets the user edit the name of a register's current person: the constructor reads the old name
 * into the box, and confirm() passes old and new name to personrename::renamePerson and closes the
 * dialog.
 */
#include "wijzignaamdialog.h"

#include "base/translate.h"
#include "persons/personrename.h"
#include "persons/persons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

WijzignaamDialog::WijzignaamDialog(Database& db, int wijzigwat, QWidget* parent)
    : BaseDialog(db, parent), m_wijzigwat(wijzigwat)
{
    setWindowTitle(translate(db, "Edit name"));
    setSettingsBackground(db, this, QStringLiteral("graphback2"));
    const auto r = persons::Register(wijzigwat);
    // Kept apart from the box, since confirm() needs the old name after the user has typed over
    // it.
    m_orignaam = persons::currentName(db, r);
    m_name = new QLineEdit(this);
    m_name->setMaxLength(30);
    m_name->setText(m_orignaam);
    m_name->setMinimumWidth(220);
    m_ok = new QPushButton(this);
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_ok->setDefault(true);
    auto* h = new QHBoxLayout(this);
    h->addWidget(m_name, 1);
    h->addWidget(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &WijzignaamDialog::confirm);
}

void WijzignaamDialog::confirm()
{
    // A box of nothing but blanks counts as empty too.
    if (m_name->text().trimmed().isEmpty())
        return;
    personrename::renamePerson(m_db, persons::Register(m_wijzigwat), m_orignaam, m_name->text());
    accept();
}
