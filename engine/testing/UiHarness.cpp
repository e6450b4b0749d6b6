/*
 * Builds canvases and rect-transform objects for UI tests and compares their world rectangles with
 * a tolerance.
 */
#include "engine/testing/UiHarness.h"

namespace Engine::Testing {

SceneObject* CreateUiObject(std::string name, SceneObject* parent, Vector2 size, Vector2 position) {
    SceneObject* o = SceneObject::Create(std::move(name));
    // The transform is replaced before parenting, so the parent receives the rect transform; size
    // and position come last, relative to that parent.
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

Rect WorldRectOf(Transform* t) {
    RectTransform* rt = RectTransform::Of(t);
    if (rt == nullptr) return {};
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

bool Overlap(const Rect& a, const Rect& b, float slack) {
    return a.xMin() < b.xMax() - slack && b.xMin() < a.xMax() - slack && a.yMin() < b.yMax() - slack &&
           b.yMin() < a.yMax() - slack;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack && inner.yMin() >= outer.yMin() - slack &&
           inner.yMax() <= outer.yMax() + slack;
}

}  // namespace Engine::Testing
