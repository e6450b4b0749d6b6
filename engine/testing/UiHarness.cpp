#include "engine/testing/UiHarness.h"

namespace Engine::Testing {

SceneObject* CreateUiObject(std::string name, SceneObject* parent, Vector2 size, Vector2 position) {
    SceneObject* o = SceneObject::Create(std::move(name));
    auto* rt = static_cast<RectTransform*>(o->ReplaceTransform(std::make_unique<RectTransform>()));
    if (parent) rt->SetParent(parent->transform(), false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return o;
}

SceneObject* CreateCanvas(std::string name) {
    SceneObject* o = CreateUiObject(std::move(name), nullptr);
    o->AddComponent<Canvas>();
    o->AddComponent<GraphicRaycaster>();
    return o;
}

}  // namespace Engine::Testing
