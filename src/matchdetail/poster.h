#pragma once
// The match poster and the match report of the match-detail window: the poster's options and
// their settings file `affiche.ini`, the poster page (`uitvoer`), the report page (`uitvoer2`)
// and the mark-up texts of the report page's buttons. Both pages are complete in themselves (no
// common head and foot) and are written through the page writer.
#include <QString>
#include <QStringList>

#include <array>

class Database;
namespace matchdetail { struct Match; }

namespace poster {

// The poster's elements, in the order of their style classes tekst1..tekst6.
enum Element { Teams = 0, Date, Starttime, Referee, Location, Players, kElements };

inline constexpr int kMinSize = 6;
inline constexpr int kMaxSize = 300;

struct Options {
    std::array<int, kElements> colour{};  // R + 256*G + 65536*B, 0 black
    std::array<int, kElements> size{80, 28, 28, 24, 20, 16};
    bool logoHome = true, logoAway = true;
    // "Show" of the date, kick-off time, referee, location and players (the team names always).
    bool showDate = true, showStarttime = true, showReferee = true, showLocation = true, showPlayers = true;
    bool labelDate = false, labelStarttime = false;  // the word before the date / kick-off time
    bool operator==(const Options&) const = default;
};

// The built-in defaults ("Undo").
Options defaults();

// `affiche.ini` in the data folder, 21 lines: the six colours (Teams, Date, Players, Location,
// Starttime, Referee) right-aligned in 10, the six sizes (Teams, Date, Starttime, Referee,
// Location, Players) right-aligned in 3, then "1"/"0" for the logos of home and away, the shown
// kick-off time, date, referee, location, players and the two labels.
QString settingsFile(const Database& db);
QStringList settingsLines(const Options& o);
// The options of the lines; an empty or missing line gives 0, a size outside 6..300 the nearest
// of the two.
Options fromLines(const QStringList& lines);
// The options kept in `affiche.ini`, or the defaults when there is none.
Options read(Database& db);
// "Save settings": writes `affiche.ini` anew; false (with the message of the page writer) when it
// cannot be created.
bool save(Database& db, const Options& o);

// --- The pages ------------------------------------------------------------------------------------
// What the pages show of the match, as the window holds it.
struct MatchText {
    QString home, away;        // the team names
    QString score1, score2;    // the stored full-time score, blank when not played
    QString date;              // the header's date in the program's date format, empty for none
    QString aanvang;           // the header's kick-off, stored form "hhmm"
    QString referee;
    std::array<QString, 3> location;  // the location lines
    QStringList players1, players2;   // the line-up of each side, in name order
    QString logo1, logo2;      // the logo's path as the page refers to it ("teams/ajax.png"), empty for none
    QString tekst;             // the report text
};

// The match as the window shows it now: names, scores, the stored date (program's date format),
// kick-off and referee, the home club's location lines, both line-ups, the logos and the report
// text. The pages put their own location lines and report text over it.
MatchText matchText(Database& db, const matchdetail::Match& m);

// The poster page's lines (`uitvoer`). Names, players, the referee and the location lines are
// entity-encoded.
QStringList uitvoer(Database& db, const Options& o, const MatchText& m);
// The report page's lines (`uitvoer2`). The team names are entity-encoded; the report text is
// written as typed, since its mark-up is meant to take effect.
QStringList uitvoer2(Database& db, const MatchText& m);

// The style line of a class: "color : #RRGGBB;" for a stored colour number, and the size line.
QString colourLine(int colour);
QString sizeLine(int size);

// The logo's path for a page in the export folder: "teams/" and the logo's file name; empty when
// the team has none.
QString pageLogo(Database& db, const QString& team);

// Writes a page through the dialog "HTML file:" proposing "Affiche" or "Report" with the
// extension; printhtml 2 opens it afterwards. Returns the written path, empty for none.
QString writePoster(Database& db, const Options& o, const MatchText& m, int printhtml);
QString writeReport(Database& db, const MatchText& m, int printhtml);

// --- The report page's mark-up buttons -------------------------------------------------------------
struct Markup {
    const char* caption;  // empty: a picture or blanks
    const char* tooltip;
    const char* text;     // appended at the end of the report text
};
const std::array<Markup, 9>& markups();

}  // namespace poster
