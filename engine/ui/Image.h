/*
 * Draws pictures on a canvas, either from a sprite or straight from a texture. Both graphics
 * supply a texture through mainTexture and geometry through OnPopulateMesh. The sprite graphic
 * also acts as a layout element, so layout code can ask it for minimum, preferred and flexible
 * sizes. Its mesh depends on the type, with the fill settings describing how much of a Filled
 * image is kept and from which side.
 */
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

class Image : public MaskableGraphic, public ILayoutElement {
    ENGINE_OBJECT(Image, MaskableGraphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    Image(const Image& other) = default;

    Sprite* sprite() const { return m_sprite.get(); }
    void SetSprite(Sprite* s);
    // The override wins while it is set, and clearing it brings the plain sprite back, because
    // m_sprite is kept separately.
    Sprite* overrideSprite() const { return m_overrideSprite ? m_overrideSprite.get() : m_sprite.get(); }
    void SetOverrideSprite(Sprite* s);
    Type type() const { return m_type; }
    void SetType(Type t);
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool v);
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int o);
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float a);  // clamped to 0..1
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool v);
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v);
    float pixelsPerUnitMultiplier() const { return m_ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float v);
    float alphaHitTestMinimumThreshold = 0;

    // The sprite's texture, or white without a sprite.
    Texture2D* mainTexture() const override;
    bool hasBorder() const;
    // Pixels of the sprite per canvas unit: ppu / the canvas's reference ppu (100).
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's rectangle x 100 / ppu.
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    // Zero is a real answer to a layout query: the image may be shrunk to nothing.
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    // A negative value means no opinion. LayoutUtility skips it, so another element on the same
    // object can still supply a flexible size.
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    void OnPopulateMesh(VertexHelper& vh) override;

protected:
    Ref<Sprite> m_sprite;
    Ref<Sprite> m_overrideSprite;
    Type m_type = Type::Simple;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    // The meaning depends on m_fillMethod: Horizontal counts 0 as left and 1 as right, Vertical 0
    // as bottom and 1 as top. For Radial360, 0 starts at the bottom and 2 at the top.
    int m_fillOrigin = 0;
    // A share of the whole, so the default of 1 shows the full picture and 0 yields no vertices
    // for a Filled image.
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
    bool m_preserveAspect = false;
    float m_ppuMultiplier = 1;

private:
    friend struct UiRegistration;
    void SimpleMesh(VertexHelper& vh, Rect r, Vector4 uv);
    void SlicedMesh(VertexHelper& vh, Rect r);
    void FilledMesh(VertexHelper& vh, Rect r, Vector4 uv);
};

class RawImage : public MaskableGraphic {
    ENGINE_OBJECT(RawImage, MaskableGraphic)
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;
    Texture2D* texture() const { return m_texture.get(); }
    void SetTexture(Texture2D* t);
    Rect uvRect() const { return m_uvRect; }
    void SetUVRect(Rect r);
    Texture2D* mainTexture() const override;
    void SetNativeSize();
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    friend struct UiRegistration;
    Ref<Texture2D> m_texture;
    // In texture fractions, so the default shows the whole texture once.
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace Engine
