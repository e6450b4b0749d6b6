#pragma once

// A fresh engine per test with the platform layer reset: no services registered, empty SDK actions,
// the base config's switches at their defaults, framework lines in the engine log, and (unless a
// test says otherwise) the headless phone as the Java side.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "core/app/LogHandlers.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/CoreHooks.h"
#include "engine/WebRequest.h"
#include "engine/testing/EngineFixture.h"
#include "platform/CrashReport.h"
#include "platform/EventLogReport.h"
#include "platform/GalleryPicker.h"
#include "platform/SDKCallback.h"
#include "platform/Skeleton.h"
#include "platform/VoiceIm.h"
#include "platform/WukLibNative.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinJavaBridge.h"
#include "platform/webgl/WebGLHelper.h"
#include "platform/webgl/WebGLLogReport.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/AssetVersionMgr.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame::Testing {

// A scripted answer of the test web server.
inline Engine::Testing::ScriptedWebTransport::Answer Answer(long status, std::string body) {
    Engine::Testing::ScriptedWebTransport::Answer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

// The fields of a URL-encoded form that a request carried.
inline std::map<std::string, std::string> FormOf(const Engine::Testing::ScriptedWebTransport::Recorded& r) {
    std::map<std::string, std::string> fields;
    std::string body(r.body.begin(), r.body.end());
    size_t at = 0;
    while (at < body.size()) {
        size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(at, end - at);
        size_t eq = pair.find('=');
        if (eq != std::string::npos) fields[Engine::UnEscapeURL(pair.substr(0, eq))] = Engine::UnEscapeURL(pair.substr(eq + 1));
        at = end + 1;
    }
    return fields;
}

inline void ResetPlatformLayer() {
    WukNativeMgr::ResetForTests();
    DCrashReport::Unregist();
    DCrashReport::ResetForTests();
    DVoiceIm::Unregist();
    DSkeleton::Unregist();
    DEventLogReport::Unregist();
    WebGLMiniGame::MiniGameLib::Unregist();
    WebGLMiniGame::MiniGameLib::ResetForTests();
    WebGLMiniGame::DWebGLHelper::Unregist();
    WebGLMiniGame::DWebGLLogReport::Unregist();
    // What the web build's start-up pieces set in the start-up layer.
    AssetBundleUtil::ResetSettings();
    AssetBundleFileMgr::ResetForTests();
    AssetVersionMgr::ResetForTests();
    GameCoreConfig::SetRunWebGL(false);
    GalleryPickerPlugin::Install(nullptr);
    SDKCallback::ClearAll();
    EventLogReport::SetSettings({});
    EventLogReport::Instance().ResetForTests();
    KyvGame::CoreHooks::ResetAll();
    BaseConfigInfo::LocalAreaType = LocalAreaType::CN;
    BaseConfigInfo::CrashReportAppID.clear();
    BaseConfigInfo::CrashReportDebug = false;
    BaseConfigInfo::CrashReportDisable = false;
    BaseConfigInfo::ClientAnalyticsAppID.clear();
    BaseConfigInfo::H5AnalyticsAppID.clear();
    BaseConfigInfo::IsZiAn = false;
    BaseConfigInfo::PlatformName.clear();
    BaseConfigInfo::AppVer.clear();
    BaseConfigInfo::AbVersion.clear();
    JavaBridge::Install(nullptr);
}

class PlatformFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BLogger::SetLogHandler(std::make_unique<EngineLogHandler>());
        BLogger::SetLevel(31);
        ResetPlatformLayer();
        if (UsePhone()) {
            auto phone = StandinJavaBridge::HeadlessPhone();
            m_phone = phone.get();
            JavaBridge::Install(std::move(phone));
        }
    }
    void TearDown() override {
        ResetPlatformLayer();
        m_phone = nullptr;
        EngineFixture::TearDown();
    }
    // False: the test runs without any Java side.
    virtual bool UsePhone() const { return true; }

    StandinJavaBridge& phone() { return *m_phone; }

private:
    StandinJavaBridge* m_phone = nullptr;
};

}  // namespace WukGame::Testing
