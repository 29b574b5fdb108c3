// Date texts in the three date formats, with a date whose day, month and year all differ.
#include "base/datetext.h"
#include "data/database.h"

#include <gtest/gtest.h>

using namespace datetext;

namespace {
// Day 7 and month 3 can trade places and still make a real date, so a mix-up shows only as 07/03
// against 03/07 and not as an invalid date.
const QDate kMarch7(2024, 3, 7);
QString q(const char* s) { return QString::fromLatin1(s); }
}  // namespace

TEST(DateText, LongAndShortFormsOfTheThreeFormats)
{
    struct Case {
        int datumvorm;
        const char* pattern;
        const char* name;
        const char* longForm;
        const char* shortForm;
    };
    const Case cases[] = {
        {kDayMonthYear, "dd/MM/yyyy", "DD/MM/YYYY", "07/03/2024", "07/03"},
        {kYearMonthDay, "yyyy/MM/dd", "YYYY/MM/DD", "2024/03/07", "03/07"},
        {kMonthDayYear, "MM/dd/yyyy", "MM/DD/YYYY", "03/07/2024", "03/07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datumvorm);
        EXPECT_TRUE(isKnown(c.datumvorm));
        EXPECT_EQ(pattern(c.datumvorm), q(c.pattern));
        EXPECT_EQ(name(c.datumvorm), q(c.name));
        EXPECT_EQ(longText(kMarch7, c.datumvorm), q(c.longForm));
        EXPECT_EQ(shortText(kMarch7, c.datumvorm), q(c.shortForm));
        // The long text reads back to the same date; the short one carries no year, so it is not
        // read back here.
        EXPECT_EQ(parse(q(c.longForm), c.datumvorm), kMarch7);
        EXPECT_EQ(longText(QDate(), c.datumvorm), QString());
        EXPECT_EQ(shortText(QDate(), c.datumvorm), QString());
    }
    // A day above 12 cannot pass for a month.
    EXPECT_EQ(shortText(QDate(2024, 12, 25), kDayMonthYear), q("25/12"));
    // The short form of the year-first format drops the year and keeps the month in front:
    // 2024/12/25 becomes 12/25.
    EXPECT_EQ(shortText(QDate(2024, 12, 25), kYearMonthDay), q("12/25"));
}

TEST(DateText, NumbersThatAreNoFormatWriteDayMonthYear)
{
    // An empty pattern does not mean an empty text: longText falls back to day, month, year, while
    // isKnown and pattern report that the number is no format.
    for (int k : {0, 4, 7, -1}) {
        EXPECT_FALSE(isKnown(k));
        EXPECT_EQ(pattern(k), QString());
        EXPECT_EQ(longText(kMarch7, k), q("07/03/2024"));
    }
}

TEST(DateText, TypedDatesAllowSingleDigitsAndRefuseImpossibleDays)
{
    EXPECT_EQ(parse(q("7/3/2024"), kDayMonthYear), kMarch7);
    EXPECT_EQ(parse(q(" 2024/3/7 "), kYearMonthDay), kMarch7);
    EXPECT_EQ(parse(q("3/7/2024"), kMonthDayYear), kMarch7);
    // 31 February is refused, not carried over into March, and a text in another format's order is
    // not guessed at.
    EXPECT_FALSE(parse(q("31/02/2024"), kDayMonthYear).isValid());
    EXPECT_FALSE(parse(q("07/03/2024"), kYearMonthDay).isValid());
    EXPECT_FALSE(parse(q(""), kDayMonthYear).isValid());
}

TEST(DateText, TheProgramFormatIsAppliedAtOnceAndKeptForANumberThatIsNone)
{
    Database db;
    ASSERT_TRUE(applyProgramFormat(db, kMonthDayYear));
    EXPECT_EQ(programFormat(db), kMonthDayYear);
    EXPECT_EQ(longText(db, kMarch7), q("03/07/2024"));
    // The refused 7 leaves the format of the step before in force; the steps share one database
    // and build on each other.
    EXPECT_FALSE(applyProgramFormat(db, 7));
    EXPECT_EQ(programFormat(db), kMonthDayYear);
    ASSERT_TRUE(applyProgramFormat(db, kYearMonthDay));
    EXPECT_EQ(longText(db, kMarch7), q("2024/03/07"));
    ASSERT_TRUE(applyProgramFormat(db, kDayMonthYear));
    EXPECT_EQ(longText(db, kMarch7), q("07/03/2024"));
}
