#pragma once

#include <string>
#include <vector>

#include "platform/webgl/WebGLHelper.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {

// The web build's UI dependency table, read from the framework's dependency data: the widget classes
// each window needs and the windows of the force-sync list. Registered by the mini-game start-up only.
class UIDependImp final : public IUIDepend {
public:
    std::vector<std::string> GetUIDepend(const std::string& clsName) override;
    bool IsForceSyncLoad(const std::string& winName) override;

    // Fills the dependency table's batch hook with the web helper's preload calls.
    static void InstallPreloadBatch();
};

}  // namespace KyvGame
