#pragma once
// `ronde`: "Apply match schedule", the pages Division, Period and Dates.
#include "common/basedialog.h"
#include "schedules/roundassignment.h"

#include <QDate>
#include <QList>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

class RondeDialog : public BaseDialog {
    Q_OBJECT
public:
    RondeDialog(Database& db, QWidget* parent = nullptr);

    QTabWidget* pages() const { return m_pages; }
    QListWidget* positionList() const { return m_positions; }
    QLineEdit* kickoffBox(int team) const { return m_kickoffs.value(team - 1); }
    QLineEdit* defaultKickoffBox() const { return m_defaultKickoff; }
    QSpinBox* spinner(int k) const { return m_spinners.value(k - 1); }
    QLineEdit* dateBox(int round) const { return m_dates.value(round - 1); }
    QToolButton* calendarButton(int round) const { return m_calendars.value(round - 1); }
    QCheckBox* overwriteDate() const { return m_overwriteDate; }
    QCheckBox* overwriteTime() const { return m_overwriteTime; }
    QCheckBox* applyPeriod() const { return m_applyPeriod; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* fillDatesButton() const { return m_fillDates; }
    QToolButton* zeroPeriodsButton() const { return m_zeroPeriods; }
    QList<QLabel*> infoLabels() const { return m_info; }
    const roundassignment::Frame& frame() const { return m_opening.frame; }

    // The team record on each position as the list shows it now (0 for an empty entry).
    QList<int> shownPositions() const;
    // Moves the entry at `from` to `to` (0-based), as dragging it does.
    void moveEntry(int from, int to);
    // OK: writes everything and closes the dialog.
    void confirm();

    // The date picker behind the calendar buttons (the program's `kalender` while unset).
    std::function<QString(const QDate&)> picker;

private:
    void showSpinners();
    void spinnerChanged(int k);
    void pickDate(int round);
    void fillDates();

    roundassignment::Opening m_opening;
    roundassignment::Spinners m_bounds;
    QTabWidget* m_pages = nullptr;
    QListWidget* m_positions = nullptr;
    QList<QLineEdit*> m_kickoffs;
    QLineEdit* m_defaultKickoff = nullptr;
    QList<QSpinBox*> m_spinners;
    QList<QLineEdit*> m_dates;
    QList<QToolButton*> m_calendars;
    QList<QLabel*> m_info;
    QCheckBox* m_overwriteDate = nullptr;
    QCheckBox* m_overwriteTime = nullptr;
    QCheckBox* m_applyPeriod = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_fillDates = nullptr;
    QToolButton* m_zeroPeriods = nullptr;
    bool m_syncing = false;
};

// Opens the dialog over the current league; nothing when the user keeps the schedule off.
void ronde(Database& db, QWidget* parent = nullptr);
