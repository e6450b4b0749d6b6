#pragma once

// The shared start of the bullet tests: a hero of a CastBattle at 10 frames a second whose repeat
// effect records every hit of one shoot id, one plain damage row for what it fires, and the bullet
// element under test.

#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "battle/bullet/BulletMgr.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore::testing {

template <class Elem>
struct ShootFixture : ::testing::Test {
    // Starts the battle with the hero casting skill 1 and aims the element at `shootId`.
    void Watch(int32_t shootId) {
        hero = StartShootWatcher(b, shootId, hits);
        rows[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
        rows[0].Param1 = FP(1);
        elem.m_impactData.m_shootId = shootId;
    }
    bool Live(const Bullet* bullet) const {
        const auto& list = b.context->bulletMgr->m_listBullet;
        return std::find(list.begin(), list.end(), bullet) != list.end();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) b.Step();
    }

    std::array<SkillAttrDamageData, 1> rows{};
    Elem elem;
    std::vector<ActorEntity*> hits;
    CastBattle b{1234, 10};
    TestActor* hero = nullptr;
};

}  // namespace BattleCore::testing
