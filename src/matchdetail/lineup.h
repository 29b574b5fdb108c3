#pragma once
// The line-up of one match (`detailsspe`) as the match-detail window's "Line-up" page keeps it:
// the players of the chosen team still available, the counter, moving players in and out, and
// the minutes and rating typed in the grid. Rows are read through the match-key tags, so the
// table is neither moved nor filtered.
#include "matchdetail/matchdetail.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

namespace lineup {

using matchdetail::Activity;
using matchdetail::Match;

// One line-up row of the match.
struct Row {
    int rec = 0;
    QString speler;  // trailing blanks cut
    int thuisuit = 0;
    int vanmin = 0, totmin = 0, strafmin = 0;
    double cijfer = 0;
};

// The team of a side (1 home, 2 away).
QString teamOf(const Match& m, int side);

// The line-up rows of the match for `side`, in name order.
std::vector<Row> rows(Database& db, const Match& m, int side);
// Whether a player of that name is in the line-up of the match, whichever side.
bool inLineup(Database& db, const Match& m, const QString& name);

// The available list: every player that the player filter passes (his club, trimmed and lower-
// cased, one of the two teams' names, and his activity), in club and name order (tag spelidx),
// whose club, trimmed, is the side's team name exactly, and who is not in the line-up.
QStringList available(Database& db, const Match& m, Activity a, int side);

// The counter: available names, "/", line-up rows of the side ("12/11").
QString counter(int available, int inLineup);

// "Player in line-up": adds a row (from minute 0 to the league's match length `speeltijd`,
// penalty minutes and rating 0) for the side; false when the name is empty or already in the
// line-up. Returns the new record.
std::optional<int> addPlayer(Database& db, const Match& m, int side, const QString& name);
// "All players in line-up": addPlayer for every name in order; the number added.
int addAll(Database& db, const Match& m, int side, const QStringList& names);
// "Player out of line-up": deletes the row when it belongs to the match and the side.
bool removePlayer(Database& db, const Match& m, int side, int rec);
// "All players out of line-up": deletes every row of the match for the side; the number deleted.
int removeAll(Database& db, const Match& m, int side);

// The grid's columns "From", "To", "Pen." and "Val.": a typed value stored into its field of the
// row, within what the field holds (three digits; the rating with one decimal, a comma or point).
// A refused value shows "Enter a number from %1 to %2." (title "Error") and changes nothing.
enum class Column { From, To, Pen, Val };
bool setValue(Database& db, int rec, Column c, const QString& typed);

}  // namespace lineup
