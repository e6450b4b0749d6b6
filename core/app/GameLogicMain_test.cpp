/*
 * Tests the static start-up through ScriptApp and the log handler that InitLog installs. The start
 * flag, the event bus, the login hook and the report hook are all static, so they are reset around
 * or within the tests. The first test goes from start-up through engine frames to a pause, and the
 * second writes one fatal line per platform kind.
 */
#include "core/app/GameLogicMain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/GameApp.h"
#include "core/app/GameTime.h"
#include "core/app/ScriptApp.h"
#include "core/events/GameEvent.h"
#include "core/services/CoreHooks.h"
#include "core/services/PlatformTestUtil.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

// The process-wide start-up, on a bus that earlier tests of the program may have filled.
class GameLogicMainTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameEvent::ResetForTests();
        // Without this, a start-up done by an earlier test would make Init skip its one-time part.
        GameLogicMain::ResetForTests();
    }
    void TearDown() override {
        GameLogicMain::SetShowMainLogin({});
        GameLogicMain::ResetForTests();
        GameEvent::ResetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(GameLogicMainTest, StartsOnceShowsTheLoginEachTimeAndFollowsTheEngineFrame) {
    int loginShown = 0;
    GameLogicMain::SetShowMainLogin([&] { ++loginShown; });

    ScriptApp* app = ScriptApp::Instance();
    ASSERT_NE(app, nullptr);
    app->InitInGameMode();
    ASSERT_TRUE(GameLogicMain::IsInited());
    // A reference to the singleton's own list, so the size check after the second Init sees the
    // current state.
    const auto& systems = GameApp::Instance().GetLogicSysList();
    ASSERT_EQ(systems.size(), 1u) << "only the core's own system is built in here";
    EXPECT_EQ(systems[0]->GetSysName(), "BehaviourSingleSystem");
    EXPECT_EQ(loginShown, 1);
    EXPECT_TRUE(DLogger::IsSetLevel(16));
    EXPECT_FALSE(DLogger::IsSetLevel(8)) << "level 20: no error lines";

    EXPECT_TRUE(GameLogicMain::Init());
    EXPECT_EQ(systems.size(), 1u) << "nothing registered twice";
    EXPECT_EQ(loginShown, 2);

    // The engine's frames reach the game logic, which stamps the frame time first.
    RunFrames(3);
    EXPECT_EQ(GameTime::frameCount, 2) << "stamped at the last late update, before the frame count moves";
    EXPECT_FLOAT_EQ(GameTime::time, Engine::Time::time());

    // A pause notice stamps nothing.
    Tick();
    // The two readings, one tick apart, prove that frames do move the stamp. The equality across
    // the pause is therefore not the result of a clock that stands still.
    float stamped = GameTime::time;
    Tick();
    float before = GameTime::time;
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    EXPECT_EQ(GameTime::time, before);
    EXPECT_GT(before, stamped);
    EXPECT_EQ(log().ExceptionCount(), 0u) << log().Text();
    // The lambda refers to the local counter, which ends with this test.
    GameLogicMain::SetShowMainLogin({});
}

TEST_F(GameLogicMainTest, TheGameSinkReportsFatalLinesOnlyInTheWebBuild) {
    std::vector<std::string> reported;
    CoreHooks::ReportFatalLog = [&](std::string_view exception, std::string_view message) {
        EXPECT_TRUE(exception.empty());
        reported.emplace_back(message);
    };
    // The phone round comes first and must leave the list empty; the single entry expected below
    // then has to come from the web round.
    for (bool web : {false, true}) {
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::Testing::FixedPlatform>(WukGame::Testing::PlatformKind{.web = web}));
        GameLogicMain::InitLog();
        // The exception is expected in both rounds: reporting the line does not replace raising
        // it.
        EXPECT_THROW(DLogger::Fatal("broken {0}", web ? "web" : "phone"), FatalLogError);
        WukGame::DPlatform::Unregist();
    }
    // The hook refers to the local vector and must not outlive it.
    CoreHooks::ReportFatalLog = nullptr;
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("FATAL|"), std::string::npos);
    EXPECT_NE(reported[0].find("broken web"), std::string::npos);
}

}  // namespace
}  // namespace KyvGame
