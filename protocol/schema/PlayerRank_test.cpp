#include "protocol/schema/PlayerRank.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

TEST(PlayerRankRecords, SizesAndCodes) {
    ExpectPacks({
        {"128 ranked players", Make<CSGetPlayerRankRes>([](auto& r) { r.RankCnt = 128; }), 0,
         5 + 4 + 1 + 1 + 128 * 13 + 15},
        {"129 ranked players", Make<CSGetPlayerRankRes>([](auto& r) { r.RankCnt = 129; }), -7, 11},
        {"task drawn flag 2", Make<CSActRankTaskEntry>([](auto& r) { r.HaveDrawn = 2; }), 0, 17},
        {"10 activities of 20 ranges",
         Make<CSNotifyAllActRankBootyCfg>([](auto& r) {
             r.AllCfgCnt = 10;
             for (auto& cfg : r.AllCfgList) cfg.CfgCnt = 20;
         }),
         0, 4 + 10 * (4 + 4 + 20 * 12)},
        {"an activity without ranges", Make<CSNotifyAllActRankBootyCfg>([](auto& r) { r.AllCfgCnt = 1; }), 0, 12},
        {"11 activities", Make<CSNotifyAllActRankBootyCfg>([](auto& r) { r.AllCfgCnt = 11; }), -7, 4},
        {"21 ranges",
         Make<CSNotifyAllActRankBootyCfg>([](auto& r) {
             r.AllCfgCnt = 1;
             r.AllCfgList[0].CfgCnt = 21;
         }),
         -7, 12},
        {"open-rank rule of 511 bytes",
         Make<CSNotifyActOpenRankEntry>([](auto& r) { r.ActivityRule = Text(511); }), 0, 4 + 5 * 5 + 4 + 512},
        {"open-rank rule of 512 bytes",
         Make<CSNotifyActOpenRankEntry>([](auto& r) { r.ActivityRule = Text(512); }), -3, 4 + 5 * 3},
    });
}

TEST(PlayerRankRecords, DrawnFlagIsNoPresenceByte) {
    std::vector<uint8_t> bytes = Bytes({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {2, 1}});
    auto entry = std::make_unique<CSActRankTaskEntry>();
    EXPECT_EQ(Unpack(*entry, bytes).code, 0);
    EXPECT_EQ(entry->HaveDrawn, 2);
}

}  // namespace
