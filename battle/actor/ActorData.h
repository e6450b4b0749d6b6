#pragma once

// An actor's attributes and live combat values, as far as the battle frame reads them.

#include <cstdint>

#include "battle/fixmath/FP.h"
#include "battle/frame/BattleGlobalAttrData.h"

namespace BattleCore {

struct ActorAttrData {
    int32_t Atk = 0;
    int32_t MaxHP = 0;
    int32_t Armor = 0;
    FP SourceAtkSpeed = FP::Zero;
    FP MoveSpeed = FP::Zero;
    FP SourceMoveSpeedAddRate = FP::Zero;

    // Computed from the source values by the attribute rules.
    FP AtkSpeed() const { return m_atkSpeed; }
    FP MoveSpeedAdditiveRate() const { return m_moveSpeedAdditiveRate; }
    FP m_atkSpeed = FP::Zero;
    FP m_moveSpeedAdditiveRate = FP::Zero;
};

class ActorData {
public:
    int32_t m_hp = 0;
    int32_t m_shield = 0;
    FP m_hpPercent = FP::Zero;
    ActorAttrData m_finalAttrData;
    BattleGlobalAttrData m_globalAttrData;
};

}  // namespace BattleCore
