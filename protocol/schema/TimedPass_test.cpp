#include "protocol/schema/TimedPass.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(TimedPassRecords, SizesAndCodes) {
    ExpectPacks({
        {"pass type without levels", Make<CSSpecTypeConfigEntry>(), 0, 4 + 1 + 4 + 5 + 2 * 5 + 4},
        {"65 levels", Make<CSSpecTypeConfigEntry>([](auto& r) { r.SpecCfgCnt = 65; }), -7, 28},
        {"level", Make<CSSpecConfigEntry>(), 0, 5 * 4 + 2 * 12 + 1},
        {"progress without awards", Make<CSSpecDataEntry>(), 0, 29},
        {"65 awards", Make<CSSpecDataEntry>([](auto& r) { r.SpecAwardCnt = 65; }), -7, 25},
        {"award entry", Make<CSSpecAwardEntry>(), 0, 9},
        {"award request", Make<CSSpecAwardReq>(), 0, 10},
        {"17 pass types", Make<CSNotifySpecCfg>([](auto& r) { r.SpecTypeCnt = 17; }), -7, 4},
        {"33 progress entries", Make<CSNotifySpecData>([](auto& r) { r.SpecDataCnt = 33; }), -7, 4},
    });
}

TEST(TimedPassRecords, ScoreTotalFollowsTheAwards) {
    auto entry = std::make_unique<CSSpecDataEntry>();
    entry->SpecLvMaxTotalScore = 0x0A0B0C0D;
    std::vector<uint8_t> bytes = Pack(*entry).bytes;
    ASSERT_EQ(bytes.size(), 29u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), Bytes({{0x0A0B0C0D, 4}}));
}

TEST(TimedPassRecords, BothPrivilegesTravelAndCopy) {
    auto entry = std::make_unique<CSSpecTypeConfigEntry>();
    entry->SpecPrivilegeList[0].PrivilegeType = 1;
    entry->SpecPrivilegeList[1].PrivilegeType = 2;
    entry->SpecPrivilegeList[1].Val = 1.0f;
    std::vector<uint8_t> bytes = Pack(*entry).bytes;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 14, bytes.begin() + 24),
              Bytes({{1, 1}, {0, 4}, {2, 1}, {0x3F800000, 4}}));
    auto copy = std::make_unique<CSSpecTypeConfigEntry>();
    entry->CopyTo(*copy);
    EXPECT_TRUE(*copy == *entry);
}

}  // namespace
