// The team's web page: its bytes with and without a named kind G, the order chosen on the
// sub-page, entities in the heading and rows, the proposed and the written file name, a file that
// cannot be written, and the page as a browser reads it.
#include "teamfixture.h"

#include "common/webframe.h"
#include "mainwindow/leaguetable/leaguetable.h"
#include "teamstats/teamhtml.h"
#include "teamstats/teamstats.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace {

class TeamPageTest : public teamfixture::TeamTest {
protected:
    TeamPageTest()
    {
        t.db.chooser = &chooser;
        t.db.shell = &shell;
        t.db.programRow().replace({{"ssextern", 1}, {"begintag", ""}, {"eindtag", ""}, {"bespad", t.tmp.path()}});
        t.db.competities().replace("cNaam", QString::fromUtf8("Eredivisie <Zuid> café"));
    }
    void fill(const QString& team)
    {
        teamstats::vulstats(t.db, team, computeLeagueTable(t.db, LeagueTableKind::Total, LeagueFilter::all()));
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ScriptedChooser chooser;
    RecordingShell shell;
};

// One row of the page: name, then played, not played, goals, own goals, penalties, missed, red,
// yellow, G, penalty minutes, rating, minutes.
struct PageRow {
    const char* name;
    std::array<int, 12> n;
};
QString rowsLine(const std::vector<PageRow>& rows, bool g)
{
    QString out;
    for (const PageRow& r : rows) {
        out += "<tr><td class='tsl'>" + QString::fromUtf8(r.name) + "</td>";
        for (int k = 0; k < 12; ++k)
            if (k != 8 || g)
                out += "<td class='tsk'>" + QString::number(r.n[size_t(k)]) + "</td>";
        out += "</tr>";
    }
    return out + "</table>";
}

QStringList header(bool g)
{
    QStringList h{"<br><span class='kop'>Lions (Eredivisie &lt;Zuid&gt; caf&eacute;)</span>", "<Table class='tabel'>",
                  "<tr class='tabelkop'><td>Player</td>"};
    for (const char* p : {"matches.png", "matchesnp.png", "goal.png", "owngoal.png", "penalty.png",
                          "penaltymissed.png", "redcard.png", "yellowcard.png"})
        h << QString("<td style='text-align:center;'><img src='%1'></td>").arg(p);
    if (g)
        h << "<td align='center'>1st</td>";
    h << "<td style='text-align:center;'><img src='penaltyminute.png'></td>"
      << "<td style='text-align:center;'><img src='value.png'></td>"
      << "<td style='text-align:center;'><img src='minute.png'></td></tr>";
    return h;
}

const std::vector<PageRow> kLions = {
    {"Anna", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Bram", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Jan", {3, 0, 3, 0, 0, 0, 1, 0, 1, 0, 5, 150}},
    {"Kees", {0, 1, 0, 1, 0, 0, 0, 1, 0, 5, 0, 0}},
    {"Own goal opponent", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // 6,7 and 6,5 written as whole numbers.
    {"Piet", {3, 0, 1, 0, 1, 1, 0, 0, 0, 2, 7, 164}},
    {"Tom", {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7, 45}},
    {"anna", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST_F(TeamPageTest, BodyWithAndWithoutKindG)
{
    fill("Lions");
    const QString league = t.db.competities().str("cNaam");
    EXPECT_EQ(teamhtml::body(t.db, "Lions", league, {false, false}), header(false) << rowsLine(kLions, false));
    EXPECT_EQ(teamhtml::body(t.db, "Lions", league, {true, false}), header(true) << rowsLine(kLions, true));
    // Kind H adds its own header cell and column after G.
    const QStringList both = teamhtml::body(t.db, "Lions", league, {true, true});
    EXPECT_EQ(both[12], "<td style='text-align:center;'>2nd</td>");
    EXPECT_EQ(both.last().count("<td class='tsk'>"), 8 * 13);

    // The rows in the order last chosen: by rating, highest first, ties by name.
    t.db.table("curspel").setOrder(teamstats::tagOf(teamstats::Rating));
    const QString line = teamhtml::body(t.db, "Lions", league, {false, false}).last();
    QStringList names;
    for (const QString& cell : line.split("<td class='tsl'>").mid(1))
        names << cell.section("</td>", 0, 0);
    EXPECT_EQ(names, (QStringList{"Piet", "Tom", "Jan", "Anna", "Bram", "Kees", "Own goal opponent", "anna"}));
}

TEST_F(TeamPageTest, WrittenFileBytesAndName)
{
    fill("Lions");
    // The user types a name in capitals; the folder keeps its case, the file name does not.
    QDir(t.tmp.path()).mkdir("Web");
    chooser.files = {QDir(t.tmp.path()).filePath("Web/LIONS.HTML")};
    const QString path = teamhtml::uitvoer1(t.db, "Lions", {false, false}, 2);
    EXPECT_EQ(path, QDir(t.tmp.path()).filePath("Web/lions.html"));
    EXPECT_EQ(t.db.aBestanden, QStringList{path});
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(chooser.proposals.last(), QDir(t.tmp.path()).filePath("Lions.html"));
    EXPECT_EQ(chooser.captions.last(), "HTML file:");

    QByteArray expected = "<!DOCTYPE html>\r\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Korvel :: Tabulon :: "
                          + makerHost().toUtf8() + "</title>\r\n"
                          "<link href=\"korvel.css\" type=\"text/css\" rel=\"StyleSheet\">\r\n</head><body>\r\n\r\n";
    const QStringList lines = header(false) << rowsLine(kLions, false);
    for (const QString& l : lines)
        expected += l.toUtf8() + "\r\n";
    expected += "\r\n</body></html>\r\n";
    EXPECT_EQ(read(path), expected);

    // Written again over a longer file: replaced, not appended to.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(50000, 'x'));
    old.close();
    chooser.files = {path};
    teamhtml::uitvoer1(t.db, "Lions", {false, false}, 1);
    EXPECT_EQ(read(path), expected);
    EXPECT_EQ(shell.opened.size(), 1);  // written only
}

TEST_F(TeamPageTest, NamesWithMarkupCharactersAndFailures)
{
    // A name with "&", and one with characters a file name cannot hold.
    EXPECT_EQ(teamhtml::proposedName("Eagles & Co"), "Eagles_&_Co");
    EXPECT_EQ(teamhtml::proposedName(" A/B: \"C\" <D>? "), "A-B-_-C-_-D--");
    fill("Eagles & Co");
    const QStringList body = teamhtml::body(t.db, "Eagles & Co", "Eredivisie", {false, false});
    EXPECT_EQ(body.first(), "<br><span class='kop'>Eagles &amp; Co (Eredivisie)</span>");
    chooser.files = {QString()};  // cancelled
    EXPECT_TRUE(teamhtml::uitvoer1(t.db, "Eagles & Co", {false, false}, 1).isEmpty());
    EXPECT_EQ(chooser.proposals.last(), QDir(t.tmp.path()).filePath("Eagles_&_Co.html"));

    // A folder that does not exist: the message, nothing in aBestanden.
    t.db.aBestanden = QStringList{"qwerty"};
    chooser.files = {QDir(t.tmp.path()).filePath("missing/team.html")};
    EXPECT_TRUE(teamhtml::uitvoer1(t.db, "Eagles & Co", {false, false}, 2).isEmpty());
    ASSERT_FALSE(t.prompter.messages.isEmpty());
    EXPECT_TRUE(t.prompter.messages.last().text.startsWith("Can't create output file.\nCheck your write permissions in:\n"));
    EXPECT_EQ(t.prompter.messages.last().title, "Error");
    EXPECT_EQ(t.db.aBestanden, QStringList{"qwerty"});
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(TeamPageTest, ABrowserReadsTheTable)
{
    const QString chromium = QStandardPaths::findExecutable("chromium");
    ASSERT_FALSE(chromium.isEmpty()) << "Debian's chromium is needed (scripts/setup.sh installs it)";
    fill("Lions");
    chooser.files = {QDir(t.tmp.path()).filePath("lions.html")};
    const QString path = teamhtml::uitvoer1(t.db, "Lions", {true, false}, 1);
    ASSERT_FALSE(path.isEmpty());
    QProcess p;
    p.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                       "--user-data-dir=" + QDir(t.tmp.path()).filePath("chromium-profile"), "--dump-dom",
                       QUrl::fromLocalFile(path).toString()});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString dom = QString::fromUtf8(p.readAllStandardOutput());
    // The heading's entities read back as text, one header row and a row per player with its
    // name and twelve figures (kind G named); the rows stand in the table.
    EXPECT_TRUE(dom.contains(QString::fromUtf8("<span class=\"kop\">Lions (Eredivisie &lt;Zuid&gt; café)</span>")))
        << dom.toStdString();
    EXPECT_EQ(dom.count("<tr"), 1 + 8);
    EXPECT_TRUE(dom.contains("<tr><td class=\"tsl\">Piet</td><td class=\"tsk\">3</td><td class=\"tsk\">0</td>"
                             "<td class=\"tsk\">1</td>"));
    EXPECT_EQ(dom.count("<td class=\"tsk\">"), 8 * 12);
    EXPECT_TRUE(QRegularExpression(R"(<table class="tabel">\s*<tbody><tr class="tabelkop"><td>Player</td>)").match(dom).hasMatch())
        << dom.toStdString();
}

}  // namespace
