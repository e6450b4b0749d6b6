/*
 * Carries out what happens when an emitter fires. The damage side waits for its fire time,
 * collects actors in the area, narrows them by target type and hit limits, computes their damage,
 * raises one shoot event for the group and then sends the impacts. The shield side sweeps enemy
 * fly bullets out of its area on each call until its quota is used up. Init must come first, the
 * setters then place the area, and a false result from TryFire tells the caller that the emitter
 * is finished.
 */
#include "battle/skill/ShootPointFunc.h"

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/frame/BattleContext.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/SkillShootUtil.h"

namespace BattleCore {

// Keeps the addresses of the impact, test and element data and a span over the damage rows, so
// these must outlive the firing. Centre, scale and mate level are reset here, so their setters
// have to be called after Init. The target type and the must-profound flag are not touched and
// keep their last values.
void ShootPointDamageFunc::Init(BattleContext& context, uint32_t skillId, std::span<const SkillAttrDamageData> damageAttr,
                                SkillRepeatMgr* repeatMgr, const SkillImpactData& impactData,
                                const SkillShootTestParam& testParam, const SkillShootPointFireCount& countParam,
                                SkillShootPointNumLimit* shareLimit, FP damageRatio, FP rate, const TSVector& forward,
                                const SkillElemData& elemData) {
    m_context = &context;
    m_testParam = &testParam;
    m_impactData = &impactData;
    m_elemData = &elemData;
    m_skillId = skillId;
    m_damageAttr = damageAttr;
    m_repeatMgr = repeatMgr;
    m_shareLimit = shareLimit;
    m_damageRatio = damageRatio;
    m_listHit.clear();
    m_limit.m_hitDurTime = countParam.m_minTargetImpactDurTime;
    m_fireIntervalTime = countParam.m_fireInterval;
    m_maxFireCount = countParam.m_fireCount;
    m_maxHitTargetNum = countParam.m_maxShootTargetNum;
    m_curMaxHitCount = impactData.m_HitNum;
    m_center = TSVector::zero;
    m_forward = forward;
    m_scaleNum = FP(1);
    m_source.m_skillId = skillId;
    m_source.m_buffId = 0;
    // The rate shortens the delay but not the interval between fires. At time 10 with a delay of 1
    // and a rate of 2 the first fire is due at 10.5. The rate must not be zero.
    m_nextFireTime = context.time + countParam.m_delayStart / rate;
    m_currFireCount = 0;
    m_curHitCount = 0;
    ActorEntity* caster = repeatMgr ? repeatMgr->m_ownActor : nullptr;
    m_casterSide = caster ? caster->Side() : ActorEntitySide::SideNone;
    m_mateLimitLevel = 0;
    // Read once: a change of the caster's attribute during the emitter's life does not alter its
    // area.
    m_CurskillAttckRangeEnhance =
        caster ? caster->ActorData_().GlobalAttrData().GetAttrValue(BattleGlobalAttrType::SkillAttckRangeEnhance) : FP::Zero;
}

bool ShootPointDamageFunc::TryFire(FP now, int32_t shootId, ActorEntitySideFilter side) {
    // Waiting also returns true, since false would end the emitter before its first fire.
    if (now < m_nextFireTime) return true;
    return Fire(now, shootId, side);
}

void ShootPointDamageFunc::CheckFirstFireOnFree(FP now, int32_t shootId, ActorEntitySideFilter side) {
    // An emitter that is freed before its delay has run out still fires once, whatever the fire
    // time says. After one fire this does nothing.
    if (m_currFireCount < 1) Fire(now, shootId, side);
}

bool ShootPointDamageFunc::Fire(FP now, int32_t shootId, ActorEntitySideFilter /*side*/) {
    // Counted from the actual time, not from the time that was due. With an interval of 0.5, a
    // fire due at 1.0 but made at 1.02 puts the next at 1.52, and missed fires are not made up.
    m_nextFireTime = now + m_fireIntervalTime;
    // Raised before the fire, so a hit that leads back into CheckFirstFireOnFree finds the count
    // at 1 and does not fire again. A fire that meets nobody is counted too.
    ++m_currFireCount;
    // The fire takes its candidates from the caster's side and the target type.
    TriggerFire(shootId);
    // Zero or less means no limit. With 3, the third fire is carried out and then returns false.
    if (m_maxFireCount > 0 && m_currFireCount >= m_maxFireCount) return false;
    // The tally runs over all fires but is tested after a fire, so the last one may overshoot:
    // with a limit of 5 and three hits per fire, the emitter ends at 6. A limit of 0 is none.
    if (m_impactData->m_hitType == HitType::HIT_NUM_KILL && m_curMaxHitCount != 0 && m_curHitCount >= m_curMaxHitCount) {
        return false;
    }
    return true;
}

namespace {

int32_t HeroLevel(const ActorEntity* a) {
    const auto* hero = dynamic_cast<const HeroEntity*>(a);
    // A null or non-hero actor counts as level 0, so it fails any positive level limit.
    return hero ? hero->HeroLv : 0;
}

}  // namespace

void ShootPointDamageFunc::TriggerFire(int32_t shootId) {
    BattleContext& ctx = *m_context;
    m_listHit.clear();
    // Just two candidate lists exist. Self, pet owner and monster mate all start from the mates in
    // the area, and the switch below turns each candidate into the real target.
    const SkillDispTargetType candidates =
        m_targetType != SkillDispTargetType::SkillTargetEnemy ? SkillDispTargetType::SkillTargetMate : SkillDispTargetType::SkillTargetEnemy;
    const SkillShootUtil::ActorList* list = ctx.shootUtil->GetShootPointTargetList(m_casterSide, candidates);
    ActorEntity* caster = m_repeatMgr ? m_repeatMgr->m_ownActor : nullptr;
    m_shootData.Reset(shootId);
    ctx.shootUtil->CheckShootPointTarget(m_center, m_forward, *m_testParam, list, m_listHit, m_CurskillAttckRangeEnhance,
                                         m_scaleNum);
    const int32_t damageIndex = m_impactData->m_damageIndex;
    static const SkillAttrDamageData kNoRow;
    // An index that is negative or past the end gets the default row instead of reading outside
    // the span.
    const SkillAttrDamageData& row =
        damageIndex >= 0 && static_cast<size_t>(damageIndex) < m_damageAttr.size() ? m_damageAttr[static_cast<size_t>(damageIndex)] : kNoRow;
    const BattleGlobalAttrData* global = caster ? &caster->ActorData_().GlobalAttrData() : nullptr;
    const FP bonus = FP(1) + (global ? global->GetAddSkillAttrRatioVal(damageIndex) : FP::Zero);
    m_listDamage.clear();

    int32_t count = static_cast<int32_t>(m_listHit.size());
    const int32_t extra = global ? global->GetAddShootTargetNum(shootId).AsInt() : 0;
    // With a maximum of 3, one extra and six found, four are taken. A maximum below 1 means no
    // cap, and the extra is then ignored. The cut comes before the checks in the loop, so a dead
    // or limited actor among the four uses up its place.
    if (m_maxHitTargetNum + extra < count && m_maxHitTargetNum >= 1) count = m_maxHitTargetNum + extra;

    const FP now = ctx.time;
    for (int32_t i = 0; i < count; ++i) {
        ActorEntity* a = m_listHit[static_cast<size_t>(i)];
        if (ActorEntityHelper::IsDied(a)) continue;
        // Both limits are kept on the candidate, not on the target chosen later, which can be
        // another actor.
        if (!m_limit.CheckHitRecord(now, a)) continue;
        if (m_shareLimit && !m_shareLimit->CheckHitRecord(now, a)) continue;
        ActorEntity* target = nullptr;
        TSVector dir;
        switch (m_targetType) {
            case SkillDispTargetType::SkillTargetEnemy:
                target = a;
                // Without a caster the direction always runs from the centre to the actor, which
                // also keeps the other branch from reading a null caster.
                dir = m_impactData->m_backDir == HitBackDir::HIT_BACK_IMPACT_POINT || !caster ? a->Position() - m_center
                                                                                            : m_center - caster->Position();
                break;
            case SkillDispTargetType::SkillTargetMate:
                // The order matters: the caster's id is read after the helper has accepted the
                // caster as a hero.
                if (!ActorEntityHelper::IsHeroAactor(a) || !ActorEntityHelper::IsHeroAactor(caster) || a->ActorID == caster->ActorID) {
                    continue;
                }
                // A level of 0 switches the limit off. With 10, a hero of level 10 passes and one
                // of level 9 does not.
                if (m_mateLimitLevel != 0 && HeroLevel(a) < m_mateLimitLevel) continue;
                target = a;
                break;
            case SkillDispTargetType::SkillTargetPetOwner: target = a->GetOwnerEntity(); break;
            // Runs once per candidate: three living mates in the area that pass the limits give
            // the caster three hits in one fire, and no mate in the area gives none.
            case SkillDispTargetType::SkillTargetSelf: target = caster; break;
            case SkillDispTargetType::SkillTargetMonsterMate:
                if (!ActorEntityHelper::IsMonsterActor(a) || !ActorEntityHelper::IsMonsterActor(caster) ||
                    a->ActorID == caster->ActorID) {
                    continue;
                }
                target = a;
                break;
            default: continue;
        }
        if (ActorEntity::IsNullLike(target)) continue;
        // The target may differ from the candidate by now, so the direction is taken from the
        // target itself.
        if (m_targetType != SkillDispTargetType::SkillTargetEnemy) dir = target->Position() - m_center;
        dir.y = FP::Zero;
        // Comes after flattening, which can itself leave nothing: a target 5 straight above the
        // centre gives (0, 5, 0), then (0, 0, 0), and ends as (0, 0, 1). The direction is not
        // normalized.
        if (dir.sqrMagnitude() <= FP::EN6) dir = TSVector(FP::Zero, FP::Zero, FP(1));
        bool isMiss = false;
        bool isDead = false;
        // With IMPACT_NONE no damage is computed and no impact is sent, and the hit tally stays as
        // it is. The target still joins the shoot event, with both flags false.
        if (m_impactData->m_ImpactType != SkillImpactType::IMPACT_NONE) {
            m_hitInfo.targetActor = target;
            m_hitInfo.sourceActor = caster;
            m_hitInfo.hitType = m_impactData->m_damageType;
            m_hitInfo.skillID = m_skillId;
            ShootPointTargetData record;
            record.m_target = target;
            record.m_damageInfo.sourceType = DamageSourceType::SourceShootPoint;
            DamageParam param;
            param.IsDeathCanDamage = m_elemData->m_triggleRepeat.m_isDeadCanDamage;
            // The factors multiply: a ratio of 0.5, a bonus of 1.2 and a scale of 2 give 1.2.
            ctx.damageHelper->CalWeaponDamage(m_hitInfo, record.m_damageInfo, m_damageRatio * bonus * m_scaleNum, row,
                                              m_isMustProfoundMeaning, &param);
            record.m_damageInfo.impactDir = dir;
            isMiss = record.m_damageInfo.isMiss;
            isDead = record.m_damageInfo.isDead;
            m_listDamage.push_back(std::move(record));
        }
        // The ratio passed on with the event leaves out the caster's attribute bonus, which went
        // into the damage above.
        m_shootData.AddTarget(target, isMiss, isDead, dir, m_damageRatio * m_scaleNum);
    }
    // One event covers the whole group and is raised before the first impact is sent, so its
    // listeners run ahead of the impacts.
    if (m_shootData.IsHaveTargetData() && m_repeatMgr) {
        m_shootData.m_bulletHitPos = m_center;
        m_shootData.m_bulletForward = m_forward;
        m_shootData.m_isFromFlyObjHit = true;
        m_repeatMgr->TriggerShootEvent(m_skillId, m_shootData);
    }
    // Delivered from a list of their own: a hit may start another fire of this function.
    std::vector<ShootPointTargetData> deliver = std::move(m_listDamage);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    m_listDamage.clear();
    // The hit reads a copy: the element's record is shared design data.
    SkillImpactData impact;
    impact.Clone(*m_impactData);
    impact.m_impcatMinInteravl = m_impactData->m_impcatMinInteravl;
    for (ShootPointTargetData& r : deliver) {
        // Counted before sending, so a fire started by this hit sees the current tally. Misses
        // count as well.
        ++m_curHitCount;
        ActorEntityEventHelper::SendSkillImpacted(r.m_target, caster, &r.m_damageInfo, &impact, &m_source);
    }
}

void ShootPointDamageFunc::Destroy() {
    m_repeatMgr = nullptr;
    // The shared limit is just let go, while the emitter's own limit below is destroyed with its
    // records.
    m_shareLimit = nullptr;
    m_skillId = 0;
    m_casterSide = ActorEntitySide::SideNone;
    m_limit.Destroy();
}

void ShootPointDamageFunc::OnDrawGizmos() {
    if (!m_context || !m_testParam) return;
    IBattleCoreDriver& driver = m_context->Driver();
    driver.PushGizmozColor(255, 0, 0);
    if (m_testParam->m_type == SkillShootTestType::SHOOTTEST_RECT) {
        driver.DrawGizmozCube(m_center, TSVector(m_testParam->m_rect.m_width, FP::Zero, m_testParam->m_rect.m_length), m_forward);
    } else {
        // Each shape other than the rectangle is drawn as a sphere of the outer radius. The
        // caster's range enhancement is not part of the drawing.
        driver.DrawGizmozSphere(m_center, m_testParam->m_range.m_radiusOut * m_scaleNum);
    }
    driver.PopGizmozColor();
}

// ---- shield -----------------------------------------------------------------------------------

void ShootPointShieldFunc::Init(BattleContext& context, uint32_t skillId, const SkillElemShootPoint& elemData,
                                ActorEntity* caster) {
    m_context = &context;
    m_skillId = skillId;
    m_elemData = &elemData;
    // Points into the element record, so that record must outlive the shield's use.
    m_testParam = &elemData.m_shootTestParam;
    m_caster = caster;
    m_listResult.clear();
    // A pooled emitter's shield starts counting afresh.
    m_impactBulletCount = 0;
}

bool ShootPointShieldFunc::TryFire(FP /*now*/, int32_t /*shootId*/, ActorEntitySideFilter /*side*/) {
    const int32_t most = m_elemData->m_disableImpactBulletCount;
    // Tested before the sweep, so one sweep can pass the quota: with a quota of 5, four destroyed
    // and three more inside, the count reaches 7 and the next call returns false. Zero or less
    // means no quota.
    if (most > 0 && m_impactBulletCount >= most) return false;
    BattleContext& ctx = *m_context;
    const ActorEntitySide side = m_caster ? m_caster->ActorEntitySide_ : ActorEntitySide::SideNone;
    // Held as a vector of its own, so destroying bullets below does not change the list being
    // searched. The false leaves boss bullets out.
    const std::vector<FlyBullet*> list = ctx.shootUtil->GetAllEnemyFlyBulletList(side, false);
    const ActorPhysics& physics = ctx.actorMgr->Physics();
    // Neither the range enhancement, the scale nor the centre distance widens a shield.
    switch (m_testParam->m_type) {
        case SkillShootTestType::SHOOTTEST_RADIUS:
        // Both round shapes are tested by the outer radius alone.
        case SkillShootTestType::SHOOTTEST_RANGE:
            physics.SphereOverlapFlyBullet(m_center, m_testParam->m_range.m_radiusOut, &list, m_listResult);
            break;
        case SkillShootTestType::SHOOTTEST_RECT:
            physics.BoxOverlapFlyBullet(m_center, m_testParam->m_rect.m_width, m_testParam->m_rect.m_length, m_forward, &list,
                                        m_listResult);
            break;
        default: return false;
    }
    for (size_t i = 0; i < m_listResult.size(); ++i) ctx.bulletMgr->DestroyBullet(m_listResult[i]);
    m_impactBulletCount += static_cast<int32_t>(m_listResult.size());
    // Emptied at once, after its size has been counted, because its pointers now name destroyed
    // bullets.
    m_listResult.clear();
    return true;
}

void ShootPointShieldFunc::OnDrawGizmos() {
    if (!m_context || !m_testParam) return;
    IBattleCoreDriver& driver = m_context->Driver();
    driver.PushGizmozColor(0, 0, 0);
    if (m_testParam->m_type == SkillShootTestType::SHOOTTEST_RECT) {
        driver.DrawGizmozCube(m_center, TSVector(m_testParam->m_rect.m_width, FP::Zero, m_testParam->m_rect.m_length), m_forward);
    } else {
        // Drawn without the scale, in keeping with the area that TryFire tests.
        driver.DrawGizmozSphere(m_center, m_testParam->m_range.m_radiusOut);
    }
    driver.PopGizmozColor();
}

}  // namespace BattleCore
