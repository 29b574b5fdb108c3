#pragma once
// The window "Schedule" (`quick`): the matches of the chosen leagues in a window of 1 to 13
// weeks beginning on a Tuesday, and the page of them, written, opened or uploaded.
#include "common/basedialog.h"
#include "quick/quickschedule.h"

#include <QDate>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class QuickDialog : public BaseDialog {
    Q_OBJECT
public:
    explicit QuickDialog(Database& db, QWidget* parent = nullptr);

    // The window's state, for the page and for tests.
    QDate firstDay() const { return m_first; }
    QDate lastDay() const { return m_last; }
    quickschedule::LeagueChoice leagueChoice() const;
    quickschedule::Settings settings() const;
    quickschedule::Request request() const;
    const QList<quickschedule::Row>& rows() const { return m_rows; }
    const QStringList& atmparray() const { return m_atmparray; }

    // The controls.
    QLabel* firstLabel() const { return m_firstLabel; }
    QLabel* lastLabel() const { return m_lastLabel; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }
    QComboBox* periodList() const { return m_period; }
    QButtonGroup* leagueOptions() const { return m_keuze; }
    QLineEdit* wordsBox() const { return m_woorden; }
    QComboBox* andOrList() const { return m_enOf; }
    QPushButton* freeSelectionButton() const { return m_free; }
    QLabel* freeCount() const { return m_freeCount; }
    QComboBox* setList() const { return m_sets; }
    QCheckBox* myTeamsBox() const { return m_mijnTeams; }
    QCheckBox* timeBox() const { return m_tijd; }
    QCheckBox* dateBox() const { return m_datum; }
    QCheckBox* groupBox() const { return m_groepeer; }
    QCheckBox* shirtsBox() const { return m_shirts; }
    QCheckBox* shortNamesBox() const { return m_kort; }
    QCheckBox* extraBox() const { return m_extra; }
    QTableWidget* list() const { return m_list; }
    QToolButton* writeButton() const { return m_write; }
    QToolButton* openButton() const { return m_open; }
    QToolButton* uploadButton() const { return m_upload; }

    // `vulgrid`: rebuilds the rows and the list.
    void vulgrid();
    // `uitvoer` with `printhtml` 1 (write) or 2 (write and open).
    void uitvoer(int printhtml);
    // "Upload by FTP".
    void upload();
    // `haalcomps`: reads the free selection and shows its number.
    void haalcomps();
    // Chooses the entry of the settings-set list and reloads the league choice from its file.
    void chooseSet(int index);

    int printhtml = 0;
    QString bestand1;  // the settings file that `laden` reads next

protected:
    void done(int r) override;

private:
    void laden();
    void setLeagueChoice(const quickschedule::LeagueChoice& c);
    void showDates();
    void moveWeeks(int days);
    void columns();

    QDate m_first;
    QDate m_last;
    QList<quickschedule::Row> m_rows;
    QStringList m_atmparray;
    bool m_loading = true;

    QLabel* m_firstLabel = nullptr;
    QLabel* m_lastLabel = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QComboBox* m_period = nullptr;
    QButtonGroup* m_keuze = nullptr;
    QLineEdit* m_woorden = nullptr;
    QComboBox* m_enOf = nullptr;
    QPushButton* m_free = nullptr;
    QLabel* m_freeCount = nullptr;
    QComboBox* m_sets = nullptr;
    QCheckBox* m_mijnTeams = nullptr;
    QCheckBox* m_tijd = nullptr;
    QCheckBox* m_datum = nullptr;
    QCheckBox* m_groepeer = nullptr;
    QCheckBox* m_shirts = nullptr;
    QCheckBox* m_kort = nullptr;
    QCheckBox* m_extra = nullptr;
    QTableWidget* m_list = nullptr;
    QToolButton* m_write = nullptr;
    QToolButton* m_open = nullptr;
    QToolButton* m_upload = nullptr;
};

// Opens the window modally.
void quick(Database& db, QWidget* parent = nullptr);
