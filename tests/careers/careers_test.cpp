// A player's career figures and history, and the histories of a referee and a manager, over
// two leagues (one archived) with events, line-ups, ratings and an extra match.
#include "careers/careerrows.h"
#include "careers/careers.h"
#include "careers/personhistory.h"
#include "careersfixture.h"

namespace {

class Careers : public careersfixture::CareersFixture {
protected:
    // A player history's events as "league|date|minute|home|away|result|side|code".
    static QStringList shown(const std::vector<const careers::Row*>& rows)
    {
        QStringList out;
        for (const careers::Row* r : rows)
            out << r->compnaam + "|" + (r->datum.isValid() ? r->datum.toString("yyyy-MM-dd") : "-") + "|" + r->minuut
                       + "|" + r->thuis.trimmed() + "|" + r->uit.trimmed() + "|" + r->uitslag + "|"
                       + QString::number(r->thuisuit) + "|" + QString::number(r->soort);
        return out;
    }

};

using Figures = std::array<QString, careers::kFigures>;

}  // namespace

TEST_F(Careers, ThePlayersFiguresOverBothLists)
{
    const careers::Career c = careers::statistics(t.db, "Kees Smit   ");
    // Matches, goals (A and F), own goals, penalties, missed, yellow, G, H, red, time
    // penalties, average (7 and an unrated 0 over the matches played; 6 and 5 in the archive).
    EXPECT_EQ(careers::figureTexts(c.figures),
              (Figures{"4/5", "3", "1", "1", "0", "1", "1", "1", "1", "7", "4,5"}));
    // The program-wide row is current afterwards.
    EXPECT_EQ(t.db.initfile().integer("competitie"), 0);

    // With extra matches the extra match's goal and line-up count too: (7+0+8+6+5)/5 = 5,2.
    includeExtraMatches(true);
    const careers::Career e = careers::statistics(t.db, "Kees Smit");
    EXPECT_EQ(careers::figureTexts(e.figures),
              (Figures{"5/6", "4", "1", "1", "0", "1", "1", "1", "1", "7", "5,2"}));

    // Names differing in capitals only are two players.
    const careers::Career lower = careers::statistics(t.db, "kees smit");
    EXPECT_EQ(careers::figureTexts(lower.figures)[0], "1/1");
    EXPECT_EQ(careers::figureTexts(lower.figures)[1], "1");
    EXPECT_EQ(careers::figureTexts(lower.figures)[10], "9,0");

    const careers::Career none = careers::statistics(t.db, "Niemand");
    EXPECT_EQ(careers::figureTexts(none.figures), (Figures{"0/0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0,0"}));
    EXPECT_TRUE(none.curstat.empty());
    EXPECT_TRUE(careers::spelstat(t.db, none).curstat2.empty());
}

TEST_F(Careers, TheAverageIsInTenthsRoundedHalfUp)
{
    struct Case {
        qint64 sum;
        int count;
        const char* text;
    } cases[] = {{70, 2, "3,5"}, {10, 3, "0,3"}, {5, 2, "0,3"}, {25, 2, "1,3"}, {0, 4, "0,0"}, {70, 0, "0,0"},
                 {199, 2, "10,0"}};
    for (const Case& c : cases)
        EXPECT_EQ(careerrows::tenthsText(careerrows::averageTenths(c.sum, c.count)), c.text) << c.sum << "/" << c.count;
}

TEST_F(Careers, ThePlayersHistoryPerLeague)
{
    t.db.competities().go(1);
    t.db.sfile().go(2);
    const QString sfile = t.db.sfile().path();
    const careers::Career c = careers::statistics(t.db, "Kees Smit");
    const careers::History h = careers::spelstat(t.db, c);

    // The archived league first: its name sorts before the other and is not read as an id.
    ASSERT_EQ(h.curstat2.size(), 2u);
    const careers::League& old = h.curstat2[0];
    const careers::League& ere = h.curstat2[1];
    EXPECT_EQ(old.compnaam, QString::number(a) + " Oude Cup");
    // Lions after Lions 2: a whole name of its own.
    EXPECT_EQ(old.teams, QString::number(a) + " Oude Cup (Lions 2, Lions)");
    EXPECT_EQ(old.awed, 2);
    EXPECT_EQ(careerrows::tenthsText(old.cijfer), "5,5");
    EXPECT_EQ(old.doelpunt, 1);
    EXPECT_EQ(old.rood, 1);
    // The stale keys keep their numbers, also in the team list.
    EXPECT_EQ(ere.teams, "Eredivisie (Ajax, 7, 30)");
    EXPECT_EQ(ere.awed, 2);
    EXPECT_EQ(ere.straf, 7);
    EXPECT_EQ(careerrows::tenthsText(ere.cijfer), "3,5");
    EXPECT_EQ(ere.doelpunt, 2);
    EXPECT_EQ(ere.strafschop, 1);
    EXPECT_EQ(ere.eigendp, 1);
    EXPECT_EQ(ere.geel, 1);
    EXPECT_EQ(ere.halfgeel, 1);
    EXPECT_EQ(ere.extrakol, 1);
    EXPECT_EQ(ere.ssmis + ere.rood, 0);

    // The events of the league by date (undated first) and minute text; the second part's
    // result with its running score; the stale keys left unresolved.
    EXPECT_EQ(shown(h.eventsOf(1)),
              QStringList({"Eredivisie|-| 60|PSV|Ajax|3 - 1 (2 - 1)|2|2",
                           "Eredivisie|-| 70|7|2||1|6",
                           "Eredivisie|-| 85|1|30||2|8",
                           "Eredivisie|2023-09-10|  5|Ajax|PSV|2 - 1 (1 - 0)|1|1",
                           "Eredivisie|2023-09-10| 30|Ajax|PSV|2 - 1|1|5",
                           "Eredivisie|2023-09-10| 90+3|Ajax|PSV|2 - 1 (2 - 1)|1|3"}));
    // The line-up entries carry the match result; one not played shows " - ".
    QStringList lineUps;
    for (const careers::Row& r : h.curstat)
        if (r.lineUp && r.aWed == a)
            lineUps << r.thuis + "-" + r.uit + ":" + r.uitslag;
    EXPECT_EQ(lineUps, QStringList({"Ajax-PSV:2 - 1", "PSV-Ajax:3 - 1", "Ajax-Feyenoord: - "}));

    // The list, its pointer and the league's table are as they were.
    EXPECT_FALSE(t.db.bArchief);
    EXPECT_EQ(t.db.competities().recNo(), 1);
    EXPECT_EQ(t.db.sfile().path(), sfile);
    EXPECT_EQ(t.db.sfile().recNo(), 2);
    EXPECT_EQ(t.db.nAantalTeams, 3);
}

TEST_F(Careers, TheExtraMatchShowsItsOwnTeamsAndResult)
{
    // The main window keeps `extra` restricted to the current league and in date order.
    dbf::Table& extra = t.db.table("extra");
    extra.setFilter([](const dbf::Row&) { return false; });
    includeExtraMatches(true);
    const careers::History h = careers::spelstat(t.db, careers::statistics(t.db, "Kees Smit"));
    ASSERT_EQ(h.curstat2.size(), 2u);
    const QStringList events = shown(h.eventsOf(1));
    ASSERT_GE(events.size(), 4);
    EXPECT_EQ(events[3], "Eredivisie|2023-08-01| 10|Ajax|Bayern|4 - 4 (1 - 0)|1|1");
    EXPECT_EQ(h.curstat2[1].awed, 3);
    EXPECT_TRUE(extra.hasFilter());
    EXPECT_EQ(extra.order(), "extraidx");
}

TEST_F(Careers, TheRefereesHistory)
{
    const personhistory::History h = personhistory::arbstat(t.db, "Jan Dekker");
    ASSERT_EQ(h.curstat3.size(), 2u);
    // The leagues grid opens on the current league.
    EXPECT_EQ(h.current, 1);
    const personhistory::League& old = h.curstat3[0];
    const personhistory::League& ere = h.curstat3[1];
    // The same name in other capitals is another referee.
    EXPECT_EQ(old.wedstr, 1);
    EXPECT_EQ(old.rood, 1);
    EXPECT_EQ(old.geel, 0);
    EXPECT_EQ(careerrows::tenthsText(old.cijfer), "6,0");
    // Two undated matches stay two; the penalty scored and the one missed both count; the
    // unrated match is left out of the average (7 and 8 over two).
    EXPECT_EQ(ere.wedstr, 3);
    EXPECT_EQ(ere.strafschop, 2);
    EXPECT_EQ(ere.geel, 1);
    EXPECT_EQ(ere.rood, 1);
    EXPECT_EQ(careerrows::tenthsText(ere.cijfer), "7,5");

    QStringList matches;
    for (size_t i : ere.matches) {
        const personhistory::Match& m = h.curstat2[i];
        matches << (m.datum.isValid() ? m.datum.toString("yyyy-MM-dd") : "-") + " " + m.thuis + "-" + m.uit + " "
                       + m.uitslag + " p" + QString::number(m.strafschop) + " y" + QString::number(m.geel) + " r"
                       + QString::number(m.rood) + " " + careerrows::tenthsText(m.cijfer);
    }
    EXPECT_EQ(matches, QStringList({"- PSV-Ajax 3 - 1 p1 y0 r0 0,0", "- Ajax-Feyenoord  -  p0 y0 r0 8,0",
                                    "2023-09-10 Ajax-PSV 2 - 1 p1 y1 r1 7,0"}));
    QStringList events;
    for (const personhistory::Event& e : h.curstat2[ere.matches[2]].events)
        events << e.minuut + "|" + QString::number(e.soort) + "|" + e.speler;
    EXPECT_EQ(events, QStringList({"  5|1|Kees Smit (Ajax)", " 20|1|Piet Pels (PSV)", " 30|5|Kees Smit (Ajax)",
                                   " 44|1|kees smit (Ajax)", " 45|7|Kees Smitje (Ajax)", " 90+3|3|Kees Smit (Ajax)"}));

    // With extra matches the refereed extra match joins its league.
    includeExtraMatches(true);
    const personhistory::History e = personhistory::arbstat(t.db, "Jan Dekker");
    EXPECT_EQ(e.curstat3[1].wedstr, 4);
    EXPECT_EQ(careerrows::tenthsText(e.curstat3[1].cijfer), "8,0");
    EXPECT_EQ(e.curstat3[1].geel, 2);
    EXPECT_TRUE(personhistory::arbstat(t.db, "Nobody").curstat3.empty());
}

TEST_F(Careers, TheManagersHistory)
{
    const personhistory::History h = personhistory::trastat(t.db, "Frank Rijk");
    ASSERT_EQ(h.curstat3.size(), 2u);
    const personhistory::League& old = h.curstat3[0];
    const personhistory::League& ere = h.curstat3[1];
    // Home win 2-1, away loss 3-1, a match not played.
    EXPECT_EQ(ere.wedstr, 3);
    EXPECT_EQ(ere.win, 1);
    EXPECT_EQ(ere.gel, 0);
    EXPECT_EQ(ere.ver, 1);
    // Named for both teams of the 0-2: counted from the away side, a win; a draw; a match with
    // one score only counts in the matches alone.
    EXPECT_EQ(old.wedstr, 3);
    EXPECT_EQ(old.win, 1);
    EXPECT_EQ(old.gel, 1);
    EXPECT_EQ(old.ver, 0);
    QStringList sides;
    for (size_t i : old.matches)
        sides << QString::number(h.curstat2[i].thuisuit) + ":" + QString::number(h.curstat2[i].toto);
    EXPECT_EQ(sides, QStringList({"2:2", "2:3", "1:0"}));

    includeExtraMatches(true);
    const personhistory::History e = personhistory::trastat(t.db, "Frank Rijk");
    EXPECT_EQ(e.curstat3[1].wedstr, 4);
    EXPECT_EQ(e.curstat3[1].gel, 1);
}
