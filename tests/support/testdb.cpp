/*
 * Builds a throwaway database in a temporary folder and fills it with leagues for tests. The
 * constructor lays out the start and data folders, points the settings file into the same folder
 * and hands over to tabellen, whose result lands in ok. createLeague then writes a league's
 * records and openLeague makes it current, so they are called in that order.
 */
#include "testdb.h"

#include "data/leaguelists.h"
#include "data/tablestore.h"
#include "platform/registry.h"

#include <QDir>
#include <QFile>

namespace testdb {

TestDb::TestDb(const Options& options)
{
    startDir = tmp.filePath(QStringLiteral("start"));
    dataDir = tmp.filePath(QStringLiteral("data"));
    QDir().mkpath(startDir);
    QDir().mkpath(dataDir);
    {
        // The inner block closes the file, which flushes the path to disk before tabellen runs.
        QFile ini(QDir(startDir).filePath(QStringLiteral("database.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write(dataDir.toUtf8());
    }
    const QString bin = QStringLiteral(TABULON_BIN_DIR);
    if (options.translations)
        QFile::copy(bin + QStringLiteral("/nl.txt"), QDir(startDir).filePath(QStringLiteral("nl.txt")));
    if (options.stylesheet)
        QFile::copy(bin + QStringLiteral("/stylesheet.css"), QDir(startDir).filePath(QStringLiteral("stylesheet.css")));
    // No test reads the user's own registry stand-in.
    registry::setSettingsFile(tmp.filePath(QStringLiteral("registry.ini")));
    db.startDir = startDir;
    db.prompter = &prompter;
    db.clock = &clock;
    ok = tabellen(db);
}

TestDb::~TestDb()
{
    db.closeAll();
    registry::setSettingsFile(QString());
}

bool TestDb::restart()
{
    db.closeAll();
    // The same Database object is used again, so a switch to the archive would otherwise carry
    // over into the new start.
    db.bArchief = false;
    ok = tabellen(db);
    return ok;
}

int createLeague(Database& db, const QString& name, const QStringList& teams, bool archived,
                 const tabledefs::Values& settings)
{
    dbf::Table& init = db.initfile();
    const int id = newLeagueId(db);

    {
        // The block drops this handle before the function returns, so openLeague can open the
        // table afresh. With "Feyenoord" third in the list, i is 2 and the row gets Sortteam "Fey"
        // and schemanr 3.
        auto t = dbf::Table::create(db.tablePath(QString::number(id)), tabledefs::teamTableSchema(int(teams.size())));
        for (int i = 0; i < teams.size(); ++i)
            t->append({{"Team", teams[i]}, {"Sortteam", teams[i].left(3)}, {"schemanr", i + 1}});
    }

    tabledefs::Values row = leaguelists::newLeagueSettingsRow(id, tablestore::readProgramValues(db), true);
    row += settings;
    init.append(row);

    const tabledefs::Values listRow{{"cNaam", name}, {"nId", id}};
    // The open list serves only if it is the one asked for. With archived true and bArchief false,
    // archief is opened separately and the open list keeps its position.
    if (archived == db.bArchief && db.isOpen(QStringLiteral("competities"))) {
        db.competities().append(listRow);
    } else {
        const QString file = archived ? QStringLiteral("archief") : QStringLiteral("competities");
        auto list = dbf::Table::open(tablestore::tableFile(db, file));
        list->append(listRow);
    }
    return id;
}

void openLeague(Database& db, int id)
{
    dbf::Table& list = db.competities();
    // When no row has this id, the list stays where it was, yet the team table below is still
    // opened.
    for (int rec : list.records())
        if (list.row(rec).integer(QStringLiteral("nId")) == id) {
            list.go(rec);
            break;
        }
    dbf::Table& t = db.openTable(tabledefs::kLeagueOpenName, db.tablePath(QString::number(id)), tabledefs::kSlotLeague);
    db.nAantalTeams = t.recCount();
}

}  // namespace testdb
