#pragma once
// The two league lists: the active list competities.dbf and the archive archief.dbf. Exactly
// one is open, in slot 1 under the name "competities"; Database::bArchief says which.
#include "data/tabledefs.h"
#include "data/tablestore.h"

#include <QPair>
#include <QString>

class Database;

// A new league id: the program-wide `idnr` + 1, raised while a table file of that id exists
// in the data folder; the id found is stored in `idnr` at once. Throws dbf::Error, giving no
// id and writing nothing, when the program-wide row is missing.
int newLeagueId(Database& db);

namespace leaguelists {

// The repair at start, run after every other table is open: rows of either list whose team
// table is missing are dropped, a listed league without a settings row gets one (schedule off
// for an archived league, on for an active one), and the teams of an archived league whose
// slots include a 0 are numbered 1..n. Ends with the active list open shared at its first row.
void repairAtStart(Database& db, const ProgramValues& values);

// The settings row that the repair gives a listed league without one.
tabledefs::Values newLeagueSettingsRow(int id, const ProgramValues& values, bool scheduleOn);

// The main window's full-window picture for the list that is open: the user's own
// `mybackgrn1` (active list) or `mybackgrn2` (archive) when it names an existing file, else
// images/background15.jpg or images/background16.jpg of the start folder.
// Leaves initfile on its program-wide row.
QString backgroundPicture(Database& db);

// The Archive menu's two entries for the open list (English keys, to be translated):
// "Open archive"/"League to archive", or "Close archive"/"League out of archive".
QPair<QString, QString> archiveMenuTexts(bool archiveOpen);

}  // namespace leaguelists

// Switches the open list (active list <-> archive): opens the other list as "competities",
// drops its rows whose team table is missing, toggles bArchief and ends with the main window's
// rebuild (db.rebuild), the first league of the list being current. The rebuild takes the
// background picture and the menu texts from backgroundPicture() and archiveMenuTexts().
// When the other list cannot be opened the list that was open stays open and dbf::Error is
// thrown.
void openarchief(Database& db);

// Moves the current league's row to the end of the other list (the league's tables stay as they
// are) and ends with the main window's rebuild. Does nothing while the open list has no current
// row. A failure leaves the league in exactly one of the lists.
void naararchief(Database& db);
