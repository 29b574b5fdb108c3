#pragma once
// One walk over both league lists: the leagues of the list open as `competities`, in list order,
// then those of the other list, each league's team table opened read-only beside the current one.
// Whatever happens during the walk, an exception included, the open list, its pointer, the
// current league's table `sfile` and `nAantalTeams` are as they were afterwards (ListGuard).
//
//   leaguewalk::walk(db, [&](const leaguewalk::League& l, const dbf::Table& teams) {
//       ...            // read the league's teams and results; return false to stop
//       return true;
//   });
#include "platform/dbf/dbf.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class Database;

namespace leaguewalk {

// Takes note of the open league list (which file, its pointer and order, `bArchief`) and of the
// current league's table (`sfile`: which file, its pointer, whether it was held exclusively, and
// `nAantalTeams`) and puts back on destruction whatever differs then. A list or table that was not
// open is not opened; one that cannot be opened again is left as it is (a destructor throws
// nothing).
class ListGuard {
public:
    explicit ListGuard(Database& db);
    ~ListGuard();
    ListGuard(const ListGuard&) = delete;
    ListGuard& operator=(const ListGuard&) = delete;

    // Puts everything back now (the destructor does it again only for what changed since).
    void restore();

private:
    struct Open {
        bool open = false;
        quint64 serial = 0;  // Database::openSerial: the same opening, not merely the same address
        QString path;
        int recNo = 0;
        bool atEnd = false;
        QString order;
        bool exclusive = false;
    };
    static Open note(const Database& db, const QString& name);
    static void putBack(Database& db, const QString& name, int slot, const Open& was);

    Database& m_db;
    Open m_list;
    Open m_league;
    bool m_bArchief = false;
    int m_nAantalTeams = 0;
};

// One league of either list.
struct League {
    int id = 0;
    QString name;          // cNaam, trailing blanks cut
    bool archived = false; // in the archive (archief.dbf), whichever list is open
    bool openList = false; // in the list open as `competities`
    int listRec = 0;       // its record in its list
};

// The leagues of the open list in list order, then those of the other list in its order. The
// other list's file is read beside the open one; a missing other list adds nothing.
std::vector<League> leagues(Database& db);

// The file of a league's team table in the data folder; empty when it does not exist.
QString leagueTableFile(const Database& db, int id);

// A league's team table opened read-only (shared) beside the current one; null when its file is
// missing, held by another program or damaged (the league is then passed over).
std::unique_ptr<dbf::Table> openLeagueTable(const Database& db, int id);

// Visits every league of leagues(db) in that order with its team table open read-only (shared,
// apart from `sfile`; the current league's records are shared with it). A league whose table is
// missing or cannot be read is passed over. `visit` returns false to end the walk. The open list,
// its pointer and `sfile` are guarded as ListGuard says, also when `visit` throws (the exception
// then goes on to the caller).
void walk(Database& db, const std::function<bool(const League&, const dbf::Table&)>& visit);
// The same, where `accept` is asked first for each league (before its table is opened): a league
// it refuses is passed over unopened.
void walk(Database& db, const std::function<bool(const League&)>& accept,
          const std::function<bool(const League&, const dbf::Table&)>& visit);

}  // namespace leaguewalk
