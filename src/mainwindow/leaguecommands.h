#pragma once
// The toolbar's league commands: New league, Delete current league, Export file by FTP and
// Import exportfile by FTP. Each acts on the current league, the row under the pointer of the
// open list `competities`, and ends with the main window's rebuild where the league list changed.
#include "common/ftptransfer.h"

#include <QString>

#include <functional>

class Database;

// The main window's parts of "New league", run in this order by newLeague().
struct NewLeagueSteps {
    std::function<void()> openDialog;     // the modal new-league dialog `nieuw`; sets db.newcomp
    std::function<void()> bindCombo;      // binds the league combo to the open list again
    std::function<void(bool)> setRedraw;  // false suspends redrawing, true resumes it
    std::function<void()> runBuilders;    // the rebuild's ten builders, without re-activating the page
    std::function<void()> refresh;        // refreshes the window
};

// The most leagues the open list may hold (league ids have eight digits).
inline constexpr int kMaxLeagues = 99999999;

// "New league": ignores close requests while the dialog is open, runs the builders also when no
// league was made, and applies the match schedule to a new league whose schedule is on.
// Refused with a message when the open list is full.
void newLeague(Database& db, const NewLeagueSteps& steps);

// "Delete current league": offers a backup (the league-file export), asks to confirm, then
// removes the league's team table file, its rows of details, detailsreg, detailsspe, media,
// handmatig and extra, its settings row and its row of the open list; nothing else. Ends with
// the first league current and the main window's rebuild. Returns true when it deleted.
// A table error on the way does not stop the later steps; the first one is thrown at the end.
bool deleteCurrentLeague(Database& db);

// The stem of the league's exchange files in the data folder's "ftp" folder: the name trimmed,
// blanks turned into "_" and / \ : * ? < > | and the double quote into "-" ("A/B C" -> "A-B_C").
QString leagueExchangeStem(const QString& cNaam);

// "Export file by FTP": writes the current league's league file into the ftp folder, packs it
// into <stem>.zip and uploads that into the remote folder `ftpdir`.
FtpResult exportFileByFtp(Database& db);

// "Import exportfile by FTP": removes the local <stem>.zip and <stem>.c_1, downloads <stem>.zip
// from the remote folder `ftpdir`, takes the league file <stem>.c_1 out of it and imports it as a
// new league. When this download brought no such league file, says so and imports nothing.
// Returns true when a league was added.
bool importExportfileByFtp(Database& db);
