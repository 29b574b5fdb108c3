#pragma once
// The main window `comp`: toolbar with the league combo, the page frame with the pages Results,
// League Table, Statistics, Settings and History, the window caption, the rebuild after every
// change of the current league, and the re-activation of the shown page whenever a modal dialog
// over the window has closed.

#include <QMainWindow>
#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <functional>

#include "mainwindow/leaguecommands.h"
#include "mainwindow/menutable.h"
#include "mainwindow/pagehooks.h"
#include "mainwindow/settings/personcounts.h"

class Database;
class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;
class QMenu;
class QAction;
class ResultsPage;

class LeagueTablePage;
class LeagueSettingsPage;
class ProgramSettingsPage;
class FtpSettingsPage;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window over the tables that start-up opened; sets `db.rebuild` to `rebuild()`.
    // `parambestand` is the command-line file, which the window keeps and does not use.
    // `hooks` makes the pages of other subsystems (an empty page where a slot has no maker).
    explicit MainWindow(Database& db, const QString& parambestand = {}, PageHooks hooks = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    Database& database() const { return m_db; }

    // --- Pages ---------------------------------------------------------------------------
    enum Page { Results = 0, LeagueTable = 1, Statistics = 2, Settings = 3, History = 4 };
    QTabWidget* pageFrame() const { return m_pages; }
    ResultsPage* resultsPage() const { return m_results; }
    // The sub-page frames of League Table ("Total", "Home", "Away"), Statistics ("Goals and
    // cards", "League", "Teams", "Referees") and Settings ("Persons", "Current league", "Other").
    QTabWidget* subPages(Page page) const;
    LeagueTablePage* leagueTablePage() const { return m_leagueTablePage; }
    QLabel* statisticsManualNotice() const { return m_statsManualNotice; }
    // The Settings sub-pages "Current league" and "Other" (with the web-export and FTP settings).
    LeagueSettingsPage* leagueSettingsPage() const { return m_leagueSettings; }
    ProgramSettingsPage* programSettingsPage() const { return m_programSettings; }
    FtpSettingsPage* ftpSettingsPage() const { return m_ftpSettings; }
    // The captions and pictures of the event-kind controls as `knoppen` last set them (at the
    // opening and after each language switch); the pages that show such controls take them
    // from here.
    const EventKindButtons& eventKindButtons() const { return m_eventKinds; }
    // `knoppen`: reads the event kinds' names and pictures again.
    void setEventKindButtons();
    // The event-kind editor `detonderh` behind the Settings > Other button "Match details", which
    // stays disabled while none is set; `knoppen` runs when it has closed.
    void setEventKindEditor(std::function<void()> editor);

    // --- Builders (the rebuild runs them in this order) -------------------------------------
    void maakcursor();  // results matrix: opens the league as sfile, caption, toolbar state
    void maakgrid();
    void kleurgrid();
    // The total, home and away league tables (maakcursor2/maakgrid2 .. maakcursor4/maakgrid4).
    void rebuildLeagueTables();
    // The player rankings (maakcursor5, maakgrid5), as their subsystem registered them.
    void rebuildPlayerRankings();

    // The rebuild after the current league changed: the builders above in their fixed order,
    // then (unless `reactivate` is false, as after New league) the shown page's activation.
    // Redrawing is suspended meanwhile. The league combo is bound to the open list again.
    void rebuild(bool reactivate = true);
    // The window's part of New league around the dialog `openDialog`: the combo bound again,
    // painting suspended over the builders (no re-activation) and the schedule, then a refresh.
    NewLeagueSteps newLeagueSteps(std::function<void()> openDialog);
    // Runs the activation of the page shown (and of its shown sub-page) again.
    void activateShownPage();
    // Fills the league combo from `competities` and shows the current league.
    void bindLeagueCombo();
    QComboBox* leagueCombo() const { return m_leagueCombo; }

    // Window-level operations.
    void talen();         // captions, tool tips and list items of the window
    void maakmenu();      // the menu bar, built anew in the language in use
    void tekstknoppen();  // the layout that `buttontext` asks for
    // The language switch ("Select language"): flips `mijntaal` between English and the user's
    // language, stores it in `mylang`, and sets the menus, every text, the event-kind buttons
    // and the layout again; the League Table's filter lists are refilled without a choice.
    void switchLanguage();


    // --- Drill-down windows ----------------------------------------------------------------
    // Opens a drill-down window from a page (`open` runs it modally): `verversen` is no while
    // it is open, so that the activation which follows its closing keeps the page as it is.
    // When no window closed after all (none was shown, or `open` failed), nothing is kept.
    void openDrillDown(const std::function<void()>& open);
    // Asked by a page's activation that keeps its content after its own drill-down windows:
    // true once after such a window closed (`verversen` no), and `verversen` is yes again.
    bool keepsContentOnce();

    // --- Properties of the window --------------------------------------------------------
    int ndeelschema = 1;  // part of the schedule the matrix shows: 1 first and second, 2 third and fourth meetings
    // No: the next activation of the page shown keeps its content, once (see openDrillDown).
    bool verversen = true;
    int nLijst = 0;
    int printhtml = 0;
    int kleur1 = -1;
    int kleur2 = -1;
    int kleur3 = -1;
    QString parambestand;

    // --- Commands of later screens --------------------------------------------------------
    // Every toolbar button and menu entry that opens the screen of another part of the program
    // stays disabled until its handler is set here.
    using Command = WindowCommand;
    // Runs the command as its button or menu entry does. "Order leagues" binds the league combo
    // to the open list again afterwards (the dialog keeps the current league; no rebuild).
    void runCommand(Command c);
    void setCommand(Command c, std::function<void()> handler);
    bool hasCommand(Command c) const { return m_commands.contains(int(c)); }
    QToolButton* toolButton(Command c) const { return m_toolButtons.value(int(c)); }

    // --- Menus ---------------------------------------------------------------------------
    // The menu entry that runs `c` (null for a command no menu offers).
    QAction* menuEntry(Command c) const;
    // The five pads: League, Archive, Match schedule, Other, Help.
    QList<QMenu*> menuPads() const { return m_pads; }
    // Evaluates every entry's condition (as each menu does when it opens).
    void updateMenuStates();
    // Whether the entry for `c` may run now: it has a handler and its condition does not hold.
    bool entryAllowed(Command c) const;

    QLabel* logo() const { return m_logo; }
    QLabel* banner() const { return m_banner; }

    // The match-detail window `detail` (1 or 2: the matrix match xRow/xCol in that part; 9: the
    // extra match under the pointer of `extra`). "Match details" is disabled while unset.
    std::function<void(int)> detail;
    // The lookup-list dialog `onderhoud` (mode, current value) returning the chosen value or an
    // empty text; the kind button of the extra-match panel is disabled while unset.
    std::function<QString(int, const QString&)> onderhoud;

    // The two club lists of the Settings page's Persons sub-page, as its activation refills them.
    QStringList playerClubs() const { return m_playerClubs; }
    QStringList managerClubs() const { return m_managerClubs; }

    // The toolbar's league commands follow the open list (set by the matrix builders).
    void setLeagueCommandsEnabled(bool enabled);
    // The window's activation: the notice "New translations".
    void windowActivated();
    QLabel* translationsNotice() const { return m_newTranslations; }

signals:
    // A page's activation handler has run (page index as in Page).
    void pageActivated(int page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildToolbar(QWidget* top);
    void applyWindowSize();
    void setPictures();
    void buildPages();
    void activatePage(int page);
    void activatePageNow(int page);
    void deactivatePage(int page);
    void colourTabs(QTabWidget* tabs);
    void activateSettingsSubPage(int index);
    void buildSettingsPages();
    void afterModalDialog();
    void leagueChosen(int index);
    void updateToolButtons();
    bool hotKey(QObject* watched, QEvent* event);
    void openAddress(const QString& address);
    void pictureClicked(QLabel* picture);
    void refillLeagueTableFilters();
    QWidget* makeHookedPage(const PageMaker& make, QWidget* parent, HookedPage& page);
    static void run(const std::function<void()>& handler);

    Database& m_db;
    std::function<void()> m_eventKindEditor;
    QTabWidget* m_pages = nullptr;
    ResultsPage* m_results = nullptr;
    QTabWidget* m_leagueTablePages = nullptr;
    LeagueTablePage* m_leagueTablePage = nullptr;
    QTabWidget* m_statisticsPages = nullptr;
    QTabWidget* m_settingsPages = nullptr;
    PageHooks m_hooks;
    std::array<HookedPage, 4> m_statisticsHooked;
    HookedPage m_historyHooked;
    HookedPage m_personsHooked;
    LeagueSettingsPage* m_leagueSettings = nullptr;
    ProgramSettingsPage* m_programSettings = nullptr;
    FtpSettingsPage* m_ftpSettings = nullptr;
    EventKindButtons m_eventKinds;
    QLabel* m_statsManualNotice = nullptr;
    QWidget* m_top = nullptr;
    QComboBox* m_leagueCombo = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_banner = nullptr;
    QLabel* m_newTranslations = nullptr;
    QHash<int, QToolButton*> m_toolButtons;
    QHash<int, std::function<void()>> m_commands;
    struct MenuEntry {
        QAction* action;
        Command command;
        menus::When disabledWhile;
    };
    QList<MenuEntry> m_entries;
    QList<QMenu*> m_pads;
    QList<QObject*> m_padKeys;
    bool m_leagueCommandsEnabled = false;
    bool m_shownOnce = false;
    bool m_modalActivationQueued = false;
    bool m_building = false;
    bool m_menuArchive = false;  // the list the Archive menu was worded for
    int m_innerHeight = 0;
    QPixmap m_background;
    QPixmap m_pageBackground;  // a rebuild or a page activation is running
    int m_shownPage = Results;
    int m_shownSettingsSubPage = 0;
    QStringList m_playerClubs;
    QStringList m_managerClubs;
};
