#pragma once
// The dialog "Edit teamnames" (`clubnamen`): the names of the current league and its teams.
#include "common/basedialog.h"

#include <QList>

class Database;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TeamNamesDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit TeamNamesDialog(Database& db, QWidget* parent = nullptr);
    QLineEdit* leagueBox() const { return m_league; }
    QLineEdit* teamBox(int i) const { return m_teams.value(i); }   // 0..23
    QLineEdit* shortBox(int i) const { return m_shorts.value(i); }
    QCheckBox* playersBox() const { return m_players; }
    QPushButton* okButton() const { return m_ok; }

private:
    void confirm();
    QLineEdit* m_league;
    QList<QLineEdit*> m_teams;
    QList<QLineEdit*> m_shorts;
    QCheckBox* m_players;
    QPushButton* m_ok;
    int m_count = 0;
};

// Opens the dialog; true when the names were stored.
bool clubnamen(Database& db, QWidget* parent);
