// The league web pages written from a fixture league: golden pages for the main layouts, and the
// rules that the goldens alone would not tell apart.
#include "webexportfixture.h"

#include "common/freeselection.h"
#include "data/leaguewalk.h"

using namespace Qt::StringLiterals;
using namespace htmloptions;
using namespace webexporttest;

namespace {

HtmlOptions nothing()
{
    HtmlOptions o;
    o.results = o.table = o.tableHome = o.tableAway = o.schedule = false;
    return o;
}

QString text(const QString& path)
{
    return QString::fromUtf8(readAll(path));
}

}  // namespace

// One file with every section: the matrix with dates for unplayed matches, the tables as tabs
// with a pane per period, the schedule by round with free teams, the extra match and the pop-up
// data with weather, events and report, and two statistics lists.
TEST_F(WebExportTest, OneFileWithPopupsTabsAndStatistics)
{
    HtmlOptions o;
    o.tabs = true;
    o.filter = kFilterAllPeriods;
    o.periodHomeAway = true;
    o.extraMatches = true;
    o.freeTeams = true;
    o.headerAbove = true;
    o.matchDetails = o.matchReport = o.weather = o.popup = o.halftime = true;
    o.time = o.dash = o.dateColumn = o.periodRound = o.referee = o.extraColumn = true;
    o.stats[0] = true;  // goals
    o.stats[2] = true;  // red cards
    o.top = true;
    o.topCount = 2;
    o.teamNames = true;
    o.leagueInfo = true;
    setLeague(id, {{"stylesheet", "Founded 1900.\r\nSecond <line>"}});
    const htmlexport::Outcome out = write(o);
    ASSERT_TRUE(out.written);
    EXPECT_EQ(out.pages, QStringList{page(u"league.html"_s)});
    EXPECT_EQ(t.db.aBestanden, (QStringList{page(u"league.html"_s), page(u"league.html.js"_s)}));
    expectGolden(page(u"league.html"_s), u"onefile.html"_s);
    expectGolden(page(u"league.html.js"_s), u"onefile.html.js"_s);
    const QString html = text(page(u"league.html"_s));
    // Anchors carry the league id on a page of one file; the matrix links to the match anchors.
    EXPECT_TRUE(html.contains(u"<a id='results-"_s + QString::number(id) + u"'></a>"_s));
    EXPECT_TRUE(html.contains(u"href='#"_s + QString::number(id) + u"-1-2'"_s));
    EXPECT_TRUE(html.contains(u"<a id='"_s + QString::number(id) + u"-1-2'></a>"_s));
    // Every unplayed match with a date shows it without its year; the particularity code's match
    // shows its date too under textschema 3.
    EXPECT_TRUE(html.contains(u"01/04"_s));
    EXPECT_TRUE(html.contains(u"javascript:details(d"_s + QString::number(id) + u"_1_2)"_s));
    // Free teams: one each round of the five-team league's schedule.
    EXPECT_TRUE(html.contains(u"Free"_s));
}

TEST_F(WebExportTest, MatrixTextsAndSecondPart)
{
    // textschema 1: unplayed cells show "-"; the league with two parts writes two tables.
    setLeague(id, {{"textschema", 1}, {"halfdubbel", 3}});
    score(4, 26, "5", "0");  // AZ - Ajax in the second part
    HtmlOptions o = nothing();
    o.results = true;
    o.matchDetails = true;
    o.seperateFiles = true;
    o.automatic = true;
    ASSERT_TRUE(write(o).written);
    expectGolden(page(u"premier_cup.html"_s), u"matrix_parts.html"_s);
    const QString html = text(page(u"premier_cup.html"_s));
    EXPECT_EQ(html.count(u"<!-- Start table results -->"_s), 2);
    EXPECT_TRUE(html.contains(u"<td>Deel 1</td>"_s) || html.contains(u">Deel 1</td>"_s));
    EXPECT_TRUE(html.contains(u"href='#"_s + QString::number(id) + u"-4-26'>5-0</a>"_s));
    EXPECT_TRUE(html.contains(u"<a id='results'></a>"_s));  // a page per league: bare anchors
    EXPECT_FALSE(html.contains(u"01/04"_s));
    // The short name PSV... no code cell; the code "UIT" would only show under textschema 2.
    setLeague(id, {{"textschema", 2}});
    ASSERT_TRUE(write(o).written);
    EXPECT_TRUE(text(page(u"premier_cup.html"_s)).contains(u"<span title='Postponed &lt;rain&gt;'><a class='am' href='#"_s + QString::number(id) + u"-2-5'>UIT</a></span>"_s))
        << text(page(u"premier_cup.html"_s)).toStdString();
}

TEST_F(WebExportTest, CompressedTableWithAndWithoutColumns)
{
    HtmlOptions o = nothing();
    o.table = true;
    o.compressed = true;
    o.seperateFiles = o.automatic = true;
    // Without kolommen.ini: team, played and points only, no heading, no header row.
    ASSERT_TRUE(write(o).written);
    QString html = text(page(u"premier_cup.html"_s));
    EXPECT_TRUE(html.contains(u"<a id='standings'></a>"_s));
    EXPECT_FALSE(html.contains(u"class='kop'"_s));
    EXPECT_FALSE(html.contains(u"tabelkop"_s));
    EXPECT_TRUE(html.contains(u"<tr><td class='sl'>AZ (*)</td><td class='sk'>2</td><td class='skp'>1</td></tr>"_s));
    // With the file: short names, corrections and the header; the footnote stays.
    htmlexport::Columns c;
    c.on[htmlexport::Position] = c.on[htmlexport::Corrections] = c.on[htmlexport::Header] = c.on[htmlexport::ShortNames] = true;
    ASSERT_TRUE(htmlexport::writeKolommen(t.db, htmlexport::kolommenPath(t.db), c));
    EXPECT_EQ(readAll(htmlexport::kolommenPath(t.db)), "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n\r\n");
    ASSERT_TRUE(write(o).written);
    expectGolden(page(u"premier_cup.html"_s), u"compressed.html"_s);
    html = text(page(u"premier_cup.html"_s));
    EXPECT_TRUE(html.contains(u">AZ</td>"_s));  // the short name, without the mark
    EXPECT_TRUE(html.contains(u"<span style='font-size:8px;'>(*) Points corrected</span><br>"_s));
    EXPECT_TRUE(html.contains(u"<td style='text-align:center;'>PB</td>"_s));
}

TEST_F(WebExportTest, ScheduleByDateInlineCumulative)
{
    HtmlOptions o = nothing();
    o.schedule = true;
    o.orderBy = kOrderDate;
    o.extraMatches = true;
    o.matchDetails = o.cumulative = o.weather = o.matchReport = true;
    o.dateColumn = o.dash = true;
    o.freeTeams = true;  // has no effect ordered by date
    o.seperateFiles = o.automatic = true;
    ASSERT_TRUE(write(o).written);
    expectGolden(page(u"premier_cup.html"_s), u"schedule_date.html"_s);
    const QString html = text(page(u"premier_cup.html"_s));
    EXPECT_FALSE(html.contains(u"Free"_s));
    // The extra match (5 January) comes first, the undated matches last.
    EXPECT_LT(html.indexOf(u"Celtic"_s), html.indexOf(u"Feyenoord"_s));
    // Two goals of one player give one line with their count.
    EXPECT_TRUE(html.contains(u"Tom (2x) <img src='goal.png'"_s));
    EXPECT_TRUE(html.contains(u"<img src='goal.png' title='Goal' alt='' style='border:none;'> (2x) Jan Smit"_s));
}

TEST_F(WebExportTest, ScheduleSelection)
{
    HtmlOptions o = nothing();
    o.schedule = true;
    o.seperateFiles = o.automatic = true;
    auto rows = [&] {
        htmlexport::Run r(t.db, o);
        r.leagueId = id;
        r.leagueName = u"Premier Cup"_s;
        return htmlexport::buildSchedule(r);
    };
    // Played only; fixtures only.
    o.which = kPlayed;
    EXPECT_EQ(rows().size(), 4u);
    o.which = kUnplayed;
    EXPECT_EQ(rows().size(), 16u);
    o.which = kAllMatches;
    // Both date boxes empty keep only the undated matches.
    o.range = kRangeDate;
    for (const auto& m : rows())
        EXPECT_EQ(m.curdatum, QDate(2049, 12, 30));
    EXPECT_EQ(rows().size(), 15u);
    o.dateFrom = u"01/03/2024"_s;
    o.dateTo = u"31/03/2024"_s;
    EXPECT_EQ(rows().size(), 2u);
    o.range = kAllMatches;
    // My teams only: PSV's eight matches; the extra match stays whatever the selection.
    o.myTeamsOnly = true;
    o.extraMatches = true;
    const auto mine = rows();
    EXPECT_EQ(mine.size(), 9u);
    EXPECT_EQ(mine.back().curronde, 99);
    EXPECT_EQ(mine.back().curteam2, u"Celtic"_s);
}

TEST_F(WebExportTest, StatisticsTopAndEqualCounts)
{
    HtmlOptions o = nothing();
    o.stats[0] = true;
    o.top = true;
    o.topCount = 3;
    o.picture = true;
    o.seperateFiles = o.automatic = true;
    ASSERT_TRUE(write(o).written);
    expectGolden(page(u"premier_cup.html"_s), u"statistics.html"_s);
    const QString html = text(page(u"premier_cup.html"_s));
    // Jan Smit 4 (own goal not counted), Tom 2, then three with 1: only one of them is listed.
    EXPECT_TRUE(html.contains(u" Top 3</span>"_s));
    EXPECT_EQ(html.count(u"<tr><td class='stl"_s), 3);
    // The photo's path is a relative web path, never a local one.
    EXPECT_TRUE(html.contains(u"<img src='teams/Ajax/Jan Smit.jpg'"_s));
    EXPECT_FALSE(html.contains(t.dataDir));
}

TEST_F(WebExportTest, PlacingTableIsPaddedToFourCells)
{
    const int b = testdb::createLeague(t.db, "Second", {"Aa", "Bb"});
    const int c = testdb::createLeague(t.db, "Third", {"Cc", "Dd"});
    Q_UNUSED(b);
    Q_UNUSED(c);
    testdb::openLeague(t.db, id);
    HtmlOptions o = nothing();
    o.results = true;
    o.keuze = kAllLeagues;
    o.layout = 2;
    ASSERT_TRUE(write(o).written);
    expectGolden(page(u"league.html"_s), u"placing.html"_s);
    const QString html = text(page(u"league.html"_s));
    EXPECT_EQ(html.count(u"<td>&nbsp;</td>\r\n<td>&nbsp;</td>\r\n<td>&nbsp;</td>\r\n</tr>"_s), 1);
    EXPECT_EQ(html.count(u"<tr>\r\n<td style=\"vertical-align:top;\">"_s), 2);
    // The current league and its table are back.
    EXPECT_EQ(t.db.currentLeagueId(), id);
    EXPECT_EQ(t.db.nAantalTeams, 5);
}

TEST_F(WebExportTest, FileNamesOfSeparateLeagues)
{
    testdb::createLeague(t.db, "A/B", {"X", "Y"});
    testdb::createLeague(t.db, "A B", {"X", "Y"});
    testdb::openLeague(t.db, id);
    HtmlOptions o = nothing();
    o.results = true;
    o.keuze = kSelection;
    o.woorden = u"a"_s;
    o.seperateFiles = o.automatic = o.popup = true;
    setGlobal({{"extensie", "HTM"}});
    const htmlexport::Outcome out = write(o);
    ASSERT_TRUE(out.written);
    EXPECT_EQ(chooser.saves, 0);
    EXPECT_EQ(t.db.aBestanden, (QStringList{u"qwerty"_s, page(u"a-b.htm"_s), page(u"a-b.htm.js"_s), page(u"a_b.htm"_s),
                                            page(u"a_b.htm.js"_s)}));
    for (const QString& p : t.db.aBestanden.mid(1))
        EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
    // The export folder keeps its case.
    EXPECT_TRUE(page(u"a-b.htm"_s).contains(u"Export Folder"_s));
}

TEST_F(WebExportTest, NothingToWriteAndCancelledDialog)
{
    HtmlOptions o = nothing();
    o.leagueInfo = o.uploadZip = o.zipHyperlink = true;
    EXPECT_FALSE(write(o).written);
    EXPECT_EQ(chooser.saves, 0);
    EXPECT_TRUE(QDir(exportDir).isEmpty());

    o.results = true;
    chooser.saveAnswer.clear();
    htmlexport::Outcome out = htmlexport::putout(t.db, o, {}, 0);
    EXPECT_FALSE(out.written);
    EXPECT_EQ(chooser.proposals.last(), page(u"league.html"_s));
    EXPECT_EQ(t.db.aBestanden, QStringList{QString()});
    EXPECT_EQ(t.db.currentLeagueId(), id);
}

TEST_F(WebExportTest, FreeSelectionWithoutFileWritesAnEmptyPlacingTable)
{
    HtmlOptions o;
    o.keuze = kFreeSelection;
    ASSERT_TRUE(write(o).written);
    const QString html = text(page(u"league.html"_s));
    EXPECT_TRUE(html.contains(u"<table style='border:none;'><!-- start table for placing leagues -->\r\n</table>"_s));
}

TEST_F(WebExportTest, ZipLinkOnlyForTheUploadedLeague)
{
    testdb::createLeague(t.db, "Other League", {"X", "Y"});
    testdb::openLeague(t.db, id);
    HtmlOptions o = nothing();
    o.results = true;
    o.keuze = kAllLeagues;
    o.uploadZip = o.zipHyperlink = true;
    o.volgorde = u"213456"_s;
    ASSERT_TRUE(write(o, u"league.html"_s, true).written);
    QString html = text(page(u"league.html"_s));
    EXPECT_EQ(html.count(u"class='zip'"_s), 1);
    EXPECT_TRUE(html.contains(u"<a class='zip' href='Premier_Cup.zip' title='Download this league as exportfile for Tabulon'>Download league</a><br><br>"_s));
    // Not uploading: no zip is made, so no link.
    ASSERT_TRUE(write(o).written);
    EXPECT_FALSE(text(page(u"league.html"_s)).contains(u"class='zip'"_s));
    // Without "Upload Zip" never.
    o.uploadZip = false;
    ASSERT_TRUE(write(o, u"league.html"_s, true).written);
    EXPECT_FALSE(text(page(u"league.html"_s)).contains(u"class='zip'"_s));
}

// A file name made from a league name reaches the page as an address the browser reads whole: a
// quote in it must not end the attribute, a "#" must not cut the address short.
TEST_F(WebExportTest, FileNamesFromLeagueNamesAreWholeAddresses)
{
    const int cup = testdb::createLeague(t.db, "Queen's Cup #1", {"X", "Y"});
    testdb::openLeague(t.db, cup);
    HtmlOptions o = nothing();
    o.results = true;
    o.seperateFiles = o.automatic = o.popup = true;
    o.uploadZip = o.zipHyperlink = true;
    ASSERT_TRUE(write(o, u"league.html"_s, true).written);
    ASSERT_TRUE(QFileInfo::exists(page(u"queen's_cup_#1.html.js"_s)));
    const QString html = text(page(u"queen's_cup_#1.html"_s));
    EXPECT_TRUE(html.contains(u"<script type='text/javascript' src='queen%27s_cup_%231.html.js'></script>"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<a class='zip' href='Queen%27s_Cup_%231.zip' title="_s));
}

TEST_F(WebExportTest, OrderWithASevenWritesNoStatistics)
{
    HtmlOptions o = nothing();
    o.results = true;
    o.stats[0] = true;
    o.volgorde = u"123457"_s;
    ASSERT_TRUE(write(o).written);
    const QString html = text(page(u"league.html"_s));
    EXPECT_TRUE(html.contains(u"results-"_s));
    EXPECT_FALSE(html.contains(u"details1-"_s));
}

TEST_F(WebExportTest, LeagueChoiceByWords)
{
    testdb::createLeague(t.db, "Cup Final", {"X", "Y"});
    testdb::createLeague(t.db, "final of the CUP", {"X", "Y"});
    testdb::createLeague(t.db, "Final Four", {"X", "Y"});
    auto names = [&](int enOf) {
        QStringList out;
        for (const ChosenLeague& l : chooseLeagues(t.db, kSelection, u" cup  final "_s, enOf, {}, 0))
            out << l.cNaam;
        return out;
    };
    EXPECT_EQ(names(1), (QStringList{u"Cup Final"_s, u"final of the CUP"_s}));
    EXPECT_EQ(names(2), (QStringList{u"Premier Cup"_s, u"Cup Final"_s, u"final of the CUP"_s, u"Final Four"_s}));
}

TEST_F(WebExportTest, PopupStringsCannotEndTheScript)
{
    EXPECT_EQ(htmlexport::jsString(u"a\\b\"c\r\nd</script>"_s), u"a\\\\b\\\"c\\r\\nd<\\/script>"_s);
}

TEST_F(WebExportTest, ListIsRestoredWhenAFileCannotBeCreated)
{
    testdb::createLeague(t.db, "Other League", {"X", "Y"});
    testdb::openLeague(t.db, id);
    HtmlOptions o = nothing();
    o.results = true;
    o.keuze = kAllLeagues;
    o.seperateFiles = o.automatic = true;
    setGlobal({{"bespad", QDir(exportDir).filePath(u"missing/folder"_s)}});
    EXPECT_FALSE(htmlexport::putout(t.db, o, {}, 0).written);
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_TRUE(t.prompter.lastText().startsWith(u"Can't create output file."_s));
    EXPECT_EQ(t.db.currentLeagueId(), id);
    EXPECT_EQ(t.db.nAantalTeams, 5);
}

TEST_F(WebExportTest, CreateAndOpenOpensEveryLeagueFile)
{
    testdb::createLeague(t.db, "Other League", {"X", "Y"});
    testdb::openLeague(t.db, id);
    HtmlOptions o = nothing();
    o.results = true;
    o.keuze = kAllLeagues;
    o.seperateFiles = true;  // not automatic: a dialog per league
    chooser.files = {page(u"First.HTML"_s), page(u"Second.html"_s)};
    ASSERT_TRUE(htmlexport::putout(t.db, o, {}, 1).written);
    EXPECT_EQ(chooser.saves, 2);
    EXPECT_EQ(chooser.proposals, (QStringList{page(u"Premier_Cup.html"_s), page(u"Other_League.html"_s)}));
    EXPECT_EQ(shell.opened, (QStringList{page(u"first.html"_s), page(u"second.html"_s)}));
}

TEST_F(WebExportTest, SideBySideLayoutPutsEachPartInAColumn)
{
    HtmlOptions o = nothing();
    o.results = o.table = o.schedule = true;
    o.stats[0] = true;
    o.layout = kLayoutSideBySide;
    ASSERT_TRUE(write(o).written);
    const QString html = text(page(u"league.html"_s));
    // Matrix, table, schedule (its rows built) and the list each end their column.
    EXPECT_EQ(html.count(u"</td><td style=\"vertical-align:top;\">"_s), 4);
    EXPECT_LT(html.indexOf(u"<!-- End table results -->"_s), html.indexOf(u"</td><td style=\"vertical-align:top;\">"_s));
    // One league per row: its row is closed at once and needs no padding.
    EXPECT_TRUE(html.contains(u"</td>\r\n</tr>\r\n</table><!-- End table for placing league -->"_s));
}

TEST_F(WebExportTest, PlayerPhotoIsPublishedByItsPathBesideThePage)
{
    const QString photo = page(u"Photos/Jan.JPG"_s);
    writeAll(photo, "jpeg");
    dbf::Table& sp = t.db.table("spelers");
    sp.goTop();
    sp.replace({{"foto", photo}});
    HtmlOptions o = nothing();
    o.stats[0] = true;
    o.picture = true;
    ASSERT_TRUE(write(o).written);
    const QString html = text(page(u"league.html"_s));
    EXPECT_TRUE(html.contains(u"<img src='Photos/Jan.JPG'"_s)) << html.toStdString();
    EXPECT_FALSE(html.contains(exportDir));
}

TEST_F(WebExportTest, UnplayedCellTextsByTextschema)
{
    // Ajax - Feyenoord beyond the last round (10), with a code and a date; Ajax - AZ beyond it
    // without either.
    match(1, 3, {{"speelronde", 12}, {"bijzonder", "UIT"}, {"datum", QDate(2024, 5, 6)}});
    match(1, 4, {{"speelronde", 12}});
    HtmlOptions o = nothing();
    o.results = true;
    o.seperateFiles = o.automatic = true;
    const struct {
        int textschema;
        const char16_t* withCode;
        const char16_t* without;
    } cases[] = {{1, u"-", u"-"},     {2, u"UIT", u"***"}, {3, u"06/05", u"***"},
                 {4, u"UIT", u"***"}, {5, u"06/05", u"***"}};
    for (const auto& c : cases) {
        setLeague(id, {{"textschema", c.textschema}});
        ASSERT_TRUE(write(o).written);
        const QString html = text(page(u"premier_cup.html"_s));
        const int row = html.indexOf(u"<tr><td class='ul'>Ajax</td>"_s);
        const QStringList cells = html.mid(row, html.indexOf(u"</tr>"_s, row) - row).split(u"</td>"_s);
        ASSERT_GE(cells.size(), 6);
        EXPECT_TRUE(cells.at(3).endsWith(QString::fromUtf16(c.withCode)) || cells.at(3).contains(u">"_s + QString::fromUtf16(c.withCode) + u"<"_s))
            << c.textschema << " " << cells.at(3).toStdString();
        EXPECT_TRUE(cells.at(4).endsWith(u">"_s + QString::fromUtf16(c.without))) << c.textschema << " " << cells.at(4).toStdString();
    }
    // Neither "-" nor "***" links to a match.
    o.matchDetails = true;
    ASSERT_TRUE(write(o).written);
    EXPECT_FALSE(text(page(u"premier_cup.html"_s)).contains(u"-1-4'>"_s));
}

TEST_F(WebExportTest, PeriodFilterPanes)
{
    HtmlOptions o = nothing();
    o.table = true;
    o.seperateFiles = o.automatic = true;
    o.filter = kFilterPeriod1 + 1;  // "Period 2": the league has periods 0, 1 and 2
    ASSERT_TRUE(write(o).written);
    EXPECT_EQ(text(page(u"premier_cup.html"_s)).count(u"<!-- Start table league table -->"_s), 1);
    o.filter = kFilterPeriod1 + 2;  // "Period 3": no match of it
    ASSERT_TRUE(write(o).written);
    EXPECT_FALSE(text(page(u"premier_cup.html"_s)).contains(u"standings"_s));
    // Every match in period 2: one value only, so nothing for "Period 2" and only the
    // all-matches pane for "Total + all periods".
    dbf::Table& d = t.db.details();
    for (int rec : d.records())
        d.setValue(rec, d.fieldIndex(u"periode"_s), 2);
    o.filter = kFilterPeriod1 + 1;
    ASSERT_TRUE(write(o).written);
    EXPECT_FALSE(text(page(u"premier_cup.html"_s)).contains(u"standings"_s));
    o.filter = kFilterAllPeriods;
    o.tableHome = true;
    o.periodHomeAway = true;
    ASSERT_TRUE(write(o).written);
    const QString html = text(page(u"premier_cup.html"_s));
    EXPECT_EQ(html.count(u"<!-- Start table league table -->"_s), 1);
    EXPECT_EQ(html.count(u"<!-- Start table League table home -->"_s), 1);
}
