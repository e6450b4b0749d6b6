/*
 * Turns move requests into a list of points and walks the actor along it, one fixed update at a
 * time. A straight request replaces the list, while a Bezier request is sampled from the current
 * position to the stored end point, which therefore has to be set before the request arrives. An
 * update spends speed times time as a distance budget that can cross several points. The list
 * running empty is reported to the state machine at the following update, after which the
 * component sleeps until the next request.
 */
#include "battle/monster/ActorMoveCmpt.h"

#include "battle/actor/ActorData.h"
#include "battle/buff/BuffManger.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/BattleContext.h"
#include "battle/schema/Param.h"

namespace BattleCore {

namespace {
// Points this near count as reached at no cost, and a leftover budget no larger than this ends the
// step.
const FP kSnapDistance = FP::EN4;
}  // namespace

void ActorMoveCmpt::Awake() {
    m_haveArrivedPath = false;
    AddEventListener(ActorEntityEventType::CtrlMoveToPos, &ActorMoveCmpt::OnStartMoveToPos);
    // Off until a path comes or a buff pushes the actor back (which switches it on).
    const BuffManger* buffs = m_actor->BuffMgr;
    if (!(buffs && buffs->IsMoveToBack())) SetWantsUpdate(false);
}

// Copies what it needs, so the sender may reuse its request once this returns.
void ActorMoveCmpt::OnStartMoveToPos(MoveCmptParam* param) {
    if (!param) return;
    m_curHasEndPos = param->m_HasEndPos;
    m_haveTargetPos = true;
    SetWantsUpdate(true);
    if (param->moveType == ActorMoveType::MoveBezier) {
        AppendBezier(*param);
    } else {
        m_movePath = param->movePath;
    }
}

// The start and end are not counted as samples: m_nultiple 4 gives t = 1/4, 1/2 and 3/4 plus the
// end point, and 1 or less gives the end point alone.
void ActorMoveCmpt::AppendBezier(const MoveCmptParam& param) {
    const TSVector p0 = m_actor->Position();
    const TSVector p1(param.m_firstX, FP::Zero, param.m_firstY);
    const TSVector p2(param.m_secondX, FP::Zero, param.m_secondY);
    const TSVector p3 = m_EndPos;
    // The order of the operations is fixed: every client samples the same points.
    for (int32_t a = 1; FP(a) < param.m_nultiple && a < kMaxBezierSegments; ++a) {
        const FP t = FP(a) / param.m_nultiple;
        const TSVector A = p0 + (p1 - p0) * t;
        const TSVector B = p1 + (p2 - p1) * t;
        const TSVector C = p2 + (p3 - p2) * t;
        const TSVector D = A + (B - A) * t;
        const TSVector E = B + (C - B) * t;
        m_movePath.push_back(D + (E - D) * t);
    }
    m_movePath.push_back(p3);
}

void ActorMoveCmpt::SetEndTargetPos(const TSVector& endPos) {
    m_EndPos = Context().IsSkillEditor ? TSVector(m_actor->Position().x, FP::Zero, FP(-6)) : endPos;
}

void ActorMoveCmpt::FixedUpdate(FP deltaTime) {
    ActorEntity& actor = *m_actor;
    BattleContext& context = Context();
    if (actor.CurrState() == ActorStateID::Die || context.IsBattleFinish) return;
    BuffManger* buffs = actor.BuffMgr;
    // The push replaces walking but leaves the path untouched, so the walk resumes once the buff
    // ends.
    if (buffs && buffs->IsMoveToBack()) {
        const FP speed = context.Config<ParamConfigMgr>().GetFloatParam(FuncIdDef::MoveToBackStateSpeed);
        actor.SetPosition(actor.Position() + TSVector::forward * speed * deltaTime);
        return;
    }
    if (!m_haveTargetPos) {
        SetWantsUpdate(false);
        return;
    }
    // A refused move keeps the path and stays awake, so the next update tries again.
    if (buffs && !buffs->CanMove()) return;
    if (!ActorEntityHelper::TryMoveState(&actor)) return;
    UpdatePathMoveStep(deltaTime);
    if (!m_haveTargetPos) SetWantsUpdate(false);
}

void ActorMoveCmpt::UpdatePathMoveStep(FP deltaTime) {
    if (m_movePath.empty()) {
        ActorEntityEventHelper::SendStateEvent(m_actor, m_curHasEndPos ? ActorStateEvent::Actor_Arrived : ActorStateEvent::Actor_StopMove);
        m_curHasEndPos = false;
        m_haveTargetPos = false;
        m_movePath.clear();
        return;
    }
    const ActorAttrData& attr = m_actor->ActorData_().AttrData();
    const FP speed = attr.MoveSpeed * (FP::One + attr.MoveSpeedAdditiveRate());
    WalkPath(speed * deltaTime);
}

void ActorMoveCmpt::SnapTo(const TSVector& q) {
    m_actor->SetPosition(q);
    if (!m_haveArrivedPath) {
        m_haveArrivedPath = true;
        m_actor->SendVisualEvent(EntityVisualEvent::ACTOR_FIRST_ARRIVED_POINT, nullptr, false, false);
    }
    m_movePath.erase(m_movePath.begin());
}

// m_targetDist starts at 0 and only falls by the distance covered, across all paths; target
// selection reads the lowest value as the front-most walker.
void ActorMoveCmpt::WalkPath(FP budget) {
    FP b = budget;
    do {
        if (m_movePath.empty()) return;
        const TSVector p = m_actor->Position();
        // A copy, because SnapTo erases the front element.
        const TSVector q = m_movePath.front();
        const TSVector delta = q - p;
        const FP len = delta.magnitude();
        if (len <= kSnapDistance) {
            m_targetDist -= len;
            SnapTo(q);
        } else if (b >= len) {
            m_targetDist -= len;
            b -= len;
            SnapTo(q);
        } else {
            const TSVector dir = delta / len;
            m_actor->SetForward(dir);
            const TSVector step = dir * b;
            // Rounding can make the step as long as the gap itself; snapping then avoids passing
            // the point.
            if (step.sqrMagnitude() >= delta.sqrMagnitude()) {
                m_targetDist -= FP::Sqrt(delta.sqrMagnitude());
                b = FP::Zero;
                SnapTo(q);
            } else {
                m_targetDist -= FP::Sqrt(step.sqrMagnitude());
                m_actor->SetPosition(p + step);
                b = FP::Zero;
            }
        }
    } while (b > kSnapDistance);
}

void ActorMoveCmpt::MoveToGround() {
    const TSVector& p = m_actor->Position();
    m_actor->SetPosition(TSVector(p.x, MoveUtil::GroundHeight, p.z));
}

// Moves at once without touching the path; dir is used at its given length.
void ActorMoveCmpt::StartTranslateDir(const TSVector& dir, FP dist) {
    const TSVector p = m_actor->Position() + dir * dist;
    m_actor->SetPosition(TSVector(p.x, MoveUtil::GroundHeight, p.z));
}

}  // namespace BattleCore
