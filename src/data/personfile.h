#pragma once
// Person and club files: players (.c_2), referees (.c_3), clubs (.c_4) and managers (.c_5), each a
// header word and one fixed-column line per entry, Windows-1252 with CR LF.

#include <array>

class Database;

namespace personfile {

// One column of a fixed-column line: the table field it holds, its first column (counted from
// 1) and its width. Texts are left-aligned and filled with blanks, numbers right-aligned, dates
// "dd/mm/yyyy" ("00/00/0000" when empty); the field's type in the table decides which.
struct Column {
    const char* field;
    int from;
    int width;
};

// The header words, the first line of each file.
inline constexpr const char* kPlayersHeader = "Spelers";
inline constexpr const char* kRefereesHeader = "Arbiters";
inline constexpr const char* kManagersHeader = "Managers";

// A players line (.c_2), 130 columns.
inline constexpr std::array<Column, 9> kPlayerColumns = {{
    {"club", 1, 30}, {"naam", 31, 30}, {"geboorte", 61, 10}, {"waarde", 71, 8}, {"positie", 79, 20},
    {"land", 99, 20}, {"internat", 119, 1}, {"debuut", 120, 10}, {"actief", 130, 1}}};
// A managers line (.c_5), 60 columns.
inline constexpr std::array<Column, 2> kManagerColumns = {{{"club", 1, 30}, {"naam", 31, 30}}};
// A referees line (.c_3) holds the name alone, without its leading and trailing blanks.
inline constexpr int kRefereeWidth = 30;

}  // namespace personfile

// Each asks for the file (proposed in the export folder) and writes the register as it stands:
// players, referees and managers that pass the filter left on their table, in its current order;
// every club in name order.
void spelerexp(Database& db);
void scheidsexp(Database& db);
void clubsexp(Database& db);
void trainerexp(Database& db);
