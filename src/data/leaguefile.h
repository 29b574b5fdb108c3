#pragma once
// League files (.c_1): one league whole (rules, teams with their results, matches with their
// reports, events, line-ups, the hand-entered table, extra matches and the league information)
// as fixed-column Windows-1252 text. The writer writes the tag "com310"; the reader also takes
// "com201", "com210" and "lopend".
//
// `export` is a C++ keyword, so the writer and the reader are called exportLeague and
// importLeague.

#include <QString>

class Database;

// The file name of a league: the name trimmed, each blank turned into "_" and each of
// / \ : * ? < > | and the double quote into "-", followed by ".c_1".
QString leagueFileName(const QString& cNaam);

// Writes the current league (the row under the pointer of `competities`, its settings row in
// `initfile`, its team table open as `sfile`). kloon 0 asks for the file; 1 writes the clone file
// kloon.c_1 in the data folder; 2 writes into the folder odir under the league's file name.
// Leaves `initfile` on the league's settings row.
void exportLeague(Database& db, int kloon = 0, const QString& odir = QString());

// Exports every league of the open list into one chosen folder. Two leagues whose names give
// the same file name are written as "Name.c_1" and "Name (2).c_1".
void exportall(Database& db);

// Reads a league file into a new league, which becomes the current league. kloon 0 asks for the
// file; 1 reads the clone file; 2 reads cfile. The whole file is checked before anything is
// written; a bad file is refused with a message and changes nothing. Returns true when a league
// was added.
bool importLeague(Database& db, int kloon = 0, const QString& cfile = QString());

// Clones the current league: its rules, teams and match schedule, nothing that was played.
void klooncomp(Database& db);
