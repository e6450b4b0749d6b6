#pragma once

#include <string>

#include "engine/ui/UI.h"

namespace Engine::Testing {

// A root canvas in overlay mode covering the screen, with a graphic raycaster.
SceneObject* CreateCanvas(std::string name = "Canvas");
// An object with a rect transform under parent, anchored at the parent's centre.
SceneObject* CreateUiObject(std::string name, SceneObject* parent, Vector2 size = {100, 100}, Vector2 position = {});
template <class T>
T* CreateUi(std::string name, SceneObject* parent, Vector2 size = {100, 100}, Vector2 position = {}) {
    return CreateUiObject(std::move(name), parent, size, position)->AddComponent<T>();
}

}  // namespace Engine::Testing
