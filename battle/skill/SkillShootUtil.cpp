/*
 * Finds whom a shot can reach: a candidate list is picked by side, the test area is placed and
 * sized, and the actor physics does the overlap test. Collecting targets and merely asking whether
 * one exists share AreaOf, so both agree on the area. The trigger filters and the per-actor hit
 * limit are separate checks.
 */
#include "battle/skill/SkillShootUtil.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/skill/SkillShootPointNumLimit.h"
#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

const SkillShootUtil::ActorList* SkillShootUtil::GetShootPointTargetList(ActorEntitySide side, SkillDispTargetType targetType,
                                                                         const ActorEntity* /*ignoreActor*/) const {
    ActorEntityMgr& actors = *m_context->actorMgr;
    if (targetType == SkillDispTargetType::SkillTargetMate) return &actors.GetAllActorsBySide(side, false);
    if (targetType == SkillDispTargetType::SkillTargetEnemy) return &actors.GetAllEnemyActors(side);
    return nullptr;
}

namespace {

// Where a shoot test looks: its centre moved along `forward` by the test's distance, its box grown by
// `gain`, its radius by `gain` and `scale`.
struct ShootArea {
    TSVector center;
    FP width, length, radius;
};

// With gain 0.2 and scale 1.5, a width of 4 becomes 4.8 and a radius of 10 becomes 18; scale does
// not reach the rectangle's sides.
ShootArea AreaOf(TSVector center, const TSVector& forward, const SkillShootTestParam& param, FP gain, FP scale) {
    const FP dist = param.m_centerParam.m_distance;
    // Normalizing makes the shift depend on the distance alone, not on the length of `forward`. A
    // negative distance moves the centre backwards, and one no larger than FP::EN2 is ignored.
    if (TSMath::Abs(dist) > FP::EN2) center = center + forward.normalized() * dist;
    const FP g = FP(1) + gain;
    return {center, param.m_rect.m_width * g, param.m_rect.m_length * g, param.m_range.m_radiusOut * g * scale};
}

}  // namespace

void SkillShootUtil::CheckShootPointTarget(TSVector center, const TSVector& forward, const SkillShootTestParam& param,
                                           const ActorList* targetList, ActorList& listResult, FP gain, FP scale) const {
    const ShootArea a = AreaOf(center, forward, param, gain, scale);
    const ActorPhysics& physics = m_context->actorMgr->Physics();
    switch (param.m_type) {
        case SkillShootTestType::SHOOTTEST_RECT:
        case SkillShootTestType::SHOOTTEST_DYNAMIC_RAY:
            physics.BoxOverlapActor(a.center, a.width, a.length, forward, targetList, listResult);
            break;
        case SkillShootTestType::SHOOTTEST_RANGE:
            physics.RangeOverlapActor(a.center, a.radius, forward, param.m_range.m_angle, targetList, listResult);
            break;
        case SkillShootTestType::SHOOTTEST_RADIUS:
            physics.SphereOverlapActor(a.center, a.radius, targetList, listResult);
            break;
        // Other types run no test, so listResult stays as the caller passed it.
        default: break;
    }
}

// The cases mirror CheckShootPointTarget; a shape added only there would make this answer false
// for an area that yields targets.
bool SkillShootUtil::CheckHasTargetInShootPoint(TSVector center, const TSVector& forward, const SkillShootTestParam& param,
                                                ActorEntitySide side, FP gain, FP scale) const {
    const ShootArea a = AreaOf(center, forward, param, gain, scale);
    const ActorPhysics& physics = m_context->actorMgr->Physics();
    switch (param.m_type) {
        case SkillShootTestType::SHOOTTEST_RECT:
        case SkillShootTestType::SHOOTTEST_DYNAMIC_RAY:
            return physics.BoxOverlapActor(a.center, a.width, a.length, forward, side);
        case SkillShootTestType::SHOOTTEST_RANGE:
            return physics.RangeOverlapActor(a.center, a.radius, forward, param.m_range.m_angle, side);
        case SkillShootTestType::SHOOTTEST_RADIUS:
            return physics.SphereOverlapActor(a.center, a.radius, side);
        default: return false;
    }
}

std::vector<FlyBullet*> SkillShootUtil::GetAllEnemyFlyBulletList(ActorEntitySide side, bool containsBossBullet) const {
    if (!m_context->bulletMgr) return {};
    return m_context->bulletMgr->GetFlyBulletListBySide(side, containsBossBullet);
}

bool SkillShootUtil::CanTriggerTarget(const SkillRepeatTriggleParam& p, const SkillShootTargetData& t) {
    if (ActorEntity::IsNullLike(t.m_target)) return false;
    if (t.m_isMiss && !p.m_isMissTriggle) return false;
    if (t.m_isDead && !p.m_isDeadTriggle) return false;
    return true;
}

bool SkillShootUtil::CanTriggerKillTarget(const SkillRepeatTriggleParam& p, const ActorEntity* target) {
    // Zero means no state is required. An absent target passes too, the reverse of
    // CanTriggerTarget, so this check cannot replace that one.
    if (p.m_buffStateIdTrigger == 0 || ActorEntity::IsNullLike(target)) return true;
    return target->CheckSetBuffStateId(p.m_buffStateIdTrigger);
}

bool SkillShootPointNumLimit::CheckHitRecord(FP now, ActorEntity* actor) {
    const ActorEntityMgr* actors = actor->Context().actorMgr;
    for (size_t i = 0; i < m_listRecord.size();) {
        Record& r = m_listRecord[i];
        const ActorEntity* known = actors->GetActorByID(r.m_actorId);
        if (ActorEntity::IsNullLike(known)) {
            // Erasing moves the next record into slot i, so i must not advance. A match ends the
            // loop early, leaving stale records behind it for a later call.
            m_listRecord.erase(m_listRecord.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (r.m_actorId == actor->ActorID) {
            // With a duration of 0.5, a hit at 1.0 sets the next time to 1.5: a try at 1.4 is
            // refused and changes nothing, while one at 1.5 passes and moves it to 2.0.
            if (r.m_nextCanHitTime > now) return false;
            r.m_nextCanHitTime = now + m_hitDurTime;
            return true;
        }
        ++i;
    }
    // Reached only when no record matched, so an actor's first hit passes and its id gets a single
    // record.
    m_listRecord.push_back({actor->ActorID, now + m_hitDurTime});
    return true;
}

}  // namespace BattleCore
