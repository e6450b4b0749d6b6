// The sample level played headless with the effects attached.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "battle/actor/ActorData.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/frame/EntityVisualParams.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/DamageInfo.h"
#include "battle_client/actors/GameHeroActor.h"
#include "battle_client/actors/GameMonsterActor.h"
#include "battle_client/driver/BattleCoreDriver.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/effects/ActorVisuals.h"
#include "battle_client/effects/BuffVisuals.h"
#include "battle_client/effects/BulletVisuals.h"
#include "battle_client/effects/DialogTips.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/effects/EffectSys.h"
#include "battle_client/effects/HitReactions.h"
#include "battle_client/effects/SkillVisuals.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "core/app/GameTime.h"
#include "config/schema/Bubble.h"
#include "config/schema/BuffRecord.h"
#include "config/schema/Model.h"
#include "config/schema/Monster.h"
#include "core/events/GameEvent.h"
#include "core/services/CoreHooks.h"
#include "core/events/schema/LogicEvents.h"

namespace KyvGame::ActorsTest {
namespace {

class EffectsBattleTest : public ActorsBattleFixture {
protected:
    // The managers are singletons that outlive a test, so each is reset here before use. The base
    // fixture comes first, and the hooks go in last, when the managers they lead to are ready.
    void SetUp() override {
        ActorsBattleFixture::SetUp();
        EffectSys::Instance().ResetForTests();
        EffectSys::Instance().OnInit();
        DropItemMgr::Instance().ResetForTests();
        BulletVisualFactory::Instance().Clear();
        DropItemMgr::Instance().SetGoldParams(0.2f, 10);
        ActorVisuals::InstallBattleClientHooks();
    }
    // The bullets, drops and effects go before the base fixture, so that they are cleared while
    // the world it set up still stands.
    void TearDown() override {
        BulletVisualFactory::Instance().Clear();
        DropItemMgr::Instance().ResetForTests();
        EffectSys::Instance().ResetForTests();
        ActorsBattleFixture::TearDown();
    }
    // The order is that of a real frame: the battle and its actors move first, then the drops, and
    // the effects come last so that they follow the positions of this same frame. Effects updated
    // earlier would trail their actors by one frame.
    void Frame(float dt = 1.0f / 30.0f) override {
        ActorsBattleFixture::Frame(dt);
        DropItemMgr::Instance().OnUpdate();
        EffectSys::Instance().OnLateUpdate();
    }
    // The first live hero actor that `ok` accepts, frames played until one is there (or none).
    GameActor* FirstHero(const std::function<bool(GameActor*)>& ok) {
        // A frame is played before the first look, so even a call that succeeds at once moves the
        // battle on. The limit of 300 frames is 10 s at the default step. The entity is not
        // checked here, so a caller that needs it has to ask for it in `ok`.
        for (int i = 0; i < 300; ++i) {
            Frame();
            for (GameActor* actor : ActorManager::Instance().GetAllHeroActors()) {
                if (!GameActor::IsNull(actor) && ok(actor)) return actor;
            }
        }
        return nullptr;
    }
    // The first live monster actor that `ok` accepts, frames played until one is there (or none).
    GameActor* FirstMonster(const std::function<bool(GameActor*)>& ok) {
        for (int i = 0; i < 900; ++i) {
            Frame();
            for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
                // The actor map holds heroes and monsters alike, hence the cast. The entity is
                // checked before `ok` runs, so a predicate may use BindEntity directly.
                if (!GameActor::IsNull(actor) && actor->BindEntity && dynamic_cast<GameMonsterActor*>(actor) && ok(actor)) return actor;
            }
        }
        return nullptr;
    }
    // A frame of the presentation only: routines and effects run, the simulation stands still.
    void Present(float dt) {
        // The base Frame is bypassed, so the game clock has to be copied from the engine clock by
        // hand. The copy comes before the late update, which would otherwise work with the time of
        // the previous frame.
        Tick(dt);
        GameTime::time = Engine::Time::time();
        GameTime::deltaTime = dt;
        EffectSys::Instance().OnLateUpdate();
    }
};

TEST_F(EffectsBattleTest, AModelEffectRidesOnItsModelAndStaysHiddenThroughTheBornDelay) {
    // Through the session, so that the battle runs.
    PlayLikeAPlayer();
    BattleSys::Instance().BeginEnterLevel(BattleTest::SampleStart(10101), BattleParam{7, 0}, nullptr, nullptr);
    GameActor* hero = nullptr;
    ASSERT_TRUE(PumpUntil([&hero] {
        // Heroes load their models over several frames, so this waits for one that has its model
        // object. The loop does not stop at the first match; the last one found is used.
        for (GameActor* actor : ActorManager::Instance().GetAllHeroActors())
            if (actor->Display() && actor->Display()->ModelGo() && actor->Display()->ModelGo()->ModeObject()) hero = actor;
        return hero != nullptr;
    }, 300));
    ASSERT_TRUE(BattleSys::Instance().IsRunningBattle());
    // Common effect 150 of the sample tables; the born offsets place it, the model-effect offsets do not.
    ResDef::ModelConfig cfg;
    cfg.ModelID = 991;
    cfg.ShowType = kShowSkeleton;
    cfg.ModelFile = "Model/Hero/hero_111";
    cfg.ModelEffect = 150;
    // The born offsets must come out as the local position (0.5, 0, 0.25): the Y offset of the
    // table lands on the z axis. The 9 below is there to show up in the result if the wrong pair
    // of offsets were read.
    cfg.BronEffectXOffset = 0.5f;
    cfg.BronEffectYOffset = 0.25f;
    cfg.ModelEffectXOffset = 9;
    Engine::SceneObject* display = Engine::SceneObject::Create("display");
    ActorSkeletonModelWidget widget;
    widget.Init(nullptr, &cfg, display, hero, kShowSkeleton, 0);
    // The model arrives some frames after Init, and its effect is created with it, so the id is
    // worth reading only once the model object exists.
    for (int i = 0; i < 10 && !widget.ModeObject(); ++i) Frame();
    ASSERT_NE(widget.ModeObject(), nullptr);
    const uint64_t id = widget.ModelEffectId();
    ASSERT_NE(id, 0u);
    EffectObject* effect = EffectSys::Instance().GetEffectObject(id);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->EffectPath(), "Effect/Monster/aura");
    EXPECT_EQ(effect->Type(), EffectObjectType::AttachedEntity);
    EXPECT_EQ(effect->NumLimitType(), EffectNumLimitType::BronEffect);
    EXPECT_EQ(effect->Trans()->parent(), widget.ModeObject()->transform());
    EXPECT_EQ(effect->Trans()->localPosition(), Engine::Vector3(0.5f, 0, 0.25f));

    // The born delay hides it, also while its picture is still loading, and shows it again after.
    widget.DisplayBronEffect(true, 0.5f);
    // Six frames are 0.2 s, inside the delay of 0.5 s but long enough for the picture to load.
    // With the 15 frames that follow, 0.7 s have passed and the effect must be on again.
    for (int i = 0; i < 6; ++i) Frame();
    ASSERT_NE(effect->EffectGo(), nullptr);
    EXPECT_FALSE(effect->EffectGo()->activeSelf());
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_TRUE(effect->EffectGo()->activeSelf());

    // A new model takes the effect off the old one before that goes, and brings its own.
    widget.Init(nullptr, &cfg, display, hero, kShowSkeleton, 0);
    EXPECT_EQ(widget.ModelEffectId(), 0u);
    ASSERT_EQ(EffectSys::Instance().GetEffectObject(id), effect);
    EXPECT_TRUE(effect->IsDelayDestroy());
    EXPECT_EQ(effect->Trans()->parent(), EffectSys::Instance().EffectRoot());
    for (int i = 0; i < 10 && !widget.ModeObject(); ++i) Frame();
    EXPECT_NE(widget.ModelEffectId(), 0u);
    widget.Destroy();
    EXPECT_EQ(widget.ModelEffectId(), 0u);

    // A texture model has none, even in battle.
    ResDef::ModelConfig sprite;
    sprite.ModelID = 992;
    sprite.ShowType = kShowTexture;
    sprite.ModelDetailFile = "Model/Hero/hero_ui_sprite";
    // The same effect number as above, so the show type alone makes the difference.
    sprite.ModelEffect = 150;
    ActorSpriteModelWidget flat;
    flat.Init(nullptr, &sprite, display, hero, kShowTexture, 0);
    for (int i = 0; i < 10 && !flat.ModeObject(); ++i) Frame();
    ASSERT_NE(flat.ModeObject(), nullptr);
    EXPECT_EQ(flat.ModelEffectId(), 0u);
    flat.Destroy();
}

TEST_F(EffectsBattleTest, AutomaticPickUpFiresOnceItsDelayHasPassedAndAutoFightIsOn) {
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    DropItemMgr& drops = DropItemMgr::Instance();
    drops.OnRoleLogin();
    drops.IsAutoPickUp = true;
    // The switch is written to the battle attributes of each hero entity, which is where the
    // pick-up finds it. Entities that are no heroes are passed over by the cast.
    const auto setAutoFight = [](int32_t on) {
        for (BattleCore::ActorEntity* entity : BattleClientHooks::HeroActorEntities()) {
            if (auto* hero = dynamic_cast<BattleCore::HeroEntity*>(entity)) hero->ActorData_().AttrData().AutoFight = on;
        }
    };
    // Auto fight is off before the first item drops, so the timer can be armed and run out without
    // firing.
    setAutoFight(0);
    float createdAt = 0;
    for (int frames = 0; frames < 6000 && !battle->HasBattleProcessFinish(); ++frames) {
        // The clock is read before each frame, so when the timer is found armed the item came
        // between createdAt and now. That brackets the due time from both sides, with a
        // millisecond for rounding.
        createdAt = GameTime::time;
        Frame();
        if (drops.AutoPickUpTime() != DropItemMgr::kNotArmed) break;
    }
    ASSERT_NE(drops.AutoPickUpTime(), DropItemMgr::kNotArmed) << "the first tap item arms the pick-up";
    const float due = drops.AutoPickUpTime();
    EXPECT_GE(due, createdAt + 3 - 1e-3f) << "parameter 242: 3 s after the item came";
    EXPECT_LE(due, GameTime::time + 3 + 1e-3f);
    while (GameTime::time < due + 0.5f && !battle->HasBattleProcessFinish()) Frame();
    // Half a second past the due time the value is still the same: waiting for auto fight neither
    // clears the timer nor arms it again.
    EXPECT_EQ(drops.AutoPickUpTime(), due) << "without auto fight the armed time waits";
    ASSERT_FALSE(battle->HasBattleProcessFinish());
    setAutoFight(1);
    Frame();
    EXPECT_EQ(drops.AutoPickUpTime(), DropItemMgr::kNotArmed) << "fired once, disarmed";
    // The manager may answer with null or with an empty list when no tap item is left, and both
    // are accepted.
    const std::vector<DropItemVisual*>* taps = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM);
    EXPECT_TRUE(taps == nullptr || taps->empty()) << "the tap items leave the list when they are picked up";
    BattleCoreSys::Instance().DestroyBattle();
    Frame();
}

// The battle freeing a drop takes its picture out of the scene as well as out of the manager's lists.
TEST_F(EffectsBattleTest, AFreedDropLeavesTheSceneAndTheManager) {
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    DropItemMgr& drops = DropItemMgr::Instance();
    // A Ref and not a plain pointer, because the test has to ask after the battle is gone whether
    // the model still exists. It reads null once the object has been destroyed.
    Engine::Ref<Engine::SceneObject> picture;
    for (int frames = 0; frames < 6000 && !picture.get() && !battle->HasBattleProcessFinish(); ++frames) {
        Frame();
        if (const std::vector<DropItemVisual*>* all = drops.GetAllDropItem()) {
            for (DropItemVisual* visual : *all) {
                // The search goes on until a drop has its model, since a visual can be listed
                // while its model is still loading.
                if (visual->DisplayItem()) picture = visual->DisplayItem();
            }
        }
    }
    ASSERT_NE(picture.get(), nullptr) << "a drop shows its model";
    ASSERT_GT(drops.LiveVisualCount(), 0u);
    BattleCoreSys::Instance().DestroyBattle();
    Frame();
    EXPECT_EQ(picture.get(), nullptr) << "the model is destroyed with its visual";
    EXPECT_EQ(drops.GetAllDropItem(), nullptr);
    EXPECT_EQ(drops.LiveVisualCount(), 0u);
}

// A freed drop's picture goes while the manager still lists it: whatever reacts to the picture going can
// still find the drop, and only then does the manager forget it.
TEST_F(EffectsBattleTest, AFreedDropsPictureGoesBeforeTheManagerForgetsIt) {
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    DropItemMgr& drops = DropItemMgr::Instance();
    DropItemVisual* freed = nullptr;
    for (int frames = 0; frames < 6000 && freed == nullptr && !battle->HasBattleProcessFinish(); ++frames) {
        Frame();
        if (const std::vector<DropItemVisual*>* all = drops.GetAllDropItem()) {
            for (DropItemVisual* visual : *all) {
                if (visual->DisplayItem()) freed = visual;
            }
        }
    }
    ASSERT_NE(freed, nullptr) << "a drop shows its model";
    // The address is kept to recognise the object inside the hook, and it is not followed after
    // the drop has gone.
    Engine::Object* picture = freed->DisplayItem();
    BattleCore::DropItemEntity* entity = freed->BindEntity();
    ASSERT_NE(entity, nullptr);
    // The list is fetched anew on each call, because the manager changes it during the removal and
    // may return null when nothing is left.
    auto listed = [&drops](DropItemVisual* visual) {
        const std::vector<DropItemVisual*>* all = drops.GetAllDropItem();
        return all != nullptr && std::find(all->begin(), all->end(), visual) != all->end();
    };
    int pictureDestroyed = 0;
    // Both flags start at the value that fails the test, so a hook that is never reached cannot
    // pass unnoticed.
    bool listedWhileDestroyed = false;
    bool handedOutWhileDestroyed = true;
    const std::function<void(Engine::Object*, float)> destroy = CoreHooks::DestroyObject;
    CoreHooks::DestroyObject = [&](Engine::Object* object, float delay) {
        if (object == picture) {
            ++pictureDestroyed;
            listedWhileDestroyed = listed(freed);
            const std::vector<DropItemVisual*>* ready = drops.GetDropItemByType(freed->ItemType());
            handedOutWhileDestroyed = ready != nullptr && std::find(ready->begin(), ready->end(), freed) != ready->end();
        }
        // The original hook still runs, so the model really goes and the removal continues as it
        // does in play.
        if (destroy) destroy(object, delay);
    };
    const size_t ownedBefore = drops.LiveVisualCount();
    const size_t listedBefore = drops.GetAllDropItem()->size();
    entity->DestoryVisual();  // the battle's own road: its visual factory hands the drop to the manager
    // Put back before the first check, because the replacement holds references to locals of this
    // test and must not be called after it ends.
    CoreHooks::DestroyObject = destroy;
    EXPECT_EQ(entity->visual, nullptr);
    EXPECT_EQ(pictureDestroyed, 1);
    EXPECT_TRUE(listedWhileDestroyed) << "the manager still lists the drop while its picture goes";
    EXPECT_FALSE(handedOutWhileDestroyed) << "though no look-up hands out a drop that is going";
    EXPECT_EQ(drops.LiveVisualCount(), ownedBefore - 1);
    const std::vector<DropItemVisual*>* left = drops.GetAllDropItem();
    // A null list stands for zero entries, which happens when the freed drop was the last one.
    EXPECT_EQ(left == nullptr ? 0u : left->size(), listedBefore - 1) << "then the manager forgets it";
    BattleCoreSys::Instance().DestroyBattle();
    Frame();
}

// A skill chest whose model is in place (or not) when it is created.
class ChestUnderTest final : public DropItemGPSkillBoxVisual {
public:
    explicit ChestUnderTest(const ResDef::BattleDropItemCfg* cfg) { m_itemCfg = cfg; }
    void Give(Engine::SceneObject* model) { m_displayItem = model; }
};

TEST_F(EffectsBattleTest, AChestPlaysDropWithItsEffectOnlyWhenItsModelCameAtOnceAndOpensOnce) {
    ResDef::BattleDropItemCfg cfg;
    cfg.DropEffectYOffset = 0.2f;
    Engine::SceneObject* model = Engine::SceneObject::Create("chest");
    Engine::SceneObject* lid = Engine::SceneObject::Create("baoxiang_2");
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    Engine::SceneObject* skeletonRoot = Engine::SceneObject::Create("SkeletonUtility-SkeletonRoot");
    // The chain is chest, skeleton root, root, lid. The names and the nesting matter, since the
    // chest finds the lid among the children of its model and hangs its effect there.
    skeletonRoot->transform()->SetParent(model->transform(), false);
    root->transform()->SetParent(skeletonRoot->transform(), false);
    lid->transform()->SetParent(root->transform(), false);

    ChestUnderTest loading(&cfg);
    loading.OnCreate();
    EXPECT_EQ(loading.ModelEffectID(), 0u) << "a model still loading gets no effect";

    ChestUnderTest pooled(&cfg);
    // The model is given before OnCreate, as for a chest whose model was ready at once. This is
    // what separates it from the chest above, which gets neither the animation nor the effect.
    pooled.Give(model);
    pooled.OnCreate();
    EXPECT_EQ(skeletons->played[model->GetInstanceID()], std::vector<std::string>{"drop"});
    ASSERT_NE(pooled.ModelEffectID(), 0u);
    EffectObject* effect = EffectSys::Instance().GetEffectObject(pooled.ModelEffectID());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Trans()->parent(), lid->transform()) << "under the lid of the chest";
    EXPECT_EQ(effect->NumLimitType(), EffectNumLimitType::CollectSuccEffect);
    pooled.OnDropItemCollecting();
    // The second call must change nothing: the list of played animations still holds a single
    // "open".
    pooled.OnDropItemCollecting();
    EXPECT_EQ(skeletons->played[model->GetInstanceID()], (std::vector<std::string>{"drop", "open"})) << "opened once";
    pooled.Destroy();
}

// A monster the sample levels lack: no boss, and one that can be pushed.
class PushableMonsterEntity final : public BattleCore::ActorEntity {
public:
    using ActorEntity::ActorEntity;
    std::string name() const override { return "pushable"; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(BattleCore::EntityTypeDefine::EntityMonster); }
    uint32_t ActorConfigId() const override { return 9001; }
    BattleCore::ActorEntityType ActorType() const override { return BattleCore::ActorEntityType::eMonster; }
    // The push asks the entity for this permission, so overriding it is what lets the hit below
    // move the monster.
    bool CanBeBackOff() const override { return true; }
};

class PushableMonster final : public GameMonsterActor {
public:
    // Binds the entity and the display root by hand, in place of the usual creation. The push
    // reads the one and moves the other. Both stay owned by the caller.
    void Place(BattleCore::ActorEntity* entity, Engine::Transform* root) {
        BindEntity = entity;
        SetDisplayRoot(root);
    }
};

TEST_F(EffectsBattleTest, AHitPushesAMonsterBackAlongXAndBackAgainAndNeverABossOrAHero) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* hero = nullptr;
    GameActor* boss = nullptr;
    for (int i = 0; i < 900 && !(hero && boss); ++i) {
        Frame();
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            // An actor counts only when its entity, its display root and its impact component are
            // all there, because the checks below use the three without testing them again.
            if (GameActor::IsNull(actor) || !actor->BindEntity || !actor->DisplayRoot() || !actor->GetCmpt<SkillImpactCmptVisual>()) continue;
            if (!hero && dynamic_cast<GameHeroActor*>(actor)) hero = actor;
            if (!boss && dynamic_cast<GameMonsterActor*>(actor) && actor->BindEntity->IsBoss()) boss = actor;
        }
    }
    ASSERT_TRUE(hero && boss) << "the sample level brings heroes and its boss";
    SkillImpactCmptVisual* heroHit = hero->GetCmpt<SkillImpactCmptVisual>();
    // The hero has a push time and distance of its own, larger than the monster's 0.05 s and 0.05.
    // Its refusal further down therefore does not come from empty values.
    EXPECT_FLOAT_EQ(heroHit->HitBackTime(), 0.1f);
    EXPECT_FLOAT_EQ(heroHit->HitBackDistance(), 0.15f);

    // Declared before the monster, so it is destroyed after it and the actor's BindEntity stays
    // valid for the actor's whole life.
    PushableMonsterEntity entity(BattleCoreSys::Instance().CurrentBattle()->Context());
    Engine::SceneObject* root = Engine::SceneObject::Create("pushed");
    root->transform()->SetPosition(Engine::Vector3(2, 0.5f, 3));
    auto monster = std::make_unique<PushableMonster>();
    monster->Place(&entity, root->transform());
    SkillImpactCmptVisual* hit = monster->AddCmpt<SkillImpactCmptVisual>();
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->HitBackTime(), 0.05f);
    EXPECT_FLOAT_EQ(hit->HitBackDistance(), 0.05f);

    int actorEvents = 0, battleEvents = 0;
    GameEvent::AddListener(IActorLogicEvent_Event::OnActorDamage(),
                           EventListener::Callable(this, [&](GameActor*, const BattleCore::DamageInfo*) { ++actorEvents; }));
    GameEvent::AddListener(IBattleLogicEvent_Event::OnActorDamage(),
                           EventListener::Callable(this, [&](uint32_t, int32_t, const BattleCore::SkillImpactSource*) { ++battleEvents; }));

    const Engine::Vector3 start = root->transform()->position();
    BattleCore::DamageInfo damage;
    damage.damage = 10;
    hit->ProcessEntityImpact(1, &damage, nullptr, nullptr);
    ASSERT_TRUE(hit->IsBeHitBacking());
    hit->ProcessEntityImpact(1, &damage, nullptr, nullptr);  // refused while the first runs
    float least = start.x, most = start.x;
    bool backFirst = false;
    for (int i = 0; i < 40 && hit->IsBeHitBacking(); ++i) {
        // Only the presentation runs, so any movement of the root comes from the push. The 40
        // steps of 0.005 s allow 0.2 s for a push that takes 0.05 s.
        Present(0.005f);
        const Engine::Vector3 p = root->transform()->position();
        EXPECT_FLOAT_EQ(p.y, start.y);
        EXPECT_FLOAT_EQ(p.z, start.z);
        least = std::min(least, p.x);
        most = std::max(most, p.x);
        // Becomes true if the root is seen left of its start while it has not yet been right of
        // it. A push that began toward +x would raise `most` first and leave this false.
        backFirst |= most == start.x && least < start.x;
    }
    EXPECT_FALSE(hit->IsBeHitBacking());
    EXPECT_TRUE(backFirst) << "toward -x first";
    EXPECT_LT(least, start.x);
    EXPECT_GE(least, start.x - 0.05f - 1e-5f);
    EXPECT_GT(most, start.x) << "then toward +x";
    EXPECT_LE(most, start.x + 0.05f + 1e-5f);
    // Compared with the full start position, so the push has to put the root back and may not
    // leave a remainder that would add up over many hits.
    EXPECT_EQ(root->transform()->position(), start) << "back exactly where it stood";

    // A buff's damage over time never pushes, nor does a hit of no damage or a killing one.
    damage.sourceType = BattleCore::DamageSourceType::SourceBuffer;
    hit->ProcessEntityImpact(1, &damage, nullptr, nullptr);
    EXPECT_FALSE(hit->IsBeHitBacking());
    damage.sourceType = BattleCore::DamageSourceType::SourceNone;
    for (const std::pair<int32_t, bool>& c : {std::pair{0, false}, std::pair{10, true}}) {
        damage.damage = c.first;
        damage.isDead = c.second;
        hit->ProcessEntityImpact(1, &damage, nullptr, nullptr);
        EXPECT_FALSE(hit->IsBeHitBacking()) << c.first;
    }
    // Two hits at the start, one from the buff and two from the loop make 5. The hit that was
    // refused while a push was running counts too, so the events do not depend on the push.
    EXPECT_EQ(actorEvents, 5) << "every hit reaches the damage numbers' event";
    EXPECT_EQ(battleEvents, 5);

    // A boss never moves; a hero's entity refuses the push.
    damage.damage = 10;
    damage.isDead = false;
    for (GameActor* still : {boss, hero}) {
        const Engine::Vector3 at = still->DisplayRoot()->position();
        still->GetCmpt<SkillImpactCmptVisual>()->ProcessEntityImpact(1, &damage, nullptr, nullptr);
        EXPECT_FALSE(still->GetCmpt<SkillImpactCmptVisual>()->IsBeHitBacking());
        Present(0.005f);
        EXPECT_EQ(still->DisplayRoot()->position(), at);
    }
    monster->Destroy();
}

TEST_F(EffectsBattleTest, AnEnergyChargeKeepsOneEffectAndCasterFacingTurnsByTheRotateValue) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* hero = FirstHero([](GameActor* actor) { return actor->Display() && actor->ModelTrans() && actor->BindEntity; });
    ASSERT_NE(hero, nullptr);
    // The rotation of the caster direction: its facing turned about the vertical axis, or none.
    BattleCore::SkillElemEffect turned;
    turned.m_effectInfo.m_templatePath = "Effect/Hero/burst";
    turned.m_position.m_dirType = BattleCore::SkillEffectDir::DIR_AS_CASTER;
    turned.m_position.m_effRotateValue = BattleCore::FP(90);
    SkillEffectHandleComm comm;
    // The handle reads the element through the pointer it is given, so the change of direction
    // type below takes effect without a second Init.
    comm.Init(&turned, 0);
    const Engine::Vector3 f = BattleCoreUtil::TsToVec(hero->BindEntity->Forward());
    const Engine::Vector3 quarter = comm.GetCasterRotation(hero) * Engine::Vector3::forward();
    // A quarter turn about the vertical axis takes a facing (x, z) to (z, -x). A hero looking
    // along (0, 1) gives (1, 0).
    EXPECT_NEAR(quarter.x, f.z, 1e-3f);
    EXPECT_NEAR(quarter.z, -f.x, 1e-3f);
    turned.m_position.m_dirType = BattleCore::SkillEffectDir::DIR_ORIGINAL;
    // With the original direction the forward axis comes back unchanged, so the rotate value of 90
    // is ignored and not added to the world axis.
    EXPECT_EQ(comm.GetCasterRotation(hero) * Engine::Vector3::forward(), Engine::Vector3::forward());

    // Energy triggers: the same first path keeps the charge effect; another one replaces it at once.
    GameTime::time += 10;
    BattleCore::SkillElemEffect charge, other;
    charge.m_position.m_posMode = BattleCore::SkillEffectPosMode::SKILL_EFFECT_CASTER_POS;
    charge.m_effectInfo.m_templatePath = "Effect/Hero/burst";
    other.m_position.m_posMode = BattleCore::SkillEffectPosMode::SKILL_EFFECT_FOLLOW_CASTER;
    other.m_effectInfo.m_templatePath = "Effect/Hero/beam";
    SkillRepeatEffectHandleVisual first(1, charge), second(2, other);
    first.Init(11001);
    second.Init(11001);
    ActorDisplayCmpt* display = hero->Display();
    // Clears whatever charge the running battle left on the hero, so the id read after the trigger
    // belongs to this one.
    display->SetEnergyEffectIDCache(0);
    first.OnEnergyStorageTrigger(hero);
    const uint64_t kept = display->EnergyEffectIDCache();
    ASSERT_NE(kept, 0u);
    first.OnEnergyStorageTrigger(hero);
    EXPECT_EQ(display->EnergyEffectIDCache(), kept);
    // A tenth of a second of frames lets the first charge load its picture. Without a picture the
    // check that it went at once would prove nothing.
    for (int i = 0; i < 10; ++i) Present(0.01f);
    ASSERT_NE(EffectSys::Instance().GetEffectObject(kept)->EffectGo(), nullptr);
    second.OnEnergyStorageTrigger(hero);
    const uint64_t replaced = display->EnergyEffectIDCache();
    EXPECT_NE(replaced, kept);
    ASSERT_NE(EffectSys::Instance().GetEffectObject(replaced), nullptr);
    EXPECT_EQ(EffectSys::Instance().GetEffectObject(replaced)->Type(), EffectObjectType::FollowType);
    // The record may be gone or may still be there without a picture. Either is fine, since what
    // counts is that nothing of the old charge is drawn any more.
    const EffectObject* gone = EffectSys::Instance().GetEffectObject(kept);
    EXPECT_TRUE(gone == nullptr || gone->EffectGo() == nullptr) << "the first charge's picture went at once";

    // A hero attack and a death drop the charge's picture at once, without its lingering end.
    for (BattleCore::EntityVisualEvent ends : {BattleCore::EntityVisualEvent::LEVEL_HERO_ATTACK,
                                               BattleCore::EntityVisualEvent::ACTOR_DIE}) {
        GameTime::time += 10;
        display->SetEnergyEffectIDCache(0);
        first.OnEnergyStorageTrigger(hero);
        const uint64_t shown = display->EnergyEffectIDCache();
        ASSERT_NE(shown, 0u);
        for (int i = 0; i < 10; ++i) Present(0.01f);
        EffectObject* charge = EffectSys::Instance().GetEffectObject(shown);
        ASSERT_NE(charge, nullptr);
        ASSERT_NE(charge->EffectGo(), nullptr);
        // With a linger of 2 s an ordinary end would keep the picture on screen, so its absence
        // right after the event shows that the linger was skipped. No frame runs in between.
        charge->SetDelayDestroyTime(2.0f);  // a charge that would fade for two seconds
        hero->OnEntityEvent(static_cast<int32_t>(ends));
        EXPECT_EQ(display->EnergyEffectIDCache(), 0u);
        const EffectObject* after = EffectSys::Instance().GetEffectObject(shown);
        EXPECT_TRUE(after == nullptr || after->EffectGo() == nullptr) << static_cast<int>(ends);
    }
}

// One visual event delivered to an actor with its payload, as the entity's queue delivers it.
void Deliver(GameActor& actor, BattleCore::EntityVisualEvent id, BattleCore::EntityVisualParamObject* param) {
    actor.BindEntity->EventParam().BeginDispatchEvent(static_cast<int>(id), param);
    actor.OnEntityEvent(static_cast<int32_t>(id));
    actor.BindEntity->EventParam().EndDispatchEvent();
}

TEST_F(EffectsBattleTest, ACastWithoutVisualsOpensAndClosesItsRecordAndARepeatManagerIsReplacedAfresh) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* hero = FirstHero([](GameActor* actor) { return actor->BindEntity && actor->GetCmpt<SkillCasterVisualCmpt>(); });
    ASSERT_NE(hero, nullptr);
    SkillCasterVisualCmpt* caster = hero->GetCmpt<SkillCasterVisualCmpt>();
    // The battle is running and the hero may be casting by itself, so the counts are compared with
    // this baseline and not with zero.
    const size_t running = caster->RunningCount();
    BattleCore::EntityVisualSkillPlayParam play;
    play.m_skillGID = 900001;
    play.m_skillId = 11001;
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_SKILL_PLAY, &play);
    ASSERT_NE(caster->FindPlay(900001), nullptr);
    EXPECT_TRUE(caster->FindPlay(900001)->Handles().empty());
    EXPECT_EQ(caster->RunningCount(), running + 1);
    BattleCore::EntityVisualSkillDestroyParam end;
    end.m_skillGID = 900001;
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_SKILL_DESTROY, &end);
    EXPECT_EQ(caster->FindPlay(900001), nullptr);
    EXPECT_EQ(caster->RunningCount(), running);
    const int before = Warnings("Invalid skillGId: 900001");
    // The record is already closed, so this second end finds nothing. It must leave a warning and
    // not crash or touch another cast.
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_SKILL_DESTROY, &end);
    EXPECT_EQ(Warnings("Invalid skillGId: 900001"), before + 1) << "a cast without record is reported";

    BattleCore::SkillRepeatVisualInterface firstInter, secondInter;
    BattleCore::EntityVisualSkillCreateRepeatMgrParam repeat;
    // The manager attaches itself to the interface carried by the payload. The test then calls
    // that interface as the battle would and sees the result in the manager's handle count.
    repeat.visualInter = &firstInter;
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_SKILL_CREATE_REPEAT_MGR, &repeat);
    SkillRepeatVisualMgr* first = caster->RepeatMgr();
    ASSERT_NE(first, nullptr);
    BattleCore::SkillElemEffect elem;
    elem.m_effectInfo.m_templatePath = "Effect/Hero/burst";
    firstInter.OnCreateEffectHandle(1, 11001, elem);
    EXPECT_EQ(first->HandleCount(), 1u);
    repeat.visualInter = &secondInter;
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_SKILL_CREATE_REPEAT_MGR, &repeat);
    ASSERT_NE(caster->RepeatMgr(), nullptr);
    EXPECT_NE(caster->RepeatMgr(), first);
    EXPECT_EQ(caster->RepeatMgr()->HandleCount(), 0u) << "a fresh manager";
    firstInter.OnCreateEffectHandle(2, 11001, elem);  // the old callbacks reach nothing
    EXPECT_EQ(caster->RepeatMgr()->HandleCount(), 0u);
    // Handles still arrive through the new interface, so the zero before it came from detaching
    // the old one and not from a manager that takes nothing.
    secondInter.OnCreateEffectHandle(3, 11001, elem);
    EXPECT_EQ(caster->RepeatMgr()->HandleCount(), 1u);
}

// The caster's skill animation index and speed reach the actor's animator through the entity's events.
TEST_F(EffectsBattleTest, TheSkillAnimationIndexAndSpeedReachTheAnimator) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* hero = FirstHero([](GameActor* actor) {
        return actor->BindEntity && actor->BindEntity->VisualRuntime && actor->Animator() && actor->GetCmpt<SkillCasterVisualCmpt>();
    });
    ASSERT_NE(hero, nullptr);
    // The value is stored on the entity first and the event follows without a payload, so the
    // handler has to fetch the value from the runtime. Sent the other way round, the event would
    // pass on the old value.
    hero->BindEntity->VisualRuntime->SetSkillAnimIndex(2);
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_SKILL_ANIM_ID_CHANGE, nullptr);
    EXPECT_EQ(hero->Animator()->GetInteger(AnimatorParamDefine::SkillIndex()), 2);
    hero->BindEntity->VisualRuntime->SetSkillAnimScale(1.5f);
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_SKILL_ANIM_SCALE_CHANGE, nullptr);
    EXPECT_FLOAT_EQ(hero->Animator()->Agent().RecordedFloat(AnimatorParamDefine::SkillSpeedScale()), 1.5f);
    // The name behind the hash is "SkillSpeed", which differs from the accessor's name, and the
    // animator finds the parameter by that name.
    EXPECT_EQ(AnimatorParamDefine::SkillSpeedScale(), Engine::Animator::StringToHash("SkillSpeed"));
}

// A repeating sound placed at the shot's target plays there, and nothing when the target has no actor.
TEST_F(EffectsBattleTest, ARepeatingSoundAtTheTargetPlaysThereAndNothingWithoutATargetActor) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* hero = FirstHero([](GameActor* actor) { return actor->BindEntity != nullptr; });
    ASSERT_NE(hero, nullptr);
    GameActor* other = FirstHero([hero](GameActor* actor) { return actor->BindEntity && actor != hero; });
    ASSERT_NE(other, nullptr);
    // If the two heroes stood in one place, a sound played at the wrong one would pass the
    // position checks below.
    ASSERT_GT((other->Position() - hero->Position()).magnitude(), 0.1f) << "two places to tell apart";
    std::vector<std::pair<int32_t, Engine::Vector3>> played;
    auto saved = ActorHooks::PlayWorldSound;
    // Records the sound and its place instead of playing it, and returns a nonzero handle. The
    // saved hook goes back before the checks, because this one holds a reference to a local list.
    ActorHooks::PlayWorldSound = [&played](int32_t id, Engine::Vector3 at) {
        played.emplace_back(id, at);
        return 1u;
    };
    BattleCore::SkillElemSound atTarget, atCaster;
    atTarget.m_audioConfig.m_soundResId = 501;
    atTarget.m_audioConfig.m_posType = BattleCore::SkillSoundPosType::SoundTarget;
    atCaster.m_audioConfig.m_soundResId = 502;
    SkillRepeatSoundHandleVisual targetSound(1, atTarget), casterSound(2, atCaster);
    targetSound.Init(11001);
    casterSound.Init(11001);

    SkillShootTargetDataVisual shot;  // the shot's target has no client actor
    // A missing target actor must not fall back to the caster's place.
    targetSound.OnShootTarget(hero, shot);
    EXPECT_TRUE(played.empty()) << "no actor, no sound";
    shot.m_target = other;
    targetSound.OnShootTarget(hero, shot);
    casterSound.OnShootTarget(hero, shot);
    ActorHooks::PlayWorldSound = saved;
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].first, 501);
    EXPECT_FLOAT_EQ(played[0].second.x, other->Position().x) << "at the target";
    EXPECT_FLOAT_EQ(played[0].second.z, other->Position().z);
    EXPECT_EQ(played[1].first, 502);
    EXPECT_FLOAT_EQ(played[1].second.x, hero->Position().x) << "at the caster";
    EXPECT_FLOAT_EQ(played[1].second.z, hero->Position().z);
}

// Buff pictures by the sample's client buff rows: each add makes its own item and one removal takes every
// item of the buff; a hero's die-removed buff hides on death and shows on revival, a monster's goes with
// its end effect.
TEST_F(EffectsBattleTest, BuffPicturesPerAddAndOnDeathAndRevival) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* hero = FirstHero([](GameActor* actor) { return actor->BindEntity && actor->GetCmpt<BuffVisualCmpt>(); });
    GameActor* monster = FirstMonster([](GameActor* actor) { return actor->GetCmpt<BuffVisualCmpt>() != nullptr; });
    ASSERT_TRUE(hero && monster);
    ASSERT_FALSE(GameActor::IsNull(hero)) << "still there once a monster came";
    BuffVisualCmpt* heroBuffs = hero->GetCmpt<BuffVisualCmpt>();
    BuffVisualCmpt* monsterBuffs = monster->GetCmpt<BuffVisualCmpt>();
    // Buffs from the battle itself would upset the counts below, so both components start empty.
    heroBuffs->DestroyAllBuffVisul();
    monsterBuffs->DestroyAllBuffVisul();

    heroBuffs->AddBuffDispEffect(101);
    heroBuffs->AddBuffDispEffect(101);
    heroBuffs->AddBuffDispEffect(102);
    ASSERT_EQ(heroBuffs->Items().size(), 3u) << "every add its own item";
    heroBuffs->RmvBuffDispEffect(101);
    ASSERT_EQ(heroBuffs->Items().size(), 1u) << "one removal takes both items of the buff";
    EXPECT_EQ(heroBuffs->Items()[0]->BuffID(), 102);
    heroBuffs->AddBuffDispEffect(999);  // no visual row: nothing shown
    EXPECT_EQ(heroBuffs->Items().size(), 1u);

    // Looks up the first effect of the first item anew at each use, so a record that has gone
    // shows as null. The bounds are checked, so an empty list throws here instead of reading past
    // its end.
    const auto loopOf = [](BuffVisualCmpt* buffs) {
        return EffectSys::Instance().GetEffectObject(buffs->Items().at(0)->EffectList().at(0));
    };
    ASSERT_NE(loopOf(heroBuffs), nullptr);
    const BattleCore::ActorStateID heroState = hero->BindEntity->CurrState();
    hero->BindEntity->SetCurrState(BattleCore::ActorStateID::Die);
    // The event carries no payload; the handler reads the state from the entity, which is why the
    // state is set before it is delivered.
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_STATE_CHANGE, nullptr);
    ASSERT_EQ(heroBuffs->Items().size(), 1u) << "a hero keeps it";
    EXPECT_FALSE(loopOf(heroBuffs)->IsShown()) << "hidden on death";
    EXPECT_FALSE(loopOf(heroBuffs)->IsDelayDestroy()) << "kept, not ended";
    hero->BindEntity->SetCurrState(BattleCore::ActorStateID::Revival);
    Deliver(*hero, BattleCore::EntityVisualEvent::ACTOR_STATE_CHANGE, nullptr);
    EXPECT_TRUE(loopOf(heroBuffs)->IsShown()) << "shown on revival";
    // The saved state goes back, so that the battle does not carry on with a hero in a state only
    // this test gave it.
    hero->BindEntity->SetCurrState(heroState);

    monsterBuffs->AddBuffDispEffect(102);
    ASSERT_EQ(monsterBuffs->Items().size(), 1u);
    const BattleCore::ActorStateID monsterState = monster->BindEntity->CurrState();
    const size_t live = EffectSys::Instance().LiveCount();
    monster->BindEntity->SetCurrState(BattleCore::ActorStateID::Die);
    Deliver(*monster, BattleCore::EntityVisualEvent::ACTOR_STATE_CHANGE, nullptr);
    EXPECT_TRUE(monsterBuffs->Items().empty()) << "a monster's goes for good";
    // No frame has run since the count was taken, so the ended loop effect still has its record
    // while it lingers. The end effect adds one to that.
    EXPECT_EQ(EffectSys::Instance().LiveCount(), live + 1) << "its end effect plays";
    // New effects are appended, so the last entry is the one the death just created.
    EXPECT_EQ(EffectSys::Instance().AllEffects().back()->EffectPath(), "Effect/Hero/chain");
    monster->BindEntity->SetCurrState(monsterState);
}

// A boss talks trigger by trigger: each bubble shows after its trigger's delay, fades in over 1 s, stays
// for its talk's battle time, fades out over 1 s, and the next trigger's bubble waits its own delay; a
// mirrored talk turns its text half a turn.
TEST_F(EffectsBattleTest, ABossTalksTriggerByTriggerWithItsDelaysFadesAndTurn) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* boss = FirstMonster([](GameActor* actor) { return actor->BindEntity->IsBoss(); });
    ASSERT_NE(boss, nullptr);
    DialogTips* tips = boss->AddCmpt<DialogTips>();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->DialogObject(), nullptr);
    EXPECT_FALSE(tips->Visible());
    tips->SetBubbleList({3, 5});
    tips->SetTalkGroup();

    struct Seen {
        // A value of -1 means that the moment has not been seen yet. The loop ends once the second
        // bubble has been hidden.
        float shown = -1, fadeOut = -1, hidden = -1;
    };
    Seen seen[2];
    BattleCoreSys& core = BattleCoreSys::Instance();
    const float start = core.GetBattleTime();
    bool wasVisible = false, wasFading = false;
    // By the checks below the second bubble is hidden after about 2 + 4 + 1 + 1 + 2 + 1 = 11 s.
    // The 600 frames allow 20 s at the default step.
    for (int i = 0; i < 600 && seen[1].hidden < 0; ++i) {
        Frame();
        ASSERT_FALSE(GameActor::IsNull(boss)) << "the boss stays for the whole talk";
        const int k = tips->CurrentIndex();
        ASSERT_TRUE(k == 0 || k == 1);
        const float now = core.GetBattleTime() - start;
        if (tips->Visible() && !wasVisible) seen[k].shown = now;
        if (tips->FadingOut() && !wasFading) seen[k].fadeOut = now;
        // The index can already point at the second trigger in the frame in which the first bubble
        // goes. If the second has not been shown yet, the moment therefore belongs to entry 0.
        if (!tips->Visible() && wasVisible) seen[k == 1 && seen[1].shown < 0 ? 0 : k].hidden = now;
        wasVisible = tips->Visible();
        wasFading = tips->FadingOut();
    }
    // Moments are seen only at frame ends, so 0.1 s allows for three frames of 1/30 s.
    const float frame = 0.1f;
    EXPECT_NEAR(seen[0].shown, 2, frame) << "trigger 3 waits 2 s";
    EXPECT_NEAR(seen[0].fadeOut - seen[0].shown, 4, frame) << "talk 301 stays 4 s";
    EXPECT_NEAR(seen[0].hidden - seen[0].fadeOut, 1, frame) << "a 1 s fade-out";
    EXPECT_NEAR(seen[1].shown - seen[0].hidden, 1, frame) << "trigger 5 waits 1 s";
    EXPECT_NEAR(seen[1].fadeOut - seen[1].shown, 2, frame);
    EXPECT_NEAR(seen[1].hidden - seen[1].fadeOut, 1, frame);
    ASSERT_NE(tips->TalkCfg(), nullptr);
    // Either talk is accepted for trigger 5, so the text below is compared with the row that was
    // actually chosen.
    EXPECT_TRUE(tips->TalkCfg()->TalkID == 501 || tips->TalkCfg()->TalkID == 502);
    ASSERT_NE(tips->TextDialog(), nullptr);
    EXPECT_NEAR(tips->TextDialog()->transform()->localEulerAngles().y, 180, 0.01f) << "a mirrored talk";
    EXPECT_EQ(tips->TextDialog()->text(), tips->TalkCfg()->TalkContent);
    EXPECT_EQ(tips->CurrentIndex(), 1) << "the list is used up";

    // A dead boss's bubble does not fade out.
    tips->SetTalkGroup();
    for (int i = 0; i < 60 && !tips->Visible(); ++i) Frame();
    ASSERT_TRUE(tips->Visible());
    const BattleCore::ActorStateID state = boss->BindEntity->CurrState();
    // The state is changed without an event, so the bubble has to look at the boss's state by
    // itself when its time is up.
    boss->BindEntity->SetCurrState(BattleCore::ActorStateID::Die);
    const float shownAt = core.GetBattleTime();
    for (int i = 0; i < 300 && core.GetBattleTime() < shownAt + 4; ++i) Frame();
    ASSERT_GE(core.GetBattleTime(), shownAt + 4) << "past the talk's 2 s";
    EXPECT_FALSE(tips->FadingOut());
    EXPECT_TRUE(tips->Visible());
    boss->BindEntity->SetCurrState(state);
}

// A monster model's buff scale factor scales its buff effects and their offsets; an unscaled effect takes
// the factor itself.
TEST_F(EffectsBattleTest, AMonsterModelsBuffScaleFactorScalesTheEffectAndItsOffset) {
    ASSERT_TRUE(StartLocalBattle(10101));
    GameActor* monster = FirstMonster([](GameActor* actor) { return actor->GetActorModelID() == 201; });
    ASSERT_NE(monster, nullptr) << "a monster of model 201, whose buff scale factor is 2";
    ResDef::BuffVisualConfig cfg;
    cfg.BuffVisualID = 77;
    cfg.Effect[0].Effect = "Effect/Monster/aura";
    // A scale of 0 stands for no scale given. Multiplying it by the factor would make the effect
    // vanish, so the factor 2 is used as the scale itself, and the offset of 1 becomes 2.
    cfg.Effect[0].Scale = 0;
    cfg.Effect[0].OffsetY = 1;
    BuffVisualItem item;
    item.InitFromPool();
    // The row is passed in directly, so the test needs no entry for 77 in the buff tables.
    item.CreateBuffVisualEffect(77, monster, &cfg);
    ASSERT_EQ(item.EffectList().size(), 1u);
    EffectObject* effect = EffectSys::Instance().GetEffectObject(item.EffectList()[0]);
    ASSERT_NE(effect, nullptr);
    for (int i = 0; i < 30 && effect->EffectGo() == nullptr; ++i) Present(0.02f);
    ASSERT_NE(effect->EffectGo(), nullptr);
    // One more frame after the picture has loaded, so its anchor has been placed before it is
    // measured. The simulation stands still, so the monster does not move away meanwhile.
    Present(0.02f);
    Engine::Transform* t = effect->EffectGo()->transform();
    EXPECT_NEAR(t->lossyScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t->lossyScale().y, 2.0f, 1e-4f);
    const Engine::Vector3 offset = t->position() - monster->Position();
    EXPECT_NEAR(offset.x, 0, 1e-3f);
    EXPECT_NEAR(offset.y, 2, 1e-3f) << "OffsetY 1 times the scale";
    EXPECT_NEAR(offset.z, 0, 1e-3f);
    item.Destroy();
}

TEST_F(EffectsBattleTest, TheSampleLevelShowsItsEffectsAndLeavesNoneAlive) {
    std::set<int32_t> sounds;
    ActorHooks::PlayWorldSound = [&sounds](int32_t id, Engine::Vector3) {
        sounds.insert(id);
        return 1u;
    };
    ASSERT_TRUE(StartLocalBattle(10101));
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    size_t peak = 0;
    bool castSeen = false, impactSeen = false;
    for (int frames = 0; frames < 6000 && !battle->HasBattleProcessFinish(); ++frames) {
        Frame();
        peak = std::max(peak, EffectSys::Instance().LiveCount());
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            auto* caster = actor->GetCmpt<SkillCasterVisualCmpt>();
            // Tested on every frame and for every actor, so an actor that joins late without its
            // visual components fails here as well.
            ASSERT_NE(caster, nullptr);
            castSeen |= caster->RunningCount() > 0;
            ASSERT_NE(actor->GetCmpt<SkillImpactCmptVisual>(), nullptr);
            // The actor keeps a direct pointer to its buff component, and it has to be the same
            // object that the component look-up returns.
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
    EXPECT_GT(BulletVisualFactory::Instance().ReusedCount(), 0u) << "bullet visuals come back from their pools";
    EXPECT_GT(stats.released, 0u);
    EXPECT_GT(stats.anchorReuses, 0u) << "anchors come back from their pool";
    EXPECT_GT(peak, 0u);
    EXPECT_GT(DropItemMgr::Instance().CreatedCount(), 0u) << "monsters drop";
    EXPECT_TRUE(sounds.contains(705)) << "a hit plays the sound of the struck monster's material";
    (void)impactSeen;

    BattleCoreSys::Instance().DestroyBattle();
    // The unforced clear has to be enough, since effects of a battle go with it by default. It
    // marks them, and the frames after it take the records away.
    EffectSys::Instance().ClearDurEffect(false);
    Frame();
    Frame();
    EXPECT_EQ(EffectSys::Instance().LiveCount(), 0u) << "no effect outlives the battle";
    EXPECT_EQ(DropItemMgr::Instance().LiveVisualCount(), 0u);
    EXPECT_EQ(BulletVisualFactory::Instance().LiveCount(), 0u);
    // A count left above zero would take up room under its limit in the next battle, even with no
    // effect alive. So the counters are checked kind by kind besides the live count.
    for (int k = 0; k < static_cast<int>(EffectNumLimitType::MaxEnumCnt); ++k)
        EXPECT_EQ(EffectSys::Instance().NumLimitCtrl.GetCnt(static_cast<EffectNumLimitType>(k)), 0) << k;
}

}  // namespace
}  // namespace KyvGame::ActorsTest
