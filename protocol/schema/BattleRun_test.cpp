/*
 * Checks sizes, codes and limits of the records that describe a running battle, including the
 * recorded input bytes. Rows either pack fully or stop at the count or text that exceeds its
 * limit, and the expected size marks that point.
 */
#include "protocol/schema/BattleRun.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

// Adds up to 57. The partial sums matter too: the hero count ends at byte 25 and the star mission
// count at byte 45, which is where the rows with 6 heroes and 11 star missions stop.
constexpr size_t kPlayerRun = 8 + 4 + 1 + 4 + 4 + 4 + 4 + 8 + 4 + 4 + 4 + 4 + 4;  // with empty lists

TEST(BattleRunRecords, SizesAndCodes) {
    // Five heroes at 24 bytes give 57 + 120 = 177. A host text of 63 bytes takes 68 in the output;
    // one of 64 is refused with -3 after the 8 bytes before it, so nothing of the text counts as
    // written.
    ExpectPacks({
        {"check without players", Make<CSBattleRunCheckData>(), 0, 20},
        {"check with 3 players", Make<CSBattleRunCheckData>([](auto& r) { r.PlayerCount = 3; }), -7, 20},
        {"player run data", Make<CSBattlePlayerRunData>(), 0, kPlayerRun},
        {"5 heroes", Make<CSBattlePlayerRunData>([](auto& r) { r.HeroCount = 5; }), 0, kPlayerRun + 5 * 24},
        {"6 heroes", Make<CSBattlePlayerRunData>([](auto& r) { r.HeroCount = 6; }), -7, 25},
        {"11 star missions", Make<CSBattlePlayerRunData>([](auto& r) { r.StarMissionCnt = 11; }), -7, 45},
        {"input record empty", Make<CSBattlePackData>(), 0, 4},
        {"input record full", Make<CSBattlePackData>([](auto& r) { r.DataSize = 204800; }), 0, 4 + 204800},
        {"input record too long", Make<CSBattlePackData>([](auto& r) { r.DataSize = 204801; }), -7, 4},
        {"relay host of 63 bytes", Make<CSRoomInfo>([](auto& r) { r.RelaySvrHost = Text(63); }), 0, 8 + 68 + 4},
        {"relay host of 64 bytes", Make<CSRoomInfo>([](auto& r) { r.RelaySvrHost = Text(64); }), -3, 8},
        {"21 items for the server", Make<CSActorRunDataForSvr>([](auto& r) { r.BattleItemCnt = 21; }), -7, 8},
        {"test battle", Make<CSGmTestBattleReq>(), 0, 4 + 86 + 4 + 20 + 4},
        {"step", Make<CSBattleStepReq>(), 0, 12},
    });
}

TEST(BattleRunRecords, InputBytesTravelUpToTheirSize) {
    auto data = std::make_unique<CSBattlePackData>();
    data->DataSize = 3;
    data->Data[0] = 0xA1;
    data->Data[1] = 0xB2;
    data->Data[2] = 0xC3;
    // Lies beyond DataSize, so it must show up neither in the packed bytes nor in the copy.
    data->Data[3] = 0xD4;
    EXPECT_EQ(Pack(*data).bytes, Bytes({{3, 4}, {0xA1, 1}, {0xB2, 1}, {0xC3, 1}}));

    auto copy = std::make_unique<CSBattlePackData>();
    data->CopyTo(*copy);
    EXPECT_EQ(copy->Data[2], 0xC3);
    EXPECT_EQ(copy->Data[3], 0);
}

}  // namespace
