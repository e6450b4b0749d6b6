// Welfare over loopback: the login's pushes fill the welfare stores; the first-charge window buys its
// tier through the shop's real-money road and claims the reward; the free daily offer and the revelry
// window's task claim reach the stand-in game server, whose answers show as popups and tips and whose
// pushes land in the stores and the windows' texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/welfare/WelfareLoopbackFixture.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/revelry/NewServerRevelryUI.h"
#include "ui/common/ItemTipsUI.h"
#include "ui/common/RewardItem.h"

namespace KyvGame::WelfareTest {
namespace {

using net::netMacros;

TEST_F(WelfareLoopbackTest, FirstChargeDailyOfferAndRevelryClaims) {
    // The login's pushes, configuration before data.
    ASSERT_NE(Data().GetChargeActCfgEntry(1), nullptr);
    EXPECT_FALSE(Data().HaveDrawFirCharge());
    EXPECT_EQ(Data().DailyTeHuiActCfgList().size(), 3u);
    EXPECT_EQ(Data().SuperWelfareGiftCfgs().size(), 3u);
    EXPECT_TRUE(Data().CheckSuperWelfareDailyGiftRed());
    EXPECT_EQ(Data().GetMaxReachTime(), static_cast<uint32_t>(kNow - 100));
    EXPECT_FALSE(Data().HasToBeShowTargetGiftUI());  // the login snapshot queues nothing

    // The first-charge window offers the tier's goods for real money.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowFirstChargeUI(static_cast<ResDef::FirstChargeType>(1));
    ASSERT_TRUE(Pump([this] { return Window<FirstChargeUI>() != nullptr && Window<FirstChargeUI>()->Page() != nullptr; }));
    FirstChargeWidget* page = Window<FirstChargeUI>()->Page();
    EXPECT_TRUE(Shown(page->m_btnCharge.get()));
    EXPECT_FALSE(Shown(page->m_btnGet.get()));
    EXPECT_TRUE(HasText(Window<FirstChargeUI>()->gameObject(), "￥30"));
    EXPECT_EQ(page->Items().size(), 2u);

    // Paying goes through the shop's road; the server's first-charge push turns the buy into a claim.
    Press(page->m_btnCharge.get());
    ASSERT_TRUE(Pump([] { return WelfareDataMgr::Instance().HaveDrawFirCharge(); }, 1200));
    ASSERT_TRUE(Pump([page] { return Shown(page->m_btnGet.get()); }));
    EXPECT_EQ(pay.OrderCount(), 1u);
    EXPECT_EQ(Data().IsCanGetRewardFirCharge(1), FirstChargeState::Claimable);
    EXPECT_TRUE(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstCharge) != nullptr);

    const uint32_t gold = Model().gold;
    rewardCounts.clear();
    Press(page->m_btnGet.get());
    ASSERT_TRUE(Pump([this] { return !rewardCounts.empty(); }));
    ASSERT_NE(Received(netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_REQ, 0), nullptr);
    EXPECT_EQ(Received(netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_REQ, 0)->Body->FirstChargeGiftAwardReq()->DangWei, 1);
    EXPECT_EQ(rewardCounts, (std::vector<std::vector<uint32_t>>{{5000, 200}}));
    EXPECT_EQ(Model().gold, gold + 5000);
    EXPECT_EQ(Window<FirstChargeUI>(), nullptr);
    ASSERT_TRUE(Pump([] { return WelfareDataMgr::Instance().CheckFirstChargeDone(); }));

    // A second claim is refused: its tip shows and nothing is granted.
    WelfareNetMgr::Instance().SendFirstChargeGiftAwardReq(1);
    ASSERT_TRUE(Pump([this] { return !Tips().empty(); }));
    EXPECT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(Model().gold, gold + 5000);

    // The free daily offer: the popup shows the configured pack, the server's push counts the claim.
    WelfareNetMgr::Instance().ReqFreeDailyTeHuiActAward(1);
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ, 0)->Body->AwardDailyChargeActReq()->ShopID, 1);
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{1000});
    ASSERT_TRUE(Pump([] {
        const net::CSDailyChargeActDataEntry* e = WelfareDataMgr::Instance().GetDailyTeHuiActDataEntry(1);
        return e != nullptr && e->BuyCnt == 1;
    }));
    EXPECT_FALSE(Data().CheckDailyTeHuiActRed());
    WelfareNetMgr::Instance().ReqFreeDailyTeHuiActAward(1);
    ASSERT_TRUE(Pump([this] { return game->PacketsOf(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ).size() == 2; }));
    Pump([] { return false; }, 20);
    EXPECT_EQ(rewardCounts.size(), 2u);

    // The free super-welfare gift card, bought without an answer handler: its answer comes as a push.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(1));
    ScrollChildPageBase* giftPage = nullptr;
    ASSERT_TRUE(Pump([this, &giftPage] {
        SuperWelfareUI* w = Window<SuperWelfareUI>();
        return w && w->PageMgr() && w->PageMgr()->TryGetChildPage(1, giftPage) && giftPage->IsCreated();
    }));
    auto* gifts = dynamic_cast<SuperWelfareGiftPage*>(giftPage);
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->Cards().size(), 3u);
    EXPECT_TRUE(HasText(Window<SuperWelfareUI>()->gameObject(), "免费礼包"));
    Press(gifts->Cards()[0]->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 3; }));
    const auto buy = Received(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ, 0);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Body->LevelLimitGiftBuyReq()->ActivityType, 28u);
    EXPECT_EQ(buy->Body->LevelLimitGiftBuyReq()->DangWei, 1u);
    ASSERT_TRUE(Pump([] { return WelfareDataMgr::Instance().GetSuperWelfareGiftBuyCntByDangwei(1) == 1; }));
    EXPECT_FALSE(Data().CheckSuperWelfareDailyGiftRed());
    // The sold-out card goes last and shows its mark.
    EXPECT_TRUE(Shown(gifts->Cards()[2]->m_goSoldOut.get()));
    Window<SuperWelfareUI>()->Close();
    Frame();

    // The revelry window on day 1: the done task is claimed from its row.
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    ASSERT_TRUE(Pump([this] { return Window<NewServerRevelryUI>() != nullptr; }));
    NewServerRevelryUI* rev = Window<NewServerRevelryUI>();
    ASSERT_EQ(rev->DayTabs().size(), 2u);
    EXPECT_EQ(rev->Day(), 1u);
    EXPECT_FALSE(rev->DayTabs()[0]->IsLook());
    EXPECT_TRUE(rev->DayTabs()[1]->IsLook());
    ASSERT_EQ(rev->TaskRows().size(), 2u);
    EXPECT_TRUE(HasText(rev->gameObject(), "登录游戏"));
    NSRTaskItem* row = rev->TaskRows()[0];
    ASSERT_TRUE(row->IsComplete);
    Press(row->m_btnGet.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 4; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{300});
    EXPECT_EQ(Received(netMacros::CS_CMD_SECOND_WEEK_ACT_TASK_REQ, 0)->Body->SecondWeekActTaskReq()->TaskID, 101u);
    ASSERT_TRUE(Pump([] { return NewServerRevelryDataMgr::Instance().AllCompleteCount == 1; }));
    // The claimed task sorts last and shows its claimed mark.
    EXPECT_TRUE(rev->TaskRows()[1]->IsGet);
    EXPECT_TRUE(Shown(rev->TaskRows()[1]->m_imgGetFlag.get()));
    EXPECT_TRUE(HasText(rev->gameObject(), "1/1"));

    // A gift of the day, bought for gold from its row.
    rev->OnClickTypeTabItem(rev->GiftTypeTab());
    Frame();
    ASSERT_EQ(rev->GiftRows().size(), 1u);
    EXPECT_TRUE(HasText(rev->gameObject(), "金币礼包"));
    const uint32_t goldBefore = Model().gold;
    // The client's copy of the role's gold came with the login.
    EXPECT_EQ(Player()->Gold, goldBefore);
    Press(rev->GiftRows()[0]->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 5; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_SECOND_WEEK_ACT_GIFT_REQ, 0)->Body->SecondWeekActGiftReq()->GiftID, 1001u);
    EXPECT_EQ(Model().gold, goldBefore - 100);
    ASSERT_TRUE(Pump([] {
        const net::CSSecondWeekActGiftEntry* e = NewServerRevelryDataMgr::Instance().GetTaskDataByGiftId(1001);
        return e != nullptr && e->BuyCnt == 1;
    }));
    EXPECT_TRUE(Data().GetWelfareIsClick(WelfareClick::NEW_SERVER_REVELRY_GIFT));
    // The day award is not earned yet: its icon opens the item's detail and nothing is sent.
    ASSERT_NE(rev->DayAward(), nullptr);
    EXPECT_FALSE(rev->DayAward()->IsComplete());
    // Pressed on the icon itself, whose fill binds no item click of its own.
    rev->OnClickTypeTabItem(rev->TaskTypeTab());
    Frame();
    ASSERT_NE(rev->DayAward()->Icon(), nullptr);
    Press(rev->DayAward()->Icon()->m_btnSelf);
    ASSERT_TRUE(Pump([this] { return Window<ItemTipsUI>() != nullptr; }));
    Pump([] { return false; }, 10);
    EXPECT_TRUE(game->PacketsOf(netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_REQ).empty());
    // The final award refused by the server: its tip, no grant.
    WelfareNetMgr::Instance().SendSecondWeekActAwardReq(0);
    ASSERT_TRUE(Pump([this] { return game->PacketsOf(netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_REQ).size() == 1 && !Tips().empty(); }));
    EXPECT_EQ(rewardCounts.size(), 5u);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
