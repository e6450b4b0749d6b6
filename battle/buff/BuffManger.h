#pragma once

// The actor's buff component. This body keeps the buff states and the flags the rest of combat
// reads; adding and removing buffs comes with the buff system.

#include <array>
#include <cstdint>

#include "battle/actor/ActorEntity.h"

namespace BattleCore {

class BuffManger : public ActorEntityCmpt {
public:
    static constexpr int32_t kMaxBuffState = 64;

    bool IsBuffStateSet(int32_t stateId) const {
        return stateId >= 0 && stateId < kMaxBuffState && m_buffState[static_cast<size_t>(stateId)];
    }
    void SetBuffState(int32_t stateId, bool set) {
        if (stateId >= 0 && stateId < kMaxBuffState) m_buffState[static_cast<size_t>(stateId)] = set;
    }

    // Whether every buff lets the actor die.
    bool CanDied() const { return !m_noDeath; }
    bool CanMove() const { return !m_actor->ConfigData->m_noMove; }
    bool IsInvisible() const { return m_isInvisible; }
    bool IsInvincible() const { return m_isInvincible; }
    bool IsNotToBeSelected() const { return m_isNotToBeSelected; }
    bool IsLossOfBarrier() const { return m_lossOfBarrier; }
    bool CheckBuffMuteAttack() const { return m_muteAttack; }

    void AddBuff(int32_t /*buffId*/, ActorEntity* /*caster*/, uint32_t /*fromSkillId*/, int32_t /*stackNum*/,
                 int32_t /*stackAddNum*/) {}
    void RmvBuff(int32_t /*buffId*/) {}
    void LoseBuff(int32_t /*buffId*/) {}
    void OnDied() {}

    bool m_noDeath = false;
    bool m_isInvisible = false;
    bool m_isInvincible = false;
    bool m_isNotToBeSelected = false;
    bool m_lossOfBarrier = false;
    bool m_muteAttack = false;
    bool m_isDontConsumeBullets = false;

private:
    std::array<bool, kMaxBuffState> m_buffState{};
};

}  // namespace BattleCore
