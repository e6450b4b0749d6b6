/*
 * Turns a translate element into caster movement, through a per-frame timer or a single position
 * change. OnStart fetches the movement component and branches on the destination type fixed at
 * construction: slides and jumps prepare their state and create m_transTimer, while a flash is
 * over at once. The timer callbacks do the moving, and StopTranslate is the shared way out for a
 * landing, a stop and a destroy. m_transTimer marks a translation as running, so a second stop
 * finds nothing to end and reports nothing.
 */
#include "battle/skill/SkillTranslateHandle.h"

#include "battle/actor/ActorEntity.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/BattleContext.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;
using D = SkillMoveDestType;

std::string SkillTranslateHandle::CheckElementConfig(std::string& errField) {
    const SkillTranslateParam& p = ElemData().m_transParam;
    // Refused when both values are zero or below: speed -1 with acceleration 0 fails, speed 0 with
    // acceleration 1 passes. Other destination types are not checked.
    if ((p.m_destType == D::SKILL_MOVE_DEST_FORWARD || p.m_destType == D::SKILL_MOVE_DEST_BACK) &&
        p.m_initSpeed <= FP::Zero && p.m_accelSpeed <= FP::Zero) {
        errField = "m_transParam.m_initSpeed";
        return "should set trans speed or accel speed when move forward";
    }
    return {};
}

void SkillTranslateHandle::OnStart(SkillPlayData& playData, SkillTriggleEvent) {
    m_moveCmpt = CasterActor->GetCmpt<ActorMoveCmpt>();
    if (!m_moveCmpt) return;
    const SkillTranslateParam& p = ElemData().m_transParam;
    FP time = FP::Zero;
    switch (m_destType) {
        case D::SKILL_MOVE_DEST_FORWARD:
            StartSlide(TSVector::left);
            break;
        case D::SKILL_MOVE_DEST_BACK:
            StartSlide(TSVector::right);
            break;
        case D::SKILL_JUMP_TO_POS: {
            TSVector dest;
            if (!playData.TryGetDestPosition(dest)) {
                BLogger::Info("skill[{0}] has no dest position, cancel jump", m_skillId);
                return;
            }
            if (!TryGetJumpTime(time)) return;
            PrepareJump(time);
            m_targetPos = dest;
            // A zero range makes no draw, so an unscattered jump leaves the battle's shared random
            // sequence untouched. The flat offset's y goes to world z.
            if (p.m_range > FP::Zero) {
                const TSVector2 v = Context().random.RandomInsideCircle(p.m_range);
                m_targetPos.x = m_targetPos.x + v.x;
                m_targetPos.z = m_targetPos.z + v.y;
            }
            StartJump(time);
            break;
        }
        case D::SKILL_MOVE_SELF_RANDE:
            if (!TryGetJumpTime(time)) return;
            PrepareJump(time);
            m_targetPos = CasterActor->Position();
            StartJump(time);
            break;
        case D::SKILL_FLASH_FORWARD:
            OnStartFlashForward(CasterActor, p);
            break;
        default:
            break;
    }
}

void SkillTranslateHandle::OnDestroy() {
    // Must come before the component pointer is cleared, because stopping a live translation calls
    // MoveToGround through it. It also removes the timer whose callback holds this handle.
    StopTranslate(false);
    m_moveCmpt = nullptr;
}

void SkillTranslateHandle::StartSlide(const TSVector& dir) {
    m_moveSpeed = ElemData().m_transParam.m_initSpeed;
    m_accelSpeed = ElemData().m_transParam.m_accelSpeed;
    m_moveDir = dir;
    // A slide has no end of its own; the timer runs until the element is stopped or destroyed.
    Context().timerMgr->CreateLoopFrameTimer(m_transTimer, "TranslateForward", [this] { UpdateNormalTranslate(); });
}

bool SkillTranslateHandle::TryGetJumpTime(FP& time) const {
    const SkillElemTranslate& e = ElemData();
    if (e.m_triggleStart.m_eventType != SkillTriggleEvent::TimeEvent ||
        e.m_triggleStop.m_eventType != SkillTriggleEvent::TimeEvent) {
        return false;
    }
    time = e.m_triggleStop.m_eventTime - e.m_triggleStart.m_eventTime;
    // The lower bound keeps m_totalTime above zero, which UpdateJumpTranslate divides by. A stop
    // at 0.8 s and a start at 0.2 s give 0.6.
    return time > FP::EN3;
}

void SkillTranslateHandle::PrepareJump(FP time) {
    // The gravity goes first: the start speed that brings the arc back to the ground at `time` is
    // taken from it.
    m_gravity = ElemData().m_transParam.m_gravity;
    // Height is v*t - g*t*t/2, which is zero again at t = 2v/g. For 0.6 s and gravity 20 the speed
    // is 6.
    m_upInitSpeed = time * m_gravity / FP(2);
    m_startTransTime = Context().time;
    m_startPos = CasterActor->Position();
    m_startPos.y = MoveUtil::GroundHeight;
}

void SkillTranslateHandle::StartJump(FP time) {
    // Both ends of the jump lie at ground height, so the arc alone supplies the height.
    m_targetPos.y = MoveUtil::GroundHeight;
    CasterActor->SetTranslatePos(m_targetPos);
    SkillRepeatMgr* mgr = GetRepeatTrigger();
    if (mgr) mgr->TriggerTranslateStartEvent(m_skillId, ElemData().m_transParam.m_translateId);
    m_jumpNeedCheckCollider = false;
    m_totalTime = time;
    Context().timerMgr->CreateLoopFrameTimer(m_transTimer, "TranslateJump", [this] { UpdateJumpTranslate(); });
    if (CasterActor->BuffMgr) CasterActor->BuffMgr->SetTranslateState(true);
}

void SkillTranslateHandle::UpdateNormalTranslate() {
    const FP dt = Context().deltaTime;
    m_moveCmpt->StartTranslateDir(m_moveDir, m_moveSpeed * dt);
    // Speed grows after the step, so the first frame moves at exactly m_initSpeed.
    m_moveSpeed = m_moveSpeed + m_accelSpeed * dt;
}

void SkillTranslateHandle::UpdateJumpTranslate() {
    const FP t = Context().time - m_startTransTime;
    const FP k = t / m_totalTime;
    // Landing sets the target itself rather than an interpolated point, so rounding cannot shift
    // it.
    if (k >= FP::One) {
        CasterActor->SetPosition(m_targetPos);
        StopTranslate(false);
        return;
    }
    // Worked out from elapsed time, not added up per frame. With 0.6 s, gravity 20 and t = 0.3, k
    // is 0.5 and h is 1.8 - 0.9 = 0.9.
    const TSVector p = m_startPos + (m_targetPos - m_startPos) * k;
    FP h = m_upInitSpeed * t - (m_gravity * t * t) / FP(2);
    if (h < FP::Zero) h = FP::Zero;
    CasterActor->SetPosition(TSVector(p.x, h + MoveUtil::GroundHeight, p.z));
}

void SkillTranslateHandle::StopTranslate(bool /*fromMoveFinish*/) {
    // Without the timer manager (the battle is ending) the timer is gone with it.
    FTimerMgr* timers = Context().timerMgr;
    if (!timers || IsNull(m_transTimer)) return;
    timers->DestroyTimer(m_transTimer);
    m_moveCmpt->MoveToGround();
    // Slides do not set the translate state, so they must not clear it here.
    if ((m_destType == D::SKILL_JUMP_TO_POS || m_destType == D::SKILL_MOVE_SELF_RANDE) && CasterActor->BuffMgr) {
        CasterActor->BuffMgr->SetTranslateState(false);
    }
    // Comes last, so listeners find the caster grounded and unmarked. Slides report their end here
    // too.
    if (SkillRepeatMgr* mgr = GetRepeatTrigger())
        mgr->TriggerTranslateFinEvent(m_skillId, ElemData().m_transParam.m_translateId);
}

void SkillTranslateHandle::OnStartFlashForward(ActorEntity* caster, const SkillTranslateParam& param) {
    if (ActorEntity::IsNullLike(caster)) return;
    const TSVector& p = caster->Position();
    // The second distance applies to z: from (10, 5) on the ground plane, distances 3 and 1 lead
    // to (7, 4).
    caster->SetPosition(TSVector(p.x - param.m_flashdistanceX, p.y, p.z - param.m_flashdistanceY));
    SkillCaster* skillCaster = caster->GetSkillCaster();
    if (skillCaster && skillCaster->RepeatTriggerMgr()) {
        skillCaster->RepeatTriggerMgr()->TriggerTranslateFinEvent(skillCaster->CurrSkillId(), param.m_translateId);
    }
}

}  // namespace BattleCore
