/*
 * Checks the walking component by where a monster stands after each update. Most tests call
 * FixedUpdate directly with large time steps, so that distances can be worked out by hand, and the
 * last one runs whole battle frames to cover sleeping and waking. Requests go through the actor's
 * event, which fills the path before the call returns, so a test can look at the points before any
 * update has run. The cases cover straight and curved paths, the end report, zero speed,
 * knock-back and the skill editor's end point.
 */
#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/level/WaveTestUtil.h"
#include "battle/monster/ActorMoveCmpt.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

// A monster of move speed 2 at the origin (the units' battle also has monster 2001), its move component driven by hand.
struct Walker {
    // `drift`: the knock-back drift speed (parameter 524) when not zero.
    explicit Walker(FP speed = FP(2), FP drift = FP::Zero) {
        // The row has to be in the tables before Start: the test that adds it to a started battle
        // still reads a drift speed of 0.
        if (drift != FP::Zero) w.b.tables.Param(524, drift);
        w.Monster(2011, 0).MoveSpeed = speed;
        EXPECT_TRUE(w.b.Start());
        w.b.visuals.Register(*w.b.context, static_cast<int32_t>(EntityTypeDefine::EntityMonster));
        monster = w.Spawn(2011, FP::Zero, FP::Zero, FP::Zero, FP::Zero, TSVector::zero);
        move = monster->MoveCmpt;
    }
    // Reuses the one request object for every walk; the component keeps its own copy of the
    // points.
    void Direct(std::vector<TSVector> points, bool hasEnd) {
        param.moveType = ActorMoveType::MoveDirect;
        param.movePath = std::move(points);
        param.m_HasEndPos = hasEnd;
        ActorEntityEventHelper::SendCtrlMoveToPos(monster, &param);
    }
    int Arrivals() const { return w.b.Count(EntityTypeDefine::EntityMonster, EntityVisualEvent::ACTOR_FIRST_ARRIVED_POINT); }

    WaveBattle w;
    MonsterEntity* monster = nullptr;
    ActorMoveCmpt* move = nullptr;
    MoveCmptParam param;
};

TEST(ActorMove, BudgetCarriesOverSegmentsAndTheEndIsReported) {
    Walker k;
    ASSERT_NE(k.move, nullptr);
    k.Direct({TSVector(1, 0, 0), TSVector(1, 0, FP::EN4 / FP(2)), TSVector(1, 0, 3)}, true);
    // Speed 2 for 1 s: the first segment, the near point for free, then 1 of the 3 along z.
    k.move->FixedUpdate(FP::One);
    EXPECT_EQ(k.monster->CurrState(), ActorStateID::Move);
    EXPECT_EQ(k.monster->Position(), TSVector(1, 0, FP::EN4 / FP(2) + FP::One));
    EXPECT_EQ(k.monster->Forward(), TSVector(0, 0, 1));
    EXPECT_EQ(k.move->MovePath().size(), 1u);
    // The budget is 2 again and slightly less than 2 is left to z = 3, so the actor snaps to the
    // point instead of stopping short or passing it.
    k.move->FixedUpdate(FP::One);
    EXPECT_EQ(k.monster->Position(), TSVector(1, 0, 3)) << "ends exactly on the point";
    EXPECT_TRUE(k.move->IsMoveFinished());
    EXPECT_TRUE(k.move->HaveTargetPos()) << "the end is reported in the next update";
    // The pieces add up to 1 + 1 + 2 = 4, the near point's tiny gap being counted too; the
    // tolerance allows for rounding in the lengths.
    EXPECT_LT(FP::Abs(k.move->TargetDist() + FP(4)), FP::EN4) << "minus the distance walked";
    k.move->FixedUpdate(FP::One);
    EXPECT_FALSE(k.move->HaveTargetPos());
    EXPECT_NE(k.monster->CurrState(), ActorStateID::Move);
    k.monster->FlushVisualEvent();
    // Three points were reached, yet the event is sent for the first of them only.
    EXPECT_EQ(k.Arrivals(), 1);
    // A later request reaching points sends no second first-arrival.
    k.Direct({TSVector(1, 0, 4)}, false);
    k.move->FixedUpdate(FP::One);
    k.monster->FlushVisualEvent();
    EXPECT_EQ(k.Arrivals(), 1);
}

TEST(ActorMove, EmptyPathAndZeroSpeed) {
    Walker k;
    // A path without points still counts as a target, so the first update finds it empty and ends
    // the move.
    k.Direct({}, false);
    k.move->FixedUpdate(FP::One);
    EXPECT_FALSE(k.move->HaveTargetPos()) << "one update in Move, which reports the end";

    // With speed 0 the budget is 0: each update turns the actor towards the point, moves it by
    // nothing and leaves the walk pending, so no arrival is reported.
    Walker still(FP::Zero);
    still.Direct({TSVector(5, 0, 0)}, true);
    for (int i = 0; i < 3; ++i) still.move->FixedUpdate(FP::One);
    EXPECT_EQ(still.monster->CurrState(), ActorStateID::Move);
    EXPECT_EQ(still.monster->Position(), TSVector::zero);
}

// The end point given is the one kept, but a skill-editor battle ends every walk on the line z = -6
// below the actor, on the ground.
TEST(ActorMove, TheSkillEditorEndsWalksBelowTheActor) {
    for (bool editor : {false, true}) {
        Walker k;
        // Only x = 3 should survive in the editor case; the height 2 and z = 1 are replaced.
        k.monster->SetPosition(TSVector(3, 2, 1));
        k.w.b.context->IsSkillEditor = editor;
        k.move->SetEndTargetPos(TSVector(4, 5, 6));
        EXPECT_EQ(k.move->EndPos(), editor ? TSVector(3, 0, -6) : TSVector(4, 5, 6)) << editor;
        k.w.b.context->IsSkillEditor = false;
    }
}

TEST(ActorMove, BezierSampling) {
    struct Case {
        FP segments;
        size_t points;
    };
    // Samples are taken for whole numbers below the segment count, so both 1 and 0.5 leave just
    // the end point.
    for (const Case& c : {Case{FP::One, 1}, Case{FP::Half, 1}, Case{FP(2), 2}, Case{FP(4), 4}}) {
        Walker k;
        k.move->SetEndTargetPos(TSVector(4, 0, 0));
        k.param.moveType = ActorMoveType::MoveBezier;
        k.param.m_firstY = FP(4);
        k.param.m_secondX = FP(4);
        k.param.m_secondY = FP(4);
        k.param.m_nultiple = c.segments;
        ActorEntityEventHelper::SendCtrlMoveToPos(k.monster, &k.param);
        ASSERT_EQ(k.move->MovePath().size(), c.points);
        EXPECT_EQ(k.move->MovePath().back(), TSVector(4, 0, 0));
        if (c.segments == FP(2)) {
            // Control points (0, 0, 4) and (4, 0, 4) at t = 1/2: the first round of midpoints is
            // (0, 0, 2), (2, 0, 4), (4, 0, 2), the second (1, 0, 3), (3, 0, 3), and their middle
            // is (2, 0, 3).
            EXPECT_EQ(k.move->MovePath().front(), TSVector(2, 0, 3)) << "the curve's middle";
        }
    }
    Walker big;
    // About a million segments are asked for; the loop stops after 4095 samples and the end point
    // makes 4096.
    big.param.m_nultiple = FP(1 << 20);
    ActorEntityEventHelper::SendCtrlMoveToPos(big.monster, &big.param);
    EXPECT_EQ(big.move->MovePath().size(), size_t(ActorMoveCmpt::kMaxBezierSegments)) << "capped";
}

TEST(ActorMove, KnockBackDriftsAlongZInsteadOfWalking) {
    Walker k;
    k.w.b.tables.Param(524, FP(3));
    k.Direct({TSVector(10, 0, 0)}, true);
    k.monster->BuffMgr->m_moveToBack = true;
    k.move->FixedUpdate(FP::Half);
    EXPECT_EQ(k.monster->Position(), TSVector::zero) << "parameter 524 reads 0 when the tables lack it";
    // The path outlived the push: half a second at speed 2 covers 1 of its 10 units.
    k.monster->BuffMgr->m_moveToBack = false;
    k.move->FixedUpdate(FP::Half);
    EXPECT_EQ(k.monster->Position(), TSVector(1, 0, 0));

    // The direction is not normalised, so each component is doubled; the height of 2 is then
    // dropped.
    k.move->StartTranslateDir(TSVector(0, 1, 1), FP(2));
    EXPECT_EQ(k.monster->Position(), TSVector(1, 0, 2)) << "on the ground";
    EXPECT_EQ(MoveUtil::GetXZForward(TSVector(3, 5, 4), TSVector(1, 1, 1)), TSVector(2, 0, 3));
}

TEST(ActorMove, KnockBackDriftsAlongZByItsSpeedEachUpdate) {
    Walker k(FP(2), FP(3));
    k.Direct({TSVector(10, 0, 0)}, true);
    k.monster->BuffMgr->m_moveToBack = true;
    k.move->FixedUpdate(FP::Half);
    // Half a second at drift speed 3 gives 1.5 along z, and nothing along x although a path is
    // pending.
    EXPECT_EQ(k.monster->Position(), TSVector(FP::Zero, FP::Zero, FP(3) / FP(2)));
    k.move->FixedUpdate(FP::Half);
    EXPECT_EQ(k.monster->Position(), TSVector(0, 0, 3));
}

// Through the battle's frames: the component sleeps with no path, a path sent later is walked, and
// one sent after the end of another is walked too.
TEST(ActorMove, TheFrameWalksPathsSentAfterIdleFrames) {
    Walker k(FP(4));
    for (int i = 0; i < 10; ++i) k.w.b.Step();
    EXPECT_EQ(k.monster->Position(), TSVector::zero);
    // The second request comes after the first walk has ended and the component has switched its
    // updates off, so it has to wake it again.
    for (const TSVector& to : {TSVector(2, 0, 0), TSVector(2, 0, 2)}) {
        k.Direct({to}, true);
        // The limit of 60 frames turns a walk that does not end into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 60 && k.move->HaveTargetPos(); ++i) k.w.b.Step();
        EXPECT_FALSE(k.move->HaveTargetPos());
        EXPECT_EQ(k.monster->Position(), to);
        EXPECT_NE(k.monster->CurrState(), ActorStateID::Move);
        // Further frames show that the actor stays put after its arrival.
        for (int i = 0; i < 10; ++i) k.w.b.Step();
        EXPECT_EQ(k.monster->Position(), to);
    }
}

}  // namespace
}  // namespace BattleCore
