#include <gtest/gtest.h>

#include "battle/level/WorldBossTestUtil.h"

namespace BattleCore {
namespace {

using testing::WorldBossBattle;

constexpr auto kAddBuff = EntityVisualEvent::LEVEL_WORLDBOSS_ADD_BUFF;

// Steps until the battle clock has reached `second`.
void StepTo(WorldBossBattle& w, FP second) {
    while (w.b.context->time < second) w.b.Step();
}

TEST(WorldBossLogic, LaysTheFeatherGridAndShowsTheCountdown) {
    WorldBossBattle w;
    int32_t countdown = -1;
    w.b.visuals.configure = [&](testing::RecordingVisual& v) {
        v.onEvent = [&](int32_t id) {
            if (id != static_cast<int32_t>(EntityVisualEvent::WORLD_BOSS_APPEAR_COUNTDOWN)) return;
            auto* p = dynamic_cast<WorldBossAppearParam*>(w.b.context->logic->EventParam().GetCurrentParam(id));
            countdown = p ? p->countdown : -2;
        };
    };
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(w.Logic().LogicType(), BattleLevelLogicType::WorldBossLevelType);
    EXPECT_EQ(w.Logic().CurBattleType(), 2);
    EXPECT_EQ(w.Damage().Player(), &w.b.Player());
    EXPECT_TRUE(w.Damage().IsTracking());
    // Rows of four along z, the first row at x = -1.
    const std::vector<TSVector> grid = {TSVector(-1, 0, -2), TSVector(-1, 0, -1), TSVector(-1, 0, 0),
                                        TSVector(-1, 0, 1),  TSVector(0, 0, -2),  TSVector(0, 0, -1)};
    EXPECT_EQ(w.FeatherPositions(), grid);
    w.b.Step();
    EXPECT_EQ(countdown, 3);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::WORLD_BOSS_APPEAR_COUNTDOWN), 1);
}

TEST(WorldBossLogic, WithoutItsConfigNothingIsTracked) {
    WorldBossBattle w;
    w.cfg->LevelID = 1;
    testing::LogWatch log;
    ASSERT_TRUE(w.Start());
    EXPECT_TRUE(log.Contains("no world boss config for level 90101"));
    EXPECT_FALSE(w.Damage().IsTracking());
    EXPECT_TRUE(w.FeatherPositions().empty());
    w.b.Heroes().RecordHeroDamage(1011, 100000);
    w.b.Step(40);
    EXPECT_EQ(w.Damage().TotalDamage(), 0);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::WORLD_BOSS_APPEAR_COUNTDOWN), 0);
}

TEST(WorldBossLogic, DamageThresholdsBuffTheBossOnePerStep) {
    WorldBossBattle w;
    w.BuffRow(2, 1000, 9101);
    w.BuffRow(2, 1001, 9102);
    w.BuffRow(2, 5000, 9103);
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(w.Damage().TargetDamage(), 1000);
    w.b.Step();
    ActorEntity* boss = w.SpawnBoss();
    ASSERT_EQ(w.Monsters().LevelBoss(), boss);

    // Past both 1000 and 5000 at once: the first buff now, the second in the next step; 1001 is
    // not beyond 1000 + 1 and never becomes a target.
    w.b.Heroes().RecordHeroDamage(1011, 4000);
    w.b.Heroes().RecordHeroDamage(1012, 2000);
    w.b.Step();
    EXPECT_EQ(w.Damage().TotalDamage(), 6000);
    EXPECT_TRUE(WorldBossBattle::HasBuff(boss, 9101));
    EXPECT_FALSE(WorldBossBattle::HasBuff(boss, 9103));
    EXPECT_EQ(w.Damage().TargetDamage(), 5000);
    w.b.Step();
    EXPECT_TRUE(WorldBossBattle::HasBuff(boss, 9103));
    EXPECT_FALSE(WorldBossBattle::HasBuff(boss, 9102));
    EXPECT_EQ(w.Damage().TargetDamage(), 0) << "no thresholds left";
    w.b.Step(3);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::EntityMonster, kAddBuff), 2);
}

TEST(WorldBossLogic, AThresholdWithoutABossIsPassedAllTheSame) {
    WorldBossBattle w;
    w.BuffRow(2, 1000, 9101);
    w.BuffRow(2, 5000, 9103);
    ASSERT_TRUE(w.Start());
    w.b.Heroes().RecordHeroDamage(1011, 1500);
    w.b.Step();
    EXPECT_EQ(w.Damage().TargetDamage(), 5000);
    ActorEntity* boss = w.SpawnBoss();
    w.b.Step();
    EXPECT_FALSE(WorldBossBattle::HasBuff(boss, 9101));
    w.b.Heroes().RecordHeroDamage(1011, 3500);
    w.b.Step();
    EXPECT_TRUE(WorldBossBattle::HasBuff(boss, 9103));
}

TEST(WorldBossLogic, TimeBuffsAndFeathersComeAtTheirSeconds) {
    WorldBossBattle w;
    w.BuffRow(1, 1, 9201);
    w.BuffRow(1, 2, 9202);
    w.FeatherRow(1);
    w.FeatherRow(2);
    ASSERT_TRUE(w.Start());
    EXPECT_EQ(w.Damage().TargetAddBuffTime(), 1);
    EXPECT_EQ(w.Damage().TargetAddFeatherTime(), 1);
    ActorEntity* boss = w.SpawnBoss();

    StepTo(w, FP(1));
    EXPECT_TRUE(WorldBossBattle::HasBuff(boss, 9201));
    EXPECT_FALSE(WorldBossBattle::HasBuff(boss, 9202));
    // One feather per row, whatever the row's count.
    ASSERT_EQ(w.FeatherPositions().size(), 7u);
    EXPECT_EQ(w.FeatherPositions().back(), TSVector(3, 0, 0));
    EXPECT_EQ(w.Damage().TargetAddFeatherTime(), 2);

    StepTo(w, FP(2));
    EXPECT_TRUE(WorldBossBattle::HasBuff(boss, 9202));
    EXPECT_EQ(w.FeatherPositions().size(), 8u);
    EXPECT_EQ(w.Damage().TargetAddFeatherTime(), WorldBossDamageMgr::kNoTargetTime);
    EXPECT_EQ(w.Damage().TargetAddBuffTime(), WorldBossDamageMgr::kNoTargetTime);
    w.b.Step(30);
    EXPECT_EQ(w.FeatherPositions().size(), 8u);

    // From second 999 on, a feather in every step.
    StepTo(w, FP(998));
    EXPECT_EQ(w.FeatherPositions().size(), 8u);
    StepTo(w, FP(999));
    EXPECT_EQ(w.FeatherPositions().size(), 9u);
    w.b.Step(2);
    EXPECT_EQ(w.FeatherPositions().size(), 11u);
}

TEST(WorldBossLogic, TheFightEndsOnceItsTimeIsExceeded) {
    WorldBossBattle w;
    w.b.param.m_lastOnlyBattleTime = 2;
    ASSERT_TRUE(w.Start());
    // Before the main hero is picked the fight clock stands still.
    w.b.Step(120);
    EXPECT_EQ(w.Logic().GetBattleFightTime(), FP::Zero);
    EXPECT_FALSE(w.b.context->IsBattleFinish);

    w.b.Heroes().OnSelectHero(0);
    const FP start = w.b.context->time;
    FP lastFightTime = FP::Zero;
    while (!w.b.battle->HasBattleProcessFinish() && w.b.context->time < FP(10)) {
        lastFightTime = w.Logic().GetBattleFightTime();
        w.b.Step();
    }
    ASSERT_TRUE(w.b.context->IsBattleFinish);
    EXPECT_EQ(w.Logic().GetBattleFightTime(), w.b.context->time - start);
    EXPECT_GT(w.Logic().GetBattleFightTime(), FP(2));
    EXPECT_LE(lastFightTime, FP(2)) << "the step before still ran";
    EXPECT_FALSE(w.b.context->IsWin);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::WORLD_BOSS_FINISH), 1);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_VISUAL_BATLLE_END), 0);
}

}  // namespace
}  // namespace BattleCore
