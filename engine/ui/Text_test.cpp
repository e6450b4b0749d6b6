#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/testing/WorkCost.h"

namespace Engine {
namespace {

using Testing::CreateCanvas;
using Testing::CreateUi;

// The text's bound on open colour and size tags.
constexpr int kTagDepth = 32;

class TextTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = CreateCanvas();
    }
    Text* MakeText(std::string s, Vector2 size = {200, 100}, int fontSize = 20) {
        Text* t = CreateUi<Text>("Label", canvas, size);
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    std::vector<int> LineStarts(const Text* t) {
        std::vector<int> out;
        for (auto& l : t->cachedTextGenerator().lines()) out.push_back(l.startCharIdx);
        return out;
    }
    SceneObject* canvas = nullptr;
};

TEST_F(TextTest, DefaultFontMetric) {
    Font* f = Font::GetDefault();
    struct Case {
        char32_t ch;
        int size, advance;
    } cases[] = {{'A', 20, 10}, {'~', 15, 8}, {' ', 20, 5}, {' ', 14, 4}, {U'中', 20, 20}, {U'é', 13, 13}};
    for (const Case& c : cases) {
        CharacterInfo info;
        ASSERT_TRUE(f->GetCharacterInfo(c.ch, info, c.size));
        EXPECT_EQ(info.advance, c.advance) << static_cast<int>(c.ch);
        EXPECT_EQ(info.minX, 0);
        EXPECT_EQ(info.maxX, c.advance);
    }
    EXPECT_EQ(f->LineHeight(20), 24);
    EXPECT_EQ(f->LineHeight(15), 18);
}

TEST_F(TextTest, SetterMarksDirtyOnlyForRealChanges) {
    Text* t = MakeText("");
    Tick();
    int builds = t->canvasRenderer()->rebuildCount();
    t->SetText("");
    Tick();
    EXPECT_EQ(t->canvasRenderer()->rebuildCount(), builds);
    t->SetText("abc");
    EXPECT_TRUE(t->verticesDirty());
    Tick();
    EXPECT_EQ(t->canvasRenderer()->rebuildCount(), builds + 1);
    t->SetText("abc");
    EXPECT_FALSE(t->verticesDirty());
    t->SetText("");
    EXPECT_TRUE(t->verticesDirty());
    EXPECT_EQ(t->text(), "");
}

TEST_F(TextTest, PreferredSizesAreImmediateAndTagsTakeNoWidth) {
    Text* t = MakeText("ab cd");
    EXPECT_EQ(t->preferredWidth(), 10 + 10 + 5 + 10 + 10);
    t->SetText("<color=#ff0000>ab</color> <b>cd</b>");
    EXPECT_EQ(t->preferredWidth(), 45);
    t->SetText("a<size=40>b</size>");
    EXPECT_EQ(t->preferredWidth(), 10 + 20);
    EXPECT_EQ(t->preferredHeight(), 48);  // round(40 x 1.2)
    t->SetText("long line\nab");
    EXPECT_EQ(t->preferredWidth(), 9 * 10 - 5);
    EXPECT_EQ(t->preferredHeight(), 48);
    t->SetSupportRichText(false);
    t->SetText("<b>x</b>");
    EXPECT_EQ(t->preferredWidth(), 80);
    t->SetLineSpacing(1.5f);
    EXPECT_EQ(t->preferredHeight(), 36);
}

// Plain text draws every tag as its characters (ten pixels each at size 20), whatever the case or
// nesting; the next SetText draws markup again.
TEST_F(TextTest, PlainTextDrawsNoTagAsFormattingUntilTheNextSetText) {
    Text* t = MakeText("", {2000, 100});
    for (std::string s : {"<b>x</b>", "<COLOR=#ff0000>ab</COLOR>", "<Size=90>x", "<I>y</i>", "<co<color=#ff0000>lor=#ff0000>z"}) {
        t->SetText(s);
        EXPECT_LT(t->preferredWidth(), 10.0f * static_cast<float>(s.size())) << s << " is drawn with markup";
        t->SetPlainText(s);
        EXPECT_TRUE(t->isPlainText());
        EXPECT_EQ(t->text(), s);
        EXPECT_EQ(t->preferredWidth(), 10.0f * static_cast<float>(s.size())) << s;
        EXPECT_EQ(t->preferredHeight(), 24) << s;
    }
    t->SetText("<b>x</b>");
    EXPECT_FALSE(t->isPlainText());
    EXPECT_EQ(t->preferredWidth(), 10);
}

TEST_F(TextTest, MarkupTagsAreTheOnesTheTextDraws) {
    struct Case {
        const char* body;
        bool tag;
    } cases[] = {{"b", true},         {"/B", true},       {"I", true},          {"COLOR=#ff0000", true}, {"/Color", true},
                 {"Size=90", true},   {"/SIZE", true},    {"size=12345", false}, {"color=", false},      {"u", false},
                 {"b\n", false},      {"color=#ff0000>", false}};
    for (const Case& c : cases) EXPECT_EQ(Text::IsMarkupTag(c.body), c.tag) << c.body;
}

TEST_F(TextTest, LinesBreakAtSpacesInLatinTextAndAnywhereInOtherText) {
    struct Case {
        const char* text;
        float width;
        std::vector<int> starts;
    } cases[] = {
        {"aaaa bbbb cccc", 100, {0, 10}},          // 95 px fit: "aaaa bbbb " then "cccc"
        {"aaaa bbbb cccc", 60, {0, 5, 10}},        // one word per line
        {"aaaaaaaaaaaaa", 60, {0, 6, 12}},         // a word longer than the line is cut
        {"ab\ncd", 200, {0, 3}},                   // line breaks
        {"中文字符测试", 50, {0, 2, 4}},           // two wide characters per line
        {"ab中文", 40, {0, 3}},                    // 10 + 10 + 20, then 20
        {"<b>aaaa</b> bbbb", 60, {0, 12}},         // tags are not width
    };
    for (const Case& c : cases) {
        Text* t = MakeText(c.text, {c.width, 500});
        Tick();
        EXPECT_EQ(LineStarts(t), c.starts) << c.text;
        DestroyImmediate(t->sceneObject());
    }
}

TEST_F(TextTest, GlyphMeshHasAQuadPerCodeUnitIncludingTagsAndBreaks) {
    Text* t = MakeText("<b>ab</b>\nc");
    EXPECT_EQ(t->cachedTextGenerator().characterCount(), 0);  // filled at mesh build
    Tick();
    const TextGenerator& g = t->cachedTextGenerator();
    EXPECT_EQ(g.characterCount(), 11);
    EXPECT_EQ(g.characterCountVisible(), 3);
    EXPECT_EQ(t->canvasRenderer()->vertexCount(), 44);
    std::vector<UIVertex> stream;
    t->canvasRenderer()->GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 66u);
    // Upper-left alignment in a 200 x 100 rectangle around its centre.
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[0].topY, 50);
    EXPECT_EQ(g.lines()[0].height, 24);
    EXPECT_EQ(g.lines()[1].topY, 26);
    EXPECT_EQ(g.characters()[3].cursorPos, Vector2(-100, 50));  // 'a'
    EXPECT_EQ(g.characters()[4].cursorPos, Vector2(-90, 50));   // 'b'
    EXPECT_EQ(g.characters()[4].charWidth, 10);
    const auto& v = t->canvasRenderer()->vertices();
    EXPECT_EQ(v[0].position, v[2].position);  // a tag's quad has no size
    EXPECT_EQ(v[12].position, Vector3(-100, 26, 0));
    EXPECT_EQ(v[14].position, Vector3(-90, 46, 0));
}

TEST_F(TextTest, AlignmentColourTagsAndTruncation) {
    Text* t = MakeText("ab", {100, 30});
    t->SetAlignment(TextAnchor::LowerRight);
    t->SetText("ab\n<color=#00ff00>cd</color>");
    Tick();
    const TextGenerator& g = t->cachedTextGenerator();
    // The second line does not fit in 30 px and is dropped.
    ASSERT_EQ(g.lineCount(), 1);
    EXPECT_EQ(g.lines()[0].topY, -15 + 24);
    EXPECT_EQ(g.characters()[0].cursorPos.x, 50 - 20);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    t->SetAlignment(TextAnchor::MiddleCenter);
    Tick();
    ASSERT_EQ(g.lineCount(), 2);
    EXPECT_EQ(g.lines()[0].topY, 24);
    const auto& v = t->canvasRenderer()->vertices();
    EXPECT_EQ(v[(3 + 15) * 4].color, Color32(0, 255, 0, 255));  // 'c'
    EXPECT_EQ(v[0].color, Color32(255, 255, 255, 255));
}

TEST_F(TextTest, DeeplyNestedTagsCostInProportionAndUnwindInOrder) {
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += i % 2 ? "<size=30>" : "<color=#00ff00>";
        text += "x";
        for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "</size>" : "</color>";
        return text + "y<bogus=1>";
    };
    Text* t = MakeText("");
    const double growth = Testing::WorkGrowth([&](int n) { t->SetText(nested(n)); (void)t->preferredWidth(); }, 3000);
    EXPECT_LT(growth, Testing::kLinearGrowth);
    // Past the depth bound the tags show as text at the innermost size within it (30), and so do the
    // closers paired with them; the tags within it unwind, "y" is at the base size again, and a tag
    // that is not one shows as text. The width is the sum of those characters' advances, in order.
    t->SetText(nested(100000));
    const Font* font = Font::GetDefault();
    float width = 0;
    auto add = [&](const std::string& s, int size) {
        for (char c : s) width += static_cast<float>(font->Advance(static_cast<char32_t>(c), size));
    };
    for (int i = kTagDepth; i < 100000; ++i) add(i % 2 ? "<size=30>" : "<color=#00ff00>", 30);
    add("x", 30);
    for (int i = 100000 - 1; i >= kTagDepth; --i) add(i % 2 ? "</size>" : "</color>", 30);
    add("y<bogus=1>", 20);
    EXPECT_EQ(t->preferredWidth(), width);
    EXPECT_GT(width, 1e6f);
}

// Colours and sizes open 32 deep at most: the deeper openers and the closers that pair with them show
// as text, drawn in the innermost colour and size within the bound; the tags within it unwind in order.
TEST_F(TextTest, TagsBeyondTheDepthBoundShowAsText) {
    std::string text;
    for (int i = 0; i < kTagDepth; ++i) text += i == kTagDepth - 1 ? "<color=#ff0000>" : "<size=24>";
    text += "<color=#00ff00><size=40>x</size></color>";
    for (int i = 0; i < kTagDepth; ++i) text += i == 0 ? "</color>" : "</size>";
    text += "y";
    Text* t = MakeText(text, {4000, 100});
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Tick();
    const TextGenerator& g = t->cachedTextGenerator();
    std::u32string visible;
    std::vector<size_t> at;
    for (size_t i = 0; i < g.codePoints().size(); ++i) {
        if (g.codePoints()[i] == 0) continue;
        visible += g.codePoints()[i];
        at.push_back(i);
    }
    EXPECT_EQ(visible, U"<color=#00ff00><size=40>x</size></color>y");
    const auto& v = t->canvasRenderer()->vertices();
    ASSERT_EQ(v.size(), g.codePoints().size() * 4);
    // The shown tags and "x" take the innermost colour and size within the bound; "y" the base ones.
    for (size_t k = 0; k + 1 < at.size(); ++k) {
        EXPECT_EQ(v[at[k] * 4].color, Color32(255, 0, 0, 255)) << k;
        EXPECT_EQ(v[at[k] * 4 + 1].position.y - v[at[k] * 4].position.y, 24) << k;
    }
    EXPECT_EQ(v[at.back() * 4].color, Color32(255, 255, 255, 255));
    EXPECT_EQ(v[at.back() * 4 + 1].position.y - v[at.back() * 4].position.y, 20);
}

}  // namespace
}  // namespace Engine
