#pragma once
// `selectcomps`: the free selection of leagues of the open league list, stored on OK in
// `freeselection.ini`.
#include "common/basedialog.h"

class QListWidget;
class QToolButton;

class SelectcompsDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit SelectcompsDialog(Database& db, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QToolButton* okButton() const { return m_ok; }

    // Stores the selection and closes the window.
    void save();

private:
    QListWidget* m_list = nullptr;
    QToolButton* m_ok = nullptr;
};

void selectcomps(Database& db, QWidget* parent = nullptr);
