#include "protocol/schema/RoleProfile.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(RoleProfileRecords, SizesAndCodes) {
    ExpectPacks({
        {"red nodes empty", Make<CSNotifyRedNodeData>(), 0, 4},
        {"red nodes 1024", Make<CSNotifyRedNodeData>([](auto& r) { r.RedNodeCount = 1024; }), 0, 4 + 1024 * 8},
        {"red nodes -1", Make<CSNotifyRedNodeData>([](auto& r) { r.RedNodeCount = -1; }), -6, 4},
        {"red nodes 1025", Make<CSNotifyRedNodeData>([](auto& r) { r.RedNodeCount = 1025; }), -7, 4},
        {"currencies 20", Make<CSNotifyCurrencyData>([](auto& r) { r.CurrencyCnt = 20; }), 0, 4 + 20 * 8},
        {"currencies 21", Make<CSNotifyCurrencyData>([](auto& r) { r.CurrencyCnt = 21; }), -7, 4},
        {"privileges 64", Make<CSNotifyPrivilegeData>([](auto& r) { r.PrivilegeCnt = 64; }), 0, 4 + 64 * 5},
        {"privileges 65", Make<CSNotifyPrivilegeData>([](auto& r) { r.PrivilegeCnt = 65; }), -7, 4},
        {"ladder 200", Make<CSNotifyLadderPriceConfig>([](auto& r) { r.Cnt = 200; }), 0, 4 + 200 * 16},
        {"ladder 201", Make<CSNotifyLadderPriceConfig>([](auto& r) { r.Cnt = 201; }), -7, 4},
        {"sign 127 bytes", Make<CSSetPersonalSignReq>([](auto& r) { r.Sign = Text(127); }), 0, 4 + 128},
        {"sign 128 bytes", Make<CSSetPersonalSignReq>([](auto& r) { r.Sign = Text(128); }), -3, 0},
        {"ordinary stamina purchase", Make<CSBuyStmaReq>(), 0, 5},
        {"public profile", Make<CSRoleDetailRes>(), 0, 5 + 121 + 4 * 5},
    });
}

TEST(RoleProfileRecords, RedNodeCountIsSigned) {
    ExpectUnpacks({
        {"-1", Make<CSNotifyRedNodeData>(), Bytes({{0xFFFFFFFF, 4}}), -6, 4},
        {"1025", Make<CSNotifyRedNodeData>(), Bytes({{1025, 4}}), -7, 4},
        {"empty list", Make<CSNotifyRedNodeData>(), Bytes({{0, 4}}), 0, 4},
    });
}

}  // namespace
