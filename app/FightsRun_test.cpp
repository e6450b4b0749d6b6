#include "app/FightsRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KyvGame {
namespace {

using Mark = FightsRun::LevelMark;

// A start the window hides is skipped with what the role's levels tell of it, never with a guess.
TEST(FightsRunTest, AHiddenStartIsSkippedWithWhatTheLevelsTell) {
    struct Case {
        const char* name;
        std::vector<Mark> levels;
        bool sweep;
        std::string reason;
    } cases[] = {
        {"a new role's sweep", {{false, true}, {false, false}}, true, "no level of its tab was passed yet"},
        // A passed level shows its sweep: hidden all the same, the levels do not say why.
        {"a sweep with a level passed", {{true, true}, {false, true}}, true, ""},
        {"every level passed or locked", {{true, true}, {true, true}, {false, false}}, false, "each level of its tab is passed (2) or locked (1)"},
        {"a level open to fight", {{true, true}, {false, true}}, false, ""},
        {"the tab's levels not shown yet", {}, false, ""},
        {"the tab's levels not shown yet, for a sweep", {}, true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FightsRun::ResStartHidden(c.levels, c.sweep), c.reason) << c.name;
    EXPECT_EQ(FightsRun::HiddenStart("ResLevelUI", "no level of its tab was passed yet"),
              "its start in ResLevelUI is hidden: no level of its tab was passed yet");
    EXPECT_EQ(FightsRun::HiddenStart("WorldBossUI", ""), "its start in WorldBossUI is hidden, reason unknown");
}

// A fight the player gave up from the pause window ends lost on the server: the run says it was given up.
TEST(FightsRunTest, AFightTheyGaveUpIsSaidToBeGivenUpNotLost) {
    EXPECT_STREQ(FightsRun::Outcome(true, false), "won");
    EXPECT_STREQ(FightsRun::Outcome(false, false), "lost");
    EXPECT_STREQ(FightsRun::Outcome(false, true), "given up");
    // A battle won in the frames the confirmation took is won.
    EXPECT_STREQ(FightsRun::Outcome(true, true), "won");
}

// The summary counts each end apart: a fight given up is not one lost as played.
TEST(FightsRunTest, TheSummaryCountsWonLostAndGivenUpApart) {
    FightsRun::Tally tally;
    tally.won = 3;
    tally.lost = 2;
    tally.givenUp = 1;
    tally.checked = 6;
    EXPECT_EQ(FightsRun::Summary(tally), "3 won, 2 lost, 1 given up, 6 checked by replay, 0 refused");
    EXPECT_EQ(FightsRun::Summary({}), "0 won, 0 lost, 0 given up, 0 checked by replay, 0 refused");
}

}  // namespace
}  // namespace KyvGame
