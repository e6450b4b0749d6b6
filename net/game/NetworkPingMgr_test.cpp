/*
 * Runs the ping manager over a GameClient whose socket comes from a fake factory, with the clock
 * set by hand. MeasurePing plays one heartbeat exchange to give the client a ping, and the test
 * then calls OnTimeTick itself instead of waiting for the timer.
 */
#include "net/game/NetworkPingMgr.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameTime.h"
#include "core/codec/PbBytes.h"
#include "net/NetTestUtil.h"
#include "net/game/GameClient.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/PacketFraming.h"

namespace KyvGame {
namespace {

class RecordingWidget final : public NetWorkPingWidget {
public:
    std::vector<int32_t> values;
    void UpdatePing(int32_t value) override { values.push_back(value); }
};

class NetworkPingMgrTest : public NetTest::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // The factory must be registered before the client is built, because the client's socket
        // is fetched from it right afterwards.
        WukGame::DGameClientFactory::RegistImp(&m_factory);
        m_client = std::make_unique<GameClient>(m_hooks);
        m_socket = m_factory.sockets.back();
        m_pings = std::make_unique<NetworkPingMgr>(*m_client);
    }
    void TearDown() override {
        // The manager goes first, as it holds a plain pointer to the client.
        m_pings.reset();
        m_client.reset();
        NetFixture::TearDown();
    }
    // Entered, one heartbeat sent at t = 10 and answered `rtt` seconds later.
    void MeasurePing(float rtt) {
        ASSERT_TRUE(m_client->Connect("127.0.0.1", 1, false));
        m_socket->Raise(WukGame::ClientSocketEventType::EventConnected);
        m_client->SetStatus(GameClientStatus::StatusEnter);
        GameTime::unscaledTime = 10;
        m_client->OnUpdate();
        auto sent = StandIn::Unframe(m_socket->sent.back(), "", 0);
        ASSERT_TRUE(sent);
        auto res = std::make_unique<net::CSPkg>();
        res->create(net::netMacros::CS_CMD_HEATBEAT_RES);
        // The echo is read from the sent bytes, big-endian at offset 10, so that the answer
        // carries the number of the request it belongs to.
        res->Head.Echo = ProtoBase::detail::LoadBig<uint32_t>(sent->package.data() + 10);
        res->Body->HeatBeatRes()->HeatEchoTime = 10;
        m_socket->Deliver(StandIn::FrameFull(StandIn::GameServerStandIn::Pack(*res), 0, ""));
        // The clock moves before the factory update, so the answer is handled at 10 + rtt.
        GameTime::unscaledTime = 10 + rtt;
        m_factory.Update();
    }

    NetTest::RecordingHooks m_hooks;
    NetTest::FakeClientFactory m_factory;
    std::unique_ptr<GameClient> m_client;
    NetTest::FakeClientSocket* m_socket = nullptr;
    std::unique_ptr<NetworkPingMgr> m_pings;
};

TEST_F(NetworkPingMgrTest, WidgetsGetTheCurrentValueAtOnceAndChangesOnly) {
    EXPECT_NE(GameTimerMgr::Instance().Find(m_pings->TimerTick()), nullptr);
    RecordingWidget first;
    m_pings->RegisterPingValChange(&first);
    m_pings->RegisterPingValChange(&first);
    // One value only: the repeated registration neither adds an entry nor sends the ping again.
    EXPECT_EQ(first.values, std::vector<int32_t>{0});
    m_pings->OnTimeTick();
    // The ping still equals the stored 0, so the tick sends nothing.
    EXPECT_EQ(first.values, std::vector<int32_t>{0});

    MeasurePing(0.403f);
    m_pings->OnTimeTick();
    // The second tick reads the same 100 and stays silent.
    m_pings->OnTimeTick();
    EXPECT_EQ(first.values, (std::vector<int32_t>{0, 100}));

    RecordingWidget second;
    m_pings->RegisterPingValChange(&second);
    EXPECT_EQ(second.values, std::vector<int32_t>{100});
    m_pings->UnRegisterPingValChange(&first);
    {
        // Destroyed at the end of the block without unregistering, so the next changed value must
        // skip it by its expired token.
        RecordingWidget gone;
        m_pings->RegisterPingValChange(&gone);
    }
    m_client->Shutdown();  // no longer entered: the ping reads 0
    m_pings->OnTimeTick();
    // The first widget was unregistered before the drop to 0, so its list ends at 100.
    EXPECT_EQ(first.values, (std::vector<int32_t>{0, 100}));
    EXPECT_EQ(second.values, (std::vector<int32_t>{100, 0}));
}

}  // namespace
}  // namespace KyvGame
