#include "battle/bullet/FlyBullet.h"

#include <gtest/gtest.h>

#include "battle/bullet/BulletTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

constexpr int32_t kShoot = 4;

// A hero casting skill 1, whose repeat effect sees every hit of shoot id 4, at 10 frames a second.
struct FlyFixture : testing::ShootFixture<SkillElemBullet> {
    void SetUp() override {
        Watch(kShoot);
        elem.m_impactData.m_impcatMinInteravl = FP::Zero;
        elem.m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
        elem.m_bulletData.m_initMoveSpeed = FP(10);
    }
    // A bullet from `pos` along +z.
    FlyBullet* Fire(TSVector pos = At(0, 0), TSVector forward = TSVector::forward) {
        BulletMgr& mgr = *b.context->bulletMgr;
        CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(elem, nullptr);
        p.initPos = pos;
        p.initForward = forward;
        return mgr.CreateFlyBullet(mgr.CreateBaseParam(hero, 1, rows), p);
    }
    // Frame times are sums of a rounded delta.
    static bool Near(const TSVector& a, const TSVector& e) { return (a - e).magnitude() < FP::EN3; }
};

TEST_F(FlyFixture, StartDelayAndHeight) {
    struct Case {
        FP delay;
        bool ignoreSpeed;
        bool flyingAtOnce;
    };
    hero->ActorData_().BaseData().SourceAtkSpeed = FP(1);
    hero->ActorData_().MarkBaseImpactDirty();
    // 0.005 flies at once; 0.02 waits; 0.03 over an attack speed of 1 is 0.015 and waits.
    for (const Case& c : {Case{FP::EN3 * FP(5), true, true}, Case{FP::EN2 * FP(2), true, false},
                          Case{FP::EN2 * FP(3), false, false}}) {
        elem.m_bulletData.m_delayMove = c.delay;
        elem.m_bulletData.m_ignoreSpeedAdditive = c.ignoreSpeed;
        FlyBullet* f = Fire();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->m_isFlying, c.flyingAtOnce) << c.delay.AsFloat();
    }
    elem.m_bulletData.m_delayMove = FP::Zero;
    FlyBullet* low = Fire(TSVector(FP::Zero, FP::EN2 * FP(5), FP::Zero));
    EXPECT_EQ(low->transform->position().y, FP::Zero);
    EXPECT_EQ(low->m_lastCheckPos.y, FP::Zero);
    FlyBullet* edge = Fire(TSVector(FP::Zero, FP::EN1, FP::Zero));
    EXPECT_EQ(edge->transform->position().y, FP::EN1) << "kept for the position";
    EXPECT_EQ(edge->m_lastCheckPos.y, FP::Zero) << "but the first tested segment starts on the ground";
}

TEST_F(FlyFixture, FliesStraightAndEndsAtItsLimits) {
    struct Case {
        FP range;
        FP flyTime;
        FP stop;
        int framesAlive;  // updates it survives after the creating frame
        int slack;        // frame times are sums of a rounded delta
    };
    // Speed 10 at 10 frames a second: one unit a frame. A range of 0.0001 is none: the 20 s cap holds.
    const FP stop = FP(45) * FP::EN2;
    const FP flyTime = FP(45) * FP::EN2;
    for (const Case& c : {Case{FP(3), FP::Zero, FP::Zero, 2, 0}, Case{FP(3), FP::Zero, stop, 7, 0},
                          Case{FP::Zero, flyTime, FP::Zero, 4, 0}, Case{FP::EN4, FP::Zero, FP::Zero, 200, 1}}) {
        elem.m_bulletData.m_shootRange = c.range;
        elem.m_bulletData.m_shootFlyTime = c.flyTime;
        elem.m_bulletData.m_stopDurTime = c.stop;
        FlyBullet* f = Fire(At(0, 0));
        ASSERT_NE(f, nullptr);
        int alive = 0;
        while (Live(f) && alive < 300) {
            b.Step();
            if (Live(f)) ++alive;
            if (alive == 1) {
                EXPECT_TRUE(Near(f->transform->position(), At(0, 1)));
            }
        }
        EXPECT_NEAR(alive, c.framesAlive, c.slack) << c.range.AsFloat() << " " << c.flyTime.AsFloat() << " " << c.stop.AsFloat();
    }
}

TEST_F(FlyFixture, HitsByTheHitType) {
    struct Case {
        SkillBulletHitActorType type;
        int32_t count;
        size_t hits;
    };
    int lane = 0;
    for (const Case& c : {Case{SkillBulletHitActorType::HitNormal, 0, 1}, Case{SkillBulletHitActorType::HitThrough, 2, 3},
                          Case{SkillBulletHitActorType::HitThrough, -1, 1}}) {
        elem.m_bulletData.m_hitActorType = c.type;
        elem.m_bulletData.m_hitThroughCount = c.count;
        lane += 10;
        std::vector<TestActor*> ms;
        for (int z = 3; z <= 9; z += 2) ms.push_back(b.Monster(ActorEntitySide::SideDef, At(lane, z)));
        hits.clear();
        FlyBullet* f = Fire(At(lane, 0));
        ASSERT_NE(f, nullptr);
        Steps(15);
        EXPECT_FALSE(Live(f));
        ASSERT_EQ(hits.size(), c.hits) << static_cast<int>(c.type) << " " << c.count;
        for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i], ms[i]);
    }
}

TEST_F(FlyFixture, ReflectsToAnOverlappingEnemyWithoutACast) {
    struct Case {
        int32_t ratioCount;
        FP ratioAfterFirst;
    };
    // m1's centre lies within its own radius of m0's: the bullet keeps its course and hits m1 next.
    int lane = 0;
    for (const Case& c : {Case{0, FP(1)}, Case{2, FP(8) * FP::EN1}}) {
        elem.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitReflect;
        elem.m_bulletData.m_reflectEnemyCount = 1;
        elem.m_bulletData.m_reflectEnemyDistance = FP::Zero;
        elem.m_bulletData.m_hitActorDamageRatio = FP(8) * FP::EN1;
        elem.m_bulletData.m_hitActorReflectCnt = c.ratioCount;
        lane += 10;
        TestActor* m0 = b.Monster(ActorEntitySide::SideDef, At(lane, 3));
        testing::TestActorStats big;
        big.radius = FP(1);
        TestActor* m1 = b.Spawn(big, ActorEntitySide::SideDef, TSVector(FP(lane) + FP(9) * FP::EN1, FP::Zero, FP(3)));
        hits.clear();
        FlyBullet* f = Fire(TSVector(FP(lane) - FP(45) * FP::EN2, FP::Zero, FP::Zero));
        while (hits.empty() && Live(f)) b.Step();
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0], m0);
        EXPECT_EQ(f->m_damageRatio, c.ratioAfterFirst) << c.ratioCount;
        EXPECT_EQ(f->m_nextReflectHitActor, m1);
        Steps(3);
        EXPECT_FALSE(Live(f)) << "the second reflecting hit is past the count";
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[1], m1);
    }
}

TEST_F(FlyFixture, AHitRecordOfADeadActorLeavesTheBulletAsItIs) {
    TestActor* m = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    FlyBullet* f = Fire(At(0, 0));
    ASSERT_NE(f, nullptr);
    TSVector dir = TSVector::forward;
    TSVector pos = f->transform->position();
    const TSVector start = pos;
    bool changed = true;
    m->m_currState = ActorStateID::Die;
    EXPECT_TRUE(f->ProcessHitActor(b.context->time, dir, ActorHitRecord{m}, pos, changed, false));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(f->m_hitActorCount, 0);
    EXPECT_EQ(f->m_lastHitActor, nullptr);
    m->m_currState = ActorStateID::Idle;
    EXPECT_FALSE(f->ProcessHitActor(b.context->time, dir, ActorHitRecord{m}, pos, changed, false)) << "a normal bullet is spent";
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], m);
    EXPECT_EQ(f->m_hitActorCount, 1);
    EXPECT_EQ(pos, start);
}

TEST_F(FlyFixture, FlyBackAndClearBySide) {
    elem.m_bulletData.m_shootRange = FP(2);
    elem.m_bulletData.m_flyBack = true;
    elem.m_bulletData.m_flyBackType = FlyBackType::InitPos;
    FlyBullet* f = Fire(At(0, 0));
    Steps(2);
    EXPECT_TRUE(f->GetIsFlyingBack());
    Steps(1);
    EXPECT_TRUE(Near(f->transform->position(), At(0, 1))) << "home at the bullet's own speed";
    Steps(2);
    EXPECT_FALSE(Live(f)) << "within one step of the start";

    elem.m_bulletData.m_flyBack = false;
    elem.m_bulletData.m_shootRange = FP::Zero;
    FlyBullet* g = Fire(At(0, 0));
    BulletMgr& mgr = *b.context->bulletMgr;
    EXPECT_EQ(mgr.GetFlyBulletListBySide(hero->ActorEntitySide_, true).size(), 0u) << "aimed at the other side";
    ASSERT_EQ(mgr.GetFlyBulletListBySide(ActorEntitySide::SideDef, true).size(), 1u);
    mgr.ClearFlyBulletBySide(ActorEntitySide::SideDef);
    Steps(1);
    EXPECT_FALSE(Live(g));
}

}  // namespace
}  // namespace BattleCore
