// The seven-day optional gift: offers merged by activity id, the all-bought rule, and the window's
// first day, buy states, arrows and hero strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftDataMgr.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftUI.h"
#include "protocol/schema/OptionalChapterGift.h"

namespace KyvGame {
namespace {

// The data manager is a singleton that outlives a test, so the fixture empties it on both sides:
// offers left by one test would otherwise change IsAllBuy, the first activity id and the number of
// portraits in the next.
class SevenOptionalGiftTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        Seven().OnRoleLogout();
    }
    void TearDown() override {
        // Cleared before the base fixture is torn down, the reverse of SetUp.
        Seven().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static SevenOptionalGiftDataMgr& Seven() { return SevenOptionalGiftDataMgr::Instance(); }
    // Seven days (gift id act*10 + day, open on its day) per offer.
    static void Configs(const std::vector<uint32_t>& acts) {
        auto cfg = std::make_unique<net::CSNotifyOptionalGiftCfg>();
        for (uint32_t act : acts)
            for (uint32_t d = 1; d <= 7; ++d) {
                // The post-increment takes the next free slot and raises the count together, so
                // the count always matches the filled entries.
                net::CSOptionalGiftCfgEntry& e = cfg->GiftCfgList[cfg->GiftCfgCnt++];
                e.ActID = act;
                e.GiftID = act * 10 + d;
                e.OpenDay = d;
                e.TagName = "D" + std::to_string(d);
                // All gifts point to the same goods, which the shop does not know until a test
                // supplies them through UpdateGoodsInfo.
                e.ShopID = 801;
            }
        Seven().UpdateConfig(*cfg);
    }
    // (act, current day, days bought).
    static void Days(uint32_t act, uint32_t curDay, const std::vector<uint32_t>& bought, bool withDays = true) {
        auto data = std::make_unique<net::CSNotifyOptionalGiftData>();
        net::CSOptionalGiftEntry& e = data->OptionalGiftList[data->OptionalGiftCnt++];
        e.ActID = act;
        e.CurDay = curDay;
        // Without days the push carries only the current day, which creates the offer but gives it
        // no day entries.
        for (uint32_t d = 1; d <= 7 && withDays; ++d) {
            net::CSOptionalGiftDayEntry& g = e.DayGiftList[e.DayGiftCnt++];
            g.GiftID = act * 10 + d;
            // Any non-zero time means bought; the value 100 has no further meaning here.
            g.BuyTime = std::find(bought.begin(), bought.end(), d) != bought.end() ? 100 : 0;
        }
        Seven().UpdateData(*data);
    }
};

// Takes the rule through its states one push at a time, relying on later pushes adding to the
// model instead of replacing it.
TEST_F(SevenOptionalGiftTest, AllBoughtNeedsEveryConfiguredDayBought) {
    EXPECT_FALSE(Seven().IsAllBuy());  // no offer
    Configs({5});
    EXPECT_FALSE(Seven().IsAllBuy());  // configs without day data
    Days(5, 7, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(Seven().IsAllBuy());
    Days(6, 1, {}, false);  // a new offer without configs counts as bought
    EXPECT_TRUE(Seven().IsAllBuy());
    Configs({6});
    // The seven configs of offer 6 now meet no day entries, so its first gift already fails,
    // although offer 5 is still fully bought.
    EXPECT_FALSE(Seven().IsAllBuy());
    // Offer 5 was notified first and keeps the front place after 6 joins.
    EXPECT_EQ(Seven().FirstActivityId(), 5u);
    EXPECT_EQ(Seven().GetSevenOptionalGiftData(6)->GetGiftIdDataConfigDic().Items().size(), 7u);
}

TEST_F(SevenOptionalGiftTest, WindowOpensOnTheLatestOpenDayWithItsBuyState) {
    // Needed for the buy click at the end: with the activity closed, that click would stop at the
    // not-open tip before reaching the goods check.
    SetActivities({Open(SevenOptionalGiftDataMgr::kActivityType)});
    Configs({5});
    // Current day 3 with only day 2 bought gives all three button states within one offer.
    Days(5, 3, {2});
    SevenOptionalGiftUI* w = ShopFixture::Open<SevenOptionalGiftUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->CurShowConfig(), nullptr);
    EXPECT_EQ(w->CurShowConfig()->OpenDay, 3u);
    EXPECT_FALSE(Shown(w->m_goHeroInfo.get()));  // one offer: no strip
    struct Case {
        size_t day;
        bool buy, bought, notOpen;
    };
    // Tabs are counted from 0: index 0 is day 1, open and unbought; index 1 is day 2, bought;
    // index 2 is day 3, open today; index 4 is day 5, still ahead of day 3.
    for (const Case& c : std::vector<Case>{{0, true, false, false}, {1, false, true, false}, {2, true, false, false}, {4, false, false, true}}) {
        w->SelectDay(w->Days()[c.day]);
        EXPECT_EQ(Shown(w->m_btnBuy.get()), c.buy) << c.day;
        EXPECT_EQ(Shown(w->m_btnAlreadyBuy.get()), c.bought) << c.day;
        EXPECT_EQ(Shown(w->m_btnNoOpenBuy.get()), c.notOpen) << c.day;
    }
    // The loop ends on index 4, so the description still speaks of the fifth day.
    EXPECT_EQ(TextOf(w->m_textBuyDesc.get()), "第五天可购买");
    // Goods the shop does not know: the buy button refuses with the tip.
    w->SelectDay(w->Days()[0]);
    w->OnClickBuyBtn();
    // The tip carries the shop id that Configs gives every gift.
    EXPECT_EQ(Tips().back(), "获取商品信息失败：801");
}

TEST_F(SevenOptionalGiftTest, BeforeEveryOpenDayTheFirstIsShownAndArrowsFollowTheOffer) {
    Configs({5, 6});
    // Day 0 lies before every open day, so the search for an open config finds none and stays on
    // the first one.
    Days(5, 0, {});
    Days(6, 2, {});
    SevenOptionalGiftUI* w = ShopFixture::Open<SevenOptionalGiftUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Heroes().size(), 2u);
    EXPECT_EQ(w->CurShowConfig()->OpenDay, 1u);
    EXPECT_TRUE(Shown(w->m_btnNoOpenBuy.get()));
    EXPECT_FALSE(Shown(w->m_btnLeftHero.get()));
    EXPECT_TRUE(Shown(w->m_btnRightHero.get()));
    w->MoveHero(1);
    // Offer 6 is on day 2, so moving to it selects gift 6 * 10 + 2 = 62: the day is chosen anew
    // from the offer's own current day, not carried over from offer 5.
    EXPECT_EQ(w->CurShowConfig()->GiftID, 62u);
    EXPECT_TRUE(Shown(w->m_btnLeftHero.get()));
    EXPECT_FALSE(Shown(w->m_btnRightHero.get()));
}

// The first half checks the strip's position for three offer counts, the second the price texts
// and the purchase request of a day whose goods are known.
TEST_F(SevenOptionalGiftTest, TheStripScrollsOnlyPastThreeOffersAndKnownGoodsShowTheirPrice) {
    struct Case {
        std::vector<uint32_t> acts;
        int step;  // hero moves from the first
        float x;   // the content's x afterwards
    };
    const Case cases[] = {
        {{1, 2, 3}, 2, 0.0f},                       // three or fewer: left alone
        {{1, 2, 3, 4, 5}, 4, -263.2f},              // near the end: (5 - 3) x 131.6, mirrored
        {{1, 2, 3, 4, 5, 6}, 3, -137.2f},              // (6 - 3) x 131.6 - (266 x 3 - 266)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acts.size());
        // Each case starts from an empty manager, so the number of portraits equals the number of
        // ids in the case.
        Seven().OnRoleLogout();
        Configs(c.acts);
        for (uint32_t act : c.acts) Days(act, 1, {});
        SevenOptionalGiftUI* w = ShopFixture::Open<SevenOptionalGiftUI>();
        ASSERT_NE(w, nullptr);
        auto* content = Engine::RectTransform::Of(w->m_tfHeroContent.get());
        ASSERT_NE(content, nullptr);
        // Opening the window has already positioned longer strips, so x is reset to make the value
        // after the move come from MoveHero alone. For three offers, the 0 must simply remain.
        content->SetAnchoredPosition({0.0f, content->anchoredPosition().y});
        // One call with the whole step, not repeated clicks: the selection jumps from index 0
        // straight to the target and scrolls once.
        w->MoveHero(c.step);
        EXPECT_NEAR(content->anchoredPosition().x, c.x, 1e-3f);
        w->Close();
        Frame();
    }

    // Goods the shop knows: discount and price on the day, and the buy asks the charge check.
    Seven().OnRoleLogout();
    SetActivities({Open(SevenOptionalGiftDataMgr::kActivityType)});
    Configs({5});
    Days(5, 1, {});
    auto goods = std::make_unique<net::CSQueryGoodsInfoRes>();
    goods->GoodsCount = 1;
    goods->GoodsList[0].GoodsID = 801;
    goods->GoodsList[0].Price = 30;
    goods->GoodsList[0].DiscountRate = 7.5f;
    // The goods have to be known before the window opens, because the price and discount are
    // filled in while the day is being selected.
    ShopDataMgr::Instance().UpdateGoodsInfo(*goods);
    ShopTest::SentPackets sent;
    // Installed before the window opens, so the single-request check below also covers anything
    // sent during opening.
    ASSERT_TRUE(sent.Install());
    SevenOptionalGiftUI* w = ShopFixture::Open<SevenOptionalGiftUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TextOf(w->m_textDiscount.get()), "7.5%");
    EXPECT_EQ(TextOf(w->m_textBuy.get()), ShopUi::MoneyPriceText(30, "", ""));
    AdvanceReal(3.0);  // past the charge check's pause between requests
    w->OnClickBuyBtn();
    auto checks = sent.Of(net::netMacros::CS_CMD_CHARGE_CHECK_REQ);
    auto queries = sent.Of(net::netMacros::CS_CMD_QUERY_GOODS_INFO_REQ);
    // Either request is accepted, but only one in total, and the next check reads the goods id
    // from whichever was sent.
    ASSERT_EQ(checks.size() + queries.size(), 1u) << "the charge check asks for the goods first when it has not seen them";
    EXPECT_EQ(checks.empty() ? queries[0]->Body->QueryGoodsInfoReq()->GoodsID : checks[0]->Body->ChargeCheckReq()->GoodId, 801u);
    // Both refusals in OnClickBuyBtn show a tip, so an empty list confirms that the click passed
    // them.
    EXPECT_TRUE(Tips().empty());
    w->Close();
    Frame();
    sent.Uninstall();
}

}  // namespace
}  // namespace KyvGame
