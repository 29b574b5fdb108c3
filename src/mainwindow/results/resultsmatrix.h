#pragma once
// The results matrix of the current league: opening the league (`maakcursor`), the text of
// every cell in `cursor1` and the cell colours.
// Nothing here knows of widgets; the Results page shows what these functions compute.

#include <QColor>
#include <QDate>
#include <QString>

class Database;
namespace dbf {
class Table;
class Row;
}

namespace matrix {

// The settings of a league's row of `initfile` that the matrix reads.
struct LeagueSettings {
    int schemanr = 0;
    int halfdubbel = 2;
    int textschema = 1;
    int schema = 0;
    int soortcomp = 1;
    int uitslagen = 1;
    int kolom = 0;
    int lettersize = 0;

    static LeagueSettings fromRow(const dbf::Row& row);
    int columnWidth() const { return kolom == 0 ? 30 : kolom; }
    int fontSize() const { return lettersize == 0 ? 8 : lettersize; }
    bool halfPoints() const { return uitslagen == 2; }
};

// The colours of the program-wide row that the matrix is drawn with.
struct Colours {
    QColor kop;         // headers, team names
    QColor sel;         // selection cross
    QColor acht;        // empty (diagonal) cells
    QColor degradatie;  // overdue cells "!"
    static Colours fromRow(const dbf::Row& globalRow);
    // The colours of a new program-wide row, for a settings table without one.
    static Colours newRow();
    // Those of the program-wide row of `initfile`, else those of a new row. Leaves `initfile` on
    // the program-wide row when there is one.
    static Colours ofProgram(const Database& db);
};

// What `details` holds of a match that the cell text uses.
struct MatchInfo {
    QDate datum;
    int speelronde = 0;
    QString bijzonder;
};

// The rules of the league for the text of an unplayed match.
struct CellRules {
    int textschema = 1;   // 1 "Empty" .. 5 "Date/particularity"
    int roundLimit = 0;   // R
    bool schemaOn = false;
    int datumvorm = 1;
    QDate today;
};

// The text of a cell from the two stored score texts; `match` is the match's `details` row, or
// null when it has none. The diagonal is the caller's business (an empty text).
QString cellText(const QString& home, const QString& away, const MatchInfo* match, const CellRules& rules);

// The result field of team `xCol` in the part shown (1 or 2): "T(2j-1)"/"T(2j)", from "T51" on in
// part 2; with `halftime` its twin with the suffix "R".
QString scoreField(int xCol, int part, bool home, bool halftime = false);
// The away number of the match key: j in part 1, j + 25 in part 2.
int matchAway(int xCol, int part);

// The caption of the window for the current league; an empty name means an empty list.
QString caption(const QString& leagueName, bool archive, const QString& archiveWord);

// The look of one cell as `kleurgrid` draws it. `column` 0 is the team-name column, column j
// the team j; `row` is the home team number (1-based).
struct CellLook {
    QColor background;
    QColor foreground;
};
CellLook cellLook(const QString& text, int row, int column, int xRow, int xCol, const Colours& c);
QColor headerColour(int column, int xCol, const Colours& c);

// What `maakcursor` found out about the current league.
struct Matrix {
    bool hasLeague = false;
    int leagueId = 0;
    QString name;
    int n = 0;
    LeagueSettings settings;
    CellRules rules;
    QDate lastUpdate;
    bool settingsRowFound = false;
};

// The key of a match in `details`, `dreg`, `detailsspe` and `media` (tag `detidx` and its
// sisters): league id in 8, home number in 2, away number in 2.
QString matchKey(int leagueId, int team1, int team2);


// `maakcursor`: opens the current league of `competities` as `sfile` (the placeholder `dummy`
// under that name while the list is empty), sets `nAantalTeams`, computes every cell into the cursor
// `cursor1`, and sets `ndeelschema` back to 1 for a league whose pairs meet fewer than three
// times. Leaves `initfile` on the league's row.
Matrix maakcursor(Database& db, int& ndeelschema);

// The text the matrix gives the match of home team `home` against `away` in part `part` when it
// has no result (used by "Delete result").
QString unplayedText(Database& db, const Matrix& m, int home, int away, int part);

// The cursor field of the matrix column of team j ("v" + (j + 1)).
QString cursorField(int j);

}  // namespace matrix
