#include "commonfixture.h"

#include "data/clubfind.h"

namespace {

class ClubFindTest : public CommonTest {};

TEST_F(ClubFindTest, TeamToClub)
{
    dbf::Table& clubs = db.table("clubs");
    const int ajax = clubs.append({{"naam", "Ajax"}});
    const int jongAjax = clubs.append({{"naam", "Jong Ajax"}});
    const int psv = clubs.append({{"naam", "PSV"}});
    const int az = clubs.append({{"naam", "AZ"}});
    const int goAhead = clubs.append({{"naam", "Go Ahead"}});
    const int eagles = clubs.append({{"naam", "Go Ahead Eagles"}});
    clubs.setOrder(QString());
    clubs.go(2);

    struct Case {
        const char* team;
        int digit;   // Shorter::EndingInDigit
        int always;  // Shorter::Always
    };
    const Case cases[] = {
        {"PSV (*)", psv, psv},                     // the correction mark is cut off
        {"  psv  (*) ", psv, psv},
        {"Ajax 2 (*)", ajax, ajax},                // cut, then the name without its last word
        {"Jong Ajax 2", jongAjax, jongAjax},       // only the last word goes
        {"AZ Alkmaar", 0, az},                     // found only without the last word
        {"AZ Alkmaar (*)", 0, az},
        {"Go Ahead Eagles", eagles, eagles},       // the whole name's club before the shorter one's
        {"GO AHEAD eagles", eagles, eagles},
        {"go ahead", goAhead, goAhead},
        {"AJAX", ajax, ajax},
        {"Ajax(*)", 0, 0},                         // no mark without its blank
        {"Ajax (*) 2", 0, 0},                      // the mark counts only at the end
        {" (*)", 0, 0},
        {"Vitesse Arnhem", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(club::find(db, c.team, club::Shorter::EndingInDigit), c.digit) << c.team;
        EXPECT_EQ(club::find(db, c.team, club::Shorter::Always), c.always) << c.team;
    }
    EXPECT_EQ(clubs.order(), QString());  // the look-up leaves the table as it stood
    EXPECT_EQ(clubs.recNo(), 2);
}

}  // namespace
