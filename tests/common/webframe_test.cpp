/*
 * Tests the header and footer that the program writes around the content of an exported web page.
 * The helper page() stores the style sheet mode, writes header, content and footer in that order
 * into memory buffers, and returns the page and, if asked, the separate script. The results are
 * compared with golden files or with short literal bytes. Since the texts come from the settings
 * row, the last test checks that both functions find that row by themselves.
 */
#include "commonfixture.h"

#include "common/webframe.h"

#include <QBuffer>
#include <QFile>

namespace {

class WebFrameTest : public CommonTest {
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        // The two fragments have spaces at their ends, which the writer has to trim, and an é,
        // which must come out as UTF-8.
        global().replace({{"stylesheet", QString::fromUtf8("body { color: #000; }\r\n.caf\u00e9 { }")},
                          {"begintag", QString::fromUtf8("  <div class='top'>Caf\u00e9</div>  ")},
                          {"eindtag", QStringLiteral("<p>End</p> ")}});
    }

    // A page with the content "<p>content</p>"; the script file's bytes in *js.
    QByteArray page(int mode, const QString& jsPath, QByteArray* js = nullptr, bool tabs = false)
    {
        global().replace("ssextern", mode);
        QBuffer pageBuf, jsBuf;
        pageBuf.open(QIODevice::WriteOnly);
        jsBuf.open(QIODevice::WriteOnly);
        PageFiles files;
        files.gnExpFile = &pageBuf;
        // Without a script path the second file stays unset, and the page is written without a
        // script file.
        if (!jsPath.isEmpty())
            files.gnExpFile2 = &jsBuf;
        printheader(db, files, 0, jsPath);
        if (tabs)
            jstabheader(db, files);
        writeLine(files.gnExpFile, QStringLiteral("<p>content</p>"));
        printfooter(db, files);
        if (js)
            *js = jsBuf.data();
        return pageBuf.data();
    }

    static std::string golden(const QString& name) { return goldenBytes(name).toStdString(); }
    static QByteArray goldenBytes(const QString& name)
    {
        QFile f(QStringLiteral(TABULON_TEST_DATA "/common/") + name);
        // The text for a missing file can't equal a page, so the comparison fails and prints the
        // name of the file.
        if (!f.open(QIODevice::ReadOnly))
            return "<missing golden file " + name.toUtf8() + ">";
        // The golden files hold a mark in place of the host name, so they stay valid when
        // makerHost() changes.
        return f.readAll().replace("@HOST@", makerHost().toUtf8());
    }
};

TEST_F(WebFrameTest, PagesInTheThreeStyleSheetModesMatchTheirGoldenFiles)
{
    // The path mixes both kinds of separator and has an upper-case extension, as paths typed on
    // Windows may.
    const QString js = QStringLiteral("C:\\Export\\Scripts/Ajax_Feyenoord.JS");
    QByteArray script;
    EXPECT_EQ(page(1, {}).toStdString(), golden("frame_mode1.html"));
    EXPECT_EQ(page(2, {}).toStdString(), golden("frame_mode2.html"));
    EXPECT_EQ(page(3, {}).toStdString(), golden("frame_mode3.html"));
    EXPECT_EQ(page(1, js, &script).toStdString(), golden("frame_mode1_js.html"));
    // The same golden script serves modes 1, 2 and 3: the mode changes the page but not the script
    // file.
    EXPECT_EQ(script.toStdString(), golden("details.js"));
    EXPECT_EQ(page(2, js, &script).toStdString(), golden("frame_mode2_js.html"));
    EXPECT_EQ(script.toStdString(), golden("details.js"));
    EXPECT_EQ(page(3, js, &script).toStdString(), golden("frame_mode3_js.html"));
    EXPECT_EQ(script.toStdString(), golden("details.js"));
}

TEST_F(WebFrameTest, ModeZeroWritesTheStyleSheetInline)
{
    EXPECT_EQ(page(0, {}), page(2, {}));
}

TEST_F(WebFrameTest, ModeThreeWithoutScriptIsOnlyTheFragmentsAroundTheContent)
{
    EXPECT_EQ(page(3, {}), QByteArray("<div class='top'>Caf\xc3\xa9</div>\r\n<p>content</p>\r\n<p>End</p>\r\n"));
}

TEST_F(WebFrameTest, EmptyFragmentsEachLeaveAnEmptyLine)
{
    // A null text and one of spaces are both empty after trimming, and what is left of each is its
    // line end.
    global().replace({{"begintag", QString()}, {"eindtag", QStringLiteral("   ")}});
    EXPECT_EQ(page(3, {}), QByteArray("\r\n<p>content</p>\r\n\r\n"));
}

TEST_F(WebFrameTest, TabStripScriptFollowsTheHead)
{
    const QByteArray p = page(1, {}, nullptr, true);
    EXPECT_EQ(p.toStdString(), golden("frame_mode1_tabs.html"));
}

TEST_F(WebFrameTest, PopUpTitleIsTranslatedAndCannotBreakTheScript)
{
    // The title ends up inside a JavaScript string in single quotes, where a bare quote would end
    // the string and a backslash would start an escape. Both are written as entities, as are the
    // angle brackets and the é.
    db.table("talen").append({{"engels", "Matchdetails"}, {"mytaal", QString::fromUtf8("Wedstrijd 'details' \\ <b>\u00e9")}});
    db.mijntaal = 1;
    QByteArray script;
    page(1, QStringLiteral("x.js"), &script);
    EXPECT_TRUE(script.contains("d.write('<title>Wedstrijd &apos;details&apos; &#92; &lt;b&gt;&eacute;</title>');"))
        << script.toStdString();
}

TEST_F(WebFrameTest, HeaderAndFooterLeaveTheSettingsOnTheProgramWideRow)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    PageFiles files;
    files.gnExpFile = &buf;
    const int league = db.initfile().append({{"competitie", 7}});
    printheader(db, files);
    EXPECT_EQ(db.initfile().integer("competitie"), 0);
    // Moved back to the league's row, so the footer has to find the row with competitie 0 without
    // help from the header.
    db.initfile().go(league);
    printfooter(db, files);
    EXPECT_EQ(db.initfile().integer("competitie"), 0);
}

}  // namespace
