#pragma once
// A real season (openfootball JSON from the shared fixtures) entered into a league of a data
// folder: teams, results of the first part of the schedule with half-time scores, and a match
// row per match with its date, round and kick-off. Header-only: the results-matrix tests and the
// rebuild benchmark both use it.
#include "data/database.h"
#include "data/leaguelists.h"
#include "data/tabledefs.h"
#include "data/tablestore.h"
#include "platform/dbf/dbf.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace season {

struct Match {
    int round = 0;
    QDate date;
    QString time;  // hhmm
    QString home, away;
    bool played = false;
    int ft[2] = {0, 0};
    bool hasHt = false;
    int ht[2] = {0, 0};
};

struct Season {
    QString name;
    QStringList teams;  // sorted
    QList<Match> matches;  // regular season only
};

inline Season read(const QString& path)
{
    Season s;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return s;
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    s.name = root.value(QStringLiteral("name")).toString();
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    for (const QJsonValue& v : root.value(QStringLiteral("matches")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString stage = o.value(QStringLiteral("stage")).toString();
        if (!stage.isEmpty() && stage != QLatin1String("Regular"))
            continue;
        Match m;
        m.round = digits.match(o.value(QStringLiteral("round")).toString()).captured(1).toInt();
        m.date = QDate::fromString(o.value(QStringLiteral("date")).toString(), QStringLiteral("yyyy-MM-dd"));
        m.time = o.value(QStringLiteral("time")).toString().remove(QLatin1Char(':')).left(4);
        m.home = o.value(QStringLiteral("team1")).toString().left(30);
        m.away = o.value(QStringLiteral("team2")).toString().left(30);
        const QJsonObject score = o.value(QStringLiteral("score")).toObject();
        const QJsonArray ft = score.value(QStringLiteral("ft")).toArray();
        if (ft.size() == 2) {
            m.played = true;
            m.ft[0] = ft[0].toInt();
            m.ft[1] = ft[1].toInt();
        }
        const QJsonArray ht = score.value(QStringLiteral("ht")).toArray();
        if (ht.size() == 2) {
            m.hasHt = true;
            m.ht[0] = ht[0].toInt();
            m.ht[1] = ht[1].toInt();
        }
        for (const QString& t : {m.home, m.away})
            if (!s.teams.contains(t))
                s.teams << t;
        s.matches << m;
    }
    std::sort(s.teams.begin(), s.teams.end());
    return s;
}

// A short name of three characters from the team's name ("Sheffield Wednesday FC" -> "SHW").
inline QString shortName(const QString& team)
{
    QStringList words = team.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeIf([](const QString& w) { return w == QLatin1String("FC") || w == QLatin1String("AFC"); });
    QString s;
    if (words.size() >= 2)
        s = words[0].left(2) + words[1].left(1);
    else if (!words.isEmpty())
        s = words[0].left(3);
    return s.toUpper();
}

// Creates a league as the new-league dialog does (id, list row, settings row, team table) and
// returns its id.
inline int createLeague(Database& db, const QString& name, const QStringList& teams,
                        const tabledefs::Values& settings = {})
{
    dbf::Table& init = db.initfile();
    const int id = newLeagueId(db);
    {
        auto t = dbf::Table::create(db.tablePath(QString::number(id)), tabledefs::teamTableSchema(int(teams.size())));
        for (int i = 0; i < teams.size(); ++i)
            t->append({{QStringLiteral("Team"), teams[i]},
                       {QStringLiteral("Sortteam"), shortName(teams[i])},
                       {QStringLiteral("schemanr"), i + 1}});
    }
    tabledefs::Values row = leaguelists::newLeagueSettingsRow(id, tablestore::readProgramValues(db), true);
    row += settings;
    init.append(row);
    db.competities().append({{QStringLiteral("cNaam"), name}, {QStringLiteral("nId"), id}});
    return id;
}

// Enters the season into league `id` (its teams in the order of s.teams): the results of rounds
// up to `lastRound` (all when 0) and a match row for every match.
inline void enter(Database& db, int id, const Season& s, int lastRound = 0)
{
    auto t = dbf::Table::open(tablestore::tableFile(db, QString::number(id)));
    dbf::Table& details = db.details();
    QMap<QPair<int, int>, bool> seen;
    for (const Match& m : s.matches) {
        const int home = int(s.teams.indexOf(m.home)) + 1;
        const int away = int(s.teams.indexOf(m.away)) + 1;
        if (home < 1 || away < 1 || seen.contains({home, away}))
            continue;
        seen.insert({home, away}, true);
        if (m.played && (lastRound == 0 || m.round <= lastRound)) {
            const auto ft = tabledefs::scoreFields(away, false);
            const auto ht = tabledefs::scoreFields(away, false, true);
            QList<QPair<int, QVariant>> values{{t->fieldIndex(ft.first), QString::number(m.ft[0])},
                                               {t->fieldIndex(ft.second), QString::number(m.ft[1])}};
            if (m.hasHt) {
                values.append({t->fieldIndex(ht.first), QString::number(m.ht[0])});
                values.append({t->fieldIndex(ht.second), QString::number(m.ht[1])});
            }
            t->setValues(home, values);
        }
        details.append({{QStringLiteral("competitie"), id},
                        {QStringLiteral("team1"), home},
                        {QStringLiteral("team2"), away},
                        {QStringLiteral("datum"), m.date},
                        {QStringLiteral("speelronde"), m.round},
                        {QStringLiteral("aanvang"), m.time}});
    }
}

}  // namespace season
