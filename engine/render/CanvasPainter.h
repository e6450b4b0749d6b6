#pragma once

#include <filesystem>

#include "engine/render/RgbaImage.h"

namespace Engine {

// Draws what the enabled canvases hold now (each graphic's mesh as last built, its texture, colour,
// alpha and clip rectangle) onto the picture, whose size is the screen's: canvases seen through a
// camera first (by camera depth), then the overlays; within each, by sorting layer, then order, then
// root canvas, each tree in drawing order. Texts are drawn with the drawing font. Nothing in the scene
// changes.
void DrawCanvases(RgbaImage& target);
// A picture of the screen now: Screen::width() x Screen::height(), black under the canvases.
RgbaImage CaptureScreen();

namespace detail {
// The drawing font for the engine being started (the installed one when empty); opened on first use.
void ResetRender(const std::filesystem::path& fontFile);
}  // namespace detail

}  // namespace Engine
