/*
 * Feeds hand-built configuration and purchase messages into the shared welfare data object and
 * checks what can be read back: the red note, the row order, the buy-all answer and the daily buy
 * window. The note is worked out when a message arrives, so a test sets the activities first and
 * pushes afterwards. Purchases accumulate across pushes, so independent cases need a reset between
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "features/welfare/WelfareTestUtil.h"

namespace KyvGame::WelfareTest {
namespace {

// In these tests type 0 is the free offer, 1 a normal pack and 2 the buy-all pack.
struct Offer {
    int32_t shop, type, limit;
};

class DailyOfferTest : public WelfareFixture {
protected:
    // The entries are written by index into the message's own list, so the offers must fit its
    // size. The message dies on return, which is fine because the handler copies each entry.
    static void Cfg(const std::vector<Offer>& offers) {
        auto held = std::make_unique<net::CSNotifyDailyChargeActConfig>();
        net::CSNotifyDailyChargeActConfig& msg = *held;
        msg.DailyChargeCfgCnt = static_cast<int32_t>(offers.size());
        for (size_t i = 0; i < offers.size(); ++i) {
            msg.DailyChargeCfgList[i].ShopID = offers[i].shop;
            msg.DailyChargeCfgList[i].ShopType = offers[i].type;
            msg.DailyChargeCfgList[i].LimitCnt = offers[i].limit;
        }
        Data().NotifyDailyTeHuiActCfg(msg);
    }
    // Each row is a shop id followed by its buy count.
    static void Bought(const std::vector<std::array<int32_t, 2>>& rows) {
        auto held = std::make_unique<net::CSNotifyDailyChargeActData>();
        net::CSNotifyDailyChargeActData& msg = *held;
        msg.DailyChargeDataCnt = static_cast<int32_t>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            msg.DailyChargeDataList[i].ShopID = rows[i][0];
            msg.DailyChargeDataList[i].BuyCnt = rows[i][1];
        }
        Data().NotifyDailyTeHuiActData(msg);
    }
    static bool Red() { return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDailyTeHui)->SelfNote(); }
    static std::vector<int32_t> DataOrder() {
        std::vector<int32_t> ids;
        for (const auto& e : Data().DailyTeHuiActDataList()) ids.push_back(e->ShopID);
        return ids;
    }
};

TEST_F(DailyOfferTest, FreeOfferLightsTheNoteWhileOpenAndUnclaimed) {
    SetActivities({Open(25)});
    Cfg({{1, 0, 1}, {2, 1, 1}});
    EXPECT_TRUE(Red());
    Bought({{1, 1}});
    EXPECT_FALSE(Red());
    SetActivities({});
    // Changing the activities doesn't recompute the note, a push does. The count goes back to 0 of
    // 1, which would light the note if the activity were open, so the closed activity alone
    // explains the dark result.
    Bought({{1, 0}});
    EXPECT_FALSE(Red());
}

TEST_F(DailyOfferTest, DataMergesAndMovesUpdatedEntriesToTheEnd) {
    Cfg({{7, 1, 1}, {8, 1, 1}});
    Bought({{7, 0}, {8, 1}});
    Bought({{7, 1}});
    EXPECT_EQ(DataOrder(), (std::vector<int32_t>{8, 7}));
    // Shop 8 was not in the second push, so its count must survive.
    EXPECT_EQ(Data().GetDailyTeHuiActDataEntry(8)->BuyCnt, 1);
}

TEST_F(DailyOfferTest, BuyAllNeedsNoNormalPurchase) {
    struct Case {
        std::vector<Offer> offers;
        std::vector<std::array<int32_t, 2>> bought;
        bool canBuyAll;
    };
    const Case cases[] = {
        {{{1, 1, 1}, {2, 2, 1}}, {}, true},
        // A normal pack bought at least once forbids the buy-all pack; an entry left at 0 does not.
        {{{1, 1, 1}, {2, 2, 1}}, {{1, 0}}, true},
        {{{1, 1, 1}, {2, 2, 1}}, {{1, 1}}, false},
        {{{1, 1, 1}, {2, 2, 1}}, {{2, 1}}, false},
        {{{1, 1, 1}}, {}, false},
    };
    for (const Case& c : cases) {
        // Without the reset, the purchase of shop 1 in the third case would still block the pack
        // in later ones.
        Data().ResetForTests();
        Cfg(c.offers);
        if (!c.bought.empty()) Bought(c.bought);
        EXPECT_EQ(Data().CheckDailyTeHuiActCanBuyAll(), c.canBuyAll) << c.offers.size() << "/" << c.bought.size();
    }
}

TEST_F(DailyOfferTest, DailyBuyOpenStrictlyBeforeTheEnd) {
    // One second past kNow, so a single step of the clock goes from the last open second to the
    // first closed one.
    const uint32_t end = static_cast<uint32_t>(kNow + 1);
    SetActivities({{4, static_cast<uint32_t>(kNow - 100), end}});
    EXPECT_TRUE(Data().CheckDailyBuyGiftOpen());
    SetServerNow(end);
    EXPECT_FALSE(Data().CheckDailyBuyGiftOpen());
    // The clock goes back inside the window first, so that only the closed function can make the
    // next check fail.
    SetServerNow(kNow);
    closedFuncs = {308};
    EXPECT_FALSE(Data().CheckDailyBuyGiftOpen());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
