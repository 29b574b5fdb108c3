#pragma once
// What the player event list `speldet` shows besides its events: the player behind a ranking
// row's label, the player's photo, and the kind's picture and caption.

#include "stats/rankings.h"

#include <QString>

#include <vector>

class Database;

namespace speldet {

// The player's name in a ranking label: the text before its first "(", trimmed (all of it
// when it holds none).
QString playerName(const QString& label);

// The photo of the player of `label` by the player rule (stored photo, the league's photo
// folder, the club's folder under `teams`, the program's own picture); empty when the label
// names no player or none of that name is registered (then no photo is shown). With several
// players of one name, the first in name order. Leaves every table's pointer as it was.
QString photo(Database& db, const QString& label);

// The names of the event kinds of the eight rankings, read from `srtdet` by record.
struct KindNames {
    QString singular;  // srtoms, trimmed: empty for a kind G or H not in use
    QString plural;    // srtomsmv, trimmed
};
KindNames kindNames(const Database& db, int kind);

// The window's caption: the kind's plural name, " (", the count and ")".
QString caption(const Database& db, int kind, int halves);

// The events of one ranking row, in the order of the events cursor.
std::vector<rankings::Event> eventsOf(const rankings::Result& result, int uid);

}  // namespace speldet
