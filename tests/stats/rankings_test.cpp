// The player rankings: counting, labels with and without teams, the team filter, the order, the
// events behind each row and the cursors they are written into.
#include "statsfixture.h"

#include "stats/rankings.h"
#include "stats/speldet.h"

#include <QStringList>

namespace {

using namespace rankings;

// "label=count" of every row shown, in display order.
QStringList shown(const Result& r, int kind)
{
    QStringList out;
    for (const Row& row : r.lists[size_t(kind)].rows)
        if (row.shown)
            out << row.label + u'=' + countText(row.halves);
    return out;
}

// "date|minute|home|away|score|side" of a row's events.
QStringList eventsOf(const Result& r, int kind, const QString& label)
{
    int uid = 0;
    for (const Row& row : r.lists[size_t(kind)].rows)
        if (row.label == label)
            uid = row.uid;
    QStringList out;
    for (const Event& e : speldet::eventsOf(r, uid))
        out << e.datum.toString("yyyyMMdd") + u'|' + e.minuut + u'|' + e.team1 + u'|' + e.team2 + u'|' + e.uitslag
                   + u'|' + QString::number(e.thuisuit);
    return out;
}

class RankingsTest : public statsfixture::StatsTest {};

TEST_F(RankingsTest, RowsByModeAndFilter)
{
    struct Case {
        const char* what;
        bool cumulative;
        const char* team;
        int kind;
        QStringList rows;
        int total;  // halves
    };
    const Case cases[] = {
        // Ties by count, then by character code: capitals first, and names differing in case apart.
        {"goals, cumulative", true, "", Goals,
         {"Jan (Lions)=3", "Anna (Lions)=1", "Bob (Bears)=1", "Piet (Bears)=1", "anna (Lions)=1"}, 14},
        {"goals with teams", false, "", Goals,
         {"Jan (Lions)=3", "Anna (Lions)=1", "Bob (Bears)=1", "Piet (Bears)=1", "anna (Lions)=1"}, 14},
        // A player for two teams: one row with both, in the order met (also "Lions 2" before
        // "Lions", which the first name contains), or a row per team.
        {"yellow, cumulative", true, "", YellowCards, {"Kees (Lions, Lions 2)=2,5", "Mark (Lions 2, Lions)=2"}, 9},
        {"yellow with teams", false, "", YellowCards,
         {"Kees (Lions)=1,5", "Kees (Lions 2)=1", "Mark (Lions 2)=1", "Mark (Lions)=1"}, 9},
        // The filter on a team contained in another's name shows both teams' rows.
        {"yellow, Lions", false, "Lions", YellowCards,
         {"Kees (Lions)=1,5", "Kees (Lions 2)=1", "Mark (Lions 2)=1", "Mark (Lions)=1"}, 9},
        {"yellow, Lions 2", false, "Lions 2", YellowCards, {"Kees (Lions 2)=1", "Mark (Lions 2)=1"}, 4},
        {"goals, Bears", false, "Bears", Goals, {"Bob (Bears)=1", "Piet (Bears)=1"}, 4},
        {"red, Bears", false, "Bears", RedCards, {}, 0},
        // A penalty counts in both rankings; a missed one in its own.
        {"penalties", false, "", Penalties, {"Piet (Bears)=1"}, 2},
        {"missed", false, "", MissedPenalties, {"Piet (Bears)=1"}, 2},
        // An own goal without a player: a blank and the team in brackets.
        {"own goals", false, "", OwnGoals, {" (Lions)=1"}, 2},
        {"own goals, cumulative", true, "", OwnGoals, {" (Lions)=1"}, 2},
        // An extra match without its row: no team.
        {"red", false, "", RedCards, {"Ghost=1"}, 2},
        {"red, cumulative", true, "", RedCards, {"Ghost ()=1"}, 2},
        {"kind G", false, "", KindG, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = computeRankings(t.db, {QString::fromLatin1(c.team), c.cumulative});
        ASSERT_TRUE(r.built);
        EXPECT_EQ(shown(r, c.kind), c.rows);
        EXPECT_EQ(r.lists[size_t(c.kind)].shownHalves, c.total);
    }
}

TEST_F(RankingsTest, EventsBehindARow)
{
    const Result r = computeRankings(t.db, {QString(), true});
    // Undated first, then by date; the second part's away code reads its own score fields; goals
    // carry the running score.
    EXPECT_EQ(eventsOf(r, Goals, "Jan (Lions)"),
              (QStringList{"| 50|Bears|Lions|0 - 3 (0 - 1)|2", "20240310| 10|Lions|Bears|2 - 1 (1 - 0)|1",
                           "20240310| 80|Lions|Bears|2 - 1 (2 - 1)|1"}));
    // The penalty: a row under each ranking, each with the running score and the added minutes.
    EXPECT_EQ(eventsOf(r, Goals, "Piet (Bears)"), QStringList{"20240310| 45+2|Lions|Bears|2 - 1 (1 - 1)|2"});
    EXPECT_EQ(eventsOf(r, Penalties, "Piet (Bears)"), QStringList{"20240310| 45+2|Lions|Bears|2 - 1 (1 - 1)|2"});
    // Cards carry no running score; an unplayed match reads " - ".
    EXPECT_EQ(eventsOf(r, YellowCards, "Kees (Lions, Lions 2)"),
              (QStringList{"20240201| 20|Lions 2|Lions| - |1", "20240310| 30|Lions|Bears|2 - 1|1",
                           "20240310| 60|Lions|Bears|2 - 1|1"}));
    // Minute 0 counts; the extra match without its row has no teams.
    EXPECT_EQ(eventsOf(r, Goals, "anna (Lions)"), QStringList{"20240310|  0|Lions|Bears|2 - 1|1"});
    EXPECT_EQ(eventsOf(r, RedCards, "Ghost ()"), QStringList{"20240401| 12||| - |1"});
}

TEST_F(RankingsTest, ExtraMatchesCountOnlyWhenTheLeagueSaysSo)
{
    t.db.table("extra").append({{"competitie", id}, {"team1", "Lions"}, {"team2", "Zebras"}, {"teller", 5},
                                {"uitslag1", "  4"}, {"uitslag2", "  0"}});
    Result r = computeRankings(t.db, {QString(), false});
    EXPECT_EQ(shown(r, RedCards), QStringList{"Ghost (Lions)=1"});
    EXPECT_EQ(eventsOf(r, RedCards, "Ghost (Lions)"), QStringList{"20240401| 12|Lions|Zebras|4 - 0|1"});

    t.db.goLeagueRow(id);
    t.db.initfile().replace("inclextmat", 0);
    r = computeRankings(t.db, {QString(), false});
    EXPECT_EQ(shown(r, RedCards), QStringList{});
}

// Labels of equal counts in the order of their stored bytes (Zoe < Zoë < Šimon 0x8A < Émile
// 0xC9, not the order of their characters' codes); a row's events in one match by their minute
// texts ("+10" before "+2", added minutes of 0 or below as none, the order entered kept for
// equal texts). Deleted events and the events of another league, whose number begins with
// this one's digits, count nowhere.
TEST_F(RankingsTest, OrderOfStoredTextsAndOfMinuteTexts)
{
    int other = 0;
    for (int k = 0; k < 30 && !(other > id && QString::number(other).startsWith(QString::number(id))); ++k)
        other = testdb::createLeague(t.db, QStringLiteral("Tweede %1").arg(k), {"Lions", "Lions 2", "Bears"});
    ASSERT_TRUE(QString::number(other).startsWith(QString::number(id))) << other;
    testdb::openLeague(t.db, id);
    for (const char* name : {"Émile", "Šimon", "Zoë", "Zoe", "Zed"})
        event(1, 3, 15, 0, "G", name, 1);
    event(1, 3, 15, 0, "G", "Zed", 1);
    event(1, 3, 16, 0, "G", "Émile", 1);
    t.db.dreg().deleteRecord(t.db.dreg().recNo());  // the one just entered
    t.db.dreg().append({{"competitie", other}, {"team1", 1}, {"team2", 3}, {"minuut", 1}, {"soort", "G"},
                        {"speler", "Zoe"}, {"thuisuit", 1}});
    const struct {
        int minute, added;
    } minutes[] = {{45, 2}, {45, 10}, {9, 0}, {45, -1}, {45, 0}, {120, 1}};
    for (const auto& m : minutes)
        event(1, 3, m.minute, m.added, "H", "Min", 1);

    for (const bool cumulative : {false, true}) {
        SCOPED_TRACE(cumulative);
        const Result r = computeRankings(t.db, {QString(), cumulative});
        EXPECT_EQ(shown(r, KindG), (QStringList{"Zed (Lions)=2", "Zoe (Lions)=1", "Zoë (Lions)=1", "Šimon (Lions)=1",
                                                "Émile (Lions)=1"}));
        const QStringList events = eventsOf(r, KindH, "Min (Lions)");
        QStringList minuteTexts;
        for (const QString& e : events)
            minuteTexts << e.section(u'|', 1, 1);
        EXPECT_EQ(minuteTexts, (QStringList{"  9", " 45", " 45", " 45+10", " 45+2", "120+1"}));
    }
}

TEST_F(RankingsTest, CursorsHoldTheRowsInDisplayOrder)
{
    const Result r = maakcursor5(t.db, {QStringLiteral("Lions 2"), false});
    dbf::Table& yellow = t.db.table("cursor5b");
    // The filter hides the other teams' rows; the first row shown is current.
    EXPECT_EQ(yellow.count(), 2);
    EXPECT_EQ(yellow.str("cspel"), QStringLiteral("Kees (Lions 2)"));
    // Halves are kept, and the display tag orders by them.
    yellow.clearFilter();
    QStringList order;
    for (yellow.goTop(); !yellow.eof(); yellow.skip())
        order << yellow.str("cspel") + u'=' + yellow.str("caant");
    EXPECT_EQ(order, (QStringList{"Kees (Lions)=1.5", "Kees (Lions 2)=1.0", "Mark (Lions 2)=1.0", "Mark (Lions)=1.0"}));
    EXPECT_EQ(yellow.order(), QStringLiteral("cur5bbsort"));
    EXPECT_TRUE(yellow.seek("cur5basort", "Mark (Lions)"));

    // The events cursor: one row per counted event per ranking row, in its order.
    dbf::Table& events = t.db.table("cursor5z");
    EXPECT_EQ(events.count(), int(r.events.size()));
    EXPECT_EQ(events.count(), 16);  // fifteen counted events, the penalty twice
    EXPECT_EQ(events.order(), QStringLiteral("cur5zsort"));
    int previous = 0;
    for (events.goTop(); !events.eof(); events.skip()) {
        EXPECT_GE(events.integer("uid"), previous);
        previous = events.integer("uid");
    }
    // Every uid belongs to one ranking row.
    QList<int> uids;
    for (const Ranking& k : r.lists)
        for (const Row& row : k.rows)
            uids << row.uid;
    std::sort(uids.begin(), uids.end());
    EXPECT_EQ(std::adjacent_find(uids.begin(), uids.end()), uids.end());
    EXPECT_EQ(uids.front(), 1);
    EXPECT_EQ(uids.back(), uids.size());
}

TEST_F(RankingsTest, NothingWithoutALeague)
{
    while (t.db.competities().count() > 0) {
        t.db.competities().goTop();
        t.db.competities().deleteRecord();
    }
    EXPECT_FALSE(maakcursor5(t.db, {}).built);
    EXPECT_FALSE(t.db.isOpen("cursor5a"));
}

TEST(RankingTexts, CountsAndMinutes)
{
    EXPECT_EQ(countText(3), QStringLiteral("1,5"));
    EXPECT_EQ(countText(9), QStringLiteral("4,5"));
    EXPECT_EQ(countText(4), QStringLiteral("2"));
    EXPECT_EQ(countText(0), QStringLiteral("0"));
    EXPECT_EQ(minuteText(45, 2), QStringLiteral(" 45+2"));
    EXPECT_EQ(minuteText(7, 0), QStringLiteral("  7"));
    EXPECT_EQ(minuteText(120, 10), QStringLiteral("120+10"));
    EXPECT_EQ(speldet::playerName("Kees (Lions, Lions 2)"), QStringLiteral("Kees"));
    EXPECT_EQ(speldet::playerName(" Ghost "), QStringLiteral("Ghost"));
    EXPECT_EQ(speldet::playerName(" (Lions)"), QString());
}

}  // namespace
