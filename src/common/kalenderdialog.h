#pragma once
// `kalender`: the modal date picker behind every calendar button.
#include "common/basedialog.h"
#include "common/kalender.h"

#include <QDate>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class KalenderDialog : public BaseDialog {
    Q_OBJECT
public:
    // An invalid date opens on today.
    KalenderDialog(Database& db, const QDate& date, QWidget* parent = nullptr);

    // The chosen date in the program's date format; empty until a day is clicked.
    QString result() const { return m_result; }

    // Shown month and year.
    int shownMonth() const;
    int shownYear() const;
    QPushButton* dayButton(int n) const { return m_days[n - 1]; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QComboBox* monthList() const { return m_months; }
    QComboBox* yearList() const { return m_years; }
    QLabel* selectedLabel() const { return m_label; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void drawGrid();
    void showMonth(int month, int year);
    void previousMonth();
    void nextMonth();
    void choose(int button);

    QDate m_selected;
    QString m_result;
    QComboBox* m_months = nullptr;
    QComboBox* m_years = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QLabel* m_label = nullptr;
    QPushButton* m_days[42] = {};
};

// Opens the picker on `date` (invalid: today) and returns the clicked date as text in the
// program's date format, or an empty text when the window is closed without a choice.
QString kalender(Database& db, const QDate& date, QWidget* parent = nullptr);
