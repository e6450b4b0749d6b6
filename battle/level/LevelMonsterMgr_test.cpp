/*
 * Runs the wave manager inside a small simulated battle and checks when waves start, what the
 * boss-entry sweep and the kill-all call remove, how boss waves are counted and when a level
 * counts as cleared. Each test sets up its wave rows first, calls Start, and then moves the battle
 * on with Step, so expected times are counted in steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/level/WaveTestUtil.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

// Step index (from 0) in which each wave started: each of these waves spawns its one monster at once.
std::vector<int> WaveStarts(WaveBattle& w, int steps) {
    std::vector<int> starts;
    int step = 0;
    // The callback stays registered after this function returns, when its references to starts and
    // step are no longer valid. It shares this flag by value and does nothing once the flag is
    // false.
    auto alive = std::make_shared<bool>(true);
    w.b.context->actorMgr->OnActorCreate.push_back([&starts, &step, alive](ActorEntity*) {
        if (*alive) starts.push_back(step);
    });
    // The callback sees this same variable, so a monster made during a step is recorded under that
    // step's index.
    for (step = 0; step < steps; ++step) w.b.Step();
    *alive = false;
    return starts;
}

TEST(LevelMonsterMgr, WaveClock) {
    {
        // Trigger time 0 starts in the first update; equal times start in consecutive steps.
        WaveBattle w;
        w.Wave(1, FP::Zero);
        w.Wave(2, FP::Zero);
        w.Wave(3, FP::One);
        ASSERT_TRUE(w.Start());
        // One wave starts per update, so the second takes step 1 although its time is also 0. Step
        // 29 is the thirtieth update and brings the clock to one second.
        EXPECT_EQ(WaveStarts(w, 40), (std::vector<int>{0, 1, 29}));
    }
    {
        // A kill-all wave holds the clock until it ends; then the clock resumes where it stood.
        WaveBattle w;
        LevelWaveConfig& hold = w.Wave(1, FP::Zero);
        hold.EndType = 2;
        w.Wave(2, FP::Half);
        ASSERT_TRUE(w.Start());
        EXPECT_EQ(WaveStarts(w, 30), (std::vector<int>{0}));
        // The clock moved once, in the update that started the holding wave.
        EXPECT_EQ(w.Mgr().GetRunTime(), w.b.context->deltaTime);
        w.b.context->actorMgr->OnActorDied(w.Monsters()[0]);
        const std::vector<int> later = WaveStarts(w, 30);
        ASSERT_EQ(later.size(), 1u);
        // Step 0 ends the wave and step 1 frees it, both still blocked. Steps 2 to 15 add 14
        // deltas to the one already on the clock, and 15 deltas make half a second.
        EXPECT_EQ(later[0], 15) << "half a second of clock once the first wave is freed";
    }
}

TEST(LevelMonsterMgr, BossEntrySweepsTheFieldAfterTheDelay) {
    WaveBattle w;
    w.b.tables.Param(243, FP(1));    // sweep delay
    w.b.tables.Param(244, FP(102));  // buff of the swept
    w.Monster(2003, 2);
    LevelWaveConfig& first = w.Wave(1, FP::Zero);
    first.MonsterNum = 3;
    first.SingleNum = 3;
    first.LifeTime = FP(100);
    // With three monsters the first two carry one feather each, and the third gets the remaining
    // three as the pair of id and count.
    first.DropFeatherNum = 5;  // more than its monsters: the last one takes the rest as a pair
    LevelWaveConfig& boss = w.Wave(2, FP::Half);
    boss.WaveType = 2;
    boss.MonsterID = 2003;
    boss.IsDeleteAllMonster = 1;
    boss.EndType = 3;
    ASSERT_TRUE(w.Start());
    w.b.Step();
    ASSERT_EQ(w.Monsters().size(), 3u);
    std::vector<ActorEntity*> minions = w.Monsters();
    // The last minion carries a pair list: [extra feather, 2, feather, 3] sweeps to 2 extra feathers only.
    *minions[2]->CreateData->m_monsterParam->m_dropClickItemID = {WaveBattle::kExtraFeather, 2, WaveBattle::kFeather, 3};
    // Set after the spawn, because the sweep reads the id from the live creation data.
    minions[1]->CreateData->m_monsterParam->m_destructibleId = 9;
    minions[0]->BuffMgr->m_noDeath = true;  // its buffs forbid its death
    while (w.Mgr().LevelBoss() == nullptr) w.b.Step();
    EXPECT_EQ(w.Mgr().m_needCompensatoryFeatherCnt, 0u) << "the first wave delivered all it had";
    EXPECT_EQ(w.Mgr().LevelWaves().size(), 1u) << "earlier waves are freed at the boss's start";
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_BOSS_ENTER_SHOW_HP_BAR), 0);
    w.b.Step();
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_BOSS_ENTER_SHOW_HP_BAR), 1);

    // One step has run since the boss wave started, so one delta is taken off before the sweep
    // delay of 1 is added.
    const FP sweepAt = w.b.context->time - w.b.context->deltaTime + FP(1);
    while (w.b.context->time < sweepAt) {
        // Three minions and the boss, all untouched until the delay is over.
        EXPECT_EQ(w.Monsters().size(), 4u);
        w.b.Step();
    }
    EXPECT_FALSE(minions[0]->IsDied()) << "swept but alive: the all-killed check no longer waits for it";
    EXPECT_EQ(minions[0]->ActorData_().HP(), 0);
    EXPECT_FALSE(minions[1]->IsDied()) << "a destructible stays";
    EXPECT_TRUE(minions[2]->IsDied());
    EXPECT_TRUE(w.Mgr().LevelBoss()->IsDied()) << "nothing but a destructible id or its own buffs spares the boss";
    EXPECT_EQ(w.Mgr().m_needCompensatoryExtraFeatherCnt, 2);
    EXPECT_EQ(w.Mgr().m_needCompensatoryFeatherCnt, 1u) << "the feather minion 0 carried; the pair's count is skipped";
    ASSERT_EQ(w.Monsters().size(), 1u);
    EXPECT_EQ(w.Monsters()[0], minions[1]);
}

TEST(LevelMonsterMgr, KillAllLeavesBossesAndDestructibles) {
    WaveBattle w;
    w.Monster(2003, 2);
    LevelWaveConfig& minions = w.Wave(1, FP::Zero);
    minions.MonsterNum = 2;
    minions.SingleNum = 2;
    w.Wave(2, FP::Zero).MonsterID = 2003;
    ASSERT_TRUE(w.Start());
    // Both waves have time 0, so the boss comes one step after the minions and stands last in the
    // list.
    w.b.Step(2);
    ASSERT_EQ(w.Monsters().size(), 3u);
    w.Monsters()[1]->CreateData->m_monsterParam->m_destructibleId = 4;
    w.b.Logic().KillAllMonster();
    // The first minion is gone; the destructible one moves to index 0 and the boss to index 1.
    ASSERT_EQ(w.Monsters().size(), 2u);
    EXPECT_TRUE(w.Monsters()[1]->IsBoss());
    EXPECT_EQ(w.Mgr().GetKillMonsterNubmer(), 0) << "only heroes' kills count";
}

TEST(LevelMonsterMgr, BossBarCountsBossWavesInARow) {
    WaveBattle w;
    w.Monster(2003, 2);
    // Wave 3 has the ordinary monster between boss waves 2 and 4.
    for (uint32_t id = 1; id <= 4; ++id) w.Wave(id, FP::Zero).MonsterID = id == 3 ? 2001 : 2003;
    std::vector<int32_t> counts;
    ASSERT_TRUE(w.Start());
    w.b.visuals.visuals[0]->onEvent = [&](int32_t id) {
        if (id != static_cast<int32_t>(EntityVisualEvent::LEVEL_BOSS_ENTER_SHOW_HP_BAR)) return;
        // Read inside the callback, because the parameter is pooled and may be given back after
        // the event.
        auto* data = dynamic_cast<LevelBossEnterShowHpData*>(w.b.Logic().EventParam().GetCurrentParam(id));
        counts.push_back(data->AllBossCount);
    };
    w.b.Step(6);
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 1})) << "a normal wave between resets the count";
    w.Mgr().JumpToAppointWave(9);
    // Each of the four waves took one update to start. The clock stops after the last, so the
    // other two steps add nothing.
    EXPECT_EQ(w.Mgr().GetRunTime(), w.b.context->deltaTime * FP(4)) << "a jump past the list does nothing";
}

TEST(LevelMonsterMgr, NoWavesNoPicksAndTheAllKilledCheck) {
    WaveBattle w;
    w.Wave(1, FP::Zero).LevelID = 20202;  // the level itself has no wave row
    testing::LogWatch log;
    ASSERT_TRUE(w.Start());
    EXPECT_TRUE(log.Contains("get level 10101 monster wave fail"));
    EXPECT_FALSE(w.Mgr().IsSpawning());
    EXPECT_EQ(w.Mgr().m_HeroBaseAtk, FP::Zero) << "no picked hero";
    w.b.Step(10);
    EXPECT_FALSE(w.b.Logic().IsAllEnemyKilledToWin(false));

    WaveBattle v;
    v.Wave(1, FP::Zero).EndWin = 1;
    ASSERT_TRUE(v.Start());
    // The first step spawns the only monster. A refresh checks for its end before it spawns, so
    // the wave is found finished in the second step.
    v.b.Step(2);
    ASSERT_TRUE(v.Mgr().isFinish());
    EXPECT_FALSE(v.Mgr().CehckCurLevelMonsterAllKill(10101, false)) << "a monster lives";
    v.b.context->actorMgr->OnActorDied(v.Monsters()[0]);
    v.Mgr().WaitToCollectDrop(true);
    EXPECT_FALSE(v.Mgr().CehckCurLevelMonsterAllKill(10101, false));
    EXPECT_TRUE(v.Mgr().CehckCurLevelMonsterAllKill(10101, true));
    // Another level's id fails even with the drop wait ignored.
    EXPECT_FALSE(v.Mgr().CehckCurLevelMonsterAllKill(10102, true));
}

}  // namespace
}  // namespace BattleCore
