#pragma once
// The team aliases: one row of `aliassen` per team known under several names, `naam1` the name
// that reports put the row's names together under. Every change is written into the table at
// once; the table stays open for the whole run, in the order of `aliasidx` (on `naam1`).
#include <QString>

class Database;
namespace dbf { class Table; }

namespace aliases {

inline constexpr int kNames = 5;

dbf::Table& table(Database& db);
// The field of name column 0..4 ("naam1".."naam5").
QString nameField(int column);

// Appends a row whose first name is the translated "new" and whose other names are empty;
// returns its record number.
int add(Database& db);
// Stores a name typed into column 0..4 of record `rec` (cut to the field's 30 characters).
void setName(Database& db, int rec, int column, const QString& name);
// Asks "Verwijder <first name>?" under "Zeker weten" (Yes the default; both untranslated) and on
// Yes marks the row deleted. Returns whether it was deleted.
bool remove(Database& db, int rec);

}  // namespace aliases
