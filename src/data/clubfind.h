#pragma once
// The rule that ties a team to its club in `clubs`: by name only.
#include <QString>
#include <QStringList>

class Database;

namespace club {

// When a team's club may be looked up by the team's name without its last word: the Results
// page's club panel does so only for a name that ends in a digit ("Ajax 2"), the match-detail
// window and the club web-site look-up for every name of more than one word ("AZ Alkmaar").
enum class Shorter { EndingInDigit, Always };

// The keys a team's club is looked up by, in the order they are tried: the trimmed name with a
// trailing correction mark " (*)" cut off, lower-cased; then, as `shorter` allows and for a name
// that holds a blank, that name up to its last blank. Empty for an empty name.
QStringList lookupKeys(const QString& team, Shorter shorter);

// The record number in `clubs` of a team's club: the first key of lookupKeys() that a club has;
// 0 when none. The table's order and current row stay as they were.
int find(Database& db, const QString& team, Shorter shorter = Shorter::EndingInDigit);

}  // namespace club
