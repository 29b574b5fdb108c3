#pragma once
// A league of three teams whose names contain one another ("Lions" and "Lions 2"), with match
// events of every ranking kind, referees and an extra match, for the statistics tests.
#include "data/database.h"
#include "data/tabledefs.h"
#include "testdb.h"

#include <QDate>

#include <gtest/gtest.h>

namespace statsfixture {

class StatsTest : public ::testing::Test {
protected:
    StatsTest()
    {
        id = testdb::createLeague(t.db, "Eredivisie", {"Lions", "Lions 2", "Bears"}, false,
                                  {{"inclextmat", 1}});
        testdb::openLeague(t.db, id);
        // Lions - Bears 2-1 (first part), Bears - Lions 0-3 (second part); Lions 2 - Lions unplayed.
        score(1, 3, "2", "1");
        score(3, 26, "0", "3");
        match(1, 3, QDate(2024, 3, 10), "De Vries", 8);
        match(2, 1, QDate(2024, 2, 1), "De Vries", 0);
        match(3, 26, QDate(), "de vries", 6);   // other capitals than the register
        match(5, 0, QDate(2024, 4, 1), "Jansen", 7.5);  // an extra match without its extra row
        match(2, 3, QDate(2024, 5, 1), "Unknown", 9);   // a referee not in the register
        for (const char* name : {"Smit", "Jansen", "De Vries"})
            t.db.table("arbiters").append({{"naam", name}, {"actief", 1}});

        // In the standing order of the events: by match key, each match's in the order entered.
        event(1, 3, 10, 0, "A", "Jan", 1, "1 - 0");
        event(1, 3, 45, 2, "F", "Piet", 2, "1 - 1");
        event(1, 3, 80, 0, "A", "Jan", 1, "2 - 1");
        event(1, 3, 30, 0, "C", "Kees", 1);
        event(1, 3, 60, 0, "Halve gele kaart", "Kees", 1);
        event(1, 3, 70, 0, "D", "Piet", 2);
        event(1, 3, 0, 0, "A", "anna", 1, "");
        event(1, 3, 5, 0, "A", "Bob", 2, "");
        event(1, 3, 6, 0, "A", "Anna", 1, "");
        event(2, 1, 20, 0, "C", "Kees", 1);
        event(2, 1, 25, 0, "C", "Mark", 1);
        event(2, 1, 40, 0, "B", "", 2, "1 - 0");
        event(3, 26, 50, 0, "A", "Jan", 2, "0 - 1");
        event(3, 26, 55, 0, "C", "Mark", 2);
        event(5, 0, 12, 0, "E", "Ghost", 1);
        event(7, 3, 12, 0, "A", "Outside", 1, "1 - 0");  // team 7 does not exist
        event(2, 3, 12, 0, "X", "Nobody", 1);             // a kind that no ranking counts
    }

    void score(int home, int away, const char* h, const char* a)
    {
        const bool second = away > 25;
        const auto f = tabledefs::scoreFields(second ? away - 25 : away, second);
        t.db.sfile().go(home);
        t.db.sfile().replace({{f.first, QString::fromLatin1(h)}, {f.second, QString::fromLatin1(a)}});
    }
    void match(int team1, int team2, const QDate& date, const char* referee, double rating)
    {
        t.db.details().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"datum", date},
                               {"scheids", referee}, {"arbcijfer", rating}});
    }
    void event(int team1, int team2, int minute, int added, const char* kind, const char* player, int side,
               const char* score = "")
    {
        t.db.dreg().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"minuut", minute},
                            {"minuutbles", added}, {"soort", kind}, {"speler", player}, {"thuisuit", side},
                            {"doelpunt", score}});
    }

    testdb::TestDb t;
    int id = 0;
};

}  // namespace statsfixture
