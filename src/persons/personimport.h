#pragma once
// Taking over another user's person file into a register: players from a .c_2 file, referees
// from .c_3, managers from .c_5, in the layouts of the person-file writers (data/personfile.h).
//
// A file is read and checked whole before anything is written: a wrong header word, or a line
// that holds a control character (a damaged or foreign file), refuses it with nothing changed.
#include "persons/persons.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class Database;

namespace personimport {

// One person of a file: the key by which an existing row is recognised (lower case, the name
// padded to 30, players and managers the club padded to 30 before it), and the fields a new
// row gets and an existing row is overwritten with.
struct Entry {
    QString key;
    QList<QPair<QString, QVariant>> fields;
    // Referees: `actief` 1 only for a new row; an overwritten row keeps its own.
    bool activeOnlyWhenNew = false;
};

struct File {
    bool valid = false;
    QList<Entry> entries;
};
// Reads a whole file of the register's kind.
File read(persons::Register r, const QByteArray& data);

struct Summary {
    bool imported = false;    // a valid file was chosen and read
    bool refused = false;     // the chosen file was refused: nothing changed, the view neither
    int written = 0;          // rows added or overwritten
    int added = 0;
    bool overwrite = false;   // the overwrite question was answered Yes
};
// Adds the file's persons to the register and overwrites existing ones when the question
// "Overwrite all existing ...?" (asked once, at the first existing person) is answered Yes.
// Afterwards the register's first row is current, in the order of its key.
Summary apply(Database& db, persons::Register r, const QList<Entry>& entries);
// The summary message's text ("No player is added", "One referee is added", "5 managers added
// / overwritten").
QString summaryText(Database& db, persons::Register r, const Summary& s);

// The Import button: the file dialog (the register's extension), the check, the import and its
// summary message. A cancelled dialog or a refused file changes nothing in the register.
Summary importFile(Database& db, persons::Register r);

}  // namespace personimport
