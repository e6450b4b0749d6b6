/*
 * Computes a rectangle from its parent's rectangle, anchors, pivot and size, and keeps the local
 * position in step with the anchored position. Place does that second job, first adopting an x, y
 * that was written from outside. Setters that reshape the rectangle go through Modify, which
 * raises a shared epoch to drop kept rectangles and hands the change down to the children. Reads
 * in world space need the ancestors placed first, by SyncChain or SyncTree. The screen-point
 * helpers cut a view ray with the rectangle's plane and test the hit in local space.
 */
#include "engine/ui/RectTransform.h"
#include "engine/detail/HeldCast.h"

#include <cmath>

#include "engine/media/Camera.h"

namespace Engine {

namespace {
// Compares exactly, with no tolerance, so even a tiny direct move counts as a written position in
// Place.
bool SameXY(Vector3 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

// The kept rectangle and its epoch are not copied: the copy starts at epoch 0 and works out its
// own, as its parent may differ.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      m_anchorMin(other.m_anchorMin),
      m_anchorMax(other.m_anchorMax),
      m_anchoredPosition(other.m_anchoredPosition),
      m_sizeDelta(other.m_sizeDelta),
      m_pivot(other.m_pivot),
      m_placed(other.m_placed),
      m_hasPlaced(other.m_hasPlaced) {}

Rect RectTransform::ParentRect() const {
    auto* p = RectTransform::Of(parent());
    return p ? p->rect() : Rect();
}

// A window's graphics each ask for their rectangle as it opens and closes, and each asks its parents':
// kept until something that can move one changes.
Rect RectTransform::rect() const {
    if (m_rectEpoch == detail::RectEpoch()) return m_rect;
    m_rect = RectFor(ParentRect());
    // Stamped after ParentRect has brought the ancestors up to date. The epoch is shared by all
    // rectangles, so one change anywhere makes each of them recompute once.
    m_rectEpoch = detail::RectEpoch();
    return m_rect;
}

// The anchors' span takes a share of the parent and m_sizeDelta is added to it: a 400x300 parent,
// anchors 0 to 1 and a delta of (-20, -40) give 380x260. The origin is the pivot, so a 100x50
// rectangle with pivot 0.5 starts at (-50, -25).
Rect RectTransform::RectFor(const Rect& pr) const {
    Vector2 size{pr.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                 pr.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// The point in the parent from which the anchored position is measured: the pivot's share of the
// way between the anchors. With the parent at (-200, -150, 400, 300) and both anchors at (1, 1) it
// is (200, 150).
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    float ax = m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x;
    float ay = m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

void RectTransform::Place(const Rect& pr) {
    Vector3 lp = localPosition();
    // Before the first placement m_placed means nothing, so the stored anchored position wins over
    // whatever the local position holds. Afterwards a difference from m_placed can only be a
    // direct write.
    if (m_hasPlaced && !SameXY(lp, m_placed)) {
        // Someone wrote the position directly: it becomes the anchored position.
        m_anchoredPosition = Vector2(lp.x, lp.y) - AnchorReference(pr);
    }
    Vector2 at = AnchorReference(pr) + m_anchoredPosition;
    // z is not governed by the anchors and passes through unchanged.
    SetLocalPosition({at.x, at.y, lp.z});
    m_placed = at;
    m_hasPlaced = true;
}

void RectTransform::Sync() { Place(ParentRect()); }

void RectTransform::SyncChain() { SyncChainRect(); }

// Each level's rectangle is handed down, so the chain costs its length, not its length squared.
Rect RectTransform::SyncChainRect() {
    auto* p = RectTransform::Of(parent());
    Rect pr = p ? p->SyncChainRect() : Rect();
    Place(pr);
    return RectFor(pr);
}

// Below a plain transform there is no parent rectangle, so the search goes on through its children
// and each rect transform found there starts from an empty one.
void RectTransform::SyncTree(Transform* root) {
    if (!root) return;
    auto* r = RectTransform::Of(root);
    if (!r) {
        for (int i = 0; i < root->childCount(); ++i) SyncTree(root->GetChild(i));
        return;
    }
    Rect pr = r->ParentRect();
    r->Place(pr);
    SyncBelow(r, r->RectFor(pr));
}

// Parents first, handing each its parent's rectangle so no rectangle is computed twice.
void RectTransform::SyncBelow(Transform* t, const Rect& rect) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        if (auto* r = RectTransform::Of(c)) {
            r->Place(rect);
            SyncBelow(r, r->RectFor(rect));
        } else {
            SyncTree(c);
        }
    }
}

namespace {
// Where the view ray through a screen point meets the plane through `origin` with `normal`. Without a
// camera world units are screen pixels and the ray runs along +z; with one it is the camera's ray and
// the plane must lie in front of it.
bool ScreenRayHitsPlane(Vector2 screen, const Camera* cam, Vector3 origin, Vector3 normal, Vector3& hit) {
    // Without a camera the ray counts as a full line: a negative t is accepted, so the plane may
    // lie on either side of z = 0.
    Vector3 from{screen.x, screen.y, 0}, dir{0, 0, 1};
    if (cam) {
        Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
        from = ray.origin;
        dir = ray.direction;
    }
    float denom = Vector3::Dot(normal, dir);
    // Nearly edge-on, the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(origin - from, normal) / denom;
    if (cam && t < 0) return false;
    hit = from + dir * t;
    return true;
}
}  // namespace

bool RectTransform::ContainsScreenPoint(Vector2 screen, Vector3* worldOut, const Camera* cam) const {
    Matrix4x4 m = localToWorldMatrix();
    Vector3 world;
    if (!ScreenRayHitsPlane(screen, cam, m.MultiplyPoint3x4(Vector3::zero()), m.MultiplyVector(Vector3::back()), world))
        return false;
    // Written as soon as the plane is hit, even when the point then proves to be outside the
    // rectangle.
    if (worldOut) *worldOut = world;
    Vector3 l = m.inverse().MultiplyPoint3x4(world);
    Rect r = rect();
    return l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax();
}

Vector2 RectTransform::anchoredPosition() {
    Sync();
    return m_anchoredPosition;
}

Vector3 RectTransform::anchoredPosition3D() {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Rect pr = ParentRect();
    // Settles any direct write first. Otherwise the second Place would see a position differing
    // from m_placed and overwrite v with it.
    Place(pr);
    m_anchoredPosition = v;
    Place(pr);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    Vector3 lp = localPosition();
    // x and y go back exactly as Place left them, so the next Place does not take this for a
    // direct write.
    SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::NotifyDimensions() {
    SceneObject* o = sceneObject();
    if (!o) return;
    for (size_t i = 0; i < o->componentCount(); ++i)
        if (auto* l = detail::HeldCast<IRectChangeListener>(o->GetComponentAt(i))) l->OnRectTransformDimensionsChange();
}

// The epoch is not raised here because Modify has already done so. The walk stops where a
// rectangle comes out unchanged, since everything below depends only on that rectangle.
void RectTransform::ParentChanged(const Rect& oldParent, const Rect& newParent) {
    Place(oldParent);  // takes over a position written directly, against the rectangle it was written in
    Rect before = RectFor(oldParent);
    Place(newParent);
    Rect after = RectFor(newParent);
    if (after == before) return;
    NotifyDimensions();
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = RectTransform::Of(GetChild(i))) c->ParentChanged(before, after);
}

void RectTransform::Modify(const std::function<void()>& change) {
    Rect pr = ParentRect();
    // Adopts a direct write while the old anchors and pivot still apply; after the change it would
    // be converted against the wrong reference point.
    Place(pr);
    Rect before = RectFor(pr);
    change();
    // Raised after the change and before the listeners run, so a listener calling rect() gets the
    // new rectangle.
    ++detail::RectEpoch();
    Place(pr);
    Rect after = RectFor(pr);
    if (after == before) return;
    NotifyDimensions();
    for (int i = 0; i < childCount(); ++i)
        if (auto* c = RectTransform::Of(GetChild(i))) c->ParentChanged(before, after);
}

void RectTransform::SetAnchorMin(Vector2 v) { Modify([&] { m_anchorMin = v; }); }
void RectTransform::SetAnchorMax(Vector2 v) { Modify([&] { m_anchorMax = v; }); }
void RectTransform::SetSizeDelta(Vector2 v) { Modify([&] { m_sizeDelta = v; }); }
void RectTransform::SetPivot(Vector2 v) { Modify([&] { m_pivot = v; }); }

Vector2 RectTransform::offsetMin() {
    Vector2 ap = anchoredPosition();
    return ap - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() {
    Vector2 ap = anchoredPosition();
    return ap + Vector2::Scale(m_sizeDelta, Vector2(1 - m_pivot.x, 1 - m_pivot.y));
}

// Moves the lower-left corner and leaves offsetMax alone. With pivot 0.5, size delta -100 and
// position 0, offsetMin is 50; setting 10 gives an offset of -40, so the delta becomes -60 and the
// position -20, while offsetMax stays at -50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    SetSizeDelta(m_sizeDelta - offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, Vector2(1 - m_pivot.x, 1 - m_pivot.y)));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    SetSizeDelta(m_sizeDelta + offset);
    SetAnchoredPosition(anchoredPosition() + Vector2::Scale(offset, m_pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect pr = ParentRect();
    float parentSize = i == 0 ? pr.width : pr.height;
    Vector2 sd = m_sizeDelta;
    float span = i == 0 ? m_anchorMax.x - m_anchorMin.x : m_anchorMax.y - m_anchorMin.y;
    (i == 0 ? sd.x : sd.y) = size - parentSize * span;
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 amin = m_anchorMin, amax = m_anchorMax, sd = m_sizeDelta;
    (axis == 0 ? amin.x : amin.y) = anchor;
    (axis == 0 ? amax.x : amax.y) = anchor;
    (axis == 0 ? sd.x : sd.y) = size;
    SetAnchorMin(amin);
    SetAnchorMax(amax);
    SetSizeDelta(sd);
    Vector2 ap = anchoredPosition();
    float p = axis == 0 ? m_pivot.x : m_pivot.y;
    (axis == 0 ? ap.x : ap.y) = end ? -inset - size * (1 - p) : inset + size * p;
    SetAnchoredPosition(ap);
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
    Rect r = rect();
    c[0] = {r.xMin(), r.yMin(), 0};
    c[1] = {r.xMin(), r.yMax(), 0};
    c[2] = {r.xMax(), r.yMax(), 0};
    c[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) {
    // The matrix depends on each ancestor's placement, so the chain is synced before it is read.
    SyncChain();
    GetLocalCorners(c);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) c[i] = m.MultiplyPoint3x4(c[i]);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screen, const Camera* cam,
                                                              Vector3& world) {
    world = Vector3::zero();
    if (!rect) return false;
    rect->SyncChain();
    return ScreenRayHitsPlane(screen, cam, rect->position(), rect->rotation() * Vector3::back(), world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, const Camera* cam,
                                                              Vector2& local) {
    local = Vector2::zero();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
    // A null rect has already made the call above return false, so the dereference is only reached
    // with a real one.
    Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, local)) return false;
    Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace Engine
