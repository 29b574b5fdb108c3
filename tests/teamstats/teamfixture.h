#pragma once
// A league of four teams ("Bears", "Lions", "Eagles & Co", "Wolves"; Lions and Wolves own
// teams) meeting twice, schedule off, whose team "Lions" (number 2) has played seven matches
// and has more to come, with events, line-ups, an extra match, points corrections and
// spectators, and a clock that stands on 10 March 2024.
#include "data/database.h"
#include "data/tabledefs.h"
#include "fakes.h"
#include "testdb.h"

#include <QDate>

#include <gtest/gtest.h>

namespace teamfixture {

class TeamTest : public ::testing::Test {
protected:
    TeamTest()
    {
        t.db.clock = &clock;
        id = testdb::createLeague(t.db, "Eredivisie", {"Bears", "Lions", "Eagles & Co", "Wolves"}, false,
                                  {{"inclextmat", 1}, {"halfdubbel", 2}, {"schema", 0}});
        testdb::openLeague(t.db, id);
        dbf::Table& sfile = t.db.sfile();
        sfile.go(2);
        sfile.replace({{"mindering", -3}, {"myteam", 1}});
        sfile.go(4);
        sfile.replace("myteam", 1);

        // Lions' matches: home number, away code (+25 in the second part), scores, date, round,
        // spectators, corrections of the home and the away team.
        score(1, 27, "1", "4");  // M13: Bears - Lions, second part, before the others
        match(1, 27, QDate(2024, 1, 5), 0);
        score(2, 1, "2", "1");   // M1
        match(2, 1, QDate(2024, 1, 10), 1, 1000, -2);
        score(3, 2, "3", "0");   // M2: a correction of the opponent only
        match(3, 2, QDate(2024, 1, 20), 2, 0, -5);
        score(2, 4, "1", "1");   // M3
        match(2, 4, QDate(2024, 2, 1), 3, 2001);
        score(4, 2, "0", "4");   // M4
        match(4, 2, QDate(2024, 2, 15), 4);
        score(2, 26, "0", "0");  // M7: played today
        match(2, 26, QDate(2024, 3, 10), 7, 1501);
        score(2, 3, "4", "0");   // M6: a result, but dated after today
        match(2, 3, QDate(2024, 3, 20), 6, 5000);
        match(1, 2, QDate(2024, 4, 1), 5, 0, 0, -1);   // M5: to come, with Lions' correction
        match(4, 27, QDate(2024, 4, 15), 6, 0, 0, 1);  // M9: to come, second part
        match(3, 27, QDate(2024, 5, 1), 0);            // M8: round 0 in the second part
        match(2, 28, QDate(2024, 3, 5), 7, 333);       // M12: round 7 is beyond the schedule
        match(2, 29, QDate(), 3);                      // M11: no date

        // Other teams' matches, which make Eagles first.
        score(3, 1, "5", "0");
        score(3, 4, "2", "0");
        score(1, 3, "0", "1");
        score(4, 3, "0", "1");

        // Events.
        event(2, 1, 10, "A", "Jan", 1);
        event(2, 1, 30, "F", "Piet", 1);
        event(2, 1, 50, "A", "Tom", 2);   // Tom for Bears here
        event(2, 1, 60, "C", "Kees", 1);
        event(2, 26, 2, "A", "Jan", 1);
        event(3, 2, 2, "B", "Kees", 2);   // Lions' own goal, its fastest goal all the same
        event(3, 2, 70, "B", "Ed", 1);    // for Lions
        event(2, 4, 20, "A", "Tom", 1);
        event(2, 4, 80, "E", "Jan", 1);
        event(2, 4, 3, "B", "Wim", 2);    // for Lions, by a player who is no candidate
        event(4, 2, 0, "A", "anna", 2);
        event(4, 2, 4, "A", "Anna", 2);
        event(4, 2, 15, "G", "Jan", 2);
        event(4, 2, 16, "H", "Piet", 2);
        event(4, 2, 17, "D", "Piet", 2);
        event(1, 0, 1, "A", "Jan", 1);    // the extra match, Lions at home
        event(1, 0, 5, "B", "Zed", 2);
        event(9, 2, 7, "A", "Ghost", 2);  // team 9 does not exist
        event(3, 1, 8, "A", "Jan", 1);    // a match without Lions

        // Line-ups: side, player, from, to, penalty minutes, rating.
        lineup(2, 1, 1, "Jan", 0, 90, 0, 7);
        lineup(2, 1, 1, "Piet", 0, 90, 2, 8);
        lineup(2, 1, 1, "Kees", 0, 0, 5, 0);
        lineup(2, 1, 2, "Tom", 0, 90, 0, 6);
        lineup(2, 4, 1, "Jan", 10, 10, 0, 0);
        lineup(2, 4, 1, "Tom", 0, 45, 0, 6.5);
        lineup(4, 2, 2, "Jan", 0, 60, 0, 8);
        lineup(4, 2, 2, "Piet", 46, 90, 0, 6);
        lineup(1, 0, 1, "Piet", 0, 30, 0, 6);
        lineup(2, 31, 1, "Jan", 0, 90, 0, 9);  // away code out of range

        t.db.table("extra").append(
            {{"competitie", id}, {"team1", "Lions"}, {"team2", "Zebras"}, {"uitslag1", "  2"}, {"uitslag2", "  0"},
             {"teller", 1}});
        for (auto [club, name, active] : {std::tuple{"Lions", "Bram", 1}, std::tuple{"Lions", "Inactive", 0},
                                          std::tuple{"lions", "Lower", 1}, std::tuple{"Bears", "Bert", 1}})
            t.db.table("spelers").append({{"club", club}, {"naam", name}, {"actief", active}});
    }

    void score(int home, int code, const char* h, const char* a)
    {
        const bool second = code > 25;
        const auto f = tabledefs::scoreFields(second ? code - 25 : code, second);
        t.db.sfile().go(home);
        t.db.sfile().replace({{f.first, QString::fromLatin1(h)}, {f.second, QString::fromLatin1(a)}});
    }
    void match(int team1, int team2, const QDate& date, int round, int spectators = 0, int minder1 = 0,
               int minder2 = 0)
    {
        t.db.details().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"datum", date},
                               {"speelronde", round}, {"toeschouw", spectators}, {"minder1", minder1},
                               {"minder2", minder2}, {"aanvang", "1430"}});
    }
    void event(int team1, int team2, int minute, const char* kind, const char* player, int side)
    {
        t.db.dreg().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"minuut", minute},
                            {"soort", kind}, {"speler", player}, {"thuisuit", side}});
    }
    void lineup(int team1, int team2, int side, const char* player, int from, int to, int penalty, double rating)
    {
        t.db.table("detailsspe").append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"thuisuit", side},
                                         {"speler", player}, {"vanmin", from}, {"totmin", to},
                                         {"strafmin", penalty}, {"cijfer", rating}});
    }

    FixedClock clock{QDate(2024, 3, 10)};
    testdb::TestDb t;
    int id = 0;
};

}  // namespace teamfixture
