/*
 * Tests the popup frame and the attribute row on a window built in code instead of a loaded asset.
 * The fixture registers a template whose object paths carry the names the widgets look up, starts
 * the UI system, replaces the text and attribute lookups, then shows the window. Each test creates
 * its widget on a subtree of that window, Frame or Row, and checks positions, texts, visibility
 * and clicks.
 */
#include "engine/testing/TemplateBuilder.h"
#include "ui/common/AttrHelper.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/GetRewardUI.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {

class WidgetHostWin : public UIWindow {};

namespace {

class CommonWidgetsTest : public UiTest::UiFrameworkFixture {
protected:
    // The base set-up comes first, and the template must be in the resources before ShowWindow
    // asks for the window.
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Engine::Testing::TemplateBuilder b("WidgetHostWin");
        b.Component("", "Canvas", {{"overrideSorting", true}});
        b.Object("Frame/m_dimgBg/m_rectTitle/m_textTitle").Component("Frame/m_dimgBg/m_rectTitle/m_textTitle", "Text");
        b.Set("Frame/m_dimgBg/m_rectTitle", "rect", {{"sizeDelta", {10, 10}}});
        // The popup test expects this button to be off until a rule action is bound.
        b.Object("Frame/m_dimgBg/m_rectTitle/m_btnRule", false)
            .Component("Frame/m_dimgBg/m_rectTitle/m_btnRule", "Image")
            .Component("Frame/m_dimgBg/m_rectTitle/m_btnRule", "Button");
        b.Object("Frame/m_dimgBg/m_btnClose").Set("Frame/m_dimgBg/m_btnClose", "rect", {{"sizeDelta", {10, 10}}});
        b.Component("Frame/m_dimgBg/m_btnClose", "Image").Component("Frame/m_dimgBg/m_btnClose", "Button");
        b.Object("Row/goIcon/m_imgAttrIcon").Component("Row/goIcon/m_imgAttrIcon", "Image");
        b.Object("Row/m_textAttrName").Component("Row/m_textAttrName", "Text");
        b.Object("Row/m_textAttrVal").Component("Row/m_textAttrVal", "Text");
        b.AddToResources("UI/WidgetHostWin");
        StartUISys();
        CommonUiHooks::text = [](int32_t id) { return "T" + std::to_string(id); };
        // Only attribute 1 has a row, so any other type exercises the path without a config. The
        // pointer leads to the member, which is why atk can be filled after the hook is set.
        CommonUiHooks::attrConfig = [this](int32_t t) -> const ResDef::AttrDataConfig* {
            return t == 1 ? &atk : nullptr;
        };
        atk.AttrID = 1;
        atk.AttrName = "Attack";
        host = Mgr().ShowWindow<WidgetHostWin>(false);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use host
        // without a check.
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // The attribute hook captures this fixture, so it must be gone before the fixture is.
        CommonUiHooks::ResetAll();
        UiFrameworkFixture::TearDown();
    }
    // Reads the object's own flag and ignores its parents, so a hidden parent does not change the
    // answer.
    static bool On(Engine::Component* c) { return c->sceneObject()->activeSelf(); }
    ResDef::AttrDataConfig atk;
    WidgetHostWin* host = nullptr;
};

TEST_F(CommonWidgetsTest, PopupFrameSizesAndButtons) {
    auto* frame = host->CreateWidget<CommonPopUpWindowBG>("Frame");
    ASSERT_NE(frame, nullptr);
    // Both offsets are zero until Init applies a size.
    EXPECT_EQ(frame->m_titlePos.y, 0);
    EXPECT_EQ(frame->m_closeBtnPos.x, 0);
    frame->Init(20010082, nullptr, CommonPopWindowType::Big, true);
    EXPECT_EQ(frame->m_titlePos.y, -48);
    EXPECT_EQ(frame->m_closeBtnPos.x, -54);
    EXPECT_EQ(frame->m_closeBtnPos.y, -45);
    EXPECT_EQ(frame->m_textTitle->text(), "T20010082");
    EXPECT_FALSE(On(frame->m_btnClose));  // no close action
    EXPECT_EQ(frame->m_rectTitle->anchoredPosition().y, -48);
    EXPECT_EQ(frame->m_btnCloseRT->anchoredPosition().x, -54);
    EXPECT_EQ(frame->m_btnCloseRT->anchoredPosition().y, -45);
    frame->UpdatePopWindowType(static_cast<CommonPopWindowType>(7));  // any other size is small
    EXPECT_EQ(frame->m_rectTitle->anchoredPosition().y, -38);
    EXPECT_EQ(frame->m_btnCloseRT->anchoredPosition().x, -47);

    int closes = 0, rules = 0;
    // The title is given as a string here and as a text id above, which covers both forms of Init.
    // Calling Init again on the same frame must also bring back the close button that the null
    // action had hidden.
    frame->Init("Shop", [&closes] { ++closes; }, CommonPopWindowType::Middle, false);
    EXPECT_TRUE(On(frame->m_btnClose));
    EXPECT_EQ(frame->m_rectTitle->anchoredPosition().y, -43);
    frame->m_btnClose->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(On(frame->m_btnRule));
    frame->BindRuleClickAction([&rules] { ++rules; });
    EXPECT_TRUE(On(frame->m_btnRule));
    frame->m_btnRule->onClick.Invoke();
    EXPECT_EQ(rules, 1);
}

TEST_F(CommonWidgetsTest, AttributeRow) {
    auto* row = host->CreateWidget<CommonAttrItem>("Row");
    ASSERT_NE(row, nullptr);
    ResDef::ResAttrImpactData record;
    record.DataType = 1;
    record.AddType = 1;
    // The fraction shows that the value is cut, not rounded: 350.9 is expected as +350, where
    // rounding would give +351.
    record.Value = 350.9f;
    row->UpdateItem(&record);
    EXPECT_EQ(row->m_textAttrName->text(), "Attack");
    EXPECT_EQ(row->m_textAttrVal->text(), "+350");
    record.DataType = 44;  // no config: the row hides
    row->UpdateItem(&record);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    // The temporary returned by GetAttrDisplayInfo lives until the end of this statement, which
    // covers the UpdateItem call. The row was just hidden, so this also checks that a known
    // attribute shows it again.
    row->UpdateItem(AttrHelper::GetAttrDisplayInfo(1, 12, 1, false).get());
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->m_textAttrVal->text(), "+12");
}

}  // namespace
}  // namespace KyvGame
