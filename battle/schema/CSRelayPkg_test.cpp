/*
 * Checks the relay package against hand-written bytes and through round trips: the head with its
 * patched length, the body chosen by the command, and the refusal of datagrams whose length does
 * not fit. Package sets the command and creates the body, the tests fill in the member, and Pack
 * and Unpack return the codec's code with the bytes or the count consumed. Tests about positions
 * inside a larger buffer use PbWriteBuf and PbReadBuf directly. In the expected codes, -7 stands
 * for a length or count that is too big and -6 for one that is too small.
 */
#include "battle/schema/CSRelayPkg.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/schema/RecordTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// The command is set before create because create builds the member it selects; in the other order
// the body accessor for `cmd` would have nothing to return.
std::unique_ptr<CSRelayPkg> Package(uint8_t cmd) {
    auto pkg = std::make_unique<CSRelayPkg>();
    pkg->Head.Cmd = cmd;
    pkg->create();
    return pkg;
}

TEST(CSRelayPkg, HeartbeatAndLoginVectors) {
    auto beat = Package(netMacros::CS_CMD_RELAY_HEARTBEAT_REQ);
    EXPECT_EQ(beat->Head.Magic, 66);
    beat->Body.RelayHeartBeatReq()->SeqID = 7;
    auto p = Pack(*beat);
    ASSERT_EQ(p.code, 0);
    // Magic 66 is 0x42 and the command 0x0B; the length 0x0008 is the head's 4 bytes plus the 4 of
    // SeqID, high byte first.
    EXPECT_EQ(p.bytes, (std::vector<uint8_t>{0x42, 0x0B, 0x00, 0x08, 0x00, 0x00, 0x00, 0x07}));

    auto login = Package(netMacros::CS_CMD_RELAY_LOGIN_ROOM_REQ);
    login->Body.RelayLoginRoomReq()->RoomInfo.RoomID = 5;
    login->Body.RelayLoginRoomReq()->RoomInfo.RoomSeq = 1;
    login->Body.RelayLoginRoomReq()->RoleID = 123;
    p = Pack(*login);
    ASSERT_EQ(p.code, 0);
    // The length 20 is the 4-byte head, RoomID and RoomSeq with 4 bytes each, and RoleID with 8.
    std::vector<uint8_t> expected = {66, 1, 0, 20};
    Put(expected, 5, 4);
    Put(expected, 1, 4);
    Put(expected, 123, 8);
    EXPECT_EQ(p.bytes, expected);

    auto back = std::make_unique<CSRelayPkg>();
    auto u = Unpack(*back, p.bytes);
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.used, 20);
    ASSERT_NE(back->Body.RelayLoginRoomReq(), nullptr);
    EXPECT_TRUE(*back->Body.RelayLoginRoomReq() == *login->Body.RelayLoginRoomReq());
}

TEST(CSRelayPkg, StaleLengthIsPatchedAfterTheBody) {
    auto beat = Package(netMacros::CS_CMD_RELAY_HEARTBEAT_RES);
    // A wrong length set by the caller must not reach the wire: 999 has to come out as 8.
    beat->Head.PkgLen = 999;
    auto p = Pack(*beat);
    ASSERT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes[2], 0);
    EXPECT_EQ(p.bytes[3], 8);

    // Packed behind other bytes, the length still counts this package only.
    std::vector<uint8_t> room(64);
    ProtoBase::PbWriteBuf buf(room.data(), static_cast<int32_t>(room.size()));
    ProtoBase::PbStack stack;
    // The package now starts at byte 4, so its length field lies at bytes 6 and 7. The buffer ends
    // at 4 + 8 = 12 while the field still says 8.
    buf.writeUInt32(0xDEADBEEF);
    ASSERT_EQ(beat->pack(buf, 0, stack), 0);
    EXPECT_EQ(buf.getUsedSize(), 12);
    EXPECT_EQ(room[6], 0);
    EXPECT_EQ(room[7], 8);
}

TEST(CSRelayPkg, BroadcastHoldsTenFrames) {
    auto pkg = Package(netMacros::CS_CMD_RELAY_BROADCAST_FRAME_DATA);
    CSRelayBroadcastFrameData& cast = *pkg->Body.RelayBroadcastFrameData();
    cast.RoomInfo.RoomID = 5;
    cast.SvrFrameId = 300;
    cast.FrameCount = 10;
    for (auto& frame : cast.FrameList) frame.FrameID = 1;
    auto p = Pack(*pkg);
    ASSERT_EQ(p.code, 0);
    // Head 4, RoomInfo 8, SvrFrameId 4 and FrameCount 1, then ten frames without players at 5
    // bytes each: 67 in all.
    EXPECT_EQ(p.bytes.size(), 4u + 8 + 4 + 1 + 10 * 5);

    auto back = std::make_unique<CSRelayPkg>();
    EXPECT_EQ(Unpack(*back, p.bytes).code, 0);
    EXPECT_TRUE(*back->Body.RelayBroadcastFrameData() == cast);

    // One frame too many is refused only after the count byte is written, so the 17 bytes ahead of
    // the frames remain in the buffer.
    cast.FrameCount = 11;
    p = Pack(*pkg);
    EXPECT_EQ(p.code, -7);
    EXPECT_EQ(p.bytes.size(), 4u + 8 + 4 + 1);
}

TEST(CSRelayPkg, SyncRequestCarriesAtMostEightCommands) {
    auto pkg = Package(netMacros::CS_CMD_RELAY_SYNC_FRAME_DATA_REQ);
    CSRelaySyncFrameDataReq& req = *pkg->Body.RelaySyncFrameDataReq();
    req.FrameData.FrameCmdCount = 8;
    // Type 13 selects no payload, so these commands pack without a create after the type is set.
    for (auto& cmd : req.FrameData.FrameCmdData) cmd.Type = 13;
    EXPECT_EQ(Pack(*pkg).code, 0);
    req.FrameData.FrameCmdCount = 9;
    EXPECT_EQ(Pack(*pkg).code, -7);
}

TEST(CSRelayPkg, BroadcastCreateReachesEveryCommand) {
    auto pkg = Package(netMacros::CS_CMD_RELAY_BROADCAST_FRAME_DATA);
    CSRelayBroadcastFrameData& cast = *pkg->Body.RelayBroadcastFrameData();
    // The last slot on each level is used, so create has to walk the frames, players and commands
    // to their ends. The test sets no counts, so create cannot depend on them to reach it.
    BattleFrameCmd& last = cast.FrameList[9].PlayerFrameData[1].FrameCmdData[7];
    last.Type = 8;
    // Setting the type alone builds nothing; the payload appears only with create.
    EXPECT_EQ(last.Data.SelectHero, nullptr);
    // create on an existing member runs again and builds the payloads the types select.
    pkg->create();
    EXPECT_NE(last.Data.SelectHero, nullptr);
}

TEST(CSRelayPkg, ShortOrInconsistentDatagramsFailUntouched) {
    auto beat = Package(netMacros::CS_CMD_RELAY_HEARTBEAT_REQ);
    beat->Body.RelayHeartBeatReq()->SeqID = 7;
    const std::vector<uint8_t> good = Pack(*beat).bytes;

    struct Case {
        std::vector<uint8_t> bytes;
        int32_t code;
    };
    const Case cases[] = {
        {std::vector<uint8_t>(good.begin(), good.end() - 1), -7},  // shorter than PkgLen
        {{0x42, 0x0B, 0x00}, -7},                                // not even a head
        {{0x42, 0x0B, 0x00, 0x03, 0, 0, 0, 9}, -6},              // PkgLen below the head
        {{}, -7},
    };
    // The first case has 7 bytes where PkgLen says 8, the second has 3 where a head needs 4, and
    // the third has 8 bytes but states a length of 3.
    for (const Case& c : cases) {
        auto pkg = Package(netMacros::CS_CMD_RELAY_HEARTBEAT_REQ);
        // A known value set beforehand shows that a refused datagram leaves the package's old
        // content in place.
        pkg->Body.RelayHeartBeatReq()->SeqID = 55;
        ProtoBase::PbReadBuf buf(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
        ProtoBase::PbStack stack;
        EXPECT_EQ(pkg->unpack(buf, 0, stack), c.code) << c.bytes.size();
        EXPECT_EQ(buf.getUsedSize(), 0);
        EXPECT_EQ(pkg->Head.Cmd, netMacros::CS_CMD_RELAY_HEARTBEAT_REQ);
        EXPECT_EQ(pkg->Body.RelayHeartBeatReq()->SeqID, 55u);
    }
}

TEST(CSRelayPkg, BodyIsReadNoFurtherThanItsLength) {
    // PkgLen 6 leaves two of the four sequence bytes: the missing tail reads as zeros and the
    // following package is not touched.
    const std::vector<uint8_t> bytes = {0x42, 0x0B, 0x00, 0x06, 0x12, 0x34, 0x42, 0x0B, 0x00, 0x08, 0, 0, 0, 9};
    ProtoBase::PbReadBuf buf(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    auto first = std::make_unique<CSRelayPkg>();
    ASSERT_EQ(first->unpack(buf, 0, stack), 0);
    EXPECT_EQ(buf.getUsedSize(), 6);
    // The two bytes that are there, 0x12 and 0x34, do not show up in the value: a number cut short
    // reads as zero as a whole.
    EXPECT_EQ(first->Body.RelayHeartBeatReq()->SeqID, 0u);

    auto second = std::make_unique<CSRelayPkg>();
    // This package ends exactly where the data ends (6 + 8 = 14), so it goes through the branch of
    // unpack that reads the last byte to move the cursor there.
    ASSERT_EQ(second->unpack(buf, 0, stack), 0);
    EXPECT_EQ(buf.getUsedSize(), 14);
    EXPECT_EQ(buf.getLeftSize(), 0);
    EXPECT_EQ(second->Body.RelayHeartBeatReq()->SeqID, 9u);
}

TEST(CSRelayPkg, UnassignedCommands) {
    for (uint8_t cmd : {uint8_t{5}, uint8_t{0}, uint8_t{13}}) {
        EXPECT_FALSE(CSRelayPkgBody::HasMember(cmd));
        auto pkg = Package(cmd);
        EXPECT_EQ(pkg->Body.Member(cmd), nullptr);
        // The body packs and unpacks nothing; the package is its head alone, with its own length.
        std::vector<uint8_t> room(16);
        ProtoBase::PbWriteBuf wbuf(room.data(), 16);
        ProtoBase::PbStack stack;
        EXPECT_EQ(pkg->Body.pack(cmd, wbuf, 0, stack), 0);
        EXPECT_EQ(wbuf.getUsedSize(), 0);
        pkg->Head.PkgLen = 99;
        // The direct body call above wrote nothing, so the same buffer is still empty and the head
        // starts at byte 0.
        EXPECT_EQ(pkg->pack(wbuf, 0, stack), 0);
        EXPECT_EQ(std::vector<uint8_t>(room.begin(), room.begin() + wbuf.getUsedSize()),
                  (std::vector<uint8_t>{0x42, cmd, 0x00, 0x04}));

        // Received, it reads the head, skips its length and leaves the body empty.
        const std::vector<uint8_t> bytes = {0x42, cmd, 0x00, 0x06, 0xAA, 0xBB};
        auto back = std::make_unique<CSRelayPkg>();
        auto u = Unpack(*back, bytes);
        EXPECT_EQ(u.code, 0);
        // The 4 bytes of the head and the two unread body bytes: the cursor follows PkgLen, so the
        // next package can be read even after an unknown command.
        EXPECT_EQ(u.used, 6);
        EXPECT_EQ(back->Head.Cmd, cmd);
        EXPECT_EQ(back->Body.Member(cmd), nullptr);
    }
}

TEST(CSRelayRoomAllPlayerInfo, NoPlayersIsOneZeroByte) {
    auto info = std::make_unique<CSRelayRoomAllPlayerInfo>();
    auto p = Pack(*info);
    EXPECT_EQ(p.code, 0);
    EXPECT_EQ(p.bytes, std::vector<uint8_t>{0});
    // No entry is filled in for this count; 3 is refused because it is above the record's limit.
    info->PlayerCount = 3;
    EXPECT_EQ(Pack(*info).code, -7);
}

TEST(CSRelayPkg, CopyToCopiesTheSelectedBody) {
    auto src = Package(netMacros::CS_CMD_RELAY_READY_BATTLE_RES);
    CSRelayReadyBattleRes& res = *src->Body.ReadyBattleRes();
    res.Status = static_cast<int32_t>(CSRelayRoomStatus::CS_ROOM_STATUS_BATTLE);
    res.ServerFrameId = 150;
    res.AllPlayerInfo.PlayerCount = 2;
    // The second entry is used because it lies within PlayerCount 2 and shows that the copy goes
    // past the first player.
    res.AllPlayerInfo.PlayerInfo[1].RoleID = 77;

    std::unique_ptr<CSRelayPkg> dst;
    // The target starts as a null pointer: CopyTo makes the package, and copying the body builds
    // the member without a create on the target.
    src->CopyTo(dst);
    ASSERT_NE(dst, nullptr);
    EXPECT_EQ(dst->Head.Cmd, netMacros::CS_CMD_RELAY_READY_BATTLE_RES);
    ASSERT_NE(dst->Body.ReadyBattleRes(), nullptr);
    EXPECT_TRUE(*dst->Body.ReadyBattleRes() == res);
    EXPECT_EQ(Pack(*dst).bytes, Pack(*src).bytes);
}

}  // namespace
}  // namespace BattleCore
