#pragma once
// The quick weekly schedule: the matches of the chosen leagues in a window of 1 to 13 weeks that
// begins on a Tuesday (`cursnel`), the page "schedule." + extension written from them, and the
// window's own settings file `quick.ini`.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

namespace quickschedule {

// --- The window of dates -------------------------------------------------------------------
// "1 Week", "2 Weeks", "3 Weeks", "4 Weeks", "5 Weeks", "9 Weeks", "13 Weeks".
QStringList periodEntries();
constexpr int kPeriods = 7;
// The days from the first to the last day of period 1..7: 6, 13, 20, 27, 34, 62, 90 (6 for any
// other number).
int periodDays(int period);
// The latest Tuesday on or before `today`.
QDate firstDay(const QDate& today);
QDate lastDay(const QDate& first, int period);

// --- League choice -------------------------------------------------------------------------
constexpr int kCurrentLeague = 1;
constexpr int kAllLeagues = 2;
constexpr int kSelection = 3;
constexpr int kFreeSelection = 4;

struct LeagueChoice {
    int keuze = kCurrentLeague;  // 1 to 4
    QString woorden;             // the words of "Selection"
    int enOf = 1;                // 1 every word ("And"), 2 any word ("Or")
};

// `laden`: the league choice of a settings file of the web export (lines 1, 42 and 71); the
// choice stays as it is when there is no such file.
void laden(const QString& path, LeagueChoice& choice);
// The settings-set list: the web export's option sets, then "Html".
QStringList settingSets(const Database& db);
// The file of an entry of that list ("Html": `html.ini`).
QString settingSetPath(const Database& db, const QString& entry);

// `haalcomps`: the league ids of the free selection (`freeselection.ini`).
QStringList haalcomps(Database& db);

// --- cursnel ----------------------------------------------------------------------------------
// One listed match.
struct Row {
    QString curthuis;   // home team name
    QString curthuis2;  // home short name (empty for an extra match)
    QString curuit;     // away team name
    QString curuit2;    // away short name
    QString cuitslag;   // result text: home score, " - ", away score; or the particularity code
    QString cdatum;     // day and date text
    QString ctijd;      // kick-off as stored (hhmm)
    int cmt = 0;        // 1 when the home or the away team is an own team
    QDate datum;        // the match date
};

struct Request {
    QDate from;
    QDate to;
    LeagueChoice choice;
    QStringList atmparray;  // the free selection's league ids
    bool mijnTeams = false; // "My teams only"
    bool extra = false;     // "Extra matches"
};

// `vulgrid`: the matches of the chosen leagues of the open list dated from `from` to `to`, by
// date, then kick-off text (none first), leagues in list order. The open list, its pointer and
// the current league's table are as they were afterwards.
QList<Row> vulgrid(Database& db, const Request& r);

// The kick-off as hh:mm: the first two characters trimmed, ":", the next two; empty without one.
QString timeText(const QString& ctijd);

// --- The page ---------------------------------------------------------------------------------
struct PageSwitches {
    bool tijd = true;        // "Starttime"
    bool datum = true;       // "Date"
    bool groepeer = true;    // "Group by date"
    bool shirts = true;      // "Shirts"
    bool korteNamen = false; // "Short names"
};

// The lines between the page's head and foot: the table of the rows.
QStringList body(Database& db, const QList<Row>& rows, const PageSwitches& s);
// `uitvoer`: the dialog "HTML file:" proposing "schedule." + extension in the export folder, the
// page written there. `printhtml` 1: the written path becomes the first entry of `aBestanden`;
// 2: the page is opened in the browser. Returns the written path, empty when nothing was written.
QString uitvoer(Database& db, const QList<Row>& rows, const PageSwitches& s, int printhtml);

// --- quick.ini --------------------------------------------------------------------------------
struct Settings {
    int period = 1;          // line 1, 1 to 7
    int setPosition = 0;     // line 2, position in the settings-set list (1 = first)
    bool mijnTeams = false;  // line 3
    PageSwitches page;       // lines 4 "Starttime", 5 "Shirts", 6 "Date", 7 "Group by date",
                             // 8 "Short names"
    bool extra = false;      // line 9
};
QString quickIniPath(const Database& db);
// `laden2`: applies the file to `s` when it exists: lines 1 and 2 only when above 0, every switch
// as read (a missing line is 0). False when there is no file.
bool laden2(const QString& path, Settings& s);
// Writes the nine lines (CR LF). On failure the three-line message "Can't create output file."
// and false.
bool writeQuickIni(Database& db, const QString& path, const Settings& s);

}  // namespace quickschedule
