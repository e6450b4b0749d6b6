#pragma once

// Small helpers the shared widgets use on their bound controls; every one takes null.

#include <string_view>

#include "engine/SceneObject.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame::WidgetUtil {

inline Engine::SceneObject* ObjectAt(const UIWindowBase& w, std::string_view path) {
    Engine::Transform* t = w.FindChild(path);
    return t ? t->sceneObject() : nullptr;
}

inline void SetActive(Engine::SceneObject* go, bool active) {
    if (go) go->SetActive(active);
}
inline void SetActive(Engine::Transform* t, bool active) {
    if (t && t->sceneObject()) t->sceneObject()->SetActive(active);
}
inline void SetActive(Engine::Component* c, bool active) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}

// Active in the scene (itself and every parent).
inline bool Shown(const Engine::SceneObject* go) { return go && go->activeInHierarchy(); }
inline bool Shown(const Engine::Component* c) { return c && c->sceneObject() && c->sceneObject()->activeInHierarchy(); }
inline bool Shown(const Engine::Transform* t) { return t && t->sceneObject() && t->sceneObject()->activeInHierarchy(); }

}  // namespace KyvGame::WidgetUtil
