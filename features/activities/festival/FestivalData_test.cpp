// The festival data module: the pass's claimable level, the reward previews' merge and order, the
// exchange and consumption checks, the mission updates, the art names and the role logout; and the
// charge list requests, which await nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/activities/festival/FestivalTestUtil.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "net/game/FailingSends.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"

namespace KyvGame {
namespace {

using net::netMacros;
using FestTest::AddItem;

// EventOwner lets a test pass itself as the owner of a listener, as the mission test does; the
// pushes, bag and level helpers come from the festival fixture.
class FestivalDataTest : public FestTest::FestivalFixture, public EventOwner {};

TEST_F(FestivalDataTest, AChargeListRequestAwaitsNothingSoOneThatCannotBeSentShowsNoTip) {
    // The four requests cover configuration and progress for both the diamond and the money charge
    // lists, since each has its own send method.
    HolidayActNetMgr& net = HolidayActNetMgr::Instance();
    const std::function<void()> sends[] = {
        [&] { net.SendGetCumuChargeConfReq(); },
        [&] { net.SendGetCumuChargeDataReq(); },
        [&] { net.SendGetRmbCumuChargeConfReq(); },
        [&] { net.SendGetRmbCumuChargeDataReq(); },
    };
    {
        // The inner block bounds the life of this object: the sends run while it exists, and the
        // tips are checked after it has gone.
        const FailingSends failing;
        for (const auto& send : sends) send();
    }
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(tips.empty()) << tips.front();
}

TEST_F(FestivalDataTest, PassWithoutDataHasDefaultsWhateverTheLevelsHold) {
    // Only the level list is pushed, not the player's record. The index is -1 here, while the next
    // test gets 0 from a record without claims: a missing record and an empty one are different
    // states.
    ZlConfig(5);
    EXPECT_EQ(Fest().GetFestivalZlLevel(), 1);
    EXPECT_EQ(Fest().GetFestivalZlExp(), 0);
    EXPECT_FALSE(Fest().HaveBuyFestivalZl());
    EXPECT_EQ(Fest().GetFirstCanGetIndex(), -1);
    EXPECT_FALSE(Fest().IsShowFestivalZlRed());
    // These two values come from the level list, so they are right even before the player's record
    // arrives; the needed experience is read for the default level 1.
    EXPECT_EQ(Fest().MaxLevel(), 5);
    EXPECT_EQ(Fest().GetFestivalZlNeedExp(), 100);
}

TEST_F(FestivalDataTest, FirstClaimableLevel) {
    struct Case {
        const char* name;
        int32_t level;
        bool bought;
        std::vector<FestivalFixture::ZlClaim> claims;
        int32_t index;
    };
    // Each claim holds the level, then whether the free and the extra reward were taken. The index
    // counts from zero, so level 2 is index 1. At level 3 with {1, 1, 0} an unbought pass moves on
    // to index 1, but a bought one stays at 0, because level 1's extra reward is still open.
    const std::vector<Case> cases = {
        {"no record counts as claimable, even unbought", 2, false, {}, 0},
        {"free claimed, not bought: next level", 3, false, {{1, 1, 0}}, 1},
        {"free claimed, bought, extra open", 3, true, {{1, 1, 0}}, 0},
        {"everything up to the level claimed", 2, true, {{1, 1, 1}, {2, 1, 1}}, -1},
        {"levels above the player's do not count", 1, false, {{1, 1, 0}}, -1},
    };
    ZlConfig(5);
    for (const Case& c : cases) {
        ZlData(c.level, c.bought, c.claims);
        EXPECT_EQ(Fest().GetFirstCanGetIndex(), c.index) << c.name;
        // The red dot has to agree with the index in each case: lit for 0 or more, dark for -1.
        EXPECT_EQ(Fest().IsShowFestivalZlRed(), c.index != -1) << c.name;
    }
    // An earlier case marked level 2 as claimed. This record names only level 1, so the false for
    // level 2 below shows that claims are replaced by a new record and not added up.
    ZlData(2, true, {{1, 1, 0}});
    EXPECT_TRUE(Fest().CheckHadGetAward(1, FZLLAT_FREE));
    EXPECT_FALSE(Fest().CheckHadGetAward(1, FZLLAT_EXTRA));
    EXPECT_FALSE(Fest().CheckHadGetAward(2, FZLLAT_FREE));
}

TEST_F(FestivalDataTest, ANewLevelListLowersTheTopLevel) {
    ZlConfig(5);
    ZlData(3, false, {});
    // The player stays at level 3 and no new record is pushed. Only the shorter list makes that
    // level the top one, so levels 4 and 5 of the old list must not survive.
    ZlConfig(3);
    EXPECT_EQ(Fest().MaxLevel(), 3);
    EXPECT_TRUE(Fest().IsCheckMaxLevel());
    EXPECT_TRUE(Fest().FestivalZlLevelIsMax());
}

TEST_F(FestivalDataTest, RewardListsMergeByKindAndIdUntilACountBelowOne) {
    net::CSBootyAwardList a;
    AddItem(a, 1, 1001, 2);
    AddItem(a, 4, 1001, 1);  // a hero with the same id stays apart
    net::CSBootyAwardList b;
    AddItem(b, 1, 1001, 2);
    AddItem(b, 1, 2002, 0);
    AddItem(b, 1, 2001, 5);  // after the zero: not added
    HolidayActDataMgr::BootyItems list;
    // After the first list there are two entries: kind 1 with 2 pieces and kind 4 with 1. The
    // second list raises the first entry to 2 + 2 = 4, then its zero count ends the reading, so
    // 2001 is not reached and the size stays 2.
    HolidayActDataMgr::AddToBootyAwardList(list, a);
    HolidayActDataMgr::AddToBootyAwardList(list, b);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->AwardItemCnt, 4);
    EXPECT_EQ(list[1]->AwardItemType, 4);
}

TEST_F(FestivalDataTest, PreviewSortsByQualityThenIdWithUnknownItemsLast) {
    // Sample goods: 1001 quality 2, 2001 quality 4, 2002 quality 3.
    net::CSBootyAwardList l;
    // The two unknown ids go in with the larger one first, so finding 99998 ahead of 99999 at the
    // end shows that they too are ordered by id and not left as they came.
    for (int32_t id : {99999, 1001, 2002, 2001, 99998}) AddItem(l, 1, id, 1);
    HolidayActDataMgr::BootyItems list;
    HolidayActDataMgr::AddToBootyAwardList(list, l);
    HolidayActDataMgr::SortAwardBootyList(list);
    std::vector<int32_t> ids;
    for (const auto& i : list) ids.push_back(i->AwardItemID);
    // Higher quality comes first: 4, 3, 2, then the ids without an item entry.
    EXPECT_EQ(ids, (std::vector<int32_t>{2001, 2002, 1001, 99998, 99999}));
}

TEST_F(FestivalDataTest, BuyLevelPreviewAddsTheChosenTracksOfTheRange) {
    ZlConfig(5);
    HolidayActDataMgr::BootyItems list;
    // Calls add to the same list, so the free and extra tracks end up side by side. The call with
    // a null list has to return quietly and leave the filled one as it is.
    Fest().UpdateBootyListBuyLvPreview(2, 3, FZLLAT_FREE, &list);
    Fest().UpdateBootyListBuyLvPreview(2, 3, FZLLAT_EXTRA, &list);
    Fest().UpdateBootyListBuyLvPreview(2, 3, FZLLAT_FREE, nullptr);
    ASSERT_EQ(list.size(), 2u);
    int32_t gold = 0;
    int32_t diamonds = 0;
    // The conditional picks the variable that is assigned to: kind 2 goes to gold, other kinds to
    // diamonds. With exactly two entries, both sums can be right only if each kind occurs once.
    for (const auto& i : list) (i->AwardItemType == 2 ? gold : diamonds) = i->AwardItemCnt;
    EXPECT_EQ(gold, 500);
    EXPECT_EQ(diamonds, 50);
    // The whole free track previews 1500 gold, against 500 for levels 2 to 3, so the range did
    // limit the sum above.
    EXPECT_EQ(Fest().GetBootyListPreview(FZLLAT_FREE).front()->AwardItemCnt, 1500);
}

TEST_F(FestivalDataTest, ExchangeTierNeedsExchangesLeftAndEveryItemHeldInFull) {
    struct Case {
        const char* name;
        uint32_t limit;
        uint32_t done;
        std::vector<std::pair<uint32_t, uint32_t>> need;  // item, count
        bool can;
    };
    // The bag holds 3 of 1001 and 1 of 2002. Needing 2 and 1 passes, while needing 2 and 2 fails
    // on the second item alone, so one item held in full does not make up for another.
    Bag({{1001, 3}, {2002, 1}});
    const std::vector<Case> cases = {
        {"all held", 3, 1, {{1001, 2}, {2002, 1}}, true},
        {"one short", 3, 0, {{1001, 2}, {2002, 2}}, false},
        {"count reached the limit", 2, 2, {{1001, 1}}, false},
        {"no consume items", 3, 0, {}, false},
    };
    // The exchange check also asks whether the activity is open, so it is opened before the cases
    // run.
    SetActivities({FestAct::kJiZi});
    for (const Case& c : cases) {
        Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_CFG, [&](net::CSPkgBody& b) {
            net::CSFestivalJiziCfgEntry& e = b.NotifyFestivalJiziCfg()->ConfigList[0];
            b.NotifyFestivalJiziCfg()->ConfigCnt = 1;
            // The tier is numbered 7 although it sits in slot 0, so configuration and progress can
            // be matched only by DangWei and not by position.
            e.DangWei = 7;
            e.ExchangeCnt = c.limit;
            for (const auto& [item, count] : c.need) {
                // Both lines write to the same slot; the count moves on only in the second, so
                // their order matters.
                e.ConsumeList[e.ConsumeCnt].ItemID = item;
                e.ConsumeList[e.ConsumeCnt++].ItemCnt = count;
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_DATA, [&](net::CSPkgBody& b) {
            b.NotifyFestivalJiziData()->GiftCnt = 1;
            b.NotifyFestivalJiziData()->GiftList[0].DangWei = 7;
            // One exchange done out of 3 leaves the tier open, while 2 out of 2 closes it even
            // though the item is held.
            b.NotifyFestivalJiziData()->GiftList[0].ExchangeCnt = c.done;
        });
        EXPECT_EQ(Fest().CheckCanGetFestivalExchange(), c.can) << c.name;
        EXPECT_EQ(Fest().GetGiftExchangeCountByDangwei(7), c.done) << c.name;
    }
    SetActivities({});
    EXPECT_FALSE(Fest().CheckCanGetFestivalExchange()) << "the activity closed";
}

TEST_F(FestivalDataTest, ConsumptionTierIsDrawnOnlyByAMatchingRecord) {
    Push(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_CONF_RES, [](net::CSPkgBody& b) {
        net::CSGetFestCumuConsumeConfRes& c = *b.GetFestCumuConsumeConfRes();
        c.EndTime = 1700100000;
        for (int32_t need : {100, 500, 50}) {
            // The slot is chosen before EntryNum is raised and the level after, so slots 0, 1 and
            // 2 become levels 1, 2 and 3, needing 100, 500 and 50.
            net::CSFestCumuConsumeActEntry& e = c.FestCumuConsumeActEntries[static_cast<size_t>(c.EntryNum)];
            e.CumuMoneyLevel = ++c.EntryNum;
            e.CumuMoneyType = 3;
            e.CumuMoneyNum = need;
        }
    });
    Push(netMacros::CS_CMD_GET_FEST_CUMU_CONSUME_DATA_RES, [](net::CSPkgBody& b) {
        net::CSGetFestCumuConsumeDataRes& d = *b.GetFestCumuConsumeDataRes();
        d.CumuRecordNum = 1;
        d.FestCumuConsumeMoneyRecord[0].CumuMoneyType = 3;
        // An amount of 150 reaches the tiers of 100 and 50 but not the one of 500. This gives the
        // three states the display order tells apart.
        d.FestCumuConsumeMoneyRecord[0].CumuMoney = 150;
        // Level 1 drawn; level 3's record names another amount, so it stays undrawn.
        for (auto [level, money] : {std::pair{1, 100}, std::pair{3, 60}}) {
            auto& r = d.FestCumuConsumeActAwardRecord[static_cast<size_t>(d.AwardRecordNum++)];
            r.CumuMoneyLevel = level;
            r.CumuMoneyType = 3;
            r.CumuMoney = money;
        }
    });
    // The list is read in the order of arrival, so list[2] is level 3; the display order is tested
    // only through CompareTo.
    auto& list = Fest().LimitChargeList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Fest().CurCostActiveTime, 1700100000);
    EXPECT_TRUE(list[0]->HaveDrawn());
    EXPECT_FALSE(list[2]->HaveDrawn());
    EXPECT_TRUE(list[2]->IsDone());
    EXPECT_FALSE(list[1]->IsDone());
    // Level 3 alone makes this true: level 1 is drawn and level 2 is not reached.
    EXPECT_TRUE(Fest().IsCumuConsumeHaveDoneActive());
    // Display order: undrawn done, undrawn not done, drawn.
    EXPECT_LT(list[2]->CompareTo(*list[1]), 0);
    EXPECT_LT(list[1]->CompareTo(*list[0]), 0);
}

TEST_F(FestivalDataTest, ChargeDotsNeedTheActivityOpenAndAnUndrawnTierReached) {
    Push(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_CONF_RES, [](net::CSPkgBody& b) {
        net::CSGetFestCumuChargeConfRes& c = *b.GetFestCumuChargeConfRes();
        for (int32_t need : {100, 1000}) c.FestCumuChargeActEntries[static_cast<size_t>(c.EntryNum++)].CumuMoneyNum = need;
    });
    // Each call sends a whole progress record, with the total charged and the amounts of the tiers
    // already drawn.
    auto data = [](int32_t charged, std::vector<int32_t> drawn) {
        Push(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_RES, [&](net::CSPkgBody& b) {
            net::CSGetFestCumuChargeDataRes& d = *b.GetFestCumuChargeDataRes();
            d.CumuMoneyNum = charged;
            for (int32_t m : drawn) d.FestCumuChargeActAwardRecord[static_cast<size_t>(d.RecordNum++)].CumuMoney = m;
        });
    };
    data(300, {});
    // 300 already reaches the tier of 100, so the closed activity is the only thing holding the
    // dot back.
    EXPECT_FALSE(Fest().CheckIsCanGetChargeEntry()) << "closed";
    SetActivities({FestAct::kCumuCharge});
    EXPECT_TRUE(Fest().CheckIsCanGetChargeEntry());
    data(300, {100});
    // A tier is looked up by its amount, not by its index. With 100 drawn and 1000 out of reach
    // nothing is left to claim, and the dot goes out.
    EXPECT_TRUE(Fest().GetGiftIsRwardByDangwei(100));
    EXPECT_FALSE(Fest().CheckIsCanGetChargeEntry());
    // The money list is kept apart from the diamond list, and nothing was pushed for it.
    EXPECT_FALSE(Fest().CheckIsCanGetRmbChargeEntry());
}

TEST_F(FestivalDataTest, MissionUpdatesReplaceOrMergeAndUnknownIdsAreDropped) {
    // Counts the task refresh events, so the test can tell an update that changed nothing from one
    // that was not handled.
    int32_t raised = 0;
    GameEvent::AddListener(IHolidayActUI_Event::UpdateTaskUI(), EventListener::Callable(this, [&raised] { ++raised; }));
    auto missions = [](uint8_t full, std::vector<std::pair<uint32_t, uint32_t>> entries) {  // id, complete time
        Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyFestivalMissionData& d = *b.NotifyFestivalMissionData();
            // A full list replaces the stored missions; with 0 the entries are merged into them by
            // id.
            d.FullList = full;
            for (auto [id, done] : entries) {
                auto& e = d.FestivalMissionList[static_cast<size_t>(d.FestivalMissionCnt++)];
                e.MissionID = id;
                e.CompleteTime = done;
                e.Progress = done != 0 ? 5 : 1;
            }
        });
    };
    missions(1, {{1, 0}, {2, 0}});
    EXPECT_FALSE(Fest().CheckIsMissionHasRed());
    missions(0, {{9, 100}});
    // The partial update with the unknown mission 9 still raises the event, which makes two, but
    // adds no entry: the list keeps its 2 missions.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(Fest().GetHolidayMissionEntry(9), nullptr);
    EXPECT_EQ(Fest().GetHolidayMissionEntryList().size(), 2u);
    missions(0, {{2, 100}});
    // Progress 5 shows that the stored entry for mission 2 was overwritten, and its completion
    // time lights the red dot.
    EXPECT_EQ(Fest().GetHolidayMissionEntry(2)->Progress, 5);
    EXPECT_TRUE(Fest().CheckIsMissionHasRed());
    Fest().UpdateMissionEntryList(nullptr);
    // Three pushes raised three events; the null call adds none.
    EXPECT_EQ(raised, 3) << "a null record raises nothing";
}

TEST_F(FestivalDataTest, ArtNamesComeFromTheFramePrefix) {
    Push(netMacros::CS_CMD_NOTIFY_FEST_ACT_CFG, [](net::CSPkgBody& b) {
        b.NotifyFestActCfg()->BottomFrame = "spring";
        b.NotifyFestActCfg()->Banner = "banner_a";
        b.NotifyFestActCfg()->ImgTabSelectColor = "ffe08a";
    });
    // The frame name becomes the prefix of the image names, so "spring" gives "spring_dj". The
    // banner and the tab colour are used just as they were sent.
    const std::vector<std::pair<std::string, std::string>> names = {
        {Fest().ImgBgTopStr, "spring_img_bg_top"},   {Fest().ImgLowBgStr, "spring_img_bg_btmTop"},
        {Fest().ImgTabSelectStr, "spring_tyhd_yq_xz"}, {Fest().ImgTaskBoxGot, "spring_img_hd_d"},
        {Fest().ImgZLLvBg, "spring_dj"},             {Fest().ImgBannerStr, "banner_a"},
        {Fest().ImgTabSelectColor, "ffe08a"},
    };
    for (const auto& [got, want] : names) EXPECT_EQ(got, want);
}

TEST_F(FestivalDataTest, LogoutClearsTheRoleButKeepsTheFestivalsOwnData) {
    Bag({{1001, 5}});
    SetActivities({FestAct::kJiZi, FestAct::kCumuCharge});
    Push(netMacros::CS_CMD_NOTIFY_FEST_ACT_CFG, [](net::CSPkgBody& b) { b.NotifyFestActCfg()->BottomFrame = "spring"; });
    ZlConfig(3);
    ZlData(2, true, {});
    // One exchange costs one 1001 and the bag holds 5. No progress is pushed, so none of the 2
    // exchanges counts as used.
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_CFG, [](net::CSPkgBody& b) {
        auto& e = b.NotifyFestivalJiziCfg()->ConfigList[static_cast<size_t>(b.NotifyFestivalJiziCfg()->ConfigCnt++)];
        e.DangWei = 1;
        e.ExchangeCnt = 2;
        e.ConsumeList[e.ConsumeCnt].ItemID = 1001;
        e.ConsumeList[e.ConsumeCnt++].ItemCnt = 1;
    });
    Push(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_CONF_RES, [](net::CSPkgBody& b) {
        b.GetFestCumuChargeConfRes()->FestCumuChargeActEntries[static_cast<size_t>(b.GetFestCumuChargeConfRes()->EntryNum++)].CumuMoneyNum = 10;
    });
    Push(netMacros::CS_CMD_GET_FEST_CUMU_CHARGE_DATA_RES, [](net::CSPkgBody& b) { b.GetFestCumuChargeDataRes()->CumuMoneyNum = 50; });
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, [](net::CSPkgBody& b) {
        b.NotifyFestivalMissionData()->FullList = 1;
        auto& e = b.NotifyFestivalMissionData()->FestivalMissionList[static_cast<size_t>(b.NotifyFestivalMissionData()->FestivalMissionCnt++)];
        e.MissionID = 1;
        e.CompleteTime = 5;
    });
    // The four marks must be lit before the logout; otherwise the false results after it would
    // prove nothing.
    ASSERT_TRUE(Fest().IsShowFestivalZlRed() && Fest().CheckCanGetFestivalExchange() && Fest().CheckIsCanGetChargeEntry() &&
                Fest().CheckIsMissionHasRed());
    Fest().OnRoleLogout();
    EXPECT_FALSE(Fest().IsShowFestivalZlRed());
    EXPECT_FALSE(Fest().CheckCanGetFestivalExchange());
    EXPECT_FALSE(Fest().CheckIsCanGetChargeEntry());
    EXPECT_FALSE(Fest().CheckIsMissionHasRed());
    EXPECT_EQ(Fest().CurCumuMoneyNum, 0);
    // The level list goes along with the player's record, so the top level falls to 0.
    EXPECT_EQ(Fest().MaxLevel(), 0);
    EXPECT_EQ(Fest().FestivalZlData(), nullptr);
    // The festival's configuration and the art names built from it outlive the role, so they are
    // there without another push.
    EXPECT_NE(Fest().FestActCfg(), nullptr);
    EXPECT_EQ(Fest().ImgBgTopStr, "spring_img_bg_top");
}

}  // namespace
}  // namespace KyvGame
