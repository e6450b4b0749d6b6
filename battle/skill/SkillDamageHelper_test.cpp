/*
 * Checks the damage helper by running real hits in a small battle and comparing the damage, the
 * flags and the number of random draws with worked values. Duel holds one attacker, one target and
 * one hit record; a case changes final attributes through Atk() and Def(), calls Hit(), then reads
 * info. Tests of chance copy the battle's generator before the hit and replay the copy, so they
 * can work out each outcome instead of relying on a seed. The last tests call the percent, left-HP
 * and buff conversions directly.
 */
#include "battle/skill/SkillDamageHelper.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"
#include "battle/skill/DamageInfo.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

// Scales by 2^32 to get the raw fixed-point value, so Raw(0.75) is exactly 3221225472; a fraction
// such as 0.3 is cut off at the last bit by the cast.
FP Raw(double v) { return FP::FromRaw(static_cast<int64_t>(v * 4294967296.0)); }

// An attacker and a target whose final attributes a case sets; the sample parameters are 225 = 100,
// 226 = 1000, 227 = 150 and 228 = 1.5.
struct Duel {
    // The attack of 1000 makes results easy to read: a plain hit gives 1000, so the expected
    // damage divided by 1000 is the product of the factors under test.
    Duel() {
        TestActorStats stats;
        stats.maxHp = 100000;
        source = b.Hero({});
        target = b.Monster(Side::SideDef, testing::At(0, 0), stats);
        Atk().Atk = 1000;
        Atk().HitRate = FP::One;  // a sure hit (the chance caps at 2, and still draws)
        helper = b.context->damageHelper;
        attr.AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
    }
    // Both accessors return references, so a case's writes go straight into the attributes of the
    // actor that fights.
    ActorAttrData& Atk() { return source->ActorData_().AttrData(); }
    ActorAttrData& Def() { return target->ActorData_().AttrData(); }

    // The hit, and the generator draws it made.
    uint64_t Hit(FP ratio = FP::One, bool mustProfound = false, const DamageParam* param = nullptr) {
        HitInfo hit;
        hit.skillID = 77;
        hit.sourceActor = source;
        hit.targetActor = target;
        // The count is taken as a difference, because building the battle or an earlier hit on the
        // same Duel may already have drawn.
        const uint64_t before = b.context->random.DrawCount();
        helper->CalWeaponDamage(hit, info, ratio, attr, mustProfound, param);
        return b.context->random.DrawCount() - before;
    }

    // Declared first, so the battle is built before the other members and destroyed after them;
    // the three raw pointers below are filled in the constructor body.
    ActorBattle b;
    TestActor* source;
    TestActor* target;
    SkillDamageHelper* helper;
    SkillAttrDamageData attr;
    // Reused by each Hit() on this Duel, which lets a test see whether a later hit resets what an
    // earlier one left.
    DamageInfo info;
};

TEST(SkillDamageHelper, ReadsItsParametersOnce) {
    ActorBattle b;
    SkillDamageHelper& h = *b.context->damageHelper;
    EXPECT_EQ(h.ATTACK_AND_DEFENSE_RATIO, 100);
    EXPECT_EQ(h.DEFENSE_RATIO, 1000);
    EXPECT_EQ(h.CRITATK_RATIO, 150);
    EXPECT_EQ(h.INITIAL_CRITATK_RATIO, FP(3) / FP(2));
    // Built from the same FP operations as the default in the class, so exact equality holds
    // whatever 0.1 rounds to.
    EXPECT_EQ(h.m_maxCalcCrit, FP(5) * FP::EN1);
}

// Each case changes one or two inputs of the plain hit. The additive rate is held between 0.5 and
// 10, while the final factor is not: a DamageReduce of 0.75 gives 250, below that half. A factor
// below zero still ends at 1 damage.
TEST(SkillDamageHelper, FormulaStepsAndClamps) {
    struct Case {
        const char* name;
        std::function<void(Duel&)> setup;
        FP ratio;
        int32_t damage;
        bool crit, profound;
    };
    // In the armour case the attack term is 1000 / 100 = 10, so the divisor is 1410 and 1 − 400 /
    // 1410 = 0.7163, which leaves 716 after the fraction is dropped. In the reduced critical case
    // 1 + 1.5 − 9 is negative, so the multiplier stops at 1 although the critical flag is still
    // set.
    const Case cases[] = {
        {"plain", [](Duel&) {}, FP::One, 1000, false, false},
        {"param1 scales the attack", [](Duel& d) { d.attr.Param1 = FP(2); }, FP::One, 2000, false, false},
        {"critical ×(1 + 1.5)", [](Duel& d) { d.Atk().CritAtkRatio = FP::One; }, FP::One, 2500, true, false},
        {"critical multiplier at least 1",
         [](Duel& d) {
             d.Atk().CritAtkRatio = FP::One;
             d.Def().CritReduceRatio = FP(9);
         },
         FP::One, 1000, true, false},
        {"forced profound ×1.5", [](Duel&) {}, FP::One, 1500, false, true},
        {"armour 500, penetration 100",
         [](Duel& d) {
             d.Def().Armor = 500;
             d.Atk().ArmorPenetration = 100;
         },
         // 1 − 400 / (500 + 1000 + 1000 / 100 − 100)
         FP::One, 716, false, false},
        {"armour below penetration", [](Duel& d) { d.Def().Armor = 50, d.Atk().ArmorPenetration = 100; }, FP::One, 1000, false,
         false},
        {"PoFangRatio 1 removes armour", [](Duel& d) { d.Def().Armor = 5000, d.Atk().PoFangRatio = FP::One; }, FP::One, 1000,
         false, false},
        {"additive rate capped at 10", [](Duel& d) { d.Atk().DamageAdditiveRate = FP(20); }, FP::One, 10000, false, false},
        {"additive rate at least one half", [](Duel& d) { d.Def().DamageReduceRate = FP(5); }, FP::One, 500, false, false},
        {"ratio capped at 10", [](Duel&) {}, FP(20), 10000, false, false},
        {"negative ratio gives the minimum", [](Duel&) {}, FP(-1), 1, false, false},
        {"unclamped final factor", [](Duel& d) { d.Def().DamageReduce = Raw(0.75); }, FP::One, 250, false, false},
        {"final factor below zero gives the minimum", [](Duel& d) { d.Atk().DamageRatio = FP(-3); }, FP::One, 1, false, false},
    };
    for (const Case& c : cases) {
        Duel d;
        c.setup(d);
        // The forced flag is taken from the case name, so renaming a case to add or drop the word
        // "forced" changes what it tests.
        d.Hit(c.ratio, std::string(c.name).find("forced") != std::string::npos);
        EXPECT_EQ(d.info.damage, c.damage) << c.name;
        EXPECT_EQ(d.info.isCrit, c.crit) << c.name;
        EXPECT_EQ(d.info.IsProfoundMeaning, c.profound) << c.name;
        EXPECT_FALSE(d.info.isMiss) << c.name;
        EXPECT_EQ(d.info.skillID, 77u) << c.name;
    }
}

// The rebound rate is applied last: 1000 × 0.5 = 500, but a hit already raised to the minimum
// gives 1 × 0.5, which truncates to 0.
TEST(SkillDamageHelper, ReboundAfterTheMinimumAndParameter225Zero) {
    Duel d;
    DamageParam param;
    param.ReboundDamageRate = FP::Half;
    d.Hit(FP::One, false, &param);
    EXPECT_EQ(d.info.damage, 500);
    // The minimum of 1 comes first, so a small rebound ends at 0.
    d.Atk().DamageRatio = FP(-3);
    d.Hit(FP::One, false, &param);
    EXPECT_EQ(d.info.damage, 0);

    // A zero here must make the attack term 0 instead of dividing by it. DamageRatio is put back
    // as well, since −3 would still force the minimum and hide the armour result.
    d.helper->ATTACK_AND_DEFENSE_RATIO = 0;
    d.Atk().DamageRatio = FP::Zero;
    d.Def().Armor = 1000;
    d.Hit();
    // 1 − 1000 / (1000 + 1000 + 0)
    EXPECT_EQ(d.info.damage, 500);
}

// The number of draws of one hit; a copy of the generator taken before it replays them.
TEST(SkillDamageHelper, DrawOrderAndCount) {
    struct Case {
        const char* name;
        FP hitRate, dodge, crit, profound;
        int32_t critPoints, critRes;
        bool mustProfound;
        uint64_t draws;
    };
    // The tests draw in the order hit, critical, profound, and the last two draw only above a rate
    // of 0.001. So 0.0011 for both gives 1 + 1 + 1 = 3 draws. A count of 0 marks the case whose
    // count depends on the hit's outcome.
    const Case cases[] = {
        {"sure hit still draws", FP::One, FP::Zero, FP::Zero, FP::Zero, 0, 0, false, 1},
        {"rate 0.001 draws nothing", FP::One, FP::Zero, FP::EN3, FP::EN3, 0, 0, false, 1},
        {"rate 0.0011 draws", FP::One, FP::Zero, FP::EN3 + FP::EN4, FP::EN3 + FP::EN4, 0, 0, false, 3},
        {"forced profound draws too", FP::One, FP::Zero, FP::Zero, FP::Half, 0, 0, true, 2},
        {"crit points above resistance add chance", FP::One, FP::Zero, FP::Zero, FP::Zero, 100, 0, false, 2},
        {"crit points at resistance add none", FP::One, FP::Zero, FP::Zero, FP::Zero, 50, 50, false, 1},
        {"hit chance never below one half", FP::Zero, FP(5), FP::Half, FP::Half, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        Duel d;
        d.Atk().HitRate = c.hitRate;
        d.Def().DodgeRate = c.dodge;
        d.Atk().CritAtkRatio = c.crit;
        d.Atk().ProfoundMeaningRate = c.profound;
        d.Atk().CritAtkPoints = c.critPoints;
        d.Def().CritAtkResistance = c.critRes;
        // A copy, so replaying draws does not advance the battle's own generator. It must be taken
        // after the setup and before the hit.
        TSRandom replay = d.b.context->random;
        const uint64_t draws = d.Hit(FP::One, c.mustProfound);
        // Hit rate 0 less dodge 5 is far below the floor, so the chance is one half and either
        // branch can run.
        if (c.draws == 0) {
            // Chance one half: a miss draws once, a hit three times.
            const bool hit = replay.Next(FP::Zero, FP::One) < FP::Half;
            EXPECT_EQ(d.info.isMiss, !hit) << c.name;
            EXPECT_EQ(draws, hit ? 3u : 1u) << c.name;
            if (!hit) {
                EXPECT_EQ(d.info.damage, 0) << c.name;
            }
            continue;
        }
        EXPECT_EQ(draws, c.draws) << c.name;
    }
}

TEST(SkillDamageHelper, RecordedDrawsDecideTheTests) {
    // Over many hits each flag follows the draw at its position.
    Duel d;
    // 0 less 0.5 is negative, so the floor again sets the chance to one half.
    d.Atk().HitRate = FP::Zero;
    d.Def().DodgeRate = FP::Half;  // chance one half
    d.Atk().CritAtkRatio = Raw(0.3);
    d.Atk().ProfoundMeaningRate = Raw(0.2);
    int misses = 0, crits = 0, profounds = 0;
    for (int i = 0; i < 200; ++i) {
        // Copied anew for each hit, so both sides start at the same position even though a miss
        // uses one draw and a hit three.
        TSRandom replay = d.b.context->random;
        const uint64_t draws = d.Hit();
        const bool hit = replay.Next(FP::Zero, FP::One) < FP::Half;
        ASSERT_EQ(d.info.isMiss, !hit);
        if (!hit) {
            ASSERT_EQ(draws, 1u);
            ++misses;
            continue;
        }
        ASSERT_EQ(draws, 3u);
        // The critical draw must be replayed before the profound one; swapping these two lines
        // would compare each flag with the other's number.
        const bool crit = replay.Next(FP::Zero, FP::One) < Raw(0.3);
        const bool profound = replay.Next(FP::Zero, FP::One) < Raw(0.2);
        ASSERT_EQ(d.info.isCrit, crit);
        ASSERT_EQ(d.info.IsProfoundMeaning, profound);
        crits += crit;
        profounds += profound;
    }
    // About 100 misses, 30 criticals and 20 profound hits are expected from 200 tries (100 hits ×
    // 0.3 and × 0.2). The low floors only ensure that each outcome really occurred.
    EXPECT_GT(misses, 50);
    EXPECT_GT(crits, 10);
    EXPECT_GT(profounds, 5);
}

// Death is predicted when the damage reaches the remaining HP, here 1 against 1. A target already
// at 0 HP is not reported as dying again.
TEST(SkillDamageHelper, PredictsDeathAndStopsWithoutActors) {
    Duel d;
    d.Atk().Atk = 1;
    d.target->ActorData_().SetHP(1);
    d.Hit();
    EXPECT_TRUE(d.info.isDead);
    d.target->ActorData_().SetHP(0);
    d.Hit();
    EXPECT_FALSE(d.info.isDead);

    // Unsupported kind: reset record, no draw.
    d.attr.AttrType = 2;
    // A leftover value, so that the 0 below proves the record was cleared and not merely left
    // alone.
    d.info.damage = 55;
    EXPECT_EQ(d.Hit(), 0u);
    EXPECT_EQ(d.info.damage, 0);

    // A destroyed source counts only when the parameter says so.
    d.attr.AttrType = 1;
    d.target->ActorData_().SetHP(100);
    d.source->IsDestroyed = true;
    // The refusal comes before the hit test, so the generator does not move.
    EXPECT_EQ(d.Hit(), 0u);
    EXPECT_EQ(d.info.damage, 0);
    DamageParam param;
    param.IsDeathCanDamage = true;
    d.Hit(FP::One, false, &param);
    EXPECT_EQ(d.info.damage, 1);
    d.source->IsDestroyed = false;
}

TEST(SkillDamageHelper, PercentAndBuffAmounts) {
    Duel d;
    HitInfo hit;
    hit.targetActor = d.target;
    d.Def().MaxHP = 2000;
    d.target->ActorData_().SetHP(300);
    // The rate applies to maximum HP: 2000 × 0.1 + 50 = 250. A limit of 0 means no limit, and 400
    // in the next call is too high to matter.
    d.helper->DoCalcWeaponDamageWithPercent(d.source, d.target, hit, d.info, false, FP::EN1, FP(50), FP::Zero);
    EXPECT_EQ(d.info.damage, 250);
    EXPECT_FALSE(d.info.isDead);
    d.helper->DoCalcWeaponDamageWithPercent(d.source, d.target, hit, d.info, false, FP::EN1, FP(50), FP(400));
    EXPECT_EQ(d.info.damage, 250);
    // 2000 × 1 is cut to the limit of 300, which equals the HP and so counts as death; 299 in the
    // next call leaves 1 HP and does not.
    d.helper->DoCalcWeaponDamageWithPercent(d.source, d.target, hit, d.info, false, FP::One, FP::Zero, FP(300));
    EXPECT_EQ(d.info.damage, 300);
    EXPECT_TRUE(d.info.isDead);
    d.helper->DoCalcLeftHPDamage(d.source, d.target, hit, d.info, false, FP(299));
    EXPECT_EQ(d.info.damage, 299);
    EXPECT_FALSE(d.info.isDead);

    struct Case {
        SkillImpactType type;
        int32_t in, out;
    };
    // ADD_HP only flips the sign, so a negative heal becomes 40 damage, while a negative shield or
    // a negative hit amount ends at 0.
    const Case cases[] = {
        {SkillImpactType::ADD_SHIELD, 40, -40}, {SkillImpactType::ADD_SHIELD, -40, 0}, {SkillImpactType::ADD_HP, 40, -40},
        {SkillImpactType::ADD_HP, -40, 40},     {SkillImpactType::HIT_NO_IMPACT, -5, 0}, {SkillImpactType::NORMAL_HIT, 7, 7},
    };
    for (const Case& c : cases) {
        int32_t v = c.in;
        d.helper->CalcBuffDamage(d.target, c.type, v);
        EXPECT_EQ(v, c.out) << static_cast<int>(c.type) << " " << c.in;
    }
    EXPECT_TRUE(SkillDamageHelper::IsDamageType(SkillImpactType::NORMAL_HIT));
    EXPECT_TRUE(SkillDamageHelper::IsDamageType(SkillImpactType::HIT_NO_IMPACT));
    EXPECT_FALSE(SkillDamageHelper::IsDamageType(SkillImpactType::ADD_HP));
}

}  // namespace
}  // namespace BattleCore
