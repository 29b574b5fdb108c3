/*
 * Collects an old and a new match date, an optional particularity code and a choice of leagues,
 * and hands them to matchdates as one request. The four radio buttons decide which leagues are
 * meant; typing a name filter or pressing the free selection button also ticks the option that
 * belongs to it. haalcomps() keeps the freely selected leagues in m_atmparray, and confirm()
 * builds the request from that list and the controls. Nothing is changed before confirm() runs.
 */
#include "wijzigdatadialog.h"

#include "base/datetext.h"
#include "base/translate.h"
#include "common/kalenderdialog.h"
#include "common/onderhouddialog.h"
#include "common/selectcompsdialog.h"
#include "data/database.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

WijzigdataDialog::WijzigdataDialog(Database& db, QWidget* parent)
    : BaseDialog(db, parent)
{
    const auto tr = [&](const char* key) { return translate(db, key); };
    setWindowTitle(tr("Edit dates"));
    m_old = new QLineEdit;
    m_new = new QLineEdit;
    m_oldCal = new QToolButton;
    m_newCal = new QToolButton;
    for (QToolButton* b : {m_oldCal, m_newCal})
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_change = new QCheckBox(tr("Change particularities"));
    m_code = new QLineEdit;
    m_code->setMaxLength(3);
    m_code->setFixedWidth(50);
    m_pick = new QToolButton;
    m_pick->setText(QStringLiteral("..."));
    m_pick->setToolTip(tr("Particularity"));

    auto* group = new QGroupBox;
    auto* gl = new QGridLayout(group);
    auto* buttons = new QButtonGroup(this);
    m_options[0] = new QRadioButton(tr("Current league"));
    m_options[1] = new QRadioButton(tr("All leagues"));
    m_options[2] = new QRadioButton(tr("Selection"));
    // Has no caption of its own, because the button beside it in the same grid row serves as one.
    m_options[3] = new QRadioButton;
    // The group makes the four options exclude each other. Its ids run from 1 to 4, while
    // confirm() works with the array index from 0 to 3.
    for (int k = 0; k < 4; ++k)
        buttons->addButton(m_options[k], k + 1);
    m_options[0]->setChecked(true);
    m_selection = new QLineEdit;
    m_selection->setMaxLength(60);
    m_selection->setToolTip(tr("Leagues whose name contains this text"));
    m_free = new QPushButton(tr("Free selection"));
    // Without this, Enter in one of the text boxes could press the button, as buttons in a dialog
    // are auto-default unless told otherwise. OK is treated the same way.
    m_free->setAutoDefault(false);
    m_count = new QLabel(QStringLiteral("0"));
    gl->addWidget(m_options[0], 0, 0, 1, 3);
    gl->addWidget(m_options[1], 1, 0, 1, 3);
    gl->addWidget(m_options[2], 2, 0);
    gl->addWidget(m_selection, 2, 1, 1, 2);
    gl->addWidget(m_options[3], 3, 0, Qt::AlignRight);
    gl->addWidget(m_free, 3, 1);
    gl->addWidget(m_count, 3, 2);

    m_ok = new QPushButton(tr("OK"));
    m_ok->setToolTip(tr("OK"));
    m_ok->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(tr("Old matchdate")), 0, 0);
    g->addWidget(m_old, 0, 1);
    g->addWidget(m_oldCal, 0, 2);
    g->addWidget(new QLabel(tr("New matchdate")), 1, 0);
    g->addWidget(m_new, 1, 1);
    g->addWidget(m_newCal, 1, 2);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(m_change);
    codeRow->addWidget(m_code);
    codeRow->addWidget(m_pick);
    codeRow->addStretch();
    g->addLayout(codeRow, 2, 0, 1, 3);
    g->addWidget(group, 3, 0, 1, 3);
    g->addWidget(m_ok, 4, 2);

    connect(m_oldCal, &QToolButton::clicked, this, [this] { pickDate(m_old); });
    connect(m_newCal, &QToolButton::clicked, this, [this] { pickDate(m_new); });
    connect(m_pick, &QToolButton::clicked, this, [this] {
        const QString code = codePicker ? codePicker(m_code->text()) : onderhoud(m_db, 3, m_code->text(), this);
        // An empty answer keeps the code that was already typed.
        if (!code.isEmpty())
            m_code->setText(code);
    });
    // textEdited is emitted for typing only, so text set by the program would not move the choice.
    connect(m_selection, &QLineEdit::textEdited, this, [this] { m_options[2]->setChecked(true); });
    connect(m_free, &QPushButton::clicked, this, [this] {
        m_options[3]->setChecked(true);
        if (selector)
            selector();
        else
            selectcomps(m_db, this);
        // Read again after the selection dialog has closed, as both the count on show and the list
        // sent by confirm() come from this call.
        haalcomps();
    });
    connect(m_ok, &QPushButton::clicked, this, &WijzigdataDialog::confirm);
    haalcomps();
}

// Takes over the current free selection and shows its size. The constructor calls it too, so a
// selection made earlier already counts when the dialog opens.
void WijzigdataDialog::haalcomps()
{
    m_atmparray = matchdates::haalcomps(m_db);
    m_count->setText(QString::number(m_atmparray.size()));
}

// Serves both date boxes. The calendar starts from the date parsed out of the box, and an empty
// answer leaves the text as it was.
void WijzigdataDialog::pickDate(QLineEdit* box)
{
    const QDate d = datetext::parse(m_db, box->text().trimmed());
    const QString picked = picker ? picker(d) : kalender(m_db, d, this);
    if (!picked.isEmpty())
        box->setText(picked);
}

// Runs when OK is pressed and closes the dialog only after the request has been applied.
void WijzigdataDialog::confirm()
{
    matchdates::Request r;
    // When the dates are not accepted the dialog stays open with everything the user filled in.
    if (!matchdates::readDates(m_db, m_old->text(), m_new->text(), r))
        return;
    r.changeParticularities = m_change->isChecked();
    r.particularity = m_code->text();
    // The index is cast straight to Choice, so the order of m_options has to follow the values of
    // that enum. With "Selection" ticked, for example, k is 2 and the choice becomes Choice(2).
    for (int k = 0; k < 4; ++k)
        if (m_options[k]->isChecked())
            r.choice = matchdates::Choice(k);
    // The filter text and the free selection are sent along whichever option is ticked; r.choice
    // tells which applies.
    r.selection = m_selection->text();
    r.atmparray = m_atmparray;
    matchdates::apply(m_db, r);
    accept();
}

// Modal: returns after the dialog is confirmed or cancelled, without telling the caller which.
void wijzigdata(Database& db, QWidget* parent)
{
    WijzigdataDialog dlg(db, parent);
    dlg.exec();
}
