#include "app/BaseLibMgr.h"
#include "app/ClientApp.h"

#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TemplateBuilder.h"
#include "startup/resource/DResources.h"

namespace KyvGame {
namespace {

class BaseLibMgrTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        ClientApp::UninstallServicesForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(BaseLibMgrTest, ToolsOutsidePlayModeLoadFromTheBuiltInsAndASecondInitKeepsTheServices) {
    BaseLibMgr::InitLibForEditorNotRun();
    ASSERT_NE(dynamic_cast<WukGame::EditorNotRunResourcesImp*>(WukGame::DResources::GetImp()), nullptr);
    Engine::Testing::TemplateBuilder("Tool").AddToResources("Tools/Tool");
    EXPECT_NE(WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("Tools/Tool"), nullptr);
    bool called = false;
    WukGame::DResources::PreloadResourceAssetAsync("Tools/Tool", [&] { called = true; });
    RunFrames(2);
    EXPECT_FALSE(called) << "a preload outside play mode is not answered";

    // The client's registration replaces it once, and a second call registers nothing new.
    BaseLibMgr::InitLib();
    WukGame::IResources* first = WukGame::DResources::GetImp();
    ASSERT_NE(dynamic_cast<WukGame::ResourcesImp*>(first), nullptr);
    BaseLibMgr::InitLib();
    EXPECT_EQ(WukGame::DResources::GetImp(), first);
}

}  // namespace
}  // namespace KyvGame
