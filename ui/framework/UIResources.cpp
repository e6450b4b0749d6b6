/*
 * Supplies UI code with template instances and web preload batches, through hooks that other code
 * installs at run time. Creating an object goes from a path to a template, by the installed loader
 * or else the engine's resources, and then to an instance; destroying and hot-unload marking
 * consult their own hooks. The preload half asks the registered dependency table what a window
 * needs and passes the paths to the web helper as one batch.
 */
#include "ui/framework/UIResources.h"

#include "core/services/CoreHooks.h"
#include "engine/Asset.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "platform/webgl/WebGLHelper.h"

namespace KyvGame {

namespace {
// A function-local static is built on first use, so a loader can be installed even during another
// file's static initialization. An empty loader tests false and brings back the engine path.
UIResources::TemplateLoader& Loader() {
    static UIResources::TemplateLoader loader;
    return loader;
}
}  // namespace

void UIResources::SetTemplateLoader(TemplateLoader loader) { Loader() = std::move(loader); }

const Engine::SceneObjectTemplate* UIResources::LoadTemplate(std::string_view path) {
    if (Loader()) return Loader()(path);
    if (!Engine::Resources::Exists(path, Engine::TypeOf<Engine::SceneObjectTemplate>())) return nullptr;
    return Engine::Resources::Load<Engine::SceneObjectTemplate>(path);
}

Engine::SceneObject* UIResources::AllocSceneObject(std::string_view path, Engine::Transform* parent) {
    const Engine::SceneObjectTemplate* t = LoadTemplate(path);
    if (t == nullptr) return nullptr;
    // The caller gets the instance, not the shared template, so changes to it leave later copies
    // alone.
    return Engine::Instantiate(t, parent, false);
}

void UIResources::SafeDestroy(Engine::SceneObject* go) {
    if (go == nullptr) return;
    if (CoreHooks::DestroyObject) {
        CoreHooks::DestroyObject(go, 0);
    } else {
        Engine::Destroy(go);
    }
}

namespace {
UIResources::HotMarker& HotMarkerSlot() {
    static UIResources::HotMarker marker;
    return marker;
}
}  // namespace

void UIResources::SetHotMarker(HotMarker marker) { HotMarkerSlot() = std::move(marker); }

void UIResources::MarkResourceHotUnload(const std::string& path) {
    if (HotMarkerSlot()) HotMarkerSlot()(path);
}

bool DUIDepend::IsForceSyncLoad(std::string_view winName) {
    return m_imp != nullptr && m_imp->IsForceSyncLoad(std::string(winName));
}

DUIDepend::PreloadOperPtr DUIDepend::PreloadUIDepend(const std::string& uiWindowName, const std::string& uiResPath,
                                                     const std::vector<std::string>* customPreloadList,
                                                     int32_t maxCountOnce, PreloadFailCallback onLoadFailed) {
    // Returns before BeginPreload, so without a table no batch is opened and even the custom paths
    // are not queued.
    if (m_imp == nullptr) return nullptr;
    using WebGLMiniGame::DWebGLHelper;
    DWebGLHelper::BeginPreload();
    if (!uiResPath.empty()) DWebGLHelper::AddPreloadAsset(uiWindowName, uiResPath, -1, false);
    if (customPreloadList != nullptr)
        for (const std::string& path : *customPreloadList) DWebGLHelper::AddPreloadAsset(uiWindowName, path, -1, false);
    // Each class becomes a path: "ItemCell" is queued as "UI/ItemCell". Nothing is filtered here,
    // so a path that is also in the custom list is passed on twice.
    for (const std::string& cls : m_imp->GetUIDepend(uiWindowName))
        DWebGLHelper::AddPreloadAsset(uiWindowName, "UI/" + cls, -1, false);
    return DWebGLHelper::EndPreload(maxCountOnce, std::move(onLoadFailed));
}

}  // namespace KyvGame
