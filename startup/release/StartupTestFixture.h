/*
 * Each test runs between SetUp and TearDown, and both call ResetStartupState, so what the start-up
 * code keeps in statics is put back at either end. SetUp then fills the hooks that code calls
 * through, with lambdas that read entries out of the package zip or record into events, quits and
 * restarts. A test can write that zip with InstallPackage, start the code it checks and drive
 * frames with Pump until a condition holds.
 */
#pragma once

// Shared set-up of the start-up tests: an engine on the android profile, the start-up texts, the
// platform answers the start-up asks for, recorded analytics events, and fresh singletons.

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "core/app/LogHandlers.h"
#include "core/app/RoutineMgr.h"
#include "engine/Application.h"
#include "engine/Archive.h"
#include "engine/Asset.h"
#include "engine/Files.h"
#include "engine/testing/EngineFixture.h"
#include "startup/release/AssetBundlePrepare.h"
#include "startup/release/AssetBundleRule.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetUpdater.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/release/EngineSceneLoader.h"
#include "startup/release/ObbDownBehaviour.h"
#include "startup/release/ObbMgr.h"
#include "startup/release/SmallPackage.h"
#include "startup/release/StartupHooks.h"
#include "startup/release/StartupText.h"
#include "startup/release/XGameStartup.h"
#include "tools/updatesite/UpdateSite.h"

namespace WukGame::Testing {

inline const char* kSampleConfig = R"({"channel":"c1","verurl":"http://127.0.0.1:1/version","version":"1.2.3","stage":2})";

// A scripted answer of the given status and body.
inline Engine::Testing::ScriptedWebTransport::Answer Reply(long status, std::string body) {
    Engine::Testing::ScriptedWebTransport::Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

// This state outlives the fixture object, so whatever is left out here carries over into the next
// test of the same process; new static start-up state needs its own line. It also removes
// registrations and hooks, so SetUp has to call it before installing its own.
inline void ResetStartupState() {
    StartupHooks::ResetAll();
    AssetVersionMgr::ResetForTests();
    AssetUpdater::ResetForTests();
    AssetBundlePrepare::ResetForTests();
    StartupTextConfigMgr::ResetForTests();
    ObbMgr::ResetForTests();
    DownloadUIBase::CreateView = {};
    EngineSceneLoader::ResetForTests();
    AssetBundleFileMgr::ResetForTests();
    AssetBundleUtil::ResetSettings();
    XGameStartParamData::Reset();
    DPlatform::Unregist();
    DJson::Unregist();
    DSmallPackage::Unregist();
    KyvGame::CoreHooks::ResetAll();
    GameCoreConfig::UseAssetBundle = false;
    GameCoreConfig::SetRunWebGL(false);
    AssetBundleRuleMgr::Instance().Reset();
    BaseConfigInfo::PlatformName.clear();
    BaseConfigInfo::VerCheckUrl.clear();
    BaseConfigInfo::AppVer.clear();
    BaseConfigInfo::CltStage = 0;
    BaseConfigInfo::AbVersion.clear();
    BaseConfigInfo::IsAssetLua = false;
    BaseConfigInfo::obbVer = 0;
    BaseConfigInfo::obbSize = 0;
}

class StartupFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BLogger::SetLogHandler(std::make_unique<EngineLogHandler>());
        BLogger::SetLevel(31);
        ResetStartupState();
        DPlatform::RegistImp(std::make_unique<PlatformImp>());
        DJson::RegistImp(std::make_unique<JsonImp>());
        std::ifstream in(std::string(GC_STARTUP_TABLE_DIR) + "/ScriptTextConfig.bytes", std::ios::binary);
        Engine::Bytes table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened reads as zero bytes, so it is caught here instead of
        // showing up later as empty texts. The assertion returns from SetUp with the hooks below
        // still unset; gtest then skips the test body but still runs TearDown.
        ASSERT_FALSE(table.empty());
        // Must happen before the first start-up text is asked for: StartupTextConfigMgr reads the
        // table once, in its constructor, and keeps an empty map if that read fails.
        Engine::Resources::AddFile(std::string(StartupTextConfigMgr::kTablePath) + ".bytes", table);
        StartupHooks::GetDataDir = [] { return Engine::Application::persistentDataPath(); };
        StartupHooks::LoadStreamAssetFile = [](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            // "jar:file://<zip>!/<entry>", as the platform reads it.
            size_t bang = path.find("!/");
            if (path.rfind("jar:file://", 0) != 0 || bang == std::string::npos) return std::nullopt;
            std::string error;
            return Engine::ReadZipEntry(path.substr(11, bang - 11), path.substr(bang + 2), error);
        };
        // The number is dropped and an error is joined on: name "x" with error "e" is stored as
        // "x:e", without an error as "x". The lambda holds a pointer to this fixture, which is why
        // TearDown resets the hooks while the fixture still exists.
        StartupHooks::ReportEvent = [this](const std::string& name, float, const std::string& error) {
            events.push_back(error.empty() ? name : name + ":" + error);
        };
        // Quit and restart are only counted, so the test process goes on and the test can compare
        // the counts.
        KyvGame::CoreHooks::DoQuit = [this] { ++quits; };
        KyvGame::CoreHooks::RestartApp = [this] { ++restarts; };
    }
    void TearDown() override {
        // Reverse order of SetUp: the start-up objects go while the engine fixture is still up.
        ResetStartupState();
        BLogger::SetLevel(0);
        EngineFixture::TearDown();
    }

    // The installed package with these assets, lists and stamp.
    void InstallPackage(const Tools::FileMap& assets, const std::string& version, const std::string& stamp,
                        const std::string& config = kSampleConfig) {
        // A failed ASSERT in this helper leaves only the helper; the calling test continues unless
        // it checks for fatal failures itself.
        auto site = Tools::UpdateSite::Build(assets, version);
        ASSERT_TRUE(site);
        auto zip = Tools::BuildPackage(site->PackageAssetFolder(assets, stamp), config);
        ASSERT_TRUE(zip);
        ASSERT_TRUE(Engine::Files::WriteAllBytes(Engine::Application::dataPath(), *zip));
    }

    std::string DataDir() const { return Engine::Application::persistentDataPath(); }
    // Ends with a slash because ExternText appends the name directly.
    std::string ExternDir() const { return DataDir() + "/StreamingAssets/ab/"; }
    std::optional<std::string> ExternText(const std::string& name) const {
        return Engine::Files::ReadAllText(ExternDir() + name);
    }

    // Frames until pred holds, letting real network traffic arrive between frames; false after
    // maxFrames.
    bool Pump(const std::function<bool()>& pred, int maxFrames = 6000) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default of 6000 frames at 1/60 s hands Tick 100 s in total.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            // Up to 5 ms for the network per frame: 900 frames (the 15 s version time-out) last 4.5 s at least.
            if (!web()) Engine::GetWebTransport().Wait(5);
            Tick(1.0f / 60.0f);
        }
        // The last Tick may have fulfilled the condition, so it is tested once more. pred can thus
        // run maxFrames + 1 times and should not depend on how often it is called.
        return pred();
    }

    std::vector<std::string> events;
    int quits = 0;
    int restarts = 0;
};

}  // namespace WukGame::Testing
