#pragma once
// `conversie`: the take-over of an older edition's data folder. It counts what the folder
// holds, lets the user choose another folder and which kinds of data to take over, and takes
// them over on OK.
#include "data/takeover.h"

#include <QDialog>

class Database;
class QCheckBox;
class QLabel;
class QToolButton;

class TakeoverDialog : public QDialog {
    Q_OBJECT
public:
    enum Row { Settings, Leagues, Tables };

    // folder: the older edition's folder, ending with a separator.
    TakeoverDialog(Database& db, const QString& folder, QWidget* parent = nullptr);

    QLabel* folderLabel() const { return m_folderLabel; }
    QToolButton* folderButton() const { return m_folderButton; }
    QToolButton* okButton() const { return m_ok; }
    QCheckBox* kind(Row r) const { return m_kinds[r]; }
    // Column 0 "Found", 1 "Processed", 2 "Errors".
    QLabel* counter(Row r, int column) const { return m_counters[r][column]; }

    // The folder button's work after the folder dialog: counts the chosen folder.
    void setFolder(const QString& folder);
    void chooseFolder();
    void takeOver();

    void done(int r) override;

private:
    void recount();
    void showCounts();

    Database& m_db;
    QString m_folder;
    takeover::Counts m_counts;
    QLabel* m_folderLabel = nullptr;
    QToolButton* m_folderButton = nullptr;
    QToolButton* m_ok = nullptr;
    QCheckBox* m_kinds[3] = {};
    QLabel* m_counters[3][3] = {};
};

void conversie(Database& db, const QString& folder, QWidget* parent = nullptr);

// The main window's older-edition offer: asks when an older edition is found and
// `version.txt` does not exist yet, runs `conversie` on Yes, and writes `version.txt`.
void offerTakeover(Database& db, QWidget* parent = nullptr);
