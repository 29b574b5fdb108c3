#pragma once
// The run context: the open tables by name and slot, and the program's global variables.
// Created at start-up and passed by reference to every window and procedure that needs it;
// a test builds one over a temporary data folder.

#include "platform/dbf/dbf.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace os { class FolderLock; }

class Prompter;
class FileChooser;
class Shell;
class Clock;
class Progress;
struct FtpServices;

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // --- Open tables -------------------------------------------------------------------
    // Opens (or replaces) the table open under `name` in `slot` (1..22, 0 for none). A table
    // open under another name in the same slot is closed first, as opening into a slot does.
    dbf::Table& openTable(const QString& name, const QString& filePath, int slot = 0,
                          dbf::OpenMode mode = dbf::OpenMode::Shared);
    // Puts an already open table (a file or a cursor) under `name`.
    dbf::Table& putTable(const QString& name, std::unique_ptr<dbf::Table> table, int slot = 0);
    void closeTable(const QString& name);
    void closeAll();
    bool isOpen(const QString& name) const;
    // A number that tells one opening under `name` from every other in this database (0 when
    // none is open): a table closed and opened again gets a new one, even where the new table
    // lands at the old one's address.
    quint64 openSerial(const QString& name) const;
    // The table open under `name` (case-insensitive); throws dbf::Error when none is.
    dbf::Table& table(const QString& name) const;
    dbf::Table& slot(int n) const;
    QStringList openNames() const;

    // Shorthands for the tables every screen uses.
    dbf::Table& competities() const { return table(QStringLiteral("competities")); }
    dbf::Table& sfile() const { return table(QStringLiteral("sfile")); }
    dbf::Table& details() const { return table(QStringLiteral("details")); }
    dbf::Table& dreg() const { return table(QStringLiteral("dreg")); }
    dbf::Table& initfile() const { return table(QStringLiteral("initfile")); }

    // Path of a table file in the data folder: dbpad + "/" + name + ".dbf".
    QString tablePath(const QString& fileName) const;

    // --- Settings rows of `initfile` --------------------------------------------------------
    // Each is an exact seek on `competitie` in the order `initidx`: no other row ever stands in
    // for a missing one. The start-up adds the program-wide row when it is missing.
    // `initfile` on the program-wide row (competitie 0). False when there is none: the table
    // then stands at its end, on no row.
    bool goProgramRow() const;
    // The same, returning `initfile`; throws dbf::Error when the row is missing, so nothing is
    // read from or written into another row.
    dbf::Table& programRow() const;
    // The record number of the program-wide row (`initfile` then stands on it); 0 when missing.
    int programRecNo() const;
    // `initfile` on the settings row of league `leagueId`. False when it has none, and for an id
    // of 0 or below (the program-wide row is never a league's).
    bool goLeagueRow(int leagueId) const;
    // The record number of that row, 0 when there is none; `initfile` keeps its pointer and order.
    int leagueRecNo(int leagueId) const;
    // The id `nId` of the current row of `competities`; 0 when the list is not open, is empty or
    // stands on no row.
    int currentLeagueId() const;

    // The program's "today", from the clock service (the system date when there is none).
    QDate today() const;

    // --- Global variables ----------------------------------------------------------------
    QString startDir;            // folder of the program (seed files, pictures)
    QString dbpad;               // data folder
    int mijntaal = 0;            // 0 English, 1 the user's language
    bool bArchief = false;       // the archive list is open as `competities`
    int nAantalTeams = 0;        // number of teams of the open league
    int xRow = 0;                // selected cell of the results matrix: home team / extra match number
    int xCol = 0;                // away team number, 0 for an extra match
    QStringList aBestanden;      // files to upload
    bool newcomp = false;        // the new-league dialog created a league
    bool extrascherm = false;    // the Results page's next activation shows the extra-match list
    bool bZoekdatum = false;     // the League Table's next activation keeps "Up to date"
    QStringList aPeriode;        // period winners of the total table, each with and without " (*)"
    QString updir;               // remote folder of the FTP procedures
    QString listpat;             // download pattern
    int delfile = 0;             // delete fetched *.out files after a download
    bool noShutdown = false;     // a close request is ignored while set
    // The program's date format (QDate::toString form), from `datumvorm` at start:
    // "dd/MM/yyyy", "yyyy/MM/dd" or "MM/dd/yyyy"; year-month-day until the settings are read.
    QString dateFormat = QStringLiteral("yyyy/MM/dd");

    // The lock on the data folder, taken before any table of it is opened and held for the run.
    std::unique_ptr<os::FolderLock> folderLock;

    // The main window's rebuild after the current league changed (league list switch, import,
    // clone, delete, ...). Set by the main window; empty while there is none.
    std::function<void()> rebuild;

    // --- Outside services (owned elsewhere; may be null in logic tests that need none) ----
    Prompter* prompter = nullptr;
    FileChooser* chooser = nullptr;
    Shell* shell = nullptr;
    Clock* clock = nullptr;
    Progress* progress = nullptr;  // the progress-bar window of long loops (data/progress.h)
    FtpServices* ftp = nullptr;  // FTP client, password store, progress window (data/ftpaccount.h)

private:
    struct Entry {
        std::unique_ptr<dbf::Table> table;
        int slot = 0;
        quint64 serial = 0;
    };
    std::map<QString, Entry> m_tables;  // key: lower-cased open name
    quint64 m_lastSerial = 0;
};
