// The statistics of one team: its players' counts and totals, its place, its records and
// corrections, its last and next five matches and its home attendance.
#include "teamfixture.h"

#include "mainwindow/leaguetable/leaguetable.h"
#include "teamstats/teamstats.h"

#include <QStringList>

namespace {

using teamstats::Player;

class TeamStatsTest : public teamfixture::TeamTest {
protected:
    teamstats::Result lions()
    {
        return teamstats::compute(t.db, "Lions", computeLeagueTable(t.db, LeagueTableKind::Total, LeagueFilter::all()));
    }
    static const Player* find(const teamstats::Result& r, const QString& name)
    {
        for (const Player& p : r.players)
            if (p.curspe == name)
                return &p;
        return nullptr;
    }
};

TEST_F(TeamStatsTest, PlayersInNameOrderWithTheirCounts)
{
    const teamstats::Result r = lions();
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.team, 2);
    QStringList names;
    for (const Player& p : r.players)
        names << p.curspe;
    // Character-code order; the registered active player without data, not the inactive one nor
    // one of another capitalisation of the club; no player of an out-of-range match.
    EXPECT_EQ(names, (QStringList{"Anna", "Bram", "Jan", "Kees", "Own goal opponent", "Piet", "Tom", "anna"}));

    struct Expected {
        const char* name;
        int goals, own, pen, missed, g, yellow, red, played, straf, notPlayed, minutes, h;
        double rating;
    };
    const Expected rows[] = {
        // Jan: goals in two league matches and the extra match (extra matches count here); the
        // entry from 10 to 10 is played without minutes and unrated, so 7 and 8 over three.
        {"Jan", 3, 0, 0, 0, 1, 0, 1, 3, 0, 0, 150, 0, 5.0},
        // Piet: a penalty is a goal and a penalty; the extra match's line-up counts too.
        {"Piet", 1, 0, 1, 1, 0, 0, 0, 3, 2, 0, 164, 1, 6.7},
        // Kees: not played (0 to 0), his penalty minutes still count.
        {"Kees", 0, 1, 0, 0, 0, 1, 0, 0, 5, 1, 0, 0, 0.0},
        // Tom: only what he did for Lions, not for Bears.
        {"Tom", 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 45, 0, 6.5},
        {"anna", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
        {"Bram", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
        // Opponents' own goals in Lions' league matches, not the one of the extra match.
        {"Own goal opponent", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.name);
        const Player* p = find(r, QString::fromLatin1(e.name));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->curad, e.goals);
        EXPECT_EQ(p->cured, e.own);
        EXPECT_EQ(p->curstr, e.pen);
        EXPECT_EQ(p->cursm, e.missed);
        EXPECT_EQ(p->curhal, e.g);
        EXPECT_EQ(p->curext, e.h);
        EXPECT_EQ(p->curgeel, e.yellow);
        EXPECT_EQ(p->currood, e.red);
        EXPECT_EQ(p->curaw, e.played);
        EXPECT_EQ(p->curawf, e.notPlayed);
        EXPECT_EQ(p->curstraf, e.straf);
        EXPECT_EQ(p->curmin, e.minutes);
        EXPECT_DOUBLE_EQ(p->curcijf, e.rating);
    }

    // The totals: the own goals of opponents among the goals; the rating is the average of the
    // ratings above 0 (5,0, 6,7 and 6,5).
    using C = teamstats::Column;
    const auto& s = r.totals.sums;
    EXPECT_EQ(s[C::Goals], 9);
    EXPECT_EQ(s[C::Played], 7);
    EXPECT_EQ(s[C::NotPlayed], 1);
    EXPECT_EQ(s[C::OwnGoals], 1);
    EXPECT_EQ(s[C::PenaltyMinutes], 7);
    EXPECT_DOUBLE_EQ(r.totals.rating, 6.1);
    EXPECT_EQ(teamstats::ratingText(r.totals.rating), QStringLiteral("6,1"));

    // The place by the plain name, though the row is shown marked; goals for per match.
    EXPECT_EQ(r.place, 2);
    ASSERT_TRUE(r.hasStanding);
    EXPECT_EQ(r.standing.team, QStringLiteral("Lions (*)"));
    EXPECT_EQ(r.standing.played, 7);
    EXPECT_EQ(r.goalsAverage, QStringLiteral("2,14"));

    // The candidates: the players of Lions' own side in its matches and its active players.
    EXPECT_EQ(QStringList(r.candidates.begin(), r.candidates.end()),
              (QStringList{"Anna", "Bram", "Jan", "Kees", "Piet", "Tom", "anna"}));
}

TEST_F(TeamStatsTest, ExtraMatchesCountOnlyWhenTheLeagueSaysSo)
{
    t.db.goLeagueRow(id);
    t.db.initfile().replace("inclextmat", 0);
    const teamstats::Result r = lions();
    const Player* jan = find(r, "Jan");
    const Player* piet = find(r, "Piet");
    ASSERT_TRUE(jan && piet);
    EXPECT_EQ(jan->curad, 2);
    EXPECT_EQ(piet->curaw, 2);
    EXPECT_EQ(piet->curmin, 134);
    EXPECT_DOUBLE_EQ(piet->curcijf, 7.0);

    // With the setting on, an extra match counts only when its text is the team's name exactly.
    t.db.initfile().replace("inclextmat", 1);
    t.db.table("extra").go(1);
    t.db.table("extra").replace("team1", "lions");
    EXPECT_EQ(find(lions(), "Jan")->curad, 2);
}

TEST_F(TeamStatsTest, RecordsByTheListRule)
{
    const teamstats::Result r = lions();
    EXPECT_EQ(r.counted, 7);
    const QString m13 = "Bears - Lions (1-4)", m1 = "Lions - Bears (2-1)", m6 = "Lions - Eagles & Co (4-0)",
                  m3 = "Lions - Wolves (1-1)", m7 = "Lions - Bears (0-0)", m2 = "Eagles & Co - Lions (3-0)",
                  m4 = "Wolves - Lions (0-4)";
    using L = teamstats::List;
    // Draws never in a biggest win or loss; equal values in visiting order.
    EXPECT_EQ(r.lists[L::BiggestWin], (QStringList{m6, m4}));
    EXPECT_EQ(r.lists[L::BiggestLoss], (QStringList{m2}));
    EXPECT_EQ(r.lists[L::MostScored], (QStringList{m13, m6, m4}));
    EXPECT_EQ(r.lists[L::MostAgainst], (QStringList{m2}));
    EXPECT_EQ(r.lists[L::LeastScored], (QStringList{m7, m2}));
    EXPECT_EQ(r.lists[L::LeastAgainst], (QStringList{m6, m7, m4}));
    // A candidate's own goal at minute 2 ties with a goal at minute 2; minute 0 never counts,
    // nor the earlier goal of the extra match or the own goal of a player who is no candidate.
    EXPECT_EQ(r.lists[L::FastestGoal], (QStringList{"Lions - Bears (2) Jan", "Eagles & Co - Lions (2) Kees"}));
    // The away correction at a team with a lower number before the season's; an unplayed match
    // without its score; the opponent's correction not at all.
    EXPECT_EQ(r.lists[L::PointsPenalty], (QStringList{"Bears - Lions ( - ) -1", "General (-3)",
                                                      "Lions - Bears (2-1) -2", "Wolves - Lions ( - ) +1"}));
}

TEST_F(TeamStatsTest, TeamWithoutAWin)
{
    // Bears: one draw and losses; it scored in one match only.
    const teamstats::Result r =
        teamstats::compute(t.db, "Bears", computeLeagueTable(t.db, LeagueTableKind::Total, LeagueFilter::all()));
    using L = teamstats::List;
    EXPECT_TRUE(r.lists[L::BiggestWin].isEmpty());
    EXPECT_EQ(r.lists[L::BiggestLoss], (QStringList{"Eagles & Co - Bears (5-0)"}));
    EXPECT_EQ(r.lists[L::LeastScored],
              (QStringList{"Bears - Eagles & Co (0-1)", "Lions - Bears (0-0)", "Eagles & Co - Bears (5-0)"}));
    EXPECT_EQ(r.lists[L::MostScored], (QStringList{"Bears - Lions (1-4)", "Lions - Bears (2-1)"}));
    // Not a team of the league: nothing found.
    EXPECT_FALSE(teamstats::compute(t.db, "Lion", {}).found);
}

TEST_F(TeamStatsTest, LastAndNextFiveAroundToday)
{
    const teamstats::Result r = lions();
    QStringList last;
    for (const teamstats::Last& l : r.laatste)
        last << l.cdatum.toString(Qt::ISODate) + ' ' + l.cwedstrijd + ' ' + l.cuitslag + ' ' + QString::number(l.toto);
    // Played: a result and dated today or earlier; the five most recent.
    EXPECT_EQ(last, (QStringList{"2024-03-10 Lions - Bears 0-0 3", "2024-02-15 Wolves - Lions 0-4 1",
                                 "2024-02-01 Lions - Wolves 1-1 3", "2024-01-20 Eagles & Co - Lions 3-0 2",
                                 "2024-01-10 Lions - Bears 2-1 1"}));
    QStringList next;
    for (const teamstats::Next& e : r.eerste)
        next << e.cdatum.toString(Qt::ISODate) + ' ' + e.cwedstrijd + ' ' + QString::number(e.ntu);
    // A result dated after today is still to come; round 7 is beyond the six rounds of four teams
    // meeting twice; round 0 in the second part is left out when pairs meet twice; round 6 stays.
    EXPECT_EQ(next, (QStringList{"2024-03-20 Eagles & Co (home) 1", "2024-04-01 Bears (away) 2",
                                 "2024-04-15 Wolves (away) 2"}));
    // Home matches dated up to today, with or without a result: (1000 + 2001 + 1501 + 333) / 4.
    EXPECT_EQ(r.attendance, 1209);
}

TEST_F(TeamStatsTest, HalfPointScores)
{
    t.db.goLeagueRow(id);
    t.db.initfile().replace("uitslagen", 2);
    score(2, 1, "4,5", "3");
    const teamstats::Result r = lions();
    // Goals with one decimal in the lists.
    EXPECT_EQ(r.lists[teamstats::List::MostScored], (QStringList{"Lions - Bears (4,5-3,0)"}));
    EXPECT_EQ(r.lists[teamstats::List::BiggestWin].first(), QStringLiteral("Lions - Eagles & Co (4,0-0,0)"));
    EXPECT_EQ(r.lists[teamstats::List::PointsPenalty][2], QStringLiteral("Lions - Bears (4,5-3,0) -2"));
    ASSERT_EQ(r.laatste.size(), 5u);
    EXPECT_EQ(r.laatste[4].cuitslag, QStringLiteral("4,5-3"));
    EXPECT_EQ(r.laatste[4].toto, 1);
}

TEST_F(TeamStatsTest, CursorOrdersBySortTags)
{
    teamstats::vulstats(t.db, "Lions", computeLeagueTable(t.db, LeagueTableKind::Total, LeagueFilter::all()));
    dbf::Table& cursor = t.db.table("curspel");
    auto order = [&](int column) {
        cursor.setOrder(teamstats::tagOf(column));
        QStringList names;
        for (int rec : cursor.records())
            names << cursor.row(rec).str("curspe").trimmed();
        return names;
    };
    using C = teamstats::Column;
    EXPECT_EQ(order(C::Name).first(), QStringLiteral("Anna"));
    // Highest first, ties by name.
    EXPECT_EQ(order(C::Goals).mid(0, 3), (QStringList{"Jan", "Own goal opponent", "Anna"}));
    EXPECT_EQ(order(C::Rating).mid(0, 4), (QStringList{"Piet", "Tom", "Jan", "Anna"}));
    EXPECT_EQ(order(C::Minutes).mid(0, 3), (QStringList{"Piet", "Jan", "Tom"}));
    EXPECT_EQ(order(C::PenaltyMinutes).mid(0, 2), (QStringList{"Kees", "Piet"}));
    EXPECT_EQ(order(C::NotPlayed).first(), QStringLiteral("Kees"));
    EXPECT_EQ(t.db.table("curspel2").count(), 7);
    EXPECT_EQ(t.db.table("laatste").count(), 5);
    EXPECT_EQ(t.db.table("eerste").count(), 3);
}

}  // namespace
