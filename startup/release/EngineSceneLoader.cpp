/*
 * Loads scenes through the engine, putting the bundle loader in front when bundles are in use and
 * a loader is installed. The asynchronous form suspends frame by frame until the engine's
 * operation is done, then reports 1 and calls onLoaded. Both forms leave a failure text in the
 * shared s_error.
 */
#include "startup/release/EngineSceneLoader.h"

#include "core/app/GameCoreConfig.h"
#include "engine/Scene.h"

namespace WukGame {

void EngineSceneLoader::ResetForTests() {
    SceneBundleLoaderAsync = {};
    SceneBundleLoader = {};
    s_error.clear();
}

void EngineSceneLoader::LoadScene(const std::string& sceneName, bool persist) {
    if (GameCoreConfig::UseAssetBundle && SceneBundleLoader) SceneBundleLoader(sceneName, persist);
    if (!Engine::SceneManager::LoadScene(sceneName)) s_error = "scene " + sceneName + " cannot be loaded";
}

Engine::Routine EngineSceneLoader::LoadSceneAsync(std::string sceneName, Progress sceneProgress,
                                                  std::function<void()> onLoaded) {
    s_error.clear();
    float share = 0;
    // The reference to sceneProgress stays valid across suspensions because the parameter lives in
    // the routine's frame.
    auto report = [&sceneProgress](float value) {
        if (sceneProgress) sceneProgress(value);
    };
    if (GameCoreConfig::UseAssetBundle && SceneBundleLoaderAsync) {
        share = 0.5f;
        co_await SceneBundleLoaderAsync(sceneName, [&report](float p) { report(0.5f * p); });
        report(0.5f);
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
    } else {
        co_await Engine::NextFrame{};
    }
    auto op = Engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) {
        s_error = "scene " + sceneName + " cannot be loaded";
        co_return;
    }
    for (;;) {
        if (op->isDone()) {
            report(1);
            if (onLoaded) onLoaded();
            co_return;
        }
        // After a bundle the scene fills the upper half: engine progress 0.5 gives 0.5 + 0.5 * 0.5
        // = 0.75. Without one the value passes unchanged.
        report(share + (1 - share) * op->progress());
        co_await Engine::NextFrame{};
    }
}

}  // namespace WukGame
