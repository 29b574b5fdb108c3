#pragma once
// The statistics of one team of the current league, as the Statistics sub-page "Teams" shows
// them (`vulstats`): one row per player with the counts of each kind of event, matches played
// and not played, penalty minutes, average rating and minutes; the totals; the team's place,
// goals average and standings row; its records (biggest win and loss, most and least goals
// scored and against, fastest goal), its points corrections, its last five played and next five
// coming matches and its average home attendance.
//
// Nothing here needs a window or writes a stored table: `compute` returns rows, and `vulstats`
// also writes them into the cursors `curspel` (with its fourteen tags, in name order),
// `curspel2`, `laatste` and `eerste` of the run context.

#include "mainwindow/leaguetable/leaguetable.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class Database;

namespace teamstats {

// One row of `curspel`.
struct Player {
    QString curspe;     // the player's name (trailing blanks cut), or "Own goal opponent"
    int curad = 0;      // goals: kinds A and F
    int cured = 0;      // own goals: B
    int curstr = 0;     // penalties: F
    int cursm = 0;      // penalties missed: D
    int curhal = 0;     // kind G
    int curgeel = 0;    // yellow cards: C
    int currood = 0;    // red cards: E
    int curaw = 0;      // matches played
    int curstraf = 0;   // penalty minutes
    double curcijf = 0; // average rating over the matches played, one decimal
    int curawf = 0;     // matches not played (from and to minute 0)
    int curmin = 0;     // minutes played
    int curext = 0;     // kind H
};

// The grid's columns, in their order (and that of the sort buttons above them).
enum Column {
    Name = 0, Played, NotPlayed, Goals, OwnGoals, Penalties, PenaltiesMissed, RedCards, YellowCards,
    KindG, KindH, PenaltyMinutes, Rating, Minutes
};
inline constexpr int kColumns = 14;
// The field of `curspel` that a column shows.
QString fieldOf(int column);
// The tag of a column's order ("cursidx1" for the name, "cursidx9" for played, ...).
QString tagOf(int column);

// The line under the player list: each column's sum, the rating column the average of the
// ratings that are not 0; the minutes column has none.
struct Totals {
    std::array<int, kColumns> sums{};  // by column; Name, Rating and Minutes unused
    double rating = 0;                 // one decimal
};

// The lists of the team's records, in the order of the sub-page.
enum List { BiggestWin = 0, BiggestLoss, MostScored, MostAgainst, LeastScored, LeastAgainst, FastestGoal, PointsPenalty };
inline constexpr int kLists = 8;
// The caption key of a list ("Biggest win", ...).
QString listCaption(int list);

// A row of `laatste`: a played match.
struct Last {
    QString cwedstrijd;  // "home - away"
    QString cuitslag;    // the two stored score texts trimmed, joined by "-"
    QDate cdatum;
    int toto = 0;        // for the team: 1 won, 2 lost, 3 drawn
};
// A row of `eerste`: a coming match.
struct Next {
    QString cwedstrijd;  // "opponent (home)" or "home team (away)", translated
    QString caanvang;    // the kick-off as stored
    QDate cdatum;
    int ntu = 0;         // 1 the team plays at home, 2 away
};

struct Result {
    bool found = false;   // the team is a team of the current league
    int team = 0;         // its number (record of `sfile`)
    QString name;         // its name, trailing blanks cut
    bool halfPoints = false;

    std::vector<QString> candidates;  // `curspel2`, in name order
    std::vector<Player> players;      // in name order (character codes), "Own goal opponent" included
    Totals totals;

    int place = 0;             // in the standings; 0 when the team has no row there
    QString goalsAverage;      // goals for per match, two decimals; empty without a match
    bool hasStanding = false;  // `standing` is the team's row of the total table
    StandingRow standing;

    int counted = 0;                          // matches with both scores
    std::array<QStringList, kLists> lists;    // the entries, in the order of the list rule
    std::vector<Last> laatste;                // at most five, latest first
    std::vector<Next> eerste;                 // at most five, earliest first
    int attendance = 0;                       // average spectators of the home matches so far
};

// The statistics of the team named `team` (as `sfile` stores it; trailing blanks do not count)
// of the current league, with `table` the league's total table over the whole season (its row
// is found by the team's plain name). Today is the clock's.
Result compute(Database& db, const QString& team, const LeagueTableResult& table);

// `compute`, with `curspel` made anew (empty when the team is not found) and `curspel2`,
// `laatste` and `eerste` written from the result. Leaves `curspel` in name order on its first row.
Result vulstats(Database& db, const QString& team, const LeagueTableResult& table);

// `curspel` made anew and empty with its fourteen tags, in name order.
void makeCurspel(Database& db);

inline constexpr const char* kCursor = "curspel";

// Number texts of the sub-page: a rating with one decimal and the decimal comma ("6,6").
QString ratingText(double rating);
// A figure kept in tenths: with one decimal in a half-point league, whole otherwise.
QString tenthsText(int tenths, bool halfPoints);

}  // namespace teamstats
