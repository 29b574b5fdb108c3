#pragma once
// The player rankings of the current league, one per kind of event, and the events behind each
// ranking row: the last builder of the main window's rebuild, and what the "Goals and cards"
// sub-page, the web export and the history reports read.
//
// Nothing here needs a window: the caller passes the sub-page's team filter and cumulative box
// as Options. `computeRankings` reads the tables and returns rows; `maakcursor5` also writes
// them into the nine cursors `cursor5a` .. `cursor5h` and `cursor5z` of the run context, each
// with its two tags and in its display order, the first row current.

#include <QDate>
#include <QString>

#include <array>
#include <vector>

class Database;

namespace rankings {

// The eight rankings in the order of the sub-page's grids 1 to 8.
enum Kind {
    Goals = 0,        // cursor5a: kinds A and F
    YellowCards,      // cursor5b: kind C counts 1, the older text "Halve gele kaart" a half
    RedCards,         // cursor5c: kind E
    OwnGoals,         // cursor5d: kind B
    Penalties,        // cursor5e: kind F
    MissedPenalties,  // cursor5f: kind D
    KindG,            // cursor5g: the first kind the user names
    KindH,            // cursor5h: the second
};
inline constexpr int kKinds = 8;

// The record of `srtdet` (1..8: the kinds A, B, C, E, F, D, G, H) whose names a ranking shows.
int srtdetRecord(int kind);
// The program's picture of a ranking's header and drill-down ("doelpunt.bmp", ...); for G and
// H the fallback used while the kind's own picture is missing ("extra1.bmp", "extra2.bmp").
QString pictureName(int kind);

struct Options {
    QString team;            // the team filter: a team's name; empty for "All teams"
    bool cumulative = true;  // "Cumulative if more than one team"
};

struct Row {
    QString label;  // cspel: the player, with the team or teams in brackets
    int halves = 0; // caant in halves (only the yellow-card ranking has odd values)
    QString team;   // cteam: the team, or in cumulative mode the teams met, joined by ", "
    int uid = 0;    // the key of the row's events
    bool shown = true;  // passes the team filter
};

struct Ranking {
    std::vector<Row> rows;  // every row, in display order: count highest first, then label
    int shownHalves = 0;    // the sum of the counts of the rows shown (the header's total)
};

// One event behind a ranking row (cursor5z).
struct Event {
    int uid = 0;
    QDate datum;          // the match date; invalid when the match has no match row
    QString team1;        // the home team (extra match: its home text)
    QString team2;        // the away team
    QString uitslag;      // "2 - 1", with the running score "2 - 1 (1 - 0)" for goals
    QString minuut;       // " 45+2"
    int thuisuit = 0;     // the event's side: 1 home, 2 away
};

struct Result {
    bool built = false;  // false when the open league list is empty
    std::array<Ranking, kKinds> lists;
    std::vector<Event> events;  // in the order of cur5zsort: uid, date, home, away, minute
};

// The rankings of the current league under `options`, without touching any cursor.
Result computeRankings(Database& db, const Options& options);

// A count in halves as the grids and the drill-down show it: "3", or "1,5" with a half.
QString countText(int halves);
// The minute text of an event: the minute right-aligned in three characters and, with added
// minutes above 0, "+" and their number.
QString minuteText(int minuut, int minuutbles);

// The cursors' names and tags.
QString cursorName(int kind);   // "cursor5a" .. "cursor5h"
QString labelTag(int kind);     // "cur5aasort" .. : on cspel
QString displayTag(int kind);   // "cur5absort" .. : 9999 minus the count, then cspel
inline constexpr const char* kEventsCursor = "cursor5z";
inline constexpr const char* kEventsTag = "cur5zsort";
inline constexpr int kLabelWidth = 90;

}  // namespace rankings

// Fills the nine cursors for the current league, the team filter and the cumulative flag of
// `options`; does nothing (and returns an unbuilt result) when the open league list is empty.
rankings::Result maakcursor5(Database& db, const rankings::Options& options);
