#pragma once
// The start-up of the table store: the data folder and every shared table.
#include "data/tabledefs.h"

#include <QString>

#include <functional>

class Database;

// The program-wide values that the repair of the league lists copies into new league rows.
struct ProgramValues {
    int puntwin = 3;
    int puntgel = 1;
    int puntver = 0;
    int uitslagen = 1;
    int punten = 1;
};

// Runs once per start: chooses the data folder `dbpad` (database.ini, else "Tabulon" in the
// Documents folder, created and seeded from `datadir` when new) with its sub-folders; creates,
// upgrades, compacts and indexes every table and leaves it open shared in its slot with its
// order and filter; seeds the fixed tables; applies the stored language (`mijntaal`), date
// format and layout rule; repairs the league lists and the match events.
// Reads its seed files from db.startDir. Returns false when no data folder can be found: the
// message has been shown and the program is to end without touching a table.
// A table that cannot be used (damaged, held by another program) is reported through
// db.prompter and start-up goes on with the next one.
// `beforeTables` runs on a writable data folder once it is chosen, before any table is opened.
bool tabellen(Database& db, const std::function<void(Database&)>& beforeTables = {});

namespace tablestore {

// The user's Documents folder from the registry value "Personal" of the user's shell folders,
// with "%USERPROFILE%" expanded; empty when the registry has none.
QString documentsFolder();
// The data folder that `database.ini` in startDir names, or an empty text when there is no
// such file or it names no existing folder (a root such as "C:\" or "/" does not count).
QString dataFolderFromIni(const QString& startDir);
// Sets db.dbpad, takes the lock of the data folder for this program (db.folderLock) and makes
// the folder and its sub-folders ready. False: no folder found, or another program holds the
// folder (the message names it); no table has been touched then.
bool chooseDataFolder(Database& db);

// The file of `fileName` in dir whatever the case of its name ("DETAILS.DBF"), or an empty
// text when none exists.
QString findFile(const QString& dir, const QString& fileName);
// The path of table `file` (without ".dbf") in the data folder: the existing file whatever its
// case, else the path a new one gets.
QString tableFile(const Database& db, const QString& file);
bool tableExists(const Database& db, const QString& file);

// A version text a.b.c as a*1000000 + b*1000 + c; each part counts by the number at its start
// (0 when it has none, and for a missing part).
int versionNumber(const QString& version);

// What the start-up does to one table beyond the common steps.
struct StartSteps {
    std::function<bool(const dbf::Table&)> needsWork = {};   // exclusive work needed on the table as found
    std::function<void(dbf::Table&)> work = {};              // the exclusive work (upgrades, seeds)
    std::function<void(dbf::Table&)> seedNew = {};           // fills a table just created
    std::function<void(dbf::Table&)> afterOpen = {};         // on the shared table, before its tags
    bool compact = true;
    bool quietExclusive = false;  // a failure of the exclusive steps passes in silence
    bool asFound = false;         // a read-only folder: no exclusive steps, the table is used as
                                  // found; a missing one is made in memory for the run
};
// Opens `def` as at start: create when missing (then seedNew), the exclusive work and the
// compaction when needed (a table file is rewritten only when it holds deleted rows), then
// shared under its open name in its slot with its tags, order and filter. Throws dbf::Error;
// when only the exclusive steps failed (another program holds the table) the table is open
// shared, as found, before the error is thrown.
dbf::Table& openAtStart(Database& db, const tabledefs::TableDef& def, const StartSteps& steps = {});

// The upgrades of a settings table from an earlier version, on the table as found.
bool initfileNeedsUpgrade(const dbf::Table& t);
void upgradeInitfile(dbf::Table& t);
bool detailsNeedUpgrade(const dbf::Table& t);
void upgradeDetails(dbf::Table& t);
bool clubsNeedUpgrade(const dbf::Table& t);
void upgradeClubs(dbf::Table& t);

// Appends the rows of a translation seed file (key in columns 1-100, text in 101-200,
// Windows-1252) to an empty `talen`. Throws dbf::Error naming the file when it cannot be read.
int loadTranslations(dbf::Table& talen, const QString& path);
// Fills an empty `talen` from the start folder's `nl.txt`, whole or not at all: the rows are
// written into a new file that takes the table's place. A failure is reported, naming the
// file that could not be read or the table that could not be written; the table stays empty
// and is filled at the next start.
// readOnly: the data folder takes no writes; the table is then held in memory for the run (its
// rows as found, or the seed file's for an empty one), so a text new to it is written nowhere.
void fillTranslations(Database& db, bool readOnly = false);

ProgramValues readProgramValues(Database& db);

}  // namespace tablestore
