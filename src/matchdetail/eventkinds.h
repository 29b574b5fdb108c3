#pragma once
// The event kinds as the dialog `detonderh` keeps them: the eight records of `srtdet` by their
// physical number, how often each kind was entered and in which leagues (`detcur`), the checks
// and the normalised names written on confirming, and the pictures of the free kinds G and H.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class Database;

namespace eventkinds {

inline constexpr int kKinds = 8;

// One record of `srtdet` (rows 1..8 are records 1..8, whatever the table's order and filter).
struct Kind {
    int rec = 0;
    QString letter;   // srtnr: A B C E F D G H
    QString srtoms;   // singular, trailing blanks cut
    QString srtomsmv; // plural
    QString srtpic;   // G and H: the stored picture, empty for the default
};
std::array<Kind, kKinds> readKinds(Database& db);

// The fixed picture of rows 1..6 and the default picture of G and H, by row (0..7).
QString rowPicture(int row);

// One distinct pair of kind letter and league among all events (`detcur`), with the league's
// name (empty when the league is in neither list).
struct Usage {
    QString soort;
    int competitie = 0;
    QString compnaam;
};
struct Counts {
    std::array<int, kKinds> byLetter{};  // A..H
    std::vector<Usage> detcur;           // by league name, then letter
};
// Counts the events of every league (deleted ones left out) and names their leagues from both
// lists, the open one first (the list, its pointer and `sfile` stay as they are).
Counts useCounts(Database& db);
// The count shown in a row: the count of that row's letter.
int countOf(const Counts& c, const QString& letter);
// The league names where a kind was used, in the order of `detcur`.
QStringList leaguesOf(const Counts& c, const QString& letter);

// Trimmed, lower case, then the first character upper case ("RED CARD" -> "Red card").
QString normalise(const QString& name);

// The picture a G or H button shows for its stored picture: the stored file when it exists, else
// the kind's default picture (row 6 or 7).
QString pictureShown(Database& db, int row, const QString& srtpic);
// A picture chosen for G or H, in its stored form (relative to the working folder); nothing for
// a cancelled dialog, and nothing after "Unable to load image.", "The path is too long." and "Move
// the file to another folder." (stop icon, title "Error") for a path over 100 characters.
std::optional<QString> choosePicture(Database& db, const QString& chosen);

// Confirming: the singular and plural of rows 1..6 must hold at least 2 characters (trimmed);
// otherwise "Minimum lengte eerste 6 velden is 2 karakters!" (stop icon, title "Fout") and
// nothing is stored. Then every name is normalised and written into records 1..8, and the
// pictures of G and H (empty: the default) into records 7 and 8.
struct Names {
    std::array<QString, kKinds> singular, plural;
    QString pictureG, pictureH;  // stored forms
};
bool confirm(Database& db, const Names& names);

}  // namespace eventkinds
