#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/render/RgbaImage.h"

namespace Engine::detail {

// A corner of a triangle on the picture: x right, y down, in pixels; colour 0..1; uv as the mesh has it.
struct PaintVertex {
    float x = 0, y = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float u = 0, v = 0;
};

// The pixels that may change: [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

inline uint8_t ToByte(float v) {
    v = v * 255.0f + 0.5f;
    return static_cast<uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : v);
}

// Source-over of a straight-alpha colour onto one pixel.
inline void BlendPixel(uint8_t* p, float r, float g, float b, float a) {
    if (a >= 1.0f) {
        p[0] = ToByte(r), p[1] = ToByte(g), p[2] = ToByte(b), p[3] = 255;
        return;
    }
    if (p[3] == 255) {
        float k = 1 - a;
        p[0] = ToByte(r * a + p[0] / 255.0f * k);
        p[1] = ToByte(g * a + p[1] / 255.0f * k);
        p[2] = ToByte(b * a + p[2] / 255.0f * k);
        return;
    }
    float da = p[3] / 255.0f;
    float keep = da * (1 - a);
    float oa = a + keep;
    if (oa <= 0) return;
    p[0] = ToByte((r * a + p[0] / 255.0f * keep) / oa);
    p[1] = ToByte((g * a + p[1] / 255.0f * keep) / oa);
    p[2] = ToByte((b * a + p[2] / 255.0f * keep) / oa);
    p[3] = ToByte(oa);
}

// The grey of the same brightness.
inline float Luminance(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

// Fills the pixels whose centres lie inside the triangle (shared edges by the top-left rule, so a quad's
// two triangles cover each pixel once), with the vertex colour times sample(u, v), times alpha; in grey
// of that brightness when gray.
template <class Sample>
void FillTriangle(RgbaImage& dst, PaintVertex A, PaintVertex B, PaintVertex C, PixelBox box, float alpha, Sample&& sample,
                  bool gray = false) {
    constexpr float kLimit = 1 << 22;  // far outside any picture; keeps the fixed-point sums in range
    for (const PaintVertex* p : {&A, &B, &C})
        if (!(std::fabs(p->x) < kLimit && std::fabs(p->y) < kLimit)) return;
    auto fx = [](float v) { return static_cast<int64_t>(std::llround(v * 256.0f)); };
    int64_t ax = fx(A.x), ay = fx(A.y), bx = fx(B.x), by = fx(B.y), cx = fx(C.x), cy = fx(C.y);
    auto orient = [](int64_t px, int64_t py, int64_t qx, int64_t qy, int64_t rx, int64_t ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    int64_t area = orient(ax, ay, bx, by, cx, cy);
    if (area == 0) return;
    constexpr bool kUniform = requires { Sample::kUniform; };
    if (gray && kUniform)
        for (PaintVertex* p : {&A, &B, &C}) p->r = p->g = p->b = Luminance(p->r, p->g, p->b);
    if (area < 0) {
        std::swap(B, C);
        std::swap(bx, cx);
        std::swap(by, cy);
        area = -area;
    }
    box.x0 = std::max({box.x0, 0, static_cast<int>(std::floor(std::min({A.x, B.x, C.x})))});
    box.y0 = std::max({box.y0, 0, static_cast<int>(std::floor(std::min({A.y, B.y, C.y})))});
    box.x1 = std::min({box.x1, dst.width, static_cast<int>(std::ceil(std::max({A.x, B.x, C.x}))) + 1});
    box.y1 = std::min({box.y1, dst.height, static_cast<int>(std::ceil(std::max({A.y, B.y, C.y}))) + 1});
    if (box.empty()) return;
    // Edge i is opposite vertex i; its function is positive inside.
    struct Edge {
        int64_t dx, dy, w;
        int64_t bias;
    };
    auto edge = [&](int64_t px, int64_t py, int64_t qx, int64_t qy) {
        Edge e;
        e.dx = qx - px;
        e.dy = qy - py;
        int64_t sx = static_cast<int64_t>(box.x0) * 256 + 128, sy = static_cast<int64_t>(box.y0) * 256 + 128;
        e.w = e.dx * (sy - py) - e.dy * (sx - px);
        bool topLeft = e.dy < 0 || (e.dy == 0 && e.dx > 0);
        e.bias = topLeft ? 0 : -1;
        return e;
    };
    Edge e0 = edge(bx, by, cx, cy), e1 = edge(cx, cy, ax, ay), e2 = edge(ax, ay, bx, by);
    const double inv = 1.0 / static_cast<double>(area);
    const bool flat = A.r == B.r && A.r == C.r && A.g == B.g && A.g == C.g && A.b == B.b && A.b == C.b &&
                      A.a == B.a && A.a == C.a;
    // One colour over the whole triangle (an untextured image): nothing to interpolate.
    const float flatAlpha = A.a * alpha;
    const int span = box.x1 - box.x0;
    for (int y = box.y0; y < box.y1; ++y) {
        // The run of pixels of this row inside all three edges: w - dy * 256 * k + bias >= 0.
        int k0 = 0, k1 = span;  // [k0, k1)
        for (const Edge* e : {&e0, &e1, &e2}) {
            int64_t c = e->w + e->bias, step = e->dy * 256;
            if (step == 0) {
                if (c < 0) k1 = 0;
            } else if (step > 0) {
                if (c < 0) k1 = 0;
                else k1 = static_cast<int>(std::min<int64_t>(k1, c / step + 1));
            } else {
                int64_t need = c >= 0 ? 0 : (-c + (-step) - 1) / (-step);
                k0 = static_cast<int>(std::max<int64_t>(k0, std::min<int64_t>(need, span)));
            }
        }
        uint8_t* row = &dst.pixels[(static_cast<size_t>(y) * static_cast<size_t>(dst.width) + static_cast<size_t>(box.x0)) * 4];
        if (kUniform && flat) {
            if (flatAlpha >= 1.0f) {
                const uint8_t c[4] = {ToByte(A.r), ToByte(A.g), ToByte(A.b), 255};
                for (int k = k0; k < k1; ++k) std::memcpy(row + static_cast<size_t>(k) * 4, c, 4);
            } else if (flatAlpha > 0.5f / 255.0f) {
                // Over an opaque pixel the sums stay within 0..255.
                const float keep = 1 - flatAlpha, sr = A.r * flatAlpha * 255 + 0.5f, sg = A.g * flatAlpha * 255 + 0.5f,
                            sb = A.b * flatAlpha * 255 + 0.5f;
                for (int k = k0; k < k1; ++k) {
                    uint8_t* p = row + static_cast<size_t>(k) * 4;
                    if (p[3] != 255) {
                        BlendPixel(p, A.r, A.g, A.b, flatAlpha);
                        continue;
                    }
                    p[0] = static_cast<uint8_t>(sr + p[0] * keep);
                    p[1] = static_cast<uint8_t>(sg + p[1] * keep);
                    p[2] = static_cast<uint8_t>(sb + p[2] * keep);
                }
            }
        } else if (k0 < k1) {
            // The weights are linear along the row: start at k0, then step.
            double l1 = static_cast<double>(e1.w - e1.dy * 256 * k0) * inv, l2 = static_cast<double>(e2.w - e2.dy * 256 * k0) * inv;
            double d1 = static_cast<double>(-e1.dy * 256) * inv, d2 = static_cast<double>(-e2.dy * 256) * inv;
            auto at = [&](float a0, float a1, float a2) { return static_cast<float>(a0 + (a1 - a0) * l1 + (a2 - a0) * l2); };
            auto step = [&](float a0, float a1, float a2) { return static_cast<float>((a1 - a0) * d1 + (a2 - a0) * d2); };
            float u = at(A.u, B.u, C.u), du = step(A.u, B.u, C.u);
            float v = at(A.v, B.v, C.v), dv = step(A.v, B.v, C.v);
            float r = at(A.r, B.r, C.r), dr = step(A.r, B.r, C.r);
            float g = at(A.g, B.g, C.g), dg = step(A.g, B.g, C.g);
            float b = at(A.b, B.b, C.b), db = step(A.b, B.b, C.b);
            float a = at(A.a, B.a, C.a), da = step(A.a, B.a, C.a);
            for (int k = k0; k < k1; ++k) {
                Rgba s = sample(u, v);
                float sa = a * s.a * alpha;
                if (sa > 0.5f / 255.0f) {
                    float cr = r * s.r, cg = g * s.g, cb = b * s.b;
                    if (gray && !kUniform) cr = cg = cb = Luminance(cr, cg, cb);
                    BlendPixel(row + static_cast<size_t>(k) * 4, cr, cg, cb, sa);
                }
                u += du, v += dv, r += dr, g += dg, b += db, a += da;
            }
        }
        e0.w += e0.dx * 256;
        e1.w += e1.dx * 256;
        e2.w += e2.dx * 256;
    }
}

}  // namespace Engine::detail
