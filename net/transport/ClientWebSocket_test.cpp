#include "net/transport/ClientWebSocket.h"

#include <functional>
#include <memory>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include "engine/testing/FramesUntil.h"
#include "net/NetTestUtil.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PacketFraming.h"

namespace WukGame {
namespace {

TEST(ClientWebSocketUrlTest, TheServerTextGetsThePortUnlessItIsSecureOn443) {
    struct Case {
        const char* server;
        int32_t port;
        const char* url;
    } cases[] = {
        {"wss://game.example.com", 443, "wss://game.example.com"},
        {"wss://game.example.com", 8443, "wss://game.example.com:8443"},
        {"ws://game.example.com", 80, "ws://game.example.com:80"},
        {"ws://127.0.0.1", 443, "ws://127.0.0.1:443"},
    };
    for (const Case& c : cases) EXPECT_EQ(ClientWebSocket::BuildUrl(c.server, c.port), c.url) << c.server;
}

class ClientWebSocketTest : public NetTest::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        StandIn::GameServerStandIn::Options options;
        options.transport = StandIn::GameServerStandIn::Transport::WebSocket;
        // The stream test frames its packet with this same key; the two have to match for the
        // server to read it.
        options.encKey = "k";
        m_server = std::make_unique<StandIn::GameServerStandIn>(options);
        m_socket = std::make_unique<ClientWebSocket>();
        // The handler writes to m_events through this, and TearDown resets the socket while the
        // fixture's members still exist.
        m_socket->RegEventHandle([this](ClientSocketEventType t) { m_events.push_back(static_cast<int>(t)); });
    }
    void TearDown() override {
        m_socket.reset();
        m_server.reset();
        NetFixture::TearDown();
    }
    // The server is polled before and after the client's step, so what the client sends in a frame
    // can be picked up in that frame. Needs a live m_server.
    void Frame(float dt = 1.0f / 60.0f) {
        m_server->Poll();
        Tick(dt);
        m_socket->Update();
        m_server->Poll();
    }
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        return Engine::Testing::FramesUntil(done, maxFrames, [this] { Frame(); });
    }
    // Leaves an open connection and an empty event list, so a test that follows sees only the
    // events it causes itself.
    void Connect() {
        ASSERT_TRUE(m_socket->Connect("ws://127.0.0.1", m_server->Port(), 5, 3));
        ASSERT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
        ASSERT_EQ(m_events, std::vector<int>{0});
        ASSERT_TRUE(m_socket->IsConnected());
        m_events.clear();
    }

    std::unique_ptr<StandIn::GameServerStandIn> m_server;
    std::unique_ptr<ClientWebSocket> m_socket;
    std::vector<int> m_events;
};

TEST_F(ClientWebSocketTest, MessagesCarryThePacketStreamBothWays) {
    Connect();
    std::vector<uint8_t> pkg = NetTest::PackedPkg(2012, 7);  // a command the server does not answer
    const std::vector<uint8_t> packet = StandIn::FrameFull(pkg, 0, "k");
    // One packet sent in two messages is still one packet of the stream.
    ASSERT_TRUE(m_socket->Send(packet.data(), 0, 10));
    ASSERT_TRUE(m_socket->Send(packet.data(), 10, static_cast<int32_t>(packet.size()) - 10));
    ASSERT_TRUE(PumpUntil([&] { return !m_server->Packets().empty(); }))
        << (m_server->Errors().empty() ? std::string("no error") : m_server->Errors()[0]);
    EXPECT_EQ(m_server->Packets()[0].package, pkg);

    ASSERT_TRUE(m_server->SendRaw({1, 2, 3}));
    ASSERT_TRUE(m_server->SendRaw({4, 5}));
    std::vector<uint8_t> got(8);
    int32_t n = 0;
    ASSERT_TRUE(PumpUntil([&] {
        // Each read appends at offset n, as the two messages may arrive in different frames. The
        // bytes 1 2 3 and 4 5 come out as one run, with no trace of the message border.
        n += m_socket->Recv(got.data(), n, 8 - n);
        return n >= 5;
    }));
    EXPECT_EQ(std::vector<uint8_t>(got.begin(), got.begin() + 5), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST_F(ClientWebSocketTest, AServerCloseGivesOneDisconnectedEventAndClosesTheWrap) {
    Connect();
    m_server->CloseConnection();
    ASSERT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
    EXPECT_EQ(m_events, std::vector<int>{2});
    // The close event leaves the wrap in the error state, which the same update ends by closing it.
    EXPECT_EQ(m_socket->Wrap().GetState(), SocketState::StateInit);
    EXPECT_FALSE(m_socket->IsConnected());
    // Ten more frames show that the disconnect is not reported again.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(m_events, std::vector<int>{2});
}

TEST_F(ClientWebSocketTest, ASecondConnectWhileConnectingIsRefusedAndTheCloseBeforeItTouchesNothing) {
    ASSERT_TRUE(m_socket->Connect("ws://127.0.0.1", m_server->Port(), 5, 3));
    m_socket->Close();  // acts only on an open connection
    EXPECT_FALSE(m_socket->Connect("ws://127.0.0.1", m_server->Port(), 5, 3));
    // The first attempt still succeeds: neither the Close nor the refused second Connect has
    // stopped it, and just one event arrives.
    ASSERT_TRUE(PumpUntil([&] { return !m_events.empty(); }));
    EXPECT_EQ(m_events, std::vector<int>{0});
}

TEST_F(ClientWebSocketTest, AnUnansweredConnectUsesItsAttemptsAndALaterConnectGetsThemAgain) {
    namespace asio = boost::asio;
    using asio::ip::tcp;
    asio::io_context io;
    tcp::acceptor full(io);
    full.open(tcp::v4());
    full.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    // With a backlog of 0 and one connection that is never accepted, the queue is full, so the
    // client's own connect gets no answer and has to run into its timeout.
    full.listen(0);
    tcp::socket filler(io);
    filler.connect(full.local_endpoint());

    ASSERT_TRUE(m_socket->Connect("ws://127.0.0.1", full.local_endpoint().port(), 5, 3));
    // The failure is due on frame 18 and not before: 3 attempts with a timeout of 5 take 18
    // one-second frames, which is 6 for an attempt.
    for (int i = 0; i < 17; ++i) Frame(1.0f);
    EXPECT_TRUE(m_events.empty());
    Frame(1.0f);
    EXPECT_EQ(m_socket->Wrap().CurrConnectNum(), 3);
    EXPECT_EQ(m_events, std::vector<int>{1});
    // Six more seconds would be enough for another attempt; the list must stay at one failure.
    for (int i = 0; i < 6; ++i) Frame(1.0f);
    EXPECT_EQ(m_events, std::vector<int>{1});

    m_events.clear();
    Connect();
    EXPECT_EQ(m_socket->Wrap().CurrConnectNum(), 1);
}

TEST_F(ClientWebSocketTest, AConnectToNothingIsAFailedConnect) {
    // The port is read before the server goes away, so the connect meets a port where nothing
    // listens. The loop below ticks by hand because Frame would use the server that is gone.
    const uint16_t port = m_server->Port();
    m_server.reset();
    ASSERT_TRUE(m_socket->Connect("ws://127.0.0.1", port, 5, 3));
    for (int i = 0; i < 2000 && m_events.empty(); ++i) {
        Tick();
        m_socket->Update();
    }
    EXPECT_EQ(m_events, std::vector<int>{1});
}

}  // namespace
}  // namespace WukGame
