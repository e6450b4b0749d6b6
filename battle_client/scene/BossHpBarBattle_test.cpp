/*
 * Runs a real local battle and checks that the boss bar agrees with the boss's state on every
 * frame. The fixture adds resources and a host widget to the battle client, and the test waits for
 * the boss, then copies its state into the bar after each step. It feeds ShowBossHpBar directly,
 * so the route through the damage events is not what is tested here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/scene/BossHpBar.h"
#include "battle_client/scene/SceneTestUtil.h"
#include "startup/resource/DResources.h"

namespace KyvGame::BattleTest {
namespace {

// The sample level's boss, fought by a player who takes every offer, with the boss bar fed from it.
class BossBarBattleTest : public BattleClientFixture {
protected:
    void Configure(Engine::EngineConfig& config) override { config.resourcesFolder = GC_AUDIO_DATA_DIR; }
    // The base comes first, as the host and its scene object need a running engine.
    void SetUp() override {
        BattleClientFixture::SetUp();
        WukGame::DResources::RegistImp(std::make_unique<WukGame::ResourcesImp>());
        host = std::make_unique<SceneTest::HostWidget>();
        ASSERT_TRUE(host->CreateBase(Engine::SceneObject::Create("BossHost")));
    }
    // In reverse order: the host and its widgets go while the resources and the engine are still
    // there.
    void TearDown() override {
        host.reset();
        WukGame::DResources::Unregist();
        BattleClientFixture::TearDown();
    }
    // Null until a battle is running and its boss has appeared, so the caller can poll it frame by
    // frame.
    static const BattleCore::ActorEntity* Boss() {
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        if (!battle || !battle->Context().actorMgr) return nullptr;
        for (const BattleCore::ActorEntity* actor : battle->Context().actorMgr->AllActors()) {
            if (BattleCore::ActorEntityHelper::IsBossMonsterActor(actor)) return actor;
        }
        return nullptr;
    }
    std::unique_ptr<SceneTest::HostWidget> host;
};

TEST_F(BossBarBattleTest, TheBarFollowsTheSampleBossAsItsFirstBarDrains) {
    // The sample level of the strong boss (three bars, which the sample heroes wear down slowly).
    ASSERT_TRUE(StartLocalBattle(10103));
    const BattleCore::ActorEntity* boss = nullptr;
    // The limit of 3000 frames makes a boss that never comes a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 3000 && !boss; ++i) {
        StepFrames(1);
        boss = Boss();
    }
    ASSERT_NE(boss, nullptr) << "the sample level brings its boss";
    auto* bar = host->CreateWidgetByType<SliderBossHpItem>(host->transform());
    ASSERT_NE(bar, nullptr);
    const uint32_t bossId = boss->ActorConfigId();
    // The id is kept, not the pointer, and looked up again after each step, because the battle may
    // have removed the actor by then.
    const uint32_t actorId = boss->ActorID;
    // Battle type 2 is not kWorldBossLogic, so this is the ordinary bar.
    bar->Init(0, 1, bossId, 2);
    int died = 0;
    bar->RegisterDieCB([&] { ++died; });
    // (bars left, layer on top) each time the boss loses a whole bar.
    std::vector<std::pair<int32_t, Engine::Image*>> seen;
    BossHpState last;
    for (int i = 0; i < 3000 && died == 0; ++i) {
        StepFrames(1);
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        const BattleCore::ActorEntity* live = battle ? battle->Context().actorMgr->GetActorByID(actorId) : nullptr;
        if (!live) break;
        const BossHpState state = BossHpState::Of(*live);
        last = state;
        bar->ShowBossHpBar(state);
        // Adds an entry only when the bar count changes, so the first one holds the layer shown at
        // the start.
        if (seen.empty() || seen.back().first != state.hpCount) seen.emplace_back(state.hpCount, bar->CurBossFill());
        EXPECT_GE(bar->TargetAmount(), 0.0f);
        EXPECT_LE(bar->TargetAmount(), 1.0f);
    }
    // Also guards the checks below, which would otherwise read a state that was never filled.
    ASSERT_FALSE(seen.empty());
    // The sample heroes wear the boss down slowly: its first bar drains, shown on layer 0.
    EXPECT_LT(last.hp, last.maxHp);
    EXPECT_FLOAT_EQ(bar->TargetAmount(), static_cast<float>(last.hp) / static_cast<float>(last.maxHp));
    EXPECT_EQ(died, last.dead && !last.canRevive ? 1 : 0);
    EXPECT_EQ(seen.front().second, bar->m_imgBossFill2) << "layer 0 first";
    for (const auto& [bars, top] : seen) {
        // The layer follows (3 - bars) % 3: 3 bars give 0 and fill 2, 2 give 1 and fill 1, 1 gives
        // 2 and fill 3.
        Engine::Image* expected = bars == 3 ? bar->m_imgBossFill2 : bars == 2 ? bar->m_imgBossFill1 : bar->m_imgBossFill3;
        if (bars >= 1 && bars <= 3) {
            EXPECT_EQ(top, expected) << bars << " bars left";
        }
    }
}

}  // namespace
}  // namespace KyvGame::BattleTest
