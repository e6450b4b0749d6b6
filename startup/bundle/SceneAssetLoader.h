#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace WukGame {

// Opens a scene's bundle and the bundles it depends on before the engine loads the scene by name.
class SceneAssetLoader {
public:
    static SceneAssetLoader& Instance();
    static void ResetForTests();

    // At once; never in the web build, which cannot open bundles synchronously.
    bool LoadSceneAssetBundle(const std::string& sceneName, bool persist);
    // Across frames (downloads in the web build); the scene's bundle is pooled afterwards when it opened.
    Engine::Routine LoadSceneAssetBundleAsync(std::string sceneName, std::function<void(float)> progress);

    const std::string& lastError() const { return m_errInfo; }
    bool haveError() const { return !m_errInfo.empty(); }
    void ResetErr() { m_errInfo.clear(); }

private:
    std::string m_errInfo;
};

}  // namespace WukGame
