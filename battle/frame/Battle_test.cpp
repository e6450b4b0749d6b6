/*
 * Runs whole battles against a fake driver whose clock the tests set by hand. They cover the
 * creation of the context and its systems, the start of a level, the pacing of local play and
 * replay, the order of work within a frame, the finish, and the teardown. Most use a local battle
 * whose level logic counts its updates and ends at a chosen frame. Tests either set the host time
 * and call UpdateStep, or call StepNext to run exactly one frame.
 */
#include "battle/frame/Battle.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/frame/PlayerManager.h"

namespace BattleCore {
namespace {

using namespace testing;

// A battle that is created but not yet started, so a test can still change the parameters or the
// logic factory before Start. The fixture is the base class and therefore outlives the battle and
// the context.
struct LocalBattle : FrameFixture {
    explicit LocalBattle(uint32_t finishFrame = 5, int32_t fps = 30) {
        context = mgr.CreateContext(fps, 1234, 0);
        // The factory runs inside StartLevel, which is why logic stays null until then. The raw
        // pointer is only for looking at the counters; the returned unique_ptr keeps ownership.
        context->levelLogicFactory = [this, finishFrame](BattleContext& ctx, const StartLevelParam&) {
            auto logic = std::make_unique<FinishingLevelLogic>(ctx, finishFrame);
            this->logic = logic.get();
            return logic;
        };
        battle = BattleCoreMgr::CreateBattle(*context);
    }
    ~LocalBattle() {
        // The battle is taken down explicitly while its context and input still exist. A test that
        // has already destroyed it must reset the pointer, so that this is skipped.
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
    }
    bool Start() { return battle->StartLevel(param, input, step); }
    BattlePlayer& Player() { return *context->playerMgr->GetPlayerByIdx(0); }

    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    BattleRuntimeInput input;
    BattleStep step;
    FinishingLevelLogic* logic = nullptr;
};

// Systems are updated in the order of this list, so the order is behaviour: timers run before
// actors, and actors before bullets.
TEST(Battle, CreatesItsSystemsInUpdateOrder) {
    LocalBattle b;
    ASSERT_TRUE(b.battle);
    const auto& systems = b.battle->Systems();
    ASSERT_EQ(systems.size(), 5u);
    auto typeOf = [&](size_t i) -> const std::type_info& {
        // Binding the system to a reference first keeps typeid's operand free of calls; it still
        // reports the dynamic type.
        const auto& system = *systems[i];
        return typeid(system);
    };
    EXPECT_EQ(typeOf(0), typeid(FTimerMgr));
    EXPECT_EQ(typeOf(1), typeid(ActorEntityMgr));
    EXPECT_EQ(typeOf(2), typeid(PlayerManager));
    EXPECT_EQ(typeOf(3), typeid(BulletMgr));
    EXPECT_EQ(typeOf(4), typeid(BattleGmSystem));
    EXPECT_EQ(b.context->timerMgr, systems[0].get());
    EXPECT_EQ(b.context->battle, b.battle.get());
    EXPECT_NE(b.context->damageHelper, nullptr);
    EXPECT_FALSE(b.battle->IsStartBattle());
}

TEST(Battle, ContextInitialisation) {
    FrameFixture f;
    struct Case {
        uint8_t mode;
        int32_t ratio;
    };
    // Modes 0 and 1 share a ratio of 2, and mode 2 uses 4. Each pass makes a new context, so the
    // skill ids must start again at 1.
    for (Case c : {Case{0, 2}, Case{1, 2}, Case{2, 4}}) {
        auto context = f.mgr.CreateContext(30, 7, c.mode);
        EXPECT_EQ(context->skipFrameRatio, FP(c.ratio)) << int(c.mode);
        EXPECT_EQ(context->deltaTime, FP::One / FP(30));
        EXPECT_EQ(context->AllocNextSkillGID(), 1u);
        EXPECT_EQ(context->AllocNextSkillGID(), 2u);
        EXPECT_EQ(context->globalCfg.BattleMaxTime, FP(10));
    }
    EXPECT_EQ(BattleCoreMgr::GetBattleVersion(f.tables), 3);
    // A manager that was given no tables cannot build a context and answers null.
    BattleCoreMgr empty;
    EXPECT_EQ(empty.CreateContext(30, 1, 0), nullptr);
}

TEST(Battle, NoBattleWithoutTheFullLookupTables) {
    FrameFixture f;
    ASSERT_NE(f.mgr.CreateContext(30, 1, 0), nullptr);
    {
        // Takes the lookup tables away for this scope only. The last check of the test shows that
        // they are back afterwards.
        Testing::UnloadedTables none;
        EXPECT_EQ(f.mgr.CreateContext(30, 1, 0), nullptr);
    }
    {
        // Tables that load but hold fewer entries than the sine and tangent index.
        Testing::UnloadedTables keep;
        // LoadLut accepts these tiny tables, so a successful load is not enough: the context must
        // also check that they are large enough.
        ASSERT_TRUE(Fix64LutData::LoadLut(Testing::LutAsset({0, 1, 2}, {0, 1})));
        EXPECT_EQ(f.mgr.CreateContext(30, 1, 0), nullptr);
    }
    EXPECT_NE(f.mgr.CreateContext(30, 1, 0), nullptr) << "loaded again";
}

TEST(Battle, StartLevelFailsWithoutItsLevelOrMap) {
    // The first pair has an unknown level with a known map, the second a known level with an
    // unknown map, so each lookup fails on its own.
    for (auto [level, map] : {std::pair<uint32_t, uint32_t>{999, 1}, {10101, 999}}) {
        LocalBattle b;
        // Without the factory the battle has to look up the level and choose the logic itself.
        b.context->levelLogicFactory = nullptr;
        b.param.m_levelID = level;
        b.param.m_mapID = map;
        EXPECT_FALSE(b.Start());
        EXPECT_FALSE(b.battle->IsStartBattle());
        EXPECT_EQ(b.context->logic, nullptr);
    }
}

TEST(Battle, StartLevelPicksTheLogicByType) {
    struct Case {
        int32_t type;
        bool editor;
        bool worldBoss;
    };
    // Type 2 must give the world boss logic and type 99 the editor logic. Type 0 must give
    // neither.
    for (Case c : {Case{0, false, false}, Case{2, false, true}, Case{99, true, false}}) {
        LocalBattle b;
        b.context->levelLogicFactory = nullptr;
        b.param.m_levelLogicType = c.type;
        // The parameter holds the raw fixed-point value, which the context must turn back into one
        // half.
        b.param.m_worldBossHpRatio = FP::Half.RawValue();
        // The editor's level starts only with the editor's parameters.
        if (c.editor) b.param.SkillEditorParam = SkillEditorRunParam{};
        ASSERT_TRUE(b.Start()) << c.type;
        EXPECT_EQ(b.context->IsSkillEditor, c.editor);
        EXPECT_EQ(b.battle->EditorGetLogic() != nullptr, c.editor);
        EXPECT_EQ(dynamic_cast<BattleWorldBossLogic*>(b.battle->Logic()) != nullptr, c.worldBoss);
        EXPECT_EQ(b.battle->CurBattleType(), c.type);
        EXPECT_EQ(b.context->worldbossHpRatio, FP::Half);
        EXPECT_EQ(b.context->playerMgr->GetPlayerCnt(), 1);
        EXPECT_EQ(b.input.CmdMgrs().size(), 1u);
    }
}

// The clock already stands at 5 seconds, yet only one frame runs: the first update sets the time
// base and does not catch up from zero.
TEST(Battle, FirstFrameRunsOnTheFirstUpdate) {
    LocalBattle b;
    ASSERT_TRUE(b.Start());
    b.driver.hostTime = 5.0f;
    b.step.UpdateStep();
    EXPECT_EQ(b.step.CurrFrameId(), 1u);
    EXPECT_EQ(b.context->time, b.context->deltaTime);
    EXPECT_EQ(b.battle->m_currFrameId, 1u);
}

TEST(Battle, LocalPacingRunsEveryDueIntervalUncapped) {
    struct Case {
        int32_t fps;
        float gap;
        uint32_t framesAfterSecondUpdate;
    };
    // 30 fps: 0.1 s gives 3 frames; a 1 s stall about 30; 100 fps: one frame per update.
    for (Case c : {Case{30, 0.1f, 4}, Case{30, 1.0f, 31}, Case{100, 1.0f, 2}}) {
        // The finish frame lies far beyond the frames run here, so the end of the battle cannot
        // disturb the count.
        LocalBattle b(100000, c.fps);
        ASSERT_TRUE(b.Start());
        b.driver.hostTime = 1.0f;
        b.step.UpdateStep();
        b.driver.hostTime = 1.0f + c.gap;
        b.step.UpdateStep();
        // The allowance of one frame covers float rounding when the interval is added up
        // repeatedly. At 100 fps no interval is added, so the count is exact.
        EXPECT_NEAR(static_cast<double>(b.step.CurrFrameId()), c.framesAfterSecondUpdate, 1.0) << c.fps << " " << c.gap;
        if (c.fps == 100) {
            EXPECT_EQ(b.step.CurrFrameId(), 2u);
        }
    }
}

TEST(Battle, StepperDoesNothingWithoutALevel) {
    LocalBattle b;
    // Binds the stepper without StartLevel. It has a battle, but one that has not started, so the
    // update must return before it counts a frame.
    b.step.Init(*b.battle);
    b.driver.hostTime = 3;
    b.step.UpdateStep();
    EXPECT_EQ(b.step.CurrFrameId(), 0u);
}

TEST(Battle, FinishIsProcessedOnceAndLaterFramesOnlyRunCommands) {
    // The logic finishes in frame 5. The two later frames raise the stepper's number to 7, while
    // the battle's own number, the recording and the snapshot time stay where they were at the
    // finish.
    LocalBattle b(5);
    ASSERT_TRUE(b.Start());
    int timerRuns = 0;
    FTimerHandle perFrame;
    // The timer shows whether the systems still run. It stops at 5 together with the logic,
    // although the command sent later takes effect.
    b.context->timerMgr->CreateLoopFrameTimer(perFrame, "test", [&] { ++timerRuns; });
    for (int i = 0; i < 5; ++i) b.step.StepNext();
    EXPECT_TRUE(b.battle->HasBattleProcessFinish());
    EXPECT_EQ(b.logic->finishes, 1);
    EXPECT_EQ(b.logic->updates, 5);
    EXPECT_EQ(timerRuns, 5);
    EXPECT_EQ(b.battle->InputSet().TotalRunFrameCount(), 5u);
    const uint32_t snapTime = b.battle->GetCurrSnap().OnlyBattleUseTime;

    b.input.SendAutoAtkCmd(b.Player(), true);
    b.step.StepNext();
    b.step.StepNext();
    EXPECT_TRUE(b.Player().m_heroMgr->AutoAtk()) << "commands still run";
    EXPECT_EQ(b.logic->updates, 5);
    EXPECT_EQ(b.logic->finishes, 1);
    EXPECT_EQ(timerRuns, 5);
    EXPECT_EQ(b.battle->InputSet().TotalRunFrameCount(), 5u) << "not recorded";
    EXPECT_EQ(b.battle->m_currFrameId, 5u);
    EXPECT_EQ(b.step.CurrFrameId(), 7u);
    EXPECT_EQ(b.battle->GetCurrSnap().OnlyBattleUseTime, snapTime);
}

TEST(Battle, FrameOrder) {
    LocalBattle b(100);
    ASSERT_TRUE(b.Start());
    std::vector<std::string> order;
    FTimerHandle perFrame;
    b.context->timerMgr->CreateLoopFrameTimer(perFrame, "order", [&] {
        order.push_back(std::string("timer auto=") + (b.Player().m_heroMgr->AutoAtk() ? "1" : "0"));
    });
    b.step.SetLateStepAction([&](uint32_t frameId) {
        order.push_back("late " + std::to_string(frameId) + " logic=" + std::to_string(b.logic->updates) +
                        " recorded=" + std::to_string(b.battle->InputSet().TotalRunFrameCount()));
    });
    // Sent before the frame, so it is waiting when the frame starts. The timer belongs to the
    // first system updated, so auto=1 there proves that commands run ahead of all systems.
    b.input.SendAutoAtkCmd(b.Player(), true);
    b.step.StepNext();
    // The command ran before the systems; the logic and the recording before the late step.
    EXPECT_EQ(order, (std::vector<std::string>{"timer auto=1", "late 1 logic=1 recorded=1"}));
    EXPECT_EQ(b.battle->InputSet().AllPlayerSet().size(), 1u);
}

// Before the finish each call takes the state anew, so a change of Exp from 3 to 4 shows at once.
TEST(Battle, SnapshotIsRefreshedUntilTheFinish) {
    LocalBattle b(100);
    ASSERT_TRUE(b.Start());
    b.context->logic->m_battleLogicData.Exp = 3;
    EXPECT_EQ(b.battle->GetCurrSnap().Exp, 3);
    b.context->logic->m_battleLogicData.Exp = 4;
    EXPECT_EQ(b.battle->GetCurrSnap().Exp, 4);
}

TEST(Battle, ReplayPacing) {
    struct Case {
        float speed;
        float start;
        float later;
        uint32_t first;
        uint32_t second;
    };
    // Long after start-up: 10 frames, then paced from that moment. Speed 2 halves the interval;
    // speed 0 plays at speed 1.
    for (Case c : {Case{1, 100.0f, 100.1f, 10, 13}, Case{2, 100.0f, 100.1f, 10, 16}, Case{0, 100.0f, 100.1f, 10, 13}}) {
        LocalBattle b(1000);
        InputCmdDataSet record;
        // Forty frames are more than any case reaches, so the cap and the clock decide the count,
        // not the end of the record.
        record.SetTotalRunFrameCount(40);
        BattleSimulateInput replayInput;
        replayInput.BindRelayData(record);
        BattleVisitStep visit;
        visit.BindSource(record);
        visit.SetVisitSpeed(c.speed);
        ASSERT_TRUE(b.battle->StartLevel(b.param, replayInput, visit));
        b.driver.hostTime = c.start;
        visit.UpdateStep();
        EXPECT_EQ(visit.CurrFrameId(), c.first);
        b.driver.hostTime = c.later;
        visit.UpdateStep();
        EXPECT_NEAR(static_cast<double>(visit.CurrFrameId()), c.second, 1.0) << c.speed;
    }
}

TEST(Battle, ReplayStopsAtTheRecordsFrameCount) {
    LocalBattle b(1000);
    InputCmdDataSet record;
    record.SetTotalRunFrameCount(4);
    BattleSimulateInput replayInput;
    replayInput.BindRelayData(record);
    BattleVisitStep visit;
    visit.BindSource(record);
    ASSERT_TRUE(b.battle->StartLevel(b.param, replayInput, visit));
    b.driver.hostTime = 100;
    // Far more than 4 frames are due, and 4 is below the cap of 10, so it is the record that ends
    // the loop. The second update must add nothing.
    visit.UpdateStep();
    visit.UpdateStep();
    EXPECT_EQ(visit.CurrFrameId(), 4u);
}

TEST(Battle, DestroyReleasesTheLogicVisualAndThePlayers) {
    LocalBattle b;
    testing::RecordingVisualHost host;
    host.Register(*b.context, static_cast<int32_t>(EntityTypeDefine::BattleLevelLogic));
    ASSERT_TRUE(b.Start());
    EXPECT_NE(b.context->logic->visual, nullptr);
    // Destroys the battle while the object itself stays alive, so the cleared context pointers can
    // be checked. The reset at the end keeps the fixture's destructor from doing it a second time.
    BattleCoreMgr::DestroyBattle(*b.battle);
    EXPECT_EQ(host.freed, std::vector<int32_t>{7});
    EXPECT_EQ(b.context->playerMgr, nullptr);
    EXPECT_EQ(b.context->logic, nullptr);
    b.battle.reset();
}

}  // namespace
}  // namespace BattleCore
