#pragma once
// A run context over a temporary data folder with the tables the league tables read, and
// helpers to make a league, enter results and match rows, and load a real season from JSON.

#include "data/database.h"
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace leaguefixture {

using dbf::FieldDef;
using dbf::KeyPart;

inline dbf::Schema initfileSchema()
{
    return {FieldDef::N("puntwin", 1), FieldDef::N("kleuracht", 10), FieldDef::N("kleurkop", 10),
            FieldDef::N("kleursel", 10), FieldDef::N("puntgel", 1), FieldDef::N("puntver", 1),
            FieldDef::N("idnr", 8), FieldDef::N("competitie", 8), FieldDef::N("uitslagen", 1),
            FieldDef::N("punten", 1), FieldDef::N("kampioen", 10), FieldDef::N("promotie", 10),
            FieldDef::N("nacomp", 10), FieldDef::N("degradatie", 10), FieldDef::N("soortcomp", 1),
            FieldDef::N("kleurperio", 10), FieldDef::N("schema", 1), FieldDef::N("halfdubbel", 1),
            FieldDef::N("schemanr", 2), FieldDef::C("bonustekst", 40), FieldDef::N("graphback1", 10),
            FieldDef::N("graphback2", 10), FieldDef::N("datumvorm", 1), FieldDef::N("mylang", 1)};
}

inline int rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// The match data a test gives a match row.
struct Match {
    QDate datum;
    int speelronde = 0;
    int periode = 0;
    int minder1 = 0;
    int minder2 = 0;
};

class LeagueDb {
public:
    QTemporaryDir dir;
    Database db;
    int lastId = 0;

    LeagueDb()
    {
        db.dbpad = dir.path();
        db.openTable("competities", create("competities", {FieldDef::C("cNaam", 60), FieldDef::N("nId", 8)}), 1);
        db.openTable("details",
                     create("details", {FieldDef::N("competitie", 8), FieldDef::N("team1", 2), FieldDef::N("team2", 2),
                                        FieldDef::D("datum"), FieldDef::C("scheids", 30), FieldDef::N("periode", 1),
                                        FieldDef::N("speelronde", 2), FieldDef::N("minder1", 3),
                                        FieldDef::N("minder2", 3)}),
                     3);
        details().addTag({"detidx", {KeyPart::num("competitie", 8), KeyPart::num("team1", 2), KeyPart::num("team2", 2)}});
        details().setOrder("detidx");
        db.openTable("initfile", create("initfile", initfileSchema()), 6);
        initfile().addTag({"initidx", {KeyPart::num("competitie", 8)}});
        initfile().setOrder("initidx");
        initfile().append({{"competitie", 0}, {"puntwin", 3}, {"puntgel", 1}, {"puntver", 0},
                           {"kleuracht", rgb(204, 204, 204)}, {"kleurkop", rgb(162, 187, 97)},
                           {"kleursel", rgb(201, 186, 83)}, {"kampioen", rgb(201, 106, 83)},
                           {"promotie", rgb(225, 173, 161)}, {"nacomp", rgb(168, 198, 218)},
                           {"degradatie", rgb(97, 151, 187)}, {"kleurperio", 192}, {"uitslagen", 1},
                           {"punten", 1}, {"soortcomp", 1}, {"halfdubbel", 2}, {"datumvorm", 1},
                           {"bonustekst", "*) Points penalty/Extra points"},
                           {"graphback1", rgb(231, 218, 126)}, {"graphback2", rgb(175, 157, 81)}});
        db.openTable("handmatig",
                     create("handmatig", {FieldDef::N("competitie", 8), FieldDef::C("team", 30), FieldDef::N("wedstrijd", 2),
                                          FieldDef::N("winst", 2), FieldDef::N("gelijk", 2), FieldDef::N("verlies", 2),
                                          FieldDef::N("punten", 3), FieldDef::N("voor", 4), FieldDef::N("tegen", 4)}),
                     13);
        handmatig().addTag({"handidx", {KeyPart::num("competitie", 8)}});
        handmatig().setOrder("handidx");
        db.openTable("schemas", create("schemas", {FieldDef::N("nSchema", 8), FieldDef::C("schemanaam", 30),
                                                   FieldDef::N("aantalteam", 2)}),
                     21);
        schemas().addTag({"schemasidx", {KeyPart::num("nSchema", 2)}});
        schemas().setOrder("schemasidx");
        for (int n = 2; n <= 24; n += 2)
            schemas().append({{"nSchema", n}, {"schemanaam", "KNVB"}, {"aantalteam", n}});
    }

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
    int addLeague(const QString& name, const QStringList& teams)
    {
        const int id = ++lastId;
        dbf::Schema s{FieldDef::C("Team", 30), FieldDef::C("Sortteam", 3)};
        const int n = int(teams.size());
        for (int k = 1; k <= 2 * n; ++k)
            s << FieldDef::C(QString("T%1").arg(k), 3) << FieldDef::C(QString("T%1R").arg(k), 3);
        s << FieldDef::C("logo", 100) << FieldDef::N("mindering", 3) << FieldDef::N("schemanr", 2)
          << FieldDef::N("myteam", 1) << FieldDef::C("aanvang", 4);
        for (int k = 51; k <= 50 + 2 * n; ++k)
            s << FieldDef::C(QString("T%1").arg(k), 3) << FieldDef::C(QString("T%1R").arg(k), 3);
        db.openTable("sfile", create(QString::number(id), s), 2);
        for (int t = 0; t < n; ++t)
            sfile().append({{"Team", teams[t]}, {"Sortteam", teams[t].left(3)}, {"schemanr", t + 1}});
        competities().append({{"cNaam", name}, {"nId", id}});
        initfile().append({{"competitie", id}, {"puntwin", 3}, {"puntgel", 1}, {"puntver", 0}, {"uitslagen", 1},
                           {"punten", 1}, {"soortcomp", 1}, {"halfdubbel", 2}, {"schema", 1}});
        db.nAantalTeams = n;
        return id;
    }
    int leagueId() { return competities().integer("nId"); }

    // Team h's home match against team a (part 1: first and second meeting, part 2: third and
    // fourth) gets the scores as text.
    void result(int h, int a, const QString& hs, const QString& as, int part = 1)
    {
        const int c = a + (part == 2 ? 25 : 0);
        sfile().setValues(h, {{sfile().fieldIndex(QString("T%1").arg(2 * c - 1)), hs},
                              {sfile().fieldIndex(QString("T%1").arg(2 * c)), as}});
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
        initfile().seek("initidx", dbf::numKey(leagueId(), 8));
        initfile().replace(field, v);
    }
    void setGlobal(const QString& field, const QVariant& v)
    {
        initfile().setOrder("initidx");
        initfile().goTop();
        initfile().replace(field, v);
    }
    void setTeam(int t, const QString& field, const QVariant& v) { sfile().setValue(t, sfile().fieldIndex(field), v); }
    // Makes the league with this id current again and opens its table.
    void select(int id)
    {
        for (competities().goTop(); !competities().eof(); competities().skip())
            if (competities().integer("nId") == id)
                break;
        db.openTable("sfile", db.tablePath(QString::number(id)), 2);
        db.nAantalTeams = sfile().recCount();
    }
};

// A finished season of real results (the regular matches of a football JSON file).
struct Season {
    QString name;
    QStringList teams;  // in order of first appearance
    struct Game {
        int home, away;  // team numbers from 1
        int hs, as;
        QDate date;
        int round;
    };
    QList<Game> games;
};

inline Season readSeason(const QString& path)
{
    Season s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    s.name = root["name"].toString();
    static const QRegularExpression matchday("^Matchday (\\d+)$");
    for (const QJsonValue& v : root["matches"].toArray()) {
        const QJsonObject m = v.toObject();
        if (m.contains("stage") && m["stage"].toString() != "Regular")
            continue;
        const QJsonArray ft = m["score"].toObject()["ft"].toArray();
        if (ft.size() != 2)
            continue;
        for (const QString& key : {QString("team1"), QString("team2")})
            if (!s.teams.contains(m[key].toString()))
                s.teams << m[key].toString();
        const auto md = matchday.match(m["round"].toString());
        s.games.append({int(s.teams.indexOf(m["team1"].toString())) + 1, int(s.teams.indexOf(m["team2"].toString())) + 1,
                        ft[0].toInt(), ft[1].toInt(), QDate::fromString(m["date"].toString(), Qt::ISODate),
                        md.hasMatch() ? md.captured(1).toInt() : 0});
    }
    return s;
}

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
