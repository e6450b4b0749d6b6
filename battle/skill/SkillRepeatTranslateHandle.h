#pragma once

// Moves actors when its event comes: a hit pushes the hit actors away (their control reduction
// shortens the push and a full one or a control cool-down prevents it), a scene hit sends the
// caster to the hit point at a speed, and a self event flashes the caster. Movement runs frame by
// frame on one timer until every mover has arrived or stopped.

#include <cstdint>
#include <vector>

#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementRepeatHandle.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorMoveCmpt;

class SkillRepeatTranslateHandle : public SkillTemplateRepeatHandle<SkillElemTranslate> {
public:
    // One actor being moved; pooled per battle.
    class MoveData : public FMemPoolObject {
    public:
        void InitFromPool() override { Reset(); }
        void Destroy() override { Reset(); }

        ActorRef Target;
        ActorMoveCmpt* MoveCmpt = nullptr;
        FP CurSpeed = FP::Zero;
        TSVector Dir = TSVector::zero;
        FP SumDis = FP::Zero;

    private:
        void Reset() {
            Target = nullptr;
            MoveCmpt = nullptr;
            CurSpeed = FP::Zero;
            Dir = TSVector::zero;
            SumDis = FP::Zero;
        }
    };

    explicit SkillRepeatTranslateHandle(const SkillElemTranslate& elem);
    const char* TypeName() const override { return "SkillRepeatTranslateHandle"; }
    void OnDestroy() override { StopAll(); }
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData& data) override;
    void OnSelfTrigger(ActorEntity* caster) override;

    // The per-frame steps of a push and of the move to a point.
    void UpdateForwardTranslate();
    void UpdateJumpTranslate();
    // Reports the arrival of the entry's actor (of every listed actor for none).
    void StopTranslate(const MoveData* entry);
    // Ends every movement where it is, without a finish event.
    void StopAll();

    FTimerHandle m_transTimer;
    FP m_moveInitSpeed;
    FP m_accelSpeed;
    FP m_maxDis;
    SkillMoveActorType m_moveActorType;
    SkillMoveDestType m_moveType;
    std::vector<MoveData*> m_moveDatas;
    TSVector m_targetPos = TSVector::zero;
    FP m_expectedMoveDist = FP::Zero;
    FP m_curMoveDist = FP::Zero;

private:
    FMemPool<MoveData>& Pool() const;
    MoveData* FindMoveData(const ActorEntity* actor) const;
    // Gives the entry back and takes it off the list, wherever it stands now.
    void Release(MoveData* entry);
};

}  // namespace BattleCore
