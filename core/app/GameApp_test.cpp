/*
 * Tests GameApp with recording systems that append one string per call to a shared list, which is
 * then compared with the expected sequence. The tests build a local GameApp, so its system list
 * starts empty and the singleton's list stays out of it. Log mode, log level and the GameApp hooks
 * are static, so the fixture or the test itself sets or clears them around each run. The last test
 * swaps direct calls for an engine behaviour, so that the engine's own frame loop decides the
 * order of the phases.
 */
#include "core/app/GameApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/app/LogTestSinks.h"
#include "core/app/LogicSysRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/media/Physics.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

using Calls = std::vector<std::string>;

// A system that writes "<phase>:<name>" for every call it receives.
class RecordingSys : public BaseLogicSys<RecordingSys> {
public:
    // The initOk value is what OnInit will return, so passing false builds a system that
    // AddLogicSys must leave out.
    RecordingSys(std::string name, Calls& calls, bool initOk = true)
        : m_name(std::move(name)), m_calls(calls), m_initOk(initOk) {}

    bool OnInit() override {
        Record("Init");
        return m_initOk;
    }
    void OnStart() override { Record("Start"); }
    void OnUpdate() override {
        // Recorded before the throw, so a failing update still shows in the list.
        Record("Update");
        if (throwInUpdate) throw FatalLogError("update failed");
    }
    void OnLateUpdate() override { Record("Late"); }
    void OnFixedUpdate() override { Record("Fixed"); }
    void OnDestroy() override { Record("Destroy"); }
    void OnRoleLogin() override { Record("Login"); }
    void OnRoleLogout() override { Record("Logout"); }
    void OnApplicationPause(bool pause) override { Record(pause ? "Pause" : "Resume"); }
    std::string GetSysName() const override { return m_name; }

    bool throwInUpdate = false;

private:
    // For a system named "A", Record("Init") appends "Init:A".
    void Record(const char* phase) { m_calls.push_back(std::string(phase) + ":" + m_name); }
    std::string m_name;
    // A reference, because several systems write to one list; that is what makes their order
    // relative to each other visible. The list must outlive the systems.
    Calls& m_calls;
    bool m_initOk;
};

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        DLogger::SetEditorMode(false);
        m_log = testing::InstallDLogSink();
        // Set again for every test, since SystemAddedTwiceIsRefused leaves the level at 0.
        DLogger::SetLevel(20);  // warnings and fatal lines, as the game runs
    }
    void TearDown() override {
        DLogger::SetEditorMode(false);
        // The hook is static and one test's lambda captures the fixture, so it has to go before
        // the fixture is destroyed.
        GameApp::SetAdvertReadyCheck({});
    }
    // True when any event recorded since SetUp contains the text as a substring.
    bool Logged(const std::string& text) const {
        for (const auto& e : m_log->events)
            if (e.Message.find(text) != std::string::npos) return true;
        return false;
    }

    Calls calls;
    testing::RecordingDLogSink* m_log = nullptr;
};

TEST_F(GameAppTest, EveryPhaseReachesTheSystemsInRegistrationOrder) {
    GameApp app;
    RecordingSys a("A", calls), b("B", calls);
    ASSERT_TRUE(app.AddLogicSys(a));
    ASSERT_TRUE(app.AddLogicSys(b));
    app.Start();
    app.FixedUpdate();
    app.Update();
    app.LateUpdate();
    app.RoleLogin();
    app.RoleLogout();
    app.Destroy();  // in registration order too
    // Eight phases with two systems give 16 entries. Each phase finishes for A and B before the
    // next begins.
    EXPECT_EQ(calls,
              (Calls{"Init:A", "Init:B", "Start:A", "Start:B", "Fixed:A", "Fixed:B", "Update:A", "Update:B", "Late:A",
                     "Late:B", "Login:A", "Login:B", "Logout:A", "Logout:B", "Destroy:A", "Destroy:B"}));
}

TEST_F(GameAppTest, SystemWhoseInitFailsIsLeftOutAndTheOthersGoOn) {
    GameApp app;
    // Only b fails its OnInit. It sits between the other two, so the test also shows that a
    // refusal does not stop the systems added after it.
    RecordingSys a("A", calls), b("B", calls, false), c("C", calls);
    EXPECT_TRUE(app.AddLogicSys(a));
    EXPECT_FALSE(app.AddLogicSys(b));
    EXPECT_TRUE(app.AddLogicSys(c));
    app.Update();
    // "Init:B" is present because OnInit has to run before its result can refuse the system;
    // "Update:B" is missing because B never entered the list.
    EXPECT_EQ(calls, (Calls{"Init:A", "Init:B", "Init:C", "Update:A", "Update:C"}));
    EXPECT_EQ(app.GetLogicSysList().size(), 2u);
    EXPECT_TRUE(Logged("WARNING|")) << "outside the editor the failure is a warning";
    EXPECT_TRUE(Logged("B Init failed"));

    // In the editor it is a raising fatal line.
    DLogger::SetEditorMode(true);
    // A fresh system is used, so the exception can come only from the failed OnInit and not from a
    // repeated add.
    RecordingSys d("D", calls, false);
    EXPECT_THROW(app.AddLogicSys(d), FatalLogError);
}

TEST_F(GameAppTest, SystemAddedTwiceIsRefused) {
    GameApp app;
    RecordingSys a("A", calls);
    ASSERT_TRUE(app.AddLogicSys(a));
    // With the fatal level on (as the game runs) start-up stops here.
    try {
        app.AddLogicSys(a);
        FAIL() << "expected a fatal log";
    } catch (const FatalLogError& e) {
        // The message must name the system, so that the log tells which one was added twice.
        EXPECT_NE(std::string(e.what()).find("Repeat add logic system: A"), std::string::npos);
    }
    // With it off the second add only returns false.
    DLogger::SetLevel(0);
    EXPECT_FALSE(app.AddLogicSys(a));
    EXPECT_EQ(app.GetLogicSysList().size(), 1u);
    // Three calls to AddLogicSys leave one "Init:A": the check for a repeat comes before OnInit.
    EXPECT_EQ(calls, (Calls{"Init:A"})) << "no second OnInit";
}

TEST_F(GameAppTest, AnExceptionEndsThePassAndTheNextStartsAtTheFirstSystem) {
    GameApp app;
    RecordingSys a("A", calls), b("B", calls), c("C", calls);
    app.AddLogicSys(a);
    app.AddLogicSys(b);
    app.AddLogicSys(c);
    // Drops the three Init entries, leaving only the updates to compare.
    calls.clear();
    b.throwInUpdate = true;
    EXPECT_THROW(app.Update(), FatalLogError);
    b.throwInUpdate = false;
    app.Update();
    // The first two entries come from the pass that B ended, the last three from the full pass. C
    // appears once, and A runs again because the second pass does not resume after B.
    EXPECT_EQ(calls, (Calls{"Update:A", "Update:B", "Update:A", "Update:B", "Update:C"}));
}

TEST_F(GameAppTest, PauseReachesEverySystemThenTheAdvertCheckWithoutPreload) {
    GameApp app;
    RecordingSys a("A", calls), b("B", calls);
    app.AddLogicSys(a);
    app.AddLogicSys(b);
    calls.clear();
    // The two strings tell the values of preload apart, so a check made with preload on would fail
    // the comparison below.
    GameApp::SetAdvertReadyCheck([this](bool preload) { calls.push_back(preload ? "Ad:preload" : "Ad:check"); });
    app.OnApplicationPause(true);
    app.OnApplicationPause(false);
    // The check follows the systems on both notices, on resume as well as on pause.
    EXPECT_EQ(calls, (Calls{"Pause:A", "Pause:B", "Ad:check", "Resume:A", "Resume:B", "Ad:check"}));
}

TEST_F(GameAppTest, RegistrationFollowsTheGameOrderAndSkipsSystemsNotBuilt) {
    LogicSysRegistry registry;
    RecordingSys bs("BehaviourSingleSystem", calls), ui("UISys", calls), club("GameClubDataMgr", calls),
        editorCam("SkillEditorCameraMgr", calls);
    // Entered out of order: the order of registration is the game's, not the table's.
    EXPECT_TRUE(registry.Register("GameClubDataMgr", [&]() -> ILogicSys& { return club; }));
    EXPECT_TRUE(registry.Register("UISys", [&]() -> ILogicSys& { return ui; }));
    EXPECT_TRUE(registry.Register("BehaviourSingleSystem", [&]() -> ILogicSys& { return bs; }));
    EXPECT_TRUE(registry.Register("SkillEditorCameraMgr", [&]() -> ILogicSys& { return editorCam; }));
    // The first factory stays in force: the expected "Init:UISys" below comes from ui, while club
    // would have written its own name.
    EXPECT_FALSE(registry.Register("UISys", [&]() -> ILogicSys& { return club; })) << "entered twice";
    EXPECT_FALSE(registry.Register("NoSuchSys", [&]() -> ILogicSys& { return club; })) << "not a game system";

    // Created before the registration, so that the lines for skipped systems are captured.
    Engine::Testing::LogCapture capture;
    GameApp app;
    app.RegistAllSystem(registry);
    // GameClubDataMgr was entered first and still comes last.
    EXPECT_EQ(calls, (Calls{"Init:BehaviourSingleSystem", "Init:UISys", "Init:GameClubDataMgr"}))
        << "the skill-editor system only in skill-editor mode";
    EXPECT_TRUE(capture.Contains("logic system DataCenterSys is not in this build, skipped"));
    // The counterpart of the check above: a system that has a factory must not be reported as
    // skipped.
    EXPECT_FALSE(capture.Contains("BehaviourSingleSystem is not in this build"));
}

TEST_F(GameAppTest, InitRunsTheResourceSetupFirstAndEndsWithPhysicsSyncOff) {
    // Switched on first; otherwise the check for false below could pass without Init having done
    // anything.
    Engine::Physics::SetAutoSyncTransforms(true);
    GameApp::SetResourceSetup([this] { calls.push_back("Resources"); });
    GameApp app;
    app.Init();
    // TearDown clears only the advert hook, and this lambda captures the fixture, so it is removed
    // here.
    GameApp::SetResourceSetup({});
    EXPECT_EQ(calls, Calls{"Resources"});
    EXPECT_FALSE(Engine::Physics::autoSyncTransforms());
    // The setting belongs to the engine and outlives the test, so it is switched on again.
    Engine::Physics::SetAutoSyncTransforms(true);
}

TEST_F(GameAppTest, SkillEditorModeExistsOnlyInsideTheEditor) {
    // The request is dropped because SetIsSkillEditor combines it with the editor flag, which is
    // off here.
    GameRuntime::SetIsSkillEditor(true);
    EXPECT_FALSE(GameRuntime::IsSkillEditor());
    EXPECT_EQ(LogicSysRegistry::Order(false).size(), 31u);
    // The editor's own system comes after all the others, so the start of the order is the same in
    // both modes.
    EXPECT_EQ(LogicSysRegistry::Order(true).back(), "SkillEditorCameraMgr");
    EXPECT_EQ(LogicSysRegistry::Order(true).front(), "BehaviourSingleSystem");
}

// An application behaviour that drives a local GameApp the way ScriptApp drives the game's.
class AppDriver : public Engine::Behaviour {
    ENGINE_OBJECT(AppDriver, Engine::Behaviour)
public:
    // Must be set before the first frame, since every callback uses it without a null check.
    GameApp* app = nullptr;

protected:
    void Start() override { app->Start(); }
    void FixedUpdate() override { app->FixedUpdate(); }
    void Update() override { app->Update(); }
    void LateUpdate() override { app->LateUpdate(); }
};

class GameAppFrameTest : public Engine::Testing::EngineFixture {};

TEST_F(GameAppFrameTest, OneEngineFrameRunsFixedStepsThenUpdateThenLateUpdate) {
    Calls calls;
    GameApp app;
    RecordingSys a("A", calls), b("B", calls);
    app.AddLogicSys(a);
    app.AddLogicSys(b);
    Engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
    // The engine does not call Start while the component is added but in the first Tick, so the
    // pointer is in place by then and the Start entries survive the clear below.
    Engine::SceneObject::Create("Main")->AddComponent<AppDriver>()->app = &app;
    calls.clear();

    // With a step of 1/60 s, a frame of 2/60 s holds two steps. Both run through all systems
    // before the single Update.
    Tick(2.0f / 60.0f);  // two fixed steps in this frame
    EXPECT_EQ(calls, (Calls{"Start:A", "Start:B", "Fixed:A", "Fixed:B", "Fixed:A", "Fixed:B", "Update:A", "Update:B",
                            "Late:A", "Late:B"}));
    calls.clear();
    // Half a step is not enough for a fixed update, and Start does not run a second time.
    Tick(0.5f / 60.0f);  // no fixed step due
    EXPECT_EQ(calls, (Calls{"Update:A", "Update:B", "Late:A", "Late:B"}));
}

}  // namespace
}  // namespace KyvGame
