#pragma once
// The match-detail window's logic: which match it shows, the opening steps that find or make the
// match's `details` row, the team colours, the half-time score, the kick-off default, the
// particularity code, the weather, the referee, the stores of the header controls and what
// happens when the window closes. The window (detailwindow.h) only shows and edits.
#include "persons/persons.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Database;

namespace matchdetail {

constexpr int kExtraMatch = 9;  // `schemadeel` of an extra match

// Default row colours before the club colours are looked at.
constexpr int kDefaultHome = 242 + 256 * 212 + 65536 * 114;
constexpr int kDefaultAway = 143 + 256 * 48 + 65536 * 46;

// One match and what the opening found out about it.
struct Match {
    int schemadeel = 1;     // 1, 2 or 9
    int comp = 0;           // league id
    int xRow = 0;           // home team record, or the extra match's number
    int xCol = 0;           // away team record, 0 for an extra match
    int xColB = 0;          // team2 of the match key
    int extraRec = 0;       // record of the extra match in `extra`
    int detailsRec = 0;     // record of the match's `details` row
    QString cT1, cT2;       // home and away team name
    QString score1, score2; // stored full-time score (trimmed)
    QString half1, half2;   // stored half-time score (trimmed)
    QString kickoffDefault; // the home team's usual kick-off (empty for an extra match)
    int uitslagen = 1;      // result mode of the league
    bool scheduleOn = false;
    int roundMax = 0;
    int homeClub = 0, awayClub = 0;  // records in `clubs`, 0 when not found
    int colour1 = kDefaultHome, colour2 = kDefaultAway;  // header swatches
    int kleur1 = 0, kleur2 = 0;                         // row colours (lightened)
    QString stadion, adres, plaats;                     // home club's location lines
    bool refereeAdded = false;  // the opening added the match's referee to the register
    QString spelersOrder, dregOrder;  // the orders the two tables had before the opening

    bool isExtra() const { return schemadeel == kExtraMatch; }
    bool secondPart() const { return schemadeel == 2; }
};

// --- Team colours -----------------------------------------------------------------------------
struct ClubColours {
    bool found = false;
    int kleur1 = 0, kleur2 = 0;
};
// The colour rule: the two swatch colours from the home and away club's first two colours
// (RGB(240,240,240) is no colour).
QPair<int, int> teamColours(const ClubColours& home, const ClubColours& away);
// `maakkleur`: each of red, green and blue, three times, becomes c + floor((256 - c) / 4).
int maakkleur(int colour);

// --- Opening ----------------------------------------------------------------------------------
// The data steps of the window's opening, in their order: the league's settings (round limit,
// result mode), the two sides (names, scores, half-time, kick-off default), the clubs and the
// colour rule, the players put in name order and filtered to the two clubs (active), the match's `details` row found or appended (an empty kick-off taking
// the usual one), and the referee looked up (an unknown one is added with a message).
// Expects competities on the league, sfile open, and for 9 `extra` on the extra match.
Match openMatch(Database& db, int nSchemadeel);

// Closing: the running scores of the match's events are recomputed, the filters on `dreg`,
// `spelers`, `detailsspe`, `media` and `arbiters` are removed (their orders put back), and an
// extra match takes the match's date into `datum` of `extra`.
void closeMatch(Database& db, const Match& m);

// --- The details row ----------------------------------------------------------------------------
// The value of a field of the match's row.
QVariant value(Database& db, const Match& m, const QString& field);
// Stores a field of the match's row.
void store(Database& db, const Match& m, const QString& field, const QVariant& v);

// The range a number control allows, within what its field can hold: minute 0..999, added
// minutes 0..99, round 0..roundMax, temperature -50..50, and so on.
struct Range {
    int min = 0, max = 0;
};
// The largest and smallest whole number a numeric field of `table` can hold.
Range fieldRange(Database& db, const QString& table, const QString& field);
Range clamp(Range wanted, Range field);
// Reads a typed whole number and checks it against the range; otherwise the refusal is shown
// ("Enter a whole number from %1 to %2.", title "Error") and nothing is returned.
std::optional<int> checkNumber(Database& db, const QString& text, Range r);

// The kick-off as the box shows it ("hh:mm" from "hhmm") and as it is stored (the digits).
QString kickoffShown(const QString& stored);
QString kickoffStored(const QString& shown);

// --- Half-time ----------------------------------------------------------------------------------
// Writes the two half-time values, encoded by the result mode, into the match's half-time fields.
void saveHalfTime(Database& db, Match& m, double home, double away);
void deleteHalfTime(Database& db, Match& m);
bool halfTimeComplete(const Match& m);

// --- Kick-off default ----------------------------------------------------------------------------
// Stores the kick-off as the home team's usual one and in every scheduled home match of it.
// Nothing for an extra match (returns false).
bool setKickoffDefault(Database& db, Match& m, const QString& aanvang);

// --- Particularity -------------------------------------------------------------------------------
// What the edit button puts into the box for the code picked in the lookup list: nothing for an
// empty pick; the code when the box is empty or holds it; else after "Veld overschrijven?" Yes.
std::optional<QString> particularity(Database& db, const QString& box, const QString& picked);

// --- Weather ---------------------------------------------------------------------------------
// The English keys of the weather list, positions 0..8.
QStringList weatherItems();
// The program picture of a weather code 1..8; empty for 0.
QString weatherPicture(int weer);

// --- Referee ----------------------------------------------------------------------------------
enum class Activity { Active, Inactive, Both };
bool passes(Activity a, int actief);
// The names of `arbiters` in name order under the activity filter.
QStringList referees(Database& db, Activity a);
// The referee photo by the person-photo rule; the placeholder for an empty name.
QString refereePhoto(Database& db, const QString& name);

// The managers of a team (`trainers` whose club is the team's name, case ignored) in name order
// under the activity filter: `curtrain1` for the home team, `curtrain2` for the away team.
QStringList managers(Database& db, const QString& team, Activity a);

// The "Add referee" panel's OK, through the register's one add (persons::addPerson) in the
// panel's words: nothing for an empty name; a referee of that name (case ignored), active or not,
// is not added again: an active one is refused with "Deze scheidsrechter bestaat al!", an
// inactive one is offered for activation. Otherwise a referee row is appended with the activity
// of the panel's box. On Added and Activated the referee becomes the match's referee.
persons::AddResult addReferee(Database& db, const Match& m, const QString& name, bool active);

}  // namespace matchdetail
