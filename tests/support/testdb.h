#pragma once
// A run context over a fresh temporary data folder, with every table created and opened as at
// start, for the tests of every part of the program.
//
//   testdb::TestDb t;                       // tables open, prompter scripted
//   int id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"});
//   testdb::openLeague(t.db, id);           // sfile, nAantalTeams, competities on the league
#include "data/database.h"
#include "data/tabledefs.h"
#include "scriptedprompter.h"

#include "base/services.h"

#include <QStringList>
#include <QTemporaryDir>

namespace testdb {

struct Options {
    bool translations = false;  // load the built nl.txt into talen
    bool stylesheet = true;     // the program-wide row gets the built stylesheet.css
};

class TestDb {
public:
    explicit TestDb(const Options& options = {});
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    QTemporaryDir tmp;
    QString startDir;   // the program's start folder (seed files, database.ini)
    QString dataDir;    // the data folder, also db.dbpad
    ScriptedPrompter prompter;
    SystemClock clock;
    Database db;
    bool ok = false;    // the start-up found its data folder

    // Runs the start-up again over the same folders (as the next start of the program does).
    bool restart();
};

// Creates a league: a new id (the program-wide `idnr` + 1, raised while a table of that id
// exists; `idnr` is updated), its row at the end of the active list (or of the archive),
// a settings row (the repair's defaults with the schedule on, then `settings` on top) and its
// team table with the given team names (short names: the first three letters; slots 1..n).
// Returns the id. The open list stands on the new row when the league went into it.
int createLeague(Database& db, const QString& name, const QStringList& teams, bool archived = false,
                 const tabledefs::Values& settings = {});

// Makes league `id` current: competities on its row (when listed), its team table open as
// `sfile` in slot 2 and nAantalTeams its number of teams.
void openLeague(Database& db, int id);

}  // namespace testdb
