#pragma once
// The search through the match reports and the team names of every league of both lists. The
// rows found go into the temporary table `cursorc`, in the order of its tag `curcidx1` (league
// name, then match text or team name, case ignored):
//   cur1 C(60) league name (empty when the league is in neither list), cur2 C(100) match text or
//   team name, cur3 C(10) match date in the program's date format (empty for a team), cur4 N(8,0)
//   league id, cur5 N(2,0) home team number `team1` (0 for a team), cur6 N(2,0) away code
//   `team2` (0 for a team), cur7 N(1,0) 1 archive, 0 active list.
#include "platform/dbf/dbf.h"

#include <QString>

#include <functional>
#include <memory>

class Database;

namespace search {

inline const QString kCursorName = QStringLiteral("cursorc");
inline const QString kOrder = QStringLiteral("curcidx1");

// An empty `cursorc` with its tag set as its order.
std::unique_ptr<dbf::Table> makeCursorc();

// Empties `cursorc` and fills it with every match report (`details.tekst`) and every team name
// that holds all the words of `text` (`orMode`: at least one), case ignored, a word matching
// inside longer words too. A text without words finds nothing. The open list, its pointer,
// `sfile` and `nAantalTeams` are as before afterwards. With nothing found: "No data found!"
// (exclamation, title "Done"). Returns the number of rows; the table stands on its first row.
int zoek(Database& db, dbf::Table& cursorc, const QString& text, bool orMode);

// Makes the league of a found row the current league: switches the lists with `openarchief`
// when the row's list is not the open one, puts the open list on the league and runs `rebuild`
// (the main window's rebuild). A row whose league is in neither list (or no longer in its list)
// changes nothing; returns whether the league became current.
bool openFound(Database& db, int leagueId, bool archived, const std::function<void()>& rebuild);

}  // namespace search
