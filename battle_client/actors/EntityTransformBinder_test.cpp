/*
 * Drives the binders with a real entity transform and checks what reaches the engine objects. Most
 * tests follow one pattern: create the binder, attach a transform, move the entity, call Sync,
 * then tick the clock and update the pool by hand. The pool is shared static state, so the fixture
 * resets it around each test and destroys its binder first. The line tests add a fake controller
 * that records each pair of ends written.
 */
#include "battle_client/actors/EntityTransformBinder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle_client/actors/PresentationStatics.h"
#include "core/services/ScriptBehaviour.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

using BattleCore::FP;
using BattleCore::TSVector;
using Engine::Vector3;

// An entity with a transform and no visual: its changes go nowhere.
class BinderTestEntity final : public BattleCore::Entity {
public:
    std::string name() const override { return "binder"; }
    int32_t GetTypeId() const override { return 1; }
};

// Builds a fixed-point vector from floats, the form the simulated transform takes.
TSVector Ts(float x, float y, float z) { return TSVector(FP::FromFloat(x), FP::FromFloat(y), FP::FromFloat(z)); }

class BinderTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KyvGame::PresentationStatics::Reset();
        go = Engine::SceneObject::Create("actor");
    }
    void TearDown() override {
        // The binder is a fixture member and outlives TearDown, so it leaves the pool here, before
        // the statics holding the list are reset.
        binder.Destroy();
        KyvGame::PresentationStatics::Reset();
        EngineFixture::TearDown();
    }
    BinderTestEntity entity;
    BattleCore::EntityTransform trans{entity};
    EntityTransformBinder binder;
    Engine::SceneObject* go = nullptr;
};

TEST_F(BinderTest, ActorsFaceTheCameraAndAreMirroredUnlessFacingRight) {
    struct Case {
        float forwardX;
        float scaleX;
    };
    // Exactly along z counts as facing left.
    const Case cases[] = {{1, 2}, {0.001f, 2}, {0, -2}, {-1, -2}};
    for (const Case& c : cases) {
        // Forwards of 1 and -1 lie purely along x; the others get z = 1, so 0.001 points almost
        // along z yet still leans right and stays unmirrored.
        trans.SetForwardNormal(Ts(c.forwardX, 0, c.forwardX == 1 || c.forwardX == -1 ? 0 : 1).normalized());
        trans.SetScale(FP(2));
        // The height of 5 is there to show that it does not reach the engine transform.
        trans.SetPosition(Ts(1, 5, 2));
        binder.Create(&trans, 0, false);
        binder.AddTrans(go->transform());
        EXPECT_NEAR(go->transform()->localScale().x, c.scaleX, 1e-4) << c.forwardX;
        EXPECT_NEAR(go->transform()->forward().z, 1, 1e-4) << c.forwardX;
        EXPECT_NEAR(go->transform()->position().y, 0, 1e-6) << "height is dropped";
        EXPECT_NEAR(go->transform()->position().z, 2, 1e-4);
        binder.Destroy();
    }
}

// The same left-facing forward that would mirror an actor passes through unchanged here, and the
// scale stays positive.
TEST_F(BinderTest, BulletsKeepTheirForwardAndScale) {
    trans.SetForwardNormal(Ts(-1, 0, 0));
    trans.SetScale(FP(3));
    binder.Create(&trans, 0, true);
    binder.AddTrans(go->transform());
    EXPECT_NEAR(go->transform()->localScale().x, 3, 1e-4);
    EXPECT_NEAR(go->transform()->forward().x, -1, 1e-4);
}

TEST_F(BinderTest, TinyMovesWriteButRunNoCallbackAndKeepThePosition) {
    int changes = 0;
    binder.Create(&trans, 0, false);
    binder.SetTransPosChgCallBack([&] { ++changes; });
    // The entity and the binder's stored position are both at the origin, so attaching writes the
    // transform without counting as a change.
    binder.AddTrans(go->transform());
    trans.SetPosition(Ts(1, 0, 0));
    binder.Sync();
    EXPECT_EQ(changes, 1);
    // About a millionth of a unit gives a squared distance near 1e-12, below the 1e-10 limit, so
    // Pos() stays at 1.
    trans.SetPosition(Ts(1.000001f, 0, 0));
    binder.Sync();
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(binder.Pos().x, 1);
}

TEST_F(BinderTest, SmoothingUpToATenThousandthWritesAtOnceAndAboveGlidesToALandingOnTheTarget) {
    struct Case {
        float smooth;
        bool glides;
    };
    // The cases sit on the limit, just above it and well above it; the limit itself still writes
    // at once.
    for (const Case c : {Case{0.0001f, false}, Case{0.00011f, true}, Case{0.05f, true}}) {
        trans.SetPosition(Ts(0, 0, 0));
        binder.Create(&trans, c.smooth, false);
        binder.AddTrans(go->transform());
        trans.SetPosition(Ts(3, 0, 4));
        binder.Sync();
        EXPECT_EQ(EntityTransformBinderPool::Count(), c.glides ? 1u : 0u) << c.smooth;
        // A glide has not moved yet after Sync, as steps are taken only by the pool's update.
        EXPECT_EQ(binder.Pos().x == 3, !c.glides) << c.smooth;
        for (int i = 0; i < 10 && EntityTransformBinderPool::Count() > 0; ++i) {
            // The gap from (0, 0, 0) to (3, 0, 4) is 5, so a tick of half the smoothing time
            // covers 2.5 and the second one should land. The loop's bound of 10 leaves room for
            // rounding and ends a glide that would not finish.
            Tick(c.smooth / 2);
            EntityTransformBinderPool::Update();
        }
        // Landed exactly, and left the pool in the pass it arrived.
        EXPECT_FLOAT_EQ(go->transform()->position().x, 3) << c.smooth;
        EXPECT_FLOAT_EQ(go->transform()->position().z, 4) << c.smooth;
        EXPECT_EQ(EntityTransformBinderPool::Count(), 0u);
        EXPECT_FALSE(binder.m_inPool);
        binder.Destroy();
    }
}

TEST_F(BinderTest, DestroyLeavesThePoolAndOnlyThePlainBinderForgetsItsPosition) {
    trans.SetPosition(Ts(2, 0, 0));
    BullectEntityTransformBinder bullet;
    for (EntityTransformBinder* b : {&binder, static_cast<EntityTransformBinder*>(&bullet)}) {
        // A smoothing time of one second keeps both binders in the pool, and since no update runs,
        // both still stand at x = 2 when destroyed.
        b->Create(&trans, 1, b == &bullet);
        b->AddTrans(go->transform());
        trans.SetPosition(Ts(6, 0, 0));
        b->Sync();
        // Puts the entity back so that the second binder also starts from 2.
        trans.SetPosition(Ts(2, 0, 0));
    }
    ASSERT_EQ(EntityTransformBinderPool::Count(), 2u);
    binder.Destroy();
    bullet.Destroy();
    EXPECT_EQ(EntityTransformBinderPool::Count(), 0u);
    EXPECT_FLOAT_EQ(binder.Pos().x, 0);
    EXPECT_FLOAT_EQ(bullet.Pos().x, 2);
}

}  // namespace
}  // namespace WukGame

namespace WukGame {
namespace {

// A line controller that keeps the ends written to it, found on every object.
struct RecordingLine final : ILineRenderController {
    void SetPosition(Vector3 head, Vector3 tail) override { writes.emplace_back(head, tail); }
    void BeginSetPoint() override {}
    void AddPoint(Vector3) override {}
    void EndSetPoint() override {}
    std::vector<std::pair<Vector3, Vector3>> writes;
};

// Answers each line look-up with the same recording controller, whatever object is asked about.
struct LineFinder final : IScriptBehaviour {
    ILineRenderController* GetLineRenderCmpt(Engine::SceneObject*, bool) override { return line; }
    ILineRenderController* GetComplexLineRenderCmpt(Engine::SceneObject*, bool) override { return nullptr; }
    ILocalTrailRender* GetLocalTrailRender(Engine::SceneObject*, bool) override { return nullptr; }
    IEffectDestroy* GetEffectDestroyCmpt(Engine::SceneObject*) override { return nullptr; }
    IParticleTargetMove* GetParticleTargetMove(Engine::SceneObject*, bool) override { return nullptr; }
    ILineRenderController* line = nullptr;
};

class LineBinderTest : public BinderTest {
protected:
    void SetUp() override {
        BinderTest::SetUp();
        auto finder = std::make_unique<LineFinder>();
        finder->line = &line;
        // AddTrans looks its controller up through this service, so it has to be registered before
        // a test binds anything.
        DScriptBehaviour::RegistImp(std::move(finder));
    }
    void TearDown() override {
        // The binder lets go of the controller before the service that supplied it is removed.
        lineBinder.Destroy();
        DScriptBehaviour::Unregist();
        BinderTest::TearDown();
    }
    RecordingLine line;
    LineRenderTransformBinder lineBinder;
};

TEST_F(LineBinderTest, AnOwnerLineWithoutSmoothingWritesTheNewTargetWithTheOtherStoredTarget) {
    lineBinder.Create(Vector3(1, 0, 0), Vector3(2, 0, 0), 0);
    lineBinder.AddTrans(go->transform());
    EXPECT_TRUE(line.writes.empty()) << "owner mode writes only on a target";
    // The source was never retargeted, so its stored target is still the 1 given to Create, and
    // the pair written is 1 and 5.
    lineBinder.SetTargetDestPos(Vector3(5, 0, 0));
    ASSERT_EQ(line.writes.size(), 1u);
    EXPECT_FLOAT_EQ(line.writes[0].first.x, 1);
    EXPECT_FLOAT_EQ(line.writes[0].second.x, 5);
    // The destination's 5 was kept as its target, so this second write must not fall back to the
    // original 2.
    lineBinder.SetTargetSourcePos(Vector3(3, 0, 0));
    EXPECT_FLOAT_EQ(line.writes.back().first.x, 3);
    EXPECT_FLOAT_EQ(line.writes.back().second.x, 5);
}

TEST_F(LineBinderTest, AnEntityLineGlidesBothEndsAndLeavesThePoolOnArrival) {
    trans.SetSourcePosition(Ts(0, 0, 0));
    trans.SetPosition(Ts(0, 0, 0));
    lineBinder.Create(&trans, 0.1f);
    lineBinder.AddTrans(go->transform());
    trans.SetSourcePosition(Ts(1, 0, 0));
    trans.SetPosition(Ts(0, 0, 2));
    lineBinder.Sync();
    EXPECT_EQ(EntityTransformBinderPool::Count(), 1u);
    // Half of the 0.1 s smoothing time: the source moves at 10 per second and covers 0.5, the
    // destination at 20 and covers 1.
    Tick(0.05f);
    EntityTransformBinderPool::Update();
    EXPECT_NEAR(lineBinder.SourcePos().x, 0.5f, 1e-3);
    EXPECT_NEAR(lineBinder.DestPos().z, 1.0f, 1e-3);
    // The steps of 0.6 and 1.2 exceed the 0.5 and 1 that remain, so both ends stop exactly on
    // their targets and the binder leaves in this pass.
    Tick(0.06f);
    EntityTransformBinderPool::Update();
    EXPECT_FLOAT_EQ(lineBinder.SourcePos().x, 1);
    EXPECT_FLOAT_EQ(lineBinder.DestPos().z, 2);
    EXPECT_EQ(EntityTransformBinderPool::Count(), 0u);
}

}  // namespace
}  // namespace WukGame
