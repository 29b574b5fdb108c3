#pragma once
// The "Current league" sub-page of the Settings page: the rules of the open league and its
// teams' own-team flags and points corrections. No OK or Cancel: every change is stored at once.
#include <QSpinBox>
#include <QWidget>

#include <array>

class Database;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

// A spinner of the settings pages. A typed value outside its range is refused: the spinner
// keeps its last value (it is not cut to the nearest limit). valueChanged reports a typed value
// only when it is confirmed (Enter or leaving the field).
class SettingsSpinBox : public QSpinBox {
public:
    explicit SettingsSpinBox(QWidget* parent = nullptr);
protected:
    QValidator::State validate(QString& text, int& pos) const override;
};

class LeagueSettingsPage : public QWidget {
    Q_OBJECT
public:
    LeagueSettingsPage(Database& db, QWidget* parent = nullptr);

    // Loads every control from the current league's settings row and team table; run each time
    // the sub-page becomes the shown sub-page. Stores the default schedule number of a league
    // that has none.
    void refill();
    // Sets the captions, tool tips and the two fixed lists from `translate` (the two lists are
    // left without a choice until the next refill).
    void setTexts();

signals:
    // The league type became "Half league" or "Full league": the Results page is to show the
    // first part of the schedule and rebuild its matrix.
    void firstPartRequested();

private:
    void build();
    void storeField(const QString& field, int value);
    void useClicked(bool checked);
    void scheduleActivated(int index);
    void fillSchedules();
    void selectStoredSchedule();
    void showInputResults();
    void showPhotoFolder();
    void chooseFolder();
    void defaultFolder();

    Database& m_db;
    bool m_loading = false;

    QGroupBox* m_pointsBox = nullptr;
    QLabel* m_winLabel = nullptr;
    QLabel* m_drawLabel = nullptr;
    QLabel* m_lossLabel = nullptr;
    QSpinBox* m_win = nullptr;
    QSpinBox* m_draw = nullptr;
    QSpinBox* m_loss = nullptr;
    QButtonGroup* m_pointsMode = nullptr;
    QRadioButton* m_fixed = nullptr;
    QRadioButton* m_perGoal = nullptr;

    QGroupBox* m_placesBox = nullptr;
    std::array<QLabel*, 4> m_placeLabels{};
    std::array<QSpinBox*, 4> m_places{};

    QLabel* m_playtimeLabel = nullptr;
    QLabel* m_minutesLabel = nullptr;
    QSpinBox* m_playtime = nullptr;
    QLabel* m_notPlayedLabel = nullptr;
    QComboBox* m_notPlayed = nullptr;
    QLabel* m_leagueTypeLabel = nullptr;
    QComboBox* m_leagueType = nullptr;

    QGroupBox* m_scheduleBox = nullptr;
    QCheckBox* m_use = nullptr;
    QLabel* m_teamsLabel = nullptr;
    QComboBox* m_schedules = nullptr;
    QCheckBox* m_extraMatches = nullptr;

    QGroupBox* m_photoBox = nullptr;
    QLineEdit* m_photoFolder = nullptr;
    QToolButton* m_chooseFolder = nullptr;
    QToolButton* m_defaultFolder = nullptr;

    QLabel* m_inputLabel = nullptr;
    QLabel* m_inputResults = nullptr;

    QGroupBox* m_teamsBox = nullptr;
    std::array<QLabel*, 2> m_myTeamsHeads{};
    std::array<QLabel*, 2> m_correctionHeads{};
    std::array<QCheckBox*, 24> m_myTeam{};
    std::array<QSpinBox*, 24> m_correction{};
};

// Draws the caption of the tab that shows `page` (or a widget holding it) in the period-win
// colour `kleurperio` of the program-wide settings row and the captions of its sister tabs in
// black. Does nothing while the page is not in a tab widget.
void paintSisterTabs(Database& db, QWidget* page);
