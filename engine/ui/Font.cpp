/*
 * Computes text metrics from size ratios alone, without reading glyph data, and creates the font's
 * material and the shared default font on first use.
 */
#include "engine/ui/Font.h"

#include <cmath>

#include "engine/ui/detail/UiState.h"

namespace Engine {

// An entry in advances wins over every ratio, even for a space. Halves round away from zero: at
// size 14 a letter takes 7, and a space 3.5, so 4.
int Font::Advance(char32_t ch, int size) const {
    float ratio;
    auto it = advances.find(ch);
    if (it != advances.end()) ratio = it->second;
    else if (ch == ' ') ratio = spaceRatio;
    else if (ch >= 0x21 && ch <= 0x7E) ratio = advanceRatio;
    else ratio = wideRatio;
    return static_cast<int>(std::lround(static_cast<float>(size) * ratio));
}

int Font::LineHeight(int size) const { return static_cast<int>(std::lround(static_cast<float>(size) * lineHeightRatio)); }

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    // The declared default size of 0 ends up here and becomes 14.
    if (size <= 0) size = 14;
    info = {};
    info.index = static_cast<int>(ch);
    info.size = size;
    info.style = style;
    info.advance = Advance(ch, size);
    info.minX = 0;
    info.maxX = info.advance;
    info.minY = 0;
    info.maxY = ch == ' ' ? 0 : size;
    return true;
}

Material* Font::material() {
    // Created once and then kept; a Font copied after that shares the same material.
    if (!m_material) {
        Material* m = Material::Create(Shader::Find("UI/Default Font"), name() + " Material");
        m->SetMainTexture(Texture2D::Create(256, 256, name() + " Texture"));
        m_material = Ref<Material>(m);
    }
    return m_material.get();
}

Font* Font::GetDefault() {
    auto& ui = detail::Ui();
    if (!ui.defaultFont) {
        auto f = std::make_unique<Font>();
        f->SetName("Default");
        ui.defaultFont = Ref<Font>(static_cast<Font*>(AddAsset(std::move(f))));
    }
    return ui.defaultFont.get();
}

}  // namespace Engine
