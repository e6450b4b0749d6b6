#include "protocol/schema/Tunnel.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(TunnelRecords, SizesAndCodes) {
    ExpectPacks({
        {"head, direct route",
         Make<SSTunnelPkgHead>([](auto& r) {
             r.RouteMethodID = 1;
             r.create();
         }),
         0, 38},
        {"head, no route", Make<SSTunnelPkgHead>(), 0, 37},
        {"head, unknown route", Make<SSTunnelPkgHead>([](auto& r) { r.RouteMethodID = 8; }), 0, 37},
        {"head, direct route never created", Make<SSTunnelPkgHead>([](auto& r) { r.RouteMethodID = 1; }), -22, 37},
        {"body, message command", Make<SSTunnelPkgBody>([](auto& r) { r.Cmd = 6; }), 0, 1},
        {"body, report of 12 servers",
         Make<SSTunnelPkgBody>([](auto& r) {
             r.Cmd = 5;
             r.create();
             r.DetailData.TranslateReportData->SvrCnt = 12;
         }),
         0, 1 + 4 + 48},
        {"body, report of 13 servers",
         Make<SSTunnelPkgBody>([](auto& r) {
             r.Cmd = 5;
             r.create();
             r.DetailData.TranslateReportData->SvrCnt = 13;
         }),
         -7, 5},
    });
}

TEST(TunnelRecords, HeadWithoutRouteReadsBackWithoutMember) {
    auto head = std::make_unique<SSTunnelPkgHead>();
    head->RouteMethodID = 8;
    std::vector<uint8_t> bytes = Pack(*head).bytes;
    auto read = std::make_unique<SSTunnelPkgHead>();
    Unpacked u = Unpack(*read, bytes);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 37);
    EXPECT_EQ(read->TunnelRouteMethodDetail.RouteDirect, nullptr);

    bytes[36] = 2;  // RouteMethodID, then a group route
    bytes.resize(bytes.size() + 14);
    EXPECT_EQ(Unpack(*read, bytes).code, 0);
    EXPECT_NE(read->TunnelRouteMethodDetail.RouteByGroupID, nullptr);
}

TEST(TunnelRecords, KeyMemberIsAPlainNumber) {
    auto key = std::make_unique<UinKey>();
    std::vector<uint8_t> out(16);
    ProtoBase::PbWriteBuf buf(out.data(), 16);
    ProtoBase::PbStack stack;
    key->Key = 0x0102030405060708ULL;
    EXPECT_EQ(key->pack(2, buf, 0, stack), 0);
    EXPECT_EQ(buf.getUsedSize(), 8);
    EXPECT_EQ(key->pack(1, buf, 0, stack), -22);  // the account key was never created
    EXPECT_EQ(key->pack(4, buf, 0, stack), 0);
    EXPECT_EQ(buf.getUsedSize(), 8);
}

}  // namespace
