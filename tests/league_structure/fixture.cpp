/*
 * Builds a league whose stored values encode the team numbers they were written for, and reads the
 * match rows back for comparison. make first creates a second league with the same team numbers,
 * then the league under test, and opens that one so that the team table it fills is the right one.
 * The tag in a match row stays the same when its team numbers change, so rows can return old and
 * new numbers side by side.
 */
#include "fixture.h"

#include "data/tabledefs.h"

namespace fixture {

QString resultValue(int i, int j, int slot)
{
    // Teams 1 to 26 give the letters a to z: home team 1, away team 2, slot 3 is "ab3".
    return QString("%1%2").arg(QChar('a' + i - 1)).arg(QChar('a' + j - 1)) + QString::number(slot);
}

QString matchTag(int i, int j, int part)
{
    return QString("%1/%2/%3").arg(i).arg(j).arg(part);
}

QString tagField(const QString& table)
{
    if (table == "details")
        return "wnummer";
    if (table == "media")
        return "bestand";
    // dreg and detailsspe both hold the tag in speler.
    return "speler";
}

namespace {

void addMatchRows(Database& db, int id, int n, const QString& prefix)
{
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (i == j)
                continue;
            for (int part : {1, 2}) {
                // The second part of the schedule is kept apart by adding 25 to the away team: 1
                // against 2 is stored as (1, 2) and (1, 27).
                const int team2 = part == 1 ? j : j + 25;
                const QString tag = prefix + matchTag(i, j, part);
                db.details().append({{"competitie", id}, {"team1", i}, {"team2", team2}, {"wnummer", tag}});
                db.dreg().append({{"competitie", id}, {"team1", i}, {"team2", team2}, {"speler", tag}, {"minuut", 10}});
                // A second event under the same key, so that a change that handles just the first
                // matching row shows.
                db.dreg().append({{"competitie", id}, {"team1", i}, {"team2", team2}, {"speler", tag}, {"minuut", 80}});
                db.table("detailsspe").append({{"competitie", id}, {"team1", i}, {"team2", team2}, {"speler", tag}});
                db.table("media").append({{"competitie", id}, {"team1", i}, {"team2", team2}, {"bestand", tag}});
            }
        }
    // Extra matches 1 to 3: team2 0, their team1 the extra match's number.
    for (int x = 1; x <= 3; ++x) {
        const QString tag = prefix + QString("x%1").arg(x);
        db.details().append({{"competitie", id}, {"team1", x}, {"team2", 0}, {"wnummer", tag}});
        db.dreg().append({{"competitie", id}, {"team1", x}, {"team2", 0}, {"speler", tag}});
        db.table("detailsspe").append({{"competitie", id}, {"team1", x}, {"team2", 0}, {"speler", tag}});
        db.table("media").append({{"competitie", id}, {"team1", x}, {"team2", 0}, {"bestand", tag}});
    }
}

}  // namespace

League make(testdb::TestDb& t, const QStringList& teams, const tabledefs::Values& settings, bool manualTable)
{
    Database& db = t.db;
    League l;
    l.teams = teams;
    l.n = int(teams.size());
    l.other = testdb::createLeague(db, "Other league", {"Ajax", "PSV", "AZ", "NEC"});
    addMatchRows(db, l.other, 4, "o");
    l.id = testdb::createLeague(db, "Eredivisie", teams, false, settings);
    testdb::openLeague(db, l.id);
    dbf::Table& s = db.sfile();
    for (int i = 1; i <= l.n; ++i) {
        QList<QPair<QString, QVariant>> values;
        // j also takes the value i, so the fields of a team against itself are filled and must
        // move as well.
        for (int j = 1; j <= l.n; ++j) {
            int slot = 0;
            // The checks count slots in this same nesting order, so the two must change together.
            for (bool half : {false, true})
                for (bool second : {false, true})
                    for (bool away : {false, true}) {
                        const auto f = tabledefs::scoreFields(j, second, half);
                        values.append({away ? f.second : f.first, resultValue(i, j, slot++)});
                    }
        }
        values.append({"mindering", i});
        values.append({"aanvang", QString("%1").arg(1900 + i)});
        values.append({"logo", QString("logo%1.png").arg(i)});
        s.go(i);
        s.replace(values);
    }
    addMatchRows(db, l.id, l.n, QString());
    if (manualTable)
        for (int i = 1; i <= l.n; ++i)
            db.table("handmatig").append({{"competitie", l.id}, {"team", teams[i - 1]}, {"punten", i}});
    return l;
}

QList<MatchRow> rows(Database& db, const QString& table, int id)
{
    QList<MatchRow> out;
    dbf::Table& t = db.table(table);
    const QString tag = tagField(table);
    for (int rec = 1; rec <= t.recCount(); ++rec) {
        const dbf::Row r = t.row(rec);
        // Deleted records still occupy a record number in a dbf file, so they have to be skipped
        // here.
        if (r.isDeleted() || r.integer("competitie") != id)
            continue;
        out.append({r.integer("team1"), r.integer("team2"), r.str(tag)});
    }
    return out;
}

}  // namespace fixture
