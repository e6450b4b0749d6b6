#pragma once

#include "engine/SceneObject.h"
#include "ui/framework/UIWindowBase.h"

namespace KyvGame {

// The widget of type W that `owner` made under `parent`, made on first use; a refreshed window fills
// the same widget again instead of stacking a second one.
template <class W>
W* WidgetUnder(UIWindowBase& owner, Engine::Transform* parent) {
    if (parent == nullptr) return nullptr;
    for (size_t i = 0; i < owner.ChildCount(); ++i) {
        auto* widget = dynamic_cast<W*>(owner.ChildAt(i));
        if (widget != nullptr && widget->transform() != nullptr && widget->transform()->parent() == parent) return widget;
    }
    return owner.CreateWidgetByType<W>(parent, true);
}

}  // namespace KyvGame
