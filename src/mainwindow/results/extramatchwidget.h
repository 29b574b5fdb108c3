#pragma once
// The extra-match panel of the Results page: the league's extra matches by date, adding and
// deleting them, their kind, and the league information text. The score spinners and the
// buttons "Confirm result", "Delete result" and "Match details" belong to the Results page and
// act on the match chosen here while the panel is open.

#include <QFrame>

class Database;
class MainWindow;
class TableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;
class QToolButton;

class ExtraMatchWidget : public QFrame {
    Q_OBJECT
public:
    ExtraMatchWidget(Database& db, MainWindow& window, QWidget* parent = nullptr);
    ~ExtraMatchWidget() override;
    void talen();

    // The league whose extra matches are shown (after `extra::prepare`); 0 for none.
    void setLeague(int leagueId);
    int leagueId() const { return m_leagueId; }
    void refreshList();
    void refreshInfo();
    void refreshKind();
    void setKindControlsVisible(bool visible);
    // Stores a changed league information text into the league's row of `initfile`.
    void storeInfo();

    void fillLeagueTeams();
    void fillAllTeams();

    // The chosen extra match (record number in `extra`), 0 when none.
    int selectedRecord() const;
    void selectRecord(int recNo);

    // Actions (the panel's controls run them; tests call them).
    void addMatch();
    void deleteMatchAt(int row);  // the right click on a list row (-1: none under the pointer)
    void chooseKind();

    QTableView* list() const { return m_list; }
    TableModel* model() const { return m_model; }
    QComboBox* homeTeams() const { return m_homeTeams; }
    QComboBox* awayTeams() const { return m_awayTeams; }
    QCheckBox* freeInput() const { return m_freeInput; }
    QLineEdit* homeText() const { return m_homeText; }
    QLineEdit* awayText() const { return m_awayText; }
    QLineEdit* kindBox() const { return m_kind; }
    QToolButton* kindButton() const { return m_kindButton; }
    QToolButton* allTeamsButton() const { return m_allTeams; }
    QToolButton* leagueButton() const { return m_league; }
    QPlainTextEdit* infoBox() const { return m_info; }

signals:
    // A match was chosen in the list.
    void matchChosen(int recNo);
    // A double click on a match.
    void detailsRequested(int recNo);
    // The score spinners and the three buttons are to be hidden.
    void entryReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void storeKind();
    void setTeams(const QStringList& names);
    void freeInputToggled(bool on);

    Database& m_db;
    MainWindow& m_window;
    int m_leagueId = 0;
    QString m_loadedInfo;
    int m_infoLeague = 0;
    TableModel* m_model = nullptr;
    QLabel* m_title = nullptr;
    QTableView* m_list = nullptr;
    QComboBox* m_homeTeams = nullptr;
    QComboBox* m_awayTeams = nullptr;
    QToolButton* m_allTeams = nullptr;
    QToolButton* m_league = nullptr;
    QCheckBox* m_freeInput = nullptr;
    QLineEdit* m_homeText = nullptr;
    QLineEdit* m_awayText = nullptr;
    QToolButton* m_add = nullptr;
    QLabel* m_kindCaption = nullptr;
    QLineEdit* m_kind = nullptr;
    QToolButton* m_kindButton = nullptr;
    QLabel* m_infoCaption = nullptr;
    QPlainTextEdit* m_info = nullptr;
};
