/*
 * Steps a test battle frame by frame and compares the struck actors, the chain's status and the
 * manager's live bullets with expected sequences. The ChainFixture tests mostly create a chain
 * directly through the bullet manager, while the volley tests call SkillLightChainHandle or cast a
 * whole skill. Zero move time and zero hit interval in the fixture make the timing countable: one
 * update starts the first link, and each later one strikes once until the chain is finished.
 */
#include "battle/bullet/LightChainBullet.h"

#include <gtest/gtest.h>

#include "battle/bullet/BulletTestUtil.h"
#include "battle/skill/SkillLightChainHandle.h"

namespace BattleCore {
namespace {

using namespace testing;
using Fire = SkillLightChainFireTarget;

constexpr int32_t kShoot = 3;

struct ChainFixture : testing::ShootFixture<SkillElemLightChain> {
    void SetUp() override {
        Watch(kShoot);
        // With no interval between hits and no travel time, the number of strikes depends only on
        // the reflect count and the enemies in reach.
        elem.m_impactData.m_impcatMinInteravl = FP::Zero;
        elem.m_chainData.m_moveNodeTime = FP::Zero;
        // A life of 0.3 s keeps a finished chain around long enough for its FlyReached status to
        // be checked.
        elem.m_chainData.m_lifeTime = Tenths(3);
        elem.m_chainData.m_position.m_targetType = Fire::SkillLockTarget;
    }
    // The bullet belongs to the manager, so the returned pointer may be used only while the
    // manager still holds it.
    LightChainBullet* Chain(ActorEntity* target) {
        BulletMgr& mgr = *b.context->bulletMgr;
        CreatLightChainBulletParam p = CreatLightChainBulletParam::CreateParam(elem);
        p.target = target;
        return mgr.CreateLightChainBullet(mgr.CreateBaseParam(hero, 1, rows), p);
    }
};

TEST_F(ChainFixture, LinksFollowTheReflectCount) {
    struct Case {
        FP count;
        size_t links;
    };
    // A further link is added while the number of links is below the count: 2.5 therefore gives
    // three, like 3, and 0 gives one because the first link is not subject to the count.
    for (const Case& k : {Case{FP(3), 3}, Case{Tenths(25), 3}, Case{FP(1), 1}, Case{FP::Zero, 1}}) {
        elem.m_chainData.m_reflectCount = k.count;
        std::vector<TestActor*> ms;
        // The enemies stand in a row with equal gaps. From ms[1] both neighbours are equally near,
        // but ms[0] is already linked, so the fresh ms[2] must be chosen.
        for (int i = 0; i < 4; ++i) ms.push_back(b.Monster(ActorEntitySide::SideDef, At(i, 3)));
        hits.clear();
        LightChainBullet* c = Chain(ms[0]);
        ASSERT_NE(c, nullptr);
        // One step starts the first link and three more cover the longest case; the rest would
        // expose a strike too many.
        Steps(6);
        EXPECT_EQ(hits.size(), k.links) << k.count.AsFloat();
        EXPECT_EQ(hits[0], ms[0]);
        if (k.links == 3) {
            EXPECT_EQ(hits[1], ms[1]);  // the nearest fresh enemy each time
            EXPECT_EQ(hits[2], ms[2]);
        }
        // Removes this round's enemies, so the next round's search finds only its own four.
        for (TestActor* m : ms) m->Destroy();
        Steps(6);
    }
}

TEST_F(ChainFixture, OneStrikePerFrameAndBackToALinkedActor) {
    // Four links for two enemies, so the chain has to return to actors it has already struck.
    elem.m_chainData.m_reflectCount = FP(4);
    TestActor* a = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    TestActor* c = b.Monster(ActorEntitySide::SideDef, At(1, 3));
    const int32_t hp = a->ActorData_().HP();
    Chain(a);
    std::vector<size_t> perFrame;
    for (int i = 0; i < 6; ++i) {
        b.Step();
        perFrame.push_back(hits.size());
    }
    // Frame 1 starts the first link; each later frame hits once.
    EXPECT_EQ(perFrame, (std::vector<size_t>{0, 1, 2, 3, 4, 4}));
    // After a and c no fresh enemy is left. The search then accepts linked ones but still ignores
    // the actor just struck, hence the strict alternation.
    EXPECT_EQ(hits, (std::vector<ActorEntity*>{a, c, a, c}));
    EXPECT_LT(a->ActorData_().HP(), hp);
}

TEST_F(ChainFixture, AnActorAloneInReachEndsTheChain) {
    // The count would allow three links, so only the lack of another enemy can stop the chain
    // after one.
    elem.m_chainData.m_reflectCount = FP(3);
    TestActor* a = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    LightChainBullet* c = Chain(a);
    // The first step starts the link, the second strikes and finds no successor, and the third
    // still falls within the life time.
    Steps(3);
    // The struck actor is never its own next link.
    EXPECT_EQ(hits, (std::vector<ActorEntity*>{a}));
    EXPECT_EQ(c->m_listChain.size(), 1u);
    EXPECT_EQ(c->Status(), ChainBulletStatus::FlyReached);
}

TEST_F(ChainFixture, ImpactNoneRaisesShootEventsOnly) {
    elem.m_chainData.m_reflectCount = FP(1);
    elem.m_impactData.m_ImpactType = SkillImpactType::IMPACT_NONE;
    TestActor* a = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    const int32_t hp = a->ActorData_().HP();
    Chain(a);
    Steps(3);
    // The strike is still reported once; the unchanged health below shows that the damage step was
    // left out.
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(a->ActorData_().HP(), hp);
}

TEST_F(ChainFixture, ReachedChainLingersForItsLife) {
    elem.m_chainData.m_reflectCount = FP(1);
    TestActor* a = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    LightChainBullet* c = Chain(a);
    b.Step();
    // The second step strikes, and a count of 1 makes the chain FlyReached in the same update.
    b.Step();
    ASSERT_EQ(c->Status(), ChainBulletStatus::FlyReached);
    // Taken before the loop because the change to FlyDestroy overwrites m_statusTime.
    const FP reached = c->m_statusTime;
    while (c->Status() == ChainBulletStatus::FlyReached) b.Step();
    // Strictly greater, since the chain still lingers when exactly 0.3 s have passed.
    EXPECT_GT(b.context->time, reached + Tenths(3));
    // The update that sets FlyDestroy still returns true, so the bullet leaves the list only on
    // the next step.
    EXPECT_EQ(b.context->bulletMgr->m_listBullet.size(), 1u);
    b.Step();
    EXPECT_TRUE(b.context->bulletMgr->m_listBullet.empty());
}

TEST_F(ChainFixture, ALockedChainWithoutALiveTargetEnds) {
    TestActor* a = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    LightChainBullet* c = Chain(a);
    // The target dies after the chain is created but before its first update, which is where the
    // target is checked.
    a->TriggerDie();
    b.Step();
    EXPECT_EQ(c->Status(), ChainBulletStatus::FlyDestroy);
    EXPECT_TRUE(hits.empty());
}

TEST_F(ChainFixture, AFirstTargetDestroyedBeforeTheStartIsTakenByTheTargetType) {
    elem.m_chainData.m_reflectCount = FP(1);
    elem.m_chainData.m_position.m_targetType = Fire::RandomTarget;
    elem.m_chainData.m_position.m_chainFirstSelectDist = FP(10);
    TestActor* gone = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    TestActor* other = b.Monster(ActorEntitySide::SideDef, At(1, 3));
    BulletMgr& mgr = *b.context->bulletMgr;
    CreatLightChainBulletParam p = CreatLightChainBulletParam::CreateParam(elem);
    // The lock target stays null, so the chain can strike only if the target type leads it to a
    // search.
    p.firstSelectActor = gone;
    ASSERT_NE(mgr.CreateLightChainBullet(mgr.CreateBaseParam(hero, 1, rows), p), nullptr);
    // Must happen before the first step, because that step would use up m_firstSelectActor.
    gone->Destroy();
    Steps(3);
    EXPECT_EQ(hits, (std::vector<ActorEntity*>{other}));
}

TEST_F(ChainFixture, ParallelRandomVolleyStartsOneChainPerEnemy) {
    elem.m_chainData.m_position.m_selectTargetMode = SkillLightChainSelectTargetMode::Parallel;
    elem.m_chainData.m_position.m_targetType = Fire::RandomTarget;
    elem.m_chainData.m_position.m_maxSelectTargetCount = 3;
    elem.m_chainData.m_position.m_chainFirstSelectDist = FP(10);
    std::vector<TestActor*> ms;
    for (int i = 0; i < 5; ++i) ms.push_back(b.Monster(ActorEntitySide::SideDef, At(i, 3)));
    b.Monster(ActorEntitySide::SideDef, At(40, 40));  // out of reach
    // ms[0] is handed in as an actor, yet the volley is expected to begin with ms[1]. The count of
    // 3 then stops it at ms[3], although ms[4] is there too.
    SkillLightChainHandle::CreateBullet(*b.context, 1, elem, rows, hero, nullptr, TSVector::zero, ms[0], false);
    const auto& live = b.context->bulletMgr->m_listBullet;
    ASSERT_EQ(live.size(), 3u);
    // Read before any step, as a chain's first flying update clears m_firstSelectActor.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(static_cast<LightChainBullet*>(live[i])->m_firstSelectActor, ms[i + 1]);
}

// Only a parallel volley with random targets fans out: one chain otherwise, whatever the target type,
// though five enemies stand within reach and three chains are allowed.
TEST_F(ChainFixture, AVolleyOtherThanParallelRandomStartsOneChain) {
    using Mode = SkillLightChainSelectTargetMode;
    struct Case {
        Mode mode;
        Fire target;
    };
    std::vector<TestActor*> ms;
    for (int i = 0; i < 5; ++i) ms.push_back(b.Monster(ActorEntitySide::SideDef, At(i, 3)));
    const auto& live = b.context->bulletMgr->m_listBullet;
    // The two modes and three target types used here form six pairs; the five listed leave out
    // only Parallel with RandomTarget.
    for (const Case& c : {Case{Mode::SelectOne, Fire::RandomTarget}, Case{Mode::SelectOne, Fire::SkillLockTarget},
                          Case{Mode::SelectOne, Fire::TriggerTarget}, Case{Mode::Parallel, Fire::SkillLockTarget},
                          Case{Mode::Parallel, Fire::TriggerTarget}}) {
        elem.m_chainData.m_position.m_selectTargetMode = c.mode;
        elem.m_chainData.m_position.m_targetType = c.target;
        elem.m_chainData.m_position.m_maxSelectTargetCount = 3;
        elem.m_chainData.m_position.m_chainFirstSelectDist = FP(10);
        // No frame runs inside the loop, so chains of earlier cases are still listed and only the
        // increase counts.
        const size_t before = live.size();
        // ms[0] is passed as a live target for the cases that do not search for one themselves.
        SkillLightChainHandle::CreateBullet(*b.context, 1, elem, rows, hero, ms[0], TSVector::zero, nullptr, false);
        EXPECT_EQ(live.size(), before + 1) << static_cast<int>(c.mode) << " " << static_cast<int>(c.target);
    }
}

TEST(SkillLightChainHandle, VolleysAndTheConfigurationCheck) {
    CastBattle b(1234, 10);
    SkillDispData d;
    SkillElemLightChain good = Timed<SkillElemLightChain>(SkillTriggleEvent::TimeEvent, FP::Zero, SkillTriggleEvent::NoneEvent, FP::Zero);
    // The number counts the repeats after the first volley: 2 gives three volleys, 0.3 s apart.
    good.m_chainData.m_seqTimeBulletNum = 2;
    good.m_chainData.m_seqTimeBulletInterval = Tenths(3);
    // The skill is cast without a target below, so the chains have to search for their own.
    good.m_chainData.m_position.m_targetType = Fire::RandomTarget;
    // Far longer than the eight steps, so no chain expires and the live count can only grow.
    good.m_chainData.m_lifeTime = FP(10);
    SkillElemLightChain bad = Timed<SkillElemLightChain>(SkillTriggleEvent::TimeEvent, FP::Zero, SkillTriggleEvent::NoneEvent, FP::Zero);
    // Starting from a target is the single setting meant to make this element fail the check.
    bad.m_chainData.m_position.m_type = SkillElemPositionType::FromTarget;
    d.m_allElemLightChain.emplace();
    d.m_allElemLightChain->push_back(std::move(good));
    d.m_allElemLightChain->push_back(std::move(bad));
    b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
    b.Start();
    TestActor* hero = b.Hero();
    b.Monster(ActorEntitySide::SideDef, At(0, 3));
    CasterOf(hero).PlaySkill(1, nullptr, true, false);
    SkillPlayData* p = CasterOf(hero).FindAttachPlayData(1);
    ASSERT_EQ(p->m_handleList.size(), 1u);  // the chain from a target was refused
    std::string err;
    EXPECT_EQ(SkillLightChainHandle((*b.trees[1]->m_allElemLightChain)[1]).CheckElementConfig(err), "只能caster类型的发射");
    std::vector<size_t> live;
    for (int i = 0; i < 8; ++i) {
        // Taken before the step, so entry i shows the state at i * 0.1 s: the second volley
        // appears at entry 3 and the third at entry 6.
        live.push_back(b.context->bulletMgr->m_listBullet.size());
        b.Step();
    }
    // Volleys at 0, 0.3 and 0.6 s.
    EXPECT_EQ(live, (std::vector<size_t>{1, 1, 1, 2, 2, 2, 3, 3}));
}


// Volleys at 0, 0.3 and 0.6 s at the cast's locked target: none while it is dead, the series goes on
// and fires once the cast has a live target again.
TEST(SkillLightChainHandle, AVolleyAtADeadLockedTargetIsSkipped) {
    CastBattle b(1234, 10);
    SkillDispData d;
    SkillElemLightChain chain = Timed<SkillElemLightChain>(SkillTriggleEvent::TimeEvent, FP::Zero, SkillTriggleEvent::NoneEvent, FP::Zero);
    chain.m_chainData.m_seqTimeBulletNum = 2;
    chain.m_chainData.m_seqTimeBulletInterval = Tenths(3);
    chain.m_chainData.m_position.m_targetType = Fire::SkillLockTarget;
    chain.m_chainData.m_lifeTime = FP(10);
    d.m_allElemLightChain.emplace().push_back(std::move(chain));
    b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
    b.Start();
    TestActor* hero = b.Hero();
    TestActor* first = b.Monster(ActorEntitySide::SideDef, At(0, 3));
    TestActor* second = b.Monster(ActorEntitySide::SideDef, At(1, 3));
    CasterOf(hero).PlaySkill(1, first, true, false);
    SkillPlayData* cast = CasterOf(hero).FindAttachPlayData(1);
    ASSERT_NE(cast, nullptr);
    // Dies after the cast has locked it, so the cast keeps pointing at a dead target until
    // SetLockTarget replaces it.
    first->TriggerDie();
    std::vector<size_t> live;
    for (int i = 0; i < 8; ++i) {
        // The switch falls between the volleys at 0.3 and 0.6 s, so only the last one finds a live
        // target.
        if (i == 4) cast->SetLockTarget(second);
        b.Step();
        // Taken after the step, so entry i shows (i + 1) * 0.1 s and the volley at 0.6 s appears
        // at entry 5.
        live.push_back(b.context->bulletMgr->m_listBullet.size());
    }
    EXPECT_EQ(live, (std::vector<size_t>{0, 0, 0, 0, 0, 1, 1, 1}));
}

// A parallel volley of random targets with no first-select distance takes every enemy, dead ones
// included, in side order, up to its count.
TEST_F(ChainFixture, AParallelVolleyWithoutReachTakesTheDeadToo) {
    elem.m_chainData.m_position.m_selectTargetMode = SkillLightChainSelectTargetMode::Parallel;
    elem.m_chainData.m_position.m_targetType = Fire::RandomTarget;
    elem.m_chainData.m_position.m_maxSelectTargetCount = 3;
    elem.m_chainData.m_position.m_chainFirstSelectDist = FP::Zero;
    std::vector<TestActor*> ms;
    // The enemies stand 10 apart, so a leftover distance limit would change the selection.
    for (int i = 0; i < 4; ++i) ms.push_back(b.Monster(ActorEntitySide::SideDef, At(10 * i, 30)));
    ms[1]->TriggerDie();
    SkillLightChainHandle::CreateBullet(*b.context, 1, elem, rows, hero, nullptr, TSVector::zero, nullptr, false);
    const auto& live = b.context->bulletMgr->m_listBullet;
    ASSERT_EQ(live.size(), 3u);
    // ms[1] is dead but keeps its place in the order, and the count of 3 leaves out ms[3].
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(static_cast<LightChainBullet*>(live[i])->m_firstSelectActor, ms[i]);
}

}  // namespace
}  // namespace BattleCore
