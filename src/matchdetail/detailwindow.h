/*
 * Declares the modal window in which one match is shown and edited. The window holds the match,
 * its head-to-head history and its pictures by value, and keeps pointers to the tabbed pages and
 * input controls built around them. The private methods fall into builders, refreshers that fill
 * the controls, and handlers that store a single edit. The public accessors hand out those same
 * controls, so a caller drives the live window and not a copy.
 */
#pragma once
// The modal match-detail window `detail`: the header of one match and its "Goals / cards" page.
#include "common/basedialog.h"
#include "matchdetail/matchdetail.h"
#include "matchdetail/headtohead.h"
#include "matchdetail/matchevents.h"
#include "matchdetail/matchpageswidget.h"

#include <functional>

// Forward declarations are enough because these classes appear here only as pointers. Code that
// calls into a control returned by an accessor must include the matching Qt header itself.
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

// Every widget pointer starts as null, so an accessor returns null until its control has been
// built.
class DetailWindow : public BaseDialog {
    Q_OBJECT
public:
    // nSchemadeel: 1 or 2 for the matrix match xRow/xCol in that part, 9 for the extra match
    // under the pointer of `extra`.
    DetailWindow(Database& db, int nSchemadeel, QWidget* parent = nullptr);
    ~DetailWindow() override;

    // The reference points into the window, so it must not be kept after the window is destroyed.
    // The same holds for history().
    const matchdetail::Match& match() const { return m_match; }

    // Controls, for the tests that drive the window.
    QTabWidget* pages() const { return m_tabs; }
    ReportPage* reportPage() const { return m_report; }
    LineupPage* lineupPage() const { return m_lineup; }
    MediaPage* mediaPage() const { return m_media; }
    HistoryPage* historyPage() const { return m_historyPage; }
    PosterPage* posterPage() const { return m_poster; }
    const headtohead::History& history() const { return m_history; }
    QTableWidget* eventsGrid() const { return m_grid; }
    QLineEdit* minuteBox() const { return m_minute; }
    QComboBox* kindList() const { return m_kind; }
    QComboBox* playerList() const { return m_player; }
    QComboBox* playerFilter() const { return m_playerFilter; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* deleteButton() const { return m_delete; }
    QComboBox* refereeList() const { return m_referee; }
    QComboBox* weatherList() const { return m_weather; }
    QLineEdit* temperatureBox() const { return m_temperature; }
    QLineEdit* roundBox() const { return m_round; }
    // The side indexes a two-element array without a check, so it must be 0 or 1. This differs
    // from the members with suffix 1 and 2, where for example m_half1 is home and m_half2 is away.
    QLineEdit* managerBox(int side) const { return m_managerBox[side]; }
    QLabel* scoreLabel() const { return m_score; }
    QToolButton* halfTimeSave() const { return m_halfSave; }
    QToolButton* halfTimeDelete() const { return m_halfDelete; }
    QDoubleSpinBox* halfTimeHome() const { return m_half1; }
    QDoubleSpinBox* halfTimeAway() const { return m_half2; }
    QFrame* playerPanel() const { return m_playerPanel; }
    QLineEdit* playerPanelName() const { return m_panelName; }
    QComboBox* playerPanelTeam() const { return m_panelTeam; }
    QCheckBox* playerPanelActive() const { return m_panelActive; }
    QPushButton* playerPanelOk() const { return m_panelOk; }
    QFrame* refereePanel() const { return m_refPanel; }
    QLineEdit* refereePanelName() const { return m_refName; }
    QPushButton* refereePanelOk() const { return m_refOk; }
    void showPlayerPanel();
    void showRefereePanel();
    void addEvent();
    void deleteEvent();

    // QDialog routes both accept() and reject() through done(), so this override sees either way
    // of closing.
    void done(int r) override;

protected:
    // Receives events only from objects on which this window was installed as filter. Returning
    // true stops the event before the watched object gets it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader(QWidget* parent);
    void buildEventsPage(QWidget* page);
    void buildPanels();
    void fillHeader();
    void refreshReferees();
    void refreshPlayers(const QString& choose = {});
    // Table records are numbered from 1, so the default 0 names no record.
    void refreshEvents(int currentRec = 0);
    // The manager controls are kept in arrays of two, so side is 0 or 1 here as well.
    void refreshManagers(int side);
    void rowEditors(int row);
    void hetweer();
    void colourTabs();
    void showPlayerPhoto(const QString& name);
    void showRefereePhoto(const QString& name);
    void addPlayerFromPanel();
    void addRefereeFromPanel();
    void storeNumber(QLineEdit* box, const QString& field, matchdetail::Range range);
    void storeDate();
    void calendar();
    void editParticularity();
    void kickoffMenu();
    void saveHalfTime();
    void deleteHalfTime();
    // Qt reports a null widget when focus leaves the application, so now can be null.
    void focusMoved(QWidget* now);
    QString text(const char* key) const;
    QString picture(const QString& name) const;

    // Members are destroyed before the QWidget base deletes the child widgets. A child page
    // therefore outlives the match, history and pictures for a moment, and its destructor must not
    // reach back into them.
    matchdetail::Match m_match;
    headtohead::History m_history;
    MatchPictures m_pictures;
    ReportPage* m_report = nullptr;
    LineupPage* m_lineup = nullptr;
    MediaPage* m_media = nullptr;
    HistoryPage* m_historyPage = nullptr;
    PosterPage* m_poster = nullptr;
    bool m_closed = false;
    QList<matchevents::Player> m_listed;
    QList<matchevents::Kind> m_kinds;
    std::vector<matchevents::Event> m_events;
    QString m_shirt1, m_shirt2;
    QString m_pictureG, m_pictureH;

    // A Qt parent deletes its children, so these pointers need no delete of their own once the
    // widgets have a parent.
    QTabWidget* m_tabs = nullptr;
    QLabel* m_name1 = nullptr;
    QLabel* m_name2 = nullptr;
    QLabel* m_shirtLabel1 = nullptr;
    QLabel* m_shirtLabel2 = nullptr;
    QLabel* m_swatch1 = nullptr;
    QLabel* m_swatch2 = nullptr;
    QLabel* m_score = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_kickoff = nullptr;
    QLineEdit* m_date = nullptr;
    QToolButton* m_calendar = nullptr;
    QComboBox* m_referee = nullptr;
    QComboBox* m_refereeFilter = nullptr;
    QSpinBox* m_period = nullptr;
    QLineEdit* m_round = nullptr;
    QSpinBox* m_minder1 = nullptr;
    QSpinBox* m_minder2 = nullptr;
    QLineEdit* m_particularity = nullptr;
    QToolButton* m_particularityEdit = nullptr;
    QComboBox* m_weather = nullptr;
    QLabel* m_weatherPicture = nullptr;
    QLineEdit* m_temperature = nullptr;
    QSpinBox* m_wind = nullptr;
    QDoubleSpinBox* m_half1 = nullptr;
    QDoubleSpinBox* m_half2 = nullptr;
    QToolButton* m_halfSave = nullptr;
    QToolButton* m_halfDelete = nullptr;

    QTableWidget* m_grid = nullptr;
    QLineEdit* m_minute = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_player = nullptr;
    QComboBox* m_playerFilter = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_playerPhoto = nullptr;
    QLabel* m_refereePhoto = nullptr;
    // The empty braces set both pointers of each pair to null. The index is the side, the same in
    // all four arrays.
    QLabel* m_managerLabel[2] = {};
    QComboBox* m_managerList[2] = {};
    QComboBox* m_managerFilter[2] = {};
    QLineEdit* m_managerBox[2] = {};
    QLineEdit* m_spectators = nullptr;
    QDoubleSpinBox* m_rating = nullptr;

    QFrame* m_playerPanel = nullptr;
    QLineEdit* m_panelName = nullptr;
    QComboBox* m_panelTeam = nullptr;
    QCheckBox* m_panelActive = nullptr;
    QPushButton* m_panelOk = nullptr;
    QFrame* m_refPanel = nullptr;
    QLineEdit* m_refName = nullptr;
    QCheckBox* m_refActive = nullptr;
    QPushButton* m_refOk = nullptr;

    // The handle allows this one connection to be dropped without touching the others.
    QMetaObject::Connection m_focusWatch;
    // Table rows count from 0, so -1 stands for no row.
    int m_editorRow = -1;  // the row whose kind and player lists are shown
    // Spin boxes and combo boxes emit their change signals for values set by code as well as by
    // the user, so handlers need a mark to tell filling from editing.
    bool m_filling = false;
};

// Opens the window modally (the Results page's "Match details" and the extra-match list).
void detail(Database& db, int nSchemadeel, QWidget* parent = nullptr);
