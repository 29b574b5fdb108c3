/*
 * Checks the encoder that turns text into HTML entities, and its test for text that needs no
 * encoding. The upper half of code page 1252 is compared with a list computed by Python at run
 * time, so a wrong entry in the encoder's tables cannot be repeated in the expectations. The other
 * tests use fixed strings for markup, plain text and characters outside the code page.
 */
#include "common/htmlentities.h"
#include "platform/cp1252.h"
#include "testutil.h"

#include <gtest/gtest.h>

namespace {

// Turns a code page number into its Unicode character: 128 gives the euro sign, U+20AC, and not
// U+0080.
QString ch(int code) { return QString(QChar(cp1252::toUnicode(static_cast<unsigned char>(code)))); }

// Python's own tables of HTML names (HTML 4, and HTML5 for the two letters with caron that HTML 4
// lacks) give the expected entity of every code from 128 to 255.
TEST(HtmlEntitiesTest, EveryCodeAbove127MatchesTheHtmlNamedReferences)
{
    // Prints one line for a code, such as "233 &eacute;". Codes that the code page leaves
    // undefined, such as 129, fail to decode and are expected as a number, "&#129;".
    const QString script = QStringLiteral(R"(
import html.entities as h
for b in range(128, 256):
    try:
        c = bytes([b]).decode('cp1252')
    except UnicodeDecodeError:
        print(b, '&#%d;' % b)
        continue
    name = h.codepoint2name.get(ord(c))
    if name is None:
        name = [k[:-1] for k, v in h.html5.items() if v == c and k.endswith(';')][0]
    print(b, '&%s;' % name)
)");
    QString out;
    ASSERT_EQ(testutil::runPython(script, {}, &out), 0) << out.toStdString();
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    // Must stop the test when it fails: with lines missing, the loop below would pass without
    // having looked at all the codes.
    ASSERT_EQ(lines.size(), 128);

    const HtmlEntities e;
    for (const QString& l : lines) {
        const int code = l.section(' ', 0, 0).toInt();
        const QString expected = l.section(' ', 1, 1);
        EXPECT_EQ(e.Encode(ch(code)), expected) << "code " << code;
        EXPECT_FALSE(e.IsSafe(ch(code))) << "code " << code;
    }
    EXPECT_EQ(e.Encode(ch(142) + ch(158)), "&Zcaron;&zcaron;");
    EXPECT_EQ(e.windows_1252.size(), 128);
    EXPECT_EQ(e.winentities.size(), 128);
}

TEST(HtmlEntitiesTest, MarkupCharactersBecomeNamedEntitiesAndTheRestStays)
{
    const HtmlEntities e;
    EXPECT_EQ(e.Encode(""), "");
    EXPECT_EQ(e.Encode("Brighton & Hove's \"Albion\" <1>"),
              "Brighton &amp; Hove&apos;s &quot;Albion&quot; &lt;1&gt;");
    EXPECT_EQ(e.Encode("line1\r\nline2\t0-9 az AZ"), "line1\r\nline2\t0-9 az AZ");
    EXPECT_EQ(e.Encode("Atl" + ch(233) + "tico " + ch(128) + ch(150) + ch(129)),
              "Atl&eacute;tico &euro;&ndash;&#129;");
    // Not idempotent: an entity's ampersand is encoded again.
    EXPECT_EQ(e.Encode(e.Encode("&")), "&amp;amp;");
}

TEST(HtmlEntitiesTest, SafeOnlyWithoutMarkupCharactersAndCodesAbove127)
{
    const HtmlEntities e;
    EXPECT_TRUE(e.IsSafe("Ajax Amsterdam 2 1905"));
    EXPECT_TRUE(e.IsSafe(""));
    for (const QString s : {"a<b", "a>b", "a&b", "O'Neill", "say \"x\"", "Fenerbah\u00e7e"})
        EXPECT_FALSE(e.IsSafe(s)) << s.toStdString();
}

TEST(HtmlEntitiesTest, CharactersOutsideTheCodePageBecomeNumbers)
{
    const HtmlEntities e;
    // The last character lies above U+FFFF and takes two QChars in a QString. It must come out as
    // the one number 128512, not as two surrogates. The ó is in the code page and keeps its name.
    EXPECT_EQ(e.Encode(QString::fromUtf8("\u0141\u00f3d\u017a \U0001F600")), "&#321;&oacute;d&#378; &#128512;");
}

}  // namespace
