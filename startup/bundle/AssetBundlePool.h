#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "engine/AssetBundle.h"

namespace WukGame {

// An asset a bundle must load ahead: its name, the bundle that holds it and its type.
struct AbResDepAssetData {
    std::string m_assetName;
    std::string m_ownAbPath;
    const Engine::TypeInfo* m_assetType = nullptr;
};

// A preload of one such asset; nothing makes one yet.
struct AssetBundlePreloadAssetTask {
    AbResDepAssetData m_data;
};

// Who holds a bundle: these sources, or the name of a dependent bundle. A source starting with "_"
// may hold several references on one bundle.
struct AssetBundleSystemRefSource {
    static constexpr const char* FROM_STACK = "__from_stack";
    static constexpr const char* FROM_LOAD_RESOURCE = "__from_load_resource";
    static constexpr const char* FROM_NEVER_EXPIRE = "__from_never_expire";
    static constexpr const char* FROM_PRELOAD = "__from_preload";
};

// One registered bundle and who holds it. m_refCnt always equals the length of m_referedBy.
class AssetBundleInfo {
public:
    AssetBundleInfo(std::string name, Engine::AssetBundle* bundle, std::string from)
        : m_assetMd5Path(std::move(name)), m_assetBundle(bundle), m_debugFrom(std::move(from)) {}
    int RefCnt() const { return m_refCnt; }
    // Sources starting with "_" may hold several references; any other source at most one.
    bool AddRef(const std::string& source);
    bool DecRef(const std::string& source);
    void Refresh();
    bool CheckExpire(float expireTime) const;
    bool IsHavePreloadTask() const { return !m_needPreloadAsset.empty(); }
    void PushPreloadTask(const AbResDepAssetData& data) { m_needPreloadAsset.push_back(data); }

    std::string m_assetMd5Path;
    Engine::Ref<Engine::AssetBundle> m_assetBundle;
    bool m_persist = false;
    bool m_unloadHot = false;
    std::vector<std::shared_ptr<AssetBundleInfo>> m_listAddRefer;
    float m_refreshTime = 0;
    bool m_persitAndLoadAllDep = false;
    std::vector<AbResDepAssetData> m_needPreloadAsset;
    std::string m_debugFrom;
    std::vector<std::string> m_referedBy;
    int m_refCnt = 0;
};

// The bundles one load touched, in push order, each once.
struct AssetBundleLoadStackItem {
    // False when the name is on the stack already.
    bool PushAssetBundle(const std::string& name) {
        if (!m_listMerge.insert(name).second) return false;
        m_listAbPath.push_back(name);
        return true;
    }
    void Reset() {
        m_listAbPath.clear();
        m_listMerge.clear();
    }
    std::vector<std::string> m_listAbPath;
    std::set<std::string> m_listMerge;
};

struct AssetBundlePoolConfig {
    static inline float AutoCheckFreeAssetBundleInterval = 0.5f;
    static inline float AutoFreeAssetBundleExpireTime = 20.0f;
    static inline int AutoFreeMaxFreeAssetOnce = 4;
    static inline float AutoFreeMaxDurOnce = 0.001f;
};

struct AssetBundlePoolStat {
    int assetBundleCount = 0;
    int noClearnAssetBundleCout = 0;
    int shareAssetBundleCount = 0;
    int abLoadingStackCount = 0;
    int abUnusedCount = 0;
    int templateCacheCount = 0;
    int loadingResourceCount = 0;
};

// Owns every opened bundle, counts who holds it and frees the unheld ones on request or after 20 s unused.
class AssetBundlePool : public BBehaviourSingleton<AssetBundlePool> {
    ENGINE_OBJECT(AssetBundlePool, BBehaviourSingleton<AssetBundlePool>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.AssetBundlePool";
    static constexpr const char* kFromStack = AssetBundleSystemRefSource::FROM_STACK;
    static constexpr const char* kFromNeverExpire = AssetBundleSystemRefSource::FROM_NEVER_EXPIRE;
    // Filled by layers above: the resource cache's size and whether asynchronous loads are queued.
    static inline std::function<int()> GetTemplateCacheCount;
    static inline std::function<bool()> IsHaveLoadingTask;
    static inline std::function<int()> GetLoadingResourceCount;

    void Start() override;

    Engine::AssetBundle* TryGetAssetBundle(const std::string& name);
    void BindAssetsToPool(AssetBundleLoadStackItem& stack, const std::string& name, Engine::AssetBundle* bundle,
                          bool persist, const std::string& from);
    void BindAbToStack(AssetBundleLoadStackItem& stack, const std::string& name);
    bool AddRef(const std::string& name, const std::string& source);
    void DecRef(const std::string& name, const std::string& source);
    void PushAbStack(std::shared_ptr<AssetBundleLoadStackItem> stack);
    // A new empty stack, and the reset of one that is done with.
    static std::shared_ptr<AssetBundleLoadStackItem> AllocAbStackItem() { return std::make_shared<AssetBundleLoadStackItem>(); }
    static void FreeAbStackItem(AssetBundleLoadStackItem& stack) { stack.Reset(); }
    void PopAbStatck(const std::shared_ptr<AssetBundleLoadStackItem>& stack);
    bool IsNeedPersistAb(const std::string& name) const;
    void RegPersistAssetBundlePath(const std::vector<std::string>& names);
    bool IsAssetBundleDependLoad(const std::string& name) const;
    void MarkAssetBundleDependLoad(const std::string& name);
    bool IsUnusedAb(const AssetBundleInfo& info) const { return !info.m_persist && info.m_refCnt < 1; }
    void UnloadAllUnused(bool clearNeverExpire);
    void UnloadBinAssetBundle(const std::string& name);
    void RealUnloadBinAssetBundle(const std::string& name);
    void BatFreeWaitUnloadAb();
    void ForceUnloadBinAssetBundle(const std::string& name);
    void ForceUnloadAll();
    void FreeAssetBundle(const std::shared_ptr<AssetBundleInfo>& info);
    void StartAutoExpire();
    void StopAutoExpire() { m_startAutoExpireTime = 0; }
    void MarkAssetBundleUnloadHot(const std::string& name);
    const AssetBundlePoolStat& GetStat();
    int GetAllAssetBundleCount() const { return static_cast<int>(m_allAssetBundle.size()); }
    // Bundles registered since the pool was made, those freed and opened again included.
    int OpenedCount() const { return m_openedCount; }
    std::vector<std::string> GetAllPersistAssetBundle() const { return {m_persitAssetBundle.begin(), m_persitAssetBundle.end()}; }
    std::vector<std::string> GetAllNoExpireCacheAssetBundle() const { return m_neverExpireAssetBundleList; }
    std::string GetAllAssetBundleDebugInfo() const;
    std::shared_ptr<AssetBundleInfo> FindInfo(const std::string& name) const;
    bool IsInUnusedSet(const std::string& name) const { return m_unusedRefAbSet.count(name) > 0; }
    bool HasOpenStack() const { return !m_listAllocStack.empty(); }
    // Display name of a bundle in log lines; the loader installs its debug map.
    static inline std::function<std::string(const std::string&)> MapMd5Name;

private:
    Engine::Routine CortCheckExpire();
    void RefToAllDependAb(const std::shared_ptr<AssetBundleInfo>& info);
    void AddRefInfo(AssetBundleInfo& info, const std::string& source);
    void DecRefInfo(AssetBundleInfo& info, const std::string& source);
    void ExpirePass();
    static std::string Display(const std::string& name) { return MapMd5Name ? MapMd5Name(name) : name; }

    std::map<std::string, std::shared_ptr<AssetBundleInfo>> m_allAssetBundle;
    std::set<std::string> m_persitAssetBundle;
    std::vector<std::string> m_neverExpireAssetBundleList;
    AssetBundlePoolStat m_stat;
    std::vector<std::string> m_mapNeedPersistPath;
    std::vector<std::shared_ptr<AssetBundleLoadStackItem>> m_listAllocStack;
    std::set<std::string> m_unusedRefAbSet;
    std::vector<std::shared_ptr<AssetBundleInfo>> m_unloadTempList;
    uint32_t m_currUnloadSeq = 0;
    float m_startAutoExpireTime = 0;
    std::vector<std::string> m_waitUnloadAbList;
    int m_unloadWaitLastFrame = -1;
    int m_openedCount = 0;
};

}  // namespace WukGame
