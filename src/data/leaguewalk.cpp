/*
 * Collects the leagues of both lists and hands them one by one to a visitor, with each team table
 * opened apart from the program's named tables. The list of leagues is complete before the first
 * visit, so a visitor that moves the open list's pointer does not disturb the order. ListGuard
 * notes the open list and league table beforehand and restores them when the walk ends, by
 * whichever way.
 */
#include "leaguewalk.h"

#include "data/database.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace leaguewalk {

// --- ListGuard ------------------------------------------------------------------------------------

ListGuard::ListGuard(Database& db)
    : m_db(db)
    , m_list(note(db, tabledefs::kLeagueListOpenName))
    , m_league(note(db, tabledefs::kLeagueOpenName))
    , m_bArchief(db.bArchief)
    , m_nAantalTeams(db.nAantalTeams)
{
}

ListGuard::~ListGuard()
{
    restore();
}

ListGuard::Open ListGuard::note(const Database& db, const QString& name)
{
    Open o;
    if (!db.isOpen(name))
        return o;
    const dbf::Table& t = db.table(name);
    o.open = true;
    o.serial = db.openSerial(name);
    o.path = t.path();
    o.recNo = t.recNo();
    // An empty table is not noted as being at its end, since there is no position to return to.
    o.atEnd = t.recCount() > 0 && t.eof();
    o.order = t.order();
    o.exclusive = t.isExclusive();
    return o;
}

void ListGuard::putBack(Database& db, const QString& name, int slot, const Open& was)
{
    if (!was.open)
        return;
    try {
        // An equal serial means the table was not reopened meanwhile, so only its order and
        // pointer can need putting back.
        const bool same = db.openSerial(name) == was.serial;
        if (!same) {
            if (was.path.isEmpty())
                return;  // a temporary table cannot be opened again
            try {
                db.openTable(name, was.path, slot,
                             was.exclusive ? dbf::OpenMode::Exclusive : dbf::OpenMode::Shared);
            } catch (const dbf::Error&) {
                // A table held exclusively before may no longer be available that way, so a shared
                // opening is tried next. For a table that was shared, a second identical try would
                // gain nothing.
                if (!was.exclusive)
                    throw;
                db.openTable(name, was.path, slot, dbf::OpenMode::Shared);
            }
        }
        dbf::Table& t = db.table(name);
        // The order comes back before the pointer, because the bottom of the table depends on it.
        // An order whose tag no longer exists is skipped.
        if (t.order() != was.order && (was.order.isEmpty() || t.hasTag(was.order)))
            t.setOrder(was.order);
        if (t.recCount() == 0)
            return;
        // The end position lies past the last record and has no number to go to, so it is reached
        // by a skip from the bottom. If no record is visible, goBottom may already be at the end
        // and the skip is left out.
        if (was.atEnd) {
            t.goBottom();
            if (!t.eof())
                t.skip();
        } else if (was.recNo >= 1 && was.recNo <= t.recCount()) {
            if (t.recNo() != was.recNo)
                t.go(was.recNo);
        } else {
            // The noted record no longer exists, for example record 12 in a table packed down to
            // 10.
            t.goTop();
        }
    } catch (...) {
        // Nothing more can be done here; the next rebuild of the main window opens them again.
    }
}

void ListGuard::restore()
{
    putBack(m_db, tabledefs::kLeagueListOpenName, tabledefs::kSlotLeagueList, m_list);
    putBack(m_db, tabledefs::kLeagueOpenName, tabledefs::kSlotLeague, m_league);
    m_db.bArchief = m_bArchief;
    m_db.nAantalTeams = m_nAantalTeams;
    // What is open now is what the next restore compares with.
    m_list = note(m_db, tabledefs::kLeagueListOpenName);
    m_league = note(m_db, tabledefs::kLeagueOpenName);
}

// --- The walk -------------------------------------------------------------------------------------

namespace {

void addLeagues(const dbf::Table& list, bool archived, bool open, std::vector<League>& out)
{
    const int fName = list.fieldIndex(u"cNaam"_s), fId = list.fieldIndex(u"nId"_s);
    // A list lacking either field contributes no leagues instead of failing the walk.
    if (fName < 0 || fId < 0)
        return;
    list.scan([&](const dbf::Row& r) {
        out.push_back({int(r.num(fId)), r.str(fName), archived, open, r.recNo()});
    });
}

}  // namespace

std::vector<League> leagues(Database& db)
{
    std::vector<League> out;
    const bool archiveOpen = db.bArchief;
    if (db.isOpen(tabledefs::kLeagueListOpenName))
        addLeagues(db.competities(), archiveOpen, true, out);
    const tabledefs::TableDef& other = archiveOpen ? tabledefs::competities() : tabledefs::archief();
    const QString path = tablestore::findFile(db.dbpad, other.fileName());
    if (!path.isEmpty()) {
        // Opened through its own handle and not through db.openTable, so the list open as
        // competities keeps its place and pointer. An error here is not caught and reaches the
        // caller.
        const std::unique_ptr<dbf::Table> list = dbf::Table::open(path, dbf::OpenMode::Shared);
        addLeagues(*list, !archiveOpen, false, out);
    }
    return out;
}

QString leagueTableFile(const Database& db, int id)
{
    // Ids of 0 or below have no table, so no file is searched for.
    if (id <= 0)
        return {};
    return tablestore::findFile(db.dbpad, QString::number(id) + u".dbf"_s);
}

void walk(Database& db, const std::function<bool(const League&, const dbf::Table&)>& visit)
{
    walk(db, {}, visit);
}

std::unique_ptr<dbf::Table> openLeagueTable(const Database& db, int id)
{
    const QString file = leagueTableFile(db, id);
    if (file.isEmpty())
        return nullptr;
    try {
        return dbf::Table::open(file, dbf::OpenMode::Shared);
    } catch (const dbf::Error&) {
        return nullptr;
    }
}

void walk(Database& db, const std::function<bool(const League&)>& accept,
          const std::function<bool(const League&, const dbf::Table&)>& visit)
{
    // Declared before the loop so that it is destroyed last, after the current team table is
    // closed, also on break or an exception.
    ListGuard guard(db);
    for (const League& l : leagues(db)) {
        // An empty accept admits each league; the shorter walk relies on this by passing {}.
        if (accept && !accept(l))
            continue;
        const std::unique_ptr<dbf::Table> teams = openLeagueTable(db, l.id);
        if (!teams)
            continue;
        if (!visit(l, *teams))
            break;
    }
}

}  // namespace leaguewalk
