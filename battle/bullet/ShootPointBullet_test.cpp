/*
 * Tests the emitter's life, last shot, orbit, scaling, placement and ending in a small battle that
 * runs ten frames a second. The fixture holds one element that each test adjusts before Make
 * creates an emitter from it through the bullet manager. The tests then step the battle and read
 * the emitter's public state. Several of them run two rounds with one setting changed, and end or
 * move away what the first round left behind.
 */
#include "battle/bullet/ShootPointBullet.h"

#include <gtest/gtest.h>

#include "battle/bullet/BulletMgr.h"
#include "battle/fixmath/TSMath.h"
#include "battle/skill/SkillShootPointHandle.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using Move = SkillShootPointPosMoveType;

struct EmitterFixture : ::testing::Test {
    void SetUp() override {
        b.Start();
        hero = b.Hero();
        elem.m_shootFireCount.m_fireCount = 0;
        // An interval of 100 s is longer than any of these tests runs, which keeps repeated shots
        // out of the results.
        elem.m_shootFireCount.m_fireInterval = FP(100);
        elem.m_shootTestParam.m_range.m_radiusOut = FP(1);
        rows[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
        rows[0].Param1 = FP(1);
    }
    void AtkSpeed(FP v) {
        hero->ActorData_().BaseData().SourceAtkSpeed = v;
        hero->ActorData_().MarkBaseImpactDirty();
    }
    // The emitter keeps the address of elem, so changing elem later also changes emitters that are
    // still alive.
    ShootPointBullet* Make(ActorEntity* bind) {
        BulletMgr& mgr = *b.context->bulletMgr;
        return mgr.CreateShootPointBullet(mgr.CreateBaseParam(hero, 1, rows), elem, bind, nullptr, FP(1), false);
    }
    // Compares on the ground plane and leaves y out.
    bool Near(const TSVector& a, const TSVector& e) const {
        return TSMath::Abs(a.x - e.x) < FP::EN3 && TSMath::Abs(a.z - e.z) < FP::EN3;
    }

    // The element and rows outlive the battle, whose end pools the emitters.
    std::array<SkillAttrDamageData, 1> rows{};
    SkillElemShootPoint elem;
    CastBattle b{1234, 10};
    TestActor* hero = nullptr;
};

TEST_F(EmitterFixture, OwnLifeIsDividedByTheSpeedRatio) {
    elem.m_shootPointLife.m_lifeType = SkillShootPointLifeType::LifeSepearte;
    elem.m_shootPointLife.m_lifeTime = FP(3);
    AtkSpeed(FP::Half);
    for (const bool ignore : {false, true}) {
        elem.m_shootPointLife.m_ignoreSpeedAdditive = ignore;
        const FP start = b.context->time;
        ShootPointBullet* e = Make(hero);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_lifeTime, ignore ? FP(3) : FP(3) / (FP(1) + FP::Half));
        // The ended object goes back to the pool and may be taken again, so the loop watches the
        // sequence as well as the destroyed flag.
        const uint32_t seq = e->m_sessSeq;
        while (!e->m_isDestoryed && e->m_sessSeq == seq) b.Step();
        const FP lived = b.context->time - start;
        const FP expect = ignore ? FP(3) : FP(2);
        EXPECT_GE(lived, expect);
        // The life is checked once a frame, so the end can come a little late; two frames are
        // allowed.
        EXPECT_LT(lived, expect + Tenths(2));
    }
}

TEST_F(EmitterFixture, AnEmitterEndingBeforeItsFirstFireFiresOnceUnlessItsCasterDied) {
    elem.m_shootPointLife.m_lifeType = SkillShootPointLifeType::LifeSepearte;
    elem.m_shootPointLife.m_lifeTime = FP::Half;
    // The delay of 5 s is far longer than the life of 0.5 s, so a hit can come only from the shot
    // at the end.
    elem.m_shootFireCount.m_delayStart = FP(5);
    for (const bool casterDies : {false, true}) {
        elem.m_shootPointLife.m_casterDie = casterDies;
        TestActor* m = b.Monster(ActorEntitySide::SideDef, hero->Position());
        const int32_t hp = m->ActorData_().HP();
        ShootPointBullet* e = Make(hero);
        ASSERT_NE(e, nullptr);
        if (casterDies) hero->m_currState = ActorStateID::Die;
        b.StepUntil(b.context->time + FP(1));
        EXPECT_EQ(m->ActorData_().HP() < hp, !casterDies);
        // Brings the caster back to life and moves this monster away, so the next round starts
        // with a living hero and one monster in reach.
        hero->m_currState = ActorStateID::Idle;
        m->SetPosition(At(50, 50));
    }
}

TEST_F(EmitterFixture, OrbitTurnsAtTwicePlusTheAttackSpeed) {
    elem.m_position.m_moveType = Move::FollowActorRotate;
    elem.m_position.m_rotateParma.m_distance = FP(2);
    elem.m_position.m_rotateParma.m_moveRotateSpeed = FP(90);
    ShootPointBullet* e = Make(hero);
    ASSERT_NE(e, nullptr);
    // The orbit starts at angle 0, which is +z from the hero, at distance 2.
    EXPECT_TRUE(Near(e->transform->position(), At(0, 2)));
    for (int i = 0; i < 10; ++i) b.Step();
    // Speed 90 times 2, at no attack speed, makes 180 degrees a second. Ten frames are one second,
    // and the angle counts downwards.
    EXPECT_LT(TSMath::Abs(e->m_rotateDegree + FP(180)), FP::EN3);
    EXPECT_TRUE(Near(e->transform->position(), At(0, -2)));
}

TEST_F(EmitterFixture, MovingOrbitTurnsUntilItsLimit) {
    elem.m_position.m_moveType = Move::FollowActorRotate;
    SkillShootPointRotateParam& r = elem.m_position.m_rotateParma;
    r.m_distance = FP(1);
    r.m_exParam.m_distType = SkillShootPointDistType::MoveOnce;
    r.m_exParam.m_targetDis = FP(3);
    // From 1 to 3 at 10 units a second a leg takes two frames, so 40 frames leave room for many
    // more turns than the limit.
    r.m_exParam.m_initSpeed = FP(10);
    r.m_exParam.m_isBacktrackLoop = true;
    for (const uint32_t limit : {1u, 0u}) {
        r.m_exParam.m_backtrackParam.m_backtrackCnt = limit;
        ShootPointBullet* e = Make(hero);
        ASSERT_NE(e, nullptr);
        std::vector<uint32_t> turnsAtLimit;
        for (int i = 0; i < 40; ++i) {
            b.Step();
            // Notes the number of turns at the first frame in which the limit shows.
            if (e->m_isMaxBacktrackCnt && turnsAtLimit.empty()) turnsAtLimit.push_back(e->m_curBacktrackCnt);
        }
        if (limit == 1) {
            // A limit of 1 stops at the third turn: (1 + 2) / 3 is the first result to reach 1.
            EXPECT_EQ(turnsAtLimit, (std::vector<uint32_t>{3}));
            EXPECT_FALSE(e->m_needUpdateDis);
            EXPECT_EQ(e->m_curBacktrackCnt, 3u);
        } else {
            EXPECT_TRUE(turnsAtLimit.empty());
            EXPECT_GT(e->m_curBacktrackCnt, 5u);
        }
        // Ends this round's emitter before the next one is made.
        e->m_waitFree = true;
        b.Step();
    }
}

TEST_F(EmitterFixture, ScaleGrowsHoldsShrinksAndRestarts) {
    SkillShootPointScaleParam& s = elem.m_position.m_ScaleParam;
    s.m_ScaleRotateType = SkillScaleType::SCALE_OUT_INT_WARD;
    s.m_durationTimeScale = FP(1);
    s.m_reentryDelayTime = FP::Half;
    s.m_movescaleSpeed = FP(2);
    s.m_LoopScale = true;
    ShootPointBullet* e = Make(hero);
    ASSERT_NE(e, nullptr);
    // Takes a frame number, which equals tenths of a second here. The battle only runs forward, so
    // calls must ask for rising values.
    auto scaleAt = [&](int32_t tenths) {
        while (b.frame < static_cast<uint32_t>(tenths)) b.Step();
        return e->m_scaleCurNum;
    };
    const FP s10 = scaleAt(10);
    // Nine or ten growing frames of 0.2 give 1.8 or 2, depending on how the last one compares with
    // the limit of 1 s; the margin admits both.
    EXPECT_LT(TSMath::Abs(s10 - FP(2)), Tenths(3));
    EXPECT_EQ(scaleAt(14), s10);  // held until 1.5 s
    EXPECT_LT(TSMath::Abs(scaleAt(25)), Tenths(3));
    // Three frames into the new cycle the scale is at most 0.6.
    EXPECT_LT(scaleAt(28), Tenths(7));  // started again
    // The damage function has to use the same scale that the emitter shows.
    EXPECT_EQ(e->m_damageFunc.m_scaleNum, e->m_scaleCurNum);
}

TEST_F(EmitterFixture, PlacementAndStaleBindings) {
    elem.m_position.m_type = SkillElemPositionType::WorldPoint;
    elem.m_position.m_worldPos = At(7, 8);
    elem.m_position.m_posOffset = At(1, 1);
    ShootPointBullet* e = Make(hero);
    ASSERT_NE(e, nullptr);
    // A world point is taken as it is: neither the hero nor the offset of (1, 1) shifts it.
    EXPECT_EQ(e->transform->position(), At(7, 8));
    EXPECT_EQ(e->m_damageFunc.m_center, At(7, 8));

    const uint32_t stale = e->m_sessSeq;
    e->m_waitFree = true;
    b.Step();
    ShootPointBullet* again = Make(hero);
    ASSERT_EQ(again, e);  // the pooled object came back
    // The sequence belongs to the earlier life, so the call must leave the new emitter alone.
    b.context->bulletMgr->DestroyBindShootPointBullet(again, stale);
    EXPECT_FALSE(again->m_waitFree);
    b.context->bulletMgr->DestroyBindShootPointBullet(again, again->m_sessSeq);
    EXPECT_TRUE(again->m_waitFree);
}

TEST_F(EmitterFixture, AnElementBoundEmitterEndsWithItsHandle) {
    SkillDispData d;
    // The element ends at 1 s while the skill's animation and length are 2 s, so an emitter gone
    // soon after 1 s was ended by its element.
    SkillElemShootPoint sp = Timed<SkillElemShootPoint>(SkillTriggleEvent::TimeEvent, FP::Zero, SkillTriggleEvent::TimeEvent, FP(1));
    sp.m_shootFireCount.m_fireCount = 0;
    d.m_allElemShootPoint.emplace().push_back(std::move(sp));
    d.m_allElemAnimation.emplace().push_back(testing::MainAnim(FP(2)));
    // Uses a battle of its own, because the skill is added before Start and the fixture's battle
    // is already running.
    CastBattle cb{1234, 10};
    cb.Skill(1, SkillType::ACTIVE_SKILL, std::move(d), FP(2));
    cb.Start();
    TestActor* h = cb.Hero();
    CasterOf(h).PlaySkill(1, nullptr, true, false);
    ASSERT_EQ(cb.context->bulletMgr->m_listBullet.size(), 1u);
    auto* handle = static_cast<SkillShootPointHandle*>(CasterOf(h).CurrPlayData()->m_handleList[1].get());
    EXPECT_NE(handle->m_bindBullet, nullptr);
    cb.StepUntil(FP(1) + Tenths(2));
    EXPECT_TRUE(cb.context->bulletMgr->m_listBullet.empty());
}

}  // namespace
}  // namespace BattleCore
