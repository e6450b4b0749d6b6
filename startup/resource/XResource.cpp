#include "startup/resource/XResource.h"

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "engine/Application.h"
#include "engine/Template.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/resource/XGoPoolMgr.h"

namespace WukGame {

Engine::Object* XResource::LoadAsset(const std::string& path, const Engine::TypeInfo& type, LoadFromType& loadFromType,
                                     bool logNotFound) {
    loadFromType = LoadFromType::FROM_INVALD;
    if (path.empty()) {
        BLogger::Warning("load resource path is null");
        return nullptr;
    }
    XResCacheMgr& cache = XResCacheMgr::Instance();
    if (Engine::Object* cached = cache.GetCacheData(path, loadFromType)) return cached;
    Engine::Object* asset = nullptr;
    if (GameCoreConfig::UseAssetBundle) {
        loadFromType = LoadFromType::FROM_ASSETBUNDLE;
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        asset = loader ? loader->LoadResource(path, type, true) : nullptr;
    } else {
        loadFromType = LoadFromType::FROM_RESOURCE;
        asset = Engine::Resources::Load(path, type);
    }
    if (asset != nullptr) {
        int cacheTime = 0;
        if (cache.IsNeedCache(path, cacheTime)) cache.AddCache(path, asset, loadFromType, cacheTime, false);
    } else if (logNotFound) {
        BLogger::Info("load resource[{0}] failed", path);
    }
    return asset;
}

std::optional<std::vector<uint8_t>> XResource::LoadBin(const std::string& path, bool logNotFound) {
    if (auto* text = LoadAsset<Engine::TextAsset>(path)) return text->bytes();
    if (logNotFound) BLogger::Info("Resource.Load({0}) failed", path);
    return std::nullopt;
}

Engine::Shader* XResource::FindShader(const std::string& name) {
    if (GameCoreConfig::UseAssetBundle) {
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        return loader ? loader->FindShader(name) : nullptr;
    }
    return Engine::Shader::Find(name);
}

Engine::SceneObject* XResource::AllocOrNewInstanceGo(const std::string& resPath, Engine::Transform* parent,
                                                     bool initEnable) {
    XGoPoolMgr* pool = XGoPoolMgr::Instance();
    if (pool != nullptr) {
        if (Engine::SceneObject* pooled = pool->AllocCacheGo(resPath, parent, false, {}, {}, initEnable)) return pooled;
    }
    auto* tpl = LoadAsset<Engine::SceneObjectTemplate>(resPath, true);
    if (tpl == nullptr) return nullptr;
    Engine::SceneObject* go = Engine::Instantiate(tpl, parent, false);
    if (go == nullptr) return nullptr;
    go->SetName(tpl->name());
    if (pool != nullptr && EnableGoPoolRecycle && XResCacheMgr::Instance().GetMaxGoPoolCnt(resPath) > 0)
        pool->AddNewRecycleProperty(go, resPath, go->transform()->localScale());
    if (!initEnable) go->SetActive(false);
    return go;
}

void XResource::FreeSceneObject(Engine::SceneObject* go, bool forceNoPool) {
    if (go == nullptr) return;
    XGoPoolMgr* pool = Engine::Application::isPlaying() ? XGoPoolMgr::Instance() : nullptr;
    GoProperty property;
    if (pool != nullptr && EnableGoPoolRecycle && pool->IsNeedRecycle(go, property, forceNoPool)) {
        pool->AddCacheGo(property.resPath, go, property);
        return;
    }
    Engine::Destroy(go);
}

void XResource::UnloadBinAssetBundle(const std::string& resPath) {
    if (!GameCoreConfig::UseAssetBundle) return;
    auto owner = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath);
    AssetBundlePool* pool = AssetBundlePool::Instance();
    if (owner && pool) pool->UnloadBinAssetBundle(*owner);
}

}  // namespace WukGame
