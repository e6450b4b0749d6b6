/*
 * Checks periodic buff effects by adding buffs in a small test battle, stepping its clock and
 * comparing the holder's hit points and shield. The cases cover the amount for each kind, when
 * ticks happen or are skipped, and the global bonuses of caster and holder. Since the amount is
 * fixed when a buff is added, the tests set attack, health and bonuses before calling AddBuff.
 */
#include "battle/buff/BuffDot.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

// Scales by 2^32 and rounds to nearest, for values of 0 or more. 0.05 becomes 214748365, slightly
// above the exact value, so 2000 × 0.05 lands just over 100 and not just under it.
FP Raw(double v) { return FP::FromRaw(static_cast<int64_t>(v * 4294967296.0 + 0.5)); }

BuffRows Dot(int32_t id, SkillAttrDamageType kind, FP p1, FP p2, bool tickWhenAdd = false) {
    BuffRows s = MakeBuff(id, BuffReplaceType::BUFF_REPLACE_INSTEAD, FP(10));
    BuffAttrConfig& a = *s.attrs[0];
    a.DotDamageData.AttrType = static_cast<int32_t>(kind);
    a.DotDamageData.Param1 = p1;
    a.DotDamageData.Param2 = p2;
    // One tick per second, so stepping to a whole second plus a tenth gives a known number of
    // ticks.
    a.DotTickConfig.TickTime = FP::One;
    a.DotTickConfig.TickWhenAdd = tickWhenAdd ? 1 : 0;
    return s;
}

struct Holder {
    int32_t hp, shield;
};

TEST(BuffDot, AmountsByKind) {
    using K = SkillAttrDamageType;
    struct Case {
        const char* name;
        K kind;
        FP p1, p2;
        int32_t casterAtk;
        int32_t holderHp;
        // After two ticks.
        Holder after;
    };
    // Each expected value is two ticks from the starting health. With attack 100, p1 = 0.5 and p2
    // = 5 a tick is 55, so 2000 falls to 1890. The left-hit-points row ends at 800 and not 810,
    // because the second tick still uses the 100 worked out from 1000. The last row uses a kind
    // that UpdateDotVal rejects, so nothing changes.
    const Case cases[] = {
        {"no-defence damage has a minimum of 1", K::ATTR_TYPE_DMG_NO_DEFEND, FP::Zero, FP::Zero, 0, 2000, {1998, 0}},
        {"no-defence damage by attack, plus p2", K::ATTR_TYPE_DMG_NO_DEFEND, FP::Half, FP(5), 100, 2000, {1890, 0}},
        {"ratio of max hit points", K::ATTR_TYPE_DMG_RATIO, FP::EN1, FP::Zero, 0, 2000, {1600, 0}},
        {"ratio zero deals nothing", K::ATTR_TYPE_DMG_RATIO, FP::Zero, FP::Zero, 0, 2000, {2000, 0}},
        {"heal by attack", K::ATTR_TYPE_HP_AS_ATK, FP::One, FP::Zero, 100, 1000, {1200, 0}},
        {"heal by max hit points", K::ATTR_TYPE_HP_RATIO, Raw(0.05), FP::Zero, 0, 1000, {1200, 0}},
        {"left hit points fixed at creation", K::ATTR_TYPE_DMG_LEFT_HP_RATIO, FP::EN1, FP::Zero, 0, 1000, {800, 0}},
        {"shield by attack", K::ATTR_SHIELD, FP::Half, FP::Zero, 100, 2000, {2000, 100}},
        {"damage by the caster's hit points", K::ATTR_TYPE_DMG_HP_RATIO_AS_ATK, FP::EN1, FP::Zero, 0, 2000, {1800, 0}},
        {"none", K::ATTR_TYPE_DMG_NORMAL, FP::One, FP::One, 100, 2000, {2000, 0}},
    };
    for (const Case& c : cases) {
        // Every case gets its own battle, so no buff or timer carries over.
        BuffTables t;
        t.buffs = {Dot(1, c.kind, c.p1, c.p2)};
        BuffBattle b(t);
        TestActorStats cs;
        // The kind based on the caster's hit points depends on this: 1000 × 0.1 = 100 per tick.
        cs.maxHp = 1000;
        TestActor* caster = b.Hero(cs);
        caster->ActorData_().AttrData().Atk = c.casterAtk;
        TestActorStats hs;
        hs.maxHp = 2000;
        TestActor* holder = b.Monster(Side::SideDef, hs);
        // Must come before AddBuff, which reads the current hit points for the left-hit-points
        // kind.
        holder->ActorData_().SetHP(c.holderHp);
        holder->BuffMgr->AddBuff(1, caster, 0, 0, 0);
        b.StepUntil(FP(2) + FP::EN1);
        EXPECT_EQ(holder->ActorData_().HP(), c.after.hp) << c.name;
        EXPECT_EQ(holder->ActorData_().Shield(), c.after.shield) << c.name;
    }
}

TEST(BuffDot, TickTimesAndSkips) {
    BuffTables t;
    t.buffs = {Dot(1, SkillAttrDamageType::ATTR_TYPE_DMG_NO_DEFEND, FP::Zero, FP(10), true),
               Dot(2, SkillAttrDamageType::ATTR_TYPE_DMG_NO_DEFEND, FP::Zero, FP(10), false),
               Dot(3, SkillAttrDamageType::ATTR_TYPE_DMG_NO_DEFEND, FP::Zero, FP(5000), false)};
    BuffBattle b(t);
    TestActorStats cs;
    // The caster has to stay in the battle while dead, because Dot skips ticks for a dead caster
    // but not for a destroyed one.
    cs.dieDestroy = false;
    TestActor* caster = b.Hero(cs);
    TestActorStats hs;
    hs.maxHp = 100000;
    TestActor* early = b.Monster(Side::SideDef, hs);
    TestActor* late = b.Monster(Side::SideDef, hs);
    early->BuffMgr->AddBuff(1, caster, 0, 0, 0);
    late->BuffMgr->AddBuff(2, caster, 0, 0, 0);
    // With the tick on add: 0, 1, 2 s; without: 1, 2 s (each 1 + 10).
    EXPECT_EQ(early->ActorData_().HP(), 100000 - 11);
    b.StepUntil(FP(2) + FP::EN1);
    EXPECT_EQ(early->ActorData_().HP(), 100000 - 33);
    EXPECT_EQ(late->ActorData_().HP(), 100000 - 22);

    // A dead caster skips ticks, the timer goes on.
    caster->SetCurrState(ActorStateID::Die);
    b.StepUntil(FP(3) + FP::EN1);
    EXPECT_EQ(late->ActorData_().HP(), 100000 - 22);
    caster->SetCurrState(ActorStateID::Idle);
    b.StepUntil(FP(4) + FP::EN1);
    // Only the tick at 4 s counts; the one missed at 3 s is not made up, so the total loss goes
    // from 22 to 33.
    EXPECT_EQ(late->ActorData_().HP(), 100000 - 33);

    // From an ally the holder keeps 1 hit point at worst, and the shield is not touched.
    TestActor* ally = b.Monster(Side::SideDef, hs);
    late->ActorData_().SetShield(50);
    // Less than the 5001 of buff 3's tick, so the lower limit of 1 hit point really comes into
    // play.
    late->ActorData_().SetHP(3000);
    late->BuffMgr->AddBuff(3, ally, 0, 0, 0);
    // Buff 3 is added at about 4.1 s and first ticks at about 5.1 s. Stopping at 5.6 s leaves out
    // its second tick and also buff 2's tick at 6 s, which comes from the opposing hero.
    b.StepUntil(FP(5) + FP::EN1 + FP::Half);
    EXPECT_EQ(late->ActorData_().HP(), 1);
    EXPECT_FALSE(late->IsDied());
    EXPECT_EQ(late->ActorData_().Shield(), 50);

    // Removing the buff stops the ticks.
    early->BuffMgr->RmvBuff(1);
    const int32_t hp = early->ActorData_().HP();
    b.StepUntil(FP(8));
    EXPECT_EQ(early->ActorData_().HP(), hp);
}

TEST(BuffDot, GlobalBonusesOfCasterAndHolder) {
    BuffTables t;
    BuffRows casterBonus = MakeBuff(10, BuffReplaceType::BUFF_REPLACE_INSTEAD, FP(60));
    casterBonus.attrs[0]->GlobalAttrID[0] = 1;
    BuffRows holderBonus = MakeBuff(11, BuffReplaceType::BUFF_REPLACE_INSTEAD, FP(60));
    holderBonus.attrs[0]->GlobalAttrID[0] = 2;
    // 1 + 99 makes a base of 100, and the tick on add lets the result be checked without stepping
    // the battle.
    t.buffs = {casterBonus, holderBonus, Dot(20, SkillAttrDamageType::ATTR_TYPE_DMG_NO_DEFEND, FP::Zero, FP(99), true)};
    auto dotVal = std::make_shared<BuffGlobalAttrConfig>();
    dotVal->ID = 1;
    dotVal->Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::AddBuffDotVal);
    dotVal->Attr.AddType = 1;
    dotVal->Attr.Value = FP::Half;
    // Matches the id of the periodic buff below, which the caster's bonus is looked up by.
    dotVal->Param[0] = FP(20);
    auto dotDamage = std::make_shared<BuffGlobalAttrConfig>();
    dotDamage->ID = 2;
    dotDamage->Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::AddBuffDotDamage);
    dotDamage->Attr.AddType = 1;
    // This raw value lies slightly above 0.2, which keeps 100 × 1.5 × 1.2 from falling just short
    // of 180.
    dotDamage->Attr.Value = FP::FromRaw(858993460);  // 0.2 rounded to nearest
    dotDamage->Param[0] = FP::One;
    t.globals = {dotVal, dotDamage};
    BuffBattle b(t);
    TestActor* caster = b.Hero();
    TestActorStats hs;
    hs.maxHp = 10000;
    TestActor* holder = b.Monster(Side::SideDef, hs);
    // Both bonuses must be in place before buff 20, whose first tick happens inside its AddBuff
    // call.
    caster->BuffMgr->AddBuff(10, caster, 0, 0, 0);
    holder->BuffMgr->AddBuff(11, holder, 0, 0, 0);
    holder->BuffMgr->AddBuff(20, caster, 0, 0, 0);
    // 100 × 1.5 × 1.2
    EXPECT_EQ(holder->ActorData_().HP(), 10000 - 180);
}

}  // namespace
}  // namespace BattleCore
