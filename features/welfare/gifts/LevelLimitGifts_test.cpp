/*
 * Sends configuration and count messages for the different activity types through the two entry
 * points of the shared welfare data and checks the lists, counts, positions and red notes that
 * result. The tests rely on the difference between the stores: counts for activity 8 are merged by
 * goods id, while those for 28, 43 and 50 are replaced as a whole. Configuration goes first,
 * because counts for activity 8 are dropped without it.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/util/RedNoteMgr.h"
#include "features/welfare/WelfareTestUtil.h"

namespace KyvGame::WelfareTest {
namespace {

// The defaults describe a free gift that can be taken once. A goodId of 0 asks the helper to
// derive one.
struct Tier {
    uint32_t dangWei, giftType, goodType = 0, maxBuy = 1, goodId = 0, currencyType = 0, currencyCnt = 0;
};

class LevelLimitGiftTest : public WelfareFixture {
protected:
    static void Cfg(uint32_t activity, const std::vector<Tier>& tiers) {
        auto held = std::make_unique<net::CSNotifyLevelLimitGiftCfg>();
        net::CSNotifyLevelLimitGiftCfg& msg = *held;
        msg.ActivityType = activity;
        msg.GiftCnt = static_cast<int32_t>(tiers.size());
        for (size_t i = 0; i < tiers.size(); ++i) {
            net::CSLevelLimitGiftCfgEntry& e = msg.GiftDataList[i];
            e.DangWei = tiers[i].dangWei;
            e.GiftType = tiers[i].giftType;
            e.GoodType = tiers[i].goodType;
            e.MaxBuyCnt = tiers[i].maxBuy;
            // Derived ids are readable in the expectations: gift type 1, tier 9 becomes 109. They
            // stay distinct between gift types while tiers are below 100.
            e.GoodID = tiers[i].goodId ? tiers[i].goodId : 100 * tiers[i].giftType + tiers[i].dangWei;
            e.CurrencyType = tiers[i].currencyType;
            e.CurrencyCnt = tiers[i].currencyCnt;
        }
        Data().UpdataLevelLimitGiftRes(&msg);
    }
    // (dangWei, giftType, bought)
    static void Counts(uint32_t activity, const std::vector<std::array<uint32_t, 3>>& rows) {
        auto held = std::make_unique<net::CSNotifyLevelLimitGiftData>();
        net::CSNotifyLevelLimitGiftData& msg = *held;
        msg.ActivityType = activity;
        msg.GiftCnt = static_cast<int32_t>(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            msg.LevelLimitGiftList[i].DangWei = rows[i][0];
            msg.LevelLimitGiftList[i].GiftType = rows[i][1];
            msg.LevelLimitGiftList[i].BuyCnt = rows[i][2];
        }
        Data().HandLevelLimitGiftData(&msg);
    }
    static std::vector<uint32_t> GiftTypes() {
        std::vector<uint32_t> types;
        for (const auto& e : Data().LimitGiftAllCfgs()) types.push_back(e->GiftType);
        return types;
    }
    // Reads the value last set and recomputes nothing, so a push or a refresh must come before it.
    static bool Note(RedNoteNotify n) { return RedNoteMgr::Instance().GetRedNoteItem(n)->SelfNote(); }
};

TEST_F(LevelLimitGiftTest, TypeMappings) {
    const std::vector<std::array<int32_t, 2>> act = {{8, 1}, {41, 2}, {42, 3}, {43, 0}, {28, 0}};
    for (auto [a, g] : act) EXPECT_EQ(WelfareDataMgr::GetGiftTypeByActivityType(a), g) << a;
    const std::vector<std::array<int32_t, 2>> gift = {{1, 8}, {2, 41}, {3, 42}, {4, 93}, {0, 93}};
    // 4 and 0 check both sides of the valid range 1 to 3.
    for (auto [g, a] : gift) EXPECT_EQ(WelfareDataMgr::GetActivityTypeByGiftType(g), a) << g;
}

TEST_F(LevelLimitGiftTest, WeeklyConfigReplacesOnlyWeeklyEntriesAndCountsNeedTheirConfig) {
    Cfg(8, {{1, 1}, {2, 1}});
    Cfg(42, {{1, 3}});
    Cfg(41, {{1, 2}});
    // The second weekly push removes the first one's single entry and appends two, leaving the
    // daily and monthly entries in place.
    Cfg(41, {{5, 2}, {6, 2}});
    EXPECT_EQ(GiftTypes(), (std::vector<uint32_t>{1, 1, 3, 2, 2}));
    Counts(8, {{1, 1, 1}, {9, 1, 4}});
    EXPECT_EQ(Data().GetBuyCntByGoodsID(101), 1u);
    EXPECT_EQ(Data().GetBuyCntByGoodsID(109), 0u);  // tier 9 has no configuration
    // Merged, not replaced.
    Counts(8, {{2, 1, 1}});
    // The second push named tier 2 alone, so tier 1 must still hold its count.
    EXPECT_EQ(Data().GetBuyCntByGoodsID(101), 1u);
}

TEST_F(LevelLimitGiftTest, DailyNoteFollowsCountsAndTheFunctionGate) {
    closedFuncs = {357};
    Cfg(8, {{1, 1, 0, 1}});
    EXPECT_FALSE(Note(RedNoteNotify::RedDailyGift));
    closedFuncs.clear();
    // Opening the gate changes nothing by itself; the note was set dark during the push and needs
    // this call to be worked out again.
    Data().RefreshGiftRedDot();
    EXPECT_TRUE(Note(RedNoteNotify::RedDailyGift));
    Counts(8, {{1, 1, 1}});
    EXPECT_FALSE(Note(RedNoteNotify::RedDailyGift));
}

TEST_F(LevelLimitGiftTest, SuperWelfareSortIndexAndCountsReplaced) {
    // Tier 5 comes twice to show that its first position, 1, is kept and not overwritten by 3.
    Cfg(28, {{5, 0}, {3, 0}, {5, 0}});
    EXPECT_EQ(Data().GetSuperWelfareGiftSortIndex(5), 1);
    EXPECT_EQ(Data().GetSuperWelfareGiftSortIndex(3), 2);
    EXPECT_EQ(Data().GetSuperWelfareGiftSortIndex(7), 0);
    EXPECT_TRUE(Data().CheckSuperWelfareDailyGiftRed());
    Counts(28, {{5, 0, 1}, {3, 0, 1}});
    EXPECT_FALSE(Data().CheckSuperWelfareDailyGiftRed());
    // Leaving out tier 3 drops its count from 1 to 0. That is below its maximum of 1, so the free
    // gift is available again and the check turns true.
    Counts(28, {{5, 0, 1}});
    EXPECT_EQ(Data().GetSuperWelfareGiftBuyCntByDangwei(3), 0u);
    EXPECT_TRUE(Data().CheckSuperWelfareDailyGiftRed());
}

TEST_F(LevelLimitGiftTest, FestivalRedNeedsAFreePriceAndNewGiftsDone) {
    struct Case {
        Tier tier;
        uint32_t bought;
        bool red;
    };
    const Case cases[] = {
        {{1, 0, 0, 2, 0, 3, 10}, 0, false},  // a currency price never lights
        {{1, 0, 0, 2, 0, 3, 0}, 1, true},
        {{1, 0, 0, 2, 0, 0, 0}, 2, false},  // sold out
        {{1, 0, 1, 2}, 0, false},           // real money
    };
    // No reset is needed between cases, since both the festival list and its counts are replaced
    // by each pair of pushes.
    for (const Case& c : cases) {
        Cfg(50, {c.tier});
        Counts(50, {{1, 0, c.bought}});
        EXPECT_EQ(Data().CheckFestLevelLimitHasRedPoint(), c.red) << c.tier.currencyCnt << "/" << c.bought;
    }
    // With no new gifts configured the answer is already true. A gift with a maximum of 2 and
    // nothing taken makes it false, and two taken make it true again.
    EXPECT_TRUE(Data().IsNeGiftDone());
    Cfg(43, {{1, 0, 0, 2}});
    EXPECT_FALSE(Data().IsNeGiftDone());
    Counts(43, {{1, 0, 2}});
    EXPECT_TRUE(Data().IsNeGiftDone());
}

}  // namespace
}  // namespace KyvGame::WelfareTest
