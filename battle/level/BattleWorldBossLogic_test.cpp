/*
 * Plays world-boss battles step by step and checks the feathers, boss buffs, time limit and end
 * conditions. The WorldBossLogic tests add config rows or parameters to a WorldBossBattle, start
 * it, then feed it damage or time and read the damage manager's targets. The WorldBossLevel tests
 * run a whole fight with two heroes and reduce it to a FightRun, which is checked against expected
 * numbers and against a second run. Config rows have to be added before Start, because the first
 * targets are chosen while the battle starts.
 */
#include <gtest/gtest.h>

#include "battle/level/SampleLevelPlayTestUtil.h"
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
    // -1 stands for no event seen and -2 for an event with the wrong parameter type, so a failure
    // tells the two apart.
    int32_t countdown = -1;
    w.b.visuals.configure = [&](testing::RecordingVisual& v) {
        v.onEvent = [&](int32_t id) {
            if (id != static_cast<int32_t>(EntityVisualEvent::WORLD_BOSS_APPEAR_COUNTDOWN)) return;
            // The parameter is read inside the callback, while it is still the current one for
            // this event id.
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
    // Six feathers fill one row of four and start the next: index 4 gives x = 4 / 4 - 1 = 0 and z
    // = 4 % 4 - 2 = -2.
    EXPECT_EQ(w.FeatherPositions(), grid);
    w.b.Step();
    EXPECT_EQ(countdown, 3);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::WORLD_BOSS_APPEAR_COUNTDOWN), 1);
}

// In a world-boss level the boss's hit points follow the start's ratio when it is above a thousandth.
TEST(WorldBossLogic, TheBossHitPointsFollowTheRatioAboveAThousandth) {
    struct Case {
        FP ratio;
        int32_t maxHp;
    };
    // Half of 5000000 gives 2500000. A ratio of exactly a thousandth is not above the bound, so it
    // leaves the full hit points, just as zero does.
    for (const Case& c : {Case{FP::Half, 2500000}, Case{FP::EN3, 5000000}, Case{FP::Zero, 5000000}}) {
        WorldBossBattle w;
        w.b.param.m_worldBossHpRatio = c.ratio.RawValue();
        ASSERT_TRUE(w.Start());
        ActorEntity* boss = w.SpawnBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->ActorData_().BaseData().MaxHP, c.maxHp) << c.ratio.AsFloat();
    }
}

TEST(WorldBossLogic, WithoutItsConfigNothingIsTracked) {
    WorldBossBattle w;
    // Moves the only row to another level, so the lookup for level 90101 finds nothing.
    w.cfg->LevelID = 1;
    testing::LogWatch log;
    ASSERT_TRUE(w.Start());
    EXPECT_TRUE(log.Contains("no world boss config for level 90101"));
    EXPECT_FALSE(w.Damage().IsTracking());
    EXPECT_TRUE(w.FeatherPositions().empty());
    w.b.Heroes().RecordHeroDamage(1011, 100000);
    w.b.Step(40);
    // The recorded 100000 never reaches the total, because without a config no timer is created
    // and Update does not run.
    EXPECT_EQ(w.Damage().TotalDamage(), 0);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::WORLD_BOSS_APPEAR_COUNTDOWN), 0);
}

TEST(WorldBossLogic, DamageThresholdsBuffTheBossOnePerStep) {
    WorldBossBattle w;
    w.BuffRow(2, 1000, 9101);
    w.BuffRow(2, 1001, 9102);
    w.BuffRow(2, 5000, 9103);
    ASSERT_TRUE(w.Start());
    // The search starts from 0 and takes the first row above 1, which is 1000.
    EXPECT_EQ(w.Damage().TargetDamage(), 1000);
    w.b.Step();
    ActorEntity* boss = w.SpawnBoss();
    // The boss has to be known to the monster manager before the damage arrives, or the thresholds
    // would pass without a buff.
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
    // More steps at the same total must not buff again: with the target at 0 the damage check is
    // off, and the event count stays at 2.
    w.b.Step(3);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::EntityMonster, kAddBuff), 2);
}

TEST(WorldBossLogic, AThresholdWithoutABossIsPassedAllTheSame) {
    WorldBossBattle w;
    w.BuffRow(2, 1000, 9101);
    w.BuffRow(2, 5000, 9103);
    ASSERT_TRUE(w.Start());
    // 1500 reaches 1000 while no boss is there, so the buff is dropped and the target moves on to
    // 5000.
    w.b.Heroes().RecordHeroDamage(1011, 1500);
    w.b.Step();
    EXPECT_EQ(w.Damage().TargetDamage(), 5000);
    ActorEntity* boss = w.SpawnBoss();
    w.b.Step();
    // The boss arrives after the threshold was used up and does not get its buff belatedly.
    EXPECT_FALSE(WorldBossBattle::HasBuff(boss, 9101));
    // 1500 + 3500 is exactly 5000, which shows that a total equal to the threshold is enough.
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
    // Both kinds start with the row for second 1, the first one later than the clock at the start.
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
    // Both lists are used up, so both targets hold the value for none left, and the steps that
    // follow add no feather.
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
    // A short limit keeps the run small, and the loop below stops at battle time 10 should the
    // fight fail to end.
    w.b.param.m_lastOnlyBattleTime = 2;
    ASSERT_TRUE(w.Start());
    // Before the main hero is picked the fight clock stands still.
    w.b.Step(120);
    EXPECT_EQ(w.Logic().GetBattleFightTime(), FP::Zero);
    EXPECT_FALSE(w.b.context->IsBattleFinish);

    w.b.Heroes().OnSelectHero(0);
    // Taken right after the pick, with no step in between, so it equals the moment at which the
    // fight clock started.
    const FP start = w.b.context->time;
    FP lastFightTime = FP::Zero;
    while (!w.b.battle->HasBattleProcessFinish() && w.b.context->time < FP(10)) {
        // Read before each step, so after the loop it holds the fight time from before the last
        // step, which must still lie within the limit.
        lastFightTime = w.Logic().GetBattleFightTime();
        w.b.Step();
    }
    ASSERT_TRUE(w.b.context->IsBattleFinish);
    EXPECT_EQ(w.Logic().GetBattleFightTime(), w.b.context->time - start);
    EXPECT_GT(w.Logic().GetBattleFightTime(), FP(2));
    EXPECT_LE(lastFightTime, FP(2)) << "the step before still ran";
    EXPECT_FALSE(w.b.context->IsWin);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::WORLD_BOSS_FINISH), 1);
    // The ordinary battle-end visual must stay out; only the world-boss finish event is sent.
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_VISUAL_BATLLE_END), 0);
}

TEST(WorldBossLogic, ThePlayersHeroesAllDeadEndTheFight) {
    WorldBossBattle w;
    w.b.PlayerParam().heroBaseData = {SampleLevelPlay::StrongHero(SampleLevelPlay::kCaptainId)};
    ASSERT_TRUE(w.Start());
    w.b.Step();
    w.b.Heroes().OnSelectHero(SampleLevelPlay::kCaptainId);
    w.b.Step(3);
    // Makes sure that the fight was running, so the end seen below comes from the hero's death.
    ASSERT_FALSE(w.b.context->IsBattleFinish);
    // Sets the hit points directly, without a hit, so no damage is recorded and only the check for
    // dead heroes can react.
    w.b.Heroes().GetHeroList().at(0)->ActorData_().SetHP(0);
    w.b.Step();
    EXPECT_TRUE(w.b.context->IsBattleFinish);
    EXPECT_FALSE(w.b.context->IsWin);
    EXPECT_LT(w.Logic().GetBattleFightTime(), FP(1));
}

// Nothing in the fight calls it; when asked, it heals each player from its gameplay-skill data.
TEST(WorldBossLogic, TheWinHookHealsFromTheGameplaySkillData) {
    struct Case {
        bool hurtToday;
        int32_t withoutHurt, ignoreOther;
        int heals;
    };
    // The cases in turn: not hurt, so 5 is healed; hurt, so the 5 is withheld; hurt, but the 3 is
    // given regardless; and two amounts of 0, which show no change of hit points.
    for (Case c : {Case{false, 5, 0, 1}, Case{true, 5, 0, 0}, Case{true, 0, 3, 1}, Case{false, 0, 0, 0}}) {
        WorldBossBattle w;
        ASSERT_TRUE(w.Start());
        w.b.Step();
        GPSkillTempData& data = *w.b.Player().m_GPSkillTempData;
        data.m_GPSkillIsHurtToday = c.hurtToday;
        data.m_GPSkillRecoverHPWithoutHurt = c.withoutHurt;
        data.m_GPSkillRecoverHPIgnoreOther = c.ignoreOther;
        w.Logic().OnBeforeBattleWin();
        w.b.Step();
        EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_PLAYER_CHANGE_HP), c.heals) << c.hurtToday;
        // Asking for the heal does not turn the battle into a win.
        EXPECT_FALSE(w.b.context->IsWin);
    }
}

// The outcome of one whole fight as plain values. The defaulted comparison covers every field, so
// a field added here is compared between runs without further work.
struct FightRun {
    uint32_t finishFrame = 0;
    FP fightTime;
    // Starts as true, so the expected false can only come from the battle itself.
    bool win = true;
    int64_t totalDamage = 0;
    int64_t heroDamage = 0;
    int64_t bossLostHp = 0;
    // 0 means that no minion has been seen yet; the first one seen sets it.
    int32_t minionMaxHp = 0;
    FP heroAtk;
    std::vector<int32_t> bossBuffs;
    size_t feathers = 0;
    int addBuffEvents = 0;
    int finishEvents = 0;
    uint64_t draws = 0;
    friend bool operator==(const FightRun&, const FightRun&) = default;
};

// Runs the same fixed set-up and commands on each call and keeps nothing between calls, so two
// results may differ only if the battle itself is not repeatable.
FightRun Fight() {
    WorldBossBattle w;
    w.b.PlayerParam().heroBaseData = {SampleLevelPlay::StrongHero(SampleLevelPlay::kCaptainId),
                                      SampleLevelPlay::StrongHero(SampleLevelPlay::kSecondHeroId)};
    w.BuffRow(2, 2000, 9101);
    w.BuffRow(2, 20000, 9102);
    // Far above what the heroes can deal in the time, so this buff has to be absent at the end.
    w.BuffRow(2, 900000000, 9103);
    w.BuffRow(1, 5, 9201);
    w.BuffRow(1, 10, 9202);
    w.FeatherRow(4);
    w.FeatherRow(12);
    w.Wave(1, WorldBossBattle::kBoss, 1, FP::Zero);
    w.Wave(2, WorldBossBattle::kMinion, 8, FP(2));
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a FightRun.
    EXPECT_TRUE(w.Start());
    FightRun r;
    ActorEntity* boss = nullptr;
    std::vector<ActorEntity*> scratch;
    // Runs late in every step and lands each cast of an actor in the Skill state, so hits do not
    // depend on animations or projectiles.
    w.b.step.SetLateStepAction([&](uint32_t) {
        for (HeroEntity* h : w.b.Heroes().GetHeroList()) {
            if (h->CurrState() == ActorStateID::Skill) SampleLevelPlay::LandCast(*w.b.context, h);
        }
        // The loop walks a copy, because a landed cast may kill a monster and change the manager's
        // list; entries gone by then are skipped by the null check.
        scratch.assign(w.Monsters().GetMonsterList().begin(), w.Monsters().GetMonsterList().end());
        for (ActorEntity* m : scratch) {
            if (!ActorEntity::IsNullLike(m) && m->CurrState() == ActorStateID::Skill) SampleLevelPlay::LandCast(*w.b.context, m);
        }
    });
    // An upper bound on the steps, so a fight that never finishes fails the checks on its time
    // instead of hanging the test.
    for (int frame = 1; frame <= 30 * 40 && !w.b.battle->HasBattleProcessFinish(); ++frame) {
        // The commands go out in separate frames, the captain first, since that pick starts the
        // fight clock.
        if (frame == 2) w.b.input.SendSelectHeroCmd(w.b.Player(), SampleLevelPlay::kCaptainId);
        if (frame == 3) w.b.input.SendAutoAtkCmd(w.b.Player(), true);
        if (frame == 4) w.b.input.SendSelectHeroCmd(w.b.Player(), SampleLevelPlay::kSecondHeroId);
        w.b.Step();
        // Kept from the first step in which the boss exists, as its hit points and buffs are read
        // after the loop.
        if (!boss) boss = w.Monsters().LevelBoss();
        for (ActorEntity* m : w.Monsters().GetMonsterList()) {
            // Only the first minion's value is taken; the boss is left out, since its hit points
            // follow another rule.
            if (!m->IsBoss() && r.minionMaxHp == 0) r.minionMaxHp = m->ActorData_().MaxHp();
        }
    }
    r.finishFrame = w.b.step.CurrFrameId();
    r.fightTime = w.Logic().GetBattleFightTime();
    r.win = w.b.context->IsWin;
    r.totalDamage = w.Damage().TotalDamage();
    r.heroDamage = w.b.Heroes().GetAllHeroTotalDamage();
    r.heroAtk = w.Logic().m_worldBossMonsterAtkRatio();
    if (boss) {
        // What the boss has lost is worked out from the boss alone, as an independent figure to
        // hold against the recorded damage.
        r.bossLostHp = boss->ActorData_().MaxHp() - boss->ActorData_().HP();
        for (int32_t id : {9101, 9102, 9103, 9201, 9202}) {
            if (WorldBossBattle::HasBuff(boss, id)) r.bossBuffs.push_back(id);
        }
    }
    r.feathers = w.FeatherPositions().size();
    r.addBuffEvents = w.b.Count(EntityTypeDefine::EntityMonster, kAddBuff);
    r.finishEvents = w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::WORLD_BOSS_FINISH);
    // The number of random draws is part of the result, so two runs that draw differently are told
    // apart even if the other figures agree.
    r.draws = w.b.context->random.DrawCount();
    return r;
}

// Two heroes shoot the boss and its minions for 20 s from the captain's pick; every cast lands
// at once on its target, and only the boss's hits count as the fight's damage.
TEST(WorldBossLevel, PlaysToItsTimeLimit) {
    const FightRun r = Fight();
    EXPECT_GT(r.fightTime, FP(20));
    // The end is noticed in the first step past the limit, so the fight may overrun by one step of
    // a thirtieth of a second at most.
    EXPECT_LE(r.fightTime, FP(20) + FP::One / FP(30));
    EXPECT_FALSE(r.win) << "a world-boss fight is scored by its damage";
    EXPECT_EQ(r.finishEvents, 1);

    // Above the second damage threshold, which the buff check further down depends on.
    EXPECT_GT(r.totalDamage, 20000);
    EXPECT_EQ(r.totalDamage, r.heroDamage);
    EXPECT_EQ(r.totalDamage, r.bossLostHp) << "the minions' hits are not counted";
    // A minion's hit points are its config's count of hero hits.
    EXPECT_EQ(r.heroAtk, FP(400));
    // One hit of the average hero attack of 400, so the minion has 400 hit points.
    EXPECT_EQ(r.minionMaxHp, 400);

    // Damage 2000 and 20000 reached, 900000000 not; both time buffs; the six feathers of the grid
    // and one for each award second.
    EXPECT_EQ(r.bossBuffs, (std::vector<int32_t>{9101, 9102, 9201, 9202}));
    // One event for each of the four buffs, so none was given twice.
    EXPECT_EQ(r.addBuffEvents, 4);
    // 6 from the start grid plus the awards at seconds 4 and 12 make 8.
    EXPECT_EQ(r.feathers, 8u);
}

TEST(WorldBossLevel, SameFightEveryTime) {
    const FightRun first = Fight();
    // Without a single random draw, equal results would say nothing about whether the random
    // numbers repeat.
    EXPECT_GT(first.draws, 0u);
    EXPECT_TRUE(first == Fight());
}

}  // namespace
}  // namespace BattleCore
