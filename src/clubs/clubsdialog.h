/*
 * Declares the club editor, whose state is one record number, two mode flags and pointers to its
 * widgets. The public accessors hand out those widgets so that other code can read or drive the
 * dialog; they remain owned by it. The private methods are reached through the signals connected
 * in the constructor.
 */
#pragma once
// `clubs`, the dialog "Clubinfo": the club register's editor. Every change goes to the table at
// once; closing the dialog stores nothing further.
#include "common/basedialog.h"

#include <array>

class ColorChooser;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class ClubsDialog : public BaseDialog {
    Q_OBJECT
public:
    // `colours` answers the colour buttons (the system's colour dialog when null).
    explicit ClubsDialog(Database& db, QWidget* parent = nullptr, ColorChooser* colours = nullptr);
    ~ClubsDialog() override;

    // The mode of the last page output, set by uitvoer(); 0 until then.
    int printhtml = 0;

    QComboBox* chooser() const { return m_chooser; }
    QLineEdit* nameBox() const { return m_name; }
    // Null when no box has that field name.
    QLineEdit* fieldBox(const QString& field) const;
    // `i` must be 1 to 3; it is not checked.
    QPushButton* colourButton(int i) const { return m_colour[size_t(i - 1)]; }
    QLabel* logoPicture() const { return m_logo; }
    QLabel* shirtPicture() const { return m_shirt; }
    QToolButton* importButton() const { return m_import; }
    QToolButton* deleteAllButton() const { return m_deleteAll; }
    QToolButton* deleteButton() const { return m_delete; }
    QToolButton* addLeagueButton() const { return m_addLeague; }
    QToolButton* addButton() const { return m_add; }
    QToolButton* calendarButton() const { return m_calendar; }
    QToolButton* writeButton() const { return m_write; }
    QToolButton* writeOpenButton() const { return m_writeOpen; }
    QToolButton* uploadButton() const { return m_upload; }
    QCheckBox* leagueOnly() const { return m_leagueOnly; }
    QRadioButton* shortLayout() const { return m_short; }
    QRadioButton* fullLayout() const { return m_full; }
    // The record of the club shown, 0 for none.
    int currentClub() const { return m_rec; }

    // `plaatjes`: pictures and colours of the club shown.
    void plaatjes();

private:
    // Rebuilds the chooser from the register; needed after any change to the set of clubs.
    void refill(const QString& select = {});
    // Takes a position in the chooser, not a record number; -1 shows no club. It hides
    // QDialog::show().
    void show(int index);
    void storeField(const QString& field);
    void pickColour(int i);
    void setGroupEnabled(bool on);
    void setFieldsEnabled(bool on);
    void add();
    void endAdding();
    void remove();
    void removeAll();
    void addLeague();
    void import();
    void uitvoer(int mode);
    void upload();

    ColorChooser* m_colours = nullptr;
    // Set only when the constructor got no chooser; then equal to m_colours and deleted with the
    // dialog.
    ColorChooser* m_ownColours = nullptr;
    int m_rec = 0;
    // True while the name box stands in for the chooser. The list can still be refilled then, and
    // show() leaves the field boxes off.
    bool m_adding = false;
    // True while refill() rebuilds the chooser, so its index changes do not reach show().
    bool m_filling = false;
    QComboBox* m_chooser = nullptr;
    QLineEdit* m_name = nullptr;
    // Field names with their boxes, in the order shown.
    QList<QPair<QString, QLineEdit*>> m_fields;
    std::array<QPushButton*, 3> m_colour{};
    QLabel* m_logo = nullptr;
    QLabel* m_shirt = nullptr;
    QToolButton* m_import = nullptr;
    QToolButton* m_deleteAll = nullptr;
    QToolButton* m_delete = nullptr;
    QToolButton* m_addLeague = nullptr;
    QToolButton* m_add = nullptr;
    QToolButton* m_calendar = nullptr;
    QToolButton* m_write = nullptr;
    QToolButton* m_writeOpen = nullptr;
    QToolButton* m_upload = nullptr;
    QCheckBox* m_leagueOnly = nullptr;
    QRadioButton* m_short = nullptr;
    QRadioButton* m_full = nullptr;
};

// Opens the dialog "Clubinfo" over `parent`.
void clubs(Database& db, QWidget* parent);
