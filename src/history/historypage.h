#pragma once
// The History page of the main window: the filters on league and team names, the options of
// each report and the buttons that write them (the reports themselves are computed in core).
#include "history/reportframe.h"

#include <QWidget>

#include <array>
#include <functional>

class Database;
class MainWindow;
struct PageHooks;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

class HistoryReportsPage : public QWidget {
    Q_OBJECT
public:
    HistoryReportsPage(Database& db, MainWindow& window, QWidget* parent = nullptr);
    ~HistoryReportsPage() override;

    // Each time the page is shown or activated again: the points spinners from the current
    // league's settings row, and both team lists refilled from the current league when it has
    // changed since they were last filled.
    void activate();
    // Captions, tool tips and list entries in the language in use, and the kind buttons as
    // `knoppen` left them.
    void talen();

    // "League": both team lists from the current league's teams, the first selected.
    void fillLeagueTeams();
    // "All teams": every team of both lists.
    void fillAllTeams();
    void swapTeams();

    // The filters and options as the controls stand.
    reportframe::Filters filters() const;
    reportframe::Output output() const;
    bool archiveOnly() const;

    // The extremities report and its selection dialog, when their subsystem sets them (the
    // buttons stay disabled until then).
    void setExtremities(std::function<void()> report, std::function<void()> select);

    // The report buttons, as a click runs them.
    void allTimeTable();
    void rankings(int nLijst);
    void headToHead();
    void players();
    void champions(bool myTeams);

    // Controls, for the window's wiring and tests.
    QLineEdit* leagueText() const { return m_leagueText; }
    QComboBox* leagueMode() const { return m_leagueMode; }
    QLineEdit* teamText() const { return m_teamText; }
    QComboBox* teamMode() const { return m_teamMode; }
    QComboBox* teamA() const { return m_teamA; }
    QComboBox* teamB() const { return m_teamB; }
    QPushButton* leagueButton() const { return m_leagueButton; }
    QPushButton* allTeamsButton() const { return m_allTeamsButton; }
    QToolButton* swapButton() const { return m_swap; }
    QCheckBox* includeDetails() const { return m_details; }
    QCheckBox* useSymbols() const { return m_symbols; }
    QCheckBox* combine() const { return m_combine; }
    QRadioButton* halfPoints() const { return m_half; }
    QRadioButton* pointPerGoal() const { return m_perGoal; }
    QSpinBox* winPoints() const { return m_win; }
    QSpinBox* drawPoints() const { return m_draw; }
    QSpinBox* lossPoints() const { return m_loss; }
    QPushButton* kindButton(int k) const { return m_kinds[size_t(k)]; }
    QComboBox* playersOrder() const { return m_playersOrder; }
    QComboBox* championsOrder() const { return m_championsOrder; }
    QComboBox* outputList() const { return m_output; }
    QPushButton* extremitiesButton() const { return m_extremities; }

private:
    void build();
    void showSwitch(bool leaguePressed);
    void fillTeams(const QStringList& names);
    static void setItems(QComboBox* box, const QStringList& items);
    // The League Table page's "Total" list back on "All matches" after a report over tables.
    void allMatchesOnLeagueTable();

    Database& m_db;
    MainWindow& m_window;
    quint64 m_filledFor = 0;  // the opening of `sfile` the team lists were filled from
    int m_filledLeague = -1;

    QLineEdit* m_leagueText = nullptr;
    QComboBox* m_leagueMode = nullptr;
    QLineEdit* m_teamText = nullptr;
    QComboBox* m_teamMode = nullptr;
    QLabel* m_leagueLabel = nullptr;
    QLabel* m_teamLabel = nullptr;
    QFrame* m_shape = nullptr;

    QPushButton* m_table = nullptr;
    QRadioButton* m_full = nullptr;
    QRadioButton* m_half = nullptr;
    QRadioButton* m_fixed = nullptr;
    QRadioButton* m_perGoal = nullptr;
    QLabel* m_winLabel = nullptr;
    QLabel* m_drawLabel = nullptr;
    QLabel* m_lossLabel = nullptr;
    QSpinBox* m_win = nullptr;
    QSpinBox* m_draw = nullptr;
    QSpinBox* m_loss = nullptr;

    std::array<QPushButton*, 8> m_kinds{};

    QComboBox* m_teamA = nullptr;
    QComboBox* m_teamB = nullptr;
    QPushButton* m_leagueButton = nullptr;
    QPushButton* m_allTeamsButton = nullptr;
    QToolButton* m_swap = nullptr;
    QPushButton* m_results = nullptr;
    QCheckBox* m_details = nullptr;
    QCheckBox* m_symbols = nullptr;
    QCheckBox* m_combine = nullptr;

    QPushButton* m_extremities = nullptr;
    QToolButton* m_selectExtremities = nullptr;
    QCheckBox* m_archiveOnly = nullptr;
    std::function<void()> m_extremitiesReport;
    std::function<void()> m_extremitiesSelect;

    QPushButton* m_players = nullptr;
    QLabel* m_playersOrderLabel = nullptr;
    QComboBox* m_playersOrder = nullptr;
    QPushButton* m_champions = nullptr;
    QPushButton* m_myTeams = nullptr;
    QLabel* m_championsOrderLabel = nullptr;
    QComboBox* m_championsOrder = nullptr;
    QLabel* m_outputLabel = nullptr;
    QComboBox* m_output = nullptr;
};

// Puts the History page into the main window's hooks; `setUp` (when given) runs on the page once
// it is made, for what other subsystems put on it (the extremities report and its selection).
void addHistoryPage(Database& db, PageHooks& hooks, std::function<void(HistoryReportsPage&)> setUp = {});
