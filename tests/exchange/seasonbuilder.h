/*
 * Reads one season file in two passes and appends its rows to the open database. The first pass
 * over the matches collects the regular-stage team names, whose sorted positions become the team
 * numbers. The second pass writes a score into the home team's row or a play-off row, then a
 * details row for each match, and generated events and line-ups for scored regular matches. Those
 * rows share the keys competitie, team1 and team2. Generated values derive from the match counter,
 * so the same file gives the same rows.
 */
#pragma once
// Builds a league from a real season of ../shared/fixtures/football (JSON): teams, results with
// half-time scores, match rows with dates, rounds and kick-off times, play-off matches as extra
// matches, and, when asked, generated events (goals with their running score, cards) and
// line-ups. Header-only, so that the benchmarks use it too.

#include "data/database.h"
#include "platform/dbf/dbf.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace seasonbuilder {

struct Options {
    bool events = true;
    bool lineups = true;
};

// The team table of a league as a new league has it: T1, T1R, T2, T2R, ..., then logo ... aanvang,
// then T51, T51R, ...
inline dbf::Schema newLeagueTeamSchema(int n)
{
    using dbf::FieldDef;
    dbf::Schema s{FieldDef::C("Team", 30), FieldDef::C("Sortteam", 3)};
    // Each opponent j owns two columns, T(2j-1) for the home score and T(2j) for the away score,
    // with the R twins for half-time. Opponent 3 has T5 and T6.
    for (int k = 1; k <= 2 * n; ++k)
        s << FieldDef::C(QString("T%1").arg(k), 3) << FieldDef::C(QString("T%1R").arg(k), 3);
    s << FieldDef::C("logo", 100) << FieldDef::N("mindering", 3) << FieldDef::N("schemanr", 2)
      << FieldDef::N("myteam", 1) << FieldDef::C("aanvang", 4);
    // The same layout moved up by 50, for a second home match against the same opponent: opponent
    // 3 has T55 and T56.
    for (int k = 51; k <= 50 + 2 * n; ++k)
        s << FieldDef::C(QString("T%1").arg(k), 3) << FieldDef::C(QString("T%1R").arg(k), 3);
    return s;
}

struct Goal {
    int minute;
    // The side the goal counts for, also for an own goal, whose scorer plays for the other side.
    int side;      // 1 home, 2 away
    QString kind;  // A, B (own goal: counts for the other side) or F
    QString player;
};

// Adds the season as a league with the given id at the end of the open list; returns the number
// of teams. The league's running scores are written as the repair of match events writes them.
inline int addSeason(Database& db, const QString& jsonPath, int id, const Options& opt = {})
{
    QFile f(jsonPath);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Text that is no JSON object gives an empty root, hence no names and the return of 0 below.
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray matches = root.value("matches").toArray();

    QStringList names;
    for (const QJsonValue& v : matches) {
        const QJsonObject m = v.toObject();
        // A match without a stage counts as regular. Teams seen only in play-offs get no number.
        if (m.value("stage").toString("Regular") != "Regular")
            continue;
        for (const char* side : {"team1", "team2"}) {
            // Cut to the width of the Team field. The lookups in the second pass must cut the same
            // way, or a long name is not found and yields number 0.
            const QString t = m.value(side).toString().left(30);
            if (!names.contains(t))
                names << t;
        }
    }
    std::sort(names.begin(), names.end());
    const int n = int(names.size());
    // Checked before anything is written. With at most 24 teams the first block ends at T48, clear
    // of the second at T51.
    if (n < 2 || n > 24)
        return 0;
    QHash<QString, int> number;
    for (int i = 0; i < n; ++i)
        number[names[i]] = i + 1;

    auto teams = dbf::Table::create(db.tablePath(QString::number(id)), newLeagueTeamSchema(n));
    // Rows are appended in number order, so that a team's number is also its record number, which
    // go(i) relies on below.
    for (int i = 0; i < n; ++i) {
        const QString shortName = names[i].left(3).toUpper();
        teams->append({{"Team", names[i]}, {"Sortteam", shortName}, {"logo", QString("teams\\%1.png").arg(shortName.toLower())},
                       {"schemanr", i + 1}, {"aanvang", "1500"}});
    }

    dbf::Table& details = db.details();
    dbf::Table& dreg = db.dreg();
    dbf::Table& spe = db.table("detailsspe");
    dbf::Table& extra = db.table("extra");
    const QStringList referees = {"Anthony Taylor", "Michael Oliver", "Björn Kuipers", "Danny Makkelie",
                                  "Felix Zwayer", "Simon Hooper", "Paul Tierney"};
    auto player = [&](int team, int k) { return QString("%1 %2").arg(names[team - 1].left(24)).arg(k); };
    // A missing score stays empty, so an unplayed match differs from one that ended with 0 goals.
    auto scoreText = [](const QJsonArray& a, int i) { return a.size() > i ? QString::number(a[i].toInt()) : QString(); };

    int matchNo = 0;
    int extraNo = 0;
    for (const QJsonValue& v : matches) {
        const QJsonObject m = v.toObject();
        const QJsonObject score = m.value("score").toObject();
        const QJsonArray ft = score.value("ft").toArray();
        const QJsonArray ht = score.value("ht").toArray();
        const QDate date = QDate::fromString(m.value("date").toString(), "yyyy-MM-dd");
        const QString kickOff = m.value("time").toString().remove(':').left(4);
        // Takes the first digits of the round text: "Matchday 12" gives 12, and a text without
        // digits gives 0.
        const int round = QRegularExpression("(\\d+)").match(m.value("round").toString()).captured(1).toInt();
        const bool regular = m.value("stage").toString("Regular") == "Regular";
        ++matchNo;

        int team1 = 0, team2 = 0;
        if (regular) {
            const int i = number.value(m.value("team1").toString().left(30));
            const int j = number.value(m.value("team2").toString().left(30));
            teams->go(i);
            // A filled home score means that this pairing was already entered at this ground, so
            // the match goes to the second block. For j = 3 that is base 55 and team2 = 28, which
            // keeps base equal to 2 * team2 - 1.
            const bool second = !teams->str(QString("T%1").arg(2 * j - 1)).isEmpty();
            const int base = second ? 2 * j + 49 : 2 * j - 1;
            teams->replace({{QString("T%1").arg(base), scoreText(ft, 0)},
                            {QString("T%1").arg(base + 1), scoreText(ft, 1)},
                            {QString("T%1R").arg(base), scoreText(ht, 0)},
                            {QString("T%1R").arg(base + 1), scoreText(ht, 1)}});
            team1 = i;
            team2 = second ? j + 25 : j;
        } else {
            // A play-off has no team numbers: team1 is a running number that ties the details row
            // to the teller of its extra row, and team2 stays 0.
            team1 = ++extraNo;
            auto right = [](const QString& s) { return s.isEmpty() ? s : s.rightJustified(3); };
            extra.append({{"competitie", id}, {"team1", m.value("team1").toString().left(30)},
                          {"team2", m.value("team2").toString().left(30)}, {"uitslag1", right(scoreText(ft, 0))},
                          {"uitslag2", right(scoreText(ft, 1))}, {"datum", date}, {"soort", m.value("stage").toString().left(20)},
                          {"teller", team1}, {"rust1", right(scoreText(ht, 0))}, {"rust2", right(scoreText(ht, 1))},
                          {"vrijveld", QString("%1\r").arg(m.value("round").toString())}});
        }
        details.append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"datum", date},
                        {"scheids", referees[matchNo % referees.size()]}, {"speelronde", regular ? std::min(round, 99) : 0},
                        {"aanvang", kickOff}, {"wnummer", QString("M%1").arg(matchNo, 4, 10, QChar('0'))},
                        {"toeschouw", 10000 + (matchNo * 7919) % 50000},
                        {"tekst", QString("%1\r%2 - %3\r").arg(m.value("round").toString(), m.value("team1").toString(),
                                                             m.value("team2").toString())}});

        // Play-offs must stop here, since their team1 is a counter and no index into the names.
        if (!regular || ft.size() < 2)
            continue;
        // Takes off the 25 that marks a second meeting, to get back to the team number.
        const int home = team1, away = team2 > 25 ? team2 - 25 : team2;
        if (opt.events) {
            QList<Goal> goals;
            // Minutes fall within 1 to 90: in match 1 the home goals come at 8, 31, 54 and so on.
            for (int k = 0; k < ft[0].toInt(); ++k)
                goals << Goal{1 + (k * 23 + matchNo * 7) % 90, 1, k == 1 ? "F" : "A", player(home, 9 + k % 3)};
            for (int k = 0; k < ft[1].toInt(); ++k)
                goals << Goal{1 + (k * 31 + matchNo * 11) % 90, 2, k == 2 ? "B" : "A", k == 2 ? player(home, 4) : player(away, 9 + k % 3)};
            // The running score needs the goals in order of time. Being stable, the sort keeps
            // home goals before away goals of the same minute.
            std::stable_sort(goals.begin(), goals.end(), [](const Goal& a, const Goal& b) { return a.minute < b.minute; });
            int h = 0, a = 0;
            for (const Goal& g : goals) {
                // An own goal is entered for the side of the player who scored it.
                const int side = g.kind == "B" ? 3 - g.side : g.side;
                (g.side == 1 ? h : a)++;
                dreg.append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"minuut", g.minute},
                             {"soort", g.kind}, {"speler", g.player}, {"thuisuit", side},
                             {"doelpunt", QString("%1 - %2").arg(h).arg(a)}});
            }
            // Appended after the goals whatever its minute, so the rows of a match are not in
            // minute order throughout.
            dreg.append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"minuut", 30 + matchNo % 60},
                         {"soort", "C"}, {"speler", player(away, 5)}, {"thuisuit", 2}});
        }
        if (opt.lineups) {
            for (int side = 1; side <= 2; ++side) {
                const int team = side == 1 ? home : away;
                for (int k = 1; k <= 13; ++k) {
                    // Players 12 and 13 come on at 70, when 10 and 11 go off, which keeps eleven
                    // on the field.
                    const int from = k <= 11 ? 0 : 70;
                    const int to = (k == 10 || k == 11) ? 70 : 90;
                    spe.append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"thuisuit", side},
                                {"speler", player(team, k)}, {"vanmin", from}, {"totmin", to}, {"strafmin", k == 5 ? 5 : 0},
                                {"cijfer", 5.0 + ((k + matchNo) % 8) * 0.5}});
                }
            }
        }
    }

    db.competities().append({{"cNaam", root.value("name").toString().left(60)}, {"nId", id}});
    // schemanr is rounded up to an even number: 17 teams give 18.
    db.initfile().append({{"competitie", id}, {"puntwin", 3}, {"puntgel", 1}, {"puntver", 0}, {"uitslagen", 1},
                          {"punten", 1}, {"kampioen", 1}, {"promotie", 2}, {"nacomp", 4}, {"degradatie", 3},
                          {"kolom", 28}, {"soortcomp", 1}, {"lettersize", 9}, {"schema", 1}, {"textschema", 2},
                          {"halfdubbel", 2}, {"speeltijd", 90}, {"schemanr", n + n % 2},
                          {"stylesheet", QString("%1\r").arg(root.value("name").toString())}});
    return n;
}

}  // namespace seasonbuilder
