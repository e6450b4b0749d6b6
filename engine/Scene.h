#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AsyncOperation.h"

namespace Engine {

class SceneObject;
namespace detail {
struct World;
}

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex)
        : m_name(std::move(name)), m_path(std::move(path)), m_buildIndex(buildIndex) {}
    const std::string& name() const { return m_name; }
    // "Assets/Scenes/{name}.scene".
    const std::string& path() const { return m_path; }
    int buildIndex() const { return m_buildIndex; }
    bool isLoaded() const { return m_loaded; }
    int rootCount() const { return static_cast<int>(m_roots.size()); }
    const std::vector<SceneObject*>& GetRootObjects() const { return m_roots; }

private:
    friend struct detail::World;
    friend class SceneManager;
    std::string m_name;
    std::string m_path;
    int m_buildIndex;
    bool m_loaded = true;
    std::vector<SceneObject*> m_roots;
};

// Single-mode scene loading. The known scenes are the project settings' list; a scene's document lives
// at "Assets/Scenes/{name}.scene" in an open scene bundle or in the built-in resources.
class SceneManager {
public:
    static Scene* GetActiveScene();
    static Scene* GetSceneByName(std::string_view name);
    static int sceneCount();
    // Takes effect at the end of the frame: the roots not kept across loads are destroyed, the new roots
    // built and woken, and the new scene becomes active. False for an unknown scene.
    static bool LoadScene(std::string_view name);
    static bool LoadScene(int buildIndex);
    // Progress rises over at least two frames; null for an unknown scene.
    static std::unique_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // The scene holding objects kept across loads.
    static Scene* dontDestroyOnLoadScene();
    // A scene document supplied in memory ({"format":"scene/1","roots":[...]}), found before the built-ins.
    static void RegisterSceneDocument(std::string name, const nlohmann::json& document);
    static std::string ScenePath(std::string_view name);
};

}  // namespace Engine
