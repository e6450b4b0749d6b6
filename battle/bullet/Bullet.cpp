/*
 * Carries the part of a bullet's life that its kinds share, from taking over the cast's data to
 * giving it up on return to the pool. BaseCreate stores caster, skill, sides and damage rows and
 * raises the repeat manager's count, which Destroy lowers again. In between, the area tests ask
 * the physics for actors and pass them through UpdateNewHitActor, whose record keeps a later test
 * from returning the same actor. A delayed end goes through a timer to the owning manager.
 */
#include "battle/bullet/Bullet.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillDamageHelper.h"
#include "battle/skill/SkillRepeatMgr.h"

namespace BattleCore {

Bullet::~Bullet() = default;

// The damage rows, target side and caster id are not reset here; BaseCreate overwrites them, so
// they mean nothing before it has succeeded.
void Bullet::InitFromPool() {
    m_listInHitActor.clear();
    m_isDestoryed = false;
    m_addRepeatMgrBulletCnt = false;
    m_waitFree = false;
    m_skillId = 0;
    m_shootId = 0;
    m_casterSide = ActorEntitySide::SideNone;
    m_caster = nullptr;
    m_lockTarget = nullptr;
    m_repeatMgr = nullptr;
    m_source.Clear();
    m_pvpBulletDisapperTime = FP::Zero;
    m_needDelayDestroyTime = FP::Zero;
    m_oneFrameHitCount = kOneFrameHitCount;
}

void Bullet::Destroy() {
    // Runs first, while the caster, the manager and the hit record are still in place for the
    // kind's own cleanup.
    OnDestroy();
    m_isDestoryed = true;
    // The flag is set only where the count was raised, so a bullet whose creation failed lowers
    // nothing, and a second Destroy does not lower it twice.
    if (m_addRepeatMgrBulletCnt && m_repeatMgr) {
        m_repeatMgr->DecBulletCnt();
        m_addRepeatMgrBulletCnt = false;
    }
    if (HasContext()) ClearWhenInPool();
    m_ownBulletMgr = nullptr;
    m_listInHitActor.clear();
}

bool Bullet::BaseCreate(const CreateBulletBaseParam& base) {
    // Returns before any field is written, so a refused caster raises no count.
    if (ActorEntity::IsNullLike(base.caster)) return false;
    m_isDestoryed = false;
    m_ownBulletMgr = base.bulletMgr;
    // This is a view, not a copy: the rows must outlive the bullet.
    m_damageAttr = base.attrData;
    m_caster = base.caster;
    m_lockTarget = nullptr;
    m_needDelayDestroyTime = FP::Zero;
    m_source.m_skillId = base.skillId;
    m_waitFree = false;
    SkillCaster* caster = base.caster->GetSkillCaster();
    m_repeatMgr = caster ? caster->RepeatTriggerMgr() : nullptr;
    if (m_repeatMgr) {
        m_repeatMgr->AddBulletCnt();
        m_addRepeatMgrBulletCnt = true;
    }
    m_casterActorId = base.caster->ActorID;
    m_skillId = base.skillId;
    m_shootId = base.shootId;
    m_battleSide = base.side;
    m_casterSide = base.caster->Side();
    return true;
}

bool Bullet::BaseCreateShot(CreateBulletBaseParam base, int32_t shootId) {
    if (ActorEntity::IsNullLike(base.caster)) return false;
    base.side = ActorEntityHelper::GetEnemySide(*base.caster);
    base.shootId = shootId;
    return BaseCreate(base);
}

// The record grows only after the loop, so the list must hold each actor once. With a limit of 3,
// A already recorded and the list A, B, C, D, the result is B, C, D. The same list again gives an
// empty result but still true, which is why the area tests below look at the result instead.
bool Bullet::UpdateNewHitActor(const std::vector<ActorEntity*>* list, std::vector<ActorEntity*>& result) {
    result.clear();
    if (!list || list->empty()) return false;
    for (ActorEntity* a : *list) {
        if (static_cast<int32_t>(result.size()) >= m_oneFrameHitCount) break;
        if (std::find(m_listInHitActor.begin(), m_listInHitActor.end(), a) != m_listInHitActor.end()) continue;
        result.push_back(a);
    }
    m_listInHitActor.insert(m_listInHitActor.end(), result.begin(), result.end());
    return true;
}

bool Bullet::CheckRaycastTarget(const TSVector& pos, const TSVector& forward, FP dist, const ActorEntity* target) const {
    if (ActorEntity::IsNullLike(target)) return false;
    return Context().actorMgr->Physics().RaycastActor(pos, forward, dist, target);
}

bool Bullet::CheckSphereCastTarget(const TSVector& pos, FP radius, const TSVector& forward, FP dist,
                                   const ActorEntity* target) const {
    if (ActorEntity::IsNullLike(target)) return false;
    return Context().actorMgr->Physics().SphereCastActor(pos, radius, forward, dist, target, true);
}

bool Bullet::CheckRaycastActor(const TSVector& pos, const TSVector& forward, FP dist, std::vector<ActorEntity*>& list,
                               int32_t targetType, const ActorEntity* caster) {
    std::vector<ActorEntity*> raw;
    Context().actorMgr->Physics().RaycastActor(pos, forward, dist, raw, m_casterSide, targetType, caster);
    UpdateNewHitActor(&raw, list);
    return !list.empty();
}

bool Bullet::CheckSphereCastActor(const TSVector& pos, FP radius, const TSVector& forward, FP dist,
                                  std::vector<ActorEntity*>& list, int32_t targetType, const ActorEntity* caster) {
    std::vector<ActorEntity*> raw;
    Context().actorMgr->Physics().SphereCastActor(pos, radius, forward, dist, raw, m_casterSide, targetType, caster, true);
    UpdateNewHitActor(&raw, list);
    return !list.empty();
}

void Bullet::StartDelayDestroy(FP delay) {
    // The callback holds a bare pointer to this bullet; AbortDelayDestroy cancels it through the
    // stored handle.
    m_delayTimer = Context().timerMgr->CreateOnceTimer("bullet", delay, [this] { OnDelayDestroy(); });
    OnDelayDestroyStart();
}

void Bullet::AbortDelayDestroy() {
    if (Context().timerMgr) Context().timerMgr->DestroyTimer(m_delayTimer);
    m_delayTimer.Reset();
}

void Bullet::OnDelayDestroy() {
    // The timer has fired, so its handle is dropped before the manager takes over the bullet.
    m_delayTimer.Reset();
    if (m_ownBulletMgr) m_ownBulletMgr->OnDelayDestroy(this);
}

void Bullet::FillHitInfo(HitInfo& info, ActorEntity* target, const SkillImpactData& impact) const {
    info.sourceActor = m_caster;
    info.targetActor = target;
    info.hitType = impact.m_damageType;
    info.skillID = m_skillId;
}

const SkillAttrDamageData& Bullet::DamageRow(int32_t index) const {
    static const SkillAttrDamageData kNoRow;
    return index >= 0 && static_cast<size_t>(index) < m_damageAttr.size() ? m_damageAttr[static_cast<size_t>(index)] : kNoRow;
}

ActorEntity* Bullet::NearestPreferUnvisited(const std::vector<ActorEntity*>& candidates, const TSVector& center,
                                            FP maxDist, const ActorEntity* skip, const std::vector<ActorRef>& visited) {
    // Decided before squaring, since a limit of -5 would otherwise become 25 and act as a real
    // one.
    const bool limited = maxDist > FP::Zero;
    const FP limit = maxDist * maxDist;
    ActorEntity* fresh = nullptr;
    ActorEntity* seen = nullptr;
    FP freshDist = FP::Zero;
    FP seenDist = FP::Zero;
    for (ActorEntity* a : candidates) {
        if (a == skip || ActorEntityHelper::IsDied(a)) continue;
        const FP d2 = TSVector::DistanceSquare(a->Position(), center);
        if (limited && d2 > limit) continue;
        const bool isSeen = std::find(visited.begin(), visited.end(), a) != visited.end();
        if (!isSeen && (!fresh || d2 < freshDist)) {
            fresh = a;
            freshDist = d2;
        } else if (isSeen && (!seen || d2 < seenDist)) {
            seen = a;
            seenDist = d2;
        }
    }
    // An unvisited actor at distance 4 beats a visited one at distance 1; distance decides only
    // within each group.
    return fresh ? fresh : seen;
}

}  // namespace BattleCore
