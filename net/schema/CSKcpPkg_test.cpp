/*
 * Packs a package, reads it back and checks the exact bytes, then feeds unpack damaged data and
 * checks its codes. Both tests set Head.Cmd first and call create() after it, since the command
 * decides which body member exists. The write side goes through the Pack helper, so a test works
 * on just the bytes that were written.
 */
#include "net/schema/CSKcpPkg.h"

#include <vector>

#include <gtest/gtest.h>

namespace KcpNet {
namespace {

using ProtoBase::PbError;

// The 256-byte buffer is cut to the writer's used size, so the vector's length is the package
// length. The code of pack goes out through ret, which callers check on their own.
std::vector<uint8_t> Pack(CSKcpPkg& pkg, int32_t& ret) {
    std::vector<uint8_t> bytes(256);
    ProtoBase::PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    ret = pkg.pack(writer, 0, stack);
    bytes.resize(static_cast<size_t>(writer.getUsedSize()));
    return bytes;
}

TEST(CSKcpPkgTest, PacksTheHeadAndTheMemberWithTheLengthPatched) {
    CSKcpPkg pkg;
    pkg.Head.Magic = KcpNetMacros::CS_KCP_PROTOCOL_MAGIC;
    pkg.Head.Cmd = KcpNetMacros::CS_KCP_CMD_CONNECT_ACK;
    pkg.create();
    pkg.Body.ConnectAck()->ConnId = 7;
    pkg.Body.ConnectAck()->KcpMTU = 1400;
    int32_t ret = 0;
    const std::vector<uint8_t> bytes = Pack(pkg, ret);
    ASSERT_EQ(ret, 0);
    ASSERT_EQ(bytes.size(), 6u + 44u);
    EXPECT_EQ(bytes[0], 0x50);
    EXPECT_EQ(bytes[1], 0x06);
    // Byte 5 is the low byte of the patched PkgLen: 6 head bytes + 44 body bytes = 50.
    EXPECT_EQ(bytes[5], 50);

    CSKcpPkg back;
    ProtoBase::PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
    ProtoBase::PbStack stack;
    ASSERT_EQ(back.unpack(reader, 0, stack), 0);
    EXPECT_EQ(reader.getLeftSize(), 0);
    EXPECT_EQ(back.Body.ConnectAck()->ConnId, 7u);
    EXPECT_EQ(back.Body.ConnectAck()->KcpMTU, 1400);

    // The two data commands share one record type and stay two members.
    CSKcpPkg udp;
    udp.Head.Cmd = KcpNetMacros::CS_KCP_CMD_UDP_DATA;
    udp.create();
    EXPECT_NE(udp.Body.UdpDataInfo(), nullptr);
    EXPECT_EQ(udp.Body.DataInfo(), nullptr);
}

TEST(CSKcpPkgTest, ShortOrMalformedDataFailsBeforeAnythingIsRead) {
    CSKcpPkg pkg;
    pkg.Head.Cmd = KcpNetMacros::CS_KCP_CMD_PING_REQ;
    pkg.create();
    int32_t ret = 0;
    std::vector<uint8_t> bytes = Pack(pkg, ret);
    ASSERT_EQ(bytes.size(), 14u);

    // Three ways to fail: 13 of the 14 bytes, 5 bytes where the head needs 6, and a PkgLen of 5
    // (bytes 4 and 5) with 8 bytes present.
    struct Case {
        std::vector<uint8_t> data;
        int32_t code;
    } cases[] = {
        {std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), PbError::PB_ERR_REF_LEN_TOO_BIG},
        {std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5), PbError::PB_ERR_REF_LEN_TOO_BIG},
        {{0x50, 0x06, 0, 7, 0, 5, 0, 0}, PbError::PB_ERR_REF_LEN_TOO_SMALL},
    };
    for (const Case& c : cases) {
        CSKcpPkg back;
        ProtoBase::PbReadBuf reader(c.data.data(), static_cast<int32_t>(c.data.size()));
        ProtoBase::PbStack stack;
        EXPECT_EQ(back.unpack(reader, 0, stack), c.code);
        EXPECT_EQ(reader.getUsedSize(), 0);
    }

    // A command without a member: the head alone.
    CSKcpPkg none;
    none.Head.Cmd = 99;
    EXPECT_EQ(Pack(none, ret).size(), 6u);
    EXPECT_EQ(ret, 0);
}

}  // namespace
}  // namespace KcpNet
