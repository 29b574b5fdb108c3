#pragma once
// The database check `controle`: gaps and contradictions in the stored data, listed as
// findings in the temporary table `cursorc`. It changes no data; only its options are written,
// to `controle.ini` in the data folder.
#include "platform/dbf/dbf.h"

#include <QString>

#include <array>
#include <memory>

class Database;

namespace dbcheck {

// The thirteen options (numbered 1 to 13 as the lines of controle.ini) and the status choice
// of the player check.
enum Option {
    DateFilled = 1,          // "Date filled in detaild"
    RefereeFilled = 2,       // "Referee filled in details"
    RefereeKnown = 3,        // "Referees in refereedatabase"
    GoalsMatchResult = 4,    // "Goals should correspond with result"
    PlayersKnown = 5,        // "Players in playerdatabase"
    LogosFound = 6,          // "Teamslogos filled and found"
    PlayerInMoreTeams = 7,   // "Player exists in more than one team"
    PlayerPhotos = 8,        // "Photos of players"
    RefereePhotos = 9,       // "Photos of referees"
    ReportFilled = 10,       // "Matchreport filled"
    HalftimeFilled = 11,     // "Halftime filled in details"
    MyTeamsOnly = 12,        // "My Teams only"
    ManagerPhotos = 13,      // "Photos of managers"
};
inline constexpr int kOptionCount = 13;

enum Status { Active = 1, Inactive = 2, Both = 3 };

struct Options {
    std::array<bool, kOptionCount + 1> on{};  // on[1] .. on[13]
    int status = Active;                      // 1, 2 or 3; another value examines no player

    bool operator[](Option o) const { return on[size_t(o)]; }
    void set(Option o, bool v) { on[size_t(o)] = v; }
    static Options defaults();  // everything ticked, status Active
};

// The English caption of option n (1..13).
QString optionCaption(int n);

QString iniPath(const Database& db);
// The options of controle.ini; the defaults when it does not exist. A missing or non-numeric
// line reads as 0.
Options readIni(const QString& path);
// Writes the 14 lines (CR LF). False when the file cannot be written.
bool writeIni(const QString& path, const Options& options);

// The findings table: match or person (60), value (100), reason (40); tag `cursorc` orders it
// by the first column, then the second, both without regard to letter case.
inline constexpr const char* kCursorName = "cursorc";
std::unique_ptr<dbf::Table> createCursor();
// Empties the findings table and opens a new one under the name `cursorc` when none is open.
dbf::Table& resetCursor(Database& db);

// The four checks. Each empties `cursorc` first and leaves it in its order at its first row,
// `initfile` on its program-wide row. The current-league check expects the current league
// under the pointer of `competities`, its team table open as `sfile` and nAantalTeams set.
void checkLeague(Database& db, const Options& options);
void checkPlayers(Database& db, const Options& options);
// The referee and manager checks run only with their option ticked; false when they did not run.
bool checkReferees(Database& db, const Options& options);
bool checkManagers(Database& db, const Options& options);

// Whether each check button has something to examine.
bool hasLeague(Database& db);
bool hasRows(Database& db, const QString& table);

// The match label: "Home - Away", with " (2)" for a match of the second part of the schedule,
// or " (1)" for a first-part match in a league of one and a half or double meetings.
QString matchLabel(Database& db, int team1, int team2, int halfdubbel);

}  // namespace dbcheck
