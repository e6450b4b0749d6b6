/*
 * Decides which canvas governs an object, places root canvases over the screen or before a camera,
 * resolves groups and sorting up the hierarchy, and runs the canvas step of a frame. Canvas
 * setters and CanvasScaler both lead to UpdateRootRect, which derives the root's rectangle from
 * the mode, camera and scale. The shared UI state holds the enabled canvases, the count of enabled
 * groups, the dirty graphics and the clippers. RunCanvasUpdate consumes it in a fixed order: root
 * rectangles, layouts, meshes, then clipping, so later stages see the sizes that earlier ones
 * settled.
 */
#include "engine/ui/Canvas.h"
#include "engine/detail/HeldCast.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/FrameHooks.h"
#include "engine/detail/World.h"
#include "engine/media/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

using detail::Ui;

// Searches from t itself upwards and returns the nearest canvas whose own enabled flag is set.
// Whether the object is active is not considered, so canvases in a closed window still resolve.
Canvas* detail::EnabledCanvasFrom(Transform* t) {
    for (; t; t = t->parent())
        for (size_t i = 0, n = t->sceneObject()->componentCount(); i < n; ++i)
            if (Canvas* c = HeldCast<Canvas>(t->sceneObject()->GetComponentAt(i)); c && c->enabled()) return c;
    return nullptr;
}

// The search begins at the parent transform, so a canvas cannot find itself.
Canvas* Canvas::parentCanvas() const {
    Transform* t = transform();
    return detail::EnabledCanvasFrom(t ? t->parent() : nullptr);
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

// The recursion is one step deep, because the root is its own root. A nested canvas keeps the mode
// it was given but does not report it.
RenderMode Canvas::renderMode() const {
    const Canvas* r = rootCanvas();
    return r == this ? m_renderMode : r->renderMode();
}

void Canvas::SetRenderMode(RenderMode m) {
    m_renderMode = m;
    UpdateRootRect();
}

// Climbs parent by parent and stops at the first canvas that overrides sorting, or at the root. An
// override in the middle of a chain therefore governs the canvases below it.
int Canvas::sortingOrder() const {
    if (m_overrideSorting || isRootCanvas()) return m_sortingOrder;
    return parentCanvas()->sortingOrder();
}

int Canvas::sortingLayerID() const {
    if (m_overrideSorting || isRootCanvas()) return m_sortingLayerID;
    return parentCanvas()->sortingLayerID();
}

std::string Canvas::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID()); }
void Canvas::SetSortingLayerName(std::string_view name) { m_sortingLayerID = SortingLayer::NameToID(name); }

float Canvas::scaleFactor() const {
    const Canvas* r = rootCanvas();
    return r == this ? m_scaleFactor : r->scaleFactor();
}

void Canvas::SetScaleFactor(float f) {
    // Written as a negation so that NaN is rejected along with zero and negatives; UpdateRootRect
    // divides by this value.
    if (!(f > 0)) return;
    m_scaleFactor = f;
    UpdateRootRect();
}

void Canvas::SetWorldCamera(Component* camera) {
    m_worldCamera = Ref<Component>(camera);
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float d) {
    m_planeDistance = d;
    UpdateRootRect();
}

Camera* Canvas::ConversionCamera() const {
    const Canvas* root = rootCanvas();
    // Mode and camera are both read from the root, so the values stored on a nested canvas have no
    // influence here.
    switch (root->m_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera();
    case RenderMode::WorldSpace:
        break;
    }
    Camera* cam = root->worldCamera();
    return cam ? cam : Camera::main();
}

void Canvas::UpdateRootRect() {
    // A nested canvas is placed by its parent rectangle and a world-space one by its user, so
    // neither is touched.
    if (!isRootCanvas() || m_renderMode == RenderMode::WorldSpace) return;
    auto* rt = RectTransform::Of(transform());
    if (!rt) return;
    Camera* cam = m_renderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (cam) {
        Rect px = cam->pixelRect();
        w = px.width;
        h = px.height;
    }
    float s = m_scaleFactor;
    if (rt->anchorMin() != Vector2::zero()) rt->SetAnchorMin(Vector2::zero());
    if (rt->anchorMax() != Vector2::zero()) rt->SetAnchorMax(Vector2::zero());
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    // The size is in canvas units: a 1334 x 750 screen at factor 2 gives 667 x 375. Writing only
    // on a difference leaves an unchanged canvas alone when this runs again.
    if (rt->sizeDelta() != Vector2(w / s, h / s)) rt->SetSizeDelta({w / s, h / s});
    // Without a camera, one world unit is one pixel: the centred pivot goes to the middle of the
    // screen and the scale turns units back into pixels. A zero height also ends here, before it
    // would become a divisor.
    if (!cam || h <= 0) {
        rt->SetAnchoredPosition({w / 2, h / 2});
        rt->SetLocalRotation(Quaternion::identity());
        rt->SetLocalScale({s, s, s});
        return;
    }
    // Facing the camera at the plane distance; one canvas unit is s pixels of the camera's view there.
    const Transform* ct = cam->transform();
    float d = m_planeDistance;
    // World height visible at the plane: fixed for an orthographic camera, growing with distance
    // for a perspective one.
    float viewHeight = cam->orthographic() ? 2 * cam->orthographicSize()
                                           : 2 * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    // With orthographic size 5, factor 2 and 750 pixels, the view is 10 high and k is 10 * 2 /
    // 750. The canvas is 375 units high, and 375 * k is again 10, so it fills the view.
    float k = viewHeight * s / h;
    rt->SetRotation(ct->rotation());
    rt->SetPosition(ct->position() + ct->rotation() * Vector3(0, 0, d));
    rt->SetLocalScale({k, k, k});
}

void Canvas::OnEnable() {
    detail::AddUnique(Ui().canvases, this);
    UpdateRootRect();
}

void Canvas::OnDisable() { detail::RemoveItem(Ui().canvases, this); }

void Canvas::ForceUpdateCanvases() { detail::RunCanvasUpdate(); }

float CanvasScaler::ComputeScaleFactor(int sw, int sh) const {
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
        return scaleFactor;
    case ScaleMode::ScaleWithScreenSize:
        break;
    }
    // A reference without area would divide by zero or give a negative ratio, so the canvas stays
    // unscaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // For a 2668 x 750 screen and a 1334 x 750 reference the ratios are 2 and 1: Expand gives 1,
    // Shrink gives 2, and a match of 0.5 gives the square root of 2.
    float wr = static_cast<float>(sw) / referenceResolution.x, hr = static_cast<float>(sh) / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(wr, hr);
    case ScreenMatchMode::Shrink:
        return std::max(wr, hr);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(wr, 1 - m) * std::pow(hr, m);
}

void CanvasScaler::Handle() {
    auto* c = GetComponent<Canvas>();
    if (!c || !c->isRootCanvas()) return;
    c->SetReferencePixelsPerUnit(referencePixelsPerUnit);
    float f = ComputeScaleFactor(Screen::width(), Screen::height());
    // The screen can change while the factor does not, for example in width when only height is
    // matched, so the rectangle is refreshed in that case too. SetScaleFactor does that refresh
    // itself.
    if (f != c->scaleFactor()) c->SetScaleFactor(f);
    else c->UpdateRootRect();
}

void CanvasScaler::OnEnable() { Handle(); }
void CanvasScaler::Update() { Handle(); }

namespace {
void AlphaChanged(SceneObject* o) {
    if (!o) return;
    for (Graphic* g : o->GetComponentsInChildren<Graphic>()) g->SetVerticesDirty();
}
}  // namespace

void CanvasGroup::SetAlpha(float a) {
    // Clamping comes before the comparison, so setting 3 on a group already at 1 changes nothing
    // and marks no graphics.
    a = Mathf::Clamp01(a);
    if (a == m_alpha) return;
    m_alpha = a;
    AlphaChanged(sceneObject());
}

void CanvasGroup::SetInteractable(bool v) { m_interactable = v; }
void CanvasGroup::OnEnable() {
    // ForGroups skips its climb while this count is zero, so increments and decrements must stay
    // paired.
    ++Ui().enabledGroups;
    AlphaChanged(sceneObject());
}
void CanvasGroup::OnDisable() {
    --Ui().enabledGroups;
    AlphaChanged(sceneObject());
}

namespace {
// Calls f for the active groups from the object upwards until f returns false or a group cuts off
// its parents.
template <class F>
void ForGroups(const SceneObject* o, F&& f) {
    if (Ui().enabledGroups <= 0) return;
    for (Transform* t = o ? o->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->sceneObject()->GetComponents<CanvasGroup>()) {
            // An inactive group contributes nothing, and its ignoreParentGroups flag does not
            // count either.
            if (!g->isActiveAndEnabled()) continue;
            if (!f(g)) return;
            // The flag takes effect after the loop, so other groups on the same object still have
            // their say.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::GetAlpha(const SceneObject* o) {
    float a = 1;
    ForGroups(o, [&](CanvasGroup* g) {
        a *= g->alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* o) {
    bool ok = true;
    ForGroups(o, [&](CanvasGroup* g) {
        if (!g->interactable()) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject* o) {
    bool ok = true;
    ForGroups(o, [&](CanvasGroup* g) {
        if (!g->blocksRaycasts()) ok = false;
        return ok;
    });
    return ok;
}

// An unknown name yields 0, the same as "Default", so the result cannot tell the two apart. Of
// duplicate names the first wins.
int SortingLayer::NameToID(std::string_view name) {
    if (name == "Default") return 0;
    const auto& layers = GetProjectSettings().sortingLayers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i) + 1;
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    if (id == 0) return "Default";
    const auto& layers = GetProjectSettings().sortingLayers;
    // "Default" may also stand in the list to fix its drawing place. The id of that slot is
    // refused here, which leaves 0 as its one id.
    if (id >= 1 && static_cast<size_t>(id) <= layers.size() && layers[static_cast<size_t>(id) - 1] != "Default")
        return layers[static_cast<size_t>(id) - 1];
    return {};
}

bool SortingLayer::IsValid(int id) { return id == 0 || !IDToName(id).empty(); }

// Looks the name up again because an id is not a drawing place. If "Default" is third in the list,
// id 0 answers 2 while id 4 answers 3.
int SortingLayer::GetLayerValue(int id) {
    std::string name = IDToName(id);
    const auto& layers = GetProjectSettings().sortingLayers;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return static_cast<int>(i);
    return 0;
}

namespace detail {

// Appends graphics in tree order, parent before children, each paired with its nearest enabled
// canvas. Inactive branches are skipped, but disabled graphics on active objects are included.
void CollectGraphics(Transform* t, Canvas* owner, std::vector<std::pair<Graphic*, Canvas*>>& out) {
    SceneObject* o = t->sceneObject();
    if (!o->activeInHierarchy()) return;
    size_t n = o->componentCount();
    static const TypeInfo& canvasType = TypeOf<Canvas>();
    static const TypeInfo& graphicType = TypeOf<Graphic>();
    for (size_t i = 1; i < n; ++i) {
        Component* c = o->GetComponentAt(i);
        if (c->GetType().IsA(canvasType) && static_cast<Canvas*>(c)->enabled()) {
            owner = static_cast<Canvas*>(c);
            break;
        }
    }
    // A second pass, because a graphic can precede the canvas in the component list and must still
    // be paired with it.
    for (size_t i = 1; i < n; ++i) {
        Component* c = o->GetComponentAt(i);
        if (c->GetType().IsA(graphicType)) out.emplace_back(static_cast<Graphic*>(c), owner);
    }
    for (int i = 0; i < t->childCount(); ++i) CollectGraphics(t->GetChild(i), owner, out);
}

void RunCanvasUpdate() {
    UiState& ui = Ui();
    // Layout or mesh code may ask for a canvas update while one is running; such a call returns at
    // once instead of recursing.
    if (ui.inCanvasUpdate) return;
    ui.inCanvasUpdate = true;
    ++ui.canvasUpdates;
    // Iterates over a copy, so canvases registered or removed meanwhile do not disturb the loop; a
    // reference that has become null is skipped.
    for (auto& c : std::vector<Ref<Canvas>>(ui.canvases))
        if (c && c->isRootCanvas()) c->UpdateRootRect();
    LayoutRebuilder::RebuildMarked();
    // Meshes; a rebuild may mark others (a text sizing its parent), which go in this pass too.
    for (size_t i = 0; i < ui.dirtyGraphics.size(); ++i) {
        Graphic* g = ui.dirtyGraphics[i].get();
        if (!g) continue;
        // A throwing mesh modifier costs only its own graphic.
        detail::Guard(g, "canvas rebuild", [g] { CanvasUpdate::Rebuild(g); });
    }
    ui.dirtyGraphics.clear();
    // Clip rectangles move with scrolling, so every graphic below a mask is clipped again.
    std::vector<Ref<Object>> clippers;
    for (auto& r : ui.clippers) {
        auto* o = dynamic_cast<SceneObject*>(r.get());
        if (!o) continue;
        for (MaskableGraphic* g : o->GetComponentsInChildren<MaskableGraphic>(false))
            detail::Guard(g, "canvas clipping", [g] { g->UpdateClipping(); });
        // An object whose masks are both gone or inactive has had its graphics updated once more
        // above, and is then dropped from the list.
        bool live = false;
        if (auto* m = o->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled()) live = true;
        if (auto* m = o->GetComponent<Mask>(); m && m->isActiveAndEnabled()) live = true;
        if (live) clippers.push_back(r);
    }
    ui.clippers = std::move(clippers);
    ui.inCanvasUpdate = false;
}

}  // namespace detail

}  // namespace Engine
