#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/ClientApp.h"
#include "core/app/LogicSysRegistry.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

// The hooks left at their default: their answer lies outside this client. Any other hook at its
// default has its answer in the tree and should have been filled in app/.
const std::vector<std::string> kKeptAtDefault = {
    "DUIDepend (service)",
    "WebGLMiniGame::MiniGameLib (service)",
    "WebGLMiniGame::DWebGLHelper (service)",
    "WebGLMiniGame::DWebGLLogReport (service)",
};

class ClientHookListTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        ClientApp::UninstallServicesForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(ClientHookListTest, OnlyHooksWithoutAnAnswerStayAtTheirDefault) {
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    const std::vector<std::string> defaults = ClientApp::DefaultHooks();
    std::string listed;
    for (const std::string& name : defaults) listed += "    \"" + name + "\",\n";
    EXPECT_EQ(defaults, kKeptAtDefault) << "at their default now:\n" << listed;
    // Each says why, and --verbose prints that beside the name.
    for (const std::string& name : defaults) EXPECT_FALSE(ClientApp::DefaultHookReason(name).empty()) << name;
    EXPECT_TRUE(ClientApp::DefaultHookReason("GuideHooks::PauseGame").empty());
}

// The mini-game build fills the host and the web services too: nothing is left at its default.
class MiniGameHookListTest : public ClientHookListTest {
protected:
    void Configure(Engine::EngineConfig& config) override { config.profile = "webgl"; }
};

TEST_F(MiniGameHookListTest, TheMiniGameBuildLeavesNoHookAtItsDefault) {
    ClientApp::SetBuild({.miniGame = true, .ios = false, .versionUrl = "http://127.0.0.1:1/version"});
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    std::string listed;
    for (const std::string& name : ClientApp::DefaultHooks()) listed += "    \"" + name + "\",\n";
    EXPECT_TRUE(listed.empty()) << "at their default now:\n" << listed;
}

// Every module and session service the data centre names is built into this client.
TEST_F(ClientHookListTest, TheDataCentreFindsEveryModuleAndService) {
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    const DataCenterRegistry& centre = DataCenterRegistry::Global();
    for (std::string_view name : DataCenterRegistry::kModuleOrder) EXPECT_TRUE(centre.ContainsModule(name)) << name;
    EXPECT_TRUE(centre.ContainsModule(DataCenterRegistry::kLoginModule));
    for (std::string_view name : DataCenterRegistry::kInitSteps) EXPECT_NE(centre.InitStep(name), nullptr) << name;
    for (std::string_view name : DataCenterRegistry::kLogoutSteps) {
        EXPECT_TRUE(centre.LogoutStep(name) != nullptr || centre.ContainsModule(name)) << name;
    }
}

}  // namespace
}  // namespace KyvGame
