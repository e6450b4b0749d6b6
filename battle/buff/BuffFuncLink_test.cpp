/*
 * These tests give one monster or hero a buff function from a small table, then change the stacks
 * of other buffs, the clock or the hero's level and compare the stack counts that follow. Stack
 * and level changes take effect within the call, so those tests check right away; expiry and
 * cycling need StepUntil. Buffs 1 to 4 hold the functions, and the higher ids are plain buffs that
 * serve as triggers or results.
 */
#include "battle/buff/BuffFuncLink.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffFuncTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using K = BuffFuncType;
using RT = BuffReplaceType;

// By default the cap and duration are too large to matter; tests lower them where the cap or the
// expiry is the subject.
BuffRows StackingBuff(int32_t id, int32_t cap = 20, FP dur = FP(1000)) { return MakeBuff(id, RT::BUFF_REPLACE_ADD_ATTR, dur, cap, 20); }

int32_t StackCount(ActorEntity* a, int32_t id) { return a->BuffMgr->GetBuffStackCount(id); }

TEST(BuffFuncLink, MirroredStacks) {
    BuffTables t;
    // Buff 5 plays A, and 6 and 7 are the Bs that follow it.
    t.buffs = {FuncBuff(1, K::AddBuffByOtherBuff, {5, 6, 7}), StackingBuff(5), StackingBuff(6), StackingBuff(7)};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    BuffManger& m = *h->BuffMgr;
    m.AddBuff(1, h, 0, 0, 0);
    for (int i = 0; i < 3; ++i) m.AddBuff(5, h, 0, 0, 0);
    EXPECT_EQ(StackCount(h, 6), 3);
    EXPECT_EQ(StackCount(h, 7), 3);
    // A extra stack of one B is kept above A's loss.
    m.AddBuff(7, h, 0, 0, 0);
    // A goes from 3 to 1, so each B loses two: buff 6 goes from 3 to 1, and buff 7 from 4 to 2.
    m.RmvBuffStack(5, 2);
    EXPECT_EQ(StackCount(h, 6), 1);
    EXPECT_EQ(StackCount(h, 7), 2);
    // A loses its last stack: buff 6 drops to 0, while buff 7 keeps its extra one.
    m.RmvBuff(5);
    EXPECT_EQ(StackCount(h, 6), 0);
    EXPECT_EQ(StackCount(h, 7), 1);
    // Created while A has 2 stacks: every B twice at once; the Bs stay after the removal.
    TestActor* g = b.Monster();
    g->BuffMgr->AddBuff(5, g, 0, 2, 0);
    g->BuffMgr->AddBuff(1, g, 0, 0, 0);
    EXPECT_EQ(StackCount(g, 6), 2);
    // The function goes before A does, so A's loss finds no listener and buff 6 keeps both stacks.
    g->BuffMgr->RmvBuff(1);
    g->BuffMgr->RmvBuff(5);
    EXPECT_EQ(StackCount(g, 6), 2);
}

TEST(BuffFuncLink, ARemovedAddsBuffs) {
    BuffTables t;
    // Buff 5 lasts 1 second, so that the last stack is lost by expiry and not by a call.
    t.buffs = {FuncBuff(1, K::ABuffRemoveAddBuff, {5, 6, 7}), StackingBuff(5, 20, FP(1)), StackingBuff(6), StackingBuff(7)};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    h->BuffMgr->AddBuff(5, h, 0, 2, 0);
    // One of two stacks is left, which must not count as A being gone.
    h->BuffMgr->RmvBuffStack(5, 1);
    EXPECT_EQ(StackCount(h, 6), 0);
    b.StepUntil(FP(2));
    EXPECT_EQ(StackCount(h, 5), 0);
    EXPECT_EQ(StackCount(h, 6), 1);
    EXPECT_EQ(StackCount(h, 7), 1);
}

TEST(BuffFuncLink, CombineTable) {
    struct Case {
        const char* name;
        std::vector<int32_t> params;
        // Number of AddBuff calls for A; aStackNum is the stack count passed to each, where 0 adds
        // a single stack.
        int32_t aAdds;
        int32_t aStackNum;
        int32_t bStacks;
        int32_t c;
        int32_t aLeft;
        int32_t bLeft;
    };
    // With a need of 3, seven stacks give two results and leave 7 - 3 - 3 = 1. With a need of 2
    // and 2, two A and three B give one result and leave one B.
    const std::vector<Case> cases = {
        {"third stack of A turns into C", {5, 3, 0, 0, 8}, 3, 0, 0, 1, 0, 0},
        {"two stacks are not enough", {5, 3, 0, 0, 8}, 2, 0, 0, 0, 2, 0},
        {"six at once: two in a row", {5, 3, 0, 0, 8}, 1, 6, 0, 2, 0, 0},
        {"seven at once: one left", {5, 3, 0, 0, 8}, 1, 7, 0, 2, 1, 0},
        {"A and B", {5, 2, 6, 2, 8}, 2, 0, 3, 1, 0, 1},
        {"B missing", {5, 2, 6, 2, 8}, 2, 0, 1, 0, 2, 1},
        {"C refused: nothing removed", {5, 1, 0, 0, 99}, 1, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuffTables t;
        // Buff 99 has no row here, so adding it fails and the last case must keep its stack of A.
        t.buffs = {FuncBuff(1, K::CombineBuff, c.params), StackingBuff(5), StackingBuff(6), StackingBuff(8)};
        BuffBattle b(t);
        TestActor* h = b.Monster();
        BuffManger& m = *h->BuffMgr;
        m.AddBuff(1, h, 0, 0, 0);
        // B goes in before A, so the stack of A that completes the count triggers the recipe.
        if (c.bStacks > 0) m.AddBuff(6, h, 0, c.bStacks, 0);
        for (int32_t i = 0; i < c.aAdds; ++i) m.AddBuff(5, h, 0, c.aStackNum, 0);
        EXPECT_EQ(StackCount(h, 8), c.c);
        EXPECT_EQ(StackCount(h, 5), c.aLeft);
        EXPECT_EQ(StackCount(h, 6), c.bLeft);
    }
}

// The cap of 3 is raised by 2, so eight adds stop at 5. The function is removed before buff 5
// first appears, which shows that the raise depends on neither being present.
TEST(BuffFuncLink, RaisedStackCapacityStays) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::AddBuffStackBuff, {5, 2}), StackingBuff(5, 3)};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    h->BuffMgr->RmvBuff(1);
    for (int i = 0; i < 8; ++i) h->BuffMgr->AddBuff(5, h, 0, 0, 0);
    EXPECT_EQ(StackCount(h, 5), 5);
}

TEST(BuffFuncLink, IntervalCycles) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::IntervalChangeBuff, {5, 6, 5}), MakeBuff(5, RT::BUFF_REPLACE_INSTEAD, FP(1000)),
               MakeBuff(6, RT::BUFF_REPLACE_INSTEAD, FP(1000))};
    BuffBattle b(t);
    TestActor* h = b.Monster();
    h->BuffMgr->AddBuff(1, h, 0, 0, 0);
    struct Check {
        FP at;
        bool x, y;
    };
    // The switches come at 0, 5 and 10 seconds, and each check looks one second later.
    for (const Check& c : {Check{FP(1), true, false}, Check{FP(6), false, true}, Check{FP(11), true, false}}) {
        b.StepUntil(c.at);
        EXPECT_EQ(h->BuffMgr->CheckHasBuffID(5), c.x) << c.at.AsInt();
        EXPECT_EQ(h->BuffMgr->CheckHasBuffID(6), c.y) << c.at.AsInt();
    }
    // Buff 5 is the active one now; buff 6 is added from outside to show that the end of the
    // function clears both.
    h->BuffMgr->AddBuff(6, h, 0, 0, 0);
    h->BuffMgr->RmvBuff(1);
    EXPECT_FALSE(h->BuffMgr->CheckHasBuffID(5));
    EXPECT_FALSE(h->BuffMgr->CheckHasBuffID(6));
    // Past 15 seconds, when the next switch would have come.
    b.StepUntil(FP(16));
    EXPECT_FALSE(h->BuffMgr->CheckHasBuffID(5) || h->BuffMgr->CheckHasBuffID(6));
}

TEST(BuffFuncLink, HeroLevels) {
    BuffTables t;
    // Buff 2 grants buff 6 at level 3, buff 3 swaps 11 to 16 by level, and buff 4 registers buff 5
    // for tag 2.
    t.buffs = {FuncBuff(1, K::HeroUpLevelAddBuff, {5}), FuncBuff(2, K::HeroArriveLevelAddBuff, {3, 6}),
               FuncBuff(3, K::HeroLevelReplaceBuff, {11, 12, 13, 14, 15, 16}), FuncBuff(4, K::AddSkillLabelAddBuff, {2, 5}),
               StackingBuff(5), StackingBuff(6)};
    for (int32_t id = 11; id <= 16; ++id) t.buffs.push_back(StackingBuff(id));
    BuffBattle b(t);
    TestHero* hero = SpawnTestHero(b, 1);
    ASSERT_NE(hero, nullptr);
    BuffManger& m = *hero->BuffMgr;
    for (int32_t id = 1; id <= 4; ++id) m.AddBuff(id, hero, 0, 0, 0);
    EXPECT_EQ(hero->m_tagBuffDic.at(2), 5);
    EXPECT_EQ(StackCount(hero, 11), 1);
    EXPECT_EQ(StackCount(hero, 6), 0);
    hero->SetLevel(2);
    // This stack comes from the level event; registering the tag added none.
    EXPECT_EQ(StackCount(hero, 5), 1);
    EXPECT_EQ(StackCount(hero, 6), 0);
    EXPECT_EQ(StackCount(hero, 11), 0);
    EXPECT_EQ(StackCount(hero, 12), 1);
    hero->SetLevel(3);
    EXPECT_EQ(StackCount(hero, 5), 2);
    EXPECT_EQ(StackCount(hero, 6), 1);
    // Skips from 3 to 8: the level 3 grant is not repeated, and buff 16 serves level 6 and above.
    hero->SetLevel(8);
    EXPECT_EQ(StackCount(hero, 6), 1);
    EXPECT_EQ(StackCount(hero, 13), 0);
    EXPECT_EQ(StackCount(hero, 16), 1);
    m.RmvBuff(3);
    EXPECT_EQ(StackCount(hero, 16), 0);

    // Reaching the level at creation; a non-hero holder does nothing.
    TestHero* high = SpawnTestHero(b, 8);
    high->BuffMgr->AddBuff(2, high, 0, 0, 0);
    high->BuffMgr->AddBuff(3, high, 0, 0, 0);
    EXPECT_EQ(StackCount(high, 6), 1);
    EXPECT_EQ(StackCount(high, 16), 1);
    TestActor* plain = b.Hero();
    // Compares listener counts, because a listener left on a non-hero could go unnoticed if its
    // handler did nothing. The event sent by hand below then confirms that no buff is added.
    const size_t before = plain->Event->ListenerCount(EventId(ActorEntityEventType::HeroLevelChange));
    plain->BuffMgr->AddBuff(2, plain, 0, 0, 0);
    plain->BuffMgr->AddBuff(3, plain, 0, 0, 0);
    EXPECT_EQ(plain->Event->ListenerCount(EventId(ActorEntityEventType::HeroLevelChange)), before);
    ActorEntityEventHelper::SendHeroLevelChangeEvent(plain, 3);
    EXPECT_EQ(StackCount(plain, 6), 0);
    EXPECT_EQ(StackCount(plain, 13), 0);
}

}  // namespace
}  // namespace BattleCore
