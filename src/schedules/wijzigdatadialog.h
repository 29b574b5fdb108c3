/*
 * Declares a dialog that keeps its text boxes, buttons and radio buttons as plain pointers and
 * hands them out through accessors, so a caller can fill in and read the controls directly and
 * then call confirm(). The accessors are const but return non-const pointers, so a const dialog
 * still gives full access to its controls. The public function members are consulted by the
 * dialog, so they have to be set before the action they serve.
 */
#pragma once
// `wijzigdata`: "Edit dates", one match date replaced by another across leagues.
#include "common/basedialog.h"
#include "schedules/matchdates.h"

#include <QDate>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class WijzigdataDialog : public BaseDialog {
    Q_OBJECT
public:
    WijzigdataDialog(Database& db, QWidget* parent = nullptr);

    QLineEdit* oldDateBox() const { return m_old; }
    QLineEdit* newDateBox() const { return m_new; }
    QToolButton* oldCalendar() const { return m_oldCal; }
    QToolButton* newCalendar() const { return m_newCal; }
    QCheckBox* changeParticularities() const { return m_change; }
    QLineEdit* particularityBox() const { return m_code; }
    QToolButton* particularityButton() const { return m_pick; }
    // k counts from 1 to 4 while the array counts from 0: option(1) is m_options[0], option(4) is
    // m_options[3]. Nothing checks k, so 0 or 5 would read outside the array.
    QRadioButton* option(int k) const { return m_options[k - 1]; }
    QLineEdit* selectionBox() const { return m_selection; }
    QPushButton* freeSelectionButton() const { return m_free; }
    QLabel* countLabel() const { return m_count; }
    QPushButton* okButton() const { return m_ok; }
    const QStringList& atmparray() const { return m_atmparray; }

    void confirm();

    // Stand-ins of the date picker, the pick list and `selectcomps` (the program's while unset).
    std::function<QString(const QDate&)> picker;
    std::function<QString(const QString&)> codePicker;
    std::function<void()> selector;

private:
    void haalcomps();
    void pickDate(QLineEdit* box);

    QStringList m_atmparray;
    QLineEdit* m_old = nullptr;
    QLineEdit* m_new = nullptr;
    QToolButton* m_oldCal = nullptr;
    QToolButton* m_newCal = nullptr;
    QCheckBox* m_change = nullptr;
    QLineEdit* m_code = nullptr;
    QToolButton* m_pick = nullptr;
    QRadioButton* m_options[4] = {};
    QLineEdit* m_selection = nullptr;
    QPushButton* m_free = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_ok = nullptr;
};

void wijzigdata(Database& db, QWidget* parent = nullptr);
