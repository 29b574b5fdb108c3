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
