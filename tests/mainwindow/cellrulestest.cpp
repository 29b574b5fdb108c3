// The rules of the results matrix that need no tables: cell texts in the five display modes,
// the result fields, the caption and the cell colours.
#include "base/datetext.h"
#include "base/globalsettings.h"
#include "mainwindow/results/clubinfo.h"
#include "mainwindow/results/extramatches.h"
#include "mainwindow/results/resultsmatrix.h"

#include <gtest/gtest.h>

using namespace matrix;

namespace {

// Checks the pure functions behind the results matrix with hand-made inputs; no database or window
// is built here, so a failure points at the rule itself. The cell text tests pass two stored
// scores, an optional match row and a set of rules to one function, and the other tests give
// numbers, strings or colours to small helpers. The current day is fixed at 10 March 2024 and
// travels inside the rules, which keeps cases about past and coming dates from changing with the
// clock.
const QDate kToday(2024, 3, 10);

// The defaults are date format 1 (day before month), schedule on and round limit 22, so a case
// names just what it varies.
CellRules rules(int textschema, int datumvorm = 1, bool schemaOn = true, int roundLimit = 22)
{
    CellRules r;
    r.textschema = textschema;
    r.roundLimit = roundLimit;
    r.schemaOn = schemaOn;
    r.datumvorm = datumvorm;
    r.today = kToday;
    return r;
}

}  // namespace

TEST(CellText, PlayedMatchShowsBothScoresWithoutBlanks)
{
    // Blanks around a stored score are dropped, so "3  " and "  1" join as 3-1. Scores are text,
    // and the decimal comma of the next case passes through unchanged.
    EXPECT_EQ(cellText(QStringLiteral("3  "), QStringLiteral("  1"), nullptr, rules(2)), QStringLiteral("3-1"));
    EXPECT_EQ(cellText(QStringLiteral("4,5"), QStringLiteral("2"), nullptr, rules(2)), QStringLiteral("4,5-2"));
    // One score alone stands beside the "-"; a details row does not matter once a score is stored.
    const MatchInfo overdue{QDate(2024, 3, 1), 3, QStringLiteral("AFG")};
    // Without a score this row would give AFG in mode 2 and 01/03 in mode 5, so one filled score
    // is enough to bypass the mode.
    EXPECT_EQ(cellText(QStringLiteral("2"), QString(), &overdue, rules(2)), QStringLiteral("2-"));
    EXPECT_EQ(cellText(QString(), QStringLiteral("0"), &overdue, rules(5)), QStringLiteral("-0"));
}

TEST(CellText, UnplayedMatchWithoutDetailsRowIsADashInEveryMode)
{
    for (int mode = 1; mode <= 5; ++mode)
        EXPECT_EQ(cellText(QString(), QString(), nullptr, rules(mode)), QStringLiteral("-")) << mode;
}

// One table of cases over the five modes: date (past, today, future, none), round beyond the
// limit, particularity code, schedule on or off.
TEST(CellText, FiveModesInTheirOrderOfPrecedence)
{
    const QDate past(2024, 3, 7);
    const QDate future(2024, 4, 2);
    // An empty code means no particularity and an invalid QDate means no date. The limit stays 22
    // throughout, so round 30 is beyond it and round 3 is not.
    struct Case {
        int mode;
        QDate date;
        int round;
        const char* code;
        bool schemaOn;
        const char* expected;
    };
    // In mode 2 a past date with round 30 gives *** with the schedule on and ! with it off:
    // schemaOn switches the round rule, and the date rule behind it then decides.
    const Case cases[] = {
        // 1 "Empty": "!" for a date up to today, else "-"; neither "***" nor code nor date.
        {1, past, 3, "", true, "!"},
        {1, kToday, 3, "", true, "!"},
        {1, future, 3, "", true, "-"},
        {1, past, 30, "AFG", true, "!"},
        {1, QDate(), 30, "AFG", true, "-"},
        // 2 "Particularity": code, "***", "!", "-".
        {2, past, 3, "AFG", true, "AFG"},
        {2, past, 30, "", true, "***"},
        {2, past, 30, "", false, "!"},
        {2, kToday, 3, "", true, "!"},
        {2, future, 3, "", true, "-"},
        {2, future, 30, "AFG", true, "AFG"},
        // 3 "Date": date text, "***", "-".
        {3, past, 3, "AFG", true, "07/03"},
        {3, QDate(), 30, "AFG", true, "***"},
        {3, QDate(), 3, "AFG", true, "-"},
        {3, QDate(), 30, "", false, "-"},
        // 4 "Particularity/date": code, date text, "***", "-".
        {4, past, 30, "AFG", true, "AFG"},
        {4, future, 30, "", true, "02/04"},
        {4, QDate(), 30, "", true, "***"},
        {4, QDate(), 3, "", true, "-"},
        // 5 "Date/particularity": date text, code, "***", "-".
        {5, past, 30, "AFG", true, "07/03"},
        {5, QDate(), 3, "AFG", true, "AFG"},
        {5, QDate(), 30, "", true, "***"},
        {5, QDate(), 3, "", true, "-"},
    };
    for (const Case& c : cases) {
        // Both scores are null strings so that each case reaches the mode rules; a stored score
        // would settle the text first.
        const MatchInfo m{c.date, c.round, QString::fromLatin1(c.code)};
        EXPECT_EQ(cellText(QString(), QString(), &m, rules(c.mode, 1, c.schemaOn)), QLatin1String(c.expected))
            << "mode " << c.mode << " date " << c.date.toString().toStdString() << " round " << c.round
            << " code " << c.code;
    }
}

TEST(CellText, RoundExactlyAtTheLimitIsNotBeyondIt)
{
    // The limit itself is still inside: round 22 gives - and round 23 gives ***. Neither row has a
    // code, because in mode 2 a code would win over ***.
    const MatchInfo atLimit{QDate(), 22, QString()};
    const MatchInfo beyond{QDate(), 23, QString()};
    EXPECT_EQ(cellText({}, {}, &atLimit, rules(2)), QStringLiteral("-"));
    EXPECT_EQ(cellText({}, {}, &beyond, rules(2)), QStringLiteral("***"));
}

TEST(CellText, DateTextFollowsTheDateFormat)
{
    const QDate march7(2024, 3, 7);
    EXPECT_EQ(datetext::shortText(march7, 1), QStringLiteral("07/03"));
    // Formats 2 and 3 share the short text and differ in the long one, where 2 starts with the
    // year and 3 ends with it.
    EXPECT_EQ(datetext::shortText(march7, 2), QStringLiteral("03/07"));
    EXPECT_EQ(datetext::shortText(march7, 3), QStringLiteral("03/07"));
    EXPECT_EQ(datetext::shortText(QDate(), 1), QString());
    const MatchInfo m{QDate(2024, 12, 25), 1, QString()};
    // 25 cannot be a month, so a swapped day and month would show at once.
    EXPECT_EQ(cellText({}, {}, &m, rules(3, 2)), QStringLiteral("12/25"));
    EXPECT_EQ(cellText({}, {}, &m, rules(3, 1)), QStringLiteral("25/12"));
    EXPECT_EQ(datetext::longText(march7, 2), QStringLiteral("2024/03/07"));
    EXPECT_EQ(datetext::longText(march7, 3), QStringLiteral("03/07/2024"));
}

TEST(ScoreFields, FirstAndSecondPartWithHalfTimeTwins)
{
    // Each opponent takes two fields, the home score first: team 5 has 2 * 5 - 1 = 9 and 2 * 5 =
    // 10. The second part counts the opponent 25 higher, as 30, which gives T59 and T60.
    EXPECT_EQ(scoreField(5, 1, true), QStringLiteral("T9"));
    EXPECT_EQ(scoreField(5, 1, false), QStringLiteral("T10"));
    EXPECT_EQ(scoreField(5, 2, true), QStringLiteral("T59"));
    EXPECT_EQ(scoreField(5, 2, false), QStringLiteral("T60"));
    EXPECT_EQ(scoreField(1, 1, true, true), QStringLiteral("T1R"));
    // Opponent 24 in part 2 counts as 49, so its away field is 2 * 49 = 98; the R marks the
    // half-time twin.
    EXPECT_EQ(scoreField(24, 2, false, true), QStringLiteral("T98R"));
    EXPECT_EQ(matchAway(5, 1), 5);
    EXPECT_EQ(matchAway(5, 2), 30);
}

TEST(Caption, BothListsAndTheEmptyList)
{
    const QString archive = QStringLiteral("Archief");
    EXPECT_EQ(caption(QStringLiteral("  Eredivisie 2023/24  "), false, archive),
              QStringLiteral(":: Korvel Tabulon :: Eredivisie 2023/24 ::"));
    EXPECT_EQ(caption(QStringLiteral("Eredivisie"), true, archive),
              QStringLiteral(":: Korvel Tabulon :: Eredivisie [Archief] ::"));
    // Without a name the whole middle part is left out, unless the archive marker has to stand
    // there alone.
    EXPECT_EQ(caption(QString(), false, archive), QStringLiteral(":: Korvel Tabulon ::"));
    EXPECT_EQ(caption(QString(), true, archive), QStringLiteral(":: Korvel Tabulon :: [Archief] ::"));
}

TEST(CellLook, SelectionCrossAndMarks)
{
    // The arguments after the text are row, column, selected row and selected column. All count
    // from 1; column 0 holds the team names and a selected 0 means none.
    Colours c;
    c.kop = QColor(162, 187, 97);
    c.sel = QColor(201, 186, 83);
    c.acht = QColor(204, 204, 204);
    c.degradatie = QColor(97, 151, 187);
    const QColor red(172, 44, 45);
    // Nothing selected.
    EXPECT_EQ(cellLook(QString(), 2, 2, 0, 0, c).background, c.acht);
    EXPECT_EQ(cellLook(QStringLiteral("!"), 2, 3, 0, 0, c).background, c.degradatie);
    EXPECT_EQ(cellLook(QStringLiteral("3-1"), 2, 3, 0, 0, c).background, QColor(Qt::white));
    EXPECT_EQ(cellLook(QStringLiteral("Ada"), 1, 0, 0, 0, c).background, c.kop);
    // Row 2 and column 3 selected: the row (but "!" and the diagonal) and the whole column.
    EXPECT_EQ(cellLook(QStringLiteral("3-1"), 2, 5, 2, 3, c).background, c.sel);
    // A "!" keeps its colour in the selected row (2, 5) but gives way in the selected column (4,
    // 3), while the diagonal keeps its own colour even there.
    EXPECT_EQ(cellLook(QStringLiteral("!"), 2, 5, 2, 3, c).background, c.degradatie);
    EXPECT_EQ(cellLook(QStringLiteral("!"), 4, 3, 2, 3, c).background, c.sel);
    EXPECT_EQ(cellLook(QString(), 3, 3, 2, 3, c).background, c.acht);
    EXPECT_EQ(cellLook(QStringLiteral("Ada"), 2, 0, 2, 3, c).background, c.sel);
    EXPECT_EQ(headerColour(3, 3, c), c.sel);
    EXPECT_EQ(headerColour(4, 3, c), c.kop);
    // With nothing selected both numbers are 0, and column 0 must not pass for the selected one.
    EXPECT_EQ(headerColour(0, 0, c), c.kop);
    // Text colour: codes that begin with a letter and date texts.
    EXPECT_EQ(cellLook(QStringLiteral("AFG"), 1, 2, 0, 0, c).foreground, red);
    EXPECT_EQ(cellLook(QStringLiteral("afg"), 1, 2, 0, 0, c).foreground, red);
    // A date text and a score both begin with a digit, so the first character alone cannot decide:
    // 07/03 is red and 2-1 is black.
    EXPECT_EQ(cellLook(QStringLiteral("07/03"), 1, 2, 0, 0, c).foreground, red);
    EXPECT_EQ(cellLook(QStringLiteral("***"), 1, 2, 0, 0, c).foreground, QColor(Qt::black));
    EXPECT_EQ(cellLook(QStringLiteral("2-1"), 1, 2, 0, 0, c).foreground, QColor(Qt::black));
    // A colour number holds red in its lowest byte, then green, then blue.
    EXPECT_EQ(::colorFromNumber(97 + 256 * 151 + 65536 * 187), c.degradatie);
}

TEST(ExtraNumbers, LowestFreeNumber)
{
    EXPECT_EQ(extra::lowestFreeNumber({}), 1);
    // A gap is filled before the end is extended, so this gives 3 and not 5.
    EXPECT_EQ(extra::lowestFreeNumber({1, 2, 4}), 3);
    EXPECT_EQ(extra::lowestFreeNumber({2, 3}), 1);
    QList<int> all;
    for (int n = 1; n <= 99; ++n)
        all << n;
    // With 1 to 99 all taken there is no free number, which 0 reports.
    EXPECT_EQ(extra::lowestFreeNumber(all), 0);
    all.removeOne(17);
    EXPECT_EQ(extra::lowestFreeNumber(all), 17);
}

TEST(ClubLinks, OnlyHttpAndMailAddressesOpen)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case web[] = {
        {"www.ajax.nl", "http://www.ajax.nl"},
        {"  https://www.psv.nl/club  ", "https://www.psv.nl/club"},
        {"HTTP://Feyenoord.nl", "http://feyenoord.nl"},
        {"www.club.nl:8080/page", "http://www.club.nl:8080/page"},
        {"", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"ftp://files.club.nl", ""},
        {"mailto:info@club.nl", ""},
    };
    for (const Case& c : web)
        EXPECT_EQ(club::webAddress(QLatin1String(c.text)), QLatin1String(c.expected)) << c.text;
    // A mailto: already there is not doubled. More than a bare address is refused: a ? would start
    // mail headers, and an @ inside a web address does not make it a mail address.
    const Case mail[] = {
        {"info@ajax.nl", "mailto:info@ajax.nl"},
        {" mailto:info@ajax.nl ", "mailto:info@ajax.nl"},
        {"", ""},
        {"not an address", ""},
        {"a@b.nl?subject=x", ""},
        {"http://evil.example/@x", ""},
    };
    for (const Case& c : mail)
        EXPECT_EQ(club::mailAddress(QLatin1String(c.text)), QLatin1String(c.expected)) << c.text;
}

TEST(ClubLinks, LogoStemOfTheToolTip)
{
    // The outer blanks and the trailing (*) go first, then each inner blank becomes an underscore.
    EXPECT_EQ(club::logoStem(QStringLiteral(" Go Ahead Eagles (*)")), QStringLiteral("Go_Ahead_Eagles"));
    // Underscores are not merged: the colon, blank and quote after B give three.
    EXPECT_EQ(club::logoStem(QStringLiteral("A/B: \"C\"?")), QStringLiteral("A_B___C__"));
}
