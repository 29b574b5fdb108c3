/*
 * Gives each test its own database with one opened league, whose teams are numbered 1 to 5 in the
 * order listed, and a scripted prompter in place of real questions. The open helpers put the
 * chosen match in xRow and xCol before they call openMatch. The free functions write and count
 * table rows directly.
 */
#pragma once
// A league of five teams with players, referees and clubs for the match-detail tests.
#include "data/database.h"
#include "data/tabledefs.h"
#include "matchdetail/matchdetail.h"
#include "matchdetail/matchevents.h"
#include "testdb.h"

#include <QDate>

#include <gtest/gtest.h>

namespace matchfixture {

// Appends without a check, so tests can store the same name twice, and returns the new record
// number.
inline int addPlayer(Database& db, const QString& club, const QString& name, int actief = 1,
                     const QDate& born = {}, const QString& positie = {})
{
    return db.table("spelers").append({{"club", club}, {"naam", name}, {"actief", actief},
                                       {"geboorte", born}, {"positie", positie}});
}

// Rows are compared by the key that matchKey builds, so the team numbers must be given as stored.
inline int detailsRows(Database& db, int comp, int team1, int team2)
{
    const QString key = tabledefs::matchKey(comp, team1, team2);
    return db.details().countIf([&](const dbf::Row& r) {
        return tabledefs::matchKey(r.integer("competitie"), r.integer("team1"), r.integer("team2")) == key;
    });
}

// A derived fixture can pass other league settings; its own constructor body runs with the league
// already open.
class MatchTest : public ::testing::Test {
protected:
    explicit MatchTest(const tabledefs::Values& settings = {{"schema", 0}, {"halfdubbel", 2}})
    {
        id = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ Alkmaar", "Go Ahead"},
                                  false, settings);
        testdb::openLeague(t.db, id);
        t.db.prompter = &t.prompter;
    }

    // The window's opening over the matrix cell home/away in `part`.
    matchdetail::Match open(int home, int away, int part = 1)
    {
        t.db.xRow = home;
        t.db.xCol = away;
        return matchdetail::openMatch(t.db, part);
    }

    // The window's opening over a new extra match (its number `teller`).
    matchdetail::Match openExtra(int teller, const QString& home, const QString& away)
    {
        dbf::Table& extra = t.db.table("extra");
        const int rec = extra.append({{"competitie", id}, {"team1", home}, {"team2", away}, {"teller", teller},
                                      {"datum", QDate(2024, 2, 1)}});
        extra.go(rec);
        t.db.xRow = teller;
        t.db.xCol = 0;
        return matchdetail::openMatch(t.db, matchdetail::kExtraMatch);
    }

    testdb::TestDb t;
    int id = 0;
};

}  // namespace matchfixture
