/*
 * These tests run the halo and the damage link inside a small battle. Each one fills a buff table,
 * spawns heroes and monsters, and adds the buff under test to a holder. The halo tests then step
 * the clock and count the stacks that the actors received, while the link tests send an impact by
 * hand and compare HP, or count random draws and links. The HP figures rest on actors that start
 * with 1000 HP.
 */
#include "battle/buff/BuffFuncHalo.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffFuncTestUtil.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {
namespace {

using namespace testing;
using K = BuffFuncType;

// Lasts far longer than the tests run and gains a stack with each application, so the stack count
// tells how often the halo reached an actor.
BuffRows Stacking(int32_t id) { return MakeBuff(id, BuffReplaceType::BUFF_REPLACE_ADD_ATTR, FP(1000), 20, 20); }

int32_t Stacks(ActorEntity* a, int32_t id) { return a->BuffMgr->GetBuffStackCount(id); }

TEST(HaloBuff, ReceiversByTargetType) {
    struct Case {
        int32_t type;
        // Stacks after two checks: holder, near friend, near friend, far friend, near enemy.
        std::vector<int32_t> stacks;
    };
    // Type 1 covers the holder and its friends in range, and type 4 covers the same friends
    // without the holder.
    const std::vector<Case> cases = {
        {4, {0, 2, 2, 0, 0}},
        {1, {2, 2, 2, 0, 0}},
        {2, {0, 0, 0, 0, 2}},
        {3, {2, 2, 2, 0, 2}},
        {0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BuffTables t;
        t.buffs = {FuncBuff(1, K::HaloBuff, {3, c.type, 1, 5}), Stacking(5)};
        BuffBattle b(t);
        std::vector<TestActor*> actors = {b.Hero(), b.Hero(), b.Hero(), b.Hero(), b.Monster()};
        // With radius 3, the actors at 2, -2 and 1 are inside and the friend at 10 is outside.
        const std::vector<int32_t> xs = {0, 2, -2, 10, 1};
        for (size_t i = 0; i < actors.size(); ++i) actors[i]->SetPosition(TSVector(FP(xs[i]), FP::Zero, FP::Zero));
        actors[0]->BuffMgr->AddBuff(1, actors[0], 0, 0, 0);
        // Half an interval past the second check, so the result does not hang on the exact frame
        // of a check.
        b.StepUntil(FP(2) + FP::Half);
        for (size_t i = 0; i < actors.size(); ++i) EXPECT_EQ(Stacks(actors[i], 5), c.stacks[i]) << i;
        if (Stacks(actors[1], 5) > 0) {
            EXPECT_EQ(actors[1]->BuffMgr->GetBuffItem(5)->Caster(), actors[0]);
        }
        // Removed: no more checks.
        actors[0]->BuffMgr->RmvBuff(1);
        // The received stacks last, so a timer that still ran would show here as a higher count.
        b.StepUntil(FP(4) + FP::Half);
        EXPECT_EQ(Stacks(actors[1], 5), c.stacks[1]);
    }
}

// Targets enemies while none exist: the checks must cope with an empty result and must not fall
// back to the holder.
TEST(HaloBuff, NoEnemiesOnTheField) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::HaloBuff, {3, 2, 1, 5}), Stacking(5)};
    BuffBattle b(t);
    TestActor* h = b.Hero();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    b.StepUntil(FP(3));
    EXPECT_EQ(Stacks(h, 5), 0);
}

TEST(DamageLinkBuff, SharesImpactsWithLinks) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::DamageLinkBuff, {3000, 2})};
    BuffBattle b(t);
    TestActor* holder = b.Monster();
    TestActor* l1 = b.Monster();
    TestActor* l2 = b.Monster();
    TestActor* enemy = b.Hero();
    // The generator is shared by the whole battle, so a change in the number of draws would shift
    // later random results.
    const uint64_t before = b.context->random.DrawCount();
    holder->BuffMgr->AddBuff(1, holder, 0, 0, 0);
    EXPECT_EQ(b.context->random.DrawCount() - before, 2u);
    DamageInfo d;
    d.damage = 1000;
    ActorEntityEventHelper::SendSkillImpacted(holder, enemy, &d, nullptr, nullptr);
    EXPECT_EQ(holder->ActorData_().HP(), 0);
    // 3000 stands for a rate of 0.3: 1000 damage passes on 300, and 1000 - 300 leaves 700.
    EXPECT_EQ(l1->ActorData_().HP(), 700);
    EXPECT_EQ(l2->ActorData_().HP(), 700);
    // The holder's own impacts are not passed on.
    TestActor* h2 = b.Monster();
    // Two links among three other monsters include l1 or l2 in any case, so a forwarded impact
    // would change the sum below.
    h2->BuffMgr->AddBuff(1, h2, 0, 0, 0);
    DamageInfo self;
    self.damage = 100;
    const int32_t l1Hp = l1->ActorData_().HP();
    const int32_t l2Hp = l2->ActorData_().HP();
    ActorEntityEventHelper::SendSkillImpacted(h2, h2, &self, nullptr, nullptr);
    EXPECT_EQ(l1->ActorData_().HP() + l2->ActorData_().HP(), l1Hp + l2Hp);
}

TEST(DamageLinkBuff, LinkCountsAndLimits) {
    struct Case {
        int32_t links;
        int allies;
        size_t made;
        uint64_t draws;
    };
    // Three links with one ally make one link. Five exceeds kMaxLinks and makes none, rather than
    // being cut to four.
    for (const Case& c : {Case{3, 1, 1, 1}, Case{5, 6, 0, 0}, Case{4, 6, 4, 4}, Case{2, 0, 0, 0}}) {
        SCOPED_TRACE(c.links);
        BuffTables t;
        t.buffs = {FuncBuff(1, K::DamageLinkBuff, {5000, c.links})};
        BuffBattle b(t);
        TestActor* holder = b.Monster();
        for (int i = 0; i < c.allies; ++i) b.Monster();
        const uint64_t before = b.context->random.DrawCount();
        holder->BuffMgr->AddBuff(1, holder, 0, 0, 0);
        EXPECT_EQ(b.context->random.DrawCount() - before, c.draws);
        auto* f = dynamic_cast<DamageLinkBuff*>(holder->BuffMgr->GetBuffItem(1)->Func());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->m_targets.size(), c.made);
        holder->BuffMgr->RmvBuff(1);
    }
}

// The hit of 400 leaves a at 600 and passes 200 to c, which drops to 800. Then c passes 100 back,
// a ends at 500, and the chain stops there.
TEST(DamageLinkBuff, LinksPointingAtEachOtherForwardOnce) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::DamageLinkBuff, {5000, 1})};
    BuffBattle b(t);
    TestActor* a = b.Monster();
    TestActor* c = b.Monster();
    TestActor* enemy = b.Hero();
    a->BuffMgr->AddBuff(1, a, 0, 0, 0);
    c->BuffMgr->AddBuff(1, c, 0, 0, 0);
    DamageInfo d;
    d.damage = 400;
    ActorEntityEventHelper::SendSkillImpacted(a, enemy, &d, nullptr, nullptr);
    EXPECT_EQ(a->ActorData_().HP(), 600 - 100);
    EXPECT_EQ(c->ActorData_().HP(), 800);
}

}  // namespace
}  // namespace BattleCore
