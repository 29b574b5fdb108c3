#pragma once
// The league tables of the current league: total, home and away, computed from the results
// in the team table `sfile`, the match rows in `details` (date, round, period, corrections),
// the season corrections and the league's settings row, under a filter. A league whose table
// is kept by hand takes its total table from `handmatig`.
//
// Nothing here needs a window: the League Table page, the statistics, the history reports and
// the web export all call these functions. Each call rebuilds its cursor from nothing and puts
// it into the run context under its name (`cursor2`, `cursor3`, `cursor4`), ordered by its tag
// (`cur2sort`, `cur3sort`, `cur4sort`) with the pointer on the first team of the standings.
// Record k of a cursor is team k; its hidden field `curplain` holds the team's plain name, the
// one to look a team up by (`curteam` is the display name, marked and cut at 30).

#include <QColor>
#include <QDate>
#include <QString>

#include <vector>

class Database;

namespace dbf {
class Table;
class Row;
}

enum class LeagueTableKind { Total, Home, Away };

// Which matches count. A match without a match row counts under every filter.
struct LeagueFilter {
    enum class Mode { All, UpToDate, UpToRound, Period };
    Mode mode = Mode::All;
    QDate date;     // UpToDate: matches dated up to this day (a null date: only undated ones)
    int round = 0;  // UpToRound: matches in rounds up to this one (round 0 always counts)
    int period = 0; // Period: matches of this period

    static LeagueFilter all() { return {}; }
    static LeagueFilter upToDate(const QDate& d) { return {Mode::UpToDate, d, 0, 0}; }
    static LeagueFilter upToRound(int r) { return {Mode::UpToRound, {}, r, 0}; }
    static LeagueFilter ofPeriod(int p) { return {Mode::Period, {}, 0, p}; }
    // From a filter list: position 0 (nothing chosen) or 1 all matches, 2 up to the date,
    // 3 up to the round, 4 and further the given period.
    static LeagueFilter fromList(int position, int period, const QDate& date, int round);

    bool operator==(const LeagueFilter&) const = default;
};

// One row of a league table. Figures that may hold half points are kept in tenths.
struct StandingRow {
    int rec = 0;            // team number (record of `sfile`), or the row's place in `handmatig`
    QString team;           // name as shown: with " (*)" when a correction applied, cut at 30
    QString plainName;      // the team's own name, never marked or cut: the key to look it up by
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int points10 = 0;       // points, corrections included, in tenths
    int goalsFor10 = 0;
    int goalsAgainst10 = 0;
    int position = 0;       // 1 .. number of rows
    int myteam = 0;
    int corrections = 0;    // sum of the corrections that applied (whole points)
    bool marked = false;    // a correction applied to this row

    int goalDiff10() const { return goalsFor10 - goalsAgainst10; }
};

struct LeagueTableResult {
    bool built = false;         // false when the league list is empty: the cursor is unchanged
    bool footnote = false;      // a correction applied in this table: show the footnote
    QString footnoteText;       // `bonustekst` of the program-wide settings row
    int leagueId = 0;
    int uitslagen = 1;          // 1 whole goals, 2 half points
    int soortcomp = 1;          // 2: the total table is kept by hand
    std::vector<StandingRow> rows;  // in standings order
};

// The standings order: points descending, matches played ascending, goal difference
// descending, goals for descending, lower-cased name as shown ascending, record order.
// Compared as numbers, so no figure can outgrow a key width.
bool standingsBefore(const StandingRow& a, const StandingRow& b);

// Computes a table without touching any cursor. Leaves `initfile` on the league's row.
LeagueTableResult computeLeagueTable(Database& db, LeagueTableKind kind, const LeagueFilter& filter);
// The same for league `leagueId` with its team table `teams` open beside the current league (a
// league of either list); the current league and its cursors are not touched.
LeagueTableResult computeLeagueTable(Database& db, LeagueTableKind kind, const LeagueFilter& filter,
                                     int leagueId, const dbf::Table& teams);

// Computes a table and writes it into its cursor (see above). Returns the computation.
LeagueTableResult buildLeagueTable(Database& db, LeagueTableKind kind, const LeagueFilter& filter);

inline LeagueTableResult maakcursor2(Database& db, const LeagueFilter& f = {}) { return buildLeagueTable(db, LeagueTableKind::Total, f); }
inline LeagueTableResult maakcursor3(Database& db, const LeagueFilter& f = {}) { return buildLeagueTable(db, LeagueTableKind::Home, f); }
inline LeagueTableResult maakcursor4(Database& db, const LeagueFilter& f = {}) { return buildLeagueTable(db, LeagueTableKind::Away, f); }

// "cursor2", "cursor3", "cursor4" and their order tags "cur2sort", "cur3sort", "cur4sort".
QString cursorName(LeagueTableKind kind);
QString cursorTag(LeagueTableKind kind);

// The mark of a corrected team and the name with it: trailing blanks cut, " (*)" added, the
// whole cut at 30 characters.
inline constexpr const char* kCorrectionMark = " (*)";
QString markedName(const QString& team);
// A name read from a cursor without its mark (readers that look a team up by name).
QString withoutMark(const QString& name);

// The distinct periods of the league's match rows in `details`, ascending (0 included).
std::vector<int> leaguePeriods(Database& db, int leagueId);

// --- Zones -----------------------------------------------------------------------------------

// The league's numbers of places of each zone, from its settings row.
struct ZonePlaces {
    int kampioen = 0;    // champion places
    int promotie = 0;    // promotion places
    int nacomp = 0;      // play-off places
    int degradatie = 0;  // relegation places
    static ZonePlaces fromRow(const dbf::Row& leagueRow);
};

enum class Zone { None, Champion, Promotion, PlayOff, Relegation };

// The zone of position q (1 = top) among n teams: the first that holds of q <= champion places,
// q > n - relegation places, q <= champion + promotion places, q > n - relegation - play-off
// places; else none. So overlapping zones go to the champion first, then to relegation.
Zone zoneOf(int q, int n, const ZonePlaces& places);

// The colours a league table is drawn with, from the program-wide settings row.
struct TableColours {
    QColor header;        // kleurkop: column headers
    QColor points;        // kleuracht: the points column
    QColor periodWinner;  // kleurperio: names of period winners
    QColor champion;      // kampioen
    QColor promotion;     // promotie
    QColor playOff;       // nacomp
    QColor relegation;    // degradatie
    QColor back1;         // graphback1: the manual table's figures panel
    QColor back2;         // graphback2: the manual table's window
    static TableColours fromRow(const dbf::Row& globalRow);
    // The colours of a new program-wide row, for a settings table without one.
    static TableColours newRow();
    // Those of the program-wide row of `initfile`, else those of a new row. Leaves `initfile` on
    // the program-wide row when there is one.
    static TableColours ofProgram(const Database& db);
    // The background of a zone; white outside every zone.
    QColor zone(Zone z) const;
};
