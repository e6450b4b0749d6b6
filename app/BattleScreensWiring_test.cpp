#include "app/BattleScreensWiring.h"

#include <gtest/gtest.h>

#include <cmath>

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

// The player holds its finger where the monster stands; a monster at the field's origin, where a touch
// takes the captain's aim away, is aimed at a little past it on the captain's line.
TEST(BattleScreensWiringTest, TheAimIsNeverTheFieldsOrigin) {
    using Point = BattleScreensWiring::FieldPoint;
    const Point at = BattleScreensWiring::AimPoint({0, -4}, {1.5f, 2});
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    EXPECT_FLOAT_EQ(at.z, 2);
    const Point past = BattleScreensWiring::AimPoint({0, -4}, {0, 0});
    EXPECT_FLOAT_EQ(past.x, 0);
    EXPECT_FLOAT_EQ(past.z, 0.5f);
    const Point beside = BattleScreensWiring::AimPoint({-3, 0}, {0.01f, 0});
    EXPECT_NEAR(beside.x, 0.51f, 1e-4);
    EXPECT_FLOAT_EQ(beside.z, 0);
    // A captain standing at the origin itself still aims away from it.
    const Point self = BattleScreensWiring::AimPoint({0, 0}, {0, 0});
    EXPECT_GT(std::fabs(self.x) + std::fabs(self.z), 0.1f);
}

}  // namespace
}  // namespace KyvGame
