/*
 * These tests drive both binding managers with server packages, SDK callbacks and timer ticks, and
 * compare the UI events raised with an expected log. Packages are either pushed through the
 * fixture, which exercises the handler registration too, or given straight to an answer handler.
 * The managers are singletons that outlive a test, so every test starts and ends with a reset.
 * Because the log keeps order and repeats, a missing, doubled or misplaced refresh fails the
 * comparison.
 */
#include "session/player/BindRewardMgrs.h"

#include "core/app/GameTime.h"
#include "platform/SDKCallback.h"
#include "session/SessionTestUtil.h"

namespace KyvGame::SessionTest {
namespace {

using net::netMacros;

class BindRewardsTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // The reset comes before the login, so the new role meets no state left behind by an
        // earlier test.
        Clean();
        Login(3001);
        auto say = [this](int32_t id, std::string name) {
            // The name is captured by value because the listener runs long after this helper's
            // parameter is gone.
            GameEvent::AddListener(id, EventListener::Callable(&events, [this, name]() { events.Say(name); }));
        };
        say(IBindAccountActUI_Event::RefreshBindAccountActUI(), "RefreshAccount");
        say(IBindPhoneUI_Event::UpdateBindPhoneData(), "UpdatePhone");
        GameEvent::AddListener(IBindPhoneUI_Event::UpdateCountDown(), EventListener::Callable(&events, [this](int32_t s) {
                                   events.Say("Count:" + std::to_string(s));
                               }));
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(&events, [this](std::shared_ptr<net::CSBootyAwardList> list, bool,
                                                                       bool, bool) {
                                   // A null list is logged as -1, which keeps it distinct from an
                                   // empty list, logged as 0.
                                   events.Say("Reward:" + std::to_string(list ? list->AwardItemCnt : -1));
                               }));
    }
    void TearDown() override {
        // The reset also stops a countdown that a failed test left running, which could otherwise
        // tick into the next test's log.
        Clean();
        SessionFixture::TearDown();
    }
    static void Clean() { ResetBindRewardsForTests(); }
    // Note the sense of the last argument: a redDot of 0 asks for the dot, 1 turns it off.
    static std::unique_ptr<net::CSPkg> PhoneData(uint32_t bindTime, uint8_t isDraw, uint8_t redDot) {
        auto pkg = Pkg(netMacros::CS_CMD_MOBILE_BIND_DATA);
        pkg->Body->MobileBindData()->BindTime = bindTime;
        pkg->Body->MobileBindData()->IsDraw = isDraw;
        pkg->Body->MobileBindData()->RedDot = redDot;
        return pkg;
    }
    EventLog events;
};

TEST_F(BindRewardsTest, PhoneRedDotByBindingAndTheServersDot) {
    // The first two rows have no bound number, so the server's dot decides. The third is bound and
    // unclaimed, which lights the dot although the server turned it off. In the last two the
    // reward is claimed, and the server's dot decides again.
    struct Case {
        uint32_t bindTime;
        uint8_t isDraw, redDot;
        bool red;
    } cases[] = {
        {0, 0, 1, false},
        {0, 0, 0, true},
        {1700000000, 0, 1, true},
        {1700000000, 1, 1, false},
        {1700000000, 1, 0, true},
    };
    BindPhoneDataMgr& phone = BindPhoneDataMgr::Instance();
    // The rows share one manager with no reset between them, so each push has to overwrite what
    // the previous row left. For example, IsReceivedReward goes from false to true between the
    // third and fourth rows.
    for (const Case& c : cases) {
        Push(*PhoneData(c.bindTime, c.isDraw, c.redDot));
        EXPECT_EQ(phone.CheckRedPoint(), c.red) << c.bindTime << "," << int(c.isDraw) << "," << int(c.redDot);
        EXPECT_EQ(phone.BindTime, c.bindTime);
        EXPECT_EQ(phone.IsReceivedReward, c.isDraw == 1);
        EXPECT_TRUE(phone.IsShowThis);
    }
    // Five pushes give exactly one refresh each.
    EXPECT_EQ(events.lines.size(), 5u);
}

TEST_F(BindRewardsTest, PhoneConfigIsKeptUntilLogout) {
    auto pkg = Pkg(netMacros::CS_CMD_MOBILE_BIND_CFG);
    pkg->Body->MobileBindCfg()->Url = "https://bind.example/notify";
    pkg->Body->MobileBindCfg()->Desc = "rules";
    pkg->Body->MobileBindCfg()->Award.AwardItemCnt = 1;
    pkg->Body->MobileBindCfg()->Award.AwardItem[0].AwardItemID = 7;
    Push(*pkg);
    const net::CSMobileBindCfg* cfg = BindPhoneDataMgr::Instance().MobileBindCfg();
    // Fatal on failure, since the next lines dereference the pointer.
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(std::string(cfg->Desc), "rules");
    EXPECT_EQ(cfg->Award.AwardItem[0].AwardItemID, 7);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"UpdatePhone"}));
    BindPhoneDataMgr::Instance().OnRoleLogout();
    // The accessor is asked again because cfg pointed to the object that the logout has just
    // freed.
    EXPECT_EQ(BindPhoneDataMgr::Instance().MobileBindCfg(), nullptr);
}

TEST_F(BindRewardsTest, TheResendCountdownRunsOnceASecondToZero) {
    BindPhoneDataMgr& phone = BindPhoneDataMgr::Instance();
    phone.RecoverTime = BindPhoneDataMgr::kRecoverSeconds;
    phone.StartTimer();
    // The repeated start is deliberate: a second timer would put extra counts in the log.
    phone.StartTimer();
    EXPECT_TRUE(phone.IsRecovering);
    // 244 steps of a quarter second make 61 seconds, one more than the countdown needs, so a timer
    // that failed to stop after 0 would add a line.
    for (int i = 0; i < 61 * 4; ++i) {
        Tick(0.25f);
        GameTime::StartFrame();
        GameTimerMgr::Instance().Update();
    }
    std::vector<std::string> expected;
    // RecoverTime starts at 60 and is lowered before it is reported, so the log begins at 59 and
    // never shows 60. These 59 lines and the final 0 make 60 ticks.
    for (int s = 59; s >= 1; --s) expected.push_back("Count:" + std::to_string(s));
    expected.push_back("Count:0");
    EXPECT_EQ(events.lines, expected);
    EXPECT_FALSE(phone.IsRecovering);
    EXPECT_EQ(phone.RecoverTime, 0);
}

TEST_F(BindRewardsTest, AccountBindingPushesAndTheSdksWord) {
    BindAccountActNetMgr& account = BindAccountActNetMgr::Instance();
    auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_CFG);
    cfg->Body->NotifyAccountBindActCfg()->IsOpen = 1;
    cfg->Body->NotifyAccountBindActCfg()->BootyLists.AwardItemCnt = 2;
    cfg->Body->NotifyAccountBindActCfg()->BootyLists.AwardItem[1].AwardItemID = 9;
    Push(*cfg);
    EXPECT_TRUE(account.CheckBindActOpen());
    EXPECT_EQ(account.BindActAwardList().AwardItemCnt, 2);
    EXPECT_EQ(account.BindActAwardList().AwardItem[1].AwardItemID, 9);
    // An open event alone is no claim: the award time is still 0.
    EXPECT_FALSE(account.IsGetAwasrd());
    // The call goes through the SDK's callback and not the manager, so it also proves that Init
    // subscribed.
    WukGame::SDKCallback::OnBindAccountSuccess();
    EXPECT_TRUE(account.BindSuccess());
    auto data = Pkg(netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_DATA);
    data->Body->NotifyAccountBindActData()->AwardTime = 1700000000;
    Push(*data);
    EXPECT_TRUE(account.IsGetAwasrd());
    // One refresh each for the configuration, the SDK's callback and the claim data.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"RefreshAccount", "RefreshAccount", "RefreshAccount"}));
}

TEST_F(BindRewardsTest, ClaimAnswersShowTheRewardOrTheRefusal) {
    auto ok = Pkg(netMacros::CS_CMD_GET_ACCOUNT_BIND_ACT_AWARD_RES);
    ok->Body->GetAccountBindActAwardRes()->BootyAwardList.AwardItemCnt = 3;
    // The handlers are called directly, with no request sent before them. The result code is left
    // at its default here, which counts as success.
    BindAccountActNetMgr::Instance().HandleGetBindActAwardRes(CSMsgResult::NoError, ok.get());
    auto refused = Pkg(netMacros::CS_CMD_MOBILE_BIND_AWARD_RES);
    refused->Body->MobileBindAwardRes()->Result.Ret = 20010070;
    BindPhoneNetMgr::Instance().HandleMobileBindAwardRes(CSMsgResult::NoError, refused.get());
    auto phoneOk = Pkg(netMacros::CS_CMD_MOBILE_BIND_AWARD_RES);
    phoneOk->Body->MobileBindAwardRes()->Award.AwardItemCnt = 1;
    BindPhoneNetMgr::Instance().HandleMobileBindAwardRes(CSMsgResult::NoError, phoneOk.get());
    // Only the refusal has left a tip so far; both successful claims are silent. The text is the
    // fallback for an id that has no configured message.
    EXPECT_EQ(tips, (std::vector<std::string>{"Error msg not in textConf, id:20010070"}));
    // A time-out shows the network tip and no reward.
    BindPhoneNetMgr::Instance().HandleMobileBindAwardRes(CSMsgResult::MsgTimeOut, nullptr);
    // The account claim refreshes its window after the popup, while the phone claim raises the
    // popup alone. Neither the refusal nor the time-out adds a line.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Reward:3", "RefreshAccount", "Reward:1"}));
    EXPECT_GT(tips.size(), 1u);
}

TEST_F(BindRewardsTest, ALogoutLeavesNothingOfTheRole) {
    auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_ACCOUNT_BIND_ACT_CFG);
    cfg->Body->NotifyAccountBindActCfg()->IsOpen = 1;
    cfg->Body->NotifyAccountBindActCfg()->BootyLists.AwardItemCnt = 1;
    Push(*cfg);
    WukGame::SDKCallback::OnBindAccountSuccess();
    // These values move all four phone fields off their defaults: bound, received, dot lit and
    // shown. Each check after the logout can therefore fail if its field is not cleared.
    Push(*PhoneData(1700000000, 1, 0));
    EXPECT_TRUE(BindAccountActNetMgr::Instance().HoldsRoleData());
    EXPECT_TRUE(BindPhoneDataMgr::Instance().HoldsRoleData());
    // The managers are not reset by hand here; the general cleanup has to reach both of them.
    DataCenterSys::Instance().CleanClientData();
    Login(3002);
    const BindAccountActNetMgr& account = BindAccountActNetMgr::Instance();
    EXPECT_FALSE(account.BindSuccess());
    EXPECT_FALSE(account.IsBindActOpen());
    // The list is expected to be empty, not absent, as the accessor returns a reference.
    EXPECT_EQ(account.BindActAwardList().AwardItemCnt, 0);
    const BindPhoneDataMgr& phone = BindPhoneDataMgr::Instance();
    EXPECT_EQ(phone.MobileBindCfg(), nullptr);
    EXPECT_EQ(phone.BindTime, 0u);
    EXPECT_FALSE(phone.IsReceivedReward);
    EXPECT_FALSE(phone.IsShowRedDot);
    EXPECT_FALSE(phone.IsShowThis);
}

}  // namespace
}  // namespace KyvGame::SessionTest
