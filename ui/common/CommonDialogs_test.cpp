/*
 * Drives the shared dialogs through the event bus and checks what a player would see and press. A
 * test raises a request on the bus, takes the opened window back, compares its texts, sprites and
 * visibility, presses buttons, then lets a frame pass to see whether the window went. The fixture
 * supplies what the dialogs read: a currency row, a tip recorder and a registered controller. Save
 * data, static hooks and the game client are shared by the whole process, so tests clear what they
 * touch there.
 */
#include "ui/common/CommonDialogs.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/CoreHooks.h"
#include "net/game/GameClient.h"
#include "net/game/GameClientHooks.h"
#include "session/login/AccountAuthMgr.h"
#include "session/save/ClientSaveData.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/Tip_NetDisconn.h"
#include "ui/common/WidgetTestUtil.h"
#include "ui/login/LoadingUI.h"

namespace KyvGame::WidgetTest {
namespace {

class CommonDialogsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The remembered choices live in a shared instance; a leftover choice would preselect rows
        // in a later test.
        ClientSaveData::Instance().Clear();
        CommonUiHooks::currencyByType = [this](int32_t t) { return Find(currencies, t); };
        currencies[3].CurrencyType = 3;
        currencies[3].Icon = "icon_diamond";
        // Records tips instead of showing them, so a test can compare the texts in the order they
        // were raised.
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
        // Registration has to come before the first request, because the tests reach the dialogs
        // through the bus and not through the controller.
        controller.RegUIMessage();
    }
    // Static hooks are dropped before the base fixture goes down: one captures this fixture, the
    // other captures locals of a test that has already returned.
    void TearDown() override {
        CoreHooks::ShowTipMsg = nullptr;
        Tip_NetDisconn::playSpecialMusic = nullptr;
        ClientSaveData::Instance().Clear();
        WidgetFixture::TearDown();
    }
    ICommUI& Comm() { return *GameEvent::Get<ICommUI>(); }
    template <class W>
    W* Open() {
        return UiTest::CreatedWindow<W>();
    }
    // Frames let closed windows go.
    template <class W>
    bool Closed() {
        // Closing takes effect as frames run, so looking the window up straight after a press
        // could still find it.
        Frame();
        return Open<W>() == nullptr;
    }

    std::map<int32_t, ResDef::CurrencyTypeConfig> currencies;
    std::vector<std::string> tips;
    ConfirmUIContrller controller;
};

// Covers the two-argument constructor: no action, no label and no colour are given, so the
// defaults decide what is shown.
TEST_F(CommonDialogsTest, TheShortTipHasOneOrangeConfirmButton) {
    Comm().ShowCommonButtonTipUI(std::make_shared<CommonButtonTipUIParam>("body", "title"));
    CommonButtonTipUI* w = Open<CommonButtonTipUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textTitle->text(), "title");
    EXPECT_EQ(w->m_textContent->text(), "body");
    EXPECT_TRUE(Shown(w->m_buttons[0].button));
    // The second label was never set, and an empty label hides its button.
    EXPECT_FALSE(Shown(w->m_buttons[1].button));
    EXPECT_TRUE(Shown(w->m_btnClose));
    // The label comes from the text table under kConfirmText (20010001), which reads OK in these
    // tests.
    EXPECT_EQ(w->m_buttons[0].label->text(), "OK");
    EXPECT_EQ(SpriteOf(w->m_buttons[0].image), UICommonCfg::GetCommonButtonLargeIconName(CommonButtonColor::ORANGE));
    // No action is attached, so the press has just the default AutoClose of true to act on.
    ASSERT_TRUE(Click(w->m_buttons[0].button->sceneObject()));
    EXPECT_TRUE(Closed<CommonButtonTipUI>());
}

// Uses one parameter set with a different AutoClose for the two buttons, then raises further
// requests at the same window to check that old contents are replaced.
TEST_F(CommonDialogsTest, ButtonsRunTheirActionsAndCloseUnlessAskedNotTo) {
    std::vector<std::string> ran;
    auto p = std::make_shared<CommonButtonTipUIParam>();
    p->Content = "delete?";
    p->BtnName = {"Yes", "No"};
    p->BtnColor = {CommonButtonColor::RED, CommonButtonColor::BLUE};
    p->BtnAction = {[&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); }};
    // The first button runs its action and leaves the dialog up; the second runs its action and
    // closes it.
    p->AutoClose = {false, true};
    p->HaveCloseBtn = false;
    p->IsFixedUI = true;
    p->OnClickCloseBtn = [&] { ran.push_back("close"); };
    Comm().ShowCommonButtonTipUI(p);
    CommonButtonTipUI* w = Open<CommonButtonTipUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsFixedUI());
    EXPECT_FALSE(Shown(w->m_btnClose));
    ASSERT_TRUE(Click(w->m_buttons[0].button->sceneObject()));
    // Also proves the dialog is still there for the second press below.
    EXPECT_FALSE(Closed<CommonButtonTipUI>());
    ASSERT_TRUE(Click(w->m_buttons[1].button->sceneObject()));
    EXPECT_TRUE(Closed<CommonButtonTipUI>());
    // Exactly two entries: neither press ran the close action, although the second one closed the
    // dialog.
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "no"}));
    // A second request refills the one dialog; its close button runs the close action.
    Comm().ShowCommonButtonTipUI(std::make_shared<CommonButtonTipUIParam>("a", "b"));
    // The set raised just before had other contents; the check for "delete?" below fails if any
    // refill is ignored.
    Comm().ShowCommonButtonTipUI(p);
    // The parameters are shared by pointer, so the same object is changed and raised again to
    // bring the close button back.
    p->HaveCloseBtn = true;
    Comm().ShowCommonButtonTipUI(p);
    w = Open<CommonButtonTipUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textContent->text(), "delete?");
    // Calls the handler directly, which tests the close action without depending on the button's
    // place in the template.
    w->OnClickCloseBtn();
    EXPECT_TRUE(Closed<CommonButtonTipUI>());
    EXPECT_EQ(ran.back(), "close");
    // A null parameter set empties the dialog.
    Comm().ShowCommonButtonTipUI(nullptr);
    w = Open<CommonButtonTipUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->m_buttons[0].button));
    EXPECT_EQ(w->m_textContent->text(), "");
    // Closing through the bus is the way a screen without a window pointer does it.
    Comm().CloseCommonButtonTipUI();
    EXPECT_TRUE(Closed<CommonButtonTipUI>());
}

// Raises a cost request and then a text request at the same window, so whatever the first one
// showed has to be undone by the second.
TEST_F(CommonDialogsTest, TheConfirmButtonShowsTheCostOrItsText) {
    auto p = std::make_shared<NotEnoughConfirmParam>();
    p->m_content = "buy?";
    // The id wins over m_title, which is left empty here; the title therefore reads OK from the
    // text table.
    p->m_titleId = 20010001;
    p->m_cost = 50;
    p->m_currencyType = 3;
    Comm().ShowNotEnoughConfirmUI(p);
    NotEnoughConfirmUI* w = Open<NotEnoughConfirmUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textTitle->text(), "OK");
    EXPECT_EQ(w->m_textContent->text(), "buy?");
    EXPECT_TRUE(Shown(w->m_imgCost));
    // The cost is written behind an x, so 50 becomes x50, and the icon is the one of currency row
    // 3 from the fixture.
    EXPECT_EQ(w->m_textCost->text(), "x50");
    EXPECT_EQ(SpriteOf(w->m_imgCost), "icon_diamond");
    EXPECT_FALSE(Shown(w->m_textConfirm));

    auto q = std::make_shared<NotEnoughConfirmParam>();
    // A non-empty BtnText switches the button from the cost to the label; m_cost stays 0 in this
    // set.
    q->BtnText = "Quit";
    q->m_bgSize = {500, 300};
    Engine::Transform* extra = nullptr;
    q->CreateExtraAction = [&](UIWindow*, Engine::Transform* node) { extra = node; };
    Comm().ShowNotEnoughConfirmUI(q);
    // The same pointer comes back: the second request refilled the open window instead of making
    // another.
    EXPECT_EQ(Open<NotEnoughConfirmUI>(), w);
    EXPECT_FALSE(Shown(w->m_imgCost));
    EXPECT_FALSE(Shown(w->m_textCost));
    // The old x50 must be emptied as well as hidden, so it cannot show up again with a later
    // refill.
    EXPECT_EQ(w->m_textCost->text(), "");
    EXPECT_TRUE(Shown(w->m_textConfirm));
    EXPECT_EQ(w->m_textConfirm->text(), "Quit");
    EXPECT_EQ(w->m_rectBg->sizeDelta(), (Engine::Vector2{500, 300}));
    // The callback receives the window's extra node, the place where a caller can add its own
    // content.
    EXPECT_EQ(extra, w->m_tfExtra);
}

// One table row per way out of the dialog. It pairs the pressed button with the callback that must
// run and with whether the window is still open afterwards.
TEST_F(CommonDialogsTest, CancelAndConfirmCallbacksByButton) {
    struct Case {
        const char* name;
        bool closeOnConfirm;
        bool pressConfirm;
        const char* ran;
        bool stays;
    } cases[] = {
        {"mask", true, false, "cancel", false},
        {"confirm", true, true, "confirm", false},
        {"confirm that stays", false, true, "confirm", true},
    };
    for (const Case& c : cases) {
        // Callbacks append to the string, so a callback that ran twice would read "cancelcancel"
        // and fail the comparison.
        std::string ran;
        auto p = std::make_shared<NotEnoughConfirmParam>();
        p->BtnText = "Go";
        p->CloseWhenClickConfirm = c.closeOnConfirm;
        p->m_cancelCallback = [&] { ran += "cancel"; };
        p->m_confirmCallback = [&] { ran += "confirm"; };
        Comm().ShowNotEnoughConfirmUI(p);
        NotEnoughConfirmUI* w = Open<NotEnoughConfirmUI>();
        ASSERT_NE(w, nullptr) << c.name;
        if (c.pressConfirm) {
            w->m_btnComfirm->onClick.Invoke();
        } else {
            // The mask behind the dialog counts as a cancel.
            w->m_btnMask->onClick.Invoke();
        }
        EXPECT_EQ(ran, c.ran) << c.name;
        // Closed runs a frame first, so a window that is about to go is not mistaken for one that
        // stays.
        EXPECT_EQ(!Closed<NotEnoughConfirmUI>(), c.stays) << c.name;
        // The last case leaves its window open. It is closed while the string its callbacks refer
        // to still exists.
        Comm().CloseNotEnoughConfirmUI();
        Frame();
    }
}

// Follows a choice from the first press to the saved data and back into a reopened window.
TEST_F(CommonDialogsTest, ChoicesNeedOneAndAreRememberedForTheirKind) {
    textRows.push_back({21000001, 0, "choose one"});
    std::vector<int32_t> okWith;
    auto p = std::make_shared<CommonChooseParam>();
    p->m_textName = "Pick";
    // The tip for pressing OK with nothing chosen; text 20010002 reads Cancel in these tests.
    p->m_notChooseTips = 20010002;
    p->m_ChooseType = CommonChooseType::ChoosePet;
    // The indexes 3, 5 and 8 differ from the row positions 0, 1 and 2 on purpose: results that mix
    // the two up do not match.
    p->m_choices = {{"cat", 3, ""}, {"dog", 5, "#ff0000"}, {"owl", 8, ""}};
    p->OkBtnCb = [&](const std::vector<int32_t>& chosen) { okWith = chosen; };
    CommonChooseUI* w = Mgr().ShowWindow<CommonChooseUI>(false);
    ASSERT_NE(w, nullptr);
    w->Init(p);
    ASSERT_EQ(w->Rows().size(), 3u);
    EXPECT_EQ(w->Rows()[1]->m_textName->text(), "dog");
    // Nothing is chosen yet, so OK raises the tip and keeps the window open.
    w->m_btnOK->onClick.Invoke();
    EXPECT_EQ(tips, (std::vector<std::string>{"Cancel"}));
    EXPECT_FALSE(Closed<CommonChooseUI>());
    // The presses toggle rows: 8 on, 3 on, 8 off, 8 on. What remains is 3 and 8, with 5 never
    // touched.
    w->Rows()[2]->m_btnGou->onClick.Invoke();
    w->Rows()[0]->m_btnGou->onClick.Invoke();
    w->Rows()[2]->m_btnGou->onClick.Invoke();
    w->Rows()[2]->m_btnGou->onClick.Invoke();
    EXPECT_TRUE(Shown(w->Rows()[0]->m_imgGou));
    EXPECT_FALSE(Shown(w->Rows()[1]->m_imgGou));
    w->m_btnOK->onClick.Invoke();
    EXPECT_EQ(okWith, (std::vector<int32_t>{3, 8}));
    EXPECT_TRUE(Closed<CommonChooseUI>());
    // The choice must reach the save data, since the reopened window below has no other source for
    // it.
    const CommonChooseSaveData& saved = ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>();
    EXPECT_EQ(saved.LastChooseIndexs, (std::vector<int32_t>{3, 8}));
    // Opened again for the same kind, the last choice is preselected.
    w = Mgr().ShowWindow<CommonChooseUI>(false);
    w->Init(p);
    EXPECT_EQ(w->Chosen(), (std::vector<int32_t>{3, 8}));
    EXPECT_TRUE(Shown(w->Rows()[2]->m_imgGou));
    // A null parameter set closes the window.
    w->Init(nullptr);
    EXPECT_TRUE(Closed<CommonChooseUI>());
}

// Checks the two free functions that turn a lower layer's request into the events of the common
// dialogs, with texts, colours and callbacks carried across.
TEST_F(CommonDialogsTest, LowerLayersDialogsBecomeTheCommonOnes) {
    NetButtonTipParam net;
    net.Title = "Notice";
    net.Content = "new server";
    net.BtnName = {"Later", "Go"};
    // 99 stands for a colour number outside the known ones.
    net.BtnColor = {NetButtonTipParam::BLUE, 99};
    int went = 0;
    net.BtnAction = {nullptr, [&] { ++went; }};
    net.HaveCloseBtn = false;
    ShowNetButtonTip(net);
    CommonButtonTipUI* tip = Open<CommonButtonTipUI>();
    ASSERT_NE(tip, nullptr);
    // Comparing the whole list also shows that no further text is visible.
    EXPECT_EQ(Engine::Testing::UiFixture::VisibleTexts(tip->gameObject()),
              (std::vector<std::string>{"Notice", "new server", "Later", "Go"}));
    // A colour the dialog does not know is blue.
    EXPECT_EQ(tip->Param()->BtnColor[1], CommonButtonColor::BLUE);
    // The second action must stay with the second button even though the first one is null.
    tip->m_buttons[1].button->onClick.Invoke();
    EXPECT_EQ(went, 1);

    int quit = 0;
    ShowConfirmDialog("Tip", "kicked", "OK", [&] { ++quit; });
    NotEnoughConfirmUI* confirm = Open<NotEnoughConfirmUI>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_textContent->text(), "kicked");
    EXPECT_EQ(confirm->m_textConfirm->text(), "OK");
    confirm->m_btnComfirm->onClick.Invoke();
    EXPECT_EQ(quit, 1);
}

// Presses reconnect and then relogin on two windows in turn, and follows each press into the code
// behind it.
TEST_F(CommonDialogsTest, DisconnectDialogReconnectsOrLogsOut) {
    // The game client keeps the hooks it was made with; their tips reach the fixture's tip hook.
    Tip_NetDisconn* w = Mgr().ShowWindow<Tip_NetDisconn>(false);
    ASSERT_NE(w, nullptr);
    w->SetErrCode(3);
    // The texts are the template's own.
    EXPECT_FALSE(Engine::Testing::UiFixture::VisibleTexts(w->gameObject()).empty());
    // Reconnect closes the dialog at once, whether or not the attempt can succeed.
    ASSERT_TRUE(Click(w->m_btnReconnect->sceneObject()));
    EXPECT_TRUE(Closed<Tip_NetDisconn>());
    // No server was ever reached here: nothing to reconnect to.
    EXPECT_EQ(tips, (std::vector<std::string>{"Invalid reconnect param"}));

    // An account has to be set first, otherwise the null check at the end would pass without any
    // logout.
    auto account = std::make_shared<AuthAccountObject>();
    account->uin = 77;
    AccountAuthMgr::Instance().SetCurrAuthAccount(account);
    w = Mgr().ShowWindow<Tip_NetDisconn>(false);
    ASSERT_TRUE(Click(w->m_btnRelogin->sceneObject()));
    EXPECT_TRUE(Closed<Tip_NetDisconn>());
    // The account logs out half a second later.
    Frames(50, 0.02f);
    EXPECT_EQ(AccountAuthMgr::Instance().CurrAuthAccount(), nullptr);
    // The client is a shared instance, so what the reconnect attempt left in it is ended here.
    GameClient::Instance().Shutdown();
}

// Relogin and close both start the login music while the dialog is still up; reconnect keeps the music.
TEST_F(CommonDialogsTest, DisconnectReloginAndCloseStartTheLoginMusicFirst) {
    std::vector<int32_t> played;
    bool openWhenPlayed = false;
    Tip_NetDisconn::playSpecialMusic = [&](int32_t soundType) {
        played.push_back(soundType);
        // Read from inside the hook, at the moment the music is asked for; a check after the press
        // could not tell which came first.
        openWhenPlayed = Mgr().GetWindow<Tip_NetDisconn>() != nullptr;
    };
    // Pointers to members let one loop body press either button on a freshly opened window.
    for (auto button : {&Tip_NetDisconn::m_btnRelogin, &Tip_NetDisconn::m_btnClose}) {
        played.clear();
        openWhenPlayed = false;
        Tip_NetDisconn* w = Mgr().ShowWindow<Tip_NetDisconn>(false);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(Click((w->*button)->sceneObject()));
        // The whole list is compared, so starting the music twice fails too.
        EXPECT_EQ(played, (std::vector<int32_t>{Tip_NetDisconn::kSoundTypeLogin}));
        EXPECT_TRUE(openWhenPlayed);
        EXPECT_TRUE(Closed<Tip_NetDisconn>());
    }
    // The checks above compare with the constant itself; this one pins its value.
    EXPECT_EQ(Tip_NetDisconn::kSoundTypeLogin, 1001);
    played.clear();
    Tip_NetDisconn* w = Mgr().ShowWindow<Tip_NetDisconn>(false);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Click(w->m_btnReconnect->sceneObject()));
    EXPECT_TRUE(played.empty());
    // Lets a second of frames pass, so a logout still due from the relogin press happens inside
    // this test.
    Frames(50, 0.02f);
    GameClient::Instance().Shutdown();
}

// The dialog looks for a loading screen as frames run, so a frame is given before each check.
TEST_F(CommonDialogsTest, DisconnectMessageHidesBehindALoadingScreen) {
    Tip_NetDisconn* w = Mgr().ShowWindow<Tip_NetDisconn>(false);
    ASSERT_NE(w, nullptr);
    Frame();
    EXPECT_TRUE(Shown(w->m_goContanier));
    ASSERT_NE(Mgr().ShowWindow<LoadingUI>(false), nullptr);
    Frame();
    EXPECT_FALSE(Shown(w->m_goContanier));
    // Just the message container is hidden; the reconnect button still counts as shown.
    EXPECT_TRUE(Shown(w->m_btnReconnect));
}

}  // namespace
}  // namespace KyvGame::WidgetTest
