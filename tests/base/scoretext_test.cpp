// The score codec: the stored texts of both result modes, in the matrix and extra-match forms,
// what is refused, and reading a stored text by value.
#include "base/scoretext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace scoretext;

namespace {

QString q(const char* s) { return QString::fromLatin1(s); }

}  // namespace

TEST(ScoreText, FormatAndParseRoundTripInBothModes)
{
    struct Case {
        double value;
        int mode;
        const char* stored;  // result fields and league files
        const char* extra;   // extra matches
    };
    // Only whole goals are padded to three characters for an extra match; half points have the
    // same text in both forms.
    const Case cases[] = {
        {0, kWholeGoals, "0", "  0"},     {3, kWholeGoals, "3", "  3"},
        {12, kWholeGoals, "12", " 12"},   {200, kWholeGoals, "200", "200"},
        {0, kHalfPoints, "0", "0"},       {0.5, kHalfPoints, "0,5", "0,5"},
        {4, kHalfPoints, "4", "4"},       {4.5, kHalfPoints, "4,5", "4,5"},
        {8.5, kHalfPoints, "8,5", "8,5"}, {9, kHalfPoints, "9", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " mode " << c.mode);
        EXPECT_EQ(format(c.value, c.mode), q(c.stored));
        EXPECT_EQ(formatExtra(c.value, c.mode), q(c.extra));
        EXPECT_LE(format(c.value, c.mode).size(), kWidth);
        EXPECT_EQ(parse(q(c.stored), c.mode), c.value);
        // The padded text must read back as well, so parse and isValid have to accept blanks in
        // front of the number.
        EXPECT_EQ(parse(q(c.extra), c.mode), c.value);
        EXPECT_TRUE(isValid(q(c.extra), c.mode));
        EXPECT_DOUBLE_EQ(value(q(c.extra)), c.value);
    }
}

TEST(ScoreText, FormatKeepsToTheStepAndTheBounds)
{
    // A value goes to the nearest step and is held within 0 and the maximum: 4.4 lies nearer to
    // 4.5 than to 4, and 4.2 nearer to 4.
    EXPECT_EQ(format(2.4, kWholeGoals), q("2"));
    EXPECT_EQ(format(2.6, kWholeGoals), q("3"));
    EXPECT_EQ(format(250, kWholeGoals), q("200"));
    EXPECT_EQ(format(-1, kWholeGoals), q("0"));
    EXPECT_EQ(format(4.4, kHalfPoints), q("4,5"));
    EXPECT_EQ(format(4.2, kHalfPoints), q("4"));
    // 9.5 is a whole number of half steps, so it is the upper bound and not the rounding that
    // brings it to 9.
    EXPECT_EQ(format(9.5, kHalfPoints), q("9"));
    EXPECT_EQ(format(12, kHalfPoints), q("9"));
    // NaN compares false with every number, so bounds checks alone need not catch it; it must
    // still give a storable text.
    EXPECT_EQ(format(std::nan(""), kHalfPoints), q("0"));
    EXPECT_EQ(maximum(kWholeGoals), 200);
    EXPECT_EQ(maximum(kHalfPoints), 9);
    EXPECT_EQ(step(kWholeGoals), 1);
    EXPECT_EQ(step(kHalfPoints), 0.5);
}

TEST(ScoreText, BlankIsNotPlayedAndValid)
{
    for (const char* blank : {"", " ", "   "}) {
        EXPECT_TRUE(isBlank(q(blank))) << '"' << blank << '"';
        for (int mode : {kWholeGoals, kHalfPoints}) {
            EXPECT_TRUE(isValid(q(blank), mode));
            // A blank is valid but has no value, so an empty result from parse does not by itself
            // mean a wrong text.
            EXPECT_FALSE(parse(q(blank), mode).has_value());
        }
        // Read by value, a blank gives the same 0 as a real nil; code that must tell a match not
        // played from a score of 0 has to ask isBlank first.
        EXPECT_EQ(tenths(q(blank)), 0);
    }
    EXPECT_FALSE(isBlank(q("0")));
}

TEST(ScoreText, RefusesWhatIsNoScoreOfTheMode)
{
    struct Case {
        const char* text;
        int mode;
    };
    // The half-point texts fail for different reasons: "9,5" and "10" pass the maximum, "4,3" is
    // off the half step, "4.5" has a point for the comma, "4," and ",5" lack a digit on one side,
    // and "4,50" has a decimal too many.
    const Case refused[] = {
        {"201", kWholeGoals},  {"999", kWholeGoals}, {"-1", kWholeGoals}, {"4,5", kWholeGoals},
        {"4.5", kWholeGoals},  {"3a", kWholeGoals},  {"1 2", kWholeGoals}, {"1000", kWholeGoals},
        {"9,5", kHalfPoints},  {"10", kHalfPoints},  {"4.5", kHalfPoints}, {"4,3", kHalfPoints},
        {"4,", kHalfPoints},   {",5", kHalfPoints},  {"-1", kHalfPoints},  {"4,50", kHalfPoints},
        {"x", kHalfPoints},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" mode " << c.mode);
        EXPECT_FALSE(isValid(q(c.text), c.mode));
        EXPECT_FALSE(parse(q(c.text), c.mode).has_value());
    }
    // A half-point score written "4,0" by another program reads as 4; "200" is the last goal count.
    EXPECT_EQ(parse(q("4,0"), kHalfPoints), 4.0);
    EXPECT_EQ(parse(q("200"), kWholeGoals), 200.0);
    EXPECT_EQ(parse(q("9"), kHalfPoints), 9.0);
}

TEST(ScoreText, ReadByValueTakesTheNumberInFront)
{
    struct Case {
        const char* text;
        int tenths;
    };
    // Reading by value is more lenient than parse: it takes a point as well as a comma, ignores
    // what follows the number and keeps a minus sign. The second decimal rounds: 2,25 is 22.5
    // tenths and gives 23, 2,24 is 22.4 and gives 22.
    const Case cases[] = {
        {" 4,5", 45}, {"12", 120}, {"  3", 30}, {"4.5", 45}, {"x", 0},
        {"7x", 70},   {"-2", -20}, {"2,25", 23}, {"2,24", 22},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tenths(q(c.text)), c.tenths) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(value(q("4,5")), 4.5);
}
