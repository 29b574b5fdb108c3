#pragma once
// Person and club files: players (.c_2), referees (.c_3), clubs (.c_4) and managers (.c_5), each a
// header word and one fixed-column line per entry, Windows-1252 with CR LF.

#include <array>

#include <QDate>
#include <QString>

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
inline constexpr const char* kClubsHeader = "Clubinfo";

// A players line (.c_2), 130 columns.
inline constexpr std::array<Column, 9> kPlayerColumns = {{
    {"club", 1, 30}, {"naam", 31, 30}, {"geboorte", 61, 10}, {"waarde", 71, 8}, {"positie", 79, 20},
    {"land", 99, 20}, {"internat", 119, 1}, {"debuut", 120, 10}, {"actief", 130, 1}}};
// A managers line (.c_5), 60 columns.
inline constexpr std::array<Column, 2> kManagerColumns = {{{"club", 1, 30}, {"naam", 31, 30}}};
// A clubs line (.c_4), 572 columns. `kleuren` and `trainer` are written but never read back.
inline constexpr std::array<Column, 20> kClubColumns = {{
    {"naam", 1, 30}, {"adres", 31, 30}, {"bijnaam", 61, 20}, {"capaciteit", 81, 6},
    {"clublied", 87, 30}, {"email", 117, 100}, {"kleuren", 217, 20}, {"land", 237, 30},
    {"leden", 267, 6}, {"opgericht", 273, 10}, {"plaats", 283, 30}, {"stadion", 313, 30},
    {"telefax", 343, 20}, {"telefoon", 363, 20}, {"trainer", 383, 30}, {"voorzitter", 413, 30},
    {"website", 443, 100}, {"kleur1", 543, 10}, {"kleur2", 553, 10}, {"kleur3", 563, 10}}};
inline constexpr int kClubLineWidth = 572;
// A referees line (.c_3) holds the name alone, without its leading and trailing blanks.
inline constexpr int kRefereeWidth = 30;

// A date column "dd/mm/yyyy" as the readers take it: a date only with a year 100..9999, a month
// 1..12 and a day 1..31 that exists in that month; otherwise an invalid date (the field then
// keeps its value).
QDate readDate(const QString& text);

}  // namespace personfile

// Each asks for the file (proposed in the export folder) and writes the register as it stands:
// players, referees and managers that pass the filter left on their table, in its current order;
// every club in name order.
void spelerexp(Database& db);
void scheidsexp(Database& db);
void clubsexp(Database& db);
void trainerexp(Database& db);
