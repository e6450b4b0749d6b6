#include "app/UIDependImp.h"

#include <utility>

#include "core/app/GameCoreConfig.h"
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

class HelperBatch final : public UIPreloadBatch {
public:
    explicit HelperBatch(PreloadOperPtr oper) : m_oper(std::move(oper)) {}
    bool IsDone() const override { return !m_oper || m_oper->fin; }

private:
    PreloadOperPtr m_oper;
};

}  // namespace

bool UIDependImp::IsForceSyncLoad(std::string_view typeName) {
    return WukGame::GameCoreConfig::RunWebGLMode() && Table().IsUIWindowNeedForceSyncLoad(std::string(typeName));
}

std::shared_ptr<UIPreloadBatch> UIDependImp::PreloadUIDepend(const std::string& key, const std::vector<std::string>& paths,
                                                             int maxLoading, FailCallback onFailed) {
    if (!WukGame::GameCoreConfig::RunWebGLMode()) return nullptr;
    DWebGLHelper::BeginPreload();
    for (const std::string& path : Table().PreloadPaths(key, {}, &paths)) DWebGLHelper::AddPreloadAsset(key, path, -1, false);
    PreloadOperPtr oper = DWebGLHelper::EndPreload(maxLoading, std::move(onFailed));
    return oper ? std::make_shared<HelperBatch>(std::move(oper)) : nullptr;
}

void UIDependImp::ClearPreloadAsset(const std::string& key) {
    if (WukGame::GameCoreConfig::RunWebGLMode()) DWebGLHelper::ClearPreloadAsset(key);
}

PreloadOperPtr UIDependImp::PreloadSyncLoadUI() {
    DWebGLHelper::BeginPreload();
    for (const std::string& path : Table().SyncLoadUIPaths()) DWebGLHelper::AddPreloadAsset(kSyncLoadGroupKey, path, 0, false);
    return DWebGLHelper::EndPreload(10, {});
}

}  // namespace KyvGame
