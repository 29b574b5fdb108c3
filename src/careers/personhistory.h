#pragma once
// The history per season of a referee (`arbstat`) or a manager (`trastat`) over every league of
// both lists: the person's matches (`details` rows whose `scheids`, or `trainer1` / `trainer2`,
// is the name exactly, capitals counting, trailing blanks ignored) with their events, per match
// the result and the counts of its events, and per league the matches with the referee's
// penalties, cards and average rating or the manager's won, drawn and lost.
//
// Every match is a match row of its own, known by its league id and match key: two matches of
// one league on one date, or two undated ones, stay two rows and both count. Extra matches count
// only while the program-wide `inclextmat` is 1. Nothing here writes a table.
#include <QDate>
#include <QString>

#include <vector>

class Database;

namespace personhistory {

enum class Person { Referee, Manager };

// One event of a match (`curstat`).
struct Event {
    QString minuut;     // " 45", " 90+3"
    int thuisuit = 0;   // the event's side
    int soort = 0;      // the event code (careerrows::Code)
    QString speler;     // the player, " (", the team of the event's side, ")"
};

// One match (`curstat2`).
struct Match {
    int aWed = 0;       // the league id
    int team1 = 0, team2 = 0;  // the match key's numbers
    QString compnaam;   // the league's name (its id text when it is in neither list)
    QDate datum;
    QString thuis, uit; // the team names (the numbers right-aligned in 10 when not found)
    QString uitslag;    // "3 - 1", " - " without a result, empty when the match was not found
    int strafschop = 0; // penalties awarded: codes 3 and 4
    int halfgeel = 0, geel = 0, rood = 0, extrakol = 0;
    int cijfer = 0;     // referee: the match's rating (arbcijfer) in tenths
    int toto = 0;       // manager: 1 home win, 3 draw, 2 away win, 0 no result
    int thuisuit = 0;   // manager: the manager's side (2 when named for both)
    std::vector<Event> events;  // in the order of the minute text, ties as entered
};

// One league (`curstat3`).
struct League {
    int aWed = 0;
    QString compnaam;
    int wedstr = 0;
    // Referee.
    int strafschop = 0, geel = 0, halfgeel = 0, rood = 0, extrakol = 0;
    int cijfer = 0;     // the average rating in tenths over the rated matches
    // Manager.
    int win = 0, gel = 0, ver = 0;
    std::vector<size_t> matches;  // indexes into curstat2, in date order (undated first)
};

struct History {
    std::vector<League> curstat3;  // in the order of the league name
    std::vector<Match> curstat2;
    int current = 0;               // the leagues row shown first: the current league's, else 0
};

// `arbstat` and `trastat`. The list open as `competities`, its pointer and `sfile` stay as they
// were; `extra` keeps its order and restriction; `details` and `dreg` are not moved.
History arbstat(Database& db, const QString& name);
History trastat(Database& db, const QString& name);
History compute(Database& db, Person who, const QString& name);

// The photo of the referee of that name: the first `arbiters` row with the name ignoring case
// (tag arbnr) by the referee photo rule; the placeholder when none is registered. The register
// keeps its pointer.
QString refereePhoto(Database& db, const QString& name);

}  // namespace personhistory
