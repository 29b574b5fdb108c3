// The head-to-head history: the meetings of the fixture over both lists, with aliases.
#include "matchfixture.h"

#include "matchdetail/headtohead.h"

#include <QDate>

using matchfixture::MatchTest;

namespace {

class HeadToHead : public MatchTest {
protected:
    HeadToHead()
    {
        // The current league: Ajax (1) - PSV (2) 2-1 and the return fixture PSV - Ajax 5-0.
        result(id, 1, 2, false, "2", "1", QDate(2023, 9, 10));
        result(id, 2, 1, false, "5", "0", QDate(2024, 2, 1));
        event(id, 1, 2, 46, 0, "A", "Kees Smit", 1);
        event(id, 1, 2, 45, 2, "C", "Piet Pels", 2);
        event(id, 1, 2, 45, 0, "A", "Piet Pels", 2);
        event(id, 1, 2, 45, 10, "E", "Kees Smit", 1);
        event(id, 2, 1, 12, 0, "A", "Return Match", 1);

        // The away team under its other name, meeting in both parts of the schedule.
        t.db.table("aliassen").append({{"naam1", "PSV"}, {"naam2", "PSV Eindhoven"}});
        const int older = testdb::createLeague(t.db, "Eredivisie 2022", {"Feyenoord", "PSV Eindhoven", "Ajax"});
        result(older, 3, 2, false, "0", "3", QDate(2022, 3, 5));
        result(older, 3, 2, true, "4", "1", QDate(2022, 11, 20));
        // A name written otherwise is another team.
        const int cup = testdb::createLeague(t.db, "Cup 2021", {"Ajax", "psv"});
        result(cup, 1, 2, false, "9", "0", QDate(2021, 5, 1));

        // The archive: a meeting without a date (no details row), a draw, and a tie on goal
        // difference with the best results found before.
        const int archived = testdb::createLeague(t.db, "Eredivisie 2020", {"PSV", "Ajax"}, true);
        result(archived, 2, 1, false, "1", "4", {});
        result(archived, 2, 1, true, "1", "1", {});
        const int old = testdb::createLeague(t.db, "Eredivisie 2019", {"Ajax", "Twente", "PSV"}, true);
        result(old, 1, 3, false, "5", "2", QDate(2019, 4, 14));
        testdb::openLeague(t.db, id);
    }

    // Stores a result in the home team's record of a league, and its date in details.
    void result(int league, int home, int away, bool second, const char* s1, const char* s2, const QDate& date)
    {
        auto teams = dbf::Table::open(t.db.tablePath(QString::number(league)));
        const auto f = tabledefs::scoreFields(away, second);
        teams->setValues(home, {{teams->fieldIndex(f.first), QString(s1)}, {teams->fieldIndex(f.second), QString(s2)}});
        if (date.isValid())
            t.db.details().append(
                {{"competitie", league}, {"team1", home}, {"team2", away + (second ? 25 : 0)}, {"datum", date}});
    }

    void event(int league, int home, int away, int minute, int added, const char* kind, const char* player, int side)
    {
        t.db.dreg().append({{"competitie", league}, {"team1", home}, {"team2", away}, {"minuut", minute},
                            {"minuutbles", added}, {"soort", kind}, {"speler", player}, {"thuisuit", side}});
    }
};

}  // namespace

TEST_F(HeadToHead, CountsTheFixtureOverBothListsWithAliases)
{
    t.db.competities().go(1);
    const QString sfile = t.db.sfile().path();
    t.db.sfile().go(3);
    const auto h = headtohead::maakhistorie(t.db, "Ajax", "PSV");

    EXPECT_EQ(h.matches, 6);
    EXPECT_EQ(h.wins1, 3);
    EXPECT_EQ(h.draws, 1);
    EXPECT_EQ(h.wins2, 2);
    EXPECT_EQ(headtohead::wholeNumber(h.goals1), "13");
    EXPECT_EQ(headtohead::wholeNumber(h.goals2), "12");
    // Ties on goal difference keep the meeting found first: 4-1 before 5-2, 0-3 before 1-4.
    EXPECT_EQ(headtohead::bestText(h, h.best1), "4-1");
    EXPECT_EQ(headtohead::bestText(h, h.best2), "0-3");
    EXPECT_EQ(h.lastWin1, QDate(2023, 9, 10));
    // The undated away win in the archive is no last win.
    EXPECT_EQ(h.lastWin2, QDate(2022, 3, 5));
    EXPECT_EQ(headtohead::lastWinText(t.db, h.lastWin2), "05/03/2022");

    QStringList listed;
    for (const auto& m : h.curhis)
        listed << (m.hisdatum.isValid() ? m.hisdatum.toString("yyyy-MM-dd") : QString("-")) + " " + m.hiscomp + " "
                      + m.uitslag;
    EXPECT_EQ(listed, QStringList({"2023-09-10 Eredivisie 2 - 1",
                                   "2022-11-20 Eredivisie 2022 4 - 1", "2022-03-05 Eredivisie 2022 0 - 3",
                                   "2019-04-14 Eredivisie 2019 5 - 2", "- Eredivisie 2020 1 - 4",
                                   "- Eredivisie 2020 1 - 1"}));

    // The list, its pointer and the league's table are as they were.
    EXPECT_FALSE(t.db.bArchief);
    EXPECT_EQ(t.db.competities().recNo(), 1);
    EXPECT_EQ(t.db.currentLeagueId(), id);
    EXPECT_EQ(t.db.sfile().path(), sfile);
    EXPECT_EQ(t.db.sfile().recNo(), 3);
    EXPECT_EQ(t.db.nAantalTeams, 5);
}

TEST_F(HeadToHead, TheEventsOfAMeetingByTheirMinuteText)
{
    const auto h = headtohead::maakhistorie(t.db, "Ajax", "PSV");
    ASSERT_FALSE(h.curhis.empty());
    const int first = h.curhis.front().hisid;
    ASSERT_EQ(h.curhis.front().hiscomp, "Eredivisie");
    QStringList shown;
    for (const auto& e : h.eventsOf(first))
        shown << e.minuut + "|" + e.soort + "|" + e.speler + "|" + QString::number(e.thuisuit);
    EXPECT_EQ(shown, QStringList({" 45|A|Piet Pels|2", " 45+10|E|Kees Smit|1", " 45+2|C|Piet Pels|2",
                                  " 46|A|Kees Smit|1"}));
    // The return fixture's event belongs to no meeting.
    for (const auto& e : h.curhisreg)
        EXPECT_NE(e.speler, "Return Match");
}

TEST_F(HeadToHead, TheOtherWayRoundAndNeverMet)
{
    // The return fixture: PSV at home. The alias set follows PSV into 2022, where it never
    // played at home against Ajax.
    const auto back = headtohead::maakhistorie(t.db, "PSV", "Ajax");
    EXPECT_EQ(back.matches, 1);
    EXPECT_EQ(back.wins1, 1);
    EXPECT_EQ(headtohead::bestText(back, back.best1), "5-0");
    EXPECT_EQ(headtohead::bestText(back, back.best2), "5-0");

    const auto never = headtohead::maakhistorie(t.db, "Feyenoord", "Go Ahead");
    EXPECT_EQ(never.matches, 0);
    EXPECT_EQ(never.wins1 + never.wins2 + never.draws, 0);
    EXPECT_EQ(headtohead::wholeNumber(never.goals1), "0");
    EXPECT_EQ(headtohead::bestText(never, never.best1), "");
    EXPECT_EQ(headtohead::lastWinText(t.db, never.lastWin1), "");
    EXPECT_TRUE(never.curhis.empty());
}

TEST_F(HeadToHead, TheAliasSetIsTheLastRowHoldingTheName)
{
    t.db.table("aliassen").append({{"naam1", "Ajax"}, {"naam3", "PSV"}});
    t.db.table("aliassen").append({{"naam1", "AAA"}, {"naam2", "PSV "}});
    // In naam1 order: "AAA", "Ajax", "PSV"; the last holding PSV is the first appended one.
    EXPECT_EQ(headtohead::aliasSet(t.db, "PSV"), QStringList({"PSV", "PSV Eindhoven", "", "", ""}));
    EXPECT_EQ(headtohead::aliasSet(t.db, "Feyenoord"), QStringList(5, "Feyenoord"));
    EXPECT_EQ(headtohead::aliasSet(t.db, "psv"), QStringList(5, "psv"));
}
