#pragma once
// `wijzignaam`: renames the current person of a register in the register and in every match
// record that names the person.
#include "common/basedialog.h"

class QLineEdit;
class QPushButton;

class WijzignaamDialog : public BaseDialog {
    Q_OBJECT
public:
    // `wijzigwat`: 1 referee, 2 player, 3 manager; the current row's name is the old name.
    WijzignaamDialog(Database& db, int wijzigwat, QWidget* parent = nullptr);

    QLineEdit* nameBox() const { return m_name; }
    QPushButton* okButton() const { return m_ok; }
    QString orignaam() const { return m_orignaam; }
    // OK: an empty box does nothing; otherwise the rename, and the dialog closes.
    void confirm();

private:
    int m_wijzigwat;
    QString m_orignaam;
    QLineEdit* m_name = nullptr;
    QPushButton* m_ok = nullptr;
};
