/*
 * Finds scene documents and replaces the current scene with a new one. LoadScene checks the name
 * and notes it as pending, and ApplyPendingSceneLoad later performs the switch; LoadSceneAsync
 * schedules the same switch as an operation. Both end in SwitchTo, which destroys the old roots,
 * spares the scene of kept objects, and builds the new scene from its document. Documents
 * registered in memory are held in one map that lasts until ResetScenes.
 */
#include "engine/Scene.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Debug.h"
#include "engine/Template.h"
#include "engine/detail/World.h"

namespace Engine {

using detail::W;
using detail::World;

namespace detail {
std::vector<AssetBundle*> OpenBundles();
}

namespace {

// The transparent comparison lets find and count take a string_view without building a string.
std::map<std::string, nlohmann::json, std::less<>>& Documents() {
    static std::map<std::string, nlohmann::json, std::less<>> docs;
    return docs;
}

// Gives -1 for a scene outside the project's list, which may still be loadable from memory or a
// bundle.
int BuildIndex(std::string_view name) {
    const auto& scenes = GetProjectSettings().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<int>(i);
    return -1;
}

// The scene's document: supplied in memory, in an open scene bundle, or among the built-ins.
std::optional<nlohmann::json> FindDocument(std::string_view name, std::string& where) {
    // The first hit wins, so a document in memory hides one of the same name in a bundle or the
    // built-ins.
    auto it = Documents().find(name);
    if (it != Documents().end()) {
        where = "memory";
        return it->second;
    }
    std::string path = SceneManager::ScenePath(name);
    for (AssetBundle* b : detail::OpenBundles())
        if (auto doc = b->LoadSceneDocument(path)) {
            where = "bundle " + b->bundleName();
            return doc;
        }
    // "Assets/Scenes/Menu.scene" becomes "Assets/Scenes/Menu"; the 6 must match the length of the
    // extension that ScenePath adds.
    std::string resource = path.substr(0, path.size() - 6);  // without ".scene"
    if (auto* asset = Resources::Load<SceneAsset>(resource)) {
        where = resource;
        return asset->document();
    }
    return std::nullopt;
}

// Built-in resources are not consulted here, so a scene found only there must be in the project's
// list to be accepted.
bool IsKnown(std::string_view name) {
    if (BuildIndex(name) >= 0 || Documents().count(name)) return true;
    std::string path = SceneManager::ScenePath(name);
    for (AssetBundle* b : detail::OpenBundles())
        for (auto& p : b->GetAllScenePaths())
            if (p == path) return true;
    return false;
}

void SwitchTo(const std::string& name) {
    World& w = W();
    std::string where;
    // Looked up before the old scene is torn down; a missing document is no failure and gives an
    // empty scene.
    auto doc = FindDocument(name, where);
    if (!doc) Debug::LogWarning("Scene " + name + " has no document; it loads empty");
    // 1. The roots not kept across loads go, with their callbacks.
    for (int guard = 0; guard < 8; ++guard) {
        // Callbacks run during destruction may add roots to a scene already emptied, so the sweep
        // repeats until a pass finds none, eight times at most.
        bool any = false;
        for (auto& scene : w.scenes) {
            if (scene.get() == w.keptScene) continue;
            while (!scene->GetRootObjects().empty()) {
                any = true;
                SceneObject* root = scene->GetRootObjects().back();
                w.DestroyObjectNow(root);
            }
        }
        if (!any) break;
    }
    std::vector<std::unique_ptr<Scene>> keep;
    for (auto& scene : w.scenes)
        if (scene.get() == w.keptScene) keep.push_back(std::move(scene));
    // This frees the old Scene objects, so pointers to them end here; activeScene is set anew
    // before anything is built.
    w.scenes = std::move(keep);
    // 2-4. The new roots are built; the scene is active before they wake, so objects made in Awake join it.
    w.scenes.insert(w.scenes.begin(), std::make_unique<Scene>(name, SceneManager::ScenePath(name), BuildIndex(name)));
    Scene* scene = w.scenes.front().get();
    w.activeScene = scene;
    if (doc) {
        AssetLoadContext ctx;
        ctx.name = name;
        ctx.path = where;
        detail::BuildSceneDocument(*doc, scene, ctx);
    }
}

}  // namespace

namespace detail {
void ResetScenes() { Documents().clear(); }

void ApplyPendingSceneLoad() {
    World& w = W();
    if (!w.hasPendingScene) return;
    // Cleared before the switch, so a LoadScene called from a callback during it stays pending for
    // the next call.
    w.hasPendingScene = false;
    SwitchTo(w.pendingScene);
}
}  // namespace detail

std::string SceneManager::ScenePath(std::string_view name) { return "Assets/Scenes/" + std::string(name) + ".scene"; }

Scene* SceneManager::GetActiveScene() { return W().activeScene; }

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : W().scenes)
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : W().scenes)
        if (s.get() != W().keptScene) ++n;
    return n;
}

Scene* SceneManager::dontDestroyOnLoadScene() { return W().keptScene; }

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsKnown(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' is not in the project's scene list and no open bundle holds it");
        return false;
    }
    World& w = W();
    // There is one pending slot: asking for "A" and then "B" before the switch loads just "B".
    w.pendingScene = std::string(name);
    w.hasPendingScene = true;
    return true;
}

bool SceneManager::LoadScene(int buildIndex) {
    const auto& scenes = GetProjectSettings().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Debug::LogError("No scene at build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(scenes[buildIndex]);
}

std::unique_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!IsKnown(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' is not in the project's scene list and no open bundle holds it");
        return nullptr;
    }
    auto op = std::make_unique<AsyncOperation>();
    // The name is copied into the callback because the caller's string_view may be gone when it
    // runs.
    detail::ScheduleAsync(op.get(), 2, [n = std::string(name)](AsyncOperation*) { SwitchTo(n); });
    return op;
}

void SceneManager::RegisterSceneDocument(std::string name, const nlohmann::json& document) {
    // Registering a name again replaces its earlier document.
    Documents()[std::move(name)] = document;
}

}  // namespace Engine
