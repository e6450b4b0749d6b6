/*
 * Plays a seeded fight between two heroes and five monsters several times and requires an
 * identical hash for every frame, so a draw outside the seeded generator, or state carried from
 * one battle into the next, shows as a difference. Tables builds the buff rows, RunScenario makes
 * a fresh battle from them, applies hits and buffs before each step and hashes the monsters after
 * it. The test then compares whole traces, with a run on another seed placed between equal ones.
 */
#include <gtest/gtest.h>

#include "battle/buff/BuffTestUtil.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillDamageHelper.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

BuffTables Tables() {
    BuffTables t;
    // A stacking poison, a stun, and a shield over time that goes at the next critical hit.
    BuffRows poison = MakeBuff(1, BuffReplaceType::BUFF_REPLACE_ADD_ATTR, FP(3), 5, 5);
    // Each row's strength follows its own stack count, so the row for 3 stacks gets 0.3. Going up
    // a stack therefore changes the damage and with it the hashed hit points.
    for (auto& a : poison.attrs) {
        a->DotDamageData.AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NO_DEFEND);
        a->DotDamageData.Param1 = FP(a->StackNum) / FP(10);
        a->DotTickConfig.TickTime = FP::Half;
    }
    BuffRows stun = MakeBuff(2, BuffReplaceType::BUFF_REPLACE_INSTEAD, FP::One);
    stun.cfg->State.StateID = static_cast<uint16_t>(BuffStateID::BUFF_STATE_STUN);
    BuffRows guard = MakeBuff(3, BuffReplaceType::BUFF_REPLACE_COEXIST, FP(2), 3);
    guard.cfg->ClearType = static_cast<uint8_t>(BuffClearType::BuffClearTypeCritical);
    guard.attrs[0]->DotDamageData.AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_SHIELD);
    guard.attrs[0]->DotDamageData.Param1 = FP::EN1;
    guard.attrs[0]->DotTickConfig.TickTime = FP::One;
    t.buffs = {poison, stun, guard};
    auto rule = std::make_shared<BuffStateForbidRule>();
    rule->StateID = static_cast<int32_t>(BuffStateID::BUFF_STATE_STUN);
    rule->MoveForbid = 1;
    t.rules = {rule};
    return t;
}

// Heroes hit random monsters through the weapon formula and hand out buffs by drawn chance;
// monsters stun and shield each other. The trace hashes draws, hit points, shields and buffs.
std::vector<uint64_t> RunScenario(int32_t seed, int frames) {
    BuffBattle b(Tables(), seed);
    std::vector<TestActor*> heroes, monsters;
    for (int i = 0; i < 2; ++i) {
        TestActor* h = b.Hero();
        // Final attributes: heroes hold no buffs here, so nothing recomputes them.
        ActorAttrData& attr = h->ActorData_().AttrData();
        attr.Atk = 120 + 40 * i;
        attr.CritAtkRatio = FP(3) / FP(10);
        attr.ProfoundMeaningRate = FP::EN1;
        attr.CritAtkPoints = 200;
        heroes.push_back(h);
    }
    for (int i = 0; i < 5; ++i) {
        TestActorStats stats;
        stats.maxHp = 2000 + 500 * i;
        stats.hpCount = 1 + i % 2;
        TestActor* m = b.Monster(Side::SideDef, stats);
        // Monsters do hold buffs, so these values go into the base data and RefreshAttr carries
        // them into the final attributes.
        m->ActorData_().BaseData().Armor = 100 * i;
        m->ActorData_().BaseData().DodgeRate = FP(i) / FP(10);
        m->ActorData_().RefreshAttr();
        monsters.push_back(m);
    }
    testing::WeaponHits hits;
    std::vector<uint64_t> trace;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        for (TestActor* h : heroes) {
            // Each hero acts on every third frame, shifted by its actor id: id 1 would act on
            // frames 2, 5, 8 and id 2 on frames 1, 4, 7.
            if ((f + static_cast<int>(h->ActorID)) % 3 != 0) continue;
            TestActor* target = testing::WeaponHits::DrawTarget(ctx, monsters);
            if (!target) continue;
            hits.Hit(ctx, h, target);
            // The draw is made for each hit, whether or not the buff follows. Moving or skipping
            // it would shift every later draw of the run.
            if (ctx.random.Next(0, 100) < 40) ctx.damageHelper->AddBuff(target, h, 1, 9, 0);
            if (hits.info.isCrit) ctx.damageHelper->AddBuff(target, h, 2, 9, 0);
        }
        // Frame 0 serves monster 0, frame 20 monster 1, and frame 100 monster 0 again.
        if (f % 20 == 0) {
            TestActor* m = monsters[static_cast<size_t>(f / 20 % 5)];
            ctx.damageHelper->AddBuff(m, m, 3, 0, 0);
        }
        b.Step();
        Fnv h;
        h.Add(b.frame);
        // An extra or missing draw shows here at once, even before it changes any hit.
        h.Add(ctx.random.DrawCount());
        for (TestActor* m : monsters) {
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(m->ActorData_().HP())));
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(m->ActorData_().HpCount())));
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(m->ActorData_().Shield())));
            h.Add(static_cast<uint64_t>(m->CurrState()));
            for (int32_t id = 1; id <= 3; ++id) h.Add(static_cast<uint64_t>(m->BuffMgr->GetBuffStackCount(id)));
        }
        trace.push_back(h.h);
    }
    return trace;
}

TEST(CombatDeterminism, HitsAndBuffsGiveTheSameTrace) {
    const auto first = RunScenario(5, 300);
    EXPECT_EQ(RunScenario(5, 300), first);
    // Guards against a trace that ignores the fight, which would make the equal comparisons pass
    // for nothing.
    EXPECT_NE(RunScenario(6, 300), first);
    EXPECT_EQ(RunScenario(5, 300), first);
}

}  // namespace
}  // namespace BattleCore
