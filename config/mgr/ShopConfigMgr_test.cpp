/*
 * Exercises the shop and ladder price managers on small tables written by each test. The look-ups
 * differ in three ways that callers notice, and the tests pin these down: whether a miss is
 * logged, whether it gives null or an empty list, and whether a returned list belongs to the
 * table, the manager or the caller. Tables go into the loader before the manager is constructed,
 * since ladder prices are read in the constructor. Errors are counted to tell the silent look-ups
 * from the reporting ones.
 */
#include "config/mgr/ShopConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class ShopConfigMgrTest : public testing::ConfigMgrTest {
protected:
    // The price is ten times the step, so a price shows which step a row came from.
    void Ladder(std::initializer_list<std::pair<int32_t, int32_t>> rows) {
        std::vector<std::unique_ptr<LadderPriceConfig>> owned;
        std::vector<const LadderPriceConfig*> list;
        for (const auto& [id, num] : rows) {
            owned.push_back(std::make_unique<LadderPriceConfig>());
            owned.back()->PriceID = id;
            owned.back()->Num = num;
            owned.back()->CurrencyNum = num * 10;
            list.push_back(owned.back().get());
        }
        loader.files["LadderPriceConfig"] = testing::TableBytes<LadderPriceConfig>(list);
    }
    // Turns a missing row into 0, a step that no ladder here contains, so a case that expects 0
    // expects a miss.
    static int32_t StepOf(LadderPriceCfgMgr& mgr, int32_t id, int32_t num) {
        const LadderPriceConfig* row = mgr.GetLadderPriceCfg(id, num);
        return row ? row->Num : 0;
    }
};

TEST_F(ShopConfigMgrTest, PurchasesBeyondTheLastStepPayTheLastStep) {
    // Ladder 9 jumps from step 2 to step 5, to show that a gap inside a ladder is not filled.
    Ladder({{7, 1}, {7, 2}, {7, 3}, {9, 1}, {9, 2}, {9, 5}});
    LadderPriceCfgMgr mgr;
    // No look-up has been made yet, so this one load comes from the constructor.
    EXPECT_EQ(loader.loads["LadderPriceConfig"], 1);
    struct Case {
        int32_t id, num, step;
        int misses;
    };
    // Purchases 4 and 100 of ladder 7 fall back to step 3, and purchase 6 of ladder 9 to step 5.
    // Numbers below the first step, the gap at 3 and the unknown ladder 8 each end in one miss
    // line.
    for (const Case& c : {Case{7, 3, 3, 0}, Case{7, 4, 3, 0}, Case{7, 100, 3, 0}, Case{7, 1, 1, 0}, Case{7, 0, 0, 1},
                          Case{7, -2, 0, 1}, Case{9, 3, 0, 1}, Case{9, 6, 5, 0}, Case{8, 1, 0, 1}}) {
        ClearLog();
        EXPECT_EQ(StepOf(mgr, c.id, c.num), c.step) << c.id << " " << c.num;
        EXPECT_EQ(Errors("get config ResDef.LadderPriceConfig failed, key1: "), c.misses) << c.id << " " << c.num;
    }
    EXPECT_EQ(mgr.GetMaxNum(7), 3);
    EXPECT_EQ(mgr.GetMaxNum(9), 5);
    EXPECT_EQ(mgr.GetMaxNum(8), 0);
}

TEST_F(ShopConfigMgrTest, HighestStepIgnoresFileOrder) {
    Ladder({{7, 3}, {7, 1}, {7, 2}});
    LadderPriceCfgMgr mgr;
    EXPECT_EQ(mgr.GetMaxNum(7), 3);
    // Purchase 8 is limited to step 3, whose price is 3 * 10 = 30.
    EXPECT_EQ(mgr.GetLadderPriceCfg(7, 8)->CurrencyNum, 30);
}

TEST_F(ShopConfigMgrTest, ARepeatedStepKeepsTheFirstRow) {
    std::vector<std::unique_ptr<LadderPriceConfig>> owned;
    // Step 2 appears twice with different prices, so the price tells which row was kept.
    for (const auto& [num, price] : {std::pair{1, 10}, std::pair{2, 20}, std::pair{2, 99}, std::pair{3, 30}}) {
        owned.push_back(std::make_unique<LadderPriceConfig>());
        owned.back()->PriceID = 7;
        owned.back()->Num = num;
        owned.back()->CurrencyNum = price;
    }
    loader.files["LadderPriceConfig"] =
        testing::TableBytes<LadderPriceConfig>({owned[0].get(), owned[1].get(), owned[2].get(), owned[3].get()});
    LadderPriceCfgMgr mgr;
    EXPECT_EQ(mgr.GetLadderPriceCfg(7, 2)->CurrencyNum, 20);
    // The repeat does not upset the limit: purchase 9 still goes to step 3.
    EXPECT_EQ(mgr.GetLadderPriceCfg(7, 9)->CurrencyNum, 30);
    EXPECT_EQ(mgr.GetMaxNum(7), 3);
    EXPECT_EQ(Errors("配置表: LadderPriceConfig 重复键值: LadderPriceConfig, 7"), 1);
}

TEST_F(ShopConfigMgrTest, GoldShopRowsByCurrencyAndLevel) {
    struct R {
        int32_t gold, currency, min, max;
    };
    std::vector<std::unique_ptr<ShopGoldConfig>> owned;
    std::vector<const ShopGoldConfig*> list;
    // Columns are GoldID, currency type, lowest and highest level. Row 2 is the only one of
    // currency 3 and covers levels 1 to 100, so it would turn up in the lists below if the
    // currency were ignored.
    for (const R& r : std::vector<R>{{1, 2, 1, 9}, {2, 3, 1, 100}, {3, 2, 10, 20}, {4, 2, 0, 0}, {5, 2, 5, 15}}) {
        owned.push_back(std::make_unique<ShopGoldConfig>());
        owned.back()->GoldID = r.gold;
        owned.back()->ShopCurrencyType = r.currency;
        owned.back()->LevelMin = r.min;
        owned.back()->LevelMax = r.max;
        list.push_back(owned.back().get());
    }
    loader.files["ShopGoldConfig"] = testing::TableBytes<ShopGoldConfig>(list);
    ShopConfigMgr mgr;
    auto ids = [](const std::shared_ptr<const ResRowList<ShopGoldConfig>>& rows) {
        std::vector<int32_t> out;
        for (const auto& r : *rows) out.push_back(r->GoldID);
        return out;
    };
    EXPECT_EQ(ids(mgr.GetShopConfigs(2, -1)), (std::vector<int32_t>{1, 3, 4, 5}));
    // -1 lends the table's own list; a level makes a list of its own.
    EXPECT_EQ(mgr.GetShopConfigs(2, -1).get(), mgr.GetShopConfigs(2, -1).get());
    // Both temporary lists live until the end of the statement, so different addresses do mean two
    // separate lists.
    EXPECT_NE(mgr.GetShopConfigs(2, 10).get(), mgr.GetShopConfigs(2, 10).get());
    // Row 1 ends at level 9. Rows 3 (10 to 20) and 5 (5 to 15) overlap at level 10, and both are
    // returned.
    EXPECT_EQ(ids(mgr.GetShopConfigs(2, 10)), (std::vector<int32_t>{3, 5}));
    // Both ends of a band hold: row 3 is for levels 10 to 20.
    EXPECT_EQ(ids(mgr.GetShopConfigs(2, 20)), (std::vector<int32_t>{3}));
    EXPECT_EQ(ids(mgr.GetShopConfigs(2, 21)), (std::vector<int32_t>{}));
    // Level 0 is filtered like any other level; only -1 asks for the whole list.
    EXPECT_EQ(ids(mgr.GetShopConfigs(2, 0)), (std::vector<int32_t>{4}));
    // A currency type without rows gives null for -1 but an empty list for a level, so a caller
    // that passes -1 has to check for null.
    EXPECT_FALSE(mgr.GetShopConfigs(6, -1));
    ASSERT_TRUE(mgr.GetShopConfigs(6, 10));
    EXPECT_TRUE(mgr.GetShopConfigs(6, 10)->empty());
    EXPECT_EQ(mgr.GetShopConfig(3)->LevelMin, 10);
    EXPECT_EQ(mgr.GetShopConfig(6), nullptr);
    // The one line comes from GetShopConfig(6); the list look-ups of currency 6 add nothing.
    EXPECT_EQ(Errors("get config ResDef.ShopGoldConfig failed, key: 6!"), 1);
}

TEST_F(ShopConfigMgrTest, ShopItemsByItemAndCount) {
    // Both rows sell the same item, so only the count in the key can tell them apart.
    Put<ShopItemConfig>({[](auto& r) {
                             r.ShopID = 1;
                             r.ItemID = 1001;
                             r.ItemNum = 1;
                         },
                         [](auto& r) {
                             r.ShopID = 2;
                             r.ItemID = 1001;
                             r.ItemNum = 10;
                         }});
    ShopConfigMgr mgr;
    EXPECT_EQ(mgr.GetShopItemConfigByItemIDAndCnt(1001, 1)->ShopID, 1);
    EXPECT_EQ(mgr.GetShopItemConfigByItemIDAndCnt(1001, 10)->ShopID, 2);
    // There is no fallback to a nearby count: 2 lies between the counts on sale and still misses.
    EXPECT_EQ(mgr.GetShopItemConfigByItemIDAndCnt(1001, 2), nullptr);
    EXPECT_EQ(Errors(), 1);
}

TEST_F(ShopConfigMgrTest, CardPoolStarsAndChances) {
    auto row = [](int32_t pool, uint8_t star, float chance) {
        // Captured by value, because the function is called after `row` has returned and its
        // parameters are gone.
        return std::function<void(BuyBoxChanceConfig&)>([=](BuyBoxChanceConfig& r) {
            r.CardPoolID = pool;
            r.HeroStar = star;
            r.Chance = chance;
        });
    };
    // The row of pool 2 stands among those of pool 1, and star 5 appears twice in pool 1, so both
    // grouping and the removal of repeats are tested.
    Put<BuyBoxChanceConfig>({row(1, 5, 0.1f), row(1, 4, 0.2f), row(2, 6, 1.0f), row(1, 5, 0.3f), row(1, 3, 0.4f)});
    ShopConfigMgr mgr;
    EXPECT_EQ(mgr.GetStarCfgListByBoxID(1), (std::vector<int32_t>{5, 4, 3}));
    // The expected value is added in single precision and in row order, as the manager does it,
    // which is why exact equality can be asked for.
    EXPECT_EQ(mgr.GetChanceByStar(1, 5), 0.1f + 0.3f);
    EXPECT_EQ(mgr.GetChanceByStar(1, 6), 0.0f);
    EXPECT_EQ(mgr.GetChanceCfgListByChancePoolID(1)->size(), 4u);
    EXPECT_EQ(Errors(), 0);
    // The scratch list is emptied by a pool without rows.
    const std::vector<int32_t>& stars = mgr.GetStarCfgListByBoxID(1);
    // The reference taken above still names the same list, so this call for an unknown pool
    // empties what `stars` shows.
    EXPECT_EQ(&mgr.GetStarCfgListByBoxID(3), &stars);
    EXPECT_TRUE(stars.empty());
    EXPECT_EQ(mgr.GetChanceByStar(3, 5), 0.0f);
    EXPECT_EQ(mgr.GetChanceCfgListByChancePoolID(3), nullptr);
    // One line for each of the three look-ups of pool 3: stars, chance and row list.
    EXPECT_EQ(Errors("get config ResDef.BuyBoxChanceConfig fail id 3!"), 3);
    EXPECT_EQ(mgr.GetStarCfgListByBoxID(2), (std::vector<int32_t>{6}));
}

TEST_F(ShopConfigMgrTest, RateUpAndWishPoolsAreSilent) {
    // Hero 7 has two rows in pool 1 that differ in EnsureID, which shows that the first one is
    // returned.
    Put<UpBoxConfig>({[](auto& r) {
                          r.UPPoolID = 1;
                          r.HeroID = 7;
                          r.EnsureID = 1;
                      },
                      [](auto& r) {
                          r.UPPoolID = 1;
                          r.HeroID = 7;
                          r.EnsureID = 2;
                      },
                      [](auto& r) {
                          r.UPPoolID = 1;
                          r.HeroID = 8;
                          r.EnsureID = 3;
                      }});
    Put<BuyBoxWishConfig>({[](auto& r) {
        r.WishPoolID = 4;
        r.HeroID = 1;
    }});
    ShopConfigMgr mgr;
    EXPECT_EQ(mgr.GetUpBoxCfgByHeroID(1, 7)->EnsureID, 1);
    EXPECT_EQ(mgr.GetUpBoxCfgByHeroID(1, 9), nullptr);
    EXPECT_EQ(mgr.GetUpBoxCfgByHeroID(2, 7), nullptr);
    EXPECT_EQ(mgr.GetUpBoxCfgList(1)->size(), 3u);
    EXPECT_EQ(mgr.GetBuyBoxWishConfigByBoxId(4)->size(), 1u);
    EXPECT_EQ(mgr.GetBuyBoxWishConfigByBoxId(5), nullptr);
    // The misses above on hero 9, rate-up pool 2 and wish pool 5 leave no line; callers are
    // expected to test the result for null.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShopConfigMgrTest, TypesSpecialPagesAndTargetGifts) {
    Put<ShopTypeConfig>({[](auto& r) { r.ShopType = 3; }, [](auto& r) { r.ShopType = 1; }});
    Put<ShopSpecialConfig>({[](auto& r) {
        r.ShopSpecialID = 2;
        r.BGImage = "bg";
    }});
    Put<TargetGiftShowLogicConfig>({[](auto& r) {
        r.GiftType = 200;
        r.IsDisplayedInMain = 1;
    }});
    ShopConfigMgr mgr;
    std::vector<const ShopTypeConfig*> types = mgr.GetShopAllType();
    ASSERT_EQ(types.size(), 2u);
    // Type 3 comes before type 1 in the table, so the list follows the rows and is not sorted by
    // type.
    EXPECT_EQ(types[0]->ShopType, 3);
    EXPECT_NE(mgr.GetShopTypeConfig(1), nullptr);
    EXPECT_EQ(mgr.GetShopSpeicalConfig(2)->BGImage, "bg");
    EXPECT_EQ(mgr.GetTargetGiftShowLogicConfig(200)->IsDisplayedInMain, 1);
    // -56 is what 200 becomes when its byte is read as signed, so this look-up shows that the key
    // is stored as 200.
    EXPECT_EQ(mgr.GetTargetGiftShowLogicConfig(-56), nullptr);
    EXPECT_EQ(Errors("get config ResDef.TargetGiftShowLogicConfig failed, key: -56!"), 1);
}

}  // namespace
}  // namespace KyvGame
