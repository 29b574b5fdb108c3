#pragma once
// The take-over of an older edition's data folder (`conversie`): its settings files are copied,
// eight shared tables are merged row by row by their keys, and every league is copied with all
// its rows under its own id unless that id is in use here.
#include <QString>
#include <QStringList>

#include <functional>

class Database;

namespace takeover {

// The counters of the dialog; -1 is a counter not set (shown as "-").
struct Counts {
    int settingsFound = -1, settingsDone = -1;
    int leaguesFound = -1, leaguesDone = -1, leaguesErrors = -1;
    int tablesFound = -1, tablesDone = -1;
};

// The three kinds of data, each taken over only when ticked.
struct Kinds {
    bool settings = true;
    bool leagues = true;
    bool tables = true;
};

// The eight tables merged, in their order: arbiters, initfile, spelers, clubs, landen,
// posities, bijzonder, aliassen.
const QStringList& mergedTables();

// A folder text as this platform reads it: "\" as a separator.
QString localFolder(const QString& folder);
// The folder the data is read from: its subfolder `datadir` when it has one.
QString sourceFolder(const QString& folder);
// The program's working folder (or start folder) or the data folder itself, compared without
// regard to case: nothing may be taken over from there.
bool isOwnFolder(const Database& db, const QString& folder);

// Counts what the folder holds into counts' "Found" counters. False, and counts unchanged, for
// one of the program's own folders.
bool count(Database& db, const QString& folder, Counts& counts);
// Whether OK may be pressed after a count: any of the three counts above 0.
bool anythingFound(const Counts& counts);

// Takes over the ticked kinds, in the order settings files, tables, leagues. `changed` is
// called after every file, table and league so that the counters can be shown. A file that
// cannot be copied, opened or changed is reported by the error handler, and the take-over goes
// on with the next step. A league whose table file is missing from the folder, or whose id is
// in use here, is passed over and counted under Errors. At the end the program-wide `idnr` is
// the highest league id of both folders' lists and both program-wide rows, and the league
// table's slot holds the placeholder.
void run(Database& db, const QString& folder, const Kinds& kinds, Counts& counts,
         const std::function<void()>& changed = {});

// The league table's slot gets the placeholder `dummy` (when the dialog opens and closes).
void closeLeagueTable(Database& db);
// The placeholder in the league table's slot and the active league list open as `competities`
// on its first row (when the dialog closes).
void restoreLists(Database& db);

}  // namespace takeover
