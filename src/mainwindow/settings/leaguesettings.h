#pragma once
// The rules of the current league as the "Current league" settings page keeps them: its row in
// `initfile` (looked up by the league id before every read and write) and its team table
// `sfile`. Every change is stored at once.
#include <QList>
#include <QString>
#include <QVariant>

class Database;

namespace leaguesettings {

// Ranges of the page's spinners.
struct Range {
    int min;
    int max;
};
inline constexpr Range kPoints{0, 9};       // puntwin, puntgel, puntver
inline constexpr Range kPlaces{0, 20};      // kampioen, promotie, nacomp, degradatie
inline constexpr Range kPlaytime{5, 999};   // speeltijd
inline constexpr Range kCorrection{-99, 99};  // mindering of a team

// Stores one field of the current league's row (looked up again first). False when there is
// no such row; nothing is stored then.
bool store(Database& db, const QString& field, const QVariant& value);

// The number of teams of the open league table (0 for the placeholder).
int teamCount(Database& db);
// Stores `myteam` or `mindering` of team record `team` (1..n) of `sfile`.
void storeTeam(Database& db, int team, const QString& field, const QVariant& value);

// The schedule number a league without one gets: its team count, rounded up to an even number.
int defaultScheduleNumber(int teams);

struct ScheduleItem {
    int nSchema = 0;
    QString text;  // "KNVB (8)": trimmed name, a blank and the number of slots in parentheses
};
// The schedules of `schemas` with at least `teams` slots, in order of their number.
QList<ScheduleItem> scheduleItems(Database& db, int teams);

// The page's schedule switch and choice. Each asks its question through db.prompter and returns
// whether the change was made; a No leaves every field and match round as it was.
// "Use" ticked: asks, then stores schema 1 and applies the schedule.
bool turnScheduleOn(Database& db);
// "Use" cleared: asks, then stores schema 0; the rounds stay.
bool turnScheduleOff(Database& db);
// A schedule chosen in the list: asks while the schedule is on, then stores `schemanr` and
// applies it.
bool chooseSchedule(Database& db, int nSchema);

enum class FolderResult { Cancelled, TooLong, Stored };
// "Choose a folder": the folder dialog (db.chooser); the chosen folder is stored in `fotopad` in
// its relative form, or refused with a message when that is longer than 100 characters.
FolderResult choosePhotoFolder(Database& db);
// "Default folder": the data folder, under the same rule.
FolderResult defaultPhotoFolder(Database& db);
// Stores a folder in `fotopad` under the rule above.
FolderResult storePhotoFolder(Database& db, const QString& folder);
// The stored photo folder as a full path, for showing (file name part in lower case).
QString shownPhotoFolder(Database& db);

}  // namespace leaguesettings
