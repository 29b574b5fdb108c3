#pragma once
// The colours of the League chart's three series from their teams' clubs.

#include <array>

#include <QString>

class Database;

namespace clubcolours {

// The colours of series 1, 2 and 3 as R + 256*G + 65536*B; -1 where a series has no club colour.
using Colours = std::array<int, 3>;

}  // namespace clubcolours

// `haalclubs`: the teams chosen for series 1, 2 and 3 (an empty name for a list without a choice)
// give the series their clubs' colours: the club of the trimmed name, else of the name without
// its last word. A club without a first colour gives none; a first colour an earlier series has
// already taken gives way to the club's second colour (the third series: to its third colour
// when its second equals the second series' colour). Every call starts from -1 for all three.
clubcolours::Colours haalclubs(Database& db, const std::array<QString, 3>& teams);
