#pragma once
// A run context over a temporary data folder with the tables the league tables read, and
// helpers to make a league, enter results and match rows, and load a real season from JSON.

#include "season.h"
#include "testdb.h"

#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"

#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace leaguefixture {

using dbf::FieldDef;
using dbf::KeyPart;

// The match data a test gives a match row.
struct Match {
    QDate datum;
    int speelronde = 0;
    int periode = 0;
    int minder1 = 0;
    int minder2 = 0;
};

// A data folder as at start, with helpers to make leagues and fill them.
class LeagueDb {
public:
    testdb::TestDb t;
    Database& db = t.db;
    ScriptedPrompter& prompter = t.prompter;

    QString create(const QString& name, const dbf::Schema& schema)
    {
        const QString path = db.tablePath(name);
        dbf::Table::create(path, schema);
        return path;
    }

    dbf::Table& details() { return db.details(); }
    dbf::Table& initfile() { return db.initfile(); }
    dbf::Table& handmatig() { return db.table("handmatig"); }
    dbf::Table& schemas() { return db.table("schemas"); }
    dbf::Table& sfile() { return db.sfile(); }
    dbf::Table& competities() { return db.competities(); }

    // A new league at the end of the list, made current with its table open as `sfile`.
    int addLeague(const QString& name, const QStringList& teams, const tabledefs::Values& settings = {})
    {
        const int id = testdb::createLeague(db, name, teams, false, settings);
        testdb::openLeague(db, id);
        return id;
    }
    int leagueId() { return competities().integer("nId"); }
    void select(int id) { testdb::openLeague(db, id); }

    // Team h's home match against team a (part 1: first and second meeting, part 2: third and
    // fourth) gets the scores as text.
    void result(int h, int a, const QString& hs, const QString& as, int part = 1)
    {
        const auto [home, away] = tabledefs::scoreFields(a, part == 2);
        sfile().setValues(h, {{sfile().fieldIndex(home), hs}, {sfile().fieldIndex(away), as}});
    }
    void result(int h, int a, int hs, int as, int part = 1)
    {
        result(h, a, QString::number(hs), QString::number(as), part);
    }
    void match(int h, int a, const Match& m, int part = 1)
    {
        details().append({{"competitie", leagueId()}, {"team1", h}, {"team2", a + (part == 2 ? 25 : 0)},
                          {"datum", m.datum}, {"speelronde", m.speelronde}, {"periode", m.periode},
                          {"minder1", m.minder1}, {"minder2", m.minder2}});
    }
    void setLeague(const QString& field, const QVariant& v)
    {
        initfile().seek("initidx", tabledefs::initKey(leagueId()));
        initfile().replace(field, v);
    }
    void setGlobal(const QString& field, const QVariant& v)
    {
        initfile().seek("initidx", tabledefs::initKey(0));
        initfile().replace(field, v);
    }
    void setTeam(int team, const QString& field, const QVariant& v) { sfile().setValue(team, sfile().fieldIndex(field), v); }
};

// Loads a season into a new league: teams, results, dates and rounds. A pair's second home
// match (if any) goes to the second part of the schedule.
inline int loadSeason(LeagueDb& L, const Season& s)
{
    const int id = L.addLeague(s.name, s.teams);
    std::map<std::pair<int, int>, int> seen;
    for (const Season::Game& g : s.games) {
        const int part = ++seen[{g.home, g.away}] == 1 ? 1 : 2;
        L.result(g.home, g.away, g.hs, g.as, part);
        L.match(g.home, g.away, {g.date, g.round, 0, 0, 0}, part);
    }
    return id;
}

}  // namespace leaguefixture
