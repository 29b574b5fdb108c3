/*
 * Produces round-robin templates as rows of template, round, home and away slot, and uses them to
 * number the rounds of a league's matches. The generator only fills the table it is given;
 * schemastart reads `schema` back by slot pair and takes the slot count from `schemas`, so the two
 * tables must agree on a template number. A league without a known template still gets its match
 * rows, new ones with round 0.
 */
#include "schedule.h"

#include "data/database.h"
#include "data/tabledefs.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Pairs H[j] with A[j], then turns both lists for the next round. For s = 4 the rounds are 1-4
// 2-3, then 3-1 4-2, then 3-4 1-2. An odd s, or one below 2, gives no rows.
QList<ScheduleRow> builtInSchedule(int s)
{
    QList<ScheduleRow> rows;
    if (s < 2 || s % 2 != 0)
        return rows;
    const int h = s / 2;
    // 1-based, index 0 unused.
    std::vector<int> H(h + 1), A(h + 1);
    for (int j = 1; j <= h; ++j) {
        H[j] = j;
        A[j] = s - j + 1;
    }
    for (int i = 1; i <= s - 1; ++i) {
        for (int j = 1; j <= h; ++j) {
            int home = H[j], away = A[j];
            // Slot s is away in pair 1 of odd rounds and home in pair h of even ones; its last two
            // matches are turned round. With s = 6, round 4 gets 2-6 and round 5 gets 6-4.
            if (s >= 6 && ((i == s - 2 && j == h) || (i == s - 1 && j == 1)))
                std::swap(home, away);
            rows.append({s, i, home, away});
        }
        for (int j = 1; j <= h; ++j)
            std::swap(H[j], A[j]);
        if (i % 2 == 1) {
            const int first = H[1];
            for (int k = 1; k < h; ++k)
                H[k] = H[k + 1];
            H[h] = first;
        } else {
            const int t = A[h];
            A[h] = H[h];
            for (int k = h; k >= 2; --k)
                H[k] = H[k - 1];
            H[1] = A[1];
            A[1] = t;
        }
    }
    return rows;
}

// Only appends: a table that already holds these rows would get them twice.
void generateBuiltInSchedules(dbf::Table& schema)
{
    for (int s = 2; s <= 24; s += 2)
        for (const ScheduleRow& r : builtInSchedule(s))
            schema.append({{u"nSchema"_s, r.nSchema}, {u"nDag"_s, r.nDag}, {u"nThuis"_s, r.nThuis}, {u"nUit"_s, r.nUit}});
}

namespace {

QString slotKey(int nSchema, int home, int away)
{
    return dbf::numKey(nSchema, 2) + dbf::numKey(home, 2) + dbf::numKey(away, 2);
}

}  // namespace

void schemastart(Database& db)
{
    const int n = db.nAantalTeams;
    dbf::Table& sfile = db.sfile();
    const int id = db.currentLeagueId();

    // 1. Slots: a team's slot is its team number.
    const int fSlot = sfile.fieldIndex(QStringLiteral("schemanr"));
    for (int rec = 1; rec <= n && rec <= sfile.recCount(); ++rec)
        if (int(sfile.row(rec).num(fSlot)) != rec)
            sfile.setValue(rec, fSlot, rec);

    // 2./3. The template number on the league's settings row.
    int L = n % 2 == 0 ? n : n + 1;
    dbf::Table& init = db.initfile();
    int nr = 0;
    if (db.goLeagueRow(id)) {
        nr = init.integer(QStringLiteral("schemanr"));
        if (nr < n) {
            init.replace(QStringLiteral("schemanr"), L);
            nr = L;
        }
    }

    // 4. The template, when the catalogue knows it.
    dbf::Table& schemas = db.table(QStringLiteral("schemas"));
    bool haveTemplate = false;
    if (nr != 0) {
        KeepOrder keep(schemas);
        if (schemas.seek(QStringLiteral("schemasidx"), dbf::numKey(nr, 2))) {
            haveTemplate = true;
            // The template can have more slots than the league has teams, so the round offsets
            // below need its own count.
            L = schemas.integer(QStringLiteral("aantalteam"));
        }
    }

    // 5. Match rows and rounds.
    dbf::Table& details = db.details();
    dbf::Table& schema = db.table(QStringLiteral("schema"));
    KeepOrder keepDetails(details), keepSchema(schema);
    details.setOrder(QStringLiteral("detidx"));
    schema.setOrder(QStringLiteral("schema2idx"));
    const int fRound = details.fieldIndex(QStringLiteral("speelronde"));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= 2 * n; ++j) {
            const bool second = j > n;
            const int o = second ? j - n : j;
            if (o == i)
                continue;
            // Both parts hold the same ordered pair; adding 25 keeps the second one's key
            // distinct, so opponent 3 becomes 28.
            const int team2 = second ? o + 25 : o;

            int round = -1;  // -1: leave as it is
            if (haveTemplate) {
                // The reverse of a stored pairing comes L - 1 rounds later, and the second part 2L
                // - 2 after the first: with L = 18, round 5 gives 5, 22, 39 and 56.
                if (schema.seek(slotKey(nr, i, o)))
                    round = schema.integer(QStringLiteral("nDag")) + (second ? 2 * L - 2 : 0);
                else if (schema.seek(slotKey(nr, o, i)))
                    round = schema.integer(QStringLiteral("nDag")) + (second ? 3 * L - 3 : L - 1);
            }

            if (!details.seek(tabledefs::matchKey(id, i, team2))) {
                details.append({{u"competitie"_s, id}, {u"team1"_s, i}, {u"team2"_s, team2}, {u"periode"_s, 0},
                                {u"speelronde"_s, round < 0 ? 0 : round}, {u"minder1"_s, 0}, {u"minder2"_s, 0}});
            } else if (round >= 0 && int(details.current().num(fRound)) != round) {
                details.setValue(details.recNo(), fRound, round);
            }
        }
    }
    db.goLeagueRow(id);
}
