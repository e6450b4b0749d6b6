/*
 * Drives a battle started for the skill editor through its logic's editor calls and checks what
 * they leave in the world. The fixture fills the config tables and start parameters in its
 * constructor; Start then runs the battle and installs the actor factory, and after that Logic
 * gives the object under test. Tests create heroes and monsters through that logic, switch their
 * AI or skill control, and read the results from components, positions and the skill caster.
 * Parameters and tables therefore have to be changed before Start, actors created after it.
 */
#include <gtest/gtest.h>

#include "battle/level/BattleSkillEditorLogic.h"
#include "battle/monster/AIBaseTask.h"
#include "battle/player/HeroSkillPreviewCtrl.h"
#include "battle/player/UnitTestUtil.h"
#include "battle/skill/SkillCaster.h"

namespace BattleCore {
namespace {

using testing::UnitBattle;

// The units' battle as the skill editor starts it: hero 1001 whose grade starts at star 3, and
// real monsters from the sample tables.
struct EditorBattle {
    // Each fixture fills its own tables, so a test can change parameters or rows without touching
    // another test.
    EditorBattle() {
        b.param.m_levelLogicType = 99;
        b.param.SkillEditorParam = SkillEditorRunParam{11001, true};
        b.tables.Hero(1001, 1);
        HeroGradingConfig& grade = b.tables.Add<HeroGradingConfig>();
        grade.Grading = 3;
        grade.InitStar = 3;
        // Only stars 1, 3 and 4 get rows, each for both second arguments, 1 and 2. A test that
        // creates the hero at another star has to add its row here.
        for (uint32_t star : {1u, 3u, 4u}) {
            b.tables.Compose(1001, 1, 5001).StarLevel = star;
            b.tables.Compose(1001, 2, 5001).StarLevel = star;
        }
        b.PlayerParam().heroBaseData = {testing::LineUpHero(1001)};
    }
    // Returns false without touching the actor manager when the battle refuses to start, which is
    // what the test without editor parameters relies on.
    bool Start() {
        if (!b.Start()) return false;
        // Heroes become real HeroEntity objects, which the tests reach by dynamic_cast; every
        // other actor type becomes a MonsterEntity.
        b.context->actorMgr->SetActorFactory([](BattleContext& ctx, const ActorEntityCreateData& d) -> std::unique_ptr<ActorEntity> {
            if (d.m_actorType == ActorEntityType::eHero) return std::make_unique<HeroEntity>(ctx);
            return std::make_unique<MonsterEntity>(ctx);
        });
        return true;
    }
    // Dereferences the pointer it gets, so it may be called only after Start has returned true.
    BattleSkillEditorLogic& Logic() { return *b.battle->EditorGetLogic(); }

    UnitBattle b;
};

TEST(SkillEditorLogic, StartsOnlyWithTheEditorsParametersAndBringsNoWave) {
    EditorBattle without;
    // With the optional parameter empty the start has to fail and leave no logic behind in the
    // context.
    without.b.param.SkillEditorParam.reset();
    EXPECT_FALSE(without.Start());
    EXPECT_EQ(without.b.context->logic, nullptr);

    EditorBattle e;
    ASSERT_TRUE(e.Start());
    BattleSkillEditorLogic& logic = e.Logic();
    EXPECT_TRUE(e.b.context->IsSkillEditor);
    EXPECT_EQ(logic.LogicType(), BattleLevelLogicType::BaseType);
    EXPECT_EQ(logic.CurBattleType(), 99);
    EXPECT_EQ(logic.m_param.skillDispId, 11001);
    EXPECT_TRUE(logic.m_param.m_heroOrMonster);
    EXPECT_EQ(logic.LevelMapWidth, FP(6));
    // A recognisable position goes in, so that the check after the call shows that a false result
    // also leaves the argument untouched.
    TSVector born(1, 2, 3);
    EXPECT_FALSE(logic.GetBornPosition(ActorEntitySide::SideAtk, born));
    EXPECT_EQ(born, TSVector(1, 2, 3));
    // The level has waves from its first second, but picking a hero starts none of them.
    e.b.Heroes().OnSelectHero(1001);
    // Gives a wave started by the pick many steps in which to appear before the list is checked.
    e.b.Step(90);
    EXPECT_TRUE(logic.GetCurLevelMonsterMgr()->LevelWaves().empty());
    EXPECT_FALSE(e.b.context->IsBattleFinish);
}

TEST(SkillEditorLogic, CreatesHeroesOnTheGridAtLeastAtTheirGradesStar) {
    EditorBattle e;
    ASSERT_TRUE(e.Start());
    struct Case {
        uint32_t starLv;
        uint32_t star;
    };
    // The result is the larger of the requested star and the grade's InitStar of 3: a request for
    // 1 is raised to 3, 3 stays 3, and 4 is kept.
    for (Case c : {Case{1, 3}, Case{3, 3}, Case{4, 4}}) {
        ActorEntity* hero = e.Logic().EditorCreateHero(ActorEntitySide::SideAtk, 1001, 1, 2, c.starLv, 2);
        ASSERT_NE(hero, nullptr) << c.starLv;
        EXPECT_EQ(dynamic_cast<HeroEntity*>(hero)->HeroStar, c.star);
        // The last argument of the create call is the grid index, so index 2 must give the world
        // position of cell 2.
        EXPECT_EQ(hero->Position(), e.Logic().GetMapInfo()->GridIdxToWorldPos(2));
        EXPECT_EQ(hero->OwnPlayer, &e.b.Player());
        EXPECT_NE(hero->GetCmpt<AICmpt>(), nullptr);
    }
    // No player on the defending side, no such hero.
    EXPECT_EQ(e.Logic().EditorCreateHero(ActorEntitySide::SideDef, 1001, 1, 1, 1, 0), nullptr);
    EXPECT_EQ(e.Logic().EditorCreateHero(ActorEntitySide::SideAtk, 4242, 1, 1, 1, 0), nullptr);
}

TEST(SkillEditorLogic, MonsterAiIsSwitchedOnAndOff) {
    EditorBattle e;
    ASSERT_TRUE(e.Start());
    BattleSkillEditorLogic& logic = e.Logic();
    ActorEntity* monster = logic.EditorCreateMonster(ActorEntitySide::SideDef, 2011, TSVector(1, 0, 5), false);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->Position(), TSVector(1, 0, 5));
    // The last argument was false, so the monster starts without AI and the switch below begins
    // from a known state.
    EXPECT_EQ(monster->GetCmpt<AICmpt>(), nullptr);
    logic.EditorAddAICmpt(monster, true);
    AICmpt* ai = monster->GetCmpt<AICmpt>();
    ASSERT_NE(ai, nullptr);
    // The count is compared as well as the pointer, because a second AICmpt added behind the first
    // could leave GetCmpt returning the same one.
    const size_t components = monster->Components().size();
    logic.EditorAddAICmpt(monster, true);
    EXPECT_EQ(monster->GetCmpt<AICmpt>(), ai);
    EXPECT_EQ(monster->Components().size(), components);
    logic.EditorAddAICmpt(monster, false);
    EXPECT_EQ(monster->GetCmpt<AICmpt>(), nullptr);
    // Only an editor battle lets the editor switch AI.
    e.b.context->IsSkillEditor = false;
    logic.EditorAddAICmpt(monster, true);
    EXPECT_EQ(monster->GetCmpt<AICmpt>(), nullptr);
    // The flag goes back on before the battle steps again, so the rest of the test runs as an
    // editor battle.
    e.b.context->IsSkillEditor = true;
    // Lets the battle run a few steps with the monster whose AI was removed, so a leftover use of
    // that component would show here.
    e.b.Step(5);

    EXPECT_NE(logic.EditorCreateMonster(ActorEntitySide::SideDef, 2011, TSVector(0, 0, 6), true)->GetCmpt<AICmpt>(), nullptr);
    // No monster 4242 is expected in the tables, and the call answers with null instead of a
    // half-built actor.
    EXPECT_EQ(logic.EditorCreateMonster(ActorEntitySide::SideDef, 4242, TSVector(0, 0, 6), true), nullptr);
}

TEST(SkillEditorLogic, FindsTheFirstHeroWhateverTheSlotAndMovesIt) {
    EditorBattle e;
    ASSERT_TRUE(e.Start());
    BattleSkillEditorLogic& logic = e.Logic();
    // Before any pick there is no hero to find, and the search gives null.
    EXPECT_EQ(logic.EditorFindHeroEntity(0), nullptr);
    e.b.Heroes().OnSelectHero(1001);
    ActorEntity* hero = e.b.Heroes().GetHeroList().at(0);
    // With one hero on the field, slots 0, 1, 4 and 9 all lead to it, so the argument does not
    // select.
    for (int32_t pos : {0, 1, 4, 9}) EXPECT_EQ(logic.EditorFindHeroEntity(pos), hero) << pos;
    logic.EditorSetHeroPos(hero, 3);
    EXPECT_EQ(hero->Position(), logic.GetMapInfo()->GridIdxToWorldPos(3));
}

TEST(SkillEditorLogic, SkillControlTakesThePreviewsCasts) {
    EditorBattle e;
    ASSERT_TRUE(e.Start());
    ActorEntity* hero = e.Logic().EditorCreateHero(ActorEntitySide::SideAtk, 1001, 1, 1, 1, 0);
    ASSERT_NE(hero, nullptr);
    e.Logic().EditorAddSkillCtrl(hero, true);
    // Adding the control also puts the hero into the Appear state, before any step has run.
    EXPECT_EQ(hero->CurrState(), ActorStateID::Appear);
    auto* ctrl = hero->GetCmpt<HeroSkillPreviewCtrl>();
    ASSERT_NE(ctrl, nullptr);
    // The cast is only stored as a command here; the next step takes it and sets the stored id
    // back to 0.
    ctrl->DoSkill(5001, 5001);
    EXPECT_EQ(ctrl->m_CmdSkill.m_uiCmdSkillId, 5001u);
    e.b.Step();
    EXPECT_EQ(ctrl->m_CmdSkill.m_uiCmdSkillId, 0u) << "handed to the caster";
}

// Counts the casts a skill caster starts on its actor.
class CastRecorder : public ActorEntityCmpt {
public:
    void Awake() override { AddEventListener(ActorEntityEventType::ActorStateEvent, &CastRecorder::OnStateEvent); }
    // The comparison adds 1 for a cast and 0 for any other state event.
    void OnStateEvent(ActorStateEvent e, const void*) { casts += e == ActorStateEvent::Actor_Skill_Cast; }
    int casts = 0;
};

// Without the control the editor plays the hero's main skill at once, unless it is cooling down.
TEST(SkillEditorLogic, LearningAllPlaysTheMainSkillOnlyOutOfItsCooldown) {
    EditorBattle e;
    ASSERT_TRUE(e.Start());
    auto* hero = dynamic_cast<HeroEntity*>(e.Logic().EditorCreateHero(ActorEntitySide::SideAtk, 1001, 1, 1, 1, 0));
    ASSERT_NE(hero, nullptr);
    // Has to be added before the skill control calls, since a cast started earlier would not be
    // counted.
    auto* recorder = hero->AddCmpt<CastRecorder>();
    SkillCaster& caster = *hero->GetSkillCaster();
    const uint32_t skill = hero->HeroComposeCfg()->MainSkill;
    ASSERT_NE(skill, 0u);
    // The hero must not be playing a skill already, or the cast counts below would say nothing
    // about the cooldown.
    ASSERT_EQ(caster.CurrPlayData(), nullptr);
    // Puts the main skill on a cooldown of 10 from the current battle time; no step runs
    // afterwards, so it cannot run out during the test.
    caster.m_skillCDMap[skill] = SkillCDInfo{e.b.context->time, FP(10)};
    ASSERT_FALSE(caster.CanPlaySkill(skill));
    e.Logic().EditorAddSkillCtrl(hero, false);
    EXPECT_EQ(recorder->casts, 0) << "cooling down";
    // The refused skill is not queued either, so it cannot start later by itself.
    EXPECT_TRUE(caster.WaitingRequests().empty());
    caster.m_skillCDMap.erase(skill);
    e.Logic().EditorAddSkillCtrl(hero, false);
    // The count is 1 straight after the call, with no step in between: the cast starts inside
    // EditorAddSkillCtrl.
    EXPECT_EQ(recorder->casts, 1);
}

}  // namespace
}  // namespace BattleCore
