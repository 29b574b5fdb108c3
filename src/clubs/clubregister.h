#pragma once
// The club register `clubs`: adding clubs by name or for the teams of the open league, deleting
// them, and taking over another user's club file (.c_4, the layout of data/personfile.h).

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

namespace clubregister {

// RGB(240,240,240): a colour field that holds no colour.
inline constexpr int kNoColour = 240 + 256 * 240 + 65536 * 240;

// The clubs in the order of `clubnaam`, deleted ones left out: their record numbers and names
// (trimmed), as the chooser lists them.
struct Choice {
    int recNo = 0;
    QString naam;
};
QList<Choice> chooser(Database& db);

// Adds a club by a typed name: the trimmed name, cut to its first 30 characters, unless a club of
// that name (compared lower-cased) is there. Returns the record of the new or existing club, 0
// for an empty name; `added` says whether a record was made.
int addClub(Database& db, const QString& name, bool* added = nullptr);
// Adds a club for every team of the open league (`sfile`, in team-number order) whose trimmed
// name is no club's name. Returns how many were added.
int addLeagueClubs(Database& db);
void deleteClub(Database& db, int recNo);
void deleteAllClubs(Database& db);

// --- The club file ------------------------------------------------------------------------
// One club line: the key (the first 30 characters lower-cased, trailing blanks ignored) and the
// values it gives, by field; `opgericht` only when its date is valid, a colour only when the
// line reaches its column.
struct Entry {
    QString key;
    QList<QPair<QString, QVariant>> fields;
};
struct File {
    bool valid = false;  // the first line is the header word
    QList<Entry> entries;
};
File read(const QByteArray& data);

struct Summary {
    bool imported = false;   // a valid file was read
    int written = 0;         // clubs added or overwritten
    bool overwrite = false;  // "Overwrite all existing clubs?" was answered Yes
};
// Adds the clubs of the file; existing ones are overwritten after the question (asked once, at the
// first club found) was answered Yes, else left as they are and not counted. A new club gets 0
// for each colour its line does not reach.
Summary apply(Database& db, const QList<Entry>& entries);
QString summaryText(Database& db, const Summary& s);
// The Import button: the file dialog (*.c_4), the check, the import and its summary. A file that
// is not a club file (or cannot be read) gives "This file is invalid!" and changes nothing.
Summary importFile(Database& db);

}  // namespace clubregister
