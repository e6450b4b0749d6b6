#include "ui/framework/kit/TextEffects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/Utf16.h"
#include "engine/ui/Canvas.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UiEffectPool.h"

namespace WukGame {

namespace {

float Dist2(Engine::Color a, Engine::Color b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) + (a.a - b.a) * (a.a - b.a);
}

}  // namespace

// ---- GradientColor

void GradientColor::Refresh() {
    if (Engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void GradientColor::SetColorField(Engine::Color& field, Engine::Color c) {
    if (Dist2(field, c) < 1e-10f) return;
    field = c;
    Refresh();
}

void GradientColor::SetGradientOffsetVertical(float v) {
    v = std::clamp(v, -1.0f, 1.0f);
    if (v == m_gradientOffsetVertical) return;
    m_gradientOffsetVertical = v;
    Refresh();
}

void GradientColor::SetGradientOffsetHorizontal(float v) {
    v = std::clamp(v, -1.0f, 1.0f);
    if (v == m_gradientOffsetHorizontal) return;
    m_gradientOffsetHorizontal = v;
    Refresh();
}

void GradientColor::SetSplitTextGradient(bool v) {
    if (v == m_splitTextGradient) return;
    m_splitTextGradient = v;
    Refresh();
}

void GradientColor::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::unique_ptr<std::vector<Engine::UIVertex>> list = UiEffectListPool<Engine::UIVertex>::Get();
    std::vector<Engine::UIVertex>& v = *list;
    vh.GetUIVertexStream(v);
    const size_t n = v.size();
    float minX = 0, minY = 0, width = 0, height = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i == 0 || (m_splitTextGradient && i % ONE_TEXT_VERTEX == 0)) {
            size_t end = m_splitTextGradient ? std::min(n, i + ONE_TEXT_VERTEX) : n;
            float maxX = -std::numeric_limits<float>::max(), maxY = maxX;
            minX = minY = std::numeric_limits<float>::max();
            for (size_t k = m_splitTextGradient ? i : 0; k < end; ++k) {
                minX = std::min(minX, v[k].position.x);
                minY = std::min(minY, v[k].position.y);
                maxX = std::max(maxX, v[k].position.x);
                maxY = std::max(maxY, v[k].position.y);
            }
            width = maxX - minX;
            height = maxY - minY;
        }
        Engine::UIVertex& u = v[i];
        float t = std::clamp((height > 0 ? (u.position.y - minY) / height : 0) + m_gradientOffsetVertical, 0.0f, 1.0f);
        float s = std::clamp((width > 0 ? (u.position.x - minX) / width : 0) + m_gradientOffsetHorizontal, 0.0f, 1.0f);
        auto channel = [&](uint8_t c, float top, float bottom, float left, float right) {
            float f = (static_cast<float>(c) / 255.0f) * (bottom + (top - bottom) * t) * (left + (right - left) * s);
            // Halves round to even.
            return static_cast<uint8_t>(std::nearbyint(std::clamp(f, 0.0f, 1.0f) * 255.0f));
        };
        u.color = {channel(u.color.r, m_colorTop.r, m_colorBottom.r, m_colorLeft.r, m_colorRight.r),
                   channel(u.color.g, m_colorTop.g, m_colorBottom.g, m_colorLeft.g, m_colorRight.g),
                   channel(u.color.b, m_colorTop.b, m_colorBottom.b, m_colorLeft.b, m_colorRight.b),
                   channel(u.color.a, m_colorTop.a, m_colorBottom.a, m_colorLeft.a, m_colorRight.a)};
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(v);
    UiEffectListPool<Engine::UIVertex>::Release(std::move(list));
}

// ---- VerticalText

HorizontalAnchor VerticalText::GetHorizontalAlignment(int a) {
    if (a < 0 || a > 8) return HorizontalAnchor::Left;
    return static_cast<HorizontalAnchor>(a % 3);
}

VerticalAnchor VerticalText::GetVerticalAlignment(int a) {
    if (a < 0 || a > 8) return VerticalAnchor::Top;
    return static_cast<VerticalAnchor>(a / 3);
}

void VerticalText::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    auto* text = GetComponent<Engine::Text>();
    Engine::RectTransform* rt = text ? text->rectTransform() : nullptr;
    if (text == nullptr || rt == nullptr) return;
    Engine::Font* font = text->font() ? text->font() : Engine::Font::GetDefault();
    font->RequestCharactersInTexture(text->text(), text->fontSize(), text->fontStyle());
    const float fontSize = static_cast<float>(text->fontSize());
    const Engine::Rect r = rt->rect();
    const Engine::Rect fontRect(0, 0, r.width, r.height);
    const float spacingX = fontSize * text->lineSpacing();
    const float spacingY = fontSize * textSpacing;
    const auto& gen = text->cachedTextGenerator();
    const auto& chars = gen.characters();
    const auto& lines = gen.lines();

    const int alignment = static_cast<int>(text->alignment());
    HorizontalAnchor hAnchor = GetHorizontalAlignment(alignment);
    VerticalAnchor vAnchor = GetVerticalAlignment(alignment);
    float startOffsetX = hAnchor == HorizontalAnchor::Center  ? fontRect.center().x
                         : hAnchor == HorizontalAnchor::Right ? fontRect.xMax() - fontSize / 2
                                                              : fontRect.xMin() + fontSize / 2;
    float startOffsetY = vAnchor == VerticalAnchor::Middle   ? fontRect.center().y
                         : vAnchor == VerticalAnchor::Bottom ? fontRect.yMin() + fontSize / 2
                                                             : fontRect.yMax() - fontSize / 2;
    startOffsetX -= rt->pivot().x * r.width;
    startOffsetY -= rt->pivot().y * r.height;

    const float limit = text->verticalOverflow() == Engine::VerticalWrapMode::Overflow
                            ? std::numeric_limits<float>::infinity()
                            : fontRect.yMax();
    auto startsLine = [&](size_t idx) {
        return std::any_of(lines.begin(), lines.end(), [&](const Engine::UILineInfo& l) {
            return l.startCharIdx == static_cast<int>(idx);
        });
    };
    wukLines.clear();
    float h = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].charWidth > 0) {
            h += spacingY;
            if (wukLines.empty() || h > limit) {
                wukLines.emplace_back();
                if (h > limit) h = spacingY;
            }
            wukLines.back().charIdxs.push_back(static_cast<int>(i));
        } else if (i + 1 < chars.size() && startsLine(i + 1)) {
            wukLines.emplace_back();
            h = 0;
        }
    }

    const float N = static_cast<float>(wukLines.size());
    const std::u16string content = KyvGame::Utf8ToUtf16(text->text());
    for (size_t x = 0; x < wukLines.size(); ++x) {
        const auto& col = wukLines[x].charIdxs;
        const float M = static_cast<float>(col.size());
        const float fx = static_cast<float>(x);
        const bool ltr = hAlign == HorizontalAlignment::LeftToRight;
        const bool utl = vAlign == VerticalAlignment::UpperToLower;
        float X = 0;
        switch (hAnchor) {
        case HorizontalAnchor::Left:
            X = startOffsetX + spacingX * (ltr ? fx : N - 1 - fx);
            break;
        case HorizontalAnchor::Right:
            X = startOffsetX - spacingX * (ltr ? N - 1 - fx : fx);
            break;
        case HorizontalAnchor::Center:
            X = ltr ? startOffsetX + (fx - (N - 1) / 2) * spacingX : startOffsetX + ((N - 1) / 2 - fx) * spacingX;
            break;
        }
        for (size_t y = 0; y < col.size(); ++y) {
            const float fy = static_cast<float>(y);
            float Y = 0;
            switch (vAnchor) {
            case VerticalAnchor::Top:
                Y = startOffsetY - spacingY * (utl ? fy : M - 1 - fy);
                break;
            case VerticalAnchor::Bottom:
                Y = startOffsetY + spacingY * (utl ? M - 1 - fy : fy);
                break;
            case VerticalAnchor::Middle:
                Y = utl ? startOffsetY + ((M - 1) / 2 - fy) * spacingY : startOffsetY - ((M - 1) / 2 - fy) * spacingY;
                break;
            }
            const int ci = col[y];
            const int base = ci * 4;
            if (base + 3 >= vh.currentVertCount()) continue;
            float cx = X;
            Engine::CharacterInfo info;
            char32_t ch = static_cast<size_t>(ci) < content.size() ? content[static_cast<size_t>(ci)] : 0;
            if (font->GetCharacterInfo(ch, info, text->fontSize(), text->fontStyle()))
                cx += static_cast<float>(info.minX + info.maxX - info.advance) / 2;
            Engine::UIVertex tl, br, v;
            vh.PopulateUIVertex(tl, base + 1);
            vh.PopulateUIVertex(br, base + 3);
            Engine::Vector3 centre = (tl.position + br.position) * 0.5f;
            centre.z = 0;
            Engine::Vector3 delta{cx - centre.x, Y - centre.y, 0};
            for (int k = 0; k < 4; ++k) {
                vh.PopulateUIVertex(v, base + k);
                v.position = v.position + delta;
                vh.SetUIVertex(v, base + k);
            }
        }
    }
}

}  // namespace WukGame

// ---- WukTextOutline

Engine::Material* WukTextOutline::M() {
    if (!m_material) {
        Engine::Shader* shader = WukGame::DResources::FindShader("Brakka/UI/TextOutline");
        if (shader != nullptr) m_material = Engine::Material::Create(shader, "TextOutline");
    }
    return m_material.get();
}

void WukTextOutline::Start() {
    Engine::Graphic* g = graphic();
    if (g != nullptr) {
        g->SetMaterial(M());
        if (Engine::Canvas* c = g->canvas()) {
            int channels = c->additionalShaderChannels();
            channels |= Engine::AdditionalCanvasShaderChannelsTexCoord1 | Engine::AdditionalCanvasShaderChannelsTexCoord2;
            c->SetAdditionalShaderChannels(channels);
        }
    }
    Refresh();
    m_text = GetComponent<Engine::Text>();
}

void WukTextOutline::SetOutLineColor(Engine::Color c) {
    m_OutlineColor = c;
    Refresh();
}

void WukTextOutline::Refresh() {
    auto apply = [this](Engine::Material* m) {
        if (m == nullptr) return;
        m->SetColor("_OutlineColor", m_OutlineColor);
        m->SetInt("_OutlineWidth", m_OutlineWidth);
    };
    apply(M());
    Engine::Graphic* g = graphic();
    if (g != nullptr) {
        if (g->material() != M()) apply(g->material());
        g->SetVerticesDirty();
    }
}

void WukTextOutline::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    Engine::Text* text = m_text ? m_text.get() : GetComponent<Engine::Text>();
    Engine::Graphic* g = graphic();
    if (text == nullptr || g == nullptr) return;
    Engine::Font* font = text->font();
    Engine::Material* fontMat = font ? font->material() : nullptr;
    auto* tex = fontMat ? dynamic_cast<Engine::Texture2D*>(fontMat->mainTexture()) : nullptr;
    Engine::Material* rendering = g->material();
    if (tex == nullptr || rendering == nullptr || tex->width() <= 0 || tex->height() <= 0) return;
    rendering->SetFloat("_TextureWidth", 1.0f / static_cast<float>(tex->width()));
    rendering->SetFloat("_TextureHeight", 1.0f / static_cast<float>(tex->height()));
    static std::vector<Engine::UIVertex> m_VetexList;
    vh.GetUIVertexStream(m_VetexList);
    ProcessTriangles(m_VetexList, m_OutlineWidth);
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VetexList);
}

namespace {

Engine::Vector2 Xy(Engine::Vector3 v) { return {v.x, v.y}; }
Engine::Vector2 Uv(Engine::Vector4 v) { return {v.x, v.y}; }
Engine::Vector2 Normalized(Engine::Vector2 v) {
    float m = v.magnitude();
    return m > 1e-5f ? Engine::Vector2(v.x / m, v.y / m) : Engine::Vector2();
}

}  // namespace

void WukTextOutline::ProcessTriangles(std::vector<Engine::UIVertex>& stream, int width) {
    const float w = static_cast<float>(width);
    for (size_t i = 0; i + 3 <= stream.size(); i += 3) {
        Engine::UIVertex& A = stream[i];
        Engine::UIVertex& B = stream[i + 1];
        Engine::UIVertex& C = stream[i + 2];
        const Engine::Vector2 pA = Xy(A.position), pB = Xy(B.position), pC = Xy(C.position);
        const float minX = std::min({pA.x, pB.x, pC.x}), maxX = std::max({pA.x, pB.x, pC.x});
        const float minY = std::min({pA.y, pB.y, pC.y}), maxY = std::max({pA.y, pB.y, pC.y});
        const Engine::Vector2 centre{(minX + maxX) / 2, (minY + maxY) / 2};
        const Engine::Vector2 uA = Uv(A.uv0), uB = Uv(B.uv0), uC = Uv(C.uv0);
        Engine::Vector2 dAB = Normalized(pB - pA), dBC = Normalized(pC - pB);
        Engine::Vector2 triX, triY, uvX, uvY;
        if (std::fabs(dAB.x) > std::fabs(dBC.x)) {
            triX = pB - pA;
            triY = pC - pB;
            uvX = uB - uA;
            uvY = uC - uB;
        } else {
            triX = pC - pB;
            triY = pB - pA;
            uvX = uC - uB;
            uvY = uB - uA;
        }
        const Engine::Vector2 uvMin{std::min({uA.x, uB.x, uC.x}), std::min({uA.y, uB.y, uC.y})};
        const Engine::Vector2 uvMax{std::max({uA.x, uB.x, uC.x}), std::max({uA.y, uB.y, uC.y})};
        const float lenX = triX.magnitude(), lenY = triY.magnitude();
        const float signX = triX.x > 0 ? 1.0f : -1.0f, signY = triY.y > 0 ? 1.0f : -1.0f;
        for (Engine::UIVertex* v : {&A, &B, &C}) {
            float offX = v->position.x > centre.x ? w : -w;
            float offY = v->position.y > centre.y ? w : -w;
            v->position.x += offX;
            v->position.y += offY;
            // Zero-size quads (tags, line breaks) have no texture direction to follow.
            Engine::Vector2 du;
            if (lenX > 0) du = du + uvX * (offX * signX / lenX);
            if (lenY > 0) du = du + uvY * (offY * signY / lenY);
            v->uv0.x += du.x;
            v->uv0.y += du.y;
            v->uv1.x = uvMin.x;
            v->uv1.y = uvMin.y;
            v->uv2.x = uvMax.x;
            v->uv2.y = uvMax.y;
        }
    }
}
