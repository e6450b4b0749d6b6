/*
 * Feeds hand-built server messages into the single ShopDataMgr instance and checks what its
 * queries answer afterwards. The fixture is shared by all the tests, and the helpers at the top
 * build catalogue and charge messages from short rows. Most tests follow the same path: fill a
 * message, pass it to an Update method, query, then send a second message to see what is replaced,
 * kept or dropped. The last test works differently: it swaps in hooks and writes the click times
 * in the save data, so it has to put both back.
 */
#include "features/shop/ShopDataMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "features/shop/ShopHooks.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {
namespace {

// One catalogue row of a test; sort may be left out where the order plays no part.
struct Goods {
    uint32_t id;
    uint8_t type;
    int32_t price;
    int32_t sort = 0;
};

// Entries are written by index without growing GoodsList, so a test must not pass more rows than
// the message holds. With all set, the answer stands for the whole catalogue and goods it leaves
// out are dropped; otherwise it adds to or replaces what is there.
std::unique_ptr<net::CSQueryGoodsInfoRes> GoodsAnswer(const std::vector<Goods>& goods, bool all) {
    auto res = std::make_unique<net::CSQueryGoodsInfoRes>();
    res->IsAll = all ? 1 : 0;
    res->GoodsCount = static_cast<uint32_t>(goods.size());
    for (size_t i = 0; i < goods.size(); ++i) {
        res->GoodsList[i].GoodsID = goods[i].id;
        res->GoodsList[i].GoodType = goods[i].type;
        res->GoodsList[i].Price = goods[i].price;
        res->GoodsList[i].SortID = goods[i].sort;
        res->GoodsList[i].Name = "goods" + std::to_string(goods[i].id);
    }
    return res;
}

class ShopDataTest : public ShopTest::ShopFixture {
protected:
    ShopDataMgr& Data() { return ShopDataMgr::Instance(); }
    // Writes the same count as the total and as today's purchases, so a daily limit and a lifetime
    // limit are reached together.
    void Charged(const std::vector<std::pair<int32_t, int32_t>>& boughtById) {
        auto res = std::make_unique<net::CSChargeDataRes>();
        res->DataNum = static_cast<int16_t>(boughtById.size());
        for (size_t i = 0; i < boughtById.size(); ++i) {
            res->ChargeData[i].GoodID = boughtById[i].first;
            res->ChargeData[i].BuyNum = boughtById[i].second;
            res->ChargeData[i].TodayBuyNum = boughtById[i].second;
        }
        Data().UpdateChargeData(*res);
    }
};

TEST_F(ShopDataTest, TheCatalogueAddsOrReplacesAndKeepsItsKindsApart) {
    EXPECT_EQ(Data().GetGoodInfo(1), nullptr);
    Data().UpdateGoodsInfo(*GoodsAnswer({{1, 1, 6}, {2, 5, 30}, {3, 6, 68}, {4, 3, 25}}, true));
    // Four goods in one answer raise one change event, not one for each goods.
    EXPECT_EQ(shopDataChanges, 1);
    // Kept across the next update to prove that the object is refreshed in place, since callers
    // hold raw pointers to packs. It must not be read after the last update of this test, which
    // removes the pack.
    const DiamondGoodsData* pack = Data().GetCurDiamondGoodsDatas().at(0);
    EXPECT_EQ(Data().GetYueKaGoodsInfo()->GoodsID, 4u);
    // One goods added later keeps the others; a pack listed again is refreshed in place.
    Data().UpdateGoodsInfo(*GoodsAnswer({{1, 1, 12}, {5, 14, 1}}, false));
    ASSERT_EQ(Data().GetCurDiamondGoodsDatas().size(), 1u);
    EXPECT_EQ(Data().GetCurDiamondGoodsDatas()[0], pack);
    EXPECT_EQ(pack->Price, 12);
    EXPECT_NE(Data().GetGoodInfo(3), nullptr);
    EXPECT_EQ(Data().GetSevenDayBattleGoodsInfo()->GoodsID, 5u);
    // A target gift listed twice keeps the last record.
    const GiftBagData* gift = Data().GetTargetGiftBagDatas(2);
    ASSERT_NE(gift, nullptr);
    Data().UpdateGoodsInfo(*GoodsAnswer({{2, 5, 45}}, false));
    // Asked for again instead of read through gift: only the newest record is promised here, not
    // that it lives in the same object.
    EXPECT_EQ(Data().GetTargetGiftBagDatas(2)->Price, 45);
    // The whole catalogue again drops what it does not list.
    Data().UpdateGoodsInfo(*GoodsAnswer({{3, 6, 68}}, true));
    EXPECT_EQ(Data().GetGoodInfo(1), nullptr);
    EXPECT_TRUE(Data().GetCurDiamondGoodsDatas().empty());
    EXPECT_EQ(Data().GetTargetGiftBagDatas(2), nullptr);
    // Goods 3 is still listed, so the catalogue counts as loaded although it has no diamond packs.
    EXPECT_TRUE(Data().CheckGoodsData());
}

TEST_F(ShopDataTest, DiamondPacksSortStablyAndTheRecommendedOneIsTheDearestNeverBought) {
    Data().UpdateGoodsInfo(*GoodsAnswer({{11, 1, 30, 2}, {10, 1, 6, 1}, {12, 1, 30, 2}}, true));
    std::vector<DiamondGoodsData*> packs = Data().GetCurDiamondGoodsDatas();
    ASSERT_EQ(packs.size(), 3u);
    // Goods 10 arrived second but has the lowest sort value, 1. Goods 11 and 12 tie at 2 and keep
    // their order of arrival.
    EXPECT_EQ(packs[0]->GoodsID, 10u);
    EXPECT_EQ(packs[1]->GoodsID, 11u);
    EXPECT_EQ(packs[2]->GoodsID, 12u);
    // Nothing is bought yet and two packs share the top price of 30, so the later of the two wins.
    EXPECT_EQ(Data().GetRecommendIndex(packs), 2);
    Charged({{11, 1}, {12, 3}});
    // With 11 and 12 bought, the pack for 6 is the only one left, although it is the cheapest.
    EXPECT_EQ(Data().GetRecommendIndex(packs), 0);
    Charged({{10, 1}, {11, 1}, {12, 3}});
    // Once every pack has been bought there is still a recommendation, the pack at index 2; only
    // an empty list gives -1.
    EXPECT_EQ(Data().GetRecommendIndex(packs), 2);
    EXPECT_EQ(Data().GetRecommendIndex({}), -1);
}

TEST_F(ShopDataTest, ChargeRecordLimits) {
    Charged({{7, 2}});
    struct Case {
        int32_t goods, limit;
        bool daily, history;
    };
    // Goods 7 was bought twice: a limit of 0 never blocks, 2 is reached, 3 leaves one more. Goods
    // 8 has no charge record, so no limit is reached.
    for (const Case& c : {Case{7, 0, false, false}, Case{7, 2, true, true}, Case{7, 3, false, false}, Case{8, 1, false, false}}) {
        EXPECT_EQ(Data().IsDailyLimit(c.goods, c.limit), c.daily) << c.goods << "/" << c.limit;
        EXPECT_EQ(Data().IsHisLimit(c.goods, c.limit), c.history) << c.goods << "/" << c.limit;
    }
    EXPECT_FALSE(Data().IsFirstBuy(7));
    EXPECT_TRUE(Data().IsFirstBuy(8));
    EXPECT_TRUE(Data().CheckIsYHaveCharge(7));
    // Only the charge message raises the event; the queries above raise none.
    EXPECT_EQ(chargeDataChanges, 1);
}

TEST_F(ShopDataTest, QuickBuyCountsWithinTheLimit) {
    struct Case {
        uint32_t limit, bought, asked, can;
    };
    // With a limit of 3 and 1 bought, asking for 5 gives 2. Having bought 7 of 3 must give 0: the
    // counts are unsigned, so a plain 3 - 7 would wrap to a huge number.
    for (const Case& c : {Case{0, 0, 5, 5}, Case{3, 1, 5, 2}, Case{3, 3, 5, 0}, Case{3, 7, 5, 0}, Case{3, 0, 1, 1}}) {
        QuickBuyItemData offer;
        offer.m_limitCnt = c.limit;
        offer.UpdateBuyedCnt(c.bought);
        EXPECT_EQ(offer.GetCanBuyCnt(c.asked), c.can) << c.limit << "/" << c.bought << "/" << c.asked;
    }
    auto cfg = std::make_unique<net::CSQuickBuyConfigNotify>();
    cfg->CfgNum = 1;
    cfg->ConfigList[0].ItemID = 2002;
    cfg->ConfigList[0].limitCnt = 3;
    cfg->ConfigList[0].CurrencyNum = 20;
    Data().UpdateQuickBuyCfg(*cfg);
    auto bought = std::make_unique<net::CSQuickBuyData>();
    bought->Num = 1;
    bought->BuyedItemList[0].ItemID = 2002;
    bought->BuyedItemList[0].BuyedCnt = 2;
    Data().UpdateQuickBuyData(*bought);
    ASSERT_NE(Data().GetQuickBuyItemData(2002), nullptr);
    // The configuration allows 3 and the bought list says 2, so 1 of the 5 asked for remains.
    EXPECT_EQ(Data().GetQuickBuyItemData(2002)->GetCanBuyCnt(5), 1u);
    // A later list without the item puts its count back to 0.
    bought->Num = 0;
    Data().UpdateQuickBuyData(*bought);
    EXPECT_EQ(Data().GetQuickBuyItemData(2002)->m_buyedCnt, 0u);
    // The bought list touches only the counts; the price from the configuration stays.
    EXPECT_EQ(Data().GetQuickBuyItemData(2002)->m_currencyNum, 20);
}

TEST_F(ShopDataTest, LadderPricesCapAtTheHighestNumber) {
    auto msg = std::make_unique<net::CSNotifyLadderPriceConfig>();
    msg->Cnt = 3;
    const int32_t rows[3][2] = {{7, 1}, {7, 10}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        msg->List[static_cast<size_t>(i)].PriceID = rows[i][0];
        msg->List[static_cast<size_t>(i)].Num = rows[i][1];
        // The price encodes its own row, so 710 can only have come from id 7, number 10.
        msg->List[static_cast<size_t>(i)].CurrencyNum = rows[i][0] * 100 + rows[i][1];
    }
    Data().UpdateLadderPriceConfig(msg.get());
    // A null message must leave the table as it was, which the lookups below rely on.
    Data().UpdateLadderPriceConfig(nullptr);
    ASSERT_NE(Data().GetLadderPriceCfg(7, 50), nullptr);
    // 50 lies above the highest number listed for id 7, so the row for 10 answers.
    EXPECT_EQ(Data().GetLadderPriceCfg(7, 50)->CurrencyNum, 710);
    EXPECT_EQ(Data().GetLadderPriceCfg(7, 1)->CurrencyNum, 701);
    // Only numbers above the highest are capped. A gap such as 5, between 1 and 10, finds nothing,
    // and neither does an id without rows.
    EXPECT_EQ(Data().GetLadderPriceCfg(7, 5), nullptr);
    EXPECT_EQ(Data().GetLadderPriceCfg(9, 50), nullptr);
    EXPECT_EQ(ShopDataMgr::MakeLadderPriceConfigKey(7, 10), (uint64_t{7} << 32) | 10u);
}

TEST_F(ShopDataTest, ShopListsKeepOnePerTypeByTheLowByte) {
    auto res = std::make_unique<net::CSGetShopItemRes>();
    res->ShopType = 5;
    res->ShopItemCount = 1;
    Data().UpdateShopItemData(*res);
    res->ShopItemCount = 2;
    Data().UpdateShopItemData(*res);
    // 0x105 has the low byte 5 and so finds the same list as type 5.
    ASSERT_NE(Data().GetShopItemDataByShoptype(0x105), nullptr);
    EXPECT_EQ(Data().GetShopItemDataByShoptype(5)->ShopItemCount, 2);
    EXPECT_EQ(Data().GetShopItemDataByShoptype(1), nullptr);
}

TEST_F(ShopDataTest, LogoutClearsTheRoleButKeepsTheTargetGifts) {
    Data().UpdateGoodsInfo(*GoodsAnswer({{1, 1, 6}, {2, 5, 30}}, true));
    Charged({{1, 1}});
    Data().m_chargeReturn = true;
    auto bought = std::make_unique<net::CSQuickBuyData>();
    bought->Num = 1;
    bought->BuyedItemList[0].ItemID = 2002;
    bought->BuyedItemList[0].BuyedCnt = 2;
    Data().UpdateQuickBuyData(*bought);
    EXPECT_TRUE(Data().HoldsRoleData());
    Data().OnRoleLogout();
    EXPECT_FALSE(Data().HoldsRoleData());
    EXPECT_EQ(Data().GetGoodInfo(1), nullptr);
    EXPECT_FALSE(Data().CheckIsYHaveCharge(1));
    EXPECT_FALSE(Data().m_chargeReturn);
    // The entry itself outlives the logout and only its count returns to 0, so the next role does
    // not inherit the purchases.
    EXPECT_EQ(Data().GetQuickBuyItemData(2002)->m_buyedCnt, 0u);
    EXPECT_NE(Data().GetTargetGiftBagDatas(2), nullptr);
}

TEST_F(ShopDataTest, TargetGiftDotsNeedAGiftReachedSinceTheLastLookOnTheirOwnPage) {
    // Gift types 1 and 2 belong to the main-sale page, the others to the gift page.
    std::vector<net::CSTargetGiftEntry> gifts(3);
    const uint32_t rows[3][3] = {{11, 1, 1000}, {12, 7, 2000}, {13, 8, 3000}};  // id, type, reach time
    for (size_t i = 0; i < gifts.size(); ++i) {
        gifts[i].GiftID = rows[i][0];
        gifts[i].Type = rows[i][1];
        gifts[i].ReachTime = rows[i][2];
    }
    std::set<uint32_t> valid = {11, 12, 13};
    ShopHooks::GetMaxReachTime = [] { return 3000u; };
    // The hooks capture the local gifts and valid by reference, so they must be reset before this
    // test returns. The pointers handed out also require that gifts is not resized.
    ShopHooks::GetTargetGiftEntries = [&gifts] {
        std::vector<const net::CSTargetGiftEntry*> out;
        for (const net::CSTargetGiftEntry& g : gifts) out.push_back(&g);
        return out;
    };
    ShopHooks::IsMainShopTargetGiftType = [](uint32_t type) { return type <= 2; };
    ShopHooks::CheckTargetGiftValid = [&valid](const net::CSTargetGiftEntry& e, int64_t) { return valid.contains(e.GiftID); };
    // References into the shared save data: assigning through them changes what the dot checks
    // read.
    ShopSaveData& mainSale = ClientSaveData::Instance().GetSaveData<ShopSaveData>();
    ShopGiftSaveData& giftPage = ClientSaveData::Instance().GetSaveData<ShopGiftSaveData>();
    struct Case {
        const char* name;
        int64_t mainClick, giftClick;
        std::set<uint32_t> valid;
        bool mainRed, giftRed;
    };
    // A dot needs a valid gift of its own page whose reach time is later than that page's last
    // click. With the gift page clicked at 2000 and gift 13 invalid, gift 12 was reached at
    // exactly 2000, which is not later, so that dot stays dark.
    const Case cases[] = {
        {"never looked", 0, 0, {11, 12, 13}, true, true},
        {"looked after every reach", 3000, 3000, {11, 12, 13}, false, false},
        {"main sale looked after its own gift", 1000, 2500, {11, 12, 13}, false, true},
        {"gift page looked just before the last reach", 0, 2999, {11, 12, 13}, true, true},
        {"the gift page's newer gift is no longer valid", 0, 2000, {11, 12}, true, false},
        {"the main sale's gift bought", 0, 0, {12, 13}, false, true},
    };
    for (const Case& c : cases) {
        mainSale.MaxClickTime = c.mainClick;
        giftPage.MaxClickTime = c.giftClick;
        valid = c.valid;
        EXPECT_EQ(Data().CheckMainSaleTargetGiftRed(), c.mainRed) << c.name;
        EXPECT_EQ(Data().CheckShopPageTargetGiftRed(), c.giftRed) << c.name;
    }
    // Without the welfare data's list no dot lights.
    ShopHooks::GetTargetGiftEntries = nullptr;
    // With both clicks at 0 the dots would light if there were gifts, so the dark dots below come
    // from the missing list alone.
    mainSale.MaxClickTime = giftPage.MaxClickTime = 0;
    EXPECT_FALSE(Data().CheckMainSaleTargetGiftRed());
    EXPECT_FALSE(Data().CheckShopPageTargetGiftRed());
    // Hooks and save data outlive the test, so both are put back for the tests that follow.
    ShopHooks::ResetAll();
    mainSale = ShopSaveData{};
    giftPage = ShopGiftSaveData{};
}

}  // namespace
}  // namespace KyvGame
