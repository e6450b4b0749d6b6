// The sample level played headless with the effects attached.
#include <gtest/gtest.h>

#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/effects/ActorVisuals.h"
#include "battle_client/effects/BuffVisuals.h"
#include "battle_client/effects/BulletVisuals.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/effects/HitReactions.h"
#include "battle_client/effects/SkillVisuals.h"

namespace KyvGame::ActorsTest {
namespace {

class EffectsBattleTest : public ActorsBattleFixture {
protected:
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        EffectSys::Instance().ResetForTests();
        EffectSys::Instance().OnInit();
        DropItemMgr::Instance().ResetForTests();
        BulletVisualFactory::Instance().Clear();
        DropItemMgr::Instance().SetGoldParams(0.2f, 10);
        ActorVisuals::InstallBattleClientHooks();
    }
    void TearDown() override {
        BulletVisualFactory::Instance().Clear();
        DropItemMgr::Instance().ResetForTests();
        EffectSys::Instance().ResetForTests();
        ActorsBattleFixture::TearDown();
    }
    void Frame(float dt = 1.0f / 30.0f) override {
        ActorsBattleFixture::Frame(dt);
        DropItemMgr::Instance().OnUpdate();
        EffectSys::Instance().OnLateUpdate();
    }
};

TEST_F(EffectsBattleTest, TheSampleLevelShowsItsEffectsAndLeavesNoneAlive) {
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    size_t peak = 0;
    bool castSeen = false, impactSeen = false;
    for (int frames = 0; frames < 6000 && !battle->HasBattleProcessFinish(); ++frames) {
        Frame();
        peak = std::max(peak, EffectSys::Instance().LiveCount());
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            auto* caster = actor->GetCmpt<SkillCasterVisualCmpt>();
            ASSERT_NE(caster, nullptr);
            castSeen |= caster->RunningCount() > 0;
            ASSERT_NE(actor->GetCmpt<SkillImpactCmptVisual>(), nullptr);
            EXPECT_EQ(actor->BuffVisual, actor->GetCmpt<BuffVisualCmpt>());
            impactSeen |= actor->GetCmpt<SkillImpactCmptVisual>()->IsFlashing();
        }
    }
    ASSERT_TRUE(battle->HasBattleProcessFinish());
    const EffectSys::Stats& stats = EffectSys::Instance().GetStats();
    EXPECT_TRUE(castSeen) << "casts open play records";
    EXPECT_GT(stats.created, 0u);
    EXPECT_GT(stats.createdByKind[static_cast<size_t>(EffectNumLimitType::HitEffect)], 0u) << "hits show";
    EXPECT_GT(stats.createdByKind[static_cast<size_t>(EffectNumLimitType::DeadEffect)], 0u) << "souls leave";
    EXPECT_GT(BulletVisualFactory::Instance().CreatedCount(), 0u) << "bullets and chains are drawn";
    EXPECT_GT(stats.released, 0u);
    EXPECT_GT(stats.anchorReuses, 0u) << "anchors come back from their pool";
    EXPECT_GT(peak, 0u);
    EXPECT_GT(DropItemMgr::Instance().CreatedCount(), 0u) << "monsters drop";
    (void)impactSeen;

    BattleCoreSys::Instance().DestroyBattle();
    EffectSys::Instance().ClearDurEffect(false);
    Frame();
    Frame();
    EXPECT_EQ(EffectSys::Instance().LiveCount(), 0u) << "no effect outlives the battle";
    EXPECT_EQ(DropItemMgr::Instance().LiveVisualCount(), 0u);
    EXPECT_EQ(BulletVisualFactory::Instance().LiveCount(), 0u);
    for (int k = 0; k < static_cast<int>(EffectNumLimitType::MaxEnumCnt); ++k)
        EXPECT_EQ(EffectSys::Instance().NumLimitCtrl.GetCnt(static_cast<EffectNumLimitType>(k)), 0) << k;
}

}  // namespace
}  // namespace KyvGame::ActorsTest
