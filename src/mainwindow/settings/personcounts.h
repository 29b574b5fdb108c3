#pragma once
// The event-kind captions and pictures of the main window's pages, the counts of the Persons
// sub-page's three lists and the photo of its current player.
#include <QString>

#include <array>

class Database;

// What `knoppen` puts on the controls that stand for the eight event kinds.
struct EventKindButtons {
    // Captions of the History page's ranking buttons of kinds 1..8 (index 0..7): the trimmed
    // plural names of the `srtdet` records 1..8, shown as stored (not translated).
    std::array<QString, 8> captions;
    // Kinds G (record 7) and H (record 8): the kind's own picture when its file exists, else the
    // program's extra1.bmp / extra2.bmp; and whether the kind has a name. A kind without one has
    // its History button disabled (still shown) and its Persons and Statistics controls hidden.
    QString pictureG;
    QString pictureH;
    bool inUseG = false;
    bool inUseH = false;

    // The picture of a column that stands for an event kind: kind G's or H's as above for
    // 'G' and 'H', else the program's own picture `own`.
    QString picture(const Database& db, char kind, const char* own) const;
};
EventKindButtons knoppen(Database& db);

// The number of persons each list of the Persons sub-page shows: with a filter set on the
// table, the rows that pass it; without one, the rows with a name. Deleted rows never count.
// A pointer past the last row is moved to the first row; with a count above 0 the pointer ends
// on the row it stood on, with 0 it stays where it is.
int telspelers(Database& db);
int telscheids(Database& db);
int teltrainers(Database& db);
// The counter's text: digits without blanks.
QString countText(int count);

// The photo of the `spelers` row under the pointer, the first that exists of: its stored photo
// `foto`; the league's photo folder `fotopad` (initfile on the league's row, set by the caller)
// + club folder + "/" + name + ".jpg"; the data folder's teams/<club folder>/<name>.jpg; the
// program's images/foto.gif. The club folder is the trimmed club with / \ : * ? < > | and "
// each turned into "_". File and folder names are matched without regard to case.
QString toonfoto(Database& db);
// The club folder of a club name, as above.
QString clubFolder(const QString& club);

// The program's own picture `name` (in the start folder's images folder).
QString programPicture(const Database& db, const QString& name);
