/*
 * Declares the window for entering a new league and the function that runs it. The widgets show
 * and collect input while m_state keeps the team list and applies the rules, and refreshList
 * carries the state back to the screen.
 */
#pragma once
#include "league/newleague.h"

#include "common/basedialog.h"

class Database;
class QLineEdit;
class QListWidget;
class QLabel;
class QCheckBox;
class QRadioButton;
class QPushButton;

// The modal dialog "New league" (`nieuw`).
class NewLeagueDialog : public BaseDialog {
    Q_OBJECT
public:
    NewLeagueDialog(Database& db, QWidget* parent = nullptr);
    // Changes made through this reference do not redraw the window.
    NewLeague& state() { return m_state; }

    // Controls, for the tests that drive the dialog.
    QLineEdit* leagueBox() const { return m_league; }
    QLineEdit* teamBox() const { return m_team; }
    QLineEdit* shortBox() const { return m_short; }
    QListWidget* teamList() const { return m_list; }
    QCheckBox* orderBox() const { return m_order; }
    QRadioButton* halfPoints() const { return m_half; }
    QRadioButton* scheduleOff() const { return m_off; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* takeOverButton() const { return m_takeOver; }
    // `row` counts in the order shown, not in the order of aClubs; the two differ while sorting by
    // short name is on.
    void deleteShownEntry(int row);

private:
    void addTeam();
    void takeOver();
    void confirm();
    void refreshList();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Its league name and options are brought up to date only in confirm; before that the widgets
    // hold the newer values.
    NewLeague m_state;
    QLineEdit* m_league;
    QLineEdit* m_team;
    QLineEdit* m_short;
    QListWidget* m_list;
    QLabel* m_count;
    QCheckBox* m_order;
    QRadioButton* m_normal;
    QRadioButton* m_half;
    QRadioButton* m_on;
    QRadioButton* m_off;
    QPushButton* m_add;
    QPushButton* m_takeOver;
    QPushButton* m_ok;
};

// Opens the dialog; true when a league was created (db.newcomp is set then too).
bool nieuw(Database& db, QWidget* parent);
