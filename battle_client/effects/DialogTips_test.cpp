/*
 * Checks that weighted picking follows the weights and returns -1 when no entry can win.
 */
#include "battle_client/effects/DialogTips.h"

#include <gtest/gtest.h>

#include "config/schema/Bubble.h"
#include "engine/Random.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

class DialogTipsTest : public Engine::Testing::EngineFixture {};

TEST_F(DialogTipsTest, WeightsDrawTheirShareAndAnEmptyGroupDrawsNothing) {
    // A fixed seed makes the draws repeat from run to run.
    Engine::Random::InitState(7);
    DialogTips tips;
    ResDef::BubbleWeightConfig light, heavy, none;
    light.RandomWeight = 1;
    heavy.RandomWeight = 3;
    none.RandomWeight = 0;
    int second = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) second += tips.GetWeightIdx({&light, &heavy}) == 1 ? 1 : 0;
    // Weight 3 of a total of 4 gives 0.75; with 4000 draws the standard deviation is about 0.007,
    // so 0.03 leaves ample room.
    EXPECT_NEAR(static_cast<double>(second) / draws, 0.75, 0.03);
    // A zero weight before a positive one is never drawn.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(tips.GetWeightIdx({&none, &light}), 1);
    EXPECT_EQ(tips.GetWeightIdx({&none, &none}), -1);
    EXPECT_EQ(tips.GetWeightIdx({}), -1);
}

}  // namespace
}  // namespace KyvGame
