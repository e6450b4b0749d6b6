#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/webgl/WebGLHelper.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {

// The web build's UI dependency preloader: a window's batch holds its template, the paths it names and
// the templates "UI/{0}" of every widget class it depends on (the framework's dependency table), all
// under the window's name; windows of the force-sync list show at once. Outside the web mode, asked at
// each call, it preloads nothing and every window creates at once.
class UIDependImp final : public IUIDepend {
public:
    static constexpr const char* kSyncLoadGroupKey = "WUK_UI_SYNC_LOAD";

    bool IsForceSyncLoad(std::string_view typeName) override;
    std::shared_ptr<UIPreloadBatch> PreloadUIDepend(const std::string& key, const std::vector<std::string>& paths,
                                                    int maxLoading, FailCallback onFailed) override;
    void ClearPreloadAsset(const std::string& key) override;

    // One batch of every force-sync window with its dependencies, each path once; null when empty.
    static WebGLMiniGame::PreloadOperPtr PreloadSyncLoadUI();
};

}  // namespace KyvGame
