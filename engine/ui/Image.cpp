/*
 * Turns the settings of images and raw images into vertices, uvs and triangles. Setters return
 * early when the value is unchanged and otherwise mark the graphic dirty, so the mesh is built
 * later through OnPopulateMesh. For an image that method picks a plain quad, a nine-part grid or a
 * partly filled shape, and the helpers append the result to the VertexHelper. Positions are in the
 * rectangle's local space, and each cut made to a position is matched by the same cut in uv.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Canvas.h"

namespace Engine {

// These settings shape the mesh but not the texture or material, so marking the vertices dirty is
// enough. The equality test keeps repeated assignments of the same value from causing a rebuild.
#define IMAGE_SETTER(Name, field, Type) \
    void Image::Name(Type v) {          \
        if (field == v) return;         \
        field = v;                      \
        SetVerticesDirty();             \
    }
IMAGE_SETTER(SetType, m_type, Type)
IMAGE_SETTER(SetFillCenter, m_fillCenter, bool)
IMAGE_SETTER(SetFillMethod, m_fillMethod, FillMethod)
IMAGE_SETTER(SetFillOrigin, m_fillOrigin, int)
IMAGE_SETTER(SetFillClockwise, m_fillClockwise, bool)
IMAGE_SETTER(SetPreserveAspect, m_preserveAspect, bool)
IMAGE_SETTER(SetPixelsPerUnitMultiplier, m_ppuMultiplier, float)
#undef IMAGE_SETTER

void Image::SetFillAmount(float a) {
    // Clamped before the comparison, so setting 1.5 on an image that is already full counts as no
    // change.
    a = Mathf::Clamp01(a);
    if (a == m_fillAmount) return;
    m_fillAmount = a;
    SetVerticesDirty();
}

void Image::SetSprite(Sprite* s) {
    // A different sprite can bring another texture, border and size, hence SetAllDirty here and
    // not just the vertices.
    if (m_sprite.get() == s) return;
    m_sprite = Ref<Sprite>(s);
    SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* s) {
    if (m_overrideSprite.get() == s) return;
    m_overrideSprite = Ref<Sprite>(s);
    SetAllDirty();
}

Texture2D* Image::mainTexture() const {
    Sprite* s = overrideSprite();
    if (s && s->texture()) return s->texture();
    return Texture2D::whiteTexture();
}

// One positive side is enough. The components are left, bottom, right and top, as SlicedMesh uses
// them.
bool Image::hasBorder() const {
    Sprite* s = overrideSprite();
    if (!s) return false;
    Vector4 b = s->border();
    return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

// Sprite pixels per canvas unit. A sprite at 200 on a canvas with reference 100 and multiplier 1
// gives 2, so 64 pixels cover 32 units. A reference of zero or less is replaced by 100 to keep the
// division valid.
float Image::pixelsPerUnit() const {
    Sprite* s = overrideSprite();
    float spritePpu = s ? s->pixelsPerUnit() : 100;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit() : 100;
    return spritePpu / (ref > 0 ? ref : 100) * m_ppuMultiplier;
}

void Image::SetNativeSize() {
    Sprite* s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return;
    // The anchors are brought together first because sizeDelta is added to the span between them;
    // with stretched anchors the same value would give a larger rectangle.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

float Image::preferredWidth() const {
    Sprite* s = overrideSprite();
    return s ? s->rect().width / pixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
    Sprite* s = overrideSprite();
    return s ? s->rect().height / pixelsPerUnit() : 0;
}

namespace {
// Takes two opposite corners, a at the bottom left and b at the top right, with their uvs. Indices
// are offset by the vertices already present, so several quads can share one mesh.
void Quad(VertexHelper& vh, Vector2 a, Vector2 b, Vector2 ua, Vector2 ub, Color32 c) {
    int start = vh.currentVertCount();
    vh.AddVert({a.x, a.y, 0}, c, {ua.x, ua.y, 0, 0});
    vh.AddVert({a.x, b.y, 0}, c, {ua.x, ub.y, 0, 0});
    vh.AddVert({b.x, b.y, 0}, c, {ub.x, ub.y, 0, 0});
    vh.AddVert({b.x, a.y, 0}, c, {ub.x, ua.y, 0, 0});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Keeps the filled share `amount` of one axis of the quad and of its uv: the far end when `fromFar`.
void FillAxis(float& pos, float& size, float& uvLo, float& uvHi, float amount, bool fromFar) {
    // Both shares are taken before anything is overwritten, and size is stored last because the
    // far-end case still needs the old one. For position -50, size 100 and amount 0.25, the near
    // end keeps -50 to -25 with uv 0 to 0.25; the far end keeps 25 to 50 with uv 0.75 to 1.
    const float kept = size * amount, du = (uvHi - uvLo) * amount;
    if (fromFar) {
        pos = pos + size - kept;
        uvLo = uvHi - du;
    } else {
        uvHi = uvLo + du;
    }
    size = kept;
}

// Where the ray from `c` at `deg` degrees (counter-clockwise from +x) leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 c, float deg) {
    const float rad = deg * 3.14159265358979f / 180.0f;
    const float dx = std::cos(rad), dy = std::sin(rad);
    // At 90 degrees the float cosine is tiny but not zero. From a pivot lying on a side wall,
    // dividing by it would give a distance of 0 and collapse the ray onto the pivot, so such
    // components are skipped.
    constexpr float kFlat = 1e-6f;
    float t = std::numeric_limits<float>::infinity();
    // Each wall the ray heads towards gives a distance, and the smallest is where it leaves. From
    // the centre of a 100 by 50 rectangle at 45 degrees the top wall wins, at (25, 25).
    if (dx > kFlat) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -kFlat) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > kFlat) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -kFlat) t = std::min(t, (r.yMin() - c.y) / dy);
    if (!std::isfinite(t)) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

// The part of the rectangle a hand swept from `startDeg` through `sweptDeg` degrees around `centre`
// covers, as a fan from the centre; uv follows the position.
void RadialFan(VertexHelper& vh, const Rect& r, Vector4 uv, Color32 col, Vector2 centre, float startDeg, float sweptDeg,
               bool clockwise) {
    const float sign = clockwise ? -1.0f : 1.0f;
    // Outline points of the fan, each with its angle from the start measured in the direction of
    // the sweep. Half of a clockwise sweep from straight down in a 100 by 50 rectangle gives
    // bottom middle at 0, the left corners at about 63 and 117, and top middle at 180.
    std::vector<std::pair<float, Vector2>> rim;
    rim.emplace_back(0.0f, RayExit(r, centre, startDeg));
    const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    constexpr float kEps = 1e-3f;
    for (const Vector2& k : corners) {
        const float vx = k.x - centre.x, vy = k.y - centre.y;
        // A corner that is itself the pivot has no direction from it, as happens with the
        // 90-degree fill.
        if (std::fabs(vx) < kEps && std::fabs(vy) < kEps) continue;
        const float deg = std::atan2(vy, vx) * 180.0f / 3.14159265358979f;
        float off = std::fmod(sign * (deg - startDeg), 360.0f);
        if (off < 0) off += 360.0f;
        // Corners at either end of the sweep are left out, since the exit points of the first and
        // last ray already stand there; a second copy would add an empty triangle.
        if (off > kEps && off < sweptDeg - kEps) rim.emplace_back(off, k);
    }
    // Corners come in table order, not sweep order. The start point stays first, and the end point
    // is added after the sort so that it stays last.
    std::sort(rim.begin() + 1, rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rim.emplace_back(sweptDeg, RayExit(r, centre, startDeg + sign * sweptDeg));
    auto uvAt = [&](Vector2 p) {
        // A rectangle with no width or height maps to the low uv edge instead of dividing by zero.
        const float u = r.width != 0 ? (p.x - r.x) / r.width : 0, v = r.height != 0 ? (p.y - r.y) / r.height : 0;
        return Vector4(uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v, 0, 0);
    };
    const int start = vh.currentVertCount();
    vh.AddVert({centre.x, centre.y, 0}, col, uvAt(centre));
    for (const auto& [off, p] : rim) vh.AddVert({p.x, p.y, 0}, col, uvAt(p));
    // Rim point n sits at start + n + 1, so a rim of 4 points gives 3 triangles around the centre
    // vertex.
    for (int i = 1; i + 1 < static_cast<int>(rim.size()) + 1; ++i) vh.AddTriangle(start, start + i, start + i + 1);
}
}  // namespace

void Image::SimpleMesh(VertexHelper& vh, Rect r, Vector4 uv) {
    Sprite* s = overrideSprite();
    // Shrinks the one axis that is too long for the sprite and shares out the spare room by the
    // pivot. A square sprite in a 100 by 50 rectangle becomes 50 wide, and with pivot 0.5 its left
    // edge moves from -50 to -25. Only the local copy of the rectangle changes; zero heights skip
    // the step because they would be divisors.
    if (m_preserveAspect && s && s->rect().height > 0 && r.height > 0) {
        float spriteRatio = s->rect().width / s->rect().height;
        float rectRatio = r.width / r.height;
        RectTransform* rt = rectTransform();
        Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
        if (spriteRatio > rectRatio) {
            float h = r.width / spriteRatio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteRatio;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    Quad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {uv.x, uv.y}, {uv.z, uv.w}, Color32(m_color));
}

// Needs a non-null sprite, which the caller checks. The grid's outer lines follow the rectangle,
// and the inner ones keep the borders at their own size while the middle stretches.
void Image::SlicedMesh(VertexHelper& vh, Rect r) {
    Sprite* s = overrideSprite();
    Vector4 outer = s->outerUV();
    Vector4 border = s->border();
    Texture2D* tex = s->texture();
    float tw = tex && tex->width() > 0 ? static_cast<float>(tex->width()) : s->rect().width;
    float th = tex && tex->height() > 0 ? static_cast<float>(tex->height()) : s->rect().height;
    float ox = tex ? s->rect().x : 0, oy = tex ? s->rect().y : 0;
    // Inner uvs are measured on the whole texture, so the sprite's offset in it counts: with a
    // 256-wide texture, a sprite at x 64 and a left border of 8, the cut is at 72 / 256 = 0.28125.
    Vector4 inner{(ox + border.x) / tw, (oy + border.y) / th, (ox + s->rect().width - border.z) / tw,
                  (oy + s->rect().height - border.w) / th};
    if (!tex) inner = {border.x / tw, border.y / th, 1 - border.z / tw, 1 - border.w / th};
    float ppu = pixelsPerUnit();
    Vector4 b{border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu};
    // Borders wider than the rectangle shrink in proportion, so the centre collapses to a line.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5. The uvs are left
        // alone, so the full border art is squeezed into less space.
        float k = r.width / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        float k = r.height / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    // Positions and uvs pair up index by index; cell x, y lies between entries x and x + 1 across
    // and y and y + 1 upwards.
    float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    Color32 c(m_color);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!m_fillCenter && x == 1 && y == 1) continue;
            Quad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
}

void Image::FilledMesh(VertexHelper& vh, Rect r, Vector4 uv) {
    // An empty fill leaves the mesh without vertices instead of adding a shape of no size.
    if (m_fillAmount <= 0) return;
    float a = m_fillAmount;
    if (m_fillMethod == FillMethod::Horizontal) {
        // Origin 1 keeps the right end here and the top end in the vertical case; any other value
        // keeps the left or bottom.
        FillAxis(r.x, r.width, uv.x, uv.z, a, m_fillOrigin == 1);
    } else if (m_fillMethod == FillMethod::Vertical) {
        FillAxis(r.y, r.height, uv.y, uv.w, a, m_fillOrigin == 1);
    }
    if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
        Quad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {uv.x, uv.y}, {uv.z, uv.w}, Color32(m_color));
        return;
    }
    // Radial: 90 pivots on a corner (0 bottom-left, then clockwise), 180 on an edge's middle
    // (0 bottom, 1 left, 2 top, 3 right), 360 on the centre starting at an edge (0 bottom, 1 right,
    // 2 top, 3 left).
    const int origin = ((m_fillOrigin % 4) + 4) % 4;
    Vector2 centre = r.center();
    float start = 0, total = 360;
    if (m_fillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        // The origin was folded into 0 to 3 above, so a value such as -1, which becomes 3, is
        // still a valid index.
        centre = corners[origin];
        total = 90;
        // The start is the edge from which the sweep stays inside the rectangle. For the
        // bottom-left corner, clockwise runs from 90 (up) to 0 (right), and counter-clockwise
        // starts at 0 and runs up to 90.
        start = 90.0f - 90.0f * origin - (m_fillClockwise ? 0.0f : 90.0f);
    } else if (m_fillMethod == FillMethod::Radial180) {
        const Vector2 mids[4] = {{centre.x, r.yMin()}, {r.xMin(), centre.y}, {centre.x, r.yMax()}, {r.xMax(), centre.y}};
        centre = mids[origin];
        total = 180;
        // From the bottom middle, clockwise runs from 180 (left) over the top to 0 (right);
        // counter-clockwise starts at 0 instead.
        start = 180.0f - 90.0f * origin - (m_fillClockwise ? 0.0f : 180.0f);
    } else {
        // A full circle starts at the same edge in both directions, so no correction for direction
        // is needed.
        start = -90.0f + 90.0f * origin;
    }
    RadialFan(vh, r, uv, Color32(m_color), centre, start, total * a, m_fillClockwise);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Sprite* s = overrideSprite();
    Vector4 uv = s ? s->outerUV() : Vector4(0, 0, 1, 1);
    switch (m_type) {
    case Type::Sliced:
    case Type::Tiled:
        // Without a border there is nothing to slice and one quad does. The test also gives
        // SlicedMesh the sprite it relies on.
        if (s && hasBorder()) SlicedMesh(vh, r);
        else SimpleMesh(vh, r, uv);
        break;
    case Type::Filled:
        FilledMesh(vh, r, uv);
        break;
    case Type::Simple:
        SimpleMesh(vh, r, uv);
        break;
    }
}

void RawImage::SetTexture(Texture2D* t) {
    if (m_texture.get() == t) return;
    m_texture = Ref<Texture2D>(t);
    // The texture reaches the renderer together with the material, and the vertices do not depend
    // on it, so the mesh can stay.
    SetMaterialDirty();
}

void RawImage::SetUVRect(Rect r) {
    if (m_uvRect == r) return;
    m_uvRect = r;
    // The uv rectangle is written into the vertices, so this change does need a new mesh.
    SetVerticesDirty();
}

Texture2D* RawImage::mainTexture() const { return m_texture ? m_texture.get() : Texture2D::whiteTexture(); }

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    Texture2D* t = m_texture.get();
    if (!rt || !t) return;
    rt->SetAnchorMax(rt->anchorMin());
    // The size follows the part of the texture that is shown: a 256-wide texture with a uv width
    // of 0.5 gives 128. Unlike Image, no pixels-per-unit scale is applied.
    rt->SetSizeDelta({t->width() * m_uvRect.width, t->height() * m_uvRect.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Quad(vh, {r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {m_uvRect.xMin(), m_uvRect.yMin()},
         {m_uvRect.xMax(), m_uvRect.yMax()}, Color32(m_color));
}

}  // namespace Engine
