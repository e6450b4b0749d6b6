#pragma once

// The badge loopback fixture: the shared loopback client (testing/client) with the returning role
// holding no heroes, 100000 gold, the badges a fixture gives it and 50 recast potions unless said; the
// badge function opens as the sample function table opens it, and every tip shown is kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "features/badges/BadgeDataMgr.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/BadgeHandlers.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"

namespace KyvGame::BadgeTest {

class BadgeLoopbackFixture : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_TRUE(LogInBareRole([this](StandIn::PlayerModel& role) {
            role.gold = 100000;
            if (StartPotions() > 0) role.AddItem(1001, StartPotions(), 0);
            for (const auto& [id, skills] : StartBadges()) badgeGids.push_back(StandIn::AddBadge(role, game->Tables(), id, 0, {}, skills));
        })) << log().Text();
        RecordTips();
        const size_t badges = badgeGids.size();
        ASSERT_TRUE(Until([badges] { return BadgeDataMgr::Instance().GetAllBagBadge().size() == badges; }));
    }
    // Badges the role owns before it logs in: (badge id, skill ids), and its recast potions.
    virtual std::vector<std::pair<int32_t, std::vector<int32_t>>> StartBadges() const { return {}; }
    virtual uint32_t StartPotions() const { return 50; }

    std::vector<uint32_t> badgeGids;
};

}  // namespace KyvGame::BadgeTest
