#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace WukGame {

// A vertical and horizontal colour gradient over a whole text, or over each character.
class GradientColor : public Engine::BaseMeshEffect {
    ENGINE_OBJECT(GradientColor, Engine::BaseMeshEffect)
public:
    static constexpr int ONE_TEXT_VERTEX = 6;
    GradientColor() = default;
    GradientColor(const GradientColor& other) = default;

    Engine::Color colorTop() const { return m_colorTop; }
    Engine::Color colorBottom() const { return m_colorBottom; }
    Engine::Color colorLeft() const { return m_colorLeft; }
    Engine::Color colorRight() const { return m_colorRight; }
    float gradientOffsetVertical() const { return m_gradientOffsetVertical; }
    float gradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
    bool splitTextGradient() const { return m_splitTextGradient; }
    void SetColorTop(Engine::Color c) { SetColorField(m_colorTop, c); }
    void SetColorBottom(Engine::Color c) { SetColorField(m_colorBottom, c); }
    void SetColorLeft(Engine::Color c) { SetColorField(m_colorLeft, c); }
    void SetColorRight(Engine::Color c) { SetColorField(m_colorRight, c); }
    void SetGradientOffsetVertical(float v);
    void SetGradientOffsetHorizontal(float v);
    void SetSplitTextGradient(bool v);

    void ModifyMesh(Engine::VertexHelper& vh) override;

private:
    friend struct KitTypes;
    void SetColorField(Engine::Color& field, Engine::Color c);
    void Refresh();
    Engine::Color m_colorTop = Engine::Color::white();
    Engine::Color m_colorBottom = Engine::Color::white();
    Engine::Color m_colorLeft = Engine::Color::white();
    Engine::Color m_colorRight = Engine::Color::white();
    float m_gradientOffsetVertical = 0;
    float m_gradientOffsetHorizontal = 0;
    bool m_splitTextGradient = false;
};

enum class HorizontalAlignment : int { LeftToRight = 0, RightToLeft = 1 };
enum class VerticalAlignment : int { UpperToLower = 0, LowerToUpper = 1 };
enum class HorizontalAnchor : int { Left = 0, Center = 1, Right = 2 };
enum class VerticalAnchor : int { Top = 0, Middle = 1, Bottom = 2 };

struct WukLineInfo {
    int width = 0;
    std::vector<int> charIdxs;
};

// Sets a text top to bottom in columns.
class VerticalText : public Engine::BaseMeshEffect {
    ENGINE_OBJECT(VerticalText, Engine::BaseMeshEffect)
public:
    VerticalText() = default;
    VerticalText(const VerticalText& other)
        : Engine::BaseMeshEffect(other), textSpacing(other.textSpacing), hAlign(other.hAlign), vAlign(other.vAlign) {}

    float textSpacing = 1;
    HorizontalAlignment hAlign = HorizontalAlignment::LeftToRight;
    VerticalAlignment vAlign = VerticalAlignment::UpperToLower;

    static HorizontalAnchor GetHorizontalAlignment(int alignment);
    static VerticalAnchor GetVerticalAlignment(int alignment);
    void ModifyMesh(Engine::VertexHelper& vh) override;
    const std::vector<WukLineInfo>& Columns() const { return wukLines; }

private:
    std::vector<WukLineInfo> wukLines;
};

}  // namespace WukGame

// A sharp outline drawn by a shader: every glyph quad grows by the outline width and carries its
// glyph's texture rectangle in the second and third texture coordinates.
class WukTextOutline : public Engine::BaseMeshEffect {
    ENGINE_OBJECT(WukTextOutline, Engine::BaseMeshEffect)
public:
    WukTextOutline() = default;
    WukTextOutline(const WukTextOutline& other)
        : Engine::BaseMeshEffect(other), m_OutlineColor(other.m_OutlineColor), m_OutlineWidth(other.m_OutlineWidth),
          m_material(other.m_material) {}

    Engine::Color m_OutlineColor{0, 0, 0, 1};
    int m_OutlineWidth = 1;

    void SetOutLineColor(Engine::Color c);
    // The outline material, made from "Brakka/UI/TextOutline" when none is set; null without the shader.
    Engine::Material* M();
    void SetM(Engine::Material* m) { m_material = m; }
    void Refresh();
    void ModifyMesh(Engine::VertexHelper& vh) override;
    // The triangle rewrite alone, for a stream of whole triangles.
    static void ProcessTriangles(std::vector<Engine::UIVertex>& stream, int width);

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Material> m_material;
    Engine::Ref<Engine::Text> m_text;
};
