// "Upload by FTP": the pages, their pop-up data and the league's zip file reach a real FTP server
// (pyftpdlib) under their bare file names in the pages' remote folder.
#include "../ftp/ftpfixture.h"

#include "data/schedule.h"
#include "fakes.h"
#include "webexport/htmlexport.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using namespace htmloptions;

TEST(WebExportUpload, PagesAndZipReachTheServer)
{
    FtpFixture f;
    ASSERT_TRUE(f.started) << f.server.startError().toStdString();
    ScriptedChooser chooser;
    f.t.db.chooser = &chooser;
    const QString exportDir = QDir(f.t.tmp.path()).filePath(u"Pages"_s);
    QDir().mkpath(exportDir);
    f.setGlobal({{"bespad", exportDir}, {"ftpdir", "site/league"}, {"ssextern", 1}});
    f.t.prompter.defaultAnswer = true;  // create the missing remote folders
    const int first = testdb::createLeague(f.t.db, "North Cup", {"Ajax", "PSV"});
    testdb::createLeague(f.t.db, "South B", {"AZ", "Twente"});
    testdb::openLeague(f.t.db, first);
    schemastart(f.t.db);

    HtmlOptions o;
    o.keuze = kAllLeagues;
    o.seperateFiles = o.automatic = o.popup = true;
    o.uploadZip = o.zipHyperlink = true;
    const htmlexport::Outcome out = htmlexport::putout(f.t.db, o, {}, 0, true);
    ASSERT_TRUE(out.written);
    ASSERT_TRUE(htmlexport::upload(f.t.db, o));

    QStringList sent = QDir(QDir(f.server.root()).filePath(u"site/league"_s)).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(sent, (QStringList{u"North_Cup.zip"_s, u"north_cup.html"_s, u"north_cup.html.js"_s, u"south_b.html"_s,
                                 u"south_b.html.js"_s}));
    // The zip holds the league file the main window's import by FTP expects.
    EXPECT_TRUE(QFileInfo::exists(QDir(f.ftpDir()).filePath(u"North_Cup.c_1"_s)));
    // Only the current league's page links to the zip that was sent.
    EXPECT_TRUE(readTestFile(QDir(exportDir).filePath(u"north_cup.html"_s)).contains("href='North_Cup.zip'"));
    EXPECT_FALSE(readTestFile(QDir(exportDir).filePath(u"south_b.html"_s)).contains("class='zip'"));
    EXPECT_EQ(f.t.db.currentLeagueId(), first);
}

TEST(WebExportUpload, NothingWrittenSaysSo)
{
    FtpFixture f;
    ASSERT_TRUE(f.started) << f.server.startError().toStdString();
    testdb::createLeague(f.t.db, "North Cup", {"Ajax", "PSV"});
    HtmlOptions o;
    o.results = o.table = o.tableHome = o.tableAway = o.schedule = false;
    o.seperateFiles = true;
    // A page of an earlier run is not sent again.
    const QString stale = QDir(f.t.tmp.path()).filePath(u"old.html"_s);
    writeTestFile(stale, "<html></html>");
    f.t.db.aBestanden = QStringList{stale};
    htmlexport::putout(f.t.db, o, {}, 0, true);
    EXPECT_FALSE(htmlexport::upload(f.t.db, o));
    EXPECT_TRUE(f.t.prompter.lastText().contains(u"There are no files to send."_s)) << f.t.prompter.lastText().toStdString();
}
