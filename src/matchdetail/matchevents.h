#pragma once
// The events of one match (`dreg`) and the players of its two clubs (`spelers`) as the
// match-detail window's "Goals / cards" page keeps them: the player list with its filter, the
// side of a new or changed event, adding, changing and deleting events, and the quick addition
// of a player to one of the two clubs.
#include "matchdetail/matchdetail.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class Database;

namespace matchevents {

using matchdetail::Activity;
using matchdetail::Match;

// --- Players ----------------------------------------------------------------------------------
struct Player {
    int rec = 0;
    QString naam;  // trimmed
    QString club;  // trimmed
    int actief = 0;
};
// `spelers` in name order (tag spelnaam), filtered to the players whose club, trimmed and
// lower-cased, is one of the two teams' lower-cased names and whose activity passes.
void filterPlayers(Database& db, const Match& m, Activity a);
// The players the filter shows, in name order.
QList<Player> listedPlayers(Database& db);

// --- Events -------------------------------------------------------------------------------------
// Removes the filter of `spelers` and puts back the orders `spelers` and `dreg` had before the
// opening. (`dreg` itself is never filtered: a match's events are read through the match-key tag,
// which finds them at once, where a filter would have every skip pass over all other matches.)
void releaseFilters(Database& db, const Match& m);

struct Event {
    int rec = 0;
    int minuut = 0;
    int minuutbles = 0;
    QString soort;     // trimmed letter
    QString speler;    // trimmed
    int thuisuit = 0;
    QString doelpunt;  // trimmed
};
// The match's events in time order: minute, added minutes, then as entered.
std::vector<Event> events(Database& db, const Match& m);

// The named kinds of `srtdet` in letter order: the letter and the singular name.
struct Kind {
    QString letter;
    QString name;
};
QList<Kind> kinds(Database& db);

// The side of a new event ("Add") for the chosen player name: more than one listed player of
// that name at the home or away club (case ignored) asks which side is meant; otherwise the first
// listed player of that name decides (2 at the away club, else 1).
int sideForAdd(Database& db, const Match& m, const QList<Player>& listed, const QString& name);
// The side after a row's player is changed in the list, comparing names and clubs exactly; the
// side `current` stays when no listed player has that name.
int sideForChange(Database& db, const Match& m, const QList<Player>& listed, const QString& name, int current);

// "Add": refuses with "You must fill every field" when no kind or no player is chosen; otherwise
// appends the event at `minute` with added minutes 0 and returns its record number.
std::optional<int> addEvent(Database& db, const Match& m, const QList<Player>& listed, int minute,
                            const QString& letter, const QString& player);
// Appends one event of the match with key (competitie, team1, team2) to `dreg`, its running
// score left empty; returns its record number.
int appendEvent(Database& db, int competitie, int team1, int team2, const Event& e);
// The values appendEvent writes, for appending many events at once (dbf::Table::appendRows).
QList<QPair<QString, QVariant>> eventValues(int competitie, int team1, int team2, const Event& e);
void deleteEvent(Database& db, int rec);
// A changed cell of an event: minute, added minutes (checked against what the field holds; a
// refused number shows its message and changes nothing), kind letter or player (with its side).
bool setMinute(Database& db, int rec, const QString& typed);
bool setAddedMinutes(Database& db, int rec, const QString& typed);
void setKind(Database& db, int rec, const QString& letter);
void setPlayer(Database& db, const Match& m, const QList<Player>& listed, int rec, const QString& player);

// The picture of an event kind's letter: A to F the program's own, G and H the given pictures
// (the kinds' own or their defaults); an empty or unknown letter shows A's.
QString kindPicture(const Database& db, const QString& letter, const QString& pictureG, const QString& pictureH);

// The photo of a listed player (the person-photo rule), the placeholder for none.
QString playerPhoto(Database& db, const Match& m, const QString& name);

// --- The "Add player" panel ------------------------------------------------------------------
// OK of the panel, through the register's one add (persons::addPerson) in the panel's words.
// Nothing for an empty name. A player of that name (case ignored) already at the chosen team is
// refused ("Player already exists."), or, when inactive, offered for activation. Every player of
// that name at another club is asked about in name order (Yes, No, Cancel); all questions come
// first: Cancel changes nothing, otherwise the new row takes the fields of the last one answered
// Yes, then its name, club, an empty photo and the activity, and the rows answered Yes are
// deleted. The order of `spelers` (the player list's) stays.
persons::AddResult addPlayer(Database& db, const QString& name, const QString& team, bool active);

}  // namespace matchevents
