// The festival window and its pages over pushed festival records: the tabs of the open activities,
// the collect-words order, texts and tips, the pass page's focus and cells, the level purchase's
// range, slider and price, the mission degree bar and the recharge tier order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/activities/festival/FestivalTestUtil.h"
#include "features/activities/festival/HolidayActUI.h"
#include "features/activities/festival/HolidayCollectWordsUI.h"
#include "features/activities/festival/HolidayFestivalZlUI.h"
#include "features/activities/festival/HolidayPages.h"
#include "features/activities/festival/HolidayTaskUI.h"
#include "features/missions/MissionAwardItems.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/ChargeGiftSignExchange.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {
namespace {

using namespace FestTest;
using net::netMacros;
using T = HolidayActType;

// Runs the real festival windows on the UI test harness. Tests push records first, open a window
// through its event and then read the widgets' state.
class FestivalWindowsTest : public FestivalFixture {
protected:
    // The order matters: the base fixture prepares the role and handlers, then the UI system
    // starts, and only then does the controller register for the window events that Open raises.
    void SetUp() override {
        FestivalFixture::SetUp();
        StartUISys();
        controller.RegUIMessage();
    }
    template <class W>
    W* Shown() {
        return UiTest::CreatedWindow<W>();
    }
    // Opens the window the way the game does, by raising the event, and then runs four frames
    // before looking it up. The result can be null, so callers assert on it.
    HolidayActUI* Open(T type) {
        if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowHolidayActUI(type);
        Frames(4);
        return Shown<HolidayActUI>();
    }
    // Hands an activity notification straight to the activity manager. Each entry opened a day
    // before the tests' fixed time and ends six days after it, so it counts as running. An empty
    // list leaves no activity open, which the limited-gift test uses to end one.
    static void OpenActs(const std::vector<int32_t>& open) {
        auto pkg = std::make_unique<net::CSPkg>();
        pkg->create(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
        net::CSNotifyActivityOpenConfig& msg = *pkg->Body->NotifyActivityOpenConfig();
        for (int32_t type : open) {
            net::CSActivityOpenEntry& e = msg.ActivityList[static_cast<size_t>(msg.ActivityCount++)];
            e.ActivityID = 9000 + type;
            e.ActivityType = type;
            e.OpenTime = PassTest::kPassTestNow - 86400;
            e.EndTime = PassTest::kPassTestNow + 6 * 86400;
        }
        ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, pkg.get());
    }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    // Pushes the exchange tiers and then the player's counts. A tier pair is the tier and how many
    // of item 2002 it costs; a done pair is the tier and the exchanges already made. Each tier
    // also costs one 1001 and allows five exchanges.
    static void Jizi(const std::vector<std::pair<uint32_t, uint32_t>>& tiers, const std::vector<std::pair<uint32_t, uint32_t>>& done) {
        Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_CFG, [&](net::CSPkgBody& b) {
            net::CSNotifyFestivalJiziCfg& c = *b.NotifyFestivalJiziCfg();
            for (auto [dangWei, need2002] : tiers) {
                auto& e = c.ConfigList[static_cast<size_t>(c.ConfigCnt++)];
                e.DangWei = dangWei;
                e.ExchangeCnt = 5;
                // The count is raised only on the second assignment of each pair, so the ID and
                // the amount land in the same slot.
                e.ConsumeList[e.ConsumeCnt].ItemID = 1001;
                e.ConsumeList[e.ConsumeCnt++].ItemCnt = 1;
                e.ConsumeList[e.ConsumeCnt].ItemID = 2002;
                e.ConsumeList[e.ConsumeCnt++].ItemCnt = need2002;
                AddItem(e.BootyAwardList, 2, 2, 100);
            }
        });
        Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_JIZI_DATA, [&](net::CSPkgBody& b) {
            net::CSNotifyFestivalJiziData& d = *b.NotifyFestivalJiziData();
            for (auto [dangWei, count] : done) {
                d.GiftList[static_cast<size_t>(d.GiftCnt)].DangWei = dangWei;
                d.GiftList[static_cast<size_t>(d.GiftCnt++)].ExchangeCnt = count;
            }
        });
    }

    // The festival window opened on the pass page, over a pass of `levels` levels.
    HolidayFestivalZlUI* OpenPassPage(int32_t levels, int32_t level, bool bought) {
        // The activity, the level config and the pass data are all in place before the window
        // opens, because the page computes its first focus and rows from them.
        SetActivities({FestAct::kZhanLing});
        ZlConfig(levels);
        ZlData(level, bought, {});
        HolidayActUI* ui = Open(T::HolidayAct_FESTIVAL_ZL);
        return ui ? ui->PageMgr()->GetChildPage<HolidayFestivalZlUI>() : nullptr;
    }

    // A member, so each test gets a new controller along with its new fixture object.
    HolidayActUIController controller;
};

// Each case lists the open activities in an order that differs from the expected tabs where it
// can, which shows that the tab order does not come from the server's list.
TEST_F(FestivalWindowsTest, TabsFollowTheOpenActivitiesInTheirFixedOrder) {
    struct Case {
        std::vector<int32_t> open;
        std::vector<T> tabs;
        bool scrolls;
    };
    // Cumulative charge alone yields no tab. Three tabs still fit without scrolling; the fourth
    // turns horizontal scrolling on.
    const std::vector<Case> cases = {
        {{FestAct::kMission, FestAct::kZhanLing}, {T::HolidayAct_FESTIVAL_ZL, T::HolidayAct_MISSION_ACT}, false},
        {{FestAct::kCumuCharge}, {}, false},
        {{FestAct::kJiZi, FestAct::kZhanLing, FestAct::kMission}, {T::HolidayAct_FESTIVAL_EXCHANGE, T::HolidayAct_FESTIVAL_ZL, T::HolidayAct_MISSION_ACT}, false},
        {{FestAct::kCumuConsume, FestAct::kJiZi, FestAct::kZhanLing, FestAct::kMission},
         {T::HolidayAct_FESTIVAL_EXCHANGE, T::HolidayAct_FESTIVAL_ZL, T::HolidayAct_MISSION_ACT, T::HolidayAct_CONSUME_GIFT},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs.size());
        OpenActs(c.open);
        // The exchange tab is requested in every case, even when that activity is closed, so the
        // first case also covers the fallback: it lands on the pass tab.
        HolidayActUI* ui = Open(T::HolidayAct_FESTIVAL_EXCHANGE);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->Types(), c.tabs);
        EXPECT_EQ(ui->PageMgr()->TabCount(), static_cast<int>(c.tabs.size()));
        EXPECT_EQ(ui->m_scrollTab->horizontal, c.scrolls);
        // With no tabs there is no front element to read, so the current page is checked only for
        // non-empty cases.
        if (!c.tabs.empty()) {
            EXPECT_EQ(ui->PageMgr()->GetCurShowType(), static_cast<int>(c.tabs.front())) << "the exchange tab when there is one, else the first";
        }
        // The window is closed and two frames run so that the next case builds its tabs from
        // scratch instead of reusing this window.
        UISys::Mgr()->CloseWindow<HolidayActUI>();
        Frames(2);
    }
}

// Tier 3 comes first in the config but has used 5 of its 5 exchanges, so the page moves it to the
// end. Tiers 1 and 2 still have exchanges left and stay in front.
TEST_F(FestivalWindowsTest, CollectWordsListsTiersWithExchangesLeftFirstAndExplainsRefusals) {
    SetActivities({FestAct::kJiZi});
    Bag({{1001, 3}, {2002, 2}});
    Jizi({{3, 1}, {1, 1}, {2, 3}}, {{3, 5}});
    HolidayActUI* ui = Open(T::HolidayAct_FESTIVAL_EXCHANGE);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<HolidayCollectWordsUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Tiers().size(), 3u);
    EXPECT_EQ(page->Tiers()[0]->DangWei, 1u);
    EXPECT_EQ(page->Tiers()[1]->DangWei, 2u);
    EXPECT_EQ(page->Tiers()[2]->DangWei, 3u);
    // The page has to sort its own list: sorting the module's list in place would make tier 1 the
    // first entry here.
    EXPECT_EQ(FestivalFixture::Fest().FestivalExchangeCfgList()[0]->DangWei, 3u) << "the data module keeps the server's order";
    // Tier 1 costs one of each word, the bag holds three and two, and five exchanges are left, so
    // one tier is enough to light the dot.
    EXPECT_TRUE(ui->TabDot(T::HolidayAct_FESTIVAL_EXCHANGE));
    Frames(2);
    // Row 1 is tier 2, which costs three of 2002 while two are held. The click must be refused
    // with a tip about missing words.
    HolidayCollectWordsUIItem* short2002 = page->RowAt(1);
    ASSERT_NE(short2002, nullptr);
    EXPECT_FALSE(short2002->IsCanGet()) << "2 of 3 held";
    EXPECT_FALSE(short2002->m_tfRedNode->sceneObject()->activeSelf());
    short2002->OnClickGetBtn();
    // Asserted before the read because back() on an empty vector is undefined. Later checks in
    // this test rely on the list staying non-empty.
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), Text(HolidayCollectWordsUIItem::kTextNotEnough));
    HolidayCollectWordsUIItem* usedUp = page->RowAt(2);
    ASSERT_NE(usedUp, nullptr);
    EXPECT_TRUE(usedUp->IsDone());
    // The text shows the exchanges left, not those made: 5 - 5 = 0, in the red used for a used-up
    // tier.
    EXPECT_EQ(usedUp->m_textProgress->text(), "<color=#CF2020>0</color>/5");
    // A used-up tier answers with the limit text, which differs from the tip for missing words.
    usedUp->OnClickGetBtn();
    EXPECT_EQ(tips.back(), Text(HolidayCollectWordsUIItem::kTextLimit));
    HolidayCollectWordsUIItem* first = page->RowAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_textProgress->text(), "<color=#13B62B>5</color>/5");
    // The scarcest word sets the maximum: 3 / 1 = 3 for item 1001 and 2 / 1 = 2 for item 2002, so
    // 2, which is also within the 5 exchanges left.
    EXPECT_EQ(first->CanExchangeMaxCnt(), 2u) << "2002 held twice";
    // The words are reward icons of their own, the tier's reward the extended icon on its node.
    ASSERT_FALSE(first->NeedItems().empty());
    EXPECT_EQ(first->NeedItems()[0]->transform()->parent(), first->m_tfAwardNode.get());
    EXPECT_NE(first->NeedItems()[0]->m_textProgress, nullptr);
    ASSERT_NE(first->RewardIcon(), nullptr);
    EXPECT_EQ(first->RewardIcon()->transform(), first->m_itemReward.get());
    // Losing the words through the bag clears the tab's dot.
    Bag({{2002, 2}});
    // Every tier costs one 1001 and the bag now has none, so no tier can be paid. The bag event is
    // raised here by hand, and the window has to recompute the dot from it.
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnMainPlayerBagDataChange();
    EXPECT_FALSE(ui->TabDot(T::HolidayAct_FESTIVAL_EXCHANGE));
}

// The landscape window keeps its tab strip above the page area, both on screen, and each
// exchange row keeps its words, the equals sign, the reward and the get button apart.
TEST_F(FestivalWindowsTest, CollectWordsRowsKeepTheirPartsApartUnderTheTabStrip) {
    using Engine::Testing::Overlap;
    using Engine::Testing::WorldRectOf;
    SetActivities({FestAct::kJiZi});
    Bag({{1001, 3}, {2002, 2}});
    Jizi({{3, 1}, {1, 1}, {2, 3}}, {{3, 5}});
    HolidayActUI* ui = Open(T::HolidayAct_FESTIVAL_EXCHANGE);
    ASSERT_NE(ui, nullptr);
    // Rectangles are taken in world space so that elements under different parents can be compared
    // directly.
    const Engine::Rect screen = WorldRectOf(ui->transform());
    const Engine::Rect tabs = WorldRectOf(ui->m_scrollTab->transform());
    const Engine::Rect pages = WorldRectOf(ui->m_tfActivityPanel.get());
    EXPECT_TRUE(Engine::Testing::Inside(tabs, screen)) << "the tab strip";
    EXPECT_TRUE(Engine::Testing::Inside(pages, screen)) << "the page area";
    EXPECT_FALSE(Overlap(tabs, pages));
    auto* page = ui->PageMgr()->GetChildPage<HolidayCollectWordsUI>();
    ASSERT_NE(page, nullptr);
    Frames(2);
    // One row for each of the three tiers, including the used-up one.
    for (int i = 0; i < 3; ++i) {
        HolidayCollectWordsUIItem* row = page->RowAt(i);
        ASSERT_NE(row, nullptr) << i;
        // The words are placed by a layout, so it is rebuilt at once. Otherwise the rectangles
        // below could be read before the icons have their final positions.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectTransform::Of(row->m_tfAwardNode.get()));
        std::vector<std::pair<std::string, Engine::Rect>> placed;
        // Compares each new rectangle with all those placed before it, so every pair in the row is
        // checked once. Two words, the equals sign, the reward and the button make five rectangles
        // and ten pairs.
        auto place = [&](const std::string& what, Engine::Transform* t) {
            const Engine::Rect r = WorldRectOf(t);
            for (const auto& [name, other] : placed) EXPECT_FALSE(Overlap(r, other)) << "row " << i << ": " << what << " over " << name;
            placed.emplace_back(what, r);
        };
        for (size_t k = 0; k < row->NeedItems().size(); ++k) place("word " + std::to_string(k), row->NeedItems()[k]->transform());
        place("equals", row->m_tfEqual.get());
        place("reward", row->m_itemReward.get());
        place("get button", row->m_btnGet->transform());
    }
}

// The focus is the first reached level whose free reward is unclaimed, or the current level when
// all are claimed. Its offset is the row index times the row height of 150.
TEST_F(FestivalWindowsTest, PassPageFocusesTheFirstClaimableLevelAndLocksTheExtraTrack) {
    SetActivities({FestAct::kZhanLing});
    struct Case {
        int32_t level;
        std::vector<ZlClaim> claims;
        float offset;
    };
    // In the first case levels 1 to 3 of 5 are claimed, so level 4 at index 3 gives 450. In the
    // second all seven are claimed, so level 7 at index 6 gives 900.
    const std::vector<Case> cases = {
        {5, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}, 3 * 150.0f},
        {7, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 1, 0}}, 6 * 150.0f},
    };
    // One config of ten levels serves all cases; only the player's data changes between them.
    ZlConfig(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ZlData(c.level, false, c.claims);
        HolidayActUI* ui = Open(T::HolidayAct_FESTIVAL_ZL);
        ASSERT_NE(ui, nullptr);
        auto* page = ui->PageMgr()->GetChildPage<HolidayFestivalZlUI>();
        ASSERT_NE(page, nullptr);
        EXPECT_FLOAT_EQ(page->FocusOffset(), c.offset);
        // The focus is checked on a newly opened page each time, so the window must be gone before
        // the next case.
        UISys::Mgr()->CloseWindow<HolidayActUI>();
        Frames(2);
    }
    // Level 1 with nothing claimed and no purchase gives one reached row and one unreached row,
    // the two states compared below.
    ZlData(1, false, {});
    HolidayActUI* ui = Open(T::HolidayAct_FESTIVAL_ZL);
    auto* page = ui->PageMgr()->GetChildPage<HolidayFestivalZlUI>();
    ASSERT_NE(page, nullptr);
    Frames(2);
    HolidayFestivalZlUIItemGroup* row1 = page->RowAt(0);
    ASSERT_NE(row1, nullptr);
    EXPECT_FALSE(row1->m_goTopLine->activeSelf()) << "the first row has no upper line";
    EXPECT_TRUE(row1->LeftItem()->CanGet());
    ASSERT_FALSE(row1->RightItems().empty());
    // The lock depends on the purchase, not on the level: level 1 is reached, yet its extra reward
    // stays locked and cannot be claimed.
    EXPECT_TRUE(row1->RightItems()[0]->m_goLock->activeSelf());
    EXPECT_FALSE(row1->RightItems()[0]->CanGet()) << "the pass is not bought";
    HolidayFestivalZlUIItemGroup* row2 = page->RowAt(1);
    ASSERT_NE(row2, nullptr);
    // Level 2 is not reached. Its extra cell shows that with the mask, while the free cell is
    // merely not claimable.
    EXPECT_FALSE(row2->LeftItem()->CanGet());
    EXPECT_FALSE(row2->LeftItem()->m_goMask->activeSelf()) << "free cells are never masked";
    EXPECT_TRUE(row2->RightItems()[0]->m_goMask->activeSelf());
    // The exp bar: 30 of 100.
    EXPECT_FLOAT_EQ(page->ProgressWidth(), page->MaxProgressWidth() * 0.3f);
}

// Covers the two ways the page redraws: a data update leaves the scroll position alone, while a
// refresh that asks for the focus moves the content.
TEST_F(FestivalWindowsTest, PassPageKeepsItsScrollOnUpdatesAndPlacesTheFocusAsComputed) {
    HolidayFestivalZlUI* page = OpenPassPage(10, 6, false);
    ASSERT_NE(page, nullptr);
    auto* content = Engine::RectTransform::Of(page->m_tfRewardRoot.get());
    auto* view = page->m_scrollRect->sceneObject()->GetComponent<Engine::LoopListView>();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(view, nullptr);
    // Item 4 differs from the focus at level 6 with no claims, which is index 0, so a redraw that
    // focused again would be noticed.
    view->MovePanelToItemIndex(4);
    Frames(1);
    const float scrolled = content->anchoredPosition().y;
    // Guards the checks that follow: if the list had not moved, an unchanged position would prove
    // nothing.
    ASSERT_GT(scrolled, 0.0f);
    // A claim and a shop update redraw the rows where the player left them.
    ZlData(6, false, {{1, 1, 0}});
    // Claiming level 1 moves the computed focus from index 0 to index 1, but the content must not
    // follow it.
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, scrolled) << "a claim keeps the scroll position";
    if (auto* e = GameEvent::Get<IShopLogicEvent>()) e->OnShopDataChange();
    Frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, scrolled) << "a shop update keeps the scroll position";
    // The row the player scrolled to must still be present after both redraws.
    EXPECT_NE(page->RowAt(4), nullptr);

    // The focus places the content at the computed offset, even past the end of the list.
    ZlData(10, false, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {7, 1, 0}, {8, 1, 0}, {9, 1, 0}, {10, 1, 0}});
    // Read before the focus is applied, to show that focusing changes only the vertical position.
    const float x = content->anchoredPosition().x;
    // The argument asks for the focus to be applied. All ten levels are claimed, so the target is
    // level 10 at index 9: 9 * 150 = 1350.
    page->RefreshUI(true);
    EXPECT_FLOAT_EQ(page->FocusOffset(), 9 * 150.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, page->FocusOffset());
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, x);
}

TEST_F(FestivalWindowsTest, PassRowShowsItsFirstExtraRewardAndLetsGoOfItsCellsWhenDestroyed) {
    // The pass is bought here, so the extra track is unlocked and level 1 of 3 is claimable on
    // both tracks.
    HolidayFestivalZlUI* page = OpenPassPage(3, 1, true);
    ASSERT_NE(page, nullptr);
    Frames(2);
    HolidayFestivalZlUIItemGroup* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    // The config gives one extra reward per level, so the row builds exactly one cell on the
    // right.
    ASSERT_EQ(row->RightItems().size(), 1u);
    // The parameterless form: the kept entry's first extra reward, shown as the full form shows it.
    HolidayFestivalZlUIItem* cell = row->LeftItem();
    ASSERT_NE(cell, nullptr);
    // Run on the left cell on purpose. That cell has been showing the free reward of 100, so the
    // 10 read below can come only from the switch to the extra list.
    cell->InitExtra();
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_TRUE(cell->CanGet()) << "bought, level 1 reached, not claimed";
    EXPECT_FALSE(cell->m_goLock->activeSelf());
    EXPECT_EQ(cell->Data().Num, 10) << "the extra reward, not the free one";
    // An entry without extra rewards hides the cell.
    net::CSFestivalZLLevelCfgEnrty bare;
    // This entry has a free reward and an empty extra list, so the same cell can be shown first
    // and then hidden.
    bare.Level = 1;
    AddItem(bare.FreeBootyList, 2, 2, 100);
    cell->Init(&bare, FZLLAT_FREE);
    // Confirms that the cell is visible after Init, so InitExtra alone accounts for the hiding
    // that follows.
    ASSERT_TRUE(cell->gameObject()->activeSelf());
    cell->InitExtra();
    EXPECT_FALSE(cell->gameObject()->activeSelf());

    UISys::Mgr()->CloseWindow<HolidayActUI>();
    // Checked before the next frames run: the row has to drop its cells during the close itself,
    // not on a later frame.
    EXPECT_TRUE(row->RightItems().empty()) << "the destroyed row keeps no cells";
    Frames(2);
}

// From level 3 of 30, the purchase can target levels 4 to 30. That is 30 - 4 + 1 = 27 steps, and
// one bought level puts the slider at 1 / 27.
TEST_F(FestivalWindowsTest, LevelPurchaseRangeSliderAndPrice) {
    SetActivities({FestAct::kZhanLing});
    Push(netMacros::CS_CMD_SEND_FESTIVAL_ZHANLING_LEVEL_CFG, [&](net::CSPkgBody& b) {
        net::CSFestivalZLLevelConfig& c = *b.FestivalZLLevelConfig();
        // One unit adds 100 exp and costs 20 of currency type 3; the price below follows from
        // these values.
        c.AddExp = 100;
        c.CurrencyNum = 20;
        c.CurrencyType = 3;
        for (int32_t lv = 1; lv <= 30; ++lv) {
            auto& e = c.CfgList[static_cast<size_t>(c.CfgCnt++)];
            e.Level = lv;
            // Only level 3 needs an uneven amount, and it is the player's current level, so the
            // price of the first step shows how exp is turned into units.
            e.NeedExp = lv == 3 ? 250 : 100;
            AddItem(e.FreeBootyList, 2, 2, 1);
            AddItem(e.ExtraBootyList, 3, 3, 1);
        }
    });
    ZlData(3, false, {});
    // The purchase window has its own event, so Open, which raises the festival window's event,
    // cannot be used here.
    if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowFestivalZlBuyLvUI();
    Frames(4);
    auto* w = Shown<HolidayFestivalZlBuyLvUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->minLv, 4);
    EXPECT_EQ(w->upLevel, 4);
    EXPECT_EQ(w->buyLv, 1);
    EXPECT_FLOAT_EQ(w->m_sliderBuyLv->value(), 1.0f / 27);
    // 250 / 100 counts as 2 whole units, and 2 * 20 gives 40. Rounding up would give 60.
    EXPECT_EQ(w->m_needCurrency, 2 * 20) << "level 3's 250 exp in units of 100, the current exp not deducted";
    EXPECT_EQ(w->ShownRewards().size(), 1u) << "without the pass only the free rewards";
    // The target is already at the lower bound, so a reduction leaves it at 4.
    w->OnClickReduction();
    EXPECT_EQ(w->upLevel, 4);
    // From 4 to 30 takes 26 clicks. The other 14 must be absorbed at the upper bound.
    for (int i = 0; i < 40; ++i) w->OnClickAdd();
    EXPECT_EQ(w->upLevel, 30);
    EXPECT_FLOAT_EQ(w->m_sliderBuyLv->value(), 1.0f);
    // Float products such as 7/13 × 13 stay on their level when read back.
    struct Pair {
        int32_t length, buy;
    };
    // RefreshUI turns the bought levels into a slider fraction, and OnSliderChanged turns it back.
    // If the product lands just below 7, plain truncation would give 6, so the way back must round
    // to the intended level.
    for (Pair p : {Pair{13, 7}, Pair{22, 13}, Pair{37, 3}}) {
        SCOPED_TRACE(p.length);
        // The range is set by hand, so maxLv and sliderLength must agree. For 13 steps and 7
        // bought, minLv 4 gives maxLv 16, upLevel 10 and a slider value of 7 / 13.
        w->maxLv = w->minLv + p.length - 1;
        w->sliderLength = static_cast<float>(p.length);
        w->upLevel = w->minLv + p.buy - 1;
        w->RefreshUI();
        w->OnSliderChanged(w->m_sliderBuyLv->value());
        EXPECT_EQ(w->buyLv, p.buy);
    }
}

// At level 3 of 3 there is no higher level to buy, so the event must be ignored rather than open a
// window with an empty range.
TEST_F(FestivalWindowsTest, TopLevelOpensNoLevelPurchase) {
    ZlConfig(3);
    ZlData(3, false, {});
    if (auto* e = GameEvent::Get<IHolidayActUI>()) e->ShowFestivalZlBuyLvUI();
    Frames(4);
    EXPECT_EQ(Shown<HolidayFestivalZlBuyLvUI>(), nullptr);
}

// One mission without progress and three degree boxes at 20, 40 and 60, with the degree at 35, put
// the bar between the first and the second box.
TEST_F(FestivalWindowsTest, MissionDegreeBarAndProgressTexts) {
    SetActivities({FestAct::kMission});
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_CFG, [](net::CSPkgBody& b) {
        net::CSNotifyFestivalMissionCfg& c = *b.NotifyFestivalMissionCfg();
        auto& m = c.MissionCfgList[c.MissionCfgCnt++];
        m.MissionID = 1;
        m.MissionDesc = "Win once";
        AddItem(m.BootyList, 2, 2, 10);
    });
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, [](net::CSPkgBody& b) {
        net::CSNotifyFestivalMissionData& d = *b.NotifyFestivalMissionData();
        d.FullList = 1;
        auto& m = d.FestivalMissionList[static_cast<size_t>(d.FestivalMissionCnt++)];
        // Only the ID is set. Progress and the configured maximum stay zero, which is the case
        // behind the "0/1" text below.
        m.MissionID = 1;
    });
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DEGREE, [](net::CSPkgBody& b) {
        net::CSNotifyFestivalMissionDegree& d = *b.NotifyFestivalMissionDegree();
        d.ActiveDegree = 35;
        for (uint32_t v : {20u, 40u, 60u}) {
            auto& e = d.ActiveAwardList[d.ActiveAwardNum++];
            e.ActiveDegree = v;
            // The completion time is what marks a box as reached: 20 gets a time, while 40 and 60
            // stay at 0.
            e.CompleteTime = v <= 35 ? PassTest::kPassTestNow : 0;
            AddItem(e.BootyAwardList, 2, 2, 5);
        }
    });
    HolidayActUI* ui = Open(T::HolidayAct_MISSION_ACT);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<HolidayTaskUI>();
    ASSERT_NE(page, nullptr);
    // Each box owns a third of the bar. One box is passed and 35 is 15 / 20 of the way from 20 to
    // 40, so the value is 1.75 / 3, about 0.583. The tolerance allows for float rounding.
    EXPECT_NEAR(page->m_sliderProgress->value(), (1.0f / 3) * (15.0f / 20 + 1), 1e-5);
    // The second number is the next box's threshold, 40, not the highest one.
    EXPECT_EQ(page->m_textActiveNum->text(), TextConfigMgr::Instance().GetText(HolidayTaskUI::kTextDegree, 35u, 40u));
    ASSERT_EQ(page->Boxes().size(), 3u);
    EXPECT_TRUE(page->Boxes()[0]->m_goFinish->activeSelf());
    EXPECT_FALSE(page->Boxes()[1]->m_goFinish->activeSelf());
    Frames(2);
    HolidayTaskItem* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_textProgress->text(), "0/1") << "a zero maximum counts as one";
    EXPECT_TRUE(row->m_btnCantGet->sceneObject()->activeSelf());
    // A box that cannot be claimed opens its pop-up; index 4 and later share the last arrow.
    page->Boxes()[2]->OnClickBoxkBtn();
    // Box index 2 needs 60 and the degree is 35, so the click shows its rewards instead of
    // claiming.
    ASSERT_NE(page->BoxTip(), nullptr);
    EXPECT_TRUE(page->BoxTip()->Visible());
}

// The box pop-up's reward strip is as wide as its rewards, and from the fifth box on it shifts left by
// half of that width.
TEST_F(FestivalWindowsTest, BoxPopupContentFollowsItsRewardCount) {
    SetActivities({FestAct::kMission});
    // A single box with no degree and no completion time is enough: its click cannot claim, so it
    // creates the pop-up that the cases then reuse.
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DEGREE, [](net::CSPkgBody& b) {
        net::CSNotifyFestivalMissionDegree& d = *b.NotifyFestivalMissionDegree();
        auto& e = d.ActiveAwardList[d.ActiveAwardNum++];
        e.ActiveDegree = 20;
        AddItem(e.BootyAwardList, 2, 2, 5);
    });
    HolidayActUI* ui = Open(T::HolidayAct_MISSION_ACT);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<HolidayTaskUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Boxes().size(), 1u);
    page->Boxes()[0]->OnClickBoxkBtn();
    HolidayMissionUIBoxTip* tip = page->BoxTip();
    ASSERT_NE(tip, nullptr);
    auto* content = Engine::RectTransform::Of(tip->m_tfContent.get());
    ASSERT_NE(content, nullptr);
    struct Case {
        // The index is the box's position on the bar, counted from 0, so the fifth box has index
        // 4.
        int rewards, index;
    };
    // Rewards of 100 with 10 between them and 10 on each side.
    for (Case c : {Case{1, 4}, Case{5, 4}, Case{5, 1}, Case{2, 6}}) {
        SCOPED_TRACE(::testing::Message() << c.rewards << " rewards, box " << c.index);
        // The entry is built locally and given to the pop-up directly, so indexes up to 6 can be
        // tried although the page has one box.
        net::CSFestivalMissionActiveEntry box;
        box.ActiveDegree = 20;
        for (int i = 0; i < c.rewards; ++i) AddItem(box.BootyAwardList, 2, 2, i + 1);
        // The same pop-up takes each case in turn, so five rewards at index 1 after five at index
        // 4 also shows that the shift is undone.
        tip->SetValue(&box, c.index);
        // One reward gives 100 + 0 + 20 = 120, two give 200 + 10 + 20 = 230, and five give 500 +
        // 40 + 20 = 560.
        const float width = 100.0f * static_cast<float>(c.rewards) + 10.0f * static_cast<float>(c.rewards - 1) + 20.0f;
        EXPECT_FLOAT_EQ(content->sizeDelta().x, width);
        // At index 4 a width of 120 gives -60 + 20 = -40 and 560 gives -260. At index 6 a width of
        // 230 gives -95. Below index 4 x stays 0.
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.index >= 4 ? -0.5f * width + 20.0f : 0.0f);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, -60.0f) << "y kept";
    }
}

// The day's countdown reads the seconds left once: at the server's midnight it ends, it does not
// start the next day's count.
TEST_F(FestivalWindowsTest, TheDailyCountdownRunsDownOnceToZeroAndStops) {
    Engine::Text* text = Engine::SceneObject::Create("time")->AddComponent<Engine::Text>();
    // Captured by reference below, so the test can change what the time source reports after the
    // countdown has started.
    int64_t untilMidnight = 2;
    FestCountdown countdown;
    countdown.Start(text, [&untilMidnight] { return untilMidnight; }, FestText::kTodayLeft, FormatTimeType::ChineseHourMinSecType,
                    "HolidayTaskUI");
    // Builds the expected text with the same formatter and separator, so the checks compare the
    // seconds and do not depend on the wording.
    auto left = [](int64_t s) {
        return TextConfigMgr::Instance().GetText(FestText::kTodayLeft,
                                                 TimeUtil::GetFormatTime(static_cast<double>(s), FormatTimeType::ChineseHourMinSecType, " : "));
    };
    EXPECT_EQ(text->text(), left(2));
    EXPECT_TRUE(countdown.Running());
    // Imitates midnight, when the time left jumps back to a full day. A countdown that read its
    // source again would show almost 24 hours instead of 1 second.
    untilMidnight = 86400;
    // Ticks are called by hand, each worth one second, so no real time passes: 2, then 1, then the
    // ended text.
    countdown.Tick();
    EXPECT_EQ(text->text(), left(1));
    countdown.Tick();
    EXPECT_EQ(text->text(), Text(FestText::kEnded));
    EXPECT_FALSE(countdown.Running());
    // Started after the end: the ended text and no timer.
    untilMidnight = 0;
    countdown.Start(text, [&untilMidnight] { return untilMidnight; }, FestText::kTodayLeft, FormatTimeType::ChineseHourMinSecType,
                    "HolidayTaskUI");
    // Starting with nothing left must not show a zero time first. The ended text appears at once,
    // on the same countdown object that has already run out.
    EXPECT_EQ(text->text(), Text(FestText::kEnded));
    EXPECT_FALSE(countdown.Running());
}

// Four gifts cover the combinations of goods type, price, discount and remaining count. The rows
// are then checked in page order, which is tiers 2, 3, 4 and 1.
TEST_F(FestivalWindowsTest, LimitedGiftsListTheSoldOutLastAndShowEachPriceKind) {
    SetActivities({FestAct::kLimitGift});
    struct Gift {
        uint32_t dangWei, goodType, currencyType, currencyCnt, max, bought;
        float discount;
    };
    const std::vector<Gift> gifts = {
        {1, 0, 0, 0, 1, 1, 0},      // free, sold out
        {2, 0, 3, 50, 2, 0, 0},     // free with a price: neither mark
        {3, 2, 3, 0, 2, 0, 0},      // currency without a price: free mark, no dot
        {4, 2, 3, 60, 2, 0, 15.5f}, // currency with a discount
    };
    auto cfg = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
    auto data = std::make_unique<net::CSNotifyLevelLimitGiftData>();
    // Both packets carry the same activity type, and their entries share the tier and gift type,
    // so each bought count can be matched to its gift.
    cfg->ActivityType = data->ActivityType = static_cast<uint32_t>(FestAct::kLimitGift);
    for (const Gift& g : gifts) {
        auto& e = cfg->GiftDataList[static_cast<size_t>(cfg->GiftCnt++)];
        e.DangWei = g.dangWei;
        e.GoodType = g.goodType;
        e.GiftType = 9;
        e.CurrencyType = g.currencyType;
        e.CurrencyCnt = g.currencyCnt;
        e.MaxBuyCnt = g.max;
        e.Discount = g.discount;
        e.Title = "Gift " + std::to_string(g.dangWei);
        AddItem(e.BootyAwardList, 2, 2, 10);
        auto& d = data->LevelLimitGiftList[static_cast<size_t>(data->GiftCnt++)];
        d.DangWei = g.dangWei;
        d.GiftType = 9;
        d.BuyCnt = g.bought;
    }
    // The config goes in before the counts, since the counts refer to its tiers. Both arrive
    // before the window opens.
    WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(cfg.get());
    WelfareDataMgr::Instance().HandLevelLimitGiftData(data.get());
    HolidayActUI* ui = Open(T::HolidayAct_LEVEL_LIMIT_GIFT);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<HolidayLevelLimitGiftUI>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Gifts().size(), 4u);
    // Tier 1 has bought 1 of 1. It is first in the config, so only the sold-out rule can put it
    // last.
    EXPECT_EQ(page->Gifts().back()->DangWei, 1u) << "sold out last";
    Frames(2);
    // Both helpers treat a null pointer as not shown, so an optional node can be checked without a
    // separate test.
    auto active = [](auto* c) { return c != nullptr && c->sceneObject()->activeSelf(); };
    auto activeGo = [](Engine::SceneObject* o) { return o != nullptr && o->activeSelf(); };
    // Row 0 is tier 2: goods type 0 keeps the cost mark off, and the price of 50 keeps the free
    // mark and the dot off.
    HolidayLevelLimitGiftUIItem* priced = page->RowAt(0);
    ASSERT_NE(priced, nullptr);
    EXPECT_FALSE(activeGo(priced->m_goFreeItem.get()));
    EXPECT_FALSE(activeGo(priced->m_goCostItem.get()));
    EXPECT_FALSE(active(priced->m_tfRedNode.get()));
    // Row 1 is tier 3: its price of 0 earns the free mark even though it has a currency type.
    HolidayLevelLimitGiftUIItem* freeCurrency = page->RowAt(1);
    ASSERT_NE(freeCurrency, nullptr);
    EXPECT_TRUE(activeGo(freeCurrency->m_goFreeItem.get()));
    EXPECT_FALSE(active(freeCurrency->m_tfRedNode.get())) << "only goods type 0 gets a dot";
    // Row 2 is tier 4, the only gift with a discount. The text keeps the fraction, 15.5, and the
    // price shown is the configured 60.
    HolidayLevelLimitGiftUIItem* discounted = page->RowAt(2);
    ASSERT_NE(discounted, nullptr);
    EXPECT_TRUE(active(discounted->m_imgZheKou.get()));
    EXPECT_EQ(discounted->m_textChargeZheKou->text(), "15.5%");
    EXPECT_EQ(discounted->m_textCostValue->text(), "60");
    HolidayLevelLimitGiftUIItem* soldOut = page->RowAt(3);
    ASSERT_NE(soldOut, nullptr);
    EXPECT_FALSE(soldOut->IsCanBuy());
    // The arguments are the purchases left and the limit: 1 - 1 = 0 of 1.
    EXPECT_EQ(soldOut->m_textProgress->text(), TextConfigMgr::Instance().GetText(HolidayLevelLimitGiftUIItem::kTextSoldOut, 0u, 1u));
    soldOut->OnClickGetBtn();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), Text(HolidayLevelLimitGiftUIItem::kTextSoldOutTip));
    // Once the activity is over every tap answers with the ended text.
    OpenActs({});
    // This gift still has 2 of 2 purchases left, so the ended text can come only from the closed
    // activity.
    priced->OnClickGetBtn();
    EXPECT_EQ(tips.back(), Text(FestText::kEnded));
    // The welfare manager is a singleton, so these gifts are cleared before another test reads it.
    WelfareDataMgr::Instance().ResetForTests();
}

// A mission configuration raises nothing by itself: the page keeps the missions it lists until the
// next mission or degree notification refreshes it.
TEST_F(FestivalWindowsTest, MissionRowsKeepTheirMissionsUntilTheNextMissionNotification) {
    SetActivities({FestAct::kMission});
    // The ID is captured by value because the returned lambda outlives the call that made it.
    const auto config = [](uint32_t id) {
        return [id](net::CSPkgBody& b) {
            net::CSNotifyFestivalMissionCfg& c = *b.NotifyFestivalMissionCfg();
            auto& m = c.MissionCfgList[c.MissionCfgCnt++];
            m.MissionID = id;
            m.MissionDesc = "Mission " + std::to_string(id);
            AddItem(m.BootyList, 2, 2, 10);
        };
    };
    const auto data = [](net::CSPkgBody& b) {
        net::CSNotifyFestivalMissionData& d = *b.NotifyFestivalMissionData();
        d.FullList = 1;
        // The player's data names missions 1 and 9 throughout, while the config holds one of them
        // at a time. The page lists only configured missions, so the config decides which one
        // appears.
        for (uint32_t id : {1u, 9u}) d.FestivalMissionList[static_cast<size_t>(d.FestivalMissionCnt++)].MissionID = id;
    };
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_CFG, config(1));
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, data);
    HolidayActUI* ui = Open(T::HolidayAct_MISSION_ACT);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<HolidayTaskUI>();
    ASSERT_NE(page, nullptr);
    Frames(2);
    HolidayTaskItem* row = page->RowAt(0);
    ASSERT_NE(row, nullptr);
    // The rewards are mission reward icons, each holding its own copy of the award.
    ASSERT_EQ(row->RewardItems().size(), 1u);
    const TaskRewardItem* icon = row->RewardItems()[0];
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->AwardItem(), nullptr);
    EXPECT_EQ(icon->AwardItem()->AwardItemID, 2);
    EXPECT_EQ(icon->AwardItem()->AwardItemCnt, 10);

    // The config now holds mission 9 only, yet the open page and its row must go on reading
    // mission 1. What they refer to therefore has to survive the replacement of the config.
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_CFG, config(9));
    ASSERT_EQ(page->Missions().size(), 1u);
    EXPECT_EQ(page->Missions()[0]->MissionID, 1u);
    ASSERT_NE(row->Cfg(), nullptr);
    EXPECT_EQ(row->Cfg()->MissionID, 1u);
    EXPECT_EQ(row->m_textDesc->text(), "Mission 1");
    // The same data as before is pushed again. Its arrival, not a change in it, makes the page
    // rebuild its list, which now matches mission 9.
    Push(netMacros::CS_CMD_NOTIFY_FESTIVAL_MISSION_DATA, data);
    ASSERT_EQ(page->Missions().size(), 1u);
    EXPECT_EQ(page->Missions()[0]->MissionID, 9u);
}

// A new limited-gift configuration raises nothing by itself: the page keeps listing and selling the
// tiers it shows until the next count notification refreshes it.
TEST_F(FestivalWindowsTest, LimitedGiftRowsKeepTheirTiersUntilTheNextCountNotification) {
    SetActivities({FestAct::kLimitGift});
    // Returns an owned packet with one purchase allowed per tier, so a single bought count is
    // enough to sell a tier out.
    const auto config = [](const std::vector<uint32_t>& tiers) {
        auto cfg = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
        cfg->ActivityType = static_cast<uint32_t>(FestAct::kLimitGift);
        for (uint32_t t : tiers) {
            auto& e = cfg->GiftDataList[static_cast<size_t>(cfg->GiftCnt++)];
            e.DangWei = t;
            e.GiftType = 9;
            e.MaxBuyCnt = 1;
            e.Title = "Gift " + std::to_string(t);
            AddItem(e.BootyAwardList, 2, 2, 10);
        }
        return cfg;
    };
    auto data = std::make_unique<net::CSNotifyLevelLimitGiftData>();
    data->ActivityType = static_cast<uint32_t>(FestAct::kLimitGift);
    auto& sold = data->LevelLimitGiftList[static_cast<size_t>(data->GiftCnt++)];
    // Tier 2 has bought 1 of 1 and tier 1 none, so the page lists 1 and then 2, and the sold-out
    // row is index 1.
    sold.DangWei = 2;
    sold.GiftType = 9;
    sold.BuyCnt = 1;
    // The packet from config is a temporary destroyed at the end of this statement, so nothing may
    // keep pointing into it afterwards.
    WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(config({1, 2}).get());
    WelfareDataMgr::Instance().HandLevelLimitGiftData(data.get());
    HolidayActUI* ui = Open(T::HolidayAct_LEVEL_LIMIT_GIFT);
    ASSERT_NE(ui, nullptr);
    auto* page = ui->PageMgr()->GetChildPage<HolidayLevelLimitGiftUI>();
    ASSERT_NE(page, nullptr);
    Frames(2);
    HolidayLevelLimitGiftUIItem* soldOut = page->RowAt(1);
    ASSERT_NE(soldOut, nullptr);
    ASSERT_FALSE(soldOut->IsCanBuy());

    // Tier 7 replaces both tiers in the manager, but the page must still list two gifts, with tier
    // 2 second.
    WelfareDataMgr::Instance().UpdataLevelLimitGiftRes(config({7}).get());
    ASSERT_EQ(page->Gifts().size(), 2u);
    EXPECT_EQ(page->Gifts()[1]->DangWei, 2u);
    // The row answers from the tier it shows: the click still reports tier 2 as sold out although
    // the new config no longer has it.
    soldOut->OnClickGetBtn();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), Text(HolidayLevelLimitGiftUIItem::kTextSoldOutTip));
    // The unchanged counts are sent again only to trigger the refresh. They say nothing about tier
    // 7, which is listed all the same, and tiers 1 and 2 disappear.
    WelfareDataMgr::Instance().HandLevelLimitGiftData(data.get());
    ASSERT_EQ(page->Gifts().size(), 1u);
    EXPECT_EQ(page->Gifts()[0]->DangWei, 7u);
    WelfareDataMgr::Instance().ResetForTests();
}

TEST_F(FestivalWindowsTest, RechargeTiersPutClaimedLastThenReached) {
    // Amount 300 with tiers 100 (claimed), 300, 500.
    std::vector<int32_t> tiers = {100, 300, 500};
    // The comparator takes both tiers, the recharged amount and whether each is claimed. Tier 300
    // is reached exactly by 300 and unclaimed, so it leads; 500 is not reached; 100 is reached but
    // claimed, so it goes last.
    std::stable_sort(tiers.begin(), tiers.end(), [](int32_t a, int32_t b) { return HolidayChargeTierBefore(a, b, 300, a == 100, b == 100); });
    EXPECT_EQ(tiers, (std::vector<int32_t>{300, 500, 100}));
}

}  // namespace
}  // namespace KyvGame
