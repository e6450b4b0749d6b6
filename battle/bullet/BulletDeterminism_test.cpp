/*
 * Lets one hero cast a skill of emitters and light chains again and again at six moving monsters,
 * and checks that the battle is reproducible frame by frame. Attack builds the skill, RunScenario
 * casts, moves the monsters, steps and then hashes monsters and live bullets together. The test
 * compares two frames with fixed values and whole traces with each other, so it catches both a
 * changed rule and state left over from an earlier battle.
 */
#include <gtest/gtest.h>

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using E = SkillTriggleEvent;

// An attack whose cast places an orbiting emitter with a moving distance and a scaling area, a
// choice of targets and a series of chain volleys at random enemies.
SkillDispData Attack() {
    SkillDispData d;
    d.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(8)));
    SkillElemShootPoint sp = Timed<SkillElemShootPoint>(E::TimeEvent, Tenths(1), E::TimeEvent, FP(2));
    sp.m_position.m_moveType = SkillShootPointPosMoveType::FollowActorRotate;
    SkillShootPointRotateParam& r = sp.m_position.m_rotateParma;
    r.m_distance = FP(1);
    r.m_moveRotateSpeed = FP(120);
    r.m_exParam.m_distType = SkillShootPointDistType::MoveOnce;
    r.m_exParam.m_targetDis = FP(4);
    r.m_exParam.m_initSpeed = FP(3);
    r.m_exParam.m_isBacktrackLoop = true;
    r.m_exParam.m_backtrackParam.m_minValKeepTime = Tenths(2);
    sp.m_position.m_ScaleParam.m_ScaleRotateType = SkillScaleType::SCALE_OUT_WARD;
    sp.m_position.m_ScaleParam.m_movescaleSpeed = Tenths(5);
    sp.m_position.m_ScaleParam.m_durationTimeScale = FP(1);
    sp.m_position.m_ScaleParam.m_LoopScale = true;
    sp.m_shootTestParam.m_range.m_radiusOut = Tenths(15);
    // Zero sets no limit on the number of fires. They come every 0.3 s while a target rests for
    // 0.5 s, so one hit at a fire is passed over at the next and can be hit again at the one
    // after, 0.6 s later.
    sp.m_shootFireCount.m_fireCount = 0;
    sp.m_shootFireCount.m_fireInterval = Tenths(3);
    sp.m_shootFireCount.m_minTargetImpactDurTime = Tenths(5);
    d.m_allElemShootPoint.emplace().push_back(std::move(sp));
    SkillElemLightChain chain = Timed<SkillElemLightChain>(E::TimeEvent, Tenths(2), E::NoneEvent, FP::Zero);
    chain.m_chainData.m_position.m_targetType = SkillLightChainFireTarget::RandomTarget;
    chain.m_chainData.m_reflectCount = Tenths(25);
    chain.m_chainData.m_moveNodeTime = Tenths(2);
    chain.m_chainData.m_seqTimeBulletNum = 3;
    chain.m_chainData.m_seqTimeBulletInterval = Tenths(4);
    chain.m_chainData.m_position.m_chainReflectDistance = FP(5);
    d.m_allElemLightChain.emplace().push_back(std::move(chain));
    return d;
}

std::vector<uint64_t> RunScenario(int32_t seed, int frames) {
    CastBattle b(seed, 30);
    b.Skill(1, SkillType::ACTIVE_SKILL, Attack(), Tenths(8)).AttrDamageData[0].AttrType =
        static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
    b.Start();
    TestActor* hero = b.Hero();
    hero->ActorData_().AttrData().Atk = 40;
    std::vector<TestActor*> monsters;
    // Puts them at x from -3 to 2 with z switching between 3 and 4: (-3, 3), (-2, 4), (-1, 3) and
    // so on.
    for (int i = 0; i < 6; ++i) monsters.push_back(b.Monster(ActorEntitySide::SideDef, At(i - 3, 3 + i % 2)));
    std::vector<uint64_t> trace;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        CastWhenIdle(hero, 1);
        WanderMonsters(ctx, monsters);
        b.Step();
        Fnv h = MonsterFrameHash(b, monsters);
        // The hash depends on order, so bullets updated or stored in another sequence change it
        // even when their positions agree.
        for (Bullet* bullet : ctx.bulletMgr->m_listBullet) {
            h.Add(static_cast<uint64_t>(bullet->GetTypeId()));
            h.Add(bullet->transform->position().x);
            h.Add(bullet->transform->position().z);
            if (auto* chain = dynamic_cast<LightChainBullet*>(bullet)) h.Add(static_cast<uint64_t>(chain->m_listChain.size()));
        }
        trace.push_back(h.h);
    }
    // Without hits two runs could agree while testing nothing, so at least three monsters must be
    // hurt.
    EXPECT_GT(HurtCount(monsters), 2);
    return trace;
}

TEST(BulletDeterminism, EmittersAndChainsGiveTheSameTrace) {
    const auto first = RunScenario(21, 200);
    // Pinned: a change of any flight, hit or draw shows here.
    EXPECT_EQ(first[99], 0x8e27b015e21627b7ull);
    // The two fixed values are frames 100 and 200. If only this one fails, the battle still
    // matched at frame 100 and parted later.
    EXPECT_EQ(first.back(), 0x23ca405f2844c900ull);
    EXPECT_EQ(RunScenario(21, 200), first);
    EXPECT_NE(RunScenario(22, 200), first);
    // Runs once more after the battle with seed 22, whose leftovers must not reach this one.
    EXPECT_EQ(RunScenario(21, 200), first);
}

}  // namespace
}  // namespace BattleCore
