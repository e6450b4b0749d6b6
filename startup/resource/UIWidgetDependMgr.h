#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace WebGLMiniGame {
struct WebGLHelperPreloadAsyncOper;
}

namespace WukGame {

// One window or widget class: the classes whose templates it needs, its parent (whose dependencies it
// needs without the parent's own template) and the classes it needs only for their dependencies.
class UIDependData {
public:
    UIDependData() = default;
    UIDependData(std::string className, std::string parentName)
        : m_className(std::move(className)), m_parentName(std::move(parentName)) {}
    void AddDepend(const std::string& className);
    void AddOnlyUseDepend(const std::string& className);

    std::string m_className;
    std::string m_parentName;
    std::vector<std::string> m_dependClassNames;
    std::vector<std::string> m_onlyUseDependClassNames;
};

// The engine data asset of every class's record: {"$type":"UIDependDataSciptObject","m_allDependData":[...]}.
struct UIDependDataSciptObject {
    static constexpr const char* kTypeName = "UIDependDataSciptObject";
    std::vector<UIDependData> m_allDependData;
    // None when the document is not such an asset; a record without a class name is skipped.
    static std::optional<UIDependDataSciptObject> Read(const nlohmann::json& document);
};

// The web build's table of which widget classes each window needs, so that a window's templates can be
// preloaded together, and the windows that are always shown synchronously.
class UIWidgetDependMgr {
public:
    static constexpr const char* ConfigPath = "Config/CacheConfig/webgl_ui_widget_depend";
    static constexpr const char* ForceSyncListPath = "Config/CacheConfig/webgl_force_sync_load_ui";
    static constexpr const char* SyncLoadGroupKey = "WUK_UI_SYNC_LOAD";

    static UIWidgetDependMgr& Instance();
    static void ResetForTests();

    // Reads both files through the resource facade; false (try again later) when either is missing.
    bool Load();
    // Adds the records of the dependency data asset; false when it is not such an asset.
    bool AddDependData(const nlohmann::json& document);
    bool IsInited() const { return m_inited; }
    // The classes whose templates clsName needs, in first-seen order; collected once and then cached.
    const std::vector<std::string>& GetUIDepend(const std::string& clsName);
    bool IsUIWindowNeedForceSyncLoad(const std::string& wndName) const;
    const std::vector<std::string>& ForceSyncLoadUIList() const { return m_forceSyncLoadUIList; }
    // The paths of the batch that preloads every force-sync window with its dependencies, each once.
    std::vector<std::string> SyncLoadUIPaths();
    // One batch under SyncLoadGroupKey of SyncLoadUIPaths (use count 0, no object load, 10 at once, no
    // failure handler); null without the web helper's batch hook.
    std::shared_ptr<WebGLMiniGame::WebGLHelperPreloadAsyncOper> PreloadSyncLoadUI();

    // The web helper sits above this layer: its wiring makes a batch of paths under a group, each with
    // a use count and without loading the object, ending with at most maxCountOnce loads at once.
    using PreloadBatchHook = std::function<std::shared_ptr<WebGLMiniGame::WebGLHelperPreloadAsyncOper>(
        const std::string& group, const std::vector<std::string>& paths, int32_t useCount, int32_t maxCountOnce)>;
    static PreloadBatchHook PreloadBatch;

private:
    void Visit(const std::string& clsName, std::set<std::string>& merged, std::set<std::string>& onlyUsed,
               std::vector<std::string>& result, int depth);

    bool m_inited = false;
    std::map<std::string, UIDependData> m_dictDepend;
    std::map<std::string, std::vector<std::string>> m_depResultCache;
    std::vector<std::string> m_forceSyncLoadUIList;
};

}  // namespace WukGame
