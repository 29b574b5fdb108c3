// Blanks around stored texts: only blanks go, other white space and inner blanks stay.
#include "base/blanks.h"

#include <gtest/gtest.h>

TEST(Blanks, OnlyOuterBlanksGo)
{
    struct Case {
        const char16_t* text;
        const char16_t* both;
        const char16_t* trailing;
        const char16_t* leading;
    };
    const Case cases[] = {
        {u"", u"", u"", u""},
        {u"   ", u"", u"", u""},
        {u"  Ajax  ", u"Ajax", u"  Ajax", u"Ajax  "},
        {u"Go Ahead Eagles ", u"Go Ahead Eagles", u"Go Ahead Eagles", u"Go Ahead Eagles "},
        {u"\tPSV\t ", u"\tPSV\t", u"\tPSV\t", u"\tPSV\t "},
        {u" \u00A0AZ", u"\u00A0AZ", u" \u00A0AZ", u"\u00A0AZ"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(trimBlanks(text), QString::fromUtf16(c.both));
        EXPECT_EQ(trimTrailingBlanks(text), QString::fromUtf16(c.trailing));
        EXPECT_EQ(trimLeadingBlanks(text), QString::fromUtf16(c.leading));
    }
}

// A stored field's bytes: blanks go eight at a time from the end, whatever the field's length,
// and a byte 0xA0 or a tab stays.
TEST(Blanks, StoredBytesLoseOnlyTheirOuterBlanks)
{
    const struct {
        QByteArray bytes;
        QByteArray trimmed;
    } cases[] = {
        {"", ""},
        {QByteArray(17, ' '), ""},
        {"  A" + QByteArray(15, ' '), "A"},
        {"Ajax Amsterdam 1" + QByteArray(8, ' '), "Ajax Amsterdam 1"},
        {"x       y" + QByteArray(7, ' '), "x       y"},
        {"\xA0PSV \t" + QByteArray(9, ' '), "\xA0PSV \t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(trimBlanks(QByteArrayView(c.bytes)), QByteArrayView(c.trimmed));
    }
}
