#pragma once

#include <string>
#include <vector>

#include "platform/webgl/WebGLHelper.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {

// The web build's UI dependency table, read from the framework's dependency data: the widget classes
// each window needs and the windows of the force-sync list. Outside the web mode, asked at each call,
// it names no dependency and no force-sync window, and reads nothing.
class UIDependImp final : public IUIDepend {
public:
    std::vector<std::string> GetUIDepend(const std::string& clsName) override;
    bool IsForceSyncLoad(const std::string& winName) override;

    // Fills the dependency table's batch hook with the web helper's preload calls.
    static void InstallPreloadBatch();
};

}  // namespace KyvGame
