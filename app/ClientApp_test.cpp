#include "app/ClientApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/GameApp.h"
#include "core/app/GameTimer.h"
#include "core/app/LogicSysRegistry.h"
#include "core/services/CoreHooks.h"
#include "core/text/LocalizationManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "platform/DWukLib.h"
#include "platform/standin/StandinJavaBridge.h"

namespace KyvGame {
namespace {

TEST(ClientAppArgumentsTest, FramesAndRunRoot) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        int frames;
    } cases[] = {
        {{"gameclient"}, true, 0},
        {{"gameclient", "--frames", "300"}, true, 300},
        {{"gameclient", "--frames"}, false, 0},
        {{"gameclient", "--frames", "0"}, false, 0},
        {{"gameclient", "--frames", "12x"}, false, 0},
        {{"gameclient", "--frobnicate"}, false, 0},
        {{"gameclient", "--run-root", "/tmp/r", "--frames", "5"}, true, 5},
    };
    for (const Case& c : cases) {
        ClientApp::Options options;
        std::string error;
        EXPECT_EQ(ClientApp::ParseArguments(static_cast<int>(c.args.size()), c.args.data(), options, error), c.ok)
            << c.args.size() << " " << error;
        if (c.ok) {
            EXPECT_EQ(options.frames, c.frames);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// The client's start-up on the test engine: once per process.
class ClientAppRunTest : public Engine::Testing::EngineFixture {};

TEST_F(ClientAppRunTest, StartsTheGameLogicAndRunsItsSystemsEveryFrame) {
    ClientApp::WireClock();
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    ClientApp::StartMainScene();
    EXPECT_TRUE(log().Contains("logic system 1 initialised: BehaviourSingleSystem")) << log().Text();
    EXPECT_TRUE(log().Contains("logic system 2 initialised: UISys")) << log().Text();
    EXPECT_TRUE(log().Contains("logic system 3 initialised: DataCenterSys")) << log().Text();
    EXPECT_TRUE(log().Contains("logic system GameClubDataMgr is not in this build, skipped"));

    // A game timer runs on the behaviour singletons that the first system drives.
    int fired = 0;
    GameTimerMgr::Instance().CreateLoopFrameTimer("probe", [&] { ++fired; });
    RunFrames(300);
    EXPECT_EQ(fired, 300);
    EXPECT_EQ(log().ExceptionCount(), 0u) << log().Text();

    // The platform bridge runs over the stand-in phone, and core's platform hooks reach it.
    ASSERT_NE(WukGame::DWukLib::GetImp(), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("WukSdkListener"), nullptr);
    auto* phone = dynamic_cast<WukGame::StandinJavaBridge*>(WukGame::JavaBridge::Get());
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->ListenerName(), "WukSdkListener");
    ASSERT_TRUE(CoreHooks::IsSDKVersion && CoreHooks::IsMiniGame && CoreHooks::GetPackageID);
    EXPECT_FALSE(CoreHooks::IsSDKVersion());
    EXPECT_FALSE(CoreHooks::IsMiniGame());
    EXPECT_EQ(WukGame::DWukLib::GetBattaryLevel(), 100);
    EXPECT_EQ(LocalizationHooks::GetLocaleLanguage(), "zh-CN");
    ClientApp::UnwireClock();
}

}  // namespace
}  // namespace KyvGame
