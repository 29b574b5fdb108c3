#pragma once
// The frame of every web page: head (`printheader`), tab-strip script (`jstabheader`) and foot
// (`printfooter`). How much is written follows the style-sheet mode `ssextern` of the
// program-wide settings row: 1 a linked `korvel.css`, 2 (and 0) the style sheet written into the
// page, 3 a fragment without document type, head or body tags.
//
// Pages are written as UTF-8 (which their head declares), lines ending CR LF.
#include <QString>

class Database;
class QIODevice;

// The open output files of the page being written. The page writer creates them, fills this in,
// calls printheader, optionally jstabheader, writes its content, calls printfooter and closes them.
struct PageFiles {
    QIODevice* gnExpFile = nullptr;   // the page
    QIODevice* gnExpFile2 = nullptr;  // its script file, only for a page with match pop-ups
};

// Writes text + CR LF as UTF-8 (a null device is passed over).
void writeLine(QIODevice* f, const QString& text);

// The title line's host: the host name of the maker's web site.
QString makerHost();

// A file beside the page (or below it, folders joined by "/") as the address the page refers to
// it by: percent-encoded, so that a quote, "#" or "%" in a name made from a league name neither
// ends the attribute nor cuts the address short.
QString relativeAddress(const QString& path);

// `afdruk` does not change what is written. `js` is the path of the page's script file, or
// empty for a page without pop-ups; the page links it by its bare file name in lower case (as a
// relative address), and the pop-up function `details` goes into gnExpFile2. Leaves `initfile` on
// its program-wide row.
void printheader(Database& db, const PageFiles& files, int afdruk = 0, const QString& js = QString());
void printfooter(Database& db, const PageFiles& files, int afdruk = 0);
// The script that switches tab strips, into gnExpFile.
void jstabheader(Database& db, const PageFiles& files);
