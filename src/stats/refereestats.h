#pragma once
// The referee statistics of the current league: for every registered referee who was assigned
// to at least one of its matches, the matches, the penalties, cards and the two user-named
// kinds given in them, and the average rating. Written into the cursor `curarb` with one tag
// per sort order; nothing is written to a table.

#include <QString>

#include <array>
#include <vector>

class Database;

namespace refereestats {

struct Row {
    QString cursch;       // the referee's name as registered
    int curaw = 0;        // matches of the league with this referee, played or not
    int curstr = 0;       // penalties scored (F) and missed (D)
    int curhal = 0;       // kind G
    int curgeel = 0;      // yellow cards (C)
    int currood = 0;      // red cards (E)
    int curext = 0;       // kind H
    double curcijfer = 0; // average of the ratings above 0, one decimal; 0 without any
};

// The rows of league `leagueId` in the order of `arbiters` (its standing order).
std::vector<Row> compute(Database& db, int leagueId);

// The eight sort orders, in the order of the grid's columns: name, matches, penalties, red
// cards, yellow cards, rating, kind G, kind H.
enum Column { Name = 0, Matches, Penalties, RedCards, YellowCards, Rating, KindG, KindH };
inline constexpr int kColumns = 8;
// The tag of a column's order ("curidx1" for the name ... "curidx8" for the rating).
QString tagOf(int column);

inline constexpr const char* kCursor = "curarb";

// Computes the current league's list into `curarb`, in name order on its first row. Returns
// the rows; an empty list (and no cursor change) when the open league list is empty.
std::vector<Row> buildCurarb(Database& db);

}  // namespace refereestats
