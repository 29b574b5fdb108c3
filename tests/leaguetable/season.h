#pragma once
// A finished season of real results read from a football fixture (JSON): the teams and the
// regular matches with their scores, dates and rounds. Used by the tests and the benchmarks.

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace leaguefixture {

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

}  // namespace leaguefixture
