#pragma once
// The head-to-head report of two teams over every league of both lists that passes the league
// filter: the figures from team A's side, each one's best result and last win, then every
// meeting, newest first, optionally with its events.
#include "history/reportframe.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Database;

namespace meetings {

struct Options {
    QString teamA;
    QString teamB;
    bool includeDetails = true;  // "Include matchdetails"
    bool useSymbols = true;      // "Use symbols"
    bool combine = false;        // "Combine home and away matches"
    reportframe::WordFilter league;
};

// One row of `curhis1`: an event of a meeting, or the meeting itself.
struct Row {
    QDate hisdatum;    // invalid: no date
    QString hiscomp;   // the league's name, its first 30 characters
    QString uitslag;   // from team A's side: A's score, " - ", B's score, as stored
    QString minuut;    // the minute in three characters, "+" and the added minutes above 0
    int nminuut = 0;
    QString soort;     // the kind's singular name, "[Niet gebruikt]", or empty with symbols
    QString speler;    // the player, "No details" (translated), or empty
    int hisid = 0;     // the meeting's number in the order found
    int thuisuit = 0;
    QString pic;       // with symbols: the kind's code, "G"/"H", or its picture's path
    QString pic2;      // with symbols: the logo of the event's team (web form), or empty
    QString doelpunt;  // running score after the event
};

// A best result from team A's side, in tenths.
struct Score {
    qint64 a10 = 0;
    qint64 b10 = 0;
};

struct Summary {
    int matches = 0;
    int winsA = 0, winsB = 0, draws = 0;
    qint64 goalsA10 = 0, goalsB10 = 0;
    std::optional<Score> bestA, bestB;
    QDate lastWinA, lastWinB;  // invalid: no dated win
};

struct Result {
    Summary summary;
    std::vector<Row> curhis1;  // in page order: date descending (undated last), league name
                               // descending, meeting number descending, minute ascending
};

// Nothing (no meeting counted or not) when a team is empty or both are the same: see valid().
bool valid(const Options& o);
Result compute(Database& db, const Options& o, reportframe::ProgressRun* progress = nullptr);

QStringList body(Database& db, const Options& o, const Result& r);

// The report behind the page's "Results" button. Does nothing for invalid options.
QString report(Database& db, const Options& o, reportframe::Output out);

}  // namespace meetings
