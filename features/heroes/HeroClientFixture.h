#pragma once

// The hero screens' loopback fixture: the shared loopback client (testing/client) with a level-1 role
// that played before, holding only the heroes, items and currencies a fixture gives it in Prepare;
// its roster comes from the login through the client's own wiring, the hero functions open by the
// sample function table, and every tip shown is kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "protocol/schema/Constants.h"
#include "session/player/PlayerData.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::HeroTest {

class HeroClientFixture : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([this](StandIn::PlayerModel& role) {
            role.level = 1;
            Prepare(role);
        })) << log().Text();
        RecordTips();
        ASSERT_TRUE(Until([] { return Roster().IsSelfData(); }));
        Frames(5);
    }
    // Shapes the role before it logs in.
    virtual void Prepare(StandIn::PlayerModel&) {}
    static HeroDataMgr& Roster() { return HeroRoleData::RosterOrEmpty(); }
    bool PumpUntil(const std::function<bool()>& done, int maxFrames = 600) { return Until(done, maxFrames); }
    const PlayerData& Player() const { return *ClientLoopbackFixture::Player(); }
    const StandIn::PlayerModel& ServerRole() const { return *Model(); }
    // Every request command the stand-in got, the heartbeat left out.
    std::vector<uint16_t> Commands() const {
        std::vector<uint16_t> cmds;
        for (const auto& p : game->Packets())
            if (p.cmd != net::netMacros::CS_CMD_HEATBEAT_REQ) cmds.push_back(p.cmd);
        return cmds;
    }
    static std::vector<std::string> VisibleTexts(Engine::SceneObject* root) { return TextsOf(root); }

    std::vector<std::string>& tips = shownTips;
};

}  // namespace KyvGame::HeroTest
