#include "battle/bullet/FlyBullet.h"

#include <gtest/gtest.h>

#include "battle/bullet/BulletTestUtil.h"
#include "battle/level/BattleSkillEditorLogic.h"

namespace BattleCore {
namespace {

using namespace testing;

constexpr int32_t kShoot = 4;

// A hero casting skill 1, whose repeat effect sees every hit of shoot id 4, at 10 frames a second.
struct FlyFixture : testing::ShootFixture<SkillElemBullet> {
    void SetUp() override {
        b.tables.Param(static_cast<int32_t>(FuncIdDef::BulletMaxFlyHeight), FP(2));
        Watch(kShoot);
        elem.m_impactData.m_impcatMinInteravl = FP::Zero;
        elem.m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
        elem.m_bulletData.m_initMoveSpeed = FP(10);
    }
    // A bullet from `pos` along +z.
    FlyBullet* Fire(TSVector pos = At(0, 0), TSVector forward = TSVector::forward, ActorEntity* target = nullptr,
                    ActorEntity* firstIgnored = nullptr) {
        BulletMgr& mgr = *b.context->bulletMgr;
        CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(elem, nullptr);
        p.initPos = pos;
        p.initForward = forward;
        p.target = target;
        p.firstIgnorActor = firstIgnored;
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


TEST_F(FlyFixture, CreationRules) {
    // Mirrored in x when the position data asks for it and the bullet flies towards negative x.
    elem.m_bulletData.m_bulletEffect.m_scale = FP(2);
    for (bool left : {false, true}) {
        elem.m_bulletData.m_position.m_leftRotate = left;
        EXPECT_EQ(Fire(At(0, 0), TSVector(-1, 0, 0))->transform->Scale(), TSVector(left ? -2 : 2, 2, 2)) << left;
        EXPECT_EQ(Fire(At(0, 0), TSVector(1, 0, 0))->transform->Scale(), TSVector(2, 2, 2));
    }
    elem.m_bulletData.m_position.m_leftRotate = false;

    // Stopping at the target: a caster that is no hero class flies as far as its target stands.
    TestActor* m = b.Monster(ActorEntitySide::SideDef, At(0, 4));
    elem.m_bulletData.m_position.m_stopAtTargetPos = true;
    EXPECT_EQ(Fire(At(0, 0), TSVector::forward, m)->m_shootRange, FP(4));
    elem.m_bulletData.m_position.m_stopAtTargetPos = false;
    EXPECT_EQ(Fire(At(0, 0), TSVector::forward, m)->m_shootRange, FP::Zero);

    // A ballistic arc over 6 at speed 10 takes 0.6 s: gravity 10 would rise 1.8, within the highest
    // flight (parameter 510, 2 here); gravity 20 would rise 3.6 and is lowered to rise 2.
    elem.m_bulletData.m_hasGravity = true;
    elem.m_bulletData.m_gravityHitDistance = FP(6);
    const FP t = FP(6) / FP(10);
    for (const FP g : {FP(10), FP(20)}) {
        elem.m_bulletData.m_gravity = g;
        FlyBullet* f = Fire();
        const FP expected = g == FP(10) ? g : (FP(2) * FP(2)) / (t * t);
        EXPECT_EQ(f->m_graivty, expected) << g.AsFloat();
        EXPECT_EQ(f->m_currFlyVel.y, t * expected * FP::Half);
    }
}

TEST_F(FlyFixture, ReturnsToTheCasterOrToTheStart) {
    // Out 2 from (0, -3) towards the caster at the origin, then home: the caster is reached within
    // its capsule radius plus one step, the start only within one step.
    elem.m_bulletData.m_shootRange = FP(2);
    elem.m_bulletData.m_flyBack = true;
    for (FlyBackType home : {FlyBackType::Caster, FlyBackType::InitPos}) {
        elem.m_bulletData.m_flyBackType = home;
        FlyBullet* f = Fire(At(0, -3));
        Steps(2);
        ASSERT_TRUE(f->GetIsFlyingBack());
        Steps(1);
        if (home == FlyBackType::Caster) {
            EXPECT_FALSE(Live(f));
        } else {
            ASSERT_TRUE(Live(f));
            EXPECT_TRUE(Near(f->transform->position(), At(0, -2)));
        }
    }
}

TEST_F(FlyFixture, ARisingBulletReboundsOffAnActorAndLosesItsFriction) {
    // An arc rising at 3 hits a monster ahead and comes back, its vertical speed cut by the friction.
    elem.m_bulletData.m_hasGravity = true;
    elem.m_bulletData.m_gravity = FP(10);
    elem.m_bulletData.m_gravityHitDistance = FP(6);
    elem.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitRebound;
    elem.m_bulletData.m_randomReboundCount = 1;
    std::vector<FP> rise;
    int lane = 0;
    for (const FP k : {FP::Zero, FP::Half}) {
        elem.m_bulletData.m_gravityHitFriction = k;
        lane += 10;
        b.Monster(ActorEntitySide::SideDef, At(lane, 2));
        hits.clear();
        FlyBullet* f = Fire(At(lane, 0));
        while (hits.empty() && Live(f)) b.Step();
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_LT(f->m_currFlyVel.z, FP::Zero) << "sent back";
        rise.push_back(f->m_currFlyVel.y);
    }
    EXPECT_EQ(rise[0] - rise[1], FP::Half);
}

TEST_F(FlyFixture, HitRulesAndGains) {
    // Reflecting to the next enemy bends the course along the line from the hit enemy to it and,
    // with a locking bullet, locks it; the course starts where the bullet hit, beside that line.
    elem.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitReflect;
    elem.m_bulletData.m_lockTarget = true;
    elem.m_bulletData.m_reflectEnemyCount = 1;
    elem.m_bulletData.m_reflectEnemyDistance = FP(10);
    TestActor* first = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    TestActor* aside = b.Monster(ActorEntitySide::SideDef, At(2, 12));
    FlyBullet* f = Fire(At(0, 0));
    while (hits.empty() && Live(f)) b.Step();
    EXPECT_EQ(f->m_lockTarget, aside);
    const TSVector along = (aside->Position() - first->Position()).normalized();
    EXPECT_TRUE(Near(f->m_currFlyVel.normalized(), along)) << "turned towards it";
    Steps(12);
    EXPECT_EQ(hits, (std::vector<ActorEntity*>{first, aside}));
    elem.m_bulletData.m_lockTarget = false;

    // The caster's pierce gain of 1.5 lets a bullet through once more (2.5 passes, an integer 2).
    elem.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitThrough;
    elem.m_bulletData.m_hitThroughCount = 1;
    BuffGlobalAttrConfig pierce;
    pierce.Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::PierceCountRatio);
    pierce.Attr.AddType = 1;
    pierce.Attr.Value = FP(3) / FP(2);
    for (bool gain : {false, true}) {
        if (gain) hero->ActorData_().GlobalAttrData().AddAttrData(pierce);
        const int lane = gain ? 20 : 10;
        for (int z = 3; z <= 9; z += 2) b.Monster(ActorEntitySide::SideDef, At(lane, z));
        hits.clear();
        Fire(At(lane, 0));
        Steps(15);
        EXPECT_EQ(hits.size(), gain ? 3u : 2u) << gain;
    }
    hero->ActorData_().GlobalAttrData().ClearData();

    // A bullet without impact still raises its shoot event but hurts nobody; the first ignored
    // actor is spared at its first contact.
    elem.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitNormal;
    elem.m_impactData.m_ImpactType = SkillImpactType::IMPACT_NONE;
    TestActor* m = b.Monster(ActorEntitySide::SideDef, At(30, 3));
    const int32_t hp = m->ActorData_().HP();
    hits.clear();
    Fire(At(30, 0));
    Steps(5);
    EXPECT_EQ(hits, (std::vector<ActorEntity*>{m}));
    EXPECT_EQ(m->ActorData_().HP(), hp);
    elem.m_impactData.m_ImpactType = SkillImpactType::NORMAL_HIT;
    TestActor* spared = b.Monster(ActorEntitySide::SideDef, At(40, 3));
    TestActor* behind = b.Monster(ActorEntitySide::SideDef, At(40, 5));
    hits.clear();
    Fire(At(40, 0), TSVector::forward, nullptr, spared);
    Steps(8);
    EXPECT_EQ(hits, (std::vector<ActorEntity*>{behind}));
}

// A TouchReflect bullet at the top edge of a map 12 wide and 6 deep, flying diagonally: off the
// edge it is reflected and the screen-edge event goes out, unless its caster faces a diagonal, when
// it turns straight back without an event; a destroyed caster still faces where it last did.
TEST(FlyBulletEdge, ReflectedUnlessTheCasterFacesADiagonal) {
    struct Case {
        const char* name;
        TSVector casterForward;
        bool destroyCaster;
        TSVector after;  // the direction once off the edge
        int events;
    };
    const TSVector diagonal = TSVector(1, 0, 1).normalized();
    const Case cases[] = {
        {"facing ahead", TSVector::forward, false, TSVector(1, 0, -1).normalized(), 1},
        {"facing a diagonal", diagonal, false, TSVector(-1, 0, -1).normalized(), 0},
        {"destroyed, facing a diagonal", diagonal, true, TSVector(-1, 0, -1).normalized(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CastBattle b(1234, 10);
        SkillDispData d;
        SkillElemEffect edge = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::TriggerScreenEdge);
        edge.m_triggleRepeat.m_shootId = 6;
        d.m_allElemEffect.emplace().push_back(std::move(edge));
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        b.Start();
        BattleSkillEditorLogic level(*b.context);
        level.LevelMapWidth = FP(6);
        level.LevelMapHigh = FP(3);
        b.context->logic = &level;
        TestActor* caster = b.Hero();
        CasterOf(caster).PlaySkill(1, nullptr, true, false);
        int events = 0;
        CasterOf(caster).RepeatTriggerMgr()->VisualInter->OnScreenEdgeTrigger = [&](uint32_t, uint32_t, const HitScreenEdgeTriggerData&) {
            ++events;
        };
        caster->SetForward(c.casterForward);
        SkillElemBullet elem;
        elem.m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
        elem.m_bulletData.m_initMoveSpeed = FP(10);
        elem.m_bulletData.m_shootId = 6;
        elem.m_bulletData.m_bulletScopeType = BulletScopeType::TouchReflect;
        elem.m_bulletData.m_reboundCount = 1;
        std::array<SkillAttrDamageData, 1> rows{};
        BulletMgr& mgr = *b.context->bulletMgr;
        CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(elem, nullptr);
        p.initPos = TSVector::zero;
        p.initForward = diagonal;
        FlyBullet* f = mgr.CreateFlyBullet(mgr.CreateBaseParam(caster, 1, rows), p);
        ASSERT_NE(f, nullptr);
        if (c.destroyCaster) b.Registry().DestroyActor(caster);
        for (int i = 0; i < 6; ++i) b.Step();
        EXPECT_LT((f->m_currFlyVel.normalized() - c.after).magnitude(), FP::EN3);
        EXPECT_EQ(events, c.events);
        b.context->logic = nullptr;
    }
}

}  // namespace
}  // namespace BattleCore
