#pragma once
// Publishing the results-input page: the window's settings file `ftpup.ini`, the four files
// written for the page (`settings.php`, `input.kvl`, `referees.kvl`, `players.kvl`), the page
// password, and the upload of those files with the program's own page script into the remote
// folder `ftpdir2`.
//
// The page password is never written in clear: the page gets a salted bcrypt hash, the password
// itself lives in the secret store, and `ftpup.ini` keeps only a marker.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

namespace onlineinput {

// Input modes of the referee and the player fields.
constexpr int kFromList = 1;
constexpr int kManually = 2;
constexpr int kBoth = 3;

// League choice.
constexpr int kCurrentLeague = 1;
constexpr int kAllLeagues = 2;
constexpr int kSelection = 3;
constexpr int kFreeSelection = 4;

// The Upload page's controls, as `ftpup.ini` keeps them.
struct UploadOptions {
    int keuze = kCurrentLeague;   // line 1
    QString woorden;              // line 2
    int scheidsMode = kFromList;  // line 3
    int spelerMode = kFromList;   // line 4
    bool datum = false;           // line 5 "Date"
    bool tijd = false;            // line 6 "Starttime"
    bool scheids = false;         // line 7 "Referee"
    bool verslag = false;         // line 8 "Matchreport"
    bool doelpunten = false;      // line 9 "Goals and cards"
    bool mijnTeams = false;       // line 10 "My teams only"
    QString passwordLine;         // line 11: the marker, empty, or an old password in clear
    bool rust = false;            // line 13 "Halftime"
    int enOf = 1;                 // line 14: 1 And, 2 Or
};

QString ftpFolder(const Database& db);
QString ftpupPath(const Database& db);
// Reads the file; without it the defaults above.
UploadOptions readFtpup(const QString& path);
// Writes the 14 lines (CR LF); line 12 is always 1, since the page's password is always hashed.
bool writeFtpup(const QString& path, const UploadOptions& o);

// --- The page password -------------------------------------------------------------------
// What line 11 holds while the password is in the secret store.
QString pagePasswordMarker();
// The password of line 11: from the store for the marker, the line itself for a password in
// clear (an older file), empty for an empty line.
QString pagePassword(Database& db, const QString& line11);
// Stores the password and gives the text for line 11 (the marker, or empty for no password).
// False when the store could not take it.
bool storePagePassword(Database& db, const QString& password, QString* line11);
// A salted bcrypt hash ("$2y$10$..."), as PHP's password_verify checks it; empty when the
// system cannot make one. bcrypt reads at most the first 72 bytes.
QByteArray pageHash(const QString& password);

// --- The files ---------------------------------------------------------------------------
// The text of a PHP single-quoted string: backslash and apostrophe escaped, line ends left out.
QString phpQuoted(const QString& text);
// A name as a field of a .kvl line: trimmed, without "|", CR or LF.
QString kvlField(const QString& text);

// `settings.php`, 49 lines, Windows-1252, CR LF; `$beveiligen` holds `hash`.
QByteArray settingsPhp(Database& db, const UploadOptions& o, const QByteArray& hash);

struct League {
    int nId = 0;
    QString cNaam;
};
// The chosen leagues of the open list, in list order. `currentRec` is the list's row when
// "Upload" was pressed.
QList<League> chosenLeagues(Database& db, const UploadOptions& o, const QStringList& freeIds, int currentRec);
// `input.kvl`: the matches of the leagues still without a result. Leaves `competities` on its
// row and the current league's table open as `sfile`.
QByteArray inputKvl(Database& db, const UploadOptions& o, const QList<League>& leagues);
QByteArray refereesKvl(Database& db);
QByteArray playersKvl(Database& db);

// --- Upload ------------------------------------------------------------------------------
// The files of the upload, in their order, as names in the "ftp" folder.
QStringList uploadNames();

struct UploadResult {
    bool written = false;   // every file was written
    bool sent = false;      // and the upload sent every one of them
};
// "Upload": an empty password is refused unless the user confirms an open page; writes the
// files (each through a temporary file), copies the program's own page script beside them,
// uploads them all and, only when every one was sent, stores today in `lastupload`. Any write
// failure is reported and nothing is sent.
UploadResult upload(Database& db, const UploadOptions& o, const QString& password, const QStringList& freeIds);

// "Last upload": the date in the program's format or "Never".
QString lastUploadText(Database& db);

}  // namespace onlineinput
