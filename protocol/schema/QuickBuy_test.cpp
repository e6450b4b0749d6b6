#include "protocol/schema/QuickBuy.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(QuickBuyRecords, SizesAndCodes) {
    ExpectPacks({
        {"config entry", Make<CSQuickBuyConfigEntry>(), 0, 28},
        {"bought item", Make<CSQuickBuyItemData>(), 0, 8},
        {"configs 128", Make<CSQuickBuyConfigNotify>([](auto& r) { r.CfgNum = 128; }), 0, 4 + 128 * 28},
        {"configs 129", Make<CSQuickBuyConfigNotify>([](auto& r) { r.CfgNum = 129; }), -7, 4},
        {"bought 129", Make<CSQuickBuyData>([](auto& r) { r.Num = 129; }), -7, 4},
        {"target gifts 129", Make<CSNotifyTargetGiftData>([](auto& r) { r.TypeCnt = 129; }), -7, 5},
        {"target gift", Make<CSTargetGiftEntry>(), 0, 62},
        {"booty update", Make<CSNotifyBootyUpdate>(), 0, 1},
        {"voucher use", Make<CSUseVoucherReq>(), 0, 16},
    });
}

TEST(QuickBuyRecords, AwardListComesBeforeTheResult) {
    auto res = std::make_unique<CSQuickBuyRes>();
    res->Result.Ret = 7;
    EXPECT_EQ(Pack(*res).bytes, Bytes({{0, 4}, {7, 4}, {0, 1}}));
}

}  // namespace
