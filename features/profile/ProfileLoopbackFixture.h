#pragma once

// A profile fixture that talks to the stand-in game server over loopback: the fixture's role under a
// test's own account, the client's connection factory registered, the role entered on demand and
// everything stopped at tear-down. The base is the fixture the test builds on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "net/game/GameClient.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"

namespace KyvGame::ProfileTest {

template <class Base>
class LoopbackOf : public Base {
protected:
    void Configure(Engine::EngineConfig& config) override { config.webTransport.reset(); }
    // Starts the stand-in with the fixture's role; false when the client was first used before this
    // test, which then skips.
    bool StartStandIn(const char* key, uint32_t uin) {
        m_key = key;
        m_uin = uin;
        server = StandIn::StartWithRole(key, uin, this->Player().roleid, 1600000000);
        return StandIn::InstallClientFactory();
    }
    // Account login, then the role's login with the stand-in's pushes applied.
    ::testing::AssertionResult EnterRole() {
        std::string failed;
        if (StandIn::EnterRole(*server, m_key.c_str(), m_uin, this->Player().roleid,
                               [this](const std::function<bool()>& done) { return Pump(done); }, this, failed))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failed;
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        StandIn::RemoveClientFactory();
        Base::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        return StandIn::PumpFrames(*server, [this] { this->Frame(); }, done, frames);
    }
    size_t Count(uint16_t cmd) const { return server->PacketsOf(cmd).size(); }
    std::unique_ptr<net::CSPkg> Received(uint16_t cmd, size_t i) { return StandIn::ReceivedRequest(*server, cmd, i); }

    std::unique_ptr<StandIn::GameServerStandIn> server;

private:
    std::string m_key;
    uint32_t m_uin = 0;
};

}  // namespace KyvGame::ProfileTest
