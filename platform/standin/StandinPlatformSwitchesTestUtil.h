#pragma once

// What the game asks of its build, set by hand for a test: an SDK build or not, PC or editor, the
// mini-game build and screen, the statistics name and the SDK's configuration values. Apply() caches the
// flags as the game does at start-up; the destructor takes every switch out again.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/services/PlatformTestUtil.h"
#include "core/util/WukPlatform.h"
#include "platform/DWukLib.h"
#include "platform/WukLibNative.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace WukGame::Testing {

// The phone's library with the build's answers replaced and the platform messages recorded; every
// other call goes to the Java side.
class SwitchedWukLib : public WukLibNative {
public:
    struct Message {
        int32_t type = 0;
        std::string text;
    };
    SwitchedWukLib(bool sdk, std::string statisticsName, std::map<std::string, std::string> sdkCfg)
        : m_sdk(sdk), m_statisticsName(std::move(statisticsName)), m_sdkCfg(std::move(sdkCfg)) {}
    bool IsSDKVersion() override { return m_sdk; }
    std::string GetStatisticsName() override { return m_statisticsName; }
    std::string GetSdkCfg(const std::string& cfgName) override {
        auto it = m_sdkCfg.find(cfgName);
        return it == m_sdkCfg.end() ? std::string() : it->second;
    }
    void DealMessage(int32_t type, const std::string& mess) override { messages.push_back({type, mess}); }

    std::vector<Message> messages;

private:
    bool m_sdk;
    std::string m_statisticsName;
    std::map<std::string, std::string> m_sdkCfg;
};

struct PlatformSwitches {
    bool sdk = false;
    bool pcOrEditor = false;
    bool miniGame = false;
    bool miniGameScreen = false;
    std::string statisticsName;
    std::map<std::string, std::string> sdkCfg;

    PlatformSwitches() = default;
    PlatformSwitches(const PlatformSwitches&) = delete;
    PlatformSwitches& operator=(const PlatformSwitches&) = delete;
    ~PlatformSwitches() { Clear(); }

    // The library Apply() registered; it lives until the next Apply() or Clear().
    SwitchedWukLib* lib = nullptr;

    void Apply() {
        // The native library a running client installed is also its web view, advert and share
        // service: they go with it rather than point at a library that is gone.
        WukNativeMgr::ResetForTests();
        DPlatform::RegistImp(std::make_unique<FixedPlatform>(PlatformKind{.pc = pcOrEditor, .android = !pcOrEditor}));
        auto switched = std::make_unique<SwitchedWukLib>(sdk, statisticsName, sdkCfg);
        lib = switched.get();
        DWukLib::RegistImp(std::move(switched));
        if (miniGame) WebGLMiniGame::MiniGameLib::RegistImp(std::make_unique<WebGLMiniGame::StandinMiniGameHost>());
        else WebGLMiniGame::MiniGameLib::Unregist();
        const bool isSdk = sdk, isMini = miniGame, screen = miniGameScreen;
        KyvGame::CoreHooks::IsSDKVersion = [isSdk] { return isSdk; };
        KyvGame::CoreHooks::IsMiniGame = [isMini] { return isMini; };
        KyvGame::CoreHooks::DebugWXScreen = [screen] { return screen; };
        KyvGame::WukPlatform::Init();
    }
    static void Clear() {
        DPlatform::Unregist();
        DWukLib::Unregist();
        WebGLMiniGame::MiniGameLib::Unregist();
        KyvGame::CoreHooks::IsSDKVersion = nullptr;
        KyvGame::CoreHooks::IsMiniGame = nullptr;
        KyvGame::CoreHooks::DebugWXScreen = nullptr;
        KyvGame::WukPlatform::Init();
    }
};

}  // namespace WukGame::Testing
