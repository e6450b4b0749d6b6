#pragma once

// A game client on a fake socket, its network parameters answered by the recording hooks, the socket
// it made at hand.

#include <memory>

#include "net/NetTestUtil.h"
#include "net/game/GameClient.h"

namespace NetTest {

class FakeSocketClientFixture : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        m_hooks.params = {{502, 5.0f}, {503, 2.0f}, {504, 2.0f}, {505, 5.0f}};
        WukGame::DGameClientFactory::RegistImp(&m_factory);
        m_client = std::make_unique<KyvGame::GameClient>(m_hooks);
        m_socket = m_factory.sockets.back();
    }
    void TearDown() override {
        m_client.reset();
        NetFixture::TearDown();
    }

    RecordingHooks m_hooks;
    FakeClientFactory m_factory;
    std::unique_ptr<KyvGame::GameClient> m_client;
    FakeClientSocket* m_socket = nullptr;
};

}  // namespace NetTest
