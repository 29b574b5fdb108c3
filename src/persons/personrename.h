#pragma once
// Renaming a person through the register and every table that names the person: referees in
// `details.scheids`, players in `detailsreg.speler` and `detailsspe.speler`, managers in
// `details.trainer1` and `details.trainer2`, for every league, active or archived (their match
// rows share these tables).
//
// A row matches when its field equals the old name exactly: same letters, same capitals,
// trailing blanks ignored. The match data are rewritten before the register, row by row, so
// that an interrupted rename leaves every table whole and the person still under the old name
// in the register, and the same rename run again completes it.
#include "persons/persons.h"

#include <QString>

class Database;

namespace personrename {

struct Counts {
    int registerRows = 0;  // rows of the register renamed
    int matchRows = 0;     // fields of match rows renamed
};

// Renames `oldName` to `newName` (without its leading and trailing blanks, cut to 30
// characters). A new name that is empty or blanks only changes nothing. Afterwards the first row
// of the register with the new name (ignoring case, in name order) is current, and players and
// managers stand in club-and-name order (`spelidx`, `traidx`).
Counts renamePerson(Database& db, persons::Register r, const QString& oldName, const QString& newName);

}  // namespace personrename
