// The festival over loopback: the login's pushes fill the festival data; a pass level reward, a
// collect-words exchange, a mission and its degree box are claimed from the stand-in game server,
// whose answers show as popups or tips and whose pushes land in the data; the charge tiers' lists
// come without the waiting overlay; a level purchase closes the buy-level window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/app/GameTimer.h"
#include "core/util/TimeUtil.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "features/activities/festival/HolidayActUI.h"
#include "features/activities/festival/HolidayCollectWordsUI.h"
#include "features/activities/festival/HolidayFestivalZlUI.h"
#include "features/activities/festival/HolidayTaskUI.h"
#include "ui/framework/UIManager.h"
#include "features/activities/festival/HolidayPages.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "features/shop/ActivityDataMgr.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {
namespace {

using net::netMacros;

// The login and the role's starting items share this second.
constexpr uint32_t kFestLoopNow = 1700000000;

// A level-1 role that played before, without heroes, with 500 diamonds and a few items, on one clock
// with the stand-in's festival.
class FestivalLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    // Logs in, then starts recording, then waits. The listeners are added after the login call, so
    // the tests count popups and tips from there on.
    void SetUpClient() override {
        ASSERT_TRUE(LogInNewBareRole(kFestLoopNow, [](StandIn::PlayerModel& role) {
            role.diamond = 500;
            role.AddItem(1001, 2, kFestLoopNow);
            role.AddItem(2002, 1, kFestLoopNow);
        }));
        RecordTips();
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>& l, bool exp, bool, bool) {
                                   // A popup without a list is stored as -1. It still counts as
                                   // one popup and can be told from an empty list, which gives 0.
                                   rewards.push_back(l ? l->AwardItemCnt : -1);
                                   withExp.push_back(exp);
                               }));
        GameEvent::AddListener(IHolidayActUI_Event::CloseFestivalZlBuyLvUI(), EventListener::Callable(this, [this] { ++closedBuyLv; }));
        // The login's pushes arrive one by one, so this waits for pass, mission boxes, consumption
        // tiers and activity state together. Without it a test could read data that is only half
        // filled.
        ASSERT_TRUE(Until([] {
            return Fest().FestivalZlData() != nullptr && Fest().GetHolidayMissionActEntryList().size() == 2 && !Fest().LimitChargeList().empty() &&
                   ActivityDataMgr::Instance().IsActivtyOpen(FestAct::kJiZi);
        }));
    }
    static HolidayActDataMgr& Fest() { return HolidayActDataMgr::Instance(); }
    // The last request of the command as the server got it (kept until the next call).
    template <class R>
    const R* Sent(uint16_t cmd, R* (net::CSPkgBody::*member)() const) {
        // The request is owned by lastSent, so the returned pointer stays good only until the next
        // call replaces it. The result is null when no such request or no body was found; tests
        // that use it at once have already waited for the server's answer.
        lastSent = LastRequest(cmd);
        return lastSent && lastSent->Body ? (lastSent->Body.get()->*member)() : nullptr;
    }

    // The pass's free reward of level 1 is claimed, asked for alone.
    void ExpectLevelOneFreeClaim() {
        // The popup and the pushed pass data are separate messages, so both are awaited before the
        // request is checked. A failed assertion here only leaves this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Until([&] { return !rewards.empty() && Fest().CheckHadGetAward(1, FZLLAT_FREE); }));
        const auto* sent = Sent(netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_REQ, &net::CSPkgBody::FestivalZhanLingGetAwardReq);
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->IsGetAll, 0);
        EXPECT_EQ(sent->Level, 1);
        EXPECT_EQ(sent->AwardTpye, FZLLAT_FREE);
    }

    // The festival window opened on a tab, its page once shown.
    template <class Page>
    Page* OpenPage(HolidayActType type) {
        // Returns null when the window does not come up or has no such page. The result of the
        // wait is not tested here, because fatal assertions need a void function; callers assert
        // on the pointer instead.
        if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowHolidayActUI(type);
        Until([] { return Window<HolidayActUI>() != nullptr; });
        // A few frames let the window build the chosen page before it is looked up.
        Frames(3);
        HolidayActUI* ui = UISys::Mgr()->GetWindow<HolidayActUI>();
        return ui && ui->PageMgr() ? ui->PageMgr()->GetChildPage<Page>() : nullptr;
    }

    // One number per reward popup: how many items it listed. withExp is filled in the same step,
    // so equal indexes belong to the same popup.
    std::vector<int32_t> rewards;
    std::vector<bool> withExp;
    int32_t closedBuyLv = 0;
    // Keeps the last request alive for the pointer that Sent hands out.
    std::unique_ptr<net::CSPkg> lastSent;
};

TEST_F(FestivalLoopbackTest, LoginFillsTheFestival) {
    // The name is the server's frame prefix "fest_spring" with the fixed ending added.
    EXPECT_EQ(Fest().ImgBgTopStr, "fest_spring_img_bg_top");
    EXPECT_EQ(Fest().GetFestivalZlLevel(), 3);
    EXPECT_EQ(Fest().MaxLevel(), 5);
    // The role is at level 3 of 5 and has claimed nothing, so the first claimable index is 0,
    // which is level 1.
    EXPECT_EQ(Fest().GetFirstCanGetIndex(), 0);
    EXPECT_EQ(Fest().FestivalExchangeCfgList().size(), 2u);
    EXPECT_TRUE(Fest().CheckCanGetFestivalExchange()) << "the first tier's words are all held";
    EXPECT_EQ(Fest().GetHolidayMissionCfgList().size(), 3u);
    EXPECT_TRUE(Fest().CheckIsMissionHasRed());
    EXPECT_TRUE(Fest().IsCumuConsumeHaveDoneActive()) << "150 consumed reaches the first tier";
}

TEST_F(FestivalLoopbackTest, PassLevelRewardIsClaimedAndARefusalIsSilent) {
    HolidayActNetMgr::Instance().ReqZlGetAward(1, FZLLAT_FREE);
    ASSERT_NO_FATAL_FAILURE(ExpectLevelOneFreeClaim());
    EXPECT_EQ(rewards.back(), 1);
    EXPECT_TRUE(withExp.back());
    // With level 1's free reward taken and the extra track not bought, level 2 comes next, which
    // is index 1.
    EXPECT_EQ(Fest().GetFirstCanGetIndex(), 1);
    // The extra track is not bought: the server refuses, and nothing shows.
    const size_t tipsBefore = shownTips.size();
    HolidayActNetMgr::Instance().ReqZlGetAward(2, FZLLAT_EXTRA);
    ASSERT_TRUE(Until([&] { return Requests(netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_REQ) == 2; }));
    // The condition cannot come true, so this simply lets time pass. A wrong popup or tip would
    // need that time to arrive, and checking at once would miss it.
    Until([] { return false; }, 10);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(shownTips.size(), tipsBefore);
    // Claim all takes the free rewards of levels 2 and 3.
    HolidayActNetMgr::Instance().ReqZlGetAllAward();
    // Levels 2 and 3 come in a single popup, which makes two in total. The index then falls to -1,
    // because the extra rewards stay closed without the purchase.
    ASSERT_TRUE(Until([&] { return rewards.size() == 2 && Fest().GetFirstCanGetIndex() == -1; }));
    const auto* all = Sent(netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_REQ, &net::CSPkgBody::FestivalZhanLingGetAwardReq);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->IsGetAll, 1);
    // In a request for everything the level and the track stay at zero; the flag alone tells the
    // server what is wanted.
    EXPECT_EQ(all->Level, 0);
    EXPECT_EQ(all->AwardTpye, 0);
}

TEST_F(FestivalLoopbackTest, CollectWordsExchangeSpendsTheWordsOnce) {
    const auto& tier = *Fest().FestivalExchangeCfgList()[0];
    // The tier is named by its DangWei and the second argument is how many exchanges are wanted.
    HolidayActNetMgr::Instance().SendFestivalExchangeExchangeReq(tier.DangWei, 1);
    ASSERT_TRUE(Until([&] { return !rewards.empty() && Fest().GetGiftExchangeCountByDangwei(1) == 1; }));
    const auto* sent = Sent(netMacros::CS_CMD_FESTIVAL_JIZI_EXCHANGE_REQ, &net::CSPkgBody::FestivalJiziExchangeReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->DangWei, 1u);
    EXPECT_EQ(sent->ExchangeCnt, 1u);
    // Unlike the pass reward, this popup is raised without the experience flag.
    EXPECT_FALSE(withExp.back());
    // The role began with 2 of 1001, so one exchange used up both. This reads the server's side;
    // the client's bag follows by a push, which is why the next check waits.
    EXPECT_EQ(Model()->CountOf(1001), 0u);
    ASSERT_TRUE(Until([] { return !Fest().CheckCanGetFestivalExchange(); })) << "the words are spent";
    // The second tier needs five of 2002: refused with its tip, nothing changes.
    HolidayActNetMgr::Instance().SendFestivalExchangeExchangeReq(2, 1);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips.back(), "道具数量不足");
    // The refusal brought a tip but no second popup, and the tier's count stays at 0.
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Fest().GetGiftExchangeCountByDangwei(2), 0u);
}

TEST_F(FestivalLoopbackTest, MissionAndItsDegreeBoxAreClaimed) {
    HolidayActNetMgr::Instance().SendFestivalDrawnAwardReq(1);
    // The popup, the drawn mark and the new degree arrive separately, so the wait covers the three
    // together. The pointer is tested inside, since the entry is looked up again on each try.
    ASSERT_TRUE(Until([&] {
        const auto* m = Fest().GetHolidayMissionEntry(1);
        return !rewards.empty() && m && m->HaveDrawn == 1 && Fest().GetHolidayMissionDegreeData()->ActiveDegree == 20;
    }));
    const auto* sent = Sent(netMacros::CS_CMD_DRAWN_FESTIVAL_MISSION_AWARD_REQ, &net::CSPkgBody::DrawnFestivalMissionAwardReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->MissionID, 1u);
    EXPECT_EQ(Fest().GetHolidayMissionEntryList().size(), 3u) << "a partial update keeps the others";
    // The degree of 20 fills the first box, so it has a completion time although it has not been
    // drawn.
    EXPECT_EQ(Fest().GetHolidayMissionActEntryList()[0]->CompleteTime != 0, true);
    // The box is named by the degree it needs, 20, and not by its index.
    HolidayActNetMgr::Instance().SendFestivalDrawnDegreeAwardReq(20);
    ASSERT_TRUE(Until([&] { return rewards.size() == 2 && Fest().GetHolidayMissionActEntryList()[0]->HaveDrawn == 1; }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_DRAWN_FESTIVAL_DEGREE_AWARD_REQ, &net::CSPkgBody::DrawnFestivalDegreeAwardReq)->ActiveDegree, 20u);
    // Mission 3 is not complete: the tip, no reward.
    HolidayActNetMgr::Instance().SendFestivalDrawnAwardReq(3);
    // No tip was shown before this point, so the first one must belong to mission 3.
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(shownTips.back(), "等级未达到");
    EXPECT_EQ(rewards.size(), 2u);
    // All: only mission 2 is left to draw.
    HolidayActNetMgr::Instance().SendFestivalAllDrawnAwardReq();
    // Mission 1 is drawn and mission 3 is unfinished, so the request for everything can pay only
    // mission 2: one more popup, three in total.
    ASSERT_TRUE(Until([&] { return rewards.size() == 3 && Fest().GetHolidayMissionEntry(2)->HaveDrawn == 1; }));
    // No finished mission is left to draw, so the dot is lit by a degree box alone.
    EXPECT_TRUE(Fest().CheckIsMissionHasRed()) << "the 40 box is now complete";
}

TEST_F(FestivalLoopbackTest, ChargeTiersArriveThroughThePushHandlersAndAreClaimed) {
    HolidayActNetMgr::Instance().SendGetCumuChargeConfReq();
    HolidayActNetMgr::Instance().SendGetCumuChargeDataReq();
    HolidayActNetMgr::Instance().SendGetRmbCumuChargeConfReq();
    HolidayActNetMgr::Instance().SendGetRmbCumuChargeDataReq();
    // The four answers come as separate messages, so both lists and both totals are awaited before
    // any dot is read.
    ASSERT_TRUE(Until([] {
        return Fest().CumuChargeActEntryList().size() == 2 && Fest().CurCumuMoneyNum == 300 && Fest().CumuChargeRmbActEntryList().size() == 2 &&
               Fest().CurCumuRmbMoneyNum == 30;
    }));
    EXPECT_TRUE(Fest().CheckIsCanGetChargeEntry());
    EXPECT_TRUE(Fest().CheckIsCanGetRmbChargeEntry());
    // The tier is claimed by its amount. 300 reaches 100 but not 1000, so after this claim the
    // diamond dot goes out.
    HolidayActNetMgr::Instance().SendGetCumuChargeAwardReq(100);
    ASSERT_TRUE(Until([&] { return !rewards.empty() && Fest().GetGiftIsRwardByDangwei(100); }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_AWARD_REQ, &net::CSPkgBody::GetFestCumuChargeAwardReq)->CumuMoney, 100);
    EXPECT_FALSE(Fest().CheckIsCanGetChargeEntry());
    // 1000 is not reached.
    HolidayActNetMgr::Instance().SendGetCumuChargeAwardReq(1000);
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_FALSE(Fest().GetGiftIsRwardByDangwei(1000));
    // Consumption tiers are claimed by level, unlike the charge tiers above. That this makes only
    // the second popup also shows the refused 1000 paid nothing.
    HolidayActNetMgr::Instance().CumuConsumeAwardReq(1);
    ASSERT_TRUE(Until([&] { return rewards.size() == 2 && !Fest().IsCumuConsumeHaveDoneActive(); }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_AWARD_REQ, &net::CSPkgBody::GetFestCumuConsumeAwardReq)->CumuMoneyLevel, 1);
}

TEST_F(FestivalLoopbackTest, LevelPurchaseClosesTheBuyLevelWindowWithoutAReward) {
    // The argument is the level to reach, not the number of levels to add: from level 3, asking
    // for 4 buys one level.
    HolidayActNetMgr::Instance().FestivalZhanLingBuyLevelReq(4);
    ASSERT_TRUE(Until([&] { return closedBuyLv == 1 && Fest().GetFestivalZlLevel() == 4; }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_FESTIVAL_ZHANLING_BUY_LEVEL_REQ, &net::CSPkgBody::FestivalZhanLingBuyLevelReq)->TargetLevel, 4);
    EXPECT_TRUE(rewards.empty());
    // One level cost 50 of the 500 diamonds.
    EXPECT_EQ(Model()->diamond, 450u);
    // Past the top level: the tip, the window stays.
    HolidayActNetMgr::Instance().FestivalZhanLingBuyLevelReq(9);
    // Level 9 lies beyond the list's 5 levels. The counter staying at 1 shows that a refusal does
    // not raise the close event again.
    ASSERT_TRUE(Until([&] { return !shownTips.empty(); }));
    EXPECT_EQ(closedBuyLv, 1);
    EXPECT_EQ(Fest().GetFestivalZlLevel(), 4);
}

TEST_F(FestivalLoopbackTest, CollectWordsRowExchangesOncePerTapAndARefusalChangesNothing) {
    auto* page = OpenPage<HolidayCollectWordsUI>(HolidayActType::HolidayAct_FESTIVAL_EXCHANGE);
    ASSERT_NE(page, nullptr);
    HolidayCollectWordsUIItem* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    // The page's first row must be tier 1, because the checks below use that tier's number.
    ASSERT_EQ(row->Entry()->DangWei, 1u);
    ASSERT_TRUE(row->IsCanGet());
    // Two taps before the answer: the server grants the first and refuses the second.
    row->m_btnGet->onClick.Invoke();
    // No frame runs between the taps, so the second one leaves before the first answer can change
    // the row.
    row->m_btnGet->onClick.Invoke();
    // One popup and one tip together mean that both requests were answered; only then is the count
    // final.
    ASSERT_TRUE(Until([&] { return rewards.size() == 1 && !shownTips.empty() && Fest().GetGiftExchangeCountByDangwei(1) == 1; }));
    const auto* sent = Sent(netMacros::CS_CMD_FESTIVAL_JIZI_EXCHANGE_REQ, &net::CSPkgBody::FestivalJiziExchangeReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->DangWei, 1u);
    EXPECT_EQ(sent->ExchangeCnt, 1u) << "one exchange per tap, not the tier's limit";
    EXPECT_EQ(shownTips.back(), "道具数量不足");
    Frames(3);
    EXPECT_EQ(Fest().GetGiftExchangeCountByDangwei(1), 1u);
    // The row is fetched again after the redraw, since the old pointer may no longer show the same
    // tier.
    HolidayCollectWordsUIItem* after = page->RowAt(0);
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->IsCanGet()) << "the words are spent";
    const uint32_t limit = after->Entry()->ExchangeCnt;
    // The count done stands inside a colour tag with the limit after it, so a limit of 3 is found
    // as "</color>/3".
    EXPECT_TRUE(HasText(page, "</color>/" + std::to_string(limit)));
}

TEST_F(FestivalLoopbackTest, MissionRowClaimsAndShowsItsFinishMark) {
    auto* page = OpenPage<HolidayTaskUI>(HolidayActType::HolidayAct_MISSION_ACT);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Missions().empty());
    HolidayTaskItem* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Cfg()->MissionID, 1u) << "finished, unclaimed missions first";
    ASSERT_TRUE(row->m_btnGet->sceneObject()->activeSelf());
    // The claim goes through the row's own button, so the wiring from the tap to the request is
    // tested along with the answer.
    row->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] {
        const auto* m = Fest().GetHolidayMissionEntry(1);
        return !rewards.empty() && m && m->HaveDrawn == 1;
    }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_DRAWN_FESTIVAL_MISSION_AWARD_REQ, &net::CSPkgBody::DrawnFestivalMissionAwardReq)->MissionID, 1u);
    Frames(3);
    // The claimed mission moves after the unclaimed ones; the degree box it filled can be claimed.
    EXPECT_EQ(page->Missions().back()->MissionID, 1u);
    ASSERT_FALSE(page->Boxes().empty());
    // The box's click handler is called directly. The request carries the degree of 20 that
    // mission 1 brought.
    page->Boxes()[0]->OnClickBoxkBtn();
    ASSERT_TRUE(Until([&] { return rewards.size() == 2 && Fest().GetHolidayMissionActEntryList()[0]->HaveDrawn == 1; }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_DRAWN_FESTIVAL_DEGREE_AWARD_REQ, &net::CSPkgBody::DrawnFestivalDegreeAwardReq)->ActiveDegree, 20u);
}

TEST_F(FestivalLoopbackTest, PassCellClaimsItsLevelReward) {
    auto* page = OpenPage<HolidayFestivalZlUI>(HolidayActType::HolidayAct_FESTIVAL_ZL);
    ASSERT_NE(page, nullptr);
    HolidayFestivalZlUIItemGroup* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    // The left cell of the first row is level 1 on the free track, which is what
    // ExpectLevelOneFreeClaim looks for in the request.
    ASSERT_TRUE(row->LeftItem()->CanGet());
    row->LeftItem()->m_btnSelf->onClick.Invoke();
    ASSERT_NO_FATAL_FAILURE(ExpectLevelOneFreeClaim());
    Frames(3);
    HolidayFestivalZlUIItemGroup* again = page->RowAt(0);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->LeftItem()->m_goHadGet->activeSelf());
    EXPECT_FALSE(again->LeftItem()->CanGet());
    const size_t before = Requests(netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_REQ);
    // The handler is called directly and not through the button, so a hidden or disabled button
    // cannot be what stops the request. The wait after it gives a request time to reach the server
    // before the counts are compared.
    again->LeftItem()->OnClickCell();
    Until([] { return false; }, 5);
    EXPECT_EQ(Requests(netMacros::CS_CMD_FESTIVAL_ZHANLING_GET_AWARD_REQ), before) << "a claimed cell sends nothing";
}

TEST_F(FestivalLoopbackTest, LimitedGiftRowsBuyUntilSoldOut) {
    // The limited gifts are not among the things SetUpClient waits for, so their list is awaited
    // before the page opens.
    ASSERT_TRUE(Until([] { return WelfareDataMgr::Instance().FestLimitGiftAllCfg().size() == 2; }));
    auto* page = OpenPage<HolidayLevelLimitGiftUI>(HolidayActType::HolidayAct_LEVEL_LIMIT_GIFT);
    ASSERT_NE(page, nullptr);
    HolidayLevelLimitGiftUIItem* free = page->RowAt(0);
    ASSERT_NE(free, nullptr);
    ASSERT_TRUE(free->IsCanBuy());
    free->m_btnGet->onClick.Invoke();
    // The popup alone is not enough: the bought count decides the order of the rows, and it comes
    // with the pushed data.
    ASSERT_TRUE(Until([&] { return !rewards.empty() && WelfareDataMgr::Instance().GetFestLimitBuyCntByDangwei(1) == 1; }));
    const auto* sent = Sent(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ, &net::CSPkgBody::LevelLimitGiftBuyReq);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->ActivityType, 50u);
    EXPECT_EQ(sent->DangWei, 1u);
    Frames(3);
    // Sold out, the free gift moves last; the diamond gift is bought for its price.
    ASSERT_EQ(page->Gifts().back()->DangWei, 1u);
    // With gift 1 moved to the end, row 0 now holds gift 2.
    HolidayLevelLimitGiftUIItem* paid = page->RowAt(0);
    ASSERT_NE(paid, nullptr);
    paid->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return rewards.size() == 2 && WelfareDataMgr::Instance().GetFestLimitBuyCntByDangwei(2) == 1; }));
    // The free gift cost nothing, so the drop from 500 to 480 is the price of the second one.
    EXPECT_EQ(Model()->diamond, 480u);
    // Counted only after both purchases were answered, so any later rise could come only from the
    // sold-out row.
    const size_t sentBefore = Requests(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ);
    Frames(3);
    HolidayLevelLimitGiftUIItem* soldOut = page->RowAt(1);
    ASSERT_NE(soldOut, nullptr);
    // Calling the handler directly tests its own check, whatever state the button is in.
    soldOut->OnClickGetBtn();
    Until([] { return false; }, 5);
    EXPECT_EQ(Requests(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ), sentBefore) << "a sold-out gift sends nothing";
}

TEST_F(FestivalLoopbackTest, ConsumptionAndMoneyChargeRowsClaimTheirTiers) {
    auto* consume = OpenPage<HolidayLimitConsumeUI>(HolidayActType::HolidayAct_CONSUME_GIFT);
    ASSERT_NE(consume, nullptr);
    HolidayLimitConsumeUIItem* reached = consume->RowAt(0);
    ASSERT_NE(reached, nullptr);
    EXPECT_NE(reached->m_imgItemBg, nullptr) << "the row's own image is the kit's";
    // The role's 150 reaches the first consumption tier, so the first row can be claimed at once.
    ASSERT_TRUE(reached->CanGet());
    reached->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return !rewards.empty() && !Fest().IsCumuConsumeHaveDoneActive(); }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_AWARD_REQ, &net::CSPkgBody::GetFestCumuConsumeAwardReq)->CumuMoneyLevel, 1);
    // The money page asks for its tiers when it opens and claims the reached one.
    UISys::Mgr()->GetWindow<HolidayActUI>()->PageMgr()->SwichPage(static_cast<int>(HolidayActType::HolidayAct_CHARGE_RMB_GIFIT));
    ASSERT_TRUE(Until([] { return Fest().CumuChargeRmbActEntryList().size() == 2 && Fest().CurCumuRmbMoneyNum == 30; }));
    Frames(3);
    auto* rmb = UISys::Mgr()->GetWindow<HolidayActUI>()->PageMgr()->GetChildPage<HolidayTotalChargRMBGiftUI>();
    ASSERT_NE(rmb, nullptr);
    HolidayTotalChargRMBGiftUIItem* row = rmb->RowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->m_imgItemBg, nullptr) << "the row's own image is the kit's";
    ASSERT_TRUE(row->CanGet());
    // The target is copied before the tap, because the claim sorts the tiers again and the row may
    // then show another one.
    const int32_t target = row->Target();
    row->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return rewards.size() == 2 && Fest().GetRmbGiftIsRwardByDangwei(target); }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_AWARD_REQ, &net::CSPkgBody::GetFestRmbCumuChargeAwardReq)->CumuMoney, target);
    Frames(3);
    // The claimed tier must have moved behind the other one.
    EXPECT_EQ(rmb->Tiers().back().target, target) << "claimed tiers go last";
}

// The diamond page, which no tab shows, stands on its own template: it asks for its tiers when it is
// made, counts down to the activity's end and claims a reached tier.
TEST_F(FestivalLoopbackTest, DiamondChargePageAsksForItsTiersAndClaimsTheReachedOne) {
    // This page is opened only to bring up the window, whose transform then becomes the parent of
    // the diamond page.
    ASSERT_NE(OpenPage<HolidayLimitConsumeUI>(HolidayActType::HolidayAct_CONSUME_GIFT), nullptr);
    HolidayActUI* ui = UISys::Mgr()->GetWindow<HolidayActUI>();
    // The counts are taken before the page is made, so requests sent earlier do not matter and
    // exactly one new one of each kind is expected.
    const size_t confs = Requests(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_CONF_REQ);
    const size_t datas = Requests(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_REQ);
    const size_t rmbConfs = Requests(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_CONF_REQ);
    auto* page = ui->CreateWidgetByType<HolidayTotalChargGiftUI>(ui->transform());
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->m_textTime, nullptr);
    EXPECT_EQ(page->m_imgLine, nullptr) << "the diamond page has no beam";
    ASSERT_TRUE(Until([&] {
        return Requests(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_CONF_REQ) == confs + 1 && Requests(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_REQ) == datas + 1;
    }));
    // The diamond page uses the same row type as the money page, so this makes sure it does not
    // ask for the money tiers as well.
    EXPECT_EQ(Requests(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_CONF_REQ), rmbConfs);
    // The timer is found through the page's countdown, and its source name shows that this page
    // started it and not another one.
    const GameTimer* timer = GameTimerMgr::Instance().Find(page->Countdown().Timer());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->m_sourceName, "TotalChargGiftUI");
    ASSERT_TRUE(Until([] { return Fest().CumuChargeActEntryList().size() == 2 && Fest().CurCumuMoneyNum == 300; }));
    Frames(3);
    ASSERT_EQ(page->Tiers().size(), 2u);
    HolidayTotalChargRMBGiftUIItem* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    // With 300 charged and nothing claimed, the tier of 100 stands first and is within reach.
    ASSERT_EQ(row->Target(), 100);
    ASSERT_NE(row->m_textTitle, nullptr);
    ASSERT_NE(row->m_textProgress, nullptr);
    ASSERT_NE(row->m_imgCostType, nullptr);
    ASSERT_NE(row->m_textCostNum, nullptr);
    EXPECT_EQ(row->m_imgBg, nullptr) << "no festival art on a diamond row";
    EXPECT_EQ(row->m_textCostNum->text(), "100");
    EXPECT_TRUE(row->m_imgCostType->sceneObject()->activeSelf());
    const std::string diamond = UICommonCfg::GetCurrencyIconName(3, false);
    // The expected icon name comes from the same table the client uses. It must not be empty, or a
    // sprite without a name would pass the comparison.
    ASSERT_FALSE(diamond.empty());
    ASSERT_NE(row->m_imgCostType->sprite(), nullptr);
    EXPECT_EQ(row->m_imgCostType->sprite()->name(), diamond);
    ASSERT_TRUE(row->CanGet());
    row->m_btnGet->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return !rewards.empty() && Fest().GetGiftIsRwardByDangwei(100); }));
    EXPECT_EQ(Sent(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_AWARD_REQ, &net::CSPkgBody::GetFestCumuChargeAwardReq)->CumuMoney, 100);
    // The claim used the diamond command; none went out under the money page's command.
    EXPECT_EQ(Requests(netMacros::CS_CMD_GET_FEST_RMB_CUMU_CHARGE_AWARD_REQ), 0u);
}

}  // namespace
}  // namespace KyvGame
