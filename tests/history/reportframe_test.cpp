// The frame of the History reports: filters, aliases, the walk, the lookup by id, the output step.
#include "historyfixture.h"

#include "data/leaguewalk.h"

using historyfixture::HistoryTest;
using namespace reportframe;

TEST(WordTest, WordsBetweenBlanksInEitherMode)
{
    struct Case {
        const char* filter;
        WordMode mode;
        const char* text;
        bool passes;
    };
    const Case cases[] = {
        {"  eRe   divisie ", WordMode::And, "Eredivisie 2023", true},
        {"  divisie   ERE ", WordMode::And, "Eredivisie 2023", true},
        {"ere  cup", WordMode::And, "Eredivisie 2023", false},
        {"ere  cup", WordMode::Or, "Eredivisie 2023", true},
        {"ere  cup", WordMode::Or, "KNVB Cup", true},
        {"ere  cup", WordMode::Or, "Eerste divisie", false},
        {"", WordMode::And, "anything", true},
        {"", WordMode::Or, "anything", true},
        {"   ", WordMode::Or, "anything", true},
        {"2023", WordMode::And, "Eredivisie 2022/2023", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordTest(c.filter, c.mode, c.text), c.passes) << c.filter << " / " << c.text;
    EXPECT_TRUE(WordFilter("   ").isEmpty());
    EXPECT_FALSE(WordFilter(" a ").isEmpty());
}

TEST_F(HistoryTest, AliasSetIsTheLastRowHoldingTheNameInAnyCase)
{
    alias({"PSV", "PSV Eindhoven", "Philips SV"});
    alias({"Ajax", "AFC Ajax", "ajax amsterdam"});
    alias({"Zwolle", "", "  psv  "});  // after "PSV" in naam1 order: the last row holding "PSV"
    const Aliases a(t.db);
    EXPECT_EQ(a.set("Psv")[0], "Zwolle");
    EXPECT_EQ(a.set("philips sv ")[0], "PSV");
    EXPECT_EQ(a.set("AJAX AMSTERDAM")[1], "AFC Ajax");
    const AliasRow none = a.set("Go Ahead");
    for (const QString& n : none)
        EXPECT_EQ(n, "Go Ahead");
    // An empty name of a row never holds a team.
    EXPECT_EQ(a.set("")[0], "");
    EXPECT_EQ(a.lastRowHolding(""), -1);

    // The team test through the third name of a row: the filter matches its first name only.
    EXPECT_TRUE(teamTest(a, WordFilter("amsterdam"), "Ajax"));
    EXPECT_TRUE(teamTest(a, WordFilter("afc"), "ajax amsterdam"));
    EXPECT_FALSE(teamTest(a, WordFilter("afc"), "Go Ahead"));
    EXPECT_TRUE(teamTest(a, WordFilter(""), "Go Ahead"));
}

TEST_F(HistoryTest, WalkTakesTheOpenListFirstAndPutsEverythingBack)
{
    const int a1 = league("Eredivisie 2023", {"Ajax", "PSV"});
    const int a2 = league("Cup 2023", {"Ajax", "Twente"});
    const int r1 = league("Eredivisie 2019", {"Ajax", "Feyenoord"}, true);
    const int r2 = league("Eredivisie 2018", {"PSV", "AZ"}, true);
    openarchief(t.db);
    ASSERT_TRUE(t.db.bArchief);
    testdb::openLeague(t.db, r2);
    const int listRec = t.db.competities().recNo();
    const QString sfilePath = t.db.sfile().path();

    QList<int> seen;
    ProgressRun run(t.db, "Walking");
    walk(t.db, WordFilter("eredivisie"), [&](const leaguewalk::League& l, const dbf::Table& teams) {
        seen << l.id;
        EXPECT_EQ(teams.recCount(), 2);
    }, &run);
    EXPECT_EQ(seen, (QList<int>{r1, r2, a1}));
    Q_UNUSED(a2);
    EXPECT_TRUE(t.db.bArchief);
    EXPECT_EQ(t.db.competities().recNo(), listRec);
    EXPECT_EQ(t.db.currentLeagueId(), r2);
    EXPECT_EQ(t.db.sfile().path(), sfilePath);
    EXPECT_EQ(t.db.nAantalTeams, 2);
    // Two archived leagues fill the first half, two active ones the second, passing or not.
    EXPECT_EQ(progress.percents, (QList<int>{25, 50, 75, 100}));

    // An exception out of a report still leaves the open league as it was.
    EXPECT_THROW(walk(t.db, WordFilter(), [&](const leaguewalk::League&, const dbf::Table&) {
        throw std::runtime_error("stop");
    }), std::runtime_error);
    EXPECT_EQ(t.db.currentLeagueId(), r2);
    EXPECT_EQ(t.db.sfile().path(), sfilePath);
}

TEST_F(HistoryTest, LookupByIdAndTheTeamOfAnEvent)
{
    const int a = league("Eredivisie", {"Ajax", "PSV", "Twente"});
    const int r = league("Old", {"Go Ahead", "AZ"}, true);
    LeagueLookup look(t.db);
    ASSERT_NE(look.find(a), nullptr);
    EXPECT_EQ(look.find(r)->name, "Old");
    EXPECT_TRUE(look.find(r)->archived);
    EXPECT_EQ(look.find(9999), nullptr);
    EXPECT_EQ(look.teamOf(a, 1, 3, 1), "Ajax");
    EXPECT_EQ(look.teamOf(a, 1, 3, 2), "Twente");
    EXPECT_EQ(look.teamOf(a, 1, 27, 2), "PSV");     // second part of the schedule
    EXPECT_EQ(look.teamOf(a, 4, 2, 1), std::nullopt);  // out of range: skipped
    EXPECT_EQ(look.teamOf(a, 1, 24, 2), std::nullopt);
    EXPECT_EQ(look.teamOf(9999, 1, 2, 1), std::nullopt);
    EXPECT_EQ(look.teamOf(a, 1, 2, 0), std::nullopt);  // a side that is neither home nor away

    alias({"Almelo", "Twente"});
    RowFilter byTeam(t.db, {WordFilter(), WordFilter("almelo")});
    EXPECT_TRUE(byTeam.passes(a, 1, 3, 2));
    EXPECT_FALSE(byTeam.passes(a, 1, 3, 1));
    EXPECT_FALSE(byTeam.passes(9999, 1, 3, 2));
    RowFilter none(t.db, {});
    EXPECT_TRUE(none.passes(9999, 1, 3, 2));
    RowFilter byLeague(t.db, {WordFilter("old"), WordFilter()});
    EXPECT_TRUE(byLeague.passes(r, 1, 2, 1));
    EXPECT_FALSE(byLeague.passes(a, 1, 2, 1));
}

TEST_F(HistoryTest, LeagueTableOfAWalkedLeagueLeavesTheCurrentOneAlone)
{
    const int cur = league("Current", {"Ajax", "PSV"});
    const int old = league("Old", {"Go Ahead", "AZ", "Twente"}, true);
    result(old, 2, 3, false, "2", "1", QDate(2020, 1, 5), 0, -3);
    result(old, 3, 1, false, "0", "0");
    testdb::openLeague(t.db, cur);
    std::vector<StandingRow> rows;
    walk(t.db, WordFilter("old"), [&](const leaguewalk::League& l, const dbf::Table& teams) {
        rows = leagueTable(t.db, l, teams).rows;
    });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].team, "AZ");
    EXPECT_EQ(rows[2].team, "Twente (*)");
    EXPECT_EQ(rows[2].plainName, "Twente");
    EXPECT_EQ(rows[2].points10, -20);
    EXPECT_EQ(t.db.currentLeagueId(), cur);
}

TEST_F(HistoryTest, OutputWritesOnePageOrSaysWhyNot)
{
    // No rows: the message, no dialog, no file.
    EXPECT_TRUE(output(t.db, {"Standings", "All-time standings", "Standings"}, true, {}, Output::CreateAndOpen).isEmpty());
    ASSERT_EQ(t.prompter.messages.size(), 1);
    EXPECT_EQ(t.prompter.messages[0].text, "No results found!");
    EXPECT_EQ(t.prompter.messages[0].title, "Standings");
    EXPECT_EQ(t.prompter.messages[0].icon, Prompter::Icon::Exclamation);
    EXPECT_EQ(chooser.saves, 0);

    // Cancelled: nothing.
    chooser.files = {""};
    EXPECT_TRUE(output(t.db, {"Standings", "T", "S"}, false, {"<p>"}, Output::CreateAndOpen).isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());

    // The proposal is cleaned; the folder keeps its case, the file name is lower-cased, and an
    // existing page is replaced whole.
    t.db.programRow().replace("extensie", " ");
    EXPECT_EQ(proposedFileName(t.db, {"Penalties missed: a/b", "", ""}), "Penalties_missed-_a-b.html");
    QFile old(out + "/my page.htm");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer page than the new one");
    old.close();
    chooser.files = {out + "/My Page.HTM"};
    const QString path = output(t.db, {"Rank <1>", "A & B", "S"}, false, {"<p>body</p>"}, Output::CreateAndOpen);
    EXPECT_EQ(path, out + "/my page.htm");
    EXPECT_EQ(QFileInfo(chooser.proposals.last()).fileName(), "Rank_-1-.html");
    const QByteArray bytes = read(path);
    EXPECT_TRUE(bytes.contains("<span class='kop'>A &amp; B</span><br>\r\n<p>body</p>\r\n"));
    EXPECT_FALSE(bytes.contains("older"));
    EXPECT_EQ(t.db.aBestanden, QStringList{path});
    EXPECT_EQ(shell.opened, QStringList{path});

    // Create HTML only: not opened.
    chooser.files = {out + "/two.html"};
    EXPECT_FALSE(output(t.db, {"x", "x", "x"}, false, {}, Output::CreateOnly).isEmpty());
    EXPECT_EQ(shell.opened.size(), 1);

    // Create and upload: the page goes to `ftpdir` (here no FTP client is set up, which says so).
    t.db.programRow().replace("ftpdir", " web/history ");
    chooser.files = {out + "/three.html"};
    const QString up = output(t.db, {"x", "x", "x"}, false, {}, Output::CreateAndUpload);
    EXPECT_EQ(up, out + "/three.html");
    EXPECT_EQ(t.db.updir, "web/history");
    EXPECT_EQ(t.db.aBestanden, QStringList{up});
    EXPECT_EQ(t.prompter.lastText(), "Unable to make a connection.");
    EXPECT_EQ(shell.opened.size(), 1);
}

TEST(Numbers, AsTheReportsWriteThem)
{
    EXPECT_EQ(tenthsText(125), "12,5");
    EXPECT_EQ(tenthsText(120), "12,0");
    EXPECT_EQ(tenthsText(-5), "-0,5");
    EXPECT_EQ(roundTenths(45), 5);
    EXPECT_EQ(roundTenths(44), 4);
    EXPECT_EQ(roundTenths(-45), -5);
    EXPECT_EQ(roundTenths(105), 11);
}
