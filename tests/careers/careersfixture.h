#pragma once
// Two leagues, the archived one named after the other's id: matches with events, line-ups,
// ratings, referees and managers, an extra match, and the program-wide switch for extra matches.
#include "data/database.h"
#include "data/tabledefs.h"
#include "testdb.h"

#include <QDate>

#include <gtest/gtest.h>

namespace careersfixture {

class CareersFixture : public ::testing::Test {
protected:
    explicit CareersFixture(const testdb::Options& options = {}) : t(options)
    {
        a = testdb::createLeague(t.db, "Eredivisie", {"Ajax", "PSV", "Feyenoord"});
        // The archived league's name begins with the other league's id.
        b = testdb::createLeague(t.db, QString::number(a) + " Oude Cup", {"Lions 2", "Lions", "Tigers"}, true);

        // Eredivisie. Ajax - PSV 2-1, dated; PSV - Ajax 3-1 in the second part and
        // Ajax - Feyenoord not played, both undated.
        result(a, 1, 2, false, "2", "1");
        result(a, 2, 1, true, "3", "1");
        match(a, 1, 2, QDate(2023, 9, 10), "Jan Dekker", 7.0, "Frank Rijk", "Bert Bos");
        match(a, 2, 26, {}, "Jan Dekker", 0, "Karel Kok", "Frank Rijk");
        match(a, 1, 3, {}, "Jan Dekker", 8.0, "Frank Rijk", "Ed Eik");
        event(a, 1, 2, 5, 0, "A", "Kees Smit", 1, "1 - 0");
        event(a, 1, 2, 90, 3, "F", "Kees Smit", 1, "2 - 1");
        event(a, 1, 2, 30, 0, "C", "Kees Smit", 1);
        event(a, 1, 2, 20, 0, "A", "Piet Pels", 2, "1 - 1");
        event(a, 2, 26, 60, 0, "B", "Kees Smit", 2, "2 - 1");
        event(a, 2, 26, 50, 0, "D", "Piet Pels", 1);
        // Another player, who differs in capitals only, and one whose name begins with his.
        event(a, 1, 2, 44, 0, "A", "kees smit", 1, "2 - 1");
        event(a, 1, 2, 45, 0, "E", "Kees Smitje", 1);
        lineUp(a, 1, 2, 1, "Kees Smit", 0, 90, 2, 7.0);
        lineUp(a, 2, 26, 2, "Kees Smit", 0, 45, 0, 0);   // played, without a rating
        lineUp(a, 1, 3, 1, "Kees Smit", 0, 0, 5, 9.0);   // in the squad, not played
        lineUp(a, 1, 3, 1, "kees smit", 0, 90, 9, 9.0);
        // Stale keys: team 7 of a league of three.
        event(a, 7, 2, 70, 0, "G", "Kees Smit", 1);
        // And one whose away number (30: team 5 in the second part) lies past the team table.
        event(a, 1, 30, 85, 0, "H", "Kees Smit", 2);

        // The extra match of the Eredivisie.
        t.db.table("extra").append({{"competitie", a}, {"team1", "Ajax"}, {"team2", "Bayern"}, {"uitslag1", "  4"},
                                    {"uitslag2", "  4"}, {"teller", 1}, {"datum", QDate(2023, 8, 1)}});
        match(a, 1, 0, QDate(2023, 8, 1), "Jan Dekker", 9.0, "Frank Rijk", "");
        event(a, 1, 0, 10, 0, "A", "Kees Smit", 1, "1 - 0");
        event(a, 1, 0, 11, 0, "C", "Bayern Spieler", 2);
        lineUp(a, 1, 0, 1, "Kees Smit", 0, 90, 0, 8.0);

        // The archive: Kees for Lions 2, then for Lions.
        result(b, 1, 3, false, "1", "0");
        result(b, 3, 2, false, "0", "2");
        result(b, 2, 1, false, "1", "1");
        result(b, 1, 2, false, "", "2");  // one score only
        match(b, 1, 3, QDate(2019, 4, 1), "Jan Dekker", 6.0, "", "");
        match(b, 3, 2, QDate(2019, 5, 1), "jan dekker", 5.0, "Frank Rijk", "Frank Rijk");
        match(b, 2, 1, QDate(2019, 6, 1), "", 0, "Hans Hout", "Frank Rijk");
        match(b, 1, 2, QDate(2019, 7, 1), "", 0, "Frank Rijk", "Hans Hout");
        event(b, 1, 3, 80, 0, "E", "Kees Smit", 1);
        event(b, 3, 2, 12, 0, "A", "Kees Smit", 2, "0 - 1");
        event(b, 3, 2, 13, 0, "C", "Tijger", 1);
        lineUp(b, 1, 3, 1, "Kees Smit", 10, 90, 0, 6.0);
        lineUp(b, 3, 2, 2, "Kees Smit", 0, 90, 0, 5.0);

        testdb::openLeague(t.db, a);
        includeExtraMatches(false);
    }

    void includeExtraMatches(bool on)
    {
        ASSERT_TRUE(t.db.goProgramRow());
        t.db.initfile().replace("inclextmat", on ? 1 : 0);
        // A league row's own switch plays no part.
        ASSERT_TRUE(t.db.goLeagueRow(a));
        t.db.initfile().replace("inclextmat", on ? 0 : 1);
    }

    void result(int league, int home, int away, bool second, const char* s1, const char* s2)
    {
        auto teams = dbf::Table::open(t.db.tablePath(QString::number(league)));
        const auto f = tabledefs::scoreFields(away, second);
        teams->setValues(home, {{teams->fieldIndex(f.first), QString(s1)}, {teams->fieldIndex(f.second), QString(s2)}});
    }
    void match(int league, int t1, int t2, const QDate& date, const char* referee, double rating, const char* m1,
               const char* m2)
    {
        t.db.details().append({{"competitie", league}, {"team1", t1}, {"team2", t2}, {"datum", date},
                               {"scheids", referee}, {"arbcijfer", rating}, {"trainer1", m1}, {"trainer2", m2}});
    }
    void event(int league, int t1, int t2, int minute, int added, const char* kind, const char* player, int side,
               const char* running = "")
    {
        t.db.dreg().append({{"competitie", league}, {"team1", t1}, {"team2", t2}, {"minuut", minute},
                            {"minuutbles", added}, {"soort", kind}, {"speler", player}, {"thuisuit", side},
                            {"doelpunt", running}});
    }
    void lineUp(int league, int t1, int t2, int side, const char* player, int from, int to, int pen, double rating)
    {
        t.db.table("detailsspe").append({{"competitie", league}, {"team1", t1}, {"team2", t2}, {"thuisuit", side},
                                         {"speler", player}, {"vanmin", from}, {"totmin", to}, {"strafmin", pen},
                                         {"cijfer", rating}});
    }

    testdb::TestDb t;
    int a = 0, b = 0;
};

}  // namespace careersfixture
