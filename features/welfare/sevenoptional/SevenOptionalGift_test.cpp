// The seven-day optional gift: offers merged by activity id, the all-bought rule, and the window's
// first day, buy states, arrows and hero strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftDataMgr.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftUI.h"
#include "protocol/schema/OptionalChapterGift.h"

namespace KyvGame {
namespace {

class SevenOptionalGiftTest : public WelfareTest::WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        Seven().OnRoleLogout();
    }
    void TearDown() override {
        Seven().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    static SevenOptionalGiftDataMgr& Seven() { return SevenOptionalGiftDataMgr::Instance(); }
    // Seven days (gift id act*10 + day, open on its day) per offer.
    static void Configs(const std::vector<uint32_t>& acts) {
        auto cfg = std::make_unique<net::CSNotifyOptionalGiftCfg>();
        for (uint32_t act : acts)
            for (uint32_t d = 1; d <= 7; ++d) {
                net::CSOptionalGiftCfgEntry& e = cfg->GiftCfgList[cfg->GiftCfgCnt++];
                e.ActID = act;
                e.GiftID = act * 10 + d;
                e.OpenDay = d;
                e.TagName = "D" + std::to_string(d);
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
        for (uint32_t d = 1; d <= 7 && withDays; ++d) {
            net::CSOptionalGiftDayEntry& g = e.DayGiftList[e.DayGiftCnt++];
            g.GiftID = act * 10 + d;
            g.BuyTime = std::find(bought.begin(), bought.end(), d) != bought.end() ? 100 : 0;
        }
        Seven().UpdateData(*data);
    }
};

TEST_F(SevenOptionalGiftTest, AllBoughtNeedsEveryConfiguredDayBought) {
    EXPECT_FALSE(Seven().IsAllBuy());  // no offer
    Configs({5});
    EXPECT_FALSE(Seven().IsAllBuy());  // configs without day data
    Days(5, 7, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(Seven().IsAllBuy());
    Days(6, 1, {}, false);  // a new offer without configs counts as bought
    EXPECT_TRUE(Seven().IsAllBuy());
    Configs({6});
    EXPECT_FALSE(Seven().IsAllBuy());
    EXPECT_EQ(Seven().FirstActivityId(), 5u);
    EXPECT_EQ(Seven().GetSevenOptionalGiftData(6)->GetGiftIdDataConfigDic().Items().size(), 7u);
}

TEST_F(SevenOptionalGiftTest, WindowOpensOnTheLatestOpenDayWithItsBuyState) {
    SetActivities({Open(SevenOptionalGiftDataMgr::kActivityType)});
    Configs({5});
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
    for (const Case& c : std::vector<Case>{{0, true, false, false}, {1, false, true, false}, {2, true, false, false}, {4, false, false, true}}) {
        w->SelectDay(w->Days()[c.day]);
        EXPECT_EQ(Shown(w->m_btnBuy.get()), c.buy) << c.day;
        EXPECT_EQ(Shown(w->m_btnAlreadyBuy.get()), c.bought) << c.day;
        EXPECT_EQ(Shown(w->m_btnNoOpenBuy.get()), c.notOpen) << c.day;
    }
    EXPECT_EQ(TextOf(w->m_textBuyDesc.get()), "第五天可购买");
    // Goods the shop does not know: the buy button refuses with the tip.
    w->SelectDay(w->Days()[0]);
    w->OnClickBuyBtn();
    EXPECT_EQ(Tips().back(), "获取商品信息失败：801");
}

TEST_F(SevenOptionalGiftTest, BeforeEveryOpenDayTheFirstIsShownAndArrowsFollowTheOffer) {
    Configs({5, 6});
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
    EXPECT_EQ(w->CurShowConfig()->GiftID, 62u);
    EXPECT_TRUE(Shown(w->m_btnLeftHero.get()));
    EXPECT_FALSE(Shown(w->m_btnRightHero.get()));
}

}  // namespace
}  // namespace KyvGame
