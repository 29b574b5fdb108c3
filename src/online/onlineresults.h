#pragma once
// The results that visitors entered on the results-input page, fetched back by FTP: the two
// files `kop.out` (one line per match) and `regels.out` (one line per event) in the data
// folder's "ftp" folder, read into rows, checked against the leagues, teams, stored results and
// events, corrected and ticked by the user, and written into `details`, the league's team table
// and `dreg`.
//
// Every line comes from outside and is checked before anything of it is stored: a line that
// cannot be read is refused whole (never split or guessed at) and kept, with every line that is
// not processed, in a dated rejects file of the "ftp" folder.
#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

namespace onlineresults {

// The check codes (`foutje`).
enum Code {
    kNoRemark = 0,
    kResultSet = 1,        // "Result already set!"
    kGoalsDiffer = 2,      // "Number of goals doesn't correspond with details!"
    kTooManyGoals = 3,     // "Number of goals is too high!"
    kLeagueUnknown = 51,   // "League unknown!"
    kTeamsUnknown = 52,    // "One or more teams unknown!" (and every line that is not sound)
    kResultTooHigh = 53,   // "The result is too high!"
};
constexpr int kFirstRefusal = 50;  // a code above this is never ticked, edited or processed

constexpr int kKopLineMax = 8192;    // characters of a `kop.out` line
constexpr int kRegelLineMax = 254;   // characters of a `regels.out` line
constexpr int kKopFields = 11;
constexpr int kRegelFields = 9;

// A score field of a match line: given or not ("" means not given), and its value.
struct Score {
    bool given = false;
    double value = 0;
};

// A row of `ftpkop`.
struct MatchLine {
    int comp = 0;
    QString compnaam;
    int thuis = 0;
    QString thuisnaam;
    int uit = 0;          // away code: j, or j + 25 in the second part
    QString uitnaam;
    Score voor, tegen;    // result
    Score ruststand1, ruststand2;  // half-time score
    QString aanvang;      // hhmm, or empty
    QDate datum;
    QString scheids;
    QString verslag;      // line breaks as CR
    bool verwerk = false; // ticked
    int regels = 0;       // number of event lines of the match
    int foutje = 0;       // check code
    int uitslagen = 1;    // the league's result mode
    bool duplicate = false;  // another line has the same match key
    QString remark;       // what is not sound about a line with code 52, in English
    QString raw;          // the line as it came
    int line = 0;         // its line number in kop.out

    bool refused() const { return foutje > kFirstRefusal; }
    QString key() const;
};

// A row of `ftpreg`.
struct EventLine {
    int comp = 0;
    int thuis = 0;
    int uit = 0;
    int minuut = 0;
    int minuutbles = 0;
    QString soort1;   // kind letter, upper case
    QString soort2;   // kind name
    QString speler;
    int thuisuit = 0;
    bool removed = false;  // taken out by the user: not written
    QString raw;
    QString key() const;
};

// A line of either file that could not be read at all.
struct RefusedLine {
    QString file;   // "kop.out" or "regels.out"
    int line = 0;
    QString raw;
    QString reason; // English
};

struct Download {
    QList<MatchLine> matches;
    QList<EventLine> events;
    QList<RefusedLine> refused;
    bool openPage = false;  // the page was published without a password
};

// What the last upload offered and allowed, read from the "ftp" folder: the keys of
// `input.kvl`, the player input mode of `ftpup.ini` and the names of `players.kvl`.
struct Offer {
    QSet<QString> keys;       // "comp|home|away"
    bool playersFromList = false;  // "From list only": an event's player must be listed
    QSet<QString> players;    // lower-cased names of players.kvl
};
Offer readOffer(const QString& ftpFolder);

// --- Reading ----------------------------------------------------------------------------
// The lines of a file as bytes, each whole: CR LF, LF or CR end a line; a last line without an
// end counts. Empty lines are left out.
QList<QByteArray> fileLines(const QString& path);
// A score text: "" is not given; "." is read as the decimal comma; the absolute value. Nothing
// for a text that is no number.
std::optional<Score> readScore(const QString& text);
// A date: yyyy-mm-dd first, then the program's date format; an invalid date for anything else.
QDate readDate(const Database& db, const QString& text);
// Reads `kop.out` and `regels.out` of the folder (both Windows-1252) into rows, in file order.
Download readFiles(const Database& db, const QString& ftpFolder);
MatchLine readMatchLine(const Database& db, const QString& raw, int line, QString* refusal);
std::optional<EventLine> readEventLine(const QString& raw, QString* refusal);

// --- Checks ----------------------------------------------------------------------------
// Checks every match line in file order and sets its code, names and counts; then ticks every
// line with code 0 (none from an open page; of lines sharing a key none is ticked), gives every
// event line its kind name and sorts the match lines by league name (stable). Leaves
// `competities` on its row and the current league's table open as `sfile`.
void check(Database& db, Download& d, const Offer& offer);
// The message of a code: a blank and the translated key; empty for code 0.
QString message(Database& db, int code);
// The goals of the events of a match: home and away.
QPair<int, int> goalCount(const QList<EventLine>& events, const QString& key);

// Ticking by the user: refused lines cannot be ticked; ticking one of several lines of a key
// unticks the others. False when the tick was refused.
bool setTick(Download& d, int index, bool on);
// "Mark": every line with a code below 50 takes the state; of lines sharing a key only the
// last one.
void markAll(Download& d, bool on);

// --- Processing ------------------------------------------------------------------------
// The stored text of a score by the rule of the online input: half points keep a half and
// round any other decimal to a whole number, whole goals round to a whole number.
double storedValue(double value, int uitslagen);

struct ProcessResult {
    int processed = 0;
    QString rejectsPath;   // the rejects file written, empty when none was needed
    bool ok = true;        // false when the rejects file could not be written (the .out files stay)
};
// Writes every ticked line with a code below 50, in list order. A ticked line of a match that
// already had a result asks whether the match's events are replaced. Then writes the lines not
// processed into the rejects file, erases kop.out and regels.out and leaves the current league's
// table open as `sfile`.
ProcessResult process(Database& db, Download& d, const QString& ftpFolder);
// The rejects file of today in the folder.
QString rejectsPath(const Database& db, const QString& ftpFolder);

// --- Fetching --------------------------------------------------------------------------
enum class FetchStatus { Fetched, OldFiles, NoFile, Failed };
// "Download": with kop.out still in the folder asks whether to process it (Yes: nothing is
// fetched) or erase it. Otherwise renames kop.out and regels.out on the server to names of
// their own, fetches every such file (also one left by a fetch that broke off), joins them into
// the local kop.out and regels.out and deletes on the server exactly the files fetched, so a
// line entered meanwhile stays there for the next time.
FetchStatus fetch(Database& db, const QString& ftpFolder);

}  // namespace onlineresults
