/*
 * Tests how repeat skill elements react to the shots, self triggers and translation ends that
 * reach them through SkillRepeatMgr. Each test fills a SkillDispData tree and hands it to
 * RepeatBattle, which plays skill 1 so that the handles are installed. The test then calls a
 * Trigger method on the manager and checks the actors, the handle or the driver's reports. Where
 * cool time or chance matters, the test moves the battle clock itself or predicts the draw from a
 * copy of the battle's generator, so the outcome is exact.
 */
#include "battle/skill/SkillElementRepeatHandle.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using R = SkillRepeatTriggleEvent;
using O = SkillBufferObjetType;

constexpr int32_t kRepeatBuff = 501;

// A battle with skill 1 holding the given repeat elements, installed on a hero whose owner is
// another hero, and two monsters to hit.
struct RepeatBattle {
    // The order of the steps matters: makeActor has to be set before the first Hero call, because
    // the unchecked casts to OwnedActor below are valid only if the battle creates that type. The
    // first hero becomes the owner and the second the caster.
    explicit RepeatBattle(SkillDispData tree, int32_t seed = 1234) : b(seed) {
        b.Buff(kRepeatBuff);
        // The 19 is the state that the condition test and the transfer test look for. Buff 501 is
        // registered without it, so the two buffs can be told apart.
        b.Buff(502, 19);
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(tree));
        b.makeActor = [](BattleContext& ctx, const TestActorStats& s) { return std::make_unique<OwnedActor>(ctx, s); };
        b.Start();
        owner = static_cast<OwnedActor*>(b.Hero());
        caster = static_cast<OwnedActor*>(b.Hero());
        caster->owner = owner;
        t1 = b.Monster();
        t2 = b.Monster();
        // Playing the skill is what installs its repeat elements, so the tree must be complete by
        // now and the manager is fetched afterwards.
        CasterOf(caster).PlaySkill(1, nullptr, true, false);
        mgr = CasterOf(caster).RepeatTriggerMgr();
    }
    // Builds the data of one shoot event. The list is taken as it stands, so an actor named twice
    // becomes two entries, and shootId matters only to elements that filter on it, such as the
    // transfer element with its ids 7 and 8.
    SkillTriggleShootData Shot(std::vector<ActorEntity*> targets, int32_t shootId = 0) {
        SkillTriggleShootData d;
        d.Reset(shootId);
        for (ActorEntity* t : targets) d.AddTarget(t, false, false, TSVector::forward, FP(1));
        return d;
    }
    CastBattle b;
    OwnedActor* owner = nullptr;
    OwnedActor* caster = nullptr;
    TestActor* t1 = nullptr;
    TestActor* t2 = nullptr;
    SkillRepeatMgr* mgr = nullptr;
};

// Each row names the object type, whether a shoot or a self trigger is sent, and which of caster,
// owner and first target must then hold the buff. The second target is dead in every row and must
// stay without it.
TEST(SkillRepeatBuffHandle, ReceiversByObjectTypeAndEvent) {
    struct Case {
        O object;
        bool shoot;
        bool caster, owner, target;
    };
    const Case cases[] = {
        {O::SKILL_BUFF_OBJECT_CASTER, true, true, false, false},
        {O::SKILL_BUFF_OBJECT_TARGET, true, false, false, true},
        {O::SKILL_BUFF_OBJECT_TARGET, false, true, false, false},  // a self trigger adds to the caster
        {O::SKILL_BUFF_OBJECT_CASTER_OWNER, true, false, true, false},
        {O::SKILL_BUFF_OBJECT_CASTER_AND_OWNER, true, true, true, false},  // no condition needed
    };
    for (const Case& k : cases) {
        SkillDispData d;
        SkillElemBuff e = Repeat<SkillElemBuff>(k.shoot ? R::ShootEvent : R::TriggerSelf);
        e.m_objectType = k.object;
        e.m_buffId = kRepeatBuff;
        d.m_allElemBuff.emplace().push_back(std::move(e));
        // A new battle for each row keeps a buff added by one row from satisfying the next.
        RepeatBattle rb(std::move(d));
        rb.t2->TriggerDie();  // dead targets get nothing
        if (k.shoot) {
            SkillTriggleShootData shot = rb.Shot({rb.t1, rb.t2});
            rb.mgr->TriggerShootEvent(1, shot);
        } else {
            rb.mgr->TriggerSelfEvent(1, 0);
        }
        // Puts the row into the failure message: the tens and above are the object type, and the
        // last digit is 1 for a shoot event and 0 for a self trigger.
        SCOPED_TRACE(static_cast<int>(k.object) * 10 + k.shoot);
        EXPECT_EQ(rb.caster->BuffMgr->CheckHasBuffID(kRepeatBuff), k.caster);
        EXPECT_EQ(rb.owner->BuffMgr->CheckHasBuffID(kRepeatBuff), k.owner);
        EXPECT_EQ(rb.t1->BuffMgr->CheckHasBuffID(kRepeatBuff), k.target);
        EXPECT_FALSE(rb.t2->BuffMgr->CheckHasBuffID(kRepeatBuff));
    }
}

// Only the second target carries a buff of state 19, so only it may receive buff 501. If the
// condition were tested on the caster, who has no such buff, neither target would get it.
TEST(SkillRepeatBuffHandle, ConditionIsTestedOnEachReceiver) {
    SkillDispData d;
    SkillElemBuff e = Repeat<SkillElemBuff>(R::ShootEvent);
    e.m_objectType = O::SKILL_BUFF_OBJECT_TARGET;
    e.m_buffId = kRepeatBuff;
    e.m_conditionParam = std::make_unique<SkillTriggerConditionParam>();
    e.m_conditionParam->m_isUseTriggerCondition = true;
    e.m_conditionParam->m_triggerConditionType = SkillTriggerConditionType::NeedHasBuff;
    e.m_conditionParam->m_buffType = 19;
    d.m_allElemBuff.emplace().push_back(std::move(e));
    RepeatBattle rb(std::move(d));
    rb.t2->BuffMgr->AddBuff(502, rb.t2, 0, 0, 0);
    SkillTriggleShootData shot = rb.Shot({rb.t1, rb.t2});
    rb.mgr->TriggerShootEvent(1, shot);
    EXPECT_FALSE(rb.t1->BuffMgr->CheckHasBuffID(kRepeatBuff));
    EXPECT_TRUE(rb.t2->BuffMgr->CheckHasBuffID(kRepeatBuff));
}

TEST(SkillRepeatSummonNpcHandle, SummonsOncePerTarget) {
    SkillDispData d;
    SkillElemSummonNpc s = Repeat<SkillElemSummonNpc>(R::ShootEvent);
    s.m_summonNpcCount = 1;
    d.m_allElemSummonNpc.emplace().push_back(std::move(s));
    RepeatBattle rb(std::move(d));
    const size_t before = rb.b.context->actorMgr->m_listActor.size();
    // The first target is listed twice on purpose. Three entries with a count of 1 give three new
    // actors, where counting distinct targets would give two.
    SkillTriggleShootData shot = rb.Shot({rb.t1, rb.t2, rb.t1});
    rb.mgr->TriggerShootEvent(1, shot);
    EXPECT_EQ(rb.b.context->actorMgr->m_listActor.size(), before + 3);
    SkillTriggleShootData none = rb.Shot({});
    rb.mgr->TriggerShootEvent(1, none);
    rb.mgr->TriggerSelfEvent(1, 0);  // a shoot element ignores self triggers
    EXPECT_EQ(rb.b.context->actorMgr->m_listActor.size(), before + 3);
}

// Shoot id 7 names the event whose target is the source of the buffs, and id 8 the event whose
// targets receive them. The receiving event is sent once before a source is known, which must copy
// nothing, and once after.
TEST(SkillRepeatTransferBuffHandle, CopiesTheSourcesStateBuffsOnce) {
    SkillDispData d;
    SkillElemTransferBuff t = Repeat<SkillElemTransferBuff>(R::TransferBuffEvent);
    t.m_triggerID = 7;
    t.m_transferBuffTriggerID = 8;
    t.m_transferBuffType = 19;
    d.m_allElemTransferBuff.emplace().push_back(std::move(t));
    RepeatBattle rb(std::move(d));
    rb.t1->BuffMgr->AddBuff(502, rb.caster, 0, 0, 0);
    rb.t1->BuffMgr->AddBuff(kRepeatBuff, rb.caster, 0, 0, 0);  // no state 19: not copied
    // The tree holds a single element, so index 0 is the transfer handle and the cast is valid.
    auto* h = static_cast<SkillRepeatTransferBuffHandle*>(rb.mgr->FindRepeatPlayData(1)->m_listHandle[0].get());

    SkillTriggleShootData empty = rb.Shot({}, 7);
    rb.mgr->TriggerShootEvent(1, empty);
    EXPECT_EQ(h->m_hasBuffTarget, nullptr);  // a source event without targets keeps no source
    SkillTriggleShootData receive = rb.Shot({rb.t2}, 8);
    rb.mgr->TriggerShootEvent(1, receive);
    EXPECT_FALSE(rb.t2->BuffMgr->CheckHasBuffID(502));

    SkillTriggleShootData source = rb.Shot({rb.t1}, 7);
    rb.mgr->TriggerShootEvent(1, source);
    EXPECT_EQ(h->m_hasBuffTarget, rb.t1);
    rb.mgr->TriggerShootEvent(1, receive);
    EXPECT_TRUE(rb.t2->BuffMgr->CheckHasBuffID(502));
    EXPECT_FALSE(rb.t2->BuffMgr->CheckHasBuffID(kRepeatBuff));
    // The source keeps its buff: this is a copy, not a move.
    EXPECT_TRUE(rb.t1->BuffMgr->CheckHasBuffID(502));
    EXPECT_EQ(h->m_hasBuffTarget, nullptr);  // forgotten after the copy
}

// Builds a tree with one seckill element for shoot events. With the HP percentage at zero, the
// tests below kill targets that have taken no damage, so only the rate and the cool time decide.
SkillDispData Seckill(FP rate, FP coolTime) {
    SkillDispData d;
    SkillElemSeckill s = Repeat<SkillElemSeckill>(R::ShootEvent);
    s.m_randomRate = rate;
    s.m_coolTime = coolTime;
    s.m_triggerNeedTargeHpPercent = FP::Zero;
    d.m_allElemSeckill.emplace().push_back(std::move(s));
    // Not installed: it listens to self triggers.
    d.m_allElemSeckill->push_back(Repeat<SkillElemSeckill>(R::TriggerSelf));
    return d;
}

// With a cool time of 5, the shot at the start does nothing and the shot at 5 kills the first
// target. That kill restarts the cool time, so the second target of the same event survives. At 9
// only 4 have passed and it survives again; just after 10 it dies.
TEST(SkillRepeatSeckillHandle, CoolTimeIsSharedByTheTargetsOfAnEvent) {
    RepeatBattle rb(Seckill(FP(1), FP(5)));
    EXPECT_EQ(rb.mgr->FindRepeatPlayData(1)->m_listHandle.size(), 1u);
    SkillTriggleShootData shot = rb.Shot({rb.t1, rb.t2});
    rb.mgr->TriggerShootEvent(1, shot);  // the first cool time runs from the battle's start
    EXPECT_FALSE(rb.t1->IsDied());
    rb.b.StepUntil(FP(5));
    // Taken after the steps, so that only draws made by the trigger itself can change the count.
    const uint64_t draws = rb.b.context->random.DrawCount();
    rb.mgr->TriggerShootEvent(1, shot);
    EXPECT_TRUE(rb.t1->IsDied());
    EXPECT_FALSE(rb.t2->IsDied());
    EXPECT_EQ(rb.b.context->random.DrawCount(), draws);  // a rate of 1 draws nothing
    rb.b.StepUntil(FP(9));
    SkillTriggleShootData again = rb.Shot({rb.t2});
    rb.mgr->TriggerShootEvent(1, again);
    EXPECT_FALSE(rb.t2->IsDied());
    rb.b.StepUntil(FP(10) + testing::Tenths(1));
    rb.mgr->TriggerShootEvent(1, again);
    EXPECT_TRUE(rb.t2->IsDied());
}

// The rate 0.2 and the global ratio 0.1 add up to a chance of 0.3. A cool time of zero lets the
// first shot count without any stepping.
TEST(SkillRepeatSeckillHandle, ChanceIsTheRatePlusTheGlobalRatio) {
    for (int32_t seed = 1; seed <= 12; ++seed) {
        RepeatBattle rb(Seckill(FP(2) * FP::EN1, FP::Zero), seed);
        BuffGlobalAttrConfig ratio;
        ratio.Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::SeckillRatio);
        ratio.Attr.AddType = 1;
        ratio.Attr.Value = FP::EN1;
        rb.caster->ActorData_().GlobalAttrData().AddAttrData(ratio);
        ASSERT_EQ(rb.caster->ActorData_().GlobalAttrData().GetAttrValue(BattleGlobalAttrType::SeckillRatio), FP::EN1);
        // A copy, so predicting the draw does not advance the battle's own generator. The
        // comparison below includes equality, and the final check demands that the handle consumed
        // as many draws as the single Next01 here.
        TSRandom predict = rb.b.context->random;
        const bool expectKill = predict.Next01() <= FP(2) * FP::EN1 + FP::EN1;
        SkillTriggleShootData shot = rb.Shot({rb.t1});
        rb.mgr->TriggerShootEvent(1, shot);
        EXPECT_EQ(rb.t1->IsDied(), expectKill) << seed;
        EXPECT_EQ(rb.b.context->random.DrawCount(), predict.DrawCount());
    }
}

// The effect element listens to shots and the sound element to self triggers, so each callback is
// driven by one element. Three live targets are used so that one still follows the target whose
// callback throws.
TEST(SkillRepeatVisualProxyHandle, AFailingCallbackStillReachesTheNextTarget) {
    SkillDispData d;
    SkillElemEffect e = Repeat<SkillElemEffect>(R::ShootEvent);
    e.m_triggleRepeat.m_isDeadTriggle = false;
    d.m_allElemEffect.emplace().push_back(std::move(e));
    d.m_allElemSound.emplace().push_back(Repeat<SkillElemSound>(R::TriggerSelf));
    RepeatBattle rb(std::move(d));
    std::vector<ActorEntity*> seen;
    int selfTriggers = 0;
    SkillRepeatVisualInterface& v = *rb.mgr->VisualInter;
    v.OnShootTarget = [&](uint32_t, uint32_t skillId, const SkillShootTargetData& t) {
        EXPECT_EQ(skillId, 1u);
        seen.push_back(t.m_target);
        // Thrown after the push, so the failing target is itself in the list.
        if (seen.size() == 2) throw std::runtime_error("bad target");
    };
    v.OnSelfTrigger = [&](uint32_t, uint32_t) {
        ++selfTriggers;
        // Not derived from std::exception, so the report can carry no message and reads "unknown
        // exception".
        throw 3;
    };
    TestActor* t3 = rb.b.Monster();
    SkillTriggleShootData shot = rb.Shot({rb.t1, rb.t2, t3});
    shot.AddTarget(rb.t1, false, true, TSVector::forward, FP(1));  // dead: filtered out
    rb.mgr->TriggerShootEvent(1, shot);
    EXPECT_EQ(seen, (std::vector<ActorEntity*>{rb.t1, rb.t2, t3}));
    ASSERT_EQ(rb.b.driver.reports.size(), 1u);
    EXPECT_EQ(rb.b.driver.reports[0], "[Exception]SkillRepeatVisualInterface.OnShootTarget. skillId:1.|bad target");
    rb.mgr->TriggerSelfEvent(1, 0);
    EXPECT_EQ(selfTriggers, 1);
    ASSERT_EQ(rb.b.driver.reports.size(), 2u);
    EXPECT_EQ(rb.b.driver.reports[1], "[Exception]SkillRepeatVisualInterface.OnSelfTrigger. skillId:1.|unknown exception");
}

// The loop makes two elements with the same animator id 7: the plain one answers translation 1 and
// the prepare one translation 2. The third element answers self triggers.
TEST(SkillRepeatAnimationHandle, TranslationEndSetsTheIndexAndSelfTriggersPlay) {
    SkillDispData d;
    d.m_allElemAnimation.emplace();
    for (bool prepare : {false, true}) {
        SkillElemAnimation a = testing::MainAnim(FP(1));
        a.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
        a.m_triggleRepeat.m_eventType = R::TranslateFinishEvent;
        a.m_triggleRepeat.m_translateId = prepare ? 2 : 1;
        a.m_prepareAnim = prepare;
        a.m_animatorId = 7;
        d.m_allElemAnimation->push_back(std::move(a));
    }
    SkillElemAnimation self = testing::MainAnim(FP(1));
    self.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    self.m_triggleRepeat.m_eventType = R::TriggerSelf;
    d.m_allElemAnimation->push_back(std::move(self));
    RepeatBattle rb(std::move(d));
    rb.mgr->TriggerTranslateFinEvent(1, 1);
    EXPECT_EQ(rb.caster->VisualRuntime->SkillAnimIndex(), 7);
    rb.mgr->TriggerTranslateFinEvent(1, 2);
    // The prepare element does not apply its own animator id: the index becomes 100, not 7.
    EXPECT_EQ(rb.caster->VisualRuntime->SkillAnimIndex(), 100);
    rb.mgr->TriggerSelfEvent(1, 0);
    // The play event is counted after a step of the battle, not straight after the trigger.
    rb.b.Step();
    EXPECT_EQ(rb.b.Count(1, EntityVisualEvent::ACTOR_SKILL_PLAY_ANIM), 1);
}

}  // namespace
}  // namespace BattleCore
