/*
 * Feeds tier config, progress and charge records to the managers as protocol messages and checks
 * what the first-charge queries then answer. The claim state and the red dot depend on progress
 * and charge record together, so the tests set both. Further tests cover replacing the config,
 * logout, the saved show-once flag and the click flags.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::WelfareTest {
namespace {

// Goods of tier 1; Tiers gives tier t the id 601 + t - 1, so tier 2 sells 602.
constexpr uint32_t kFirstGoods = 601;

class FirstChargeDataTest : public WelfareFixture {
protected:
    // Sends the tiers in the given order, duplicates included, and drops those that exceed the
    // message's array.
    static void Tiers(std::initializer_list<uint32_t> tiers) {
        auto held = std::make_unique<net::CSNotifyFirstChargeActCfg>();
        net::CSNotifyFirstChargeActCfg& msg = *held;
        msg.CfgCnt = 0;
        for (uint32_t t : tiers) {
            if (msg.CfgCnt >= static_cast<int32_t>(msg.CfgList.size())) break;
            net::CSFirstChargeActCfgEntry& e = msg.CfgList[static_cast<size_t>(msg.CfgCnt++)];
            e.DangWei = t;
            e.GoodsID = kFirstGoods + t - 1;
            e.IconImage = "icon_first_" + std::to_string(t);
        }
        Data().UpdataFirstChargeCfg(msg);
    }
    static void Progress(uint32_t tier, uint32_t finish, uint32_t award) {
        auto held = std::make_unique<net::CSNotifyFirstChargeActData>();
        net::CSNotifyFirstChargeActData& msg = *held;
        msg.DangWei = tier;
        msg.FinishTime = finish;
        msg.AwardTime = award;
        Data().UpdataFirstChargeData(msg);
    }
    // The record in slot 0 is filled either way; DataNum decides whether it counts. It names 601,
    // so only tier 1 can appear as charged.
    static void Charged(bool charged) {
        auto held = std::make_unique<net::CSChargeDataRes>();
        net::CSChargeDataRes& res = *held;
        res.DataNum = charged ? 1 : 0;
        res.ChargeData[0].GoodID = static_cast<int32_t>(kFirstGoods);
        res.ChargeData[0].BuyNum = 1;
        ShopDataMgr::Instance().UpdateChargeData(res);
    }
    // Refreshes first, so the dot is computed from the data just set and not from an earlier step.
    static bool Red() {
        Data().RefreshFirstChargeData();
        return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstCharge)->SelfNote();
    }
};

// The expected states are 0 for claimable, 2 for not claimable and 3 for claimed; the dot is on
// only for 0.
TEST_F(FirstChargeDataTest, ClaimStateAndRedDot) {
    struct Case {
        const char* name;
        bool hasProgress, charged;
        uint32_t finish, award;
        int32_t state;
        bool red;
    };
    const Case cases[] = {
        {"no progress", false, false, 0, 0, 2, false},
        {"not charged", true, false, 0, 0, 2, false},
        {"charged, unclaimed", true, true, 10, 0, 0, true},
        {"charged and claimed", true, true, 10, 20, 3, false},
        // The shop's charge data lacks the goods: the award time alone says not claimable.
        {"claimed, charge record missing", true, false, 10, 20, 2, false},
    };
    for (const Case& c : cases) {
        // Progress from the previous case would otherwise carry over, as a case without progress
        // sends none.
        Data().ResetForTests();
        Tiers({1, 2});
        Charged(c.charged);
        if (c.hasProgress) Progress(1, c.finish, c.award);
        EXPECT_EQ(Data().IsCanGetRewardFirCharge(1), c.state) << c.name;
        EXPECT_EQ(Red(), c.red) << c.name;
    }
    // The dot stays on after the entry was opened, and an unknown tier is never claimable.
    Data().SetWelfareClick(WelfareClick::FIRST_CHARGE);
    // The last case left tier 1 without a charge record, so the dot is off here. New progress with
    // no award time, plus a charge, turns it on below despite the click flag.
    EXPECT_FALSE(Red());
    Progress(1, 10, 0);
    Charged(true);
    EXPECT_TRUE(Red());
    EXPECT_EQ(Data().IsCanGetRewardFirCharge(9), 2);
}

TEST_F(FirstChargeDataTest, ConfigReplacesTiersAndLogoutClearsTheProgress) {
    // Both entries are tier 2 and carry the same goods, 602, so the lookup result does not depend
    // on which one is found. They also yield a single award list below.
    Tiers({2, 2});
    EXPECT_EQ(Data().GetChargeActCfgEntry(2)->GoodsID, kFirstGoods + 1);
    EXPECT_EQ(Data().GetChargeActCfgEntry(1), nullptr);
    Progress(2, 5, 0);
    EXPECT_EQ(Data().FirstChargeIconImage(), "icon_first_2");
    EXPECT_EQ(Data().GetBootyAwardLists(2).size(), 1u);
    // A new config replaces the old tiers instead of adding to them. Progress still names tier 2,
    // which has no entry now, so there is no icon to return.
    Tiers({1});
    EXPECT_EQ(Data().GetChargeActCfgEntry(2), nullptr);
    EXPECT_FALSE(Data().FirstChargeIconImage().has_value());
    EXPECT_TRUE(Data().GetBootyAwardLists(2).empty());
    EXPECT_TRUE(Data().HaveDrawFirCharge());
    Data().SetWelfareClick(WelfareClick::FIRST_CHARGE);
    Data().OnRoleLogout();
    // The tiers, click flags and the progress record go: the next role has drawn nothing.
    EXPECT_FALSE(Data().HaveDrawFirCharge());
    EXPECT_EQ(Data().GetChargeActDataEntry(), nullptr);
    EXPECT_EQ(Data().GetChargeActCfgEntry(1), nullptr);
    EXPECT_FALSE(Data().GetWelfareIsClick(WelfareClick::FIRST_CHARGE));
}

TEST_F(FirstChargeDataTest, ShowOnceFlagIsTrueOnlyForOne) {
    // A reference to the live save record: values written here are seen by the static functions,
    // and the setter's result can be read back.
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // The flag is stored as an integer, and 2 and -1 read as false just as 0 does.
    for (int32_t v : {1, 0, 2, -1}) {
        save.IsNeedShowFirstCharge = v;
        EXPECT_EQ(WelfareDataMgr::IsNeedShowFirstCharge(), v == 1) << v;
    }
    WelfareDataMgr::SetNeedShowFirstCharge(true);
    EXPECT_EQ(save.IsNeedShowFirstCharge, 1);
    WelfareDataMgr::SetNeedShowFirstCharge(false);
    EXPECT_FALSE(WelfareDataMgr::IsNeedShowFirstCharge());
}

TEST_F(FirstChargeDataTest, ClickFlagsRaiseEveryTime) {
    int raised = 0;
    GameEvent::AddListener(ICommUI_Event::OnChangeWelfareClick(), EventListener::Callable(this, [&](WelfareClickType) { ++raised; }));
    EXPECT_FALSE(Data().GetWelfareIsClick(13));
    Data().SetWelfareClick(13);
    // Setting a flag that is already set still raises the event, hence a count of 2.
    Data().SetWelfareClick(13);
    EXPECT_TRUE(Data().GetWelfareIsClick(13));
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
