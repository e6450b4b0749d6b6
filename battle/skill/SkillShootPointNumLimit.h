#pragma once

#include <cstdint>
#include <vector>

#include "battle/fixmath/FP.h"

namespace BattleCore {

class ActorEntity;

// The earliest time each actor may be hit again: one function's own, or shared by the emitters and
// bullets of one repeat record.
class SkillShootPointNumLimit {
public:
    // The actor by its id, which no other actor of the battle takes: a record must not keep a
    // destroyed actor allocated.
    struct Record {
        uint32_t m_actorId = 0;
        FP m_nextCanHitTime = FP::Zero;
    };

    void Init(FP hitDuration) { m_hitDurTime = hitDuration; }
    // True, recording the next allowed time, when the actor may be hit at `now`. Records of actors
    // that are gone are dropped on the way.
    bool CheckHitRecord(FP now, ActorEntity* actor);
    void Destroy() { m_listRecord.clear(); }

    FP m_hitDurTime = FP::Zero;
    std::vector<Record> m_listRecord;
};

}  // namespace BattleCore
