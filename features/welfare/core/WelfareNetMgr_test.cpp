// The welfare door's answers: a refusal is the server's tip without a popup, the free daily offer's
// popup shows its configured rewards, a carnival configuration of another activity is dropped without
// its event, and a request that awaits nothing and cannot be sent reaches no handler.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "core/events/EventListener.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/carnival/SevenDayHappyDataMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "net/game/FailingSends.h"
#include "net/game/GameClient.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"

namespace KyvGame::WelfareTest {
namespace {

using net::netMacros;

// Put into an answer's Ret it makes the handlers show a tip; with 0 in the same place they show
// the popup.
constexpr int32_t kRefused = 20660012;

class WelfareNetTest : public WelfareFixture {
protected:
    // The carnival store is a singleton and outlives the test, so a row stored by one case would
    // still be there for the next. It is cleared before the base fixture takes down its own part.
    void TearDown() override {
        SevenDayHappyDataMgr::Instance().ResetForTests();
        WelfareFixture::TearDown();
    }
};

TEST_F(WelfareNetTest, InitRegistersEveryWelfarePushOnce) {
    using M = netMacros;
    // Written out by hand, not derived from Init, so a command newly registered there is checked
    // only once it has a row here.
    const int32_t pushes[] = {
        M::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_CFG,      M::CS_CMD_NOTIFY_FIRST_CHARGE_ACT_DATA,     M::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_CFG,
        M::CS_CMD_NOTIFY_FESTIVAL_SIGN_ACT_DATA,    M::CS_CMD_NOTIFY_TARGET_GIFT_DATA,          M::CS_CMD_GET_DAILY_SIGN_ACT_DATA_RES,
        M::CS_CMD_NOTIFY_CARNIVAL_TASK_DATA,        M::CS_CMD_NOTIFY_CARNIVAL_SUB_TASK_CFG,     M::CS_CMD_NOTIFY_CARNIVAL_TASK_CFG,
        M::CS_CMD_NOTIFY_CARNIVAL_TASK_CNT_AWARD_CFG, M::CS_CMD_NOTIFY_CARNIVAL_ICON_CFG,      M::CS_CMD_CHARGE_CARNIVAL_GIFT_NOTIFY,
        M::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_CFG,      M::CS_CMD_NOTIFY_DAILY_CHARGE_ACT_DATA,     M::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_CFG,
        M::CS_CMD_NOTIFY_LEVEL_LIMIT_GIFT_DATA,     M::CS_CMD_LEVEL_LIMIT_GIFT_BUY_RES,         M::CS_CMD_GET_CUMU_CHARGE_CONF_RES,
        M::CS_CMD_GET_CUMU_CHARGE_DATA_RES,         M::CS_CMD_NOTIFY_SECOND_WEEK_ACT_CFG,       M::CS_CMD_NOTIFY_SECOND_WEEK_ACT_DATA,
        M::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_CFG,     M::CS_CMD_NOTIFY_LIANXU_CHARGE_ACT_DATA,    M::CS_CMD_NOTIFY_LIANXU_CHARGE_AWARD_DATA,
        M::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_CFG,      M::CS_CMD_NOTIFY_HERO_RECRUIT_ACT_DATA,     M::CS_CMD_NOTIFY_COLLECT_ACT_CFG,
        M::CS_CMD_NOTIFY_COLLECT_ACT_BASE_CFG,      M::CS_CMD_NOTIFY_COLLECT_ACT_DATA,          M::CS_CMD_NOTIFY_ACT_RANK_CFG,
        M::CS_CMD_NOTIFY_ACT_RANK_BOOTY_CFG,        M::CS_CMD_NOTIFY_ACT_RANK_TASK_DATA,        M::CS_CMD_NOTIFY_ACT_RANK_TASK_CFG,
        M::CS_CMD_NOTIFY_ACT_OPEN_RANK_CFG,         M::CS_CMD_NOTIFY_CUSTOM_BAY_CONFIG,         M::CS_CMD_CUSTOM_BAG_DATA_RES,
        M::CS_CMD_NOTIFY_CUSTOM_BAG_BUY_SUCC_AWARD, M::CS_CMD_NOTIFY_ACT_RESOURCE_CFG,          M::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_CFG,
        M::CS_CMD_NOTIFY_NOVICE_REWARD_ACT_DATA,    M::CS_CMD_GET_CUMU_CONSUME_CONF_RES,        M::CS_CMD_GET_CUMU_CONSUME_DATA_RES,
        M::CS_CMD_MONEYTREE_CONFIG_NOTIFY,          M::CS_CMD_MONEYTREE_DATA_NOTIFY,            M::CS_CMD_STORE_COMMENT_GUIDE_CONFIG_NOTIFY,
        M::CS_CMD_STORE_COMMENT_GUIDE_DATA_NOTIFY,
    };
    // Catches a row lost or added by accident at compile time. The number has to be raised
    // together with the table.
    static_assert(std::size(pushes) == 46);
    // A reference, so the counts read below reflect the dispatcher's state after each Init and not
    // a snapshot from before.
    const MsgDispatcher& dispatcher = GameClient::Instance().Dispatcher();
    WelfareNetMgr::Instance().Init();
    // EXPECT lets the loop go on after a mismatch, and the streamed command tells which row
    // failed.
    for (int32_t cmd : pushes) EXPECT_EQ(dispatcher.CmdHandleCount(cmd), 1u) << cmd;
    // A second Init adds nothing.
    WelfareNetMgr::Instance().Init();
    // Still 1 and not 2: a second registration of the same handler must not stack up.
    for (int32_t cmd : pushes) EXPECT_EQ(dispatcher.CmdHandleCount(cmd), 1u) << cmd;
}

TEST_F(WelfareNetTest, RefusedAwardAnswersTipWithoutAPopup) {
    auto limit = Pkg(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_RES);
    limit->Body->LevelLimitGiftBuyRes()->Result.Ret = kRefused;
    // One item is listed on purpose. With an empty list, a missing popup would not prove that the
    // refusal was what held it back.
    limit->Body->LevelLimitGiftBuyRes()->BootyAwardList.AwardItemCnt = 1;
    WelfareNetMgr::Instance().HandLevelLimitGiftBuyRes(CSMsgResult::NoError, limit.get());
    auto lianXu = Pkg(netMacros::CS_CMD_GET_LIANXU_CHARGE_AWARD_RES);
    lianXu->Body->GetLianXuChargeAwardRes()->Result.Ret = kRefused;
    lianXu->Body->GetLianXuChargeAwardRes()->BootyAwardList.AwardItemCnt = 1;
    WelfareNetMgr::LianXuAwardRes(CSMsgResult::NoError, lianXu.get());
    // Two refused answers, one through a bound method and one through a static handler, give two
    // tips and no recorded popup.
    EXPECT_EQ(Tips().size(), 2u);
    EXPECT_TRUE(rewardCounts.empty());

    // Only Ret changes and the rest of the package is reused, so the popup that now appears can be
    // put down to the result code alone.
    limit->Body->LevelLimitGiftBuyRes()->Result.Ret = 0;
    WelfareNetMgr::Instance().HandLevelLimitGiftBuyRes(CSMsgResult::NoError, limit.get());
    EXPECT_EQ(rewardCounts.size(), 1u);
}

TEST_F(WelfareNetTest, TheFreeOfferAnswerShowsTheConfiguredRewards) {
    auto cfg = std::make_unique<net::CSNotifyDailyChargeActConfig>();
    // The old count is the index and the increment makes the entry count: this one takes slot 0,
    // the free offer below takes slot 1, and the count ends at 2.
    net::CSDailyChargeActCfgEntry& normal = cfg->DailyChargeCfgList[static_cast<size_t>(cfg->DailyChargeCfgCnt++)];
    normal.ShopID = 2;
    normal.ShopType = 1;
    normal.BootyAwardList.AwardItemCnt = 1;
    // The normal offer sits first and holds 60, so a lookup that simply took the first entry would
    // show 60 and fail the test.
    normal.BootyAwardList.AwardItem[0].AwardItemCnt = 60;
    net::CSDailyChargeActCfgEntry& free = cfg->DailyChargeCfgList[static_cast<size_t>(cfg->DailyChargeCfgCnt++)];
    free.ShopID = 1;
    free.ShopType = 0;
    free.BootyAwardList.AwardItemCnt = 2;
    free.BootyAwardList.AwardItem[0].AwardItemCnt = 1000;
    free.BootyAwardList.AwardItem[1].AwardItemCnt = 5;
    // The store must be filled before the answer is handled, as the answer itself brings no
    // rewards.
    WelfareDataMgr::Instance().NotifyDailyTeHuiActCfg(*cfg);
    // Result is left as built, which counts as success. No shop ID is set either, since the popup
    // does not depend on one.
    auto res = Pkg(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_RES);
    WelfareNetMgr::ResFreeDailyTeHuiActAward(CSMsgResult::NoError, res.get());
    ASSERT_EQ(rewardCounts.size(), 1u);
    // Both amounts in configured order, which shows that the entry with ShopType 0 was picked and
    // its whole list passed on.
    EXPECT_EQ(rewardCounts.back(), (std::vector<uint32_t>{1000, 5}));
}

TEST_F(WelfareNetTest, ACarnivalConfigurationOfAnotherActivityIsDropped) {
    int changes = 0;
    GameEvent::AddListener(IWelfareUI_Event::OnSevenDaySubTaskCfgChange(), EventListener::Callable(this, [&] { ++changes; }));
    auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_CARNIVAL_SUB_TASK_CFG);
    net::CSNotifyCarnivalSubTaskCfg& cfg = *pkg->Body->NotifyCarnivalSubTaskCfg();
    // An activity that neither edition recognises. The row below is otherwise valid, so the ID is
    // the only reason to drop it.
    cfg.ActivityID = 30001;
    cfg.CfgList[0].TaskID = 1;
    cfg.CfgList[0].TaskSubID = 1;
    cfg.CfgCnt = 1;
    WelfareNetMgr::NotifyCarnivalSubTaskCfg(CSMsgResult::NoError, pkg.get());
    // Silence matters as much as the empty store: an event without a change would make listeners
    // refresh for nothing.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(SevenDayHappyDataMgr::Instance().Seven().GetSubTaskCfgDic(1).empty());
    // The same package with another ID is accepted, raises exactly one event and puts its single
    // row under task 1 of the fourteen-day edition.
    cfg.ActivityID = 21002;
    WelfareNetMgr::NotifyCarnivalSubTaskCfg(CSMsgResult::NoError, pkg.get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SevenDayHappyDataMgr::Instance().Fourteen().GetSubTaskCfgDic(1).size(), 1u);
}

TEST_F(WelfareNetTest, ARequestThatAwaitsNothingAndCannotBeSentReachesNoHandler) {
    // Pairs a request with the command its answer would arrive on, so that one loop covers all
    // five.
    struct Case {
        std::function<void()> send;
        int32_t answer;
    };
    const Case cases[] = {
        {[] { WelfareNetMgr::Instance().SendLevelLimitGiftBuyReq(1, 2, 3); }, netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_RES},
        {&WelfareNetMgr::SendGetCumuChargeConfReq, netMacros::CS_CMD_GET_CUMU_CHARGE_CONF_RES},
        {&WelfareNetMgr::SendGetCumuChargeDataReq, netMacros::CS_CMD_GET_CUMU_CHARGE_DATA_RES},
        {&WelfareNetMgr::GetCumuConsumeConfReq, netMacros::CS_CMD_GET_CUMU_CONSUME_CONF_RES},
        {&WelfareNetMgr::GetCumuConsumeDataReq, netMacros::CS_CMD_GET_CUMU_CONSUME_DATA_RES},
    };
    // Puts the real handlers in place as well, so a wrongly delivered failure would reach them too
    // and could show up as a tip.
    WelfareNetMgr::Instance().Init();
    for (const Case& c : cases) {
        // Counted afresh for each case. The listener holds a reference to it, so the listener has
        // to be removed before the iteration ends.
        int heard = 0;
        // Kept in a variable because the removal below must be given the same delegate that was
        // registered.
        const CSMsgDelegate listener = CSMsgDelegate::Callable(nullptr, [&heard](CSMsgResult, const net::CSPkg*) { ++heard; });
        GameClient::Instance().RegCmdHandle(c.answer, listener);
        {
            // Sends fail only inside this block. The request has to run within it, and the next
            // case starts with normal sending restored.
            const FailingSends failing;
            c.send();
        }
        GameClient::Instance().RmvCmdHandle(c.answer, listener);
        EXPECT_EQ(heard, 0) << c.answer;
    }
    // Checked after the loop for all five at once: a failed send of this kind also stays invisible
    // to the player.
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
