#pragma once
// The League Table page of the main window: the sub-pages Total, Home and Away, each with its
// league table of the current league (zone colours, points column, own teams in bold, period
// winners on Total), its footnote for corrected points and its filter controls.

#include "mainwindow/leaguetable/leaguetable.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>

class Database;
class LeagueTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;

class LeagueTablePage : public QWidget {
    Q_OBJECT
public:
    explicit LeagueTablePage(Database& db, QWidget* parent = nullptr);
    ~LeagueTablePage() override;

    // The page's activation: run by the main window when the page is shown, when the main
    // window becomes active again while the page is shown (after every modal dialog over it)
    // and at the end of its rebuild. Activates the sub-page in front.
    void activate();

    // The rebuild's share of this page, run after every change of the current league:
    // maakcursor2 + maakgrid2, maakcursor3 + maakgrid3, maakcursor4 + maakgrid4, each with its
    // sub-page's filter as it stands.
    void rebuild();

    // The builders on the sub-pages' own filters, and the grid builders.
    void maakcursor2();
    void maakcursor3();
    void maakcursor4();
    void maakgrid2();
    void maakgrid3();
    void maakgrid4();

    // Sets every caption of the page in the language in use (the main window's `talen`).
    void retranslate();

    // The filter a sub-page's controls describe now.
    LeagueFilter filter(LeagueTableKind kind) const;

    // The date picker behind the calendar buttons: takes the date field's text and returns
    // the chosen date as text, or an empty text. Replaced by tests.
    void setDatePicker(std::function<QString(const QString&)> picker) { m_picker = std::move(picker); }

    // Widgets, for the main window and for tests.
    QTabWidget* tabs() const { return m_tabs; }
    QComboBox* filterList(LeagueTableKind kind) const;
    QLineEdit* dateField(LeagueTableKind kind) const;
    QSpinBox* roundSpinner(LeagueTableKind kind) const;
    QTableView* grid(LeagueTableKind kind) const;
    QLabel* footnote(LeagueTableKind kind) const;
    QToolButton* okButton(LeagueTableKind kind) const;
    QToolButton* calendarButton(LeagueTableKind kind) const;
    QList<QToolButton*> stepButtons() const;
    QCheckBox* manualToggle() const { return m_manualToggle; }
    QPushButton* manualButton() const { return m_manualButton; }
    QLabel* manualNotice(LeagueTableKind kind) const;

signals:
    // The toolbar's league commands ("Delete current league", "HTML", "Export file by FTP",
    // "Import exportfile by FTP", "Order leagues") are to be enabled or disabled.
    void leagueCommandsEnabled(bool enabled);

private:
    struct SubPage;

    SubPage& sub(LeagueTableKind kind) const;
    void buildSubPage(LeagueTableKind kind);
    void activateSubPage(LeagueTableKind kind);
    void maakcursor(LeagueTableKind kind);
    void maakgrid(LeagueTableKind kind);
    void recompute(LeagueTableKind kind);
    void markPeriodWinners();
    void filterChosen(LeagueTableKind kind);
    void showDateControls(LeagueTableKind kind, bool dates, bool round);
    void stepDate(int days);
    void pickDate(LeagueTableKind kind);
    void manualToggled(bool on);
    void openManualTable();
    void colourTabCaptions();
    void fillFixedFilterItems(LeagueTableKind kind);

    Database& m_db;
    QTabWidget* m_tabs = nullptr;
    std::array<SubPage*, 3> m_subs{};
    QCheckBox* m_manualToggle = nullptr;
    QPushButton* m_manualButton = nullptr;
    std::function<QString(const QString&)> m_picker;
    bool m_activating = false;
};
