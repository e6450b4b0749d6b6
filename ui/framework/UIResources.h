#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class SceneObjectTemplate;
class Transform;
}  // namespace Engine

namespace WebGLMiniGame {
class WebGLPreloadFailOper;
}

namespace KyvGame {

// Where window and widget templates come from. The resource facade installs its loader here; until then
// the engine's built-in resources answer (tests fill them with TemplateBuilder).
class UIResources {
public:
    using TemplateLoader = std::function<const Engine::SceneObjectTemplate*(std::string_view path)>;

    static void SetTemplateLoader(TemplateLoader loader);
    static const Engine::SceneObjectTemplate* LoadTemplate(std::string_view path);
    // A copy of the template under parent (or at the root), or null with nothing created.
    static Engine::SceneObject* AllocSceneObject(std::string_view path, Engine::Transform* parent);
    // Destroys an instance through the facade's hook when there is one.
    static void SafeDestroy(Engine::SceneObject* go);

    // Marks a resource to be unloaded soon after use; the resource cache installs the marker.
    using HotMarker = std::function<void(const std::string& path)>;
    static void SetHotMarker(HotMarker marker);
    static void MarkResourceHotUnload(const std::string& path);
};

// A batch of dependencies being preloaded for one window.
class UIPreloadBatch {
public:
    virtual ~UIPreloadBatch() = default;
    virtual bool IsDone() const = 0;
};

// The UI dependency preloader. Native builds install none, so windows create in the same call.
class IUIDepend {
public:
    // Told of a load that failed, to ask the player whether to retry it.
    using FailCallback = std::function<void(std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper>)>;
    virtual ~IUIDepend() = default;
    virtual bool IsForceSyncLoad(std::string_view typeName) = 0;
    // Null when there is nothing to wait for.
    virtual std::shared_ptr<UIPreloadBatch> PreloadUIDepend(const std::string& key, const std::vector<std::string>& paths,
                                                             int maxLoading, FailCallback onFailed) = 0;
    virtual void ClearPreloadAsset(const std::string& key) = 0;
};

class DUIDepend {
public:
    // Not owned; null removes it.
    static void SetImp(IUIDepend* imp);
    static IUIDepend* GetImp();
    static bool IsForceSyncLoad(std::string_view typeName);
    static std::shared_ptr<UIPreloadBatch> PreloadUIDepend(const std::string& key, const std::vector<std::string>& paths,
                                                            int maxLoading, IUIDepend::FailCallback onFailed);
    static void ClearPreloadAsset(const std::string& key);
};

}  // namespace KyvGame
