/*
 * Drives a TcpSocket against real loopback sockets from a single thread. Each frame polls the
 * peer's I/O context, ticks the engine and updates the socket, so handlers run inside frames and
 * waits are bounded by a frame count. Events collect in m_events as numbers: 0 connected, 1
 * connect failed, 2 disconnected. The last test covers the choice of addresses for a retry and
 * needs no socket.
 */
#include "net/transport/TcpSocket.h"

#include "net/transport/NetUtil.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include "engine/testing/FramesUntil.h"
#include "net/NetTestUtil.h"

namespace WukGame {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// A loopback peer the test drives by hand: its I/O is polled in the same bounded loops as the frames.
class TcpSocketTest : public NetTest::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        m_acceptor.open(tcp::v4());
        // Port 0 lets the system pick a free port, which m_port keeps for the connects.
        m_acceptor.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        m_acceptor.listen();
        m_port = m_acceptor.local_endpoint().port();
    }

    void Make(int32_t sendSize = 1024, int32_t recvSize = 1024) {
        m_socket = std::make_unique<TcpSocket>(sendSize, recvSize, false);
        m_socket->RegEventHandle([this](const CSocketEventParam& p) { m_events.push_back(static_cast<int>(p.type)); });
    }

    // Takes one connection. The handler runs in m_serverIo.poll, so m_peer is filled only during a
    // later frame.
    void AcceptAsync() {
        m_acceptor.async_accept([this](const boost::system::error_code& ec, tcp::socket s) {
            if (ec) return;
            s.set_option(tcp::no_delay(true));
            m_peer = std::make_unique<tcp::socket>(std::move(s));
        });
    }

    // One frame: the peer's I/O, then the engine frame, then the socket's update and late update.
    void Frame(float dt = 1.0f / 60.0f) {
        // The peer is polled before the update, so that its finished work can be seen there, and
        // again afterwards to pick up what the socket has just done.
        m_serverIo.poll();
        Tick(dt);
        m_socket->Update();
        m_socket->LateUpdate();
        m_serverIo.poll();
    }
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        return Engine::Testing::FramesUntil(done, maxFrames, [this] { Frame(); });
    }
    // Waits for both sides, since the accept and the connected event may land in different frames.
    // The events are then cleared so that a test sees only what follows.
    void Connect() {
        AcceptAsync();
        ASSERT_TRUE(m_socket->ConnectSocket("127.0.0.1", m_port, 5, 3));
        ASSERT_TRUE(PumpUntil([&] { return m_peer != nullptr && !m_events.empty(); }));
        ASSERT_EQ(m_events, std::vector<int>{0});
        ASSERT_TRUE(m_socket->Connected());
        m_events.clear();
    }
    // Non-blocking reads let the frames go on while there is no data. If the frames run out, the
    // bytes so far are returned and the caller's comparison fails.
    std::vector<uint8_t> PeerRead(size_t n) {
        std::vector<uint8_t> got;
        std::vector<uint8_t> chunk(4096);
        PumpUntil([&] {
            boost::system::error_code ec;
            m_peer->non_blocking(true);
            const size_t k = m_peer->read_some(asio::buffer(chunk), ec);
            if (!ec) got.insert(got.end(), chunk.begin(), chunk.begin() + k);
            return got.size() >= n;
        });
        return got;
    }

    // Declared first, so that the acceptor and the peer socket, which use it, are destroyed before
    // it.
    asio::io_context m_serverIo;
    tcp::acceptor m_acceptor{m_serverIo};
    uint16_t m_port = 0;
    std::unique_ptr<tcp::socket> m_peer;
    std::unique_ptr<TcpSocket> m_socket;
    std::vector<int> m_events;
};

TEST_F(TcpSocketTest, BytesTravelBothWaysThroughTheRings) {
    Make();
    Connect();
    const std::vector<uint8_t> out{1, 2, 3, 4, 5};
    ASSERT_TRUE(m_socket->Send(out.data(), 0, 5));
    EXPECT_EQ(PeerRead(5), out);

    const std::vector<uint8_t> in{9, 8, 7};
    asio::write(*m_peer, asio::buffer(in));
    std::vector<uint8_t> got(16);
    int32_t n = 0;
    ASSERT_TRUE(PumpUntil([&] {
        n += m_socket->Recv(got.data(), n, 16 - n);
        return n >= 3;
    }));
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 3), in);
    // At least 3 and not exactly 3, because the counters are static and may hold bytes of earlier
    // tests.
    EXPECT_GE(TcpSocket::GetRecvStatistics(static_cast<int32_t>(Engine::Application::internetReachability())), 3);
}

TEST_F(TcpSocketTest, APeerThatClosesGivesExactlyOneDisconnectedEvent) {
    Make();
    Connect();
    m_peer->close();
    ASSERT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(m_events, std::vector<int>{2});
    EXPECT_FALSE(m_socket->Connected());
    EXPECT_EQ(m_socket->GetState(), SocketState::StateShutDown);
    EXPECT_TRUE(LogHas("close by peer"));
}

TEST_F(TcpSocketTest, ALocalCloseRaisesNoEvent) {
    Make();
    Connect();
    m_socket->Close();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(m_events.empty());
    // Close goes through Reset, so the state is the initial one and not StateShutDown.
    EXPECT_EQ(m_socket->GetState(), SocketState::StateInit);
}

TEST_F(TcpSocketTest, ARefusedConnectFailsOnceWithoutRetry) {
    // With the listener gone, the port refuses the connect. Three attempts are allowed, but only a
    // time-out uses them, so the count stays 1.
    m_acceptor.close();
    Make();
    ASSERT_TRUE(m_socket->ConnectSocket("127.0.0.1", m_port, 5, 3));
    ASSERT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(m_events, std::vector<int>{1});
    EXPECT_EQ(m_socket->CurrConnectNum(), 1);
    EXPECT_TRUE(LogHas("ConnectionRefused"));
}

TEST_F(TcpSocketTest, AHostThatNeverAnswersGetsTwoRetriesFiveSecondsApartThenOneFailure) {
    // A listener whose accept queue is full leaves further connects pending.
    tcp::acceptor full(m_serverIo);
    full.open(tcp::v4());
    full.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    full.listen(0);
    // Takes up the queue and is never accepted, so the connect below gets no answer.
    tcp::socket filler(m_serverIo);
    filler.connect(full.local_endpoint());

    Make();
    ASSERT_TRUE(m_socket->ConnectSocket("127.0.0.1", full.local_endpoint().port(), 5, 3));
    EXPECT_TRUE(m_socket->Connectting());
    // With one second a frame and a start at T, an attempt ends once the clock is past its start
    // plus 5: the first retry comes at T+6, the second at T+12 and the failure at T+18.
    for (int i = 0; i < 5; ++i) Frame(1.0f);  // 5 s: not yet beyond the time-out
    EXPECT_EQ(m_socket->CurrConnectNum(), 1);
    Frame(1.0f);
    EXPECT_EQ(m_socket->CurrConnectNum(), 2);
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    EXPECT_EQ(m_socket->CurrConnectNum(), 3);
    EXPECT_TRUE(m_events.empty());
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    EXPECT_EQ(m_events, std::vector<int>{1});
    EXPECT_EQ(m_socket->CurrConnectNum(), 3);
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    EXPECT_EQ(m_events, std::vector<int>{1});

    // A later connect gets all its attempts again.
    m_events.clear();
    AcceptAsync();
    ASSERT_TRUE(m_socket->ConnectSocket("127.0.0.1", m_port, 5, 3));
    EXPECT_EQ(m_socket->CurrConnectNum(), 1);
    ASSERT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
    EXPECT_EQ(m_events, std::vector<int>{0});
}

TEST_F(TcpSocketTest, ASecondConnectWhileConnectingIsRefusedAndLeavesTheFirstAlone) {
    Make();
    AcceptAsync();
    ASSERT_TRUE(m_socket->ConnectSocket("127.0.0.1", m_port, 5, 3));
    // Completions run only in the poll of an update, so the first connect is still pending here
    // however fast loopback answers.
    EXPECT_FALSE(m_socket->ConnectSocket("127.0.0.1", m_port, 5, 3));
    EXPECT_TRUE(LogHas("socket is connectting now..."));
    ASSERT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
    EXPECT_EQ(m_events, std::vector<int>{0});
}

TEST_F(TcpSocketTest, AFullReceiveRingLosesNothing) {
    Make(1024, 64);
    Connect();
    std::vector<uint8_t> data(500);
    // Steps of 7 make neighbouring bytes differ, so a lost ring-sized chunk would show in the
    // comparison.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    asio::write(*m_peer, asio::buffer(data));
    // Nobody reads for a while: the ring fills and the rest waits in the socket buffer.
    for (int i = 0; i < 20; ++i) Frame();
    // A ring made with 64 holds 63 bytes.
    EXPECT_EQ(m_socket->AppRecvDataLen(), 63);
    EXPECT_TRUE(LogHas("app recv buff is overflow"));

    std::vector<uint8_t> got(500);
    int32_t n = 0;
    ASSERT_TRUE(PumpUntil([&] {
        // May ask for 20 with fewer places left in got, but only 500 bytes were sent, so no more
        // than that can arrive.
        n += m_socket->Recv(got.data(), n, 20);
        return n >= 500;
    }));
    EXPECT_EQ(got, data);
}

TEST_F(TcpSocketTest, ASendThatDoesNotFitTheRingIsRefusedWhole) {
    Make(16, 64);
    const std::vector<uint8_t> bytes(20, 1);
    // A ring made with 16 holds 15 bytes: 16 do not fit, 10 do, 6 more would make 16 and are
    // refused whole, and 5 more fill it. No connection is needed, since Send only queues.
    EXPECT_FALSE(m_socket->Send(bytes.data(), 0, 16));
    EXPECT_TRUE(m_socket->Send(bytes.data(), 0, 10));
    EXPECT_FALSE(m_socket->Send(bytes.data(), 0, 6));
    EXPECT_TRUE(LogHas("socket send buffer overflow, currsize[10], SendSize[6]"));
    EXPECT_TRUE(m_socket->Send(bytes.data(), 0, 5));
    EXPECT_EQ(m_socket->AppSendDataLen(), 15);
}

TEST(NetUtilAddresses, ARetryGoesOverIPv4AndFallsBackToIPv6OnlyWithoutIt) {
    using boost::asio::ip::make_address;
    const auto v6a = make_address("2001:db8::1"), v6b = make_address("2001:db8::2");
    const auto v4a = make_address("192.0.2.1"), v4b = make_address("192.0.2.2");
    // A mixed list keeps just its IPv4 addresses in order, IPv6 alone passes unchanged, and an
    // empty list stays empty.
    EXPECT_EQ(NetUtil::RetryAddresses({v6a, v4a, v6b, v4b}), (std::vector<boost::asio::ip::address>{v4a, v4b}));
    EXPECT_EQ(NetUtil::RetryAddresses({v6a, v6b}), (std::vector<boost::asio::ip::address>{v6a, v6b}));
    EXPECT_TRUE(NetUtil::RetryAddresses({}).empty());
}

}  // namespace
}  // namespace WukGame
