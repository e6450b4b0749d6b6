#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct UILineInfo {
    int startCharIdx = 0;
    int height = 0;
    float topY = 0;
    float leading = 0;
};

struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0;
};

struct TextGenerationSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};
    Color color = Color::white();
};

// Lays text out with the font metric: one quad per UTF-16 code unit (rich-text tags and line breaks get
// zero-size quads), lines broken at "\n" and, when wrapping, at spaces in Latin text or between any two
// characters of other text.
class TextGenerator {
public:
    bool Populate(const std::string& text, const TextGenerationSettings& settings);
    // Width of the longest line without wrapping.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    // Height of all lines, wrapped at the settings' width when they wrap.
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

    const std::vector<UILineInfo>& lines() const { return m_lines; }
    const std::vector<UICharInfo>& characters() const { return m_chars; }
    const std::vector<UIVertex>& verts() const { return m_verts; }
    int characterCount() const { return static_cast<int>(m_chars.size()); }
    int characterCountVisible() const { return m_visible; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    int vertexCount() const { return static_cast<int>(m_verts.size()); }
    // The character of each quad, 0 for those drawn empty (tags, line breaks, low surrogates).
    const std::vector<char32_t>& codePoints() const { return m_codes; }
    Rect rectExtents() const { return m_extents; }
    void Invalidate();

private:
    std::vector<UILineInfo> m_lines;
    std::vector<UICharInfo> m_chars;
    std::vector<UIVertex> m_verts;
    std::vector<char32_t> m_codes;
    int m_visible = 0;
    Rect m_extents;
};

class Text : public MaskableGraphic, public ILayoutElement {
    ENGINE_OBJECT(Text, MaskableGraphic)
public:
    Text() = default;
    Text(const Text& other) = default;

    const std::string& text() const { return m_text; }
    // An empty value on an empty text changes nothing; another value is stored and marks the vertices
    // dirty, and the layout too when the text changed.
    virtual void SetText(const std::string& value);
    // Shows the value as written: no tag of it is drawn as formatting, whatever supportRichText says.
    // The text other players wrote goes in this way; the next SetText draws markup again.
    void SetPlainText(const std::string& value);
    bool isPlainText() const { return m_plainText; }
    // Whether "<body>" is a tag this text draws as formatting (<b>, <i>, <color=...>, <size=n> and their
    // closing tags, in any case).
    static bool IsMarkupTag(std::string_view body);

    Font* font() const { return m_font.get(); }
    void SetFont(Font* f);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int s);
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float s);
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool v);
    bool resizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool v) { m_bestFit = v; }
    bool alignByGeometry() const { return m_alignByGeometry; }
    void SetAlignByGeometry(bool v) { m_alignByGeometry = v; }

    // Computed at once from the current text.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    // Filled when the mesh is built.
    const TextGenerator& cachedTextGenerator() const { return m_generator; }
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    Texture2D* mainTexture() const override;

    void OnPopulateMesh(VertexHelper& vh) override;

protected:
    std::string m_text;
    Ref<Font> m_font;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_richText = true;
    bool m_plainText = false;
    bool m_bestFit = false;
    bool m_alignByGeometry = false;

private:
    friend struct UiRegistration;
    TextGenerator m_generator;
};

}  // namespace Engine
