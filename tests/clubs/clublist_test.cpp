// The club list page, byte for byte in both layouts, the clubs of one league, entity encoding,
// the logo beside the page, and the written file read by a browser.
#include "clubsfixture.h"

#include "clubs/clublist.h"
#include "common/pagewriter.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

using namespace clubstest;
using clublist::Layout;

namespace {

// Sets up three clubs for the list page: one with every shown field filled and markup characters
// in its name, and two with a name only. pageText sends the page through uitvoer into a file and
// returns what was written, and framed builds the text to compare it with. The date format is set
// first because the founding date is printed in it.
class ClubPage : public ClubsTest {
protected:
    ClubPage()
    {
        datetext::applyProgramFormat(db(), datetext::kDayMonthYear);
        const int b = club("B&<Club>");
        // Moves to the new record, as replace fills in whichever record is current.
        clubs().go(b);
        clubs().replace({{"adres", "Laan 1"}, {"plaats", "Utrecht"}, {"telefoon", "030-1"}, {"telefax", "030-2"},
                         {"email", "b@c.nl"}, {"leden", 250}, {"capaciteit", 1200}, {"opgericht", QDate(1921, 4, 2)},
                         {"stadion", "Park"}, {"website", "b.nl"}, {"land", "NL"}, {"clublied", "Lied"},
                         {"voorzitter", "Jan"}, {"bijnaam", "De B"}});
        club("ajax");  // small letter: after every capital by character code
        club("Ajax 2");
    }
    QString pageText(Layout layout, bool leagueOnly = false)
    {
        // Capitals in folder, name and extension: the returned path keeps the folder as given and
        // puts only the file name in small letters.
        chooser.files = {t.tmp.filePath("Out/ClubInfo.HTML")};
        // The folder has to exist before the page is written; a missing one makes uitvoer fail.
        QDir().mkpath(t.tmp.filePath("Out"));
        const QString path = clublist::uitvoer(db(), leagueOnly, layout, pagewriter::kWriteOnly);
        EXPECT_EQ(path, t.tmp.filePath("Out/clubinfo.html"));
        return QString::fromUtf8(readAll(path));
    }
    QString framed(const QStringList& body)
    {
        // The surrounding frame comes from the same function the program has for it, so these
        // tests fix the body and the line ends but not the frame's own text.
        return pageframe::framed(db(), body).join("\r\n") + "\r\n";
    }
};

}  // namespace

TEST_F(ClubPage, ShortLayoutByteForByteInCharacterCodeOrder)
{
    // By character code A is 65, B is 66 and a is 97, so "ajax" comes last. Empty fields keep
    // their cell, or the columns would no longer line up.
    const QStringList body = {
        "<table class='tabel'><tr>", "<td>Naam</td>", "<td>Adres</td>", "<td>Plaats</td>", "<td>Telefoon</td>",
        "<td>Telefax</td>", "<td>E-mail</td></tr>",
        "<tr><td>Ajax 2</td>", "<td></td>", "<td></td>", "<td></td>", "<td></td>", "<td></td></tr>",
        "<tr><td>B&amp;&lt;Club&gt;</td>", "<td>Laan 1</td>", "<td>Utrecht</td>", "<td>030-1</td>", "<td>030-2</td>",
        "<td>b@c.nl</td></tr>",
        "<tr><td>ajax</td>", "<td></td>", "<td></td>", "<td></td>", "<td></td>", "<td></td></tr>",
        "</table>"};
    EXPECT_EQ(pageText(Layout::Short).toStdString(), framed(body).toStdString());
    // The written page is also entered in the list of files kept with the database.
    EXPECT_EQ(db().aBestanden, QStringList{t.tmp.filePath("Out/clubinfo.html")});
}

TEST_F(ClubPage, FullLayoutByteForByteWithTheLogoBesideThePage)
{
    QDir().mkpath(db().dbpad + "/teams");
    // An empty file is enough, since only its name reaches the page. The club is "ajax", so the
    // match ignores case, and the page uses the name as it is on disk.
    QFile logo(db().dbpad + "/teams/Ajax.PNG");
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.close();
    // Leaves one club without a logo and one with it.
    clubregister::deleteClub(db(), clubs().find("clubnaam", "ajax 2"));
    // Each club takes four rows with its name cell spanning them all. For the club without data,
    // numbers print as 0 and the missing date as nothing.
    const QStringList body = {
        "<table class='tabel' width='100%'>",
        "<tr><td rowspan=4>B&amp;&lt;Club&gt;<br>",
        "</td><td><b>A</b> Laan 1</td>", "<td><b>S</b> Park</td>", "<td><b>M</b> 250</td>",
        "<td><b>W</b> b.nl</td></tr>",
        "<tr><td><b>P</b> Utrecht</td>", "<td><b>C</b> 1200</td>", "<td><b>S</b> 02/04/1921</td>",
        "<td><b>E</b> b@c.nl</td></tr>",
        "<tr><td><b>C</b> NL</td>", "<td><b>C</b> Lied</td>", "<td><b>P</b> Jan</td>", "<td><b>T</b> 030-1</td></tr>",
        "<tr><td><b>N</b> De B</td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td><b>F</b> 030-2</td></tr>",
        "<tr><td rowspan=4>ajax<br>",
        "<img src='teams/Ajax.PNG' border=0 width=50 height=50>",
        "</td><td><b>A</b> </td>", "<td><b>S</b> </td>", "<td><b>M</b> 0</td>", "<td><b>W</b> </td></tr>",
        "<tr><td><b>P</b> </td>", "<td><b>C</b> 0</td>", "<td><b>S</b> </td>", "<td><b>E</b> </td></tr>",
        "<tr><td><b>C</b> </td>", "<td><b>C</b> </td>", "<td><b>P</b> </td>", "<td><b>T</b> </td></tr>",
        "<tr><td><b>N</b> </td>", "<td>&nbsp;</td>", "<td>&nbsp;</td>", "<td><b>F</b> </td></tr>",
        "</table>"};
    EXPECT_EQ(pageText(Layout::Full).toStdString(), framed(body).toStdString());
}

TEST_F(ClubPage, ThisLeagueOnlyListsEachTeamsClubByTheTeamToClubRule)
{
    club("Go Ahead Eagles");
    // A team is looked up by its full name and then without its last word. Only the team's name is
    // shortened, so "Go Ahead" tries "Go" and never reaches the club "Go Ahead Eagles".
    const int id = testdb::createLeague(db(), "Eerste divisie",
                                        {"Ajax 2", "Go Ahead Eagles", "Ajax", "Onbekend FC", "Go Ahead"});
    testdb::openLeague(db(), id);
    const dbf::Table& c = clubs();
    QStringList listed;
    for (int rec : clublist::pageClubs(db(), true))
        listed << c.row(rec).str("naam").trimmed();
    // "Ajax 2" finds its own club; "Go Ahead" is found by nothing; "Onbekend FC" finds none.
    EXPECT_EQ(listed, QStringList({"Ajax 2", "Go Ahead Eagles", "ajax"}));
    // With its own club gone, "Ajax 2" falls back to "ajax". The rows follow the order of the
    // teams, not of the names, and a club found twice is listed twice.
    clubregister::deleteClub(db(), c.find("clubnaam", "ajax 2"));
    listed.clear();
    for (int rec : clublist::pageClubs(db(), true))
        listed << c.row(rec).str("naam").trimmed();
    EXPECT_EQ(listed, QStringList({"ajax", "Go Ahead Eagles", "ajax"}));  // one club for two teams
}

TEST_F(ClubPage, CancellingOrAnUnwritableFolderWritesNothingAndAnOldPageStays)
{
    // An empty path stands for a cancelled choice: no page, nothing opened.
    chooser.files = {QString()};
    EXPECT_TRUE(clublist::uitvoer(db(), false, Layout::Short, 2).isEmpty());
    EXPECT_TRUE(shell.opened.isEmpty());

    // This folder is never created, so the file can't be opened for writing.
    chooser.files = {t.tmp.filePath("nofolder/clubinfo.html")};
    // A marker entry: it must still be the only one after the failure, which shows that the list
    // is changed only when a page was written.
    db().aBestanden = {"qwerty"};
    EXPECT_TRUE(clublist::uitvoer(db(), false, Layout::Short, 1).isEmpty());
    EXPECT_EQ(db().aBestanden, QStringList{"qwerty"});
    EXPECT_TRUE(t.prompter.lastText().startsWith("Can't create output file.\nCheck your write permissions in:\n"));

    chooser.files = {t.tmp.filePath("clubinfo.html")};
    ASSERT_FALSE(clublist::uitvoer(db(), false, Layout::Short, 2).isEmpty());
    // Exactly one entry, so neither of the two failed attempts opened anything.
    EXPECT_EQ(shell.opened, QStringList{t.tmp.filePath("clubinfo.html")});
}

TEST_F(ClubPage, ABrowserReadsTheNamesBackAsTheyAreStored)
{
    // Record 1 is the club with markup in its name, the first one added.
    clubs().go(1);
    // An accented letter, both kinds of quote and all three markup characters in one field, to go
    // through encoding and parsing together.
    clubs().replace("adres", QString::fromUtf8("Rue de l'Église <5> & \"zo\""));
    // This call writes the file the browser opens below.
    const QString page = pageText(Layout::Full);
    QProcess chromium;
    chromium.start("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--dump-dom",
                                QUrl::fromLocalFile(t.tmp.filePath("Out/clubinfo.html")).toString()});
    ASSERT_TRUE(chromium.waitForFinished(120000));
    const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
    // In text the browser writes quotes and accented letters plainly and escapes only the markup
    // characters, so this is the stored address after one round of decoding.
    EXPECT_TRUE(dom.contains(QString::fromUtf8("<b>A</b> Rue de l'Église &lt;5&gt; &amp; \"zo\"</td>"))) << dom.toStdString();
    EXPECT_TRUE(dom.contains("B&amp;&lt;Club&gt;<br>"));
    EXPECT_EQ(dom.count("<tr>"), 12);  // four rows per club, no row broken by the texts
}
