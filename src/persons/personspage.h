#pragma once
// The Settings sub-page "Persons": the registers of players, referees and managers side by side,
// each with its grid, search box and activity list, count, name box with Add, Import,
// Delete-all, the "Active" box and the photo; for the current player also the player's own
// fields and the row of career totals. Every change is stored at once.
#include "persons/persons.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class Database;
class MainWindow;
class PersonCountWidget;
class PlayerPhotoWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

// The rows of a register's view, in the table's order.
class PersonsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PersonsModel(Database& db, persons::Register r, QObject* parent = nullptr);
    void reload();
    int recordAt(int row) const { return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)] : 0; }
    int rowOf(int recNo) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Database& m_db;
    persons::Register m_register;
    std::vector<int> m_rows;
};

class PersonsPage : public QWidget {
    Q_OBJECT
public:
    PersonsPage(Database& db, MainWindow& window, QWidget* parent = nullptr);

    // The page's activation: views applied, current rows found again, grids, photos and counts.
    void activate();
    // Leaving the sub-page: the three tables without a filter.
    void leave();
    // Captions, tool tips and the activity lists ("Active" chosen again).
    void talen();
    // The birthday list (opened by the "Birthdays" button, which is disabled while unset).
    void setBirthdays(std::function<void()> open);

    // The current player's career figures and the histories the grids' double clicks open.
    // While unset the figures stay empty and a double click does nothing.
    struct Histories {
        // `statistics` for the player's name: the eleven figures in the order of their tool tips.
        std::function<QStringList(const QString& naam)> statistics;
        // The history window of a person of a register, by name.
        std::function<void(persons::Register, const QString& naam)> open;
    };
    void setHistories(Histories histories);
    // The figures of the career totals, as shown.
    QStringList careerTexts() const;
    // A double click on row `row` of a register's grid: the row becomes current, then its
    // history opens.
    void rowDoubleClicked(persons::Register r, int row);

    // One register's controls.
    struct Panel {
        persons::Register reg = persons::Register::Players;
        QLabel* heading = nullptr;
        QLabel* filterLabel = nullptr;
        QLineEdit* search = nullptr;
        QComboBox* activity = nullptr;
        QTableView* grid = nullptr;
        PersonsModel* model = nullptr;
        PersonCountWidget* count = nullptr;
        QLineEdit* name = nullptr;
        QToolButton* add = nullptr;
        QCheckBox* active = nullptr;
        QToolButton* import = nullptr;
        QToolButton* deleteAll = nullptr;
        PlayerPhotoWidget* photo = nullptr;
        QCheckBox* newTeam = nullptr;   // players and managers
        QComboBox* clubList = nullptr;
        QLineEdit* clubText = nullptr;
    };
    Panel& panel(persons::Register r) { return m_panels[size_t(int(r) - 1)]; }

    // The player's own fields.
    QLineEdit* landEdit() const { return m_land; }
    QLineEdit* positionEdit() const { return m_positie; }
    QLineEdit* birthEdit() const { return m_geboorte; }
    QLineEdit* debutEdit() const { return m_debuut; }
    QLineEdit* valueEdit() const { return m_waarde; }
    QCheckBox* internationalBox() const { return m_internat; }
    QToolButton* birthdaysButton() const { return m_birthdays; }

    // The controls' actions, as their clicks run them.
    void addPerson(persons::Register r);
    void importPersons(persons::Register r);
    void deleteAllShown(persons::Register r);
    void activeClicked(persons::Register r, bool checked);
    void photoClicked(persons::Register r);
    void photoRightClicked(persons::Register r);
    void deleteCurrent(persons::Register r);
    void renameCurrent(persons::Register r);
    void filterChanged(persons::Register r);
    void newTeamToggled(persons::Register r, bool ticked);
    void pickValue(int mode);
    void pickDate(const QString& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPanel(persons::Register r);
    QWidget* buildPlayerFields();
    persons::ViewFilter viewFilter(persons::Register r) const;
    // Grid reloaded and the current row selected in it.
    void redraw(persons::Register r);
    // The boxes of the current row: name, club, "Active", photo (players: the own fields).
    void showCurrent(persons::Register r);
    void showPlayerFields();
    // The career figures of the current player (`statistics`).
    void showCareer();
    void recount(persons::Register r);
    // The register filtered by the panel's view again, from its first row, counted and shown.
    void refilter(persons::Register r);
    void fillClubList(persons::Register r);
    void rowChosen(persons::Register r, int row);
    void storeField(const QString& field, const QVariant& value);
    void storeDateText(QLineEdit* edit, const QString& field);
    bool guarded(persons::Register r) const;

    Database& m_db;
    MainWindow& m_window;
    std::array<Panel, 3> m_panels;
    bool m_loading = false;
    std::function<void()> m_openBirthdays;
    Histories m_histories;

    QLabel* m_landLabel = nullptr;
    QLabel* m_geboorteLabel = nullptr;
    QLabel* m_positieLabel = nullptr;
    QLabel* m_waardeLabel = nullptr;
    QLabel* m_debuutLabel = nullptr;
    QLabel* m_overall = nullptr;
    QLineEdit* m_land = nullptr;
    QLineEdit* m_geboorte = nullptr;
    QLineEdit* m_positie = nullptr;
    QLineEdit* m_waarde = nullptr;
    QLineEdit* m_debuut = nullptr;
    QCheckBox* m_internat = nullptr;
    QToolButton* m_landButton = nullptr;
    QToolButton* m_positieButton = nullptr;
    QToolButton* m_geboorteButton = nullptr;
    QToolButton* m_debuutButton = nullptr;
    QToolButton* m_birthdays = nullptr;
    // The career totals: a picture and a value each (filled by the career statistics).
    std::array<QLabel*, 11> m_careerPictures{};
    std::array<QLabel*, 11> m_careerValues{};
};
