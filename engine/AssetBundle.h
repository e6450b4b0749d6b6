#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/AsyncOperation.h"

namespace Engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    AssetBundle* assetBundle() const;
    Ref<AssetBundle> m_bundle;
};

class AssetBundleRequest : public AsyncOperation {
public:
    Object* asset() const { return m_asset.get(); }
    Ref<Object> m_asset;
};

// A zip of named, typed assets with a manifest "bundle.json". Asset names are compared by their last path
// component, ignoring ASCII case; the type picks among same-named assets.
class AssetBundle : public Object {
    ENGINE_OBJECT(AssetBundle, Object)
public:
    // A path may be plain, "file://..." or "jar:file://<zip>!/<entry>" (the entry is read from the zip and
    // opened from memory). Null, with an error logged, when the archive is damaged, has no valid manifest,
    // has an entry name that is absolute or holds "..", or a bundle of that name is already open.
    static AssetBundle* LoadFromFile(std::string_view path);
    static std::unique_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string_view path);
    static AssetBundle* LoadFromMemory(const Bytes& bytes);
    static std::unique_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(Bytes bytes);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static AssetBundle* FindOpen(std::string_view bundleName);
    // The named asset of the first open bundle that holds one of the type and loads it: first (when
    // given), then the others in the order they opened. Null when none does.
    static Object* LoadFromOpenBundles(std::string_view name, const TypeInfo& type, AssetBundle* first = nullptr);

    AssetBundle() = default;
    AssetBundle(const AssetBundle&) = delete;

    const std::string& bundleName() const { return name(); }
    const std::string& contentHash() const { return m_contentHash; }
    const std::vector<std::string>& dependencies() const { return m_dependencies; }
    bool isStreamedSceneAssetBundle() const { return !m_scenes.empty() && m_entries.empty(); }

    Object* LoadAsset(std::string_view name, const TypeInfo& type = TypeOf<Object>());
    template <class T>
    T* LoadAsset(std::string_view name) {
        return dynamic_cast<T*>(LoadAsset(name, TypeOf<T>()));
    }
    std::unique_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, const TypeInfo& type = TypeOf<Object>());
    std::vector<Object*> LoadAllAssets(const TypeInfo& type = TypeOf<Object>());
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const;
    bool Contains(std::string_view name) const;
    // The scene document at "Assets/Scenes/{name}.scene", if this bundle holds it.
    std::optional<nlohmann::json> LoadSceneDocument(std::string_view scenePath) const;
    // Closes the bundle (this object goes). With false, assets already loaded stay valid. Called while
    // one of its own assets loads (by that asset's loader), the bundle closes at once and goes once
    // the load returns; with true, the asset that was loading goes too.
    void Unload(bool unloadAllLoadedObjects);

    // For tests: loads per asset name, and what was unloaded how.
    int LoadCount(std::string_view name) const;
    struct UnloadRecord {
        std::string bundle;
        bool unloadAllLoadedObjects;
    };
    static const std::vector<UnloadRecord>& UnloadHistory();

private:
    struct Entry {
        std::string name, key, type, file;
        Ref<Asset> loaded;
        int loads = 0;
    };
    struct SceneEntry {
        std::string name, path, file;
    };
    static AssetBundle* Open(Bytes archive, const std::string& source);
    const Entry* Find(std::string_view name, const TypeInfo& type) const;
    const Entry* FindKey(const std::string& key, const TypeInfo& type) const;
    Object* Load(Entry& e);

    std::string m_contentHash;
    std::vector<std::string> m_dependencies;
    std::vector<Entry> m_entries;
    // Entry indices by key, in entry order.
    std::unordered_map<std::string, std::vector<uint32_t>> m_byKey;
    std::vector<SceneEntry> m_scenes;
    std::map<std::string, Bytes> m_files;
    // Loads of this bundle's assets under way, and how it was unloaded meanwhile.
    int m_loading = 0;
    bool m_closed = false;
    bool m_closedWithAll = false;
};

}  // namespace Engine
