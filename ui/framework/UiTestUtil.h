#pragma once

// The UI framework's test fixture: a fresh engine with an event system, the framework's templates from
// data/ui, the event senders, a recorded log, and UISys started afresh (and torn down) per test.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/app/LogTestSinks.h"
#include "engine/testing/UiFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/UISys.h"

namespace KyvGame::UiTest {

// A preloader whose batches finish when the test says so.
class ManualPreloader : public IUIDepend {
public:
    struct Batch : UIPreloadBatch {
        bool done = false;
        bool IsDone() const override { return done; }
    };
    bool IsForceSyncLoad(std::string_view) override { return false; }
    std::shared_ptr<UIPreloadBatch> PreloadUIDepend(const std::string& key, const std::vector<std::string>& paths,
                                                    int, FailCallback onFailed) override {
        lastFail = std::move(onFailed);
        if (std::find(instant.begin(), instant.end(), key) != instant.end()) return nullptr;
        keys.push_back(key);
        lastPaths = paths;
        auto b = std::make_shared<Batch>();
        batches.push_back(b);
        return b;
    }
    void ClearPreloadAsset(const std::string& key) override { cleared.push_back(key); }
    void FinishAll() {
        for (auto& b : batches) b->done = true;
    }
    // Windows that load at once.
    std::vector<std::string> instant;
    std::vector<std::string> keys, cleared, lastPaths;
    std::vector<std::shared_ptr<Batch>> batches;
    FailCallback lastFail;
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

    // Installs the fixture's own preloader, which outlives every window of the test.
    ManualPreloader& UsePreloader() {
        DUIDepend::SetImp(&m_preloader);
        return m_preloader;
    }

    testing::RecordingDLogSink* sink = nullptr;

private:
    ManualPreloader m_preloader;
};

}  // namespace KyvGame::UiTest
