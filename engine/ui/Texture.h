#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"

namespace Engine {

struct RgbaImage;

// A texture's size and settings. Its pixels are what it was loaded from (PNG bytes, decoded only when
// a picture of the screen is drawn) or what was set; a texture without them is a placeholder, drawn
// in the flat colour of its vertices.
class Texture2D : public Asset {
    ENGINE_OBJECT(Texture2D, Asset)
public:
    Texture2D() = default;
    Texture2D(int width, int height) : m_width(width), m_height(height) {}
    Texture2D(const Texture2D& other) = default;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Reads the size from a PNG header or a JPEG frame header and keeps the bytes; false (size and
    // pixels unchanged) for other bytes.
    bool LoadImage(const Bytes& bytes);
    // Its pixels as a PNG of this size; transparent black for a placeholder.
    Bytes EncodeToPNG() const;
    // width x height colours, rows from the bottom up; false (nothing changed) for another count.
    bool SetPixels32(const std::vector<Color32>& colors);
    // The pixels (rows from the top down), decoded from the loaded PNG on first use; null for a
    // placeholder and for bytes that do not decode (JPEG among them).
    const RgbaImage* pixels() const;
    // Size of PNG or JPEG bytes, or false.
    static bool ReadImageSize(const Bytes& bytes, int& width, int& height);

    // A shared 4 x 4 white texture owned by the engine.
    static Texture2D* whiteTexture();
    // A texture made at run time and handed to the engine's store.
    static Texture2D* Create(int width, int height, std::string name = {});

private:
    int m_width = 0;
    int m_height = 0;
    std::shared_ptr<const Bytes> m_encoded;
    mutable std::shared_ptr<const RgbaImage> m_pixels;
    mutable bool m_decodeTried = false;
};

namespace detail {
// A texture named by a document: in the bundle being read, then the open bundles, then the built-ins.
Texture2D* FindTexture(const std::string& name, const AssetLoadContext& ctx);
}  // namespace detail

// A rectangle of a texture. rect and border (left, bottom, right, top) are in pixels, pivot in pixels
// from the rectangle's bottom-left corner.
class Sprite : public Asset {
    ENGINE_OBJECT(Sprite, Asset)
public:
    Sprite() = default;
    Sprite(const Sprite& other) = default;

    Rect rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    Vector4 border() const { return m_border; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    Texture2D* texture() const { return m_texture.get(); }
    // UV rectangle of the sprite in its texture: (xMin, yMin, xMax, yMax); the whole texture without one.
    Vector4 outerUV() const;
    // The words the art shows (a title, a button's label), for a stand-in sprite without pixels of its
    // own: pictures of the screen write them where the art would show them. Empty for most sprites.
    const std::string& caption() const { return m_caption; }
    void SetCaption(std::string caption) { m_caption = std::move(caption); }

    // pivot is normalised (0.5, 0.5 is the centre).
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100,
                          Vector4 border = {});

private:
    friend struct SpriteSheetLoader;
    Rect m_rect;
    Vector2 m_pivot;
    Vector4 m_border;
    float m_pixelsPerUnit = 100;
    Ref<Texture2D> m_texture;
    std::string m_caption;
};

}  // namespace Engine
