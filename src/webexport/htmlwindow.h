#pragma once
// The export window `html` ("Export to HTML"): every option of the league web pages, the league
// choice, the option sets, and the three outputs (write, write and open, write and upload).
#include "common/basedialog.h"
#include "webexport/htmloptions.h"

#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;
class QWidget;

class HtmlWindow : public BaseDialog {
    Q_OBJECT
public:
    // `argument` 1: presses "Upload by FTP" as soon as the window has opened.
    HtmlWindow(Database& db, int argument = 0, QWidget* parent = nullptr);

    htmloptions::HtmlOptions options() const;
    void setOptions(const htmloptions::HtmlOptions& o);

    // `haalcomps`: the free selection into `atmparray` and its count.
    void haalcomps();
    const QStringList& atmparray() const { return m_atmparray; }
    // `laden` of `bestand1` and `bewaren` into it.
    void laden();
    void bewaren();
    QString bestand1() const { return m_bestand1; }
    void setBestand1(const QString& path) { m_bestand1 = path; }
    QString volgorde() const { return m_volgorde; }
    void setVolgorde(const QString& v) { m_volgorde = v; }

    // The buttons.
    void writePages();       // "HTML"
    void writeAndOpen();     // "Create and open HTML file(s)"
    void uploadPages();      // "Upload by FTP"
    void saveAs();           // "Save as"
    void openSettings();     // "Open settings"
    void chooseSet(const QString& entry);

    QComboBox* optionSetList() const { return m_sets; }
    QLabel* freeCount() const { return m_count; }
    bool groupExpanded(int g) const;
    void setGroupExpanded(int g, bool expanded);
    QWidget* groupBox(int g) const;
    QCheckBox* freeTeamsBox() const { return m_freeTeams; }
    QLineEdit* tableDateBox() const { return m_date; }
    QSpinBox* tableRoundSpin() const { return m_round; }
    QCheckBox* periodHomeAwayBox() const { return m_periodHomeAway; }

    // Brings the controls that follow others up to date.
    void updateDependents();

protected:
    void done(int r) override;

private:
    void build();
    void fillSets(const QString& shown);
    void putout(int voorbeeld, bool uploading);
    void pickDate(QLineEdit* box, bool emptyOnCancel);
    // Sizes the window to its groups, at most the height of the screen (the groups then scroll).
    void fitWindow();

    QStringList m_atmparray;
    QString m_bestand1;
    QString m_volgorde;
    bool m_filling = false;

    // Top.
    QButtonGroup* m_keuze = nullptr;
    QLineEdit* m_woorden = nullptr;
    QComboBox* m_enOf = nullptr;
    QLabel* m_count = nullptr;
    QComboBox* m_layout = nullptr;
    QCheckBox* m_seperate = nullptr;
    QCheckBox* m_automatic = nullptr;
    QCheckBox* m_uploadZip = nullptr;
    QCheckBox* m_zipLink = nullptr;
    QCheckBox* m_leagueInfo = nullptr;
    // Results.
    QCheckBox* m_results = nullptr;
    QCheckBox* m_resultsLinks = nullptr;
    QCheckBox* m_resultsShirts = nullptr;
    // League tables.
    QCheckBox* m_table = nullptr;
    QCheckBox* m_tableHome = nullptr;
    QCheckBox* m_tableAway = nullptr;
    QComboBox* m_filter = nullptr;
    QLineEdit* m_date = nullptr;
    QToolButton* m_datePick = nullptr;
    QSpinBox* m_round = nullptr;
    QCheckBox* m_periodHomeAway = nullptr;
    QCheckBox* m_compressed = nullptr;
    QCheckBox* m_tableLinks = nullptr;
    QCheckBox* m_tabs = nullptr;
    QCheckBox* m_tableShirts = nullptr;
    // Match schedule.
    QCheckBox* m_schedule = nullptr;
    QCheckBox* m_extra = nullptr;
    QButtonGroup* m_which = nullptr;
    QButtonGroup* m_range = nullptr;
    QLineEdit* m_dateFrom = nullptr;
    QLineEdit* m_dateTo = nullptr;
    QComboBox* m_periodFrom = nullptr;
    QComboBox* m_periodTo = nullptr;
    QComboBox* m_roundFrom = nullptr;
    QComboBox* m_roundTo = nullptr;
    QButtonGroup* m_orderBy = nullptr;
    QCheckBox* m_reversed = nullptr;
    QCheckBox* m_time = nullptr;
    QCheckBox* m_dash = nullptr;
    QCheckBox* m_dateColumn = nullptr;
    QCheckBox* m_periodRound = nullptr;
    QCheckBox* m_referee = nullptr;
    QCheckBox* m_extraColumn = nullptr;
    QComboBox* m_extraKind = nullptr;
    QCheckBox* m_groupPeriod = nullptr;
    QCheckBox* m_groupRound = nullptr;
    QCheckBox* m_groupDate = nullptr;
    QCheckBox* m_myTeams = nullptr;
    QCheckBox* m_freeTeams = nullptr;
    QCheckBox* m_headerAbove = nullptr;
    QCheckBox* m_details = nullptr;
    QCheckBox* m_report = nullptr;
    QCheckBox* m_weather = nullptr;
    QCheckBox* m_cumulative = nullptr;
    QCheckBox* m_popup = nullptr;
    QCheckBox* m_halftime = nullptr;
    QCheckBox* m_scheduleLinks = nullptr;
    QCheckBox* m_scheduleShirts = nullptr;
    // Statistics.
    QCheckBox* m_stats[htmloptions::kStatLists] = {};
    QCheckBox* m_statsMyTeams = nullptr;
    QCheckBox* m_teamNames = nullptr;
    QCheckBox* m_top = nullptr;
    QSpinBox* m_topCount = nullptr;
    QCheckBox* m_picture = nullptr;
    QCheckBox* m_statsCumulative = nullptr;
    QCheckBox* m_statsShirts = nullptr;
    // Groups: League information, Results, League tables, Match schedule, Statistics.
    QGroupBox* m_infoGroup = nullptr;
    QGroupBox* m_groups[4] = {};
    QWidget* m_bodies[4] = {};
    QToolButton* m_arrows[4] = {};
    QScrollArea* m_scroll = nullptr;
    // Button bar.
    QComboBox* m_sets = nullptr;
};

// Opens the export window over `parent`; `argument` as above.
void html(Database& db, int argument, QWidget* parent);
