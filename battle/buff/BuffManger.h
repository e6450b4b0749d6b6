#pragma once

// The actor's buffs. The frame only reads the buff states; the buffs themselves come with combat.

#include <array>
#include <cstdint>

namespace BattleCore {

class BuffManger {
public:
    static constexpr int32_t kMaxBuffState = 64;

    bool IsBuffStateSet(int32_t stateId) const {
        return stateId >= 0 && stateId < kMaxBuffState && m_buffState[static_cast<size_t>(stateId)];
    }
    void SetBuffState(int32_t stateId, bool set) {
        if (stateId >= 0 && stateId < kMaxBuffState) m_buffState[static_cast<size_t>(stateId)] = set;
    }

private:
    std::array<bool, kMaxBuffState> m_buffState{};
};

}  // namespace BattleCore
