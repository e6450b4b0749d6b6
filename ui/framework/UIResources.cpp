#include "ui/framework/UIResources.h"

#include "core/services/CoreHooks.h"
#include "engine/Asset.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace KyvGame {

namespace {
UIResources::TemplateLoader& Loader() {
    static UIResources::TemplateLoader loader;
    return loader;
}
IUIDepend*& DependImp() {
    static IUIDepend* imp = nullptr;
    return imp;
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

void DUIDepend::SetImp(IUIDepend* imp) { DependImp() = imp; }
IUIDepend* DUIDepend::GetImp() { return DependImp(); }

bool DUIDepend::IsForceSyncLoad(std::string_view typeName) {
    return DependImp() != nullptr && DependImp()->IsForceSyncLoad(typeName);
}

std::shared_ptr<UIPreloadBatch> DUIDepend::PreloadUIDepend(const std::string& key, const std::vector<std::string>& paths,
                                                           int maxLoading, IUIDepend::FailCallback onFailed) {
    if (DependImp() == nullptr) return nullptr;
    return DependImp()->PreloadUIDepend(key, paths, maxLoading, std::move(onFailed));
}

void DUIDepend::ClearPreloadAsset(const std::string& key) {
    if (DependImp() != nullptr) DependImp()->ClearPreloadAsset(key);
}

}  // namespace KyvGame
