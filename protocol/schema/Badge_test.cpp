/*
 * Checks the badge records by packing them and comparing the result code and the number of bytes
 * written. A refused count is itself already in the output, so the size tells which count stopped
 * the packing.
 */
#include "protocol/schema/Badge.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(BadgeRecords, SizesAndCodes) {
    // In the notification a flag byte and three four-byte counts make 13. Six worn badges fail
    // right after the first count, at 1 + 4 = 5. With one worn badge, its 21-byte entry and the
    // recast count follow, so -1 recasts fail at 5 + 21 + 4 = 30.
    ExpectPacks({
        {"full notification without entries",
         Make<CSHuiZhangDataNotify>([](auto& r) { r.IsTotal = 1; }), 0, 13},
        {"6 worn badges", Make<CSHuiZhangDataNotify>([](auto& r) { r.HuiZhangUseCnt = 6; }), -7, 5},
        {"-1 recasts after 1 worn badge",
         Make<CSHuiZhangDataNotify>([](auto& r) {
             r.HuiZhangUseCnt = 1;
             r.HuiZhangRecastCnt = -1;
         }),
         -6, 5 + 21 + 4},
        {"17 qualities", Make<CSHuiZhangDataNotify>([](auto& r) { r.HuiZhangQualityCnt = 17; }), -7, 13},
        {"3 recast schemes", Make<CSHuiZhangRecastEntry>([](auto& r) { r.HuiZhangDetailCnt = 3; }), -7, 8},
        {"decompose 256", Make<CSHuiZhangDecomposeReq>([](auto& r) { r.DecomposeCnt = 256; }), 0, 4 + 256 * 4},
        {"decompose 257", Make<CSHuiZhangDecomposeReq>([](auto& r) { r.DecomposeCnt = 257; }), -7, 4},
        {"decompose -1", Make<CSHuiZhangDecomposeReq>([](auto& r) { r.DecomposeCnt = -1; }), -6, 4},
        // The hero profession is one byte when wearing, four in a worn entry.
        {"wear", Make<CSWearHuiZhangReq>(), 0, 1 + 4},
        {"worn entry", Make<CSHuiZhangEntry>(), 0, 4 + 17},
        {"public badges 6", Make<CSPublicHuiZhangData>([](auto& r) { r.HuiZhangUseCnt = 6; }), -7, 4},
    });
}

TEST(BadgeRecords, RecastConfirmCarriesTheBadgeBeforeTheResult) {
    auto res = std::make_unique<CSRecastHuiZhangConfirmRes>();
    res->ItemGID = 0x0A0B0C0D;
    res->Result.Ret = 3;
    // Each pair is a value and its width in bytes, so the output is 0A 0B 0C 0D, then 00 00 00 03,
    // then one zero byte.
    EXPECT_EQ(Pack(*res).bytes, Bytes({{0x0A0B0C0D, 4}, {3, 4}, {0, 1}}));
}

}  // namespace
