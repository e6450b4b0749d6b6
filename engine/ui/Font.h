#pragma once

#include <map>
#include <string>

#include "engine/Asset.h"
#include "engine/ui/Material.h"

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct CharacterInfo {
    int index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

// A deterministic font metric: round(size x ratio) per character, where printable ASCII takes
// advanceRatio, a space spaceRatio, anything else wideRatio, unless advances names the character.
// A line is round(size x lineHeightRatio) high.
class Font : public Asset {
    ENGINE_OBJECT(Font, Asset)
public:
    Font() = default;
    Font(const Font& other) = default;

    float advanceRatio = 0.5f;
    float spaceRatio = 0.25f;
    float wideRatio = 1.0f;
    float lineHeightRatio = 1.2f;
    std::map<char32_t, float> advances;

    int Advance(char32_t ch, int size) const;
    int LineHeight(int size) const;
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0, FontStyle style = FontStyle::Normal) const;
    void RequestCharactersInTexture(const std::string& /*characters*/, int /*size*/ = 0,
                                    FontStyle /*style*/ = FontStyle::Normal) {}
    // The font's material, with its glyph texture.
    Material* material();

    // The metric used by texts without a font.
    static Font* GetDefault();

private:
    friend struct FontLoader;
    Ref<Material> m_material;
};

}  // namespace Engine
