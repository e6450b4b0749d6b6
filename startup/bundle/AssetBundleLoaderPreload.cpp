// The web build's preload sets: batches of bundles opened in advance and held with a "__from_preload"
// reference until their use count is consumed or their groups release them.

#include <algorithm>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "engine/Time.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/bundle/AsyncLoadScope.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame {

namespace {
// The pool records references by source name, so AddRef and DecRef have to use this same name for
// a preload hold to be released.
constexpr const char* kFromPreload = AssetBundleSystemRefSource::FROM_PRELOAD;

AbLoadFromType KindOf(const AssetPreloadResWebGLItem& item) { return item.m_fromType; }

}  // namespace

// Gives null for kinds that have no preload set; callers take that as "not preloaded" and do
// nothing. The pointer leads into the loader's own maps, so changes through it are lasting.
std::map<std::string, AssetBundleLoader::PreloadItemPtr>* AssetBundleLoader::GetCurrPreloadDict(AbLoadFromType kind) {
    if (kind == AbLoadFromType::FromResource) return &m_dictCurrPreloadResource;
    if (kind == AbLoadFromType::FromScene) return &m_dictCurrPreloadScene;
    return nullptr;
}

// A scene's bundle name is computed from its path and so always has a value here, whether or not
// such a bundle exists. A resource is looked up in the dependency data and gives nothing when no
// bundle owns it.
std::optional<std::string> AssetBundleLoader::GetPreloadAssetBundleName(const AssetPreloadResWebGLItem& item) const {
    if (KindOf(item) == AbLoadFromType::FromScene)
        return AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(item.m_resPath));
    return AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(item.m_resPath);
}

bool AssetBundleLoader::IsWebGLPreloaded(AbLoadFromType kind, const std::string& source) {
    auto* dict = GetCurrPreloadDict(kind);
    return dict && dict->count(source) > 0;
}

AssetBundleLoader::PreloadItemPtr AssetBundleLoader::FindPreloadingItem(const AssetPreloadResWebGLItem& item) {
    auto* dict = GetCurrPreloadDict(KindOf(item));
    if (!dict) return nullptr;
    auto it = dict->find(item.m_resPath);
    return it == dict->end() ? nullptr : it->second;
}

// Keeps one pool reference per entry, not per call. Adding a known path again merges the groups
// and replaces the use count without a second AddRef: an entry with count 1 in group A, added
// again with count 3 in group B, ends with count 3, groups A and B, and still one reference. Two
// paths in the same bundle are two entries and hold two references.
void AssetBundleLoader::AddLoadedPreloadResource(const PreloadItemPtr& item) {
    if (!item) return;
    auto* dict = GetCurrPreloadDict(KindOf(*item));
    if (!dict) return;
    if (auto it = dict->find(item->m_resPath); it != dict->end()) {
        it->second->AddToGroup(item->m_ownGroupKey);
        it->second->m_useCount = item->m_useCount;
        return;
    }
    auto bundle = GetPreloadAssetBundleName(*item);
    if (!bundle) {
        BLogger::EditorFatal("invalid preload ab path: {0}", item->m_resPath);
        return;
    }
    AssetBundlePool* pool = AssetBundlePool::Instance();
    // Recorded only when the pool accepts the reference, so a path whose bundle failed to load
    // does not pass as preloaded, and each recorded entry has a reference to give back.
    if (pool && pool->AddRef(*bundle, kFromPreload)) (*dict)[item->m_resPath] = item;
}

// Uses up one counted use. With a count of 2 the first call lowers it to 1 and returns; the second
// reaches 0, gives the reference back and removes the entry. Counts below 1 are not consumed here,
// which keeps entries of -1 in place until their groups let go.
void AssetBundleLoader::CheckClearLoadedPreload(AbLoadFromType kind, const std::string& source) {
    auto* dict = GetCurrPreloadDict(kind);
    if (!dict) return;
    auto it = dict->find(source);
    if (it == dict->end() || it->second->m_useCount < 1) return;
    if (--it->second->m_useCount > 0) return;
    if (auto bundle = GetPreloadAssetBundleName(*it->second))
        if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->DecRef(*bundle, kFromPreload);
    // Erased last, because the bundle name above is worked out from the item itself.
    dict->erase(it);
}

// Takes the group off all resource entries, then releases those left with no group and a negative
// use count. A counted entry stays even without a group, since CheckClearLoadedPreload will
// release it once it is used up. Scene entries are not visited.
void AssetBundleLoader::ClearWebGLPreload(const std::string& groupKey) {
    for (auto it = m_dictCurrPreloadResource.begin(); it != m_dictCurrPreloadResource.end();) {
        it->second->RmvFromGroup(groupKey);
        if (!it->second->IsInAnyGroup() && it->second->m_useCount < 0) {
            if (auto bundle = GetPreloadAssetBundleName(*it->second))
                if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->DecRef(*bundle, kFromPreload);
            // erase returns the following entry, so the iterator must not be advanced as well.
            it = m_dictCurrPreloadResource.erase(it);
        } else {
            ++it;
        }
    }
}

std::string AssetBundleLoader::GetAllPreloadDebugInfo(AbLoadFromType kind) {
    std::string text;
    auto* dict = GetCurrPreloadDict(kind);
    if (!dict) return text;
    for (const auto& [path, item] : *dict) {
        text += path + ",use count:" + std::to_string(item->m_useCount) +
                ",GroupCount:" + std::to_string(item->m_ownGroupKey.size()) + "\n";
        for (const auto& key : item->m_ownGroupKey) text += "\t-" + key + "\n";
    }
    return text;
}

Engine::Routine AssetBundleLoader::PreloadStartupWebGLResList(PreloadProgress progress, int maxPreloadCountOnce) {
    std::vector<PreloadItemPtr> items;
    for (const auto& entry : AssetBundleDepend::Instance().GetWebGLPreloadResouceList()) {
        // Copies the entry, so giving it the startup group does not alter the shared list it came
        // from.
        auto item = std::make_shared<AssetPreloadResWebGLItem>(entry);
        item->m_ownGroupKey = {std::string(AssetBundleUtil::GetStartupPreloadWebGLGroupName())};
        items.push_back(std::move(item));
    }
    // The empty last argument means no failure callback, so the startup batch asks no question and
    // has no answer to wait for.
    Engine::Routine batch = PreloadWebGLResList(std::move(items), maxPreloadCountOnce, std::move(progress), {});
    co_await std::move(batch);
}

// Works in three stages: download the missing bundles, load templates for the paths that are to be
// cached, then record the entries with their preload references. The stages suspend at NextFrame,
// so pool and loader state may change in between. Without bundle use, or without a pool, the
// routine ends at once and records nothing.
Engine::Routine AssetBundleLoader::PreloadWebGLResList(std::vector<PreloadItemPtr> items, int maxPreloadCountOnce,
                                                       PreloadProgress progress, AbLoadFailedAction onLoadFailed) {
    if (!GameCoreConfig::UseAssetBundle) co_return;
    AssetBundlePool* pool = AssetBundlePool::Instance();
    if (pool == nullptr) co_return;
    AsyncLoadScope scope;
    scope.loader = this;
    scope.stack = AssetBundlePool::AllocAbStackItem();
    pool->PushAbStack(scope.stack);
    std::vector<PreloadItemPtr> kept;
    // Names already dealt with in this batch. Two items in bundle r, which depends on c, name r
    // and c twice, yet only two nodes are queued.
    std::set<std::string> met;
    for (const auto& item : items) {
        if (!item) continue;
        auto bundle = GetPreloadAssetBundleName(*item);
        if (!bundle) {
            BLogger::EditorWarning("Find preload assetbundle failed: {0}", item->m_resPath);
            continue;
        }
        kept.push_back(item);
        std::vector<std::string> all = AssetBundleDepend::Instance().GetAssetAllDeps(*bundle);
        for (const auto& name : all) {
            if (!met.insert(name).second) continue;
            if (pool->TryGetAssetBundle(name)) {
                // A pooled bundle needs no download. It is tied to the batch's stack instead and
                // does not count towards the total.
                pool->BindAbToStack(*scope.stack, name);
            } else {
                AsyncLoadNodePtr node = AllocLoadingNode(name);
                node->m_debugFrom = *bundle + ":" + item->m_resPath;
                scope.queue.push_back(std::move(node));
            }
        }
    }
    // Taken before the loop because the queue shrinks as nodes finish. With 5 queued and 3 left,
    // progress reports 2 of 5.
    const int total = static_cast<int>(scope.queue.size());
    // One question serves the whole batch, so one answer settles all nodes that are waiting at
    // that moment. Without a callback there is nobody to ask and the pointer stays null.
    std::shared_ptr<AssetBunderLoaderFailOper> question =
        onLoadFailed ? std::make_shared<AssetBunderLoaderFailOper>() : nullptr;
    std::set<std::string> newAdd;
    auto waitingNodes = [&scope](AsyncLoadNodeState to) {
        for (const auto& node : scope.queue)
            if (node->m_state == AsyncLoadNodeState::StateWaitConfirmRetry) node->m_state = to;
    };
    while (!scope.queue.empty()) {
        // The answer is applied before CheckLoadingQueue runs, so the nodes act on it in the same
        // frame. The status then returns to its initial value; otherwise the same answer would be
        // applied again next frame to nodes that fail later.
        if (question) {
            switch (question->Status()) {
            case AssetBundleFailOperStatus::StatusConfirmCancel:
                waitingNodes(AsyncLoadNodeState::StateCancelRetry);
                question->SetStatus(AssetBundleFailOperStatus::StatuInit);
                BLogger::Warning("confirm cancel failed loading");
                break;
            case AssetBundleFailOperStatus::StatusConfrimRetry:
                waitingNodes(AsyncLoadNodeState::StateConfirmRetry);
                question->SetStatus(AssetBundleFailOperStatus::StatuInit);
                BLogger::Warning("confirm retry failed loading");
                break;
            case AssetBundleFailOperStatus::StatuWaitConfirm:
                // An unanswered question turns into a cancel. Asked at 100 s with a timeout of 20
                // s, it lapses at the first check after 120 s, so a silent player cannot hold up
                // the batch for ever.
                if (Engine::Time::realtimeSinceStartup() >
                    question->StatusTime() + static_cast<float>(GameCoreConfig::WebGLAssetBundleFailConfirmTimeout)) {
                    waitingNodes(AsyncLoadNodeState::StateCancelRetry);
                    question->SetStatus(AssetBundleFailOperStatus::StatuInit);
                }
                break;
            default:
                break;
            }
        }
        CheckLoadingQueue(*scope.stack, scope.queue, 0, newAdd, true, maxPreloadCountOnce, question, onLoadFailed);
        if (progress) progress(total - static_cast<int>(scope.queue.size()), total);
        co_await Engine::NextFrame{};
    }
    scope.Close();

    std::vector<AsyncPreloadResourceNode> loads;
    // Fetched again because frames have passed since the first look and the pool may have gone;
    // the uses below allow for null.
    pool = AssetBundlePool::Instance();
    for (const auto& item : kept) {
        int cacheTime = 0;
        if (!item->m_needLoadTemplate || !XResCacheMgr::Instance().IsNeedCache(item->m_resPath, cacheTime)) continue;
        auto bundleName = GetPreloadAssetBundleName(*item);
        Engine::AssetBundle* bundle = pool && bundleName ? pool->TryGetAssetBundle(*bundleName) : nullptr;
        // A failed download ends up here. The template is skipped, but the item stays in kept, and
        // AddLoadedPreloadResource decides whether it can be recorded.
        if (bundle == nullptr) {
            BLogger::Warning("preload template failed, ResPath[{0}] AbPath[{1}]", item->m_resPath,
                             bundleName ? MapMd5Name(*bundleName) : std::string());
            continue;
        }
        loads.push_back({item, bundle->LoadAssetAsync(GetResourceFileName(item->m_resPath)), cacheTime});
    }
    while (!loads.empty()) {
        // Index i moves on only past a pending request. Erasing a finished one shifts its
        // successor into the same place, which the next pass then examines.
        for (size_t i = 0; i < loads.size();) {
            AsyncPreloadResourceNode& load = loads[i];
            if (load.m_request && !load.m_request->isDone()) {
                ++i;
                continue;
            }
            // A request that ends without an asset is dropped and nothing is cached for it.
            if (load.m_request && load.m_request->asset())
                XResCacheMgr::Instance().AddCache(load.m_item->m_resPath, load.m_request->asset(), LoadFromType::FROM_ASSETBUNDLE,
                                                  load.m_cacheTime, false);
            loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (!loads.empty()) co_await Engine::NextFrame{};
    }
    // Comes last, so a path reads as preloaded only after its template request has ended.
    for (const auto& item : kept) AddLoadedPreloadResource(item);
}

}  // namespace WukGame
