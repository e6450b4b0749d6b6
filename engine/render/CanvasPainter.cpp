#include "engine/render/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/media/Camera.h"
#include "engine/render/GlyphRaster.h"
#include "engine/render/Raster.h"
#include "engine/render/Sketch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

namespace {

struct FontState {
    std::filesystem::path wanted;
    GlyphRaster raster;
    bool tried = false;
};

FontState& Fonts() {
    static FontState state;
    return state;
}

GlyphRaster* DrawingFont() { return detail::DrawingFont(); }

// Where the canvas's world points land on the picture.
struct Projection {
    const Camera* camera = nullptr;
    float height = 0;
    bool Apply(Vector3 world, float& x, float& y) const {
        Vector3 s = world;
        if (camera) {
            s = camera->WorldToScreenPoint(world);
            if (!camera->orthographic() && s.z <= 0) return false;
        }
        x = OnGrid(s.x);
        y = OnGrid(height - s.y);
        return true;
    }
    // On a grid of 1/64 pixel: the float noise of two ways to one position (a list scrolled there in
    // one frame or in two) would otherwise round an edge that lies on half a pixel up in one picture
    // and down in the other.
    static float OnGrid(float v) { return std::nearbyint(v * 64.0f) / 64.0f; }
};

// floor() for the coordinates of a picture, without a library call per pixel.
inline int FloorToInt(float v) {
    int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

struct TextureSampler {
    const RgbaImage* image;
    detail::Rgba operator()(float u, float v) const {
        const RgbaImage& t = *image;
        float fx = u * static_cast<float>(t.width) - 0.5f, fy = (1 - v) * static_cast<float>(t.height) - 0.5f;
        if (!(std::fabs(fx) < 1e7f && std::fabs(fy) < 1e7f)) return {1, 1, 1, 0};
        int ix = FloorToInt(fx), iy = FloorToInt(fy);
        float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        int x0 = std::clamp(ix, 0, t.width - 1), x1 = std::clamp(ix + 1, 0, t.width - 1);
        int y0 = std::clamp(iy, 0, t.height - 1), y1 = std::clamp(iy + 1, 0, t.height - 1);
        const size_t w = static_cast<size_t>(t.width);
        const uint8_t* p00 = &t.pixels[(static_cast<size_t>(y0) * w + static_cast<size_t>(x0)) * 4];
        const uint8_t* p10 = &t.pixels[(static_cast<size_t>(y0) * w + static_cast<size_t>(x1)) * 4];
        const uint8_t* p01 = &t.pixels[(static_cast<size_t>(y1) * w + static_cast<size_t>(x0)) * 4];
        const uint8_t* p11 = &t.pixels[(static_cast<size_t>(y1) * w + static_cast<size_t>(x1)) * 4];
        float w00 = (1 - tx) * (1 - ty) / 255.0f, w10 = tx * (1 - ty) / 255.0f, w01 = (1 - tx) * ty / 255.0f, w11 = tx * ty / 255.0f;
        return {p00[0] * w00 + p10[0] * w10 + p01[0] * w01 + p11[0] * w11, p00[1] * w00 + p10[1] * w10 + p01[1] * w01 + p11[1] * w11,
                p00[2] * w00 + p10[2] * w10 + p01[2] * w01 + p11[2] * w11, p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11};
    }
};

// Nearest coverage of the glyph's box. The shift moves the box onto whole pixels: a box edge on a pixel
// centre would otherwise put every pixel centre on a row boundary, where rounding drops some rows and
// doubles others.
struct GlyphSampler {
    const GlyphBox* box;
    float shiftX = 0, shiftY = 0;
    detail::Rgba operator()(float u, float v) const {
        float gx = u * static_cast<float>(box->w) + shiftX, gy = (1 - v) * static_cast<float>(box->h) + shiftY;
        if (!(gx >= 0 && gy >= 0 && gx < static_cast<float>(box->w) && gy < static_cast<float>(box->h))) return {1, 1, 1, 0};
        return {1, 1, 1, box->At(static_cast<int>(gx), static_cast<int>(gy)) / 255.0f};
    }
};

struct WhiteSampler {
    static constexpr bool kUniform = true;
    detail::Rgba operator()(float, float) const { return {}; }
};

// The screen bounds of a rect's four corners; false when a corner does not project.
bool ProjectedBounds(const Rect& r, const Matrix4x4& m, const Projection& proj, float& x0, float& y0, float& x1, float& y1) {
    x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector3 corner : {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
                           Vector3(r.xMax(), r.yMin(), 0)}) {
        float x = 0, y = 0;
        if (!proj.Apply(m.MultiplyPoint3x4(corner), x, y)) return false;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    return true;
}

detail::PixelBox ClipBoxOf(const CanvasRenderer& renderer, const Canvas& root, const Projection& proj, detail::PixelBox screen) {
    if (!renderer.hasRectClipping()) return screen;
    Rect r = renderer.clipRect();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!ProjectedBounds(r, root.transform()->localToWorldMatrix(), proj, x0, y0, x1, y1)) return {};
    // A pixel is inside when its centre is.
    auto first = [](float v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5f), -1.0f, 1e7f)); };
    detail::PixelBox box{first(x0), first(y0), first(x1), first(y1)};
    box.x0 = std::max(box.x0, screen.x0), box.y0 = std::max(box.y0, screen.y0);
    box.x1 = std::min(box.x1, screen.x1), box.y1 = std::min(box.y1, screen.y1);
    return box;
}

// Where a glyph's box lies on the picture: its size in pixels (one unit of u and of v across the
// triangle) and its top-left corner (u 0, v 1).
struct GlyphPlace {
    int w = 0, h = 0;
    float left = 0, top = 0;
};

bool PlaceGlyph(const detail::PaintVertex& a, const detail::PaintVertex& b, const detail::PaintVertex& c, GlyphPlace& place) {
    float du1 = b.u - a.u, dv1 = b.v - a.v, du2 = c.u - a.u, dv2 = c.v - a.v;
    float det = du1 * dv2 - du2 * dv1;
    if (std::fabs(det) < 1e-12f) return false;
    float px1 = b.x - a.x, py1 = b.y - a.y, px2 = c.x - a.x, py2 = c.y - a.y;
    // Columns of the map from uv to pixels.
    float ux = (px1 * dv2 - px2 * dv1) / det, uy = (py1 * dv2 - py2 * dv1) / det;
    float vx = (px2 * du1 - px1 * du2) / det, vy = (py2 * du1 - py1 * du2) / det;
    float pw = std::sqrt(ux * ux + uy * uy), ph = std::sqrt(vx * vx + vy * vy);
    if (!(pw >= 0.5f && ph >= 0.5f && pw < 1e5f && ph < 1e5f)) return false;
    place.w = static_cast<int>(std::lround(pw));
    place.h = static_cast<int>(std::lround(ph));
    place.left = a.x - a.u * ux + (1 - a.v) * vx;
    place.top = a.y - a.u * uy + (1 - a.v) * vy;
    return true;
}

// One drawing of a graphic's mesh: moved by an offset in its own units, in the effect's colour when
// the pass is a shadow's or an outline's copy.
struct MeshPass {
    Vector2 offset;
    bool recoloured = false;
    Color colour;
    bool useGraphicAlpha = true;
};

// The copies that the graphic's enabled shadows and outlines add under it, in component order (a later
// effect copies what the earlier ones made), then the graphic itself on top.
std::vector<MeshPass> MeshPasses(const Graphic& g) {
    std::vector<MeshPass> passes{MeshPass{}};
    for (const Shadow* effect : g.sceneObject()->GetComponents<Shadow>()) {
        if (!effect->isActiveAndEnabled()) continue;
        Vector2 d = effect->effectDistance();
        std::vector<Vector2> offsets{d};
        if (dynamic_cast<const Outline*>(effect)) offsets = {d, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        std::vector<MeshPass> next;
        for (Vector2 o : offsets)
            for (const MeshPass& p : passes)
                next.push_back({p.offset + o, true, effect->effectColor(), effect->useGraphicAlpha()});
        next.insert(next.end(), passes.begin(), passes.end());
        passes = std::move(next);
    }
    return passes;
}

// The box the graphic's rectangle covers on the picture; empty when it cannot be seen.
detail::PixelBox RectBoxOf(const Graphic& g, const Projection& proj) {
    const RectTransform* rt = g.rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!ProjectedBounds(r, g.transform()->localToWorldMatrix(), proj, x0, y0, x1, y1)) return {};
    if (!(x0 > -1e7f && y0 > -1e7f && x1 < 1e7f && y1 < 1e7f)) return {};
    return {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), static_cast<int>(std::lround(x1)),
            static_cast<int>(std::lround(y1))};
}

// An image that shows no picture of its own: no sprite, or a sprite whose texture holds no pixels.
bool IsBlankImage(const Graphic& g, const Texture2D* texture) {
    const auto* image = dynamic_cast<const Image*>(&g);
    if (!image) return false;
    const Sprite* sprite = image->overrideSprite();
    if (!sprite) return true;
    const RgbaImage* px = texture ? texture->pixels() : nullptr;
    return !px || px->empty();
}

constexpr Color kNeutralTone{0.70f, 0.72f, 0.76f, 1};
constexpr float kOverWorldAlpha = 0.18f;

// Mean brightness of the picture inside the box (0.5 when it holds no pixel).
float MeanLuminance(const RgbaImage& target, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, target.width), y1 = std::min(y1, target.height);
    if (x1 <= x0 || y1 <= y0) return 0.5f;
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 c = target.At(x, y);
            sum += detail::Luminance(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
        }
    return static_cast<float>(sum / (static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0)));
}

// The outline and the name of a blank image, inside its rectangle and the clip box, in a tone set off
// from what the box shows now.
void LabelBlankImage(RgbaImage& target, const Graphic& g, const Projection& proj, detail::PixelBox clip) {
    detail::PixelBox r = RectBoxOf(g, proj);
    r.x0 = std::max(r.x0, clip.x0), r.y0 = std::max(r.y0, clip.y0), r.x1 = std::min(r.x1, clip.x1), r.y1 = std::min(r.y1, clip.y1);
    if (r.empty()) return;
    const float shown = MeanLuminance(target, r.x0, r.y0, r.x1, r.y1);
    const Color ink = shown >= 0.4f ? Color(0.15f, 0.15f, 0.18f, 0.8f) : Color(0.92f, 0.92f, 0.95f, 0.8f);
    Sketch::StrokeRect(target, r.x0, r.y0, r.x1, r.y1, ink);
    const auto* image = static_cast<const Image*>(&g);
    const Sprite* sprite = image->overrideSprite();
    // Stand-in art that carries words (a title, a button's label) shows them, as large as the box
    // allows, in place of its name.
    if (sprite && !sprite->caption().empty()) {
        constexpr int kMinCaption = 10, kMaxCaption = 40;
        const int w = r.x1 - r.x0 - 4, h = r.y1 - r.y0;
        int size = std::min(kMaxCaption, h * 3 / 5);
        while (size > kMinCaption && Sketch::LabelWidth(sprite->caption(), size) > w) --size;
        if (size < kMinCaption || h < kMinCaption) return;
        const int width = std::min(Sketch::LabelWidth(sprite->caption(), size), w);
        Sketch::DrawLabel(target, sprite->caption(), r.x0 + 2 + (w - width) / 2, r.y0 + (h - size) / 2, size,
                          Color(ink.r, ink.g, ink.b, 1.0f), false, r.x1 - 2);
        return;
    }
    constexpr int kNameSize = 10;
    if (r.x1 - r.x0 < 3 * kNameSize || r.y1 - r.y0 < kNameSize + 4) return;
    const std::string& name = sprite && !sprite->name().empty() ? sprite->name() : g.sceneObject()->name();
    Sketch::DrawLabel(target, name, r.x0 + 2, r.y0 + 2, kNameSize, ink, false, r.x1 - 2);
}

// Brightness apart below which a glyph gets a halo.
constexpr float kLegibleContrast = 0.35f;

// Under a text's glyphs (character k is triangles 2k and 2k + 1): a copy one pixel out on every side in
// the contrasting tone, for each glyph whose colour is close to the picture beneath it. All are judged
// before any is drawn, and all halos go under all glyphs, so no halo covers a neighbour.
void HaloText(RgbaImage& target, const std::vector<detail::PaintVertex>& points, const std::vector<int>& indices,
              const std::vector<bool>& visible, const std::vector<char32_t>& codes, GlyphRaster& font, FontStyle style,
              detail::PixelBox box, float alpha) {
    struct Halo {
        size_t ch;
        GlyphSampler glyph;
        float ink;
    };
    auto corners = [&](size_t t, detail::PaintVertex* v) {
        if ((t + 1) * 3 > indices.size()) return false;
        for (int j = 0; j < 3; ++j) {
            int i = indices[t * 3 + static_cast<size_t>(j)];
            if (i < 0 || static_cast<size_t>(i) >= points.size() || !visible[static_cast<size_t>(i)]) return false;
            v[j] = points[static_cast<size_t>(i)];
        }
        return true;
    };
    std::vector<Halo> halos;
    for (size_t ch = 0; ch < codes.size(); ++ch) {
        detail::PaintVertex v[3];
        if (codes[ch] == 0 || !corners(ch * 2, v)) continue;
        GlyphPlace place;
        if (!PlaceGlyph(v[0], v[1], v[2], place)) continue;
        GlyphSampler glyph{font.Get(codes[ch], place.w, place.h, style)};
        if (!glyph.box) continue;
        glyph.shiftX = place.left - std::round(place.left);
        glyph.shiftY = place.top - std::round(place.top);
        int x0 = static_cast<int>(std::lround(place.left)), y0 = static_cast<int>(std::lround(place.top));
        float under = MeanLuminance(target, x0, y0, x0 + place.w, y0 + place.h);
        float own = detail::Luminance(v[0].r, v[0].g, v[0].b);
        if (std::fabs(own - under) >= kLegibleContrast || v[0].a * alpha < 0.05f) continue;
        halos.push_back({ch, glyph, own >= 0.5f ? 0.0f : 1.0f});
    }
    for (const Halo& h : halos)
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                if (ox == 0 && oy == 0) continue;
                for (size_t t = h.ch * 2; t < h.ch * 2 + 2; ++t) {
                    detail::PaintVertex v[3];
                    if (!corners(t, v)) continue;
                    for (detail::PaintVertex& p : v) {
                        p.x += static_cast<float>(ox), p.y += static_cast<float>(oy);
                        p.r = p.g = p.b = h.ink;
                        p.a *= 0.8f;
                    }
                    detail::FillTriangle(target, v[0], v[1], v[2], box, alpha, h.glyph);
                }
            }
}

void DrawGraphic(RgbaImage& target, Graphic& g, CanvasRenderer& renderer, const Canvas& root, const Projection& proj, PaintStyle style) {
    const bool legible = style.legible;
    const auto& verts = renderer.vertices();
    const auto& indices = renderer.indices();
    if (verts.empty() || indices.size() < 3) return;
    float alpha = renderer.GetAlpha() * renderer.GetInheritedAlpha();
    if (!(alpha > 0)) return;
    detail::PixelBox box = ClipBoxOf(renderer, root, proj, {0, 0, target.width, target.height});
    if (box.empty()) return;
    auto* text = dynamic_cast<Text*>(&g);
    GlyphRaster* font = text ? DrawingFont() : nullptr;
    if (text && !font) return;
    const Material* material = renderer.GetMaterial();
    const bool gray = material != nullptr && material->IsKeywordEnabled("GRAY_ON");
    const std::vector<char32_t>* codes = text ? &text->cachedTextGenerator().codePoints() : nullptr;
    const Texture2D* texture = renderer.GetTexture();
    const RgbaImage* pixels = texture && !text ? texture->pixels() : nullptr;
    Color tint = renderer.GetColor();
    const bool blank = legible && !text && IsBlankImage(g, texture);
    // A blank image left white by its template takes the neutral tone; a colour of its own stays.
    const bool neutral = blank && g.color().r >= 0.99f && g.color().g >= 0.99f && g.color().b >= 0.99f && tint.r >= 0.99f &&
                         tint.g >= 0.99f && tint.b >= 0.99f;
    // Over a world, a box across (nearly) the whole picture is a touch or shade layer, not a panel.
    bool seeThrough = false;
    if (neutral && style.overWorld) {
        const detail::PixelBox r = RectBoxOf(g, proj);
        const double covered = std::max(0, std::min(r.x1, target.width) - std::max(r.x0, 0)) *
                               static_cast<double>(std::max(0, std::min(r.y1, target.height) - std::max(r.y0, 0)));
        seeThrough = covered >= 0.9 * target.width * static_cast<double>(target.height);
    }
    Matrix4x4 m = g.transform()->localToWorldMatrix();
    std::vector<detail::PaintVertex> points(verts.size());
    std::vector<bool> visible(verts.size());
    const size_t triangles = indices.size() / 3;
    for (const MeshPass& pass : MeshPasses(g)) {
        for (size_t i = 0; i < verts.size(); ++i) {
            const UIVertex& v = verts[i];
            detail::PaintVertex& p = points[i];
            visible[i] = proj.Apply(m.MultiplyPoint3x4(v.position + Vector3(pass.offset.x, pass.offset.y, 0)), p.x, p.y);
            float r = v.color.r / 255.0f, gr = v.color.g / 255.0f, b = v.color.b / 255.0f, a = v.color.a / 255.0f;
            if (pass.recoloured) {
                r = pass.colour.r, gr = pass.colour.g, b = pass.colour.b;
                a = pass.colour.a * (pass.useGraphicAlpha ? a : 1.0f);
            }
            p.r = r * tint.r;
            p.g = gr * tint.g;
            p.b = b * tint.b;
            p.a = a;
            if (neutral && !pass.recoloured) {
                p.r = kNeutralTone.r, p.g = kNeutralTone.g, p.b = kNeutralTone.b;
                // A stand-in for a picture we do not have must not hide the world drawn under it.
                if (seeThrough) p.a *= kOverWorldAlpha;
            }
            p.u = v.uv0.x;
            p.v = v.uv0.y;
        }
        if (text && legible && !pass.recoloured) HaloText(target, points, indices, visible, *codes, *font, text->fontStyle(), box, alpha);
        GlyphSampler glyph{nullptr};
        size_t glyphChar = static_cast<size_t>(-1);
        for (size_t t = 0; t < triangles; ++t) {
            int i0 = indices[t * 3], i1 = indices[t * 3 + 1], i2 = indices[t * 3 + 2];
            if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<size_t>(i0) >= verts.size() || static_cast<size_t>(i1) >= verts.size() ||
                static_cast<size_t>(i2) >= verts.size())
                continue;
            if (!visible[static_cast<size_t>(i0)] || !visible[static_cast<size_t>(i1)] || !visible[static_cast<size_t>(i2)]) continue;
            const auto &a = points[static_cast<size_t>(i0)], &b = points[static_cast<size_t>(i1)], &c = points[static_cast<size_t>(i2)];
            if (text) {
                // Every character is two triangles, whether the mesh holds quads or a triangle stream.
                size_t ch = t / 2;
                if (ch >= codes->size() || (*codes)[ch] == 0) continue;
                if (ch != glyphChar) {
                    glyphChar = ch;
                    GlyphPlace place;
                    glyph.box = PlaceGlyph(a, b, c, place) ? font->Get((*codes)[ch], place.w, place.h, text->fontStyle()) : nullptr;
                    glyph.shiftX = place.left - std::round(place.left);
                    glyph.shiftY = place.top - std::round(place.top);
                }
                if (glyph.box) detail::FillTriangle(target, a, b, c, box, alpha, glyph, gray);
            } else if (pixels && !pixels->empty()) {
                detail::FillTriangle(target, a, b, c, box, alpha, TextureSampler{pixels}, gray);
            } else {
                detail::FillTriangle(target, a, b, c, box, alpha, WhiteSampler{}, gray);
            }
        }
    }
    // An image nobody can see (a touch blocker) stays unseen.
    if (blank && g.color().a * tint.a * alpha >= 0.02f) LabelBlankImage(target, g, proj, box);
}

}  // namespace

void DrawCanvases(RgbaImage& target, PaintStyle style) {
    auto& ui = detail::Ui();
    struct Item {
        bool overlay;
        float cameraDepth;
        int layer, order, root, depth;
        Graphic* graphic;
        Canvas* rootCanvas;
        const Camera* camera;
    };
    std::vector<Item> items;
    std::vector<std::pair<Graphic*, Canvas*>> graphics;
    std::unordered_map<const Canvas*, std::pair<int, int>> sorting;
    std::vector<Ref<Canvas>> canvases = ui.canvases;
    for (size_t k = 0; k < canvases.size(); ++k) {
        Canvas* root = canvases[k].get();
        if (!root || !root->isActiveAndEnabled() || !root->isRootCanvas()) continue;
        // Canvases seen through a camera lie under the overlays, in camera order.
        const Camera* camera = root->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root->ConversionCamera();
        if (!camera && root->renderMode() == RenderMode::WorldSpace) continue;
        RectTransform::SyncTree(root->transform());
        graphics.clear();
        detail::CollectGraphics(root->transform(), root, graphics);
        for (size_t i = 0; i < graphics.size(); ++i) {
            auto [g, owner] = graphics[i];
            auto it = sorting.find(owner);
            if (it == sorting.end())
                it = sorting.emplace(owner, std::make_pair(SortingLayer::GetLayerValue(owner->sortingLayerID()), owner->sortingOrder())).first;
            items.push_back({camera == nullptr, camera ? camera->depth() : 0.0f, it->second.first, it->second.second,
                             static_cast<int>(k), static_cast<int>(i), g, root, camera});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.overlay != b.overlay) return b.overlay;
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.root != b.root) return a.root < b.root;
        return a.depth < b.depth;
    });
    Projection proj;
    proj.height = static_cast<float>(target.height);
    for (const Item& item : items) {
        Graphic* g = item.graphic;
        if (!g->isActiveAndEnabled()) continue;
        auto* renderer = g->GetComponent<CanvasRenderer>();
        if (!renderer || renderer->cull()) continue;
        // A mask that hides its own graphic still clips what lies below it.
        if (auto* mask = g->GetComponent<Mask>(); mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic()) continue;
        proj.camera = item.camera;
        DrawGraphic(target, *g, *renderer, *item.rootCanvas, proj, style);
    }
}

RgbaImage CaptureScreen(PaintStyle style) {
    RgbaImage picture(Screen::width(), Screen::height(), {0, 0, 0, 255});
    DrawCanvases(picture, style);
    return picture;
}

namespace detail {

GlyphRaster* DrawingFont() {
    FontState& f = Fonts();
    if (!f.tried) {
        f.tried = true;
        std::filesystem::path file = f.wanted.empty() ? std::filesystem::path(kDefaultDrawingFont) : f.wanted;
        std::string error;
        if (!f.raster.Open(file, error)) Debug::LogWarning("pictures of the screen leave texts out: " + error);
    }
    return f.raster.isOpen() ? &f.raster : nullptr;
}

void ResetRender(const std::filesystem::path& fontFile) {
    FontState& f = Fonts();
    if (f.wanted == fontFile && f.tried) return;
    f.wanted = fontFile;
    f.tried = false;
}

}  // namespace detail

}  // namespace Engine
