#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/config/BattleConfigSet.h"
#include "battle/level/WaveTestUtil.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

// Monsters spawned so far, per step.
std::vector<size_t> SpawnCounts(WaveBattle& w, int steps) {
    std::vector<size_t> counts;
    for (int i = 0; i < steps; ++i) {
        w.b.Step();
        counts.push_back(w.Monsters().size());
    }
    return counts;
}

TEST(WaveRefresh, SpawnsAFewAtATimeAtTheSpawnInterval) {
    WaveBattle w;
    LevelWaveConfig& wave = w.Wave(1, FP::Zero);
    wave.MonsterNum = 5;
    wave.SingleNum = 2;
    wave.SpawnTime = FP(1);
    ASSERT_TRUE(w.Start());
    const std::vector<size_t> counts = SpawnCounts(w, 70);
    // 2 in the starting step, 2 once the step lengths add up to 1 s again (30 frames of a hair
    // over 1/30 s), the last at the next tick.
    EXPECT_EQ(counts[0], 2u);
    EXPECT_EQ(counts[29], 2u);
    EXPECT_EQ(counts[30], 4u);
    EXPECT_EQ(counts[59], 4u);
    EXPECT_EQ(counts[60], 5u);
    EXPECT_EQ(counts[69], 5u);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_SHOW_MONSTER_WAVE), 1);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_FIRST_CREATE_MONSTER), 1);
}

TEST(WaveRefresh, BornAreas) {
    struct Case {
        uint8_t type;
        FP radiusX, radiusY;
        FP maxDx, maxDz;
        uint64_t draws;  // for four monsters
    };
    const Case cases[] = {
        {1, FP(4), FP(2), FP::Zero, FP::Zero, 0},
        // A box draws within half its extent: x then z for every position at the first spawn.
        {2, FP(4), FP(2), FP(2), FP(1), 8},
        // A circle draws a radius in [-r, r] and a whole angle below 180 degrees.
        {3, FP(3), FP::Zero, FP(3), FP(3), 8},
    };
    for (const Case& c : cases) {
        WaveBattle w;
        LevelWaveConfig& wave = w.Wave(1, FP::Zero);
        wave.MonsterNum = 4;
        wave.SingleNum = 4;
        BornAreaConfig& area = w.b.tables.Add<BornAreaConfig>();
        area.AreaID = 7;
        area.AreaType = c.type;
        area.BornPos.X = FP(1);
        area.BornPos.Y = FP(10);
        area.Radius.X = c.radiusX;
        area.Radius.Y = c.radiusY;
        wave.BornAreaID = 7;
        ASSERT_TRUE(w.Start());
        const uint64_t before = w.b.context->random.DrawCount();
        w.b.Step();
        EXPECT_EQ(w.b.context->random.DrawCount() - before, c.draws) << int(c.type);
        ASSERT_EQ(w.Monsters().size(), 4u);
        for (ActorEntity* m : w.Monsters()) {
            const TSVector& p = m->Position();
            EXPECT_LE(FP::Abs(p.x - FP(1)), c.maxDx) << int(c.type);
            EXPECT_LE(FP::Abs(p.z - FP(10)), c.maxDz) << int(c.type);
            EXPECT_EQ(p.y, FP::Zero);
        }
    }
}

TEST(WaveRefresh, FeathersAndEggsGoToTheMonsters) {
    struct Case {
        uint32_t monsters;
        int32_t eggs, feathers, extraOrder;
        std::vector<std::vector<int32_t>> expect;  // click items per monster, in spawn order
    };
    constexpr int32_t egg = WaveBattle::kEgg, feather = WaveBattle::kFeather, extra = WaveBattle::kExtraFeather;
    const Case cases[] = {
        // More feathers than monsters: the last one takes the rest as a pair.
        {2, 0, 3, 0, {{feather}, {feather, 2}}},
        // An extra feather (the player's extra feather number reaches the order) and three feathers.
        {1, 0, 3, 1, {{extra, 1, feather, 3}}},
        // As many as monsters: every monster carries one, without a draw.
        {3, 1, 2, 0, {{egg}, {feather}, {feather}}},
    };
    for (const Case& c : cases) {
        WaveBattle w;
        LevelWaveConfig& wave = w.Wave(1, FP::Zero);
        wave.MonsterNum = c.monsters;
        wave.SingleNum = static_cast<int32_t>(c.monsters);
        wave.DropEggNum = c.eggs;
        wave.DropFeatherNum = c.feathers;
        wave.ExtraDropFeatherOrder = c.extraOrder;
        w.b.PlayerParam().GlobalAttrCount = 1;
        w.b.PlayerParam().GlobalAttrList = {AttrData{55, 1, FP(1)}};
        ASSERT_TRUE(w.Start());
        const uint64_t before = w.b.context->random.DrawCount();
        w.b.Step();
        EXPECT_EQ(w.b.context->random.DrawCount(), before) << "no draw while the drops match the monsters";
        std::vector<std::vector<int32_t>> items;
        for (ActorEntity* m : w.Monsters()) {
            const auto& list = m->CreateData->m_monsterParam->m_dropClickItemID;
            items.push_back(list ? *list : std::vector<int32_t>{});
        }
        EXPECT_EQ(items, c.expect);
    }
}

TEST(WaveRefresh, FewerDropsThanMonstersAreDrawn) {
    WaveBattle w;
    LevelWaveConfig& wave = w.Wave(1, FP::Zero);
    wave.MonsterNum = 4;
    wave.SingleNum = 4;
    wave.DropFeatherNum = 2;
    ASSERT_TRUE(w.Start());
    const uint64_t before = w.b.context->random.DrawCount();
    w.b.Step();
    int carried = 0;
    for (ActorEntity* m : w.Monsters()) carried += m->CreateData->m_monsterParam->m_dropClickItemID ? 1 : 0;
    EXPECT_EQ(carried, 2) << "every feather is handed out";
    // A draw per monster until the feathers left are as many as the monsters left.
    EXPECT_GE(w.b.context->random.DrawCount() - before, 1u);
    EXPECT_LE(w.b.context->random.DrawCount() - before, 2u);
}

TEST(WaveRefresh, ReplenishingKeepsTheWaveFullBelowTheLevelLimit) {
    WaveBattle w;
    w.b.tables.Param(246, FP(4));  // no replenishing while the level holds 4
    LevelWaveConfig& wave = w.Wave(1, FP::Zero);
    wave.MonsterNum = 3;
    wave.SingleNum = 3;
    wave.IsReplenishMonster = 1;
    wave.ReplenishMonsterInterval = FP(1);
    wave.ReplenishMonsterNum = 1;
    wave.LifeTime = FP(100);
    ASSERT_TRUE(w.Start());
    w.b.Step();
    ASSERT_EQ(w.Monsters().size(), 3u);
    w.b.context->actorMgr->OnActorDied(w.Monsters()[0]);
    w.b.context->actorMgr->OnActorDied(w.Monsters()[0]);
    EXPECT_EQ(w.Monsters().size(), 1u);
    w.b.Step(31);
    EXPECT_EQ(w.Monsters().size(), 2u) << "one per replenish tick";
    w.b.Step(31);
    EXPECT_EQ(w.Monsters().size(), 3u);
    w.b.Step(31);
    EXPECT_EQ(w.Monsters().size(), 3u) << "never more than the wave's number alive";

    // Four other monsters fill the level: the tick stays due and nothing comes.
    for (int i = 0; i < 4; ++i) w.b.SpawnMonster(TSVector(0, 0, 5));
    w.b.context->actorMgr->OnActorDied(w.Monsters()[0]);
    w.b.Step(60);
    EXPECT_EQ(w.Monsters().size(), 6u);
}

TEST(WaveRefresh, EndTypes) {
    struct Case {
        uint8_t endType;
        FP lifeTime;
        bool endsAfterSpawn;
    };
    for (const Case& c : {Case{1, FP::Zero, true}, Case{1, FP(100), false}, Case{3, FP::Zero, false}, Case{2, FP::Zero, false}}) {
        WaveBattle w;
        LevelWaveConfig& wave = w.Wave(1, FP::Zero);
        wave.MonsterNum = 2;
        wave.SingleNum = 2;
        wave.EndType = c.endType;
        wave.LifeTime = c.lifeTime;
        wave.EndWin = 1;
        ASSERT_TRUE(w.Start());
        w.b.Step(3);
        EXPECT_EQ(w.Mgr().isFinish(), c.endsAfterSpawn) << int(c.endType);
        EXPECT_EQ(w.Mgr().LevelWaves().empty(), c.endsAfterSpawn);
        if (c.endType == 2) {
            for (int i = 0; i < 2; ++i) w.b.context->actorMgr->OnActorDied(w.Monsters()[0]);
            w.b.Step();
            EXPECT_TRUE(w.Mgr().isFinish()) << "kill-all ends once every monster died";
        }
    }
}

TEST(WaveRefresh, LeftOverDropConfigsTravelWithThePooledRefresh) {
    WaveBattle w;
    LevelWaveConfig& first = w.Wave(1, FP::Zero);
    first.MonsterNum = 1;
    first.SingleNum = 1;
    LevelWaveConfig& second = w.Wave(2, FP(1));
    second.MonsterNum = 2;
    second.SingleNum = 2;
    second.DropID = 3001;
    second.MonsterDropNum = 1;
    for (uint32_t id : {3001u, 3002u}) {
        BattleDropCfg& drop = w.b.tables.Add<BattleDropCfg>();
        drop.DropId = id;
        drop.ItemLibId = 3101;
        drop.DropCnt = 1;
    }
    ASSERT_TRUE(w.Start());
    w.b.Step();
    WaveRefresh* refresh = w.Mgr().LevelWaves()[0]->Refresh();
    ASSERT_NE(refresh, nullptr);
    // A config left in the refresh's list when it goes back to the pool.
    refresh->m_compensatoryDropItemList = std::make_unique<std::vector<const BattleDropCfg*>>();
    refresh->m_compensatoryDropItemList->push_back(w.b.context->Config<DropItemConfigMgr>().GetDropCfg(3002));
    while (w.Monsters().size() < 3 && w.b.context->time < FP(5)) w.b.Step();
    ASSERT_EQ(w.Monsters().size(), 3u);
    ASSERT_EQ(w.Mgr().LevelWaves().size(), 1u);
    EXPECT_EQ(w.Mgr().LevelWaves()[0]->Refresh(), refresh) << "the most recently returned object comes back";
    // The wave's own drop first, then the one the object carried over.
    EXPECT_EQ(w.Monsters()[1]->CreateData->m_monsterParam->m_dropID, 3001u);
    EXPECT_EQ(w.Monsters()[2]->CreateData->m_monsterParam->m_dropID, 3002u);
    EXPECT_TRUE(refresh->m_compensatoryDropItemList->empty());
}

TEST(WaveRefresh, BrokenConfigsSpawnNothingAndGoOn) {
    WaveBattle w;
    LevelWaveConfig& wave = w.Wave(1, FP::Zero);
    wave.MonsterID = 9999;  // no monster row
    wave.BornAreaID = 77;   // no born area
    wave.MonsterNum = 3;
    wave.SingleNum = 3;
    wave.DropID = 4242;  // no drop row
    wave.MonsterDropNum = 2;
    wave.SpawnTime = FP(100);  // one spawn tick, at the start
    LevelWaveConfig& next = w.Wave(2, FP::Half);
    next.BornAreaID = 77;
    next.MonsterNum = 1;
    next.SingleNum = 1;
    testing::LogWatch log;
    ASSERT_TRUE(w.Start());
    w.b.Step(20);
    EXPECT_TRUE(log.Contains("monster 9999 has no config"));
    EXPECT_TRUE(log.Contains("born area 77 has no config"));
    EXPECT_TRUE(log.Contains("drop 4242 has no config"));
    ASSERT_EQ(w.Monsters().size(), 1u) << "the next wave still comes";
    // The tick made its three attempts, each spending an actor id on a creation that failed.
    EXPECT_EQ(w.Monsters()[0]->ActorID, 5u);
    EXPECT_EQ(w.b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_BOSS_ENTER_SHOW_HP_BAR), 0)
        << "no monster row, no boss bar";
    EXPECT_EQ(w.Monsters()[0]->Position(), TSVector::zero);
}

// What the waves freed before a sweep left in the manager's pools comes to the next wave that
// lacks it: eggs take M − F (the feather count decides), feathers and extra feathers in turn, in
// 32-bit arithmetic. As many drops as monsters: each carries one, without a draw.
TEST(WaveRefresh, LeftoverPoolsGoToTheNextWave) {
    struct Pools {
        uint32_t eggs, feathers;
        int32_t extras;
        bool operator==(const Pools&) const = default;
    };
    struct Case {
        const char* name;
        uint32_t monsters;
        int32_t eggs, feathers;
        Pools before, after;
        std::vector<std::vector<int32_t>> items;  // click items per monster, in spawn order
    };
    constexpr int32_t egg = WaveBattle::kEgg, feather = WaveBattle::kFeather, extra = WaveBattle::kExtraFeather;
    const Case cases[] = {
        {"all the eggs fit", 2, 0, 0, {2, 0, 0}, {0, 0, 0}, {{egg}, {egg}}},
        {"eggs: M - F taken", 3, 0, 1, {5, 0, 0}, {3, 0, 0}, {{egg}, {egg}, {feather}}},
        {"all the feathers fit", 3, 0, 1, {0, 2, 0}, {0, 0, 0}, {{feather}, {feather}, {feather}}},
        {"feathers: M - S taken", 2, 0, 0, {0, 5, 0}, {0, 3, 0}, {{feather}, {feather}}},
        {"extra feathers: M - S taken", 2, 0, 0, {0, 0, 3}, {0, 0, 1}, {{extra}, {extra}}},
        {"more feathers than monsters wrap the eggs", 2, 0, 3, {5, 0, 0}, {6, 0, 0}, {{egg}, {egg}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveBattle w;
        LevelWaveConfig& wave = w.Wave(1, FP::Zero);
        wave.MonsterNum = c.monsters;
        wave.SingleNum = static_cast<int32_t>(c.monsters);
        wave.DropEggNum = c.eggs;
        wave.DropFeatherNum = c.feathers;
        ASSERT_TRUE(w.Start());
        LevelMonsterMgr& mgr = w.Mgr();
        mgr.m_needCompensatoryEggCnt = c.before.eggs;
        mgr.m_needCompensatoryFeatherCnt = c.before.feathers;
        mgr.m_needCompensatoryExtraFeatherCnt = c.before.extras;
        const uint64_t draws = w.b.context->random.DrawCount();
        w.b.Step();
        EXPECT_EQ(w.b.context->random.DrawCount(), draws);
        EXPECT_EQ((Pools{mgr.m_needCompensatoryEggCnt, mgr.m_needCompensatoryFeatherCnt, mgr.m_needCompensatoryExtraFeatherCnt}),
                  c.after);
        std::vector<std::vector<int32_t>> items;
        for (ActorEntity* m : w.Monsters()) {
            const auto& list = m->CreateData->m_monsterParam->m_dropClickItemID;
            items.push_back(list ? *list : std::vector<int32_t>{});
        }
        EXPECT_EQ(items, c.items);
    }
}

// Eggshells no monster took are laid within 1 of the centre at every Stop, and their count stays: once
// the last monster is out, and when the wave ends both the end and the refresh's return to the pool
// stop it again.
TEST(WaveRefresh, LeftoverEggshellsAreLaidAtEveryStop) {
    WaveBattle w;
    BattleDropItemCfg& shell = w.b.tables.Add<BattleDropItemCfg>();
    shell.ItemId = WaveBattle::kEgg;
    shell.FuncType = 3;
    LevelWaveConfig& wave = w.Wave(1, FP::Zero);
    wave.EndType = 2;  // ends when its monster has died
    wave.DropEggNum = 3;
    ASSERT_TRUE(w.Start());
    const auto& shells = w.b.Player().m_dropItemMgr->ClickItemList();
    const auto nearTheCentre = [&] {
        return std::count_if(shells.begin(), shells.end(),
                             [](const auto& s) { return s->FromActorPos.magnitude() <= FP::One + FP::EN2; });
    };
    w.b.Step(10);
    ASSERT_EQ(w.Monsters().size(), 1u);
    ActorEntity* monster = w.Monsters()[0];
    EXPECT_EQ(*monster->CreateData->m_monsterParam->m_dropClickItemID, (std::vector<int32_t>{WaveBattle::kEgg}));
    EXPECT_EQ(shells.size(), 2u) << "the last monster is out";
    EXPECT_EQ(nearTheCentre(), 2);
    monster->TriggerDie();
    w.b.Step(10);
    EXPECT_EQ(shells.size(), 7u) << "the monster's own, then the wave ended";
    EXPECT_EQ(nearTheCentre(), 6);
}

// Every refresh leaves the registry's death notification when it goes back to its pool.
TEST(WaveRefresh, LeavesTheDeathNotificationWhenFreed) {
    WaveBattle w;
    for (uint32_t id = 1; id <= 5; ++id) w.Wave(id, FP(static_cast<int32_t>(id - 1)) / FP(10));
    ASSERT_TRUE(w.Start());
    const size_t listeners = w.b.context->actorMgr->OnActorDieAction.size();
    w.b.Step(30);
    ASSERT_EQ(w.Monsters().size(), 5u);
    EXPECT_TRUE(w.Mgr().LevelWaves().empty());
    EXPECT_EQ(w.b.context->actorMgr->OnActorDieAction.size(), listeners);
}

// Broken data: a wave started by its own monster's attached skill. Each of its monsters restarts it
// while it spawns; the stopped refresh spawns no more and the battle goes on.
TEST(WaveRefresh, WaveRestartedByItsOwnSpawnStopsSpawning) {
    WaveBattle w;
    constexpr uint32_t kAttached = 12002;  // a sample attached skill
    MonsterCfg& self = w.Monster(2002, 0);
    self.AttachSkill = kAttached;
    LevelWaveConfig& wave = w.Wave(1, FP::Zero);
    wave.MonsterID = 2002;
    wave.TriggerType = static_cast<uint8_t>(WaveEventFuncType::WAVE_MONSTER_PLAY_SKILL);
    wave.TriggerParams[0] = 2002;
    wave.TriggerParams[1] = static_cast<int32_t>(kAttached);
    wave.MonsterNum = 3;
    wave.SingleNum = 3;
    testing::LogWatch log;
    ASSERT_TRUE(w.Start());
    w.b.configSet->SkillDisp().UpdateSkillDispDataFromEditor(12102, std::make_shared<SkillDispData>());
    w.b.Step();
    ASSERT_NE(w.Spawn(2002), nullptr);  // its cast starts the wave
    w.b.Step();
    EXPECT_EQ(w.Monsters().size(), 2u);
    EXPECT_TRUE(log.Contains("level wave 1: a monster it spawns restarts it"));
    w.b.Step(3);
    EXPECT_EQ(w.Monsters().size(), 5u) << "one more each step, never more than one";
}

}  // namespace
}  // namespace BattleCore
