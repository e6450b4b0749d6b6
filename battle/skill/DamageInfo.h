#pragma once

// The damage record of one hit, and what caused it. Producers keep one record and reuse it; Reset
// leaves the head-shot flag, the direction, the rate flag and the source kind as they were.

#include <cstdint>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

enum class DamageSourceType : int32_t {
    SourceNone = 0,
    SourceBullet = 1,
    SourceLightChain = 2,
    SourceShootPoint = 3,
    SourceBuffer = 4,
    SourceAttr = 5,
};

// Options of one dispatch; it has none yet.
class DamageRuntimeOption {
public:
    void Reset() {}
};

class DamageInfo {
public:
    void Reset() {
        damage = 0;
        AttrType = 0;
        shieldVal = 0;
        m_hitShield = 0;
        skillID = 0;
        BuffID = 0;
        isCrit = false;
        IsProfoundMeaning = false;
        IsMustProfoundMeaning = false;
        isMiss = false;
        isDead = false;
        IsSelfFrientBuffDot = false;
        m_damageRatio = FP(1);
        m_reboundDamageRate = FP(1);
    }

    int32_t damage = 0;
    bool isCrit = false;
    bool IsProfoundMeaning = false;
    bool IsMustProfoundMeaning = false;
    bool isMiss = false;
    bool isDead = false;
    bool isHeadShot = false;
    TSVector impactDir = TSVector::zero;
    bool isRate = false;
    int32_t AttrType = 0;
    int32_t m_hitShield = 0;
    int32_t shieldVal = 0;
    FP m_damageRatio = FP(1);
    FP m_reboundDamageRate = FP(1);
    bool IsSelfFrientBuffDot = false;
    DamageSourceType sourceType = DamageSourceType::SourceNone;
    DamageRuntimeOption m_runtimeOption;
    uint32_t skillID = 0;
    int32_t BuffID = 0;
};

struct SkillImpactSource {
    uint32_t m_skillId = 0;
    int32_t m_buffId = 0;
    void Clear() {
        m_skillId = 0;
        m_buffId = 0;
    }
};

}  // namespace BattleCore
