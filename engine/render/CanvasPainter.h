#pragma once

#include <filesystem>

#include "engine/render/RgbaImage.h"

namespace Engine {

class GlyphRaster;

// Draws what the enabled canvases hold now (each graphic's mesh as last built, its texture, colour,
// alpha and clip rectangle) onto the picture, whose size is the screen's: canvases seen through a
// camera first (by camera depth), then the overlays; within each, by sorting layer, then order, then
// root canvas, each tree in drawing order. Texts are drawn with the drawing font. Nothing in the scene
// changes.
// legible: drawn for a person to read rather than as the screen would show it. An image without a
// sprite (or whose texture has no pixels) is a box in a neutral tone, or in its own colour when it has
// one, with its outline and its sprite's or node's name; a glyph whose colour is close to what lies
// beneath it gets a halo of the contrasting tone.
// overWorld: the picture already shows a world (the battle) under the canvases; a neutral box across
// the whole picture is then nearly see-through.
struct PaintStyle {
    bool legible = false;
    bool overWorld = false;
};
void DrawCanvases(RgbaImage& target, PaintStyle style = {});
// A picture of the screen now: Screen::width() x Screen::height(), black under the canvases.
RgbaImage CaptureScreen(PaintStyle style = {});

namespace detail {
// The drawing font for the engine being started (the installed one when empty); opened on first use.
void ResetRender(const std::filesystem::path& fontFile);
// The drawing font, or null when it cannot be opened (warned once).
GlyphRaster* DrawingFont();
}  // namespace detail

}  // namespace Engine
