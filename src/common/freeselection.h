#pragma once
// The free selection of leagues, kept in `freeselection.ini` in the data folder: line 1 holds
// the id of each selected league followed by one blank, then CR LF.
#include <QList>
#include <QString>
#include <QStringList>

class Database;

QString freeSelectionPath(const Database& db);
// The ids of the file's first line: every run of digits ended by a character that is not a
// digit, as decimal text. A missing file gives none.
QStringList readFreeSelection(const QString& path);
bool inFreeSelection(const QStringList& ids, int nId);
// Replaces the file; false when it can't be written.
bool writeFreeSelection(const QString& path, const QList<int>& ids);

// The league choice of the publishing windows (web pages, online input, weekly schedule), tested
// on each row of the open league list in list order: 1 the row `currentRec`, 2 every row, 3 the
// rows whose name holds every blank-separated word of `woorden` (`enOf` 1) or at least one
// (`enOf` 2), case ignored (no words: none), 4 the rows whose id is in `atmparray`.
struct ChosenLeague {
    int rec = 0;      // its record in the open list
    int nId = 0;
    QString cNaam;    // trailing blanks cut
};
QList<ChosenLeague> chooseLeagues(const Database& db, int keuze, const QString& woorden, int enOf,
                                  const QStringList& atmparray, int currentRec);
