#pragma once

// The profile loopback fixture: the shared loopback client (testing/client) with the returning role on
// the main screen, its functions opened by the sample function table and every tip kept in the order
// shown.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventOwner.h"
#include "core/services/CoreHooks.h"
#include "engine/Engine.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "net/game/GameClient.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::ProfileTest {

class ProfileLoopback : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    void SetUpClient() override {
        if (EntersAtSetUp()) {
            ASSERT_TRUE(EnterGame());
        }
    }
    // False for a fixture whose tests shape the role (Prepare) before it enters.
    virtual bool EntersAtSetUp() const { return true; }
    virtual uint16_t Level() const { return 12; }
    virtual GameServerStandIn::Role Role() const { return ReturningRole(Level()); }
    // The server's role changes before it logs in.
    void Prepare(std::function<void(StandIn::PlayerModel&)> change) { m_prepare.push_back(std::move(change)); }
    // The returning role logs in with the changes prepared; every tip is kept from then on, in the
    // order shown, also those the tip window has let go.
    ::testing::AssertionResult EnterGame() {
        if (!LogInReturningRole(Role(), [this](StandIn::PlayerModel& p) {
                for (const auto& change : m_prepare) change(p);
            }))
            return ::testing::AssertionFailure() << log().Text();
        RecordRewardPopups();
        RecordTips();
        return ::testing::AssertionSuccess();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) { return Until(done, frames); }
    void Frame() { Frames(1); }
    size_t Count(uint16_t cmd) const { return Requests(cmd); }
    std::unique_ptr<net::CSPkg> Received(uint16_t cmd, size_t i) const { return Request(cmd, i); }
    const StandIn::PlayerModel& Model() const { return *ClientLoopbackFixture::Model(); }
    uint32_t Uin() const { return ReturningAccount().uin; }
    // The server changes the role's gold and tells the client.
    void GiveGold(uint32_t gold) {
        ASSERT_TRUE(game->UpdatePlayer(Uin(), [gold](StandIn::PlayerModel& p) { p.gold = gold; }, StandIn::ModelPart::kBase));
        ASSERT_TRUE(Until([this, gold] { return Player()->Gold == gold; }));
    }
    // The client's own copy of the role, for a test that puts it out of step with the server's.
    static PlayerData& ClientRole() { return *DataCenterSys::Instance().CurPlayerData(); }
    static HeadDataMgr& Heads() { return HeadDataMgr::Instance(); }

private:
    std::vector<std::function<void(StandIn::PlayerModel&)>> m_prepare;
};

}  // namespace KyvGame::ProfileTest
