#pragma once
// The three person registers of the Persons sub-page: players (`spelers`), referees
// (`arbiters`) and managers (`trainers`). Their views (search text and activity), adding a
// person with its checks and transfer questions, deleting one person or every person of the
// view, the "Active" flag, photos and the player's own fields.
//
// Every operation works on the register table's current row, as the page shows it. Names are
// compared as values: nothing here builds a filter or an expression from a person's name.
//
// The match-detail window's quick-add panels add players and referees through addPerson() with
// their own rules.
#include <QDate>
#include <QString>
#include <QStringList>

class Database;
namespace dbf {
class Row;
class Table;
}

namespace persons {

// The registers, numbered as the rename dialog takes them.
enum class Register { Referees = 1, Players = 2, Managers = 3 };

dbf::Table& table(Database& db, Register r);
QString tableName(Register r);
// Whether the register keeps a club beside the name (players and managers).
inline bool hasClub(Register r) { return r != Register::Referees; }

// --- Views ---------------------------------------------------------------------------------
// The entries of an activity list, in their order: "Active", "Inactive", "Both".
enum class Activity { Active = 0, Inactive = 1, Both = 2 };
QStringList activityKeys();

struct ViewFilter {
    QString search;  // the search box's text; compared without its leading and trailing blanks
    Activity activity = Activity::Active;
};
// Sets the view as the table's filter (every read, count and scan then sees only the view): a
// row is in it when the search text occurs in the name (players and managers: or in the club)
// ignoring case, and `actief` suits the activity.
void applyFilter(Database& db, Register r, const ViewFilter& f);
// The three tables without a filter again (the sub-page was left).
void removeFilters(Database& db);
// The order the page shows a register in: players by club and name (`spelidx`); managers as
// the table stands (`tranaam` from the start, `traidx` once one was added, imported or
// renamed); referees by name (`arbnr`).
void setPageOrder(Database& db, Register r);

// The first row of the view becomes current (end of file for an empty view).
void goFirst(Database& db, Register r);
// The row whose name and club equal the given ones (trailing blanks ignored, capitals
// counting) becomes current when it is in the view; else the first row of the view.
void goPerson(Database& db, Register r, const QString& name, const QString& club);
// The number of rows the page's counter shows (telspelers, telscheids, teltrainers).
int countView(Database& db, Register r);

// --- Adding -------------------------------------------------------------------------------
enum class AddOutcome {
    Nothing,    // empty name or club: nothing done, no message
    Refused,    // double quote, or the person exists: the message has been shown
    Cancelled,  // a transfer question was answered with Cancel: nothing changed
    Added,      // a new row; transferred rows answered Yes are deleted
    Activated,  // an inactive person of that name was made active instead (AddRules::activate)
};
struct AddResult {
    AddOutcome outcome = AddOutcome::Nothing;
    int recNo = 0;       // the new row (Added) or the activated one (Activated)
    int transfers = 0;   // rows at other clubs deleted by a Yes
};

// What the places that add a person differ in: their texts, whether a double quote is refused,
// and what becomes of a person that exists already. The Persons sub-page refuses every one; the
// match-detail window's quick-add panels offer an inactive one for activation.
struct AddRules {
    const char* exists = nullptr;       // the refusal of a person that exists (stop icon)
    const char* existsTitle = "Error";
    // When set, an inactive person that exists is offered for activation by this question
    // (Yes, No) instead of being refused; No changes nothing.
    const char* activate = nullptr;
    const char* activateTitle = nullptr;
    const char* transferTitle = nullptr;  // "<title> <club>" over "Delete from <club>?"
    bool refuseQuotes = true;             // "You are not allowed to use double quotes (")!"
};
// The Persons sub-page's rules for a register.
AddRules pageRules(Register r);

// Adds a person to a register; `club` is ignored for referees. The name (and club) are stored
// without leading and trailing blanks, cut to 30 characters; an empty one does nothing.
// A person exists when a row has that name (a player or manager: that club and name), ignoring
// case, whatever filter the table has. Otherwise every player or manager of that name at another
// club is asked about in name order ("Delete from <club>?", Yes, No, Cancel), every question
// first: Cancel changes nothing; else the new row is appended (a player taking the fields of the
// last row answered Yes) and then the rows answered Yes are deleted. The new row has an empty
// `foto` and `actief` from `active`. The table's order and current row stay as they were.
AddResult addPerson(Database& db, Register r, const QString& name, const QString& club, bool active,
                    const AddRules& rules);

// The Persons sub-page's adds (pageRules): the new row becomes current; players are then in
// the order `spelidx`, managers in `traidx`.
AddResult addReferee(Database& db, const QString& name, bool active = true);
AddResult addPlayer(Database& db, const QString& name, const QString& club, bool active = true);
AddResult addManager(Database& db, const QString& name, const QString& club, bool active = true);

// --- Deleting -------------------------------------------------------------------------------
// Deletes the current row after "Delete <name>?" (title "Delete player", "Delete referee",
// "Delete coach"); true when it was deleted. Match data and picture files stay as they are. The
// next row of the view (else the last one) becomes current.
bool deletePerson(Database& db, Register r);
bool delspe(Database& db);
bool delarb(Database& db);
bool deltra(Database& db);
// Deletes every row of the view after "Are you sure?" (exclamation, No the default); the number
// deleted, 0 when the answer was No.
int deleteView(Database& db, Register r);

// --- The current row -----------------------------------------------------------------------
bool hasCurrent(Database& db, Register r);
QString currentName(Database& db, Register r);
QString currentClub(Database& db, Register r);
bool currentActive(Database& db, Register r);
// Writes `actief` of the current row.
void setActive(Database& db, Register r, bool active);

// --- Photos ---------------------------------------------------------------------------------
// The picture a photo box shows for the current row: for a player `toonfoto` with `initfile` on
// the open league's row; for a referee or manager the stored `foto` (the placeholder when that
// file is missing), else <data folder>/referees or managers/<name>.jpg, else the placeholder.
QString photo(Database& db, Register r);
QString placeholderPhoto(const Database& db);
// The person's default picture: <data folder>/referees|managers/<name>.jpg, for a player
// <data folder>/teams/<club folder>/<name>.jpg.
QString defaultPhoto(Database& db, Register r);
enum class PhotoChoice { Refused, Default, Stored };
// The chosen picture for the current row: its default picture empties `foto`; a path whose
// stored form is longer than 100 characters is refused with its message; else it is stored.
PhotoChoice choosePhoto(Database& db, Register r, const QString& file);
// "Are you sure?" (title "Delete image") and `foto` emptied on Yes; false when nothing changed
// (no stored photo, or No).
bool removePhoto(Database& db, Register r);

// --- The player's own fields --------------------------------------------------------------------
// A value chosen from a pick list into `land` or `positie`: an empty value changes nothing; a
// different non-empty value in the field is overwritten only after "Overwrite?" is answered Yes.
bool setPickedValue(Database& db, const QString& field, const QString& value);
// A date field of the current player from the calendar's text in the program's date format;
// false (nothing stored) for an empty or unreadable text.
bool setDateText(Database& db, const QString& field, const QString& text);
void setPlayerField(Database& db, const QString& field, const QVariant& value);

// The clubs to choose from when adding: every distinct club of the register, then each team of
// the open league not yet among them; the players' list sorted as a whole, the managers' teams
// after the clubs in team order.
QStringList clubChoices(Database& db, Register r);

}  // namespace persons
