/*
 * Checks the client factory through the static calls the game uses, with a real factory component
 * registered in the locator where a test needs one. The tests cover creation with and without a
 * factory, the choice of transport, the list of pumped clients and the removal from the locator.
 * One test runs against a local test server and steps both sides by hand.
 */
#include "net/client/GameClientFactory.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/BaseConfigInfo.h"
#include "engine/SceneObject.h"
#include "net/NetTestUtil.h"
#include "net/transport/ClientTcpSocket.h"
#include "net/transport/ClientWebSocket.h"
#include "testing/gameserver/GameServerStandIn.h"

namespace WukGame {
namespace {

class GameClientFactoryTest : public NetTest::NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        m_factory = Engine::SceneObject::Create("factory")->AddComponent<GameClientFactoryImp>();
    }
    GameClientFactoryImp* m_factory = nullptr;
};

TEST_F(GameClientFactoryTest, NoConnectionWithoutARegisteredFactory) {
    EXPECT_EQ(DGameClientFactory::CreateTcpClient(NetClientConfig()), nullptr);
    DGameClientFactory::FreeClient(nullptr);  // nothing to do
    DGameClientFactory::RegistImp(m_factory);
    // Null here comes from the factory itself, which makes no such client, and no longer from a
    // missing registration.
    EXPECT_EQ(DGameClientFactory::CreateKcpClient(NetClientConfig()), nullptr);
    EXPECT_NE(DGameClientFactory::CreateTcpClient(NetClientConfig()), nullptr);
}

TEST_F(GameClientFactoryTest, TheBuildFlagPicksWebSocketOrTcp) {
    DGameClientFactory::RegistImp(m_factory);
    std::unique_ptr<DClientConnection> tcp = DGameClientFactory::CreateTcpClient(NetClientConfig());
    BaseConfigInfo::IsH5 = true;
    // Made after the flag changed, while the first connection keeps the transport it was created
    // with.
    std::unique_ptr<DClientConnection> ws = DGameClientFactory::CreateTcpClient(NetClientConfig());
    auto* tcpImp = dynamic_cast<GameClientImp*>(tcp->innerClient());
    auto* wsImp = dynamic_cast<GameClientImp*>(ws->innerClient());
    ASSERT_TRUE(tcpImp && wsImp);
    EXPECT_NE(dynamic_cast<ClientTcpSocket*>(tcpImp->Client()->Socket()), nullptr);
    EXPECT_NE(dynamic_cast<ClientWebSocket*>(wsImp->Client()->Socket()), nullptr);
    EXPECT_EQ(m_factory->ClientCount(), 2u);
    ws.reset();  // a connection that goes frees its client first
    EXPECT_EQ(m_factory->ClientCount(), 1u);
}

TEST_F(GameClientFactoryTest, OnlyListedClientsArePumpedAndTheLastHandlerOfAKindWins) {
    DGameClientFactory::RegistImp(m_factory);
    StandIn::GameServerStandIn server({});
    std::unique_ptr<DClientConnection> pumped = DGameClientFactory::CreateTcpClient(NetClientConfig());
    std::unique_ptr<DClientConnection> freed = DGameClientFactory::CreateTcpClient(NetClientConfig());
    std::vector<std::string> events;
    pumped->RegEventConnected([&] { events.push_back("replaced"); });
    pumped->RegEventConnected([&] { events.push_back("pumped"); });
    freed->RegEventConnected([&] { events.push_back("freed"); });
    // This only takes the client off the factory's list; the connection still owns it, so Connect
    // can still be called on it below.
    DGameClientFactory::FreeClient(freed.get());
    EXPECT_EQ(m_factory->ClientCount(), 1u);
    ASSERT_TRUE(pumped->Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(freed->Connect("127.0.0.1", server.Port()));
    for (int i = 0; i < 200 && events.empty(); ++i) {
        server.Poll();
        Tick();
    }
    // The first loop ends at the first event, so these extra rounds give a second one, from the
    // freed client or the replaced handler, time to show up.
    for (int i = 0; i < 20; ++i) {
        server.Poll();
        Tick();
    }
    EXPECT_EQ(events, std::vector<std::string>{"pumped"});
}

TEST_F(GameClientFactoryTest, TheFactoryLeavesTheLocatorWhenItIsDestroyed) {
    DGameClientFactory::RegistImp(m_factory);
    // Destroying the scene object runs the factory's OnDestroy, which unregisters it because it is
    // the current one.
    Engine::DestroyImmediate(m_factory->sceneObject());
    EXPECT_EQ(DGameClientFactory::GetImp(), nullptr);
}

}  // namespace
}  // namespace WukGame
