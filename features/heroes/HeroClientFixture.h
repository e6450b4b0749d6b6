#pragma once

// The hero screens' loopback fixture: the shared loopback client (testing/client) with a level-1 role
// that played before, holding only the heroes, items and currencies a fixture gives it in Prepare;
// its roster comes from the login through the client's own wiring, the hero functions open by the
// sample function table unless a test of the gate logic overrides them, and every tip shown is kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/FuncGateOverrideTestUtil.h"
#include "config/mgr/ConfigHooks.h"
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
    void TearDownClient() override {
        if (m_tableGate) ConfigHooks::CheckFuncOpen = std::move(m_tableGate);
    }
    // Shapes the role before it logs in.
    virtual void Prepare(StandIn::PlayerModel&) {}
    // For a test of the gate logic: from now on the functions open as `gates` says instead of as the
    // sample table does; the table's answer comes back before the client stops.
    void OverrideGates() {
        if (!m_tableGate) m_tableGate = ConfigHooks::CheckFuncOpen;
        gates.Install();
    }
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
    testing::FuncGateOverride gates;
    std::set<int32_t>& openFuncs = gates.open;
    std::vector<int32_t>& tipAsks = gates.tipAsks;

private:
    std::function<bool(int32_t, bool)> m_tableGate;
};

}  // namespace KyvGame::HeroTest
