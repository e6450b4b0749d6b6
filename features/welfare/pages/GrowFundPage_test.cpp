// The growth fund page in the super-welfare hub: its tab, the header, one row per level with the
// reached caption, the progress towards the next level and the claim state, and the bought fund's
// disabled button.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/pages/GrowFundPage.h"
#include "protocol/schema/DailyChargeGrowFund.h"

namespace KyvGame {
namespace {

// Runs the page against the GrowfundDataMgr singleton, so its state is cleared on both sides of a
// test. SetUp installs the config, Data pushes the bought flag and claim states, and OpenPage goes
// through the controller to the page.
class GrowFundPageTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        // Clears what an earlier test may have left in the singleton before the new config goes
        // in.
        GrowfundDataMgr::Instance().OnRoleLogout();
        SetActivities({Open(GrowfundDataMgr::kActivityGrowFund)});
        Player().Level(15);
        auto cfg = std::make_unique<net::CSNotifyGrowFundCfg>();
        cfg->GrowFundParam.ReturnRatio = 150;
        cfg->GrowFundParam.AllDiamonCnt = 3000;
        cfg->GrowFundParam.ReceiveDiamonCnt = 300;
        cfg->GrowFundParam.GoodsID = 301;
        // The player's level 15 lies between the first two rows, giving one reached level, one
        // unreached level with a successor and a last level without one.
        for (int32_t level : {10, 20, 30}) {
            // GrowFundCnt++ picks the next free slot and counts it in one step, so the count ends
            // at 3.
            net::CSGrowFundAwardCfgEntry& e = cfg->GrowFundCfg[static_cast<size_t>(cfg->GrowFundCnt++)];
            e.RoleLevel = level;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = 3;
            e.BootyAwardList.AwardItem[0].AwardItemCnt = level * 10;
        }
        GrowfundDataMgr::Instance().UpdateGrowFundCfg(*cfg);
    }
    void TearDown() override {
        GrowfundDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    // Levels left out of the list get no claim entry at all. CurrRoleLevel repeats the 15 set on
    // the player in SetUp, which the expected progress values assume.
    static void Data(bool bought, const std::vector<std::pair<int32_t, uint8_t>>& states) {
        auto d = std::make_unique<net::CSNotifyGrowFundData>();
        d->IsBuyGrowFund = bought ? 1 : 0;
        d->CurrRoleLevel = 15;
        for (auto [level, state] : states) {
            net::CSGrowFundAwardDataEntry& e = d->GrowFundData[static_cast<size_t>(d->GrowFundCnt++)];
            e.RoleLevel = level;
            e.State = state;
        }
        GrowfundDataMgr::Instance().UpdateGrowFundData(*d);
    }
    GrowFundPage* OpenPage() {
        WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::GrowFundPage);
        Frame();
        Frame();
        SuperWelfareNewUI* w = Window<SuperWelfareNewUI>();
        // Returns null instead of failing here, so the caller's ASSERT_NE reports a missing
        // window, tab or page.
        if (w == nullptr || !w->HasTab(6)) return nullptr;
        return FindPage(*w);
    }
    static GrowFundPage* FindPage(SuperWelfareNewUI& w) {
        // Finds the page by type, so its position among the window's children does not matter.
        for (size_t i = 0; i < w.ChildCount(); ++i)
            if (auto* page = dynamic_cast<GrowFundPage*>(w.ChildAt(i))) return page;
        return nullptr;
    }
};

TEST_F(GrowFundPageTest, RowsShowReachedLevelsProgressAndClaimStates) {
    Data(false, {{10, 2}, {20, 0}});
    GrowFundPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->m_textPercent.get()), "150%");
    EXPECT_EQ(TextOf(page->m_textReceiveDiamondNum.get()), "购买立得<color=#FFFF78>300</color>玉叶");
    EXPECT_FALSE(GrowfundDataMgr::Instance().NoBuyGrowRed());
    ASSERT_EQ(page->Rows().size(), 3u);
    const FundRewardItem* r10 = page->Rows()[0];
    const FundRewardItem* r20 = page->Rows()[1];
    const FundRewardItem* r30 = page->Rows()[2];
    EXPECT_TRUE(Shown(r10->m_goGetLevel.get()));
    // The span from this level to the next is 20 - 10 = 10; the role's part of it, checked below,
    // is 15 - 10 = 5.
    EXPECT_FLOAT_EQ(r10->m_sliderlevel->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(r10->m_sliderlevel->value(), 5.0f);
    EXPECT_TRUE(Shown(r20->m_goNoGetLevel.get()));
    EXPECT_FLOAT_EQ(r20->m_sliderlevel->value(), 0.0f);  // -5 leaves the bar empty
    // Level 30 has no next level to progress towards, so its bar is hidden.
    EXPECT_FALSE(Shown(r30->m_sliderlevel.get()));
    // State 2 on level 10 shows the take button, state 0 on level 20 the other one.
    EXPECT_TRUE(Shown(r10->m_btnTake.get()));
    EXPECT_TRUE(Shown(r20->m_btnDontTake.get()));
    EXPECT_TRUE(page->m_btnMoney->interactable());
}

TEST_F(GrowFundPageTest, ABoughtFundDisablesTheButtonAndCaptionsIt) {
    Data(true, {{10, 1}});
    GrowFundPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The same data is pushed again with the page already open and the event is raised, so the
    // checks see the page after a refresh and not only after its first fill.
    Data(true, {{10, 1}});
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateGrowFundData();
    EXPECT_FALSE(page->m_btnMoney->interactable());
    EXPECT_EQ(TextOf(page->m_textMoney.get()), "已购买");
    EXPECT_TRUE(Shown(page->Rows()[0]->m_goAwarded.get()));
}

}  // namespace
}  // namespace KyvGame
