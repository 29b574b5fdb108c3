// The quick weekly schedule: the window of dates, the matches listed and their order, the league
// choice, the page, and the settings files it reads and writes.
#include "quickfixture.h"

#include "base/datetext.h"
#include "common/webframe.h"
#include "data/tabledefs.h"
#include "mainwindow/results/extramatches.h"
#include "quick/quickschedule.h"

#include <QProcess>
#include <QUrl>

using namespace quicktest;
namespace qs = quickschedule;

namespace {

// Sets up two leagues that both have a team called Ajax, of which the one in the Eredivisie is
// marked as an own team. That lets the tests show that an own team is known by its league as well
// as its name. The tests hand a request to vulgrid() and pass the rows it returns on to body() or
// uitvoer().
class Schedule : public QuickTest {
protected:
    Schedule()
    {
        datetext::applyProgramFormat(db(), datetext::kDayMonthYear);
        program().replace("ssextern", 1);
        ere = testdb::createLeague(db(), "Eredivisie", {"Ajax", "PSV", "Feyenoord", "AZ"});
        cup = testdb::createLeague(db(), "Beker Cup", {"Twente", "Ajax", "Vitesse"});
        testdb::openLeague(db(), ere);
        db().sfile().go(1);
        db().sfile().replace("myteam", 1);  // Ajax of the Eredivisie
    }
    // Adds a row to the table of match dates. It holds no result: that comes from score(), so a
    // match without one counts as unplayed.
    void match(int league, int team1, int team2, QDate d, const QString& aanvang = {}, const QString& code = {})
    {
        db().details().append({{"competitie", league}, {"team1", team1}, {"team2", team2}, {"datum", d},
                               {"aanvang", aanvang}, {"bijzonder", code}});
    }
    // Writes a result in the league's own table, where the record is the home team and the pair of
    // fields belongs to the away team. An away number above 24 means the second part of the
    // schedule: 28 becomes team 28 - 25 = 3. The local t hides the fixture's member of that name.
    void score(int league, int home, int away, const QString& h, const QString& a)
    {
        auto t = dbf::Table::open(db().tablePath(QString::number(league)));
        t->go(home);
        const auto f = tabledefs::scoreFields(away > 24 ? away - 25 : away, away > 24);
        t->replace({{f.first, h}, {f.second, a}});
    }
    // An extra match needs two rows. The "extra" table holds the names and the result, and the
    // match dates hold the number teller as team1 with 0 as team2. Without the second row the
    // match would have no place among the dates.
    void extraMatch(int league, int teller, const QString& home, const QString& away, QDate d,
                    const QString& s1 = {}, const QString& s2 = {})
    {
        db().table("extra").append({{"competitie", league}, {"teller", teller}, {"team1", home}, {"team2", away},
                                    {"datum", d}, {"uitslag1", s1}, {"uitslag2", s2}});
        match(league, teller, 0, d);
    }
    // Asks for all leagues and leaves the other switches at their defaults, so extra matches are
    // left out unless a test sets r.extra.
    qs::Request all(QDate from, QDate to)
    {
        qs::Request r;
        r.from = from;
        r.to = to;
        r.choice.keuze = qs::kAllLeagues;
        return r;
    }
    // Flattens a row to one line for comparison, such as "Tu 12/03/2024|1430|Ajax|2 - 1|PSV|1".
    // The last number is 1 when an own team plays.
    static QStringList texts(const QList<qs::Row>& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << r.cdatum + "|" + r.ctijd + "|" + r.curthuis + "|" + r.cuitslag + "|" + r.curuit + "|" +
                       QString::number(r.cmt);
        return out;
    }
    int ere = 0;
    int cup = 0;
};

}  // namespace

TEST(QuickDates, TheWindowBeginsOnTheLatestTuesdayAndEachPeriodHasItsLength)
{
    struct Case {
        QDate today;
        QDate first;
    } cases[] = {
        {QDate(2024, 3, 12), QDate(2024, 3, 12)},  // Tuesday: today
        {QDate(2024, 3, 11), QDate(2024, 3, 5)},   // Monday: six days back
        {QDate(2024, 3, 10), QDate(2024, 3, 5)},   // Sunday: five days back
        {QDate(2024, 3, 13), QDate(2024, 3, 12)},
        {QDate(2024, 3, 16), QDate(2024, 3, 12)},  // Saturday
        {QDate(2025, 1, 1), QDate(2024, 12, 31)},  // over the year's end
    };
    for (const Case& c : cases)
        EXPECT_EQ(qs::firstDay(c.today), c.first) << c.today.toString().toStdString();
    // The distance from the first day to the last, both included: one week is 6 days further, not
    // 7. The five week periods go up by 7, and the last two end after 62 and 90 days.
    const int days[] = {6, 13, 20, 27, 34, 62, 90};
    for (int p = 1; p <= qs::kPeriods; ++p)
        EXPECT_EQ(qs::lastDay(QDate(2024, 3, 12), p), QDate(2024, 3, 12).addDays(days[p - 1])) << p;
    // The list counts from 0 and the periods from 1, so entry 1 belongs to period 2.
    EXPECT_EQ(qs::periodEntries().at(1), "2 Weeks");
}

TEST_F(Schedule, TwoWeeksListTheLastDayButNeitherTheDayAfterNorAnUndatedMatch)
{
    const QDate first(2024, 3, 12);
    const QDate last = qs::lastDay(first, 2);  // "2 Weeks": 25 March
    match(ere, 1, 2, first, "1430");
    match(ere, 3, 4, last, "2000");
    // Three matches that must be left out: 26 March is one day too late, 11 March is one day too
    // early, and the last has no date at all.
    match(ere, 2, 3, last.addDays(1));
    match(ere, 4, 1, first.addDays(-1));
    match(ere, 2, 1, QDate());
    score(ere, 1, 2, "2", "1");
    const auto rows = qs::vulgrid(db(), all(first, last));
    EXPECT_EQ(texts(rows).join("\n").toStdString(),
              QStringList({"Tu 12/03/2024|1430|Ajax|2 - 1|PSV|1", "Mo 25/03/2024|2000|Feyenoord| - |AZ|0"}).join("\n").toStdString());
}

TEST_F(Schedule, ResultsCodesAndTheSecondPartOfTheSchedule)
{
    const QDate d(2024, 3, 14);
    match(ere, 2, 3, d, "1830");                // played 0-3
    match(ere, 3, 2, d, "1830", "UGS");         // unplayed with a particularity code
    match(ere, 4, 3, d, "1830", "AFG");         // played: the code is not shown
    // Away number 28 is team 3, Feyenoord, in the second part. The same pair therefore appears
    // twice on this day with different results, 0-3 and 4-2.
    match(ere, 2, 28, d, "1830");               // PSV - Feyenoord in the second part
    score(ere, 2, 3, "0", "3");
    score(ere, 4, 3, "1", "1");
    score(ere, 2, 28, "4", "2");
    // Two empty scores still count as unplayed, so the code UGS is shown where the result would
    // be. AZ against Feyenoord has 1-1 and shows that instead of AFG.
    score(ere, 3, 2, "", "");
    const auto rows = qs::vulgrid(db(), all(d, d));
    // Equal date and kick-off within a league: in match-key order.
    EXPECT_EQ(texts(rows).join("\n").toStdString(),
              QStringList({"Th 14/03/2024|1830|PSV|0 - 3|Feyenoord|0", "Th 14/03/2024|1830|PSV|4 - 2|Feyenoord|0",
                           "Th 14/03/2024|1830|Feyenoord|UGS|PSV|0", "Th 14/03/2024|1830|AZ|1 - 1|Feyenoord|0"})
                  .join("\n")
                  .toStdString());
    EXPECT_EQ(rows.at(1).curuit2, "Fey");
}

TEST_F(Schedule, RowsComeByDateThenKickOffWithLeaguesInListOrder)
{
    const QDate a(2024, 3, 13);
    const QDate b(2024, 3, 15);
    // Added out of order on purpose, with the cup first. On the 15th the match without a kick-off
    // comes first, and then at 14:00 Ajax-PSV goes before Twente-Ajax because the Eredivisie
    // stands earlier in the list of leagues.
    match(cup, 1, 2, b, "1400");
    match(ere, 1, 2, b, "1400");
    match(ere, 3, 4, b, "");
    match(ere, 2, 3, a, "2100");
    match(cup, 3, 1, a, "0930");
    // The order must be the same however the program writes its dates.
    for (const int format : {datetext::kDayMonthYear, datetext::kYearMonthDay, datetext::kMonthDayYear}) {
        datetext::applyProgramFormat(db(), format);
        QStringList order;
        for (const auto& r : qs::vulgrid(db(), all(a, b)))
            order << r.curthuis + "-" + r.curuit;
        EXPECT_EQ(order, QStringList({"Vitesse-Twente", "PSV-Feyenoord", "Feyenoord-AZ", "Ajax-PSV", "Twente-Ajax"}))
            << format;
    }
}

TEST_F(Schedule, ExtraMatchesOnlyWhenAskedAndOwnTeamsByExactName)
{
    const QDate d(2024, 3, 16);
    // The scores are stored with leading blanks, "  3" and "  0", and the row must show them
    // trimmed as "3 - 0".
    extraMatch(ere, 1, "Ajax", "Bayern", d, "  3", "  0");
    extraMatch(ere, 2, "Bayern", "Ajax", d);
    extraMatch(ere, 3, "ajax", "Bayern", d);   // the own team's name in other letter case
    extraMatch(cup, 1, "Ajax", "Bayern", d);   // Ajax is no own team of the cup
    qs::Request r = all(d, d);
    // With the default request extra matches are not listed, although they have rows among the
    // match dates.
    EXPECT_TRUE(qs::vulgrid(db(), r).isEmpty());
    r.extra = true;
    const auto rows = qs::vulgrid(db(), r);
    EXPECT_EQ(texts(rows).join("\n").toStdString(),
              QStringList({"Sa 16/03/2024||Ajax|3 - 0|Bayern|1", "Sa 16/03/2024||Bayern| - |Ajax|1",
                           "Sa 16/03/2024||ajax| - |Bayern|0", "Sa 16/03/2024||Ajax| - |Bayern|0"})
                  .join("\n")
                  .toStdString());
    // The teams of an extra match are free text, so there is no short name to show and both fields
    // stay empty.
    EXPECT_TRUE(rows.at(0).curthuis2.isEmpty());
    EXPECT_TRUE(rows.at(0).curuit2.isEmpty());
    r.mijnTeams = true;
    // Of the four matches two remain: "ajax" differs in letter case, and the Ajax of the cup is
    // not marked as an own team.
    EXPECT_EQ(qs::vulgrid(db(), r).size(), 2);
}

TEST_F(Schedule, ExtraMatchesOfEveryLeagueWhileTheResultsPageShowsThoseOfAnother)
{
    const QDate d(2024, 3, 16);
    extraMatch(ere, 1, "Ajax", "Bayern", d, "2", "1");
    extraMatch(cup, 1, "Celtic", "Vitesse", d);
    // The Results page keeps the extra matches restricted to the current league.
    extra::restrict(db(), cup);
    qs::Request r = all(d, d);
    r.extra = true;
    EXPECT_EQ(texts(qs::vulgrid(db(), r)).join("\n").toStdString(),
              QStringList({"Sa 16/03/2024||Ajax|2 - 1|Bayern|1", "Sa 16/03/2024||Celtic| - |Vitesse|0"})
                  .join("\n")
                  .toStdString());
    // The page's restriction stays as it was.
    EXPECT_EQ(db().table("extra").count(), 1);
}

TEST_F(Schedule, TheLeagueChoiceAndTheOpenListLeftAsItWas)
{
    const QDate d(2024, 3, 13);
    // The name holds both search words, which is what sets And apart from Or below.
    const int third = testdb::createLeague(db(), "Beker Eredivisie", {"Go Ahead", "NEC"});
    match(ere, 1, 2, d);
    match(cup, 1, 2, d);
    match(third, 1, 2, d);
    // The current league is the cup while the choices run. Listing the others means visiting their
    // teams, so the position in the league list, the open team table and the number of teams are
    // noted or known here and checked after each case.
    testdb::openLeague(db(), cup);
    const int listRec = db().competities().recNo();
    const QString sfilePath = db().sfile().path();
    // For the selection, 1 means And and 2 means Or. "beker ERE" with And finds just the league
    // that has both words; with Or it finds all three. Without words the selection finds nothing,
    // and not everything.
    struct Case {
        int keuze;
        QString woorden;
        int enOf;
        QStringList homes;
    } cases[] = {
        {qs::kCurrentLeague, {}, 1, {"Twente"}},
        {qs::kAllLeagues, {}, 1, {"Ajax", "Twente", "Go Ahead"}},
        {qs::kSelection, "beker ERE", 1, {"Go Ahead"}},
        {qs::kSelection, "beker ERE", 2, {"Ajax", "Twente", "Go Ahead"}},
        {qs::kSelection, "", 1, {}},
        {qs::kFreeSelection, {}, 1, {"Ajax", "Go Ahead"}},
    };
    for (const Case& c : cases) {
        qs::Request r = all(d, d);
        r.choice = {c.keuze, c.woorden, c.enOf};
        // Given in the reverse of the list order. The free selection must still come out as Ajax
        // and then Go Ahead, so the order of this array does not count.
        r.atmparray = {QString::number(third), QString::number(ere)};
        QStringList homes;
        for (const auto& row : qs::vulgrid(db(), r))
            homes << row.curthuis;
        EXPECT_EQ(homes, c.homes) << c.keuze << " " << c.woorden.toStdString() << " " << c.enOf;
        EXPECT_EQ(db().competities().recNo(), listRec);
        EXPECT_EQ(db().sfile().path(), sfilePath);
        EXPECT_EQ(db().nAantalTeams, 3);
    }
}

TEST_F(Schedule, ThePageByteForByte)
{
    QDir().mkpath(t.dataDir + "/teams");
    // Gives Ajax a shirt picture and the other teams none. Their cells keep the same style with an
    // empty url, so the names stay lined up.
    QFile::copy(TABULON_BIN_DIR "/images/logo10.png", t.dataDir + "/teams/Ajax_shirt.png");
    const QDate d(2024, 3, 12);
    match(ere, 1, 2, d, "1430");
    // Stored with a leading blank, so that as text it sorts before "1430". The page shows it as
    // 9:30.
    match(ere, 3, 4, d, " 930", "UGS");
    match(ere, 4, 2, d.addDays(2), "");
    score(ere, 1, 2, "2", "1");
    db().sfile().go(4);
    // Characters with a meaning in HTML, to show that team names are escaped on the page.
    db().sfile().replace("Team", QString("AZ <&>"));
    // The trailing blanks after the opening fragment must not reach the page. The fragments
    // themselves are written as HTML and are not escaped.
    program().replace({{"begintag", QString("<div id='top'>  ")}, {"eindtag", QString("</div>")}});
    const auto rows = qs::vulgrid(db(), all(d, qs::lastDay(d, 1)));
    ASSERT_EQ(rows.size(), 3);

    chooser.files = {t.tmp.filePath("Out/Schedule.HTML")};
    QDir().mkpath(t.tmp.filePath("Out"));
    program().replace("bespad", t.tmp.filePath("Out"));
    // An entry from earlier work. A successful export replaces the list, so that it holds the new
    // page alone.
    db().aBestanden = {"qwerty"};
    const QString path = qs::uitvoer(db(), rows, {}, 1);
    // The chosen name is Schedule.HTML; the file name is written in lower case and the folder
    // "Out" keeps its capital.
    ASSERT_EQ(path, t.tmp.filePath("Out/schedule.html"));
    EXPECT_EQ(chooser.proposals.last(), t.tmp.filePath("Out/schedule.html"));
    EXPECT_EQ(db().aBestanden, QStringList{path});

    const QString shirtStyleHome = "background-image:url(&quot;teams/Ajax_shirt.png&quot;);background-repeat:no-repeat;"
                                   "height:32px;padding-right:34px;background-position:right;";
    const QString noShirtHome = "background-image:url(&quot;&quot;);background-repeat:no-repeat;height:32px;"
                                "padding-right:34px;background-position:right;";
    const QString noShirtAway = "background-image:url(&quot;&quot;);background-repeat:no-repeat;height:32px;padding-left:34px;";
    // The heading spans four columns: time, home team, result and away team. A match without a
    // result or code shows a bare "-".
    const QStringList body{
        "<table class='tabel'>",
        "<tr class='pwh'><td colspan=4 style='text-align:center;'>Tu 12/03/2024</td></tr>",
        "<tr><td class='pwk'>9:30</td><td class='pwl' style=\"text-align:right;" + noShirtHome +
            "\">Feyenoord</td><td class='pwk' style='text-align:center;'>UGS</td><td class='pwl' style=\"text-align:left;" +
            noShirtAway + "\">AZ &lt;&amp;&gt;</td></tr>",
        "<tr class='pwm'><td class='pwk'>14:30</td><td class='pwl' style=\"text-align:right;" + shirtStyleHome +
            "\">Ajax</td><td class='pwk' style='text-align:center;'>2 - 1</td><td class='pwl' style=\"text-align:left;" +
            noShirtAway + "\">PSV</td></tr>",
        "<tr class='pwh'><td colspan=4 style='text-align:center;'>Th 14/03/2024</td></tr>",
        "<tr><td class='pwk'></td><td class='pwl' style=\"text-align:right;" + noShirtHome +
            "\">AZ &lt;&amp;&gt;</td><td class='pwk' style='text-align:center;'>-</td><td class='pwl' style=\"text-align:left;" +
            noShirtAway + "\">PSV</td></tr>",
        "</table>"};
    EXPECT_EQ(qs::body(db(), rows, {}), body);
    // The host name is asked for at run time, because the title contains it and a fixed text would
    // not fit another setting.
    QByteArray expected = "<!DOCTYPE html>\r\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Korvel :: Tabulon :: " +
                          makerHost().toUtf8() +
                          "</title>\r\n<link href=\"korvel.css\" type=\"text/css\" rel=\"StyleSheet\">\r\n"
                          "</head><body>\r\n<div id='top'>\r\n";
    for (const QString& l : body)
        expected += l.toUtf8() + "\r\n";
    expected += "</div>\r\n</body></html>\r\n";
    EXPECT_EQ(readAll(path), expected);

    // Lets a real browser parse the page. This catches quoting or nesting errors that a comparison
    // with expected text would merely repeat.
    QProcess chromium;
    chromium.start("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--dump-dom", QUrl::fromLocalFile(path).toString()});
    ASSERT_TRUE(chromium.waitForFinished(120000));
    const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
    // Two date headings and three matches. The browser writes the tree back with double quotes
    // around attributes, so the search is for class="pwh" although the file has single quotes.
    EXPECT_EQ(dom.count("<tr"), 5) << dom.toStdString();
    EXPECT_EQ(dom.count("class=\"pwh\""), 2);
    EXPECT_TRUE(dom.contains("AZ &lt;&amp;&gt;</td>")) << dom.toStdString();
    EXPECT_TRUE(dom.contains("url(&quot;teams/Ajax_shirt.png&quot;)")) << dom.toStdString();
}

TEST_F(Schedule, HeadingRowsFollowDateStarttimeAndGrouping)
{
    const QDate d(2024, 3, 12);
    match(ere, 1, 2, d, "1430");
    match(ere, 3, 4, d, "1430");
    match(ere, 2, 1, d.addDays(1), "2000");
    const auto rows = qs::vulgrid(db(), all(d, d.addDays(6)));
    // Shirts are off in all these pages. The rows are fetched once, because the switches change
    // how a page looks and not which matches it has.
    auto page = [&](bool tijd, bool datum, bool groepeer, bool kort) {
        return qs::body(db(), rows, {tijd, datum, groepeer, false, kort}).join("\n");
    };
    // Grouped without time: a heading over three columns per date.
    const QString a = page(false, true, true, false);
    // Without the time column three columns remain for the heading to span. There are two headings
    // because the matches fall on two dates.
    EXPECT_EQ(a.count("<tr class='pwh'><td colspan=3 "), 2);
    EXPECT_FALSE(a.contains("class='pwd'"));
    EXPECT_FALSE(a.contains("<td class='pwk'>"));
    EXPECT_FALSE(a.contains("background-image"));
    // A date column instead of headings.
    const QString b = page(true, true, false, false);
    EXPECT_FALSE(b.contains("pwh"));
    // The date is repeated for both matches of 12 March, as there is no heading to carry it.
    EXPECT_EQ(b.count("<td class='pwd'>Tu 12/03/2024</td>"), 2);
    EXPECT_EQ(b.count("<td class='pwk'>14:30</td><td class='pwd'>"), 2);
    // "Group by date" without "Date": neither headings nor date cells.
    const QString c = page(true, false, true, true);
    EXPECT_FALSE(c.contains("pwh"));
    EXPECT_FALSE(c.contains("pwd"));
    EXPECT_TRUE(c.contains(">Aja</td>"));
    // Short names replace the full ones in the cells, so the full name must not be there as well.
    EXPECT_FALSE(c.contains(">Ajax</td>"));
}

TEST_F(Schedule, AnEmptyPeriodWritesAnEmptyTableAndACancelWritesNothing)
{
    match(ere, 1, 2, QDate(2024, 5, 1));
    const auto rows = qs::vulgrid(db(), all(QDate(2024, 3, 12), QDate(2024, 3, 18)));
    EXPECT_TRUE(rows.isEmpty());
    // The table tags are written even without rows, so the page stays well formed.
    EXPECT_EQ(qs::body(db(), rows, {}), QStringList({"<table class='tabel'>", "</table>"}));

    chooser.files = {QString()};
    db().aBestanden = {"qwerty"};
    // A cancelled file dialog gives an empty path, and the list of files made earlier is left
    // alone.
    EXPECT_TRUE(qs::uitvoer(db(), rows, {}, 1).isEmpty());
    EXPECT_EQ(db().aBestanden, QStringList{"qwerty"});

    chooser.files = {t.tmp.filePath("schedule.html")};
    // With 2 as the last argument the finished page is also opened through the shell.
    const QString path = qs::uitvoer(db(), rows, {}, 2);
    EXPECT_EQ(shell.opened, QStringList{path});
    EXPECT_TRUE(QString::fromUtf8(readAll(path)).contains("<table class='tabel'>\r\n</table>\r\n"));
}

TEST_F(Schedule, QuickIniKeepsTheWindowsChoices)
{
    const QString path = qs::quickIniPath(db());
    qs::Settings s;
    s.period = 7;
    s.setPosition = 2;
    s.mijnTeams = true;
    s.page = {false, true, false, true, true};
    s.extra = true;
    ASSERT_TRUE(qs::writeQuickIni(db(), path, s));
    EXPECT_EQ(readAll(path), QByteArray("7\r\n2\r\n1\r\n0\r\n1\r\n1\r\n0\r\n1\r\n1\r\n"));

    qs::Settings back;
    ASSERT_TRUE(qs::laden2(path, back));
    EXPECT_EQ(back.period, 7);
    EXPECT_EQ(back.setPosition, 2);
    EXPECT_TRUE(back.mijnTeams);
    EXPECT_FALSE(back.page.tijd);
    EXPECT_TRUE(back.page.shirts);
    EXPECT_TRUE(back.page.datum);
    EXPECT_FALSE(back.page.groepeer);
    EXPECT_TRUE(back.page.korteNamen);
    EXPECT_TRUE(back.extra);

    // Zero positions keep what the window holds; a short file clears the switches it lacks.
    write("short.ini", "0\r\n0\r\n1\r\n1\r\n");
    // Starts with positions other than the defaults, to show that the zeros in the file leave 3
    // and 4 standing.
    qs::Settings shortFile;
    shortFile.period = 3;
    shortFile.setPosition = 4;
    ASSERT_TRUE(qs::laden2(t.tmp.filePath("short.ini"), shortFile));
    EXPECT_EQ(shortFile.period, 3);
    EXPECT_EQ(shortFile.setPosition, 4);
    EXPECT_TRUE(shortFile.mijnTeams);
    EXPECT_TRUE(shortFile.page.tijd);
    EXPECT_FALSE(shortFile.page.shirts);
    EXPECT_FALSE(shortFile.page.datum);
    // A missing file is reported by the return value.
    EXPECT_FALSE(qs::laden2(t.tmp.filePath("none.ini"), shortFile));

    EXPECT_FALSE(qs::writeQuickIni(db(), t.tmp.filePath("no/folder/quick.ini"), s));
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_TRUE(t.prompter.messages.last().text.startsWith("Can't create output file.\nCheck your write permissions in:\n"));
}

TEST_F(Schedule, TheLeagueChoiceOfASettingsFileAndTheSetList)
{
    QStringList lines;
    for (int i = 1; i <= 73; ++i)
        lines << "0";
    lines[0] = "3";
    lines[41] = "beker ere";
    lines[70] = "2";
    const QString html = write("data/HTML.ini", lines.join("\r\n").toUtf8() + "\r\n");
    qs::LeagueChoice c;
    qs::laden(html, c);
    EXPECT_EQ(c.keuze, 3);
    EXPECT_EQ(c.woorden, "beker ere");
    EXPECT_EQ(c.enOf, 2);

    lines[70] = "0";
    lines[41] = "";
    const QString set = write("data/set.ini", lines.join("\r\n").toUtf8());
    // Uses the same c again, so it still holds the 2 read from the first file. Empty words do
    // replace the old ones, unlike the 0 for And or Or. The last line of this file has no line
    // end.
    qs::laden(set, c);
    EXPECT_EQ(c.enOf, 2);  // 0 keeps the entry
    EXPECT_EQ(c.woorden, "");
    qs::LeagueChoice untouched{4, "x", 1};
    // There is no such file, so the choice made before the call must stay.
    qs::laden(t.tmp.filePath("data/none.ini"), untouched);
    EXPECT_EQ(untouched.keuze, 4);

    // Two of these are sets. The other .ini files belong to the program itself, and notes.txt has
    // the wrong extension, so none of those may be offered.
    for (const char* f : {"cup.ini", "my set.ini", "quick.ini", "Kolommen.ini", "freeselection.ini", "notes.txt"})
        write(QString("sets/") + f, "1\r\n");
    write("sets/HTML.ini", "2\r\n");
    // A database of its own that points at this folder alone, so files written elsewhere by the
    // test cannot appear in its list.
    Database other;
    other.dbpad = t.tmp.filePath("sets");
    QStringList sets = qs::settingSets(other);
    ASSERT_FALSE(sets.isEmpty());
    EXPECT_EQ(sets.last(), "Html");
    sets.removeLast();
    // "Html" must come last. The order of the others is not checked, so they are sorted before the
    // comparison.
    sets.sort();
    EXPECT_EQ(sets, QStringList({"Cup", "My Set"}));
    // The way back from the shown name to the file: "My Set" has to find the lower-case "my
    // set.ini", and "Html" the file spelled HTML.ini.
    EXPECT_EQ(qs::settingSetPath(other, "My Set"), t.tmp.filePath("sets/my set.ini"));
    EXPECT_EQ(qs::settingSetPath(other, "Html"), t.tmp.filePath("sets/HTML.ini"));
}
