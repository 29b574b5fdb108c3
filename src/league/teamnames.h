#pragma once
// The names of the current league and its teams (`clubnamen`): the checks of a confirmation in
// their order and the renaming of the league's list row, its team records, its manual table
// and, when asked, the clubs of the players.

#include <QList>
#include <QString>

class Database;

namespace teamnames {

struct Names {
    QString league;          // cNaam, as typed
    QList<QString> teams;    // Team of records 1..n, as typed
    QList<QString> shorts;   // Sortteam of records 1..n
    bool players = false;    // "Change teams of players also"
};

// The names as they stand: the current league's list row and its team records.
Names current(Database& db);

// Checks `names` (a refusal is said through the prompter, nothing is stored: false) and stores
// them. The rows of the manual table and the players are matched against the names before the
// confirmation, so each changes at most once.
bool store(Database& db, const Names& names);

}  // namespace teamnames
