/*
 * Reads image sizes from raw PNG or JPEG bytes, holds texture pixels and maps sprites onto
 * textures. LoadImage takes just the size and keeps the bytes; pixels() decodes them on first
 * demand and caches the result, and EncodeToPNG goes through pixels() too. SetPixels32 replaces
 * both bytes and cache, so a texture is backed by its loaded bytes or by set colours, whichever
 * came last. New textures and sprites are handed to AddAsset.
 */
#include "engine/ui/Texture.h"

#include "engine/Debug.h"
#include "engine/render/Png.h"
#include "engine/render/RgbaImage.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

namespace {
// Does no bounds check: the caller must make sure that i + 3 is inside b.
uint32_t Be32(const Bytes& b, size_t i) {
    return (uint32_t(b[i]) << 24) | (uint32_t(b[i + 1]) << 16) | (uint32_t(b[i + 2]) << 8) | uint32_t(b[i + 3]);
}
}  // namespace

bool Texture2D::ReadImageSize(const Bytes& b, int& width, int& height) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes cover the signature (8), chunk length (4), chunk type (4), width (4) and height
    // (4), so the reads at 16 and 20 stay in range.
    if (b.size() >= 24 && std::equal(png, png + 8, b.begin()) && b[12] == 'I' && b[13] == 'H' && b[14] == 'D' &&
        b[15] == 'R') {
        uint32_t w = Be32(b, 16), h = Be32(b, 20);
        if (w == 0 || h == 0 || w > 65536 || h > 65536) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        size_t i = 2;
        while (i + 4 <= b.size()) {
            if (b[i] != 0xFF) return false;
            uint8_t marker = b[i + 1];
            // A marker may be preceded by extra 0xFF fill bytes, so move on one byte and look
            // again.
            if (marker == 0xFF) {
                ++i;
                continue;
            }
            // These markers stand alone; reading a length after them would misplace the scan.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            // The length counts its own two bytes but not the marker: with i = 2 and len = 16 the
            // next marker is at 20.
            size_t len = (size_t(b[i + 2]) << 8) | b[i + 3];
            if (len < 2 || i + 2 + len > b.size()) return false;
            // C4, C8 and CC fall inside the range but are not frame headers and hold no size.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                if (len < 7) return false;
                int h = (b[i + 5] << 8) | b[i + 6];
                int w = (b[i + 7] << 8) | b[i + 8];
                if (w == 0 || h == 0) return false;
                width = w;
                height = h;
                return true;
            }
            if (marker == 0xDA || marker == 0xD9) return false;  // image data before any frame header
            i += 2 + len;
        }
    }
    return false;
}

bool Texture2D::LoadImage(const Bytes& bytes) {
    int w = 0, h = 0;
    if (!ReadImageSize(bytes, w, h)) return false;
    m_width = w;
    m_height = h;
    m_encoded = std::make_shared<const Bytes>(bytes);
    m_pixels.reset();
    // Lets the next pixels() call decode the new bytes.
    m_decodeTried = false;
    return true;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (m_width <= 0 || m_height <= 0 || colors.size() != static_cast<size_t>(m_width) * static_cast<size_t>(m_height))
        return false;
    auto image = std::make_shared<RgbaImage>(m_width, m_height);
    // Input rows run bottom up and image rows top down: with height 4, input row 0 lands in image
    // row 3.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            image->Set(x, m_height - 1 - y, colors[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)]);
    m_pixels = std::move(image);
    m_encoded.reset();
    m_decodeTried = true;
    return true;
}

const RgbaImage* Texture2D::pixels() const {
    if (!m_decodeTried) {
        // Set before the attempt, so a failed decode is neither repeated nor logged again until
        // LoadImage brings new bytes.
        m_decodeTried = true;
        auto image = std::make_shared<RgbaImage>();
        std::string error;
        // A JPEG keeps its size only; a PNG that does not decode is drawn as a placeholder.
        if (m_encoded && !m_encoded->empty() && (*m_encoded)[0] == 0x89) {
            if (DecodePng(*m_encoded, *image, &error) && image->width == m_width && image->height == m_height)
                m_pixels = std::move(image);
            else
                Debug::LogWarning("texture \"" + name() + "\" is drawn flat: " + (error.empty() ? "its size changed" : error));
        }
    }
    return m_pixels.get();
}

Bytes Texture2D::EncodeToPNG() const {
    if (const RgbaImage* p = pixels()) return EncodePng(*p);
    return EncodePng(RgbaImage(m_width > 0 ? m_width : 1, m_height > 0 ? m_height : 1));
}

Texture2D* Texture2D::Create(int width, int height, std::string name) {
    auto t = std::make_unique<Texture2D>(width, height);
    t->SetName(std::move(name));
    return static_cast<Texture2D*>(AddAsset(std::move(t)));
}

Texture2D* Texture2D::whiteTexture() {
    auto& ui = detail::Ui();
    if (!ui.white) ui.white = Ref<Texture2D>(Create(4, 4, "WhiteTexture"));
    return ui.white.get();
}

// A rect spanning x 50 to 150 and y 0 to 50 in a 200 x 100 texture gives (0.25, 0, 0.75, 0.5). A
// texture without a positive size also gets the full range, which avoids dividing by zero.
Vector4 Sprite::outerUV() const {
    Texture2D* t = m_texture.get();
    if (!t || t->width() <= 0 || t->height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    return {m_rect.x / w, m_rect.y / h, m_rect.xMax() / w, m_rect.yMax() / h};
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float ppu, Vector4 border) {
    auto s = std::make_unique<Sprite>();
    s->m_texture = Ref<Texture2D>(texture);
    s->m_rect = rect;
    // Stored in pixels: a normalised 0.5 on a rect 64 wide becomes 32.
    s->m_pivot = {pivot.x * rect.width, pivot.y * rect.height};
    s->m_pixelsPerUnit = ppu > 0 ? ppu : 100;
    s->m_border = border;
    if (texture) s->SetName(texture->name());
    return static_cast<Sprite*>(AddAsset(std::move(s)));
}

}  // namespace Engine
