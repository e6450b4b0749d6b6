/*
 * Checks how a damage-dealing shoot area times its fires, picks its targets and ends, inside a
 * small simulated battle with one hero and a few other actors. The fixture tests adjust elem, call
 * Init to hand it to func at time zero, call TryFire at chosen times, and then read func's
 * counters and target list. The tests after them leave func alone and try the shape checks, the
 * per-actor hit record and the trigger filters directly.
 */
#include "battle/skill/ShootPointFunc.h"

#include <gtest/gtest.h>

#include "battle/skill/SkillShootUtil.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// SetUp gives this id to the skill's shoot effect and the fixture tests pass it to TryFire, so
// both sides have to keep using the same value.
constexpr int32_t kShoot = 4;

struct FuncFixture : ::testing::Test {
    void SetUp() override {
        SkillDispData d;
        SkillElemEffect seen = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::ShootEvent);
        seen.m_triggleRepeat.m_shootId = kShoot;
        d.m_allElemEffect.emplace().push_back(std::move(seen));
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        b.Start();
        hero = b.Hero();
        CasterOf(hero).PlaySkill(1, nullptr, true, false);
        rows[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
        rows[0].Param1 = FP(1);
        elem.m_shootTestParam.m_type = SkillShootTestType::SHOOTTEST_RADIUS;
        elem.m_shootTestParam.m_range.m_radiusOut = FP(3);
        elem.m_shootFireCount.m_fireInterval = Tenths(1);
        elem.m_shootFireCount.m_minTargetImpactDurTime = FP::Zero;
        // A count of 0 does not end a run by itself: in the hit number test below, the emitter
        // fires three times and stops because of its hits.
        elem.m_shootFireCount.m_fireCount = 0;
    }
    // Change elem before this call, because Init is what hands its settings to func. Time goes
    // back to zero first so that delays count from step 0 of Run. The area is centred on (0, 2),
    // so an actor placed there stands exactly in the middle.
    void Init(FP rate = FP(1)) {
        b.context->time = FP::Zero;
        func.Init(*b.context, 1, rows, CasterOf(hero).RepeatTriggerMgr(), elem.m_impactData, elem.m_shootTestParam,
                  elem.m_shootFireCount, nullptr, FP(1), rate, TSVector::forward, elem);
        func.SetPosition(At(0, 2));
    }
    // Calls TryFire at k × step for k = 0 .. count; the k of every fire, and of the first false.
    std::vector<int32_t> Run(FP step, int32_t count, int32_t& endedAt) {
        std::vector<int32_t> fires;
        endedAt = -1;
        for (int32_t k = 0; k <= count && endedAt < 0; ++k) {
            b.context->time = step * FP(k);
            // A fire is recognised by the changed counter and not by the return value, because the
            // last call can both fire and return false. In the delay test, step 45 is therefore
            // the third fire and also the end. endedAt stays -1 when the steps run out first.
            const int32_t before = func.m_currFireCount;
            if (!func.TryFire(b.context->time, kShoot, ActorEntityHelper::GetEnemySide(*hero))) endedAt = k;
            if (func.m_currFireCount != before) fires.push_back(k);
        }
        return fires;
    }

    CastBattle b{1234, 10};
    TestActor* hero = nullptr;
    std::array<SkillAttrDamageData, 1> rows{};
    SkillElemShootPoint elem;
    // Members are destroyed in reverse order, so func goes before the elem and the battle that
    // Init passed to it.
    ShootPointDamageFunc func;
};

// The start delay of 0.5 s at rate 2 becomes 0.25 s, which is step 5 at 0.05 s a step. The
// interval stays at 1 s, or 20 steps, giving 25 and 45. Had the rate applied to it too, the second
// fire would come at step 15.
TEST_F(FuncFixture, FirstDelayIsDividedByTheRateTheIntervalIsNot) {
    elem.m_shootFireCount.m_fireCount = 3;
    elem.m_shootFireCount.m_delayStart = FP::Half;
    elem.m_shootFireCount.m_fireInterval = FP(1);
    Init(FP(2));
    int32_t ended = 0;
    // Steps of 0.05 s: 0.25, 1.25 and 2.25 s.
    EXPECT_EQ(Run(FP(1) / FP(20), 100, ended), (std::vector<int32_t>{5, 25, 45}));
    EXPECT_EQ(ended, 45);
}

// The area fires at steps 0, 4, 8, 12 and so on, but a hit blocks the same monster for 1 s, or 10
// steps. After the hit at 0 the next fire at or after step 10 is 12, and after that hit the next
// at or after 22 is 24.
TEST_F(FuncFixture, AnActorIsHitAgainOnlyAfterItsImpactTime) {
    b.Monster(ActorEntitySide::SideDef, At(0, 2));
    elem.m_shootFireCount.m_fireInterval = Tenths(4);
    elem.m_shootFireCount.m_minTargetImpactDurTime = FP(1);
    Init();
    std::vector<int32_t> hits;
    for (int32_t k = 0; k <= 26; ++k) {
        b.context->time = Tenths(1) * FP(k);
        const uint32_t before = func.m_curHitCount;
        func.TryFire(b.context->time, kShoot, ActorEntityHelper::GetEnemySide(*hero));
        if (func.m_curHitCount != before) hits.push_back(k);
    }
    EXPECT_EQ(hits, (std::vector<int32_t>{0, 12, 24}));
}

TEST_F(FuncFixture, TargetsPerFireWithTheAddedShootTargetNumber) {
    for (int32_t i = 0; i < 5; ++i) b.Monster(ActorEntitySide::SideDef, At(i - 2, 2));
    BuffGlobalAttrConfig add;
    add.Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::AddShootTargetNum);
    add.Attr.AddType = 1;
    // The gain is 1.7, so a limit of 2 becomes 3.7 and is cut down to 3 targets.
    add.Attr.Value = FP(17) * FP::EN1;
    add.Param[0] = FP(kShoot);
    hero->ActorData_().GlobalAttrData().AddAttrData(add);
    // A limit of 0 means no limit, and the gain does not turn it into one: all five monsters are
    // taken. With 9 the limit is above the number of monsters, so again five are found.
    for (const auto& [max, expect] : {std::pair{2, 3u}, std::pair{0, 5u}, std::pair{9, 5u}}) {
        elem.m_shootFireCount.m_maxShootTargetNum = max;
        Init();
        func.TryFire(FP::Zero, kShoot, ActorEntityHelper::GetEnemySide(*hero));
        EXPECT_EQ(func.m_shootData.m_listTarget.size(), expect) << max;
    }
}

// Each fire hits both monsters, so the hit count goes 2, 4, 6. The limit of 5 is passed during the
// third fire, which still hits its second target. That is why the count ends at 6 and the call at
// step 2 returns false.
TEST_F(FuncFixture, HitNumberKillEndsAfterTheFireThatReachesIt) {
    b.Monster(ActorEntitySide::SideDef, At(0, 2));
    b.Monster(ActorEntitySide::SideDef, At(1, 2));
    elem.m_impactData.m_hitType = HitType::HIT_NUM_KILL;
    elem.m_impactData.m_HitNum = 5;
    Init();
    int32_t ended = 0;
    EXPECT_EQ(Run(Tenths(1), 20, ended), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(func.m_curHitCount, 6u);
}

// With the self target type, the actors found only decide how many entries the list gets; the
// target of each entry is the caster. Three added heroes and the caster itself, moved to (0, 3) to
// be within the radius of 3, make four entries.
TEST_F(FuncFixture, SelfTargetIsHitOncePerActorFound) {
    for (int32_t i = 0; i < 3; ++i) b.Hero(At(i - 1, 2));
    hero->SetPosition(At(0, 3));
    elem.m_impactData.m_ImpactType = SkillImpactType::IMPACT_NONE;
    Init();
    func.SetTargetType(SkillDispTargetType::SkillTargetSelf);
    func.TryFire(FP::Zero, kShoot, ActorEntityHelper::GetEnemySide(*hero));
    ASSERT_EQ(func.m_shootData.m_listTarget.size(), 4u);
    for (const auto& t : func.m_shootData.m_listTarget) EXPECT_EQ(t.m_target, hero);
}

TEST_F(FuncFixture, TheShootEventComesBeforeTheImpacts) {
    TestActor* m = b.Monster(ActorEntitySide::SideDef, At(0, 2));
    std::vector<int32_t> hpSeen;
    CasterOf(hero).RepeatTriggerMgr()->VisualInter->OnShootTarget = [&](uint32_t, uint32_t, const SkillShootTargetData& t) {
        // The callback reads the hit points while the event is being sent. Seeing the full 1000
        // here and less after TryFire proves that the event goes out before the damage is applied.
        hpSeen.push_back(t.m_target->ActorData_().HP());
    };
    Init();
    func.TryFire(FP::Zero, kShoot, ActorEntityHelper::GetEnemySide(*hero));
    EXPECT_EQ(hpSeen, (std::vector<int32_t>{1000}));
    EXPECT_LT(m->ActorData_().HP(), 1000);
    EXPECT_TRUE(func.m_shootData.m_isFromFlyObjHit);
    EXPECT_EQ(func.m_shootData.m_bulletHitPos, At(0, 2));
    EXPECT_EQ(func.m_shootData.m_listTarget[0].m_inDir, TSVector(FP::Zero, FP::Zero, FP(1)));  // zero length: +z
}

TEST_F(FuncFixture, AreaTestsByShape) {
    TestActor* m = b.Monster(ActorEntitySide::SideDef, At(0, 4));
    const SkillShootUtil& util = *b.context->shootUtil;
    SkillShootTestParam p;
    // The list is shared by the cases, so the third one, a miss after a hit, also shows that a
    // check drops the results of the one before.
    std::vector<ActorEntity*> found;
    struct Case {
        SkillShootTestType type;
        FP distance, scale;
        bool hit;
    };
    // The monster is 4 away, so at distance 0 the 1.5 radius does not reach it. With distance 2
    // the radius shape hits at scale 1 and misses at scale 0, while the rectangle at distance 4
    // hits even at scale 0.
    for (const Case& k : {Case{SkillShootTestType::SHOOTTEST_RADIUS, FP::Zero, FP(1), false},
                          Case{SkillShootTestType::SHOOTTEST_RADIUS, FP(2), FP(1), true},
                          Case{SkillShootTestType::SHOOTTEST_RADIUS, FP(2), FP::Zero, false},
                          Case{SkillShootTestType::SHOOTTEST_RECT, FP(4), FP::Zero, true},
                          Case{SkillShootTestType::SHOOTTEST_RANGE, FP(2), FP(1), true}}) {
        p.m_type = k.type;
        p.m_range.m_radiusOut = Tenths(15);
        p.m_centerParam.m_distance = k.distance;
        const auto* candidates = util.GetShootPointTargetList(ActorEntitySide::SideAtk, SkillDispTargetType::SkillTargetEnemy);
        util.CheckShootPointTarget(TSVector::zero, TSVector::forward, p, candidates, found, FP::Zero, k.scale);
        EXPECT_EQ(!found.empty(), k.hit) << static_cast<int>(k.type) << " " << k.distance.AsFloat();
        // The yes or no check has to agree with the list check for the same shape, distance and
        // scale.
        EXPECT_EQ(util.CheckHasTargetInShootPoint(TSVector::zero, TSVector::forward, p, ActorEntitySide::SideAtk,
                                                  FP::Zero, k.scale),
                  k.hit);
    }
    // A self target has no candidate list: the result is null and not an empty list, so callers
    // must be ready for a null pointer.
    EXPECT_EQ(util.GetShootPointTargetList(ActorEntitySide::SideAtk, SkillDispTargetType::SkillTargetSelf), nullptr);
    (void)m;
}

TEST(SkillShootPointNumLimit, RecordsPerActorAndForgetsTheGone) {
    CastBattle b;
    b.Start();
    TestActor* a = b.Monster();
    TestActor* c = b.Monster();
    SkillShootPointNumLimit limit;
    limit.Init(FP(1));
    EXPECT_TRUE(limit.CheckHitRecord(FP::Zero, a));
    EXPECT_TRUE(limit.CheckHitRecord(FP::Zero, c));
    EXPECT_FALSE(limit.CheckHitRecord(FP::Half, a));
    // The limit is inclusive: exactly 1 s after its hit at 0, the actor may be hit again.
    EXPECT_TRUE(limit.CheckHitRecord(FP(1), a));
    a->Destroy();
    // This check for c is refused, since only 0.5 s have passed since its own hit. The call also
    // drops the record of the destroyed a, which leaves one entry.
    EXPECT_FALSE(limit.CheckHitRecord(FP::Half, c));
    EXPECT_EQ(limit.m_listRecord.size(), 1u);
}

TEST(SkillShootUtil, TriggerFilters) {
    CastBattle b;
    b.Buff(502, 19);
    b.Start();
    TestActor* t = b.Monster();
    SkillRepeatTriggleParam p;
    p.m_isMissTriggle = false;
    p.m_isDeadTriggle = false;
    // With both switches off, a target with either of the two flags set is refused, and so is a
    // null target.
    EXPECT_TRUE(SkillShootUtil::CanTriggerTarget(p, SkillShootTargetData(t, false, false, TSVector::zero, FP(1))));
    EXPECT_FALSE(SkillShootUtil::CanTriggerTarget(p, SkillShootTargetData(t, true, false, TSVector::zero, FP(1))));
    EXPECT_FALSE(SkillShootUtil::CanTriggerTarget(p, SkillShootTargetData(t, false, true, TSVector::zero, FP(1))));
    EXPECT_FALSE(SkillShootUtil::CanTriggerTarget(p, SkillShootTargetData(nullptr, false, false, TSVector::zero, FP(1))));
    p.m_buffStateIdTrigger = 19;
    EXPECT_FALSE(SkillShootUtil::CanTriggerKillTarget(p, t));
    t->BuffMgr->AddBuff(502, t, 0, 0, 0);
    EXPECT_TRUE(SkillShootUtil::CanTriggerKillTarget(p, t));
    // Unlike CanTriggerTarget, this filter lets a null target pass, even though a buff state is
    // asked for.
    EXPECT_TRUE(SkillShootUtil::CanTriggerKillTarget(p, nullptr));
}

}  // namespace
}  // namespace BattleCore
