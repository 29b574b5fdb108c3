/*
 * Checks `Split`, which cuts a text at each occurrence of a delimiter and puts the parts in the
 * caller's list.
 */
#include "common/split.h"

#include <gtest/gtest.h>

TEST(Split, PartsBetweenEveryDelimiter)
{
    struct Case {
        const char* delimiter;
        const char* text;
        QStringList parts;
    };
    // The number of parts is the number of delimiters plus one: "4..0" has two and gives three
    // parts, the middle one empty, and an empty text gives one empty part. A delimiter of several
    // characters matches only as a whole.
    const Case cases[] = {
        {".", "4.4.0", {"4", "4", "0"}},
        {".", "4.12.3", {"4", "12", "3"}},
        {".", "", {""}},
        {".", "4..0", {"4", "", "0"}},
        {".", "4.4.", {"4", "4", ""}},
        {".", ".", {"", ""}},
        {".", "440", {"440"}},
        {"::", "a::b::c", {"a", "b", "c"}},
        {"::", "a:b", {"a:b"}},
        {"ab", "xaby", {"x", "y"}},
        {"x", "aXb", {"aXb"}},  // compared case-sensitively
        {"X", "aXbXc", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        QStringList parts;
        Split(QString::fromUtf8(c.delimiter), QString::fromUtf8(c.text), parts);
        EXPECT_EQ(parts, c.parts) << "split \"" << c.text << "\" at \"" << c.delimiter << "\"";
    }
}

TEST(Split, FillsAndReturnsTheCallersArray)
{
    QStringList parts{"old", "contents", "here", "and", "more"};
    // The five old entries must be gone, and the returned reference is the caller's own list, not
    // a copy.
    QStringList& result = Split(QStringLiteral("."), QStringLiteral("1.2"), parts);
    EXPECT_EQ(&result, &parts);
    EXPECT_EQ(parts, (QStringList{"1", "2"}));  // resized to the number of parts
}
