/*
 * Drives an actor's hit points, bars, shield and survival time and checks both the stored values
 * and the events sent on the actor's bus. The earlier tests call the ActorData setters or change
 * attributes directly. The later ones send a skill impact to the target and read the outcome from
 * the actor, the DamageInfo, the caster and its player. Actors made with default stats start at
 * 1000 hit points, and many expected numbers rest on that. EventTrace turns bus events into short
 * strings, so a test can compare their order as well as their values.
 */
#include "battle/actor/ActorData.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorTestUtil.h"
#include "battle/buff/BuffManger.h"
#include "battle/level/BattleWorldBossLogic.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"

namespace BattleCore {
namespace {

using namespace testing;
using Side = ActorEntitySide;

// Writes the HP and shield events of an actor's bus into a trace.
struct EventTrace {
    // The callbacks capture this, so a trace must stay at its address while the actor can still
    // send events. The ids 1, 2 and 3 keep the three listeners of one owner apart.
    explicit EventTrace(ActorEntity& a) {
        a.Event->AddEventListener(EventId(ActorEntityEventType::ActorHpAdd),
                                  EventCallback::Bind<int32_t>(this, 1, [this](int32_t v) { log.push_back("add " + std::to_string(v)); }), this);
        a.Event->AddEventListener(EventId(ActorEntityEventType::ActorHpChanged),
                                  EventCallback::Bind<int32_t>(this, 2, [this](int32_t v) { log.push_back("chg " + std::to_string(v)); }), this);
        a.Event->AddEventListener(
            EventId(ActorEntityEventType::ActorShiledChanged),
            EventCallback::Bind<int32_t, int32_t>(this, 3, [this](int32_t o, int32_t n) {
                log.push_back("shield " + std::to_string(o) + ">" + std::to_string(n));
            }),
            this);
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The rows share one actor, so each starts from the hit points the row before it left: 1000, 1000,
// 1000, 400, 0. Reordering them changes the expected events.
TEST(ActorData, HitPointSetterEvents) {
    ActorBattle b;
    TestActor* a = b.Monster(Side::SideDef);
    ActorData& d = a->ActorData_();
    EventTrace t(*a);
    struct Case {
        int32_t set;
        int32_t hp;
        Log events;
    };
    const Case cases[] = {
        {1000, 1000, {}},                       // the same value: no actor event
        {1200, 1000, {"add 200", "chg 0"}},     // asked increase, then the clamped change
        {400, 400, {"chg -600"}},
        {-5, 0, {"chg -400"}},
        {300, 300, {"add 300", "chg 300"}},
    };
    for (const Case& c : cases) {
        // Cleared before the setter, so the log holds the events of this row alone.
        t.log.clear();
        d.SetHP(c.set);
        EXPECT_EQ(d.HP(), c.hp) << c.set;
        EXPECT_EQ(t.log, c.events) << c.set;
    }
}

// The add event goes out before the new value is stored, and the change is then measured from
// whatever the listeners left. Asking for 300 at 100 reports an add of 200. The listener drops the
// value to 50, and the outer call stores 300 and reports 250, not 200. The nested call lowers the
// value, so it sends no add event and does not recurse.
TEST(ActorData, HpAddListenerMayChangeHitPointsBeforeTheStore) {
    ActorBattle b;
    TestActor* a = b.Monster(Side::SideDef);
    ActorData& d = a->ActorData_();
    d.SetHP(100);
    EventTrace t(*a);
    a->Event->AddEventListener(EventId(ActorEntityEventType::ActorHpAdd),
                               EventCallback::Bind<int32_t>(&d, 9, [&d](int32_t) { d.SetHP(50); }), &d);
    d.SetHP(300);
    EXPECT_EQ(d.HP(), 300);
    // The nested set reports 100 → 50, the outer one 50 → 300.
    EXPECT_EQ(t.log, (Log{"add 200", "chg -50", "chg 250"}));
}

// For a monster the unused full bars count as well: two of three bars with 500 in the current one
// give 1500 of 3000. The hero holds 250 of 1000, one quarter.
TEST(ActorData, HpFractionOverAllBarsForMonstersAndTheCurrentForHeroes) {
    ActorBattle b;
    TestActorStats stats;
    stats.hpCount = 3;
    TestActor* m = b.Monster(Side::SideDef, At(0, 0), stats);
    ActorData& d = m->ActorData_();
    EXPECT_EQ(d.HpCount(), 3);
    d.SetHpCount(2);
    d.SetHP(500);
    EXPECT_EQ(d.HpPercent(), FP::Half);  // (500 + 1000) / 3000
    TestActor* h = b.Hero();
    h->ActorData_().SetHP(250);
    EXPECT_EQ(h->ActorData_().HpPercent(), FP(1) / FP(4));
}

// A rise of the maximum adds the same amount to an actor that is hurt: 900 of 1000 becomes 1100 of
// 1200. A fall takes nothing while the value still fits, as 700 under 800, and otherwise cuts it
// to the new maximum, as 900 to 800.
TEST(ActorData, MaxHpChangesHealOrCut) {
    struct Case {
        int32_t hp;
        int32_t newMax;
        int32_t expected;
    };
    const Case cases[] = {{900, 1200, 1100}, {700, 800, 700}, {900, 800, 800}, {1000, 1000, 1000}};
    for (const Case& c : cases) {
        ActorBattle b;
        TestActor* a = b.Monster(Side::SideDef);
        a->ActorData_().SetHP(c.hp);
        // The impact is a difference from the base of 1000, so a new maximum of 1200 goes in as
        // +200 and one of 800 as -200.
        a->attrList.AddAttrImpact(ActorAttrDataType::MaxHP, ActorAttrAddType::ABSOLUTE_VAL, FP(c.newMax - 1000));
        a->attrList.SetDirty();
        EXPECT_EQ(a->ActorData_().MaxHp(), c.newMax);
        EXPECT_EQ(a->ActorData_().HP(), c.expected) << c.hp << " " << c.newMax;
    }
}

// The shield's maximum is half of the maximum hit points: 400 for 800, 300 for 600. A shield left
// above a lowered maximum is not cut at once, and a lower value is accepted even if it is still
// above the cap. Only a raise is clamped.
TEST(ActorData, ShieldIsCappedButMayFallStepByStepFromAbove) {
    ActorBattle b;
    TestActorStats stats;
    stats.maxHp = 800;
    stats.shield = 100;
    TestActor* a = b.Monster(Side::SideDef, At(0, 0), stats);
    ActorData& d = a->ActorData_();
    EXPECT_EQ(d.Shield(), 100);  // the starting shield
    EXPECT_EQ(d.MaxShield(), 400);
    d.SetShield(400);
    d.SetHP(500);  // low enough that the fall cuts no hit points
    // MaxHP falls to 600: the maximum becomes 300, the shield stays at 400.
    a->attrList.AddAttrImpact(ActorAttrDataType::MaxHP, ActorAttrAddType::ABSOLUTE_VAL, FP(-200));
    a->attrList.SetDirty();
    EXPECT_EQ(d.MaxShield(), 300);
    EXPECT_EQ(d.Shield(), 400);
    EventTrace t(*a);
    // 350 is over the maximum of 300 but below the current 400, so it is stored as asked.
    d.SetShield(350);
    EXPECT_EQ(d.Shield(), 350);
    // A raise from 350 to 450 is clamped to 300, so the shield ends lower than it was and the
    // event reads 350>300.
    d.SetShield(450);
    EXPECT_EQ(d.Shield(), 300);
    d.SetShield(-20);
    EXPECT_EQ(d.Shield(), 0);
    EXPECT_EQ(d.ShieldPercent(), FP::Zero);
    EXPECT_EQ(t.log, (Log{"shield 400>350", "shield 350>300", "shield 300>0"}));

    // Without hit points there is no shield and no event.
    TestActorStats none;
    none.maxHp = 0;
    // Half of zero hit points is a maximum shield of zero, so the 50 asked for below is clamped to
    // the value already held and nothing changes.
    TestActor* z = b.Monster(Side::SideDef, At(1, 0), none);
    EventTrace tz(*z);
    z->ActorData_().SetShield(50);
    EXPECT_EQ(z->ActorData_().Shield(), 0);
    EXPECT_TRUE(tz.log.empty());
}

TEST(ActorData, HeroRunRecordFollowsHitPointsAndShield) {
    ActorBattle b;
    TestActor* h = b.Hero();
    HeroRunData run;
    // With a run record attached, the setters write the new hit points and shield through to it.
    h->runData = &run;
    h->ActorData_().SetHP(321);
    h->ActorData_().SetShield(45);
    EXPECT_EQ(run.hp, 321);
    EXPECT_EQ(run.shield, 45);
}

// Damage eats the shield first, then the current bar, then the bars behind it. 250 against three
// bars of 100 leaves one bar with 50. Exactly 100 leaves two bars with a full 100, not a bar at
// zero. A shield of 30 against 50 takes 30 and lets 20 through, leaving 80. Negative damage does
// not heal or add bars here.
TEST(ActorData, ImpactsThroughTheHitComponent) {
    ActorBattle b;
    TestActorStats stats;
    stats.maxHp = 100;
    stats.hpCount = 3;
    struct Case {
        int32_t shield;
        int32_t damage;
        int32_t bars, hp, shieldLeft, hitShield;
    };
    const Case cases[] = {
        {0, 250, 1, 50, 0, 0},   {0, 100, 2, 100, 0, 0}, {30, 50, 3, 80, 0, 30},
        {30, 20, 3, 100, 10, 20}, {0, -40, 3, 100, 0, 0},
    };
    for (const Case& c : cases) {
        // A new caster and target for each row, so no damage carries over.
        TestActor* caster = b.Hero();
        TestActor* a = b.Monster(Side::SideDef, At(0, 0), stats);
        a->ActorData_().SetShield(c.shield);
        DamageInfo dmg;
        dmg.damage = c.damage;
        dmg.sourceType = DamageSourceType::SourceBullet;
        SkillImpactData impact;
        ActorEntityEventHelper::SendSkillImpacted(a, caster, &dmg, &impact, nullptr);
        EXPECT_EQ(a->ActorData_().HpCount(), c.bars) << c.damage;
        EXPECT_EQ(a->ActorData_().HP(), c.hp) << c.damage;
        EXPECT_EQ(a->ActorData_().Shield(), c.shieldLeft) << c.damage;
        EXPECT_EQ(dmg.m_hitShield, c.hitShield) << c.damage;
    }
    // The last bar: killed, credited to the caster.
    TestActor* caster = b.Hero();
    TestActor* a = b.Monster(Side::SideDef, At(0, 0), stats);
    std::vector<std::pair<ActorEntity*, ActorEntity*>> kills;
    // Stores killer and victim in that order. The vector is captured by reference and is filled
    // while the impact is being sent.
    b.Registry().OnActorKillAction.push_back([&](ActorEntity* k, ActorEntity* v) { kills.push_back({k, v}); });
    DamageInfo dmg;
    dmg.damage = 300;
    SkillImpactData impact;
    ActorEntityEventHelper::SendSkillImpacted(a, caster, &dmg, &impact, nullptr);
    EXPECT_TRUE(dmg.isDead);
    EXPECT_TRUE(a->IsDied());
    EXPECT_EQ(kills.size(), 1u);
    // The whole 300 is recorded, summed over the three bars and not just the last one.
    EXPECT_EQ(caster->recordedDamage, 300);
}

TEST(ActorData, RefusedDeathsKillCountsAndWorldBossDamage) {
    ActorBattle b;
    BattlePlayer player(*b.battle);
    TestActor* caster = b.Hero();
    caster->OwnPlayer = &player;
    TestActorStats stats;
    stats.maxHp = 100;
    stats.hpCount = 3;
    TestActorStats bossStats = stats;
    bossStats.boss = true;
    // Sends one impact from the shared caster and returns whether it killed. The result can be
    // read straight away, because the listeners write into dmg before the send returns.
    const auto hit = [&](ActorEntity* a, int32_t damage) {
        DamageInfo dmg;
        dmg.damage = damage;
        dmg.sourceType = DamageSourceType::SourceBullet;
        SkillImpactData impact;
        ActorEntityEventHelper::SendSkillImpacted(a, caster, &dmg, &impact, nullptr);
        return dmg.isDead;
    };
    // A buff that refuses death leaves the last bar with 1 hit point.
    TestActor* stubborn = b.Monster(Side::SideDef, At(0, 0), stats);
    stubborn->BuffMgr->m_noDeath = true;
    // 1000 is far more than the 300 hit points of all three bars, so without the refusal this
    // would kill. The refused death adds nothing to the player's kill count.
    EXPECT_FALSE(hit(stubborn, 1000));
    EXPECT_EQ(stubborn->ActorData_().HP(), 1);
    EXPECT_EQ(stubborn->ActorData_().HpCount(), 1);
    EXPECT_FALSE(stubborn->IsDied());
    EXPECT_EQ(player.m_taskEventData.KillEntityNum, 0);
    // A hero's kills count for its player, a boss also as a boss.
    EXPECT_TRUE(hit(b.Monster(Side::SideDef, At(0, 0), stats), 1000));
    EXPECT_TRUE(hit(b.Monster(Side::SideDef, At(0, 0), bossStats), 1000));
    EXPECT_EQ(player.m_taskEventData.KillEntityNum, 2);
    EXPECT_EQ(player.m_taskEventData.KillBossNum, 1);
    // A world-boss level records only the damage to a boss.
    BattleWorldBossLogic level(*b.context);
    b.context->logic = &level;
    // The caster may already hold damage from the hits above, so the checks below compare with
    // this value and not with zero.
    const int64_t before = caster->recordedDamage;
    hit(b.Monster(Side::SideDef, At(0, 0), stats), 50);
    EXPECT_EQ(caster->recordedDamage, before);
    // 50 is less than one bar, so nobody dies and the difference comes from recorded damage alone.
    hit(b.Monster(Side::SideDef, At(0, 0), bossStats), 50);
    EXPECT_EQ(caster->recordedDamage, before + 50);
    // level and player are declared after b and are destroyed before it, so the pointers to them
    // are cleared before the battle is torn down.
    b.context->logic = nullptr;
    caster->OwnPlayer = nullptr;
}

// Survival time is counted for a boss alone, on every update it gets.
TEST(ActorData, OnlyABossCountsItsSurvivalTime) {
    ActorBattle b;
    TestActorStats bossStats;
    bossStats.boss = true;
    TestActor* boss = b.Hero(At(0, 0), bossStats);  // a hero: updated on every frame
    TestActor* plain = b.Hero(At(1, 0));
    for (int i = 0; i < 3; ++i) b.Step();
    // Three steps give exactly three times the frame time, so the first update already counts.
    EXPECT_EQ(boss->ActorData_().SurvivalTime(), b.context->deltaTime * FP(3));
    EXPECT_EQ(plain->ActorData_().SurvivalTime(), FP::Zero);
}

}  // namespace
}  // namespace BattleCore
