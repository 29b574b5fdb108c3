#pragma once
// The slots of a league's teams on the positions of its match schedule: the free slot that a
// team added to the league takes, and the placing of the teams on the positions when the
// schedule is assigned.

#include <QList>

class Database;

namespace scheduleslots {

// The slot range m of a league whose schedule number is `schemanr`: the `aantalteam` of the
// template with that number when there is one and it has at most 24 positions, else 24.
int slotRange(Database& db, int schemanr);

// The highest slot from 1 to m that no entry of `taken` holds; 0 when every one is taken.
int freeSlot(const QList<int>& taken, int m);

// The team on each of the L positions (index p - 1 for position p; 0 for an empty position).
// `teamSlots` holds the `schemanr` of teams 1 to n in team order. A team stands on its own slot
// when that lies in 1..L and no earlier team holds it; a team whose slot is 0, above L or
// already held goes on the first empty position, in team order. Teams beyond the L positions
// stand nowhere.
QList<int> positions(const QList<int>& teamSlots, int L);

}  // namespace scheduleslots
