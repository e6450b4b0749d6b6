/*
 * Queues masks for the canvas update's clipping pass whenever they are enabled or disabled, and
 * reads a sorting group's layer name through its id.
 */
#include "engine/ui/Mask.h"

#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

namespace {
// The canvas update recomputes the clip rectangles below every mask it knows, enabled or just disabled.
void Track(SceneObject* o) { detail::AddUnique(detail::Ui().clippers, static_cast<Object*>(o)); }
}  // namespace

// Corners 0 and 2 are diagonal opposites, so (10, 20) and (110, 70) give a 100 by 50 rectangle at
// (10, 20); padding is not applied.
Rect RectMask2D::canvasRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void RectMask2D::OnEnable() { Track(sceneObject()); }
// Disabling queues the object too, so the next update recomputes the clipping below it.
void RectMask2D::OnDisable() { Track(sceneObject()); }
void Mask::OnEnable() {
    Track(sceneObject());
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}
void Mask::OnDisable() { Track(sceneObject()); }

void Mask::SetShowMaskGraphic(bool v) {
    m_showMaskGraphic = v;
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

std::string SortingGroup::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID); }
void SortingGroup::SetSortingLayerName(std::string_view name) { sortingLayerID = SortingLayer::NameToID(name); }

}  // namespace Engine
