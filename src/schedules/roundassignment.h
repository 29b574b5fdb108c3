#pragma once
// Applying a league's schedule template to its matches (`ronde`): the teams on the positions
// of the template, a date per round, a kick-off time per home team and up to six periods of
// rounds, written into the team table and the league's match rows.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Database;

namespace roundassignment {

constexpr int kMaxRounds = 92;  // date rows of the dialog
constexpr int kPeriods = 6;

// The numbers of the current league that every step derives in the same way.
struct Frame {
    int leagueId = 0;
    int n = 0;           // team records
    int L = 0;           // positions
    int T = 0;           // template of the pairings; 0 when the league names none that exists
    int N = 0;           // rounds: (L - 1) * halfdubbel
    QString schemanaam;  // the template's name and team count, when T is not 0
    int aantalteam = 0;
};
Frame frame(Database& db);

// The question before a dialog over a league whose schedule is off: on Yes the schedule is
// turned on and `schemastart` run at once; false (nothing changed) on No. True at once when the
// schedule is on.
bool turnOnSchedule(Database& db);

// The four information lines (empty when the league names no template).
QStringList infoLines(Database& db, const Frame& f);

// One boundary spinner: its value and limits, and whether its period is in use.
struct Spinner {
    int value = 0;
    int low = 1;
    int high = 1;
    bool enabled = true;
};
using Spinners = std::array<Spinner, kPeriods>;

// `spinners`: keeps the six boundaries consistent (four passes).
void spinners(Spinners& s, int N);

// What the dialog shows when it opens.
struct Opening {
    Frame frame;
    QList<int> positions;   // the team record on each position 1..L (index p - 1); 0 empty
    QStringList teams;      // names of teams 1..n
    QStringList kickoffs;   // `aanvang` of teams 1..n
    Spinners bounds;        // b1..b6 with their limits, after `spinners`
};
// The opening steps 3 to 7. A team whose slot is 0 gets its record number as slot at once.
// The teams stand on the positions by the slot rule of the league structure.
Opening open(Database& db);

// The period and date of each round 1..N from the league's match rows (index r - 1); the last
// row of a round in match-key order supplies them.
struct RoundInfo {
    int period = 0;
    QDate date;
};
QList<RoundInfo> roundInfo(Database& db, const Frame& f);
// "Fill dates": the texts of boxes 1..N in the program's date format.
QStringList fillDates(Database& db);

// What OK writes from.
struct Input {
    QList<int> positions;     // team record on each position 1..L, 0 for an empty entry
    QStringList kickoffs;     // the kick-off box of teams 1..n (four digits or empty)
    QString defaultKickoff;   // the default box
    QStringList dates;        // date boxes of rounds 1..92 (missing ones count as empty)
    bool overwriteDate = false;
    bool overwriteTime = false;
    bool applyPeriod = false;
    Spinners bounds;
};
// OK: slots, match rows, rounds, dates, kick-off times and periods.
void apply(Database& db, const Input& in);

// The round of the pairing (home slot, away slot) in part 1 or 2 of template T; -1 when the
// template holds it in neither direction. `schema` is searched by its tag `schema2idx`.
int pairRound(Database& db, int T, int L, int homeSlot, int awaySlot, bool secondPart);

// The period of a round: the first in-use period whose boundary it does not pass, else 0.
int periodOf(int round, const Spinners& s);

// "Set all periods to '0'": asks, then sets every match row of the league to period 0.
bool setAllPeriodsZero(Database& db);

// A kick-off time as the boxes show it ("hh:mm") and as the tables store it (four digits).
QString kickoffShown(const QString& stored);
QString kickoffStored(const QString& shown);

}  // namespace roundassignment
