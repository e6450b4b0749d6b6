/*
 * Answers the UI framework's dependency questions from the shared widget table, and lends that
 * table a batch hook that runs on the web helper.
 */
#include "app/UIDependImp.h"

#include "startup/resource/UIWidgetDependMgr.h"

namespace KyvGame {

namespace {

using WebGLMiniGame::DWebGLHelper;
using WebGLMiniGame::PreloadOperPtr;

// The table is read through the resource facade on first use; a failed read is tried again later.
WukGame::UIWidgetDependMgr& Table() {
    WukGame::UIWidgetDependMgr& mgr = WukGame::UIWidgetDependMgr::Instance();
    mgr.Load();
    return mgr;
}

}  // namespace

std::vector<std::string> UIDependImp::GetUIDepend(const std::string& clsName) { return Table().GetUIDepend(clsName); }

bool UIDependImp::IsForceSyncLoad(const std::string& winName) { return Table().IsUIWindowNeedForceSyncLoad(winName); }

void UIDependImp::InstallPreloadBatch() {
    WukGame::UIWidgetDependMgr::PreloadBatch = [](const std::string& group, const std::vector<std::string>& paths, int32_t useCount,
                                                  int32_t maxCountOnce) -> PreloadOperPtr {
        // The begin, add and end calls must keep this order: the paths are added between the two
        // calls that open and close the batch. The empty braces pass no failure callback.
        DWebGLHelper::BeginPreload();
        for (const std::string& path : paths) DWebGLHelper::AddPreloadAsset(group, path, useCount, false);
        return DWebGLHelper::EndPreload(maxCountOnce, {});
    };
}

}  // namespace KyvGame
