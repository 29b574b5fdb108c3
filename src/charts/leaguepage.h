#pragma once
// The Statistics sub-page "League": the current league's records over the whole season, and a
// chart of up to three of its teams for one of eight subjects, with its kind, depth and period
// bounds, saved as a picture, shown in the browser or uploaded.

#include "charts/chartseries.h"
#include "charts/leaguerecords.h"

#include <QWidget>

#include <array>
#include <memory>

class ChartView;
class Database;
class MainWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

class LeaguePage : public QWidget {
    Q_OBJECT
public:
    LeaguePage(Database& db, MainWindow& window, QWidget* parent = nullptr);
    ~LeaguePage() override;

    // The activation: the chart's colours, then for a league the chart set up anew and the
    // records computed from the league table of the whole season.
    void activate();
    // The subject list and the kind list in the language in use (subject 1 chosen), the
    // captions and tool tips.
    void retranslate();

    // The random colours of the drawing (replaced by tests).
    void setColourSource(std::unique_ptr<chartseries::ColourSource> source);

    // `grafiekinit`: the team boxes filled and preset, then the subject's builder.
    void grafiekinit();
    // The builder of the chosen subject (maaklijn, maaklijn2 or maaklijn3), drawn.
    void drawSubject();
    // `spinnerz` over the five bounds.
    void spinnerz();

    // The handlers of the controls.
    void subjectChosen();
    void kindChosen();
    void rowChosen();
    void depthToggled();
    void boundChanged();
    void resetBounds();
    void save();
    void browserExample();
    void saveAndUpload();

    // Controls, for the main window's wiring and for tests.
    QComboBox* teamBox(int i) const { return m_teams[size_t(i)]; }
    QCheckBox* seriesBox(int i) const { return m_shown[size_t(i)]; }
    QComboBox* subjectList() const { return m_subject; }
    QComboBox* kindList() const { return m_kind; }
    QComboBox* rowList() const { return m_row; }
    QCheckBox* depthBox() const { return m_depth; }
    QSpinBox* bound(int k) const { return m_bounds[size_t(k)]; }
    QToolButton* resetButton() const { return m_reset; }
    QToolButton* saveButton() const { return m_save; }
    QToolButton* browserButton() const { return m_browser; }
    QToolButton* uploadButton() const { return m_upload; }
    ChartView* chart() const { return m_chart; }
    QComboBox* recordList(int r) const { return m_lists[size_t(r)]; }
    QLabel* recordCount(int r) const { return m_counts[size_t(r)]; }
    QLabel* goalsAverage() const { return m_goals; }
    QLabel* spectatorsAverage() const { return m_spectators; }
    bool periodControlsShown() const { return m_periodShown; }
    // The choices the controls hold now.
    chartseries::Choices choices() const;

private:
    void buildRecords(QWidget* parent);
    void buildChart(QWidget* parent);
    void fillKinds(int subject, const QString& keepText);
    void showPeriodControls(bool shown);
    void setBounds(const chartseries::Bounds& b);
    chartseries::Bounds bounds() const;
    void applyChartColours();
    void showRecords();
    int currentKind() const;
    QString leagueName() const;

    Database& m_db;
    MainWindow& m_window;
    std::unique_ptr<chartseries::ColourSource> m_random;
    std::array<QLabel*, leaguerecords::kRecords> m_captions{};
    std::array<QComboBox*, leaguerecords::kRecords> m_lists{};
    std::array<QLabel*, leaguerecords::kRecords> m_counts{};
    QLabel* m_averageCaption = nullptr;
    QLabel* m_goalsCaption = nullptr;
    QLabel* m_spectatorsCaption = nullptr;
    QLabel* m_goals = nullptr;
    QLabel* m_spectators = nullptr;
    std::array<QComboBox*, chartseries::kSeries> m_teams{};
    std::array<QCheckBox*, chartseries::kSeries> m_shown{};  // [0] unused
    QComboBox* m_subject = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_row = nullptr;
    QCheckBox* m_depth = nullptr;
    QWidget* m_periodRow = nullptr;
    QLabel* m_minute = nullptr;
    std::array<QSpinBox*, chartseries::kBounds> m_bounds{};
    std::array<QLabel*, chartseries::kPeriods> m_periodLabels{};
    QToolButton* m_reset = nullptr;
    QToolButton* m_save = nullptr;
    QToolButton* m_browser = nullptr;
    QToolButton* m_upload = nullptr;
    ChartView* m_chart = nullptr;
    chartseries::Bounds m_state;
    bool m_periodShown = false;
};
