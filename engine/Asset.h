#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AsyncOperation.h"
#include "engine/Files.h"
#include "engine/Object.h"

namespace Engine {

class AssetBundle;

// Loaded content with a name and a type. Assets are owned by the engine and held through Ref<T>; one
// lives until it is unloaded, or until UnloadUnusedAssets finds nothing that refers to it.
class Asset : public Object {
    ENGINE_OBJECT(Asset, Object)
public:
    // The bundle it came from, or null for a built-in resource.
    AssetBundle* bundle() const;
    void SetBundle(AssetBundle* bundle);

protected:
    Asset() = default;
    Asset(const Asset& other) : Object(other) {}

private:
    Ref<AssetBundle> m_bundle;
};

// Raw bytes (".bytes", ".txt", ".json").
class TextAsset : public Asset {
    ENGINE_OBJECT(TextAsset, Asset)
public:
    TextAsset() = default;
    explicit TextAsset(Bytes bytes) : m_bytes(std::move(bytes)) {}
    const Bytes& bytes() const { return m_bytes; }
    std::string text() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    Bytes m_bytes;
};

// A JSON data asset (".asset.json"): {"$type":T, ...}.
class DataAsset : public Asset {
    ENGINE_OBJECT(DataAsset, Asset)
public:
    DataAsset() = default;
    explicit DataAsset(nlohmann::json data) : m_data(std::move(data)) {}
    const nlohmann::json& data() const { return m_data; }
    // Empty when "$type" is missing or not a string.
    std::string dataType() const {
        if (!m_data.is_object()) return {};
        auto type = m_data.find("$type");
        return type != m_data.end() && type->is_string() ? type->get<std::string>() : std::string();
    }

private:
    nlohmann::json m_data;
};

// ".shader.json": {"name","renderQueue","properties"}. Warm-up does nothing.
class Shader : public Asset {
    ENGINE_OBJECT(Shader, Asset)
public:
    Shader() = default;
    int renderQueue() const { return m_renderQueue; }
    const std::vector<std::string>& properties() const { return m_properties; }
    // By shader name, among the open bundles and the built-in resources.
    static Shader* Find(std::string_view name);
    static int PropertyToID(std::string_view name);
    static void WarmupAllShaders() {}

private:
    friend struct ShaderLoader;
    int m_renderQueue = 2000;
    std::vector<std::string> m_properties;
};

// How a file becomes an asset. Built-in resources pick the loader by extension, bundles by type name.
struct AssetLoadContext {
    AssetBundle* bundle = nullptr;  // the bundle being read, for references inside it
    std::string name;               // the asset's name
    std::string path;               // for messages
};
struct AssetLoader {
    const TypeInfo* type = nullptr;
    std::vector<std::string> extensions;  // ".template.json"
    // Null (with an error logged) when the bytes are not a valid asset of the type.
    std::function<std::unique_ptr<Asset>(const Bytes& bytes, const AssetLoadContext& ctx)> load;
};
void RegisterAssetLoader(AssetLoader loader);
const AssetLoader* FindAssetLoaderForType(const TypeInfo& type);
const AssetLoader* FindAssetLoaderForFile(std::string_view fileName, size_t* extensionLength = nullptr);
// Makes the asset from bytes and hands it to the engine's store; null on failure.
Asset* LoadAssetFromBytes(const AssetLoader& loader, const Bytes& bytes, const AssetLoadContext& ctx);
// Hands an asset made at run time (a created sprite, a material copy) to the engine's store.
Asset* AddAsset(std::unique_ptr<Asset> asset);

// Keeps an asset from UnloadUnusedAssets while it lives: the sweep counts a held asset as used, as it
// does one a live component refers to (so a held template keeps what its objects refer to as well). An
// explicit unload still unloads it, and the hold then reads null. Movable, not copyable.
class AssetHold {
public:
    AssetHold() = default;
    explicit AssetHold(const Object* asset);
    AssetHold(AssetHold&& other) noexcept;
    AssetHold& operator=(AssetHold&& other) noexcept;
    AssetHold(const AssetHold&) = delete;
    AssetHold& operator=(const AssetHold&) = delete;
    ~AssetHold();

    Object* get() const { return m_asset.get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    void Release();
    Ref<Object> m_asset;
    int m_heldId = 0;  // the instance id this hold counts, 0 for none
};

// Operation of an asynchronous load.
class ResourceRequest : public AsyncOperation {
public:
    Object* asset() const { return m_asset.get(); }
    Ref<Object> m_asset;
};

// Built-in resources: a folder tree keyed by resource path (forward slashes, no extension), plus files
// added in memory. A miss returns null.
class Resources {
public:
    static Object* Load(std::string_view path, const TypeInfo& type = TypeOf<Object>());
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, TypeOf<T>()));
    }
    static std::unique_ptr<ResourceRequest> LoadAsync(std::string_view path, const TypeInfo& type = TypeOf<Object>());
    // Every asset of the type directly in the folder, by name.
    static std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo& type = TypeOf<Object>());
    static bool Exists(std::string_view path, const TypeInfo& type = TypeOf<Object>());
    static void UnloadAsset(Object* asset);
    // Unloads the assets that no live component or template refers to and no AssetHold holds.
    static std::unique_ptr<AsyncOperation> UnloadUnusedAssets();
    // A file of the built-ins supplied in memory: "UI/LoginWindow.template.json".
    static void AddFile(std::string pathWithExtension, Bytes bytes);
    static void AddFile(std::string pathWithExtension, std::string_view text) {
        AddFile(std::move(pathWithExtension), Bytes(text.begin(), text.end()));
    }
    // Number of assets the engine holds now.
    static size_t LoadedAssetCount();
    // Told of every load the built-in resources answer (a first load or a cached one), so a build that
    // takes its assets from bundles can see what still comes from the built-ins. Empty: none.
    using LoadObserver = std::function<void(std::string_view path, const Object& asset)>;
    static void SetLoadObserver(LoadObserver observer);
};

}  // namespace Engine
