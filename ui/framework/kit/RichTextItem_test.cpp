// Rich text: parsing, rows, wrapping, links and emoji.

#include "ui/framework/kit/RichTextItem.h"

#include <gtest/gtest.h>

#include "ui/framework/kit/KitTestUtil.h"

namespace WukGame {
namespace {

using Engine::Vector2;

// Keeps the requested sprite names in call order and ignores the image and the flag, so a test can
// check which icons and emoji frames were shown and in what sequence.
class RecordingSpriteTool : public ISpriteTool {
public:
    void SetSprite(Engine::Image*, const std::string& name, bool) override { names.push_back(name); }
    std::vector<std::string> names;
};

class TestLink : public IWukLinkParam {
public:
    // The pointer form of any_cast gives null when exData holds another type, so ex then stays
    // empty instead of an exception being thrown.
    void InitParam(const std::string& formatString, const std::any& exData) override {
        token = formatString;
        if (auto* s = std::any_cast<std::string>(&exData)) ex = *s;
    }
    std::string GetText() override { return text; }
    void LinkOnClick() override { ++*clicks; }
    std::string token, ex, text = "<color=00ff00>Sword</color>";
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
};

class TestCreator : public IWukLinkParamCreator {
public:
    // Each param gets the creator's own counter, so a click on any link it made adds to the same
    // number. The params stay in made so that a test can look at them after layout.
    std::shared_ptr<IWukLinkParam> CreateParam() override {
        auto p = std::make_shared<TestLink>();
        p->text = text;
        p->clicks = clicks;
        made.push_back(p);
        return p;
    }
    std::string text = "<color=00ff00>Sword</color>";
    std::shared_ptr<int> clicks = std::make_shared<int>(0);
    std::vector<std::shared_ptr<TestLink>> made;
};

class RichTextTest : public KitTest::KitFixture {
protected:
    // Font size 20 makes a letter 10 wide and a space 5 wide, and the widths expected in these
    // tests rest on that. The icon prefix and the sprite tool are set through static calls, so
    // they apply to RichTextCfgHelper as a whole and not to this item alone.
    void SetUp() override {
        KitFixture::SetUp();
        item = Engine::Testing::CreateUi<RichTextItem>("Rich", canvas, {0, 0});
        item->m_fontSize = 20;
        item->m_iconSize = 20;
        RichTextCfgHelper::SetIconPrefix("[icon_");
        RichTextCfgHelper::SetSpriteTool(&sprites);
    }
    std::vector<std::string> LabelTexts() const {
        std::vector<std::string> out;
        for (auto& l : item->Labels()) out.push_back(l->text());
        return out;
    }
    RichTextItem* item = nullptr;
    RecordingSpriteTool sprites;
};

struct ParseCase {
    const char* content;
    std::vector<std::tuple<TextFormatType, std::string, std::string>> segments;  // type, formatString, text
};

TEST_F(RichTextTest, ParsesMarkupIntoSegments) {
    // Registered before parsing because the table expects [smile] to come back as a Face segment.
    RichTextCfgHelper::AddExpressData("[smile]", "atlas", "smile_1", 1);
    using T = TextFormatType;
    // A bracket token with six fields is a link, while the one with five stays plain text. Link
    // and face segments keep the whole token in formatString, but an icon keeps only the name
    // between the prefix and the closing bracket. A tab is widened to four spaces.
    const ParseCase cases[] = {
        {"a<color=ff0000>b</color>c", {{T::None, "", "a"}, {T::Color, "ff0000", "b"}, {T::None, "", "c"}}},
        {"[7|Sword|1|2|3|4]", {{T::Link, "[7|Sword|1|2|3|4]", ""}}},
        {"[7|Sword|1|2|3]", {{T::None, "", "[7|Sword|1|2|3]"}}},
        {"x[icon_gold]y", {{T::None, "", "x"}, {T::Icon, "gold", ""}, {T::None, "", "y"}}},
        {"hi[smile]", {{T::None, "", "hi"}, {T::Face, "[smile]", ""}}},
        // Unmatched closing tags pop nothing; unmatched openers stay text.
        {"a</color>b", {{T::None, "", "a"}, {T::None, "", "b"}}},
        {"<color=red x[ y", {{T::None, "", "<color=red x[ y"}}},
        {"a\tb", {{T::None, "", "a    b"}}},
        // A colour segment keeps its colour across an icon; an empty colour segment stays.
        {"<color=f00>[icon_a]</color>", {{T::Color, "f00", ""}, {T::Icon, "a", ""}, {T::Color, "f00", ""}}},
    };
    for (const ParseCase& c : cases) {
        auto segs = RichTextItem::ParseText(c.content, {});
        // The loop below indexes both lists by segs.size(), so a difference in length has to end
        // the test here.
        ASSERT_EQ(segs.size(), c.segments.size()) << c.content;
        for (size_t i = 0; i < segs.size(); ++i) {
            EXPECT_EQ(segs[i].type, std::get<0>(c.segments[i])) << c.content << " #" << i;
            EXPECT_EQ(segs[i].formatString, std::get<1>(c.segments[i])) << c.content << " #" << i;
            EXPECT_EQ(segs[i].text, std::get<2>(c.segments[i])) << c.content << " #" << i;
        }
    }
}

TEST_F(RichTextTest, SizeValueLivesOnlyInTheSegmentItsColourTagOpened) {
    // The icon splits the coloured run in two. The size tag is attached to the first colour
    // segment, and the segment opened after the icon inherits the colour alone.
    auto segs = RichTextItem::ParseText("<color=#fff><size=30>x[icon_sw]y</color>", {});
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[0].SizeValue(), "30");
    EXPECT_EQ(segs[0].text, "x");
    EXPECT_EQ(segs[1].type, TextFormatType::Icon);
    EXPECT_EQ(segs[1].formatString, "sw");
    EXPECT_EQ(segs[2].type, TextFormatType::Color);
    EXPECT_EQ(segs[2].formatString, "#fff");
    EXPECT_EQ(segs[2].text, "y");
    EXPECT_FALSE(segs[2].parmValue.has_value());

    item->UpdateLabel("<color=#fff><size=30>x[icon_sw]y</color>");
    // The size tag is rebuilt inside the colour tag for the first label only; the icon goes to the
    // sprite tool and adds no label.
    EXPECT_EQ(LabelTexts(), (std::vector<std::string>{"<color=#fff><size=30>x</size></color>", "<color=#fff>y</color>"}));
    EXPECT_EQ(sprites.names, std::vector<std::string>{"sw"});
}

TEST_F(RichTextTest, ColouredRunSharesOneRowAndSumsWidths) {
    // Three segments give three labels, yet without a line feed or a wrap they stay in one row
    // whose width is 10 + 10 + 10.
    item->UpdateLabel("a<color=#ff0000>b</color>c");
    ASSERT_EQ(item->Labels().size(), 3u);
    ASSERT_EQ(item->ContentRowNum(), 1);
    int sum = 0;
    for (auto& l : item->Labels()) sum += static_cast<int>(l->preferredWidth());
    EXPECT_EQ(sum, 30);  // three characters of 10 at size 20
    EXPECT_FLOAT_EQ(item->Width(), 30);
    EXPECT_FLOAT_EQ(item->Height(), 20);
    // Left-to-right placement in the row.
    EXPECT_FLOAT_EQ(item->Labels()[1]->rectTransform()->anchoredPosition().x, 10 + 0);
}

TEST_F(RichTextTest, LeadingLineFeedGivesAnEmptyRowOfTextHeight) {
    item->m_textSpaceY = 4;
    // The line feed closes a row that holds nothing, so its width is 0. Its height is still the
    // font size plus the text spacing, 20 + 4 = 24, and the two rows add up to 48.
    item->UpdateLabel("\nab");
    ASSERT_EQ(item->Rows().size(), 2u);
    EXPECT_EQ(item->Rows()[0].rowHeight, 24);
    EXPECT_EQ(item->Rows()[0].rowWidth, 0);
    EXPECT_FLOAT_EQ(item->Height(), 48);
}

TEST_F(RichTextTest, LineWidthIsRaisedToTheLargerOfFontAndIconSize) {
    // A width of 5 could not hold even one character or icon, so it is raised to the larger of 22
    // and 20.
    RTIParam a("x", TextPivotType::Left, 22, 20);
    a.OneLineWidth = 5;
    a.CheckValidWidth();
    EXPECT_EQ(a.OneLineWidth, 22);
    RTIParam b("x", TextPivotType::Left, 22, 24);  // the default icon size is 24
    b.OneLineWidth = 5;
    b.CheckValidWidth();
    EXPECT_EQ(b.OneLineWidth, 24);
    // A width left at 0 is not raised to a font or icon size.
    RTIParam c("x");
    c.CheckValidWidth();
    EXPECT_EQ(c.OneLineWidth, 0);
}

TEST_F(RichTextTest, SecondRowSitsHalfOfBothRowHeightsBelow) {
    item->m_fontSize = 30;
    item->m_iconSize = 50;
    item->UpdateLabel("a\n[icon_x]");
    ASSERT_EQ(item->Rows().size(), 2u);
    EXPECT_EQ(item->Rows()[0].rowHeight, 30);
    EXPECT_EQ(item->Rows()[1].rowHeight, 50);
    Engine::RectTransform* icon = item->Icons()[0]->rectTransform();
    // The distance between the row centres is half of each height, 30 / 2 + 50 / 2 = 40, and y
    // runs downward as negative. The total height is the plain sum, 30 + 50.
    EXPECT_FLOAT_EQ(icon->anchoredPosition().y, -40);
    EXPECT_FLOAT_EQ(item->Height(), 80);
}

// The full text is 75 wide against a limit of 60. For CN the row takes "aaa bb" at 55, as one more
// letter would make 65. For US the word stays whole and moves down together with the space before
// it, giving 30 and 45.
TEST_F(RichTextTest, WrapsBetweenCharactersOrBeforeTheWordInAreaUS) {
    struct Case {
        LocalAreaType area;
        std::vector<std::string> labels;
    } cases[] = {
        {LocalAreaType::CN, {"aaa bb", "bb"}},
        {LocalAreaType::US, {"aaa", " bbbb"}},
    };
    for (const Case& c : cases) {
        // The area is global state that affects the wrapping, so it has to be set before
        // UpdateLabel lays the text out.
        BaseConfigInfo::LocalAreaType = c.area;
        item->m_oneLineWidth = 60;  // letters 10, the space 5
        item->UpdateLabel("aaa bbbb");
        EXPECT_EQ(LabelTexts(), c.labels) << static_cast<int>(c.area);
        EXPECT_EQ(item->ContentRowNum(), 2);
    }
}

TEST_F(RichTextTest, CenterPivotOffsetsShorterRows) {
    item->m_textPivotType = TextPivotType::Center;
    // Both rows are 20 high, so the second sits 20 / 2 + 20 / 2 = 20 below the first.
    item->UpdateLabel("aaaa\nbb");
    ASSERT_EQ(item->Labels().size(), 2u);
    EXPECT_FLOAT_EQ(item->Labels()[1]->rectTransform()->anchoredPosition().x, 10);  // (40 - 20) / 2
    EXPECT_FLOAT_EQ(item->Labels()[1]->rectTransform()->anchoredPosition().y, -20);
}

TEST_F(RichTextTest, LinkTokenBecomesClickableLinkPiecesThatWrap) {
    auto creator = std::make_shared<TestCreator>();
    RichTextCfgHelper::SetCreateLinkParamFunc(creator);
    // The extra data is set before UpdateLabel because the link param receives it in InitParam
    // while the label is being built.
    item->UpdateExData(std::string("chat-7"));
    item->m_oneLineWidth = 40;
    item->UpdateLabel("[7|Sword|1|2|3|4]");
    ASSERT_EQ(item->Links().size(), 2u);  // "Sword" is 50 wide: "Swor" then "d"
    // The split counts only the visible letters, four of 10 in a width of 40. Each piece is then
    // wrapped in its own colour tags, so that the markup stays complete on both rows.
    EXPECT_EQ(item->Links()[0]->text(), "<color=00ff00>Swor</color>");
    EXPECT_EQ(item->Links()[1]->text(), "<color=00ff00>d</color>");
    EXPECT_FLOAT_EQ(item->Links()[0]->rectTransform()->sizeDelta().x, 40);
    ASSERT_FALSE(creator->made.empty());
    EXPECT_EQ(creator->made.back()->token, "[7|Sword|1|2|3|4]");
    EXPECT_EQ(creator->made.back()->ex, "chat-7");

    Engine::PointerEventData data;
    // The click goes to the second piece, which shows that the wrapped remainder responds as well
    // as the start of the link.
    item->Links()[1]->OnPointerClick(data);
    EXPECT_EQ(*creator->clicks, 1);

    // Without a creator the same token yields no link pieces.
    RichTextCfgHelper::SetCreateLinkParamFunc(nullptr);
    item->UpdateLabel("[7|Sword|1|2|3|4]");
    EXPECT_TRUE(item->Links().empty());
}

TEST_F(RichTextTest, EmojiRunDataFollowsTheContentAndAnimates) {
    // The frames are added in reverse, so the test shows that they play by the number in the last
    // argument and not by the order of registration.
    RichTextCfgHelper::AddExpressData("[e]", "at", "e_2", 2);
    RichTextCfgHelper::AddExpressData("[e]", "at", "e_1", 1);
    item->UpdateLabel("[e][e]");
    EXPECT_EQ(item->ExpRunData().size(), 2u);
    // Going from two emoji to one must also shrink the run data, or an entry would remain for an
    // icon that is gone.
    item->UpdateLabel("[e]");
    ASSERT_EQ(item->ExpRunData().size(), 1u);
    EXPECT_EQ(item->Icons().size(), 1u);
    // Layout has already recorded frames, so the list is cleared to leave only the animation
    // steps.
    sprites.names.clear();
    item->SetEmojiSpeed(0.1f);
    // Seven ticks of 0.07 s make 0.49 s, enough for four steps of 0.1 s.
    for (int i = 0; i < 7; ++i) Tick(0.07f);
    // The first frame was shown at layout; then one step per frame that finds 0.1 s gathered.
    EXPECT_EQ(sprites.names, (std::vector<std::string>{"e_2", "e_1", "e_2", "e_1"}));
}

TEST_F(RichTextTest, ChildObjectsAreReusedAcrossLayouts) {
    item->UpdateLabel("a\nb\nc");
    // The object's address is kept so that the second layout can be shown to use the same object
    // and not a new one of equal content.
    Engine::SceneObject* first = item->Labels()[0]->sceneObject();
    item->UpdateLabel("z");
    ASSERT_EQ(item->Labels().size(), 1u);
    EXPECT_EQ(item->Labels()[0]->sceneObject(), first);
    // The child count is read after a frame has run, when only the reused label's object is left
    // under the item.
    Tick();
    EXPECT_EQ(item->sceneObject()->transform()->childCount(), 1);
}

TEST_F(RichTextTest, LongContentIsCutBeforeLayout) {
    std::string longText(RichTextItem::kMaxContentLength + 500, 'a');
    item->UpdateLabel(longText);
    EXPECT_EQ(item->Param().Content.size(), RichTextItem::kMaxContentLength);
    // The width matches the cut length, so the layout worked from the shortened content and not
    // from the 500 extra letters.
    EXPECT_FLOAT_EQ(item->Width(), 10.0f * RichTextItem::kMaxContentLength);
    // Never inside a character: a two-byte character at the boundary goes whole.
    std::string wide(RichTextItem::kMaxContentLength - 1, 'a');
    // The first two-byte character begins on the last allowed byte and is kept whole, which makes
    // the size one over the limit. The second begins past the limit and is dropped.
    wide += "\xC3\xA9\xC3\xA9";
    item->UpdateLabel(wide);
    EXPECT_EQ(item->Param().Content.size(), RichTextItem::kMaxContentLength + 1);
}

}  // namespace
}  // namespace WukGame
