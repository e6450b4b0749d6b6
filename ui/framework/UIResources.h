#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/BaseClsTemplate.h"

namespace Engine {
class SceneObject;
class SceneObjectTemplate;
class Transform;
}  // namespace Engine

namespace WebGLMiniGame {
struct WebGLHelperPreloadAsyncOper;
class WebGLPreloadFailOper;
}  // namespace WebGLMiniGame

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

// The UI dependency table: the widget classes a window needs, and the windows always shown at once.
// Native builds register none, so windows create in the same call.
class IUIDepend {
public:
    virtual ~IUIDepend() = default;
    // The classes whose templates "UI/{0}" clsName needs, in first-seen order.
    virtual std::vector<std::string> GetUIDepend(const std::string& clsName) = 0;
    virtual bool IsForceSyncLoad(const std::string& winName) = 0;
};

class DUIDepend : public WukGame::BaseClsTemplate<IUIDepend> {
public:
    using PreloadOperPtr = std::shared_ptr<WebGLMiniGame::WebGLHelperPreloadAsyncOper>;
    using PreloadFailCallback = std::function<void(std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper>)>;

    // False when no table is registered.
    static bool IsForceSyncLoad(std::string_view winName);
    // One web preload batch under the group uiWindowName: uiResPath (when not empty), the custom paths
    // (when given), then the templates of every class the window depends on. Null when no table is
    // registered or there is nothing to wait for.
    static PreloadOperPtr PreloadUIDepend(const std::string& uiWindowName, const std::string& uiResPath,
                                          const std::vector<std::string>* customPreloadList, int32_t maxCountOnce,
                                          PreloadFailCallback onLoadFailed);
};

}  // namespace KyvGame
