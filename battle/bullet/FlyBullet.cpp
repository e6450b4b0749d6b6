/*
 * Flies a bullet frame by frame and turns what it meets into damage, jumps, bounces or its end.
 * Create resets the pooled object and keeps pointers into the element data, which must outlive the
 * flight. Update moves the bullet, sweeps from the last checked position to the new one, and lets
 * the hit code decide whether it flies on; a spent bullet may first fly back or stand for a while.
 * FinishUpdate then fires the attached shoot point and handles the screen edge. OnDestroy releases
 * the timer and shoot point before the object is reused.
 */
#include "battle/bullet/FlyBullet.h"

#include <algorithm>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/fixmath/TSMath.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleUtil.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/monster/ActorMoveCmpt.h"
#include "battle/skill/SkillRepeatMgr.h"

namespace BattleCore {

namespace {

// Drops the height, so that distances and turns are measured on the ground plane.
TSVector XZ(const TSVector& v) { return TSVector(v.x, FP::Zero, v.z); }

FP GlobalAttr(const ActorEntity& actor, BattleGlobalAttrType type) {
    return actor.ActorData_().GlobalAttrData().GetAttrValue(type);
}

// An actor without config data counts as a point with radius zero.
FP CapsuleRadius(const ActorEntity& actor) { return actor.ConfigData ? actor.ConfigData->RuntimeCapusRadius : FP::Zero; }

}  // namespace

// The object comes from a pool, so state left by its previous flight has to be reset here; a new
// field that changes in flight needs its reset here too. Returns false when there is no caster or
// the base refuses the shot.
bool FlyBullet::Create(const CreateBulletBaseParam& baseParam, const CreatFlyBulletParam& param) {
    const SkillElemBullet& elem = *param.elemData;
    m_isMustProfoundMeaning = param.IsMustProfoundMeaning;
    if (ActorEntity::IsNullLike(baseParam.caster)) return false;
    ActorEntity& caster = *baseParam.caster;
    m_casterQuaternion = caster.transform->rotation();
    m_radius = elem.m_bulletTestParam.m_radius;
    if (!BaseCreateShot(baseParam, elem.m_impactData.m_shootId)) return false;

    BattleContext& context = Context();
    const FP now = context.time;
    m_elemData = &elem;
    m_bulletData = &elem.m_bulletData;
    const SkillBulletData& data = elem.m_bulletData;
    m_maskActor = elem.m_layerMask.m_maskActor;
    m_damageInfo.sourceType = DamageSourceType::SourceBullet;
    m_reflectActorCount = 0;
    m_reflectedList.clear();
    m_hitSceneDestroy = false;
    m_needCheckSceneBeforeActor = true;
    m_hitThroughStartTime = FP::Zero;
    m_needReduceSpeed = false;
    m_needWaitAddSpeed = false;
    m_bulletReduceSpeed = FP::Zero;
    m_isFlyBacking = false;
    m_isFlyDirChanged = false;
    m_reboundDamageRate = FP(1);

    m_needFlyBack = data.m_flyBack;
    m_flyBackDelayTime = data.m_flyBackDelay;
    m_flyBackType = data.m_flyBackType;
    m_flyMoveParam = &data.m_flyBulletMoveMode;
    // Clearing the handle is enough, because OnDestroy stopped the timer of the previous flight.
    m_randomChangeDirTimer = FTimerHandle();
    // A range of 10 with a ratio of 1.5 gives 15. Update treats a range of 0.0001 or less as
    // unlimited.
    m_shootRange = data.m_shootRange * param.rangeRatio;
    m_shootFlyTime = data.m_shootFlyTime;

    m_firstIgnorActor = param.firstIgnorActor;
    // This actor counts as already visited and uses up one jump: with a reflect count of 3, two
    // jumps remain.
    if (m_firstIgnorActor) {
        m_reflectedList.push_back(m_firstIgnorActor);
        m_reflectActorCount = 1;
    }

    m_reloadListHero = nullptr;
    if (data.m_reloadBack && caster.ActorType() == ActorEntityType::eHero) {
        // The long delay parks the bullet at its turning point instead of letting it come back by
        // itself. The skill that fired it, main or second, is told about the bullet. The life cap
        // in Update still applies while it waits.
        m_flyBackDelayTime = FP(999);
        if (auto* hero = dynamic_cast<HeroEntity*>(&caster); hero && hero->AttackCmpt()) {
            HeroAttackCmpt& attack = *hero->AttackCmpt();
            HeroSkill* skill = nullptr;
            if (m_skillId == attack.MainSkillID()) {
                skill = attack.MainSkill();
            } else if (m_skillId == attack.SecondSkillID()) {
                skill = attack.SecondSkill();
            }
            if (skill) {
                skill->AddReloadFlyBackBullet(*this);
                m_reloadListHero = hero;
            }
        }
    }

    m_hitSceneCount = 0;
    m_hitActorCount = 0;
    m_reachDest = false;
    m_damageRatio = elem.m_impactData.m_damageRatio;
    m_waitFreeTime = FP::Zero;
    m_nextReflectHitActor = nullptr;
    m_impcatMinInteravl = elem.m_impactData.m_impcatMinInteravl;
    // Seeding the last hit with the ignored actor and the present time keeps the minimum hit
    // interval running against it, even after ProcessHitActor has used up the single skip.
    m_lastHitActor = m_firstIgnorActor;
    m_lastHitActorTime = now;

    m_lastCheckPos = m_initPos = param.initPos;
    // The distance to the destination replaces the range set above, ratio included. A hero aims at
    // the last clicked position, another caster at its target; without either, the configured
    // range stays.
    if (data.m_position.m_stopAtTargetPos) {
        bool hasDest = false;
        TSVector dest = TSVector::zero;
        if (auto* hero = dynamic_cast<HeroEntity*>(&caster)) {
            dest = hero->LastClickPos();
            hasDest = true;
        } else if (!ActorEntity::IsNullLike(param.target)) {
            dest = param.target->Position();
            hasDest = true;
        }
        if (hasDest) m_shootRange = TSVector::Distance(m_initPos, dest);
    }
    // A start at ground level is lifted to the default height, both for the first sweep and for
    // the flight. m_initPos keeps the height it was given, which does no harm because the way back
    // is measured on the ground plane.
    if (m_lastCheckPos.y <= FP::EN1) m_lastCheckPos.y = MoveUtil::BulletDefultHeight;
    m_lockTarget = data.m_lockTarget ? param.target : nullptr;

    TSVector start = param.initPos;
    if (start.y < FP::EN1) start.y = MoveUtil::BulletDefultHeight;
    m_debugStartPos = m_startPosition = start;
    SetPosition(start);
    m_flyDistance = FP::Zero;

    const TSVector f = param.initForward.normalized();
    SetForward(f);
    const FP s = data.m_bulletEffect.m_scale * (FP(1) + GlobalAttr(caster, BattleGlobalAttrType::SkillAttckRangeEnhance));
    // A negative x scale mirrors the bullet when it flies towards negative x, in place of turning
    // it upside down by rotation.
    if (data.m_position.m_leftRotate && f.x < FP::Zero) {
        transform->SetScale(-s, s, s);
    } else {
        transform->SetScale(s, s, s);
    }
    m_currFlyVel = f * data.m_initMoveSpeed;
    m_isRotateToRandomTarget = false;
    if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveRandomChangeDir) m_randBaseVelDir = f;

    m_hasGravity = false;
    m_graivty = FP::Zero;
    // Gravity needs a distance to solve the arc for. It comes from the destination or from the
    // configured hit distance, and the latter wins when both are given.
    if (data.m_hasGravity && data.m_gravity > FP::EN4 && (param.hasDestPos || data.m_gravityHitDistance > FP::EN4)) {
        FP dist = TSVector::Distance(XZ(param.initPos), XZ(param.destPos));
        if (data.m_gravityHitDistance > FP::EN4) dist = data.m_gravityHitDistance;
        if (dist > FP::EN2) {
            FP g = data.m_gravity;
            m_graivty = g;
            if (g > FP::EN2) {
                const FP v = data.m_initMoveSpeed;
                const FP a = data.m_acceSpeed;
                FP t = FP::Zero;
                if (a > FP::EN2) {
                    // Solves dist = v*t + a*t*t/2 for t, in a form that doesn't divide by a. With
                    // dist 12, v 4 and a 2, the root is 8 and t = 24 / 12 = 2, and indeed 4*2 +
                    // 2*4/2 = 12.
                    const FP under = (FP(2) * a) * dist + v * v;
                    t = (FP(2) * dist) / (v + TSMath::Sqrt(under));
                } else {
                    t = dist / v;
                }
                if (t > FP::EN1) {
                    m_hasGravity = true;
                    FP vy = FP::Zero;
                    const FP y0 = start.y;
                    if (m_maskActor || y0 <= FP::EN3) {
                        const FP h = context.Config<ParamConfigMgr>().GetFloatParam(FuncIdDef::BulletMaxFlyHeight);
                        // Gravity is weakened when g*t*t/2 exceeds the configured height. With g
                        // 10, t 2 and h 5, 20 is too much, so g becomes 2.5 and the upward speed
                        // below is 2.5 as well. Flight time is unchanged, so the bullet still
                        // arrives on schedule.
                        if (g * t * t / FP(2) > h) {
                            g = (FP(2) * h) / (t * t);
                            m_graivty = g;
                        }
                        // With this upward speed the bullet is back at its starting height after
                        // time t.
                        vy = t * g * FP::Half;
                    } else {
                        // Chosen so that the height is zero after time t. From y0 = 2 with g 10
                        // and t 1, the speed is 3, and 2 + 3 - 5 = 0.
                        vy = (g * FP::Half * t * t - y0) / t;
                    }
                    m_currFlyVel = f * v;
                    m_currFlyVel.y += vy;
                }
            }
        }
    }

    const SkillBulletTestParam& test = elem.m_bulletTestParam;
    if (test.m_hasShootPoint) {
        m_hasShootPointFunc = true;
        FP rate = FP(1);
        // Attack speed raises the fire rate of the attached shoot point: a bonus of 0.5 gives a
        // rate of 1.5.
        if (!test.m_shootFireCount.m_ignoreSpeedAdditive) rate += caster.ActorData_().AttrData().AtkSpeed();
        m_shootPointFunc.SetIsMustProfoundMeaning(m_isMustProfoundMeaning);
        m_shootPointFunc.Init(context, m_skillId, m_damageAttr, m_repeatMgr, elem.m_impactData, test.m_shootTestParam,
                              test.m_shootFireCount, nullptr, m_damageRatio, rate, f, elem);
        m_shootPointLimit = &m_shootPointFunc.m_limit;
        if (m_firstIgnorActor) m_shootPointLimit->CheckHitRecord(now, m_firstIgnorActor);
    } else {
        m_hasShootPointFunc = false;
    }

    FP delay = data.m_delayMove;
    // Attack speed shortens the wait before launch: 0.3 with a bonus of 0.5 becomes 0.2. A wait of
    // 0.01 or less launches at once, and then Update doesn't call OnStartFly a second time.
    if (!data.m_ignoreSpeedAdditive) delay = delay / (FP(1) + caster.ActorData_().AttrData().AtkSpeed());
    m_isFlying = delay <= FP::EN2;
    m_startFlyTime = now + delay;
    if (m_isFlying) OnStartFly();

    m_scopeType = BulletScopeType::TouchNone;
    m_viewLastPos2D = TSVector2::zeroVector;
    if (data.m_bulletScopeType != BulletScopeType::TouchNone) {
        m_scopeType = data.m_bulletScopeType;
        m_viewCount = 0;
        m_viewReboundCount = data.m_reboundCount;
        m_viewLastPos2D = TSVector2(param.initPos.x, param.initPos.z);
    }
    m_shareLimit = param.m_shardLimit;
    // Taken after the gravity arc is solved, so it includes the upward speed. SetBulletSpeed
    // returns to this value after a slowdown.
    m_initSpeed = m_currFlyVel.magnitude();
    // Read once per shot: later changes to the caster's bonuses don't alter how often a bullet in
    // flight may pierce or jump.
    m_gainAddPierceCount = GlobalAttr(caster, BattleGlobalAttrType::PierceCountRatio);
    m_gainAddReflectCount = GlobalAttr(caster, BattleGlobalAttrType::ReflectCountRatio);
    CreateVisual();
    return true;
}

// Moves the attached shoot point along with the bullet. Setting the transform directly would leave
// the shoot point firing from its old place.
void FlyBullet::SetPosition(const TSVector& pos) {
    transform->SetPosition(pos);
    if (m_hasShootPointFunc) m_shootPointFunc.SetPosition(pos);
}

void FlyBullet::SetForward(const TSVector& dir) {
    if (m_hasShootPointFunc) m_shootPointFunc.SetForward(dir);
    transform->SetForwardNormal(dir.normalized());
}

// Ends the bullet on the first Update with a later time than now. Until then it counts as arrived
// and no longer moves.
void FlyBullet::MarkWaitDestroy() {
    m_reachDest = true;
    m_waitFreeTime = Context().time;
}

void FlyBullet::OnStartFly() {
    if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveRandomChangeDir) StartRandomChangeDir();
}

// Keeps at most one turn timer pending by destroying the previous one first. The callback clears
// the handle before it calls ChangeRandomDir, since that timer has already fired and
// ChangeRandomDir starts the next one.
void FlyBullet::StartRandomChangeDir() {
    FTimerMgr& timers = *Context().timerMgr;
    if (!IsNull(m_randomChangeDirTimer)) timers.DestroyTimer(m_randomChangeDirTimer);
    FP t = Context().random.Next(m_flyMoveParam->m_selectMinTime, m_flyMoveParam->m_selectMaxTime);
    if (t <= FP::Zero) t = FP::Zero;
    m_randomChangeDirTimer = timers.CreateOnceTimer("StartRandomChangeDir", t, [this] {
        m_randomChangeDirTimer = FTimerHandle();
        ChangeRandomDir();
    });
}

void FlyBullet::StopRandomChangeDir() {
    if (!IsNull(m_randomChangeDirTimer) && HasContext() && Context().timerMgr) {
        Context().timerMgr->DestroyTimer(m_randomChangeDirTimer);
    }
    m_randomChangeDirTimer = FTimerHandle();
}

// The angle is measured from the base direction and not from the present heading, so turns don't
// add up: 30 followed by -30 ends 30 degrees to the other side of the base. A bullet that hardly
// moves ends the chain, as no new timer is started. The draw stands before that check, and moving
// it would shift the battle's shared random sequence.
void FlyBullet::ChangeRandomDir() {
    const FP degree = Context().random.Next(m_flyMoveParam->m_minDegree, m_flyMoveParam->m_maxDegree);
    if (m_currFlyVel.magnitude() <= FP::EN4) {
        m_isRotateToRandomTarget = false;
        return;
    }
    m_randomTargetFlyVel = TSQuaternionUtil::RotateYAxis(m_randBaseVelDir, degree);
    m_isRotateToRandomTarget = true;
    m_randomRotateSpeed = m_flyMoveParam->m_degreeChangeSpeed * TSMath::Deg2Rad;
    StartRandomChangeDir();
}

TSVector FlyBullet::RotateToRandomDir(const TSVector& dir, FP delta) {
    const TSVector r = TSVector::RotateTowards(dir, m_randomTargetFlyVel, delta * m_randomRotateSpeed);
    // A dot product of 0.95 means about 18 degrees between unit vectors. From there the direction
    // snaps to the target and the turning stops.
    if (TSVector::Dot(r, m_randomTargetFlyVel) >= FP(95) * FP::EN2) {
        m_isRotateToRandomTarget = false;
        return m_randomTargetFlyVel;
    }
    return r;
}

// Only raises flags; the speed itself changes at the next SetBulletSpeed. Several actors pierced
// in one sweep therefore slow the bullet once.
void FlyBullet::SetBulletReduceSpeed() {
    if (m_bulletData->m_hitThroughReduceSpeedTime > FP::Zero) {
        m_bulletReduceSpeed += m_bulletData->m_hitThroughReduceSpeed;
        m_needReduceSpeed = true;
        m_needWaitAddSpeed = true;
    }
}

// Returns the speed for this frame, which Update then carries on in the velocity. A pending
// slowdown is floored: 10 less 4 with a minimum of 7 gives 7. Once the slowdown time has passed
// since the last hit, the launch speed comes back, whatever the speed was before the hit. A
// further hit restarts that wait.
FP FlyBullet::SetBulletSpeed(FP speed) {
    const SkillBulletData& data = *m_bulletData;
    if (data.m_hitActorType != SkillBulletHitActorType::HitThrough) return speed;
    if (m_needReduceSpeed) {
        m_needReduceSpeed = false;
        const FP reduced = speed - data.m_hitThroughReduceSpeed;
        return reduced > data.m_hitThroughReduceSpeedMinSpeed ? reduced : data.m_hitThroughReduceSpeedMinSpeed;
    }
    if (m_needWaitAddSpeed && Context().time - m_hitThroughStartTime >= data.m_hitThroughReduceSpeedTime) {
        m_needWaitAddSpeed = false;
        return m_initSpeed;
    }
    return speed;
}

// Turns the model only after a direction change, and only when the data asks it to follow the
// flight. The flag stays raised until a turn uses it.
void FlyBullet::ChangeFlyForward(const TSVector& dir) {
    if (m_isFlyDirChanged && m_bulletData->m_syncRotForward) {
        m_isFlyDirChanged = false;
        SetForward(dir);
    }
}

// Reports running out of range as a hit on the scene at the bullet's position, with a normal that
// points back along the flight.
void FlyBullet::ProcessFlyOutRange(const TSVector& dir) {
    if (m_bulletData->m_outRangeAction != SkillBulletOutRangeAction::ActionHitScene || !m_repeatMgr) return;
    m_repeatMgr->TriggerHitSceneEvent(m_skillId, m_shootId, dir, transform->position(), dir * FP(-1), 0);
}

// True keeps the bullet standing where it is for its stop time, with its shoot point still firing;
// false ends it now. A stop time of 0.001 or less counts as none.
bool FlyBullet::ReturnOnReached() {
    m_reachDest = true;
    if (m_bulletData->m_stopDurTime <= FP::EN3) return false;
    m_waitFreeTime = Context().time + m_bulletData->m_stopDurTime;
    return true;
}

void FlyBullet::StartFlyBack() {
    m_isFlyBacking = true;
    m_isFlyDirChanged = true;
    m_StartFlyBackTime = Context().time;
    // Actors hit on the way out may be hit again on the way home.
    m_listInHitActor.clear();
}

// Returns false when the bullet is finished. The early returns of true skip FinishUpdate, so in
// those frames the screen edge isn't checked.
bool FlyBullet::Update(FP now, FP delta) {
    BattleContext& context = Context();
    if (m_reachDest) {
        if (now > m_waitFreeTime) return false;
        // A shoot point that has nothing more to fire is released, but the bullet still stands
        // until its wait time is over.
        if (m_hasShootPointFunc && !m_shootPointFunc.TryFire(now, m_shootId, m_battleSide)) {
            m_shootPointFunc.Destroy();
            m_hasShootPointFunc = false;
        }
        return true;
    }
    if (m_isFlying) {
        // A fly time of zero means no limit. This limit and the life cap below count from launch,
        // so the wait before it costs nothing.
        if (m_shootFlyTime != FP::Zero && now > m_startFlyTime + m_shootFlyTime) return false;
        if (m_startFlyTime + BattleCoreConfig::MaxBulletLife < now) {
            WukGame::BLogger::EditorWarning("bullet is fly too long, SKillID[{0}]", m_skillId);
            return false;
        }
    } else {
        if (now < m_startFlyTime) return true;
        m_isFlying = true;
        OnStartFly();
    }

    const bool back = m_isFlyBacking;
    TSVector p = transform->position();
    TSVector v = m_currFlyVel;
    TSVector dir = v.normalized();
    // Without a velocity there is no direction to fly or sweep in, so the bullet ends.
    if (dir == TSVector::zero) return false;
    const FP t = context.time - m_startFlyTime;
    const TSVector p0 = p;

    if (m_flyMoveParam->m_flyBulletMoveType == FlyBulletMoveType::MoveSin) {
        const FP s = m_bulletData->m_initMoveSpeed;
        if (t == FP::Zero) return true;
        m_flyDistance = s * t;
        // The swing follows from the time since launch, so errors don't pile up from frame to
        // frame. With frequency 0.5 and amplitude 2, at t = 0.5 the sine is at its peak and the
        // offset is 2.
        const FP offset = TSMath::Sin(t * m_flyMoveParam->m_frequency * TSMath::Pi * FP(2)) * m_flyMoveParam->m_amplitude;
        const TSVector side(-dir.z, FP::Zero, dir.x);
        p = (m_startPosition + (dir * t) * s) + side * offset;
        bool reflect = false;
        // CheckBulletHit may rewrite the direction it is given, so it gets a copy; the line that
        // the sine swings around must stay as it is.
        TSVector sinDir = dir;
        if (!CheckBulletHit(now, m_lastCheckPos, reflect, p, sinDir, back)) return false;
        m_lastCheckPos = p;
        SetPosition(p);
        m_isFlyDirChanged = true;
        ChangeFlyForward((p - p0).normalized());
        if (m_shootRange > FP::EN4 && m_flyDistance >= m_shootRange) {
            ProcessFlyOutRange(dir);
            return false;
        }
    }

    if (!back) {
        const FP speed = SetBulletSpeed(v.magnitude());
        if (m_isRotateToRandomTarget) {
            dir = RotateToRandomDir(dir, delta);
            v = dir * speed;
            m_isFlyDirChanged = true;
        }
        if (!ActorEntityHelper::IsDied(m_lockTarget)) {
            const TSVector toT = m_lockTarget->Position() - p;
            // The homing rate goes in without a unit conversion.
            const TSVector r = TSVector::RotateTowards(XZ(dir), XZ(toT), m_bulletData->m_lockTargetDegreeSpeed * delta);
            // Homing turns only the ground part of the direction and keeps its vertical part, so
            // it doesn't steer the bullet up or down.
            dir = TSVector(r.x, dir.y, r.z);
            m_isFlyDirChanged = true;
        }
        v = dir * speed;
        p = p + v * delta;
        bool reflect = false;
        // A false result means the hit used the bullet up. The new position isn't applied in that
        // case, so a flight back or a stop begins where the last frame left the bullet.
        if (!CheckBulletHit(now, m_lastCheckPos, reflect, p, dir, false)) {
            if (m_needFlyBack) {
                StartFlyBack();
                return true;
            }
            return ReturnOnReached();
        }
        if (reflect) {
            // The hit code has already put the new heading into dir. Random turns have to start
            // from it, or the next one would bend the bullet back towards its old course.
            m_randBaseVelDir = dir;
            m_isRotateToRandomTarget = false;
            v = dir * m_currFlyVel.magnitude();
            const FP k = m_bulletData->m_gravityHitFriction;
            // Friction shrinks the vertical speed towards zero without crossing it: with k = 1, a
            // speed of 3 becomes 2 and -0.5 becomes 0.
            if (k > FP::EN4) {
                if (v.y > FP::Zero) {
                    v.y = std::max(FP::Zero, v.y - k);
                } else if (v.y < FP::Zero) {
                    v.y = std::min(FP::Zero, v.y + k);
                }
            }
            m_isFlyDirChanged = true;
            m_debugStartPos = p;
        }
        m_lastCheckPos = p;
        SetPosition(p);
        ChangeFlyForward(dir);
        TSVector a = dir * m_bulletData->m_acceSpeed;
        if (m_hasGravity) {
            // Gravity replaces the vertical part of the acceleration and isn't added to it. The
            // flight time in Create is solved on the ground distance.
            a.y = -m_graivty;
            m_isFlyDirChanged = true;
        }
        // The velocity changes after the move, so acceleration and gravity first show in the next
        // frame.
        m_currFlyVel = v + a * delta;
        m_flyDistance += speed * delta;
        // Running out of range turns the bullet round if it can fly back, and no event is sent
        // then. Otherwise the event goes out and the stop time decides whether the bullet stays.
        if (m_shootRange > FP::EN4 && m_flyDistance >= m_shootRange) {
            if (m_needFlyBack) {
                StartFlyBack();
                return true;
            }
            ProcessFlyOutRange(dir);
            return ReturnOnReached();
        }
    } else {
        // The bullet hangs at its turning point until the delay is over, with neither hits nor
        // shots from its shoot point.
        if (m_StartFlyBackTime + m_flyBackDelayTime > context.time) return true;
        const FP step = m_bulletData->m_initMoveSpeed * delta;
        // A dead caster ends the return flight, also when the bullet is heading for its starting
        // point.
        if (ActorEntityHelper::IsDied(m_caster)) return false;
        TSVector home = TSVector::zero;
        // Arriving within one step counts as home; without this the bullet could jump past the
        // point and swing to and fro. For a caster the capsule radius is added: radius 0.5 and
        // step 0.3 give 0.8.
        FP reach = step;
        if (m_flyBackType == FlyBackType::InitPos) {
            home = m_initPos;
        } else if (m_flyBackType == FlyBackType::Caster) {
            home = m_caster->Position();
            reach = CapsuleRadius(*m_caster) + step;
        } else {
            return false;
        }
        const TSVector toH = XZ(home - p);
        const FP len = toH.magnitude();
        if (len <= reach) {
            ProcessFlyOutRange(dir);
            return false;
        }
        dir = toH / len;
        p = p + dir * step;
        bool reflect = false;
        // The result is ignored on purpose of the return rule: hits on the way home do damage but
        // don't end the flight.
        CheckBulletHit(now, m_lastCheckPos, reflect, p, dir, true);
        m_lastCheckPos = p;
        SetPosition(p);
        ChangeFlyForward(dir);
    }
    return FinishUpdate(now, delta, p, dir, v);
}

// Common end of the outward and the return flight. The position and direction come in by reference
// because a bounce rewrites them.
bool FlyBullet::FinishUpdate(FP now, FP delta, TSVector& p, TSVector& dir, const TSVector& frameVel) {
    if (m_hasShootPointFunc && !m_shootPointFunc.TryFire(now, m_shootId, m_battleSide)) {
        m_shootPointFunc.Destroy();
        m_hasShootPointFunc = false;
    }
    if (m_scopeType == BulletScopeType::TouchNone) return true;
    BattleLevelLogic* level = Context().logic;
    m_currPos2D = TSVector2(p.x, p.z);
    if (!ActorEntity::IsNullLike(m_caster)) m_castPos2D = TSVector2(m_caster->Position().x, m_caster->Position().z);
    if (!level) return true;
    // Such a bullet ends as soon as its present position is out of view.
    if (m_scopeType == BulletScopeType::TouchDestroy) return level->IsBulletInView(m_currPos2D);
    if (m_scopeType != BulletScopeType::TouchReflect) return true;

    TSVector v = m_isFlyBacking ? m_currFlyVel : frameVel;
    const TSVector next = p + v * delta;
    const TSVector2 next2D(next.x, next.z);
    // Looks one frame ahead, so the bullet turns before it leaves the view and not after.
    if (level->IsBulletInView(next2D)) return true;
    ++m_viewCount;
    // A rebound count of 2 allows two bounces; the third time the bullet would leave the view, it
    // ends.
    if (m_viewCount > m_viewReboundCount) return false;
    // A destroyed caster still faces where it last faced.
    const TSVector casterForward = m_caster ? m_caster->Forward() : TSVector::zero;
    if (casterForward.x != FP::Zero && FP::Abs(FP::Abs(casterForward.z) - FP::Abs(casterForward.x)) <= FP::EN4) {
        // A caster facing a diagonal sends its bullets straight back.
        dir = dir * FP(-1);
    } else {
        TSVector normal = TSVector::zero;
        level->GetIntersectionPoint(m_currPos2D, next2D, normal);
        // No normal means that no edge was found on this leg, so the bullet goes straight back.
        if (normal == TSVector::zero) {
            dir = dir * FP(-1);
        } else {
            dir = TSVector::Reflect(dir, normal.normalized()).normalized();
        }
        if (m_repeatMgr) {
            const TSVector point = transform->position() - v.normalized() * m_elemData->m_bulletTestParam.m_radius;
            m_repeatMgr->TriggerScreenEdgeEvent(m_skillId, m_bulletData->m_shootId, dir, point, normal.normalized());
        }
    }
    v = dir * v.magnitude();
    m_currFlyVel = v;
    p = p + v * delta;
    m_viewLastPos2D = TSVector2(m_lastCheckPos.x, m_lastCheckPos.z);
    m_lastCheckPos = p;
    SetPosition(p);
    m_isFlyDirChanged = true;
    m_debugStartPos = p;
    ChangeFlyForward(dir);
    // After a bounce the same actors may be hit again.
    m_listInHitActor.clear();
    // The rate compounds with each bounce: 0.8 gives 0.64 after two. OnHitTarget passes it on to
    // the damage calculation.
    m_reboundDamageRate *= m_bulletData->m_reboundDamageRate;
    return true;
}

// Sweeps the way from prevPos to currPos and returns whether the bullet flies on. When hasReflect
// comes back true, currFlyDir and possibly currPos have been rewritten and the caller must take
// them over. Candidates are tried in order: an actor left over from a jump, then whatever the cast
// finds, or the locked target alone if only that one may be hurt.
bool FlyBullet::CheckBulletHit(FP now, const TSVector& prevPos, bool& hasReflect, TSVector& currPos, TSVector& currFlyDir,
                               bool isFlyBacking) {
    hasReflect = false;
    const TSVector d = currPos - prevPos;
    const FP dist = d.magnitude();
    if (dist <= FP::EN4) return true;
    const TSVector dir = d / dist;
    const SkillBulletTestParam& test = m_elemData->m_bulletTestParam;
    if (test.m_type == SkillBulletTestType::None) return true;
    bool changed = false;
    ActorEntity* single = nullptr;
    // A jump leaves an actor here when it was already touching the bullet. It is hit without a
    // cast, and the pointer is cleared first so that this happens once.
    if (m_nextReflectHitActor && !m_nextReflectHitActor->IsDestroyed) {
        single = m_nextReflectHitActor;
        m_nextReflectHitActor = nullptr;
    } else if (!m_bulletData->m_onlyHurtTarget) {
        const int32_t targetType = static_cast<int32_t>(test.m_targetType);
        const bool found = test.m_type == SkillBulletTestType::LineRay
                               ? CheckRaycastActor(prevPos, dir, dist, m_castList, targetType, m_caster)
                               : CheckSphereCastActor(prevPos, test.m_radius, dir, dist, m_castList, targetType, m_caster);
        if (found) {
            // Every actor of the cast is met, also after one spent the bullet.
            const std::vector<ActorEntity*> actors = m_castList;
            // One actor that lets the bullet pass is enough to keep it flying, even when another
            // of the same sweep would have ended it.
            bool anyAlive = false;
            for (ActorEntity* actor : actors) {
                if (ProcessHitActor(now, currFlyDir, actor, currPos, changed, isFlyBacking, test.m_radius)) anyAlive = true;
            }
            if (!anyAlive) return false;
        }
        hasReflect = changed;
        return true;
    } else {
        const bool hit = test.m_type == SkillBulletTestType::LineRay
                             ? CheckRaycastTarget(prevPos, dir, dist, m_lockTarget)
                             : CheckSphereCastTarget(prevPos, test.m_radius, dir, dist, m_lockTarget);
        if (!hit) {
            hasReflect = changed;
            return true;
        }
        single = m_lockTarget;
    }
    if (!ProcessHitActor(now, currFlyDir, single, currPos, changed, isFlyBacking, test.m_radius)) return false;
    hasReflect = changed;
    return true;
}

// Applies one hit and returns false when it uses the bullet up. A skipped actor returns true with
// nothing changed. Otherwise the damage goes out first, then the hit rule decides whether and
// where the bullet flies on, and last the damage ratio is set for the next target.
bool FlyBullet::ProcessHitActor(FP now, TSVector& flyDir, ActorEntity* actor, TSVector& currPos, bool& changed,
                                bool isFlyBacking, FP radius) {
    changed = false;
    if (actor == m_firstIgnorActor && actor) {
        m_firstIgnorActor = nullptr;
        return true;
    }
    // With an interval of 0.5, an actor hit at 2.0 is skipped until 2.5. Only the latest actor is
    // remembered, so a hit on another one in between lifts the block.
    if (actor == m_lastHitActor && now < m_lastHitActorTime + m_impcatMinInteravl) return true;
    m_lastHitActor = actor;
    m_lastHitActorTime = now;
    BattleContext& context = Context();
    if (m_hasShootPointFunc && m_shootPointLimit) m_shootPointLimit->CheckHitRecord(context.time, actor);
    // Comes before the count and the damage ratio change, so the first target is hit with a count
    // of 0 and the full ratio.
    OnHitTarget(flyDir, actor, radius);
    ++m_hitActorCount;
    const int32_t c = m_hitActorCount;
    m_hitThroughStartTime = context.time;
    const SkillBulletData& data = *m_bulletData;
    // On the way home the hit rules don't apply: the bullet passes through what it hits and keeps
    // its course.
    if (!isFlyBacking) {
        switch (data.m_hitActorType) {
            case SkillBulletHitActorType::HitNormal:
                return false;
            case SkillBulletHitActorType::HitThrough:
                // The bonus is added before the sum is cut to a whole number: 2 plus 0.5 gives 2,
                // so two targets are pierced and the hit on the third ends the bullet.
                if (data.m_hitThroughCount == -1 || c > (FP(data.m_hitThroughCount) * FP::One + m_gainAddPierceCount).AsInt()) {
                    return false;
                }
                SetBulletReduceSpeed();
                break;
            case SkillBulletHitActorType::HitReflect: {
                // Here the sum isn't cut: 2 plus a bonus of 0.5 allows jumps at counts 0, 1 and 2,
                // so three in all.
                if (FP(m_reflectActorCount) >= FP(data.m_reflectEnemyCount) + m_gainAddReflectCount) return false;
                ++m_reflectActorCount;
                ActorEntity* next = FindNextNearEnemyActor(actor, data.m_reflectEnemyDistance);
                // With nobody else in reach the chain ends, and so does the bullet.
                if (!next) return false;
                const TSVector hitPoint = transform->position() + flyDir.normalized() * radius;
                const TSVector toNext = XZ(next->Position() - actor->Position());
                FP reach = CapsuleRadius(*next);
                if (m_elemData->m_bulletTestParam.m_type == SkillBulletTestType::SphereRay) reach += radius;
                // Compared as squares to save a root. A neighbour with capsule radius 0.5 and a
                // bullet radius of 0.3 must be more than 0.8 away to be aimed at; a nearer one
                // already touches the bullet and is kept for the next check.
                if (toNext.sqrMagnitude() > reach * reach) {
                    flyDir = toNext.normalized();
                } else {
                    m_nextReflectHitActor = next;
                }
                currPos = hitPoint;
                m_debugStartPos = hitPoint;
                // Without this, homing would pull the bullet back to the actor it has just hit.
                if (data.m_lockTarget) m_lockTarget = next;
                changed = true;
                if (std::find(m_reflectedList.begin(), m_reflectedList.end(), actor) == m_reflectedList.end()) {
                    m_reflectedList.push_back(actor);
                }
                break;
            }
            case SkillBulletHitActorType::HitRebound: {
                // A count of 3 allows three rebounds; the fourth hit ends the bullet.
                if (c > data.m_randomReboundCount) return false;
                const TSVector a = actor->Position();
                const FP r = CapsuleRadius(*actor);
                // The actor is treated as a round post: the angle runs from its centre to the last
                // checked position and gives a point on its circle, and the line between that
                // point and the centre is the normal to reflect about.
                const FP theta = TSMath::Atan((m_lastCheckPos.z - a.z) / (m_lastCheckPos.x - a.x)) * TSMath::Rad2Deg;
                const TSVector pt(a.x + r * TSMath::Cos(theta * TSMath::Pi / FP(180)), FP::Zero,
                                  a.z + r * TSMath::Sin(theta * TSMath::Pi / FP(180)));
                const TSVector n = (a - pt).normalized();
                flyDir = TSVector::Reflect(flyDir, n).normalized();
                changed = true;
                m_isFlyDirChanged = true;
                break;
            }
        }
    }
    if (data.m_hitActorType == SkillBulletHitActorType::HitReflect) {
        // With a count of 3 and a ratio of 0.8, the first three hits bring the damage to 0.8, 0.64
        // and 0.512 of the start, and later hits leave it there. With a count of zero the ratio
        // can only raise the damage, since values below 1 are taken as 1.
        if (data.m_hitActorReflectCnt != 0) {
            if (c - 1 < data.m_hitActorReflectCnt) m_damageRatio *= data.m_hitActorDamageRatio;
        } else {
            m_damageRatio *= std::max(data.m_hitActorDamageRatio, FP(1));
        }
    } else {
        m_damageRatio *= data.m_hitActorDamageRatio;
    }
    return true;
}

// Variant for a recorded hit: a dead actor is passed over without using up the bullet, and the
// radius counts as zero.
bool FlyBullet::ProcessHitActor(FP now, TSVector& flyDir, const ActorHitRecord& hit, TSVector& currPos, bool& changed,
                                bool isFlyBacking) {
    if (ActorEntityHelper::IsDied(hit.m_actor)) {
        changed = false;
        return true;
    }
    return ProcessHitActor(now, flyDir, hit.m_actor, currPos, changed, isFlyBacking, FP::Zero);
}

// Looks among the actors on the side of the one just hit. That actor is passed separately because
// it joins the visited list only after the jump has been decided.
ActorEntity* FlyBullet::FindNextNearEnemyActor(ActorEntity* center, FP maxDist) {
    if (ActorEntity::IsNullLike(center)) return nullptr;
    const auto& candidates = Context().actorMgr->GetAllActorsBySide(center->ActorEntitySide_, false);
    return NearestPreferUnvisited(candidates, center->Position(), maxDist, center, m_reflectedList);
}

// Sends damage and events for one hit. A return at the top, for a dead actor or one refused by the
// shared limit, skips both, but ProcessHitActor still counts the hit towards piercing and
// rebounds.
void FlyBullet::OnHitTarget(const TSVector& flyDir, ActorEntity* actor, FP radius) {
    if (ActorEntityHelper::IsDied(actor)) return;
    BattleContext& context = Context();
    if (m_shareLimit && !m_shareLimit->CheckHitRecord(context.time, actor)) return;
    const SkillImpactData& impact = m_elemData->m_impactData;
    DamageInfo empty;
    DamageInfo* damage = &empty;
    // An element without impact type still sends its events, with an empty damage record.
    if (impact.m_ImpactType != SkillImpactType::IMPACT_NONE) {
        damage = &m_damageInfo;
        FillHitInfo(m_hitInfo, actor, impact);
        const int32_t index = impact.m_damageIndex;
        const SkillAttrDamageData& row = DamageRow(index);
        const BattleGlobalAttrData& global = m_caster->ActorData_().GlobalAttrData();
        const FP skillFactor = FP(1) + global.GetAddSkillAttrRatioVal(index);
        FP pierceFactor = FP(1);
        if (m_bulletData->m_hitActorType == SkillBulletHitActorType::HitThrough) {
            // The count doesn't include the present hit yet, so the first target is calculated
            // with 0.
            pierceFactor += global.CalcPierceDamageRatio(m_hitActorCount);
        }
        DamageParam param;
        param.IsDeathCanDamage = m_elemData->m_triggleRepeat.m_isDeadCanDamage;
        param.ReboundDamageRate = m_reboundDamageRate;
        // The three factors multiply: 0.8 for the bullet, 1.5 for the skill and 1.2 for piercing
        // give 1.44.
        context.damageHelper->CalWeaponDamage(m_hitInfo, m_damageInfo, (m_damageRatio * skillFactor) * pierceFactor, row,
                                              m_isMustProfoundMeaning, &param);
    }
    damage->m_damageRatio = m_damageRatio;
    SkillTriggleShootData data(actor, m_shootId, flyDir, damage);
    data.m_bulletHitPos = transform->position() + flyDir.normalized() * radius;
    data.m_bulletForward = transform->forward();
    data.m_isFromFlyObjHit = true;
    if (m_repeatMgr) m_repeatMgr->TriggerShootEvent(m_skillId, data);
    // The push follows either the flight of the bullet or the line from the caster to the actor.
    damage->impactDir = impact.m_backDir == HitBackDir::HIT_BACK_IMPACT_POINT ? flyDir : actor->Position() - m_caster->Position();
    // The receiver gets a copy, so the element data that other shots use stays as it is. The copy
    // lives only until this method returns, so its pointer must not be kept.
    SkillImpactData copy;
    copy.Clone(impact);
    copy.m_impcatMinInteravl = impact.m_impcatMinInteravl;
    ActorEntityEventHelper::SendSkillImpacted(actor, m_caster, damage, &copy, &m_source);
}

void FlyBullet::OnDestroy() {
    // The timer callback holds this object, so a timer left running would turn whichever bullet
    // uses the object next.
    StopRandomChangeDir();
    if (m_hasShootPointFunc) {
        m_shootPointFunc.Destroy();
        m_hasShootPointFunc = false;
    }
    m_reflectedList.clear();
    // The limit was handed in from outside, so the pointer is dropped and nothing is freed.
    m_shareLimit = nullptr;
    m_gainAddPierceCount = FP::Zero;
    m_gainAddReflectCount = FP::Zero;
}

void FlyBullet::OnDrawGizmos() {
    if (m_hasShootPointFunc) m_shootPointFunc.OnDrawGizmos();
    IBattleCoreDriver& driver = Context().Driver();
    driver.PushGizmozColor(0, 255, 0);
    // Bounces and jumps move the debug start, so the drawing shows the present leg and not the
    // whole path.
    const TSVector end = transform->position();
    if (m_elemData && m_elemData->m_bulletTestParam.m_type == SkillBulletTestType::SphereRay) {
        // The swept circle: a box along the leg, as wide and high as the circle.
        const FP d = FP(2) * m_elemData->m_bulletTestParam.m_radius;
        driver.DrawGizmozCube((m_debugStartPos + end) * FP::Half, TSVector(d, d, TSVector::Distance(m_debugStartPos, end)),
                              transform->forward());
    } else {
        driver.DrawLine(m_debugStartPos, end);
    }
    driver.PopGizmozColor();
}

}  // namespace BattleCore
