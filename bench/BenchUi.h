#pragma once

#include <memory>

#include "engine/ui/UI.h"

namespace BenchUi {

// An object with a rect transform under parent (none: a root), anchored at the parent's centre.
inline Engine::SceneObject* UiObject(const char* name, Engine::SceneObject* parent, Engine::Vector2 size, Engine::Vector2 pos) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name);
    auto* rt = static_cast<Engine::RectTransform*>(o->ReplaceTransform(std::make_unique<Engine::RectTransform>()));
    if (parent) rt->SetParent(parent->transform(), false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o;
}

}  // namespace BenchUi
