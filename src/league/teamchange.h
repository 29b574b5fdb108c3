#pragma once
// Adding a team to the current league and deleting one: the team table gets its new records
// and result fields as a copy that takes the table's place, and then every match row of the
// league (details, detailsreg, detailsspe, media), the manual table and the league's own team
// follow the new team numbers.
//
// The change is all or nothing. A journal in the data folder names the change before the copy
// takes the table's place and records each match row before it is changed; `finishInterrupted`
// completes a change that an interruption left unfinished (or drops one whose copy never took
// the table's place), before the start-up opens the tables.

#include <QList>
#include <QString>

#include <optional>

class Database;

namespace teamchange {

enum class Kind { Insert, Delete };

// A team number after the change: on insertion at k every t >= k becomes t + 1; on deletion of
// k every t > k becomes t - 1 (k itself is gone: 0).
int shiftTeam(Kind kind, int k, int t);

// The match key of a scheduled match after the change (`team2` 1..24 first part, 26..49 second
// part): nullopt when the row keeps its key; {0, 0} when the row goes (a match of the deleted
// team). Rows of extra matches (`team2` 0) never change.
struct Key {
    int team1 = 0;
    int team2 = 0;
    bool operator==(const Key&) const = default;
};
std::optional<Key> shiftKey(Kind kind, int k, Key key);

enum class Outcome {
    Done,     // changed; the dialog closes
    Ignored,  // nothing to do (blank box, the team count at its limit)
    Refused,  // a message said why; nothing changed
    Failed,   // a table could not be changed; the message says so
};

// "Add team" on the current league (`competities` on its row, its table open as `sfile`,
// db.nAantalTeams its team count): the team named `nameText` with the short name `shortText`
// becomes team k (1..n, n being the count afterwards; k = n adds it as the last team).
Outcome addTeam(Database& db, const QString& nameText, const QString& shortText, int k);

// "Delete team" on the current league: team k (its record number) goes with every result,
// match row, event, line-up and media row of its matches, after the question.
Outcome deleteTeam(Database& db, int k);

// Completes or drops a change that an interruption left unfinished. Runs on the table files
// while no table of the data folder is open (db.dbpad set). A failure is reported through
// db.prompter and the journal is kept for the next start.
void finishInterrupted(Database& db);

// The journal's file name in the data folder.
QString journalFileName();

}  // namespace teamchange
