#pragma once
// The round limit R of a league: the last round of its schedule. A match of a later round is
// beyond the schedule (the results matrix marks it "***"; the league table's round filter
// stops there).

class Database;

namespace roundlimit {

// R from the team count n, the meetings per pair and the team count of the league's schedule
// template (0 when the league names none that exists): per meeting, the template's team count
// less one, else n for an odd and n - 1 for an even n.
int fromTeams(int n, int halfdubbel, int templateTeams);

// The team count `aantalteam` of schedule template `schemanr` in `schemas`; 0 when the number is
// 0, `schemas` is not open or has no such template. Leaves the table's pointer where it was.
int templateTeams(const Database& db, int schemanr);

// R of a league of n teams whose settings row names `schemanr` and `halfdubbel`.
int ofLeague(const Database& db, int n, int schemanr, int halfdubbel);

}  // namespace roundlimit
