#pragma once
// The league web pages: for each chosen league the sections zip link, league information,
// results matrix, league tables, match schedule and statistics lists, in the options' order,
// placed in a table of one to four leagues per row, into one file or one file per league.
//
// Everything here runs without a window: `putout` writes the pages from an HtmlOptions value and
// the open league list; the section writers read the tables through the league-table, ranking
// and page-frame modules. The export window only edits the options and presses the buttons.
#include "common/htmlentities.h"
#include "common/webframe.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "stats/rankings.h"
#include "webexport/htmloptions.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

namespace htmlexport {

using htmloptions::HtmlOptions;

// `kolommen.ini`: the parts of the compressed league table, lines 1..10 "1" on or "0" off.
enum Column { Position = 0, Won, Drawn, Lost, GoalsFor, GoalsAgainst, GoalDiff, Corrections, Header, ShortNames };
inline constexpr int kColumns = 10;
struct Columns {
    bool on[kColumns] = {false, false, false, false, false, false, false, false, false, false};
    bool operator==(const Columns&) const = default;
};
QString kolommenPath(const Database& db);
// Without the file every part is off.
Columns readKolommen(const QString& path);
// The ten values and an empty line, CR LF; reports a failure ("Can't create output file." ...).
bool writeKolommen(Database& db, const QString& path, const Columns& c);
// The columns a league table shows: every part but corrections and short names when the table
// is not compressed, else those of `kolommen.ini`.
Columns tableColumns(Database& db, const HtmlOptions& o);

// The name a league's files are made from (its league file's name without ".c_1"): blanks to
// "_", / \ : * ? < > | and the double quote to "-".
QString leagueStem(const QString& cNaam);

// One row of the schedule (`cursory`).
struct ScheduleRow {
    QString curcom;               // league name
    QString curteam1, curteam2;   // home, away (a free team, and "Free")
    QDate curdatum;               // 30-12-2049 for an undated match, 31-12-2049 for a free team
    int curronde = 0;             // round; 99 for an extra match
    int curper = 0;               // period
    QString curthuis, curuit;     // score texts (or the particularity code in curthuis)
    QString currep;               // group text
    QString curtijd;              // kick-off "hh:mm" padded to 5; " " without; empty undated
    bool cmteam1 = false, cmteam2 = false;
    QString wnr;                  // extra column, at most 11 characters
    QString curarb;               // referee
    QString curverslag;           // report
    int team1 = 0, team2 = 0;     // match key (extra: number, 0; free team: 0, 0)
    int curcomnr = 0;             // league id
    int weer = 0, temperatuu = 0, windkracht = 0;
    QString ruststand;            // "(h-a)" or empty
    bool isMatch() const { return team1 > 0 || team2 > 0; }
    int seq = 0;                  // order in which it was added (ties keep it)
};

// The state the section writers share while the driver runs: the open page files, the section
// code `tabblad`, the periods `perarray`, the pane counter `teltabs`.
struct Run {
    Run(Database& d, const HtmlOptions& opts);

    Database& db;
    HtmlOptions o;
    PageFiles files;
    HtmlEntities ent;
    QString html_tags;            // "HTML between 2 tables"
    int tabblad = 0;
    std::vector<int> perarray;
    int teltabs = 0;
    int filter = htmloptions::kFilterAll;      // the tables' filter while panes are written
    Columns columns;
    std::vector<ScheduleRow> cursory;

    // The league being written (competities on its row, its table open as `sfile`).
    int leagueId = 0;
    QString leagueName;
    std::optional<rankings::Result> ranked;  // the league's rankings, built once per league
    bool zipLink = false;         // this league's zip file is made and uploaded

    QString enc(const QString& s) const { return ent.Encode(s); }
    QString tr(const QString& key) const;
    void line(const QString& text) const { writeLine(files.gnExpFile, text); }
    // An anchor name as written: with "-" and the league id when several leagues share a page.
    QString anchor(const QString& name) const;
};

// The pieces every section uses.
// ` style="..."` with the team's shirt as background (an empty picture when there is none).
QString shirtStyle(Run& r, const QString& team);
// The team name, encoded, wrapped in a link to its club's web site when it has one.
QString clubLink(Run& r, const QString& team, bool ownTeam);

// Section writers for the league under the pointer of `competities`.
void maakhtml(Run& r);     // tabblad 1, 2..4 (one pane), 5 (builds cursory), 6..13
void periodes(Run& r);     // tabblad 2..4: the kind's pane or panes
void maaktabs(Run& r);     // the tab strip of the league's tables
void maakhtml2(Run& r);    // writes cursory and, with pop-ups, their data
// The six sections of one league in the order of `volgorde`.
void writeLeague(Run& r);

// The schedule rows of the current league (what maakhtml with tabblad 5 builds), in page order.
std::vector<ScheduleRow> buildSchedule(Run& r);
// A text inside a double-quoted script string: \, the quote, line ends and "</" escaped.
QString jsString(const QString& s);

// The files a run wrote and how it ended.
struct Outcome {
    bool written = false;     // every chosen page was written (false: nothing to write, a
                              // cancelled dialog or a file that could not be created)
    QStringList pages;        // the pages written, in order
};

// `putout`: writes the pages of the chosen leagues. `atmparray` is the free selection;
// `voorbeeld` 1 opens each finished page in the browser; `uploading` says the run is uploaded
// (only then is the current league zipped, so only then is its zip link written).
// db.aBestanden ends as the list of
// files to upload. The open list, its pointer and `sfile` are as before on every path.
Outcome putout(Database& db, const HtmlOptions& o, const QStringList& atmparray, int voorbeeld,
               bool uploading = false);

// "Upload by FTP" after putout: with "Upload Zip" the current league's file is zipped beside the
// others in the data folder's ftp folder and added; then ftpuphtml sends the listed files into
// `ftpdir`. Returns whether the upload ran to its end.
bool upload(Database& db, const HtmlOptions& o);

}  // namespace htmlexport
