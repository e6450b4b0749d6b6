/*
 * Runs buff functions that hand out other buffs through a small battle and checks the stacks they
 * leave behind. A typical case fills BuffTables with function buff 1 and the stacking buffs 5 and
 * 6 it can add, builds a BuffBattle from them, gives buff 1 to an actor and then sends events,
 * steps the clock or sets HP. Where chance plays a part, the draw count of the battle's random
 * source is compared as well, so an extra or missing draw fails the test even if the stacks look
 * right. The battles are built anew, so no state passes between tests.
 */
#include "battle/buff/BuffFuncTrigger.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffFuncTestUtil.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {
namespace {

using namespace testing;
using K = BuffFuncType;
using RT = BuffReplaceType;

// A buff that stacks up to 20 and lasts long.
BuffRows Stacking(int32_t id) { return MakeBuff(id, RT::BUFF_REPLACE_ADD_ATTR, FP(1000), 20, 20); }

// Gives 0 for a buff that is absent, so an expected 0 covers both "never added" and "removed
// again".
int32_t Stacks(TestActor* a, int32_t id) { return a->BuffMgr->GetBuffStackCount(id); }

// Attacks 3, 6 and 9 add a stack. Attack 10 leaves one attack counted before buff 1 is removed and
// added again; had that count survived, the second attack afterwards would already give the fourth
// stack. Buff 5 is a buff of its own and keeps its 3 stacks through the removal of buff 1.
TEST(BuffFuncTrigger, AttackTimesEveryNthAndRestartsWithTheBuff) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::AttackTimesAddBuff, {3, 1, 10000, 5}), Stacking(5)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    std::vector<int32_t> seen;
    for (int i = 1; i <= 9; ++i) {
        ActorEntityEventHelper::SendHeroAttackSuccessEvent(h);
        seen.push_back(Stacks(h, 5));
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    ActorEntityEventHelper::SendHeroAttackSuccessEvent(h);
    h->BuffMgr->RmvBuff(1);
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    ActorEntityEventHelper::SendHeroAttackSuccessEvent(h);
    ActorEntityEventHelper::SendHeroAttackSuccessEvent(h);
    EXPECT_EQ(Stacks(h, 5), 3);
    ActorEntityEventHelper::SendHeroAttackSuccessEvent(h);
    EXPECT_EQ(Stacks(h, 5), 4);
}

TEST(BuffFuncTrigger, TimeAddsAtCreationAndEveryInterval) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::TimeAddBuff, {2, 1, 10000, 5, 6}), Stacking(5), Stacking(6)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    EXPECT_EQ(Stacks(h, 5), 1);
    EXPECT_EQ(Stacks(h, 6), 1);
    // The checks lie a tenth to either side of a multiple of the interval of 2, so they do not
    // depend on how a step meets the exact boundary: 1.9 still shows the stack from creation, 2.1
    // the second, 4.1 the third.
    b.StepUntil(FP(19) / FP(10));
    EXPECT_EQ(Stacks(h, 5), 1);
    b.StepUntil(FP(21) / FP(10));
    EXPECT_EQ(Stacks(h, 5), 2);
    b.StepUntil(FP(41) / FP(10));
    EXPECT_EQ(Stacks(h, 5), 3);
    // Time 7 lies past the tick that would have come at 6, so an unchanged count of 3 shows that
    // the removal ended the ticking.
    h->BuffMgr->RmvBuff(1);
    b.StepUntil(FP(7));
    EXPECT_EQ(Stacks(h, 5), 3);
}

TEST(BuffFuncTrigger, MoveAddsEveryIntervalOfContinuousMovement) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::ActorMoveAddBuff, {1, 1, 10000, 5}), Stacking(5)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    // Already moving when the buff arrives: nothing until it starts anew.
    h->SetCurrState(ActorStateID::Move);
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    b.StepUntil(FP(5));
    EXPECT_EQ(Stacks(h, 5), 0);
    h->SetCurrState(ActorStateID::Idle);
    h->SetCurrState(ActorStateID::Move);
    // The new movement starts here, at about time 5, and the intervals are counted from this
    // moment, not from the creation of the buff.
    const FP t0 = b.context->time;
    struct Check {
        FP at;
        int32_t stacks;
    };
    const FP tenth = FP(1) / FP(10);
    for (const Check& c : {Check{t0 + FP(1) - tenth, 0}, Check{t0 + FP(1) + tenth, 1}, Check{t0 + FP(2) + tenth, 2},
                           Check{t0 + FP(2) + FP::Half, 2}}) {
        b.StepUntil(c.at);
        EXPECT_EQ(Stacks(h, 5), c.stacks) << c.at.AsDouble();
    }
    // Movement stops 2.5 after t0, with half an interval gone. Had that half been kept, moving
    // again at 4 would give the next stack at 4.5; the check at 4.9 still expects 2, and the third
    // comes after a full new interval.
    h->SetCurrState(ActorStateID::Idle);
    b.StepUntil(t0 + FP(4));
    EXPECT_EQ(Stacks(h, 5), 2);
    h->SetCurrState(ActorStateID::Move);
    b.StepUntil(t0 + FP(5) - tenth);
    EXPECT_EQ(Stacks(h, 5), 2);
    b.StepUntil(t0 + FP(5) + tenth);
    EXPECT_EQ(Stacks(h, 5), 3);
}

TEST(BuffFuncTrigger, BuffStateFollowsTheControlState) {
    BuffTables t;
    BuffRows stun = MakeBuff(2);
    stun.cfg->State.StateID = static_cast<uint16_t>(BuffStateID::BUFF_STATE_STUN);
    const int32_t s = static_cast<int32_t>(BuffStateID::BUFF_STATE_STUN);
    t.buffs = {FuncBuff(1, K::BuffStateAddBuff, {s, 5}), stun, Stacking(5)};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    EXPECT_EQ(Stacks(h, 5), 0);
    h->BuffMgr->AddBuff(2, h, 0, 0, 0);
    EXPECT_EQ(Stacks(h, 5), 1);
    // Buff 5 has to go together with the state: RmvBuff runs UpdateBuffState, which reports the
    // state as cleared once no live buff carries it.
    h->BuffMgr->RmvBuff(2);
    EXPECT_EQ(Stacks(h, 5), 0);
    // Created while the state is set: added once.
    h->BuffMgr->RmvBuff(1);
    h->BuffMgr->AddBuff(2, h, 0, 0, 0);
    // Buff 1 comes last here, so no state change follows its creation. The stack can come only
    // from a look at the state that is already set.
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    EXPECT_EQ(Stacks(h, 5), 1);
}

// The steps of a case run in order on one actor whose full HP is 1000, so a result can depend on
// the path and not just on the last value. In the LoseHpAddBuff row a share is 20 %: at 550 HP 45
// % is lost, two whole shares, so 2 stacks; at 850 it is 15 %, so 0; at 100 it is 90 %, so 4.
TEST(BuffFuncTrigger, HitPointRulesTable) {
    // The second number is the total of buff 5 after the HP was set, not what the step adds. In
    // the row limited to once, 200 is below the share again after 400 and still expects 0; the
    // same HP without a limit expects 1.
    struct Step {
        int32_t hp;
        int32_t stacks;
    };
    struct Case {
        const char* name;
        K kind;
        std::vector<int32_t> params;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"loss sum: 25% adds once, 5% more adds again", K::MaxHpPercentageChangeAddBuff, {2, 1000, 1, 5},
         {{750, 1}, {700, 2}, {1000, 2}}},
        {"healing sum", K::MaxHpPercentageChangeAddBuff, {1, 2000, 1, 5}, {{500, 0}, {650, 0}, {750, 1}, {1000, 2}}},
        {"one stack per share lost", K::LoseHpAddBuff, {2000, 5}, {{550, 2}, {850, 0}, {100, 4}}},
        {"below a share, once", K::HpPrecentAddBuff, {1, 3000, 5, 1}, {{250, 1}, {400, 0}, {200, 0}}},
        {"below a share, no limit", K::HpPrecentAddBuff, {1, 3000, 5, 0}, {{250, 1}, {400, 0}, {200, 1}}},
        {"above a share", K::HpPrecentAddBuff, {2, 3000, 5, 0}, {{250, 0}, {400, 1}, {900, 1}, {100, 0}}},
        {"other modes do nothing", K::HpPrecentAddBuff, {3, 3000, 5, 0}, {{250, 0}, {400, 0}}},
    };
    for (const Case& c : cases) {
        // Together with the HP printed by the EXPECT below, this tells which row and step failed.
        SCOPED_TRACE(c.name);
        BuffTables t;
        t.buffs = {FuncBuff(1, c.kind, c.params), Stacking(5)};
        BuffBattle b(t);
        TestActor* h = b.Hero();
        h->BuffMgr->AddBuff(1, h, 0, 0, 0);
        for (const Step& s : c.steps) {
            h->ActorData_().SetHP(s.hp);
            EXPECT_EQ(Stacks(h, 5), s.stacks) << s.hp;
        }
    }
}

TEST(BuffFuncTrigger, LostShareCountsFromTheStacksBeforeANestedChange) {
    // Buff 5 heals 50 when its second stack is added; other stacks change nothing.
    BuffRows healing = MakeBuff(5, RT::BUFF_REPLACE_ADD_ATTR, FP(1000), 20, 3);
    healing.attrs[1]->DotDamageData.AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_HP_RATIO);
    // A twentieth of the full 1000 HP is the heal of 50 that lifts the actor from 500 to 550.
    healing.attrs[1]->DotDamageData.Param1 = FP::One / FP(20);
    healing.attrs[1]->DotTickConfig.TickTime = FP(100);
    healing.attrs[1]->DotTickConfig.TickWhenAdd = 1;
    BuffTables t;
    t.buffs = {FuncBuff(1, K::LoseHpAddBuff, {2000, 5}), healing};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    // 50 % lost: two stacks are due. The second heals to 55 %, whose check still counts from none
    // added and adds two more.
    h->ActorData_().SetHP(500);
    EXPECT_EQ(h->ActorData_().HP(), 550);
    // Two stacks from the outer check and two from the nested one: at 550 HP 45 % is lost, which
    // still holds two shares of 20 %.
    EXPECT_EQ(Stacks(h, 5), 4);
}

TEST(BuffFuncTrigger, HpChangeToAllFriendsWithThemselvesAsCaster) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::MaxHpPercentageChangeAddBuff, {2, 1000, 2, 5}), Stacking(5)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    TestActor* f = b.Hero();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    // From 1000 to 800 is a loss of 20 %, enough for one add, and both heroes must get it.
    h->ActorData_().SetHP(800);
    EXPECT_EQ(Stacks(h, 5), 1);
    EXPECT_EQ(Stacks(f, 5), 1);
    EXPECT_EQ(f->BuffMgr->GetBuffItem(5)->Caster(), f);
}

TEST(BuffFuncTrigger, BehaviourConditions) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::ActorBehaviorAddBuff, {3, 3, 10000, 5}), FuncBuff(2, K::ActorBehaviorAddBuff, {7, 1, 5000, 6}),
               Stacking(5), Stacking(6)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    TestActor* enemy = b.Monster();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    h->BuffMgr->AddBuff(2, h, 0, 0, 0);
    // Hit: the attacker gets the buff.
    h->Event->SendEvent(EventId(ActorEntityEventType::BeAttack), static_cast<ActorEntity*>(enemy));
    EXPECT_EQ(Stacks(enemy, 5), 1);
    EXPECT_EQ(enemy->BuffMgr->GetBuffItem(5)->Caster(), h);
    // Critical condition: a plain hit makes no draw, a critical one draws.
    TSRandom& r = b.context->random;
    DamageInfo plain;
    plain.damage = 10;
    uint64_t before = r.DrawCount();
    h->Event->SendEvent(EventId(ActorEntityEventType::AttackTarget), static_cast<ActorEntity*>(enemy), &plain);
    EXPECT_EQ(r.DrawCount(), before);
    DamageInfo crit = plain;
    crit.isCrit = true;
    h->Event->SendEvent(EventId(ActorEntityEventType::AttackTarget), static_cast<ActorEntity*>(enemy), &crit);
    EXPECT_EQ(r.DrawCount(), before + 1);
    // Removed: no more reactions.
    h->BuffMgr->RmvBuff(1);
    h->Event->SendEvent(EventId(ActorEntityEventType::BeAttack), static_cast<ActorEntity*>(enemy));
    EXPECT_EQ(Stacks(enemy, 5), 1);
}

TEST(BuffFuncTrigger, ReliveListenerOutlivesTheBuff) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::ActorBehaviorAddBuff, {9, 1, 10000, 5}), FuncBuff(2, K::ActorBehaviorAddBuff, {9, 1, 5000, 6}),
               Stacking(5), Stacking(6)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    h->BuffMgr->AddBuff(2, h, 0, 0, 0);
    h->Event->SendEvent(EventId(ActorEntityEventType::Relive));
    EXPECT_EQ(Stacks(h, 5), 1);
    h->BuffMgr->RmvBuff(1);
    h->BuffMgr->RmvBuff(2);
    // No step runs between the removals and the second event, so BuffManger::FixedUpdate, which
    // drops kept functions, does not come in between. The one draw expected is that of buff 2; the
    // chance of 10000 adds buff 5 without drawing.
    const uint64_t before = b.context->random.DrawCount();
    h->Event->SendEvent(EventId(ActorEntityEventType::Relive));
    EXPECT_EQ(Stacks(h, 5), 2);
    EXPECT_EQ(b.context->random.DrawCount(), before + 1);
}

TEST(BuffFuncTrigger, DestroyedOwnerStillHandsOutItsBuffs) {
    BuffTables t;
    t.buffs = {Stacking(5), Stacking(6), Stacking(7)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    TestActor* friendHero = b.Hero();
    TestActor* enemy = b.Monster();
    b.Registry().DestroyActor(h);
    // An ASSERT, because the expectations below mean nothing if the owner still counts as alive.
    ASSERT_TRUE(h->IsDestroyed);
    TSRandom& r = b.context->random;
    // The target gets the buffs, with the destroyed owner as caster.
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::Target, {5}, h, enemy);
    EXPECT_EQ(Stacks(enemy, 5), 1);
    // Compares the reference stored in the item, not the result of Caster().
    EXPECT_EQ(enemy->BuffMgr->GetBuffItem(5)->m_caster.get(), h);
    // A random friend of the owner's side is still drawn.
    uint64_t before = r.DrawCount();
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::RandomOneTriends, {6}, h, nullptr);
    EXPECT_EQ(r.DrawCount(), before + 1);
    EXPECT_EQ(Stacks(friendHero, 6), 1);
    // Friends by config need an owner that exists; the owner itself gets nothing.
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::AllFriends, {7}, h, nullptr);
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::Self, {7}, h, nullptr);
    EXPECT_EQ(Stacks(friendHero, 7), 0);
    EXPECT_EQ(Stacks(h, 7), 0);
    // With no owner at all only the target kind acts.
    before = r.DrawCount();
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::Target, {7}, nullptr, enemy);
    BuffFuncHelper::TriggerBuff(BuffTriggerTargetType::RandomOneTriends, {7}, nullptr, nullptr);
    EXPECT_EQ(Stacks(enemy, 7), 1);
    EXPECT_EQ(r.DrawCount(), before);
}

TEST(BuffFuncTrigger, RandomAddAtCreation) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::RandomAddBuff, {10000, 5, 0, 6}), FuncBuff(2, K::RandomAddBuff, {5000}), Stacking(5), Stacking(6)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    TSRandom& r = b.context->random;
    uint64_t before = r.DrawCount();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    EXPECT_EQ(r.DrawCount(), before + 1);
    // Either id may be picked, so the sum is checked. The 0 in the id list must not be picked, as
    // the sum would then be 0.
    EXPECT_EQ(Stacks(h, 5) + Stacks(h, 6), 1);
    // No id: the chance draws, then nothing is added.
    before = r.DrawCount();
    const size_t count = h->BuffMgr->GetAllBuffItem().size();
    h->BuffMgr->AddBuff(2, h, 0, 0, 0);
    EXPECT_EQ(r.DrawCount(), before + 1);
    // The one additional instance is buff 2 itself.
    EXPECT_EQ(h->BuffMgr->GetAllBuffItem().size(), count + 1);
}

}  // namespace
}  // namespace BattleCore
