#pragma once
// `verjaardag`, the dialog "Birthdays": the players by week or month of birth, or all with a date
// of birth, and the page of next birthdays in a date range. While it is open the filter of
// `spelers` is its selection; closing it removes the filter.
#include "clubs/birthdays.h"
#include "common/basedialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

class VerjaardagDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit VerjaardagDialog(Database& db, QWidget* parent = nullptr);
    ~VerjaardagDialog() override;

    int printhtml = 0;

    QRadioButton* perWeek() const { return m_week; }
    QRadioButton* perMonth() const { return m_month; }
    QRadioButton* all() const { return m_all; }
    QSpinBox* weekSpinner() const { return m_weekSpin; }
    QComboBox* monthList() const { return m_months; }
    QTableWidget* grid() const { return m_grid; }
    QRadioButton* byDate() const { return m_byDate; }
    QRadioButton* byName() const { return m_byName; }
    QLineEdit* fromBox() const { return m_from; }
    QLineEdit* toBox() const { return m_to; }
    QCheckBox* showTeam() const { return m_team; }
    QCheckBox* showDateOfBirth() const { return m_dob; }
    QCheckBox* showAge() const { return m_age; }
    QToolButton* writeButton() const { return m_write; }
    QToolButton* writeOpenButton() const { return m_writeOpen; }
    QToolButton* uploadButton() const { return m_upload; }

    birthdays::Selection selection() const;
    // `toongrid`: the selection applied to the register and the grid refreshed.
    void toongrid();

protected:
    void done(int r) override;

private:
    void uitvoer(int mode);
    void upload();
    void orderBy(int column);

    QRadioButton* m_week = nullptr;
    QRadioButton* m_month = nullptr;
    QRadioButton* m_all = nullptr;
    QSpinBox* m_weekSpin = nullptr;
    QComboBox* m_months = nullptr;
    QTableWidget* m_grid = nullptr;
    QRadioButton* m_byDate = nullptr;
    QRadioButton* m_byName = nullptr;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QCheckBox* m_team = nullptr;
    QCheckBox* m_dob = nullptr;
    QCheckBox* m_age = nullptr;
    QToolButton* m_write = nullptr;
    QToolButton* m_writeOpen = nullptr;
    QToolButton* m_upload = nullptr;
    bool m_closed = false;
};

void verjaardag(Database& db, QWidget* parent);
