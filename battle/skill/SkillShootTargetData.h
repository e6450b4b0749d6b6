/*
 * Carries the outcome of a shot for one target, with its direction, miss and dead flags and damage
 * ratio, to CanTriggerTarget and the listeners of shoot events.
 */
#pragma once

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;

// One target of a shoot event.
struct SkillShootTargetData {
    SkillShootTargetData(ActorEntity* target, bool isMiss, bool isDead, const TSVector& inDir, FP damageRatio)
        : m_inDir(inDir), m_target(target), m_isMiss(isMiss), m_isDead(isDead), m_damageRatio(damageRatio) {}
    TSVector m_inDir;
    ActorRef m_target;
    bool m_isMiss;
    bool m_isDead;
    FP m_damageRatio;
};

}  // namespace BattleCore
