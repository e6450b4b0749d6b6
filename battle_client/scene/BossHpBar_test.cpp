/*
 * Tests the boss bar on made-up states, without a battle. Most tests call the bar's refresh
 * methods directly; the last two set the hooks and raise actor events, so they also cover the way
 * from an event to the bar. The hooks are static and shared by all tests, so the fixture clears
 * them after each one. Expectations on fills mostly read the target, because the visible fill
 * moves only in OnUpdate.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/skill/DamageInfo.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/scene/BossHpBar.h"
#include "battle_client/scene/SceneTestUtil.h"
#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Model.h"
#include "config/schema/Monster.h"
#include "core/app/GameTime.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/codec/ResBinTestUtil.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/RectTransform.h"
#include "session/save/ClientSaveData.h"
#include "startup/resource/DResources.h"

namespace KyvGame {
namespace {

class BossBarFixture : public SceneTest::SampleDataFixture {
protected:
    void SetUp() override {
        SampleDataFixture::SetUp();
        // The bar's events are raised through the bus's senders.
        if (GameEvent::Get<IActorLogicEvent>() == nullptr) GameEvent::Init();
        host = std::make_unique<SceneTest::HostWidget>();
        ASSERT_TRUE(host->CreateBase(Engine::SceneObject::Create("BossHost")));
        bar = host->CreateWidgetByType<SliderBossHpItem>(host->transform());
        ASSERT_NE(bar, nullptr);
    }
    // The hooks often hold lambdas that refer to a test's locals, so they must not outlive it; the
    // bar, which calls them, is destroyed first.
    void TearDown() override {
        host.reset();
        BossHpHooks::GetHighestDamage = nullptr;
        BossHpHooks::ShowHighestDamage = nullptr;
        BossHpHooks::StateOf = nullptr;
        BossHpHooks::LiveActorOf = nullptr;
        SampleDataFixture::TearDown();
    }
    // The id matches the monster the tests pass to Init, and maxHp is 100, so hp reads as a
    // percentage.
    static BossHpState Boss(int32_t hp, int32_t hpCount, bool dead = false, bool canRevive = false) {
        return BossHpState{true, 2003, hp, 100, hpCount, dead, canRevive};
    }
    std::unique_ptr<SceneTest::HostWidget> host;
    SliderBossHpItem* bar = nullptr;
};

// The rotating layers stay beneath the boss's name and bar count, and the name sits beside the bar.
TEST_F(BossBarFixture, TheNameStaysAboveAndBesideTheRotatingLayers) {
    bar->Init(0, 1, 2003, 2);
    ASSERT_TRUE(bar->m_textBossName && bar->m_textBossHpCount);
    // With three bars these states bring each layer to the top once, so every order of the layers
    // is checked.
    for (const BossHpState& state : {Boss(100, 3), Boss(100, 2), Boss(100, 1)}) {
        bar->ShowBossHpBar(state);
        for (Engine::Image* layer : {bar->m_imgBossFill1, bar->m_imgBossFill2, bar->m_imgBossFill3}) {
            EXPECT_LT(layer->transform()->GetSiblingIndex(), bar->m_textBossName->transform()->GetSiblingIndex());
            EXPECT_LT(layer->transform()->GetSiblingIndex(), bar->m_textBossHpCount->transform()->GetSiblingIndex());
        }
    }
    const Engine::Rect name = Engine::Testing::WorldRectOf(bar->m_textBossName->transform());
    const Engine::Rect fill = Engine::Testing::WorldRectOf(bar->m_imgBossFill2->transform());
    // The name's lower edge may not lie below the fill's upper edge; 0.01 allows for rounding.
    EXPECT_GE(name.yMin(), fill.yMax() - 0.01f) << "the name is not drawn over the bar";
}

TEST_F(BossBarFixture, TheLayersRotateAsABossOfThreeBarsLosesThem) {
    bar->Init(0, 1, 2003, 2);
    ASSERT_TRUE(bar->IsInit());
    int died = 0;
    bar->RegisterDieCB([&] { ++died; });
    // One refresh and what the bar must look like after it. The steps build on each other, as the
    // bar remembers the previous bar count.
    struct Step {
        BossHpState state;
        Engine::Image* top;
        float others;  // fill of the two layers beneath
        float target;
        bool countShown;
    };
    // The others column lags one step behind, since it follows the previous count. It is 0 at
    // first, when no count is known, still 1 when the last bar begins, because 2 were left before,
    // and 0 one refresh later.
    const std::vector<Step> steps = {
        {Boss(100, 3), bar->m_imgBossFill2, 0, 1, true},
        {Boss(60, 3), bar->m_imgBossFill2, 1, 0.6f, true},
        {Boss(100, 2), bar->m_imgBossFill1, 1, 1, true},
        {Boss(100, 1), bar->m_imgBossFill3, 1, 1, false},
        {Boss(40, 1), bar->m_imgBossFill3, 0, 0.4f, false},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        bar->ShowBossHpBar(steps[i].state);
        EXPECT_EQ(bar->CurBossFill(), steps[i].top) << "step " << i;
        EXPECT_EQ(steps[i].top->transform()->GetSiblingIndex(), 3) << "drawn on top, step " << i;
        for (Engine::Image* layer : {bar->m_imgBossFill1, bar->m_imgBossFill2, bar->m_imgBossFill3}) {
            if (layer != steps[i].top) {
                EXPECT_FLOAT_EQ(layer->fillAmount(), steps[i].others) << "step " << i;
            }
        }
        EXPECT_FLOAT_EQ(bar->TargetAmount(), steps[i].target);
        EXPECT_EQ(bar->m_textBossHpCount->sceneObject()->activeSelf(), steps[i].countShown) << "step " << i;
    }
    // The count text is written even while it is hidden.
    EXPECT_EQ(bar->m_textBossHpCount->text(), "x1");
    // Both states would end the bar if accepted: the first has a foreign id, the second is not a
    // boss.
    bar->ShowBossHpBar(BossHpState{true, 9999, 0, 100, 1, true, false});
    bar->ShowBossHpBar(BossHpState{false, 2003, 0, 100, 1, true, false});
    EXPECT_EQ(died, 0) << "other actors and non-bosses are ignored";
    bar->ShowBossHpBar(Boss(0, 1, true, true));
    EXPECT_EQ(died, 0) << "a boss that can revive keeps its bar";
    bar->ShowBossHpBar(Boss(0, 1, true, false));
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(bar->IsDie);
    // With the flag cleared, the widget can be set up again by another Init.
    EXPECT_FALSE(bar->IsInit());
    EXPECT_FALSE(bar->Visible());
}

// A boss whose model has no config shows neither its name nor its head, and its bars count from 0.
TEST_F(BossBarFixture, ABossWithoutAModelConfigLeavesTheNameHeadAndBarCountAsTheyWere) {
    // The row belongs to the loaded config that other code reads too, so it is changed only for
    // the Init call and put back right after, before any check can fail.
    auto* row = const_cast<ResDef::MonsterCfg*>(MonsterConfigMgr::Instance().GetMonsterCfg(2003));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(ModelConfigMgr::Instance().GetModelCfg(987654), nullptr);
    const uint32_t model = row->ModelID;
    row->ModelID = 987654;
    const std::string nameBefore = bar->m_textBossName->text();
    bar->Init(0, 1, 2003, 2);
    row->ModelID = model;
    EXPECT_EQ(bar->m_textBossName->text(), nameBefore);
    bar->ShowBossHpBar(Boss(100, 2));
    // The remainder is -2, neither 1 nor 2, so the layer falls back to fill 2.
    EXPECT_EQ(bar->TargetBossHpCount(), (0 - 2) % 3) << "the maximum bar count is still 0";
    EXPECT_EQ(bar->CurBossFill(), bar->m_imgBossFill2);
}

TEST_F(BossBarFixture, TheDrainingLayerCoversFourFortyFifthsOfTheGapPerFrame) {
    bar->Init(0, 1, 2003, 2);
    bar->ShowBossHpBar(Boss(100, 3));
    // A refresh sets only the target of the top layer, so the starting fill is set by hand.
    bar->CurBossFill()->SetFillAmount(1);
    bar->ShowBossHpBar(Boss(55, 3));
    GameTime::deltaTime = 1.0f / 45.0f;
    bar->OnUpdate();
    // The gap is 1 - 0.55 = 0.45, and 4/45 of it is 0.04, so the fill drops to 0.96.
    EXPECT_NEAR(bar->CurBossFill()->fillAmount(), 1.0f - 0.45f * 4.0f / 45.0f, 1e-6f);
    // One second at speed 4 would be four times the gap; the clamp makes the fill land on the
    // target.
    GameTime::deltaTime = 1.0f;
    bar->OnUpdate();
    EXPECT_FLOAT_EQ(bar->CurBossFill()->fillAmount(), 0.55f) << "the step is clamped to the whole gap";
    // The frame time is static, so it is reset for the tests that follow.
    GameTime::deltaTime = 0;
}

TEST_F(BossBarFixture, AWorldBossLevelWithoutMilestonesCountsDamageButNoBoxes) {
    // The record lies above the 300 dealt below, so the finish goes straight to the settlement.
    BossHpHooks::GetHighestDamage = [] { return uint64_t{5000}; };
    bar->Init(0, 1, 2003, SliderBossHpItem::kWorldBossLogic);
    EXPECT_TRUE(bar->FullBootyFlag()) << "no world-boss config for the level";
    EXPECT_TRUE(bar->m_goWorldBossBooty->activeSelf());
    EXPECT_FALSE(bar->m_textBossHpCount->sceneObject()->activeSelf());
    bar->ShowWorldBossHpBar(Boss(90, 1), 300);
    // The three calls from here on must add nothing: a negative damage, no damage at all and
    // another actor's id.
    bar->ShowWorldBossHpBar(Boss(80, 1), -5);
    bar->ShowWorldBossHpBar(Boss(80, 1), std::nullopt);
    bar->ShowWorldBossHpBar(BossHpState{true, 1, 0, 100, 1, false, false}, 700);
    EXPECT_EQ(bar->CumuDamage(), 300u);
    EXPECT_EQ(bar->m_textWorldBossDamage->text(), "300");
    EXPECT_EQ(bar->BoxCnt(), 0);
    bar->OnWorldBossAddBuff();
    bar->OnWorldBossAddBuff();
    EXPECT_EQ(bar->m_textBuffStack->text(), "x2");
    bar->PrecessFinishWorldBoss();
    EXPECT_EQ(bar->BoxCopies(), 0u) << "settled with no boxes";
}

TEST_F(BossBarFixture, OnlyADamageAboveTheStoredHighestOpensTheNewRecordPopup) {
    std::vector<uint64_t> shown;
    int created = 0;
    BossHpHooks::ShowHighestDamage = [&shown, &created](uint64_t damage, std::function<void()> onCreated) {
        shown.push_back(damage);
        // The window is made: the bar plays its sound then.
        if (onCreated) {
            onCreated();
            ++created;
        }
        return true;
    };
    bar->Init(0, 1, 2003, SliderBossHpItem::kWorldBossLogic);
    bar->ShowWorldBossHpBar(Boss(90, 1), 300);
    // The damage stays at 300 for both rounds. Against 300 the bar settles without the popup,
    // against 299 it opens it, so exactly one call is recorded.
    for (uint64_t best : {uint64_t{300}, uint64_t{299}}) {
        BossHpHooks::GetHighestDamage = [best] { return best; };
        bar->PrecessFinishWorldBoss();
    }
    EXPECT_EQ(shown, std::vector<uint64_t>{300}) << "an equal damage is no new record";
    EXPECT_EQ(created, 1);
}

// The bar follows the boss through the actor events: damage to the boss (not to others) and its revival.
TEST_F(BossBarFixture, TheBossesDamageAndRevivalEventsRefreshItsBar) {
    // Only the addresses matter: the bar hands the pointer on to StateOf, which uses it as a map
    // key, so no real actor is needed.
    int bossToken = 0, heroToken = 0;
    auto* boss = reinterpret_cast<GameActor*>(&bossToken);
    auto* hero = reinterpret_cast<GameActor*>(&heroToken);
    std::map<const GameActor*, BossHpState> states = {{boss, Boss(60, 3)}, {hero, BossHpState{false, 1001, 10, 100, 1, false, false}}};
    BossHpHooks::StateOf = [&states](const GameActor* actor) -> std::optional<BossHpState> {
        auto it = states.find(actor);
        return it == states.end() ? std::nullopt : std::optional<BossHpState>(it->second);
    };
    // Lets Init find the boss, so the 60 of 100 HP are shown before any event.
    BossHpHooks::LiveActorOf = [boss](uint32_t configId) { return configId == 2003 ? boss : nullptr; };
    bar->Init(0, 1, 2003, 2);
    EXPECT_FLOAT_EQ(bar->TargetAmount(), 0.6f) << "Init shows the live boss at once";
    int died = 0;
    bar->RegisterDieCB([&] { ++died; });
    IActorLogicEvent* events = GameEvent::Get<IActorLogicEvent>();
    ASSERT_NE(events, nullptr);
    BattleCore::DamageInfo hit;
    hit.damage = 30;
    // The state is changed before the event, because the ordinary bar reads the new HP from
    // StateOf and not from the hit.
    states[boss] = Boss(30, 3);
    events->OnActorDamage(hero, &hit);
    EXPECT_FLOAT_EQ(bar->TargetAmount(), 0.6f) << "a hit on another actor changes nothing";
    events->OnActorDamage(boss, &hit);
    EXPECT_FLOAT_EQ(bar->TargetAmount(), 0.3f);
    // HP 0 and dead, but able to revive: the target falls to 0 and the bar stays for the revival
    // below.
    states[boss] = Boss(0, 1, true, true);
    events->OnActorDamage(boss, &hit);
    EXPECT_EQ(died, 0) << "a boss that can revive keeps its bar";
    EXPECT_FLOAT_EQ(bar->TargetAmount(), 0.0f);
    states[boss] = Boss(100, 1);
    // The hero's revival is dropped by its config id, so the target stays at 0 until the boss's
    // own event.
    events->OnActorRevival(hero);
    EXPECT_FLOAT_EQ(bar->TargetAmount(), 0.0f);
    events->OnActorRevival(boss);
    EXPECT_FLOAT_EQ(bar->TargetAmount(), 1.0f) << "the revival refreshes the bar";
}

TEST_F(BossBarFixture, AWorldBossCountsTheDamageItsEventsCarry) {
    int bossToken = 0;
    auto* boss = reinterpret_cast<GameActor*>(&bossToken);
    BossHpHooks::StateOf = [boss](const GameActor* actor) -> std::optional<BossHpState> {
        // The HP stays at 90 for the whole test, so the total can only come from the damage in the
        // events.
        return actor == boss ? std::optional<BossHpState>(BossHpState{true, 2003, 90, 100, 1, false, false}) : std::nullopt;
    };
    BossHpHooks::LiveActorOf = [boss](uint32_t) { return boss; };
    bar->Init(0, 1, 2003, SliderBossHpItem::kWorldBossLogic);
    EXPECT_EQ(bar->CumuDamage(), 0u) << "the refresh at Init carries no damage";
    BattleCore::DamageInfo hit;
    hit.damage = 250;
    GameEvent::Get<IActorLogicEvent>()->OnActorDamage(boss, &hit);
    // The same hit again: the amounts add up, 250 + 250 = 500.
    GameEvent::Get<IActorLogicEvent>()->OnActorDamage(boss, &hit);
    EXPECT_EQ(bar->CumuDamage(), 500u);
    EXPECT_EQ(bar->m_textWorldBossDamage->text(), "500");
}

}  // namespace
}  // namespace KyvGame
