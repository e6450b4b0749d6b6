/*
 * Runs single buff visuals against the fixture's effect system and checks what each call leaves
 * behind. One test follows an item from its first loop through hiding and showing to its end
 * effect; the others cover a refused end effect, repeated state calls and a fade driven by stepped
 * frames.
 */
#include "battle_client/effects/BuffVisuals.h"

#include <gtest/gtest.h>

#include "battle_client/effects/EffectsTestUtil.h"
#include "config/schema/BuffRecord.h"

namespace KyvGame {
namespace {

using EffectsTest::AnchorActor;
using EffectsTest::kFxPath;
using EffectsTest::kFxPath2;

class BuffVisualsTest : public EffectsTest::EffectsFixture {};

TEST_F(BuffVisualsTest, LoopingEffectsStopAtTheFirstEmptyPathAndFollowVisibility) {
    AnchorActor actor;
    ResDef::BuffVisualConfig cfg;
    cfg.BuffVisualID = 70;
    cfg.Effect[0].Effect = kFxPath;
    cfg.Effect[0].OffsetY = 1;
    cfg.Effect[1].Effect = "";
    cfg.EndEffect.Effect = kFxPath2;
    cfg.EndEffect.DurTime = 0.5f;

    BuffVisualItem item;
    item.InitFromPool();
    item.CreateBuffVisualEffect(3, &actor, &cfg);
    ASSERT_EQ(item.EffectList().size(), 1u);
    EXPECT_EQ(Sys().GetEffectObject(item.EffectList()[0])->Type(), EffectObjectType::FollowType);

    // Hidden: the looping effect ends; shown again: a new one.
    const uint64_t first = item.EffectList()[0];
    item.SetVisible(false);
    EXPECT_TRUE(item.EffectList().empty());
    EXPECT_TRUE(Sys().GetEffectObject(first)->IsDelayDestroy());
    // Hiding twice must cost nothing: the single show that follows still gives exactly one new
    // loop.
    item.SetVisible(false);
    item.SetVisible(true);
    ASSERT_EQ(item.EffectList().size(), 1u);
    EXPECT_NE(item.EffectList()[0], first);

    // Going back to the pool ends the loop and plays the end effect, which runs out by itself.
    const size_t before = Sys().LiveCount();
    item.Destroy();
    // The count rises by one, not zero, because the stopped loop is still counted while it awaits
    // its delayed destroy and the end effect comes on top.
    EXPECT_EQ(Sys().LiveCount(), before + 1);
    EXPECT_EQ(Sys().AllEffects().back()->EffectPath(), kFxPath2);
    EXPECT_FLOAT_EQ(Sys().AllEffects().back()->DurTime(), 0.5f);
}

TEST_F(BuffVisualsTest, AnEndEffectWithoutDurationIsRefused) {
    AnchorActor actor;
    ResDef::BuffVisualConfig cfg;
    cfg.EndEffect.Effect = kFxPath2;
    cfg.EndEffect.DurTime = 0;
    BuffVisualItem item;
    item.InitFromPool();
    item.CreateBuffVisualEffect(4, &actor, &cfg);
    EXPECT_TRUE(item.EffectList().empty());
    // Nothing was looping, so a live count of 0 afterwards shows that the end effect itself was
    // not created.
    item.Destroy();
    EXPECT_EQ(Sys().LiveCount(), 0u);
}

TEST_F(BuffVisualsTest, StatesEnterAndLeaveOnceEach) {
    AnchorActor actor;
    BuffStateStunVisual stun(5, &actor);
    stun.Enter(0);
    stun.Enter(0);
    EXPECT_TRUE(stun.Running());
    stun.Leave();
    EXPECT_FALSE(stun.Running());
    stun.Leave();
    EXPECT_FALSE(stun.Running());
}

TEST_F(BuffVisualsTest, InvisibilityFadesOverItsParameterOnGameTime) {
    AnchorActor actor;
    BuffStateInvisibleVisual invisible(22, &actor);
    invisible.Enter(0.5f);
    EXPECT_FLOAT_EQ(invisible.GradientTime(), 0.5f);
    EXPECT_TRUE(invisible.Fading());
    for (int i = 0; i < 4; ++i) Step(0.1f);
    EXPECT_TRUE(invisible.Fading()) << "0.4 s of 0.5";
    // At scale 0 these five steps add nothing to the 0.4 s already run; the two later steps bring
    // it to 0.6 s, past the 0.5 s fade.
    Engine::Time::SetTimeScale(0);
    for (int i = 0; i < 5; ++i) Step(0.1f);
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(invisible.Fading()) << "game time stood still";
    for (int i = 0; i < 2; ++i) Step(0.1f);
    EXPECT_FALSE(invisible.Fading());
    invisible.Leave();
    EXPECT_TRUE(invisible.Fading()) << "fading back in";
    // Destroying in the middle of the fade back must stop the tween, not leave it running on the
    // model.
    invisible.Destroy();
    EXPECT_FALSE(invisible.Fading());
}

}  // namespace
}  // namespace KyvGame
