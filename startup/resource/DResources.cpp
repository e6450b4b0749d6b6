#include "startup/resource/DResources.h"

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "engine/Application.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/StartupHooks.h"
#include "startup/resource/XGoPoolMgr.h"
#include "startup/resource/XResource.h"

namespace WukGame {

namespace {
std::optional<std::string> TextUpToZero(const std::optional<std::vector<uint8_t>>& bytes) {
    if (!bytes || bytes->empty()) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    return text.substr(0, text.find('\0'));
}
}  // namespace

std::optional<std::string> DResources::LoadTextResource(const std::string& path) {
    auto* text = LoadResourceAsset<Engine::TextAsset>(path);
    if (text == nullptr) return std::nullopt;
    return text->text();
}

void DResources::DestroyObjectByTransform(Engine::Transform* trans) {
    if (trans != nullptr) DestroyObject(trans->sceneObject());
}

std::optional<std::string> DResources::LoadStreamTextAsset(const std::string& path) {
    return TextUpToZero(LoadStreamAsset(path));
}

void ResourcesImp::DestroyObject(Engine::Object* obj) {
    if (auto* go = dynamic_cast<Engine::SceneObject*>(obj)) {
        XResource::FreeSceneObject(go);
        return;
    }
    Engine::Destroy(obj);
}

Engine::Shader* ResourcesImp::FindShader(const std::string& shaderName) { return XResource::FindShader(shaderName); }

Engine::SceneObject* ResourcesImp::AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                    bool initEnable) {
    return XResource::AllocOrNewInstanceGo(resPath, parent, initEnable);
}

std::optional<std::vector<uint8_t>> ResourcesImp::LoadStreamAsset(const std::string& path) {
    std::string full = Engine::Application::streamingAssetsPath() + "/" + path;
    if (full.find("://") != std::string::npos)
        return StartupHooks::LoadStreamAssetFile ? StartupHooks::LoadStreamAssetFile(full) : std::nullopt;
    return AssetBundleUtil::ReadFile(full);
}

Engine::Object* ResourcesImp::LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type,
                                                bool logNotFound) {
    if (type == nullptr) {
        BLogger::Fatal("Invalid asset type");
        return nullptr;
    }
    LoadFromType from;
    return XResource::LoadAsset(path, *type, from, logNotFound);
}

void ResourcesImp::PreloadResourceAsset(const std::string& path) {
    LoadResourceAsset(path, &Engine::TypeOf<Engine::Object>(), false);
}

void ResourcesImp::InitCacheConfig() {
    auto read = [](const char* path) -> std::optional<std::string> {
        auto* text = XResource::LoadAsset<Engine::TextAsset>(path);
        if (text == nullptr) return std::nullopt;
        return text->text();
    };
    auto cacheList = read("Config/CacheConfig/need_cache_list");
    auto persistList = read("Config/CacheConfig/need_persist_list");
    XResCacheMgr::Instance().LoadCacheConfig(cacheList, persistList);
}

void ResourcesImp::UnloadUnusedAssets() { Engine::Resources::UnloadUnusedAssets(); }

void ResourcesImp::UnloadUnusedAb(bool unloadNeverExpireAb) {
    if (!GameCoreConfig::UseAssetBundle) return;
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->UnloadAllUnused(unloadNeverExpireAb);
}

void ResourcesImp::UnloadBinResource(const std::string& resPath) {
    XResource::UnloadResource(resPath);
    XResource::UnloadBinAssetBundle(resPath);
}

void ResourcesImp::SetGoPoolEnable(bool enable) { XResource::EnableGoPoolRecycle = enable; }
bool ResourcesImp::IsGoPoolEnable() { return XResource::EnableGoPoolRecycle; }
void ResourcesImp::PauseAllCache() {
    XResCacheMgr::Instance().SetPauseCache(true);
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->SetPauseGoPool(true);
}
void ResourcesImp::ResumeAllCache() {
    XResCacheMgr::Instance().SetPauseCache(false);
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->SetPauseGoPool(false);
}
void ResourcesImp::FreeCacheAndPool() {
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->FreeAllCacheGo();
    XResCacheMgr::Instance().RemoveAllCache();
}

void ResourcesImp::StopAssetBundleAutoExpire() {
    if (!GameCoreConfig::UseAssetBundle) return;
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->StopAutoExpire();
}

void ResourcesImp::StartAssetBundleAutoExpire() {
    if (!GameCoreConfig::UseAssetBundle) return;
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->StartAutoExpire();
}

bool ResourcesImp::IsUseAssetBundle() { return GameCoreConfig::UseAssetBundle; }

int ResourcesImp::GetAllAssetBundleCount() {
    AssetBundlePool* pool = GameCoreConfig::UseAssetBundle ? AssetBundlePool::Instance() : nullptr;
    return pool ? pool->GetAllAssetBundleCount() : 0;
}

int ResourcesImp::GetAssetBundleLoadingStackCount() {
    AssetBundlePool* pool = GameCoreConfig::UseAssetBundle ? AssetBundlePool::Instance() : nullptr;
    return pool ? pool->GetStat().abLoadingStackCount : 0;
}

int ResourcesImp::GetCacheResourceCount() { return XResCacheMgr::Instance().GetCacheCount(); }

void ResourcesImp::SeeAllAssetBundle() {
    if (!GameCoreConfig::UseAssetBundle) return;
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) BLogger::Warning("{0}", pool->GetAllAssetBundleDebugInfo());
}

}  // namespace WukGame
