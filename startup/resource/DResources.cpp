/*
 * Carries out resource requests for the game. The static entry points of DResources apply the rule
 * for synchronous loads and turn raw assets into curves or text, while ResourcesImp passes work on
 * to XResource, the cache, the object pool and the bundle pool. EditorNotRunResourcesImp goes to
 * the engine directly, except that both implementations read streaming files through the same
 * helper. Operations on the bundle pool first check GameCoreConfig::UseAssetBundle and then that
 * the pool exists, so with bundles off they do nothing or answer 0.
 */
#include "startup/resource/DResources.h"

#include "core/app/AnimCurveAsset.h"
#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "core/services/DPlatform.h"
#include "engine/Application.h"
#include "engine/Template.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/release/StartupHooks.h"
#include "startup/resource/XGoPoolMgr.h"
#include "startup/resource/XResource.h"

namespace WukGame {

namespace {
// None for absent or empty input. With no zero byte find gives npos and substr keeps the whole
// text; the bytes of ab, a zero and cd give ab, and a leading zero gives an empty text rather than
// none.
std::optional<std::string> TextUpToZero(const std::optional<std::vector<uint8_t>>& bytes) {
    if (!bytes || bytes->empty()) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    return text.substr(0, text.find('\0'));
}
}  // namespace

bool DResources::IsCanSyncLoad(const std::string& resPath) {
    // The restriction holds only when three things come together: editor platform, web mode and no
    // bundles. Then the hook decides, and an unset hook refuses each path.
    if (!DPlatform::IsEditorPlatform() || !DPlatform::IsWebGLMode() || GameCoreConfig::UseAssetBundle) return true;
    return IsCurrInPreload && IsCurrInPreload(resPath);
}

void DResources::LoadResourceAssetAsync(const std::string& path, const Engine::TypeInfo& type, ResAssetLoaded onLoaded,
                                        const BAsyncOper* oper) {
    // Without an implementation the caller still gets its answer, null, before this returns, so
    // code that waits for the callback goes on.
    if (m_imp) {
        m_imp->LoadResourceAssetAsync(path, &type, std::move(onLoaded), oper);
    } else if (onLoaded) {
        onLoaded(nullptr);
    }
}

void DResources::PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                           const BAsyncOper* oper) {
    if (m_imp) {
        m_imp->PreloadResourceAssetAsync(path, std::move(onLoaded), oper);
    } else if (onLoaded) {
        // The callback has no argument, so the caller cannot tell that nothing was preloaded.
        onLoaded();
    }
}

// Writes the shared setting directly, so it works before an implementation is registered.
void DResources::SetPersistPoolMaxCount(int count) { GameCoreConfig::PersistCachePoolCount = count; }

namespace {
std::unique_ptr<AnimCurveAsset> CurveOf(Engine::Object* asset) {
    // Another kind of asset is not a curve, without an error line of its own.
    auto* data = dynamic_cast<Engine::DataAsset*>(asset);
    return data ? AnimCurveAsset::FromAsset(data) : nullptr;
}
}  // namespace

std::optional<Engine::AnimationCurve> DResources::LoadAnimationCurve(const std::string& path) {
    // Goes through the synchronous gate, so a refused path gives none just like a missing asset.
    auto curve = CurveOf(LoadResourceAsset<Engine::DataAsset>(path));
    if (!curve) return std::nullopt;
    // The curve object dies at the end of this call, so its content is moved out.
    return std::move(curve->m_curve);
}

void DResources::LoadAnimationCurveAsync(const std::string& path,
                                         std::function<void(const Engine::AnimationCurve* curve)> loaded,
                                         const BAsyncOper* oper) {
    LoadResourceAssetAsync(
        path, Engine::TypeOf<Engine::DataAsset>(),
        [loaded = std::move(loaded)](Engine::Object* asset) {
            // With no callback the asset is still loaded; only the conversion is skipped.
            if (!loaded) return;
            auto curve = CurveOf(asset);
            // The pointer leads into the local curve, which is freed when this lambda returns: a
            // receiver that keeps the curve must copy it.
            loaded(curve ? &curve->m_curve : nullptr);
        },
        oper);
}

std::optional<std::string> DResources::LoadTextResource(const std::string& path) {
    auto* text = LoadResourceAsset<Engine::TextAsset>(path);
    if (text == nullptr) return std::nullopt;
    return text->text();
}

void DResources::DestroyObjectByTransform(Engine::Transform* trans) {
    if (trans != nullptr) DestroyObject(trans->sceneObject());
}


void ResourcesImp::DestroyObject(Engine::Object* obj) {
    // Scene objects go back through XResource, which also keeps the pool and the delayed frees;
    // other kinds, and null, go on to the engine's Destroy. Destroying a scene object directly
    // here would bypass that bookkeeping.
    if (auto* go = dynamic_cast<Engine::SceneObject*>(obj)) {
        XResource::FreeSceneObject(go);
        return;
    }
    Engine::Destroy(obj);
}

void ResourcesImp::DestroyObject(Engine::Object* obj, float delayTime) {
    if (auto* go = dynamic_cast<Engine::SceneObject*>(obj)) {
        XResource::FreeSceneObject(go, delayTime, false);
        return;
    }
    Engine::Destroy(obj, delayTime);
}

Engine::Shader* ResourcesImp::FindShader(const std::string& shaderName) { return XResource::FindShader(shaderName); }

Engine::SceneObject* ResourcesImp::AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                    bool initEnable) {
    return XResource::AllocOrNewInstanceGo(resPath, parent, initEnable);
}

Engine::SceneObject* ResourcesImp::AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                    Engine::Vector3 localPos, Engine::Quaternion localRot,
                                                    bool initEnable) {
    return XResource::AllocOrNewInstanceGo(resPath, parent, true, localPos, localRot, initEnable);
}

void ResourcesImp::AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                         Engine::Transform* parent, bool initEnable, const BAsyncOper* oper) {
    // XResource takes the handle before the enable flag, the reverse of this interface.
    XResource::AllocOrNewInstanceGoAsync(resPath, std::move(onLoaded), parent, oper, initEnable);
}

void ResourcesImp::AllocSceneObjectAsync(const std::string& resPath, ResSceneObjectLoaded onLoaded,
                                         Engine::Transform* parent, Engine::Vector3 localPos,
                                         Engine::Quaternion localRot, bool initEnable, const BAsyncOper* oper) {
    XResource::AllocOrNewInstanceGoAsync(resPath, std::move(onLoaded), parent, true, localPos, localRot, oper,
                                         initEnable);
}

namespace {
std::optional<std::vector<uint8_t>> ReadStreamFile(const std::string& path) {
    std::string full = Engine::Application::streamingAssetsPath() + "/" + path;
    // A streaming path with a scheme is a URL that plain file access cannot open, so a start-up
    // hook reads it; with no hook set the answer is none.
    if (full.find("://") != std::string::npos)
        return StartupHooks::LoadStreamAssetFile ? StartupHooks::LoadStreamAssetFile(full) : std::nullopt;
    return AssetBundleUtil::ReadFile(full);
}
}  // namespace

std::optional<std::vector<uint8_t>> ResourcesImp::LoadStreamAsset(const std::string& path) { return ReadStreamFile(path); }

std::optional<std::string> ResourcesImp::LoadStreamTextAsset(const std::string& path) {
    return TextUpToZero(LoadStreamAsset(path));
}

Engine::Object* ResourcesImp::LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type,
                                                bool logNotFound) {
    if (type == nullptr) {
        BLogger::Fatal("Invalid asset type");
        return nullptr;
    }
    // LoadAsset requires this argument; its value is not used afterwards.
    LoadFromType from;
    return XResource::LoadAsset(path, *type, from, logNotFound);
}

void ResourcesImp::LoadResourceAssetAsync(const std::string& path, const Engine::TypeInfo* type,
                                          ResAssetLoaded onLoaded, const BAsyncOper* oper) {
    // A null type is taken as any engine object, while the synchronous form logs it and returns
    // null.
    XResource::LoadAsync(path, type ? *type : Engine::TypeOf<Engine::Object>(), std::move(onLoaded), oper);
}

void ResourcesImp::PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                             const BAsyncOper* oper) {
    XResource::LoadAsync(
        path, Engine::TypeOf<Engine::Object>(),
        [onLoaded = std::move(onLoaded)](Engine::Object*) {
            // Runs whether or not an asset arrived; a failed preload looks the same to the caller.
            if (onLoaded) onLoaded();
        },
        oper);
}

// Loads only for the effect on the resource layer: the result is dropped, and false asks that a
// missing asset not be logged.
void ResourcesImp::PreloadResourceAsset(const std::string& path) {
    LoadResourceAsset(path, &Engine::TypeOf<Engine::Object>(), false);
}

void ResourcesImp::InitCacheConfig() {
    // Reads through XResource and not through DResources, so the synchronous gate does not apply.
    // A missing list becomes none and is handed to LoadCacheConfig as such. Both files are loaded
    // before the lists take effect.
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
    // Instance may be null even with bundles on; the request is then dropped, not kept for later.
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) pool->UnloadAllUnused(unloadNeverExpireAb);
}

void ResourcesImp::UnloadBinResource(const std::string& resPath) {
    // The resource itself goes first, then the bundle for the same path.
    XResource::UnloadResource(resPath);
    XResource::UnloadBinAssetBundle(resPath);
}

void ResourcesImp::SetMaxResourceLoadNum(int maxLoadNum) { XResource::SetMaxResourceAsyncLoadNum(maxLoadNum); }
// Read from the configuration directly, although the setter goes through XResource.
int ResourcesImp::GetMaxResourceLoadNum() { return GameCoreConfig::ResourceMaxAsyncLoadNum; }
void ResourcesImp::SetGoPoolEnable(bool enable) { XResource::EnableGoPoolRecycle = enable; }
void ResourcesImp::SetPoolFullLog(bool enable) {
    // Without a pool manager the setting is lost, so it has to be made again once one exists.
    if (XGoPoolMgr* pool = XGoPoolMgr::Instance()) pool->LogWhenPoolFull = enable;
}
int ResourcesImp::GetGoPoolObjectCount() { return XResource::GetGoPoolObjectCount(); }
int ResourcesImp::GetDelayFreeObjectCount() { return XResource::GetDelayDestroyCount(); }
int ResourcesImp::GetFreedDelayCount() { return XResource::GetFreedDelayCount(); }
void ResourcesImp::ClearAllDelayDestroy() { XResource::ClearAllDelayDestroy(); }
bool ResourcesImp::IsGoPoolEnable() { return XResource::EnableGoPoolRecycle; }
void ResourcesImp::PauseAllCache() { XResource::PauseAllCache(); }
void ResourcesImp::ResumeAllCache() { XResource::ResumeAllCache(); }
void ResourcesImp::FreeCacheAndPool() { XResource::FreeAllCacheAndGo(); }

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
    // 0 stands for bundles off, no pool and an empty pool alike.
    return pool ? pool->GetAllAssetBundleCount() : 0;
}

int ResourcesImp::GetAssetBundleLoadingStackCount() {
    AssetBundlePool* pool = GameCoreConfig::UseAssetBundle ? AssetBundlePool::Instance() : nullptr;
    return pool ? pool->GetStat().abLoadingStackCount : 0;
}

int ResourcesImp::GetCacheResourceCount() { return XResCacheMgr::Instance().GetCacheCount(); }

void ResourcesImp::SeeAllAssetBundle() {
    if (!GameCoreConfig::UseAssetBundle) return;
    // The info is passed as an argument, so braces in it are not read as placeholders.
    if (AssetBundlePool* pool = AssetBundlePool::Instance()) BLogger::Warning("{0}", pool->GetAllAssetBundleDebugInfo());
}

// Nothing is pooled outside play mode, so scene objects are destroyed like other objects.
void EditorNotRunResourcesImp::DestroyObject(Engine::Object* obj) { Engine::Destroy(obj); }
void EditorNotRunResourcesImp::DestroyObject(Engine::Object* obj, float delayTime) { Engine::Destroy(obj, delayTime); }
Engine::Shader* EditorNotRunResourcesImp::FindShader(const std::string& shaderName) {
    return Engine::Shader::Find(shaderName);
}

Engine::SceneObject* EditorNotRunResourcesImp::AllocSceneObject(const std::string& resPath, Engine::Transform* parent,
                                                                bool) {
    // The template must be a built-in resource. The enable flag has no name because it has no
    // effect here.
    auto* tpl = Engine::Resources::Load<Engine::SceneObjectTemplate>(resPath);
    return tpl ? Engine::Instantiate(tpl, parent, false) : nullptr;
}

std::optional<std::vector<uint8_t>> EditorNotRunResourcesImp::LoadStreamAsset(const std::string& path) {
    return ReadStreamFile(path);
}

std::optional<std::string> EditorNotRunResourcesImp::LoadStreamTextAsset(const std::string& path) {
    return TextUpToZero(LoadStreamAsset(path));
}

Engine::Object* EditorNotRunResourcesImp::LoadResourceAsset(const std::string& path, const Engine::TypeInfo* type,
                                                            bool) {
    if (type == nullptr) {
        BLogger::Fatal("Invalid asset type");
        return nullptr;
    }
    // The flag for logging a miss is ignored: a path that finds nothing just gives the engine's
    // answer.
    return Engine::Resources::Load(path, *type);
}

void EditorNotRunResourcesImp::UnloadUnusedAssets() { Engine::Resources::UnloadUnusedAssets(); }

}  // namespace WukGame
