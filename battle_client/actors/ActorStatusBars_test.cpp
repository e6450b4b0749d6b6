/*
 * Runs real sample battles and checks what actors show in them: energy, heal, shield and
 * long-press effects, the highlight flash, the damage beam, stacked HP bars and the grow-in of a
 * new model. HeroEffectsTest puts recorders in place of the effect hooks, so its tests compare
 * paths and ids instead of pictures. Events are sent to the hero by hand, and time moves on either
 * through Frame or by writing GameTime::time directly. Loads finish only over later frames, which
 * is why several tests pump frames before they look at a result.
 */
#include "battle_client/actors/ActorStatusBars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/LogTestSinks.h"
#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle/actor/ActorDefine.h"
#include "engine/Time.h"
#include "battle_client/session/LevelLogicVisual.h"
#include "battle_client/session/BattleSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/schema/EffectFont.h"
#include "config/schema/Model.h"
#include "core/app/GameTime.h"
#include "engine/Material.h"
#include "engine/media/Renderer.h"

namespace KyvGame::ActorsTest {
namespace {

using BattleCore::EntityVisualEvent;

// Starts a battle with one hero and then swaps the effect hooks for recorders. As the hooks are
// set after the start, the lists leave out effects asked for while the battle was starting.
class HeroEffectsTest : public ActorsBattleFixture {
protected:
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        hero = StartWithHero(true);
        ASSERT_NE(hero, nullptr);
        BattleClientHooks::CreateWorldPosEffect = [this](const WorldEffectParam& p) {
            effects.push_back(p.path);
            // The id is the list's size after the push, so ids run 1, 2, 3 and never take the
            // value 0, which stands for no effect.
            return static_cast<uint64_t>(effects.size());
        };
        BattleClientHooks::DestroyEffect = [this](uint64_t id, bool) { destroyed.push_back(id); };
        BattleClientHooks::DestroyEffectObject = [this](uint64_t id) { dropped.push_back(id); };
    }
    // The simulation's change event with its parameter readable while it is delivered.
    void Change(EntityVisualEvent id, int32_t value, bool zeroCanShow) {
        BattleCore::HpShieldChangeData data;
        data.ChangeValue = value;
        data.ZeroCanShowEff = zeroCanShow;
        // The event carries the address of a local object, so the handlers must run between Begin
        // and End, and the dispatch must end before this function returns.
        hero->BindEntity->EventParam().BeginDispatchEvent(static_cast<int32_t>(id), &data);
        hero->OnEntityEvent(static_cast<int32_t>(id));
        hero->BindEntity->EventParam().EndDispatchEvent();
    }
    GameActor* hero = nullptr;
    std::vector<std::string> effects;
    std::vector<uint64_t> destroyed;  // effects left to their lingering end
    std::vector<uint64_t> dropped;    // pictures dropped at once
};

// A hero attack drops the energy effect the actor shows, and a new one waits more than half a second.
TEST_F(HeroEffectsTest, AHeroAttackDropsTheEnergyEffectAndRefusesANewOneForHalfASecond) {
    ActorDisplayCmpt* display = hero->Display();
    ASSERT_NE(display, nullptr);
    // No real effect is made here. The 7 only has to come back in the dropped list, which shows
    // that the cached id was the one removed.
    display->SetEnergyEffectIDCache(7);
    GameTime::time = 100.0f;
    hero->OnEntityEvent(static_cast<int32_t>(EntityVisualEvent::LEVEL_HERO_ATTACK));
    EXPECT_EQ(dropped, std::vector<uint64_t>{7});
    EXPECT_TRUE(destroyed.empty()) << "the charge does not linger";
    EXPECT_EQ(display->EnergyEffectIDCache(), 0u);
    // 100.25, 100.5 and 100.5625 have exact float values, so the differences from 100 are exactly
    // 0.25, 0.5 and 0.0625 more than 0.5. The limit is thus tested without rounding: 0.5 is
    // refused and 0.5625 is accepted.
    GameTime::time = 100.25f;
    EXPECT_FALSE(display->CanCreateEnergyEffect());
    GameTime::time = 100.5f;
    EXPECT_FALSE(display->CanCreateEnergyEffect()) << "half a second exactly is still too soon";
    GameTime::time = 100.5625f;
    EXPECT_TRUE(display->CanCreateEnergyEffect());
    // The first attack cleared the cached id to 0, so this one has nothing to drop and the list
    // keeps its single entry.
    hero->OnEntityEvent(static_cast<int32_t>(EntityVisualEvent::LEVEL_HERO_ATTACK));
    EXPECT_EQ(dropped.size(), 1u) << "nothing cached, nothing destroyed";
}

// An actor that leaves the map hides its display root; its binder keeps following the entity.
TEST_F(HeroEffectsTest, LeavingTheMapHidesTheDisplayRootButTheBinderStillFollows) {
    ActorDisplayCmpt* display = hero->Display();
    ASSERT_TRUE(display->BodyGo()->activeSelf());
    hero->OnEntityEvent(static_cast<int32_t>(EntityVisualEvent::ACTOR_LEAVE_MAP));
    EXPECT_FALSE(hero->Visible());
    EXPECT_FALSE(display->BodyGo()->activeSelf());
    // The entity moves after its actor was hidden, and the transform event is then sent by hand to
    // tell the actor about it.
    hero->BindEntity->SetPosition(hero->BindEntity->Position() + BattleCore::TSVector(2, 0, 0));
    hero->OnEntityEvent(static_cast<int32_t>(EntityVisualEvent::BASE_TRANSFROM_CHANGE));
    EXPECT_TRUE(display->Binder().m_inPool) << "the binder glides after the moved entity";
}

// The long-press effect ends with its duration: the config's destroy delay is not passed on.
TEST_F(HeroEffectsTest, TheLongPressEffectEndsWithoutTheConfigsDestroyDelay) {
    std::vector<WorldEffectParam> shown;
    // Replaces the fixture's recorder because this test needs the whole parameter and not just the
    // path. Ids start at 41, so the id expected in the destroyed list at the end can only come
    // from this hook.
    BattleClientHooks::CreateWorldPosEffect = [&shown](const WorldEffectParam& p) {
        shown.push_back(p);
        return static_cast<uint64_t>(40 + shown.size());
    };
    ActorModelWidget* widget = hero->Display()->ModelGo();
    ASSERT_NE(widget, nullptr);
    const ResDef::CommonEffectConfig* cfg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(5);
    ASSERT_NE(cfg, nullptr);
    // The sample row must have a delay above zero. With a zero delay in the config, the check for
    // delayDestroy 0 would pass whether or not the delay was handed on.
    ASSERT_GT(cfg->DelayDestroyTime, 0) << "the sample row lingers elsewhere";
    widget->DisplayLongClickEffect(true);
    widget->DisplayLongClickEffect(true);
    ASSERT_EQ(shown.size(), 1u) << "one effect while it shows";
    EXPECT_EQ(shown[0].path, cfg->EffectPath);
    EXPECT_FLOAT_EQ(shown[0].delayDestroy, 0);
    EXPECT_FLOAT_EQ(shown[0].showDelay, 0);
    EXPECT_FLOAT_EQ(shown[0].duration, cfg->DurTime);
    EXPECT_FLOAT_EQ(shown[0].scale, cfg->Scale);
    EXPECT_EQ(shown[0].position, widget->ModeObject()->transform()->position());
    widget->DisplayLongClickEffect(false);
    EXPECT_EQ(destroyed, std::vector<uint64_t>{41});
}

// The highlight flash decays by the given fraction from 0.1 up and is left alone below it.
TEST_F(HeroEffectsTest, TheHighlightDecaysByItsPhaseFromATenthUp) {
    ActorDisplayCmpt* display = hero->Display();
    auto* renderer = display->ModelGo()->ModeObject()->GetComponent<Engine::Renderer>();
    ASSERT_NE(renderer, nullptr) << "a skeleton model";
    // Reads the value back from the renderer's property block, so the test sees what the shader
    // would be given and not a copy kept by the widget.
    auto value = [renderer] {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetFloat(Engine::Shader::PropertyToID(ActorModelWidget::kHighlightVal));
    };
    struct Case {
        float start, phase, after;
    };
    // The new value is start * (1 - phase), with the phase held between 0 and 1. 1.0 at 0.5 gives
    // 0.5, and 0.1 at 0.5 gives 0.05, as 0.1 itself still decays. Phase 2 ends at 0 and not at -1,
    // and phase -1 leaves 1.0 instead of raising it to 2.
    for (const Case& c : {Case{1.0f, 0.5f, 0.5f}, Case{0.09f, 0.5f, 0.09f}, Case{0.1f, 0.5f, 0.05f}, Case{1.0f, 2.0f, 0.0f},
                          Case{1.0f, -1.0f, 1.0f}}) {
        // Sets the start value anew for each case, so no case depends on what the one before left
        // behind.
        display->EnableHighLight(Engine::Color(255, 255, 255, 255), c.start);
        display->UpdateHighLight(c.phase);
        EXPECT_FLOAT_EQ(value(), c.after) << c.start << " at phase " << c.phase;
    }
    display->DisableHighLight();
    EXPECT_FLOAT_EQ(value(), 0);
}

// The steps run in order on one hero, and each depends on the time of the last effect shown. A
// refused event does not use up the spacing: the zero heal of the first step shows nothing, and
// the allowed one right after it still appears.
TEST_F(HeroEffectsTest, HealAndShieldEffectsShareOneSpacingAndAZeroHealShowsOnlyWhenAllowed) {
    struct Step {
        EntityVisualEvent event;
        int32_t value;
        bool zeroCanShow;
        float waitBefore;
        const char* shown;
    };
    // After the heal of the second step, the shield gain at 0.3 s is refused and the one at 0.55 s
    // is shown, so the refusal did not restart the wait. The loss of 3 shows nothing although 0.6
    // s have passed and zero is allowed, and the gain of 1 straight after it does.
    const Step steps[] = {
        {EntityVisualEvent::ACTOR_HP_CHANGE, 0, false, 0.6f, nullptr},
        {EntityVisualEvent::ACTOR_HP_CHANGE, 0, true, 0, "Effect/battle/eff_addhp"},
        {EntityVisualEvent::ACTOR_SHIELD_CHANGE, 5, false, 0.3f, nullptr},
        {EntityVisualEvent::ACTOR_SHIELD_CHANGE, 5, false, 0.25f, "Effect/battle/eff_addshield"},
        {EntityVisualEvent::ACTOR_HP_CHANGE, -3, true, 0.6f, nullptr},
        {EntityVisualEvent::ACTOR_HP_CHANGE, 1, false, 0, "Effect/battle/eff_addhp"},
    };
    for (const Step& s : steps) {
        // Summing 0.05f is not exact. The small margin stops a total just under the goal from
        // adding one more frame, so 0.3 s takes six frames and 0.25 s takes five.
        for (float t = 0; t < s.waitBefore - 1e-4f; t += 0.05f) Frame(0.05f);
        const size_t before = effects.size();
        Change(s.event, s.value, s.zeroCanShow);
        if (s.shown) {
            // Has to be an ASSERT, since back() on an empty list is undefined.
            ASSERT_EQ(effects.size(), before + 1) << s.shown;
            EXPECT_EQ(effects.back(), s.shown);
        } else {
            EXPECT_EQ(effects.size(), before) << static_cast<int>(s.event) << " " << s.value;
        }
    }
    auto* cmpt = hero->GetCmpt<ActorNormalEffectDisplayCmpt>();
    ASSERT_NE(cmpt, nullptr);
    EXPECT_EQ(cmpt->EffectIds().size(), 3u);
    hero->RemoveCmpt<ActorNormalEffectDisplayCmpt>();
    // At least three, one for each shown step, because the same hook may also be told of other
    // effects that end.
    EXPECT_GE(destroyed.size(), 3u) << "the effects end with the component";
}

TEST_F(HeroEffectsTest, DestroyingABeamBeforeItsLoadArrivesCancelsTheLoad) {
    // The loader names each load that arrives after its operation was cancelled.
    uint32_t level = 0;
    // Rebuilds the current level by asking for the bits 1, 2, 4, 8 and 16 one at a time, so that
    // it can be put back once both cancel checks are done.
    for (uint32_t bit = 1; bit <= 16; bit <<= 1) level |= WukGame::BLogger::IsSetLevel(bit) ? bit : 0;
    KyvGame::testing::RecordingBLogSink* loaderLog = KyvGame::testing::InstallBLogSink();
    WukGame::BLogger::SetLevel(level | 2);
    const auto cancelled = [loaderLog] {
        int n = 0;
        // Adds 1 for each recorded message that contains the text. The log is not cleared between
        // the two checks, so the count is a running total: 1 after the first link and 2 after the
        // second.
        for (const auto& e : loaderLog->events) n += e.Message.find("curr operation is cancel: Model/ActorBuffDamageLink") != std::string::npos;
        return n;
    };
    ActorBuffDamageLink link;
    link.Init(BattleCore::TSVector(BattleCore::FP(0), BattleCore::FP(0), BattleCore::FP(10)), hero->ModelTrans());
    // If the object were already here, Destroy would remove a finished beam and the cancel path
    // would not be tested.
    ASSERT_EQ(link.Go(), nullptr) << "the load is still on its way";
    link.Destroy();
    // Gives the load several frames in which it could arrive, so that finding nothing afterwards
    // means something.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(link.Go(), nullptr);
    EXPECT_EQ(hero->ModelTrans()->Find("ActorBuffDamageLink"), nullptr) << "nothing arrives";
    EXPECT_EQ(cancelled(), 1);
    // A link that goes away with its load pending is not answered either.
    auto gone = std::make_unique<ActorBuffDamageLink>();
    gone->Init(BattleCore::TSVector(BattleCore::FP(0), BattleCore::FP(0), BattleCore::FP(10)), hero->ModelTrans());
    // Here the destructor has to cancel the load, as Destroy is not called. The unique_ptr lets
    // the test choose the moment.
    gone.reset();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(hero->ModelTrans()->Find("ActorBuffDamageLink"), nullptr);
    EXPECT_EQ(cancelled(), 2);
    WukGame::BLogger::SetLevel(level);
    // The same link is used again after its Destroy, so a cancelled load must not keep it from
    // loading a second time.
    link.Init(BattleCore::TSVector(BattleCore::FP(0), BattleCore::FP(0), BattleCore::FP(10)), hero->ModelTrans());
    for (int i = 0; i < 5 && !link.Go(); ++i) Frame();
    ASSERT_NE(link.Go(), nullptr);
    const float length = Engine::Vector3::Distance(link.Go()->transform()->position(), Engine::Vector3(0, 0, 10));
    // The z scale is a fifth of the distance from the beam's start to its target: a beam 10 units
    // long would have a z scale of 2.
    EXPECT_NEAR(link.Go()->transform()->localScale().z, length * 0.2f, 1e-3);
}

}  // namespace
}  // namespace KyvGame::ActorsTest

namespace KyvGame::ActorsTest {
namespace {

class StackedHpBarTest : public ActorsBattleFixture {};

TEST_F(StackedHpBarTest, EachLostBarHandsItsColourToTheFillAndTheCountFollows) {
    ASSERT_TRUE(StartLocalBattle(10103));
    GameActor* boss = nullptr;
    // The boss appears only as the level runs on, so frames are pumped until an actor with config
    // id 2003 exists, 3000 at most.
    for (int i = 0; i < 3000 && !boss; ++i) {
        Frame();
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            if (actor->GetActorConfigId() == 2003) boss = actor;
        }
    }
    ASSERT_NE(boss, nullptr) << "the strong sample level's boss has three bars";
    // With the battle paused, the bar count changes only through the SetHpCount calls below.
    BattleCoreSys::Instance().PauseBattleForGuide();
    BattleCore::ActorData* data = boss->BindEntity->ActorDataCmpt();
    // Must come before AddCmpt, because the text is expected to read "X3" as soon as the component
    // is added, before any further frame.
    data->SetHpCount(3);
    HpBar* bar = boss->AddCmpt<HpBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->CountText(), nullptr);
    EXPECT_EQ(bar->CountText()->text(), "X3");
    EXPECT_FLOAT_EQ(bar->FillImage()->color().r, MultifyHpBarData::m_InitColor.r);
    Frame();
    EXPECT_TRUE(bar->BarObject()->activeSelf()) << "shown once started";
    EXPECT_FLOAT_EQ(bar->Slider()->maxValue(), static_cast<float>(data->AttrData().MaxHP));

    struct Step {
        int32_t count;
        std::string text;
        bool backShown;
    };
    // At 2 there is still a bar below, so the back image shows in a new colour. At 1 nothing lies
    // below and it is hidden. At 0 the text is empty as well.
    for (const Step& s : {Step{2, "X2", true}, Step{1, "X1", false}, Step{0, "", false}}) {
        // Read before the count changes, since this is the colour the fill has to take over in the
        // next frame.
        const Engine::Color oldBack = bar->BackImage()->color();
        data->SetHpCount(s.count);
        Frame();
        EXPECT_EQ(bar->CountText()->text(), s.text) << s.count;
        EXPECT_FLOAT_EQ(bar->FillImage()->color().g, oldBack.g) << "the bar below becomes the one being emptied";
        EXPECT_EQ(bar->BackImage()->sceneObject()->activeSelf(), s.backShown) << s.count;
        if (s.backShown) {
            EXPECT_NE(bar->BackImage()->color(), oldBack) << "a new colour for the bar below";
        }
    }
    boss->RemoveCmpt<HpBar>();
}

// A unit born from the previous round grows in over 0.1 s after (BornIdx + 1) half seconds; the
// battle runs through the session, as model effects and pop-ins ask.
TEST_F(ActorsBattleFixture, AUnitOfThePreviousRoundGrowsInAfterItsTurn) {
    PlayLikeAPlayer();
    BattleSys::Instance().BeginEnterLevel(BattleTest::SampleStart(10101), BattleParam{7, 0}, nullptr, nullptr);
    GameActor* hero = nullptr;
    ASSERT_TRUE(PumpUntil([&hero] {
        // Waits for a hero whose model object has loaded, not just for the actor, because the
        // model config is read from its display further down.
        for (GameActor* actor : ActorManager::Instance().GetAllHeroActors())
            if (actor->Display() && actor->Display()->ModelGo() && actor->Display()->ModelGo()->ModeObject()) hero = actor;
        return hero != nullptr;
    }, 300));
    ASSERT_TRUE(BattleSys::Instance().IsRunningBattle());
    ASSERT_NE(BattleSys::Instance().LogicVisual().GetMapInfo(), nullptr);
    hero->BindEntity->BornType = BattleCore::ActorBornType::ePrevType;
    // The wait is (2 + 1) * 0.5 = 1.5 s, and with 0.1 s of growth the model has full size at 1.6
    // s. The looks at 1.45 s and 1.75 s leave room for frames of 0.05 s. Both fields are set
    // before Init so that the new widget finds them.
    hero->BindEntity->BornIdx = 2;
    const ResDef::ModelConfig* cfg = hero->Display()->BodyModelConfig();
    // A display root of its own keeps the scale of the hero's real display out of the checks.
    Engine::SceneObject* display = Engine::SceneObject::Create("display");
    ActorSkeletonModelWidget widget;
    widget.Init(nullptr, cfg, display, hero, cfg->ShowType, 0);
    for (int i = 0; i < 10 && !widget.ModeObject(); ++i) Frame(0.05f);
    ASSERT_NE(widget.ModeObject(), nullptr);
    Engine::Transform* root = display->transform();
    EXPECT_EQ(root->localScale(), Engine::Vector3::zero()) << "the new model starts unseen";
    const float start = Engine::Time::time();
    while (Engine::Time::time() < start + 1.45f) Frame(0.05f);
    EXPECT_EQ(root->localScale(), Engine::Vector3::zero()) << "its turn is 1.5 s away";
    while (Engine::Time::time() < start + 1.75f) Frame(0.05f);
    EXPECT_EQ(root->localScale(), Engine::Vector3::one());
    widget.Destroy();
}

}  // namespace
}  // namespace KyvGame::ActorsTest
