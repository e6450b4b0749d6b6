/*
 * Turns battle events into bullet shots. Each event method works out a start, a direction and
 * perhaps a target, writes them into a fly record built on the working copy of the element, and
 * ends in CreateBulletInst. That method either fires at once through
 * SkillBulletHandle::CreateBullet or starts the one sequence timer, whose callbacks fire later
 * from the kept m_baseParam, m_flyParam and m_seqFireIndex. CheckSwitchSubElemBullet rewrites the
 * working copy in place, while the element the handle was built from stays as it was and serves as
 * the source for every rebuild.
 */
#include "battle/skill/SkillRepeatBulletHandle.h"

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleUtil.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/SkillBulletHandle.h"
#include "battle/skill/SkillDispMerge.h"
#include "core/app/BLogger.h"
#include "core/codec/ResBinReader.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// An actor's dummy position for the element's position fields; never mirrored.
TSVector DummyPos(const ActorEntity& actor, const SkillBulletPosition& pos) {
    // An actor without dummy points uses its own position, with the offset added along the world
    // axes whatever way the actor faces.
    if (!actor.DmPoint) return actor.Position() + pos.m_posOffset;
    return actor.DmPoint->GetDummyPosition(static_cast<DummyPoint>(pos.m_shootPoint), pos.m_posOffset,
                                           pos.m_isGlobalPos, false);
}

}  // namespace

// The enemy search range is read once, from the element given here, so a later rebuild of the
// working copy does not change it.
SkillRepeatBulletHandle::SkillRepeatBulletHandle(const SkillElemBullet& elem)
    : SkillTemplateRepeatHandle(elem),
      m_rangeEnemy(elem.m_bulletData.m_position.m_distanceEnemy),
      m_trueElemData(std::make_shared<SkillElemBullet>()) {
    m_trueElemData->Clone(elem);
}

// An empty string means the element is accepted. For the three events that listen for a shoot id,
// the id listened for must differ from the id the element's own bullets carry; otherwise each hit
// would fire a bullet whose hit fires the next. Listening for 7 and producing 7 is refused,
// listening for 7 and producing 8 passes. The other events are not compared.
std::string SkillRepeatBulletHandle::CheckElementConfig(std::string& /*errField*/) {
    const SkillElemBullet& elem = ElemData();
    const SkillRepeatTriggleEvent event = elem.m_triggleRepeat.m_eventType;
    const bool hitEvent = event == SkillRepeatTriggleEvent::ShootEvent ||
                          event == SkillRepeatTriggleEvent::HitSceneEvent ||
                          event == SkillRepeatTriggleEvent::KillTarget;
    if (hitEvent && elem.m_triggleRepeat.m_shootId == elem.m_impactData.m_shootId) {
        return "无效的shootid, 触发的shootid和产生的shootid不能一样";
    }
    return {};
}

void SkillRepeatBulletHandle::OnDestroy() {
    // The timer goes first, because its callbacks hold this handle and would run on it after its
    // end.
    DestroySeqTimer();
    // Bullets already fired keep reading the working copy (parked once).
    if (m_repeatMgr && m_trueElemData.use_count() == 1) m_repeatMgr->m_retiredBulletData.push_back(m_trueElemData);
}

void SkillRepeatBulletHandle::DestroySeqTimer() {
    // Does nothing once the context or its timer manager is gone, so it can be called during
    // teardown and from inside a timer callback.
    if (m_context && m_context->timerMgr) m_context->timerMgr->DestroyTimer(m_fireSeqTimer);
}

void SkillRepeatBulletHandle::CheckSwitchSubElemBullet(const SkillDispData& subSkillDisp, int32_t switchLevel) {
    if (!subSkillDisp.m_allSubElemBullet) return;
    // Rebuilt in place: bullets in flight read the same record.
    SkillElemBullet& work = *m_trueElemData;
    // Starting from the element each time makes changes from an earlier switch level vanish when
    // the level no longer allows them. Changes are then applied in list order, so a later one
    // works on the result of the earlier ones; a change that does not use the switch level applies
    // at any level.
    work.Clone(ElemData());
    const std::vector<SkillSubElemBullet>& changes = *subSkillDisp.m_allSubElemBullet;
    for (size_t i = 0; i < changes.size(); ++i) {
        const SkillSubElemBullet& change = changes[i];
        if (!change.m_isUseSwitchLevel || change.m_switchParam.CheckSwitchEnough(switchLevel)) {
            SkillBulletMerge::ChangeBullet(work, change);
        }
    }
}

SkillShootPointNumLimit* SkillRepeatBulletHandle::GetShareBulletFireLimit() {
    const FP interval = TrueElemData().m_impactData.m_shareFireInterval;
    // An interval below FP::EN4 counts as no shared limit. The limit belongs to the skill's repeat
    // play data, so bullets of separate shots point at the same one.
    if (interval < FP::EN4 || !m_ownPlayData) return nullptr;
    return &m_ownPlayData->TryGetOrCreateShareLimit(interval);
}

CreatFlyBulletParam SkillRepeatBulletHandle::CreateFlyParam() {
    return CreatFlyBulletParam::CreateParam(TrueElemData(), GetShareBulletFireLimit());
}

ActorEntity* SkillRepeatBulletHandle::FindNearEnemyDir(const ActorEntity& caster, const TSVector& center,
                                                       FP maxDistance, const ActorEntity* ignore, TSVector& forward) {
    const ActorEntityMgr::ActorList found =
        Context().actorMgr->FindNearActorBySide(center, ActorEntityHelper::GetEnemySide(caster), maxDistance, 1, ignore,
                                                static_cast<int32_t>(SkillElemBulletSearchTargetType::None));
    if (found.empty()) {
        forward = TSVector::forward;
        return nullptr;
    }
    // The direction keeps the length of the distance and is not normalised: an enemy at (0, 0, 5)
    // seen from (1, 0, 2) gives (-1, 0, 3). Callers that need a unit vector must normalise it.
    forward = found[0]->Position() - center;
    forward.y = FP::Zero;
    return found[0];
}

void SkillRepeatBulletHandle::OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) {
    if (ActorEntity::IsNullLike(caster)) return;
    const SkillBulletData& data = TrueElemData().m_bulletData;
    const SkillBulletPosition& pos = data.m_position;
    const SkillRepeatTriggleParam& param = *GetRepeatTriggleParam();
    switch (pos.m_type) {
        case SkillElemPositionType::FromCaster: {
            const TSVector start = DummyPos(*caster, pos);
            // Without FireToTarget there is one shot per event and the target list is not looked
            // at, so an empty list still fires.
            if (pos.m_fireDir != SkillBulletFireDir::FireToTarget) {
                CreatFlyBulletParam fly = CreateFlyParam();
                fly.initPos = start;
                fly.initForward = caster->Forward();
                CreateBulletInst(caster, fly);
                return;
            }
            for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
                // Copied rather than referenced, so the record stays valid even if the list
                // changes while the bullet is being made.
                const SkillShootTargetData t = shootData.m_listTarget[i];
                if (!SkillShootUtil::CanTriggerTarget(param, t)) continue;
                CreatFlyBulletParam fly = CreateFlyParam();
                fly.initPos = start;
                fly.initForward = MoveUtil::GetXZForward(t.m_target->Position(), start);
                fly.target = t.m_target;
                fly.hasDestPos = true;
                fly.destPos = t.m_target->Position();
                CreateBulletInst(caster, fly);
            }
            return;
        }
        case SkillElemPositionType::FromTarget:
        case SkillElemPositionType::FromHitPoint: {
            // Both types fire once per accepted target. They differ in the start and the default
            // direction: the target's dummy point along the way it was hit, or the hit point along
            // the old bullet's forward. Two accepted targets at a hit point therefore give two
            // shots from the same place.
            const bool fromTarget = pos.m_type == SkillElemPositionType::FromTarget;
            for (size_t i = 0; i < shootData.m_listTarget.size(); ++i) {
                const SkillShootTargetData t = shootData.m_listTarget[i];
                if (!SkillShootUtil::CanTriggerTarget(param, t)) continue;
                CreatFlyBulletParam fly = CreateFlyParam();
                fly.initPos = fromTarget ? DummyPos(*t.m_target, pos) : shootData.m_bulletHitPos;
                fly.initForward = fromTarget ? t.m_inDir : shootData.m_bulletForward;
                if (pos.m_fireDir == SkillBulletFireDir::FireAsNearEnemy) {
                    TSVector dir;
                    // The actor just hit is left out of the search, so the shot jumps on to
                    // another enemy. Finding none skips this target only; the loop goes on with
                    // the next.
                    ActorEntity* enemy = FindNearEnemyDir(*caster, fly.initPos, m_rangeEnemy, t.m_target, dir);
                    if (!enemy) continue;
                    fly.initForward = dir;
                    fly.target = enemy;
                }
                // A shot from a hit point takes the element's own ratio, not the changed one.
                fly.damageRatio =
                    fromTarget ? data.m_hitActorDamageRatio : ElemData().m_bulletData.m_hitActorDamageRatio;
                // The new bullet starts at or near the actor just hit, so that actor is named as
                // the one to ignore first.
                fly.firstIgnorActor = t.m_target;
                fly.fromCastBullet = false;
                CreateBulletInst(caster, fly);
            }
            return;
        }
        default:
            return;
    }
}

void SkillRepeatBulletHandle::OnHitScene(ActorEntity* caster, const HitWallTriggerData& data) {
    FireFromHit(caster, TrueElemData(), data.hitPos, data.hitNormal, data.hitInDir, false);
}

void SkillRepeatBulletHandle::OnScreenEdgeTrigger(ActorEntity* caster, const HitScreenEdgeTriggerData& data) {
    // The element itself places the shot; the fly record comes from the working copy.
    FireFromHit(caster, ElemData(), data.hitPos, data.hitNormal, data.hitInDir, true);
}

// Works in a fixed order: the start, then the direction, then the push away from the surface,
// which needs both. An unusable position type or a failed enemy search returns before anything is
// fired.
void SkillRepeatBulletHandle::FireFromHit(ActorEntity* caster, const SkillElemBullet& elem, const TSVector& hitPos,
                                          const TSVector& hitNormal, const TSVector& hitInDir, bool screenEdge) {
    if (ActorEntity::IsNullLike(caster)) return;
    const SkillBulletPosition& pos = elem.m_bulletData.m_position;
    CreatFlyBulletParam fly = CreateFlyParam();
    switch (pos.m_type) {
        case SkillElemPositionType::FromCaster:
            fly.initPos = DummyPos(*caster, pos);
            fly.fromCastBullet = true;
            break;
        case SkillElemPositionType::FromHitPoint:
            fly.initPos = hitPos + hitNormal * pos.m_posOffsetNormal;
            break;
        case SkillElemPositionType::WorldPoint:
            // A screen edge has no world point to start from.
            if (!screenEdge) {
                fly.initPos = hitPos;
                break;
            }
            [[fallthrough]];
        default:
            BLogger::EditorFatal("Invalid skill fire type: {0}, SkillId[{1}]", ProtoBase::ResKeyText(pos.m_type),
                                 m_skillId);
            return;
    }
    // The surface normal is the default. Direction types without a case below keep it, and so does
    // a caster-forward shot at the screen edge.
    fly.initForward = hitNormal;
    ActorEntity* enemy = nullptr;
    switch (pos.m_fireDir) {
        case SkillBulletFireDir::FireAsCasterForward:
            // A screen edge keeps the edge's normal.
            if (!screenEdge) fly.initForward = caster->Forward();
            break;
        case SkillBulletFireDir::FireAsReflect:
            // For example, coming in along (1, 0, -1) against the normal (1, 0, 0) gives (-1, 0,
            // -1).
            fly.initForward = TSVector::Reflect(hitInDir, hitNormal);
            break;
        case SkillBulletFireDir::FireFromCasterToPoint:
            // The destination is put on the ground, while the direction below still aims at the
            // real height of the hit.
            fly.destPos = TSVector(hitPos.x, MoveUtil::GroundHeight, hitPos.z);
            fly.hasDestPos = true;
            fly.initForward = hitPos - fly.initPos;
            break;
        case SkillBulletFireDir::FireAsNearEnemy:
            enemy = FindNearEnemyDir(*caster, fly.initPos, m_rangeEnemy, nullptr, fly.initForward);
            if (!enemy) return;
            break;
        default:
            break;
    }
    if (pos.m_type == SkillElemPositionType::FromHitPoint &&
        elem.m_bulletTestParam.m_type == SkillBulletTestType::SphereRay) {
        // A sphere starting on the surface would overlap it, so it is moved two radii along its
        // flight: from (1, 0, 2) with radius 0.5 and direction +x it starts at (2, 0, 2). The
        // direction must be normalised here, since an enemy or caster-to-point direction carries
        // its distance as length.
        fly.initPos = fly.initPos + fly.initForward.normalized() * elem.m_bulletTestParam.m_radius * FP(2);
    }
    if (elem.m_bulletData.m_lockTarget && enemy) fly.target = enemy;
    CreateBulletInst(caster, fly);
}

void SkillRepeatBulletHandle::OnSelfTrigger(ActorEntity* caster) {
    if (ActorEntity::IsNullLike(caster)) return;
    const SkillBulletPosition& pos = TrueElemData().m_bulletData.m_position;
    const TSVector start = DummyPos(*caster, pos);
    TSVector forward = TSVector::forward;
    const auto* hero = dynamic_cast<const HeroEntity*>(caster);
    // A hero aims at its last click plus the configured offset. Any other caster has no click to
    // use and falls back to its forward, and the remaining direction types start from +z.
    if (pos.m_fireDir == SkillBulletFireDir::FireToPos && hero) {
        forward = hero->LastClickPos() + pos.m_fireDirOffset - start;
    } else if (pos.m_fireDir == SkillBulletFireDir::FireToPos ||
               pos.m_fireDir == SkillBulletFireDir::FireAsCasterForward) {
        forward = caster->Forward();
    }
    if (pos.m_fireDirRotate != FP::Zero) forward = TSQuaternionUtil::RotateYAxis(forward, pos.m_fireDirRotate);
    // The caster turns to where it shoots.
    caster->SetForward(forward);
    CreatFlyBulletParam fly = CreateFlyParam();
    fly.initPos = start;
    fly.initForward = forward;
    fly.fromCastBullet = true;
    CreateBulletInst(caster, fly);
}

void SkillRepeatBulletHandle::CreateBulletInst(ActorEntity* caster, CreatFlyBulletParam flyParam) {
    BulletMgr& bullets = *Context().bulletMgr;
    m_baseParam = bullets.CreateBaseParam(caster, m_skillId, m_damageAttr);
    // The kept record, for timer shots, is never forced profound.
    m_flyParam = flyParam;
    m_seqFireIndex = 0;
    flyParam.IsMustProfoundMeaning = m_isMustProfoundMeaning;

    const SkillBulletData& data = flyParam.elemData->m_bulletData;
    const bool running = !IsNull(m_fireSeqTimer);
    if (data.m_fireGroup.m_autoDegreeCount > 1 && data.m_fireGroup.m_needSeqFire) {
        if (!running) {
            // The first direction goes out now; a result below one means no direction is left, so
            // no timer is needed. Otherwise the timer carries on from index 1.
            if (SkillBulletHandle::CreateBullet(m_baseParam, flyParam, nullptr, 0) < 1) return;
            m_seqFireIndex = 1;
            Context().timerMgr->CreateLoopTimer(m_fireSeqTimer, "Bullet", data.m_seqTimeBulletInterval,
                                                [this] { FireForDirSeq(); });
            return;
        }
    } else if (data.m_seqTimeBulletNum < 1) {
        SkillBulletHandle::CreateBullet(m_baseParam, flyParam, nullptr, 0);
        return;
    } else if (!running) {
        // Timed volleys fire nothing now: the first one comes after a full interval, from the kept
        // record.
        Context().timerMgr->CreateLoopTimer(m_fireSeqTimer, "Bullet", data.m_seqTimeBulletInterval,
                                            [this] { FireForFullSeq(); });
        return;
    }
    // Reached only when the element asks for a sequence while one is already running.
    BLogger::Warning("createBulletInst failed.is already firing, skill : {0}", m_skillId);
}

void SkillRepeatBulletHandle::MoveKeptShotToCaster() {
    // Only the start follows the caster, whatever position type the trigger used; the direction
    // stays the one worked out then. With the caster gone the last start is used again.
    ActorEntity* caster = m_baseParam.caster;
    if (!ActorEntity::IsNullLike(caster))
        m_flyParam.initPos = DummyPos(*caster, TrueElemData().m_bulletData.m_position);
}

void SkillRepeatBulletHandle::FireForFullSeq() {
    MoveKeptShotToCaster();
    SkillBulletHandle::CreateBullet(m_baseParam, m_flyParam, nullptr, 0);
    ++m_seqFireIndex;
    // The index is raised before the comparison, so a number n gives n + 1 volleys: with 2, the
    // indices 1 and 2 go on and 3 stops the timer.
    if (TrueElemData().m_bulletData.m_seqTimeBulletNum < m_seqFireIndex) DestroySeqTimer();
}

void SkillRepeatBulletHandle::FireForDirSeq() {
    MoveKeptShotToCaster();
    // The index picks the direction and the result tells how many are left. With four directions
    // the timer fires indices 1, 2 and 3, and the last one ends it.
    const int32_t left = SkillBulletHandle::CreateBullet(m_baseParam, m_flyParam, nullptr, m_seqFireIndex);
    ++m_seqFireIndex;
    if (left < 1) DestroySeqTimer();
}

}  // namespace BattleCore
