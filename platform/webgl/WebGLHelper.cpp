/*
 * Collects assets to preload, runs the batch as a routine and hands the caller an operation object
 * whose fin flag turns true when the routine is through. DWebGLHelper forwards to whatever
 * implementation is set. WebGLHelperImp sends its batch to an IWebGLPreloadLoader, which
 * BundleLoaderPreload implements over the AssetBundleLoader; EngineResourceWebGLHelpSimImp offers
 * the same calls but only waits and notes the items in its own dictionaries. Assets must be added
 * before EndPreload, since an empty list starts nothing and gives null. Load failures travel back
 * through callbacks as a WebGLPreloadFailOper, whose ConfirmRetry carries the answer to the
 * loader.
 */
#include "platform/webgl/WebGLHelper.h"

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/JsonParse.h"
#include "engine/Random.h"
#include "startup/bundle/AssetBundleLoader.h"

namespace WebGLMiniGame {

// A question takes one answer: once the status has left StatusWaitConfirm, further calls return
// false and change nothing.
bool WebGLPreloadFailOper::ConfirmRetry(bool retry) {
    if (m_status != WebGLPreloadFailOperStatus::StatusWaitConfirm) return false;
    // The status changes before the callback runs, so a callback that calls ConfirmRetry again is
    // refused instead of answering twice.
    m_status = retry ? WebGLPreloadFailOperStatus::StatusConfirmOK : WebGLPreloadFailOperStatus::StatusConfirmCancel;
    if (m_onAction) m_onAction(retry);
    return true;
}

void DWebGLHelper::BeginPreload() {
    if (m_imp) m_imp->BeginPreload();
}
void DWebGLHelper::AddPreloadAsset(const std::string& groupKey, const std::string& fromSource, int32_t useCount,
                                   bool needLoadObject) {
    // Assets added through this entry are marked FromResource; a scene has to be added on the
    // implementation itself.
    if (m_imp) m_imp->AddPreloadAsset(groupKey, AssetBundleLoadFromType::FromResource, fromSource, useCount, needLoadObject);
}
PreloadOperPtr DWebGLHelper::EndPreload(int32_t maxCountOnce, PreloadFailCallback onLoadFail) {
    // Null means that no batch was started, so a caller must test the result before waiting on
    // fin.
    return m_imp ? m_imp->EndPreload(maxCountOnce, std::move(onLoadFail)) : nullptr;
}
void DWebGLHelper::ClearPreloadAsset(const std::string& groupKey) {
    if (m_imp) m_imp->ClearPreloadAsset(groupKey);
}
bool DWebGLHelper::IsCurrInPreload(const std::string& resPath) {
    return m_imp && m_imp->IsCurrInPreload(resPath);
}
int32_t DWebGLHelper::GetPreloadResourceCount() {
    return m_imp ? m_imp->GetPreloadResourceCount() : 0;
}

// Adapts the callbacks of this interface to those of the AssetBundleLoader and waits for its
// batch. Without a loader it ends at once and calls neither callback.
Engine::Routine BundleLoaderPreload::PreloadWebGLResList(std::vector<PreloadItemPtr> listItem, int32_t maxPreloadCountOnce,
                                                         std::function<void(float)> progress, FailCallback onLoadFailed) {
    WukGame::AssetBundleLoader* loader = WukGame::AssetBundleLoader::Instance();
    if (loader == nullptr) co_return;
    WukGame::AssetBundleLoader::PreloadProgress done;
    // Turns counts into a fraction: 3 of 4 gives 0.75. The cast avoids integer division, and a
    // total of 0 reports 1 instead of dividing by it.
    if (progress) done = [progress](int count, int total) { progress(total > 0 ? static_cast<float>(count) / total : 1.0f); };
    WukGame::AbLoadFailedAction failed;
    if (onLoadFailed) {
        failed = [onLoadFailed](const std::shared_ptr<WukGame::AssetBunderLoaderFailOper>& question, const std::string& abPath) {
            // The answer callback may be kept for long, so it holds the question weakly and does
            // not prolong its life.
            std::weak_ptr<WukGame::AssetBunderLoaderFailOper> asked = question;
            onLoadFailed(
                [asked](bool retry) {
                    std::shared_ptr<WukGame::AssetBunderLoaderFailOper> q = asked.lock();
                    if (q) q->ConfirmRetry(retry);
                    // True says that the question still existed, not that it accepted the answer;
                    // the result of its ConfirmRetry is not passed on.
                    return q != nullptr;
                },
                abPath);
        };
    }
    // When the caller gave no callbacks, done and failed are still empty functions and are handed
    // over as such.
    Engine::Routine batch = loader->PreloadWebGLResList(std::move(listItem), maxPreloadCountOnce, std::move(done), std::move(failed));
    co_await std::move(batch);
}

namespace {

// The loader as it is; the questions below do not make one.
WukGame::AssetBundleLoader* ExistingLoader() {
    return WukGame::AssetBundleLoader::HasInstance() ? WukGame::AssetBundleLoader::Instance() : nullptr;
}

}  // namespace

void BundleLoaderPreload::ClearWebGLPreload(const std::string& groupKey) {
    // Without a loader nothing can have been preloaded, so there is nothing to clear.
    if (WukGame::AssetBundleLoader* loader = ExistingLoader()) loader->ClearWebGLPreload(groupKey);
}

bool BundleLoaderPreload::IsCurrInPreload(const std::string& resPath) {
    WukGame::AssetBundleLoader* loader = ExistingLoader();
    return loader != nullptr && loader->IsCurrInPreload(resPath);
}

int32_t BundleLoaderPreload::GetPreloadResourceCount() {
    WukGame::AssetBundleLoader* loader = ExistingLoader();
    return loader ? loader->GetPreloadResourceCount() : 0;
}

void WebGLHelperImp::AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType,
                                     const std::string& fromSource, int32_t useCount, bool needLoadObject) {
    // The item is only queued here; loading starts with EndPreload.
    m_listAssetList.push_back(std::make_shared<AssetPreloadResWebGLItem>(groupKey, fromSource, useCount, sourceType, needLoadObject));
}

PreloadOperPtr WebGLHelperImp::EndPreload(int32_t maxCountOnce, PreloadFailCallback onLoadFailed) {
    if (m_listAssetList.empty() || m_loader == nullptr) return nullptr;
    WebGLHelperImpCaller* caller = WebGLHelperImpCaller::Instance();
    if (caller == nullptr) return nullptr;
    // The list goes to a by-value parameter, so the routine works on its own vector and assets
    // added later do not join a running batch. The items themselves are shared.
    return caller->StartPreload(m_loader, m_listAssetList, maxCountOnce, std::move(onLoadFailed));
}

void WebGLHelperImp::ClearPreloadAsset(const std::string& groupKey) {
    if (m_loader) m_loader->ClearWebGLPreload(groupKey);
}

bool WebGLHelperImp::IsCurrInPreload(const std::string& resPath) {
    return m_loader && m_loader->IsCurrInPreload(resPath);
}

int32_t WebGLHelperImp::GetPreloadResourceCount() {
    // Without a loader the count is 0, in line with IsCurrInPreload answering false.
    return m_loader ? m_loader->GetPreloadResourceCount() : 0;
}

namespace {

// Everything but the loader is taken by value, because the routine goes on after StartPreload has
// returned. The loader is a bare pointer and must stay valid until the batch ends; the shared oper
// survives even if the caller drops it.
Engine::Routine RunPreload(IWebGLPreloadLoader* loader, std::vector<PreloadItemPtr> listItem, int32_t maxCountOnce,
                           PreloadFailCallback onLoadFailed, PreloadOperPtr oper) {
    IWebGLPreloadLoader::FailCallback loaderFail;
    if (onLoadFailed) {
        loaderFail = [onLoadFailed](std::function<bool(bool)> confirmRetry, const std::string& bundlePath) {
            // Each failure gets a question object of its own, carrying the bundle path. The inner
            // lambda returns nothing, so what confirmRetry reports is dropped.
            onLoadFailed(std::make_shared<WebGLPreloadFailOper>(bundlePath, [confirmRetry](bool retry) {
                if (confirmRetry) confirmRetry(retry);
            }));
        };
    }
    co_await loader->PreloadWebGLResList(std::move(listItem), maxCountOnce, nullptr, std::move(loaderFail));
    // fin says that the loader's routine is over, not that each asset arrived: BundleLoaderPreload
    // also ends normally when it has no loader.
    oper->fin = true;
}

Engine::Routine RunSimulatedPreload(EngineResourceWebGLHelpSimImp* sim, std::vector<PreloadItemPtr> listItem,
                                    PreloadOperPtr oper) {
    for (const PreloadItemPtr& item : listItem) {
        // Each item waits up to half a second of real time, one after the other, so ten items take
        // at most about five seconds and become visible one by one.
        co_await Engine::WaitForSecondsRealtime{Engine::Random::Range(0.0f, 0.5f)};
        sim->AddLoadedPreloadResource(item);
    }
    oper->fin = true;
}

}  // namespace

PreloadOperPtr WebGLHelperImpCaller::StartPreload(IWebGLPreloadLoader* loader, std::vector<PreloadItemPtr> listItem,
                                                  int32_t maxCountOnce, PreloadFailCallback onLoadFailed) {
    // The operation is shared between the routine, which sets fin, and the caller, who polls it.
    auto oper = std::make_shared<WebGLHelperPreloadAsyncOper>();
    StartRoutine(RunPreload(loader, std::move(listItem), maxCountOnce, std::move(onLoadFailed), oper));
    return oper;
}

void EngineResourceWebGLHelpSimImp::AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType,
                                                    const std::string& fromSource, int32_t useCount, bool) {
    // The last argument, whether to load the object, is ignored; the item is always stored with
    // false.
    m_listWaitPreloadList.push_back(std::make_shared<AssetPreloadResWebGLItem>(groupKey, fromSource, useCount, sourceType, false));
}

// The limit per round and the failure callback are unused, as the simulated batch handles one item
// at a time and reports no failures.
PreloadOperPtr EngineResourceWebGLHelpSimImp::EndPreload(int32_t, PreloadFailCallback) {
    if (m_listWaitPreloadList.empty()) return nullptr;
    EngineResourceWebGLHelpSimCaller* caller = EngineResourceWebGLHelpSimCaller::Instance();
    if (caller == nullptr) return nullptr;
    return caller->StartPreload(this, m_listWaitPreloadList);
}

std::map<std::string, PreloadItemPtr>* EngineResourceWebGLHelpSimImp::GetCurrPreloadDict(AssetBundleLoadFromType fromType) {
    switch (fromType) {
        case AssetBundleLoadFromType::FromScene:
            return &m_dictCurrPreloadScene;
        case AssetBundleLoadFromType::FromResource:
            return &m_dictCurrPreloadResource;
    }
    // Reached only for a value outside the two cases; AddLoadedPreloadResource then skips the
    // item.
    return nullptr;
}

void EngineResourceWebGLHelpSimImp::AddLoadedPreloadResource(const PreloadItemPtr& configItem) {
    std::map<std::string, PreloadItemPtr>* dict = GetCurrPreloadDict(configItem->m_fromType);
    if (dict == nullptr) return;
    auto it = dict->find(configItem->m_resPath);
    if (it != dict->end()) {
        it->second->AddToGroup(configItem->m_ownGroupKey);
        // The use count is replaced, not added up: a path held with 3 and loaded again with 2 ends
        // with 2, while its groups accumulate.
        it->second->m_useCount = configItem->m_useCount;
    } else {
        dict->emplace(configItem->m_resPath, configItem);
    }
}

// Takes the group off each item and drops those left in no group, so an asset shared with another
// group stays.
void EngineResourceWebGLHelpSimImp::ClearPreloadAsset(const std::string& groupKey) {
    for (std::map<std::string, PreloadItemPtr>* dict : {&m_dictCurrPreloadResource, &m_dictCurrPreloadScene}) {
        // Emptied for each dictionary, so a path dropped from the resources is not also erased
        // from the scenes, where another group may still hold it.
        m_listTempToDel.clear();
        for (auto& [path, item] : *dict) {
            item->RmvFromGroup(groupKey);
            // Erasing here would invalidate the iterator of the running loop, so the paths are
            // gathered first and erased afterwards.
            if (!item->IsInAnyGroup()) m_listTempToDel.push_back(path);
        }
        for (const std::string& path : m_listTempToDel) dict->erase(path);
    }
    m_listTempToDel.clear();
}

bool EngineResourceWebGLHelpSimImp::IsCurrInPreload(const std::string& resPath) {
    // Paths containing "Level/Water" count as preloaded whether or not they were added. Scenes are
    // not looked up, so a path held only as a scene answers false.
    return resPath.find("Level/Water") != std::string::npos || m_dictCurrPreloadResource.count(resPath) != 0;
}

int32_t EngineResourceWebGLHelpSimImp::GetPreloadResourceCount() {
    // A path held both as resource and as scene counts twice.
    return static_cast<int32_t>(m_dictCurrPreloadResource.size() + m_dictCurrPreloadScene.size());
}

PreloadOperPtr EngineResourceWebGLHelpSimCaller::StartPreload(EngineResourceWebGLHelpSimImp* sim,
                                                              const std::vector<PreloadItemPtr>& listItem) {
    auto oper = std::make_shared<WebGLHelperPreloadAsyncOper>();
    // The list arrives by reference but is copied into the routine, which runs on after this call.
    // The sim is not copied and has to outlive the batch.
    StartRoutine(RunSimulatedPreload(sim, listItem, oper));
    return oper;
}

// Enters the startup list directly, without the waits of a simulated batch. False means the list
// could not be read or parsed, and then nothing was entered.
bool EngineResourceWebGLHelpSimCaller::PreloadStartupWebGLResList() {
    std::optional<std::vector<PreloadItemPtr>> list =
        LoadStartupPreload(Engine::Application::dataPath() + std::string(kEditorPreloadList));
    if (!list) return false;
    for (const PreloadItemPtr& item : *list) m_imp.AddLoadedPreloadResource(item);
    return true;
}

std::optional<std::vector<PreloadItemPtr>> EngineResourceWebGLHelpSimCaller::LoadStartupPreload(const std::string& configPath) {
    std::optional<std::string> text = Engine::Files::ReadAllText(configPath);
    // A file that cannot be read and an empty one are treated alike: no list.
    if (!text || text->empty()) return std::nullopt;
    return ParseStartupPreload(*text);
}

// All or nothing: one bad entry refuses the whole text, while an empty "list" array is valid and
// gives an empty vector.
std::optional<std::vector<PreloadItemPtr>> EngineResourceWebGLHelpSimCaller::ParseStartupPreload(const std::string& text) {
    std::string error;
    std::optional<nlohmann::json> parsed = Engine::ParseJson(text, error);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& root = *parsed;
    auto list = root.find("list");
    if (list == root.end() || !list->is_array()) return std::nullopt;
    std::vector<PreloadItemPtr> out;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        auto asset = entry.find("asset");
        if (asset == entry.end() || !asset->is_string() || asset->get_ref<const std::string&>().empty()) return std::nullopt;
        bool inRange = true;
        // An absent or non-integer value reads 0. One beyond 32 bits also returns 0 but clears
        // inRange, since 0 alone would pass for a valid value.
        auto integer = [&entry, &inRange](const char* key) -> int32_t {
            auto it = entry.find(key);
            if (it == entry.end() || !it->is_number_integer()) return 0;
            // Unsigned values are compared as uint64_t, because one above the int64_t range would
            // turn negative in a signed read and could slip past the upper bound.
            if (it->is_number_unsigned() ? it->get<uint64_t>() > uint64_t(INT32_MAX)
                                         : it->get<int64_t>() < INT32_MIN || it->get<int64_t>() > INT32_MAX) {
                inRange = false;
                return 0;
            }
            return static_cast<int32_t>(it->get<int64_t>());
        };
        int32_t from = integer("from");
        int32_t useCount = integer("use_count");
        // Only 0 and 1 may reach the cast to AssetBundleLoadFromType below. inRange is tested
        // once, after both reads, and covers the two of them.
        if ((from != 0 && from != 1) || !inRange) return std::nullopt;
        // The items share the group kStartupGroup, so clearing that key releases those that no
        // other group has joined.
        out.push_back(std::make_shared<AssetPreloadResWebGLItem>(std::string(kStartupGroup), asset->get<std::string>(),
                                                                 useCount,
                                                                 static_cast<AssetBundleLoadFromType>(from), false));
    }
    return out;
}

}  // namespace WebGLMiniGame
