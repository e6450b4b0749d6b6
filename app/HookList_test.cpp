#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "core/app/LogicSysRegistry.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

// The hooks left at their default: their answer lies outside this client. Any other hook at its
// default has its answer in the tree and should have been filled in app/.
const std::vector<std::string> kKeptAtDefault = {
    "DUIDepend (service)",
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

}  // namespace
}  // namespace KyvGame
