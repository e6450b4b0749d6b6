/*
 * Runs the question dialog and its parameter record against a template built in code. Ask stands
 * in for the controller: it consults the skip store first, then opens the window and fills it.
 * Button actions append their index to ran, so the sequence tells which button ran and how often,
 * whether by click or by replay. The preload test works from the records captured in shown and
 * calls their actions by hand instead of pressing a button. Window state is checked after a frame
 * has run.
 */
#include "ui/common/ButtonTipTitleConfirmUI.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/testing/TemplateBuilder.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/KitTypes.h"
#include "ui/framework/kit/RichTextItem.h"

namespace KyvGame {
namespace {

using Param = ButtonTipTitleConfirmUIParam;

// GoogleTest builds a new fixture object for each test, so shown and ran start empty. The managers
// reached through Instance() and the CommonUiHooks functions are shared by the tests, which is why
// TearDown has to reset them.
class ConfirmDialogTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        WukGame::RegisterKitTypes();
        // Text ids stay visible in the labels: id 20010002 reads "T20010002", so a test can check
        // which text was chosen without a language table.
        CommonUiHooks::text = [](int32_t id) { return "T" + std::to_string(id); };
        AddDialogTemplate();
        StartUISys();
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(), this, &ConfirmDialogTest::OnShow);
    }
    void TearDown() override {
        // The listener is registered with this fixture's address, so it has to go before the
        // fixture object does.
        GameEvent::RemoveListener(ICommUI_Event::ShowTipTitleConfirmUI(), this, &ConfirmDialogTest::OnShow);
        ButtonConfirmUIMgr::Instance().DeInit();
        UIPreloadFailConfirmMgr::Instance().Reset();
        CommonUiHooks::ResetAll();
        UiFrameworkFixture::TearDown();
    }
    void OnShow(const std::shared_ptr<Param>& p) { shown.push_back(p); }

    static void AddDialogTemplate() {
        Engine::Testing::TemplateBuilder b("ButtonTipTitleConfirmUI");
        b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}).Set("", "layer", "UI");
        b.Component("", "Canvas", {{"overrideSorting", true}}).Component("", "GraphicRaycaster");
        b.Object("bkg/titleBkg/m_textTitle").Component("bkg/titleBkg/m_textTitle", "Text");
        b.Object("bkg/m_btnClose").Component("bkg/m_btnClose", "Image").Component("bkg/m_btnClose", "Button");
        b.Object("bkg/m_vlayTxtContent").Component("bkg/m_vlayTxtContent", "VerticalLayoutGroup");
        // The font size of 40 differs from the dialog's 26, so the body test can tell which of the
        // two wins. The icon size of 30 and line width of 500 are the values expected when the
        // record sets neither.
        b.Object("bkg/m_vlayTxtContent/m_richTextContent")
            .Component("bkg/m_vlayTxtContent/m_richTextContent", "WukGame.RichTextItem",
                       {{"m_fontSize", 40},
                        {"m_iconSize", 30},
                        {"m_textPivotType", 1},
                        {"m_oneLineWidth", 500},
                        {"m_textSpaceY", 6},
                        {"m_outlineEffect", true},
                        {"m_fontColor", "#008000FF"}});
        b.Object("bkg/m_vlayTxtContent/m_goSkipNode/Text_SkipTip/SelectSkip")
            .Component("bkg/m_vlayTxtContent/m_goSkipNode/Text_SkipTip", "Text")
            .Component("bkg/m_vlayTxtContent/m_goSkipNode/Text_SkipTip/SelectSkip", "Toggle");
        for (int i = 0; i < 3; ++i) {
            std::string btn = "bkg/BtnGrid/Btn" + std::to_string(i);
            b.Object(btn).Component(btn, "Image").Component(btn, "Button");
            b.Object(btn + "/Text_ValName").Component(btn + "/Text_ValName", "Text");
            b.Object(btn + "/ContainerCost/Text_ValTip").Component(btn + "/ContainerCost/Text_ValTip", "Text");
            b.Object(btn + "/ContainerCost/Image_ValCostIcon")
                .Component(btn + "/ContainerCost/Image_ValCostIcon", "Image");
        }
        b.Object("m_tfCurrency");
        b.AddToResources("UI/ButtonTipTitleConfirmUI");
    }

    // What the confirm controller does on the show event.
    ButtonTipTitleConfirmUI* Ask(std::shared_ptr<Param> p) {
        // For a recorded key CheckSkip runs the stored button's action itself and returns true. A
        // null result from Ask therefore means the question was answered without a window.
        if (ButtonConfirmUIMgr::Instance().CheckSkip(*p)) return nullptr;
        ButtonTipTitleConfirmUI* w = Mgr().ShowWindow<ButtonTipTitleConfirmUI>(false);
        if (w) w->Init(std::move(p));
        return w;
    }
    bool Open() { return Mgr().GetWindow<ButtonTipTitleConfirmUI>() != nullptr; }
    static bool Active(Engine::Component* c) { return c && c->sceneObject()->activeSelf(); }
    std::shared_ptr<Param> ShowOnce(const std::string& tag, int buttons) {
        auto p = std::make_shared<Param>();
        p->m_btnNum = buttons;
        p->m_showOnceTag = tag;
        // All three slots are filled directly, whatever the button count, because SetClickAction
        // refuses index 2 while the count is 2. A replay of a wrong button then shows up as a
        // wrong number in ran.
        for (int i = 0; i < 3; ++i) p->m_arrBtnAction[static_cast<size_t>(i)] = [this, i] { ran.push_back(i); };
        return p;
    }

    std::vector<std::shared_ptr<Param>> shown;
    std::vector<int> ran;
};

TEST_F(ConfirmDialogTest, DefaultRecordShowsCancelAndConfirm) {
    ButtonTipTitleConfirmUI* w = Ask(std::make_shared<Param>());
    ASSERT_NE(w, nullptr);
    const auto& b = w->Buttons();
    EXPECT_TRUE(Active(b[0].button));
    EXPECT_TRUE(Active(b[1].button));
    EXPECT_FALSE(Active(b[2].button));
    EXPECT_EQ(b[0].label->text(), "T20010002");
    EXPECT_EQ(b[1].label->text(), "T20010001");
    EXPECT_FALSE(Active(b[0].tip));
    EXPECT_FALSE(Active(b[0].costIcon));
    EXPECT_EQ(w->m_textTitle->text(), "T20010029");
    EXPECT_TRUE(Active(w->m_btnClose));
    EXPECT_FALSE(w->m_goSkipNode->activeSelf());
    EXPECT_EQ(w->m_vlayTxtContent->padding().top, 30);
    EXPECT_EQ(w->m_vlayTxtContent->padding().bottom, 36);

    // The record built from a body and a title has one button, and slot 0 reads confirm
    // (20010001). In the default record slot 0 is cancel and confirm sits in slot 1.
    Param single("body", "Title");
    EXPECT_EQ(single.m_btnNum, 1);
    EXPECT_EQ(single.m_arrBtnName[0], "T20010001");
}

// Only the count, a tip and a tag are set here. The unnamed third button falls back to the cancel
// text, the tip node appears because slot 2 has a tip, and the skip row appears because a tag is
// present.
TEST_F(ConfirmDialogTest, ThirdButtonWithoutLabelReadsCancel) {
    auto p = std::make_shared<Param>();
    p->m_btnNum = 3;
    p->m_arrBtnTip[2] = "100";
    p->m_showOnceTag = "k";
    ButtonTipTitleConfirmUI* w = Ask(p);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Active(w->Buttons()[2].button));
    EXPECT_EQ(w->Buttons()[2].label->text(), "T20010002");
    EXPECT_TRUE(Active(w->Buttons()[2].tip));
    EXPECT_TRUE(w->m_goSkipNode->activeSelf());
    EXPECT_EQ(w->m_skipLabel->text(), "T20010063");
}

TEST_F(ConfirmDialogTest, ShowOnceReplaysThePressedButton) {
    // Answered with the middle one of three buttons: later questions replay button 1, not the last.
    ButtonTipTitleConfirmUI* w = Ask(ShowOnce("spend", 3));
    ASSERT_NE(w, nullptr);
    w->Buttons()[1].button->onClick.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Frame();
    EXPECT_FALSE(Open());
    // The second question opens nothing, yet ran grows from {1} to {1, 1}: the replay used the
    // recorded index 1. Falling back to the last button would have appended 2.
    EXPECT_EQ(Ask(ShowOnce("spend", 3)), nullptr);
    EXPECT_EQ(ran, (std::vector<int>{1, 1}));

    // The first button does not record the key.
    ran.clear();
    w = Ask(ShowOnce("other", 2));
    w->ClickButton(0);
    Frame();
    EXPECT_FALSE(ButtonConfirmUIMgr::Instance().IsSkipped("other"));
    // Toggle off: nothing recorded.
    w = Ask(ShowOnce("other", 2));
    // The toggle starts on, since "spend" was recorded above without touching it. It has to be
    // switched off before the click, because the click is what records the key.
    w->m_skipToggle->SetIsOnWithoutNotify(false);
    w->ClickButton(1);
    Frame();
    EXPECT_FALSE(ButtonConfirmUIMgr::Instance().IsSkipped("other"));
    ButtonConfirmUIMgr::Instance().RemoveSkip("spend");
    EXPECT_NE(Ask(ShowOnce("spend", 3)), nullptr);
}

// Closing gives no button index, so the later replay takes the last button: with two buttons that
// is index 1. The closing itself runs no button action, which is why ran holds a single 1 after
// the second Ask.
TEST_F(ConfirmDialogTest, CloseWithSkipOnCloseRecordsTheKeyForTheLastButton) {
    auto p = ShowOnce("battle", 2);
    p->m_checkIsSkipOnClose = true;
    int extra = 0;
    p->m_closeExtraAction = [&extra] { ++extra; };
    ButtonTipTitleConfirmUI* w = Ask(p);
    ASSERT_NE(w, nullptr);
    w->m_btnClose->onClick.Invoke();
    // Two frames pass before the count is read, so a second call of the extra action during
    // destruction would show as 2.
    Frames(2);
    EXPECT_EQ(extra, 1);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Ask(ShowOnce("battle", 2)), nullptr);
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

// Record-on-close: the dialog's close runs its destroy record first; the pressed button still wins.
TEST_F(ConfirmDialogTest, SkipOnCloseStillReplaysThePressedButton) {
    auto p = ShowOnce("spend3", 3);
    p->m_checkIsSkipOnClose = true;
    ButtonTipTitleConfirmUI* w = Ask(p);
    ASSERT_NE(w, nullptr);
    w->Buttons()[1].button->onClick.Invoke();
    Frame();
    EXPECT_FALSE(Open());
    auto again = ShowOnce("spend3", 3);
    again->m_checkIsSkipOnClose = true;
    EXPECT_EQ(Ask(again), nullptr);
    // The first 1 is the click and the second is the replay. If the record made on closing had
    // replaced the pressed index, the last of three buttons would run and the result would be {1,
    // 2}.
    EXPECT_EQ(ran, (std::vector<int>{1, 1}));
}

// The dialog's body settings outrank the template's: font size 26, the record's alignment, line
// width and icon size; colour, row spacing and effects stay the widget's.
TEST_F(ConfirmDialogTest, TheBodyUsesTheDialogsSettings) {
    struct Case {
        WukGame::TextPivotType pivot;
        int lineWidth, iconSize;
        WukGame::TextPivotType wantPivot;
        int wantWidth, wantIcon;
    };
    // None and 0 mean "not set" in the record. The first case therefore expects centred text with
    // the template's width 500 and icon size 30, while the second expects its own 320 and 40.
    const std::vector<Case> cases = {
        {WukGame::TextPivotType::None, 0, 0, WukGame::TextPivotType::Center, 500, 30},
        {WukGame::TextPivotType::Left, 320, 40, WukGame::TextPivotType::Left, 320, 40},
    };
    for (const auto& c : cases) {
        auto p = std::make_shared<Param>();
        p->m_content = "pay 5?";
        p->m_pivotType = c.pivot;
        p->m_oneLineWidth = c.lineWidth;
        p->m_iconSize = c.iconSize;
        ButtonTipTitleConfirmUI* w = Ask(p);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->m_richTextContent, nullptr);
        const WukGame::RTIParam& rt = w->m_richTextContent->Param();
        EXPECT_EQ(rt.Content, "pay 5?");
        EXPECT_EQ(rt.FontSize, ButtonTipTitleConfirmUI::kBodyFontSize);
        EXPECT_EQ(rt.PivotType, c.wantPivot);
        EXPECT_EQ(rt.OneLineWidth, c.wantWidth);
        EXPECT_EQ(rt.IconSize, c.wantIcon);
        EXPECT_EQ(rt.TextSpaceY, 6);
        EXPECT_TRUE(rt.m_outlineEffect);
        // The template colour #008000FF has green 0x80, which is 128 of 255. Finding it here shows
        // that the dialog left the widget's colour alone.
        EXPECT_NEAR(rt.TextColor.g, 128.0f / 255.0f, 1e-4f);
        // The window is closed and a frame run so that the next case starts from a newly opened
        // dialog.
        w->Close();
        Frame();
    }
}

// The flag belongs to a single button. Button 1 runs its action and leaves the window open, while
// button 0, whose flag is untouched, still closes it.
TEST_F(ConfirmDialogTest, ClickNoCloseKeepsTheDialogOpen) {
    auto p = ShowOnce("", 2);
    p->m_clickNoClose[1] = true;
    ButtonTipTitleConfirmUI* w = Ask(p);
    w->ClickButton(1);
    Frame();
    EXPECT_TRUE(Open());
    EXPECT_EQ(ran, (std::vector<int>{1}));
    w->ClickButton(0);
    Frame();
    EXPECT_FALSE(Open());
}

// SetClickAction checks against the current button count, 2 by default, so index 2 is logged and
// its slot stays empty. SetButtonInfo accepts index 2 on the same record, and index 3 lies past
// the last slot.
TEST_F(ConfirmDialogTest, ParamIndexChecks) {
    Param p;
    p.SetClickAction(2, [] {});
    EXPECT_EQ(LogCount("invalid btn index: 2,  btn count: 2"), 1);
    EXPECT_FALSE(p.m_arrBtnAction[2]);
    p.SetButtonInfo(3, "x", "tip", "icon", [] {});
    p.SetButtonInfo(2, "third", "tip", "icon", [] {});
    EXPECT_EQ(p.m_arrBtnName[2], "third");
    EXPECT_EQ(p.m_arrBtnCostIcon[2], "icon");
    EXPECT_TRUE(p.m_arrBtnAction[2]);
}

// One failure is pending at a time. When b.bundle fails, the unanswered a.bundle is answered with
// cancel, so pressing retry on its old dialog adds no second answer. Button 1 means retry, and
// answering it clears the current operation.
TEST_F(ConfirmDialogTest, PreloadFailuresAreAnsweredOnce) {
    std::vector<std::string> answers;
    auto oper = [&answers](const std::string& path) {
        return std::make_shared<WebGLPreloadFailOper>(path, [&answers, path](bool retry) {
            answers.push_back(path + (retry ? ":retry" : ":cancel"));
        });
    };
    UIPreloadFailConfirmMgr::Instance().OnLoadFailed(oper("a.bundle"));
    ASSERT_EQ(shown.size(), 1u);
    const Param& first = *shown[0];
    EXPECT_EQ(first.m_btnNum, 2);
    EXPECT_FALSE(first.m_showCloseButton);
    EXPECT_EQ(first.m_title, "");
    EXPECT_EQ(first.m_pivotType, WukGame::TextPivotType::Left);
    EXPECT_EQ(first.m_arrBtnIcon[0], "cm_btn_mid_blue");
    EXPECT_EQ(first.m_arrBtnIcon[1], "cm_btn_mid_red");

    UIPreloadFailConfirmMgr::Instance().OnLoadFailed(oper("b.bundle"));
    EXPECT_EQ(answers, (std::vector<std::string>{"a.bundle:cancel"}));
    shown[0]->m_arrBtnAction[1]();  // the stale dialog changes nothing
    shown[1]->m_arrBtnAction[1]();
    EXPECT_EQ(answers, (std::vector<std::string>{"a.bundle:cancel", "b.bundle:retry"}));
    EXPECT_EQ(UIPreloadFailConfirmMgr::Instance().CurrentOper(), nullptr);
}

}  // namespace
}  // namespace KyvGame
