// The confirm dialog's parameters, the list of questions not to be asked again, and the preload-failure
// question.

#include "ui/common/ButtonConfirmUIMgr.h"

#include <gtest/gtest.h>

#include "core/app/LogTestSinks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "platform/webgl/WebGLHelper.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

// Reads the expected text from the text table, so these tests compare ids and do not break when
// the wording changes.
std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

class ButtonConfirmTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // The managers are singletons that outlive each test, so answers remembered by an earlier
        // test would otherwise skip questions here.
        ButtonConfirmUIMgr::Instance().DeInit();
    }
    void TearDown() override {
        ButtonConfirmUIMgr::Instance().DeInit();
        // A pending operation may hold a callback that refers to locals of the finished test.
        // Reset drops the manager's reference without answering it.
        UIPreloadFailConfirmMgr::Instance().Reset();
        UiFrameworkFixture::TearDown();
    }
};

TEST_F(ButtonConfirmTest, DefaultsAndButtonSetters) {
    ButtonTipTitleConfirmUIParam p;
    EXPECT_EQ(p.m_arrBtnName, (std::array<std::string, 3>{T(20010002), T(20010001), ""}));
    EXPECT_EQ(p.m_btnNum, 2);
    EXPECT_TRUE(p.m_showCloseButton);
    EXPECT_TRUE(p.m_showOnceTag.empty());
    EXPECT_EQ(p.m_contentVLayTop, 30);
    EXPECT_EQ(p.m_contentVLayBtm, 36);
    EXPECT_TRUE(p.m_defaultIsOn);

    ButtonTipTitleConfirmUIParam one("body", "title");
    EXPECT_EQ(one.m_btnNum, 1);
    EXPECT_EQ(one.m_arrBtnName[0], T(20010001));
    EXPECT_EQ(one.m_content, "body");

    int ran = 0;
    // Index 3 is the first one past the end. The empty slot 2 afterwards shows that the call is
    // dropped and not clamped to the last button.
    p.SetButtonInfo(3, "x", "tip", "icon", [&ran] { ++ran; });
    EXPECT_FALSE(p.m_arrBtnAction[2]);
    // Three strings select the overload with a tip; with two, the second would be taken as the
    // icon.
    p.SetButtonInfo(1, "Buy", "50", "icon_diamond", [&ran] { ++ran; });
    EXPECT_EQ(p.m_arrBtnName[1], "Buy");
    EXPECT_EQ(p.m_arrBtnTip[1], "50");
    EXPECT_EQ(p.m_arrBtnCostIcon[1], "icon_diamond");
    p.SetClickAction(2, [&ran] { ran += 10; });  // only two buttons shown
    EXPECT_FALSE(p.m_arrBtnAction[2]);
    // The rejected index must be reported exactly once, with the count it was tested against.
    EXPECT_EQ(LogCount("invalid btn index: 2,  btn count: 2"), 1);
}

TEST_F(ButtonConfirmTest, ASkippedQuestionReplaysThePressedButton) {
    std::vector<int> ran;
    // Gives an action to all three slots even when only two buttons are shown, so replaying a
    // wrong slot shows up as a wrong number in ran.
    auto ask = [&ran](const std::string& tag, int buttons) {
        ButtonTipTitleConfirmUIParam p;
        p.m_btnNum = buttons;
        p.m_showOnceTag = tag;
        for (int i = 0; i < 3; ++i) p.m_arrBtnAction[static_cast<size_t>(i)] = [&ran, i] { ran.push_back(i); };
        return p;
    };
    ButtonConfirmUIMgr& mgr = ButtonConfirmUIMgr::Instance();
    struct Case {
        const char* what;
        std::string tag;
        int buttons;
        int pressed;  // -2: nothing recorded, -1: recorded without a button
        bool skipped;
        std::vector<int> ran;
    };
    // In the last row no button is recorded, so the expected 2 comes from the fallback 3 - 1.
    const Case cases[] = {
        {"no key", "", 2, 1, false, {}},
        {"not recorded", "spend", 2, -2, false, {}},
        {"two buttons, confirm pressed", "spend", 2, 1, true, {1}},
        // Three buttons: the one pressed, not the last shown one.
        {"three buttons, middle pressed", "buy3", 3, 1, true, {1}},
        {"recorded by the close button", "leave", 3, -1, true, {2}},
    };
    for (const Case& c : cases) {
        // Two rows share the key "spend", so without clearing, their results would depend on the
        // order of the table.
        mgr.DeInit();
        ran.clear();
        if (c.pressed == -1) mgr.AddSkip(c.tag);
        // In the row without a key this call is ignored, as AddSkip stores nothing under an empty
        // tag.
        if (c.pressed >= 0) mgr.AddSkip(c.tag, c.pressed);
        EXPECT_EQ(mgr.CheckSkip(ask(c.tag, c.buttons)), c.skipped) << c.what;
        EXPECT_EQ(ran, c.ran) << c.what;
    }
    // The last row left only "leave" recorded, so "spend" starts fresh here.
    mgr.AddSkip("spend", 1);
    mgr.AddSkip("spend", 0);  // the first answer stays
    ran.clear();
    // CheckSkip has a side effect: it runs the remembered action, which is how the kept index can
    // be read from ran.
    EXPECT_TRUE(mgr.CheckSkip(ask("spend", 2)));
    EXPECT_EQ(ran, (std::vector<int>{1}));
    mgr.RemoveSkip("spend");
    EXPECT_FALSE(mgr.CheckSkip(ask("spend", 2)));
}

TEST_F(ButtonConfirmTest, TheSpendingQuestionAsksUntilTheToggleIsTicked) {
    int confirmed = 0;
    auto p = CostCurrencyConfirmParam(3, 50, [&confirmed] { ++confirmed; });
    EXPECT_EQ(p->m_title, T(20010074));
    EXPECT_EQ(p->m_content, StringFormat::Format(T(20010073), 50u, T(20010006)));
    EXPECT_EQ(p->m_pivotType, WukGame::TextPivotType::Center);
    EXPECT_EQ(p->m_btnNum, 2);
    EXPECT_EQ(p->m_arrBtnIcon[0], "ty_btn01_orange");
    EXPECT_EQ(p->m_arrBtnName[0], T(20010002));
    // Cancel carries no action of its own; pressing it has nothing to run.
    EXPECT_FALSE(p->m_arrBtnAction[0]);
    EXPECT_EQ(p->m_arrBtnIcon[1], "button_erji_lv");
    EXPECT_EQ(p->m_arrBtnName[1], T(20010001));
    EXPECT_EQ(p->m_showOnceTag, T(20010063));
    EXPECT_EQ(p->m_showOnceText, T(20010063));
    EXPECT_FALSE(p->m_defaultIsOn);
    ASSERT_TRUE(p->m_arrBtnAction[1]);
    // Runs the stored action directly, with no dialog involved, to show that the wrapper passes
    // the call on.
    p->m_arrBtnAction[1]();
    EXPECT_EQ(confirmed, 1);
}

// Stands in for the dialog by collecting the records it would be given. Holding them shared keeps
// the first record's buttons usable after the second question is raised.
struct ConfirmAsked : EventOwner {
    void OnShow(const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked.push_back(p); }
    std::vector<std::shared_ptr<ButtonTipTitleConfirmUIParam>> asked;
};

TEST_F(ButtonConfirmTest, APreloadFailureIsAnsweredOnceAndANewOneAnswersTheOldWithNoRetry) {
    ConfirmAsked heard;
    GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(), &heard, &ConfirmAsked::OnShow);
    std::vector<std::string> answers;
    auto fail = [&answers](const std::string& path) {
        // The path is copied into the callback because the parameter of fail is gone by the time
        // the answer comes; answers is captured by reference and lives through the test.
        return std::make_shared<WebGLMiniGame::WebGLPreloadFailOper>(
            path, [&answers, path](bool retry) { answers.push_back(path + (retry ? " retry" : " cancel")); });
    };
    auto first = fail("ab/a.ab");
    auto second = fail("ab/b.ab");
    UIPreloadFailConfirmMgr::Instance().OnLoadFailed(first);
    ASSERT_EQ(heard.asked.size(), 1u);
    const auto& p = *heard.asked[0];
    EXPECT_EQ(p.m_content, TextConfigMgr::Instance().GetText(20010081, std::string("ab/a.ab")));
    EXPECT_EQ(p.m_btnNum, 2);
    EXPECT_FALSE(p.m_showCloseButton);
    EXPECT_EQ(p.m_pivotType, WukGame::TextPivotType::Left);
    EXPECT_EQ(p.m_arrBtnIcon, (std::array<std::string, 3>{"cm_btn_mid_blue", "cm_btn_mid_red", ""}));

    UIPreloadFailConfirmMgr::Instance().OnLoadFailed(second);
    // The first failure is answered as soon as the second arrives, before any button is pressed.
    EXPECT_EQ(answers, (std::vector<std::string>{"ab/a.ab cancel"}));
    // The local variable first still keeps the operation alive, so the click does reach it. The
    // unchanged list below shows that an operation already answered ignores a second answer.
    heard.asked[0]->m_arrBtnAction[1]();  // the first dialog's retry comes too late
    heard.asked[1]->m_arrBtnAction[1]();
    // Cancel after retry on the same operation must add nothing either.
    heard.asked[1]->m_arrBtnAction[0]();
    EXPECT_EQ(answers, (std::vector<std::string>{"ab/a.ab cancel", "ab/b.ab retry"}));
    // Answering the second failure also cleared it as the pending one; the late click on the first
    // had not.
    EXPECT_EQ(UIPreloadFailConfirmMgr::Instance().CurrentOper(), nullptr);
    // The listener is a local object, so it has to be removed before it goes out of scope.
    GameEvent::RemoveListener(ICommUI_Event::ShowTipTitleConfirmUI(), &heard, &ConfirmAsked::OnShow);
}

// Needs no behaviour of its own: the test stops at the failed preload. The template added below
// carries the same name as the class.
class Preloaded : public UIWindow {};

TEST_F(ButtonConfirmTest, AWindowsFailedPreloadAsksThePlayer) {
    UiTest::ManualPreloader& preloader = UsePreloader();
    AddWindowTemplate("Preloaded");
    StartUISys();
    Mgr().ShowWindowAsync<Preloaded>();
    // Checks that the window handed the preloader a failure callback; the test then calls it by
    // hand.
    ASSERT_TRUE(preloader.lastFail);
    auto oper = std::make_shared<WebGLMiniGame::WebGLPreloadFailOper>("UI/Preloaded", [](bool) {});
    preloader.lastFail(oper);
    // The same object is now pending, so the window's failure callback leads to the manager that
    // asks the player.
    EXPECT_EQ(UIPreloadFailConfirmMgr::Instance().CurrentOper(), oper);
}

}  // namespace
}  // namespace KyvGame
