#pragma once
// The choice of the Extremities report's 54 records, kept in `extremen.ini` in the data folder:
// 54 lines, line n "1" when record n is chosen, "0" when it is not. A line that is missing, or
// holds another value, counts as not chosen; without the file every record is chosen.
//
// Records 1 to 32 are the League group (per kind: Most, Least, Most per match, Least per match),
// 33 to 46 the Match group and 47 to 54 the Player group; kinds in kind order (goals, own goals,
// penalties, penalties missed, yellow cards, red cards, kind G, kind H).
#include <QString>

#include <array>
#include <optional>

class Database;

namespace extremenini {

inline constexpr int kRecords = 54;
inline constexpr int kKinds = 8;
// Index n - 1 for record n.
using Flags = std::array<bool, kRecords>;

// The kind positions of kinds G and H.
inline constexpr int kKindG = 7;
inline constexpr int kKindH = 8;

// The path of extremen.ini in the data folder.
QString iniPath(const Database& db);

// The flags as the file holds them; nothing when the file does not exist.
std::optional<Flags> readFile(const Database& db);
// The flags a report runs with: the file's, or every record when there is none.
Flags selection(const Database& db);

// Writes the 54 lines anew (whole, CR LF). When the file cannot be created: "Can't create output
// file.", "Check your write permissions in:" and the path, stop icon, title "Error"; the file
// that was there is left as it was and false is returned.
bool writeFile(Database& db, const Flags& flags);

// `srtdet`'s record (physical order A, B, C, E, F, D, G, H) of the kind at `position` 1..8.
int srtdetRecord(int position);
// The trimmed singular name `srtoms` of that kind; empty for an unnamed one.
QString kindName(Database& db, int position);

// The six records of one kind: Most, Least, Most per match, Least per match (League group),
// Most (Match group) and Most per season (Player group); kind 1's Match record is 33.
std::array<int, 6> recordsOfKind(int position);

}  // namespace extremenini
