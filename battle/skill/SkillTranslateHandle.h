#pragma once

// Moves the caster while its element runs: a slide along a fixed world direction that speeds up
// every frame, a jump that lands on the cast's destination (or in place) when the element's stop
// time comes, or an instant flash by a fixed offset. The end of a jump and a flash are reported to
// the caster's repeat manager under the element's translate id.

#include <cstdint>
#include <string>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementHandle.h"

namespace BattleCore {

class ActorMoveCmpt;

class SkillTranslateHandle : public SkillTemplateHandle<SkillElemTranslate> {
public:
    explicit SkillTranslateHandle(const SkillElemTranslate& elem)
        : SkillTemplateHandle(elem), m_destType(elem.m_transParam.m_destType) {}
    const char* TypeName() const override { return "SkillTranslateHandle"; }
    std::string CheckElementConfig(std::string& errField) override;
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    void OnStop() override { StopTranslate(false); }
    void OnDestroy() override;

    // Moves the caster by (-m_flashdistanceX, 0, -m_flashdistanceY) and reports the finish under the
    // caster's current skill id.
    static void OnStartFlashForward(ActorEntity* caster, const SkillTranslateParam& param);

    ActorMoveCmpt* m_moveCmpt = nullptr;
    FTimerHandle m_transTimer;
    SkillMoveDestType m_destType;
    TSVector m_moveDir = TSVector::zero;
    FP m_moveSpeed = FP::Zero;
    FP m_accelSpeed = FP::Zero;
    FP m_gravity = FP::Zero;
    FP m_startTransTime = FP::Zero;
    FP m_totalTime = FP::Zero;
    FP m_upInitSpeed = FP::Zero;
    TSVector m_targetPos = TSVector::zero;
    TSVector m_startPos = TSVector::zero;
    bool m_jumpNeedCheckCollider = false;
    TSVector m_currPos = TSVector::zero;

private:
    void StartSlide(const TSVector& dir);
    // The jump's window (stop time - start time) when both triggers are timed and it is long enough.
    bool TryGetJumpTime(FP& time) const;
    // Speeds, start time and start point of a jump over `time` seconds.
    void PrepareJump(FP time);
    void StartJump(FP time);
    void UpdateNormalTranslate();
    void UpdateJumpTranslate();
    void StopTranslate(bool fromMoveFinish);
};

}  // namespace BattleCore
