#include "protocol/schema/Shop.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(ShopRecords, SizesAndCodes) {
    ExpectPacks({
        {"charge data empty", Make<CSChargeDataRes>(), 0, 6},
        {"charge data -1", Make<CSChargeDataRes>([](auto& r) { r.DataNum = -1; }), -6, 6},
        {"charge data 512", Make<CSChargeDataRes>([](auto& r) { r.DataNum = 512; }), 0, 6 + 512 * 17},
        {"charge data 513", Make<CSChargeDataRes>([](auto& r) { r.DataNum = 513; }), -7, 6},
        {"charge entry", Make<CSChargeDataEntry>(), 0, 17},
        {"gold shop item", Make<CsGoldShopItemData>(), 0, 10},
        {"shop item", Make<CSOneShopItemData>(), 0, 58},
        {"goods 256", Make<CSQueryGoodsInfoRes>([](auto& r) { r.GoodsCount = 256; }), 0, 14 + 256 * 114},
        {"goods 257", Make<CSQueryGoodsInfoRes>([](auto& r) { r.GoodsCount = 257; }), -7, 10},
        {"goods with the sign bit", Make<CSQueryGoodsInfoRes>([](auto& r) { r.GoodsCount = 0x80000000u; }), -7, 10},
        {"shop items 513", Make<CSGetShopItemRes>([](auto& r) { r.ShopItemCount = 513; }), -7, 10},
        {"fresh goods entry", Make<CSGoodsInfoEntry>(), 0, 114},
        {"price text of 31 bytes", Make<CSGoodsInfoEntry>([](auto& r) { r.ShowPrice2 = Text(31); }), 0, 114 + 31},
        {"price text of 32 bytes", Make<CSGoodsInfoEntry>([](auto& r) { r.ShowPrice2 = Text(32); }), -3, 109},
        {"charge success", Make<CSNotifyChargeSucc>(), 0, 48},
        {"gold shop empty", Make<CSNotifyGoldShopData>(), 0, 8},
        {"refresh counters", Make<CSShopRefreshItemNumNotify>(), 0, 1 + 8 * 4},
        // The one-key purchase carries its shop type in four bytes, the others in one.
        {"one-key buy", Make<CSOneKeyBuyShopItemReq>(), 0, 4},
        {"get shop items", Make<CSGetShopItemReq>(), 0, 1},
        {"refresh shop", Make<CSShopRefreshItemReq>(), 0, 1},
    });
}

TEST(ShopRecords, RefreshTimeFollowsAnEmptyList) {
    auto res = std::make_unique<CSGetShopItemRes>();
    res->ShopType = 1;
    res->RefreshTime = 0x01020304;
    EXPECT_EQ(Pack(*res).bytes, Bytes({{0, 4}, {0, 1}, {1, 1}, {0, 4}, {0x01020304, 4}}));
}

TEST(ShopRecords, PlatformIdsAreFiveStringsWithoutCount) {
    auto entry = std::make_unique<CSGoodsInfoEntry>();
    std::vector<uint8_t> bytes = Pack(*entry).bytes;
    std::vector<uint8_t> five(bytes.begin() + 8, bytes.begin() + 33);
    std::vector<uint8_t> empty = Bytes({{1, 4}, {0, 1}});
    std::vector<uint8_t> expected;
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), empty.begin(), empty.end());
    EXPECT_EQ(five, expected);

    for (int i = 0; i < 5; ++i) entry->PlatformID[i] = "store" + std::to_string(i);
    auto copy = std::make_unique<CSGoodsInfoEntry>();
    entry->CopyTo(*copy);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(copy->PlatformID[i], "store" + std::to_string(i));
}

}  // namespace
