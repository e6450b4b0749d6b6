/*
 * Turns characters into small coverage bitmaps of a requested size with FreeType, keeping finished
 * boxes in memory. Open loads one font and forgets the boxes of the previous one; Get then looks a
 * character up by its packed key and calls Draw on a miss. Draw works on the one open face, whose
 * glyph slot and current size carry over from call to call.
 */
#include "engine/render/GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/UserFile.h"

namespace Engine {

struct GlyphRaster::Face {
    // FreeType reads the face from these bytes for as long as it is open.
    Bytes bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    long sizeSet = -1;  // the char size last set, in 26.6
    // This body runs before the members are destroyed, so the face closes first, then its library,
    // and bytes is freed last.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {
constexpr int kMaxGlyphSide = 1024;
// Larger than any font collection installed for CJK text.
constexpr uint64_t kMaxFontBytes = uint64_t(64) << 20;
// Past this many boxes the cache starts again, so a long run's memory stays bounded.
constexpr size_t kMaxCachedGlyphs = 8192;

// The style takes the low 10 bits, h bits 10 to 20 and w bits 21 to 31. Get caps both sides at
// 1024 first, which needs 11 bits: w = 1024 lands on bit 31, just below ch.
uint64_t GlyphKey(char32_t ch, int w, int h, FontStyle style) {
    return (uint64_t(ch) << 32) | (uint64_t(w) << 21) | (uint64_t(h) << 10) | uint64_t(style);
}
}  // namespace

GlyphRaster::GlyphRaster() = default;
GlyphRaster::~GlyphRaster() = default;

bool GlyphRaster::Open(const std::filesystem::path& file, std::string& error) {
    // The old font goes first, so a failed Open leaves none open and Get returns null.
    m_face.reset();
    m_cache.clear();
    m_file = file;
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) {
        error = "FreeType did not start";
        return false;
    }
    // The user names the font: a FIFO, a device or a huge file must not hang or fill the memory.
    std::optional<Bytes> bytes = ReadUserFile(file, kMaxFontBytes, error);
    if (!bytes) {
        error = "cannot read the font: " + error;
        return false;
    }
    face->bytes = std::move(*bytes);
    if (FT_New_Memory_Face(face->library, face->bytes.data(), static_cast<FT_Long>(face->bytes.size()), 0, &face->face) != 0) {
        error = "cannot read the font " + file.string();
        return false;
    }
    if (!FT_IS_SCALABLE(face->face)) {
        error = "the font " + file.string() + " has no outlines";
        return false;
    }
    m_face = std::move(face);
    return true;
}

bool GlyphRaster::isOpen() const { return m_face != nullptr; }

const GlyphBox* GlyphRaster::Get(char32_t ch, int w, int h, FontStyle style) {
    if (!m_face || w <= 0 || h <= 0) return nullptr;
    w = std::min(w, kMaxGlyphSide);
    h = std::min(h, kMaxGlyphSide);
    uint64_t key = GlyphKey(ch, w, h, style);
    auto it = m_cache.find(key);
    if (it != m_cache.end()) return &it->second;
    // A returned pointer survives later insertions, as the map does not move its elements, but it
    // dies when the cache is cleared here or by Open.
    if (m_cache.size() >= kMaxCachedGlyphs) m_cache.clear();
    return &m_cache.emplace(key, Draw(ch, w, h, style)).first->second;
}

// A FreeType failure returns the blank box, which Get caches like any other.
GlyphBox GlyphRaster::Draw(char32_t ch, int w, int h, FontStyle style) {
    GlyphBox box;
    box.w = w;
    box.h = h;
    box.coverage.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    FT_Face face = m_face->face;
    double ascender = face->ascender, descender = face->descender;
    double span = ascender - descender;
    if (span <= 0) {
        ascender = face->units_per_EM * 0.8;
        span = face->units_per_EM;
    }
    // With 1000 units per em, ascender 900 and descender -300, h = 24 gives em = 24 * 1000 / 1200
    // = 20 pixels, size 1280 and a baseline 18 rows down.
    double em = h * face->units_per_EM / span;
    long size = std::max(1L, std::lround(em * 64));
    if (size != m_face->sizeSet) {
        if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return box;
        m_face->sizeSet = size;
    }
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(ch));
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return box;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return box;
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    if (bold) FT_Outline_EmboldenXY(&slot->outline, static_cast<FT_Pos>(size / 24), 0);
    double advance = slot->advance.x / 64.0 + (bold ? size / 24.0 / 64.0 : 0);
    // An advance of 20 in a box 16 wide is scaled by 0.8, leaving no offset; in a box 24 wide it
    // keeps its width and shifts right by 2.
    double scaleX = advance > w ? w / advance : 1.0;
    FT_Matrix m;
    m.xx = static_cast<FT_Fixed>(std::lround(scaleX * 65536));
    m.xy = italic ? 0x3333 : 0;  // a slant of 0.2
    m.yx = 0;
    m.yy = 0x10000;
    FT_Outline_Transform(&slot->outline, &m);
    double offsetX = (w - advance * scaleX) / 2;
    FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround(offsetX * 64)), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return box;
    const FT_Bitmap& bm = slot->bitmap;
    int baseline = static_cast<int>(std::lround(em * ascender / face->units_per_EM));
    for (unsigned row = 0; row < bm.rows; ++row) {
        // bitmap_top counts up from the baseline while rows count down: baseline 18 and top 15 put
        // row 0 at y = 3.
        int y = baseline - slot->bitmap_top + static_cast<int>(row);
        if (y < 0 || y >= h) continue;
        const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
        for (unsigned col = 0; col < bm.width; ++col) {
            int x = slot->bitmap_left + static_cast<int>(col);
            if (x < 0 || x >= w) continue;
            box.coverage[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = src[col];
        }
    }
    return box;
}

}  // namespace Engine
