#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace WukGame {

// Loads an engine scene by name; with bundles in use the scene's bundle is loaded first through the
// scene-bundle loader, and the asynchronous form reports one progress value over both phases.
class EngineSceneLoader {
public:
    using Progress = std::function<void(float)>;
    // The scene-bundle loader of the bundle layer; while it is empty scenes load without a bundle.
    static inline std::function<Engine::Routine(std::string sceneName, Progress progress)> SceneBundleLoaderAsync;
    static inline std::function<void(const std::string& sceneName, bool persist)> SceneBundleLoader;

    static void LoadScene(const std::string& sceneName, bool persist);
    // A routine the caller waits for. Progress goes from 0 to 1 and never back; onLoaded runs once the
    // scene is loaded. A scene the engine cannot load ends the routine with LastError() set.
    static Engine::Routine LoadSceneAsync(std::string sceneName, Progress sceneProgress, std::function<void()> onLoaded);
    static const std::string& LastError() { return s_error; }
    static void ResetForTests();

private:
    static inline std::string s_error;
};

}  // namespace WukGame
