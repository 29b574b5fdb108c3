#pragma once
// Changing match dates (`wijzigdata`): one date replaced by another in the match rows of the
// current league, of every league of the open list, of the leagues whose name holds a text, or
// of the free selection of leagues; optionally with a particularity code for the moved matches.

#include <QDate>
#include <QString>
#include <QStringList>

class Database;

namespace matchdates {

enum class Choice { CurrentLeague, AllLeagues, Selection, FreeSelection };

// `haalcomps`: the ids of the stored free selection (`freeselection.ini`), as texts of digits.
QStringList haalcomps(Database& db);

struct Request {
    QDate oldDate;
    QDate newDate;
    bool changeParticularities = false;
    QString particularity;
    Choice choice = Choice::CurrentLeague;
    QString selection;       // the name text of the "Selection" option
    QStringList atmparray;   // the free selection's ids
};

// The two date boxes read in the program's date format. False after the message when either
// box is empty or holds no valid date; the dialog then stays open.
bool readDates(Database& db, const QString& oldText, const QString& newText, Request& r);

// The ids of the leagues of the open list that the request chooses, in list order.
QList<int> chosenLeagues(Database& db, const Request& r);

// Moves the matches; returns the number of match rows changed. The open list stays on the
// league that was current.
int apply(Database& db, const Request& r);

}  // namespace matchdates
