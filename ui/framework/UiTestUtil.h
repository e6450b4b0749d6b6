#pragma once

// The UI framework's test fixture: a fresh engine with an event system, the framework's templates from
// data/ui, the event senders, a recorded log, and UISys started afresh (and torn down) per test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "engine/testing/UiFixture.h"
#include "platform/webgl/WebGLHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UISys.h"

namespace KyvGame::UiTest {

// The web preload helper and the dependency table in one: batches finish when the test says so, and
// a window depends on the classes listed for it in `depends` (none by default).
class ManualPreloader : public IUIDepend, public WebGLMiniGame::IWebGLHelper {
public:
    using Oper = WebGLMiniGame::WebGLHelperPreloadAsyncOper;

    std::vector<std::string> GetUIDepend(const std::string& clsName) override {
        auto it = depends.find(clsName);
        return it == depends.end() ? std::vector<std::string>{} : it->second;
    }
    bool IsForceSyncLoad(const std::string&) override { return false; }

    void BeginPreload() override {
        m_pendingKey.clear();
        m_pendingPaths.clear();
    }
    void AddPreloadAsset(const std::string& groupKey, WebGLMiniGame::AssetBundleLoadFromType, const std::string& fromSource,
                         int32_t useCount, bool needLoadObject) override {
        m_pendingKey = groupKey;
        m_pendingPaths.push_back(fromSource);
        useCounts.push_back(useCount);
        if (needLoadObject) loadedObjects.push_back(fromSource);
    }
    WebGLMiniGame::PreloadOperPtr EndPreload(int32_t maxCountOnce, WebGLMiniGame::PreloadFailCallback onLoadFailed) override {
        lastFail = std::move(onLoadFailed);
        lastMaxCount = maxCountOnce;
        if (m_pendingPaths.empty()) return nullptr;
        auto oper = std::make_shared<Oper>();
        if (std::find(instant.begin(), instant.end(), m_pendingKey) != instant.end()) {
            oper->fin = true;
            return oper;
        }
        keys.push_back(m_pendingKey);
        lastPaths = m_pendingPaths;
        batches.push_back(oper);
        return oper;
    }
    void ClearPreloadAsset(const std::string& groupKey) override { cleared.push_back(groupKey); }
    bool IsCurrInPreload(const std::string&) override { return false; }
    int32_t GetPreloadResourceCount() override { return 0; }

    void FinishAll() {
        for (auto& b : batches) b->fin = true;
    }
    // Windows that load at once.
    std::vector<std::string> instant;
    std::map<std::string, std::vector<std::string>> depends;
    std::vector<std::string> keys, cleared, lastPaths, loadedObjects;
    std::vector<int32_t> useCounts;
    int32_t lastMaxCount = 0;
    std::vector<std::shared_ptr<Oper>> batches;
    WebGLMiniGame::PreloadFailCallback lastFail;

private:
    std::string m_pendingKey;
    std::vector<std::string> m_pendingPaths;
};

// A manual preloader installed as the dependency table and the web preload helper while it lives,
// so windows load over frames as the mini-game build loads them.
struct ScopedManualPreloader {
    ScopedManualPreloader() {
        DUIDepend::RegistImp(static_cast<IUIDepend*>(&preloader));
        WebGLMiniGame::DWebGLHelper::RegistImp(static_cast<WebGLMiniGame::IWebGLHelper*>(&preloader));
    }
    ~ScopedManualPreloader() {
        DUIDepend::Unregist();
        WebGLMiniGame::DWebGLHelper::Unregist();
    }
    ScopedManualPreloader(const ScopedManualPreloader&) = delete;
    ScopedManualPreloader& operator=(const ScopedManualPreloader&) = delete;
    ManualPreloader preloader;
};

// The created window of a type, or null while it is missing or still loading.
template <class W>
W* CreatedWindow() {
    UIManager* mgr = UISys::Mgr();
    W* window = mgr ? mgr->GetWindow<W>() : nullptr;
    return window && window->IsCreated() ? window : nullptr;
}
// The same by the window's type name ("GameMainUI").
inline UIWindow* CreatedWindow(const std::string& typeName) {
    UIManager* mgr = UISys::Mgr();
    UIWindow* window = mgr ? mgr->GetUIWindowByType(typeName) : nullptr;
    return window && window->IsCreated() ? window : nullptr;
}

// The tip window's texts, the shown tip first and then the waiting ones; none without the window.
std::vector<std::string> TipTexts();
// Whether `text` is among them.
bool HasTipText(const std::string& text);

class UiFrameworkFixture : public Engine::Testing::UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts UISys (the screen size must be set before).
    void StartUISys();
    // One game frame: the engine ticks, then the game's timers and the UI system update.
    void Frame(float dt = 1.0f / 60.0f);
    void Frames(int n, float dt = 1.0f / 60.0f);
    UIManager& Mgr() { return *UISys::Mgr(); }
    // Lines of the log containing `part`.
    int LogCount(const std::string& part) const;

    // A window template "UI/{name}": a full-screen root with a canvas and the given buttons.
    static void AddWindowTemplate(const std::string& name, const std::vector<std::string>& buttons = {},
                                  bool canvas = true);

    // Installs the fixture's own preloader as the dependency table and the web preload helper; it
    // outlives every window of the test.
    ManualPreloader& UsePreloader() {
        DUIDepend::RegistImp(static_cast<IUIDepend*>(&m_preloader));
        WebGLMiniGame::DWebGLHelper::RegistImp(static_cast<WebGLMiniGame::IWebGLHelper*>(&m_preloader));
        return m_preloader;
    }

    testing::RecordingDLogSink* sink = nullptr;

private:
    ManualPreloader m_preloader;
};

}  // namespace KyvGame::UiTest
