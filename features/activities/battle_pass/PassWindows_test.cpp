// The pass window and its popups over pushed pass records: the tab order and the asked page, the stage
// tabs, the rebate text, the month card's last level, and the purchases that send nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/activities/battle_pass/PassTestUtil.h"
#include "features/activities/battle_pass/TongXingZhenBuyDialogUI.h"
#include "features/activities/battle_pass/TongXingZhenNewPage.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "protocol/schema/Shop.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using namespace PassTest;
using net::netMacros;

// Runs the windows over pushed records: a test opens one, lets frames pass and looks the live
// window up by its type. The month-card and timed-pass builders it adds complement the level-pass
// ones of the base.
class PassWindowsTest : public PassFixture {
protected:
    void SetUp() override {
        // The base comes first, since it clears the managers and logs the role in. The controller
        // registers last, once the UI system runs, and before a test raises the show events.
        PassFixture::SetUp();
        StartUISys();
        controller.RegUIMessage();
    }
    // Null when no such window exists, which the tests also use to check that a dialog has closed.
    template <class T>
    T* Shown() {
        return UiTest::CreatedWindow<T>();
    }
    // Raises the show event and gives the window four frames to come up. Push the records before
    // calling it. The result can be null, so callers assert on it first.
    TongXingZhengMainUI* OpenMain() {
        if (auto* e = GameEvent::Get<IYueKaUI>()) e->ShowYueKaMainUI();
        Frames(4);
        return Shown<TongXingZhengMainUI>();
    }
    // Pushes a whole configuration of three levels and then the player's data. `level` need not be
    // one of the three: 7 stands for a player whose level has no configuration.
    static void MonthCard(uint32_t level, uint32_t maxScore, uint32_t fetched) {
        Push(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, [](net::CSPkgBody& b) {
            net::CSNotifyYueKaCfg& c = *b.NotifyYueKaCfg();
            c.IsAll = 1;
            c.ExtraBoxMaxCount = 2;
            for (uint32_t lv = 1; lv <= 3; ++lv) {
                net::CSYueKaConfigEntry& e = c.YueKaCfgList[c.YueKaCfgCnt++];
                e.YueKaLevel = lv;
                // Levels 1 and 2 need 100 points to move up; level 3 is the last and needs none.
                e.UpNeedScore = lv < 3 ? 100 : 0;
                e.ForceUpNeedMoneyType = 3;
                // The price the level purchase dialog shows as "50".
                e.ForceUpNeedMoneyCnt = 50;
                AddGold(e.NormalBootyList.BootyList, 10);
                AddGold(e.SuperBootyList.BootyList, 20, 3);
            }
        });
        MonthCardData(level, maxScore, fetched);
    }
    // Kept apart from MonthCard so that a test can push its own configuration first. The unlocked
    // level follows the current one. `maxScore` and `fetched` describe the extra boxes of the last
    // level, of which MonthCard allows two.
    static void MonthCardData(uint32_t level, uint32_t maxScore = 0, uint32_t fetched = 0) {
        Push(netMacros::CS_CMD_NOTIFY_YUEKA_DATA, [=](net::CSPkgBody& b) {
            net::CSNotifyYueKaData& d = *b.NotifyYueKaData();
            d.IsSysOpen = 1;
            d.YueKaLevel = level;
            d.UnlockYueKaLevel = level;
            d.YueKaLvMaxTotalScore = maxScore;
            d.YueKaLvMaxBoxFetchCnt = fetched;
        });
    }
    // Gives the shop the price of one item without going through the dispatcher. The level pass
    // looks for 600 plus its stage, the timed pass here for 701.
    static void Goods(uint32_t goodsId, uint32_t price) {
        auto goods = std::make_unique<net::CSQueryGoodsInfoRes>();
        goods->GoodsCount = 1;
        goods->GoodsList[0].GoodsID = goodsId;
        goods->GoodsList[0].Price = price;
        ShopDataMgr::Instance().UpdateGoodsInfo(*goods);
    }
    // Timed-pass levels 1 to `levels` of the world boss pass, the one before the last recommended.
    static void TimedConfig(uint32_t levels, int32_t gold) {
        Push(netMacros::CS_CMD_NOTIFY_SPEC_CFG, [=](net::CSPkgBody& b) {
            // The slot is taken by the old count, which rises in the same step; the levels are
            // then filled through the reference.
            net::CSSpecTypeConfigEntry& t = b.NotifySpecCfg()->SpecTypeList[b.NotifySpecCfg()->SpecTypeCnt++];
            t.ActivityType = PassAct::kWorldBoss;
            t.ShopID = 701;
            for (uint32_t lv = 1; lv <= levels; ++lv) {
                net::CSSpecConfigEntry& e = t.SpecCfgList[t.SpecCfgCnt++];
                e.ActivityType = PassAct::kWorldBoss;
                e.SpecLevel = lv;
                e.UpNeedScore = 100;
                // With 12 levels this marks level 11; with a single level it marks none.
                e.Recommend = lv + 1 == levels ? 1 : 0;
                AddGold(e.NormalBootyList.BootyList, gold);
                // Twice the free amount. A different `gold` lets two configurations carry
                // different rewards.
                AddGold(e.SuperBootyList.BootyList, 2 * gold, 3);
            }
        });
    }
    static void TimedData(uint32_t level) {
        Push(netMacros::CS_CMD_NOTIFY_SPEC_DATA, [=](net::CSPkgBody& b) {
            net::CSSpecDataEntry& e = b.NotifySpecData()->SpecDataList[b.NotifySpecData()->SpecDataCnt++];
            e.ActivityType = PassAct::kWorldBoss;
            e.SpecLevel = level;
            // The round ends a day after the pinned time, so it is still running during the test.
            e.CurrRoundEndTime = kPassTestNow + 86400;
        });
    }
    // Looks at visible texts only, so a label on a hidden node does not count. It matches part of
    // a text: "500%" would also be found in "1500%".
    static bool HasText(UIWindowBase* w, const std::string& part) {
        for (const std::string& t : Engine::Testing::UiFixture::VisibleTexts(w->gameObject()))
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    TongXingZhengUIController controller;
};

TEST_F(PassWindowsTest, OpensOnTheLowestPageAndRemembersAnAskedPageWithoutTab) {
    openFuncs.insert({PassFunc::kYueKa, PassFunc::kPlayerLv});
    SetActivities({PassAct::kPlayerLv});
    MonthCard(1, 0, 0);
    PassConfig(PassAct::kPlayerLv, {{1, 1, 10, 20}, {1, 2, 11, 21}}, {1});
    PassData(PassAct::kPlayerLv, 1, {}, {}, {1});
    TongXingZhengMainUI* ui = OpenMain();
    ASSERT_NE(ui, nullptr);
    // Types 3 and 4 are the two pages with a tab here, and type 2 has none. The later steps rely
    // on that.
    EXPECT_EQ(ui->CurShowTypes(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), 3) << "the lowest page type opens, though its tab is shown last";
    SwitchTabItem* tili = ui->PageMgr()->GetTabById(3);
    ASSERT_NE(tili, nullptr);
    EXPECT_EQ(tili->transform()->GetSiblingIndex(), tili->transform()->parent()->childCount() - 1);
    // Without a tab for type 2 the page stays at 3 and the request is remembered as the target.
    // Asking for 4, which has a tab, switches at once and puts the target back to 0.
    ui->SwitchPage(2);
    EXPECT_EQ(ui->TargetPageType(), 2);
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), 3);
    ui->SwitchPage(4);
    EXPECT_EQ(ui->TargetPageType(), 0);
    EXPECT_EQ(ui->PageMgr()->GetCurShowType(), 4);
}

TEST_F(PassWindowsTest, StageTabsFollowTheReachedLevelsAndTheRebateReadsInHundreds) {
    openFuncs.insert(PassFunc::kZhuXian);
    SetActivities({PassAct::kLevel});
    // Stage 1 covers levels 1 and 2, stage 2 starts at level 3 and stage 3 at level 5. A player at
    // level 2 therefore sees one tab, and at level 3 two. The rebate of 12 is what reads 1200%.
    PassConfig(PassAct::kLevel, {{1, 1, 10, 20}, {1, 2, 11, 21}, {2, 3, 12, 22}, {2, 4, 13, 23}, {3, 5, 14, 24}}, {1, 2, 3}, 12);
    PassData(PassAct::kLevel, 2, {}, {}, {1, 2, 3});
    TongXingZhengMainUI* ui = OpenMain();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<TongXingZhenNewPage>();
    ASSERT_NE(page, nullptr);
    // Reads the tabs afresh at each call and includes the hidden ones, so the result has one entry
    // per stage, in tab order.
    auto visible = [page] {
        std::vector<bool> v;
        for (TongXingZhenNewTabItem* t : page->TabItems()) v.push_back(t->gameObject()->activeSelf());
        return v;
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(HasText(ui, "1200%"));
    // Stage 2's first level reached: its tab shows, stage 3's not yet.
    PassData(PassAct::kLevel, 3, {}, {}, {1, 2, 3});
    Frames(2);
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, false}));
    // Claim all with nothing to claim on a stage shows the tip and sends nothing.
    PassData(PassAct::kLevel, 3, {{1, 1, 0}, {2, 1, 0}}, {}, {1, 2, 3});
    page->OnClickGetAll();
    // Calling back() on an empty list is undefined, so the test has to stop here if no tip came.
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), TongXingZhenNewPage::kNothingToClaim);
}

TEST_F(PassWindowsTest, RecommendedLevelHidesOnceTheLastRowScrollsIntoView) {
    openFuncs.insert(PassFunc::kZhuXian);
    SetActivities({PassAct::kLevel});
    std::vector<LevelRow> levels;
    // Twelve levels make the row longer than the view, and the recommended level 11 sits just
    // before the last one.
    for (uint32_t lv = 1; lv <= 12; ++lv) levels.push_back({1, lv, 10, 20, static_cast<uint8_t>(lv == 11 ? 1 : 0)});
    PassConfig(PassAct::kLevel, levels, {1});
    PassData(PassAct::kLevel, 1, {}, {}, {});
    auto goods = std::make_unique<net::CSQueryGoodsInfoRes>();
    goods->GoodsCount = 1;
    // Stage 1's goods, 600 plus the stage.
    goods->GoodsList[0].GoodsID = 601;
    goods->GoodsList[0].Price = 30;
    ShopDataMgr::Instance().UpdateGoodsInfo(*goods);
    TongXingZhengMainUI* ui = OpenMain();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<TongXingZhenNewPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->ListView(), nullptr);
    Engine::SceneObject* node = page->m_imgRecommendNode->sceneObject();
    // Called directly, so that the check does not depend on when the page itself refreshes the
    // node.
    page->RefreshRecommend();
    EXPECT_TRUE(node->activeSelf()) << "level 11 lies beyond the view's right edge";
    // Indexes start at 0, so 11 is the row of level 12.
    page->ListView()->MovePanelToItemIndex(11);
    Frames(2);
    page->RefreshRecommend();
    EXPECT_FALSE(node->activeSelf()) << "the last row is in view";
}

TEST_F(PassWindowsTest, MonthCardLastLevelShowsTheBoxScoreUntilTheBoxesAreUsed) {
    openFuncs.insert(PassFunc::kYueKa);
    Privilege(12, 100);
    struct Row {
        uint32_t fetched;
        std::string progress;
    };
    // MonthCard allows two boxes. With one fetched the score still counts towards the next and
    // shows as 150/100; with two fetched the text for used-up boxes takes its place.
    const Row rows[] = {{1, "150/100"}, {2, TextConfigMgr::Instance().GetText(TiLiTongXingZhengPage::kTextBoxesUsed)}};
    for (const Row& r : rows) {
        // Level 3 is the last of the three configured levels.
        MonthCard(3, 150, r.fetched);
        TongXingZhengMainUI* ui = OpenMain();
        ASSERT_NE(ui, nullptr);
        auto* page = ui->PageMgr()->GetChildPage<TiLiTongXingZhengPage>();
        ASSERT_NE(page, nullptr);
        page->RefreshUI(false);
        EXPECT_TRUE(page->IsMaxLv());
        EXPECT_EQ(page->m_textPorgress->text(), r.progress) << r.fetched;
        EXPECT_FALSE(page->m_btnBuyLv->sceneObject()->activeSelf()) << "no level to buy at the last one";
        auto* bar = page->m_imgProgress.get();
        ASSERT_NE(bar, nullptr);
        // The score of 150 exceeds the 100 it is measured against, and the bar must not come out
        // empty for it.
        EXPECT_GT(bar->sizeDelta().x, 0.0f) << "a score above the box score fills the bar";
        // The window has to be gone before the next row, so that OpenMain builds a new one over
        // the new records.
        ui->Close();
        Frames(2);
    }
}

TEST_F(PassWindowsTest, PurchasesThatCannotGoAheadSendNothing) {
    openFuncs.insert({PassFunc::kYueKa, PassFunc::kWorldBoss});
    SetActivities({PassAct::kWorldBoss});
    Push(netMacros::CS_CMD_NOTIFY_SPEC_CFG, [](net::CSPkgBody& b) {
        net::CSSpecTypeConfigEntry& t = b.NotifySpecCfg()->SpecTypeList[b.NotifySpecCfg()->SpecTypeCnt++];
        t.ActivityType = PassAct::kWorldBoss;
        t.ShopID = 701;
        // One level with a paid reward and no free one is enough for the purchase dialog.
        t.SpecCfgCnt = 1;
        t.SpecCfgList[0].SpecLevel = 1;
        AddGold(t.SpecCfgList[0].SuperBootyList.BootyList, 100, 3);
    });
    Push(netMacros::CS_CMD_NOTIFY_SPEC_DATA, [](net::CSPkgBody& b) {
        net::CSSpecDataEntry& e = b.NotifySpecData()->SpecDataList[b.NotifySpecData()->SpecDataCnt++];
        e.ActivityType = PassAct::kWorldBoss;
    });
    // Level 0: nothing reached, only the total area shows; the shop has no goods info, so the confirm
    // leaves the dialog open.
    OpenPassBuyDialog(5, 0, true);
    Frames(3);
    TongXingZhenBuyDialogUI* dialog = Shown<TongXingZhenBuyDialogUI>();
    ASSERT_NE(dialog, nullptr);
    // The first area is for the levels already reached, the second for the whole track. The size
    // is checked before both are indexed.
    ASSERT_EQ(dialog->PrizeItems().size(), 2u);
    EXPECT_FALSE(dialog->PrizeItems()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->PrizeItems()[1]->gameObject()->activeSelf());
    dialog->OnClickConfirm();
    Frames(2);
    // The same pointer shows that the dialog stayed open, not that another one replaced it.
    EXPECT_EQ(Shown<TongXingZhenBuyDialogUI>(), dialog);
    // A month-card level without enough diamonds: the shortage tip, and the dialog closes anyway.
    MonthCard(1, 0, 0);
    OpenPassBuyLvUI(PassAct::kYueKa);
    Frames(3);
    TongXingZhenBuyLvUI* buyLv = Shown<TongXingZhenBuyLvUI>();
    ASSERT_NE(buyLv, nullptr);
    EXPECT_EQ(buyLv->m_textCost->text(), "50");
    tips.clear();
    buyLv->OnClickBuy();
    Frames(3);
    EXPECT_EQ(Shown<TongXingZhenBuyLvUI>(), nullptr);
    // Without a config for the current level there is no price to pay.
    MonthCard(7, 0, 0);
    // MonthCard configures levels 1 to 3, so level 7 finds no entry. The dialog opens all the same
    // and hides its buy button.
    OpenPassBuyLvUI(PassAct::kYueKa);
    Frames(3);
    ASSERT_NE(Shown<TongXingZhenBuyLvUI>(), nullptr);
    EXPECT_FALSE(Shown<TongXingZhenBuyLvUI>()->m_btnBuy->sceneObject()->activeSelf());
}

// The level purchase dialog goes on with the price it shows when a month-card configuration arrives
// while it is open.
TEST_F(PassWindowsTest, LevelPurchaseKeepsThePriceItShowsWhenANewConfigurationArrives) {
    openFuncs.insert(PassFunc::kYueKa);
    MonthCard(1, 0, 0);
    OpenPassBuyLvUI(PassAct::kYueKa);
    Frames(3);
    TongXingZhenBuyLvUI* buyLv = Shown<TongXingZhenBuyLvUI>();
    ASSERT_NE(buyLv, nullptr);
    ASSERT_EQ(buyLv->m_textCost->text(), "50");
    // Pushes the same values again on purpose: the price stays 50, but the records behind the open
    // dialog are replaced. The purchase must work from what the dialog kept, not from a pointer
    // into the old records.
    MonthCard(1, 0, 0);
    buyLv->OnClickBuy();
    Frames(3);
    // The closed dialog shows that the click ran through to its end.
    EXPECT_EQ(Shown<TongXingZhenBuyLvUI>(), nullptr);
}

// A pass configuration raises nothing: the level pass page goes on scrolling and claiming the levels
// it lists, with the stage it took, until the next pass data lists the new levels.
TEST_F(PassWindowsTest, LevelPassPageKeepsItsLevelsUntilTheNextPassData) {
    // Collects outgoing packets by command, so it must be installed before the claim whose packet
    // the test counts.
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    openFuncs.insert(PassFunc::kZhuXian);
    SetActivities({PassAct::kLevel});
    std::vector<LevelRow> levels;
    for (uint32_t lv = 1; lv <= 12; ++lv) levels.push_back({1, lv, 10, 20, static_cast<uint8_t>(lv == 11 ? 1 : 0)});
    PassConfig(PassAct::kLevel, levels, {1});
    // At level 2 with nothing claimed, the free reward of level 1 in row 0 can be taken.
    PassData(PassAct::kLevel, 2, {}, {}, {1});
    Goods(601, 30);
    TongXingZhengMainUI* ui = OpenMain();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<TongXingZhenNewPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->RowAt(0), nullptr);
    // Held across the new configuration below. The cell owns a copy of its level, so it can still
    // claim after the manager's records are replaced.
    TongXingZhengRewardItem* free = page->RowAt(0)->LeftItem();
    ASSERT_TRUE(free != nullptr && free->CouldGet());
    ASSERT_TRUE(HasText(ui, "500%"));

    // Three levels instead of twelve, other amounts and a rebate of 12 instead of 5, so old and
    // new content can be told apart. No frame runs before the click.
    PassConfig(PassAct::kLevel, {{1, 1, 30, 40}, {1, 2, 31, 41}, {1, 3, 32, 42}}, {1}, 12);
    free->OnClickGetRewardBtn();
    const auto claims = sent.Of(netMacros::CS_CMD_ZHANLING_LEVEL_AWARD_REQ);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]->Body->ZhanLingLevelAwardReq()->ZhanLingLevel, 1);
    // Index 11 exists only in the old list. Scrolling there makes the list build rows it had not
    // shown yet, which have to come from the page's own copies.
    page->ListView()->MovePanelToItemIndex(11);
    Frames(2);
    page->RefreshRecommend();
    // A row that is not in view gives null, hence the scroll first.
    ASSERT_NE(page->RowAt(11), nullptr) << "the twelve levels it listed";
    EXPECT_EQ(page->RowAt(11)->m_textLevel->text(), "Lv12");

    // The level is unchanged; the arrival of the data is what makes the page list the new levels.
    PassData(PassAct::kLevel, 2, {}, {}, {1});
    Frames(2);
    EXPECT_NE(page->RowAt(2), nullptr);
    // Three levels fill the indexes 0 to 2, so 3 must find nothing.
    EXPECT_EQ(page->RowAt(3), nullptr) << "the three levels of the new configuration";
    EXPECT_TRUE(HasText(ui, "500%")) << "the stage as the page took it";
    ASSERT_FALSE(page->TabItems().empty());
    // The page takes the stage when a tab is selected. Selecting the same tab again is enough to
    // replace the rebate of 5 by 12.
    page->OnSwitchTab(page->TabItems()[0]);
    EXPECT_TRUE(HasText(ui, "1200%")) << "taken again with the stage";
    sent.Uninstall();
}

// A timed-pass configuration raises nothing: the page goes on scrolling and claiming the levels it
// lists until the next timed-pass data.
TEST_F(PassWindowsTest, TimedPassPageKeepsItsLevelsUntilTheNextPassData) {
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    openFuncs.insert(PassFunc::kWorldBoss);
    SetActivities({PassAct::kWorldBoss});
    TimedConfig(12, 10);
    // Level 2 with no claims leaves the normal reward of level 1 open.
    TimedData(2);
    Goods(701, 30);
    TongXingZhengMainUI* ui = OpenMain();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<TongXingZhenTimePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->RowAt(0), nullptr);
    // Kept over the configuration change, as in the level pass test.
    TongXingZhengRewardItem* normal = page->RowAt(0)->LeftItem();
    ASSERT_TRUE(normal != nullptr && normal->CouldGet());

    // Nine levels fewer and another amount, with no timed data after it yet.
    TimedConfig(3, 30);
    normal->OnClickGetRewardBtn();
    const auto claims = sent.Of(netMacros::CS_CMD_SPEC_AWARD_REQ);
    ASSERT_EQ(claims.size(), 1u);
    // One packet, and for the level the cell showed when the configuration changed.
    EXPECT_EQ(claims[0]->Body->SpecAwardReq()->SpecLevel, 1u);
    page->ListView()->MovePanelToItemIndex(11);
    Frames(2);
    page->RefreshRecommend();
    ASSERT_NE(page->RowAt(11), nullptr) << "the twelve levels it listed";
    // The timed pass labels a row with the bare number, where the level pass shows its configured
    // text, "Lv12".
    EXPECT_EQ(page->RowAt(11)->m_textLevel->text(), "12");

    // Only now does the page drop its copies and list three rows.
    TimedData(2);
    Frames(2);
    EXPECT_NE(page->RowAt(2), nullptr);
    EXPECT_EQ(page->RowAt(3), nullptr) << "the three levels of the new configuration";
    sent.Uninstall();
}

// A whole month-card configuration replaces the levels while the page lists them: the refresh it
// raises goes on from the levels shown, and a recommendation the new level has no rewards for keeps
// the rewards it shows.
TEST_F(PassWindowsTest, MonthCardPageGoesOnWhenAWholeConfigurationReplacesItsLevels) {
    openFuncs.insert(PassFunc::kYueKa);
    // Returns a filler for Push. The inner lambda captures by value because it runs after the
    // outer call has returned and its parameter is gone.
    const auto config = [](bool recommendHasRewards) {
        return [=](net::CSPkgBody& b) {
            net::CSNotifyYueKaCfg& c = *b.NotifyYueKaCfg();
            c.IsAll = 1;
            for (uint32_t lv = 1; lv <= 12; ++lv) {
                net::CSYueKaConfigEntry& e = c.YueKaCfgList[c.YueKaCfgCnt++];
                e.YueKaLevel = lv;
                e.UpNeedScore = 100;
                e.Recommend = lv == 11 ? 1 : 0;
                AddGold(e.NormalBootyList.BootyList, 10);
                // With `recommendHasRewards` false, level 11 stays recommended but loses its paid
                // reward; the other levels keep theirs.
                if (lv != 11 || recommendHasRewards) AddGold(e.SuperBootyList.BootyList, 20, 3);
            }
        };
    };
    Push(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, config(true));
    MonthCardData(1);
    TongXingZhengMainUI* ui = OpenMain();
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<TiLiTongXingZhengPage>();
    ASSERT_NE(page, nullptr);
    page->RefreshRecommend();
    ASSERT_TRUE(page->m_tfRecommendNode->sceneObject()->activeSelf());
    // Each level has one super reward at this point, so the recommendation has a single right
    // cell.
    ASSERT_TRUE(page->Recommend() != nullptr && page->Recommend()->RightItems().size() == 1u);
    // Remembered to check at the end that the cell itself survived, not just their number.
    TongXingZhengRewardItem* super = page->Recommend()->RightItems()[0];

    // The checks follow without a frame in between, because this notification refreshes the page
    // while it is being delivered.
    Push(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, config(false));
    ASSERT_NE(page->RowAt(0), nullptr);
    EXPECT_TRUE(page->RowAt(0)->LeftItem()->CouldGet()) << "the new level 1";
    EXPECT_TRUE(page->m_tfRecommendNode->sceneObject()->activeSelf());
    ASSERT_EQ(page->Recommend()->RightItems().size(), 1u) << "the recommendation keeps what it shows";
    // The player is at level 1 and the recommendation shows level 11, so its reward cannot be
    // claimed. The click that follows must leave the cell in place.
    EXPECT_FALSE(super->CouldGet());
    super->OnClickGetRewardBtn();
    Frames(2);
    EXPECT_EQ(page->Recommend()->RightItems()[0], super);
}

// A track with more rewards than its area shows: the area's list grows with them and scrolls to the last.
TEST_F(PassWindowsTest, ABuyDialogAreaScrollsToRewardsPastItsView) {
    openFuncs.insert(PassFunc::kWorldBoss);
    SetActivities({PassAct::kWorldBoss});
    // Being constexpr, it can be read in the lambda below without a capture.
    constexpr int kLevels = 12;
    Push(netMacros::CS_CMD_NOTIFY_SPEC_CFG, [](net::CSPkgBody& b) {
        net::CSSpecTypeConfigEntry& t = b.NotifySpecCfg()->SpecTypeList[b.NotifySpecCfg()->SpecTypeCnt++];
        t.ActivityType = PassAct::kWorldBoss;
        t.ShopID = 701;
        for (uint32_t lv = 1; lv <= kLevels; ++lv) {
            net::CSSpecConfigEntry& e = t.SpecCfgList[t.SpecCfgCnt++];
            e.ActivityType = PassAct::kWorldBoss;
            e.SpecLevel = lv;
            e.UpNeedScore = 100;
            net::CSBootyAwardItem& a = e.SuperBootyList.BootyList.AwardItem[e.SuperBootyList.BootyList.AwardItemCnt++];
            a.AwardItemType = 1;
            // The ids run from 1001 to 1012, so that the dialog has twelve distinct rewards to
            // list.
            a.AwardItemID = 1000 + lv;
            a.AwardItemCnt = 1;
        }
    });
    TimedData(1);
    OpenPassBuyDialog(5, 0, true);
    Frames(3);
    TongXingZhenBuyDialogUI* dialog = Shown<TongXingZhenBuyDialogUI>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->PrizeItems().size(), 2u);
    // The second area covers the whole track, so it holds all twelve rewards although the player
    // has reached level 1.
    TongXingZhenBuyDialogPrizeAreaItem* all = dialog->PrizeItems()[1];
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->Items().size(), static_cast<size_t>(kLevels));
    auto* scroll = all->FindChildComponent<Engine::ScrollRect>("scrollview");
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->content(), nullptr);
    ASSERT_NE(scroll->viewport(), nullptr);
    EXPECT_EQ(scroll->content(), Engine::RectTransform::Of(all->m_tfItemContent.get())) << "the area's own list";
    EXPECT_GT(scroll->content()->rect().width, scroll->viewport()->rect().width) << "the list grows with its rewards";
    // Gives the right edge in world coordinates, so that a reward and the viewport can be compared
    // although they have different parents.
    auto rightOf = [](Engine::Transform* t) {
        Engine::Vector3 c[4];
        Engine::RectTransform::Of(t)->GetWorldCorners(c);
        return c[2].x;
    };
    RewardItem* last = all->Items().back();
    ASSERT_NE(last, nullptr);
    EXPECT_GT(rightOf(last->transform()), rightOf(scroll->viewport())) << "the last reward starts out of view";
    // 1 is the right-hand end of the scroll range. The frame after it lets the new position take
    // effect.
    scroll->SetHorizontalNormalizedPosition(1.0f);
    Frames(1);
    // Half a unit of tolerance absorbs rounding in the layout.
    EXPECT_LE(rightOf(last->transform()), rightOf(scroll->viewport()) + 0.5f) << "scrolled to the end it is in view";
    dialog->Close();
    Frames(2);
}

TEST_F(PassWindowsTest, ExtraBoxRowsComeFromTheRewardTemplateWithQualityNames) {
    // Supplies the levels first; the push below carries nothing but box rewards.
    MonthCard(1, 0, 0);
    Push(netMacros::CS_CMD_NOTIFY_YUEKA_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyYueKaCfg& c = *b.NotifyYueKaCfg();
        // Marks the configuration as partial, unlike the whole ones with 1.
        c.IsAll = 0;
        AddGold(c.ExtraBoxBootyList, 30);
        AddGold(c.ExtraBoxBootyList, 40, 3);
    });
    if (auto* e = GameEvent::Get<IYueKaUI>()) e->ShowYueKaExtraBoxUI();
    Frames(4);
    TongXingZhengBoxUI* box = Shown<TongXingZhengBoxUI>();
    ASSERT_NE(box, nullptr);
    // One row for each of the two box rewards.
    ASSERT_EQ(box->Items().size(), 2u);
    for (RewardItem* item : box->Items()) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->transform()->parent(), box->m_rectContent.get());
        // A result of 0 from rfind with position 0 means that the name starts with the prefix, so
        // a suffix added to the copy does no harm.
        EXPECT_EQ(item->gameObject()->name().rfind("m_itemReward", 0), 0u) << "a copy of the reward template";
        ASSERT_NE(item->m_textNameOutline, nullptr);
        EXPECT_TRUE(item->m_textNameOutline->enabled());
    }
    // The template itself has to stay hidden, or it would show up as an extra row.
    EXPECT_FALSE(box->m_itemReward->activeSelf());
}

}  // namespace
}  // namespace KyvGame
