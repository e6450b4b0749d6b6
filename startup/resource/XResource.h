#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/SceneObject.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame {

// Resource path to asset: the cache first, then the bundles (bundle mode) or the built-in resources.
class XResource {
public:
    static inline bool EnableGoPoolRecycle = false;

    static Engine::Object* LoadAsset(const std::string& path, const Engine::TypeInfo& type, LoadFromType& loadFromType,
                                     bool logNotFound);
    template <class T>
    static T* LoadAsset(const std::string& path, bool logNotFound = false) {
        LoadFromType from;
        return dynamic_cast<T*>(LoadAsset(path, Engine::TypeOf<T>(), from, logNotFound));
    }
    static std::optional<std::vector<uint8_t>> LoadBin(const std::string& path, bool logNotFound);
    static Engine::Shader* FindShader(const std::string& name);
    // Instantiates the path's template under the parent; null when it has none.
    // Takes a pooled object of the path first.
    static Engine::SceneObject* AllocOrNewInstanceGo(const std::string& resPath, Engine::Transform* parent,
                                                     bool initEnable);
    // Into the pool when the object is tracked and its template cached, else destroyed.
    static void FreeSceneObject(Engine::SceneObject* go, bool forceNoPool = false);
    static void UnloadResource(const std::string& resPath) { XResCacheMgr::Instance().RemoveCache(resPath); }
    // Queues the path's owner bundle for unloading on a later frame.
    static void UnloadBinAssetBundle(const std::string& resPath);
};

}  // namespace WukGame
