/*
 * Creates effects through the shared fixture, plays frames by hand and checks the records,
 * pictures, anchors and counters that result. A create call hands back an id, with 0 for a
 * refusal, and the tests look the record up again by that id to see whether it is still alive.
 * Step moves time and runs the system, while Settle gives a picture the frames it needs to load.
 * An unforced DestroyEffect marks the record, which then goes in a later step; a forced one frees
 * its place at once. The per-kind counters and the anchor pool are shared by the effects of a
 * test.
 */
#include "battle_client/effects/EffectSys.h"

#include <set>

#include <gtest/gtest.h>

#include "battle_client/effects/EffectsTestUtil.h"
#include "core/app/GameRuntime.h"
#include "engine/media/Renderer.h"

namespace KyvGame {
namespace {

using EffectsTest::kFxPath;
using EffectsTest::kFxPath2;
using Engine::Quaternion;
using Engine::Vector3;

using EffectsTest::AnchorActor;

class EffectSysTest : public EffectsTest::EffectsFixture {
protected:
    // A duration of 0 gives an effect without a timed end, which the tests use when they want to
    // end it themselves. The delays are in seconds, and an empty limit parameter leaves the effect
    // outside the limits.
    uint64_t World(EffectNumLimitParam limit, float duration = 2, float delayDestroy = 0, float delayShow = 0,
                   const std::string& path = kFxPath) {
        return Sys().CreateWorldPosEffect(path, Vector3(1, 0, 2), Vector3::forward(), 1, duration, limit, delayDestroy,
                                          delayShow, SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
    }
};

TEST_F(EffectSysTest, LimitsRefuseAFullKindUnlessForcedAndIdsStartAtOne) {
    EXPECT_EQ(World(EffectNumLimitParam::Of(EffectNumLimitType::CollectSuccEffect), 2, 0, 0, ""), 0u);
    std::vector<uint64_t> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(World(EffectNumLimitParam::Of(EffectNumLimitType::CollectSuccEffect)));
    EXPECT_EQ(ids, (std::vector<uint64_t>{1, 2, 3, 4, 0}));
    // The forced create goes through although the kind is full, so the count rises to 5 over a
    // limit of 4. It gets id 5, which shows that the refused call before it used up no id.
    EXPECT_EQ(World(EffectNumLimitParam::Of(EffectNumLimitType::CollectSuccEffect, true)), 5u);
    EXPECT_EQ(Sys().NumLimitCtrl.GetCnt(EffectNumLimitType::CollectSuccEffect), 5);
    EXPECT_EQ(Sys().GetStats().refused, 1u);

    // The table of limits, and a kind without a limit parameter is never refused.
    const std::vector<int> limits = {500, 100, 100, 50, 4, 10, 15, 20, 20, 10};
    // The numeric value of the kind is the index into the table, so reordering the enum or the
    // limits breaks this check.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Sys().NumLimitCtrl.GetEffectLimitCnt(static_cast<EffectNumLimitType>(k)), limits[k]) << k;
    EXPECT_TRUE(Sys().NumLimitCtrl.CheckCnt(EffectNumLimitType::NotLimit));

    // A freed id is never handed out again.
    Sys().DestroyEffect(1, true);
    EXPECT_EQ(World(EffectNumLimitParam::Of(EffectNumLimitType::CollectSuccEffect)), 0u);  // still 4 of 4 left
    Sys().DestroyEffect(2, true);
    // Two removals bring the count from 5 to 3, so one more fits under the limit of 4. The new id
    // is 6, not the freed 1 or 2.
    EXPECT_EQ(World(EffectNumLimitParam::Of(EffectNumLimitType::CollectSuccEffect)), 6u);
}

// A decrement at zero is dropped instead of being owed. The count runs 0, 0, 1, 0, 0 here; without
// the floor it would end at -2 and let later effects past their limit.
TEST_F(EffectSysTest, CountsNeverGoNegative) {
    EffectNumLimitCtrl ctrl;
    ctrl.DecCnt(EffectNumLimitType::HitEffect);
    ctrl.AddCnt(EffectNumLimitType::HitEffect);
    ctrl.DecCnt(EffectNumLimitType::HitEffect);
    ctrl.DecCnt(EffectNumLimitType::HitEffect);
    EXPECT_EQ(ctrl.GetCnt(EffectNumLimitType::HitEffect), 0);
}

TEST_F(EffectSysTest, LifetimeDelayedShowAndLinger) {
    struct Case {
        float duration, delayDestroy, delayShow;
        bool visibleAtOnce;
        float goneBy;  // the record is gone at the first frame at or after this time (0: stays)
    };
    // goneBy is the show delay plus the duration plus the linger, with 0.1 s of slack for the
    // frame steps. The second row gives 0.5 + 2 + 0 = 2.5, so its record must go after 2.5 s and
    // by 2.6 s.
    const std::vector<Case> cases = {
        {2, 0, 0.0005f, true, 2.1f},  // a tiny delay shows at once
        {2, 0, 0.5f, false, 2.6f},    // the life counts from the moment it is shown
        {1, 0.5f, 0, true, 1.6f},     // lingers half a second after its life
        {0, 0, 0, true, 0},           // no timed end
    };
    for (const Case& c : cases) {
        Sys().ResetForTests();
        Sys().OnInit();
        const float start = GameTime::time;
        const uint64_t id = World({}, c.duration, c.delayDestroy, c.delayShow);
        ASSERT_NE(id, 0u);
        EXPECT_EQ(Sys().GetEffectObject(id)->IsVisible(), c.visibleAtOnce);
        float goneAt = 0;
        // The 120 frames of 0.05 s cover 6 s, well past the longest life in the table. For the row
        // without a timed end, surviving them all counts as staying, and goneAt keeps its 0.
        for (int f = 0; f < 120 && goneAt == 0; ++f) {
            Step(0.05f);
            if (!Sys().GetEffectObject(id)) goneAt = GameTime::time - start;
        }
        if (c.goneBy == 0) {
            EXPECT_EQ(goneAt, 0) << c.duration;
        } else {
            EXPECT_GT(goneAt, c.goneBy - 0.1f) << c.duration << " " << c.delayShow;
            EXPECT_LE(goneAt, c.goneBy + 0.001f) << c.duration << " " << c.delayShow;
        }
    }
}

TEST_F(EffectSysTest, LingeringStandsStillWhileTimeStandsStill) {
    const uint64_t id = World({}, 0);
    // Even with no linger time the unforced call leaves the record in place. It needs a step in
    // which time moves, so the two steps of 0 must not remove it and the step of 0.02 s must.
    Sys().DestroyEffect(id, false);
    EXPECT_TRUE(Sys().GetEffectObject(id)->IsDelayDestroy());
    Step(0);
    Step(0);
    ASSERT_NE(Sys().GetEffectObject(id), nullptr);
    Step(0.02f);
    EXPECT_EQ(Sys().GetEffectObject(id), nullptr);
}

TEST_F(EffectSysTest, ClearDurEffectKeepsLongLivedEffectsUnlessForced) {
    const uint64_t mapFx = World(EffectNumLimitParam::Of(EffectNumLimitType::MapEffects), 0);
    const uint64_t skillFx = World({}, 0);
    // This flag alone decides who survives the unforced clear: the map effect opts out and stays,
    // while the skill effect keeps the default and goes.
    Sys().GetEffectObject(mapFx)->SetForceDestroy(false);
    Sys().ClearDurEffect(false);
    Step(0.02f);
    EXPECT_NE(Sys().GetEffectObject(mapFx), nullptr);
    EXPECT_EQ(Sys().GetEffectObject(skillFx), nullptr);
    Sys().ClearDurEffect(true);
    Step(0.02f);
    EXPECT_EQ(Sys().LiveCount(), 0u);
    EXPECT_EQ(Sys().NumLimitCtrl.GetCnt(EffectNumLimitType::MapEffects), 0);

    // The reused record serves a new effect that goes with the battle again.
    const uint64_t again = World(EffectNumLimitParam::Of(EffectNumLimitType::MapEffects), 0);
    EXPECT_TRUE(Sys().GetEffectObject(again)->ForceDestroy());
    Sys().ClearDurEffect(false);
    Step(0.02f);
    EXPECT_EQ(Sys().GetEffectObject(again), nullptr);
}

TEST_F(EffectSysTest, RemovalInTheMiddleStillUpdatesTheMovedRecord) {
    const uint64_t a = World({}, 0);
    const uint64_t b = World({}, 0);
    const uint64_t c = World({}, 0);
    Sys().DestroyEffect(a, false);
    Sys().DestroyEffect(c, false);
    // The slots go from a, b, c to c, b and then to b alone. A pass that moved on to the next slot
    // right after a removal would skip c and leave two records alive.
    Step(0.02f);  // a goes, c moves into its slot and goes in the same pass
    EXPECT_EQ(Sys().LiveCount(), 1u);
    EXPECT_NE(Sys().GetEffectObject(b), nullptr);
}

TEST_F(EffectSysTest, DroppingALentRecordsPictureTwiceKeepsEachAnchorOnce) {
    const uint64_t id = World({}, 1);
    Settle();
    EffectObject* obj = Sys().GetEffectObject(id);
    ASSERT_NE(obj->EffectGo(), nullptr);
    obj->Destroy();
    EXPECT_EQ(obj->EffectGo(), nullptr);
    // Two seconds of frames run past the effect's life of 1 s, so the record ends normally after
    // its picture was already dropped by hand. The anchor must reach the pool once; pooled twice,
    // it would be lent to both x and y below.
    for (int i = 0; i < 40; ++i) Step(0.05f);
    EXPECT_EQ(Sys().GetEffectObject(id), nullptr);
    EXPECT_EQ(Sys().TransPoolCount(), 1u);
    // Two new effects get two distinct anchors.
    const uint64_t x = World({}, 0);
    const uint64_t y = World({}, 0);
    EXPECT_NE(Sys().GetEffectTransform(x), Sys().GetEffectTransform(y));
}

TEST_F(EffectSysTest, TheLoadedPictureCarriesTheSortingRecordWhichPutsTheAuthoredSortingBack) {
    const uint64_t id = Sys().CreateWorldPosEffect(kFxPath, Vector3(1, 0, 2), Vector3::forward(), 1, 0, {}, 0, 0,
                                                   SkillEffectSortlayer::SORTLAYER_ACTOR_BACK);
    Settle();
    EffectObject* obj = Sys().GetEffectObject(id);
    ASSERT_NE(obj, nullptr);
    Engine::SceneObject* go = obj->EffectGo();
    ASSERT_NE(go, nullptr);
    auto* record = go->GetComponent<EffectOrderRecordBehaviour>();
    ASSERT_NE(record, nullptr) << "the record sits on the instance";
    EXPECT_EQ(record->OriginalSoringInfos().size(), 2u) << "the instance's two renderers";
    // The addresses are compared, so the effect object must point at the component's own list and
    // not at a copy.
    EXPECT_EQ(obj->GetSortingRecord(), &record->OriginalSoringInfos());
    // The Ref turns null once its object is destroyed, so the checks after Destroy run only if the
    // instance lives on.
    Engine::Ref<Engine::Renderer> renderer = go->GetComponent<Engine::Renderer>();
    ASSERT_NE(renderer.get(), nullptr);
    const int shownLayer = renderer->sortingLayerID();
    EXPECT_NE(shownLayer, 0) << "drawn on the layer of its sort value";
    obj->Destroy();
    EXPECT_EQ(obj->GetSortingRecord(), nullptr);
    if (Engine::Renderer* r = renderer.get()) {
        EXPECT_EQ(r->sortingLayerID(), 0) << "the authored layer is back";
        EXPECT_EQ(r->GetComponent<EffectOrderRecordBehaviour>(), nullptr);
    }
}

TEST_F(EffectSysTest, WorldEffectsMirrorAndAttachedEffectsOutliveTheirParent) {
    const uint64_t id = World({}, 0);
    Settle();
    EffectObject* obj = Sys().GetEffectObject(id);
    ASSERT_NE(obj->EffectGo(), nullptr);
    EXPECT_EQ(obj->Trans()->position(), Vector3(1, 0, 2));
    EXPECT_EQ(obj->EffectGo()->transform()->parent(), obj->Trans());
    EXPECT_EQ(obj->EffectGo()->layer(), GameLayer::EffectLayer());

    Engine::SceneObject* holder = Engine::SceneObject::Create("holder");
    const uint64_t att = Sys().CreateEffectAttachedEntity(kFxPath2, holder->transform(), Vector3(0.5f, 0, 0),
                                                          Vector3::forward(), 2, 0, 0, {}, 0,
                                                          SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
    EXPECT_EQ(Sys().GetEffectTransform(att)->parent(), holder->transform());
    EXPECT_EQ(Sys().GetEffectTransform(att)->localScale(), Vector3(2, 2, 2));
    // The anchor moves from the holder to the effect root as soon as the end begins, so the holder
    // can be destroyed without taking the lingering effect along.
    Sys().DestroyEffect(att, false);
    EXPECT_EQ(Sys().GetEffectTransform(att)->parent(), Sys().EffectRoot());
}

// Showing a loaded effect switches it on at once, also while its delayed show still waits.
TEST_F(EffectSysTest, ShowingALoadedEffectSwitchesItOnAtOnce) {
    const uint64_t id = World({}, 5, 0, 1.0f);
    Settle();
    EffectObject* obj = Sys().GetEffectObject(id);
    ASSERT_NE(obj->EffectGo(), nullptr);
    EXPECT_FALSE(obj->EffectGo()->activeSelf()) << "its show is a second away";
    obj->SetVisible(true);
    EXPECT_TRUE(obj->EffectGo()->activeSelf());
    obj->SetVisible(false);
    EXPECT_FALSE(obj->EffectGo()->activeSelf());
    obj->SetVisible(true);
    EXPECT_TRUE(obj->EffectGo()->activeSelf());
}

// A pooled anchor destroyed elsewhere is given up for a fresh one; the anchors under it stay pooled.
TEST_F(EffectSysTest, ADestroyedPooledAnchorIsReplacedByAFreshOne) {
    const uint64_t x = World({}, 0);
    const uint64_t y = World({}, 0);
    Engine::Transform* anchorY = Sys().GetEffectTransform(y);
    Sys().DestroyEffect(x, true);
    // The order matters: y is returned last and the pool lends the latest anchor first, so the
    // next effect meets the destroyed one. That entry is dropped, a new anchor is made, and x's
    // stays as the one left in the pool.
    Sys().DestroyEffect(y, true);
    ASSERT_EQ(Sys().TransPoolCount(), 2u);
    Engine::DestroyImmediate(anchorY->sceneObject());
    const uint64_t reuses = Sys().GetStats().anchorReuses;
    const uint64_t z = World({}, 0);
    ASSERT_NE(Sys().GetEffectTransform(z), nullptr);
    EXPECT_EQ(Sys().GetStats().anchorReuses, reuses) << "a new anchor";
    EXPECT_EQ(Sys().TransPoolCount(), 1u) << "the older anchor waits for the next effect";
}

TEST_F(EffectSysTest, FollowEffectTracksItsActorAndHidesWithIt) {
    AnchorActor actor;
    actor.ModelTrans()->SetPosition(Vector3(3, 0, 1));
    EffectPos pos;
    pos.Init(&actor, 0, 1, 0);
    const uint64_t id = Sys().CreateFollowingEffect(kFxPath, pos, Quaternion::identity(), 1, 0, 0, false, {}, false,
                                                    SkillEffectSortlayer::SORTLAYER_ACTOR_TOP);
    Settle();
    EffectObject* obj = Sys().GetEffectObject(id);
    ASSERT_NE(obj->EffectGo(), nullptr);
    EXPECT_EQ(obj->Trans()->position(), Vector3(3, 1, 1));
    actor.ModelTrans()->SetPosition(Vector3(4, 0, 1));
    Step(0.02f);
    EXPECT_EQ(obj->Trans()->position(), Vector3(4, 1, 1));

    actor.SetHidden(true);
    // The actor moves while hidden, so an effect that kept following would show at (9, 1, 9) too
    // early. It has to hold (4, 1, 1) until the actor is visible again.
    actor.ModelTrans()->SetPosition(Vector3(9, 0, 9));
    Step(0.02f);
    EXPECT_FALSE(obj->EffectGo()->activeSelf());
    EXPECT_EQ(obj->Trans()->position(), Vector3(4, 1, 1));
    actor.SetHidden(false);
    Step(0.02f);
    EXPECT_TRUE(obj->EffectGo()->activeSelf());
    EXPECT_EQ(obj->Trans()->position(), Vector3(9, 1, 9));
}

TEST_F(EffectSysTest, AnchorOffsetsTurnAndScaleWithTheModel) {
    Engine::SceneObject* model = Engine::SceneObject::Create("m");
    model->transform()->SetPosition(Vector3(1, 0, 0));
    model->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    model->transform()->SetLocalScale(Vector3(2, 2, 2));
    // Half a right angle would mix the axes, but 90 degrees about y turns the offset (0, 0, 1)
    // into (1, 0, 0). The scale doubles it to (2, 0, 0), and the model's place at (1, 0, 0) makes
    // (3, 0, 0).
    EXPECT_EQ(EffectUtil::GetEffectPos(model->transform(), EffectVisualDummyParam(Vector3(0, 0, 1))), Vector3(3, 0, 0));
    EXPECT_EQ(EffectUtil::GetEffectPos(model->transform(), EffectVisualDummyParam(Vector3(0, 0, 1e-6f))),
              Vector3(1, 0, 0));
    // Without a model the result is zero, and the offset is not used as a position of its own.
    EXPECT_EQ(EffectUtil::GetEffectPos(nullptr, EffectVisualDummyParam(Vector3(0, 0, 1))), Vector3::zero());
}

}  // namespace
}  // namespace KyvGame
