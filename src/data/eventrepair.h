#pragma once
// Repair of the match events (`dreg`, file detailsreg.dbf).
#include <QString>

class Database;

// Gives a side to every event whose side is neither 1 nor 2 (from the player's club, compared
// with the match's two teams; an event of a league whose team table is gone is deleted), then
// writes the running score into the goal events of every match where one is missing.
// Opens league team tables in slot 2 as `sfile` and closes them: slot 2 is empty afterwards.
// Ends with `dreg` in the order regidx, without filter, at its first row.
void herstelregels(Database& db);

// Rewrites the running score (`doelpunt`) of every event of one match by the rule of the repair:
// events in time order (minute, added minutes, then as entered); a goal of kind A or F counts
// for its side, an own goal (B) for the other side; an event at minute 0 never counts. Returns
// the number of events changed. Leaves the order of `dreg` as it was.
int runningScores(Database& db, int competitie, int team1, int team2);

// The running score text: "2 - 1".
QString runningScoreText(int home, int away);
