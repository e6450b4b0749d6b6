#pragma once

// The talent tests' fixture: empty talent data around each test, a role of the given level with gold,
// the player data reading its talent points from the talent data as the app wires it, and talent
// notifications pushed as the server sends them.

#include <cstdint>
#include <memory>
#include <vector>

#include "features/profile/ProfileTestUtil.h"
#include "features/profile/talent/TalentDataMgr.h"
#include "session/player/PlayerDataHooks.h"

namespace KyvGame::ProfileTest {

class TalentFixture : public ProfileFixture {
protected:
    explicit TalentFixture(uint32_t level) : m_level(level) {}
    void SetUp() override {
        ProfileFixture::SetUp();
        Data().OnRoleLogout();
        Player().Level(m_level);
        Player().Gold = 100000;
        PlayerDataHooks::TalentPoint = [] { return static_cast<uint32_t>(TalentDataMgr::Instance().GetTalentPoint()); };
    }
    void TearDown() override {
        PlayerDataHooks::TalentPoint = nullptr;
        Data().OnRoleLogout();
        ProfileFixture::TearDown();
    }
    static TalentDataMgr& Data() { return TalentDataMgr::Instance(); }
    static void Push(const std::vector<int32_t>& normal, const std::vector<int32_t>& special = {}, int32_t points = 0) {
        auto n = std::make_unique<net::CSNotifyTalentData>();
        n->TalentPoint = points;
        for (int32_t id : normal) n->NormalList[static_cast<size_t>(n->NormalCount++)] = id;
        for (int32_t id : special) n->SpecialList[static_cast<size_t>(n->SpecialCount++)] = id;
        Data().UpdateNotifyTalentData(*n);
    }

private:
    uint32_t m_level;
};

}  // namespace KyvGame::ProfileTest
