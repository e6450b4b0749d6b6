/*
 * Maps a scene name to its normalized path, hashes that path to the bundle name and has the shared
 * loader open the bundle with its dependencies, either at once or in a routine that waits for the
 * loader's own. The opened bundle is kept by the pool, not by this class.
 */
#include "startup/bundle/SceneAssetLoader.h"

#include <memory>

#include "core/app/BLogger.h"
#include "core/app/GameCoreConfig.h"
#include "startup/bundle/AssetBundleLoader.h"
#include "startup/bundle/AssetBundlePool.h"
#include "startup/release/AssetBundleUtil.h"

namespace WukGame {

namespace {
std::unique_ptr<SceneAssetLoader>& SceneAssetLoaderSlot() {
    static std::unique_ptr<SceneAssetLoader> instance;
    return instance;
}
}  // namespace

SceneAssetLoader& SceneAssetLoader::Instance() {
    if (!SceneAssetLoaderSlot()) SceneAssetLoaderSlot() = std::make_unique<SceneAssetLoader>();
    return *SceneAssetLoaderSlot();
}

void SceneAssetLoader::ResetForTests() { SceneAssetLoaderSlot().reset(); }

bool SceneAssetLoader::LoadSceneAssetBundle(const std::string& sceneName, bool persist) {
    m_errInfo.clear();
    if (GameCoreConfig::RunWebGLMode()) {
        BLogger::Warning("not support sync load scene: {0}", sceneName);
        return false;
    }
    std::string path = AssetBundleUtil::NormalScenePath(sceneName);
    // The hook is told of the path before the open, so failed attempts are recorded too.
    if (AssetBundleUtil::RecordLoadFileFunc) AssetBundleUtil::RecordLoadFileFunc(path);
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    std::string bundle = AssetBundleUtil::GetPathHash(path);
    if (loader && loader->SyncLoadAllDependAsset(bundle, AbLoadFromType::FromScene, sceneName, persist)) {
        // Callers get a bool and no pointer, so success has to mean that the bundle can be found
        // in the pool.
        BLogger::Assert(AssetBundlePool::Instance()->TryGetAssetBundle(bundle) != nullptr);
        return true;
    }
    BLogger::Info("Load depends asset failed, scene path[{0}]", path);
    return false;
}

// The arguments are taken by value because the routine runs on after the call returns, when a
// reference to the caller's string could dangle.
Engine::Routine SceneAssetLoader::LoadSceneAssetBundleAsync(std::string sceneName, std::function<void(float)> progress) {
    m_errInfo.clear();
    std::string path = AssetBundleUtil::NormalScenePath(sceneName);
    if (AssetBundleUtil::RecordLoadFileFunc) AssetBundleUtil::RecordLoadFileFunc(path);
    AssetBundleLoader* loader = AssetBundleLoader::Instance();
    if (loader == nullptr) co_return;
    Engine::RoutineHandle handle =
        loader->StartLoadAssetBundleAsync(AssetBundleUtil::GetPathHash(path), progress, {}, sceneName, true);
    // An empty handle leaves nothing to wait for, so the routine simply ends.
    if (handle) co_await handle;
}

}  // namespace WukGame
