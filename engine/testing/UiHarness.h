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

// The world-space rectangle of a rect transform's corners (empty for a plain transform).
Rect WorldRectOf(Transform* t);
// Whether two rectangles share more than a sliver of area: edges that touch within `slack` do not count.
bool Overlap(const Rect& a, const Rect& b, float slack = 0.01f);
// Whether `inner` lies within `outer`, edges allowed `slack` past it.
bool Inside(const Rect& inner, const Rect& outer, float slack = 0.01f);

}  // namespace Engine::Testing
