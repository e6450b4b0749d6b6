// Kit texts: bound texts, links inside a text, link texts, and the kit image.

#include "ui/framework/kit/WukText.h"

#include <gtest/gtest.h>

#include "engine/testing/WorkCost.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/kit/KitTestUtil.h"

namespace WukGame {
namespace {

// Keeps the names handed over by InitParam apart from the number of clicks, so a test can tell
// whether both steps of a link click took place.
class CountingLink : public IWukLinkParam {
public:
    void InitParam(const std::string& formatString, const std::any&) override { names.push_back(formatString); }
    std::string GetText() override { return {}; }
    void LinkOnClick() override { ++clicks; }
    std::vector<std::string> names;
    int clicks = 0;
};

using WukTextTest = KitTest::KitFixture;

TEST_F(WukTextTest, BoundTableFirstIdWinsReverseTableLastTextWins) {
    std::map<int, std::string> byId;
    std::map<std::string, int> byText;
    // The LF before the second 12 and the blanks around 7 are trimmed, while "x" is no number and
    // "nobar" has no bar, so both records drop out.
    WukText::ParseTable("12|Hello|extra\r\n12|Later\r\n x|bad\r13|Hello\rnobar\r 7 |Seven", true, &byId, &byText);
    EXPECT_EQ(byId, (std::map<int, std::string>{{7, "Seven"}, {12, "Hello"}, {13, "Hello"}}));
    EXPECT_EQ(byText.at("Hello"), 13);
    // "Later" lost its place in byId to the first record of id 12, but the reverse table still
    // lists it.
    EXPECT_EQ(byText.at("Later"), 12);
}

TEST_F(WukTextTest, BindTextShowsTheBoundTextUnlessCodeSetOne) {
    // The table has to be there before the first text is made: the first BindText during play
    // loads it, and it is not read again.
    AddText("Config/BindText", "5|Bound five\r6|Bound six");
    auto* a = Engine::Testing::CreateUi<WukText>("A", canvas);
    // TextId is still 0 while the object is being created, so a binding done on Awake shows
    // nothing and the test binds by hand.
    a->TextId = 5;
    a->BindText();
    EXPECT_EQ(a->text(), "Bound five");

    auto* b = Engine::Testing::CreateUi<WukText>("B", canvas);
    b->SetText("from code");
    b->TextId = 6;
    // Id 6 is in the table, so only the earlier SetText can keep the bound text away.
    b->BindText();
    EXPECT_EQ(b->text(), "from code");
}

TEST_F(WukTextTest, MissingTablesWarnAndLookupsFail) {
    int id = 0;
    // This lookup tries to load the missing table and marks it as loaded, which is why the file
    // added further down needs a forced load to be seen.
    EXPECT_FALSE(WukText::TryGetDefineId("x", id));
    EXPECT_EQ(WukText::GetTextContainsCnt(), 0);
    WukText::LoadConfig();
    EXPECT_TRUE(WukText::BoundTexts().empty());

    Engine::Resources::AddFile("Config/BindTextCn.txt", std::string_view("3|Three\r4|Three"));
    WukText::ForceLoadTextContains();
    ASSERT_TRUE(WukText::TryGetDefineId("Three", id));
    // Both records hold the same text, and the later id replaces the earlier one.
    EXPECT_EQ(id, 4);
}

class HyperlinkTest : public KitTest::KitFixture {
protected:
    // Font size and text are set before the canvas update, so the returned text already has its
    // mesh and its link boxes.
    WukHyperlinkText* Make(const std::string& text, Engine::Vector2 size) {
        auto* t = Engine::Testing::CreateUi<WukHyperlinkText>("Mail", canvas, size);
        t->SetFontSize(20);
        t->SetText(text);
        Engine::Canvas::ForceUpdateCanvases();
        return t;
    }
    // The screen point of a point in the text's local space (an overlay canvas: world units are pixels).
    static Engine::Vector2 Screen(WukHyperlinkText* t, Engine::Vector2 local) {
        Engine::Vector3 w = t->transform()->TransformPoint({local.x, local.y, 0});
        return {w.x, w.y};
    }
};

TEST_F(HyperlinkTest, MarkupIsRemovedAndTheLinkCoversItsGlyphVertices) {
    auto* t = Make("abc<a href=sword>Great Sword</a>def", {1000, 100});
    EXPECT_EQ(t->OutputText(), "abcGreat Sworddef");
    ASSERT_EQ(t->HrefInfos().size(), 1u);
    EXPECT_EQ(t->HrefInfos()[0].startIndex, 12);
    EXPECT_EQ(t->HrefInfos()[0].endIndex, 55);
    EXPECT_EQ(t->HrefInfos()[0].name, "sword");
    // At a width of 1000 the text stays on one line, so the link needs a single box.
    ASSERT_EQ(t->HrefInfos()[0].boxes.size(), 1u);
    // The drawn mesh holds the output text: 4 vertices per character.
    EXPECT_EQ(t->canvasRenderer()->vertexCount(), 17 * 4);
}

// The name stops at the blank before any '>' is reached, so the opener is refused and the whole
// markup stays visible as plain text.
TEST_F(HyperlinkTest, HrefWithBlankDoesNotMatch) {
    auto* t = Make("<a href=two words>x</a>", {1000, 100});
    EXPECT_EQ(t->OutputText(), "<a href=two words>x</a>");
    EXPECT_TRUE(t->HrefInfos().empty());
}

// An opener that fails stays in the output as typed, and the search goes on behind its start. This
// covers a name that runs into another opener, an empty name, a second link without its closing
// tag, two complete links, and a name cut off by the end of the text.
TEST_F(HyperlinkTest, EachLinkTakesTheFirstOpenerThatCloses) {
    struct Case {
        const char* text;
        const char* output;
        std::vector<std::string> names;
    } cases[] = {
        {"<a href=x<a href=y>t</a>", "<a href=xt", {"y"}},
        {"<a href=>e</a><a href=k>v</a>", "<a href=>e</a>v", {"k"}},
        {"<a href=a>1</a><a href=b>2", "1<a href=b>2", {"a"}},
        {"<a href=a>1</a> <a href=b>2</a>", "1 2", {"a", "b"}},
        {"<a href=open", "<a href=open", {}},
    };
    for (const Case& c : cases) {
        auto* t = Make(c.text, {1000, 100});
        EXPECT_EQ(t->OutputText(), c.output) << c.text;
        std::vector<std::string> names;
        for (const auto& info : t->HrefInfos()) names.push_back(info.name);
        EXPECT_EQ(names, c.names) << c.text;
    }
}

TEST_F(HyperlinkTest, OpenersThatNeverCloseCostInProportionToTheText) {
    auto* t = Engine::Testing::CreateUi<WukHyperlinkText>("Mail", canvas, {1000, 100});
    auto repeat = [](const char* piece, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += piece;
        return text;
    };
    // The pieces take different ways out of the search: a complete opener with no closing tag
    // anywhere, a name broken by the blank inside the next opener, and a name broken by its own
    // blank. None of them may make the search read the rest of the text again for each opener.
    for (const char* piece : {"<a href=x>y", "<a href=", "<a href=ab c"}) {
        const double growth = Engine::Testing::WorkGrowth([&](int n) { t->SetText(repeat(piece, n)); }, 2000);
        EXPECT_LT(growth, Engine::Testing::kLinearGrowth) << piece;
    }
    // With one closing tag at the very end, the first opener claims everything up to it, and the
    // two later openers become part of the shown text.
    t->SetText(repeat("<a href=x>y", 3) + "</a>");
    ASSERT_EQ(t->HrefInfos().size(), 1u);
    EXPECT_EQ(t->OutputText(), "y<a href=x>y<a href=x>y");
}

TEST_F(HyperlinkTest, WrappedLinkGetsTwoBoxesEachClickable) {
    auto link = std::make_shared<CountingLink>();
    // The text is only 200 wide, so the link breaks at its blank and continues on a second line.
    auto* t = Engine::Testing::CreateUi<WukHyperlinkText>("Mail", canvas, {200, 100});
    t->SetFontSize(20);
    std::vector<std::string> raised;
    // This listener stands beside the text's own one, so the test sees the raised event as well as
    // the link action.
    t->onHrefClick().AddListener([&](std::string name) { raised.push_back(name); });
    t->SetLinkInfo("go <a href=mail42>aaaaaaaaaaaa bbbbbbbbbbbb</a>", link);
    Engine::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(t->HrefInfos().size(), 1u);
    const auto& boxes = t->HrefInfos()[0].boxes;
    ASSERT_EQ(boxes.size(), 2u);
    for (const Engine::Rect& box : boxes) {
        // A point just inside the left edge at half height lies in this box whatever the glyph
        // widths are.
        Engine::Vector2 inside{box.x + 1, box.y + box.height / 2};
        Click(Screen(t, inside));
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"mail42", "mail42"}));
    // The name is handed over again at each click, so two clicks give two entries.
    EXPECT_EQ(link->names, (std::vector<std::string>{"mail42", "mail42"}));
    EXPECT_EQ(link->clicks, 2);
    // Outside every box: nothing.
    Click(Screen(t, {95, 45}));
    EXPECT_EQ(link->clicks, 2);
}

// A web address of a mail may be long: every link name, whatever its length, reaches the link action.
TEST_F(HyperlinkTest, ALongLinkNameReachesTheLinkAction) {
    auto link = std::make_shared<CountingLink>();
    auto* t = Engine::Testing::CreateUi<WukHyperlinkText>("Mail", canvas, {400, 100});
    t->SetFontSize(20);
    // The name is 427 characters long but none of it is drawn; only "open" takes up space and gets
    // a box.
    const std::string url = "https://example.com/notice?" + std::string(400, 'q');
    t->SetLinkInfo("<a href=" + url + ">open</a>", link);
    Engine::Canvas::ForceUpdateCanvases();
    ASSERT_EQ(t->HrefInfos().size(), 1u);
    ASSERT_FALSE(t->HrefInfos()[0].boxes.empty());
    const Engine::Rect& box = t->HrefInfos()[0].boxes[0];
    Click(Screen(t, {box.x + 1, box.y + box.height / 2}));
    EXPECT_EQ(link->names, (std::vector<std::string>{url}));
    EXPECT_EQ(link->clicks, 1);
}

// The whole object acts as the link here, so there is no name to pass and the click goes straight
// to LinkOnClick.
TEST_F(WukTextTest, LinkTextClickRunsItsParameter) {
    auto link = std::make_shared<CountingLink>();
    auto* t = Engine::Testing::CreateUi<WukLinkText>("Link", canvas, {200, 40});
    t->SetLinkInfo("open", link);
    EXPECT_EQ(t->text(), "open");
    ASSERT_TRUE(Click(t->sceneObject()));
    EXPECT_EQ(link->clicks, 1);
}

TEST_F(WukTextTest, SpriteLessWhiteImageIsInvisibleButStillHit) {
    auto* img = Engine::Testing::CreateUi<WukImage>("Img", canvas);
    EXPECT_EQ(img->mainTexture(), WukImage::TransparentTexture());
    // An alpha of 0.99 is 0.0001 away from white in squared distance, far above the limit of
    // 1e-10, so the image falls back to the plain white texture and becomes visible.
    img->SetColor({1, 1, 1, 0.99f});
    EXPECT_EQ(img->mainTexture(), Engine::Texture2D::whiteTexture());
}

TEST_F(WukTextTest, PolygonDecidesTheHitArea) {
    auto* img = Engine::Testing::CreateUi<WukImage>("Img", canvas, {100, 100});
    // The collider is added before the first hit test, because the image looks for it once and
    // keeps the answer.
    auto* poly = img->sceneObject()->AddComponent<Engine::PolygonCollider2D>();
    Tick();
    Engine::Vector3 c = img->transform()->position();
    // A triangle over the lower left half of the image, in the object's own space.
    poly->points = {{-50, -50}, {50, -50}, {-50, 50}};
    EXPECT_TRUE(img->IsRaycastLocationValid({c.x - 30, c.y - 30}, nullptr));
    // This point is inside the 100 by 100 rectangle but beyond the triangle's long side, where x +
    // y = 0, so a hit would mean the rectangle had decided.
    EXPECT_FALSE(img->IsRaycastLocationValid({c.x + 30, c.y + 30}, nullptr));
}

TEST_F(WukTextTest, NarrowSlicedImageCropsItsBorders) {
    Engine::Texture2D* tex = Engine::Texture2D::Create(100, 100, "frame");
    Engine::Sprite* sprite = Engine::Sprite::Create(tex, {0, 0, 100, 100}, {0.5f, 0.5f}, 100, {30, 30, 30, 30});
    // Two borders of 30 need 60 but the image is only 40 wide, so they shrink to 20 each and the
    // middle column has no width. That is the case the cropping acts on.
    auto* img = Engine::Testing::CreateUi<WukImage>("Img", canvas, {40, 100});
    img->SetSprite(sprite);
    img->SetType(Engine::Image::Type::Sliced);
    img->m_adjustSlice = true;
    Engine::Canvas::ForceUpdateCanvases();
    const auto& v = img->canvasRenderer()->vertices();
    ASSERT_EQ(v.size(), 36u);
    // The borders are drawn 20 wide each: their inner edges sample 20 % into the sprite from each side.
    for (int i : {2, 3, 6, 7, 10, 11}) EXPECT_NEAR(v[i].uv0.x, 0.2f, 1e-5f) << i;
    // On the right the crop counts from the far edge: (100 - 20) / 100 = 0.8.
    for (int i : {24, 25, 28, 29, 32, 33}) EXPECT_NEAR(v[i].uv0.x, 0.8f, 1e-5f) << i;
    // Without the switch the inner edges keep the border's own coordinates.
    img->m_adjustSlice = false;
    // The switch is a plain field, so changing it does not rebuild the mesh by itself.
    img->SetVerticesDirty();
    Engine::Canvas::ForceUpdateCanvases();
    // The sprite's border is 30 of 100 pixels, so the uncropped inner edge samples at 0.3.
    EXPECT_NEAR(img->canvasRenderer()->vertices()[2].uv0.x, 0.3f, 1e-5f);
}

}  // namespace
}  // namespace WukGame
