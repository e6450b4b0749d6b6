/*
 * Checks the look-ups of ItemConfigMgr and ItemConfigDataMgr against table files that exist only
 * in memory. A test stores the bytes of its rows in the fixture's loader under the table's name,
 * then builds its own manager and compares the rows, the defaults and the number of error lines
 * with what it expects. The files go in before the manager is created, so the results don't depend
 * on when a table is read.
 */
#include "config/mgr/ItemConfigMgr.h"

#include <array>

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

// Adds a writer for the way table and a look-up cut down to a way id, so that expected results can
// be written as plain numbers.
class ItemConfigMgrTest : public testing::ConfigMgrTest {
protected:
    // Way rows (way id, function id, parameters).
    void Ways(std::initializer_list<std::tuple<uint32_t, uint32_t, std::array<uint32_t, 3>>> rows) {
        // The rows live in their own heap objects, so the pointers in the list stay valid while
        // this vector grows. Both vectors must last until the bytes are made below.
        std::vector<std::unique_ptr<GetGoodsWayConfig>> owned;
        std::vector<const GetGoodsWayConfig*> list;
        for (const auto& [id, func, params] : rows) {
            owned.push_back(std::make_unique<GetGoodsWayConfig>());
            owned.back()->WayId = id;
            owned.back()->FuncID = func;
            // The name follows from the id, so a test can tell which row answered: id 12 gives
            // "way12".
            owned.back()->WayName = "way" + std::to_string(id);
            for (size_t i = 0; i < 3; ++i) owned.back()->ParameterList[i] = params[i];
            list.push_back(owned.back().get());
        }
        loader.files["GetGoodsWayConfig"] = testing::TableBytes<GetGoodsWayConfig>(list);
    }

    // Turns a null row into 0, so the rows of a test must use way ids from 1 up.
    static uint32_t WayOf(ItemConfigMgr& mgr, std::vector<uint32_t> param, bool forCheck) {
        const GetGoodsWayConfig* row = mgr.GetGetGoodsWayConfigByParam(param, forCheck);
        return row ? row->WayId : 0;
    }
};

// Runs each look-up twice, with forCheck true and false. A row equal in all three parameters, the
// ones not given counting as zero, answers both. With forCheck true a row that shares just the
// first parameter may stand in, as long as the candidates agree on one function id: {5, 2} against
// {5, 3, 0} and {5, 4, 0}, both of function 7, gives way 1 with forCheck and none without.
TEST_F(ItemConfigMgrTest, WayByParametersMatchesExactlyOrFallsBackToOneFunction) {
    struct Case {
        const char* what;
        std::vector<std::tuple<uint32_t, uint32_t, std::array<uint32_t, 3>>> rows;
        std::vector<uint32_t> param;
        uint32_t forCheck;     // expected way with forCheck true
        uint32_t notForCheck;  // expected way with forCheck false
    };
    // Among candidates of function 7 the first is expected, but among rows with function id 0 the
    // last, here way 2. A fourth entry rules out a match even when it is zero, and an empty list
    // finds nothing. {5} does not equal {5, 2, 0}, since the 2 is not zero, so that row answers
    // only as a fallback.
    const std::vector<Case> cases = {
        {"exact first row", {{1, 7, {5, 2, 0}}, {2, 7, {5, 3, 0}}}, {5, 2}, 1, 1},
        {"one function id", {{1, 7, {5, 3, 0}}, {2, 7, {5, 4, 0}}}, {5, 2}, 1, 0},
        {"two function ids", {{1, 7, {5, 3, 0}}, {2, 8, {5, 4, 0}}}, {5, 2}, 0, 0},
        {"later entries not zero", {{1, 7, {5, 2, 0}}}, {5}, 1, 0},
        {"trailing zeros match [5]", {{1, 7, {5, 0, 0}}}, {5}, 1, 1},
        {"trailing zeros match [5, 0]", {{1, 7, {5, 0, 0}}}, {5, 0}, 1, 1},
        {"other jump action", {{1, 7, {6, 2, 0}}}, {5, 2}, 0, 0},
        {"more than three entries", {{1, 7, {5, 2, 0}}}, {5, 2, 0, 0}, 0, 0},
        {"no function id: the last candidate", {{1, 0, {5, 3, 0}}, {2, 0, {5, 4, 0}}}, {5, 2}, 2, 0},
        {"no parameters", {{1, 7, {5, 2, 0}}}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // The loader is shared by all the cases, so each starts without files and sees its own
        // rows only.
        loader.files.clear();
        std::vector<std::unique_ptr<GetGoodsWayConfig>> owned;
        std::vector<const GetGoodsWayConfig*> list;
        for (const auto& [id, func, params] : c.rows) {
            owned.push_back(std::make_unique<GetGoodsWayConfig>());
            owned.back()->WayId = id;
            owned.back()->FuncID = func;
            for (size_t i = 0; i < 3; ++i) owned.back()->ParameterList[i] = params[i];
            list.push_back(owned.back().get());
        }
        loader.files["GetGoodsWayConfig"] = testing::TableBytes<GetGoodsWayConfig>(list);
        // Built anew for each case, after the file is in place, so that no row read for an earlier
        // case can answer.
        ItemConfigMgr mgr;
        EXPECT_EQ(WayOf(mgr, c.param, true), c.forCheck) << c.what;
        EXPECT_EQ(WayOf(mgr, c.param, false), c.notForCheck) << c.what;
    }
}

TEST_F(ItemConfigMgrTest, WayNamesAreSilentAndParseOnlyWholeUnsignedNumbers) {
    Ways({{12, 0, {1, 0, 0}}});
    ItemConfigMgr mgr;
    EXPECT_EQ(mgr.GetWayName(12u), "way12");
    EXPECT_EQ(mgr.GetWayName(13u), "");
    EXPECT_EQ(mgr.GetWayName(std::string_view("12")), "way12");
    // The texts fail for different reasons: nothing to read, a tail after the digits, a sign, a
    // leading space, and a number above 4294967295. Three of them contain the digits of way 12,
    // which has a row, so a lenient parser would return "way12" here.
    for (const char* text : {"", "12a", "-12", " 12", "99999999999"})
        EXPECT_EQ(mgr.GetWayName(std::string_view(text)), "") << text;
    EXPECT_EQ(mgr.GetGetGoodsWayConfig(13), nullptr);
    // Covers all the misses above, by number, by text and by row: none of them may log an error.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ItemConfigMgrTest, AMissingItemIsLoggedOnceAndItsWrapperCachedAsNull) {
    Put<GoodsConfig>({[](auto& r) {
        r.ItemID = 1001;
        r.Name = "gold bar";
        r.Quality = 4;
        r.ItemType = 9;
        r.CanCompose = 1;
        r.GetWayID = {3, 4, 0, 0};
    }});
    // Declared before the data manager built on it, and so destroyed after it.
    ItemConfigMgr items;
    ItemConfigDataMgr mgr(items);
    EXPECT_EQ(mgr.GetItemConfig(2002), nullptr);
    EXPECT_EQ(mgr.GetItemConfig(2002), nullptr);
    // Two calls missed the same id but one line is logged, so the second answer comes from the
    // remembered null and not from another table look-up.
    EXPECT_EQ(Errors("get config ResDef.GoodsConfig failed, key: 2002!"), 1);

    ItemConfigData* data = mgr.GetItemConfig(1001);
    ASSERT_NE(data, nullptr);
    // The same pointer must come back whatever type is passed along: here with another type
    // argument, and below from an item record whose ItemType is 2. The id 1001 alone picks the
    // wrapper.
    EXPECT_EQ(mgr.GetItemConfig(1001, net::ItemType::ITEM_FABAO), data);
    net::CSItemData item;
    item.ItemID = 1001;
    item.ItemType = 2;
    EXPECT_EQ(mgr.GetItemConfig(item), data);
    EXPECT_EQ(data->ItemName(), "gold bar");
    EXPECT_EQ(data->Quality(), 4);
    // SubType is the goods row's ItemType, 9, and not the wrapper's own ItemType, which is changed
    // further down.
    EXPECT_EQ(data->SubType(), 9);
    EXPECT_TRUE(data->CanCompose());
    ASSERT_NE(data->GetWayList(), nullptr);
    EXPECT_EQ((*data->GetWayList())[1], 4u);

    // A wrapper standing for another kind answers the defaults.
    data->ItemType = net::ItemType::ITEM_HUIZHANG;
    EXPECT_EQ(data->ItemID(), 0u);
    EXPECT_EQ(data->ItemName(), "");
    EXPECT_EQ(data->GetWayList(), nullptr);
    EXPECT_EQ(data->GetItemFuncData(), nullptr);
    EXPECT_FALSE(data->CanCompose());
    // Changing the kind alters what the accessors answer, but the goods row already found stays
    // reachable.
    EXPECT_NE(data->GoodsConfig(), nullptr);
}

TEST_F(ItemConfigMgrTest, GoodsByTypeIsNullForATypeNoRowHas) {
    Put<GoodsConfig>({[](auto& r) {
                          r.ItemID = 1;
                          r.ItemType = 3;
                      },
                      [](auto& r) {
                          r.ItemID = 2;
                          r.ItemType = 4;
                      },
                      [](auto& r) {
                          r.ItemID = 3;
                          r.ItemType = 3;
                      }});
    ItemConfigMgr mgr;
    // Rows 1 and 3 have type 3 and keep their file order, so index 1 holds id 3. A type without
    // rows gives null and not an empty list, so callers must test the pointer before they use it.
    const auto* type3 = mgr.GetGoodsCfgsByItemType(3);
    ASSERT_NE(type3, nullptr);
    ASSERT_EQ(type3->size(), 2u);
    EXPECT_EQ((*type3)[1]->ItemID, 3u);
    EXPECT_EQ(mgr.GetGoodsCfgsByItemType(5), nullptr);
    // Each goods table holds its own rows.
    EXPECT_NE((*type3)[0].get(), mgr.GetGoodsConfig(1));
    std::vector<const GoodsConfig*> all = mgr.GetGoodsAllConfigs();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->ItemID, 3u);
}

TEST_F(ItemConfigMgrTest, ExchangeIsKeyedByTargetThenSourceAndCostsInSinglePrecision) {
    Put<MoneyExchangeConfig>({[](auto& r) {
                                  r.GetMoneyType = 2;
                                  r.CostMoneyType = 3;
                                  r.Ratio = 1.5f;
                              },
                              [](auto& r) {
                                  r.GetMoneyType = 4;
                                  r.CostMoneyType = 3;
                                  r.Ratio = 1.1f;
                              }});
    ItemConfigMgr mgr;
    // The arguments are the money paid, then the money wanted: (3, 2) finds the row with
    // CostMoneyType 3 and GetMoneyType 2, while the swapped pair (2, 3) further down finds none.
    ASSERT_NE(mgr.GetMoneyExchangeCfg(3, 2), nullptr);
    // The cost is the amount times the ratio, rounded up: 3 x 1.5 is 4.5, which gives 5.
    EXPECT_EQ(mgr.GetMoneyExchangeCost(3, 2, 3), 5);
    // 1.1f x 10 is 11 in float; a double product would round up to 12.
    EXPECT_EQ(mgr.GetMoneyExchangeCost(3, 4, 10), 11);
    EXPECT_EQ(mgr.GetMoneyExchangeCfg(2, 3), nullptr);
    EXPECT_EQ(mgr.GetMoneyExchangeCost(2, 3, 3), 0);
    // The cost look-up logs its own miss before it answers 0, which makes two lines with the
    // direct look-up of the same pair.
    EXPECT_EQ(Errors("get config ResDef.MoneyExchangeConfig failed"), 2);
}

TEST_F(ItemConfigMgrTest, CurrencyWalksTakeTheFirstRowInFileOrder) {
    Put<CurrencyTypeConfig>({[](auto& r) {
                                 r.CurrencyType = 2;
                                 r.BootyType = 2;
                                 r.ItemId = 50;
                             },
                             [](auto& r) {
                                 r.CurrencyType = 9;
                                 r.BootyType = 4294967295u;
                                 r.ItemId = 60;
                             },
                             [](auto& r) {
                                 r.CurrencyType = 10;
                                 r.BootyType = 4294967295u;
                                 r.ItemId = 50;
                             }});
    ItemConfigMgr mgr;
    // As 32 bits, -1 is the same value as the 4294967295 stored in the rows. Currencies 9 and 10
    // both hold it, and 9 comes first in the file.
    ASSERT_NE(mgr.GetCurrencyTypeCfgByBootyItemType(-1), nullptr);
    EXPECT_EQ(mgr.GetCurrencyTypeCfgByBootyItemType(-1)->CurrencyType, 9u);
    // Item 50 stands in the rows of currencies 2 and 10, and the earlier row wins.
    EXPECT_EQ(mgr.GetCurrencyTypeCfgByItemId(50)->CurrencyType, 2u);
    EXPECT_EQ(mgr.GetCurrencyTypeCfgByItemId(70), nullptr);
    EXPECT_EQ(mgr.GetCurrencyTypeCfg(10)->ItemId, 50u);
    EXPECT_EQ(mgr.GetCurrencyTypeCfg(11), nullptr);
    EXPECT_EQ(mgr.DicCurrencyTypeCfgs().size(), 3u);
    // Two look-ups above miss, item 70 and currency 11, yet one error line is expected: one of the
    // two misses is silent.
    EXPECT_EQ(Errors(), 1);
}

TEST_F(ItemConfigMgrTest, FashionsAndTheVoucher) {
    Put<FashionConfig>({[](auto& r) { r.FashionID = 7; }, [](auto& r) { r.FashionID = 3; }});
    Put<VoucherConfig>({[](auto& r) {
                            r.ItemID = 900;
                            r.FaceValue = 6;
                        },
                        [](auto& r) { r.ItemID = 901; }});
    ItemConfigMgr mgr;
    EXPECT_NE(mgr.GetFashionConfig(3), nullptr);
    EXPECT_EQ(mgr.GetFashionConfig(4), nullptr);
    EXPECT_EQ(mgr.GetDicFashionCfgRawList().size(), 2u);
    std::vector<const FashionConfig*> list = mgr.GetFashionCfgList();
    ASSERT_EQ(list.size(), 2u);
    // The list keeps the file order, 7 before 3, and is not sorted by id.
    EXPECT_EQ(list[0]->FashionID, 7u);
    ASSERT_NE(mgr.GetVoucherConfig(), nullptr);
    // The look-up takes no id. With two rows in the table it gives the first, item 900 with face
    // value 6.
    EXPECT_EQ(mgr.GetVoucherConfig()->FaceValue, 6u);
}

// Stores no file at all. The manager must still be created, pointer look-ups must give null, and
// the list of goods must be empty.
TEST_F(ItemConfigMgrTest, MissingFilesLeaveEveryLookUpEmpty) {
    ItemConfigMgr mgr;
    EXPECT_EQ(mgr.GetGoodsConfig(1), nullptr);
    EXPECT_EQ(mgr.GetVoucherConfig(), nullptr);
    EXPECT_TRUE(mgr.GetGoodsAllConfigs().empty());
    EXPECT_EQ(mgr.GetItemConifgData(1), nullptr);
}

}  // namespace
}  // namespace KyvGame
