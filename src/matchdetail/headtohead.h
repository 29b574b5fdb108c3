#pragma once
// The head-to-head history of the match-detail window (`maakhistorie`): every earlier meeting of
// the fixture, the home team at home against the away team, in every league of both lists, the
// teams recognised by the names of their alias set; with the figures, the list of meetings and
// their events.
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class Database;

namespace headtohead {

// One meeting found (`curhis`).
struct Meeting {
    QDate hisdatum;   // invalid when the match has no date
    QString hiscomp;  // the league's name
    QString uitslag;  // "2 - 1"
    int hisid = 0;    // running number, from 1 in the order found
};

// One event of a meeting found (`curhisreg`).
struct Event {
    QString minuut;   // the minute right-aligned in three, then "+" and the added minutes: " 45+2"
    QString soort;    // the kind letter
    QString speler;
    int hisid = 0;
    int thuisuit = 0;
};

// A team's best result: its two scores, home score first.
struct Result {
    double home = 0;
    double away = 0;
};

struct History {
    // In the order of `hisidx` taken descending: newest first, on one date by league name from Z
    // to A, meetings without a date last.
    std::vector<Meeting> curhis;
    // In the order found; eventsOf() gives a meeting's events in the order of their minute text.
    std::vector<Event> curhisreg;

    int matches = 0;
    int wins1 = 0, draws = 0, wins2 = 0;
    double goals1 = 0, goals2 = 0;
    Result best1{-999, 999};  // largest home score minus away score
    Result best2{999, -999};  // smallest home score minus away score
    QDate lastWin1{1900, 1, 1}, lastWin2{1900, 1, 1};  // 1 January 1900: no win

    // The events of meeting `hisid` in the order of their minute text (ties as found).
    std::vector<Event> eventsOf(int hisid) const;
};

// The five names a team is known by: the row of `aliassen` that holds the name in one of
// naam1..naam5 (the last such row in the order of naam1), else five times the name. Names are
// compared exactly, trailing blanks ignored; an alias row's empty names stay empty.
QStringList aliasSet(Database& db, const QString& team);

// `maakhistorie` for the fixture home - away: walks both lists (the open one first) with the
// league walk, which leaves the open list, its pointer and `sfile` as they were. Reads `details`
// and `dreg` through their match-key tags without moving them.
History maakhistorie(Database& db, const QString& home, const QString& away);

// --- The figures as the page shows them ----------------------------------------------------------
// A number of goals as a whole number without blanks (rounded).
QString wholeNumber(double v);
// A best result as "3-0"; empty while no meeting was found.
QString bestText(const History& h, const Result& r);
// A last win in the program's date format; empty for 1 January 1900.
QString lastWinText(Database& db, const QDate& d);

}  // namespace headtohead
