#pragma once
// Results entered one round at a time (`uitslagen`): the matches of a round of a league whose
// schedule is on, their scores, played flags, match numbers and particularity codes, each
// change stored at once.

#include <QDate>
#include <QList>
#include <QString>

class Database;

namespace roundresults {

constexpr int kSlots = 12;
constexpr int kFreeTeam = 99;  // an empty slot in `aGames`
constexpr int kMinRounds = 76;
constexpr int kMaxRounds = 92;

struct Slot {
    int team1 = kFreeTeam;  // home team number
    int team2 = kFreeTeam;  // opponent's number, + 25 in the second part
    QString home;           // captions; "Free" when the slot has no match
    QString away;
    bool homeBold = false;
    bool awayBold = false;
    double homeScore = 0;
    double awayScore = 0;
    bool played = false;
    QString wnummer;
    QString bijzonder;
    bool visible = false;
    bool hasMatch() const { return team1 != kFreeTeam; }
};

// A round as `vulform` fills it.
struct Round {
    int round = 1;
    int m = 0;           // matches per round
    int R = 0;           // rounds of the league
    int uitslagen = 1;   // result mode
    QList<Slot> games;   // the twelve slots (`aGames` with what they show)
    int more = 0;        // matches of the round beyond the twelve games
    QString period;      // the period of the last match listed, one digit
    QString heading;     // "Matches" and the dates
};

// The league list of the dialog: the rows of the open list whose schedule is on.
struct League {
    int recNo = 0;
    int id = 0;
    QString name;
};
QList<League> leagues(Database& db);

// Makes list row `recNo` current and holds its table as `sfile` (exclusively when the file
// lets it), setting nAantalTeams.
void showLeague(Database& db, int recNo);

// The highest round the dialog reaches for the current league: the larger of 76 and its round
// count, at most 92.
int maxRound(Database& db);

// m and R of the current league.
void matchesAndRounds(Database& db, int& m, int& R);

// `vulform`: the matches of round `round` of the current league.
Round vulform(Database& db, int round);

// `vuluitslagen`: stores every slot of the round as shown.
void vuluitslagen(Database& db, const Round& r);

// "Not played": the first round after `from` that shows a visible unplayed slot, or maxRound.
int nextUnplayed(Database& db, int from);

// The particularity code a slot takes from the pick list: `picked` when it is not empty and
// the box is empty, holds the same code or the user agrees to overwrite; else `box`.
QString pickParticularity(Database& db, const QString& box, const QString& picked);

}  // namespace roundresults
