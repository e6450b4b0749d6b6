/*
 * Runs a real UdpSocket against plain Boost.Asio UDP sockets on the loopback interface. The
 * fixture binds a server socket to a free port, Open points the client at it and records what the
 * read handler is given, and PollFor drives Update by hand until enough has arrived. Tests that
 * expect a datagram to be dropped send a good one behind it, so that its arrival marks the end of
 * the wait. The NetUtil test works without the fixture, on hand-made address lists.
 */
#include "battle/relay/UdpSocket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/asio/buffer.hpp>

#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using boost::asio::ip::address;
using boost::asio::ip::make_address;
using boost::asio::ip::udp;

class UdpSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = KyvGame::testing::InstallBLogSink();
        WukGame::BLogger::SetLevel(31);
        server.open(udp::v4());
        // Port 0 lets the system pick a free port; the number is read back below because Create
        // needs it as the remote port.
        server.bind(udp::endpoint(make_address("127.0.0.1"), 0));
        port = server.local_endpoint().port();
    }
    // The level is set through a static call and so outlives the fixture; without this it would
    // carry over into the next test.
    void TearDown() override { WukGame::BLogger::SetLevel(0); }

    bool Logged(const std::string& text) const {
        for (const auto& e : sink->events) {
            if (e.Message.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Creates the socket towards the server; the client's end point.
    udp::endpoint Open() {
        bool called = false;
        // The assignment is also the return value, so the callback records that it ran and accepts
        // the connection in one step.
        EXPECT_TRUE(socket.Create("127.0.0.1", 0, port, [&called]() { return called = true; }));
        EXPECT_TRUE(called);
        socket.SetHandleRead([this](const uint8_t* data, int32_t len, const IPEndPoint& from) {
            // The bytes are copied out, so the record does not depend on the pointer after the
            // handler returns.
            received.emplace_back(data, data + len);
            senders.push_back(from);
        });
        return udp::endpoint(make_address("127.0.0.1"), socket.LocalEndPoint()->port());
    }
    // Polls until `count` datagrams arrived, in a bounded number of passes.
    void PollFor(size_t count) {
        // The bound on the passes turns a lost datagram into a failed size check in the test
        // instead of an endless loop.
        for (int i = 0; i < 100000 && received.size() < count; ++i) socket.Update();
    }

    KyvGame::testing::RecordingBLogSink* sink = nullptr;
    boost::asio::io_context io;
    // Built on `io`, so it must be declared after it: members are constructed in order and
    // destroyed in reverse.
    udp::socket server{io};
    uint16_t port = 0;
    UdpSocket socket;
    std::vector<std::vector<uint8_t>> received;
    std::vector<IPEndPoint> senders;
};

TEST_F(UdpSocketTest, SendingBeforeCreateFails) {
    const uint8_t byte = 1;
    EXPECT_FALSE(socket.SendTo(&byte, 0, 1));
    EXPECT_TRUE(Logged("send to server failed, socket is null"));
    EXPECT_FALSE(socket.LocalEndPoint().has_value());
    socket.Update();  // nothing to poll
}

TEST_F(UdpSocketTest, AnUnresolvedServerFailsCreate) {
    EXPECT_FALSE(socket.Create("", 0, port, []() { return true; }));
    EXPECT_TRUE(Logged("GetEndPoint failed: :"));
    // The callback's answer is Create's.
    EXPECT_FALSE(socket.Create("127.0.0.1", 0, port, []() { return false; }));
    // A callback that refuses makes Create return false but does not undo the binding.
    EXPECT_TRUE(socket.LocalEndPoint().has_value());
}

TEST_F(UdpSocketTest, DatagramsTravelBothWays) {
    const udp::endpoint client = Open();
    const std::vector<uint8_t> hello = {1, 2, 3, 4, 5};
    // Offset 1 and length 3 of five bytes must send 2, 3, 4; an ignored offset would send 1, 2, 3.
    ASSERT_TRUE(socket.SendTo(hello.data(), 1, 3));
    std::vector<uint8_t> in(16);
    udp::endpoint from;
    // This call blocks until a datagram comes. The assertion on SendTo stops the test first when
    // nothing was sent.
    const size_t n = server.receive_from(boost::asio::buffer(in), from);
    EXPECT_EQ(std::vector<uint8_t>(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n)),
              (std::vector<uint8_t>{2, 3, 4}));
    EXPECT_EQ(from.port(), client.port());

    // A datagram far larger than 2 KiB arrives whole.
    std::vector<uint8_t> big(60000);
    // The value wraps every 256 bytes (index 300 holds 44), so a lost or shifted stretch changes
    // the content as well as the size.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i);
    server.send_to(boost::asio::buffer(hello), client);
    server.send_to(boost::asio::buffer(big), client);
    PollFor(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0], hello);
    EXPECT_EQ(received[1], big);
    EXPECT_EQ(senders[0], server.local_endpoint());
}

TEST_F(UdpSocketTest, DatagramsFromOtherSendersAreDropped) {
    const udp::endpoint client = Open();
    const std::vector<uint8_t> stray = {9};
    // The first stray has the server's address but another port.
    udp::socket otherPort(io, udp::endpoint(make_address("127.0.0.1"), 0));
    otherPort.send_to(boost::asio::buffer(stray), client);
    boost::system::error_code ec;
    udp::socket otherAddress(io);
    otherAddress.open(udp::v4());
    otherAddress.bind(udp::endpoint(make_address("127.0.0.2"), port), ec);
    if (!ec) otherAddress.send_to(boost::asio::buffer(stray), client);

    // The server's own datagram, sent last, is the only one delivered.
    const std::vector<uint8_t> mine = {7};
    server.send_to(boost::asio::buffer(mine), client);
    PollFor(1);
    // Further polls give a stray that was let through the chance to show up before the count is
    // checked.
    for (int i = 0; i < 1000; ++i) socket.Update();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], mine);
}

TEST_F(UdpSocketTest, AFloodIsTakenAFewDatagramsAnUpdate) {
    const udp::endpoint client = Open();
    socket.SetDatagramBudget(8);
    udp::socket flood(io, udp::endpoint(make_address("127.0.0.1"), 0));
    const std::vector<uint8_t> stray = {9};
    // The strays are sent before the server's datagram, so they use up the budget of the first
    // polls although none is delivered.
    for (int i = 0; i < 40; ++i) flood.send_to(boost::asio::buffer(stray), client);
    const std::vector<uint8_t> mine = {7};
    server.send_to(boost::asio::buffer(mine), client);
    int updates = 0;
    for (; updates < 100000 && received.empty(); ++updates) {
        socket.Update();
        // Dropped datagrams count too: a limit on delivered ones alone would let one Update drain
        // the whole queue.
        ASSERT_LE(socket.LastUpdateDatagrams(), 8);
    }
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], mine);
    // 41 datagrams at 8 an update: the server's comes in the sixth at the earliest.
    EXPECT_GE(updates, 6);
}

TEST(NetUtil, IPv6IsPreferredWhereOffered) {
    const std::vector<address> mixed = {make_address("10.0.0.1"), make_address("::2"), make_address("::3")};
    EXPECT_EQ(NetUtil::ChooseAddress(mixed, true), make_address("::2"));
    EXPECT_EQ(NetUtil::ChooseAddress(mixed, false), make_address("10.0.0.1"));
    EXPECT_FALSE(NetUtil::ChooseAddress({}, true).has_value());

    // The entry placed here beforehand shows both outcomes: a false result keeps it, and a true
    // one replaces it instead of appending to it.
    std::vector<address> out = {make_address("1.1.1.1")};
    EXPECT_FALSE(NetUtil::IsHaveIpV6Address({make_address("10.0.0.1")}, out));
    EXPECT_EQ(out.size(), 1u);
    EXPECT_TRUE(NetUtil::IsHaveIpV6Address(mixed, out));
    EXPECT_EQ(out, (std::vector<address>{make_address("::2"), make_address("::3")}));

    const auto v4 = NetUtil::GetEndPoint("127.0.0.1", 7000);
    ASSERT_TRUE(v4.has_value());
    EXPECT_EQ(v4->address(), make_address("127.0.0.1"));
    EXPECT_EQ(v4->port(), 7000);
}

}  // namespace
}  // namespace BattleCore
