#include <gtest/gtest.h>

#include "battle/buff/BuffFuncTestUtil.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillDamageHelper.h"

namespace BattleCore {
namespace {

using namespace testing;
using K = BuffFuncType;
using RT = BuffReplaceType;

constexpr int32_t kFirstKindBuff = 100;
constexpr int32_t kLastKind = 42;

// Three plain buffs (a stacking one, a debuff, a stun) and one buff per function kind, each
// lasting a few seconds so that every kind is also removed.
BuffTables EveryKind() {
    const int32_t stun = static_cast<int32_t>(BuffStateID::BUFF_STATE_STUN);
    const std::vector<std::vector<int32_t>> params = {
        {},
        {3, 4, 1, 1},                // 1 halo
        {0, 0},                      // 2 shoot event at death
        {},                          // 3 none
        {stun, 1},                   // 4 control state
        {1, 500, 2000, 2},           // 5 stacks on target
        {3, 3, 5000, 1, 2},          // 6 behaviour
        {2, 1, 10000, 1},            // 7 attack count
        {1, 9, 5000, 1},             // 8 timer
        {2, 1, 1000, 500},           // 9 hit-point type
        {0, 7, 10000, 3, 5000, 15000},  // 10 random damage
        {2, 1000, 1, 1},             // 11 hit-point change
        {0, 500, 2000},              // 12 same target
        {1, 1},                      // 13 tag buff
        {0, 0, 0, 0},                // 14 reload skill
        {5000, 0, 1},                // 15 hit-triggered cast
        {5000},                      // 16 ammunition saving
        {1},                         // 17 ammunition
        {1},                         // 18 level up
        {2, 1},                      // 19 level reached
        {0, 0, 0, 0, 0},             // 20 level skill
        {5000},                      // 21 revive
        {1, 2},                      // 22 mirrored stacks
        {3000, 2},                   // 23 damage link
        {1, 2, 1},                   // 24 interval
        {1, 2, 1, 2, 1, 2},          // 25 level buff
        {0},                         // 26 second weapon
        {1, 5000, -2000},            // 27 damage taken
        {2000, 1},                   // 28 lost hit points
        {1, 5000, 2, 1},             // 29 hit-point share
        {2, 5000, 1, 1000, 3000},    // 30 condition raise
        {1, 2000},                   // 31 monsters
        {2, 1, 5000, 0},             // 32 ticks
        {50000},                     // 33 death
        {5000, 1, 2},                // 34 random at creation
        {1, 2},                      // 35 stack capacity
        {5000},                      // 36 healing to shield
        {1, 1, 10, 2, 1, 1},         // 38 attribute link (37 below)
        {1, 2},                      // 39 no death
        {0},                         // 40 cast on arrival
        {1, 2},                      // 41 A removed
        {1, 9, 10000, 1},            // 42 movement
    };
    BuffTables t;
    BuffRows stacking = MakeBuff(1, RT::BUFF_REPLACE_ADD_ATTR, FP(3), 3, 3);
    BuffRows debuff = MakeBuff(2, RT::BUFF_REPLACE_INSTEAD, FP(2));
    debuff.cfg->BuffType = static_cast<uint8_t>(BattleBuffType::Debuff);
    BuffRows stunned = MakeBuff(3, RT::BUFF_REPLACE_INSTEAD, FP::One);
    stunned.cfg->State.StateID = static_cast<uint16_t>(stun);
    t.buffs = {stacking, debuff, stunned};
    size_t p = 1;
    for (int32_t kind = 1; kind <= kLastKind; ++kind) {
        std::vector<int32_t> ps;
        if (kind == 37) {
            ps = {1, 3, 0, 0, 2};
        } else {
            ps = params[p++];
        }
        t.buffs.push_back(FuncBuff(kFirstKindBuff + kind, static_cast<K>(kind), ps, RT::BUFF_REPLACE_ADD_ATTR, FP(4), 3, 3));
    }
    return t;
}

// Heroes hit random monsters through the weapon formula while random actors get random function
// buffs; the trace hashes draws, hit points, shields, states and every buff's stacks.
std::vector<uint64_t> RunScenario(int32_t seed, int frames) {
    BuffBattle b(EveryKind(), seed);
    std::vector<TestActor*> all;
    std::vector<TestActor*> heroes, monsters;
    for (int i = 0; i < 3; ++i) {
        TestActor* h = b.Hero();
        h->SetPosition(TSVector(FP(i), FP::Zero, FP::Zero));
        h->ActorData_().AttrData().Atk = 150 + 30 * i;
        h->ActorData_().AttrData().CritAtkRatio = FP(3) / FP(10);
        heroes.push_back(h);
        all.push_back(h);
    }
    for (int i = 0; i < 5; ++i) {
        TestActorStats stats;
        stats.maxHp = 3000 + 500 * i;
        stats.boss = i == 4;
        TestActor* m = b.Monster(ActorEntitySide::SideDef, stats);
        m->SetPosition(TSVector(FP(i), FP::Zero, FP(2)));
        monsters.push_back(m);
        all.push_back(m);
    }
    testing::WeaponHits hits;
    std::vector<uint64_t> trace;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        for (TestActor* h : heroes) {
            if ((f + static_cast<int>(h->ActorID)) % 4 != 0 || h->IsDied()) continue;
            TestActor* target = testing::WeaponHits::DrawTarget(ctx, monsters);
            if (!target) continue;
            hits.Hit(ctx, h, target);
            ActorEntityEventHelper::SendHeroAttackSuccessEvent(h);
        }
        if (f % 5 == 0) {
            TestActor* a = all[static_cast<size_t>(ctx.random.Next(0, static_cast<int32_t>(all.size())))];
            const int32_t kind = ctx.random.Next(1, kLastKind + 1);
            if (!a->IsDied()) a->BuffMgr->AddBuff(kFirstKindBuff + kind, a, 0, 0, 0);
            if (f % 15 == 0) a->SetCurrState(a->CurrState() == ActorStateID::Move ? ActorStateID::Idle : ActorStateID::Move);
        }
        b.Step();
        Fnv h;
        h.Add(b.frame);
        h.Add(ctx.random.DrawCount());
        for (TestActor* a : all) {
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(a->ActorData_().HP())));
            h.Add(static_cast<uint64_t>(static_cast<int64_t>(a->ActorData_().Shield())));
            h.Add(static_cast<uint64_t>(a->CurrState()));
            for (int32_t id = 1; id <= 3; ++id) h.Add(static_cast<uint64_t>(a->BuffMgr->GetBuffStackCount(id)));
            for (int32_t k = 1; k <= kLastKind; ++k) h.Add(static_cast<uint64_t>(a->BuffMgr->GetBuffStackCount(kFirstKindBuff + k)));
        }
        trace.push_back(h.h);
    }
    return trace;
}

TEST(BuffFuncDeterminism, EveryKindGivesTheSameTrace) {
    for (int32_t seed : {3, 11, 29}) {
        const auto first = RunScenario(seed, 400);
        EXPECT_EQ(RunScenario(seed, 400), first) << seed;
        EXPECT_NE(RunScenario(seed + 1, 400), first) << seed;
    }
}

}  // namespace
}  // namespace BattleCore
