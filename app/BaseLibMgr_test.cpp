/*
 * Checks which service implementations are in place after each of the two setup calls. One test
 * goes from the tool setup to the full one and repeats the latter; the other goes through the
 * service locators one by one. Services outlive a test body, so the fixture removes them after
 * each test.
 */
#include "app/BaseLibMgr.h"
#include "app/ClientApp.h"

#include <gtest/gtest.h>

#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "core/services/FileUtil.h"
#include "core/services/ScriptBehaviour.h"
#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TemplateBuilder.h"
#include "net/client/GameClientFactory.h"
#include "net/http/HttpConnection.h"
#include "platform/CrashReport.h"
#include "platform/EventLogReport.h"
#include "platform/Skeleton.h"
#include "platform/VoiceIm.h"
#include "startup/release/SmallPackage.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UIUtilImp.h"

namespace KyvGame {
namespace {

class BaseLibMgrTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        // Full registration happens once per process. Without this reset, InitLib in the next test
        // would register nothing.
        ClientApp::UninstallServicesForTests();
        EngineFixture::TearDown();
    }
};

// The order matters: the tool setup comes first, so that the full setup can be seen to replace it.
TEST_F(BaseLibMgrTest, ToolsOutsidePlayModeLoadFromTheBuiltInsAndASecondInitKeepsTheServices) {
    BaseLibMgr::InitLibForEditorNotRun();
    ASSERT_NE(dynamic_cast<WukGame::EditorNotRunResourcesImp*>(WukGame::DResources::GetImp()), nullptr);
    // Places the template among the built-in resources, the only source the tool service loads
    // from.
    Engine::Testing::TemplateBuilder("Tool").AddToResources("Tools/Tool");
    EXPECT_NE(WukGame::DResources::LoadResourceAsset<Engine::SceneObjectTemplate>("Tools/Tool"), nullptr);
    bool called = false;
    WukGame::DResources::PreloadResourceAssetAsync("Tools/Tool", [&] { called = true; });
    // The frames give an asynchronous callback its chance to run; without them the check below
    // would prove nothing.
    RunFrames(2);
    EXPECT_FALSE(called) << "a preload outside play mode is not answered";

    // The client's registration replaces it once, and a second call registers nothing new.
    BaseLibMgr::InitLib();
    // The address is kept because a second registration could create an object of the same type;
    // only the same pointer shows that nothing was replaced.
    WukGame::IResources* first = WukGame::DResources::GetImp();
    ASSERT_NE(dynamic_cast<WukGame::ResourcesImp*>(first), nullptr);
    BaseLibMgr::InitLib();
    EXPECT_EQ(WukGame::DResources::GetImp(), first);
}

// Every service of the locator has this build's implementation once the registry ran.
TEST_F(BaseLibMgrTest, InitLibRegistersEveryService) {
    using namespace WukGame;
    // The casts below check the concrete class, so a different implementation fails as well as a
    // missing one. A newly added service is covered only once it has its own line here.
    BaseLibMgr::InitLib();
    EXPECT_NE(dynamic_cast<ResourcesImp*>(DResources::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<HttpRequestImp*>(DHttpRequest::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<JsonImp*>(DJson::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<PlatformImp*>(DPlatform::GetImp()), nullptr);
    // The client factory is checked only for being present, not for its class.
    EXPECT_NE(DGameClientFactory::GetImp(), nullptr);
    EXPECT_NE(dynamic_cast<UIUtilImp*>(DUIUitl::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<SkeletonImp*>(DSkeleton::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<ScriptBehaviourImp*>(DScriptBehaviour::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<FileUtilImp*>(DFileUtil::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<CrashReportImp*>(DCrashReport::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<VoiceImImp*>(DVoiceIm::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<SmallPackageImp*>(DSmallPackage::GetImp()), nullptr);
    EXPECT_NE(dynamic_cast<EventLogReportImp*>(DEventLogReport::GetImp()), nullptr);
}

}  // namespace
}  // namespace KyvGame
