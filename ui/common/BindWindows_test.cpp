/*
 * Tests the binding windows by feeding the session's modules and the SDK action with made-up data,
 * clicking the buttons and reading back texts, visibility and tips. The modules and hooks are
 * shared by the whole process, so the fixture resets them around each test. AccountConfig and
 * PhoneState put a module into a given state, Open creates a window on top of that state, and
 * IsOpen lets a frame pass before it looks. Tips are collected in a vector through the hook that
 * would otherwise display them.
 */
#include "ui/common/BindWindows.h"

#include "core/app/GameTime.h"
#include "core/services/CoreHooks.h"
#include "core/services/DJson.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "platform/SDKCallback.h"
#include "protocol/schema/LoginAwardMonthCard.h"
#include "session/player/BindRewardMgrs.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetTestUtil.h"

namespace KyvGame::WidgetTest {
namespace {

class BindWindowsTest : public WidgetFixture {
protected:
    void SetUp() override {
        // These ids are the text constants of BindPhoneInputUI. Each has its own short text, so a
        // test can tell which tip came up; the waiting text has one placeholder, so 60 reads
        // "60s".
        textRows.push_back({21042526, 1, "{0}s"});
        textRows.push_back({21042527, 0, "Send"});
        textRows.push_back({21042525, 0, "Wait"});
        textRows.push_back({21042524, 0, "No number"});
        textRows.push_back({21042523, 0, "No code"});
        WidgetFixture::SetUp();
        // TearDown leaves the JSON implementation in place, so it is registered only if an earlier
        // test has not done it.
        if (!WukGame::DJson::GetImp()) WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
        Goods(7);
        Goods(8);
        // The hook captures this fixture, so TearDown must clear it before the object goes away.
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
        Clean();
    }
    void TearDown() override {
        Clean();
        CoreHooks::ShowTipMsg = nullptr;
        WidgetFixture::TearDown();
    }
    static void Clean() { ResetBindRewardsForTests(); }
    // Builds one reward of two pieces for each id. AwardItemCnt serves as both the next free slot
    // and the final count, so the ids must fit the fixed array. An awardTime of 0 means the reward
    // has not been claimed.
    static void AccountConfig(std::initializer_list<int32_t> items, int32_t awardTime) {
        auto cfg = std::make_unique<net::CSNotifyAccountBindActCfg>();
        cfg->IsOpen = 1;
        for (int32_t id : items) {
            auto& item = cfg->BootyLists.AwardItem[static_cast<size_t>(cfg->BootyLists.AwardItemCnt++)];
            item.AwardItemType = 1;
            item.AwardItemID = id;
            item.AwardItemCnt = 2;
        }
        SetAccount(*cfg, awardTime);
    }
    static void SetAccount(const net::CSNotifyAccountBindActCfg& cfg, int32_t awardTime);
    // Feeds the configuration first and the player's data second. With a page open, the call also
    // acts as the server's push and moves its buttons.
    static void PhoneState(uint32_t bindTime, bool received, const std::string& desc = "rules") {
        auto cfg = std::make_unique<net::CSMobileBindCfg>();
        cfg->Desc = desc;
        cfg->Url = "https://bind.example/notify";
        cfg->Award.AwardItemCnt = 1;
        cfg->Award.AwardItem[0].AwardItemType = 1;
        cfg->Award.AwardItem[0].AwardItemID = 8;
        cfg->Award.AwardItem[0].AwardItemCnt = 5;
        BindPhoneDataMgr::Instance().UpdateMobileBindCfg(cfg.get());
        auto data = std::make_unique<net::CSMobileBindData>();
        data->BindTime = bindTime;
        data->IsDraw = received ? 1 : 0;
        data->RedDot = 1;
        BindPhoneDataMgr::Instance().UpdateMobileBindData(data.get());
    }
    template <class W>
    W* Open() {
        W* w = Mgr().ShowWindow<W>(false);
        // A GoogleTest ASSERT can be used only in functions returning void, so a null window is
        // reported here but still returned to the caller.
        EXPECT_NE(w, nullptr);
        return w;
    }
    template <class W>
    bool IsOpen() {
        // The frame gives a close or an asynchronous open the time to take effect, so asking this
        // question also moves the game forward.
        Frame();
        return UiTest::CreatedWindow<W>() != nullptr;
    }
    std::vector<std::string> tips;
};

// The configuration push as the module's handler reads it.
void BindWindowsTest::SetAccount(const net::CSNotifyAccountBindActCfg& cfg, int32_t awardTime) {
    auto pkg = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_CFG);
    cfg.CopyTo(*pkg->Body->NotifyAccountBindActCfg());
    BindAccountActNetMgr::Instance().HandleBindActCfg(CSMsgResult::NoError, pkg.get());
    // The claim time travels in a message of its own, so both handlers must run to describe the
    // account's state.
    auto data = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_DATA);
    data->Body->NotifyAccountBindActData()->AwardTime = awardTime;
    BindAccountActNetMgr::Instance().HandleBindActData(CSMsgResult::NoError, data.get());
}

TEST_F(BindWindowsTest, AccountBindingShowsItsRewardsAndTheRightButton) {
    // Item 99 has no config row: it is logged and left out.
    AccountConfig({7, 99, 8}, 0);
    BindAccountActUI* w = Open<BindAccountActUI>();
    // Of the three configured rewards two remain, so item 8 moves up from the third place to index
    // 1.
    ASSERT_EQ(w->m_awardItem.size(), 2u);
    EXPECT_EQ(w->m_awardItem[1]->Data().ItemId, 8);
    EXPECT_EQ(w->m_awardItem[0]->m_textNum->text(), "2");
    EXPECT_TRUE(Shown(w->m_btnBind));
    EXPECT_FALSE(Shown(w->m_btnGet));
    EXPECT_EQ(LogCount("reward 1:99 has no config row"), 1);
    // The SDK's word that the account is bound turns the window to the claim.
    BindAccountActNetMgr::Instance().OnBindAccountSuccess();
    // No frame runs in between, so the event has to reach Refresh within the call above.
    EXPECT_TRUE(Shown(w->m_btnGet));
    EXPECT_FALSE(Shown(w->m_btnBind));
}

TEST_F(BindWindowsTest, AClaimedAccountRewardClosesTheWindow) {
    AccountConfig({7}, 1700000000);
    // Open is not used because the window closes itself while it is being created, and the
    // returned pointer is of no interest.
    Mgr().ShowWindow<BindAccountActUI>(false);
    EXPECT_FALSE(IsOpen<BindAccountActUI>());
}

TEST_F(BindWindowsTest, PhonePageButtonsFollowTheBinding) {
    struct Case {
        uint32_t bindTime;
        bool received;
        // The cases are unbound, bound and already received. The last still expects the claim
        // button to be visible, because receiving the reward only greys it.
        bool bindShown, claimShown;
    } cases[] = {{0, false, true, false}, {1700000000, false, false, true}, {1700000000, true, false, true}};
    for (const Case& c : cases) {
        PhoneState(c.bindTime, c.received);
        BindPhoneUI* w = Open<BindPhoneUI>();
        EXPECT_EQ(Shown(w->m_btnMobileBind), c.bindShown) << c.bindTime;
        EXPECT_EQ(Shown(w->m_btnReceiveAll), c.claimShown) << c.bindTime;
        EXPECT_EQ(w->m_textRuleContent->text(), "rules");
        ASSERT_EQ(w->m_rewardItemList.size(), 1u);
        EXPECT_EQ(w->m_rewardItemList[0]->m_textNum->text(), "5");
        // Each case needs a window of its own, since rewards and rule text are filled in only on
        // creation.
        w->Close();
        Frame();
    }
    // The server's push while the page is open refreshes its buttons.
    PhoneState(0, false);
    BindPhoneUI* w = Open<BindPhoneUI>();
    EXPECT_TRUE(Shown(w->m_btnMobileBind));
    PhoneState(1700000000, false);
    EXPECT_TRUE(Shown(w->m_btnReceiveAll));
    EXPECT_FALSE(Shown(w->m_btnMobileBind));
    // The bind button opens the number form.
    PhoneState(0, false);
    w->m_btnMobileBind->onClick.Invoke();
    EXPECT_TRUE(IsOpen<BindPhoneInputUI>());
}

TEST_F(BindWindowsTest, SendingACodeWaitsAMinute) {
    BindPhoneInputUI* w = Open<BindPhoneInputUI>();
    EXPECT_EQ(w->m_textSendCodeTip->text(), "Send");
    // A click without a number gives a tip but starts no wait, which is why the next click, with a
    // number, can still send.
    w->m_btnSendCode->onClick.Invoke();
    EXPECT_EQ(tips, (std::vector<std::string>{"No number"}));
    w->m_inputMobileNumber->SetText("13800000000");
    w->m_btnSendCode->onClick.Invoke();
    EXPECT_EQ(w->m_textSendCodeTip->text(), "60s");
    w->m_btnSendCode->onClick.Invoke();
    EXPECT_EQ(tips.back(), "Wait");
    // Four frames of 0.26 seconds make 1.04 seconds, just enough for one tick.
    Frames(4, 0.26f);
    EXPECT_EQ(w->m_textSendCodeTip->text(), "59s");
    // The remaining 59 ticks need at most four frames each, 236 in all, so 240 frames are enough
    // even if the surplus of each tick is lost.
    for (int i = 0; i < 60 * 4; ++i) Frame(0.26f);
    EXPECT_EQ(w->m_textSendCodeTip->text(), "Send");
    EXPECT_FALSE(BindPhoneDataMgr::Instance().IsRecovering);
}

TEST_F(BindWindowsTest, ConfirmNeedsACodeAndANumber) {
    BindPhoneInputUI* w = Open<BindPhoneInputUI>();
    w->m_btnConfirm->onClick.Invoke();
    w->m_inputVerificationCode->SetText("1234");
    w->m_btnConfirm->onClick.Invoke();
    // The first click finds both fields empty and names only the code; the second has the code and
    // names the number.
    EXPECT_EQ(tips, (std::vector<std::string>{"No code", "No number"}));
}

TEST_F(BindWindowsTest, ThePlatformsAnswerClosesTheFormOrShowsWhy) {
    struct Case {
        const char* json;
        const char* tip;  // null: none
        bool open;
    } cases[] = {
        {R"({"ret":3,"info":"wrong code"})", "wrong code", true},
        {R"({"info":"no ret"})", nullptr, true},
        {"not json", nullptr, true},
        {R"({"ret":"0"})", nullptr, true},
        {R"({"ret":0})", nullptr, false},
    };
    Open<BindPhoneInputUI>();
    for (const Case& c : cases) {
        tips.clear();
        WukGame::SDKCallback::IphoneSuccessAction.Invoke(c.json);
        EXPECT_EQ(tips.empty(), c.tip == nullptr) << c.json;
        // The guard keeps a missing tip from being read at index 0; the check above has already
        // reported it.
        if (c.tip && !tips.empty()) {
            EXPECT_EQ(tips[0], c.tip);
        }
        EXPECT_EQ(IsOpen<BindPhoneInputUI>(), c.open) << c.json;
    }
    // The two entries come from the text that is not JSON and from the ret given as a string. The
    // answer without ret is not logged.
    EXPECT_EQ(LogCount("parse json failed"), 2);
    // The closed form no longer listens.
    EXPECT_FALSE(WukGame::SDKCallback::IphoneSuccessAction.HasHandlers());
}

}  // namespace
}  // namespace KyvGame::WidgetTest
