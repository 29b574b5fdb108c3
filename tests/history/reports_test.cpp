// The History reports over a fixture of leagues in both lists: the all-time table, the rankings
// across leagues, the head-to-head, the players report, champions and own teams.
#include "historyfixture.h"

#include "clubs/clublist.h"
#include "history/alltime.h"
#include "history/champions.h"
#include "history/histstat.h"
#include "history/meetings.h"
#include "history/playersreport.h"
#include "mainwindow/results/extramatches.h"

using namespace reportframe;

namespace {

// The leagues, results, own teams and alias row that the tests below calculate with. Their
// expected figures are sums over these few matches, so a changed or added result here shifts the
// tables, rankings, meetings and champions alike. Leagues l1, l3 and l4 are in the active list, l2
// is in the archive.
class Reports : public historyfixture::HistoryTest {
protected:
    Reports()
    {
        // The active list. PSV is corrected by three points in the first league.
        l1 = league("Eredivisie 2023", {"Ajax", "PSV", "Feyenoord"});
        // The last two numbers are the point corrections of the home and the away side. Here PSV
        // gets -3, so its win and draw in this league leave 4 - 3 = 1 point in the league's own
        // table, while the all-time table still counts 4.
        result(l1, 1, 2, false, "2", "1", QDate(2023, 9, 10), 0, -3);
        result(l1, 2, 3, false, "1", "1", QDate(2023, 10, 1));
        result(l1, 3, 1, false, "0", "3", QDate(2023, 11, 5));
        result(l1, 1, 2, true, "3", "2", QDate(2024, 4, 1));  // second part of the schedule
        result(l1, 2, 1, false, "2", "0", QDate(2024, 2, 1));
        // Feyenoord is an own team with 1 point from two matches. PSV also has 1 point after its
        // correction but from four matches, so Feyenoord stands second; the own teams tests rely
        // on that position.
        setTeamField(l1, 3, "myteam", 1);
        // Two half-point leagues; "ajax" differs from the alias row's "Ajax" in case only.
        l3 = league("Schaak 2023", {"ajax", "PSV"}, false, {{"uitslagen", 2}, {"punten", 2}});
        // In this league the points follow the goals: the champions report gives ajax 5 points for
        // its 4,5, where the all-time table gives 3 for the win under its own rule.
        result(l3, 1, 2, false, "4,5", "0,5", QDate(2023, 5, 5));
        l4 = league("Schaak 2024", {"PSV", "Twente"}, false, {{"uitslagen", 2}});
        // Twente wins but loses a point by its correction, 3 - 1 = 2. That is still enough for
        // first place, which makes it the corrected champion with the mark "(*)" in the champions
        // test.
        result(l4, 1, 2, false, "0,5", "1,5", QDate(2024, 5, 5), 0, -1);
        // The archive: Ajax under its older name, a meeting without a match row (no date).
        l2 = league("Eredivisie 1990", {"AFC Ajax", "PSV", "Go Ahead"}, true);
        result(l2, 1, 2, false, "1", "1", {}, 0, 0, false);
        result(l2, 3, 1, false, "0", "1", QDate(1990, 3, 3));
        setTeamField(l2, 2, "myteam", 1);
        // The first name is the one that figures are folded into, the second the older name.
        // Reports that use aliases therefore show AFC Ajax's matches under "Ajax".
        alias({"Ajax", "AFC Ajax"});
        // This comes last so that l1 is the current league when a test starts. The all-time page
        // test checks that l1 is still current after a report has gone through all four leagues.
        testdb::openLeague(t.db, l1);
    }
    int l1 = 0, l2 = 0, l3 = 0, l4 = 0;
};

// The team names in the order of the rows, so that one comparison checks both which rows exist and
// how they are sorted.
QStringList names(const std::vector<alltime::Row>& rows)
{
    QStringList n;
    for (const auto& r : rows)
        n << r.curteam;
    return n;
}

// Finds a row by its exact name, capitals included, since "Ajax" and "ajax" are separate rows
// here. The result refers into the caller's vector and is gone once that vector is assigned again,
// so the tests call this anew after each new compute.
const alltime::Row& row(const std::vector<alltime::Row>& rows, const QString& name)
{
    for (const auto& r : rows)
        if (r.curteam == name)
            return r;
    // Static, because the function returns a reference and needs something that outlives the call
    // when no row fits. ADD_FAILURE marks the test as failed but lets it run on, so the checks
    // that follow then see the values of an empty row.
    static const alltime::Row none;
    ADD_FAILURE() << "no row " << name.toStdString();
    return none;
}

}  // namespace

TEST_F(Reports, AllTimeTableFoldsAliasesAndRoundsEachLeaguesSum)
{
    alltime::Options o;
    // The default rule gives 3 for a win and 1 for a draw: Ajax has 4 wins and a draw for 13, PSV
    // 5. ajax and Twente both have 3 points from one match, and the goal difference puts ajax
    // first, 5 - 1 against 2 - 1 after rounding.
    auto rows = alltime::compute(t.db, o);
    // Ajax takes AFC Ajax's figures; "ajax" (only the case differs from the first name) stays.
    EXPECT_EQ(names(rows), (QStringList{"Ajax", "PSV", "ajax", "Twente", "Feyenoord", "Go Ahead"}));
    const alltime::Row& ajax = row(rows, "Ajax");
    // Matches, wins, draws, losses, goals for, goals against and points, the last three in tenths.
    // The league of 2023 gives 4 matches with 8-5 and the archive 2 with 2-1, together 6 matches,
    // 10-6 and 4 x 3 + 1 = 13 points.
    EXPECT_EQ((std::array<qint64, 7>{ajax.curaant, ajax.curwin, ajax.curgel, ajax.curver, ajax.curvoo10,
                                     ajax.curteg10, ajax.curpun10}),
              (std::array<qint64, 7>{6, 4, 1, 1, 100, 60, 130}));
    // PSV without its mark and its correction; each league's goals added to a rounded running
    // sum: 6 + 0,5 -> 7, + 0,5 -> 8, + 1 = 9 (8 without the rounding).
    const alltime::Row& psv = row(rows, "PSV");
    // The goals against are rounded in the same way: 6 + 4,5 -> 11, + 1,5 -> 13, + 1 = 14, where
    // the plain sum is 13. The points are one win and two draws, 3 + 2 = 5; with the correction of
    // -3 they would be 2.
    EXPECT_EQ((std::array<qint64, 7>{psv.curaant, psv.curwin, psv.curgel, psv.curver, psv.curvoo10, psv.curteg10,
                                     psv.curpun10}),
              (std::array<qint64, 7>{7, 1, 2, 4, 90, 140, 50}));
    EXPECT_EQ(row(rows, "Twente").curpun10, 30);  // its own correction does not count either

    // With half precision nothing is rounded on the way, so PSV keeps 6 + 0,5 + 0,5 + 1 = 8 goals
    // for and 13 against, and ajax its 4,5.
    o.precision = alltime::Precision::Half;
    rows = alltime::compute(t.db, o);
    EXPECT_EQ(row(rows, "PSV").curvoo10, 80);
    EXPECT_EQ(row(rows, "PSV").curteg10, 130);
    EXPECT_EQ(row(rows, "ajax").curvoo10, 45);

    // Point per goal: the points are the goals for; equal points go to the fewer matches.
    o.precision = alltime::Precision::Full;
    o.rule = alltime::PointRule::PerGoal;
    rows = alltime::compute(t.db, o);
    EXPECT_EQ(names(rows), (QStringList{"Ajax", "PSV", "ajax", "Twente", "Feyenoord", "Go Ahead"}));
    // The points per goal are taken from the rounded goals, as full precision is back: 4,5 counts
    // as 5. The order is the same as under the default rule, but now from 10, 9, 5, 2, 1 and 0
    // points.
    EXPECT_EQ(row(rows, "ajax").curpun10, 50);
    o.rule = alltime::PointRule::Fixed;
    o.win = 1;
    o.draw = 0;
    rows = alltime::compute(t.db, o);
    // ajax and Twente: one point in one match, ahead of PSV's one in seven.
    EXPECT_EQ(names(rows).mid(0, 4), (QStringList{"Ajax", "ajax", "Twente", "PSV"}));
}

TEST_F(Reports, AllTimeTeamFilterComesBeforeTheFoldingAndLeaguesFilter)
{
    alltime::Options o;
    // The word is found regardless of capitals. The filter looks at the name a team has in its
    // league, so Ajax's four matches of 2023 are left out although the alias row ties both names
    // together; only the two archive matches remain.
    o.filters.team = WordFilter("afc");
    auto rows = alltime::compute(t.db, o);
    // Only AFC Ajax passes; its figures land in the row of the first name.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].curteam, "Ajax");
    EXPECT_EQ(rows[0].curaant, 2);

    // The first filter is for the league, the second for the team. Assigning both also clears the
    // "afc" of above, which would otherwise leave nothing in this league.
    o.filters = {WordFilter("schaak 2024"), WordFilter()};
    rows = alltime::compute(t.db, o);
    EXPECT_EQ(names(rows), (QStringList{"Twente", "PSV"}));

    o.filters = {WordFilter("nothing"), WordFilter()};
    // compute stays silent on an empty result; it is report that tells the user. That is why
    // exactly one message is expected after both calls, and no question for a file name.
    EXPECT_TRUE(alltime::compute(t.db, o).empty());
    EXPECT_TRUE(alltime::report(t.db, o, Output::CreateAndOpen).isEmpty());
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "No results found!");
    EXPECT_EQ(t.prompter.messages[0].title, "Standings");
    EXPECT_EQ(chooser.saves, 0);
}

// Tests the folding alone, on rows made by hand. The played numbers are powers of two, so each sum
// shows which rows went into it: 12 can only be 4 + 8, the two other names of Sparta.
TEST(AllTimeFold, FirstNamesChainsAndCase)
{
    testdb::TestDb t;
    // Writes one alias row, with the names in naam1, naam2 and so on. The order matters: the first
    // is the name to fold into, the rest are the names that are replaced.
    auto add = [&](const QStringList& n) {
        tabledefs::Values v;
        for (int k = 0; k < n.size(); ++k)
            v.append({"naam" + QString::number(k + 1), n.at(k)});
        t.db.table("aliassen").append(v);
    };
    add({"Philips SV", "psv"});
    add({"Sparta", "Sparta R", "SPARTA ROTTERDAM"});
    add({"Chain A", "Chain B"});
    add({"Chain B", "Chain C"});
    add({"Loop 1", "Loop 2"});
    add({"Loop 2", "Loop 1"});
    auto r = [](const char* name, qint64 played) {
        alltime::Row x;
        x.curteam = name;
        x.curaant = played;
        return x;
    };
    // The spaces around " sparta rotterdam " and its small letters are deliberate: the name must
    // still be found as the third name of Sparta's alias row. "PSV" likewise has to match the
    // alias "psv".
    std::vector<alltime::Row> rows{r("PSV", 1), r("sparta", 2), r(" sparta rotterdam ", 4), r("Sparta R", 8),
                                   r("Chain C", 16), r("Loop 1", 32), r("Loop 2", 64)};
    alltime::fold(rows, Aliases(t.db));
    std::map<QString, qint64> got;
    for (const auto& x : rows)
        got[x.curteam] = x.curaant;
    // "PSV" goes into a new row "Philips SV"; "sparta" equals a first name in another case and
    // stays; the chain C -> B -> A ends at A; the loop ends (each goes one way, nothing is lost).
    const std::map<QString, qint64> expected{{"Philips SV", 1}, {"sparta", 2}, {"Sparta", 12}, {"Chain A", 16},
                                             {"Loop 1", 64}, {"Loop 2", 32}};
    EXPECT_EQ(got, expected);
}

TEST_F(Reports, AllTimePageByteForByte)
{
    alltime::Options o;
    o.precision = alltime::Precision::Half;
    chooser.files = {out + "/Standings.html"};
    const QString path = alltime::report(t.db, o, Output::CreateOnly);
    // The proposed name keeps its capital, but the file itself is written with its name in lower
    // case. The folder part of the path is left as chosen.
    ASSERT_EQ(path, out + "/standings.html");
    EXPECT_EQ(QFileInfo(chooser.proposals.last()).fileName(), "Standings.html");
    const QByteArray page = read(path);
    const QStringList expected{
        "<span class='kop'>All-time standings</span><br>",
        "<table class='tabel'>",
        "<tr class='tabelkop'><td>&nbsp;</td><td>Team</td><td style='text-align:center;'>PL</td>"
        "<td style='text-align:center;'>WI</td><td style='text-align:center;'>DR</td>"
        "<td style='text-align:center;'>LO</td><td style='text-align:center;'>PO</td>"
        "<td style='text-align:center;'>GS</td><td style='text-align:center;'>GA</td>"
        "<td style='text-align:center;'>GB</td></tr>",
        "<tr><td class='hrak'>1</td><td class='hrat'>Ajax</td><td class='hrak'>6</td><td class='hrak'>4</td>"
        "<td class='hrak'>1</td><td class='hrak'>1</td><td class='hrap'>13,0</td><td class='hrak'>10,0</td>"
        "<td class='hrak'>6,0</td><td class='hrak'>4,0</td></tr>",
        "<tr><td class='hrak'>2</td><td class='hrat'>PSV</td><td class='hrak'>7</td><td class='hrak'>1</td>"
        "<td class='hrak'>2</td><td class='hrak'>4</td><td class='hrap'>5,0</td><td class='hrak'>8,0</td>"
        "<td class='hrak'>13,0</td><td class='hrak'>-5,0</td></tr>",
        "<tr><td class='hrak'>3</td><td class='hrat'>ajax</td><td class='hrak'>1</td><td class='hrak'>1</td>"
        "<td class='hrak'>0</td><td class='hrak'>0</td><td class='hrap'>3,0</td><td class='hrak'>4,5</td>"
        "<td class='hrak'>0,5</td><td class='hrak'>4,0</td></tr>",
        "<tr><td class='hrak'>4</td><td class='hrat'>Twente</td><td class='hrak'>1</td><td class='hrak'>1</td>"
        "<td class='hrak'>0</td><td class='hrak'>0</td><td class='hrap'>3,0</td><td class='hrak'>1,5</td>"
        "<td class='hrak'>0,5</td><td class='hrak'>1,0</td></tr>",
        "<tr><td class='hrak'>5</td><td class='hrat'>Feyenoord</td><td class='hrak'>2</td><td class='hrak'>0</td>"
        "<td class='hrak'>1</td><td class='hrak'>1</td><td class='hrap'>1,0</td><td class='hrak'>1,0</td>"
        "<td class='hrak'>4,0</td><td class='hrak'>-3,0</td></tr>",
        "<tr><td class='hrak'>6</td><td class='hrat'>Go Ahead</td><td class='hrak'>1</td><td class='hrak'>0</td>"
        "<td class='hrak'>0</td><td class='hrak'>1</td><td class='hrap'>0,0</td><td class='hrak'>0,0</td>"
        "<td class='hrak'>1,0</td><td class='hrak'>-1,0</td></tr>",
        "</table><br>"};
    // The frame around the page comes from the same helper that the program has, so this compares
    // the body literally and the frame only for being there. Lines end in CR LF, the last one too,
    // and the text is UTF-8.
    EXPECT_EQ(page, pageframe::framed(t.db, QStringList{expected}).join("\r\n").toUtf8() + "\r\n");
    EXPECT_EQ(progress.titles, QStringList{"Calculating standings..."});
    EXPECT_EQ(progress.completed, QStringList{"Done"});
    // The current league is current again.
    EXPECT_EQ(t.db.currentLeagueId(), l1);
    EXPECT_EQ(t.db.nAantalTeams, 3);
}

namespace {

// Adds match events to the leagues. An event names the league, the home and away number, the
// minute, the kind, the player and his side (1 home, 2 away), then the added time and the score.
// Two rows at the end point to a league and a team that do not exist, to show what the rankings do
// with them.
class Rankings : public Reports {
protected:
    Rankings()
    {
        event(l1, 1, 2, 10, "A", "Kees", 1, 0, "1 - 0");
        // Kind F is a scored penalty. It counts in ranking 1 along with the ordinary goal of kind
        // A, giving Kees 2, and also by itself in ranking 5, giving 1. The 2 after the side is
        // added time, shown as 80+2.
        event(l1, 1, 2, 80, "F", "Kees", 1, 2, "2 - 0");
        event(l1, 1, 2, 30, "C", "Piet", 2);
        event(l1, 1, 2, 50, "Halve gele kaart", "Piet", 2);
        event(l1, 1, 2, 60, "C", "Piet", 2);
        event(l1, 1, 0, 60, "C", "Piet", 1);        // an extra match: never counted
        event(l1, 3, 1, 20, "C", "piet", 1);        // another capital, another row
        event(l2, 1, 2, 5, "C", "Jan", 1);
        event(l2, 1, 2, 6, "C", "Jan", 1);
        event(l2, 1, 2, 7, "C", "Jan", 1);
        event(9999, 1, 2, 7, "C", "Ghost", 1);      // a league in neither list
        event(l1, 9, 2, 7, "C", "Nobody", 1);       // a team number out of range
    }
};

// Each row as "name=number", with the number as the page shows it, so a half comes out as "2,5".
QStringList rankingRows(const std::vector<histrank::Row>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r.curteam + "=" + r.curaantc();
    return out;
}

}  // namespace

TEST_F(Rankings, YellowCardsWithHalvesAcrossBothLists)
{
    // Piet has two whole cards and a half one, 1 + 0,5 + 1 = 2,5; his card in the extra match
    // would have made it 3,5. Without a filter the rows of Ghost and Nobody count like any other,
    // and equal numbers are ordered by name.
    EXPECT_EQ(rankingRows(histrank::compute(t.db, 3, {})),
              (QStringList{"Jan=3", "Piet=2,5", "Ghost=1", "Nobody=1", "piet=1"}));
    EXPECT_EQ(rankingRows(histrank::compute(t.db, 1, {})), QStringList{"Kees=2"});
    EXPECT_EQ(rankingRows(histrank::compute(t.db, 5, {})), QStringList{"Kees=1"});
    // The team filter through the alias row: Ajax's players count under the older name's word;
    // a league in neither list and an out-of-range team never pass a filter.
    const Filters afc{WordFilter(), WordFilter("afc")};
    EXPECT_EQ(rankingRows(histrank::compute(t.db, 3, afc)), QStringList{"Jan=3"});
    EXPECT_EQ(rankingRows(histrank::compute(t.db, 1, afc)), QStringList{"Kees=2"});
    // The league filter asks only about the league. Nobody stays, because l1 itself is known and
    // its name fits, while Ghost drops out for want of a league name and Jan because his cards are
    // from 1990.
    const Filters league{WordFilter("2023"), WordFilter()};
    EXPECT_EQ(rankingRows(histrank::compute(t.db, 3, league)), (QStringList{"Piet=2,5", "Nobody=1", "piet=1"}));
    EXPECT_TRUE(histrank::compute(t.db, 7, {}).empty());
}

TEST_F(Rankings, RankingPageAndNoResults)
{
    chooser.files = {out + "/x.html"};
    const QString path = histstat(t.db, 3, {WordFilter(), WordFilter("afc")}, Output::CreateAndOpen);
    ASSERT_FALSE(path.isEmpty());
    // The proposed file name is the page's title with the space turned into an underscore.
    EXPECT_EQ(QFileInfo(chooser.proposals.last()).fileName(), "Yellow_cards.html");
    const QStringList expected{"<span class='kop'>Yellow cards</span><br>", "<table class='tabel'>",
                               "<tr class='tabelkop'><td style='text-align:left;'>Player</td>"
                               "<td style='text-align:center;'>Number</td></tr>",
                               "<tr><td class='hdel'>Jan</td><td class='hdek'>3</td></tr>", "</table><br>"};
    EXPECT_EQ(read(path), pageframe::framed(t.db, expected).join("\r\n").toUtf8() + "\r\n");
    EXPECT_EQ(shell.opened.size(), 1);

    EXPECT_TRUE(histstat(t.db, 6, {}, Output::CreateAndOpen).isEmpty());
    EXPECT_EQ(t.prompter.lastText(), "No results found!");
    EXPECT_EQ(t.prompter.messages.last().title, "Penalties missed");
    // Still the one save of the first report: an empty ranking ends with its message before a file
    // name is asked for.
    EXPECT_EQ(chooser.saves, 1);
}

TEST_F(Rankings, HeadToHeadCombinedAndNot)
{
    meetings::Options o;
    o.teamA = "Ajax";
    o.teamB = "PSV";
    // Without details the list holds one row for each match; with them a match has a row for each
    // of its events, so the size check below would not be a count of matches.
    o.includeDetails = false;
    auto r = meetings::compute(t.db, o);
    const meetings::Summary& s = r.summary;
    // Without "Combine" only matches with team A at home count: 2-1 and 3-2 from 2023 and the 1-1
    // of AFC Ajax, found through the alias. The 4,5-0,5 of "ajax" stays out, as the goals show: 2
    // + 3 + 1 = 6 and 1 + 2 + 1 = 4.
    EXPECT_EQ((std::array<int, 4>{s.matches, s.winsA, s.draws, s.winsB}), (std::array<int, 4>{3, 2, 1, 0}));
    EXPECT_EQ(s.goalsA10, 60);
    EXPECT_EQ(s.goalsB10, 40);
    // 2-1 and 3-2 share the margin: the first found stays.
    ASSERT_TRUE(s.bestA && s.bestB);
    EXPECT_EQ(s.bestA->a10, 20);
    EXPECT_EQ(s.bestA->b10, 10);
    // Team B has won nothing here, so its best result is the one with the least unfavourable
    // margin, the 1-1. A best result therefore does not imply a win, whereas the date of the last
    // win stays invalid.
    EXPECT_EQ(s.bestB->a10, 10);
    EXPECT_EQ(s.bestB->b10, 10);
    EXPECT_EQ(s.lastWinA, QDate(2024, 4, 1));
    EXPECT_FALSE(s.lastWinB.isValid());
    ASSERT_EQ(r.curhis1.size(), 3u);
    EXPECT_EQ(r.curhis1[2].hiscomp, "Eredivisie 1990");  // undated, last
    EXPECT_FALSE(r.curhis1[2].hisdatum.isValid());

    o.combine = true;
    r = meetings::compute(t.db, o);
    // Now PSV's home win of 2-0 joins in, turned round to Ajax's view as 0-2. It adds two goals
    // for B, 4 + 2 = 6, and becomes B's best result and last win; A's wins stay at 2.
    EXPECT_EQ((std::array<int, 4>{r.summary.matches, r.summary.winsA, r.summary.draws, r.summary.winsB}),
              (std::array<int, 4>{4, 2, 1, 1}));
    EXPECT_EQ(r.summary.goalsB10, 60);
    EXPECT_EQ(r.summary.bestB->a10, 0);
    EXPECT_EQ(r.summary.bestB->b10, 20);
    EXPECT_EQ(r.summary.lastWinB, QDate(2024, 2, 1));
    QStringList order;
    for (const auto& m : r.curhis1)
        order << m.hisdatum.toString("yyyy-MM-dd") + " " + m.uitslag;
    // Newest first, with the undated match at the end. An invalid date turns into empty text,
    // hence the leading space in " 1 - 1".
    EXPECT_EQ(order, (QStringList{"2024-04-01 3 - 2", "2024-02-01 0 - 2", "2023-09-10 2 - 1", " 1 - 1"}));

    // The same team twice, or none: nothing at all.
    o.teamB = "Ajax";
    // This differs from a search that finds nothing: the same team on both sides ends the report
    // before the progress window, without the message "No results found!".
    EXPECT_TRUE(meetings::report(t.db, o, Output::CreateAndOpen).isEmpty());
    EXPECT_TRUE(t.prompter.messages.isEmpty());
    EXPECT_EQ(chooser.saves, 0);
    EXPECT_TRUE(progress.titles.isEmpty());
}

TEST_F(Rankings, HeadToHeadPageWithDetails)
{
    t.db.programRow().replace("datumvorm", 1);
    t.db.dateFormat = "dd/MM/yyyy";
    meetings::Options o;
    o.teamA = "Ajax";
    o.teamB = "PSV";
    o.useSymbols = false;
    // The word leaves out the archive match, so two matches remain, with 2 + 3 = 5 goals against 1
    // + 2 = 3. Both were won by Ajax, which is why PSV's cell for the last win is empty and its
    // best result is the narrow 2 - 1.
    o.league = WordFilter("2023");
    chooser.files = {out + "/results.html"};
    const QString path = meetings::report(t.db, o, Output::CreateOnly);
    ASSERT_FALSE(path.isEmpty());
    // The newest match comes first. The events belong to the first part of the schedule, so the 3
    // - 2 of the second part has "No details" although the same teams play at the same ground. The
    // half card appears under the name its kind has, "[Niet gebruikt]", though the ranking counts
    // it as half a yellow card. Only the last table has no line break after it.
    const QStringList expected{
        "<span class='kop'>Results</span><br>",
        "<table class='tabel'>",
        "<tr><td class='hort' colspan='3' style='text-align:right;'>Ajax</td><td>&nbsp;</td>"
        "<td class='hort' colspan='3' style='text-align:left;'>PSV</td></tr>",
        "<tr><td class='horl' rowspan='6'>&nbsp;</td><td class='horw'>Matches</td>"
        "<td class='hore' style='width:80px;'>&nbsp;</td><td class='hork' style='width:30px;'>2</td>"
        "<td class='hore' style='width:80px;'>&nbsp;</td><td class='horw'>&nbsp;</td>"
        "<td class='horl' rowspan='6'>&nbsp;</td></tr>",
        "<tr><td class='horw'>Win</td><td class='hork' style='text-align:center;'>2</td>"
        "<td class='hore' style='text-align:center;'>&nbsp;</td><td class='hork' style='text-align:center;'>0</td>"
        "<td class='horw'>&nbsp;</td></tr>",
        "<tr><td class='horw'>Draw</td><td class='hore' style='text-align:center;'>&nbsp;</td>"
        "<td class='hork' style='text-align:center;'>0</td><td class='hore' style='text-align:center;'>&nbsp;</td>"
        "<td class='horw'>&nbsp;</td></tr>",
        "<tr><td class='horw'>Goals</td><td class='hork' style='text-align:center;'>5</td>"
        "<td class='hore' style='text-align:center;'>&nbsp;</td><td class='hork' style='text-align:center;'>3</td>"
        "<td class='horw'>&nbsp;</td></tr>",
        "<tr><td class='horw'>Best result</td><td class='hork' style='text-align:center;'>2 - 1</td>"
        "<td class='hore' style='text-align:center;'>&nbsp;</td>"
        "<td class='hork' style='text-align:center;'>2 - 1</td><td class='horw'>&nbsp;</td></tr>",
        "<tr><td class='horw'>Last win</td><td class='hork' style='text-align:center;'>01/04/2024</td>"
        "<td class='hore' style='text-align:center;'>&nbsp;</td>"
        "<td class='hore' style='text-align:center;'>&nbsp;</td><td class='horw'>&nbsp;</td></tr>",
        "</table><br>",
        "<table class='tabel'>",
        "<tr><td class='hord'>01/04/2024</td><td class='horc'>Eredivisie 2023</td><td class='horu'>3 - 2</td></tr>",
        "<tr><td colspan='3' style='text-align:center;'><table class='tabel' style='width:100%;'>",
        "<tr><td class='horm'>&nbsp;</td><td class='hors'></td><td class='hors'>No details</td>"
        "<td class='horm'></td></tr>",
        "</table></td></tr>",
        "</table><br>",
        "<table class='tabel'>",
        "<tr><td class='hord'>10/09/2023</td><td class='horc'>Eredivisie 2023</td><td class='horu'>2 - 1</td></tr>",
        "<tr><td colspan='3' style='text-align:center;'><table class='tabel' style='width:100%;'>",
        "<tr><td class='horm'> 10</td><td class='hors'>Goal</td><td class='hors'>Kees</td>"
        "<td class='horm'>1 - 0</td></tr>",
        "<tr><td class='horm'> 30</td><td class='hors'>Yellow card</td><td class='hors'>Piet</td>"
        "<td class='horm'></td></tr>",
        "<tr><td class='horm'> 50</td><td class='hors'>[Niet gebruikt]</td><td class='hors'>Piet</td>"
        "<td class='horm'></td></tr>",
        "<tr><td class='horm'> 60</td><td class='hors'>Yellow card</td><td class='hors'>Piet</td>"
        "<td class='horm'></td></tr>",
        "<tr><td class='horm'> 80+2</td><td class='hors'>Penalty</td><td class='hors'>Kees</td>"
        "<td class='horm'>2 - 0</td></tr>",
        "</table></td></tr>",
        "</table>"};
    EXPECT_EQ(read(path), pageframe::framed(t.db, expected).join("\r\n").toUtf8() + "\r\n");
    EXPECT_EQ(progress.titles, QStringList{"Calculating results..."});
}

TEST_F(Rankings, HeadToHeadSymbols)
{
    meetings::Options o;
    o.teamA = "PSV";
    o.teamB = "Ajax";
    o.league = WordFilter("2023");
    const auto r = meetings::compute(t.db, o);
    // PSV's home meeting 2-0; without "Combine" only PSV at home counts; no events there.
    ASSERT_EQ(r.curhis1.size(), 1u);
    // A match without events still gets one row, with this text in the place of the player, so
    // that it does not vanish from the list.
    EXPECT_EQ(r.curhis1[0].speler, "No details");
    o.combine = true;
    const auto both = meetings::compute(t.db, o);
    QStringList pics;
    for (const auto& e : both.curhis1)
        if (e.hisdatum == QDate(2023, 9, 10))
            pics << e.pic + "/" + e.soort + "/" + QString::number(e.thuisuit);
    // With symbols the kind goes into pic and the text in soort stays empty. The last number is
    // the side in the match as played: Kees has 1 because Ajax was at home, even though Ajax is
    // team B in this question.
    EXPECT_EQ(pics, (QStringList{"A//1", "C//2", "Halve gele kaart//2", "C//2", "F//1"}));
}

TEST_F(Rankings, HeadToHeadEventsInTheOrderOfTheMatch)
{
    // PSV's home meeting with Ajax, its events entered out of order, added time over nine minutes.
    event(l1, 2, 1, 90, "A", "Late", 1, 10, "2 - 0");
    event(l1, 2, 1, 46, "C", "Second half", 2);
    event(l1, 2, 1, 90, "A", "Stoppage", 1, 5, "1 - 0");
    event(l1, 2, 1, 45, "C", "First half", 2, 2);
    meetings::Options o;
    o.teamA = "PSV";
    o.teamB = "Ajax";
    o.league = WordFilter("eredivisie 2023");
    QStringList order;
    for (const auto& e : meetings::compute(t.db, o).curhis1)
        order << e.minuut.trimmed() + " " + e.speler;
    EXPECT_EQ(order, (QStringList{"45+2 First half", "46 Second half", "90+5 Stoppage", "90+10 Late"}));
}

TEST_F(Rankings, HeadToHeadLogosAndOwnKindPictures)
{
    // Ajax has a logo; kind G is named and has a picture of its own.
    QDir(t.dataDir).mkpath("teams");
    // The logo is found by the team's name in the folder teams under the data folder. The content
    // is no real picture; for this test the file only has to exist.
    QFile logo(t.dataDir + "/teams/Ajax.png");
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("png");
    logo.close();
    QFile flag(out + "/corner flag.png");
    ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
    flag.write("png");
    flag.close();
    dbf::Table& kinds = t.db.table("srtdet");
    // Record 7 of the table belongs to kind G, the seventh letter. It must have its name and
    // picture before compute runs, as the rows take the picture from there.
    kinds.setValues(7, {{kinds.fieldIndex("srtoms"), QString("Corner")}, {kinds.fieldIndex("srtpic"), out + "/corner flag.png"}});
    event(l1, 1, 2, 70, "G", "Kees", 1);

    meetings::Options o;
    o.teamA = "PSV";
    o.teamB = "Ajax";
    o.combine = true;
    o.league = WordFilter("eredivisie 2023");
    const auto r = meetings::compute(t.db, o);
    QStringList pics;
    // The minute is padded with a space in front, so " 70" is the corner and " 30" Piet's yellow
    // card. The card's kind has no picture of its own and keeps its letter C.
    for (const auto& e : r.curhis1)
        if (e.minuut == " 70" || e.minuut == " 30")
            pics << e.pic + "|" + e.pic2;
    // Pass 2 puts Ajax at home: its side is 1, team B's logo; PSV (side 2) has none.
    EXPECT_EQ(pics, (QStringList{"C|", QDir::toNativeSeparators(out + "/corner flag.png") + "|teams/Ajax.png"}));
    const QString page = meetings::body(t.db, o, r).join("\n");
    // The row holds the full path of the picture, but the page refers to it by file name alone.
    // The team's logo appears in two sizes: 16 pixels beside an event and 50 in the head, in the
    // right-hand cell because Ajax is team B.
    EXPECT_TRUE(page.contains("<img src='corner flag.png' title='' alt=''>"));
    EXPECT_TRUE(page.contains("<img src='teams/Ajax.png' width='16' height='16' title='' alt=''>"));
    EXPECT_TRUE(page.contains("<td class='horl' rowspan='6'><img src='teams/Ajax.png' width='50' height='50' title='' alt=''></td></tr>"));
}

TEST_F(Rankings, PlayersAveragesAndOrders)
{
    // The numbers after the name are the minute the player came on, the minute he went off, his
    // penalty minutes and his valuation. From 0 to 0 means that he sat on the bench and did not
    // play.
    lineup(l1, 1, 2, 1, "Kees", 0, 90, 0, 7.0);
    lineup(l2, 1, 2, 1, "Kees", 60, 90, 0, 6.5);
    lineup(l1, 1, 2, 2, "Bank", 0, 0, 0, 0);
    lineup(l1, 1, 2, 2, "Piet", 0, 90, 10, 6.7);
    lineup(l1, 3, 1, 1, "kees", 1, 90, 0, 8.0);
    lineup(l1, 1, 0, 1, "Extra", 0, 90, 0, 0);
    lineup(l1, 1, 0, 2, "Visitor", 0, 90, 0, 0);
    // An extra match has 0 as its away number in the line-ups, and its home number is the teller
    // of this row. Only from here can the names of its two sides be known, which the team filters
    // further down need.
    t.db.table("extra").append({{"competitie", l1}, {"teller", 1}, {"team1", "Feyenoord"}, {"team2", "Go Ahead"}});
    auto list = [](const std::vector<playersreport::Row>& rows) {
        QStringList out;
        for (const auto& p : rows)
            out << QString("%1 %2/%3/%4/%5/%6").arg(p.curteam).arg(p.nwed).arg(p.nform).arg(p.nmin).arg(p.nstraf)
                       .arg(tenthsText(p.ncijf10));
        return out;
    };
    using O = playersreport::Order;
    // Kees has 90 + 30 = 120 minutes and an average of (7,0 + 6,5) / 2 = 6,75, shown as 6,8. The
    // order is by matches, then minutes, then name: kees with 89 minutes comes after the three
    // with 90.
    EXPECT_EQ(list(playersreport::compute(t.db, {}, O::Played)),
              (QStringList{"Kees 2/0/120/0/6,8", "Extra 1/0/90/0/0,0", "Piet 1/0/90/10/6,7", "Visitor 1/0/90/0/0,0",
                           "kees 1/0/89/0/8,0", "Bank 0/1/0/0/0,0"}));
    EXPECT_EQ(list(playersreport::compute(t.db, {}, O::Valuation)).join(",").section(' ', 0, 0), "kees");
    QStringList byValuation;
    for (const auto& p : playersreport::compute(t.db, {}, O::Valuation))
        byValuation << p.curteam;
    // Kees's average of 6,8 is just ahead of Piet's 6,7. Players without a valuation follow by
    // name alone, so Bank comes before Extra although he never played.
    EXPECT_EQ(byValuation, (QStringList{"kees", "Kees", "Piet", "Bank", "Extra", "Visitor"}));
    QStringList byPenalty;
    for (const auto& p : playersreport::compute(t.db, {}, O::PenaltyMinutes))
        byPenalty << p.curteam;
    EXPECT_EQ(byPenalty.first(), "Piet");
    // A team filter: only the line-ups of Feyenoord's side, in the league and in the extra match.
    EXPECT_EQ(list(playersreport::compute(t.db, {WordFilter(), WordFilter("feyenoord")}, O::Played)),
              (QStringList{"Extra 1/0/90/0/0,0", "kees 1/0/89/0/8,0"}));
    EXPECT_EQ(list(playersreport::compute(t.db, {WordFilter(), WordFilter("ahead")}, O::Played)),
              QStringList{"Visitor 1/0/90/0/0,0"});

    chooser.files = {out + "/p.html"};
    const QString path = playersreport::report(t.db, {WordFilter("1990"), WordFilter()}, O::Played, Output::CreateOnly);
    EXPECT_EQ(QFileInfo(chooser.proposals.last()).fileName(), "players.html");
    const QStringList expected{
        "<span class='kop'>Players</span><br>", "<table class='tabel'>",
        "<tr class='tabelkop'><td style='text-align:left;'>Player</td><td style='text-align:center;'>Matches</td>"
        "<td style='text-align:center;'>Not played</td><td style='text-align:center;'>Minutes played</td>"
        "<td style='text-align:center;'>Penalty minutes</td><td style='text-align:center;'>Valuation</td></tr>",
        "<tr><td class='hspl' style='text-align:left;'>Kees</td><td class='hspk'>1</td><td class='hspk'>0</td>"
        "<td class='hspk'>30</td><td class='hspk'>0</td><td class='hspk'>6,5</td></tr>",
        "</table><br>"};
    // With only the league of 1990 left, Kees has just his 30 minutes and the 6,5 of that match;
    // the average is made from the filtered line-ups, not from his whole record.
    EXPECT_EQ(read(path), pageframe::framed(t.db, expected).join("\r\n").toUtf8() + "\r\n");

    EXPECT_TRUE(playersreport::report(t.db, {WordFilter("nothing"), WordFilter()}, O::Played, Output::CreateOnly).isEmpty());
    EXPECT_EQ(t.prompter.messages.last().title, "Players");
}

TEST_F(Rankings, PlayersTeamFilterFindsTheExtraMatchesOfEveryLeague)
{
    // Extra matches in two leagues, each with a line-up on its home side.
    t.db.table("extra").append({{"competitie", l1}, {"teller", 1}, {"team1", "Feyenoord"}, {"team2", "Go Ahead"}});
    t.db.table("extra").append({{"competitie", l2}, {"teller", 1}, {"team1", "Feyenoord"}, {"team2", "Ajax"}});
    lineup(l1, 1, 0, 1, "Kees", 0, 90);
    lineup(l2, 1, 0, 1, "Piet", 0, 90);
    // The Results page shows the extra matches of the first league only.
    extra::restrict(t.db, l1);
    QStringList players;
    for (const auto& p : playersreport::compute(t.db, {WordFilter(), WordFilter("feyenoord")},
                                                playersreport::Order::Played))
        players << p.curteam;
    EXPECT_EQ(players, (QStringList{"Kees", "Piet"}));
}

TEST_F(Reports, ChampionsWithMarkAndRoundedHalves)
{
    using champions::Kind;
    using champions::Order;
    // Name, league, points, goals for, goals against, goal difference and position, in that order.
    auto list = [](const std::vector<champions::Row>& rows) {
        QStringList out;
        for (const auto& r : rows)
            out << QString("%1|%2|%3|%4|%5|%6|%7").arg(r.curteam, r.curcomp).arg(r.curpun).arg(r.curvoo).arg(r.curteg)
                       .arg(r.cursaldo).arg(r.curpos);
        return out;
    };
    // Here each league's own points and corrections count and the aliases are not folded, unlike
    // in the all-time table. Goals are rounded for each league, so ajax's 4,5-0,5 is shown as 5-1
    // with a difference of 4, and Twente's 1,5-0,5 as 2-1.
    EXPECT_EQ(list(champions::compute(t.db, Kind::Champions, {}, Order::Result)),
              (QStringList{"Ajax|Eredivisie 2023|9|8|5|3|1", "ajax|Schaak 2023|5|5|1|4|1",
                           "AFC Ajax|Eredivisie 1990|4|2|1|1|1", "Twente (*)|Schaak 2024|2|2|1|1|1"}));
    QStringList byLeague;
    for (const auto& r : champions::compute(t.db, Kind::Champions, {}, Order::League))
        byLeague << r.curcomp;
    EXPECT_EQ(byLeague, (QStringList{"Eredivisie 1990", "Eredivisie 2023", "Schaak 2023", "Schaak 2024"}));
    // The team filter is the plain word test on the shown name: no alias.
    EXPECT_EQ(list(champions::compute(t.db, Kind::Champions, {WordFilter(), WordFilter("afc")}, Order::Result)),
              QStringList{"AFC Ajax|Eredivisie 1990|4|2|1|1|1"});
    // The mark is part of the shown name and can be searched for; its brackets and asterisk are
    // taken as plain characters, not as a pattern.
    EXPECT_EQ(list(champions::compute(t.db, Kind::Champions, {WordFilter(), WordFilter("(*)")}, Order::Result)),
              QStringList{"Twente (*)|Schaak 2024|2|2|1|1|1"});
    // A corrected champion whose name fills the field keeps its whole mark.
    const int cup = league("Beker", {"Sportvereniging Oranje Wit A", "Zwolle"});
    // The home side wins but is corrected by one point, 3 - 1 = 2. It remains first ahead of
    // Zwolle's 0, so it is a champion that carries the mark. The name has 28 characters, and "
    // (*)" brings it to 32.
    result(cup, 1, 2, false, "1", "0", QDate(2024, 1, 1), -1);
    const auto withCup = champions::compute(t.db, Kind::Champions, {WordFilter("beker"), WordFilter()}, Order::Result);
    ASSERT_EQ(withCup.size(), 1u);
    EXPECT_EQ(withCup[0].curteam, "Sportvereniging Oranje Wit A (*)");

    // Own teams with their positions; fewer matches first on equal points.
    EXPECT_EQ(list(champions::compute(t.db, Kind::MyTeams, {}, Order::Result)),
              (QStringList{"PSV|Eredivisie 1990|1|1|1|0|2", "Feyenoord|Eredivisie 2023|1|1|4|-3|2"}));
}

TEST_F(Reports, MyTeamsPageByteForByte)
{
    // The file extension is a setting of the program; the proposed name has to follow it and end
    // in "htm".
    t.db.programRow().replace("extensie", "htm");
    chooser.files = {out + "/MyTeams.htm"};
    const QString path = champions::report(t.db, champions::Kind::MyTeams, {}, champions::Order::League,
                                           Output::CreateOnly);
    ASSERT_EQ(path, out + "/myteams.htm");
    EXPECT_EQ(QFileInfo(chooser.proposals.last()).fileName(), "MyTeams.htm");
    const QString head = "<tr class='tabelkop'><td>Pos</td><td>Team</td><td style='text-align:center;'>PL</td>"
                         "<td style='text-align:center;'>WI</td><td style='text-align:center;'>DR</td>"
                         "<td style='text-align:center;'>LO</td><td style='text-align:center;'>PO</td>"
                         "<td style='text-align:center;'>GS</td><td style='text-align:center;'>GA</td>"
                         "<td style='text-align:center;'>GB</td><td>League</td></tr>";
    // The order by league puts 1990 before 2023. The figures are whole numbers without the ",0" of
    // the all-time page at half precision, and the last column names the league, since each row
    // comes from a different table.
    const QStringList expected{
        "<span class='kop'>My Teams</span><br>", "<table class='tabel'>", head,
        "<tr><td class='hrak'>2</td><td class='hrat'>PSV</td><td class='hrak'>1</td><td class='hrak'>0</td>"
        "<td class='hrak'>1</td><td class='hrak'>0</td><td class='hrap'>1</td><td class='hrak'>1</td>"
        "<td class='hrak'>1</td><td class='hrak'>0</td><td class='hrat'>Eredivisie 1990</td></tr>",
        "<tr><td class='hrak'>2</td><td class='hrat'>Feyenoord</td><td class='hrak'>2</td><td class='hrak'>0</td>"
        "<td class='hrak'>1</td><td class='hrak'>1</td><td class='hrap'>1</td><td class='hrak'>1</td>"
        "<td class='hrak'>4</td><td class='hrak'>-3</td><td class='hrat'>Eredivisie 2023</td></tr>",
        "</table><br>"};
    EXPECT_EQ(read(path), pageframe::framed(t.db, expected).join("\r\n").toUtf8() + "\r\n");
}
