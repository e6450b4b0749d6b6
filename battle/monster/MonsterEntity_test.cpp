/*
 * Spawns monsters in small real battles and checks what their config row, the level and the spawn
 * parameters turn into. A test fills the tables first, starts the battle, then spawns through
 * WaveBattle, because much of what is checked is settled while the monster is created and enters
 * the map. Later state, such as a summoner's death, is set by hand and then carried on by stepping
 * the battle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/buff/BuffManger.h"
#include "battle/level/WaveTestUtil.h"
#include "battle/monster/AIBaseTask.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/monster/MonsterEntity.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/GamePlaySkillCtrl.h"
#include "battle/skill/SkillCaster.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

// Each row runs in a battle of its own, so the level row and the monster of one case cannot reach
// the next. The monster's own config values are 100 HP and 10 attack, as the first row with all
// rates at zero shows.
TEST(MonsterEntity, AttributesFromTheConfigTheLevelAndTheSpawn) {
    struct Case {
        FP levelHp, levelAtk;  // the level's add rates
        FP hpAdd, atkAdd, inheritHp, inheritAtk;
        int32_t maxHp, atk;
    };
    // The second row traced: HP is 100 * 1.5 = 150 from the level, then 150 * 1.5 = 225 from the
    // spawn. Attack is 10 * 0.75 = 7.5, floored to 7, then doubled to 14; with a single floor at
    // the end it would be 15. In the third row the level gives -100, which is raised to 1, and the
    // spawn rate of -1 makes that 0.
    const Case cases[] = {
        {FP::Zero, FP::Zero, FP::Zero, FP::Zero, FP::Zero, FP::Zero, 100, 10},
        // Level rates, then the spawn's on top; floors throughout.
        {FP::Half, FP(-1) / FP(4), FP::Half, FP::One, FP::Zero, FP::Zero, 225, 14},
        // The level keeps at least 1 HP; a spawn rate of -1 can still bring it to 0.
        {FP(-2), FP::Zero, FP(-1), FP::Zero, FP::Zero, FP::Zero, 0, 10},
        // Inherited values above 0 replace the formula; exactly 0 keeps it.
        {FP::Zero, FP::Zero, FP::One, FP::One, FP(777), FP::Zero, 777, 20},
    };
    for (const Case& c : cases) {
        WaveBattle w;
        LevelBaseConfig& level = w.b.tables.Add<LevelBaseConfig>();
        level.LevelID = 10101;
        level.ChapterID = 101;
        level.HpAddRate = c.levelHp;
        level.AttackAddRate = c.levelAtk;
        ASSERT_TRUE(w.b.Start());
        // The spawn takes the rates in the order HP, attack, then the inherited HP and attack, the
        // same order as the fields of Case.
        MonsterEntity* m = w.Spawn(2001, c.hpAdd, c.atkAdd, c.inheritHp, c.inheritAtk);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ActorData_().BaseData().MaxHP, c.maxHp);
        EXPECT_EQ(m->ActorData_().BaseData().Atk, c.atk);
    }
}

// Two monsters are set against each other: type 1 with knock-back forbidden and type 0 with it
// allowed.
TEST(MonsterEntity, ConfigQueriesAndStartingBuffs) {
    WaveBattle w;
    MonsterCfg& cfg = w.Monster(2005, 1);
    cfg.CanBeBackoff = 1;
    // The empty first slot is deliberate: with no skill playing, the current skill id is 0 and
    // matches this slot, so the index asked for below is 0 and not -1.
    cfg.Skills[0] = 0;
    cfg.Skills[1] = 12001;
    // The buff sits behind an empty entry: a 0 here is skipped and does not end the list, unlike a
    // first default attribute of type 0.
    cfg.AttachBuffs = {0, 102, 0, 0};
    cfg.AIID = 4001;
    // A first default attribute of type 0 leaves the later ones unread.
    cfg.DefaultAttr[1].DataType = 3;
    cfg.DefaultAttr[1].AddType = 1;
    // If reading went on past the empty first attribute, this 50 would have to show up somewhere;
    // the test expects Armor to stay 0.
    cfg.DefaultAttr[1].Value = FP(50);
    cfg.HpCount = 3;
    w.Monster(2001, 0).CanBeBackoff = 0;
    ASSERT_TRUE(w.b.Start());
    // Granted before the spawns, so the elite of type 1 is created with this skill in its type's
    // list and must survive an id that has no row.
    w.Mgr().AddGlobalSkillToSpecMonster(1, 7777);  // no library row: granted but does nothing
    MonsterEntity* elite = w.Spawn(2005, FP::Zero, FP::Zero);
    MonsterEntity* normal = w.Spawn(2001, FP::Zero, FP::Zero);
    ASSERT_NE(elite, nullptr);
    ASSERT_NE(normal, nullptr);
    EXPECT_FALSE(elite->CanBeBackOff());
    EXPECT_TRUE(normal->CanBeBackOff());
    EXPECT_FALSE(elite->IsNormalMonster());
    EXPECT_FALSE(elite->IsBoss());
    EXPECT_TRUE(normal->IsNormalMonster());
    // The buff functions see the config's type through their own interface.
    const IBuffMonsterInfo* eliteInfo = elite;
    EXPECT_EQ(eliteInfo->BuffMonsterType(), 1);
    EXPECT_EQ(static_cast<const IBuffMonsterInfo*>(normal)->BuffMonsterType(), 0);
    EXPECT_EQ(elite->GetSkillByIdx(1), 12001u);
    // An index past the last slot gives 0, the same answer as an empty slot, so callers cannot
    // tell the two apart.
    EXPECT_EQ(elite->GetSkillByIdx(10), 0u);
    EXPECT_EQ(elite->GetCurPlaySkillIndex(), 0) << "nothing plays: the first empty slot matches";
    EXPECT_EQ(elite->GetAITaskID(), 4001u);
    EXPECT_TRUE(elite->BuffMgr->CheckHasBuffID(102));
    EXPECT_EQ(elite->ActorData_().AttrData().Armor, 0);
    EXPECT_EQ(elite->ActorData_().AttrData().HpCount, 3);
    EXPECT_EQ(elite->GetTypeId(), 2);
    ASSERT_NE(w.Mgr().GlobalSkillsOf(1), nullptr);
    EXPECT_EQ(*w.Mgr().GlobalSkillsOf(1), (std::vector<uint32_t>{7777}));

    // A missing config row makes the creation fail, and the caller gets null rather than a
    // half-built monster.
    EXPECT_EQ(w.Spawn(4040, FP::Zero, FP::Zero), nullptr) << "no config, no monster";
}

// The kinds in the player's buff data are not the config's type values: kind 1 reaches the normal
// monster, whose type is 0, and kind 2 reaches the boss.
TEST(MonsterEntity, BirthAddsTheGamePlaySkillMonsterBuffsByKind) {
    WaveBattle w;
    w.Monster(2001, 0);
    w.Monster(2009, static_cast<uint8_t>(MonsterType::Boss));
    ASSERT_TRUE(w.b.Start());
    GamePlaySkillCtrl& gp = *w.b.Player().GPSkillCtrl;
    // Set after Start, when the player exists, and before the spawns, because the buffs are handed
    // out at birth.
    gp.m_MonsterAddBuffData = {MonsterAddBuffData{1, 102}, MonsterAddBuffData{2, 101}};
    MonsterEntity* normal = w.Spawn(2001, FP::Zero, FP::Zero);
    MonsterEntity* boss = w.Spawn(2009, FP::Zero, FP::Zero);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(normal->BuffMgr->CheckHasBuffID(102));
    EXPECT_FALSE(normal->BuffMgr->CheckHasBuffID(101));
    EXPECT_TRUE(boss->BuffMgr->CheckHasBuffID(101));
    EXPECT_FALSE(boss->BuffMgr->CheckHasBuffID(102));
}

// The boss has 1000 HP in its row. The level's rate of 0.5 makes 1500, and any use of the ratio of
// one half would move the result away from that.
TEST(MonsterEntity, WorldBossScaling) {
    WaveBattle w;
    w.Monster(2003, 2).MaxHp = 1000;
    ASSERT_TRUE(w.b.Start());
    BattleContext& context = *w.b.context;
    // The ratio applies only in a world-boss level; elsewhere the boss keeps its HP.
    context.worldbossHpRatio = FP::Half;
    MonsterEntity* boss = w.Spawn(2003, FP::Zero, FP::Zero);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->ActorData_().BaseData().MaxHP, 1500) << "the sample level's HP rate of 0.5 only";
    // The level's damage reduction comes as a modifier layer of its own.
    const auto& layers = boss->ActorData_().ImpactList();
    EXPECT_TRUE(std::any_of(layers.begin(), layers.end(), [](const ActorAttrImpactMgr* l) { return l->Name() == "Monster LevelAdd Attr"; }));
    // The attributes are recomputed first, so that the value read next includes the level's layer.
    boss->ActorData_().RefreshAttr();
    // 0.05 * 2^32 is 214748364.8, so rounding to nearest gives 214748365 where truncation would
    // give 214748364.
    EXPECT_EQ(boss->ActorData_().AttrData().DamageReduce, FP::FromRaw(214748365));  // 0.05, rounded to nearest
}

TEST(MonsterEntity, DiesWithItsSummoner) {
    WaveBattle w;
    ASSERT_TRUE(w.b.Start());
    MonsterEntity* summoner = w.Spawn(2001);
    MonsterEntity* minion = w.Spawn(2001, FP::Zero, FP::Zero, FP::Zero, FP::Zero, TSVector(1, 0, 5), summoner);
    ASSERT_NE(minion, nullptr);
    // The tie is a flag on the minion, set here after the spawn; having a summoner is a separate
    // matter.
    minion->IsDieBySummoner = true;
    w.b.Step(4);
    EXPECT_FALSE(minion->IsDied());
    // The death is staged by hand: it is reported to the actor manager, and the state is set so
    // that the summoner also reads as dead when the minion is updated.
    w.b.context->actorMgr->OnActorDied(summoner);
    summoner->m_currState = ActorStateID::Die;
    w.b.Step(4);  // monsters may be updated only every few frames
    EXPECT_EQ(minion->GetCmpt<ActorReliveCmpt>(), nullptr) << "it cannot come back";
    EXPECT_TRUE(minion->IsDestroyed) << "reported dead, and gone with nothing to relive it";
    EXPECT_TRUE(w.Monsters().empty());
}


// Movement and skill caster always; AI only with an AI id, and in a skill-editor battle only for a
// summoned monster; the stage component only for a monster with stages.
TEST(MonsterEntity, ComponentsOnEnteringTheMap) {
    WaveBattle w;
    w.Monster(2031, 0).AIID = 1;
    MonsterCfg& staged = w.Monster(2032, 2);
    staged.AIID = 1;
    staged.IsMoreAnimMonster = 1;
    w.Monster(2033, 0);
    // The root task that AI id 1 of the monsters above refers to.
    AITaskConfig& root = w.b.tables.Add<AITaskConfig>();
    root.ID = 1;
    root.Type = static_cast<uint32_t>(AITaskType::WaitType);
    ASSERT_TRUE(w.b.Start());
    struct Expect {
        MonsterEntity* monster;
        bool ai, stages;
    };
    MonsterEntity* plain = w.Spawn(2031);
    MonsterEntity* withStages = w.Spawn(2032);
    MonsterEntity* noAi = w.Spawn(2033);
    // The editor flag is raised only around the next two spawns, since the components are chosen
    // on entering the map. The three monsters spawned before it keep the set of a normal battle.
    w.b.context->IsSkillEditor = true;
    MonsterEntity* editorOwn = w.Spawn(2031);
    // Same config row as editorOwn, but with a summoner: that alone makes the difference between
    // having AI and having none.
    MonsterEntity* editorSummoned = w.Spawn(2031, FP::Zero, FP::Zero, FP::Zero, FP::Zero, TSVector(0, 0, 5), plain);
    w.b.context->IsSkillEditor = false;
    const Expect cases[] = {
        {plain, true, false}, {withStages, true, true}, {noAi, false, false}, {editorOwn, false, false}, {editorSummoned, true, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Expect& c = cases[i];
        ASSERT_NE(c.monster, nullptr) << i;
        EXPECT_NE(c.monster->MoveCmpt, nullptr) << i;
        // The direct pointer and the component lookup must lead to the same object, or callers of
        // the two would drive different movers.
        EXPECT_EQ(c.monster->GetCmpt<ActorMoveCmpt>(), c.monster->MoveCmpt) << i;
        EXPECT_NE(c.monster->GetSkillCaster(), nullptr) << i;
        EXPECT_EQ(c.monster->GetCmpt<AICmpt>() != nullptr, c.ai) << i;
        EXPECT_EQ(c.monster->GetCmpt<MonsterMoreAnimStateCmpt>() != nullptr, c.stages) << i;
    }
    EXPECT_TRUE(editorSummoned->IsNpc);
}

}  // namespace
}  // namespace BattleCore
