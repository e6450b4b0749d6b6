#pragma once

// State of the UI module for the running engine. Not for game code.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class Canvas;
class Graphic;
class RectTransform;
class Texture2D;
class Font;
class Material;
class MaskableGraphic;
class Transform;
}  // namespace Engine

namespace Engine::detail {

struct UiState {
    std::vector<Ref<Canvas>> canvases;  // enabled, in enable order
    std::vector<Ref<Graphic>> dirtyGraphics;
    std::vector<Ref<RectTransform>> dirtyLayouts;
    std::vector<Ref<Object>> clippers;  // enabled masks
    Ref<Texture2D> white;
    Ref<Font> defaultFont;
    Ref<Material> defaultMaterial;
    std::vector<uint64_t> hooks;
    int canvasUpdates = 0;
    int enabledGroups = 0;  // canvas groups enabled now; none means no walk up the tree is needed
    bool inCanvasUpdate = false;
};

UiState& Ui();
// Called when the engine starts and stops.
void ResetUi();
void ShutdownUi();
void RegisterUiTypes();

// The graphics of an active tree in drawing order, each with the canvas it belongs to (owner, or the
// first enabled canvas on the way down).
void CollectGraphics(Transform* t, Canvas* owner, std::vector<std::pair<Graphic*, Canvas*>>& out);
// The first enabled canvas on t or above it; none past the root.
Canvas* EnabledCanvasFrom(Transform* t);

// Frame steps of the UI.
void RunCanvasUpdate();
void RunEventSystem();
void AdvanceTweens();
void ResetEventSystem();
void ResetTweens();

template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) return;
    list.push_back(Ref<T>(item));
}
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) {
            list.erase(list.begin() + static_cast<long>(i));
            return;
        }
}

}  // namespace Engine::detail
