#pragma once
// The order of the leagues of the open list (`volgorde`): its entries, the two sorts and the
// rewrite of the list's rows in the new order.

#include <QList>
#include <QString>

class Database;

namespace leagueorder {

struct Entry {
    QString name;  // cNaam
    int id = 0;    // nId
    // The entry as the list shows it: the name padded to 60 characters, 30 blanks, the id.
    QString text() const;
    bool operator==(const Entry&) const = default;
};

// The rows of the open list in their order.
QList<Entry> entries(Database& db);

// The entries in ascending or descending order of their texts, compared by character code
// (Windows-1252; capitals before small letters).
QList<Entry> ascending(QList<Entry> list);
QList<Entry> descending(QList<Entry> list);

// Rewrites the list's rows in place: row i gets the name and id of entry i. The number of rows
// does not change (a list of another length is refused: false).
bool store(Database& db, const QList<Entry>& order);

// Puts the open list's pointer on the first row whose name is `orignaam` (case counting,
// trailing blanks ignored); a list without rows is left alone.
void keepCurrent(Database& db, const QString& orignaam);

}  // namespace leagueorder
