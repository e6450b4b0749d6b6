/*
 * Checks sizes and limits of the item use, sell and booty records. Two further tests compare bytes
 * directly, to fix the field order of an item detail answer and to show that the parameters of a
 * booty row do not depend on its count.
 */
#include "protocol/schema/ItemBooty.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(ItemBootyRecords, SizesAndCodes) {
    // The sell count takes two bytes and is signed, so -1 gives -6 where 33 gives -7, both after 2
    // bytes. A full booty table takes 9 + 30 * 52 = 1569 bytes.
    ExpectPacks({
        {"booty row", Make<CSBootyConfigEntry>(), 0, 52},
        {"booty table 30", Make<CSGetBootyCfgRes>([](auto& r) { r.BootyCfgCnt = 30; }), 0, 9 + 30 * 52},
        {"booty table 31", Make<CSGetBootyCfgRes>([](auto& r) { r.BootyCfgCnt = 31; }), -7, 9},
        {"use with 30 parameters", Make<CSItemUseReq>([](auto& r) { r.ParamCnt = 30; }), 0, 16 + 30 * 4},
        {"use with 31 parameters", Make<CSItemUseReq>([](auto& r) { r.ParamCnt = 31; }), -7, 16},
        {"sell 32", Make<CSItemSellReq>([](auto& r) { r.SellItemCnt = 32; }), 0, 2 + 32 * 8},
        {"sell 33", Make<CSItemSellReq>([](auto& r) { r.SellItemCnt = 33; }), -7, 2},
        {"sell -1", Make<CSItemSellReq>([](auto& r) { r.SellItemCnt = -1; }), -6, 2},
        {"use answer", Make<CSItemUseRes>(), 0, 5 + 4 + 4 + 4 + 1 + 4 + 1},
        {"award notification", Make<CSBootyNotifyRes>(), 0, 8},
        {"fragment composing", Make<CSOneKeyComposeSuipianReq>(), 0, 1},
    });
}

TEST(ItemBootyRecords, ItemDetailCarriesTheItemFirst) {
    auto res = std::make_unique<CSItemDetailRes>();
    res->ItemDetail.ItemGID = 9;
    res->Result.Ret = 2;
    // The first five values are the 17 bytes of an item without detail, as ItemType stays unset.
    // The result code 2 and an empty parameter count follow.
    EXPECT_EQ(Pack(*res).bytes, Bytes({{9, 4}, {0, 4}, {0, 4}, {0, 1}, {0, 4}, {2, 4}, {0, 1}}));
}

TEST(ItemBootyRecords, BootyRowParametersAlwaysTravelAndCopy) {
    auto row = std::make_unique<CSBootyConfigEntry>();
    // With a count of 0, a counted list would write nothing, yet the three parameters below must
    // still appear.
    row->ItemCnt = 0;
    row->ItemParam = {1, 2, 3};
    row->BootyQuality = 4;
    std::vector<uint8_t> bytes = Pack(*row).bytes;
    // The row is 52 bytes long, so its last 16 are the three parameters and the quality.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 36, bytes.end()), Bytes({{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    auto copy = std::make_unique<CSBootyConfigEntry>();
    row->CopyTo(*copy);
    EXPECT_EQ(copy->ItemParam, row->ItemParam);
}

}  // namespace
