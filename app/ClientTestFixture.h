#pragma once

// The client's end-to-end tests: an engine over the package and built-in resources the build wrote,
// real HTTP for the loopback stand-ins, and bundle mode as the start-up leaves it.

#include <memory>

#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "core/app/GameCoreConfig.h"
#include "core/app/GameLogicMain.h"
#include "core/app/RoutineMgr.h"
#include "core/events/GameEvent.h"
#include "core/text/TextConfigMgrTesting.h"
#include "engine/testing/EngineFixture.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AssetBundleWWWLoader.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/vfs/VfsSystem.h"
#include "ui/framework/UISys.h"

namespace KyvGame::Testing {

// After a test that started the game logic: its systems stop, and the logic, the window system, the
// event bus, the services and the text table are left as a first start in this process finds them.
inline void LeaveGameLogic() {
    if (GameLogicMain::IsInited()) {
        GameLogicMain::Destroy();
        GameLogicMain::ResetForTests();
    }
    UISys::Instance().ResetForTests();
    GameEvent::ResetForTests();
    ClientApp::UninstallServicesForTests();
    ReadTextsAgainForTests();
}

class ClientPackageFixture : public Engine::Testing::EngineFixture {
protected:
    void Configure(Engine::EngineConfig& config) override {
        config.resourcesFolder = GC_CLIENT_RESOURCES;
        config.dataPath = GC_CLIENT_PACKAGE;
        config.webTransport.reset();
    }

    // The services, the built-in fallback watch, then the loader over the package with its
    // persistent bundles; fails the test when the loader does not come up.
    void EnterBundleMode() {
        ClientApp::InstallServices();
        ClientApp::WatchBuiltinFallbacks();
        auto ready = std::make_shared<bool>(false);
        RoutineMgr::Instance().StartGlobalRoutine("bundles", ClientApp::EnterBundleMode(ready));
        for (int i = 0; i < 60 && !*ready; ++i) Tick();
        ASSERT_TRUE(*ready) << log().Text();
    }

    // Out of the game logic and of bundle mode: the next test's start-up reads the package's built-ins
    // again, whatever this one entered.
    void TearDown() override {
        LeaveGameLogic();
        WukGame::GameCoreConfig::UseAssetBundle = false;
        WukGame::AssetBundleFileMgr::ResetForTests();
        WukGame::AssetBundleDepend::ResetForTests();
        WukGame::AssetBundleEncMgr::ResetForTests();
        WukGame::AssetBundlePool::ResetForTests();
        WukGame::AssetBundleLoader::ResetForTests();
        WukGame::AssetBundleUtil::ResetSettings();
        Engine::Testing::EngineFixture::TearDown();
    }
};

}  // namespace KyvGame::Testing
