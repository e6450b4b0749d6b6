/*
 * Blends simple shapes and text into an RgbaImage. Rectangles, ellipses and glyph pixels all go
 * through BlendAt, which does the clipping and hands a byte address to the shared pixel blender.
 * Text is decoded from UTF-8 into code points first, and DrawLabel and LabelWidth share that
 * decoder and the same advance, so measured and drawn widths agree when nothing is cut off.
 */
#include "engine/render/Sketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/CanvasPainter.h"
#include "engine/render/GlyphRaster.h"
#include "engine/render/Raster.h"
#include "engine/ui/Font.h"

namespace Engine::Sketch {

namespace {

// Bad bytes become U+FFFD, so a broken name still shows where it stands.
std::vector<char32_t> SketchCodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a sequence.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. For C3 A9, extra is 1, so C3 & 1F gives 3, and
        // (3 << 6) | 29 gives U+00E9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so C3 41 yields U+FFFD and then a
        // normal 'A'.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

// At least 1, so the pen moves on for every code point, even one the font gives no width.
int SketchAdvance(char32_t cp, int size) { return std::max(1, Font::GetDefault()->Advance(cp, size)); }

void BlendAt(RgbaImage& target, int x, int y, Color c, float a) {
    // Written as a negated comparison so that a NaN alpha is dropped too. Anything up to half of
    // one 8-bit step is skipped as invisible.
    if (x < 0 || y < 0 || x >= target.width || y >= target.height || !(a > 0.5f / 255.0f)) return;
    detail::BlendPixel(&target.pixels[(static_cast<size_t>(y) * static_cast<size_t>(target.width) + static_cast<size_t>(x)) * 4], c.r,
                       c.g, c.b, std::min(a, 1.0f));
}

}  // namespace

Color ContrastOf(Color c) {
    return detail::Luminance(c.r, c.g, c.b) >= 0.5f ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
}

void FillRect(RgbaImage& target, int x0, int y0, int x1, int y1, Color colour) {
    // Clipping up front bounds the loops by the picture, however large the box; an empty or
    // inverted box draws nothing.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, target.width), y1 = std::min(y1, target.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) BlendAt(target, x, y, colour, colour.a);
}

void StrokeRect(RgbaImage& target, int x0, int y0, int x1, int y1, Color colour, int width) {
    if (x1 <= x0 || y1 <= y0 || width <= 0) return;
    // Caps the frame at half of the shorter side, rounded up: a 4 x 10 box with width 8 gets
    // min(8, 2, 5) = 2 and ends up solid.
    width = std::min({width, (x1 - x0 + 1) / 2, (y1 - y0 + 1) / 2});
    FillRect(target, x0, y0, x1, y0 + width, colour);
    FillRect(target, x0, y1 - width, x1, y1, colour);
    // The sides run only between the top and bottom bars, so a translucent colour is not blended
    // twice in the corners.
    FillRect(target, x0, y0 + width, x0 + width, y1 - width, colour);
    FillRect(target, x1 - width, y0 + width, x1, y1 - width, colour);
}

void FillEllipse(RgbaImage& target, float cx, float cy, float rx, float ry, Color colour) {
    // The negated tests also turn away NaN, and the 1e6 limit keeps the casts to int below in
    // range.
    if (!(rx > 0 && ry > 0) || !(std::fabs(cx) < 1e6f && std::fabs(cy) < 1e6f && rx < 1e6f && ry < 1e6f)) return;
    int y0 = std::max(0, static_cast<int>(std::floor(cy - ry))), y1 = std::min(target.height, static_cast<int>(std::ceil(cy + ry)) + 1);
    int x0 = std::max(0, static_cast<int>(std::floor(cx - rx))), x1 = std::min(target.width, static_cast<int>(std::ceil(cx + rx)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Tests the pixel's centre, not its corner. With cx = 2 and rx = 2, columns 0 to 3
            // give dx from -0.75 to 0.75, while column 4 gives 1.25 and stays out.
            float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1) BlendAt(target, x, y, colour, colour.a);
        }
}

int LabelWidth(std::string_view utf8, int size) {
    int w = 0;
    for (char32_t cp : SketchCodePoints(utf8)) w += SketchAdvance(cp, size);
    return w;
}

int DrawLabel(RgbaImage& target, std::string_view utf8, int x, int y, int size, Color colour, bool halo, int maxX) {
    GlyphRaster* font = detail::DrawingFont();
    if (!font || size <= 0 || size > 256) return 0;
    if (maxX <= 0 || maxX > target.width) maxX = target.width;
    const Color around = ContrastOf(colour);
    int left = x;
    for (char32_t cp : SketchCodePoints(utf8)) {
        int w = SketchAdvance(cp, size);
        // Stops at the first code point that does not fit whole; nothing after it is drawn, even
        // if narrower.
        if (x + w > maxX) break;
        if (cp != ' ') {
            if (const GlyphBox* box = font->Get(cp, w, size)) {
                // Pass 0 lays the halo and pass 1 the glyph, so the glyph's own pixels land on top
                // of its outline.
                for (int pass = halo ? 0 : 1; pass < 2; ++pass)
                    for (int gy = 0; gy < box->h; ++gy)
                        for (int gx = 0; gx < box->w; ++gx) {
                            float cover = box->At(gx, gy) / 255.0f;
                            if (cover <= 0) continue;
                            if (pass == 1) {
                                BlendAt(target, x + gx, y + gy, colour, cover * colour.a);
                                continue;
                            }
                            // Spreads each covered pixel to its eight neighbours, which makes an
                            // outline one pixel wide.
                            for (int oy = -1; oy <= 1; ++oy)
                                for (int ox = -1; ox <= 1; ++ox)
                                    if (ox != 0 || oy != 0) BlendAt(target, x + gx + ox, y + gy + oy, around, cover * 0.8f * colour.a);
                        }
            }
        }
        x += w;
    }
    return x - left;
}

}  // namespace Engine::Sketch
