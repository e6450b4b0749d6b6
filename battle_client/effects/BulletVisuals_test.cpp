// Bullet visuals between uses: a freed visual goes back to its kind's pool and nothing of its last
// life reaches the next one.
#include "battle_client/effects/BulletVisuals.h"

#include <gtest/gtest.h>

#include "battle/bullet/FlyBullet.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/bullet/RayBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle/skilldisp/SkillDispBullets.h"
#include "battle_client/driver/WukEntityVisualFactory.h"
#include "battle_client/effects/EffectComponents.h"
#include "battle_client/effects/EffectsTestUtil.h"
#include "core/app/LogTestSinks.h"
#include "core/services/ScriptBehaviour.h"
#include "engine/media/Animation.h"

namespace KyvGame::EffectsTest {
namespace {

// Fixture for visuals made through the shared BulletVisualFactory instance. TearDown clears that
// factory before the base teardown runs, so the visuals are let go while the base fixture's set-up
// still stands.
class BulletVisualPoolTest : public EffectsFixture {
protected:
    void TearDown() override {
        BulletVisualFactory::Instance().Clear();
        EffectsFixture::TearDown();
    }
    // The type is passed apart from the entity, so a test can ask for a kind that does not match
    // its bullet. A null from Create stays null through the cast, which is why callers check the
    // result before using it.
    static BulletVisualBase* Make(BattleCore::Entity& bullet,
                                  BattleCore::EntityTypeDefine type = BattleCore::EntityTypeDefine::EntityFlyBullet) {
        return static_cast<BulletVisualBase*>(BulletVisualFactory::Instance().Create(static_cast<int32_t>(type), bullet));
    }
    // A bullet with its transform, flying along +x.
    template <class T>
    static void Place(T& bullet) {
        // The transform is built on the bullet itself and faces +x with length 1. Bullets whose
        // test needs a binder go through here before Make; the timer-only test leaves them without
        // a transform.
        bullet.transform = std::make_unique<BattleCore::EntityTransform>(bullet);
        bullet.transform->SetForwardNormal(BattleCore::TSVector(BattleCore::FP::One, BattleCore::FP::Zero, BattleCore::FP::Zero));
    }
};

// The second life waits longer than the first life's timer would have needed, so a leftover timer
// would show the visual too early and be caught.
TEST_F(BulletVisualPoolTest, APendingShowOfAFreedVisualNeverReachesItsNextLife) {
    BattleCore::FlyBullet first, second;
    BulletVisualFactory& factory = BulletVisualFactory::Instance();
    BulletVisualBase* visual = Make(first);
    ASSERT_NE(visual, nullptr);
    visual->SetDelayShowTime(0.002f);
    EXPECT_FALSE(visual->EffectsShown()) << "0.002 s waits";
    // This timer is still pending when the visual is freed. Had it survived, it would fire 0.5 s
    // later, inside the next life.
    visual->SetDelayShowTime(0.5f);
    factory.Free(visual);
    EXPECT_EQ(factory.LiveCount(), 0u);

    BulletVisualBase* again = Make(second);
    EXPECT_EQ(again, visual) << "the pool hands the same visual out again";
    EXPECT_EQ(factory.ReusedCount(), 1u);
    EXPECT_TRUE(again->EffectsShown());
    // The 2 s wait hides the reused visual again. After 50 steps (1.0 s) the old 0.5 s timer would
    // have fired but the new one has not; 60 more steps reach 2.2 s, past its end.
    again->SetDelayShowTime(2.0f);
    for (int i = 0; i < 50; ++i) Step(0.02f);
    EXPECT_FALSE(again->EffectsShown()) << "the first life's show timer was destroyed with it";
    for (int i = 0; i < 60; ++i) Step(0.02f);
    EXPECT_TRUE(again->EffectsShown()) << "its own timer shows it";

    // Together with the 0.002 s case above, this pins the cut-off: 0.001 s still counts as no
    // delay, while 0.002 s already hides the effects.
    again->SetDelayShowTime(0.001f);
    EXPECT_TRUE(again->EffectsShown()) << "0.001 s shows at once";
    factory.Free(again);
}

// While the relay catches up a bullet's visual still follows its entity, without effect objects; once
// visible again the next bullet loads its effect.
TEST_F(BulletVisualPoolTest, AHiddenBattleGivesBulletsVisualsWithoutEffectObjects) {
    BattleCore::SkillBulletData data;
    data.m_bulletEffect.m_templatePath = kFxPath;
    BattleCore::FlyBullet hidden, shown;
    Place(hidden);
    Place(shown);
    hidden.m_bulletData = &data;
    shown.m_bulletData = &data;
    // The flag is global and stays false through both Make and Settle, so an effect load that was
    // merely late would still turn up in BulletGos. It is set back before the first assertion,
    // because a failing ASSERT leaves the test at once and would otherwise hand later tests a
    // hidden battle.
    BattleVisualState::Visible = false;
    BulletVisualBase* first = Make(hidden);
    Settle();
    BattleVisualState::Visible = true;
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->Binder(), nullptr) << "it still follows its entity";
    EXPECT_TRUE(first->BulletGos().empty());
    BulletVisualBase* second = Make(shown);
    Settle();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->BulletGos().size(), 1u);
    BulletVisualFactory::Instance().Free(first);
    BulletVisualFactory::Instance().Free(second);
}

// The second row leaves slots 1 and 2 empty, so an empty slot must not stop the later ones from
// loading. The ray row fills all four slots and still expects one object.
TEST_F(BulletVisualPoolTest, FlyingBulletsLoadEachFilledEffectAndRaysOnlyTheFirst) {
    struct Case {
        BattleCore::EntityTypeDefine type;
        std::vector<std::string> paths;  // effects 1 to 4, "" for none
        bool keepSelfRot;
        // How many effect objects BulletGos must hold once the loads are done.
        size_t objects;
    };
    const Case cases[] = {
        {BattleCore::EntityTypeDefine::EntityFlyBullet, {kFxPath, kFxPath2, kFxPath, kFxPath2}, false, 4},
        {BattleCore::EntityTypeDefine::EntityFlyBullet, {"", "", kFxPath, ""}, false, 1},
        {BattleCore::EntityTypeDefine::EntityFlyBullet, {kFxPath, "", "", ""}, true, 1},
        {BattleCore::EntityTypeDefine::EntityRayBullet, {kFxPath, kFxPath2, kFxPath, kFxPath2}, false, 1},
    };
    for (const Case& c : cases) {
        BattleCore::SkillBulletData data;
        BattleCore::SkillBulletEffect* effects[] = {&data.m_bulletEffect, &data.m_bulletEffect2, &data.m_bulletEffect3,
                                                    &data.m_bulletEffect4};
        for (size_t i = 0; i < 4; ++i) effects[i]->m_templatePath = c.paths[i];
        data.m_keepSelfRot = c.keepSelfRot;
        BattleCore::FlyBullet fly;
        BattleCore::RayBullet ray;
        // Both bullets exist in each round, but just the one matching the case gets a transform
        // and data; Make receives it through this base pointer.
        BattleCore::Entity* bullet = &fly;
        if (c.type == BattleCore::EntityTypeDefine::EntityRayBullet) {
            Place(ray);
            ray.m_bulletData = &data;
            bullet = &ray;
        } else {
            Place(fly);
            fly.m_bulletData = &data;
        }
        BulletVisualBase* visual = Make(*bullet, c.type);
        ASSERT_NE(visual, nullptr);
        // Twelve steps give 0.24 s, against the 0.06 s of Settle, because the four-effect rows use
        // each of their two templates twice.
        for (int i = 0; i < 12; ++i) Step(0.02f);  // loads of one template wait for each other
        ASSERT_EQ(visual->BulletGos().size(), c.objects);
        // Comparing with the flag checks both directions: the rotation-keeping binder must be
        // there when asked for and absent otherwise, for the ray too.
        EXPECT_EQ(dynamic_cast<WukGame::BullectEntityTransformBinder*>(visual->Binder()) != nullptr, c.keepSelfRot);
        if (c.type == BattleCore::EntityTypeDefine::EntityRayBullet) {
            EXPECT_NE(dynamic_cast<WukGame::LineRenderTransformBinder*>(visual->Binder()), nullptr);
        }
        // Freed inside the round, while the bullet and data it was made from still exist. The
        // four-object row comes first, so objects left over in a reused visual would spoil the
        // count of the one-object row after it.
        BulletVisualFactory::Instance().Free(visual);
    }
}

// Both delays run from the creation of the visual. Destroy is still false at 1.46 s and true at
// 1.52 s; if its 1.5 s began when the effect appears at 0.3 s, it would not be set before 1.8 s.
TEST_F(BulletVisualPoolTest, AShootPointShowsAfterItsDelayAndSetsDestroyOnItsAnimators) {
    Engine::Resources::AddFile("Anim/FxEnd.controller.json", R"({"parameters":[{"name":"Destroy","type":"Bool"}],
        "layers":[{"name":"Base Layer","default":"play","states":[{"name":"play","length":1}]}]})");
    // The Animator sits on the child "core" and not on the root, so the visual has to reach
    // animators further down the effect object.
    Engine::Resources::AddFile("Effect/test/fx_end.template.json", R"({"format": "template/1", "root": {"name": "fx",
        "components": [{"type": "SpriteRenderer"}],
        "children": [{"name": "core", "components": [{"type": "Animator",
            "runtimeAnimatorController": {"$asset": "Anim/FxEnd", "assetType": "AnimatorController"}}]}]}})");
    BattleCore::SkillElemShootPoint elem;
    elem.m_effectInfo.m_templatePath = "Effect/test/fx_end";
    elem.m_effectInfo.m_delayShowTime = BattleCore::FP::FromFloat(0.3f);
    elem.m_effectInfo.m_ignoreSpeedAdditive = true;
    elem.m_effectInfo.m_showDestroyAnimTime = BattleCore::FP::FromFloat(1.5f);
    BattleCore::ShootPointBullet point;
    Place(point);
    point.m_elemData = &elem;
    BulletVisualBase* visual = Make(point, BattleCore::EntityTypeDefine::EntityShootPointBullet);
    ASSERT_NE(visual, nullptr);
    EXPECT_FALSE(visual->EffectsShown());
    Settle();  // 0.06 s
    // The object is loaded during the delay and kept inactive, so showing it later needs no load.
    ASSERT_EQ(visual->BulletGos().size(), 1u);
    Engine::SceneObject* go = visual->BulletGos()[0].get();
    // The effect object is still inactive at this point, so the search passes true to take in
    // inactive objects as well.
    auto* animator = go->GetComponentInChildren<Engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    for (int i = 0; i < 11; ++i) Step(0.02f);  // 0.28 s
    EXPECT_FALSE(go->activeSelf()) << "hidden until the delay";
    for (int i = 0; i < 2; ++i) Step(0.02f);  // 0.32 s
    EXPECT_TRUE(go->activeSelf());
    for (int i = 0; i < 57; ++i) Step(0.02f);  // 1.46 s
    EXPECT_FALSE(animator->GetBool("Destroy"));
    for (int i = 0; i < 3; ++i) Step(0.02f);  // 1.52 s
    EXPECT_TRUE(animator->GetBool("Destroy"));
    BulletVisualFactory::Instance().Free(visual);
}

// The test drives the visual through the two callbacks on the bullet's VisualInter, then checks
// the nodes, the shared effect count and that nothing was logged.
TEST_F(BulletVisualPoolTest, AChainMovesItsNewestNodeOfAnIdAndGivesItsCountBack) {
    KyvGame::testing::RecordingDLogSink* sink = KyvGame::testing::InstallDLogSink();
    DLogger::SetLevel(31);
    // Drops what was recorded earlier, so the check for an empty sink at the end speaks for this
    // test alone.
    sink->events.clear();
    RegisterEffectComponentTypes();
    WukGame::DScriptBehaviour::RegistImp(std::make_unique<WukGame::ScriptBehaviourImp>());
    Engine::Resources::AddFile("Effect/test/lightning.template.json", R"({"format": "template/1", "root": {"name": "lightning",
        "components": [{"type": "LineRenderController"}]}})");
    BattleCore::SkillLightChainData data;
    data.m_lightingEffect.m_templatePath = "Effect/test/lightning";
    BattleCore::LightChainBullet chain;
    Place(chain);
    chain.m_bulletData = &data;
    auto* visual = dynamic_cast<LightChainBulletVisual*>(Make(chain, BattleCore::EntityTypeDefine::EntityLightChainBullet));
    ASSERT_NE(visual, nullptr);
    ASSERT_TRUE(chain.VisualInter.CreateLightNode && chain.VisualInter.UpdateNodePos);
    // The limit counter is shared, so the test compares against its value before the nodes were
    // made instead of assuming zero.
    const int before = Sys().NumLimitCtrl.GetCnt(EffectNumLimitType::LineSkillEffect);
    // Id 1 is created twice on purpose, giving nodes with ids [1, 2, 1]. A lookup of id 1 must
    // return index 2, and index 0 must stay where it was when id 1 is moved.
    for (uint32_t id : {1u, 2u, 1u}) chain.VisualInter.CreateLightNode(id, BattleCore::TSVector::zero);
    ASSERT_EQ(visual->NodeCount(), 3u);
    EXPECT_EQ(Sys().NumLimitCtrl.GetCnt(EffectNumLimitType::LineSkillEffect), before + 3);
    EXPECT_EQ(visual->FindNode(1), visual->Nodes()[2].get()) << "the newest node of the id";
    const BattleCore::TSVector end(BattleCore::FP(4), BattleCore::FP::Zero, BattleCore::FP::Zero);
    chain.VisualInter.UpdateNodePos(1, end);
    // The binder pool is updated by hand after each step, so the binders get 30 updates before
    // their destinations are read.
    for (int i = 0; i < 30; ++i) {
        Step(0.02f);
        WukGame::EntityTransformBinderPool::Update();
    }
    EXPECT_EQ(visual->Nodes()[2]->Binder()->DestPos(), Engine::Vector3(4, 0, 0));
    EXPECT_EQ(visual->Nodes()[0]->Binder()->DestPos(), Engine::Vector3(0, 0, 0));
    // Freeing the visual must return all three counts at once, without the nodes being ended one
    // by one. The visual is not used after this.
    BulletVisualFactory::Instance().Free(visual);
    EXPECT_EQ(Sys().NumLimitCtrl.GetCnt(EffectNumLimitType::LineSkillEffect), before);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(sink->events.empty()) << sink->events.front().Message;
    // The log level and the script behaviour implementation are global, so both are set back for
    // the tests that follow.
    DLogger::SetLevel(20);
    WukGame::DScriptBehaviour::Unregist();
}

// A fly-bullet visual that counts its destroy animations.
class CountingBulletVisual final : public BulletVisual<BattleCore::FlyBullet> {
public:
    int destroyAnims = 0;

protected:
    // Runs the real animation first and then counts the call, so the behaviour under test is kept.
    void ShowDestroyAnim() override {
        BulletVisual::ShowDestroyAnim();
        ++destroyAnims;
    }
};

TEST_F(BulletVisualPoolTest, ADestroyAnimationOfNoDelayPlaysAtOnceAndAHiddenEffectWaitsForTheShow) {
    BattleCore::FlyBullet bullet;
    Place(bullet);
    bullet.m_skillId = 4101;
    // This visual lives on the stack outside the factory, so the test calls Create and Destroy
    // itself. It is declared after the bullet and therefore goes away before it.
    CountingBulletVisual visual;
    visual.Create(&bullet);
    EXPECT_EQ(visual.SkillId(), 4101u) << "the entity's skill";
    EXPECT_EQ(visual.Entity(), &bullet);
    ASSERT_NE(visual.Binder(), nullptr);
    visual.SetDestroyAnimTime(0);
    EXPECT_EQ(visual.destroyAnims, 1);
    // Fifteen steps reach 0.30 s, before the 0.5 s are up, and thirty reach 0.60 s, so the count
    // rises from 1 to 2 in the second loop.
    visual.SetDestroyAnimTime(0.5f);
    for (int i = 0; i < 15; ++i) Step(0.02f);
    EXPECT_EQ(visual.destroyAnims, 1);
    for (int i = 0; i < 15; ++i) Step(0.02f);
    EXPECT_EQ(visual.destroyAnims, 2);

    // The object is added after hiding starts, so AddBulletGo must apply the current hidden state
    // and the timer must also reach objects added later.
    visual.SetDelayShowTime(0.5f);
    Engine::SceneObject* go = Engine::SceneObject::Create("bullet effect");
    visual.AddBulletGo(go);
    EXPECT_FALSE(go->activeSelf()) << "added while hidden";
    for (int i = 0; i < 30; ++i) Step(0.02f);
    EXPECT_TRUE(visual.EffectsShown());
    EXPECT_TRUE(go->activeSelf()) << "the show timer activates it";
    // Destroy drops the binder along with the objects, unlike a return to the pool, where the
    // entity binder is kept.
    visual.Destroy();
    EXPECT_TRUE(visual.BulletGos().empty());
    EXPECT_EQ(visual.Binder(), nullptr);
}

// One visual goes through three lives: the first two need the same kind of binder, so it is kept,
// and the third needs another kind, so it is replaced.
TEST_F(BulletVisualPoolTest, APooledVisualKeepsItsEntityBinderAndAnotherEntityKindGetsNone) {
    BattleCore::SkillBulletData plain, keepRot;
    keepRot.m_keepSelfRot = true;
    BattleCore::FlyBullet first, second, third;
    for (BattleCore::FlyBullet* b : {&first, &second, &third}) Place(*b);
    first.m_bulletData = &plain;
    second.m_bulletData = &plain;
    third.m_bulletData = &keepRot;
    second.m_skillId = 77;
    BulletVisualFactory& factory = BulletVisualFactory::Instance();

    BulletVisualBase* visual = Make(first);
    ASSERT_NE(visual, nullptr);
    // Kept across Free just to compare identity in the next life.
    WukGame::IEntityTransformBinder* binder = visual->Binder();
    factory.Free(visual);
    ASSERT_EQ(Make(second), visual);
    EXPECT_EQ(visual->Binder(), binder) << "the kept entity binder is set up again";
    // The same binder object must now point at the second bullet's transform; a match of the
    // pointer alone would not show that it was set up again.
    EXPECT_EQ(static_cast<WukGame::EntityTransformBinder*>(binder)->EntityTrans(), second.transform.get());
    EXPECT_EQ(visual->SkillId(), 77u);
    factory.Free(visual);
    ASSERT_EQ(Make(third), visual);
    EXPECT_NE(dynamic_cast<WukGame::BullectEntityTransformBinder*>(visual->Binder()), nullptr)
        << "a bullet keeping its rotation needs the other binder";
    factory.Free(visual);

    BattleCore::RayBullet ray;
    Place(ray);
    // The requested type says fly bullet while the entity is a ray. Create returns null, and the
    // live count stays 0, so the refused request leaves nothing to free.
    EXPECT_EQ(Make(ray, BattleCore::EntityTypeDefine::EntityFlyBullet), nullptr) << "a ray is no flying bullet";
    EXPECT_EQ(factory.LiveCount(), 0u);
}

}  // namespace
}  // namespace KyvGame::EffectsTest
