/*
 * Moves a beam and fires its damage emitter along it. Create places head and source on the same
 * point, sets a fixed velocity and prepares the emitter; Update waits out the delay, optionally
 * drags the source along with the caster, advances the head and then fires. Each move of either
 * end passes through RefreshShootPointParam, which keeps the damage rectangle in line with the
 * beam. The emitter may finish before the ray does, and m_hasShootPointFunc records whether it is
 * still in use.
 */
#include "battle/bullet/RayBullet.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleUtil.h"
#include "core/app/BLogger.h"

namespace BattleCore {

bool RayBullet::Create(const CreateBulletBaseParam& baseParam, const CreateRayBulletParam& param) {
    const SkillElemBullet& elem = *param.elemData;
    m_isMustProfoundMeaning = param.IsMustProfoundMeaning;
    if (!BaseCreateShot(baseParam, elem.m_impactData.m_shootId)) return false;
    ActorEntity& caster = *baseParam.caster;

    m_elemData = &elem;
    m_bulletData = &elem.m_bulletData;
    const SkillBulletData& data = elem.m_bulletData;
    m_needDelayDestroyTime = FP::Zero;
    m_lastCheckPos = param.initPos;
    m_lockTarget = data.m_lockTarget ? param.target : nullptr;
    // The function flag is still clear from the pool, so these only place the transform.
    m_hasShootPointFunc = false;
    SetPosition(param.initPos);
    SetSourcePosition(param.initPos);
    // Normalised so that the configured speed alone sets how fast the head moves.
    m_forward = param.initForward.normalized();
    // The range bonus is relative: a scale of 2 with a bonus of 0.5 gives 3.
    const FP s = data.m_bulletEffect.m_scale *
                 (FP(1) + caster.ActorData_().GlobalAttrData().GetAttrValue(BattleGlobalAttrType::SkillAttckRangeEnhance));
    transform->SetScale(s, s, s);
    m_currFlyVel = m_forward * data.m_initMoveSpeed;

    m_bulletTestParam.Clone(elem.m_bulletTestParam);
    // A dynamic ray keeps its width in its own settings; it is copied into the rectangle, whose
    // length follows the beam.
    if (m_bulletTestParam.m_shootTestParam.m_type == SkillShootTestType::SHOOTTEST_DYNAMIC_RAY) {
        m_bulletTestParam.m_shootTestParam.m_rect.m_width = m_bulletTestParam.m_shootTestParam.m_dynamicRay.m_width;
    }
    const FP atkSpeed = caster.ActorData_().AttrData().AtkSpeed();
    if (m_bulletTestParam.m_hasShootPoint) {
        m_hasShootPointFunc = true;
        // An attack speed bonus of 0.5 makes the firing rate 1.5 unless the element ignores it.
        const FP rate = m_bulletTestParam.m_shootFireCount.m_ignoreSpeedAdditive ? FP(1) : FP(1) + atkSpeed;
        m_shootPointFunc.SetIsMustProfoundMeaning(m_isMustProfoundMeaning);
        m_shootPointFunc.Init(Context(), m_skillId, m_damageAttr, m_repeatMgr, elem.m_impactData,
                              m_bulletTestParam.m_shootTestParam, m_bulletTestParam.m_shootFireCount, nullptr, FP(1), rate,
                              caster.Forward(), elem);
        // Points into this bullet's own emitter, so it must not be used beyond the bullet's life.
        m_shootPointLimit = &m_shootPointFunc.m_limit;
    } else {
        m_hasShootPointFunc = false;
    }
    FP delay = data.m_delayMove;
    // Attack speed also shortens the delay: 0.6 with a bonus of 0.5 becomes 0.4.
    if (!data.m_ignoreSpeedAdditive) delay = delay / (FP(1) + atkSpeed);
    m_isFlying = delay <= FP::EN2;
    m_startFlyTime = Context().time + delay;
    CreateVisual();
    return true;
}

void RayBullet::SetPosition(const TSVector& head) {
    transform->SetPosition(head);
    RefreshShootPointParam();
}

void RayBullet::SetSourcePosition(const TSVector& source) {
    transform->SetSourcePosition(source);
    RefreshShootPointParam();
}

void RayBullet::RefreshShootPointParam() {
    if (!m_hasShootPointFunc) return;
    const TSVector head = transform->position();
    const TSVector source = transform->SourcePosition();
    // The rectangle is centred on the beam: with the source at 0 and the head at 4 on one axis,
    // the centre is 2 and the length 4.
    m_shootPointFunc.SetPosition((head + source) / FP(2));
    m_shootPointFunc.SetForward(head - source);
    m_bulletTestParam.m_shootTestParam.m_rect.m_length = (head - source).magnitude();
}

bool RayBullet::Update(FP now, FP delta) {
    if (m_waitFree) return false;
    if (!m_isFlying) {
        if (now < m_startFlyTime) return true;
        // Falls through, so the ray moves and may fire in the same update in which its delay ends.
        m_isFlying = true;
    } else if (m_startFlyTime + BattleCoreConfig::MaxBulletLife < now) {
        WukGame::BLogger::EditorWarning("bullet is fly too long, SKillID[{0}]", m_skillId);
        return false;
    }
    if (m_bulletData->m_rayBulletSourcePosMoveType == RayBulletSourcePosMoveType::MoveTypeFollowActor &&
        !ActorEntity::IsNullLike(m_caster)) {
        // Only the source and m_forward follow the caster; the head keeps the velocity set at
        // creation.
        SetSourcePosition(m_caster->Position());
        m_forward = m_caster->Forward();
    }
    // Has to precede TryFire, because moving the head refreshes the rectangle for this frame's
    // shot.
    SetPosition(transform->position() + m_currFlyVel * delta);
    if (m_hasShootPointFunc && !m_shootPointFunc.TryFire(now, m_shootId, m_battleSide)) {
        // The emitter is finished but the ray flies on without damage; clearing the flag keeps
        // OnDestroy from destroying it twice.
        m_shootPointFunc.Destroy();
        m_hasShootPointFunc = false;
    }
    return true;
}

void RayBullet::OnDestroy() {
    if (m_hasShootPointFunc) {
        m_shootPointFunc.Destroy();
        m_hasShootPointFunc = false;
    }
}

void RayBullet::OnDrawGizmos() {
    if (m_hasShootPointFunc) m_shootPointFunc.OnDrawGizmos();
}

}  // namespace BattleCore
