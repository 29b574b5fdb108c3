// The written pages in a real browser: Debian's headless Chromium loads each page and the test
// looks for the tables, tabs and links in the DOM it built; the pop-up data file runs in a small
// page that calls `details` for one match and shows what it wrote.
#include "webexportfixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace htmloptions;
using namespace webexporttest;

namespace {

QString chromium()
{
    return QStandardPaths::findExecutable(u"chromium"_s, {u"/usr/bin"_s});
}

QString dom(const QString& profile, const QString& file)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(chromium(), {u"--headless"_s, u"--no-sandbox"_s, u"--disable-gpu"_s, u"--no-first-run"_s,
                         u"--allow-file-access-from-files"_s, u"--user-data-dir="_s + profile, u"--dump-dom"_s,
                         QUrl::fromLocalFile(file).toString()});
    EXPECT_TRUE(p.waitForFinished(120000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST_F(WebExportTest, PagesLoadInChromium)
{
    if (chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    const QString profile = QDir(t.tmp.path()).filePath(u"chromium-profile"_s);

    // One file with tabs, pop-ups, schedule and statistics.
    HtmlOptions o;
    o.tabs = true;
    o.filter = kFilterAllPeriods;
    o.matchDetails = o.matchReport = o.weather = o.popup = true;
    o.extraMatches = o.freeTeams = o.headerAbove = true;
    o.stats[0] = true;
    ASSERT_TRUE(write(o).written);
    const QString one = dom(profile, page(u"league.html"_s));
    const QString id = QString::number(this->id);
    EXPECT_TRUE(one.contains(u"<table class=\"tabel\"><!-- Start table league table -->"_s)) << one.toStdString();
    EXPECT_TRUE(one.contains(u"id=\"tab"_s + id + u"_1\" class=\"tab_active\""_s));
    EXPECT_TRUE(one.contains(u"id=\"tab"_s + id + u"_2_data\" style=\"display:none\""_s));
    EXPECT_TRUE(one.contains(u"href=\"javascript:details(d"_s + id + u"_1_2)\""_s));
    EXPECT_TRUE(one.contains(u"href=\"#"_s + id + u"-1-2\""_s));
    EXPECT_TRUE(one.contains(u"<a id=\"details1-"_s + id + u"\"></a>"_s));
    EXPECT_TRUE(one.contains(u"<td class=\"stl\">Jan Smit</td>"_s));

    // The pop-up data: load it beside a page that replaces the window with a recorder, call
    // details for Ajax - PSV and show what it wrote (or the error).
    const QString probe = page(u"probe.html"_s);
    writeAll(probe, QByteArray("<!DOCTYPE html><html><head><meta charset='utf-8'>\n"
                               "<script>var written = ''; var failed = '';\n"
                               "window.onerror = function(m) { failed += m; };\n"
                               "window.open = function() { return { document: { open: function() {},\n"
                               "  write: function(s) { written += s; }, close: function() {} } }; };</script>\n"
                               "<script src='league.html.js'></script></head><body><pre id='out'></pre><pre id='err'></pre>\n"
                               "<script>try { details(d")
                         + id.toLatin1()
                         + QByteArray("_1_2); } catch (e) { failed += e; }\n"
                                      "document.getElementById('out').textContent = written;\n"
                                      "document.getElementById('err').textContent = 'errors:' + failed + ':';</script>\n"
                                      "</body></html>\n"));
    const QString popup = dom(profile, probe);
    EXPECT_TRUE(popup.contains(u"errors::"_s)) << popup.toStdString();
    EXPECT_TRUE(popup.contains(u"sunny.gif"_s)) << popup.toStdString();
    EXPECT_TRUE(popup.contains(u"Jan Smit (10)"_s));
    EXPECT_TRUE(popup.contains(u"owngoal.png"_s));
    EXPECT_TRUE(popup.contains(u"A fine match."_s));

    // Separate files, inline details.
    o.popup = false;
    o.seperateFiles = o.automatic = true;
    ASSERT_TRUE(write(o).written);
    const QString sep = dom(profile, page(u"premier_cup.html"_s));
    EXPECT_TRUE(sep.contains(u"<a id=\"results\"></a>"_s)) << sep.toStdString();
    EXPECT_TRUE(sep.contains(u"<img src=\"sunny.gif\""_s));
    EXPECT_TRUE(sep.contains(u"class=\"wwd\""_s));
    EXPECT_TRUE(sep.contains(u"<!-- End table tabs -->"_s));
}

// A league whose name holds a quote and a "#": its page, framed in a probe page, has loaded its
// pop-up data file (the function `details` that the file starts with is there).
TEST_F(WebExportTest, PopupDataOfALeagueNamedWithAQuoteLoads)
{
    if (chromium().isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    const int cup = testdb::createLeague(t.db, "Queen's Cup #1", {"X", "Y"});
    testdb::openLeague(t.db, cup);
    HtmlOptions o;
    o.seperateFiles = o.automatic = o.popup = true;
    ASSERT_TRUE(write(o).written);
    ASSERT_TRUE(QFileInfo::exists(page(u"queen's_cup_#1.html"_s)));
    const QString probe = page(u"probe.html"_s);
    writeAll(probe, QByteArray("<!DOCTYPE html><html><head><meta charset='utf-8'></head><body><pre id='out'>none</pre>\n"
                               "<iframe id='f' src='queen%27s_cup_%231.html' onload=\"var w = "
                               "document.getElementById('f').contentWindow; "
                               "document.getElementById('out').textContent = 'details:' + typeof w.details;\">"
                               "</iframe></body></html>\n"));
    const QString found = dom(QDir(t.tmp.path()).filePath(u"chromium-profile"_s), probe);
    EXPECT_TRUE(found.contains(u"<pre id=\"out\">details:function</pre>"_s)) << found.toStdString();
}
