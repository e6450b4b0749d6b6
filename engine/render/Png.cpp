/*
 * Converts between PNG bytes and RGBA pictures in memory through libpng's simplified API. Both
 * directions zero a png_image and set its version before the first call; decoding then reads the
 * header, checks the size and only after that reads pixels, while encoding runs the writer twice.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <cstring>

namespace Engine {

bool DecodePng(const Bytes& bytes, RgbaImage& out, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // Freeing is harmless even before reading has begun, because the zeroed image holds nothing
    // yet. The caller's out is untouched on every failure.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        png_image_free(&image);
        return false;
    };
    if (bytes.empty()) return fail("no bytes");
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return fail(std::string("not a PNG image: ") + image.message);
    // The size is checked before any pixel memory is taken.
    if (image.width == 0 || image.height == 0 ||
        static_cast<long long>(image.width) * static_cast<long long>(image.height) > kMaxPngPixels)
        return fail("PNG image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                    " pixels is too large");
    image.format = PNG_FORMAT_RGBA;
    // The limit of 67108864 pixels, with neither side zero, also means that each side fits an int.
    RgbaImage decoded(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr))
        return fail(std::string("damaged PNG image: ") + image.message);
    png_image_free(&image);
    out = std::move(decoded);
    return true;
}

Bytes EncodePng(const RgbaImage& picture) {
    if (picture.empty()) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, nullptr)) return {};
    Bytes out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr)) return {};
    // The second call sets size to the bytes it wrote, and the buffer is cut to that.
    out.resize(size);
    return out;
}

}  // namespace Engine
