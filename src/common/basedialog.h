#pragma once
// The common ground of the program's modal dialogs: modal, no help button, and the background
// colour `graphback2` of the program-wide settings row.
#include <QDialog>

class Database;

class BaseDialog : public QDialog {
    Q_OBJECT
public:
    explicit BaseDialog(Database& db, QWidget* parent = nullptr);

    // Runs the dialog modally until it is closed. Hiding a running dialog ends its modal loop:
    // a step that hides the window and shows it again (an upload, for one) would otherwise leave
    // it open without its loop, and its opener would go on (and destroy it) at once.
    int exec() override;

protected:
    Database& m_db;
};

// Paints a widget's background in a colour number of the program-wide settings row
// (`graphback1`, `graphback2`).
void setSettingsBackground(Database& db, QWidget* w, const QString& field);
