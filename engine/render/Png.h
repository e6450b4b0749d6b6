#pragma once

#include <string>

#include "engine/Files.h"
#include "engine/render/RgbaImage.h"

namespace Engine {

// Largest picture a PNG may decode to: 8192 x 8192 pixels (256 MiB of RGBA).
inline constexpr long long kMaxPngPixels = 8192LL * 8192LL;

// Decodes PNG bytes of any colour type into RGBA; false with the reason for damaged bytes or a picture
// larger than kMaxPngPixels.
bool DecodePng(const Bytes& bytes, RgbaImage& out, std::string* error = nullptr);
// The picture as PNG bytes (RGBA); empty for an empty picture.
Bytes EncodePng(const RgbaImage& image);

}  // namespace Engine
