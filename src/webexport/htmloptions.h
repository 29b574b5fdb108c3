#pragma once
// The options of the league web pages, as the export window holds them and as its settings files
// keep them: `html.ini` in the data folder and any number of named option sets of the same
// layout (73 lines, one value per line, CR LF, Windows-1252 like the program's other settings
// files), plus `htmlwindow.ini`, which groups of the window are expanded.
//
// The section writers read the options from this value, so every page is written without the
// window; the window only edits it.
#include <QString>
#include <QStringList>

class Database;

namespace htmloptions {

// League choice (line 1).
constexpr int kCurrentLeague = 1;
constexpr int kAllLeagues = 2;
constexpr int kSelection = 3;
constexpr int kFreeSelection = 4;

// League-table filter positions (line 8): 1 all matches, 2 all matches + one table per period,
// 3 up to a date, 4 up to a round, 5..10 period 1..6.
constexpr int kFilterAll = 1;
constexpr int kFilterAllPeriods = 2;
constexpr int kFilterUpToDate = 3;
constexpr int kFilterUpToRound = 4;
constexpr int kFilterPeriod1 = 5;
constexpr int kFilterCount = 10;

// Layouts (line 43): 1..4 leagues next to each other, 5 one league per row with its parts side by
// side.
constexpr int kLayoutSideBySide = 5;

// Schedule choices.
constexpr int kAllMatches = 1;   // line 13 and line 14
constexpr int kPlayed = 2;       // line 13
constexpr int kUnplayed = 3;     // line 13
constexpr int kRangeDate = 2;    // line 14
constexpr int kRangePeriod = 3;  // line 14
constexpr int kRangeRound = 4;   // line 14
constexpr int kOrderRound = 1;   // line 27
constexpr int kOrderDate = 2;    // line 27
constexpr int kMatchNumber = 1;  // line 52
constexpr int kPhoneNumber = 2;  // line 52

// Number of statistics lists, in section order: the event kinds of `srtdet` records
// 1, 2, 4, 3, 5, 6, 7, 8.
constexpr int kStatLists = 8;

struct HtmlOptions {
    // Leagues, order, layout, output.
    int keuze = kCurrentLeague;     // line 1
    QString volgorde;               // line 3 (empty: the default order)
    QString woorden;                // line 42: the words of "Selection"
    int enOf = 1;                   // line 71: 1 every word ("And"), 2 any word ("Or")
    int layout = 1;                 // line 43
    bool seperateFiles = false;     // line 47
    bool automatic = false;         // line 48
    bool uploadZip = false;         // line 72
    bool zipHyperlink = false;      // line 73

    bool leagueInfo = false;        // line 59

    // Results.
    bool results = true;            // line 4
    bool resultsHyperlinks = false; // line 53
    bool resultsShirts = false;     // line 69

    // League tables.
    bool table = true;              // line 5
    bool tableHome = true;          // line 6
    bool tableAway = true;          // line 7
    int filter = kFilterAll;        // line 8
    int round = 38;                 // line 9
    QString date;                   // line 10
    bool periodHomeAway = false;    // line 51
    bool compressed = false;        // line 38
    bool tableHyperlinks = false;   // line 54
    bool tabs = false;              // line 66
    bool tableShirts = false;       // line 68

    // Match schedule.
    bool schedule = true;           // line 11
    bool extraMatches = false;      // line 12
    int which = kAllMatches;        // line 13
    int range = kAllMatches;        // line 14
    QString dateFrom;               // line 15
    QString dateTo;                 // line 16
    int periodFrom = 0;             // line 17 (0: none chosen)
    int periodTo = 0;               // line 18
    int roundFrom = 0;              // line 19
    int roundTo = 0;                // line 20
    int orderBy = kOrderRound;      // line 27
    bool time = false;              // line 28
    bool dash = false;              // line 29
    bool myTeamsOnly = false;       // line 31
    bool extraColumn = false;       // line 32
    bool referee = false;           // line 33
    bool groupPeriod = false;       // line 34
    bool dateColumn = false;        // line 35
    bool periodRound = false;       // line 36
    bool reversed = false;          // line 37
    bool matchReport = false;       // line 39
    bool groupRound = false;        // line 49
    bool groupDate = false;         // line 50
    int extraKind = kMatchNumber;   // line 52
    bool scheduleHyperlinks = false;// line 55
    bool matchDetails = false;      // line 57
    bool freeTeams = false;         // line 58
    bool headerAbove = false;       // line 60
    bool popup = false;             // line 61
    bool weather = false;           // line 63
    bool cumulative = false;        // line 64
    bool halftime = false;          // line 65
    bool scheduleShirts = false;    // line 67

    // Statistics: stats[k] is the list of section code 6 + k (lines 21..26, 40, 41).
    bool stats[kStatLists] = {false, false, false, false, false, false, false, false};
    bool statsMyTeams = false;      // line 2
    bool teamNames = false;         // line 30
    bool top = false;               // line 44
    int topCount = 10;              // line 45
    bool picture = false;           // line 46
    bool statsCumulative = false;   // line 56
    bool statsShirts = false;       // line 70

    bool operator==(const HtmlOptions&) const = default;
};

// The entries of the league-table filter list, English keys, in list order.
QStringList filterEntries();
// The entry of a filter position (1..10); "All matches" for any other.
QString filterEntry(int position);

// "Free teams" can be chosen only while the schedule is ordered by round and not grouped by date.
bool freeTeamsEnabled(const HtmlOptions& o);
// Whether the page writes anything: a results, table, schedule or statistics box is ticked.
bool anySection(const HtmlOptions& o);

// The section order as the writers take it: `volgorde`, or "123456" when it sorts before
// "123456" or after "654321".
QString sectionOrder(const QString& volgorde);

// The 73 lines of a settings file, without line ends.
QStringList toLines(const HtmlOptions& o);
// Applies lines read from a settings file to `o`: a missing line counts as empty (check boxes and
// choices 0), list positions (lines 8, 17, 18, 19, 20, 43, 52, 71) change only for a number above
// 0, line 62 is skipped.
void fromLines(HtmlOptions& o, const QStringList& lines);

// `html.ini` in the data folder.
QString htmlIniPath(const Database& db);

// `laden`: reads the settings file into `o` when it exists (each line at most 254 characters).
// False, and `o` unchanged, when there is no such file.
bool laden(const QString& path, HtmlOptions& o);
// The options of a settings file over the defaults; the defaults when it does not exist.
HtmlOptions read(const QString& path);
// `bewaren`: writes the 73 lines, CR LF, replacing the file whole. On failure: "Can't create
// output file.", "Check your write permissions in:" and the path in double quotes, stop icon,
// title "Error"; the file keeps its former content and false is returned.
bool bewaren(Database& db, const QString& path, const HtmlOptions& o);

// --- Option sets --------------------------------------------------------------------------
// The named sets of the data folder, in the folder's order, shown with each word's first letter
// upper-case, then "Html" (for `html.ini`). The fixed settings files are never sets.
QStringList optionSets(const QString& dbpad);
// The file of a list entry: the data folder's .ini of that name, found whatever its case; a path
// for a new file (lower case) when none exists. "Html" gives `html.ini`.
QString optionSetPath(const QString& dbpad, const QString& entry);
// How a settings file is shown in the list.
QString optionSetName(const QString& path);

// --- htmlwindow.ini -----------------------------------------------------------------------
// Expanded state of the groups Results, League tables, Match schedule, Statistics.
struct WindowState {
    bool expanded[4] = {false, false, false, false};
};
QString htmlWindowIniPath(const Database& db);
// Without the file every group is collapsed; a line holding 0 collapses, any other number expands.
WindowState readWindowState(const QString& path);
// "0", then 1 or 0 per group; reports a failure like bewaren.
bool writeWindowState(Database& db, const QString& path, const WindowState& s);

}  // namespace htmloptions
