/*
 * Runs an emitter from creation to its end. Create resets the pooled object, chooses the damage or
 * the shield function as m_func and binds the emitter to an actor or a point; binding also picks
 * the static step stored in m_updateMove. Each Update runs that step, which moves, turns and
 * scales the emitter, and then lets m_func try to fire. SetCenter and SetForward pass each change
 * to both m_func and the transform, so m_func has to be chosen before binding. When the life ends,
 * m_func gets one last chance to fire, and OnDestroy takes it down.
 */
#include "battle/bullet/ShootPointBullet.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleUtil.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillShootUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {

namespace {

// This is the +z axis, which serves as the default direction that orbits start from and as the
// fixed forward of effects that do not turn.
const TSVector kUp(FP::Zero, FP::Zero, FP(1));

TSVector Negated(const TSVector& v) { return TSVector::zero - v; }

// A missing actor counts as no enhancement, so callers can add the result without a check of their
// own.
FP RangeEnhance(const ActorEntity* actor) {
    if (ActorEntity::IsNullLike(actor)) return FP::Zero;
    return actor->ActorData_().GlobalAttrData().GetAttrValue(BattleGlobalAttrType::SkillAttckRangeEnhance);
}

}  // namespace

FP ShootPointBullet::Now() const { return Context().time; }

// The element is used by address for the emitter's whole life, so it must not be null and must
// outlive the emitter. If BaseCreate fails, the reset below is not reached.
bool ShootPointBullet::Create(const CreateBulletBaseParam& baseParam, const CreateShootPointBulletParam& param) {
    m_shootPointParam = param;
    const SkillElemShootPoint& elem = *param.elemData;
    CreateBulletBaseParam base = baseParam;
    if (!ActorEntity::IsNullLike(base.caster)) base.side = ActorEntityHelper::GetEnemySide(*base.caster);
    base.shootId = elem.m_impactData.m_shootId;
    m_isMustProfoundMeaning = param.IsMustProfoundMeaning;
    if (!BaseCreate(base)) return false;

    m_elemData = &elem;
    // Emitters are reused from a pool, so state left by the previous life is cleared here. A null
    // step means that the emitter stays where it was put.
    m_updateMove = nullptr;
    m_bindActor = nullptr;
    m_createTime = Now();
    m_rotateDegree = FP::Zero;
    m_waitFree = false;
    m_scaleCurNum = FP::Zero;
    m_scaleRunTime = FP::Zero;
    m_needBacktrackKeep = false;
    m_curSpeedDire = 1;
    m_curBacktrackCnt = 0;
    m_lastBacktrackKeepTime = FP::Zero;
    m_isMaxBacktrackCnt = false;
    m_isReverseBacktrack = false;
    m_isAtkBack = false;
    if (elem.m_effectInfo.m_delayDestroyTime > FP::EN2) SetDelayDestroyTime(elem.m_effectInfo.m_delayDestroyTime);
    // A new number for each life lets a holder of an old pointer notice that the object now serves
    // another emitter.
    ++m_sessSeq;
    const SkillShootPointLife& life = elem.m_shootPointLife;
    // With an attack speed of 0.5 the ratio is 1.5, so a life of 3 s lasts 2 s; a life that
    // ignores attack speed keeps ratio 1 and its full 3 s.
    m_skillSpeedRatio = FP(1) + (life.m_ignoreSpeedAdditive ? FP::Zero : m_caster->ActorData_().AttrData().AtkSpeed());
    m_lifeTime = life.m_lifeTime / m_skillSpeedRatio;

    if (elem.m_disableImpact) {
        m_shiledFunc.Init(Context(), m_skillId, elem, m_caster);
        m_func = &m_shiledFunc;
    } else {
        // The rate is 1 when either the fire count or the life ignores attack speed, because the
        // second case has already set the ratio to 1.
        const FP rate = elem.m_shootFireCount.m_ignoreSpeedAdditive ? FP(1) : m_skillSpeedRatio;
        m_damageFunc.SetIsMustProfoundMeaning(m_isMustProfoundMeaning);
        m_damageFunc.Init(Context(), m_skillId, base.attrData, m_repeatMgr, elem.m_impactData, elem.m_shootTestParam,
                          elem.m_shootFireCount, param.shareLimit, m_damageRatio, rate, m_caster->Forward(), elem);
        m_damageFunc.SetTargetType(elem.m_targetType);
        m_damageFunc.SetMateLevel(elem.m_limitLevel);
        m_func = &m_damageFunc;
    }

    const SkillElemPositionType type = elem.m_position.m_type;
    // WorldPoint and FireToPos use the given position even when an actor is bound. A hit-point
    // orbit takes the actor path without needing an actor, since that path sets up the orbit.
    if ((param.isBindActor && type != SkillElemPositionType::WorldPoint && type != SkillElemPositionType::FireToPos) ||
        IsHitPointRotate()) {
        BindPosition(param.bindEntity);
    } else {
        const TSVector forward = elem.m_position.m_dirType == SkillShootPointDirType::AtkDir ? GetAtkDir() : param.initForward;
        BindPosition(param.initPos, forward);
    }
    // Comes after binding, which selects the scale parameters that are read here.
    SetEffectScale();
    CreateVisual();
    return true;
}

// True for an orbit round a fixed point instead of an actor. Create, binding and UpdateRotate must
// agree on this case, since it has no bound actor to follow.
bool ShootPointBullet::IsHitPointRotate() const {
    return m_elemData->m_position.m_type == SkillElemPositionType::FromHitPoint &&
           m_elemData->m_position.m_moveType == SkillShootPointPosMoveType::Rotate;
}

// A fixed emitter needs a step only if its area changes size; otherwise m_updateMove stays null
// and Update goes straight to firing.
void ShootPointBullet::BindPosition(const TSVector& pos, const TSVector& forward) {
    SetCenter(pos);
    SetForward(forward);
    m_curScaleParam = &m_elemData->m_position.m_ScaleParam;
    if (m_curScaleParam->m_ScaleRotateType != SkillScaleType::NO_SCALE) m_updateMove = &UpdateWorldStatic;
}

// An actor without dummy points gives its position plus the plain offset, not turned by its
// facing. m_isAtkBack must be settled before the call, as it goes into the dummy look-up.
TSVector ShootPointBullet::DummyPos(ActorEntity& actor) const {
    const SkillShootPointPosition& p = m_elemData->m_position;
    if (!actor.DmPoint) return actor.Position() + p.m_posOffset;
    return actor.DmPoint->GetDummyPosition(static_cast<DummyPoint>(p.m_shootPoint), p.m_posOffset, p.m_isGlobalPos, m_isAtkBack);
}

void ShootPointBullet::BindPosition(ActorEntity* actor) {
    const SkillShootPointPosition& p = m_elemData->m_position;
    // The position type has the last word on the actor: FromCaster replaces the one passed in,
    // FromTarget keeps it, and the other types drop it.
    switch (p.m_type) {
        case SkillElemPositionType::FromHitPoint: actor = nullptr; break;
        case SkillElemPositionType::FromTarget: break;
        case SkillElemPositionType::FromCaster: actor = m_caster; break;
        default:
            WukGame::BLogger::Error("invalid pos type: {0}", static_cast<int32_t>(p.m_type));
            actor = nullptr;
            break;
    }
    if (ActorEntity::IsNullLike(actor)) {
        if (IsHitPointRotate()) Rotate(m_shootPointParam.initPos);
        return;
    }
    // Looks for a target behind the caster once, at binding. The answer holds for the whole life
    // and turns round the dummy point, the orbit base and the static forward, so it has to come
    // before DummyPos.
    if (p.m_firstAtkBack) {
        m_isAtkBack = Context().shootUtil->CheckHasTargetInShootPoint(actor->Position(), Negated(m_caster->Forward()),
                                                                      p.m_checkBackTestParam, m_casterSide,
                                                                      RangeEnhance(m_caster), m_scaleCurNum);
    }
    const TSVector pos = DummyPos(*actor);
    m_curScaleParam = &p.m_ScaleParam;
    switch (p.m_moveType) {
        case SkillShootPointPosMoveType::FollowActorRotate: Rotate(pos); break;
        case SkillShootPointPosMoveType::FollowActor:
            m_updateMove = &UpdateFollowActor;
            SetCenter(pos);
            break;
        case SkillShootPointPosMoveType::WorldStatic: {
            TSVector f = m_isAtkBack ? Negated(m_caster->Forward()) : m_caster->Forward();
            // The attack direction replaces the caster's forward, flipped or not; m_trunDegree
            // then turns whichever was chosen.
            if (p.m_dirType == SkillShootPointDirType::AtkDir) {
                f = TSQuaternionUtil::RotateYAxis(GetAtkDir(), p.m_trunDegree);
            } else if (p.m_trunDegree != FP::Zero) {
                f = TSQuaternionUtil::RotateYAxis(f, p.m_trunDegree);
            }
            SetForward(f);
            if (m_curScaleParam->m_ScaleRotateType != SkillScaleType::NO_SCALE) m_updateMove = &UpdateWorldStatic;
            SetCenter(pos);
            break;
        }
        default: break;
    }
    // Later steps read the position from this reference. Rotate above does not need it yet,
    // because it is given its anchor.
    m_bindActor = actor;
}

// Takes the destination of the running skill first, then the hero's last click, and for other
// actors the forward. The first two are plain differences of positions: not normalized, and zero
// when the target is the caster's own position.
TSVector ShootPointBullet::GetAtkDir() const {
    SkillCaster* caster = m_caster->GetSkillCaster();
    if (SkillPlayData* p = caster ? caster->FindAttachPlayData(m_skillId) : nullptr) {
        TSVector dest;
        if (p->TryGetDestPosition(dest)) return dest - m_caster->Position();
    }
    const auto* hero = dynamic_cast<const HeroEntity*>(m_caster.get());
    if (!hero) return m_caster->Forward();
    return hero->LastClickPos() - m_caster->Position();
}

void ShootPointBullet::SetCenter(const TSVector& c) {
    if (m_func) m_func->SetPosition(c);
    transform->SetPosition(c);
}

// m_func gets the real direction as given, while the transform gets a unit vector, or stays on +z
// when the effect must not turn.
void ShootPointBullet::SetForward(const TSVector& f) {
    if (m_func) m_func->SetForward(f);
    transform->SetForwardNormal(m_elemData->m_effectInfo.m_keepForward ? kUp : f.normalized());
}

// Worked out again at each orbit step, so with FollowCaster the whole orbit swings round as the
// caster turns.
TSVector ShootPointBullet::OrbitBase() const {
    TSVector b = m_elemData->m_position.m_rotateType == SkillShootPointRotateType::FollowCaster ? m_caster->Forward() : kUp;
    return m_isAtkBack ? Negated(b) : b;
}

// Sets up an orbit and puts the emitter on it at once. With a moving distance, m_curSpeedDire is 1
// while the distance grows and -1 while it shrinks: from 1 to 3 it starts at 1, from 3 to 1 it
// starts at -1 and m_isReverseBacktrack is set.
void ShootPointBullet::Rotate(const TSVector& anchor) {
    const SkillShootPointRotateParam& r = m_elemData->m_position.m_rotateParma;
    const SkillShootPointRotateExParam& ex = r.m_exParam;
    m_rotateDegree = r.m_initRotate;
    if (ex.m_distType == SkillShootPointDistType::FixedDist) {
        m_updateMove = &UpdateFollowRotateActor;
    } else {
        m_updateMove = &UpdateFollowRotateActorEx;
        m_needUpdateDis = true;
        m_outDis = std::max(r.m_distance, ex.m_targetDis);
        m_inDis = std::min(r.m_distance, ex.m_targetDis);
        m_lastDis = r.m_distance;
        m_curSpeed = ex.m_initSpeed;
        m_curAcceleration = ex.m_acceleration;
        m_isBacktrackLoop = ex.m_isBacktrackLoop;
        m_backtrackCnt = ex.m_backtrackParam.m_backtrackCnt;
        m_maxValKeepTime = ex.m_backtrackParam.m_maxValKeepTime;
        m_minValKeepTime = ex.m_backtrackParam.m_minValKeepTime;
        m_isReverseBacktrack = r.m_distance > ex.m_targetDis;
        m_curSpeedDire = m_isReverseBacktrack ? -1 : 1;
    }
    const TSVector d = TSQuaternionUtil::RotateYAxis(OrbitBase(), m_rotateDegree);
    SetCenter(anchor + d * r.m_distance);
}

// False ends the emitter. A life bound to the skill ignores m_lifeTime and runs until m_waitFree
// is set; any other ends at the first update at or past its creation time plus m_lifeTime.
bool ShootPointBullet::Update(FP now, FP dt) {
    if (!m_func) return false;
    const SkillShootPointLife& life = m_elemData->m_shootPointLife;
    if (!m_waitFree && (life.m_lifeType == SkillShootPointLifeType::LifeBindWithSkill || m_createTime + m_lifeTime > now)) {
        // Returns before the final fire below, so an emitter that ends by its caster's death does
        // not get that shot.
        if (life.m_casterDie && ActorEntityHelper::IsDied(m_caster)) return false;
        if (!m_updateMove || m_updateMove(*this, dt)) return m_func->TryFire(now, m_shootId, m_battleSide);
    }
    // Reached when the life is over or the step has lost its anchor. An emitter with a start delay
    // of 5 s and a life of 0.5 s still fires once here.
    m_func->CheckFirstFireOnFree(now, m_shootId, m_battleSide);
    return false;
}

bool ShootPointBullet::UpdateWorldStatic(ShootPointBullet& b, FP dt) {
    b.SetScale(dt);
    b.SetEffectScale();
    return true;
}

bool ShootPointBullet::UpdateFollowActor(ShootPointBullet& b, FP dt) {
    // Losing the actor ends the emitter through the last-fire path in Update.
    if (ActorEntity::IsNullLike(b.m_bindActor)) return false;
    b.SetCenter(b.DummyPos(*b.m_bindActor));
    b.SetForward(b.m_bindActor->Forward());
    b.SetScale(dt);
    b.SetEffectScale();
    return true;
}

bool ShootPointBullet::UpdateFollowRotateActor(ShootPointBullet& b, FP dt) {
    return b.UpdateRotate(dt, b.m_elemData->m_position.m_rotateParma.m_distance);
}

bool ShootPointBullet::UpdateRotate(FP dt, FP distance) {
    // A bound actor is the anchor if there is one, then the stored hit point; with neither there
    // is nothing to circle.
    TSVector anchor;
    if (!ActorEntity::IsNullLike(m_bindActor)) {
        anchor = DummyPos(*m_bindActor);
    } else if (IsHitPointRotate()) {
        anchor = m_shootPointParam.initPos;
    } else {
        return false;
    }
    // The factor is 1 + the speed ratio: 2 + the attack speed.
    m_rotateDegree = m_rotateDegree - m_elemData->m_position.m_rotateParma.m_moveRotateSpeed * (FP(1) + m_skillSpeedRatio) * dt;
    const TSVector d = TSQuaternionUtil::RotateYAxis(OrbitBase(), m_rotateDegree);
    SetCenter(anchor + d * distance);
    SetForward(d);
    SetScale(dt);
    SetEffectScale();
    return true;
}

// Orbits while the distance travels between m_distance and m_targetDis. m_needUpdateDis tells
// whether the distance moves in this step; while it is false the emitter keeps circling at
// m_lastDis.
bool ShootPointBullet::UpdateFollowRotateActorEx(ShootPointBullet& b, FP dt) {
    const SkillShootPointRotateParam& r = b.m_elemData->m_position.m_rotateParma;
    const SkillShootPointBacktrackParam& back = r.m_exParam.m_backtrackParam;
    const FP now = b.Now();
    if (b.m_isBacktrackLoop && !b.m_isMaxBacktrackCnt && (!back.m_isFirstScaleNoKeep || b.m_curBacktrackCnt > 0)) {
        // The direction is that of the leg about to start: before growing the emitter sits at the
        // inner end and waits m_minValKeepTime, before shrinking it waits m_maxValKeepTime.
        const FP keep = b.m_curSpeedDire == 1 ? b.m_minValKeepTime : b.m_maxValKeepTime;
        if (!b.m_needBacktrackKeep && b.m_needUpdateDis && keep > FP::Zero) {
            b.m_needBacktrackKeep = true;
            b.m_needUpdateDis = false;
            b.m_lastBacktrackKeepTime = now;
        }
        // m_needBacktrackKeep stays true after the wait, which keeps the same end from starting a
        // second one; the next turn clears it.
        if (b.m_needBacktrackKeep && !b.m_needUpdateDis && b.m_lastBacktrackKeepTime + keep <= now) b.m_needUpdateDis = true;
    }
    if (!b.m_needUpdateDis) return b.UpdateRotate(dt, b.m_lastDis);
    // The clamp puts an overshooting step exactly on the end, so the test for having arrived
    // holds.
    const FP n = TSMath::Clamp(b.m_lastDis + b.m_curSpeed * FP(b.m_curSpeedDire) * dt, b.m_inDis, b.m_outDis);
    if (!b.UpdateRotate(dt, n)) return false;
    b.m_lastDis = n;
    // Acceleration carries the sign of the direction: a positive value adds speed while the
    // distance grows and takes it off while it shrinks.
    b.m_curSpeed = b.m_curSpeed + b.m_curAcceleration * FP(b.m_curSpeedDire) * dt;
    // Outward means heading for m_targetDis, whichever of the two distances is larger. From 3 to 1
    // the first leg shrinks the distance and still counts as outward.
    const bool outward = (b.m_curSpeedDire == 1 && !b.m_isReverseBacktrack) || (b.m_curSpeedDire == -1 && b.m_isReverseBacktrack);
    const FP start = outward ? r.m_distance : r.m_exParam.m_targetDis;
    const FP goal = outward ? r.m_exParam.m_targetDis : r.m_distance;
    // With equal ends neither test holds, so such an orbit never turns.
    const bool reached = (start < goal && b.m_lastDis >= goal) || (start > goal && b.m_lastDis <= goal);
    if (!reached) return true;
    if (b.m_isBacktrackLoop) {
        const uint32_t before = b.m_curBacktrackCnt;
        b.m_needBacktrackKeep = false;
        b.m_curSpeedDire = -b.m_curSpeedDire;
        ++b.m_curBacktrackCnt;
        // Zero means no limit. It has to leave here, since the formula below would give 0 >= 0 and
        // stop at the first turn.
        if (b.m_backtrackCnt == 0) return true;
        // The limit is met at turn 2 * m_backtrackCnt + 1. For a count of 1, the values of
        // `before` 0, 1 and 2 give 0, 0 and 1, so the third turn is the last; it is an odd turn,
        // which leaves the emitter at m_targetDis.
        b.m_isMaxBacktrackCnt = (b.m_backtrackCnt + before) / 3u >= b.m_backtrackCnt;
        if (!b.m_isMaxBacktrackCnt) return true;
    }
    b.m_needUpdateDis = false;
    return true;
}

// Scales by phases of m_scaleRunTime. With a duration of 1 s and a re-entry delay of 0.5 s, an
// out-and-in scale grows to 1 s, holds to 1.5 s, shrinks to 2.5 s and then restarts if it loops. A
// duration of zero grows or shrinks without end.
void ShootPointBullet::SetScale(FP dt) {
    const SkillShootPointScaleParam* s = m_curScaleParam;
    if (!s || s->m_ScaleRotateType == SkillScaleType::NO_SCALE) return;
    m_scaleRunTime = m_scaleRunTime + dt;
    // The delay is part of the duration: with a delay of 0.3 s and a duration of 1 s, 0.7 s of
    // change are left.
    if (m_scaleRunTime < s->m_delayTimeScale) return;
    if (s->m_durationTimeScale == FP::Zero || m_scaleRunTime < s->m_durationTimeScale) {
        const FP speed = s->m_ScaleRotateType == SkillScaleType::SCALE_IN_WARD ? -s->m_movescaleSpeed : s->m_movescaleSpeed;
        m_scaleCurNum = m_scaleCurNum + speed * dt;
        if (m_func) m_func->SetScale(m_scaleCurNum);
        return;
    }
    if (s->m_ScaleRotateType == SkillScaleType::SCALE_OUT_INT_WARD) {
        if (m_scaleRunTime < s->m_durationTimeScale + s->m_reentryDelayTime) return;
        if (m_scaleRunTime < FP(2) * s->m_durationTimeScale + s->m_reentryDelayTime) {
            m_scaleCurNum = m_scaleCurNum - s->m_movescaleSpeed * dt;
            if (m_func) m_func->SetScale(m_scaleCurNum);
            return;
        }
    }
    if (s->m_LoopScale) {
        m_scaleRunTime = FP::Zero;
        m_scaleCurNum = FP::Zero;
    }
}

// Adds the range enhancement and, if the effect follows it, the current scale to 1 before
// multiplying: 0.2 and 0.5 give a factor of 1.7. Steps call it after SetScale to pick up the new
// value.
void ShootPointBullet::SetEffectScale() {
    FP a = FP(1);
    if (!ActorEntity::IsNullLike(m_caster)) a = a + RangeEnhance(m_caster);
    const SkillShootPointScaleParam* s = m_curScaleParam;
    if (s && s->m_effectfollowScale && s->m_ScaleRotateType != SkillScaleType::NO_SCALE) a = a + m_scaleCurNum;
    const SkillEffectInfo& e = m_elemData->m_effectInfo;
    if (e.m_scaleType != ScaleType::SCALE_WHOLE) {
        transform->SetScale(e.m_scaleX * a, e.m_scaleY * a, e.m_scaleZ * a);
    } else {
        transform->SetScale(e.m_scale * a);
    }
}

void ShootPointBullet::OnDestroy() {
    if (m_func) m_func->Destroy();
    // The function is a member of this object, so there is nothing to delete; null makes Update,
    // SetCenter and SetForward pass it by.
    m_func = nullptr;
    if (!m_elemData || !transform || !m_repeatMgr) return;
    if (m_elemData->m_onDestroyAction == SkillBulletOutRangeAction::ActionHitScene) {
        m_repeatMgr->TriggerHitSceneEvent(m_skillId, m_shootId, kUp, transform->position(), TSVector(FP::Zero, FP::Zero, FP(-1)), 0);
    }
}

}  // namespace BattleCore
