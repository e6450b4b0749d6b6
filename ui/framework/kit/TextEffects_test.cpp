// Text effects, read from the vertices the canvas renderer keeps.

#include "ui/framework/kit/TextEffects.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "ui/framework/kit/KitTestUtil.h"

namespace WukGame {
namespace {

using Engine::Color32;

class TextEffectsTest : public KitTest::KitFixture {
protected:
    Engine::Text* MakeText(const std::string& content, Engine::Vector2 size = {400, 100}) {
        auto* t = Engine::Testing::CreateUi<Engine::Text>("Label", canvas, size);
        t->SetFont(Engine::Font::GetDefault());
        t->SetFontSize(20);
        t->SetText(content);
        return t;
    }
    static std::vector<Engine::UIVertex> Stream(Engine::Text* t) {
        Engine::Canvas::ForceUpdateCanvases();
        std::vector<Engine::UIVertex> s;
        t->canvasRenderer()->GetUIVertexStream(s);
        return s;
    }
};

TEST_F(TextEffectsTest, OutlineGrowsEveryGlyphAndPassesItsTextureRectangle) {
    Engine::Text* t = MakeText("ab");
    const std::vector<Engine::UIVertex> plain = Stream(t);
    auto* outline = t->sceneObject()->AddComponent<WukTextOutline>();
    outline->SetM(Engine::Material::Create(nullptr, "outline"));
    outline->m_OutlineWidth = 2;
    Tick();  // Start: material, shader channels, refresh
    EXPECT_EQ(t->material(), outline->M());
    EXPECT_EQ(outline->M()->GetInt("_OutlineWidth"), 2);
    EXPECT_TRUE(t->canvas()->additionalShaderChannels() & Engine::AdditionalCanvasShaderChannelsTexCoord1);
    EXPECT_TRUE(t->canvas()->additionalShaderChannels() & Engine::AdditionalCanvasShaderChannelsTexCoord2);
    EXPECT_FLOAT_EQ(outline->M()->GetFloat("_TextureWidth"), 1.0f / 256);
    const std::vector<Engine::UIVertex> out = Stream(t);
    ASSERT_EQ(out.size(), plain.size());
    ASSERT_EQ(out.size(), 12u);
    for (size_t tri = 0; tri < out.size(); tri += 3) {
        float cx = 0, cy = 0;
        for (size_t k = tri; k < tri + 3; ++k) {
            cx += plain[k].position.x / 3;
            cy += plain[k].position.y / 3;
        }
        for (size_t k = tri; k < tri + 3; ++k) {
            float dx = out[k].position.x - plain[k].position.x, dy = out[k].position.y - plain[k].position.y;
            EXPECT_FLOAT_EQ(std::fabs(dx), 2) << k;
            EXPECT_FLOAT_EQ(std::fabs(dy), 2) << k;
            EXPECT_EQ(dx > 0, plain[k].position.x > cx) << k;  // outwards
            EXPECT_EQ(dy > 0, plain[k].position.y > cy) << k;
            EXPECT_FLOAT_EQ(out[k].uv1.x, 0);
            EXPECT_FLOAT_EQ(out[k].uv1.y, 0);
            EXPECT_FLOAT_EQ(out[k].uv2.x, 1);
            EXPECT_FLOAT_EQ(out[k].uv2.y, 1);
        }
    }
    // The texture coordinate moves outwards by width / glyph size: 2 / 10 across, 2 / 20 up.
    EXPECT_FLOAT_EQ(out[0].uv0.x, plain[0].uv0.x - 0.2f);
    EXPECT_FLOAT_EQ(out[0].uv0.y, plain[0].uv0.y - 0.1f);
}

TEST_F(TextEffectsTest, OutlineTakesTheHorizontalEdgeAsItsXAxis) {
    struct Case {
        const char* name;
        std::vector<Engine::Vector2> pos;  // A, B, C
    } cases[] = {
        {"first edge horizontal", {{0, 0}, {10, 0}, {10, 20}}},
        {"first edge vertical", {{0, 0}, {0, 20}, {10, 20}}},
    };
    for (const Case& c : cases) {
        std::vector<Engine::UIVertex> s(3);
        for (int i = 0; i < 3; ++i) {
            s[static_cast<size_t>(i)].position = {c.pos[static_cast<size_t>(i)].x, c.pos[static_cast<size_t>(i)].y, 0};
            // The texture runs with the positions: u over x (0..1 per 10), v over y (0..1 per 20).
            s[static_cast<size_t>(i)].uv0 = {c.pos[static_cast<size_t>(i)].x / 10, c.pos[static_cast<size_t>(i)].y / 20, 0, 0};
        }
        WukTextOutline::ProcessTriangles(s, 1);
        for (const auto& v : s) {
            // Whichever edge is the x axis, the texture keeps following the grown position.
            EXPECT_NEAR(v.uv0.x, v.position.x / 10, 1e-5f) << c.name;
            EXPECT_NEAR(v.uv0.y, v.position.y / 20, 1e-5f) << c.name;
        }
    }
}

TEST_F(TextEffectsTest, GradientColoursTopAndBottomAndOffsetSaturates) {
    Engine::Text* t = MakeText("ab");
    auto* g = t->sceneObject()->AddComponent<GradientColor>();
    g->SetColorTop({1, 0, 0, 1});
    g->SetColorBottom({0, 0, 1, 1});
    std::vector<Engine::UIVertex> s = Stream(t);
    ASSERT_EQ(s.size(), 12u);
    float top = -1e9f, bottom = 1e9f;
    for (auto& v : s) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
    }
    for (auto& v : s) {
        Color32 want = v.position.y == top ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
        EXPECT_EQ(v.color.r, want.r);
        EXPECT_EQ(v.color.b, want.b);
    }
    g->SetGradientOffsetVertical(0.5f);
    s = Stream(t);
    for (auto& v : s) {
        if (v.position.y == top) {
            EXPECT_EQ(v.color.r, 255);
            EXPECT_EQ(v.color.b, 0);
        } else {
            EXPECT_EQ(v.color.r, 128);  // 127.5, halves to even
            EXPECT_EQ(v.color.b, 128);
        }
    }
    g->SetGradientOffsetVertical(7);  // clamped
    EXPECT_FLOAT_EQ(g->gradientOffsetVertical(), 1);
}

TEST_F(TextEffectsTest, SplitGradientRestartsOnEveryCharacter) {
    Engine::Text* t = MakeText("ab");
    auto* g = t->sceneObject()->AddComponent<GradientColor>();
    g->SetColorLeft({1, 0, 0, 1});
    g->SetColorRight({0, 0, 1, 1});
    auto leftEdgeRed = [&](size_t firstVertexOfChar) {
        std::vector<Engine::UIVertex> s = Stream(t);
        float minX = 1e9f;
        for (size_t k = firstVertexOfChar; k < firstVertexOfChar + 6; ++k) minX = std::min(minX, s[k].position.x);
        for (size_t k = firstVertexOfChar; k < firstVertexOfChar + 6; ++k)
            if (s[k].position.x == minX) return s[k].color.r;
        return uint8_t(0);
    };
    EXPECT_EQ(leftEdgeRed(6), 128);  // the second character starts half way along the whole text
    g->SetSplitTextGradient(true);
    EXPECT_EQ(leftEdgeRed(6), 255);
}

TEST_F(TextEffectsTest, VerticalTextColumns) {
    struct Case {
        const char* text;
        Engine::VerticalWrapMode overflow;
        float height;
        std::vector<size_t> columnSizes;
    } cases[] = {
        {"abcdefg", Engine::VerticalWrapMode::Truncate, 60, {3, 3, 1}},
        {"abcdefg", Engine::VerticalWrapMode::Overflow, 60, {7}},
        {"ab\ncd", Engine::VerticalWrapMode::Overflow, 60, {2, 2}},
    };
    for (const Case& c : cases) {
        Engine::Text* t = MakeText(c.text, {200, c.height});
        t->SetVerticalOverflow(c.overflow);
        auto* v = t->sceneObject()->AddComponent<VerticalText>();
        Stream(t);
        std::vector<size_t> sizes;
        for (auto& col : v->Columns()) sizes.push_back(col.charIdxs.size());
        EXPECT_EQ(sizes, c.columnSizes) << c.text;
        Engine::Destroy(t->sceneObject(), 0);
    }
}

TEST_F(TextEffectsTest, VerticalTextStartsTopLeftHalfAFontIn) {
    Engine::Text* t = MakeText("abc", {200, 200});
    t->SetAlignment(Engine::TextAnchor::UpperLeft);
    t->sceneObject()->AddComponent<VerticalText>();
    std::vector<Engine::UIVertex> s = Stream(t);
    const auto& v = t->canvasRenderer()->vertices();
    ASSERT_EQ(v.size(), 12u);
    for (int ch = 0; ch < 3; ++ch) {
        Engine::Vector3 centre = (v[static_cast<size_t>(ch * 4 + 1)].position + v[static_cast<size_t>(ch * 4 + 3)].position) * 0.5f;
        EXPECT_FLOAT_EQ(centre.x, -100 + 10) << ch;
        EXPECT_FLOAT_EQ(centre.y, 100 - 10 - 20.0f * static_cast<float>(ch)) << ch;
    }
    EXPECT_EQ(VerticalText::GetHorizontalAlignment(5), HorizontalAnchor::Right);
    EXPECT_EQ(VerticalText::GetVerticalAlignment(7), VerticalAnchor::Bottom);
    EXPECT_EQ(VerticalText::GetHorizontalAlignment(9), HorizontalAnchor::Left);
}

}  // namespace
}  // namespace WukGame
