#include "database.h"

#include "base/services.h"
#include "data/tabledefs.h"
#include "platform/os.h"

#include <QDir>

using namespace Qt::StringLiterals;

Database::Database() = default;
Database::~Database() { closeAll(); }

dbf::Table& Database::openTable(const QString& name, const QString& filePath, int slot, dbf::OpenMode mode)
{
    closeTable(name);
    return putTable(name, dbf::Table::open(filePath, mode), slot);
}

dbf::Table& Database::putTable(const QString& name, std::unique_ptr<dbf::Table> table, int slot)
{
    const QString key = name.toLower();
    if (slot > 0) {
        for (auto it = m_tables.begin(); it != m_tables.end();) {
            if (it->first != key && it->second.slot == slot)
                it = m_tables.erase(it);
            else
                ++it;
        }
    }
    Entry& e = m_tables[key];
    e.table = std::move(table);
    e.slot = slot;
    e.serial = ++m_lastSerial;
    return *e.table;
}

void Database::closeTable(const QString& name)
{
    m_tables.erase(name.toLower());
}

void Database::closeAll()
{
    m_tables.clear();
}

bool Database::isOpen(const QString& name) const
{
    return m_tables.count(name.toLower()) != 0;
}

quint64 Database::openSerial(const QString& name) const
{
    auto it = m_tables.find(name.toLower());
    return it == m_tables.end() ? 0 : it->second.serial;
}

dbf::Table& Database::table(const QString& name) const
{
    auto it = m_tables.find(name.toLower());
    if (it == m_tables.end() || !it->second.table)
        throw dbf::Error(name, QStringLiteral("table is not open"));
    return *it->second.table;
}

dbf::Table& Database::slot(int n) const
{
    for (const auto& [name, e] : m_tables)
        if (e.slot == n && e.table)
            return *e.table;
    throw dbf::Error(QString::number(n), QStringLiteral("no table is open in this slot"));
}

QStringList Database::openNames() const
{
    QStringList names;
    for (const auto& [name, e] : m_tables)
        names << name;
    return names;
}

QString Database::tablePath(const QString& fileName) const
{
    return QDir(dbpad).filePath(fileName + QStringLiteral(".dbf"));
}

namespace {

bool seekSettingsRow(dbf::Table& initfile, int competitie)
{
    return initfile.seek(u"initidx"_s, tabledefs::initKey(competitie));
}

}  // namespace

bool Database::goProgramRow() const
{
    return seekSettingsRow(initfile(), 0);
}

dbf::Table& Database::programRow() const
{
    if (!goProgramRow())
        throw dbf::Error(tablePath(u"initfile"_s), u"the program-wide settings row is missing"_s);
    return initfile();
}

int Database::programRecNo() const
{
    return goProgramRow() ? initfile().recNo() : 0;
}

bool Database::goLeagueRow(int leagueId) const
{
    // Id 0 is the program-wide row, never a league's.
    if (leagueId <= 0)
        return false;
    return seekSettingsRow(initfile(), leagueId);
}

int Database::leagueRecNo(int leagueId) const
{
    if (leagueId <= 0)
        return 0;
    return initfile().find(u"initidx"_s, tabledefs::initKey(leagueId));
}

int Database::currentLeagueId() const
{
    if (!isOpen(tabledefs::kLeagueListOpenName))
        return 0;
    const dbf::Table& list = competities();
    if (list.count() == 0 || list.eof() || list.bof() || list.recNo() < 1)
        return 0;
    return list.integer(u"nId"_s);
}

QDate Database::today() const
{
    return clock ? clock->today() : QDate::currentDate();
}
