#include "app/BattleScreensWiring.h"

#include <gtest/gtest.h>

namespace KyvGame {
namespace {

// The player plays a battle to its end: it gives one up only once it passed its level's own time
// limit, and says so.
TEST(BattleScreensWiringTest, ABattleIsGivenUpOnlyPastItsLevelsTimeLimit) {
    struct Case {
        float time, timeLimit;
        const char* reason;
    } cases[] = {
        {45, 300, ""},
        {299.9f, 300, ""},
        {300, 300, "the battle passed its level's time limit of 300 s"},
        {900, 300, "the battle passed its level's time limit of 300 s"},
        // Without a limit the battle is played on.
        {900, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleScreensWiring::GiveUpReason(c.time, c.timeLimit), c.reason) << c.time << " of " << c.timeLimit;
}

}  // namespace
}  // namespace KyvGame
