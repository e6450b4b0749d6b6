#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/render/RgbaImage.h"

namespace Engine {

// Plain marks drawn straight onto a picture, in picture pixels (x right, y down), clipped to it: what the
// pictures add for a person to read (labelled boxes, the battle world under the HUD).
namespace Sketch {

// Source-over of the colour on [x0, x1) x [y0, y1).
void FillRect(RgbaImage& target, int x0, int y0, int x1, int y1, Color colour);
// A frame of the given width just inside the box.
void StrokeRect(RgbaImage& target, int x0, int y0, int x1, int y1, Color colour, int width = 1);
void FillEllipse(RgbaImage& target, float cx, float cy, float rx, float ry, Color colour);
// One line of text in the drawing font, its top-left corner at (x, y), size pixels high, cut at maxX (the
// picture's edge when 0 or less). With a halo, an outline of the contrasting tone goes under the glyphs.
// Returns the width taken; 0 without a drawing font.
int DrawLabel(RgbaImage& target, std::string_view utf8, int x, int y, int size, Color colour, bool halo = false, int maxX = 0);
// The width DrawLabel would take.
int LabelWidth(std::string_view utf8, int size);
// Black for a light colour, white for a dark one.
Color ContrastOf(Color colour);

}  // namespace Sketch

}  // namespace Engine
