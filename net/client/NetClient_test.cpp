#include "net/client/NetClient.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codec/PbBytes.h"
#include "net/NetTestUtil.h"
#include "net/crypto/FastXXTEA.h"
#include "testing/gameserver/PacketFraming.h"

namespace WukGame {
namespace {

using NetTest::FakeClientSocket;
using ProtoBase::detail::StoreBig;

// The network client's upward events, with the package bytes of every packet handed up.
class RecordingEvents final : public IGameClientEventHandle {
public:
    std::vector<std::string> events;
    std::vector<std::vector<uint8_t>> packages;
    // Runs inside OnRecvData, which lets a test throw or close the client in the middle of the
    // pump.
    std::function<void()> onRecv;

    void OnConnectFail(int32_t errCode, const std::string&) override { events.push_back("fail:" + std::to_string(errCode)); }
    void OnConnected() override { events.push_back("connected"); }
    void OnClosed(int32_t errCode, const std::string&) override { events.push_back("closed:" + std::to_string(errCode)); }
    bool OnRecvData(ProtoBase::PbReadBuf& reader) override {
        // Copies from the read position to the reader's end, so the record keeps the cipher fill
        // after the package as well. The copy is taken before onRecv runs, so a package whose
        // handler throws is still counted.
        const uint8_t* at = reader.getBeginPtr() + reader.getUsedSize();
        packages.emplace_back(at, at + reader.getLeftSize());
        if (onRecv) onRecv();
        return true;
    }
};

// A package of `size` bytes whose own length field says so: the first 10 bytes as a mini head.
std::vector<uint8_t> RawPackage(size_t size, uint32_t claimedLen = 0) {
    // The body byte is not zero, so package bytes can be told from zero fill. The size must be at
    // least 8, because the three fields below are written into bytes 0 to 7 whatever the size is.
    std::vector<uint8_t> pkg(size, 0xAB);
    StoreBig<uint16_t>(pkg.data(), 12868);
    StoreBig<uint16_t>(pkg.data() + 2, 2009);
    // A claimed length of 0 stands for the real size, so a package that claims zero bytes can't be
    // built through this argument.
    StoreBig<uint32_t>(pkg.data() + 4, claimedLen != 0 ? claimedLen : static_cast<uint32_t>(size));
    return pkg;
}

class NetClientTest : public NetTest::NetFixture {
public:
    void Make(int32_t recvSize = 4096, int32_t sendSize = 4096, std::string key = "session-key") {
        NetClientConfig config;
        config.m_recvBuffSize = recvSize;
        config.m_sendBuffSize = sendSize;
        config.encKey = key;
        m_key = key;
        auto socket = std::make_unique<FakeClientSocket>();
        // The client takes ownership of the socket in the next line; this pointer is good only
        // while that client lives, and another Make replaces both.
        m_socket = socket.get();
        m_client = std::make_unique<NetClient>(&m_events, std::move(socket), config);
    }
    // A failed ASSERT here leaves only this helper, not the calling test. The event list is
    // emptied at the end, so tests see just what happens after the connect.
    void MakeConnected(int32_t recvSize = 4096) {
        Make(recvSize);
        ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000));
        m_socket->Raise(ClientSocketEventType::EventConnected);
        ASSERT_EQ(m_client->ClientState(), GameClientConnState::StatusConnected);
        m_events.events.clear();
    }
    std::vector<uint8_t> Frame(const std::vector<uint8_t>& pkg) { return StandIn::FrameFull(pkg, 0, m_key); }
    std::vector<uint32_t> KeyWords() const {
        return FastXXTEA::ToUInt32Array(std::span(reinterpret_cast<const uint8_t*>(m_key.data()), m_key.size()), false);
    }
    // A full packet changed in its plain bytes (whole packet offsets) and enciphered again.
    std::vector<uint8_t> Reframed(std::vector<uint8_t> packet, const std::function<void(std::vector<uint8_t>&)>& change) {
        // The first 6 bytes, magic and length, are not enciphered. The length is taken before the
        // change runs, so the change must keep the packet's size. The CRC is not worked out again:
        // altering a package byte leaves a packet that deciphers well but fails its check.
        const int32_t len = static_cast<int32_t>(packet.size()) - 6;
        FastXXTEA::DexxV2(std::span(packet), 6, len, KeyWords());
        change(packet);
        FastXXTEA::DoxxV2(std::span(packet), 6, len, KeyWords());
        return packet;
    }
    bool Send(const std::vector<uint8_t>& pkg, bool mini) {
        // The write buffer needs bytes it may modify, so it gets a copy and the caller's package
        // stays as it was for later comparison.
        std::vector<uint8_t> bytes = pkg;
        ProtoBase::PbWriteBuf buff(bytes.data(), static_cast<int32_t>(bytes.size()));
        buff.reserve(static_cast<int32_t>(bytes.size()));
        return m_client->SendMsg(buff, mini);
    }

    // Declared before m_client, so it is destroyed after the client that holds its address.
    RecordingEvents m_events;
    FakeClientSocket* m_socket = nullptr;
    std::unique_ptr<NetClient> m_client;
    std::string m_key;
};

// The CRC (4 bytes) and sequence number (2) are enciphered with the package, and the sum is
// rounded up to 16 for full packets or 4 for mini ones, then the 6-byte head is added. Full: 26 +
// 6 = 32, giving 38, while 27 + 6 = 33 becomes 48, giving 54. Mini: 10 + 6 = 16, giving 22, while
// 11 + 6 = 17 becomes 20, giving 26.
TEST_F(NetClientTest, PacketsArePaddedToTheirCipherBlockAndCarryThePackageAndItsCrc) {
    struct Case {
        size_t pkgSize;
        bool mini;
        size_t packetLen;
    } cases[] = {{26, false, 38}, {27, false, 54}, {10, true, 22}, {11, true, 26}};
    MakeConnected();
    const uint32_t simpleKey = 0xA1B2C3D4u;
    m_client->SetSimpleEncKey(simpleKey);
    uint16_t seq = 0;
    for (const Case& c : cases) {
        const std::vector<uint8_t> pkg = RawPackage(c.pkgSize);
        ASSERT_TRUE(Send(pkg, c.mini));
        const std::vector<uint8_t>& packet = m_socket->sent.back();
        EXPECT_EQ(packet.size(), c.packetLen) << c.pkgSize;
        std::optional<StandIn::Unframed> read = StandIn::Unframe(packet, m_key, simpleKey);
        ASSERT_TRUE(read) << c.pkgSize;
        EXPECT_EQ(read->mini, c.mini);
        EXPECT_EQ(read->package, pkg);
        EXPECT_TRUE(read->crcOk);
        EXPECT_EQ(read->seq, seq++);  // full and mini packets share one counter
    }
    // The head stays in the clear: magic and the whole length.
    EXPECT_EQ(m_socket->sent[0][0], 0x32);
    // 0x3245 is 12869, the magic of a full packet; the third packet sent is the first mini one and
    // has 0x3246, 12870.
    EXPECT_EQ(m_socket->sent[0][1], 0x45);
    EXPECT_EQ(m_socket->sent[2][1], 0x46);
}

TEST_F(NetClientTest, FillBytesAreZero) {
    MakeConnected();
    // Leave other bytes in the buffer first.
    ASSERT_TRUE(Send(RawPackage(200), false));
    ASSERT_TRUE(Send(RawPackage(27), false));
    std::vector<uint8_t> packet = m_socket->sent.back();
    FastXXTEA::DexxV2(std::span(packet), 6, static_cast<int32_t>(packet.size()) - 6, KeyWords());
    // The package starts at offset 12, after head, CRC and sequence number, so in this 54-byte
    // packet the fill is bytes 39 to 53. The larger packet sent before had package bytes there,
    // which would show up if the fill were not written.
    for (size_t i = 12 + 27; i < packet.size(); ++i) EXPECT_EQ(packet[i], 0) << i;
}

TEST_F(NetClientTest, SequenceStartsAtZeroOnEveryConnectAndWrapsAfter65536Packets) {
    MakeConnected();
    const std::vector<uint8_t> pkg = RawPackage(10);
    // One send more than a 16-bit counter has values: the packet at index 65535 carries the
    // highest number and the next one starts again at 0.
    for (int i = 0; i < 65537; ++i) ASSERT_TRUE(Send(pkg, true));
    EXPECT_EQ(StandIn::Unframe(m_socket->sent[0], m_key, 0)->seq, 0);
    EXPECT_EQ(StandIn::Unframe(m_socket->sent[65535], m_key, 0)->seq, 65535);
    EXPECT_EQ(StandIn::Unframe(m_socket->sent[65536], m_key, 0)->seq, 0);

    m_client->Connect("127.0.0.1", 9000);
    ASSERT_TRUE(Send(pkg, false));
    EXPECT_EQ(StandIn::Unframe(m_socket->sent.back(), m_key, 0)->seq, 0);
}

TEST_F(NetClientTest, APackageThatDoesNotFitTheBufferWithItsFillIsRefused) {
    // The check has to count the fill: 46 + 6 = 52 rounds up to 64, and with the head that makes
    // 70 bytes for a buffer of 64.
    Make(4096, 64);
    // 46 + 12 fits the buffer, but its 48 enciphered bytes and the 6-byte head do not.
    EXPECT_FALSE(Send(RawPackage(46), false));
    EXPECT_TRUE(LogHas("send pkg too large"));
    // 42 + 6 = 48 is already a whole number of blocks, so the packet takes 54 bytes and fits.
    EXPECT_TRUE(Send(RawPackage(42), false));
    EXPECT_EQ(m_socket->sent.back().size(), 54u);
}

TEST_F(NetClientTest, KeysComeFromTheConfigUntilSetAndPersistAcrossConnects) {
    Make(4096, 4096, "");
    EXPECT_EQ(m_client->GetEncodeKey(), (std::array<uint32_t, 4>{0, 0, 0, 0}));
    m_client->SetEncryptKey("abcdefghijklmnopqrst");
    // Only the first 16 characters count, four to a word with the first in the lowest byte: "abcd"
    // is 61 62 63 64 and becomes 0x64636261. The last four, "qrst", have no effect.
    EXPECT_EQ(m_client->GetEncodeKey(), (std::array<uint32_t, 4>{0x64636261u, 0x68676665u, 0x6C6B6A69u, 0x706F6E6Du}));
    m_client->Connect("127.0.0.1", 1);
    EXPECT_EQ(m_client->GetEncodeKey()[0], 0x64636261u);

    m_client->SetSimpleEncKey(0x01020304u);
    std::vector<uint8_t> bytes(8, 0);
    m_client->EncSimpleBuff(bytes.data(), 0, 8);
    // XOR over zero bytes shows the key stream itself: the simple key is applied highest byte
    // first, the opposite order to the words of the full key.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(NetClient::AlignEncLen(17), 32);
    EXPECT_EQ(NetClient::AlignEncLen(32), 32);
}

TEST_F(NetClientTest, TwoPacketsInOneReadAreBothHandledAndASplitPacketWaitsForItsLastByte) {
    MakeConnected();
    std::vector<uint8_t> both = Frame(RawPackage(26));
    const std::vector<uint8_t> second = Frame(RawPackage(40));
    both.insert(both.end(), second.begin(), second.end());
    m_socket->Deliver(both);
    m_client->Update();
    ASSERT_EQ(m_events.packages.size(), 2u);
    EXPECT_EQ(m_events.packages[0].size(), 38u - 12u);  // the reader ends with the packet, fill included
    // 40 + 6 = 46 rounds up to 48, so the reader holds 42 bytes, the last 2 of them fill. A
    // handler must go by the package's own length, not by what is left in the reader.
    EXPECT_EQ(m_events.packages[1].size(), 54u - 12u);

    const std::vector<uint8_t> split = Frame(RawPackage(50));
    // The whole packet is 70 bytes (50 + 6 = 56, rounded to 64, plus 6). It arrives as 20, 49 and
    // 1, so the head with the length is known from the first piece while the packet stays
    // incomplete until the third.
    m_socket->Deliver(std::vector<uint8_t>(split.begin(), split.begin() + 20));
    m_client->Update();
    EXPECT_EQ(m_events.packages.size(), 2u);
    m_socket->Deliver(std::vector<uint8_t>(split.begin() + 20, split.end() - 1));
    m_client->Update();
    EXPECT_EQ(m_events.packages.size(), 2u);
    m_socket->Deliver(std::vector<uint8_t>(split.end() - 1, split.end()));
    m_client->Update();
    ASSERT_EQ(m_events.packages.size(), 3u);
    EXPECT_EQ(std::vector<uint8_t>(m_events.packages[2].begin(), m_events.packages[2].begin() + 50), RawPackage(50));
}

TEST_F(NetClientTest, AtMostOneHundredPacketsAreHandledPerFrame) {
    MakeConnected(65536);
    std::vector<uint8_t> stream;
    for (int i = 0; i < 101; ++i) {
        const std::vector<uint8_t> p = Frame(RawPackage(20));
        stream.insert(stream.end(), p.begin(), p.end());
    }
    // The 101 packets of 38 bytes are 3838 bytes and fit the receive buffer together, so it is the
    // limit per Update that holds the last one back. It must stay buffered and come out next time
    // without new data arriving.
    m_socket->Deliver(stream);
    m_client->Update();
    EXPECT_EQ(m_events.packages.size(), 100u);
    m_client->Update();
    EXPECT_EQ(m_events.packages.size(), 101u);
}

TEST_F(NetClientTest, ProtocolErrorsShutTheConnectionDownAndReportItClosedOnce) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>(NetClientTest&)> packet;
        const char* line;
    };
    const Case cases[] = {
        {"xor body of 7 bytes",
         [](NetClientTest&) {
             // 13 is the smallest length accepted, so this packet passes the length check and
             // fails on its body: 13 - 6 = 7 is not a multiple of 4.
             std::vector<uint8_t> p(13, 0);
             StoreBig<uint16_t>(p.data(), 12870);
             StoreBig<uint32_t>(p.data() + 2, 13);
             return p;
         },
         "invalid pkg enc body len: 7"},
        {"length of the whole receive buffer",
         [](NetClientTest&) {
             std::vector<uint8_t> p(16, 0);
             StoreBig<uint16_t>(p.data(), 12869);
             // Equal to the receive buffer size that MakeConnected sets by default, so a packet's
             // length has to stay below the buffer size. Changing that default means changing this
             // case.
             StoreBig<uint32_t>(p.data() + 2, 4096);
             return p;
         },
         "invalid pkg buff len: 4096"},
        {"length below a head and one byte",
         [](NetClientTest&) {
             std::vector<uint8_t> p(16, 0);
             StoreBig<uint16_t>(p.data(), 12869);
             StoreBig<uint32_t>(p.data() + 2, 12);
             return p;
         },
         "invalid pkg buff len: 12"},
        {"wrong magic",
         [](NetClientTest& t) {
             std::vector<uint8_t> p = t.Frame(RawPackage(20));
             p[1] = 0x47;
             return p;
         },
         "invalid pkg magic: 12871"},
        {"bad crc",
         [](NetClientTest& t) {
             // Byte 20 is byte 8 of the package, just past its length field at 16 to 19. The
             // claimed length stays right, so the packet gets as far as the CRC comparison.
             return t.Reframed(t.Frame(RawPackage(20)), [](std::vector<uint8_t>& plain) { plain[20] ^= 1; });
         },
         "Complex Pkg Crc not match"},
        {"bad crc, mini",
         [](NetClientTest&) {
             std::vector<uint8_t> p = StandIn::FrameMini(RawPackage(20), 0, 0);
             p[25] ^= 1;  // the zero key leaves the bytes as they are
             return p;
         },
         "Simple Pkg Crc not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeConnected();
        ClearLogs();
        std::vector<uint8_t> bad = c.packet(*this);
        // A good packet follows each bad one in the same read, to prove that nothing after a
        // protocol error is handed up.
        const std::vector<uint8_t> good = Frame(RawPackage(20));
        bad.insert(bad.end(), good.begin(), good.end());
        ASSERT_GE(bad.size(), 13u);
        m_socket->Deliver(bad);
        m_client->Update();
        EXPECT_TRUE(m_events.packages.empty());
        EXPECT_EQ(m_socket->shutdownCount, 1);
        EXPECT_EQ(m_events.events, (std::vector<std::string>{"closed:3"}));
        EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusClosed);
        EXPECT_TRUE(LogHas(c.line)) << c.line;
        // The shut-down transport reports its own disconnection next frame; it is not reported again.
        m_client->Update();
        EXPECT_EQ(m_events.events, (std::vector<std::string>{"closed:3"}));
        EXPECT_EQ(m_client->LastDisconnReason(), GameClientDisconnReason::ReasonInvalidPkg);
        // Assigned in place rather than replaced, because the client still points at this object.
        m_events = RecordingEvents();
    }
}

TEST_F(NetClientTest, APackageClaimingMoreThanItsPacketIsDroppedAndTheStreamGoesOn) {
    MakeConnected();
    // A zero CRC is what a check over nothing would give; the package still never reaches a handler.
    std::vector<uint8_t> liar = Reframed(Frame(RawPackage(20)), [](std::vector<uint8_t>& plain) {
        // Offset 16 is the package's length field (12 + 4) and offset 6 is the CRC. The claim of
        // 1000 exceeds the 26 bytes that the 38-byte packet has for its package.
        StoreBig<uint32_t>(plain.data() + 16, 1000);
        StoreBig<uint32_t>(plain.data() + 6, 0);
    });
    // An 18-byte mini packet has a valid body of 12 bytes but leaves 18 - 12 = 6 for the package,
    // too few to reach the end of the length field at byte 8. Such content errors cost one packet,
    // unlike the framing errors that end the connection.
    std::vector<uint8_t> tooShort(18, 0);
    StoreBig<uint16_t>(tooShort.data(), 12870);
    StoreBig<uint32_t>(tooShort.data() + 2, 18);
    const std::vector<uint8_t> good = Frame(RawPackage(24));
    liar.insert(liar.end(), tooShort.begin(), tooShort.end());
    liar.insert(liar.end(), good.begin(), good.end());
    m_socket->Deliver(liar);
    m_client->Update();
    ASSERT_EQ(m_events.packages.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(m_events.packages[0].begin(), m_events.packages[0].begin() + 24), RawPackage(24));
    EXPECT_TRUE(LogHas("bad proto content, CmdID[2009]"));
    EXPECT_TRUE(LogHas("bad proto content, invalid Pkglen[18]"));
    EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusConnected);
    EXPECT_EQ(m_socket->shutdownCount, 0);
}

TEST_F(NetClientTest, AHandlerThatThrowsLosesOnlyItsPacket) {
    MakeConnected();
    int calls = 0;
    m_events.onRecv = [&] {
        if (++calls == 1) throw std::runtime_error("handler failed");
    };
    std::vector<uint8_t> two = Frame(RawPackage(20));
    const std::vector<uint8_t> second = Frame(RawPackage(21));
    two.insert(two.end(), second.begin(), second.end());
    m_socket->Deliver(two);
    // The exception passes out of Update to its caller. The packet has to be taken out of the
    // buffer before the handler runs, or the next Update would hand up the same one again.
    EXPECT_THROW(m_client->Update(), std::runtime_error);
    EXPECT_EQ(m_events.packages.size(), 1u);
    m_client->Update();
    ASSERT_EQ(m_events.packages.size(), 2u);
    EXPECT_EQ(m_events.packages[1].size(), 26u);
    // Both packets give 26 bytes, so the size can't tell them apart. Index 20 is the last byte of
    // the 21-byte second package, but would be fill in the 20-byte first one.
    EXPECT_EQ(m_events.packages[1][20], 0xAB);
}

TEST_F(NetClientTest, AHandlerThatClosesTheClientEndsThePump) {
    MakeConnected();
    // The client is closed from inside its own pump, so the pump must look at the state again
    // after each handler call. The second packet is dropped, and a close asked for by the caller
    // raises no event.
    m_events.onRecv = [&] { m_client->CloseClient(); };
    std::vector<uint8_t> two = Frame(RawPackage(20));
    const std::vector<uint8_t> second = Frame(RawPackage(20));
    two.insert(two.end(), second.begin(), second.end());
    m_socket->Deliver(two);
    m_client->Update();
    EXPECT_EQ(m_events.packages.size(), 1u);
    EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusInit);
    EXPECT_TRUE(m_events.events.empty());
}

TEST_F(NetClientTest, TransportEventsBecomeConnectionStates) {
    Make();
    // A refused start: false, no event.
    m_socket->connectResult = false;
    EXPECT_FALSE(m_client->Connect("127.0.0.1", 9000));
    EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusConnectFail);
    EXPECT_TRUE(m_events.events.empty());

    m_socket->connectResult = true;
    ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000));
    EXPECT_TRUE(m_client->IsConneting());
    m_socket->Raise(ClientSocketEventType::EventConnectFail);
    EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusConnectFail);
    EXPECT_EQ(m_client->LastDisconnReason(), GameClientDisconnReason::ReasonSocketErr);

    // A disconnection while connecting is a failed connect.
    ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000));
    m_socket->Raise(ClientSocketEventType::EventDisconnected);
    EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusConnectFail);

    ASSERT_TRUE(m_client->Connect("127.0.0.1", 9000));
    m_socket->Raise(ClientSocketEventType::EventConnected);
    m_socket->Raise(ClientSocketEventType::EventConnected);  // not connecting any more: a warning only
    EXPECT_TRUE(LogHas("invalid connect status: 5"));
    m_socket->Raise(ClientSocketEventType::EventDisconnected);
    EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusClosed);
    // The refused start left no entry. A reported connect failure gives code 1, and a lost
    // transport gives 2, as a failure while connecting and as a close once connected.
    EXPECT_EQ(m_events.events, (std::vector<std::string>{"fail:1", "fail:2", "connected", "closed:2"}));

    m_client->CloseClient();
    EXPECT_EQ(m_client->ClientState(), GameClientConnState::StatusInit);
    EXPECT_EQ(m_events.events.size(), 4u);
}

}  // namespace
}  // namespace WukGame
