#pragma once
// The files attached to one match (`media`) as the match-detail window's "Media" page keeps
// them: the rows of the match, adding a file (its stored path at most 100 characters, each file
// once per match), the description, deleting, and finding the file of a stored path. Rows are
// read through the match-key tags, so the table is neither moved nor filtered.
//
// The stored path `bestand` keeps its case; a path stored in lower case by an older edition is
// still found, since the look-up ignores case where the exact path does not exist. The linked
// object `olebest` stays empty: the stored path is what is shown and opened.
#include "matchdetail/matchdetail.h"

#include <QString>

#include <vector>

class Database;

namespace matchmedia {

using matchdetail::Match;

struct Row {
    int rec = 0;
    QString bestand;    // the stored path, trailing blanks cut
    QString omschrijv;  // the description
};

// The match's rows in the order they were added.
std::vector<Row> rows(Database& db, const Match& m);

enum class Added { Nothing, Added, TooLong, Duplicate };
struct AddResult {
    Added result = Added::Nothing;
    int rec = 0;
};
// "Add" with the file chosen in the file dialog (empty: cancelled, nothing happens). The path is
// stored relative to the working folder (or in full when that is shorter, as on another drive).
// Longer than 100 characters: "Unable to load file.", "The path is too long." and "Move the image
// to another folder." (stop icon, title "Error"). Already attached to the match, compared without
// regard to case or separators: "File already exists!" (no icon, no title). Otherwise a row with
// the path and an empty description.
AddResult addFile(Database& db, const Match& m, const QString& chosen);

// The description typed in the grid (at most 100 characters).
void setDescription(Database& db, int rec, const QString& text);
// "Delete": the row goes at once when it belongs to the match.
bool deleteRow(Database& db, const Match& m, int rec);

// The file a stored path names, taken against the working folder: the exact path when it exists,
// else the path whose every part matches without regard to case; empty when there is none
// ("File not found!").
QString fileOf(const Database& db, const QString& bestand);
// A path with each part matched without regard to case where the exact part does not exist;
// empty when a part is missing.
QString findNoCase(const QString& path);
// Whether Qt's image readers show the file (bmp, gif, png, jpg and the like).
bool isPicture(const QString& file);

}  // namespace matchmedia
