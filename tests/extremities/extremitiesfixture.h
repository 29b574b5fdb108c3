#pragma once
// Leagues of both lists for the extremities and the search: two active leagues (one with half
// points), one archived league and one hand-entered league, with events of several kinds.
#include "data/database.h"
#include "data/tabledefs.h"
#include "platform/dbf/dbf.h"
#include "testdb.h"

#include <QDate>

#include <gtest/gtest.h>

namespace extremitiesfixture {

class LeaguesTest : public ::testing::Test {
protected:
    LeaguesTest()
    {
        // Active: Eredivisie 2023 (read first), Eerste divisie (half points).
        ere = testdb::createLeague(t.db, "Eredivisie 2023", {"Ajax", "PSV", "Feyenoord"});
        eerste = testdb::createLeague(t.db, "Eerste divisie", {"Volendam", "Cambuur"}, false, {{"uitslagen", 2}});
        // Archived: Eredivisie 2020.
        oud = testdb::createLeague(t.db, "Eredivisie 2020", {"AFC Ajax", "AZ"}, true);
        // Active, hand-entered.
        hand = testdb::createLeague(t.db, "Hoofdklasse", {"Quick", "Hercules", "Kampong"}, false, {{"soortcomp", 2}});
        handRow("Quick", 3, 5);
        handRow("Hercules", 3, 2);
        handRow("Kampong", 1, 1);

        // Eredivisie 2023: Ajax - PSV 2-1, PSV - Feyenoord 0-0, Feyenoord - Ajax (second part) 1-4,
        // Ajax - Feyenoord unplayed.
        score(ere, 1, 2, "2", "1");
        score(ere, 2, 3, "0", "0");
        score(ere, 3, 26, "1", "4");
        event(ere, 1, 2, 0, "A", "Luuk", 1);   // minute 0 counts
        event(ere, 1, 2, 30, "F", "Luuk", 1);  // a penalty: a goal of its player too
        event(ere, 1, 2, 60, "C", "Kees", 2);
        event(ere, 1, 2, 70, "E", "Kees", 2);
        event(ere, 3, 26, 10, "C", "Orkun", 1);
        event(ere, 3, 26, 20, "A", "Brian", 2);
        event(ere, 3, 26, 25, "A", "brian", 2);  // the same player in other capitals
        event(ere, 3, 26, 80, "G", "Brian", 2);
        event(ere, 1, 3, 50, "C", "Nobody", 1);  // an unplayed match: not counted

        // Eerste divisie: Volendam - Cambuur 4,5 - 3,5.
        score(eerste, 1, 2, "4,5", "3,5");
        event(eerste, 1, 2, 5, "C", "Jan", 1);
        event(eerste, 1, 2, 15, "C", "Piet", 2);
        event(eerste, 1, 2, 25, "E", "Piet", 2);

        // Eredivisie 2020 (archived): AFC Ajax - AZ 3-3, AZ - AFC Ajax 1-0.
        score(oud, 1, 2, "3", "3");
        score(oud, 2, 1, "1", "0");
        for (int m : {10, 20, 30})
            event(oud, 1, 2, m, "C", "Dirk", 1);
        event(oud, 1, 2, 40, "B", "Dirk", 1);
    }

    void score(int id, int home, int away, const char* h, const char* a)
    {
        auto teams = dbf::Table::open(t.db.tablePath(QString::number(id)));
        const bool second = away > 25;
        const auto f = tabledefs::scoreFields(second ? away - 25 : away, second);
        teams->go(home);
        teams->replace({{f.first, QString::fromLatin1(h)}, {f.second, QString::fromLatin1(a)}});
    }
    void event(int id, int team1, int team2, int minute, const char* kind, const char* player, int side)
    {
        t.db.dreg().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"minuut", minute},
                            {"soort", kind}, {"speler", player}, {"thuisuit", side}});
    }
    void handRow(const char* team, int played, int goals)
    {
        t.db.table("handmatig").append({{"competitie", hand}, {"team", team}, {"wedstrijd", played}, {"voor", goals}});
    }
    void nameKind(int rec, const char* name)
    {
        dbf::Table& kinds = t.db.table("srtdet");
        kinds.setValue(rec, kinds.fieldIndex("srtoms"), QString::fromLatin1(name));
    }

    testdb::TestDb t;
    int ere = 0, eerste = 0, oud = 0, hand = 0;
};

}  // namespace extremitiesfixture
