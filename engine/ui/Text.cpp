/*
 * Turns UTF-8 text with optional markup into lines and textured quads, and measures it. BuildUnits
 * decodes the text and applies the tags, BreakLines cuts the units into lines, and Populate places
 * them; the preferred sizes stop after the first two steps, so measuring and drawing agree. A
 * unit's index is also its index in the characters and code points, and its quad starts at four
 * times that index, which is why tags and line breaks keep units of their own. Text holds the
 * settings, its setters mark it dirty, and OnPopulateMesh lays it out again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/WorkMeter.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

namespace {

// One unit becomes one quad. Units marked zero have no advance, so they take no room and never
// cause a line to wrap.
struct Unit {
    char32_t cp = 0;
    bool zero = false;  // tag, line break or second half of a surrogate pair
    bool newline = false;
    bool space = false;
    bool latin = true;
    int size = 0;
    Color color;
    float advance = 0;
};

// Each malformed or cut-off sequence yields U+FFFD and consumes one byte, so the loop always moves
// on. For example E4 B8 AD has length 3: the lead byte gives 4, then (4 << 6) | 0x38 = 0x138, then
// (0x138 << 6) | 0x2D = 0x4E2D.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence,
        // such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (len == 1) {
            cp = c;
        } else if (len > 1 && i + static_cast<size_t>(len) <= s.size()) {
            cp = c & (0x7F >> len);
            bool ok = true;
            for (int k = 1; k < len; ++k) {
                unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
                if ((d >> 6) != 2) ok = false;
                cp = (cp << 6) | (d & 0x3F);
            }
            // Only the lead byte is consumed, so the bytes after it are decoded again on their
            // own.
            if (!ok) {
                cp = 0xFFFD;
                len = 1;
            }
        } else {
            len = 1;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Gives exactly one char per code point, so offsets in the result also hold in the original.
// Non-ASCII turns into '?', which occurs in no tag name.
std::string Lower(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) out.push_back(c < 0x80 ? static_cast<char>(std::tolower(static_cast<int>(c))) : '?');
    return out;
}

// Colour and size tags open at most this deep together, as the XML reader bounds its nesting: a deeper
// opener, and the closer that pairs with it, show as plain text. No text of ours comes near.
constexpr size_t kMaxTagDepth = 32;

// Recognises <b>, <i>, <color=...>, <size=n> and their closing tags. A tag that is not recognised
// leaves the state as it was, so the stacks are changed in place, never copied per tag.
struct TagState {
    std::vector<int> sizes;
    std::vector<Color> colors;
    // Openers beyond the depth that are still open, shown as text.
    size_t plainColors = 0, plainSizes = 0;

    // Colours and sizes share one bound, so 20 colours and 12 sizes fill it.
    bool Full() const { return sizes.size() + colors.size() >= kMaxTagDepth; }
};

// Returns true when the tag is formatting and is to be hidden, false when its characters are to be
// drawn. Bold and italic are accepted but leave the state alone, so they do not affect the layout.
bool ParseTag(std::u32string_view body, TagState& st, int baseSize, Color baseColor) {
    std::string t = Lower(body);
    if (t == "b" || t == "/b" || t == "i" || t == "/i") return true;
    if (t == "/color") {
        // Openers past the bound are the innermost ones, so their closers arrive first and must be
        // used up before the stack is popped. With 33 colours open, the first closer shows as text
        // and the next 32 pop.
        if (st.plainColors > 0) {
            --st.plainColors;
            return false;
        }
        // A closer with nothing open is still hidden; it just changes nothing.
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (t == "/size") {
        if (st.plainSizes > 0) {
            --st.plainSizes;
            return false;
        }
        if (!st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (t.rfind("color=", 0) == 0) {
        std::string v;
        // Taken from the body, not the lowered copy, so the colour parser sees the value in the
        // case it was written in.
        for (char32_t c : body.substr(6)) v.push_back(static_cast<char>(c));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
        auto c = ParseHtmlColor(v);
        if (!c) return false;
        Color base = st.colors.empty() ? baseColor : st.colors.back();
        (void)base;
        // Checked after the value has parsed, so a tag that is not recognised is never counted as
        // an open one.
        if (st.Full()) {
            ++st.plainColors;
            return false;
        }
        st.colors.push_back(*c);
        return true;
    }
    if (t.rfind("size=", 0) == 0) {
        // One to four digits only, so std::stoi can neither throw nor overflow: 9999 is a size,
        // while 12345 leaves the tag as text.
        std::string v = t.substr(5);
        if (v.empty() || v.size() > 4 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        (void)baseSize;
        if (st.Full()) {
            ++st.plainSizes;
            return false;
        }
        st.sizes.push_back(std::stoi(v));
        return true;
    }
    return false;
}

Font* MetricOf(const TextGenerationSettings& s) {
    return s.font ? const_cast<Font*>(s.font) : Font::GetDefault();
}

std::vector<Unit> BuildUnits(const std::string& text, const TextGenerationSettings& s) {
    std::vector<char32_t> cps = DecodeUtf8(text);
    const Font* font = MetricOf(s);
    std::vector<Unit> units;
    units.reserve(cps.size());
    // Lives for the whole text, so a colour or size carries on across line breaks until it is
    // closed.
    TagState st;
    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t cp = cps[i];
        if (s.richText && cp == '<') {
            // Stopping at another '<' lets a tag start inside a broken one: in
            // "<co<color=#ff0000>" the first three characters are text and the rest is a tag. It
            // also keeps the scans linear, since none runs past the next '<'.
            size_t close = i + 1;
            while (close < cps.size() && cps[close] != '>' && cps[close] != '<' && cps[close] != '\n') ++close;
            if (close < cps.size() && cps[close] == '>') {
                std::u32string_view body(cps.data() + i + 1, close - i - 1);
                WorkMeter::Add(body.size());
                if (ParseTag(body, st, s.fontSize, s.color)) {
                    // The tag's characters stay as empty units, so in "<b>ab" the 'a' has index 3.
                    for (size_t k = i; k <= close; ++k) {
                        Unit u;
                        u.cp = cps[k];
                        u.zero = true;
                        u.size = st.sizes.empty() ? s.fontSize : st.sizes.back();
                        units.push_back(u);
                    }
                    i = close;
                    continue;
                }
            }
        }
        WorkMeter::Add();
        Unit u;
        u.cp = cp;
        // An unrecognised tag ends up here with just its '<'; the characters after it follow as
        // ordinary text in later rounds.
        u.size = st.sizes.empty() ? s.fontSize : st.sizes.back();
        u.color = st.colors.empty() ? s.color : st.colors.back();
        if (cp == '\n') {
            // The break keeps the current size, which gives an otherwise empty line its height.
            u.zero = u.newline = true;
        } else if (cp == '\r') {
            u.zero = true;
        } else {
            u.advance = static_cast<float>(font->Advance(cp, u.size));
            u.space = cp == ' ';
            // Decides where lines may break: characters below 0x250 wrap at spaces, the others
            // next to any character.
            u.latin = cp < 0x250;
        }
        units.push_back(u);
        if (cp >= 0x10000) {  // the low surrogate gets its own, empty quad
            Unit low = u;
            low.zero = true;
            low.advance = 0;
            units.push_back(low);
        }
    }
    return units;
}

// Covers the units from start up to but not including end. Each line starts where the one before
// it ended, and the width includes trailing spaces.
struct Line {
    size_t start, end;
    float width;
};

float Width(const std::vector<Unit>& u, size_t a, size_t b) {
    float w = 0;
    for (size_t i = a; i < b; ++i) w += u[i].advance;
    return w;
}

// Fills each line greedily. With letters 10 wide, spaces 5 and a limit of 60, "aaaa bbbb" reaches
// 55 after the first b; the second would make 65, so the line ends at index 5, after the space,
// and the next one starts with x = 10 for the b carried over.
std::vector<Line> BreakLines(const std::vector<Unit>& u, bool wrap, float limit) {
    std::vector<Line> lines;
    size_t start = 0;
    float x = 0;
    size_t lastBreak = 0;  // 0: none in this line
    // Leaves x to the caller, because only the caller knows whether units are carried over to the
    // new line.
    auto push = [&](size_t end) {
        lines.push_back({start, end, Width(u, start, end)});
        start = end;
        lastBreak = 0;
    };
    for (size_t i = 0; i < u.size(); ++i) {
        const Unit& c = u[i];
        // The break belongs to the line it ends, so the lines of "ab\ncd" start at 0 and 3.
        if (c.newline) {
            push(i + 1);
            x = 0;
            continue;
        }
        if (c.advance <= 0) continue;
        // Requiring x > 0 puts at least one visible character on each line, even one wider than
        // the limit. The small tolerance absorbs rounding in the summed advances.
        if (wrap && x > 0 && x + c.advance > limit + 1e-3f) {
            if (c.space) {
                // A space that does not fit hangs at the end of the line.
                push(i + 1);
                x = 0;
                continue;
            }
            if (!c.latin) {
                push(i);
                x = 0;
            } else if (lastBreak > start) {
                size_t b = lastBreak;
                push(b);
                x = Width(u, b, i);
                if (x > 0 && x + c.advance > limit + 1e-3f) {  // the carried word still overflows
                    push(i);
                    x = 0;
                }
            } else {
                // No break point in this line, so the word itself is cut: thirteen letters of 10
                // at a limit of 60 start lines at 0, 6 and 12.
                push(i);
                x = 0;
            }
        }
        x += c.advance;
        if (c.space || !c.latin) lastBreak = i + 1;
    }
    // Empty text still gets one line, and a final "\n" opens an empty last one. lines.empty() has
    // to come before u.back(), which must not be called on an empty vector.
    if (start < u.size() || lines.empty() || u.back().newline) lines.push_back({start, u.size(), Width(u, start, u.size())});
    return lines;
}

// The largest size on the line counts, so one big character raises the whole line. Tags do not
// count, and a line with nothing to measure takes the base size.
float LineHeight(const std::vector<Unit>& u, const Line& l, const TextGenerationSettings& s) {
    int size = 0;
    for (size_t i = l.start; i < l.end; ++i)
        if (!u[i].zero || u[i].newline) size = std::max(size, u[i].size);
    if (size == 0) size = s.fontSize;
    return static_cast<float>(MetricOf(s)->LineHeight(size)) * s.lineSpacing;
}

}  // namespace

void TextGenerator::Invalidate() {
    m_lines.clear();
    m_chars.clear();
    m_verts.clear();
    m_codes.clear();
    m_visible = 0;
}

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& s) {
    Invalidate();
    std::vector<Unit> u = BuildUnits(text, s);
    Vector2 ext = s.generationExtents;
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Line> lines = BreakLines(u, wrap, ext.x);
    std::vector<float> heights;
    float total = 0;
    size_t kept = 0;
    for (const Line& l : lines) {
        float h = LineHeight(u, l, s);
        // The first line is kept even when it is too tall. At a height of 30 with lines of 24, the
        // second would reach 48, so it and everything after it are dropped.
        if (s.verticalOverflow == VerticalWrapMode::Truncate && kept > 0 && total + h > ext.y + 1e-3f) break;
        heights.push_back(h);
        total += h;
        ++kept;
    }
    int anchor = static_cast<int>(s.textAnchor);
    // The anchor is read as three rows of three: 4 gives 0.5 and 0.5, 8 gives 1 and 1.
    float alignX = (anchor % 3) * 0.5f, alignY = (anchor / 3) * 0.5f;
    // Positions are relative to the pivot: 200 x 100 with a centred pivot starts at x = -100 and y
    // = 50.
    float xMin = -s.pivot.x * ext.x, yMax = (1 - s.pivot.y) * ext.y;
    // The spare height is negative when the text overflows, which spreads it both ways: 48 of text
    // centred in 30 starts at 15 + 9 = 24.
    float top = yMax - (ext.y - total) * alignY;
    float maxWidth = 0;
    for (size_t li = 0; li < kept; ++li) {
        const Line& l = lines[li];
        float h = heights[li];
        UILineInfo info;
        info.startCharIdx = static_cast<int>(l.start);
        // Only the reported height is rounded; placement goes on with the exact one, so rounding
        // errors do not add up over the lines.
        info.height = static_cast<int>(std::lround(h));
        info.topY = top;
        m_lines.push_back(info);
        float x = xMin + (ext.x - l.width) * alignX;
        float bottom = top - h;
        maxWidth = std::max(maxWidth, l.width);
        for (size_t i = l.start; i < l.end; ++i) {
            const Unit& c = u[i];
            m_chars.push_back({{x, top}, c.advance});
            m_codes.push_back(c.advance > 0 ? c.cp : 0);
            // A glyph is as tall as its font size and stands on the bottom of the line: size 20 in
            // a line from 50 down to 26 covers 26 to 46.
            float w = c.advance, gh = c.advance > 0 ? static_cast<float>(c.size) : 0;
            Color32 col(c.color);
            UIVertex v;
            v.color = col;
            v.position = {x, bottom, 0};
            m_verts.push_back(v);
            v.position = {x, bottom + gh, 0};
            v.uv0 = {0, 1, 0, 0};
            m_verts.push_back(v);
            v.position = {x + w, bottom + gh, 0};
            v.uv0 = {1, 1, 0, 0};
            m_verts.push_back(v);
            v.position = {x + w, bottom, 0};
            v.uv0 = {1, 0, 0, 0};
            m_verts.push_back(v);
            if (c.advance > 0) ++m_visible;
            x += c.advance;
        }
        top = bottom;
    }
    // By now top is the bottom edge of the last kept line, which is the lower edge of the
    // rectangle.
    m_extents = Rect(xMin + (ext.x - maxWidth) * alignX, top, maxWidth, total);
    return true;
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& s) {
    std::vector<Unit> u = BuildUnits(text, s);
    float w = 0;
    // With wrapping off the limit of 0 is not looked at, so only "\n" ends a line.
    for (const Line& l : BreakLines(u, false, 0)) w = std::max(w, l.width);
    return w;
}

// Counts every line, including those Populate would drop when truncating.
float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& s) {
    std::vector<Unit> u = BuildUnits(text, s);
    float h = 0;
    for (const Line& l : BreakLines(u, s.horizontalOverflow == HorizontalWrapMode::Wrap, s.generationExtents.x))
        h += LineHeight(u, l, s);
    return h;
}

void Text::SetText(const std::string& value) {
    // Cleared before the comparison below, because the same string may draw differently once its
    // tags count again.
    if (m_plainText) {
        m_plainText = false;
        SetVerticesDirty();
        SetLayoutDirty();
    }
    if (value.empty()) {
        if (m_text.empty()) return;
        m_text.clear();
        SetVerticesDirty();
        return;
    }
    if (m_text == value) return;
    m_text = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetPlainText(const std::string& value) {
    // Has to come before the flag is set, since SetText clears it.
    SetText(value);
    if (m_plainText) return;
    m_plainText = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

// The characters rejected first are those that end a tag body in BuildUnits. The fresh state has
// nothing open, so the answer disregards the depth bound, and the size and colour passed in do not
// affect it.
bool Text::IsMarkupTag(std::string_view body) {
    if (body.find_first_of("<>\n") != std::string_view::npos) return false;
    const std::vector<char32_t> cps = DecodeUtf8(std::string(body));
    TagState scratch;
    return ParseTag(std::u32string_view(cps.data(), cps.size()), scratch, 14, Color::white());
}

// Setting the value already held marks nothing dirty, so repeated calls cause no rebuild.
#define TEXT_SETTER(Name, field, Type)  \
    void Text::Name(Type v) {           \
        if (field == v) return;         \
        field = v;                      \
        SetVerticesDirty();             \
        SetLayoutDirty();               \
    }
TEXT_SETTER(SetFontSize, m_fontSize, int)
TEXT_SETTER(SetFontStyle, m_fontStyle, FontStyle)
TEXT_SETTER(SetAlignment, m_alignment, TextAnchor)
TEXT_SETTER(SetLineSpacing, m_lineSpacing, float)
TEXT_SETTER(SetHorizontalOverflow, m_horizontalOverflow, HorizontalWrapMode)
TEXT_SETTER(SetVerticalOverflow, m_verticalOverflow, VerticalWrapMode)
TEXT_SETTER(SetSupportRichText, m_richText, bool)
#undef TEXT_SETTER

void Text::SetFont(Font* f) {
    if (m_font.get() == f) return;
    m_font = Ref<Font>(f);
    // The font also decides the texture, so marking the vertices and layout would not be enough.
    SetAllDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = m_font.get();
    s.fontSize = m_fontSize;
    s.fontStyle = m_fontStyle;
    s.lineSpacing = m_lineSpacing;
    // Plain text wins over the rich-text setting without overwriting it.
    s.richText = m_richText && !m_plainText;
    s.textAnchor = m_alignment;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.generationExtents = extents;
    RectTransform* rt = rectTransform();
    s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    s.color = m_color;
    return s;
}

float Text::preferredWidth() const {
    // A local generator leaves the cached one matching the mesh that was last built.
    TextGenerator g;
    return g.GetPreferredWidth(m_text, GetGenerationSettings({}));
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    TextGenerator g;
    // Wraps at the current width of the rectangle, so the result is only as good as the width set
    // before the call.
    return g.GetPreferredHeight(m_text, GetGenerationSettings({rt ? rt->rect().width : 0, 0}));
}

Texture2D* Text::mainTexture() const {
    Font* f = m_font ? m_font.get() : Font::GetDefault();
    Material* m = f->material();
    // The cast gives null for a missing texture as well as for one of another type; both fall back
    // to white.
    auto* t = m ? dynamic_cast<Texture2D*>(m->mainTexture()) : nullptr;
    return t ? t : Texture2D::whiteTexture();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->rect().size() : Vector2();
    // Fills the cached generator, whose lines and characters are empty until the first mesh build.
    m_generator.Populate(m_text, GetGenerationSettings(size));
    const auto& v = m_generator.verts();
    for (size_t i = 0; i + 3 < v.size(); i += 4) vh.AddUIVertexQuad(&v[i]);
}

}  // namespace Engine
