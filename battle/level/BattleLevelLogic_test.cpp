/*
 * Runs whole battles on the UnitBattle fixture and checks the level logic through its public
 * state. Each test fills the parameters and config tables first, then calls Start, since the level
 * reads them from there on. The geometry and query tests ask the started logic directly. The wave
 * tests go on to select a hero, which sets the waves going, and advance the battle with Step; they
 * report deaths by hand and read the win and finish flags afterwards.
 */
#include <gtest/gtest.h>

#include "battle/player/UnitTestUtil.h"

namespace BattleCore {
namespace {

using testing::UnitBattle;

TEST(LevelMapGeometry, BulletInViewIncludesTheBounds) {
    UnitBattle b;
    ASSERT_TRUE(b.Start());
    BattleLevelLogic& logic = b.Logic();
    // Both sizes are half extents around the origin: the cases below treat x from -6 to 6 and y
    // from -8 to 8 as inside.
    EXPECT_EQ(logic.LevelMapWidth, FP(6));
    EXPECT_EQ(logic.LevelMapHigh, FP(8));
    struct Case {
        FP x, y;
        bool in;
    };
    // The last two cases lie one FP::Precision, the smallest step used here, past a border. They
    // fail if a bound is widened, just as the corner cases fail if a comparison becomes strict.
    for (const Case& c : {Case{FP(6), FP(-8), true}, Case{FP(-6), FP(8), true}, Case{FP(0), FP(0), true},
                          Case{FP(6) + FP::Precision, FP(0), false}, Case{FP(0), FP(-8) - FP::Precision, false}}) {
        EXPECT_EQ(logic.IsBulletInView(TSVector2(c.x, c.y)), c.in) << c.x.AsFloat() << "," << c.y.AsFloat();
    }
}

TEST(LevelMapGeometry, FirstCrossedBorderGivesTheNormal) {
    UnitBattle b;
    ASSERT_TRUE(b.Start());
    struct Case {
        TSVector2 from, to;
        bool crossed;
        TSVector normal;
    };
    // Positions are 2D, but the normal is 3D with the map's y on its z axis. A path up through the
    // top border therefore yields (0, 0, -1), pointing back into the map.
    const Case cases[] = {
        {TSVector2(0, 0), TSVector2(-10, 0), true, TSVector(1, 0, 0)},
        {TSVector2(0, 0), TSVector2(0, 10), true, TSVector(0, 0, -1)},
        {TSVector2(0, 0), TSVector2(10, 0), true, TSVector(-1, 0, 0)},
        {TSVector2(0, 0), TSVector2(0, -10), true, TSVector(0, 0, 1)},
        // Through the top-left corner: the left border comes first.
        {TSVector2(0, 0), TSVector2(-12, 16), true, TSVector(1, 0, 0)},
        // Along the top border: parallel to it, and it touches no other border inside.
        {TSVector2(-1, 8), TSVector2(1, 8), false, TSVector::zero},
        {TSVector2(0, 0), TSVector2(1, 1), false, TSVector::zero},
    };
    for (const Case& c : cases) {
        // The start value matches no expected normal, so the cases without a crossing prove that
        // the method writes zero itself instead of leaving the argument untouched.
        TSVector normal(9, 9, 9);
        EXPECT_EQ(b.Logic().GetIntersectionPoint(c.from, c.to, normal), c.crossed);
        EXPECT_EQ(normal, c.normal);
    }
    // The first pair is parallel, one unit apart; the second is two diagonals that meet at (1, 1).
    EXPECT_FALSE(LevelMapHelper::IsLineIntersection(TSVector2(0, 0), TSVector2(2, 0), TSVector2(0, 1), TSVector2(2, 1)));
    EXPECT_TRUE(LevelMapHelper::IsLineIntersection(TSVector2(0, 0), TSVector2(2, 2), TSVector2(0, 2), TSVector2(2, 0)));
}

TEST(LevelLogic, MissingLevelOrMapStartsNothing) {
    UnitBattle noLevel;
    noLevel.param.m_levelID = 999;
    testing::LogWatch capture;
    EXPECT_FALSE(noLevel.Start());
    EXPECT_TRUE(capture.Contains("获取999的关卡配置信息失败"));
    // Must stay ahead of the second battle, because the same watch goes on collecting and will
    // hold the map message afterwards. It shows that a missing level ends the start before the map
    // is looked up.
    EXPECT_FALSE(capture.Contains("地图信息失败"));

    UnitBattle noMap;
    noMap.param.m_mapID = 77;
    EXPECT_FALSE(noMap.Start());
    EXPECT_TRUE(capture.Contains("获取77的地图信息失败"));
}

TEST(LevelLogic, QueriesOfTheLevel) {
    UnitBattle b;
    b.param.m_levelLogicType = 5;
    b.param.m_selectSkillID = 4;
    b.param.m_startStage = 2;
    ASSERT_TRUE(b.Start());
    NormalLevelLogic& logic = b.Logic();
    EXPECT_EQ(logic.LogicType(), BattleLevelLogicType::NormalLevelType);
    // The type given in the parameters comes back unchanged here, while LogicType above still
    // names the class that runs; the two are independent.
    EXPECT_EQ(logic.CurBattleType(), 5);
    EXPECT_EQ(logic.GetLevelID(), 10101u);
    EXPECT_EQ(logic.GetCurProgress(), 1);
    EXPECT_EQ(logic.GetCurResidueProgress(), 9);  // stage 1 of 10
    EXPECT_EQ(logic.GetSelectSkillID(), 4);
    EXPECT_EQ(logic.GetStartStage(), 2);
    EXPECT_EQ(logic.GetBattlePlayer(9001), &b.Player());
    EXPECT_EQ(logic.GetBattlePlayer(1), nullptr);
    // Role 1 has no player, as the line above shows, so the count is 0 rather than a failure.
    EXPECT_EQ(logic.GetCurBattleHeroCnt(1, 1001, 1), 0);
    EXPECT_FALSE(logic.IsWaitMatchStage());
    EXPECT_EQ(logic.GetTotalExp(), FP::Zero);
}

// One death reaches the level logic, then the player's drops, then the wave started by the
// captain's placement, in that order.
TEST(LevelLogic, DeathHandlersRunInRegistrationOrder) {
    UnitBattle b;
    b.tables.Hero(1001, 1);
    b.tables.Compose(1001, 1, 5001);
    b.PlayerParam().heroBaseData = {testing::LineUpHero(1001)};
    ASSERT_TRUE(b.Start());
    b.Heroes().OnSelectHero(1001);
    // The wave's refresh object exists only once the wave has started, so its hook below can't be
    // set before this step.
    b.Step();  // the first wave starts and spawns
    ASSERT_EQ(b.Logic().GetCurLevelMonsterMgr()->LevelWaves().size(), 1u);
    WaveRefresh* refresh = b.Logic().GetCurLevelMonsterMgr()->LevelWaves()[0]->Refresh();
    ASSERT_NE(refresh, nullptr);

    std::vector<std::string> order;
    b.Logic().onActorDie = [&](ActorEntity*) { order.push_back("level"); };
    b.Player().m_dropItemMgr->onActorDie = [&](ActorEntity*) { order.push_back("drops"); };
    refresh->onActorDie = [&](ActorEntity*) { order.push_back("wave"); };
    ActorEntity* monster = b.SpawnMonster(TSVector(0, 0, 5));
    b.context->actorMgr->OnActorDied(monster);
    // Comparing the whole list checks more than the order: a listener that heard the death twice,
    // or not at all, would fail too.
    EXPECT_EQ(order, (std::vector<std::string>{"level", "drops", "wave"}));
}

TEST(LevelLogic, WinIsDelayedAndLossFinishesAtOnce) {
    // expectWinAt counts from the frame that decides the win, not from the battle's start. A delay
    // of 2 gives 2 + 0.5 = 5/2, while 0 and -3 are both taken as 1 and give 3/2.
    struct Case {
        FP delay;
        FP expectWinAt;
    };
    // The delay (523) plus FinishBossDelayLearnSkill (525, 0.5); a delay of 0 or less counts as 1.
    for (const Case& c : {Case{FP(2), FP(5) / FP(2)}, Case{FP::Zero, FP(3) / FP(2)}, Case{FP(-3), FP(3) / FP(2)}}) {
        UnitBattle b;
        b.tables.Param(523, c.delay);
        b.tables.Param(525, FP::Half);
        b.tables.Param(543, FP(100));  // monsters per spawn at most
        // One wave of one monster that wins the level once it has spawned.
        LevelWaveConfig& wave = b.tables.Add<LevelWaveConfig>();
        wave.LevelID = 10101;
        wave.WaveID = 1;
        wave.TriggerType = 1;
        wave.EndType = 1;
        wave.EndWin = 1;
        wave.MonsterID = 2001;
        wave.MonsterNum = 1;
        wave.SingleNum = 1;
        ASSERT_TRUE(b.Start());
        b.Heroes().OnSelectHero(0);
        b.Step(2);
        const std::vector<ActorEntity*>& monsters = *b.Logic().GetMonsterList();
        ASSERT_EQ(monsters.size(), 1u);
        // The waves count as finished although the monster is still alive; the win also needs the
        // enemy dead, so IsWin stays false until the death below.
        EXPECT_TRUE(b.Logic().GetCurLevelMonsterMgr()->isFinish());
        EXPECT_FALSE(b.context->IsWin);
        b.context->actorMgr->OnActorDied(monsters[0]);
        b.Step();
        // Read straight after the deciding step, because the deadline is computed from that
        // frame's time.
        const FP decidedAt = b.context->time;
        EXPECT_TRUE(b.context->IsWin) << "the win is known before it is declared";
        EXPECT_FALSE(b.context->IsBattleFinish);
        EXPECT_EQ(b.Logic().m_battleFinishWinDelayTime, decidedAt + c.expectWinAt);
        while (!b.battle->HasBattleProcessFinish() && b.context->time < FP(10)) b.Step();
        EXPECT_TRUE(b.context->IsBattleFinish);
        EXPECT_GE(b.context->time, b.Logic().m_battleFinishWinDelayTime);
        // Together with the check above, this pins the end to the first frame at or past the
        // deadline: one frame earlier the time was still short of it.
        EXPECT_LT(b.context->time - b.context->deltaTime, b.Logic().m_battleFinishWinDelayTime);
        EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_VISUAL_BATLLE_END), 1);
    }
}


// While the win waits for its time, the heroes dying make no loss and the next wave, due meanwhile,
// brings no monster.
TEST(LevelLogic, APendingWinIgnoresDeadHeroesAndLaterWaves) {
    UnitBattle b;
    b.tables.Param(523, FP(2));
    b.tables.Param(543, FP(100));
    for (uint32_t id : {1u, 2u}) {
        LevelWaveConfig& wave = b.tables.Add<LevelWaveConfig>();
        wave.LevelID = 10101;
        wave.WaveID = id;
        wave.TriggerType = 1;
        // Wave 1 is due at 0 and wave 2 at 1, which falls inside the win delay of at least 2.
        wave.TriggerTime = FP(id - 1);
        wave.EndType = 1;
        wave.EndWin = id == 1 ? 1 : 0;
        wave.MonsterID = 2001;
        wave.MonsterNum = 1;
        wave.SingleNum = 1;
    }
    b.PlayerParam().heroBaseData = {testing::LineUpHero(1001)};
    ASSERT_TRUE(b.Start());
    int spawned = 0;
    // Registered before the hero is selected, so no wave monster is missed. Heroes pass through
    // the same notification, hence the filter on the actor type.
    b.context->actorMgr->OnActorCreate.push_back([&spawned](ActorEntity* a) {
        spawned += a->ActorType() == ActorEntityType::eMonster;
    });
    b.Heroes().OnSelectHero(1001);
    b.Step(2);
    const std::vector<ActorEntity*>& monsters = *b.Logic().GetMonsterList();
    ASSERT_EQ(monsters.size(), 1u);
    ASSERT_EQ(spawned, 1);
    b.context->actorMgr->OnActorDied(monsters[0]);
    b.Step();
    const FP winAt = b.Logic().m_battleFinishWinDelayTime;
    // Zero is the field's initial value. Without this check, a win that was never scheduled would
    // let the time comparison below pass trivially.
    ASSERT_GT(winAt, FP::Zero);
    ASSERT_FALSE(b.Heroes().GetHeroList().empty());
    for (HeroEntity* h : b.Heroes().GetHeroList()) h->TriggerDie();
    while (!b.context->IsBattleFinish && b.context->time < FP(10)) b.Step();
    EXPECT_GE(b.context->time, winAt) << "no loss while the win waits";
    // A loss would have finished the battle soon after the heroes died, well before winAt; ending
    // on the first frame that reaches winAt rules that out.
    EXPECT_LT(b.context->time - b.context->deltaTime, winAt);
    EXPECT_TRUE(b.context->IsWin);
    EXPECT_GT(b.context->time, FP(1)) << "the second wave was due";
    EXPECT_EQ(spawned, 1) << "no monster of the second wave";
}

// Loss and win in one step: every hero of the player and the last enemy die together. The loss rule
// finishes the battle and the win check that follows in the same step makes it a win.
TEST(LevelLogic, HeroesAndTheLastEnemyDyingInOneStepIsAWin) {
    UnitBattle b;
    b.tables.Param(543, FP(100));
    LevelWaveConfig& wave = b.tables.Add<LevelWaveConfig>();
    wave.LevelID = 10101;
    wave.WaveID = 1;
    wave.TriggerType = 1;
    wave.EndType = 1;
    wave.EndWin = 1;
    wave.MonsterID = 2001;
    wave.MonsterNum = 1;
    wave.SingleNum = 1;
    b.PlayerParam().heroBaseData = {testing::LineUpHero(1001)};
    ASSERT_TRUE(b.Start());
    b.Heroes().OnSelectHero(1001);
    b.Step(2);
    const std::vector<ActorEntity*>& monsters = *b.Logic().GetMonsterList();
    ASSERT_EQ(monsters.size(), 1u);
    ASSERT_FALSE(b.Heroes().GetHeroList().empty());
    // Both kinds of death are reported before the single step below, so one update sees them
    // together. With a step in between, the win would already be pending and the loss rule would
    // not be exercised.
    b.context->actorMgr->OnActorDied(monsters[0]);
    for (HeroEntity* h : b.Heroes().GetHeroList()) h->TriggerDie();
    b.Step();
    // Finished after one step, unlike a win on its own, which leaves this flag false until its
    // delay has passed.
    EXPECT_TRUE(b.context->IsBattleFinish);
    EXPECT_TRUE(b.context->IsWin);
}

}  // namespace
}  // namespace BattleCore
