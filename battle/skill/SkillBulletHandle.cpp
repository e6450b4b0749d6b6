/*
 * Fires the bullets of a skill element. OnStart shoots once through CreateBulletInst, then starts
 * a timer if the group fires its directions one by one or the shot is to be repeated.
 * CreateBulletInst works out the fire position, direction and target anew for each shot, and
 * CreateBullet spreads that shot into bullets by group type. The bullet callback leads back to
 * OnCreateBullet, which remembers rays so that Release can destroy them. OnInit has to run first,
 * since the timers count on from the index it resets.
 */
#include "battle/skill/SkillBulletHandle.h"

#include <algorithm>

#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/bullet/RayBullet.h"
#include "battle/fixmath/TSQuaternion.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleUtil.h"
#include "battle/monster/EntitySelectTargetHelper.h"
#include "battle/player/HeroEntity.h"

namespace BattleCore {

namespace {

TSVector Flat(TSVector v) {
    v.y = FP::Zero;
    return v;
}

// The random turn of one draw: a range narrower than 0.1 degrees draws nothing.
FP RandomDelta(BattleContext& context, const SkillBulletGroup& group) {
    // Skipping the draw leaves the shared random sequence untouched, so later draws in the battle
    // depend on this test. It looks only at the width: a range from 5 to 5 gives a turn of 0, not
    // 5.
    if (FP::Abs(group.m_degreeRandomDeltaMax - group.m_degreeRandomDeltaMin) <= FP::EN1) return FP::Zero;
    return context.random.Next(group.m_degreeRandomDeltaMin, group.m_degreeRandomDeltaMax);
}

// The first of `count` (at least 1) offsets `spacing` apart, centred on zero.
FP FirstLateral(int32_t count, FP spacing) {
    // Three offsets 2 apart start at -2 and go on to 0 and 2; four offsets 1 apart start at -1.5.
    return FP(-(count - 1)) / FP(2) * spacing;
}

// Design data asks for a few dozen directions and bullets; broken data asking for millions would
// stall the battle, so one spread call takes at most this many steps.
constexpr int32_t kMaxSpreadSteps = 4096;

TSVector DummyPos(const ActorEntity& actor, const SkillBulletPosition& pos, bool mirror) {
    // Without dummy points the offset is added along the world axes: it does not turn with the
    // actor, and the mirror flag and shoot point are ignored.
    if (!actor.DmPoint) return actor.Position() + pos.m_posOffset;
    return actor.DmPoint->GetDummyPosition(static_cast<DummyPoint>(pos.m_shootPoint), pos.m_posOffset,
                                           pos.m_isGlobalPos, mirror);
}

}  // namespace

void SkillBulletHandle::OnInit() {
    m_seqFireIndex = 0;
    m_listBindBullet.clear();
    m_distanceRatio = FP(1);
}

void SkillBulletHandle::OnStart(SkillPlayData& playData, SkillTriggleEvent) {
    const SkillBulletData& data = ElemData().m_bulletData;
    // The result is the number of directions still to fire. It is above zero only for a group that
    // fires in sequence, and such a group takes precedence: its m_seqTimeBulletNum is then not
    // used.
    const int32_t r = CreateBulletInst(playData, m_damageAttr, 0);
    if (r >= 1) {
        // The group fires its directions one after another.
        ++m_seqFireIndex;
        Context().timerMgr->CreateLoopTimer(m_fireSeqTimer, "Bullet", data.m_seqTimeBulletInterval, [this] {
            // With three directions, OnStart fires index 0 and gets 2 back. The ticks then fire
            // index 1 with 1 left and index 2 with 0 left, and the last one stops the timer.
            const int32_t left = CreateBulletInst(*m_playData, m_damageAttr, m_seqFireIndex);
            ++m_seqFireIndex;
            if (left < 1) Context().timerMgr->DestroyTimer(m_fireSeqTimer);
        });
    } else if (data.m_seqTimeBulletNum >= 1) {
        // These shots come on top of the one already fired above: m_seqTimeBulletNum of 2 gives
        // three in all. Index 0 is passed each time because every repeat fires the whole group
        // again.
        Context().timerMgr->CreateLoopTimer(m_fireSeqTimer, "Bullet", data.m_seqTimeBulletInterval, [this] {
            CreateBulletInst(*m_playData, m_damageAttr, 0);
            ++m_seqFireIndex;
            if (m_seqFireIndex >= ElemData().m_bulletData.m_seqTimeBulletNum)
                Context().timerMgr->DestroyTimer(m_fireSeqTimer);
        });
    }
}

// Must run before this object goes away, because the timer callbacks hold a plain pointer to it.
// Both managers may already be null here. A remembered ray may be gone as well, in which case its
// handle gives null and is skipped.
void SkillBulletHandle::Release() {
    BattleContext& context = Context();
    if (context.timerMgr) context.timerMgr->DestroyTimer(m_fireSeqTimer);
    if (BulletMgr* bullets = context.bulletMgr) {
        for (size_t i = 0; i < m_listBindBullet.size(); ++i) {
            if (Bullet* ray = m_listBindBullet[i].Get()) bullets->DestoryBindNormalBullet(*ray);
        }
    }
    m_listBindBullet.clear();
}

void SkillBulletHandle::OnCreateBullet(SkillBulletType bulletType, Bullet* bullet) {
    // Only rays are tied to the skill. Fly bullets are not recorded, so Release leaves them in
    // flight.
    if (bulletType == SkillBulletType::RayBullet) m_listBindBullet.emplace_back(bullet);
}

// Returns the one enemy found within maxDistance, or null with dir set to world forward, so check
// the result before relying on dir. When an enemy is found, dir is flat but not normalised, and it
// is zero if the enemy stands at the centre.
ActorEntity* SkillBulletHandle::FindNearEnemyDir(BattleContext& context, const ActorEntity& caster,
                                                 const TSVector& center, FP maxDistance, const ActorEntity* ignore,
                                                 TSVector& dir, SkillElemBulletSearchTargetType searchType) {
    const ActorEntityMgr::ActorList found = context.actorMgr->FindNearActorBySide(
        center, ActorEntityHelper::GetEnemySide(caster), maxDistance, 1, ignore, static_cast<int32_t>(searchType));
    if (found.empty()) {
        dir = TSVector::forward;
        return nullptr;
    }
    dir = Flat(found[0]->Position() - center);
    return found[0];
}

int32_t SkillBulletHandle::CreateBulletInst(SkillPlayData& playData, std::span<const SkillAttrDamageData> damageAttr,
                                            int32_t bulletIndex) {
    BattleContext& context = Context();
    ActorEntity& caster = *CasterActor;
    const SkillElemBullet& elem = ElemData();
    const SkillBulletPosition& pos = elem.m_bulletData.m_position;

    // Read again on each call, so the later shots of a sequence start from where the caster is by
    // then.
    const TSVector firePos = DummyPos(caster, pos, pos.m_mirror);
    TSVector forward = caster.Forward();
    ActorEntity* target = playData.m_targetActor;
    // A target can die between two shots of a sequence, so this is checked for each shot.
    if (ActorEntityHelper::IsDied(target)) target = nullptr;

    switch (pos.m_fireDir) {
        case SkillBulletFireDir::FireToPos:
            if (const auto* hero = dynamic_cast<const HeroEntity*>(&caster)) {
                // A hero shoots at the last clicked point, whatever its target is. The living
                // target, if any, is still handed to the bullet. The height difference stays in
                // the direction, unlike in the caster forward case.
                forward = hero->LastClickPos() + pos.m_fireDirOffset - firePos;
                break;
            }
            if (pos.m_isReSearchTarget) {
                bool needTarget = false;
                bool needRecordTarget = false;
                target = EntitySelectTargetHelper::FindTarget(&caster, m_skillId, needTarget, needRecordTarget);
            } else {
                target = playData.m_targetActor;
            }
            // The target was just assigned again, so the earlier check for a dead one no longer
            // covers it.
            if (ActorEntityHelper::IsDied(target)) target = nullptr;
            forward = target ? target->Position() - firePos : caster.Forward();
            break;
        case SkillBulletFireDir::FireAsCasterForward:
            // A living target comes before the caster's own forward here. Only without one is a
            // nearby enemy searched for, and the caster's flat forward is the last choice.
            if (target) {
                forward = Flat(target->Position() - firePos);
            } else if (pos.m_searchTargetType != SkillElemBulletSearchTargetType::None) {
                TSVector dir;
                ActorEntity* enemy = FindNearEnemyDir(context, caster, firePos, pos.m_searchTargetRadius, nullptr, dir,
                                                      pos.m_searchTargetType);
                if (enemy) {
                    target = enemy;
                    // Measured from the caster plus the offset, not from firePos. The height is
                    // dropped after normalising, so the result can be shorter than 1: a difference
                    // of (3, 4, 0) becomes (0.6, 0.8, 0) and then (0.6, 0, 0).
                    forward = Flat((enemy->Position() - (caster.Position() + pos.m_posOffset)).normalized());
                } else {
                    forward = Flat(caster.Forward());
                }
            } else {
                forward = Flat(caster.Forward());
            }
            break;
        default:
            break;
    }

    TSVector destPos;
    const bool hasDestPos = playData.TryGetDestPosition(destPos);
    BulletMgr& bullets = *context.bulletMgr;
    const CreateBulletBaseParam baseParam = bullets.CreateBaseParam(&caster, m_skillId, damageAttr);
    CreatFlyBulletParam flyParam = CreatFlyBulletParam::CreateParam(elem, nullptr);
    flyParam.target = target;
    flyParam.initPos = firePos;
    flyParam.initForward = forward;
    flyParam.hasDestPos = hasDestPos;
    flyParam.destPos = destPos;
    flyParam.rangeRatio = m_distanceRatio;
    flyParam.fromCastBullet = true;
    const int32_t r = CreateBullet(
        baseParam, flyParam, [this](SkillBulletType type, Bullet* bullet) { OnCreateBullet(type, bullet); },
        bulletIndex);
    // Takes effect from the next call on. With a factor of 0.5 the shots get range ratios 1, 0.5
    // and 0.25, and each direction of a sequence counts as one shot.
    m_distanceRatio = m_distanceRatio * elem.m_bulletData.m_seqDistanceRatio;
    return r;
}

// Uses only its parameters and no state of the handle. flyParam is a copy, which the loops below
// overwrite for each bullet. The result is the number of directions left for later calls, and 0
// unless the group fires in sequence.
int32_t SkillBulletHandle::CreateBullet(const CreateBulletBaseParam& baseParam, CreatFlyBulletParam flyParam,
                                        const CreateBulletCallBack& callback, int32_t currBulletIndex) {
    const SkillBulletData& data = flyParam.elemData->m_bulletData;
    const SkillBulletGroup& group = data.m_fireGroup;
    BattleContext& context = baseParam.bulletMgr->Context();
    const FP spacing = data.m_parallelBulletDist;
    const FP fireOffset = group.m_fireOffset;
    const TSVector start = flyParam.initPos;
    const TSVector baseFwd =
        group.m_initForwardType == BulletFireInitForward::DirForward ? TSVector::forward : flyParam.initForward;
    // Row offsets are built as if facing +z, so they need this yaw on top of the direction's own
    // angle. baseFwd already points that way and is turned by the angle alone.
    const FP yaw = TSQuaternionUtil::DirToYAxisDegree(baseFwd);

    int32_t budget = kMaxSpreadSteps;
    // Shared by the direction loops and the rows inside them: three directions with rows of four
    // bullets cost 3 + 12 = 15 steps. Once it is used up, the loops stop and the remaining bullets
    // are left out.
    auto spend = [&budget] { return budget-- > 0; };
    // Which directions this call fires, and how many are left after it.
    int32_t last = 0;
    auto window = [&](int32_t count) {
        // In sequence, index 2 of 5 directions gives last = 3, so only direction 2 is fired and 2
        // are left. Otherwise last is the full count, and the caller has to pass index 0 to get
        // every direction.
        last = group.m_needSeqFire ? std::min(count, currBulletIndex + 1) : count;
        return count - last;
    };
    // A row of p bullets across direction d; the fire position is left at the row's last bullet.
    auto fireRow = [&](int32_t p, FP d) {
        if (p < 1) return;
        FP lateral = FirstLateral(p, spacing);
        for (int32_t j = 0; j < p && spend(); ++j) {
            flyParam.initPos = start + TSQuaternionUtil::RotateYAxis(TSVector(lateral, FP::Zero, fireOffset), d + yaw);
            flyParam.initForward = TSQuaternionUtil::RotateYAxis(baseFwd, d);
            CreateBulletByType(baseParam, flyParam, callback);
            lateral = lateral + spacing;
        }
    };

    switch (group.m_groupType) {
        case SkillBulletFireGroupType::DirAuto: {
            const int32_t k = group.m_autoDegreeCount;
            const FP delta = group.m_autoDegreeDelta;
            const int32_t p = group.m_autoParallelBulletCount;
            // Centres the fan on the base direction: three directions 10 degrees apart start at
            // -10 and go on to 0 and 10.
            const FP first = k >= 1 ? delta * FP(-1) * FP(k - 1) / FP(2) : FP::Zero;
            const int32_t left = window(k);
            for (int32_t i = currBulletIndex; i < last && spend(); ++i) {
                // The random turn is drawn for each direction, so the gaps in the fan vary. The
                // fixed directions below share one draw per call and keep their gaps.
                const FP d = first + delta * FP(i) + RandomDelta(context, group);
                // An offset above 0.01 needs the row even for a single bullet, because only
                // fireRow applies it. With a parallel count of 0, such an offset means no bullet
                // at all, while without it one is still fired.
                if (p > 1 || fireOffset > FP::EN2) {
                    fireRow(p, d);
                } else {
                    flyParam.initPos = start;
                    flyParam.initForward = TSQuaternionUtil::RotateYAxis(baseFwd, d);
                    CreateBulletByType(baseParam, flyParam, callback);
                }
            }
            return left;
        }
        case SkillBulletFireGroupType::DirFixed: {
            const std::vector<int32_t> none;
            const std::vector<int32_t>& dirs = group.m_fixedDir ? *group.m_fixedDir : none;
            const std::vector<int32_t>& parallel =
                group.m_fixDirParallelBulletNum ? *group.m_fixDirParallelBulletNum : none;
            const FP random = RandomDelta(context, group);
            const int32_t left = window(static_cast<int32_t>(dirs.size()));
            for (int32_t i = currBulletIndex; i < last && spend(); ++i) {
                const auto at = static_cast<size_t>(i);
                const FP d = FP(dirs[at]) + random;
                // The list of parallel counts may be missing or shorter than the list of
                // directions; the directions beyond its end get one bullet.
                const int32_t p = at < parallel.size() ? parallel[at] : 1;
                if (p <= 1 && fireOffset <= FP::EN2) {
                    // From the current fire position: `start`, or where the latest row ended.
                    flyParam.initForward = TSQuaternionUtil::RotateYAxis(baseFwd, d);
                    CreateBulletByType(baseParam, flyParam, callback);
                } else if (p >= 1) {
                    fireRow(p, d);
                }
            }
            return left;
        }
        case SkillBulletFireGroupType::DirNone: {
            const int32_t n = group.m_NoneNum;
            if (n < 1) return 0;
            // These bullets fly side by side in the incoming direction, without any turn.
            // m_initForwardType has no effect here, and neither has m_needSeqFire, since the whole
            // row is fired at once and 0 is returned.
            const TSVector fwd = flyParam.initForward;
            const TSVector u = fwd.normalized();
            FP l = FirstLateral(n, group.m_internalDis);
            for (int32_t j = 0; j < n && spend(); ++j) {
                TSVector offset;
                if (u == TSVector::forward || u == TSVector::back || FP::Abs(u.x) <= FP::EN2) {
                    offset = TSVector(l, FP::Zero, fireOffset);
                } else if (u == TSVector::left || u == TSVector::right || FP::Abs(u.z) <= FP::EN2) {
                    offset = TSVector(FP::Zero, FP::Zero, l + fireOffset);
                } else {
                    offset = TSVector(u.x, FP::Zero, -u.z) * l;
                }
                flyParam.initPos = start + offset;
                flyParam.initForward = fwd;
                CreateBulletByType(baseParam, flyParam, callback);
                l = l + group.m_internalDis;
            }
            return 0;
        }
        case SkillBulletFireGroupType::DirFixed_Single:
            // One bullet from the fire position, turned by its own angle and with its own damage
            // ratio. No random turn is added.
            flyParam.damageRatio = group.m_singleFixDirDamageRatio;
            flyParam.initForward = TSQuaternion::Euler(FP::Zero, group.m_singleFixDirDegree, FP::Zero) * baseFwd;
            CreateBulletByType(baseParam, flyParam, callback);
            return 0;
        default:
            return 0;
    }
}

// The one place where a spread becomes real bullets. Ray parameters are derived from the fly
// parameters, so whatever the spread sets has to be in flyParam before this call. For other bullet
// types nothing is created and the callback is not passed on.
void SkillBulletHandle::CreateBulletByType(const CreateBulletBaseParam& baseParam, const CreatFlyBulletParam& flyParam,
                                           const CreateBulletCallBack& callback) {
    BulletMgr& bullets = *baseParam.bulletMgr;
    switch (flyParam.elemData->m_bulletData.m_bulletType) {
        case SkillBulletType::RayBullet:
            bullets.CreateRayBullet(baseParam, CreateRayBulletParam::CreateParam(flyParam), callback);
            break;
        case SkillBulletType::FlyBullet:
            bullets.CreateFlyBullet(baseParam, flyParam, callback);
            break;
        default:
            break;
    }
}

}  // namespace BattleCore
