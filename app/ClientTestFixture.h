#pragma once

// The client's end-to-end tests: an engine over the package and built-in resources the build wrote,
// real HTTP for the loopback stand-ins, and bundle mode as the start-up leaves it.

#include <memory>

#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "core/app/RoutineMgr.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame::Testing {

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
};

}  // namespace KyvGame::Testing
