#include "extremitiesfixture.h"

#include "extremities/extremenini.h"
#include "extremities/extremities.h"
#include "data/leaguelists.h"

#include "fakes.h"
// The progress stand-in of the History reports' tests.
#include "../history/historyfixture.h"

#include <QDir>
#include <QFile>

#include <utility>

using extremities::Hisover;
using Rows = std::vector<std::pair<QString, QString>>;  // who, value

namespace {

class ExtremitiesTest : public extremitiesfixture::LeaguesTest {
protected:
    extremities::Report run(const extremenini::Flags& flags, const extremities::Filters& filters = {})
    {
        return extremities::compute(t.db, flags, filters);
    }
    static extremenini::Flags all()
    {
        extremenini::Flags f;
        f.fill(true);
        return f;
    }
    static extremenini::Flags only(std::initializer_list<int> records)
    {
        extremenini::Flags f{};
        for (int n : records)
            f[size_t(n - 1)] = true;
        return f;
    }
    // The rows listed under `group` with label `wat`, in page order.
    static Rows listed(const extremities::Report& r, const QString& group, const QString& wat)
    {
        Rows out;
        for (const Hisover& h : r.hisover)
            if (h.soort == group && h.wat == wat)
                out.emplace_back(h.wie, h.aantal);
        return out;
    }
    static extremities::Filters teamFilter(const QString& word)
    {
        extremities::Filters f;
        f.team = [word](const QString& name) { return name.contains(word, Qt::CaseInsensitive); };
        return f;
    }
};

TEST_F(ExtremitiesTest, LeagueGroupListsHighestLastReadFirstAndLowestFirstReadFirst)
{
    const extremities::Report r = run(all());
    // Read order: the active list (Eredivisie 2023, Eerste divisie, Hoofdklasse), then the archive.
    ASSERT_EQ(r.hiscomp.size(), 4u);
    EXPECT_EQ(r.hiscomp[0].compnaam, "Eredivisie 2023");
    EXPECT_EQ(r.hiscomp[3].compnaam, "Eredivisie 2020");

    const struct {
        const char* wat;
        Rows rows;
    } cases[] = {
        // Goals from the scores: 8, 8 (4,5 + 3,5), 8 (hand-entered), 7: a three-way tie.
        {"Goal (Most)", {{"Hoofdklasse", "8"}, {"Eerste divisie", "8"}, {"Eredivisie 2023", "8"}}},
        {"Goal (Least)", {{"Eredivisie 2020", "7"}}},
        {"Goal (Most per match)", {{"Eerste divisie", "8,00"}}},
        // Hoofdklasse: 7 entered matches count as 4 (half of 3 + 3 + 1, rounded up), 8 goals.
        {"Goal (Least per match)", {{"Hoofdklasse", "2,00"}}},
        {"Yellow card (Most)", {{"Eredivisie 2020", "3"}}},
        // Two leagues tied at 2; the Hoofdklasse without a yellow card is never the least.
        {"Yellow card (Least)", {{"Eredivisie 2023", "2"}, {"Eerste divisie", "2"}}},
        {"Yellow card (Most per match)", {{"Eerste divisie", "2,00"}}},
        {"Yellow card (Least per match)", {{"Eredivisie 2023", "0,67"}}},
        {"Red card (Most)", {{"Eerste divisie", "1"}, {"Eredivisie 2023", "1"}}},
        {"Red card (Least)", {{"Eredivisie 2023", "1"}, {"Eerste divisie", "1"}}},
        // The penalty counts as a penalty, not as a goal of the league (those are the scores).
        {"Penalty (Most)", {{"Eredivisie 2023", "1"}}},
        {"Own goal (Least per match)", {{"Eredivisie 2020", "0,50"}}},
        {"Penalty missed (Most)", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(r, "League", c.wat), c.rows) << c.wat;
    EXPECT_EQ(r.hiscomp[2].wed, 4);
    EXPECT_EQ(r.hiscomp[0].wed, 3);  // the unplayed match with its event is not counted
}

TEST_F(ExtremitiesTest, MatchGroupWithoutTeamFilter)
{
    const extremities::Report r = run(all());
    const struct {
        const char* wat;
        Rows rows;
    } cases[] = {
        {"Goal (Most scored home)", {{"Eerste divisie: Volendam - Cambuur (5-4)", "5"}}},
        {"Goal (Most scored away)",
         {{"Eerste divisie: Volendam - Cambuur (5-4)", "4"}, {"Eredivisie 2023: Feyenoord - Ajax (1-4)", "4"}}},
        // 4,5 + 3,5 is stored as 8, not as 5 + 4.
        {"Goal (Most per match)", {{"Eerste divisie: Volendam - Cambuur (5-4)", "8"}}},
        {"Biggest win", {{"Eredivisie 2023: Feyenoord - Ajax (1-4)", "3"}}},
        {"Own goal (Most)", {{"Eredivisie 2020: AFC Ajax - AZ (3-3)", "1"}}},
        {"Red card (Most)",
         {{"Eerste divisie: Volendam - Cambuur (5-4)", "1"}, {"Eredivisie 2023: Ajax - PSV (2-1)", "1"}}},
        {"Goal (Most against home)", {}},
        {"Goal (Most against away)", {}},
        {"Biggest loss", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(r, "Match", c.wat), c.rows) << c.wat;
    // The margin of the half-point match is 1, its scores rounded away from zero.
    ASSERT_EQ(r.hiswed.size(), 6u);
    EXPECT_EQ(r.hiswed[3].doelvmt, 1);
    // No match of the hand-entered league.
    for (const extremities::Hiswed& w : r.hiswed)
        EXPECT_NE(w.compnaam, "Hoofdklasse");
}

TEST_F(ExtremitiesTest, PlayerGroupCountsPenaltiesAsGoalsAndNamesCaseInsensitively)
{
    const extremities::Report r = run(all());
    EXPECT_EQ(listed(r, "Player", "Goal (Most per season)"),
              (Rows{{"Eredivisie 2023: Brian", "2"}, {"Eredivisie 2023: Luuk", "2"}}));
    EXPECT_EQ(listed(r, "Player", "Penalty (Most per season)"), (Rows{{"Eredivisie 2023: Luuk", "1"}}));
    EXPECT_EQ(listed(r, "Player", "Red card (Most per season)"),
              (Rows{{"Eerste divisie: Piet", "1"}, {"Eredivisie 2023: Kees", "1"}}));
    EXPECT_EQ(listed(r, "Player", "Yellow card (Most per season)"), (Rows{{"Eredivisie 2020: Dirk", "3"}}));
    // The groups follow one another: League, Match, Player.
    QStringList groups;
    for (const Hisover& h : r.hisover)
        if (groups.isEmpty() || groups.last() != h.soort)
            groups << h.soort;
    EXPECT_EQ(groups, (QStringList{"League", "Match", "Player"}));
}

TEST_F(ExtremitiesTest, PlayersOfTwoLeaguesOfOneNameShareTheirRow)
{
    // A second league named "eredivisie 2023" (other capitals): Luuk's goal there joins his row.
    const int twin = testdb::createLeague(t.db, "eredivisie 2023", {"Go Ahead", "Heracles"});
    score(twin, 1, 2, "1", "0");
    event(twin, 1, 2, 9, "A", "luuk", 1);
    const extremities::Report r = run(all());
    EXPECT_EQ(listed(r, "Player", "Goal (Most per season)"), (Rows{{"Eredivisie 2023: Luuk", "3"}}));
    // The leagues themselves stay apart.
    EXPECT_EQ(r.hiscomp.size(), 5u);
}

TEST_F(ExtremitiesTest, KindGListedOnlyWhileNamed)
{
    for (const Hisover& h : run(all()).hisover)
        EXPECT_FALSE(h.wat.startsWith(" (")) << h.wat.toStdString();
    nameKind(7, "Corner");
    const extremities::Report r = run(all());
    EXPECT_EQ(listed(r, "League", "Corner (Most)"), (Rows{{"Eredivisie 2023", "1"}}));
    EXPECT_EQ(listed(r, "Player", "Corner (Most per season)"), (Rows{{"Eredivisie 2023: Brian", "1"}}));
}

TEST_F(ExtremitiesTest, TeamFilterCountsTheTeamsMatchesGoalsAndEvents)
{
    const extremities::Report r = run(all(), teamFilter("ajax"));
    ASSERT_EQ(r.hiscomp.size(), 4u);
    // Eredivisie 2023: Ajax - PSV 2-1 and Feyenoord - Ajax 1-4: 2 matches, 6 goals of Ajax, the
    // penalty of its own player, not the yellow card of PSV's nor that of Feyenoord's.
    EXPECT_EQ(r.hiscomp[0].wed, 2);
    EXPECT_EQ(r.hiscomp[0].count[0], 6);
    EXPECT_EQ(r.hiscomp[0].count[2], 1);
    EXPECT_EQ(r.hiscomp[0].count[4], 0);
    // Eerste divisie has no such team; the hand-entered league has no such row.
    EXPECT_EQ(r.hiscomp[1].wed, 0);
    EXPECT_EQ(r.hiscomp[1].count[0], 0);
    EXPECT_EQ(r.hiscomp[2].wed, 0);

    const struct {
        const char* wat;
        Rows rows;
    } cases[] = {
        {"Goal (Most scored home)", {{"Eredivisie 2020: AFC Ajax - AZ (3-3)", "3"}}},
        {"Goal (Most against home)", {{"Eredivisie 2020: AFC Ajax - AZ (3-3)", "3"}}},
        {"Goal (Most scored away)", {{"Eredivisie 2023: Feyenoord - Ajax (1-4)", "4"}}},
        {"Goal (Most against away)",
         {{"Eredivisie 2020: AZ - AFC Ajax (1-0)", "1"}, {"Eredivisie 2023: Feyenoord - Ajax (1-4)", "1"}}},
        {"Goal (Most per match)", {{"Eredivisie 2020: AFC Ajax - AZ (3-3)", "6"}}},
        {"Biggest win", {{"Eredivisie 2023: Feyenoord - Ajax (1-4)", "3"}}},
        {"Biggest loss", {{"Eredivisie 2020: AZ - AFC Ajax (1-0)", "1"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed(r, "Match", c.wat), c.rows) << c.wat;
}

TEST_F(ExtremitiesTest, HandEnteredLeagueWithTeamFilterCountsThePassingTeamsMatches)
{
    const extremities::Report r = run(only({1, 17}), teamFilter("quick"));
    ASSERT_EQ(r.hiscomp.size(), 4u);
    EXPECT_EQ(r.hiscomp[2].wed, 3);
    EXPECT_EQ(r.hiscomp[2].count[0], 5);
}

TEST_F(ExtremitiesTest, ArchiveOnlyReadsTheArchiveAloneWhicheverListIsOpen)
{
    extremities::Filters f;
    f.archiveOnly = true;
    extremities::Report r = run(only({1}), f);
    ASSERT_EQ(r.hiscomp.size(), 1u);
    EXPECT_EQ(r.hiscomp[0].compnaam, "Eredivisie 2020");
    EXPECT_EQ(listed(r, "League", "Goal (Most)"), (Rows{{"Eredivisie 2020", "7"}}));

    // With the archive open, without "Archive only": the active list is still read first.
    openarchief(t.db);
    r = run(only({1}));
    ASSERT_EQ(r.hiscomp.size(), 4u);
    EXPECT_EQ(r.hiscomp[0].compnaam, "Eredivisie 2023");
    EXPECT_TRUE(t.db.bArchief);
}

TEST_F(ExtremitiesTest, LeagueFilterAndOnlyWhatTheSelectionNeedsIsRead)
{
    extremities::Filters f;
    f.league = [](const QString& name) { return name.contains("eredivisie", Qt::CaseInsensitive); };
    const extremities::Report r = run(only({1}), f);
    ASSERT_EQ(r.hiscomp.size(), 2u);
    // Only the League goal record: no events are read and no match rows collected.
    EXPECT_TRUE(r.hisspel.empty());
    EXPECT_TRUE(r.hiswed.empty());
    EXPECT_EQ(r.hiscomp[0].count[4], 0);
    EXPECT_EQ(r.hisover.size(), 1u);
}

TEST_F(ExtremitiesTest, RunLeavesTheOpenLeagueAndSettingsRowAsTheyWere)
{
    testdb::openLeague(t.db, eerste);
    const int rec = t.db.competities().recNo();
    const QString sfile = t.db.sfile().path();
    run(all());
    EXPECT_EQ(t.db.competities().recNo(), rec);
    EXPECT_EQ(t.db.sfile().path(), sfile);
    EXPECT_EQ(t.db.nAantalTeams, 2);
    EXPECT_EQ(t.db.initfile().integer("competitie"), 0);
}

TEST_F(ExtremitiesTest, BodyEncodesTextsAndHeadsEachGroupOnce)
{
    const std::vector<Hisover> rows{{"League", "Goal (Most)", "Eredivisie & Co", "8"},
                                    {"League", "Goal (Least)", "Br\u00e6dstrup", "7"},
                                    {"Match", "Biggest win", "A: B - C (3-0)", "3"}};
    const QStringList b = extremities::body(rows);
    EXPECT_EQ(b, (QStringList{
                     "<table class='tabel'>",
                     "<tr class='tabelkop'><td colspan=3>League</td></tr>",
                     "<tr><td class='hexl'>Goal (Most)</td><td class='hexl'>Eredivisie &amp; Co</td><td class='hexk'>8</td></tr>",
                     "<tr><td class='hexl'>Goal (Least)</td><td class='hexl'>Br&aelig;dstrup</td><td class='hexk'>7</td></tr>",
                     "<tr class='tabelkop'><td colspan=3>Match</td></tr>",
                     "<tr><td class='hexl'>Biggest win</td><td class='hexl'>A: B - C (3-0)</td><td class='hexk'>3</td></tr>",
                     "</table><br>",
                 }));
}

TEST_F(ExtremitiesTest, ReportWritesThePageOrSaysWhyNot)
{
    ScriptedChooser chooser;
    RecordingShell shell;
    t.db.chooser = &chooser;
    t.db.shell = &shell;
    QDir(t.dataDir).mkdir("Pages");
    chooser.saveAnswer = t.dataDir + "/Pages/Extremen.HTML";
    const QString ini = QDir(t.dataDir).filePath("extremen.ini");
    auto writeIni = [&](const QByteArray& b) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    using reportframe::Output;

    // A file without a single "1": no progress, no dialog, no page.
    writeIni(QByteArray("0\r\n").repeated(54));
    EXPECT_EQ(extremities::extremitiesReport(t.db, {}, false, Output::CreateAndOpen), QString());
    EXPECT_EQ(t.prompter.lastText(), "No selection is made.");
    EXPECT_EQ(t.prompter.messages.last().title, "Extremities");
    EXPECT_EQ(t.prompter.messages.last().icon, Prompter::Icon::Exclamation);
    EXPECT_EQ(chooser.saves, 0);

    // Without the file every record is chosen; a league filter that no league passes: no rows.
    QFile::remove(ini);
    const reportframe::Filters none{reportframe::WordFilter("Premier League"), {}};
    EXPECT_EQ(extremities::extremitiesReport(t.db, none, false, Output::CreateAndOpen), QString());
    EXPECT_EQ(t.prompter.lastText(), "No results found!");
    EXPECT_EQ(chooser.saves, 0);

    // Only the League group's most goals, in the archive: one row, the page opened.
    writeIni("1\r\n");
    const QString path = extremities::extremitiesReport(t.db, {}, true, Output::CreateAndOpen);
    EXPECT_EQ(path, t.dataDir + "/Pages/extremen.html");
    EXPECT_EQ(chooser.proposals.last().section('/', -1), "Extremities.html");
    ASSERT_EQ(shell.opened.size(), 1);
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    EXPECT_TRUE(bytes.contains("<span class='kop'>Extremities</span><br>\r\n<table class='tabel'>\r\n"
                               "<tr class='tabelkop'><td colspan=3>League</td></tr>\r\n"
                               "<tr><td class='hexl'>Goal (Most)</td><td class='hexl'>Eredivisie 2020</td>"
                               "<td class='hexk'>7</td></tr>\r\n</table><br>\r\n"))
        << bytes.toStdString();
}

TEST_F(ExtremitiesTest, ProgressRunsOverTheLeaguesRead)
{
    historyfixture::RecordingProgress progress;
    t.db.progress = &progress;
    extremities::Filters f;
    f.league = [](const QString& name) { return name.startsWith("Eredivisie"); };
    run(only({1}), f);
    EXPECT_EQ(progress.titles, QStringList{"Calculating extremities..."});
    // Four leagues read, two of them passing: every one advances the bar, up to 100.
    EXPECT_EQ(progress.percents, (QList<int>{25, 50, 75, 100}));
    EXPECT_EQ(progress.completed, QStringList{"Done"});

    // Nothing to read at all (an empty archive with "Archive only"): no step, no division by 0.
    testdb::TestDb empty;
    historyfixture::RecordingProgress none;
    empty.db.progress = &none;
    extremities::Filters archiveOnly;
    archiveOnly.archiveOnly = true;
    EXPECT_TRUE(extremities::compute(empty.db, all(), archiveOnly).hisover.empty());
    EXPECT_TRUE(none.percents.isEmpty());
    EXPECT_EQ(none.completed, QStringList{"Done"});
}

TEST_F(ExtremitiesTest, TeamFilterGoesThroughTheAliases)
{
    // "AFC Ajax" is known as "Amsterdam" too: the filter on that name finds its matches.
    t.db.table("aliassen").append({{"naam1", "Amsterdam"}, {"naam2", "afc ajax "}});
    const reportframe::Filters f{{}, reportframe::WordFilter("amsterdam")};
    ScriptedChooser chooser;
    t.db.chooser = &chooser;  // cancelled: nothing written
    EXPECT_EQ(extremities::extremitiesReport(t.db, f, true, reportframe::Output::CreateOnly), QString());
    EXPECT_EQ(chooser.saves, 1);
    EXPECT_TRUE(t.prompter.messages.isEmpty());
}

}  // namespace
