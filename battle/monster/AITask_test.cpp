/*
 * Runs the monster AI inside a real test battle whose config rows the tests write themselves.
 * AIBattle starts the battle with one monster and its root task; further trees come from Build and
 * are driven by hand through Enter, OnUpdate and Exit, because the component updates its root
 * alone. Results are read from the AI's custom properties, the movement path, the skills cast, the
 * random draw count, the drawn areas and the log. Rows have to be written before Start, and heroes
 * placed after it.
 */
#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/level/WaveTestUtil.h"
#include "battle/monster/AITasks.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using testing::WaveBattle;

// AI task rows written by the test; a monster 2021 whose root task is `root`.
struct AIBattle {
    // Children or parameters beyond the row's fixed arrays are dropped, and unused places keep the
    // row's defaults. The conditions are not touched, so the tests rely on a default row passing
    // both of them.
    AITaskConfig& Task(uint32_t id, AITaskType type, std::vector<uint32_t> children = {}, std::vector<FP> params = {}) {
        AITaskConfig& t = w.b.tables.Add<AITaskConfig>();
        t.ID = id;
        t.Type = static_cast<uint32_t>(type);
        for (size_t i = 0; i < children.size() && i < t.SubAIList.size(); ++i) t.SubAIList[i] = children[i];
        for (size_t i = 0; i < params.size() && i < t.Param.size(); ++i) t.Param[i] = params[i];
        return t;
    }
    // A probe: when entered, the task writes `value` into custom property `index`, so a test can
    // tell from the properties which tasks ran.
    AITaskConfig& SetProp(uint32_t id, int32_t index, int32_t value) {
        return Task(id, AITaskType::SettingCustomProperty, {}, {FP(index), FP(value)});
    }
    // The row of monster 2021, made once; a test may fill it before `Start`.
    MonsterCfg& Cfg() {
        if (!m_cfg) m_cfg = &w.Monster(2021, 0);
        return *m_cfg;
    }
    // The root id has to be in the row before the battle starts and the monster spawns, since the
    // component reads it when it is added. False means no battle, no monster or no AI component;
    // tests assert on it because they use `monster` and `ai` unchecked afterwards.
    bool Start(uint32_t root) {
        Cfg().AIID = root;
        if (!w.b.Start()) return false;
        monster = w.Spawn(2021);
        ai = monster ? monster->GetCmpt<AICmpt>() : nullptr;
        return ai != nullptr;
    }
    // The new tree shares the monster and its component with the root, and so also the custom
    // properties and the task counter. Nothing updates it by itself: a test calls Enter and
    // OnUpdate on it. It needs `Start` first, which sets `monster` and `ai`.
    AIBaseTask* Build(uint32_t id) {
        return AIBaseTask::CreateAIProcesser(w.b.context->Config<MonsterConfigMgr>().GetAITaskConfig(id), monster, ai);
    }
    // One hero of profession 1 in the line-up, placed by `PlaceHero` once the battle runs.
    void LineUpOneHero() {
        w.b.tables.Hero(1, 1, 999);
        w.b.tables.Compose(1, 1, 0);
        w.b.PlayerParam().heroBaseData = {testing::LineUpHero(1)};
    }
    HeroEntity* PlaceHero() {
        w.b.Heroes().OnSelectHero(1);
        return w.b.Heroes().CaptainHero();
    }
    // Active skills of 0.2 s: their rows before `Start`, their trees after it.
    void CastableSkills(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) {
            SkillBaseConfg& s = w.b.tables.Add<SkillBaseConfg>();
            s.SkillID = id;
            s.SkillType = static_cast<uint8_t>(SkillType::ACTIVE_SKILL);
            // The display id equals the skill id, which is how the tree that SkillTrees registers
            // under the same number is found.
            s.SkillDispID = id;
        }
    }
    void SkillTrees(std::initializer_list<uint32_t> ids) {
        for (uint32_t id : ids) {
            SkillDispData tree;
            tree.m_allElemAnimation.emplace();
            tree.m_allElemAnimation->push_back(testing::MainAnim(testing::Tenths(2)));
            w.b.configSet->SkillDisp().UpdateSkillDispDataFromEditor(static_cast<int32_t>(id),
                                                                     std::make_shared<const SkillDispData>(std::move(tree)));
        }
    }
    // Calls the AI component alone, so battle time, movement and skills stand still; tests that
    // need those to advance use `w.b.Step`.
    void Update(int n = 1) {
        for (int i = 0; i < n; ++i) ai->FixedUpdate(w.b.context->deltaTime);
    }

    WaveBattle w;
    MonsterEntity* monster = nullptr;
    AICmpt* ai = nullptr;
    MonsterCfg* m_cfg = nullptr;
};

// The guards show their areas only for skill-editor actors, through the battle driver.
TEST(AIGuard, EditorDrawsTheAreas) {
    AIBattle a;
    a.Task(1, AITaskType::SequeneceType, {2, 3});
    // A circle is given as x offset, z offset and radius; the rectangle below as x offset, z
    // offset, width and depth. Both offsets count from the monster's position.
    a.Task(2, AITaskType::GuardCircleType, {}, {FP(1), FP(2), FP(3)});
    a.Task(3, AITaskType::GuardRectType, {}, {FP::Zero, FP(-1), FP(4), FP(5)});
    ASSERT_TRUE(a.Start(1));
    std::vector<testing::FakeBattleDriver::Gizmo>& drawn = a.w.b.driver.gizmos;
    // This call must draw nothing, so the list needs no clearing before the second call, which
    // adds exactly two areas in the order of the root's children.
    a.ai->OnDrawGizmos();
    EXPECT_TRUE(drawn.empty()) << "not an editor actor";
    a.monster->IsSkillEditorActor = true;
    a.ai->OnDrawGizmos();
    ASSERT_EQ(drawn.size(), 2u);
    const TSVector at = a.monster->Position();
    EXPECT_FALSE(drawn[0].cube);
    EXPECT_EQ(drawn[0].center, at + TSVector(FP(1), FP::Zero, FP(2)));
    EXPECT_EQ(drawn[0].size.x, FP(3));
    EXPECT_TRUE(drawn[1].cube);
    EXPECT_EQ(drawn[1].center, at + TSVector(FP::Zero, FP::Zero, FP(-1)));
    // The height of 0.2 is not in the row; only the 4 and the 5 are.
    EXPECT_EQ(drawn[1].size, TSVector(FP(4), FP(2) / FP(10), FP(5)));
}

TEST(AIGuard, ChecksTheAreaAtMostEveryTenthOfASecond) {
    AIBattle a;
    a.LineUpOneHero();
    a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
    // The circle has radius 3 and its centre one unit behind the monster at (0, 0, 5), hence at
    // (0, 0, 4). A hero at z = 2 is inside it, one at z = -20 is 24 away and outside.
    a.Task(2, AITaskType::GuardCircleType, {}, {FP::Zero, FP(-1), FP(3)});
    ASSERT_TRUE(a.Start(1));
    HeroEntity* hero = a.PlaceHero();
    ASSERT_NE(hero, nullptr);
    hero->SetPosition(TSVector(0, 0, 2));  // 2 from the circle's centre (0, 0, 4)
    AIBaseTask* guard = a.Build(2);
    guard->Enter(0);
    EXPECT_FALSE(guard->IsRunningStatus()) << "entering a guard ends it";
    a.w.b.Step();  // a check at time 0 would not count as one
    ASSERT_GT(a.w.b.context->time, FP::Zero);
    // Updated by hand although its status is no longer running: the area check works after the
    // guard has ended its own turn.
    guard->OnUpdate();
    EXPECT_TRUE(a.monster->IsAICanAttackState());
    hero->SetPosition(TSVector(0, 0, -20));
    guard->OnUpdate();
    EXPECT_TRUE(a.monster->IsAICanAttackState()) << "within 0.1 s of the last check nothing is checked";
    // No step has run since the check, so this is also the time of that check. The loop below goes
    // on until more than 0.1 s has passed; at exactly 0.1 s it still steps once more.
    const FP checked = a.w.b.context->time;
    while (a.w.b.context->time - checked <= FP::EN1) a.w.b.Step();
    guard->OnUpdate();
    EXPECT_FALSE(a.monster->IsAICanAttackState());
}

// The monster's guard-change grants reshape its guards' areas when the AI re-plans (the event a
// buff refresh sends): the whole tree reloads, the last matching grant winning.
TEST(AIGuard, GuardChangesReshapeTheAreasWhenTheAIReplans) {
    AIBattle a;
    a.Task(1, AITaskType::SequeneceType, {2, 3});
    a.Task(2, AITaskType::GuardCircleType, {}, {FP(1), FP(2), FP(3)});
    a.Task(3, AITaskType::GuardRectType, {}, {FP::Zero, FP(-1), FP(4), FP(5)});
    ASSERT_TRUE(a.Start(1));
    a.monster->IsSkillEditorActor = true;
    // The first number picks the guard kind, 1 for the circle and 2 for the rectangle; the rest
    // are the new sizes. The circle is granted 7 and then 8, so 8 must win, while the rectangle
    // becomes 6 by 9.
    for (const std::vector<FP>& params : std::vector<std::vector<FP>>{{FP(1), FP(7)}, {FP(2), FP(6), FP(9)}, {FP(1), FP(8)}}) {
        BuffGlobalAttrConfig grant;
        grant.Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::GuardTypeChange);
        grant.Attr.AddType = 1;
        for (size_t i = 0; i < params.size(); ++i) grant.Param[i] = params[i];
        a.monster->ActorData_().GlobalAttrData().AddAttrData(grant);
    }
    std::vector<testing::FakeBattleDriver::Gizmo>& drawn = a.w.b.driver.gizmos;
    a.ai->OnDrawGizmos();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].size.x, FP(3)) << "nothing reloads before the re-plan";
    // The driver keeps adding to its list, so the two areas drawn before the re-plan have to go
    // before the count is checked again.
    drawn.clear();
    // The event reaches AICmpt::OnActorAITaskChanged, which calls ChangeAIData on the root and
    // from there on every task below it.
    ActorEntityEventHelper::SendActorAITaskChange(a.monster);
    a.ai->OnDrawGizmos();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].size.x, FP(8));
    EXPECT_EQ(drawn[1].size, TSVector(FP(6), FP(2) / FP(10), FP(9)));
}

TEST(AITree, BrokenTreesAreCutWithAnError) {
    AIBattle a;
    // 1 lists 2, itself, an unknown type, 3, a missing row and then 4 (never read).
    a.Task(1, AITaskType::SequeneceType, {2, 1, 5, 3, 999, 4});
    a.Task(2, AITaskType::SequeneceType, {1});  // lists its parent
    a.Task(3, AITaskType::WaitType);
    a.Task(4, AITaskType::WaitType);
    a.Task(5, static_cast<AITaskType>(77));
    // 10 to 14: each lists the next one ten times, which would be 100000 tasks.
    for (uint32_t id = 10; id < 15; ++id) a.Task(id, AITaskType::SequeneceType, std::vector<uint32_t>(10, id + 1));
    // The leaf level. Uncut, the tree under 10 would hold 1 + 10 + 100 + 1000 + 10000 + 100000 =
    // 111111 tasks, far above the limit of 10000.
    a.Task(15, AITaskType::WaitType);
    // Made before Start, because the first tree is built, and its errors logged, while the monster
    // spawns.
    testing::LogWatch log;
    ASSERT_TRUE(a.Start(1));
    AIBaseTask* root = a.ai->Root();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_taskList.size(), 2u);
    EXPECT_EQ(root->m_taskList[0]->m_cfg->ID, 2u);
    // Task 2 is kept but has no child: its only entry, 1, is on the path of ancestors while 2 is
    // being built.
    EXPECT_TRUE(root->m_taskList[0]->m_taskList.empty());
    EXPECT_EQ(root->m_taskList[1]->m_cfg->ID, 3u);
    EXPECT_TRUE(log.Contains("lists its ancestor"));

    // Built on the same component as the first tree, so both use one counter. Init tests it before
    // it creates a child, and once the limit is reached the loops of the levels above stop at
    // their next child too.
    AIBaseTask* big = a.Build(10);
    ASSERT_NE(big, nullptr);
    EXPECT_LE(a.ai->m_treeTaskCount, AIBaseTask::kMaxTreeTasks + 1);
    EXPECT_TRUE(log.Contains("the tree passes 10000 tasks"));

    // A second battle, since the first one already has its monster and root. Row 4242 does not
    // exist, so Awake logs the id and returns before it creates a task; the component itself
    // remains on the monster.
    WaveBattle none;
    none.Monster(2022, 0).AIID = 4242;
    ASSERT_TRUE(none.b.Start());
    MonsterEntity* m = none.Spawn(2022);
    ASSERT_NE(m, nullptr) << "a missing AI row leaves the monster without AI";
    EXPECT_EQ(m->GetCmpt<AICmpt>()->Root(), nullptr);
    EXPECT_TRUE(log.Contains("AI:4242"));
}

TEST(AITree, TheRootWaitsWhileTheMonsterAppears) {
    AIBattle a;
    a.Task(1, AITaskType::SequeneceType, {2});
    a.SetProp(2, 0, 5);
    ASSERT_TRUE(a.Start(1));
    ASSERT_TRUE(a.ai->Root()->IsRunningStatus()) << "entered when the component was added";
    // The event alone is sent, with the old state first and the new one second. It sets the
    // component's appear flag, and that flag is what makes FixedUpdate return early.
    a.monster->Event->SendEvent(EventId(ActorEntityEventType::ActorStateChanged), ActorStateID::Idle, ActorStateID::Appear);
    a.Update(3);
    EXPECT_EQ(a.ai->GetProperty(0), FP::Zero) << "no update while appearing";
    a.monster->Event->SendEvent(EventId(ActorEntityEventType::ActorStateChanged), ActorStateID::Appear, ActorStateID::Idle);
    // One update is enough to reach the child, which shows that the three skipped ones were merely
    // held back and the root was still running.
    a.Update();
    EXPECT_EQ(a.ai->GetProperty(0), FP(5));
}

// A task about to start gives a monster without a target the nearest enemy within 1000; a dead
// target that still exists is kept.
TEST(AITree, StartingATaskFindsATarget) {
    AIBattle a;
    a.LineUpOneHero();
    a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
    a.Task(2, AITaskType::WaitType, {}, {FP(100), FP(100)});
    ASSERT_TRUE(a.Start(1));
    HeroEntity* hero = a.PlaceHero();
    ASSERT_NE(hero, nullptr);
    for (int i = 0; i < 600 && hero->CurrState() == ActorStateID::Appear; ++i) a.w.b.Step();
    ASSERT_NE(hero->CurrState(), ActorStateID::Appear) << "an appearing hero is no target";
    AIBaseTask* task = a.Build(2);

    // The monster stands at z = 5, so the hero is 1995 away and outside the search distance of
    // 1000.
    hero->SetPosition(TSVector(0, 0, 2000));
    // The search runs only for an owner without a target. The steps above may already have given
    // it one, so the target is cleared to make Enter search.
    a.monster->SetTarget(nullptr);
    task->Enter(0);
    EXPECT_EQ(a.monster->Target(), nullptr) << "beyond 1000";
    task->Exit();

    hero->SetPosition(TSVector(0, 0, 2));
    task->Enter(0);
    EXPECT_EQ(a.monster->Target(), hero);
    task->Exit();

    ActorEntityEventHelper::SendStateEvent(hero, ActorStateEvent::Actor_Die);
    ASSERT_EQ(hero->CurrState(), ActorStateID::Die);
    ASSERT_FALSE(hero->IsDestroyed);
    // The target is still set from the previous entry and the hero object still exists, so
    // CheckCondition does not search again and being dead makes no difference.
    task->Enter(0);
    EXPECT_EQ(a.monster->Target(), hero) << "dead but not destroyed: kept";
    task->Exit();
}

TEST(AICondition, Checks) {
    AIBattle a;
    a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
    ASSERT_TRUE(a.Start(1));
    a.ai->SetProperty(1, FP(7));
    // Only indexes 0 to 3 exist: this write is dropped, and reads at 4 and -1 give 0 instead of
    // touching memory outside the array.
    a.ai->SetProperty(4, FP(9));
    EXPECT_EQ(a.ai->GetProperty(4), FP::Zero);
    EXPECT_EQ(a.ai->GetProperty(-1), FP::Zero);
    // The parameters mean different things by type. Types 1 and 3 take target selector, attribute
    // or run property, comparison index and value; type 2 takes property index, comparison index
    // and value, and leaves the fourth unused.
    struct Case {
        int32_t type;
        std::array<int32_t, 4> params;
        bool expect;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}, true},
        {2, {1, 1, 7, 0}, true},    // property 1 equals 7
        {2, {1, 0, 7, 0}, false},   // compare index 0 is never true
        {2, {1, 6, 7, 0}, false},   // nor is one past the table
        {2, {1, 4, 6, 0}, true},    // greater than 6
        {1, {1, 55, 1, 0}, true},   // attribute 55 reads 0
        {1, {1, 2, 1, 150}, true},  // own MaxHP: 100 and the level's half
        {1, {3, 2, 1, 150}, false}, // no such target selector
        {1, {2, 2, 1, 150}, false}, // no target
        {3, {1, 1, 1, 150}, true},  // own HP
    };
    for (const Case& c : cases) {
        AIConditionConfig cfg;
        cfg.ConditionType = c.type;
        for (size_t i = 0; i < 4; ++i) cfg.Params[i] = FP(c.params[i]);
        std::unique_ptr<AICondition> condition = AIConditionFactory::Create(c.type);
        ASSERT_NE(condition, nullptr);
        // The condition keeps a pointer and no copy, so `cfg` has to outlive the check; both last
        // for one turn of the loop.
        condition->m_config = &cfg;
        // The context has no target, so a condition that selects the target fails before it
        // compares anything, whatever its other parameters are.
        EXPECT_EQ(condition->Check(AIContext{a.monster, nullptr, a.ai}), c.expect) << c.type << " " << c.params[1];
    }
    // Types 0 to 3 are known, so 4 is the first one outside. In a task the empty slot makes
    // CheckCondition fail.
    EXPECT_EQ(AIConditionFactory::Create(4), nullptr) << "an unknown type leaves the slot empty";
}

TEST(AITasks, SequenceRunsOneChildPerUpdateThenEnds) {
    AIBattle a;
    // Each child writes a different property, so the properties show how far the sequence has
    // come: after one update only property 0 is set, after three updates all of them are.
    a.Task(1, AITaskType::SequeneceType, {2, 3, 4});
    a.SetProp(2, 0, 1);
    a.SetProp(3, 1, 2);
    a.SetProp(4, 2, 3);
    ASSERT_TRUE(a.Start(1));
    AIBaseTask* root = a.ai->Root();
    ASSERT_TRUE(root->IsRunningStatus());
    a.Update();
    EXPECT_EQ(a.ai->GetProperty(0), FP(1));
    EXPECT_EQ(a.ai->GetProperty(1), FP::Zero);
    a.Update(2);
    EXPECT_EQ(a.ai->GetProperty(2), FP(3));
    EXPECT_TRUE(root->IsRunningStatus());
    // The fourth update finds no child left and ends the root, so three children take four
    // updates.
    a.Update();
    EXPECT_FALSE(root->IsRunningStatus()) << "ends in the update after its last child";
}

TEST(AITasks, RandomSelectByRunningSums) {
    AIBattle a;
    a.Task(1, AITaskType::WaitType);
    // The parameters are the children's weights. Weights 0 and 5 give running sums 0 and 5: any
    // draw above 0 passes the first sum and falls to the second child.
    a.Task(10, AITaskType::RandomSelectType, {11, 12}, {FP::Zero, FP(5)});
    a.Task(20, AITaskType::RandomSelectType, {11, 12}, {FP::Zero, FP::Zero});
    // Both children write property 0, so its value names the chosen one: 1 for the first child, 2
    // for the second.
    a.SetProp(11, 0, 1);
    a.SetProp(12, 0, 2);
    ASSERT_TRUE(a.Start(1));
    TSRandom& random = a.w.b.context->random;
    AIBaseTask* weighted = a.Build(10);
    // Read after Build and just before Enter, so the difference counts the draws made by the
    // choice alone.
    uint64_t draws = random.DrawCount();
    weighted->Enter(0);
    EXPECT_EQ(random.DrawCount(), draws + 1);
    EXPECT_EQ(a.ai->GetProperty(0), FP(2)) << "a zero weight wins only a draw of exactly 0";

    AIBaseTask* zero = a.Build(20);
    draws = random.DrawCount();
    zero->Enter(0);
    EXPECT_EQ(random.DrawCount(), draws) << "all weights 0: no draw";
    // Property 0 still held 2 from the weighted task, so reading 1 proves that the first child ran
    // just now.
    EXPECT_EQ(a.ai->GetProperty(0), FP(1)) << "and the first child";
}

TEST(AITasks, DistanceSelectBoundsAndRestarts) {
    AIBattle a;
    a.Task(1, AITaskType::WaitType);
    // The first two parameters are the distance bounds 2 and 5, and the last one is the limit of 3
    // choices.
    a.Task(10, AITaskType::BasePlayerDistance, {}, {FP(2), FP(5), FP(1), FP(3)});
    ASSERT_TRUE(a.Start(1));
    auto* task = dynamic_cast<AIBasedPlayerDistanceTask*>(a.Build(10));
    ASSERT_NE(task, nullptr);
    // The argument is a squared distance: 4, 16 and 25 stand for 2, 4 and 5. Both bounds belong to
    // the outer ranges, so 2 still gives index 0, 5 already gives index 2, and only what lies
    // between gives 1.
    EXPECT_EQ(task->GetSubSkillIndex(FP(4)), 0) << "exactly 2 away";
    EXPECT_EQ(task->GetSubSkillIndex(FP(16)), 1);
    EXPECT_EQ(task->GetSubSkillIndex(FP(25)), 2) << "exactly 5 away";
    task->m_curExcuteCount = 2;
    EXPECT_TRUE(task->CanReStar());
    task->m_curExcuteCount = 3;
    EXPECT_FALSE(task->CanReStar()) << "three choices at most, the first included";
    // No hero was lined up, so the target search in CheckCondition finds nobody and the task has
    // no distance to choose by.
    task->Enter(0);
    EXPECT_FALSE(task->IsRunningStatus()) << "no target: it ends";
}

TEST(AITasks, MoveRequests) {
    AIBattle a;
    a.Task(1, AITaskType::WaitType);
    a.Task(10, AITaskType::HorizontalMoveType, {}, {FP(3), FP(3)});
    a.Task(11, AITaskType::PathType, {}, {FP::Zero});
    a.Task(12, AITaskType::DirMoveType, {}, {FP::Zero, FP::Zero, FP(4)});
    a.Task(13, AITaskType::JustMoveXorY, {}, {FP(1), FP(9) + FP::Half, FP(1)});
    ASSERT_TRUE(a.Start(1));
    ActorMoveCmpt& move = *a.monster->MoveCmpt;
    AIBaseTask* horizontal = a.Build(10);
    horizontal->Enter(0);
    a.monster->SetPosition(TSVector(1, 0, 5));
    // Only x is prescribed: entering at x = 1 asks for x = 3 again and keeps the monster's own z
    // of 5.
    horizontal->Enter(0);
    // A kept request resends its earlier points before the new one.
    EXPECT_EQ(move.MovePath(), (std::vector<TSVector>{TSVector(3, 0, 5), TSVector(3, 0, 5)}));

    AIBaseTask* path = a.Build(11);
    path->Enter(0);
    EXPECT_TRUE(move.MovePath().empty()) << "an empty path replaces the walk";
    // The direction is (0, 0) and the distance 4. There is no way to go, so the task ends on entry
    // instead of staying in the running state.
    AIBaseTask* dir = a.Build(12);
    dir->Enter(0);
    EXPECT_FALSE(dir->IsRunningStatus()) << "a zero direction ends at once";
    AIBaseTask* axis = a.Build(13);
    axis->Enter(0);
    // The monster was moved to x = 1 above, so an x of 0 can only come from its birth position.
    // The 9.5 in the row is cut to 9.
    EXPECT_EQ(move.MovePath(), (std::vector<TSVector>{TSVector(0, 0, 9)})) << "born x, the value's integer part";
    // A direct move without points empties the path. After that, any point found later must come
    // from the second entry, and none does.
    MoveCmptParam stop;
    stop.moveType = ActorMoveType::MoveDirect;
    move.OnStartMoveToPos(&stop);
    axis->Exit();
    axis->Enter(0);
    EXPECT_TRUE(move.MovePath().empty()) << "sent once per monster life";
}

TEST(AITasks, DirectionMoveKeepsItsRequest) {
    AIBattle a;
    a.Task(1, AITaskType::WaitType);
    a.Task(14, AITaskType::DirMoveType, {}, {FP(3), FP::Zero, FP(2)});
    ASSERT_TRUE(a.Start(1));
    ActorMoveCmpt& move = *a.monster->MoveCmpt;
    a.monster->SetPosition(TSVector(1, 0, 5));
    auto* dir = dynamic_cast<AIDirMoveType*>(a.Build(14));
    ASSERT_NE(dir, nullptr);
    // Entered twice from different positions, (1, 0, 5) and then (0, 0, 0), to show that each end
    // point is worked out from where the owner stands at that entry.
    dir->Enter(0);
    EXPECT_EQ(dir->m_moveCmpt, &move);
    EXPECT_EQ(dir->m_moveParam.moveType, ActorMoveType::MoveDirect);
    EXPECT_TRUE(dir->m_moveParam.m_HasEndPos);
    a.monster->SetPosition(TSVector(0, 0, 0));
    dir->Enter(0);
    // Owner position plus the normalised direction times the distance; the earlier point stays.
    const TSVector step = TSVector(3, 0, 0).normalized() * FP(2);
    EXPECT_EQ(step.z, FP::Zero);
    // Normalising in fixed point need not give a length of exactly 1, so the step is bounded
    // loosely here, and the expected path reuses the same expression instead of a literal 2.
    EXPECT_GT(step.x, FP(2) - FP::Half);
    const std::vector<TSVector> expected{TSVector(1, 0, 5) + step, step};
    EXPECT_EQ(move.MovePath(), expected);
    EXPECT_TRUE(dir->IsRunningStatus());
}

TEST(AITasks, ApproachTheNearestHero) {
    struct Case {
        FP heroZ;  // the monster stands at (0, 0, 5)
        uint64_t draws;
        FP minStop, maxStop;
    };
    // With 2 and 4: a hero 10 away gives a stop distance drawn in [2, 4], one 3 away in [2, 3],
    // one closer than 2 the monster's own position without a draw.
    for (const Case& c : {Case{FP(-5), 1, FP(2), FP(4)}, Case{FP(2), 1, FP(2), FP(3)}, Case{FP(4), 0, FP(1), FP(1)}}) {
        // A new battle for each case, so that neither the target, the movement path nor the random
        // state carries over.
        AIBattle a;
        a.LineUpOneHero();
        a.Task(1, AITaskType::WaitType);
        a.Task(10, AITaskType::ToMiniPosMoveType, {}, {FP(2), FP(4)});
        ASSERT_TRUE(a.Start(1));
        HeroEntity* hero = a.PlaceHero();
        ASSERT_NE(hero, nullptr);
        hero->SetPosition(TSVector(0, 0, c.heroZ));
        auto* task = dynamic_cast<AIToMiniPosMoveType*>(a.Build(10));
        // Taken after Build, so only draws made while entering are counted: one for the stop
        // distance, none when the hero is already closer than 2.
        const uint64_t before = a.w.b.context->random.DrawCount();
        task->Enter(0);
        EXPECT_EQ(a.w.b.context->random.DrawCount() - before, c.draws);
        EXPECT_EQ(a.monster->Target(), hero);
        EXPECT_EQ(task->m_tarGetHero, hero);
        EXPECT_GE(task->m_dis, c.minStop);
        EXPECT_LE(task->m_dis, c.maxStop);
        ASSERT_EQ(a.monster->MoveCmpt->MovePath().size(), 1u);
        const TSVector stop = a.monster->MoveCmpt->MovePath()[0];
        EXPECT_EQ(stop.x, FP::Zero);
        // For a hero at z = -5 and a drawn distance of 3, the stop is z = -2, and |-2 + 5| = 3. In
        // the closest case the stop is the monster's own z = 5, one unit from the hero at 4. The
        // tolerance allows for fixed-point rounding.
        EXPECT_LT(FP::Abs(FP::Abs(stop.z - c.heroZ) - task->m_dis), FP::EN4) << "on the line, the distance short";
        EXPECT_FALSE(a.monster->IsNeedSkipFrame);

        // A hero's revival sends the task back to its parent's choice.
        a.monster->Event->SendEvent(EventId(ActorEntityEventType::AIOnHeroRelive));
        EXPECT_FALSE(task->IsRunningStatus());
        // The stop distance is back at -1, a value no real distance can take, so nothing of the
        // old choice is left.
        EXPECT_EQ(task->m_dis, FP(-1));
    }
}

// The approach keeps running while its monster moves towards a live hero; once the monster stands
// idle, or the hero is dead, it ends when the movement has no points left.
TEST(AITasks, ApproachEndsWithItsMovementOnceIdleOrTheHeroIsDead) {
    for (const bool heroDies : {false, true}) {
        AIBattle a;
        a.LineUpOneHero();
        a.Cfg().MoveSpeed = FP(4);
        a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
        // Both bounds are 2, which fixes the stop distance: from z = 5 towards a hero at z = -5
        // the walk ends near z = -3, about 8 units away.
        a.Task(10, AITaskType::ToMiniPosMoveType, {}, {FP(2), FP(2)});
        ASSERT_TRUE(a.Start(1));
        HeroEntity* hero = a.PlaceHero();
        ASSERT_NE(hero, nullptr);
        hero->SetPosition(TSVector(0, 0, -5));
        AIBaseTask* task = a.Build(10);
        task->Enter(0);
        // The state is written directly, without the state machine, so that the test controls it
        // apart from the movement's progress.
        a.monster->m_currState = ActorStateID::Move;
        task->OnUpdate();
        EXPECT_TRUE(task->IsRunningStatus()) << "moving towards a live hero";
        if (heroDies) {
            hero->TriggerDie();
        } else {
            a.monster->m_currState = ActorStateID::Idle;
        }
        // The ending condition, a dead hero or an idle monster, now holds but the walk is not
        // over. Ending here would cut the movement short.
        task->OnUpdate();
        EXPECT_TRUE(task->IsRunningStatus()) << "points left";
        // Only the movement component advances, one second at a time. At speed 4 the 8 units need
        // about two rounds; 20 is merely a bound that keeps a stuck walk from looping for ever.
        for (int i = 0; i < 20 && !a.monster->MoveCmpt->IsMoveFinished(); ++i) a.monster->MoveCmpt->FixedUpdate(FP::One);
        ASSERT_TRUE(a.monster->MoveCmpt->IsMoveFinished());
        if (!heroDies) a.monster->m_currState = ActorStateID::Idle;
        task->OnUpdate();
        EXPECT_FALSE(task->IsRunningStatus()) << heroDies;
    }
}

// Two heroes at the same distance: the first of the player's list is approached.
TEST(AITasks, ApproachTakesTheFirstOfHeroesAtTheSameDistance) {
    AIBattle a;
    a.w.b.tables.Hero(1, 1, 999);
    a.w.b.tables.Hero(2, 2, 999);
    a.w.b.tables.Compose(1, 1, 0);
    a.w.b.tables.Compose(2, 1, 0);
    a.w.b.PlayerParam().heroBaseData = {testing::LineUpHero(1), testing::LineUpHero(2)};
    a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
    a.Task(10, AITaskType::ToMiniPosMoveType, {}, {FP(2), FP(2)});
    ASSERT_TRUE(a.Start(1));
    a.w.b.Heroes().OnSelectHero(1);
    a.w.b.Heroes().OnSelectHero(2);
    const std::vector<HeroEntity*> heroes = a.w.b.Heroes().GetHeroList();
    ASSERT_EQ(heroes.size(), 2u);
    const TSVector at = a.monster->Position();
    // The heroes stand 3 units to either side, so their distances are equal and only the list
    // order can decide. A search that replaced its choice on an equal distance would pick the
    // second hero.
    heroes[0]->SetPosition(at + TSVector(-3, 0, 0));
    heroes[1]->SetPosition(at + TSVector(3, 0, 0));
    auto* task = dynamic_cast<AIToMiniPosMoveType*>(a.Build(10));
    ASSERT_NE(task, nullptr);
    task->Enter(0);
    EXPECT_EQ(task->m_tarGetHero, heroes[0]);
}

TEST(AITasks, FollowTheSummonersCasts) {
    // Active skills of 0.2 s: the summoner's second request waits for its first cast to end, and the
    // follower hears of it only when it starts.
    for (const FP delay : {FP::Zero, FP::Half}) {
        AIBattle a;
        a.CastableSkills({500, 501, 12001, 12002});
        MonsterCfg& follower = a.w.Monster(2051, 0);
        // Slots pair up by position: the summoner's 500 in slot 0 calls for the follower's 12001,
        // and 501 in slot 1 for 12002.
        follower.Skills[0] = 12001;
        follower.Skills[1] = 12002;
        a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
        a.Task(20, AITaskType::FollowMasterPlaySkill, {}, {delay});
        MonsterCfg& master = a.w.Monster(2052, 0);
        master.Skills[0] = 500;
        master.Skills[1] = 501;
        ASSERT_TRUE(a.Start(1));
        a.SkillTrees({500, 501, 12001, 12002});
        MonsterEntity* summoner = a.w.Spawn(2052);
        // The last argument makes 2052 the summoner of this monster, which is the link the follow
        // task listens through.
        MonsterEntity* minion = a.w.Spawn(2051, FP::Zero, FP::Zero, FP::Zero, FP::Zero, TSVector(1, 0, 5), summoner);
        ASSERT_NE(minion, nullptr);
        AICmpt* ai = minion->GetCmpt<AICmpt>();
        // `Build` would attach the task to monster 2021, so this one is created directly for the
        // follower and its own component.
        AIBaseTask* task = AIBaseTask::CreateAIProcesser(a.w.b.context->Config<MonsterConfigMgr>().GetAITaskConfig(20), minion, ai);
        task->Enter(0);
        ASSERT_TRUE(task->IsRunningStatus());
        std::vector<uint32_t> casts;
        // The listener stays registered and refers to `casts`, which is destroyed before the
        // battle is. Clearing this shared flag at the end of the round keeps a late event from
        // writing into a vector that is gone; the callback's own copy keeps the flag itself alive.
        auto alive = std::make_shared<bool>(true);
        minion->Event->AddEventListener(EventId(ActorEntityEventType::PlaySkill),
                                        EventCallback::Bind<>(minion, 1, [&casts, minion, alive] {
                                            if (*alive) casts.push_back(minion->GetSkillCaster()->CurrSkillId());
                                        }),
                                        nullptr);
        // The first skill starts at once. The second waits behind it and starts when the first has
        // ended after 0.2 s, which is inside the 0.5 s delay of the other round.
        summoner->GetSkillCaster()->PlaySkill(500, nullptr, false, false);
        summoner->GetSkillCaster()->PlaySkill(501, nullptr, false, false);
        if (delay == FP::Zero) {
            EXPECT_EQ(casts, (std::vector<uint32_t>{12001})) << "at once, from the matching slot; 501 only waits";
            a.w.b.Step(30);
            EXPECT_EQ(casts, (std::vector<uint32_t>{12001, 12002})) << "the second follows when 501 starts";
        } else {
            a.w.b.Step(12);
            EXPECT_TRUE(casts.empty()) << "501 started within the delay and replaced the pending cast";
            a.w.b.Step(30);
            // With the delay the follower holds one pending cast, not a queue: the one for slot 0
            // is overwritten by the one for slot 1, so 12001 is never played.
            EXPECT_EQ(casts, (std::vector<uint32_t>{12002})) << "two casts within the delay: one, for the later slot";
        }
        *alive = false;
        task->Exit();
    }
}


TEST(AITasks, SkillAttackPlaysItsSlotAndHoldsWhileCasting) {
    AIBattle a;
    a.CastableSkills({12001, 12002, 12003});
    MonsterCfg& cfg = a.Cfg();
    cfg.Skills[0] = 12001;
    cfg.Skills[1] = 12002;
    cfg.Skills[2] = 12003;
    a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
    // Parameters: random flag, number of slots, then the slots counted from 1. This row lists
    // slots 3 and 1 without the flag and so plays slot 3, which is 12003.
    a.Task(30, AITaskType::SkillAttackType, {}, {FP::Zero, FP(2), FP(3), FP(1)});
    // Both entries name slot 2, so the random choice yields 12002 whatever is drawn, and the test
    // can still check that a draw was made.
    a.Task(31, AITaskType::SkillAttackType, {}, {FP::One, FP(2), FP(2), FP(2)});
    a.Task(32, AITaskType::SkillAttackType, {}, {FP::Zero, FP::Zero});
    a.Task(33, AITaskType::SkillAttackType, {}, {FP::Zero, FP(9), FP(1)});
    a.Task(34, AITaskType::AttackType, {}, {FP(5)});
    testing::LogWatch log;
    ASSERT_TRUE(a.Start(1));
    a.SkillTrees({12001, 12002, 12003});
    std::vector<uint32_t> casts;
    auto alive = std::make_shared<bool>(true);
    MonsterEntity* monster = a.monster;
    monster->Event->AddEventListener(EventId(ActorEntityEventType::PlaySkill),
                                     EventCallback::Bind<>(monster, 1, [&casts, monster, alive] {
                                         if (*alive) casts.push_back(monster->GetSkillCaster()->CurrSkillId());
                                     }),
                                     nullptr);
    // Taken after Start, so draws made while the battle was set up do not count.
    const uint64_t draws = a.w.b.context->random.DrawCount();

    AIBaseTask* first = a.Build(30);
    first->Enter(0);
    EXPECT_EQ(casts, (std::vector<uint32_t>{12003})) << "the first listed slot, counted from 1";
    EXPECT_EQ(a.w.b.context->random.DrawCount(), draws) << "no draw without the random flag";
    first->OnUpdate();
    EXPECT_TRUE(first->IsRunningStatus()) << "held while the skill plays";
    // Entered while 12003 is still playing, so both tasks wait for the same cast and can be seen
    // to end together once it is over.
    AIBaseTask* hold = a.Build(34);
    hold->Enter(0);
    hold->OnUpdate();
    EXPECT_TRUE(hold->IsRunningStatus()) << "the hold starts nothing and waits for the skill";
    // Thirty steps outlast the 0.2 s skill. The assertion after it confirms that the monster has
    // left the skill state, without which the tasks would rightly still be held.
    a.w.b.Step(30);
    ASSERT_NE(a.monster->CurrState(), ActorStateID::Skill);
    first->OnUpdate();
    hold->OnUpdate();
    EXPECT_FALSE(first->IsRunningStatus());
    EXPECT_FALSE(hold->IsRunningStatus());

    AIBaseTask* random = a.Build(31);
    random->Enter(0);
    EXPECT_EQ(a.w.b.context->random.DrawCount(), draws + 1) << "one draw over the slot count";
    EXPECT_EQ(casts, (std::vector<uint32_t>{12003, 12002}));
    a.w.b.Step(30);
    ASSERT_NE(a.monster->CurrState(), ActorStateID::Skill);

    AIBaseTask* none = a.Build(32);
    none->Enter(0);
    EXPECT_EQ(casts.size(), 2u) << "no slot: nothing plays";
    none->OnUpdate();
    EXPECT_FALSE(none->IsRunningStatus()) << "a skill that does not start ends the task at its first update";

    auto* many = dynamic_cast<AISkillAttackTask*>(a.Build(33));
    ASSERT_NE(many, nullptr);
    // The row claims 9 slots and the task keeps 8, so a wrong count in the design data cannot make
    // it read beyond them.
    EXPECT_EQ(many->m_skillNum, 8u);
    EXPECT_TRUE(log.Contains("9 skill slots, 8 read"));
    *alive = false;
}

TEST(AITasks, SequenceSelectKeepsTheFirstChildThatRuns) {
    AIBattle a;
    a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
    // Children 41 and 43 write a property and end on entry, while 42 keeps running. Property 0
    // shows that a walk began at the first child, and property 1 would show that it went past the
    // waiting one.
    a.Task(40, AITaskType::SequeneceSelectType, {41, 42, 43});
    a.SetProp(41, 0, 7);
    a.Task(42, AITaskType::WaitType, {}, {FP(100), FP(100)});
    a.SetProp(43, 1, 9);
    ASSERT_TRUE(a.Start(1));
    AIBaseTask* select = a.Build(40);
    select->Enter(0);
    select->OnUpdate();
    auto* wait = select->m_taskList[1];
    EXPECT_TRUE(wait->IsRunningStatus());
    EXPECT_EQ(a.ai->GetProperty(0), FP(7)) << "a child that ends on entry acts and the walk goes on";
    EXPECT_EQ(a.ai->GetProperty(1), FP::Zero) << "the walk stops at the first running child";
    // Cleared so that a repeated walk would be noticed: child 41 would write the 7 again.
    a.ai->SetProperty(0, FP::Zero);
    select->OnUpdate();
    EXPECT_EQ(a.ai->GetProperty(0), FP::Zero) << "while a child runs, only it is updated";
    // Ending the waiting child by hand leaves no running child, so the next update has to walk
    // from the first child again.
    wait->Exit();
    select->OnUpdate();
    EXPECT_EQ(a.ai->GetProperty(0), FP(7)) << "once it ended the walk starts again in the same update";
    EXPECT_TRUE(wait->IsRunningStatus());
    EXPECT_TRUE(select->IsRunningStatus()) << "it never ends by itself";
}

TEST(AITasks, MarchCurvePathAndAxisMoves) {
    AIBattle a;
    a.LineUpOneHero();
    MonsterCfg& cfg = a.Cfg();
    // These three fields give the monster a further animation stage, which the vertical move
    // further down asks for when its walk is over.
    cfg.IsMoreAnimMonster = 1;
    cfg.AnimationChangeType[0].AnimationType = static_cast<uint8_t>(MonsterAnimChangeEnum::LowerHp);
    cfg.AnimationChangeType[0].AnimationTypeParam1 = 1;
    a.Task(1, AITaskType::WaitType, {}, {FP(100), FP(100)});
    a.Task(50, AITaskType::MoveEndPosType, {}, {FP(3)});
    a.Task(51, AITaskType::CurveType, {}, {FP(2), FP(4), FP(2), FP(-4), FP(2)});
    // The first number is the count of points and x, z pairs follow. Of the 5 announced, four are
    // read: (1, 2), (3, 4), (5, 6) and (7, 8); the 9 is left over.
    a.Task(52, AITaskType::PathType, {}, {FP(5), FP(1), FP(2), FP(3), FP(4), FP(5), FP(6), FP(7), FP(8), FP(9)});
    a.Task(53, AITaskType::VerticalMoveType, {}, {FP(7), FP(7), FP::One});
    a.Task(54, AITaskType::ToMiniPosHorizontalMoveType, {}, {FP::Zero, FP::Zero});
    testing::LogWatch log;
    ASSERT_TRUE(a.Start(1));
    HeroEntity* hero = a.PlaceHero();
    ASSERT_NE(hero, nullptr);
    ActorMoveCmpt& move = *a.monster->MoveCmpt;

    // The march goes to the creation end point, anew at every entry.
    auto* march = dynamic_cast<AIMoveEndTask*>(a.Build(50));
    march->Enter(0);
    march->Enter(0);
    // One point after two entries: the march starts its request afresh each time, unlike the
    // horizontal move, which keeps earlier points and sends them again.
    EXPECT_EQ(move.MovePath(), (std::vector<TSVector>{TSVector::zero}));
    EXPECT_TRUE(march->m_moveParmam.m_HasEndPos);

    // The curve is sampled towards the march end and given away once; its task ends at its first update.
    auto* curve = dynamic_cast<AIMoveBezie*>(a.Build(51));
    curve->Enter(0);
    EXPECT_EQ(curve->m_moveParmam.moveType, ActorMoveType::MoveBezier);
    EXPECT_FALSE(curve->m_moveParmam.m_HasEndPos);
    ASSERT_EQ(move.MovePath().size(), 3u) << "the march point, one sample at t = 0.5, the end point";
    EXPECT_EQ(move.MovePath().back(), TSVector::zero);
    curve->OnUpdate();
    EXPECT_FALSE(curve->IsRunningStatus());
    // The count would grow if the curve sent its points a second time, so an unchanged 3 shows
    // that this entry adds nothing.
    curve->Enter(0);
    EXPECT_EQ(move.MovePath().size(), 3u) << "sent once";

    auto* path = a.Build(52);
    path->Enter(0);
    EXPECT_EQ(move.MovePath(), (std::vector<TSVector>{TSVector(1, 0, 2), TSVector(3, 0, 4), TSVector(5, 0, 6), TSVector(7, 0, 8)}));
    EXPECT_TRUE(log.Contains("5 path points, 4 read"));

    // A vertical move keeps x and y; once its walk is over it asks for the next animation stage.
    a.monster->SetPosition(TSVector(2, 0, 5));
    AIBaseTask* vertical = a.Build(53);
    vertical->Enter(0);
    EXPECT_EQ(move.MovePath(), (std::vector<TSVector>{TSVector(2, 0, 7)}));
    vertical->OnUpdate();
    EXPECT_TRUE(vertical->IsRunningStatus()) << "points are left";
    MoveCmptParam stop;
    stop.moveType = ActorMoveType::MoveDirect;
    // Empties the path to stand for a finished walk without stepping the battle. The next update
    // then sees no points left, ends the task and moves the animation on to stage 2.
    move.OnStartMoveToPos(&stop);
    vertical->OnUpdate();
    EXPECT_FALSE(vertical->IsRunningStatus());
    EXPECT_EQ(a.monster->GetCmpt<MonsterMoreAnimStateCmpt>()->Stage(), AnimStageEnum::Stage2);

    // Along x only: the stop point is (hero x, 0, own z).
    hero->SetPosition(TSVector(3, 0, -5));
    AIBaseTask* slide = a.Build(54);
    // The monster is still at (2, 0, 5), so the slide takes x = 3 from the hero and z = 5 from its
    // owner; the hero's z of -5 plays no part.
    slide->Enter(0);
    EXPECT_EQ(move.MovePath(), (std::vector<TSVector>{TSVector(3, 0, 5)}));

    // In a skill-editor battle the march ends six units behind the line, at the owner's own height.
    a.w.b.context->IsSkillEditor = true;
    a.monster->SetPosition(TSVector(2, 1, 5));
    AIBaseTask* editor = a.Build(50);
    editor->Enter(0);
    EXPECT_EQ(move.MovePath(), (std::vector<TSVector>{TSVector(2, 1, -6)}));
    a.w.b.context->IsSkillEditor = false;
}

}  // namespace
}  // namespace BattleCore
