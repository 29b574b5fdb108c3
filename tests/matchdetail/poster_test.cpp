// The match poster and report: affiche.ini, the pages' lines, the encoding, and the written pages
// as a browser reads them.
#include "matchfixture.h"

#include "fakes.h"
#include "matchdetail/poster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

using matchfixture::MatchTest;
using poster::Options;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison in the calling test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Poster : public MatchTest {
protected:
    Poster()
    {
        t.db.chooser = &chooser;
        t.db.shell = &shell;
        // The texts are picked for the encoding: angle brackets, an ampersand and quotes in a team
        // name, an umlaut in the referee's, an empty middle line in the location, and mark-up with
        // a line break in the report.
        m.home = "Ajax <A&B> \"1\"";
        m.away = "PSV";
        m.score1 = "2";
        m.score2 = "1";
        m.date = "10/09/2023";
        m.aanvang = "1930";
        m.referee = "Björn Kuipers";
        m.location = {"Johan Cruijff ArenA", "", "Amsterdam"};
        m.players1 = {"Kees Smit", "Jan de Vries"};
        m.players2 = {"Piet Pels"};
        m.tekst = "A <B>bold</B> win & more\r\nSecond line";
    }

    // Every option differs from the next, so a swapped line shows.
    static Options distinct()
    {
        Options o;
        // The arrays run in the order Teams, Date, Starttime, Referee, Location, Players. The file
        // keeps that order for the sizes but not for the colours, which is what these distinct
        // values bring out.
        o.colour = {tabledefs::rgb(1, 2, 3), tabledefs::rgb(255, 128, 1), tabledefs::rgb(0, 0, 255),
                    tabledefs::rgb(16, 32, 48), tabledefs::rgb(200, 0, 10), tabledefs::rgb(9, 9, 9)};
        o.size = {81, 29, 30, 25, 21, 17};
        o.logoHome = true;
        o.logoAway = false;
        o.showDate = true;
        o.showStarttime = false;
        o.showReferee = true;
        o.showLocation = false;
        o.showPlayers = true;
        o.labelDate = true;
        o.labelStarttime = false;
        return o;
    }

    ScriptedChooser chooser;
    RecordingShell shell;
    poster::MatchText m;
};

}  // namespace

TEST_F(Poster, TheSettingsFileHoldsTwentyOneLines)
{
    // Defaults while there is no file.
    EXPECT_EQ(poster::read(t.db), poster::defaults());
    ASSERT_TRUE(poster::save(t.db, poster::defaults()));
    // Colours are right-aligned to ten positions and sizes to three, check boxes have no padding,
    // and each line ends in CR LF. Six colours, six sizes and nine check boxes make the 21 lines.
    const QByteArray expected = "         0\r\n         0\r\n         0\r\n         0\r\n         0\r\n         0\r\n"
                                " 80\r\n 28\r\n 28\r\n 24\r\n 20\r\n 16\r\n"
                                "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n0\r\n";
    EXPECT_EQ(readAll(QDir(t.dataDir).filePath("affiche.ini")), expected);

    // The lines in their order: colours Teams, Date, Players, Location, Starttime, Referee; sizes
    // Teams, Date, Starttime, Referee, Location, Players; then the check boxes.
    const Options o = distinct();
    ASSERT_TRUE(poster::save(t.db, o));
    // A colour is written as one decimal number with red in the lowest byte: 1 + 2 x 256 + 3 x
    // 65536 = 197121. The third line, 592137, is the players' 9, 9, 9, which stands last in the
    // array.
    EXPECT_EQ(poster::settingsLines(o),
              QStringList({"    197121", "     98559", "    592137", "    655560", "  16711680", "   3153936", " 81",
                           " 29", " 30", " 25", " 21", " 17", "1", "0", "0", "1", "1", "0", "1", "1", "0"}));
    // Reading back must undo the change of order made when saving, or colours would move to
    // another class.
    EXPECT_EQ(poster::read(t.db), o);
}

TEST_F(Poster, AShortOrDamagedFileGivesZeroAndSizesWithinBounds)
{
    QFile f(QDir(t.dataDir).filePath("affiche.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nine lines instead of 21: the six colours, the second and third of them unreadable, and then
    // three sizes.
    f.write("       255\r\nrubbish\r\n\r\n0\r\n0\r\n0\r\n  2\r\n999\r\n 40\r\n");
    f.close();
    const Options o = poster::read(t.db);
    EXPECT_EQ(o.colour[poster::Teams], 255);
    // Text that is not a number reads as 0, and the lines after it keep their places.
    EXPECT_EQ(o.colour[poster::Date], 0);
    // Sizes are held between 6 and 300, so 2 becomes 6 and 999 becomes 300, while 40 passes
    // unchanged.
    EXPECT_EQ(o.size[poster::Teams], 6);
    EXPECT_EQ(o.size[poster::Date], 300);
    EXPECT_EQ(o.size[poster::Starttime], 40);
    EXPECT_EQ(o.size[poster::Referee], 6);  // missing: 0, then held at the smallest size
    // Missing check boxes read as off, although the defaults have these on: a short file is not
    // completed from the defaults.
    EXPECT_FALSE(o.logoHome);
    EXPECT_FALSE(o.showPlayers);
}

TEST_F(Poster, TheStyleLinesOfTheSixClasses)
{
    const QStringList lines = poster::uitvoer(t.db, distinct(), m);
    // Five opening lines, five for body, six classes of four lines and two closing ones make 36.
    // The positions used below rest on this count.
    ASSERT_GE(lines.size(), 36);
    EXPECT_EQ(lines.mid(5, 5), QStringList({"body { background : #FFFFFF;", "font-family\t\t: Verdana;",
                                            "font-size\t\t: 11px;", "color\t\t\t: #000000;", "}"}));
    // The page wants red first, so the bytes of the stored number are turned round: 1, 2, 3
    // becomes #010203.
    EXPECT_EQ(lines.mid(10, 8), QStringList({".tekst1 {", "color : #010203;", "font-size\t:         81px;", "}",
                                             ".tekst2 {", "color : #FF8001;", "font-size\t:         29px;", "}"}));
    // tekst6 (players) takes the players' colour, the third of the settings file.
    EXPECT_EQ(lines.mid(30, 4), QStringList({".tekst6 {", "color : #090909;", "font-size\t:         17px;", "}"}));
    EXPECT_EQ(lines.mid(34, 2), QStringList({"</style>", "</head><body>"}));
}

TEST_F(Poster, ThePosterEncodesNamesAndWritesWhatIsShown)
{
    Options o = distinct();
    // Both logos are set while the options ask for the home one alone, so the away logo's absence
    // must come from its option and not from an empty path.
    m.logo1 = "teams/ajax.png";
    m.logo2 = "teams/psv.png";
    const QString page = poster::uitvoer(t.db, o, m).join("\n");
    EXPECT_TRUE(page.contains("<img src=\"teams/ajax.png\" title=\"\" alt=\"\" style=\"width:50px;height:50px;\"> \n"
                              "Ajax &lt;A&amp;B&gt; &quot;1&quot;</td></tr><tr><td>"));
    EXPECT_FALSE(page.contains("teams/psv.png"));  // its logo is not asked for
    EXPECT_TRUE(page.contains("<span style=\"font-weight:bold;\">Players Ajax &lt;A&amp;B&gt; &quot;1&quot;</span><br>\n"
                              "Kees Smit<br>\nJan de Vries<br>"));
    // With its label on, a row has three cells: label, colon and value. Without the label it is
    // one centred cell across three columns, as the kick-off further down shows.
    EXPECT_TRUE(page.contains("<tr><td class=\"tekst2\" style=\"text-align:right;\">Date</td>\n<td class=\"tekst2\"> : </td>\n"
                              "<td class=\"tekst2\" style=\"text-align:left;\">\n10/09/2023\n</td></tr>"));
    // The kick-off is stored as 1930 and shown with a colon, so the shown form is the one to look
    // for.
    EXPECT_FALSE(page.contains("19:30"));
    // The umlaut is written as a named entity, unlike the plain text in m.
    EXPECT_TRUE(page.contains("<tr><td class=\"tekst4\" style=\"text-align:right;\">Referee</td>\n"
                              "<td class=\"tekst4\"> : </td>\n<td class=\"tekst4\" style=\"text-align:left;\">\n"
                              "Bj&ouml;rn Kuipers\n</td></tr>"));
    EXPECT_FALSE(page.contains("Amsterdam"));

    // The kick-off and the location, unlabelled; an empty second location line is left out.
    o.showStarttime = true;
    o.showLocation = true;
    const QString more = poster::uitvoer(t.db, o, m).join("\n");
    EXPECT_TRUE(more.contains("<tr><td class=\"tekst3\" style=\"text-align:center;\" colspan=3>\n19:30\n</td></tr>"));
    // The line break comes before each further line that has text, so the empty middle line leaves
    // no blank row.
    EXPECT_TRUE(more.contains("<table class=\"tekst5\"><tr><td>\nJohan Cruijff ArenA\n<br>Amsterdam\n"
                              "</td></tr></table></td></tr>"));
}

TEST_F(Poster, WithEveryOptionOffOnlyTheTeamsAndTheCreditLineRemain)
{
    Options o;
    o.logoHome = o.logoAway = o.showDate = o.showStarttime = o.showReferee = o.showLocation = o.showPlayers = false;
    // A logo is set on purpose: with logoHome off it must not appear.
    m.logo1 = "teams/ajax.png";
    // replace writes to the current row, so initfile must stand on the program's row first.
    ASSERT_TRUE(t.db.goProgramRow());
    // The site name has blanks around it; the credit line below shows it trimmed.
    t.db.initfile().replace("mywebsite", "  www.example.nl ");
    m.date.clear();
    const QStringList lines = poster::uitvoer(t.db, o, m);
    // Skips the 36 lines of head and style. Both player columns stay as cells with a non-breaking
    // space, so the middle of the page keeps its place.
    EXPECT_EQ(lines.mid(36),
              QStringList({"<table style=\"width:100%;border:none;\"><tr><td class=\"tekst1\" style=\"text-align:center;\">",
                           "Ajax &lt;A&amp;B&gt; &quot;1&quot;</td></tr><tr><td>",
                           "<table style=\"border:none;margin-left:auto;margin-right:auto;\"><tr><td>",
                           "<span style=\"font-size:8px;color:#000000;font-weight:bold;\">&copy; ", "www.example.nl",
                           "</span>", "</td></tr></table>", "</td>",
                           "</tr><tr><td class=\"tekst1\" style=\"text-align:center;\">", "PSV</td></tr></table>",
                           "<br><br><br>",
                           "<table style=\"width:100%;border:none;\"><tr><td class=\"tekst6\" "
                           "style=\"vertical-align:top;text-align:left;width:30%;\">",
                           "&nbsp;", "</td><td style=\"width:40%;text-align:center;vertical-align:bottom;\">",
                           "<table style=\"width:100%;border:none;\">",
                           "</table></td><td class=\"tekst6\" style=\"text-align:right;vertical-align:top;width:30%;\">",
                           "&nbsp;", "</td></tr></table>", "</body></html>"}));

    // With the date shown but none set: a blank cell.
    o.showDate = true;
    // The row is still written when the date is empty; the non-breaking space keeps the cell from
    // collapsing.
    EXPECT_TRUE(poster::uitvoer(t.db, o, m).join("\n").contains("colspan=3>\n&nbsp;\n</td></tr>"));
}

TEST_F(Poster, TheReportPageLineByLine)
{
    // Team names are encoded, but the report text goes in as typed, so its mark-up works on the
    // page. Its CR LF splits it into two entries of the list.
    EXPECT_EQ(poster::uitvoer2(t.db, m),
              QStringList({"<!DOCTYPE html>", "<html lang=\"en\"><head>", "<meta charset=\"utf-8\">",
                           "<title>Matchreport</title>",
                           "<link href=\"korvel.css\" type=\"text/css\" rel=\"StyleSheet\">", "</head><body>",
                           "<table class=\"tabel\">",
                           "<tr><td class='wl'>Ajax &lt;A&amp;B&gt; &quot;1&quot;</td><td class='wk'>2 - 1</td>"
                           "<td class='wl'>PSV</td></tr>",
                           "<tr><td class='wl' colspan=3 style='text-align:center;'>Date: 10/09/2023</td></tr>",
                           "<tr><td class='wv' colspan=3>A <B>bold</B> win & more", "Second line</td></tr></table>",
                           "</body></html>"}));
    // A match not played yet.
    m.score1.clear();
    m.score2.clear();
    EXPECT_TRUE(poster::uitvoer2(t.db, m).join("\n").contains("<td class='wk'> - </td>"));
}

TEST_F(Poster, PagesAreSavedUnderALowerCasedNameAndOpenedWhenAsked)
{
    ASSERT_TRUE(t.db.goProgramRow());
    // The proposed name is built from these two fields: the folder from bespad, and html as the
    // extension when extensie is empty.
    t.db.initfile().replace("extensie", "");
    t.db.initfile().replace("bespad", t.dataDir);
    const QString folder = QDir(t.dataDir).filePath("Export Folder");
    QDir().mkpath(folder);
    // One answer for each of the three dialogs that follow; the empty last one stands for
    // cancelling.
    chooser.files = {folder + "/Affiche.HTML", folder + "/Report.htm", ""};
    // The last argument decides about opening: with 1 the page is just saved, with 2 it is also
    // handed to the shell.
    const QString written = poster::writePoster(t.db, poster::defaults(), m, 1);
    // Lower case applies to the file name alone; the folder keeps its capitals, as it already
    // exists under that name.
    EXPECT_EQ(written, folder + "/affiche.html");
    EXPECT_EQ(chooser.captions.value(0), "HTML file:");
    EXPECT_EQ(chooser.proposals.value(0), QDir(t.dataDir).filePath("Affiche.html"));
    EXPECT_EQ(chooser.filters.value(0), "*.html");
    EXPECT_TRUE(shell.opened.isEmpty());
    const QByteArray bytes = readAll(written);
    // The list of lines is joined with CR LF in the file, whatever the platform.
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE html>\r\n<html lang=\"en\"><head>\r\n"));
    EXPECT_TRUE(bytes.contains("Kuipers\r\n"));

    EXPECT_EQ(poster::writeReport(t.db, m, 2), folder + "/report.htm");
    EXPECT_EQ(shell.opened, QStringList{folder + "/report.htm"});
    // Cancelling gives an empty name, and nothing more is opened although 2 was passed.
    EXPECT_EQ(poster::writeReport(t.db, m, 2), "");  // cancelled
    EXPECT_EQ(shell.opened.size(), 1);

    // A file that cannot be created.
    chooser.files = {QDir(t.dataDir).filePath("missing/folder/affiche.html")};
    EXPECT_EQ(poster::writePoster(t.db, poster::defaults(), m, 2), "");
    EXPECT_EQ(t.prompter.messages.last().text,
              "Can't create output file.\nCheck your write permissions in:\n"
                  + QDir::toNativeSeparators(QDir(t.dataDir).filePath("missing/folder/affiche.html")));
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    EXPECT_EQ(shell.opened.size(), 1);
}

// The written pages as Chromium reads them: the page parses, and the teams, the score and the
// date stand in their cells.
TEST_F(Poster, ABrowserFindsTheTeamsScoreAndDateInTheirCells)
{
    // Looked up on the PATH. Without it the test fails at once with a hint, rather than passing
    // unrun.
    const QString chromium = QStandardPaths::findExecutable("chromium");
    ASSERT_FALSE(chromium.isEmpty()) << "Debian's chromium is needed (scripts/setup.sh installs it)";
    chooser.files = {QDir(t.dataDir).filePath("affiche.html"), QDir(t.dataDir).filePath("report.html")};
    const QString posterFile = poster::writePoster(t.db, poster::defaults(), m, 1);
    const QString reportFile = poster::writeReport(t.db, m, 1);
    ASSERT_FALSE(posterFile.isEmpty());
    ASSERT_FALSE(reportFile.isEmpty());

    // Returns the page as the browser writes it out after parsing. It returns a value, so EXPECT
    // is used inside: an ASSERT needs a function that returns nothing.
    auto dom = [&](const QString& file) {
        QProcess p;
        // Keeps the browser's own messages on standard error out of the page text.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        // The profile lies in the test's temporary folder, away from the user's own. The page is
        // passed as a file URL.
        QStringList args{"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--user-data-dir=" + QDir(t.tmp.path()).filePath("chromium-profile"), "--dump-dom",
                         QUrl::fromLocalFile(file).toString()};
        p.start(chromium, args);
        // Waits at most two minutes, so a hanging browser fails the test instead of stopping the
        // run.
        EXPECT_TRUE(p.waitForFinished(120000));
        return QString::fromUtf8(p.readAllStandardOutput());
    };

    const QString report = dom(reportFile);
    EXPECT_TRUE(report.contains("<table class=\"tabel\">")) << report.toStdString();
    // The browser writes its own form: double quotes around attributes, and plain quotes in text
    // where the file has &quot;. The patterns therefore differ from the lines tested above.
    const QRegularExpression teams(
        R"(<td class="wl">Ajax &lt;A&amp;B&gt; "1"</td><td class="wk">2 - 1</td><td class="wl">PSV</td>)");
    EXPECT_TRUE(teams.match(report).hasMatch()) << report.toStdString();
    EXPECT_TRUE(report.contains(R"(<td class="wl" colspan="3" style="text-align:center;">Date: 10/09/2023</td>)"));
    EXPECT_TRUE(report.contains("<b>bold</b>"));  // the report's own mark-up took effect

    const QString page = dom(posterFile);
    // Joined lines leave line breaks inside the cells, so blanks are allowed around the text.
    const QRegularExpression home(R"(<td class="tekst1" style="text-align:center;">\s*Ajax &lt;A&amp;B&gt; "1"<)");
    const QRegularExpression away(R"(<td class="tekst1" style="text-align:center;">\s*PSV</td>)");
    // The default options have the labels off, so date and kick-off each stand in one cell across
    // three columns.
    const QRegularExpression date(R"(<td class="tekst2" style="text-align:center;" colspan="3">\s*10/09/2023\s*</td>)");
    const QRegularExpression kickoff(R"(<td class="tekst3" style="text-align:center;" colspan="3">\s*19:30\s*</td>)");
    EXPECT_TRUE(home.match(page).hasMatch()) << page.toStdString();
    EXPECT_TRUE(away.match(page).hasMatch());
    EXPECT_TRUE(date.match(page).hasMatch());
    EXPECT_TRUE(kickoff.match(page).hasMatch());
    // The entity has been decoded here, which shows that the browser understood it.
    EXPECT_TRUE(page.contains("Björn Kuipers"));
}

TEST(PosterMarkup, TheNineButtonsAppendTheirTexts)
{
    QStringList tips, texts;
    // Collected in the order of the list, so a moved button fails the test as much as a changed
    // one.
    for (const auto& b : poster::markups()) {
        tips << b.tooltip;
        texts << b.text;
    }
    EXPECT_EQ(tips, QStringList({"Bold", "Italic", "Underline", "Paragraph", "Center", "Image", "Table", "Line",
                                 "Hyperlink"}));
    // The positions match the tooltips above: 0 is Bold, 5 is Image and 8 is Hyperlink.
    EXPECT_EQ(texts.at(0), "<B></B>");
    EXPECT_EQ(texts.at(5), "<img src='' style='border:none;' alt='' title=''>");
    EXPECT_EQ(texts.at(8), "<A HREF='' TARGET='_BLANK'></A>");
}
