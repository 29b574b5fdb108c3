/*
 * Tests the word search over match reports and team names, and the opening of a found league, on
 * the leagues that LeaguesTest sets up. The SearchTest constructor adds reports and one extra
 * match and makes a single result table; found() has search::zoek fill that table and copies its
 * rows out, so the tests compare plain values in row order. The later tests go through
 * search::openFound and ZoekenWindow and count callbacks to see whether a league was really
 * opened.
 */
#include "extremitiesfixture.h"

#include "data/leaguelists.h"
#include "extremities/search.h"
#include "extremities/zoekenwindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

class SearchTest : public extremitiesfixture::LeaguesTest {
protected:
    // The base constructor has run by now, so ere and oud already hold the ids of their leagues.
    SearchTest()
    {
        report(ere, 1, 2, QDate(2023, 8, 12), "Een Doelpuntrijke wedstrijd, veel regen");
        report(ere, 3, 26, QDate(2024, 2, 3), "Saaie partij in de regen");
        report(ere, 1, 3, {}, "doelpunt afgekeurd");  // unplayed
        // With team2 0 the report belongs to an extra match instead of two team numbers: team1 1
        // goes with teller 1 of the row appended next, and the hit reads "Ajax - Celtic (2-0)".
        report(ere, 1, 0, QDate(2023, 7, 1), "Oefenwedstrijd: doelpunt na 5 minuten");
        t.db.table("extra").append({{"competitie", ere}, {"team1", "Ajax"}, {"team2", "Celtic"},
                                    {"uitslag1", "  2"}, {"uitslag2", "  0"}, {"teller", 1}});
        // It holds the word "doelpunt" but must stay out of the hits, because the league has only
        // teams 1 to 3.
        report(ere, 7, 2, {}, "doelpunt van team 7");  // no team 7 in this league
        report(oud, 2, 1, QDate(2020, 5, 1), "DOELPUNT in blessuretijd");
        report(999, 1, 2, {}, "doelpunt in een verdwenen competitie");
        // The hits carry dates as text in this format: 1 May 2020 is expected as "01/05/2020".
        t.db.dateFormat = "dd/MM/yyyy";
        cursorc = search::makeCursorc();
    }
    void report(int id, int team1, int team2, const QDate& date, const char* text)
    {
        t.db.details().append({{"competitie", id}, {"team1", team1}, {"team2", team2}, {"datum", date},
                               {"tekst", QString::fromUtf8(text)}});
    }
    // The member order matters: found() and the expected lists fill a Hit by position, cur1 to
    // cur7, and the defaulted comparison covers every member.
    struct Hit {
        QString league, text, date;
        int id, team1, team2, archived;
        bool operator==(const Hit&) const = default;
    };
    // The result table is shared by all calls within a test and is not emptied here, so the exact
    // comparisons after a second call also show that zoek replaces the earlier rows.
    std::vector<Hit> found(const QString& words, bool orMode = false)
    {
        search::zoek(t.db, *cursorc, words, orMode);
        std::vector<Hit> out;
        cursorc->scan([&](const dbf::Row& r) {
            out.push_back({r.str("cur1"), r.str("cur2"), r.str("cur3"), r.integer("cur4"), r.integer("cur5"),
                           r.integer("cur6"), r.integer("cur7")});
        });
        return out;
    }
    std::unique_ptr<dbf::Table> cursorc;
};

TEST_F(SearchTest, ReportsAndTeamsInDisplayOrderWithTheirTexts)
{
    // The Results page keeps the extra matches filtered to the league it shows, here another.
    t.db.table("extra").setFilter([this](const dbf::Row& r) { return r.integer("competitie") == oud; });
    const std::vector<Hit> hits = found("doelpunt");
    // Rows are expected by league name and then by match text, which puts the nameless league
    // first and "Ajax - Celtic" before "Ajax - PSV".
    const std::vector<Hit> expected{
        // In neither list: no name, the other list's flag, no match text (no team table).
        {"", "", "", 999, 1, 2, 1},
        {"Eredivisie 2020", "AZ - AFC Ajax (1-0)", "01/05/2020", oud, 2, 1, 1},
        {"Eredivisie 2023", "Ajax - Celtic (2-0)", "01/07/2023", ere, 1, 0, 0},
        {"Eredivisie 2023", "Ajax - Feyenoord (-)", "", ere, 1, 3, 0},
        {"Eredivisie 2023", "Ajax - PSV (2-1)", "12/08/2023", ere, 1, 2, 0},
    };
    EXPECT_EQ(hits, expected);
}

TEST_F(SearchTest, AndOrAndBlanks)
{
    // Case and extra blanks make no difference. "saaie ajax" finds nothing although the "Saaie"
    // report is about Feyenoord - Ajax: in AND mode one text must hold both words, and the teams
    // of a match are not part of its report. "jax" shows that a part of a word is enough.
    const struct {
        const char* words;
        bool orMode;
        QStringList texts;
    } cases[] = {
        {"REGEN saaie", false, {"Feyenoord - Ajax (1-4)"}},
        {"saaie   regen", false, {"Feyenoord - Ajax (1-4)"}},
        {"  saaie regen  ", true, {"Ajax - PSV (2-1)", "Feyenoord - Ajax (1-4)"}},
        {"saaie ajax", false, {}},
        // Team names of both lists, one row per league, the archive's with its flag.
        {"jax", false, {"AFC Ajax", "Ajax"}},
        {"volendam quick", true, {"Volendam", "Quick"}},
    };
    for (const auto& c : cases) {
        QStringList texts;
        for (const Hit& h : found(c.words, c.orMode))
            texts << h.text;
        EXPECT_EQ(texts, c.texts) << c.words;
    }
    const std::vector<Hit> teams = found("jax");
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].archived, 1);
    EXPECT_EQ(teams[0].date, "");
    EXPECT_EQ(teams[1].archived, 0);
}

TEST_F(SearchTest, NothingFoundSaysSo)
{
    EXPECT_TRUE(found("sneeuw").empty());
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_EQ(t.prompter.messages.last().text, "No data found!");
    EXPECT_EQ(t.prompter.messages.last().title, "Done");
    EXPECT_EQ(t.prompter.messages.last().icon, Prompter::Icon::Exclamation);
    // Cleared so that the next check sees the message of the blank search and not the one left by
    // "sneeuw".
    t.prompter.messages.clear();
    EXPECT_TRUE(found("   ").empty());
    EXPECT_EQ(t.prompter.lastText(), "No data found!");
}

// The search visits leagues of both lists, so the record, the team table, the team count (Volendam
// and Cambuur, 2) and the archive flag must all be back in place afterwards.
TEST_F(SearchTest, SearchLeavesTheCurrentLeagueAsItWas)
{
    testdb::openLeague(t.db, eerste);
    const int rec = t.db.competities().recNo();
    found("ajax");
    EXPECT_EQ(t.db.competities().recNo(), rec);
    EXPECT_EQ(t.db.sfile().path(), t.db.tablePath(QString::number(eerste)));
    EXPECT_EQ(t.db.nAantalTeams, 2);
    EXPECT_FALSE(t.db.bArchief);
}

TEST_F(SearchTest, ArchivedHitOpensItsLeagueInTheArchive)
{
    int rebuilds = 0;
    t.db.rebuild = [&] { ++rebuilds; };
    EXPECT_TRUE(search::openFound(t.db, oud, true, [&] { ++rebuilds; }));
    EXPECT_TRUE(t.db.bArchief);
    EXPECT_EQ(t.db.currentLeagueId(), oud);
    EXPECT_EQ(rebuilds, 2);  // the switch of the lists, then the league made current

    // Back in the active list through an active hit.
    EXPECT_TRUE(search::openFound(t.db, eerste, false, [] {}));
    EXPECT_FALSE(t.db.bArchief);
    EXPECT_EQ(t.db.currentLeagueId(), eerste);

    // A league in neither list changes nothing.
    rebuilds = 0;
    EXPECT_FALSE(search::openFound(t.db, 999, true, [&] { ++rebuilds; }));
    EXPECT_FALSE(t.db.bArchief);
    EXPECT_EQ(t.db.currentLeagueId(), eerste);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(SearchTest, WindowDoubleClickOpensTheLeagueAndIgnoresRowsWithoutOne)
{
    int rebuilds = 0;
    ZoekenWindow w(t.db, [&] { ++rebuilds; }, {});
    EXPECT_TRUE(w.searchButton()->isEnabled());
    // The same call is made before any search, when there is no row 0, and again later with rows
    // present.
    w.openRow(0);  // an empty grid
    EXPECT_EQ(rebuilds, 0);
    w.words()->setText("doelpunt");
    w.runSearch();
    ASSERT_EQ(w.cursorc().count(), 5);
    w.openRow(0);  // the league in neither list
    EXPECT_EQ(rebuilds, 0);
    // Result 0 means the window was not accepted, so a row without a league leaves the search
    // unfinished.
    EXPECT_EQ(w.result(), 0);
    // Rows count from 0, so this is the fifth hit, Ajax - PSV.
    w.openRow(4);  // Eredivisie 2023
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(t.db.currentLeagueId(), ere);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// A plain TEST with its own database, since the LeaguesTest fixture would bring active leagues.
// The only league here is archived, while the window starts on the active list.
TEST(SearchWindow, SearchButtonDisabledWhileTheOpenListIsEmpty)
{
    testdb::TestDb t;
    testdb::createLeague(t.db, "Archief 1999", {"A", "B"}, true);
    ZoekenWindow w(t.db, {}, {});
    EXPECT_FALSE(w.searchButton()->isEnabled());
}

}  // namespace
