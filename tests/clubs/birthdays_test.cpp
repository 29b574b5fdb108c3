// Birthdays: the weeks, the selection, next birthdays and ages in a range, both orders, and the
// page in each date format.
#include "clubsfixture.h"

#include "clubs/birthdays.h"
#include "clubs/clublist.h"

#include <QProcess>
#include <QUrl>

using namespace clubstest;
using birthdays::Selection;

namespace {

// Holds today at 10 March 2024 and fills the player register with birthdays on that day, one day
// to either side, elsewhere in the year and missing altogether. The tests ask curjaar for the rows
// between two dates given as text, then compare those rows or hand them to body and uitvoer to get
// the page. The clock, the date format and the register are shared state, so all three must be set
// before curjaar is called.
class Birthdays : public ClubsTest {
protected:
    Birthdays()
    {
        clock.day = QDate(2024, 3, 10);
        // The bounds passed to curjaar are text, so the order of day and month must be settled
        // first: "11/03/2024" has to mean 11 March.
        datetext::applyProgramFormat(db(), datetext::kDayMonthYear);
        player("anna", "Ajax", QDate(2000, 3, 10));     // today
        player("Bram", "PSV", QDate(1999, 3, 9));       // yesterday: next year
        player("Cees", "Ajax", QDate(2001, 12, 31));
        player("Dirk", "Zwolle", QDate(1990, 1, 1));    // passed
        player("Zoë <&>", "b&c", QDate(2004, 3, 11));
        // Without a date of birth there is no next birthday; this player is in none of the
        // expected lists, not even the one without a lower bound.
        player("Geen", "Ajax", QDate());
        player("Anna", "Twente", QDate(1998, 3, 10));   // today too, capital before small letter
    }
    void player(const QString& naam, const QString& club, const QDate& born)
    {
        db().table("spelers").append({{"naam", naam}, {"club", club}, {"geboorte", born}, {"actief", 1}});
    }
    // Puts name, next birthday and the age reached then into one string per row, so one comparison
    // checks content and order together.
    QStringList names(const QList<birthdays::Row>& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << r.jnaam.trimmed() + " " + r.jdatum.toString("yyyyMMdd") + " " + QString::number(r.leeftijd);
        return out;
    }
};

}  // namespace

TEST(BirthdayWeeks, WeeksBeginOnSundayAndWeekOneHoldsTheFirstOfJanuary)
{
    // Worked for 31 December 2000: it is day 366, and 1 January was a Saturday, six days after the
    // Sunday that began its week, so (366 - 1 + 6) / 7 + 1 = 54. The day before gives 370 / 7 + 1
    // = 53, rounded down.
    struct Case {
        QDate d;
        int week;
    } cases[] = {
        {QDate(2022, 1, 1), 1},    // a Saturday: week 1 ends that day
        {QDate(2022, 1, 2), 2},    // Sunday
        {QDate(2023, 1, 1), 1},    // a Sunday
        {QDate(2023, 1, 7), 1},
        {QDate(2023, 1, 8), 2},
        {QDate(2023, 12, 31), 53},
        {QDate(2000, 12, 31), 54},  // leap year starting on Saturday
        {QDate(2000, 12, 30), 53},
    };
    for (const Case& c : cases)
        EXPECT_EQ(birthdays::weekNumber(c.d), c.week) << c.d.toString().toStdString();
    // The second value is the week and the third the month; the one the mode does not name is
    // ignored, so month 1 does not keep out a December date here.
    EXPECT_TRUE(birthdays::passes({Selection::Week, 54, 1}, QDate(2000, 12, 31)));
    // A missing date fails even when everything is selected.
    EXPECT_FALSE(birthdays::passes({Selection::All, 1, 1}, QDate()));
    EXPECT_TRUE(birthdays::passes({Selection::Month, 1, 12}, QDate(2001, 12, 31)));
    EXPECT_FALSE(birthdays::passes({Selection::Month, 1, 11}, QDate(2001, 12, 31)));
}

TEST(BirthdayWeeks, NextBirthdayIsTodayOrLaterAnd29FebruaryFallsOn28InOtherYears)
{
    // One day after the end of February, so birthdays on the 28th and 29th have just passed and
    // move on to 2026, while 1 March itself still counts as today.
    const QDate today(2025, 3, 1);
    EXPECT_EQ(birthdays::nextBirthday(QDate(2000, 3, 1), today), QDate(2025, 3, 1));
    EXPECT_EQ(birthdays::nextBirthday(QDate(2000, 2, 28), today), QDate(2026, 2, 28));
    EXPECT_EQ(birthdays::nextBirthday(QDate(2000, 2, 29), today), QDate(2026, 2, 28));
    EXPECT_EQ(birthdays::nextBirthday(QDate(2000, 2, 29), QDate(2027, 3, 1)), QDate(2028, 2, 29));
}

TEST_F(Birthdays, TheRangeAndBothOrdersWithTheAgeReached)
{
    // Bram and Dirk are left out because their next birthdays, 9 March and 1 January, fall in
    // 2025.
    auto rows = birthdays::curjaar(db(), "01/01/2024", "31/12/2024", false);
    EXPECT_EQ(names(rows), QStringList({"anna 20240310 24", "Anna 20240310 26", "Zoë <&> 20240311 20",
                                        "Cees 20241231 23"}));
    // Two years wide, yet each player has one row, for the next birthday only. Names sort by
    // character code, which puts "anna" after "Zoë".
    rows = birthdays::curjaar(db(), "01/01/2024", "31/12/2025", true);
    EXPECT_EQ(names(rows), QStringList({"Anna 20240310 26", "Bram 20250309 26", "Cees 20241231 23",
                                        "Dirk 20250101 35", "Zoë <&> 20240311 20", "anna 20240310 24"}));
    // From that is no date: no lower bound; To that is no date: nobody; From after To: nobody.
    EXPECT_EQ(birthdays::curjaar(db(), "geen", "10/03/2024", false).size(), 2);
    EXPECT_TRUE(birthdays::curjaar(db(), "01/01/2024", "", false).isEmpty());
    EXPECT_TRUE(birthdays::curjaar(db(), "31/12/2024", "01/01/2024", false).isEmpty());
}

TEST_F(Birthdays, TheRegisterIsReadWholeAndGetsTheSelectionBack)
{
    dbf::Table& spelers = db().table("spelers");
    spelers.setFilter([](const dbf::Row& r) { return r.str("club").trimmed() == "PSV"; });
    // Four rows, as many as without any filter: neither the PSV filter already on the table nor
    // the December one passed in, which would leave only Cees, narrows the reading.
    const auto rows = birthdays::curjaar(db(), "01/01/2024", "31/12/2024", false,
                                         birthdays::filter({Selection::Month, 1, 12}));
    EXPECT_EQ(rows.size(), 4);
    // One record instead of seven: a filter is in force again after the call.
    EXPECT_EQ(spelers.count(), 1);
}

TEST_F(Birthdays, ThePageInEachDateFormatWithAndWithoutTheAge)
{
    // Both bounds count as inside the range, so a single day is enough to get one player.
    const auto rows = birthdays::curjaar(db(), "11/03/2024", "11/03/2024", false);
    ASSERT_EQ(rows.size(), 1);
    const QStringList head = {"<br><span class='kop'>Birthdays</span><br>", "<table class=\"tabel\">",
                              "<tr class=\"tabelkop\"><td>Player</td>"};
    EXPECT_EQ(birthdays::body(db(), rows, {true, true, true}),
              head + QStringList({"<td>Team</td>", "<td>Date of birth</td>", "<td>Birthday</td>", "<td>Age</td>",
                                  "</tr>", "<tr><td class=\"vl\">Zo&euml; &lt;&amp;&gt;</td>",
                                  "<td class=\"vl\">b&amp;c</td>", "<td class=\"vk\">11/03/2004</td>",
                                  "<td class=\"vk\">11/03/2024</td>", "<td class=\"vk\">20</td>", "</tr>",
                                  "</table><br>"}));
    struct Case {
        int format;
        const char* born;
        const char* next;
    } cases[] = {{datetext::kDayMonthYear, "11/03", "11/03/2024"},
                 {datetext::kYearMonthDay, "03/11", "2024/03/11"},
                 {datetext::kMonthDayYear, "03/11", "03/11/2024"}};
    for (const Case& c : cases) {
        // The rows hold dates, not text, so the same rows serve for every format. With the first
        // and last flags off, the Team and Age columns go and the date of birth loses its year.
        datetext::applyProgramFormat(db(), c.format);
        EXPECT_EQ(birthdays::body(db(), rows, {false, true, false}),
                  head + QStringList({"<td>Date of birth</td>", "<td>Birthday</td>", "</tr>",
                                      "<tr><td class=\"vl\">Zo&euml; &lt;&amp;&gt;</td>",
                                      QString("<td class=\"vk\">") + c.born + "</td>",
                                      QString("<td class=\"vk\">") + c.next + "</td>", "</tr>", "</table><br>"}))
            << c.format;
    }
}

TEST_F(Birthdays, TheWrittenPageIsReadByABrowser)
{
    const auto rows = birthdays::curjaar(db(), "01/01/2024", "31/12/2024", true);
    chooser.files = {t.tmp.filePath("Birthdays.html")};
    const QString path = birthdays::uitvoer(db(), rows, {}, 3);
    // The file name is put in small letters whatever the chooser returned, though the proposed
    // name keeps its capital.
    ASSERT_EQ(path, t.tmp.filePath("birthdays.html"));
    EXPECT_EQ(shell.opened, QStringList{path});
    EXPECT_EQ(chooser.proposals.last().section('/', -1), "Birthdays.html");
    QProcess chromium;
    chromium.start("chromium", {"--headless", "--no-sandbox", "--disable-gpu", "--dump-dom",
                                QUrl::fromLocalFile(path).toString()});
    // False when the browser can't be started as well as after two minutes, so this test needs
    // chromium on the path.
    ASSERT_TRUE(chromium.waitForFinished(120000));
    const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
    // The dump is written anew from the parsed page: &euml; comes back as the letter itself, while
    // the markup characters stay escaped.
    EXPECT_TRUE(dom.contains(QString::fromUtf8("<td class=\"vl\">Zoë &lt;&amp;&gt;</td>"))) << dom.toStdString();
    // One heading row and four players; the search text has no closing bracket because the heading
    // row carries a class.
    EXPECT_EQ(dom.count("<tr"), 5);
}
