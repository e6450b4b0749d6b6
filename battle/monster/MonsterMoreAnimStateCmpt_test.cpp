/*
 * Drives the stage component of a spawned monster through its rule kinds and checks the stage, the
 * number of visual events and the data they carry. Most tests send the monster's or the summoner's
 * events directly, so a hit or a cast needs no real fight; only the timed return steps the battle.
 * The Staged fixture builds one monster with two rules, the first leaving the normal stage and the
 * second leaving the second stage.
 */
#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/level/WaveTestUtil.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

// The rules differ in what they carry, half a second against 2 seconds and buff 102 only on the
// second, so a test can tell from the last change which of them was used.
struct Staged {
    // Monster 2031 with the two rules, HP 1000.
    Staged(uint8_t type0, int32_t param0, uint8_t type1, int32_t param1) {
        MonsterCfg& m = w.Monster(2031, 2);
        m.MaxHp = 1000;
        m.IsMoreAnimMonster = 1;
        m.AnimationChangeType[0].AnimationType = type0;
        m.AnimationChangeType[0].AnimationTypeParam1 = param0;
        m.AnimationChangeType[0].AnimationTransitionTime = FP::Half;
        m.AnimationChangeType[1].AnimationType = type1;
        m.AnimationChangeType[1].AnimationTypeParam1 = param1;
        m.AnimationChangeType[1].AnimationTransitionTime = FP(2);
        m.AnimationChangeType[1].AnimationBuffId = 102;
        // A level row without rates keeps the maximum at 1000. With the sample level's HP rate of
        // 0.5 it would be 1500, and 600 HP would be a share of 0.4, already below a limit of 5000.
        LevelBaseConfig& level = w.b.tables.Add<LevelBaseConfig>();
        level.LevelID = 10101;
        EXPECT_TRUE(w.b.Start());
        // Registered before the spawn, so that the events of the monster are recorded for Events
        // to count.
        w.b.visuals.Register(*w.b.context, static_cast<int32_t>(EntityTypeDefine::EntityMonster));
        monster = w.Spawn(2031);
        stages = monster->GetCmpt<MonsterMoreAnimStateCmpt>();
    }
    // The HP is set before the event goes out, because an HP rule reads the share while it handles
    // the hit. HP and hit are otherwise independent: a count rule ignores the value.
    void Hit(int32_t hp) {
        monster->ActorData_().SetHP(hp);
        // A typed null keeps the argument of the type the listener takes; the component does not
        // use the caster.
        ActorEntity* caster = nullptr;
        monster->Event->SendEvent(EventId(ActorEntityEventType::BeAttack), caster);
    }
    int Events() {
        // Visual events wait on the monster until flushed. The count returned is the total since
        // the start, so an unchanged number means that nothing new was sent.
        monster->FlushVisualEvent();
        return w.b.Count(EntityTypeDefine::EntityMonster, EntityVisualEvent::ACTOR_ANIM_STAGE_CHANGE);
    }

    WaveBattle w;
    MonsterEntity* monster = nullptr;
    MonsterMoreAnimStateCmpt* stages = nullptr;
};

// The shares are 0.6, 0.1 and 0.05 against limits of 0.5 and 0.2: the first hit is above both, the
// second below both, and the third finds no rule left.
TEST(AnimStages, LowerHpCanSkipAStageInOneBlow) {
    Staged s(1, 5000, 1, 2000);
    ASSERT_NE(s.stages, nullptr);
    s.Hit(600);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Normal);
    s.Hit(100);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage3);
    EXPECT_EQ(s.Events(), 1) << "one event for the double step";
    EXPECT_EQ(s.stages->LastChange().TransitionTime, FP(2)) << "carrying the second rule";
    EXPECT_TRUE(s.monster->BuffMgr->CheckHasBuffID(102));
    s.Hit(50);
    EXPECT_EQ(s.Events(), 1) << "no rule leaves the third stage";
}

// The first rule needs 3 hits, and the second returns by itself after 3 seconds.
TEST(AnimStages, HitCountsAndTimedReturn) {
    Staged s(2, 3, 4, 30000);
    s.Hit(900);
    s.Hit(900);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Normal);
    s.Hit(900);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage2) << "the third hit";
    EXPECT_EQ(s.Events(), 1);
    // The second stage's rule returns after 30000 ten-thousandths of a second.
    const FP entered = s.w.b.context->time;
    while (s.stages->Stage() == AnimStageEnum::Stage2 && s.w.b.context->time < FP(10)) s.w.b.Step();
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Normal);
    EXPECT_GE(s.w.b.context->time - entered, FP(3));
    // The timer fires on a frame and not at the exact time, so up to a tenth of a second of delay
    // is allowed.
    EXPECT_LT(s.w.b.context->time - entered, FP(3) + FP::EN1);
    EXPECT_EQ(s.Events(), 2);
    EXPECT_EQ(s.stages->m_curBeAttackCount, 0) << "the return resets the counts";
    // A move task asks for the next stage whatever the rule.
    s.monster->ChangeToNextAnimState();
    // The count is 0 again, so three hits would be needed by the rule; the direct request gets
    // there without one.
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage2);
}

TEST(AnimStages, OwnCastsThenRevival) {
    Staged s(3, 2, 5, 0);
    s.monster->Event->SendEvent(EventId(ActorEntityEventType::PlaySkill));
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Normal);
    s.monster->Event->SendEvent(EventId(ActorEntityEventType::PlaySkill));
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage2) << "the second own cast";
    EXPECT_EQ(s.stages->LastChange().TransitionTime, FP::Half);
    // Neither the very low HP nor another cast may matter here, as the current rule answers only
    // to a revival.
    s.Hit(10);
    s.monster->Event->SendEvent(EventId(ActorEntityEventType::PlaySkill));
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage2) << "the second stage waits for a revival";
    // The payload is the old state, then the new one; only the new one is looked at.
    s.monster->Event->SendEvent(EventId(ActorEntityEventType::ActorStateChanged), ActorStateID::Idle, ActorStateID::Revival);
    EXPECT_EQ(s.stages->Stage(), AnimStageEnum::Stage3);
    EXPECT_EQ(s.Events(), 2);
    EXPECT_TRUE(s.monster->BuffMgr->CheckHasBuffID(102)) << "the second rule's buff";
}

// The rule's parameter of 5 is a plain distance, not ten-thousandths.
TEST(AnimStages, AnEnemyAtTheRuleDistance) {
    WaveBattle w;
    w.b.tables.Hero(1, 1, 999);
    w.b.tables.Compose(1, 1, 0);
    w.b.PlayerParam().heroBaseData = {testing::LineUpHero(1)};
    MonsterCfg& m = w.Monster(2031, 2);
    m.IsMoreAnimMonster = 1;
    m.AnimationChangeType[0].AnimationType = 6;
    m.AnimationChangeType[0].AnimationTypeParam1 = 5;
    ASSERT_TRUE(w.b.Start());
    // The check walks the monster's enemies, so the player must have a hero on the field.
    w.b.Heroes().OnSelectHero(1);
    HeroEntity* hero = w.b.Heroes().CaptainHero();
    ASSERT_NE(hero, nullptr);
    MonsterEntity* monster = w.Spawn(2031);  // at (0, 0, 5)
    auto* stages = monster->GetCmpt<MonsterMoreAnimStateCmpt>();
    ASSERT_NE(stages, nullptr);
    hero->SetPosition(TSVector(FP::Zero, FP::Zero, -FP::EN1));
    // The component is updated by hand instead of stepping the battle, so nothing else moves the
    // two between placing the hero and measuring.
    stages->FixedUpdate(w.b.context->deltaTime);
    EXPECT_EQ(stages->Stage(), AnimStageEnum::Normal) << "5.1 away";
    hero->SetPosition(TSVector::zero);
    stages->FixedUpdate(w.b.context->deltaTime);
    EXPECT_EQ(stages->Stage(), AnimStageEnum::Stage2) << "exactly 5 away";
}

// The rules are two casts of slot 2 to go up and three to come back. The count runs 1, 2 (up), 3
// (back, cleared to 0), 1, 2 (up again).
TEST(AnimStages, SummonerCastsCountedPerSlot) {
    // The summoner plays nothing, so its current slot is its first empty one: slot 2 (1-based).
    WaveBattle w;
    MonsterCfg& master = w.Monster(2052, 2);
    // Filling the first slot pushes the first empty one to index 1, which is slot 2 in the rules'
    // counting.
    master.Skills[0] = 500;
    MonsterCfg& m = w.Monster(2031, 0);
    m.IsMoreAnimMonster = 1;
    m.AnimationChangeType[0].AnimationType = 7;
    m.AnimationChangeType[0].AnimationTypeParam1 = 2;
    m.AnimationChangeType[0].AnimationTypeParam2 = 2;
    m.AnimationChangeType[1].AnimationType = 8;
    m.AnimationChangeType[1].AnimationTypeParam1 = 2;
    m.AnimationChangeType[1].AnimationTypeParam2 = 3;
    ASSERT_TRUE(w.b.Start());
    MonsterEntity* summoner = w.Spawn(2052);
    MonsterEntity* minion = w.Spawn(2031, FP::Zero, FP::Zero, FP::Zero, FP::Zero, TSVector(1, 0, 5), summoner);
    ASSERT_NE(minion, nullptr);
    auto* stages = minion->GetCmpt<MonsterMoreAnimStateCmpt>();
    ASSERT_NE(stages, nullptr);
    auto cast = [&] { summoner->Event->SendEvent(EventId(ActorEntityEventType::PlaySkill)); };
    cast();
    EXPECT_EQ(stages->Stage(), AnimStageEnum::Normal);
    cast();
    EXPECT_EQ(stages->Stage(), AnimStageEnum::Stage2) << "two casts of slot 2";
    cast();
    EXPECT_EQ(stages->Stage(), AnimStageEnum::Normal) << "the count goes on in the second stage: three casts return";
    cast();
    EXPECT_EQ(stages->Stage(), AnimStageEnum::Normal) << "the return reset the counts";
    cast();
    EXPECT_EQ(stages->Stage(), AnimStageEnum::Stage2);
}

}  // namespace
}  // namespace BattleCore
