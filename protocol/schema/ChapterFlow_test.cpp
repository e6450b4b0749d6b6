/*
 * Checks the records sent on entering a stage, finishing it and ending a chapter. Besides sizes
 * and count limits it covers an optional part: the relay room is packed and unpacked only when its
 * flag is 1, and a flag of 2 is refused.
 */
#include "protocol/schema/ChapterFlow.h"

#include "protocol/PackCasesTestUtil.h"

namespace {

using namespace net;
using namespace net::testing;

// Adds up to 73, the offset of the player count; a refused count therefore stops at 77.
constexpr size_t kEnterHead = 5 + 16 + 4 + 4 + 4 + 40;  // enter-stage up to the player count
// Adds 27 bytes to the head, which makes 100 for a record without players and without a room.
constexpr size_t kEnter = kEnterHead + 4 + 4 + 1 + 4 + 4 + 1 + 8 + 1;
constexpr size_t kFinHead = 5 + 16 + 16 + 4;  // chapter end up to the player count

TEST(ChapterFlowRecords, SizesAndCodes) {
    // With its flag set the room adds 17 bytes, 117 in all. A flag of 2 fails at 73 + 4 + 4 + 1 =
    // 82, the flag byte included and nothing of the room. An empty chapter end takes 41 + 28 = 69
    // bytes.
    ExpectPacks({
        {"enter stage", Make<CSLevelNotifyEnterStage>(), 0, kEnter},
        {"enter stage, 3 players", Make<CSLevelNotifyEnterStage>([](auto& r) { r.PlayerCnt = 3; }), -7,
         kEnterHead + 4},
        {"enter stage, -1 players", Make<CSLevelNotifyEnterStage>([](auto& r) { r.PlayerCnt = -1; }), -6,
         kEnterHead + 4},
        {"enter stage with room",
         Make<CSLevelNotifyEnterStage>([](auto& r) { r.IsHaveRelayRoomInfo = 1; }), 0, kEnter + 17},
        {"enter stage, room flag 2",
         Make<CSLevelNotifyEnterStage>([](auto& r) { r.IsHaveRelayRoomInfo = 2; }), -7, kEnterHead + 4 + 4 + 1},
        {"chapter end", Make<CSNotifyFinChapter>(), 0, kFinHead + 4 + 1 + 1 + 1 + 4 + 1 + 4 + 4 + 4 + 4},
        {"chapter end, 3 players", Make<CSNotifyFinChapter>([](auto& r) { r.PlayerCount = 3; }), -7, kFinHead + 4},
        {"chapter end, -1 players", Make<CSNotifyFinChapter>([](auto& r) { r.PlayerCount = -1; }), -6,
         kFinHead + 4},
        {"player result with 6 heroes", Make<CSFinChapterData>([](auto& r) { r.HeroCount = 6; }), -7, 4},
        {"stage finish", Make<CSLevelFinStageReq>(), 0, 1 + 1 + 4 + 4 + (86 + 4 + 20 + 4 + 4 + 4) + 4},
        {"kept skills 201", Make<CSNotifyBattleAfterData>([](auto& r) { r.SkillCount = 201; }), -7, 4},
        {"continue status", Make<CSReportBattleContinueStatus>(), 0, 1},
    });
}

TEST(ChapterFlowRecords, StageFinishEndsWithTheStepCount) {
    auto req = std::make_unique<CSLevelFinStageReq>();
    // Four different byte values make a wrong order or a shifted field visible at the end of the
    // record.
    req->LogData.CostTotalStep = 0x01020304;
    std::vector<uint8_t> bytes = Pack(*req).bytes;
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), Bytes({{0x01020304, 4}}));
}

TEST(ChapterFlowRecords, RoomTravelsOnlyBehindItsFlag) {
    auto sent = std::make_unique<CSLevelNotifyEnterStage>();
    // The id is set while the flag stays 0, so it must not reach the bytes and the size remains
    // 100.
    sent->RelayRoomInfo.RoomID = 5;
    std::vector<uint8_t> bytes = Pack(*sent).bytes;
    ASSERT_EQ(bytes.size(), kEnter);

    auto read = std::make_unique<CSLevelNotifyEnterStage>();
    // A value unlike the sent 5 shows that unpacking without the flag leaves the room alone. A
    // record that is reused can thus still hold an older room, and only the flag tells whether it
    // counts.
    read->RelayRoomInfo.RoomID = 9;
    EXPECT_EQ(Unpack(*read, bytes).code, 0);
    EXPECT_EQ(read->RelayRoomInfo.RoomID, 9u);  // untouched

    sent->IsHaveRelayRoomInfo = 1;
    bytes = Pack(*sent).bytes;
    EXPECT_EQ(Unpack(*read, bytes).code, 0);
    EXPECT_EQ(read->RelayRoomInfo.RoomID, 5u);

    // Index 73 + 4 + 4 = 81 is the flag byte, so this changes a valid record into one whose flag
    // is neither 0 nor 1.
    bytes[kEnterHead + 4 + 4] = 2;
    EXPECT_EQ(Unpack(*read, bytes).code, -7);
}

}  // namespace
