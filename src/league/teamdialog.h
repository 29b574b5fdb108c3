#pragma once
// The dialogs "Add team" (`nieuwteam`) and "Delete team" (`teamweg`) of the current league.
#include "common/basedialog.h"

class Database;
class QComboBox;
class QLineEdit;
class QPushButton;

class AddTeamDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit AddTeamDialog(Database& db, QWidget* parent = nullptr);
    QLineEdit* nameBox() const { return m_name; }
    QLineEdit* shortBox() const { return m_short; }
    QComboBox* positionList() const { return m_position; }
    QPushButton* addButton() const { return m_add; }

private:
    void add();
    QLineEdit* m_name;
    QLineEdit* m_short;
    QComboBox* m_position;
    QPushButton* m_add;
};

class DeleteTeamDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit DeleteTeamDialog(Database& db, QWidget* parent = nullptr);
    QComboBox* teamList() const { return m_team; }
    QPushButton* deleteButton() const { return m_delete; }

private:
    void remove();
    QComboBox* m_team;
    QPushButton* m_delete;
};

// Open the dialogs; true when the league's teams changed.
bool nieuwteam(Database& db, QWidget* parent);
bool teamweg(Database& db, QWidget* parent);
