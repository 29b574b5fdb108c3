// The chart series' colours from their teams' clubs.
#include "clubsfixture.h"

#include "clubs/clubcolours.h"

using namespace clubstest;

namespace {
// Marks a colour a club doesn't have. It belongs to the register's input; a series left without a
// colour is -1 in the result.
constexpr int X = clubregister::kNoColour;
// Red sits in the lowest byte and blue in the highest: 65280 is 255 * 256. Black is 0, so zero is
// a real colour and can't stand for none.
constexpr int Red = 255, Blue = 16711680, White = 16777215, Green = 65280, Black = 0;
}  // namespace

TEST_F(ClubsTest, SeriesColoursFollowTheTableOfRules)
{
    club("Feyenoord", Red, White, Black);
    club("Ajax", Red, White, X);
    club("Twente", Red, Green, Blue);
    club("PSV", Red, Green, Blue);
    club("Vitesse", X, Green, Blue);  // no first colour: none at all
    club("Go Ahead", Blue, X, X);
    club("Heracles", Red, X, Green);
    club("Sparta", Green, Red, Blue);

    // Each series takes its club's first colour not yet used. Feyenoord, Twente, PSV: Red; then
    // Red is taken, so Green; then Red and Green are both taken, so Blue. Series 3 compares its
    // second colour with series 2 only, which is why Sparta may end on Red.
    struct Case {
        const char* what;
        std::array<QString, 3> teams;
        clubcolours::Colours expected;
    } cases[] = {
        {"one club for series 1 and 2", {"Ajax", "Ajax", ""}, {Red, White, -1}},
        {"one club without a second colour", {"Heracles", "Heracles", ""}, {Red, -1, -1}},
        {"team without its last word", {"Go Ahead Eagles", "", ""}, {Blue, -1, -1}},
        {"name of one word finds nothing more", {"Onbekend", "Ajax", ""}, {-1, Red, -1}},
        {"no first colour", {"Vitesse", "Ajax", ""}, {-1, Red, -1}},
        {"three equal first colours", {"Feyenoord", "Ajax", "Twente"}, {Red, White, Green}},
        {"third's second equals second's", {"Feyenoord", "Twente", "PSV"}, {Red, Green, Blue}},
        {"third's second taken though equal to the first", {"Ajax", "Twente", "Sparta"}, {Red, Green, Red}},
        {"third's second equals second's, no third", {"Feyenoord", "Ajax", "Ajax"}, {Red, White, -1}},
        {"series 3 by shortened name with a free first colour", {"Ajax", "Ajax", "Go Ahead 2"}, {Red, White, Blue}},
        {"no teams at all", {"", "", ""}, {-1, -1, -1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(haalclubs(db(), c.teams), c.expected) << c.what;

    // A second call with no teams starts again from -1.
    EXPECT_EQ(haalclubs(db(), {"Ajax", "Twente", "PSV"}), (clubcolours::Colours{Red, Green, Blue}));
    EXPECT_EQ(haalclubs(db(), {"", "", ""}), (clubcolours::Colours{-1, -1, -1}));
}
