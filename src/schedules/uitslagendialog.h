/*
 * Declares the round form, its slot controls and the function that opens it. The form keeps a copy
 * of the round in m_shown, and the private methods move data between that copy, the controls and
 * the database. The accessors hand out the live widgets, so changing a score through them has the
 * same effect as the user doing it.
 */
#pragma once
// `uitslagen`: "Results per round", the matches of one round of one league in twelve slots.
#include "common/basedialog.h"
#include "schedules/roundresults.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QWidget;

class UitslagenDialog : public BaseDialog {
    Q_OBJECT
public:
    UitslagenDialog(Database& db, QWidget* parent = nullptr);
    ~UitslagenDialog() override;

    // The controls of one match line. The pointers do not own anything: the widgets belong to the
    // dialog once its layout has taken them.
    struct SlotControls {
        QWidget* row = nullptr;
        QLabel* home = nullptr;
        QLabel* away = nullptr;
        QDoubleSpinBox* homeScore = nullptr;
        QDoubleSpinBox* awayScore = nullptr;
        QCheckBox* played = nullptr;
        QLineEdit* number = nullptr;
        QLineEdit* particularity = nullptr;
        QToolButton* pick = nullptr;
    };
    // k counts from 1 to kSlots, like the slot numbers given to scoreChanged() and
    // pickParticularity().
    const SlotControls& slotControls(int k) const { return m_slots[k - 1]; }
    QComboBox* leagueList() const { return m_leagues; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }
    QSpinBox* roundSpinner() const { return m_round; }
    QLabel* periodLabel() const { return m_period; }
    QLabel* heading() const { return m_heading; }
    QLabel* moreNotice() const { return m_more; }
    QToolButton* notPlayedButton() const { return m_notPlayed; }
    const roundresults::Round& shownRound() const { return m_shown; }

    // The pick list behind the particularity buttons (the program's `onderhoud` while unset).
    std::function<QString(const QString&)> picker;

protected:
    void done(int r) override;

private:
    void start(int index);
    void vulform();
    void vuluitslagen();
    void scoreChanged(int k);
    void pickParticularity(int k);
    void notPlayed();

    // The round as last loaded or edited; vuluitslagen() passes it on whole.
    roundresults::Round m_shown;
    // In the order of the entries in m_leagues, so a combo box index is also an index here.
    QList<roundresults::League> m_list;
    int m_nOrigcom = 0;
    // True while vulform() sets the controls; scoreChanged() and vuluitslagen() then return at
    // once.
    bool m_filling = false;
    QComboBox* m_leagues = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QSpinBox* m_round = nullptr;
    QLabel* m_period = nullptr;
    QLabel* m_heading = nullptr;
    QLabel* m_more = nullptr;
    QToolButton* m_notPlayed = nullptr;
    // Filled once by the constructor with kSlots entries; vulform() reuses the same widgets for
    // each round.
    QList<SlotControls> m_slots;
};

// Opens the dialog over the current league; nothing when the user keeps the schedule off.
void uitslagen(Database& db, QWidget* parent = nullptr);
