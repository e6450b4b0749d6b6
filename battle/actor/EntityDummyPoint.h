/*
 * Works out world positions for an actor's attachment points from its current position and facing,
 * afresh on each call.
 */
#pragma once

// An actor's dummy points: where effects and shots attach.

#include "battle/actor/ActorEntity.h"
#include "battle/schema/SkillDisp.h"

namespace BattleCore {

class EntityDummyPoint : public ActorEntityCmpt {
public:
    // Only the fire point is shifted: an actor at z 3 gives 2.6.
    TSVector GetDummyPosition(DummyPoint dummyPoint) const {
        TSVector p = m_actor->Position();
        if (dummyPoint == DummyPoint::DM_FIRE) p.z = p.z - FP(4) * FP::EN1;
        return p;
    }
    TSVector GetDummyPosition(DummyPoint dummyPoint, const TSVector& offset) const {
        return GetDummyPosition(dummyPoint) + m_actor->transform->TransformVector(offset);
    }
    // Adds the offset unturned and without the fire shift; mirroring needs a facing x strictly
    // below zero.
    TSVector GetDummyPosition(DummyPoint /*dmPoint*/, TSVector offset, bool /*isGlobal*/, bool mirrorx) const {
        if (mirrorx && m_actor->Forward().x < FP::Zero) offset.x = -offset.x;
        return m_actor->Position() + offset;
    }
};

}  // namespace BattleCore
