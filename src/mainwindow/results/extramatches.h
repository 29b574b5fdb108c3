#pragma once
// Extra matches of a league (table `extra`): their numbers 1 to 99, their scores, adding and
// deleting them with their match data, and the team names offered for a new one.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

namespace extra {

constexpr int maxNumber = 99;

// The lowest number from 1 to 99 that is not in `taken`; 0 when all are taken.
int lowestFreeNumber(const QList<int>& taken);

struct Preparation {
    int total = 0;        // extra matches of the league
    int unnumbered = 0;   // of which `teller` is 0
    bool tooMany = false; // more than 99: nothing is numbered
    bool overdue = false; // a match dated up to today without scores and without a particularity
};

// The preparation of the extra matches when the matrix is laid out: restricts `extra` to the
// league, numbers the unnumbered matches (each with its `details` row), orders `extra` by date
// and puts its pointer on the league's first match.
Preparation prepare(Database& db, int leagueId, const QDate& today);

// Restricts `extra` to the league and orders it by date (tag `extraidx`).
void restrict(Database& db, int leagueId);

// The numbers that the league's extra matches carry (0 left out).
QList<int> numbersInUse(Database& db, int leagueId);

// Appends an extra match with the lowest free number; returns its number, or 0 when all 99
// numbers are taken (nothing added).
int add(Database& db, int leagueId, const QString& home, const QString& away);

// Deletes extra match `recNo` of `extra` and every row of its match key in `details`, `dreg`,
// `detailsspe` and `media`.
void remove(Database& db, int recNo);

// Stores / blanks the full-time scores of extra match `recNo` (the half-time score stays).
void setResult(Database& db, int recNo, double home, double away, int uitslagen);
void clearResult(Database& db, int recNo);

// Stores the kind `soort` of extra match `recNo`, blanks around it cut. False, with nothing
// written, when the match holds that kind already or there is no such record.
bool setKind(Database& db, int recNo, const QString& kind);

// The note of a league's extra matches (`stylesheet` of its settings row); empty when the league
// has no settings row. Storing it leaves `initfile` on the row it stood on; false, with nothing
// written, when the league has no settings row.
QString leagueNote(Database& db, int leagueId);
bool setLeagueNote(Database& db, int leagueId, const QString& text);

// The current league's team names in team order (from `sfile`).
QStringList leagueTeams(Database& db);
// Every distinct team name of every league of both lists (the open one first), sorted.
QStringList allTeams(Database& db);

// A short description of an extra match for questions: "07/03 Home - Away".
QString describe(Database& db, int recNo, int datumvorm);

}  // namespace extra
