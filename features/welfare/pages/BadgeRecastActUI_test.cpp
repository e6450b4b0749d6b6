// The badge recast event window over the shop's managers: no tabs while the event is closed; task
// rows sorted taken-last with their claim, go and not-finished states; gift rows sold-out-last with
// their limit text and buttons; a real-money gift without goods info refuses with its tip.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/BadgeRecastActDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/pages/BadgeRecastActUI.h"
#include "protocol/schema/OptionalChapterGift.h"

namespace KyvGame {
namespace {

// Loads three tasks and three gifts before each test but no progress data and no open activity, so
// a test adds just the part it is about through SetActivities and PushData.
class BadgeRecastActUITest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        // The manager is a singleton that outlives a test, so its state is cleared both here and
        // in TearDown; otherwise progress pushed by one test would show up in the next.
        Recast().OnRoleLogout();
        auto cfg = std::make_unique<net::CSHuiZhangActCfgNotify>();
        struct T {
            uint32_t id, jump;
            int32_t max;
        };
        // The ids are deliberately out of order (3, 1, 2) so that a sorted result can't come from
        // the input order. Only task 1 has a jump target, and task 2 has a maximum of 0 to cover
        // the "0/0" text.
        for (const T& t : std::vector<T>{{3, 0, 5}, {1, 9, 10}, {2, 0, 0}}) {
            net::CSHuiZhangActTaskConfig& e = cfg->TaskCfgList[static_cast<size_t>(cfg->TaskCfgCnt++)];
            e.TaskID = t.id;
            e.JumpID = t.jump;
            e.MaxProgress = t.max;
            e.TaskDesc = "task " + std::to_string(t.id);
        }
        using Kind = net::HuiZhangActGoodType;
        struct G {
            uint32_t id;
            Kind type;
            uint32_t goods;
            int32_t limit;
        };
        // One gift of each kind, again with unsorted ids. Goods id 999 has no goods info in these
        // tests, which is what drives the real-money refusal tip.
        for (const G& g : std::vector<G>{{12, Kind::Currency, 0, 3}, {11, Kind::Free, 0, 1}, {13, Kind::RMB, 999, 1}}) {
            net::CSHuiZhangActGiftConfig& e = cfg->GiftCfgList[static_cast<size_t>(cfg->GiftCfgCnt++)];
            e.GiftID = g.id;
            e.GoodType = static_cast<uint32_t>(g.type);
            e.GoodID = g.goods;
            e.LimitCnt = g.limit;
            e.CurrencyType = 3;
            e.OriPrice = 100;
            e.SalePrice = 60;
            e.GiftDesc = "gift " + std::to_string(g.id);
        }
        // The message is freed when SetUp returns, so whatever the tests read afterwards has to be
        // the manager's own records.
        Recast().UpdateBadgeRecastActCfg(cfg.get());
    }
    void TearDown() override {
        Recast().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static BadgeRecastActDataMgr& Recast() { return BadgeRecastActDataMgr::Instance(); }
    // (task, progress, complete, taken) and (gift, bought).
    static void PushData(const std::vector<std::array<uint32_t, 4>>& tasks, const std::vector<std::array<uint32_t, 2>>& gifts) {
        auto data = std::make_unique<net::CSHuiZhangActDataNotify>();
        for (const auto& t : tasks) {
            net::CSHuiZhangActTaskEntry& e = data->TaskList[static_cast<size_t>(data->TaskCnt++)];
            e.TaskID = t[0];
            e.Progress = static_cast<int32_t>(t[1]);
            // Fixed at 10 whatever the configuration says, which lets a test tell the two maximums
            // apart: task 3 is configured with 5 but must show "5/10".
            e.MaxProgress = 10;
            e.CompleteTime = t[2];
            e.HaveDrawn = static_cast<uint8_t>(t[3]);
        }
        for (const auto& g : gifts) {
            net::CSHuiZhangActGiftEntry& e = data->GiftRecord[static_cast<size_t>(data->GiftCnt++)];
            e.GiftID = g[0];
            e.BuyCnt = g[1];
        }
        Recast().UpdateBadgeRecastActData(data.get());
        // Raised after the manager has taken the data, because the rows read the manager when they
        // redraw. Without this event an open page would keep its old rows.
        if (auto* e = GameEvent::Get<IWelfareUI>()) e->UpdateBadgeRecastActData();
    }
    template <class P>
    P* Page(BadgeRecastActUI& w, BadgeRecastActPageType) {
        // The page is found by its class P, and the result is null when the window holds no such
        // page, so callers assert on it before using it.
        return w.PageMgr() ? w.PageMgr()->GetChildPage<P>() : nullptr;
    }
    // The window switched to its gift page.
    BadgeRecastActGiftPage* OpenGiftPage() {
        BadgeRecastActUI* w = ShopFixture::Open<BadgeRecastActUI>();
        EXPECT_NE(w, nullptr);
        if (w == nullptr) return nullptr;
        // The switch needs a Frame() before the gift page is fetched and its rows are examined.
        w->PageMgr()->SwichPage(static_cast<int>(BadgeRecastActPageType::Gift));
        Frame();
        return Page<BadgeRecastActGiftPage>(*w, BadgeRecastActPageType::Gift);
    }
};

// The configuration from SetUp is loaded here, so having tasks and gifts to show isn't enough: the
// tabs depend on the activity being open.
TEST_F(BadgeRecastActUITest, ClosedEventShowsNoTab) {
    BadgeRecastActUI* w = ShopFixture::Open<BadgeRecastActUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->PageMgr()->GetTabById(1), nullptr);
    EXPECT_EQ(w->PageMgr()->GetTabById(2), nullptr);
}

TEST_F(BadgeRecastActUITest, TaskRowsSortTakenLastAndShowTheirState) {
    SetActivities({Open(BadgeRecastActUI::kActHuiZhang)});
    // Task 1 is complete and taken, task 3 is complete but not taken, and task 2 has no entry at
    // all. This covers the received, claimable and no-data rows in one go.
    PushData({{1, 10, 5, 1}, {3, 5, 5, 0}}, {});
    BadgeRecastActUI* w = ShopFixture::Open<BadgeRecastActUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->PageMgr()->GetTabById(1), nullptr);
    auto* page = Page<BadgeRecastActTaskPage>(*w, BadgeRecastActPageType::Task);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    // The manager's own list is sorted: 2 and 3 (not taken) by id, then 1 (taken).
    const auto& list = Recast().GetBadgeRecastActTaskCfgs();
    EXPECT_EQ(list[0]->TaskID, 2u);
    EXPECT_EQ(list[1]->TaskID, 3u);
    EXPECT_EQ(list[2]->TaskID, 1u);
    const BadgeRecastActTaskItem* noData = page->Rows()[0];
    EXPECT_TRUE(Shown(noData->m_goNoFinish.get()));  // no jump, no progress
    EXPECT_FALSE(Shown(noData->m_btnGoTo.get()));
    EXPECT_EQ(TextOf(noData->m_textTaskSchedule.get()), "0/0");
    const BadgeRecastActTaskItem* claimable = page->Rows()[1];
    EXPECT_TRUE(Shown(claimable->m_btnGet.get()));
    // Progress 5 over the data's maximum of 10 gives both the text and the slider value of 0.5.
    EXPECT_EQ(TextOf(claimable->m_textTaskSchedule.get()), "5/10");
    EXPECT_FLOAT_EQ(claimable->m_sliderTask->value(), 0.5f);
    EXPECT_TRUE(Shown(page->Rows()[2]->m_goReceived.get()));
}

TEST_F(BadgeRecastActUITest, GiftRowsSortSoldOutLastAndOfferTheirButton) {
    SetActivities({Open(BadgeRecastActUI::kActHuiZhang)});
    // Gift 12 is at 2 of 3 and stays on sale, gift 11 is at 1 of 1 and sold out, and gift 13 has
    // no record and counts as not bought. That yields the order 12, 13, 11.
    PushData({}, {{12, 2}, {11, 1}});
    auto* page = OpenGiftPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    const auto& list = Recast().GetBadgeRecastActGiftCfgs();
    EXPECT_EQ(list[0]->GiftID, 12u);
    EXPECT_EQ(list[1]->GiftID, 13u);
    EXPECT_EQ(list[2]->GiftID, 11u);  // the free gift, sold out
    const BadgeRecastActGiftItem* currency = page->Rows()[0];
    EXPECT_TRUE(Shown(currency->m_goCanBuy.get()));
    EXPECT_EQ(TextOf(currency->m_textLimit.get()), "已购：2/3");
    EXPECT_EQ(TextOf(currency->m_textCost.get()), "60");
    EXPECT_EQ(TextOf(currency->m_textOldPrice.get()), "100");
    BadgeRecastActGiftItem* rmb = page->Rows()[1];
    EXPECT_TRUE(Shown(rmb->m_btnRMBBuy.get()));
    // The handler is called directly. The refusal names the goods id 999, not the gift id 13.
    rmb->OnClickRMBBuyBtn();
    EXPECT_EQ(Tips().back(), "获取商品信息失败：999");
    const BadgeRecastActGiftItem* sold = page->Rows()[2];
    EXPECT_TRUE(Shown(sold->m_goPurchased.get()));
    EXPECT_FALSE(Shown(sold->m_btnFree.get()));
    EXPECT_FALSE(Shown(sold->m_textLimit.get()));
}

// A configuration notification alone changes no row: until the next data notification the rows show
// and buy the gifts they were drawn with.
TEST_F(BadgeRecastActUITest, GiftRowsKeepTheirGiftUntilTheNextDataNotification) {
    SetActivities({Open(BadgeRecastActUI::kActHuiZhang)});
    PushData({}, {});
    auto* page = OpenGiftPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    // With nothing bought the order is by id alone (11, 12, 13), so the last row is the real-money
    // gift.
    BadgeRecastActGiftItem* rmb = page->Rows()[2];
    ASSERT_TRUE(Shown(rmb->m_btnRMBBuy.get()));

    auto cfg = std::make_unique<net::CSHuiZhangActCfgNotify>();
    net::CSHuiZhangActGiftConfig& e = cfg->GiftCfgList[static_cast<size_t>(cfg->GiftCfgCnt++)];
    e.GiftID = 21;
    e.GoodType = static_cast<uint32_t>(net::HuiZhangActGoodType::RMB);
    e.GoodID = 777;
    e.LimitCnt = 1;
    Recast().UpdateBadgeRecastActCfg(cfg.get());
    ASSERT_EQ(page->Rows().size(), 3u);
    // The manager now holds only gift 21 with goods 777, yet the tip must still name 999. A row
    // that read the manager's record at click time would fail here.
    rmb->OnClickRMBBuyBtn();
    EXPECT_EQ(Tips().back(), "获取商品信息失败：999");
    // The data notification brings the rows in line with the new configuration, three down to one.
    // The rmb pointer must not be used from here on, since its row is no longer in the list.
    PushData({}, {});
    EXPECT_EQ(page->Rows().size(), 1u);
}

TEST_F(BadgeRecastActUITest, TimeTextCountsDownToTheEnd) {
    // Started 10 ago and ending 2 from now, so the event is open when the window appears and two
    // steps are enough to finish it.
    SetActivities({{BadgeRecastActUI::kActHuiZhang, static_cast<uint32_t>(kNow - 10), static_cast<uint32_t>(kNow + 2)}});
    BadgeRecastActUI* w = ShopFixture::Open<BadgeRecastActUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(TextOf(w->m_textTime.get()).find("剩余时间"), std::string::npos);
    w->UpdateTime();
    w->UpdateTime();
    EXPECT_EQ(TextOf(w->m_textTime.get()), "活动未开启");
}

TEST_F(BadgeRecastActUITest, ButtonsRunTheirHandlers) {
    SetActivities({Open(BadgeRecastActUI::kActHuiZhang)});
    BadgeRecastActUI* w = ShopFixture::Open<BadgeRecastActUI>();
    ASSERT_NE(w, nullptr);
    auto* page = Page<BadgeRecastActTaskPage>(*w, BadgeRecastActPageType::Task);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Rows().size(), 3u);
    // A task without a jump target stays put.
    page->Rows()[1]->OnClickGoToBtn();  // task 2: ids 1, 2, 3 without data
    EXPECT_EQ(Window<BadgeRecastActUI>(), w);
    w->SetTimeText("x");
    EXPECT_EQ(TextOf(w->m_textTime.get()), "x");
    Press(w->m_btnClose.get());
    // Closing takes effect by the next frame, so the lookup below comes after it, and w must not
    // be touched again.
    Frame();
    EXPECT_EQ(Window<BadgeRecastActUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
