/*
 * Opens asset bundles together with their dependencies and loads resources and shaders out of
 * them. Init prepares the file manager, the index and the shader bundle in that order, and only
 * then sets the flag that resource loads check. A resource path is turned into its owning bundle
 * by the index, the bundle and its dependencies are opened into the pool, and the asset is read
 * from the bundle by its short name. In web mode nothing is opened synchronously: the bundle must
 * already be in the pool or preloaded.
 */
#include "startup/bundle/AssetBundleLoader.h"

#include <chrono>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "engine/Time.h"
#include "startup/bundle/AssetBundleDepend.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/vfs/VfsSystem.h"

namespace WukGame {

Engine::Routine AssetBundleLoader::Init(bool traceMd5, IWebRequestABHandle* customHandler) {
    // A finished start is not repeated. After a failed one the flag is still false, so another
    // call tries again.
    if (m_bInited) co_return;
    BLogger::Info("AssetBundle init now..");
    // This early exit and the one after the index leave m_bInited false, and LoadResource then
    // returns null.
    if (!AssetBundleFileMgr::Instance().Init()) co_return;
    co_await AssetBundleDepend::Instance().Init(*this);
    if (!AssetBundleDepend::Instance().IsInited()) co_return;
    AssetBundleFileMgr::Instance().ClearFileExistCache();
    m_wwwLoader.Init();
    SetCustomHandler(customHandler);
    // The loader is looked up at each call and not captured, so the function still works after the
    // loader is gone and then returns the name unchanged.
    AssetBundlePool::MapMd5Name = [](const std::string& name) {
        AssetBundleLoader* loader = AssetBundleLoader::Instance();
        return loader ? loader->MapMd5Name(name) : name;
    };
    // The shader bundle stays open for the run (the pool keeps it); a build without one still starts.
    Engine::Routine shaderLoad = LoadAssetBundleAsync(AssetBundleUtil::GetShaderBundlePath(), {}, {}, 0, {}, true);
    co_await std::move(shaderLoad);
    // The warm-up reads from the shader bundle and so has to follow its load. It is left out in
    // web mode.
    if (GameCoreConfig::InitWarmupShader && !GameCoreConfig::DisableWarmupShader && !GameCoreConfig::RunWebGLMode())
        WarmupAllShaders();
    // The result is ignored: without the map, names are logged as they are.
    if (traceMd5) LoadMd5Map();
    m_bInited = true;
}

// Runs Init on the loader and reports the outcome through the shared flag. Without a loader the
// flag is left untouched.
Engine::Routine AssetBundleLoader::StartupInit(std::shared_ptr<bool> inited) {
    AssetBundleLoader* loader = Instance();
    if (loader == nullptr) co_return;
    Engine::RoutineHandle handle = loader->StartRoutine(loader->Init(true, nullptr));
    if (handle) co_await handle;
    // The loader may have been destroyed while the routine waited, so the earlier pointer is not
    // used again.
    loader = Instance();
    *inited = loader != nullptr && loader->IsInited();
}

void AssetBundleLoader::OnDestroy() { AssetBundleFileMgr::Instance().Destroy(); }

// The handler has to reach both the loader and its web loader, so changing it goes through here.
// Null is accepted and logged as "null".
void AssetBundleLoader::SetCustomHandler(IWebRequestABHandle* handler) {
    m_customHandler = handler;
    m_wwwLoader.SetCustomHandler(handler);
    BLogger::Info("SetCustomWebRequestHandler:{0}", handler ? handler->TypeName() : std::string("null"));
}

// Returns the part after the last slash, the name used inside the bundle: "UI/Login" gives
// "Login". A path without a slash is returned whole.
std::string AssetBundleLoader::GetResourceFileName(const std::string& resPath) {
    size_t slash = resPath.rfind('/');
    return slash == std::string::npos ? resPath : resPath.substr(slash + 1);
}

Engine::AssetBundle* AssetBundleLoader::GetAssetBundle(const std::string& bundle) {
    AssetBundlePool* pool = AssetBundlePool::Instance();
    return pool ? pool->TryGetAssetBundle(bundle) : nullptr;
}

Engine::AssetBundle* AssetBundleLoader::CreateAssetBundle(const std::string& bundle) {
    auto start = std::chrono::steady_clock::now();
    Engine::AssetBundle* result = FastCreateAssetBundle(bundle);
    if (AssetBundleUtil::traceAssetBundleDebug)
        BLogger::Info("FastCreateAssetBundle {0} used time: {1}", bundle,
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return result;
}

// Opens a bundle and then its dependencies, depth first. With r needing x and y, x needing z, and
// y needing z and x, the order is r, x, z, y. The result is false only when this bundle itself
// does not open. The pool must exist, which SyncLoadAllDependAsset checks first.
bool AssetBundleLoader::SyncLoadStep(const std::string& bundle, const std::string& from, bool persist,
                                     AssetBundleLoadStackItem& stack) {
    AssetBundlePool& pool = *AssetBundlePool::Instance();
    Engine::AssetBundle* ab = pool.TryGetAssetBundle(bundle);
    // The bundle is entered before its dependencies are followed, so a circle such as a, b, a ends
    // here.
    if (!m_syncReadAbMerge.insert(bundle).second) return true;
    if (ab == nullptr) {
        ab = CreateAssetBundle(bundle);
        if (ab == nullptr) return false;
        pool.BindAssetsToPool(stack, bundle, ab, persist, from);
    }
    // Dependencies handled by an earlier load are not walked again. The test comes after the
    // opening, because a bundle can be in the pool without its dependencies.
    if (pool.IsAssetBundleDependLoad(bundle)) return true;
    if (const auto* deps = AssetBundleDepend::Instance().GetAssetDeps(bundle)) {
        // The loop runs over a copy, so it does not rely on the index's own list while the
        // recursion is opening bundles.
        std::vector<std::string> copy = *deps;
        for (const auto& dep : copy)
            // A dependency that does not open leaves the load standing; the line names it for the search.
            if (!m_syncReadAbMerge.count(dep) && !SyncLoadStep(dep, bundle, persist, stack))
                BLogger::Warning("dependency {0} of {1} not opened", MapMd5Name(dep), MapMd5Name(bundle));
    }
    pool.MarkAssetBundleDependLoad(bundle);
    return true;
}

// Makes a bundle usable at once, or returns false. In web mode it only confirms that the bundle is
// in the pool or preloaded, and a preloaded one is passed to CheckClearLoadedPreload.
bool AssetBundleLoader::SyncLoadAllDependAsset(const std::string& bundle, AbLoadFromType fromType,
                                               const std::string& fromSource, bool persist) {
    AssetBundlePool* pool = AssetBundlePool::Instance();
    if (pool == nullptr) return false;
    if (GameCoreConfig::RunWebGLMode()) {
        if (pool->TryGetAssetBundle(bundle)) return true;
        if (IsWebGLPreloaded(fromType, fromSource)) {
            CheckClearLoadedPreload(fromType, fromSource);
            return true;
        }
        BLogger::EditorFatal("WebGL not support sync load assetbundle:{0}, from:{1}", bundle, fromSource);
        return false;
    }
    // The set of visited bundles is a member and still holds the names of the previous load; left
    // there, they would count as visited and not be opened.
    m_syncReadAbMerge.clear();
    auto stack = AssetBundlePool::AllocAbStackItem();
    pool->PushAbStack(stack);
    bool ok = SyncLoadStep(bundle, fromSource, persist, *stack);
    // The pop belongs to the push above and happens on failure too, since the result is held back
    // until after it.
    pool->PopAbStatck(stack);
    return ok;
}

// Returns null before Init has finished, for a path no bundle owns, when the bundle does not open
// and when the asset is not in it. logNotFound silences only the messages about these failures.
Engine::Object* AssetBundleLoader::LoadResource(const std::string& resPath, const Engine::TypeInfo& type,
                                                bool logNotFound) {
    if (!m_bInited) return nullptr;
    auto owner = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath);
    if (!owner) {
        if (logNotFound) BLogger::Info("Resource.Load({0}) failed, cant find asset bundle", resPath);
        return nullptr;
    }
    if (!SyncLoadAllDependAsset(*owner, AbLoadFromType::FromResource, resPath, false)) {
        if (logNotFound) BLogger::Info("LoadResource({0}) failed, LoadAllDependsAsset[{1}] error", resPath, *owner);
        return nullptr;
    }
    // The pool is asked again because in web mode a true answer can come from the preload list and
    // not from the pool.
    Engine::AssetBundle* ab = AssetBundlePool::Instance()->TryGetAssetBundle(*owner);
    BLogger::Assert(ab != nullptr);
    if (ab == nullptr) return nullptr;
    Engine::Object* asset = ab->LoadAsset(GetResourceFileName(resPath), type);
    if (asset == nullptr && logNotFound) BLogger::Info("Resource load failed: {0}", resPath);
    return asset;
}

// Loads every asset listed for the bundle that owns the path, not just the one named. No value
// means that the listing or the load failed; a null inside the list marks a single asset that was
// not found.
std::optional<std::vector<Engine::Object*>> AssetBundleLoader::LoadAllResource(const std::string& resPath,
                                                                               const Engine::TypeInfo& type) {
    if (!m_bInited) return std::nullopt;
    auto owner = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath);
    if (!owner) return std::nullopt;
    const auto* names = AssetBundleDepend::Instance().GetIncResourceNameListInAb(*owner);
    if (!names) return std::nullopt;
    // Copied so that the names do not depend on the index while bundles are being opened.
    std::vector<std::string> list = *names;
    if (!SyncLoadAllDependAsset(*owner, AbLoadFromType::FromResource, resPath, false)) return std::nullopt;
    Engine::AssetBundle* ab = AssetBundlePool::Instance()->TryGetAssetBundle(*owner);
    std::vector<Engine::Object*> out;
    for (const auto& name : list) out.push_back(ab ? ab->LoadAsset(name, type) : nullptr);
    return out;
}

// Looks a shader up by its shader name, first in the cache and then through the index, which gives
// the asset name inside the shader bundle.
Engine::Shader* AssetBundleLoader::FindShader(const std::string& name) {
    auto cached = m_abShaderMap.find(name);
    if (cached != m_abShaderMap.end()) return cached->second.get();
    // After the warm-up the cache is taken as complete, so a name missing from it is not searched
    // for in the bundle.
    if (m_allShaderMapWarmup) return nullptr;
    Engine::AssetBundle* ab = GetAssetBundle(AssetBundleUtil::GetShaderBundlePath());
    // Returning before the cache is written means that a closed shader bundle is not remembered as
    // a missing shader.
    if (ab == nullptr) return nullptr;
    Engine::Shader* shader = nullptr;
    if (auto file = AssetBundleDepend::Instance().GetShaderFileName(name)) shader = ab->LoadAsset<Engine::Shader>(*file);
    // A failed search is stored as well, so the same unknown name does not search the bundle
    // again.
    m_abShaderMap[name] = shader;
    return shader;
}

void AssetBundleLoader::WarmupAllShaders() {
    m_allShaderMapWarmup = true;
    Engine::AssetBundle* ab = GetAssetBundle(AssetBundleUtil::GetShaderBundlePath());
    if (ab == nullptr) return;
    auto start = std::chrono::steady_clock::now();
    auto shaders = ab->LoadAllAssets(Engine::TypeOf<Engine::Shader>());
    // Objects of another type are passed over, and for a name that is already cached the existing
    // entry stays.
    for (Engine::Object* object : shaders)
        if (auto* shader = dynamic_cast<Engine::Shader*>(object)) m_abShaderMap.emplace(shader->name(), shader);
    BLogger::Info("Preload shader count:{0}, used time:{1}", shaders.size(),
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

bool AssetBundleLoader::IsResourceAbExist(const std::string& resPath) {
    if (!m_bInited) {
        BLogger::Fatal("AssetBundleLoader is not inited");
        return false;
    }
    // An unowned path counts as not existing, so the file manager is asked only about a known
    // bundle.
    auto owner = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath);
    return owner && IsAssetBundleExist(*owner);
}

bool AssetBundleLoader::IsAssetBundleExist(const std::string& bundle) {
    std::string error;
    return AssetBundleFileMgr::Instance().IsAbExist(bundle, error);
}

bool AssetBundleLoader::IsSceneAbExist(const std::string& sceneName) {
    // Scenes are not in the resource map; the bundle name is the hash of the normalised scene
    // path.
    return IsAssetBundleExist(AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(sceneName)));
}

bool AssetBundleLoader::IsAllDependAbLoaded(const std::string& bundle) {
    AssetBundlePool* pool = AssetBundlePool::Instance();
    if (pool == nullptr) return false;
    // The list starts with the bundle itself, so that must be in the pool too.
    for (const auto& name : AssetBundleDepend::Instance().GetAssetAllDeps(bundle))
        if (!pool->TryGetAssetBundle(name)) return false;
    return true;
}

bool AssetBundleLoader::IsCompressTypeAb(const std::string& bundle) {
    return AssetBundleEncMgr::Instance().IsAbCompressType(AssetBundleUtil::GetAssetBundleFileName(bundle));
}

// Gives the readable path for a hashed name, or the name itself when the map has no entry for it.
// This is also the case until LoadMd5Map has run.
std::string AssetBundleLoader::MapMd5Name(const std::string& bundle) const {
    auto it = m_md5Map.find(bundle);
    return it == m_md5Map.end() ? bundle : it->second;
}

// Reads the list that leads from md5 names to paths. The first entry that is no object or has no
// md5 ends the reading with false, but the entries before it stay in use. For a repeated md5 the
// first path is kept.
bool AssetBundleLoader::LoadMd5Map() {
    if (GameCoreConfig::RunWebGLMode()) return false;
    auto text = AssetBundleUtil::ReadTextFile(AssetBundleUtil::GetExternAssetBundleDir() + "md5map.bytes");
    if (!text || text->empty()) return false;
    auto root = AssetBundleUtil::ParseJson(*text);
    if (root.is_discarded() || !root.is_object()) return false;
    auto list = root.find("list");
    if (list == root.end() || !list->is_array()) return false;
    for (auto& entry : *list) {
        if (!entry.is_object()) return false;
        std::string md5 = AssetBundleUtil::ReadJsonKey<std::string>(entry, "md5");
        if (md5.empty()) return false;
        m_md5Map.emplace(md5, AssetBundleUtil::ReadJsonKey<std::string>(entry, "path"));
    }
    return true;
}

}  // namespace WukGame
