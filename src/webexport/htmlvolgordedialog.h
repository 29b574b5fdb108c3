#pragma once
// `htmlvolgorde` ("HTML order"): the six page sections in a list the user arranges by dragging;
// the confirming button hands the new order back.
#include "common/basedialog.h"

class QListWidget;
class QPushButton;

class HtmlVolgordeDialog : public BaseDialog {
    Q_OBJECT
public:
    HtmlVolgordeDialog(Database& db, const QString& volgorde, QWidget* parent = nullptr);
    // The digits of the entries in their present order.
    QString order() const;
    QListWidget* list() const { return m_list; }
    QPushButton* confirmButton() const { return m_ok; }

private:
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
};

// An order that is not six characters long, or sorts before "123456" or after "654321", is shown
// as "123456". The window's order is replaced only when the dialog is confirmed.
QString htmlVolgordeStart(const QString& volgorde);
void htmlvolgorde(Database& db, QWidget* parent, QString& volgorde);
