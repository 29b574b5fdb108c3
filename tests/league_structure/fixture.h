#pragma once
// A league whose every stored value names the teams it belongs to, so that a renumbering that
// puts a value under the wrong teams shows: result field values, match rows in details, dreg,
// detailsspe and media for both parts of the schedule, extra matches, a manual table, and a
// second league with the same team numbers that must stay as it is.
#include "data/database.h"
#include "data/tabledefs.h"
#include "testdb.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace fixture {

// The result field value of old home team i against old team j in field `slot` (0..7: home,
// away, second-part home, second-part away, then the four half-time twins).
QString resultValue(int i, int j, int slot);

// The tag of a match row: "i/j/p" for home team i, away team j, part p (1 or 2).
QString matchTag(int i, int j, int part);

struct League {
    int id = 0;
    int other = 0;  // the second league
    int n = 0;
    QStringList teams;
};

// A league of `teams` with everything above; `settings` go onto its settings row. Current
// afterwards (sfile open, competities on its row).
League make(testdb::TestDb& t, const QStringList& teams, const tabledefs::Values& settings = {},
            bool manualTable = true);

// Every row of `table` (open name) of league `id`: tag text -> key "team1,team2".
struct MatchRow {
    int team1 = 0;
    int team2 = 0;
    QString tag;
};
QList<MatchRow> rows(Database& db, const QString& table, int id);

// The tag field of each match table.
QString tagField(const QString& table);

}  // namespace fixture
