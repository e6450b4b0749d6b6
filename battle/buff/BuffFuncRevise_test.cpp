/*
 * Runs the damage-revising buff functions through the buff managers of a small battle and checks
 * the numbers that come out. A table covers effects that one hook call can show: each row builds a
 * battle, adds the buff, calls the hook, then compares the value and the count of random draws.
 * Functions that remember earlier hits, add a buff or roll weights have tests of their own, which
 * need several calls on one battle. Rates are written in ten-thousandths, so 500 means 0.05 and
 * 10000 means 1. The draw counts pin down how far a hook moves the battle's random sequence.
 */
#include "battle/buff/BuffFuncRevise.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/buff/BuffFuncTestUtil.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {
namespace {

using namespace testing;
using K = BuffFuncType;

// Crit and Profound change a ratio that starts at zero, while the others change a DamageInfo, so
// the choice of hook also decides which value is checked.
enum class Hook { Damage, BeDamage, Crit, Profound, DotOwner, DotCaster };

// One row: in a fresh battle, buff 1 with these params must turn damage into expected and use
// exactly this many random draws.
struct ReviseCase {
    std::string name;
    K kind;
    std::vector<int32_t> params;
    Hook hook;
    int32_t damage;
    // For Crit and Profound this is the ratio in ten-thousandths, so 2000 stands for 0.2, and a
    // negative value skips the check; otherwise it is the final damage or shield number.
    int32_t expected;
    uint64_t draws;
    // Runs before buff 1 is added, so the debuffs or hit points it sets are in place when the
    // function is created.
    std::function<void(BuffBattle&, TestActor& holder, TestActor& target)> setup = nullptr;
    bool crit = false;
    // A 9 puts the row's number in shieldVal as well and checks it there; other values are checked
    // in damage, where a healing tick is negative.
    int32_t impactType = 0;
    // Given to the tick hooks as the buff's id: 77 equals the fourth parameter of the filtered
    // rows, and 78 must leave the tick alone.
    int32_t dotBuff = 0;
    bool boss = false;
};

TEST(BuffFuncRevise, HooksTable) {
    const std::vector<ReviseCase> cases = {
        {"fix: three debuffs, capped at 0.25", K::FixAttrValue, {2, 10000, 1, 1000, 2500}, Hook::Damage, 1000, 1250, 0,
         [](BuffBattle&, TestActor& h, TestActor&) {
             // Three debuffs at 1000 each would give 0.3; the last parameter caps that at 0.25, so
             // 1000 becomes 1250.
             for (int32_t id : {11, 12, 13}) h.BuffMgr->AddBuff(id, &h, 0, 0, 0);
         }},
        {"fix: no debuff, no raise", K::FixAttrValue, {2, 10000, 1, 1000, 2500}, Hook::Damage, 1000, 1000, 0},
        {"fix: critical chance, sure", K::FixAttrValue, {1, 10000, 2, 1000, 5000}, Hook::Crit, 0, 1000, 0},
        {"fix: critical chance, half: one draw", K::FixAttrValue, {1, 5000, 2, 1000, 5000}, Hook::Crit, 0, -1, 1},
        {"fix: damage kind leaves the crit hook alone", K::FixAttrValue, {1, 5000, 1, 1000, 5000}, Hook::Crit, 0, 0, 0},
        {"fix: target lower hp", K::FixAttrValue, {12, 10000, 3, 2000, 5000, 5000}, Hook::Profound, 0, 2000, 0,
         [](BuffBattle&, TestActor&, TestActor& t) { t.ActorData_().SetHP(400); }},
        {"hp type: lost share 0.65 in steps of 0.1", K::DamageTypeAndLeftHPReviseDamage, {2, 1, 1000, 500}, Hook::Damage,
         1000, 1300, 0, [](BuffBattle&, TestActor&, TestActor& t) { t.ActorData_().SetHP(350); }},
        {"hp type: critical only, plain hit", K::DamageTypeAndLeftHPReviseDamage, {1, 2, 1000, 500}, Hook::Damage, 1000,
         1000, 0},
        // The stored 0.1 is a little above it, so full health counts 9 steps.
        {"hp type: critical only, critical hit", K::DamageTypeAndLeftHPReviseDamage, {1, 2, 1000, 500}, Hook::Damage, 1000,
         1450, 0, nullptr, true},
        {"be attack: hit of a tenth may be revised", K::BeAttackMaybeReviseDamage, {4, 10000, 5000, 1000}, Hook::BeDamage,
         100, 150, 1},
        {"be attack: 99 is below the share", K::BeAttackMaybeReviseDamage, {4, 10000, 5000, 1000}, Hook::BeDamage, 99, 99,
         0},
        {"be attack: less damage taken", K::BeAttackMaybeReviseDamage, {1, 10000, -5000}, Hook::BeDamage, 1000, 500, 1},
        {"monster: boss", K::ReviseMonsterDamage, {2, 5000}, Hook::Damage, 1000, 1500, 0, nullptr, false, 0, 0, true},
        {"monster: not a boss", K::ReviseMonsterDamage, {2, 5000}, Hook::Damage, 1000, 1000, 0},
        {"monster: any", K::ReviseMonsterDamage, {1, 5000}, Hook::Damage, 1000, 1500, 0},
        {"dot: holder's healing tick", K::ReviseTargetDotEffect, {2, 2, 5000, 0}, Hook::DotOwner, -100, -150, 0, nullptr,
         false, 4},
        {"dot: holder side leaves caster ticks", K::ReviseTargetDotEffect, {2, 2, 5000, 0}, Hook::DotCaster, -100, -100, 0,
         nullptr, false, 4},
        {"dot: damage kind does not match healing", K::ReviseTargetDotEffect, {2, 1, 5000, 0}, Hook::DotOwner, -100, -100, 0,
         nullptr, false, 4},
        {"dot: caster damage tick, filtered buff", K::ReviseTargetDotEffect, {1, 1, 5000, 77}, Hook::DotCaster, 100, 150, 0,
         nullptr, false, 6, 77},
        {"dot: caster damage tick, other buff", K::ReviseTargetDotEffect, {1, 1, 5000, 77}, Hook::DotCaster, 100, 100, 0,
         nullptr, false, 6, 78},
        {"dot: shield tick", K::ReviseTargetDotEffect, {1, 3, 5000, 0}, Hook::DotCaster, -101, -152, 0, nullptr, false, 9},
        {"state: 3 stacks on the target, capped", K::BuffStateReviseDamage, {7, 500, 1000, 0}, Hook::Damage, 1000, 1100, 0,
         [](BuffBattle&, TestActor& h, TestActor& t) { t.BuffMgr->AddBuff(7, &h, 0, 3, 0); }},
        {"state: watched buff missing", K::BuffStateReviseDamage, {7, 500, 1000, 0}, Hook::Damage, 1000, 1000, 0},
    };
    // A new battle per row keeps the buffs, hit points and random sequence of one row out of the
    // next.
    for (const ReviseCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuffTables t;
        // Buff 1 is the function under test. Buff 7 is the one the state rows watch: 3 stacks of
        // 500 make 1500, cut to 1000, so 1000 damage becomes 1100.
        t.buffs = {FuncBuff(1, c.kind, c.params), Debuff(11), Debuff(12), Debuff(13),
                   MakeBuff(7, BuffReplaceType::BUFF_REPLACE_ADD_ATTR, FP(100), 5, 5), MakeBuff(8)};
        BuffBattle b(t);
        TestActor* holder = b.Hero();
        TestActorStats ts;
        ts.boss = c.boss;
        TestActor* target = b.Monster(ActorEntitySide::SideDef, ts);
        if (c.setup) c.setup(b, *holder, *target);
        ASSERT_TRUE(holder->BuffMgr->AddBuff(1, holder, 0, 0, 0));
        DamageInfo info;
        info.damage = c.damage;
        info.shieldVal = c.impactType == 9 ? c.damage : 0;
        info.isCrit = c.crit;
        FP ratio = FP::Zero;
        // Read after the setup and the holder's AddBuff, so that draws made there are not counted
        // as the hook's.
        const uint64_t before = b.context->random.DrawCount();
        BuffManger& m = *(c.hook == Hook::BeDamage ? target : holder)->BuffMgr;
        if (c.hook == Hook::BeDamage) {
            // This hook belongs to the actor being hit, so the target needs the buff too, with the
            // holder as caster. The hook is called right here, which is why BeDamage has an empty
            // case in the switch.
            target->BuffMgr->AddBuff(1, holder, 0, 0, 0);
            m.ProcessBeDamage(info);
        }
        switch (c.hook) {
        case Hook::Damage: m.ProcessDamage(target, info); break;
        case Hook::Crit: m.ProcessCritRatio(target, ratio); break;
        case Hook::Profound: m.ProcessProfoundMeaningRatio(target, ratio); break;
        case Hook::DotOwner: m.ProcessBuffDotOwner(info, c.impactType, c.dotBuff); break;
        case Hook::DotCaster: m.ProcessBuffDotCaster(info, c.impactType, c.dotBuff); break;
        case Hook::BeDamage: break;
        }
        // A sure chance differs by kind: at 10000 the fix rows must not draw, while the be-attack
        // rows draw once when the hit qualifies and not at all when it does not, as with 99.
        EXPECT_EQ(b.context->random.DrawCount() - before, c.draws);
        if (c.hook == Hook::Crit || c.hook == Hook::Profound) {
            // -1: a drawn chance, either 0 or the raise.
            if (c.expected >= 0) {
                EXPECT_EQ(ratio, FP(c.expected) / FP(10000));
            }
        } else if (c.impactType == 9) {
            // The shield row turns -101 into -152: -151.5 goes to the lower integer, not towards
            // zero.
            EXPECT_EQ(info.shieldVal, c.expected);
        } else {
            EXPECT_EQ(info.damage, c.expected);
        }
    }
}

// Buff 7 is never put on the target, so the damage must stay 1000, yet buff 8 has to arrive with
// both hits: adding it does not depend on a revision.
TEST(BuffFuncRevise, StateReviseAddsBuffToTargetOnEveryHit) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::BuffStateReviseDamage, {7, 500, 1000, 8}), MakeBuff(7), MakeBuff(8, BuffReplaceType::BUFF_REPLACE_ADD_ATTR, FP(100), 5, 5)};
    BuffBattle b(t);
    TestActor* holder = b.Hero();
    TestActor* target = b.Monster();
    holder->BuffMgr->AddBuff(1, holder, 0, 0, 0);
    DamageInfo info;
    for (int i = 0; i < 2; ++i) {
        info.damage = 1000;
        holder->BuffMgr->ProcessDamage(target, info);
        EXPECT_EQ(info.damage, 1000);
    }
    EXPECT_EQ(target->BuffMgr->GetBuffStackCount(8), 2);
    EXPECT_EQ(target->BuffMgr->GetBuffItem(8)->Caster(), holder);
    // No target: nothing.
    holder->BuffMgr->ProcessDamage(nullptr, info);
}

TEST(BuffFuncRevise, SameTargetCountsHitsUntilDeath) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::SameTargetIncreaseDamage, {0, 500, 2000})};
    BuffBattle b(t);
    TestActor* holder = b.Hero();
    TestActor* a = b.Monster();
    TestActor* c = b.Monster();
    holder->BuffMgr->AddBuff(1, holder, 0, 0, 0);
    // Builds a new info per hit, so each result is a raise on the same 1000; a reused one would
    // compound the raises.
    auto hit = [&](TestActor* target) {
        DamageInfo info;
        info.damage = 1000;
        holder->BuffMgr->ProcessDamage(target, info);
        return info.damage;
    };
    // The hit being revised already counts: the first gives 500, so 1050, the fourth reaches the
    // cap of 2000, and the fifth stays at 1200.
    const std::vector<int32_t> expected = {1050, 1100, 1150, 1200, 1200};
    for (int32_t e : expected) EXPECT_EQ(hit(a), e);
    // Counts are kept per target, so the five hits on the first monster give this one nothing.
    EXPECT_EQ(hit(c), 1050);
    // A death forgets the count.
    b.context->actorMgr->OnActorDied(a);
    EXPECT_EQ(hit(a), 1050);
    // The removal unregisters from the registry.
    const size_t hooks = b.context->actorMgr->OnActorDieAction.size();
    holder->BuffMgr->RmvBuff(1);
    EXPECT_EQ(b.context->actorMgr->OnActorDieAction.size(), hooks - 1);
}

// The plain monster's hit must leave info at 1000, so the 1050 afterwards is the boss's own first
// step and not a sum of two raises.
TEST(BuffFuncRevise, SameTargetBossesOnly) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::SameTargetIncreaseDamage, {2, 500, 2000})};
    BuffBattle b(t);
    TestActor* holder = b.Hero();
    TestActorStats bs;
    bs.boss = true;
    TestActor* boss = b.Monster(ActorEntitySide::SideDef, bs);
    TestActor* plain = b.Monster();
    holder->BuffMgr->AddBuff(1, holder, 0, 0, 0);
    DamageInfo info;
    info.damage = 1000;
    holder->BuffMgr->ProcessDamage(plain, info);
    EXPECT_EQ(info.damage, 1000);
    holder->BuffMgr->ProcessDamage(boss, info);
    EXPECT_EQ(info.damage, 1050);
}

TEST(BuffFuncRevise, RandomDamageWeights) {
    BuffTables t;
    t.buffs = {FuncBuff(1, K::RandomDamage, {0, 7, 10000, 3, 10000, 10000}),
               FuncBuff(2, K::RandomDamage, {0, 0, 10000, 0, 5000, 15000})};
    BuffBattle b(t);
    TestActor* holder = b.Hero();
    TestActor* target = b.Monster();
    holder->BuffMgr->AddBuff(1, holder, 0, 0, 0);
    int doubled = 0;
    const int hits = 2000;
    const uint64_t before = b.context->random.DrawCount();
    for (int i = 0; i < hits; ++i) {
        DamageInfo info;
        info.damage = 100;
        holder->BuffMgr->ProcessDamage(target, info);
        ASSERT_TRUE(info.damage == 100 || info.damage == 200) << info.damage;
        if (info.damage == 200) ++doubled;
    }
    // One draw per hit, even for the doubled ones: with both bounds at 10000 the extra factor
    // costs no draw of its own.
    EXPECT_EQ(b.context->random.DrawCount() - before, static_cast<uint64_t>(hits));
    // Weights 7 and 3 make 600 doubled hits the expected count. The tolerance of 100 is nearly
    // five standard deviations, so a different random sequence should pass too.
    EXPECT_NEAR(doubled, hits * 3 / 10, hits / 20);

    // Both weights 0: always rate 2, one draw for the extra factor only.
    TestActor* other = b.Hero();
    other->BuffMgr->AddBuff(2, other, 0, 0, 0);
    const uint64_t d0 = b.context->random.DrawCount();
    DamageInfo info;
    info.damage = 100;
    other->BuffMgr->ProcessDamage(target, info);
    EXPECT_EQ(b.context->random.DrawCount() - d0, 1u);
    // The extra factor is drawn between 5000 and 15000, so the exact damage is not fixed and only
    // limits are checked: not lowered, and below triple.
    EXPECT_GE(info.damage, 100);
    EXPECT_LT(info.damage, 300);
}

}  // namespace
}  // namespace BattleCore
