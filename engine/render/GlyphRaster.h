#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Font.h"

namespace Engine {

// Where the drawing font is installed (scripts/setup installs it); EngineConfig::fontFile overrides it.
inline constexpr const char* kDefaultDrawingFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// One character drawn into a box of w x h pixels: coverage 0..255, rows from the top down.
struct GlyphBox {
    int w = 0, h = 0;
    std::vector<uint8_t> coverage;
    uint8_t At(int x, int y) const { return coverage[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]; }
};

// Draws characters with FreeType from one font file. The box's height spans the font's ascender to its
// descender, so every glyph lies inside its box; a glyph wider than the box is narrowed to fit, and a
// narrower one is centred.
class GlyphRaster {
public:
    GlyphRaster();
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster&) = delete;
    GlyphRaster& operator=(const GlyphRaster&) = delete;

    // Opens the font (face 0 of a collection); false with the reason when it cannot.
    bool Open(const std::filesystem::path& file, std::string& error);
    bool isOpen() const;
    const std::filesystem::path& file() const { return m_file; }
    // The box of ch, cached; null when no font is open or the box is empty. Boxes are at most 1024
    // pixels a side.
    const GlyphBox* Get(char32_t ch, int w, int h, FontStyle style = FontStyle::Normal);
    size_t cachedCount() const { return m_cache.size(); }

private:
    struct Face;
    GlyphBox Draw(char32_t ch, int w, int h, FontStyle style);
    std::unique_ptr<Face> m_face;
    std::filesystem::path m_file;
    std::unordered_map<uint64_t, GlyphBox> m_cache;
};

}  // namespace Engine
