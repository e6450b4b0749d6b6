#pragma once

// A projectile: after an optional delay it flies straight, turns at random, weaves on a sine,
// homes on a locked target or falls on an arc; it tests the path it swept each frame against actors,
// may bounce off the level map's edge, and ends on a hit, at its range or flight time, or back home.

#include <cstdint>
#include <vector>

#include "battle/bullet/Bullet.h"
#include "battle/player/HeroEntity.h"
#include "battle/skill/ShootPointFunc.h"
#include "battle/skill/SkillDamageHelper.h"
#include "battle/skill/SkillShootPointNumLimit.h"
#include "battle/skilldisp/SkillDispData.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

// Where a shot of an element starts, which way it flies and at whom: what a fly and a ray record share.
struct BulletShotStart {
    const SkillElemBullet* elemData = nullptr;
    TSVector initPos = TSVector::one;
    TSVector initForward = TSVector::one;
    bool hasDestPos = false;
    TSVector destPos = TSVector::one;
    ActorEntity* target = nullptr;
    bool IsMustProfoundMeaning = false;
};

struct CreatFlyBulletParam : BulletShotStart {
    static CreatFlyBulletParam CreateParam(const SkillElemBullet& elem, SkillShootPointNumLimit* limit) {
        CreatFlyBulletParam p;
        p.elemData = &elem;
        p.m_shardLimit = limit;
        return p;
    }
    // Set per fire direction by the bullet element; a fly bullet does not apply it.
    FP damageRatio = FP(1);
    FP rangeRatio = FP(1);
    ActorEntity* firstIgnorActor = nullptr;
    bool fromCastBullet = true;
    SkillShootPointNumLimit* m_shardLimit = nullptr;
};

// One actor a hit query met.
struct ActorHitRecord {
    ActorEntity* m_actor = nullptr;
};

class FlyBullet : public BulletKind<FlyBullet>, public IReloadFlyBackBullet {
public:
    std::string name() const override { return "FlyBullet"; }
    int32_t GetTypeId() const override { return 3; }
    bool Create(const CreateBulletBaseParam& base, const CreatFlyBulletParam& param);
    bool Update(FP now, FP delta) override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

    // False when the bullet is spent; may move `currPos` and turn `currFlyDir`.
    virtual bool CheckBulletHit(FP now, const TSVector& prevPos, bool& hasReflect, TSVector& currPos, TSVector& currFlyDir,
                                bool isFlyBacking);
    virtual void OnHitTarget(const TSVector& flyDir, ActorEntity* actor, FP bulletRadius);
    bool ProcessHitActor(FP now, TSVector& flyDir, ActorEntity* actor, TSVector& currPos, bool& currPosChanged,
                         bool isFlyBacking, FP bulletRadius);
    // A dead actor leaves the bullet as it is; any other is met with radius 0.
    bool ProcessHitActor(FP now, TSVector& flyDir, const ActorHitRecord& hit, TSVector& currPos, bool& currPosChanged,
                         bool isFlyBacking);
    ActorEntity* FindNextNearEnemyActor(ActorEntity* centerActor, FP maxDist);

    void SetPosition(const TSVector& pos);
    void SetForward(const TSVector& dir);
    void FlyBackImmediately() override { m_flyBackDelayTime = FP::Zero; }
    bool IsDestoryed() const override { return m_isDestoryed; }
    uint64_t FlyBackCreateSeq() const override { return CreateSeq(); }
    const HeroEntity* ListedReloadHero() const override { return m_isDestoryed ? nullptr : m_reloadListHero; }
    bool GetIsFlyingBack() const { return m_isFlyBacking; }
    void MarkWaitDestroy();

    const SkillElemBullet* m_elemData = nullptr;
    const SkillBulletData* m_bulletData = nullptr;
    TSQuaternion m_casterQuaternion;
    int32_t m_hitSceneCount = 0;
    int32_t m_hitActorCount = 0;
    FP m_shootRange = FP::Zero;
    FP m_shootFlyTime = FP::Zero;
    ActorRef m_firstIgnorActor;
    bool m_maskActor = false;
    ActorRef m_lastHitActor;
    FP m_lastHitActorTime = FP::Zero;
    FP m_impcatMinInteravl = FP::Zero;
    SkillShootPointNumLimit* m_shareLimit = nullptr;
    bool m_reachDest = false;
    FP m_waitFreeTime = FP::Zero;
    TSVector m_lastCheckPos = TSVector::zero;
    TSVector m_debugStartPos = TSVector::zero;
    TSVector m_currFlyVel = TSVector::zero;
    bool m_isRotateToRandomTarget = false;
    TSVector m_randomTargetFlyVel = TSVector::zero;
    FP m_randomRotateSpeed = FP::Zero;
    bool m_hasGravity = false;
    FP m_graivty = FP::Zero;
    FP m_flyDistance = FP::Zero;
    TSVector m_startPosition = TSVector::zero;
    FP m_damageRatio = FP(1);
    FP m_reboundDamageRate = FP(1);
    int32_t m_reflectActorCount = 0;
    bool m_needFlyBack = false;
    FP m_flyBackDelayTime = FP::Zero;
    FP m_StartFlyBackTime = FP::Zero;
    bool m_isFlyBacking = false;
    bool m_isFlyDirChanged = false;
    bool m_isFlying = false;
    FP m_startFlyTime = FP::Zero;
    ActorRef m_nextReflectHitActor;
    bool m_hitSceneDestroy = false;
    bool m_needCheckSceneBeforeActor = true;
    FP m_gainAddReflectCount = FP::Zero;
    FP m_gainAddPierceCount = FP::Zero;
    const SkillFlyBulletMoveMode* m_flyMoveParam = nullptr;
    TSVector m_randBaseVelDir = TSVector::zero;
    FTimerHandle m_randomChangeDirTimer;
    bool m_hasShootPointFunc = false;
    ShootPointDamageFunc m_shootPointFunc;
    SkillShootPointNumLimit* m_shootPointLimit = nullptr;
    TSVector2 m_currPos2D = TSVector2::zeroVector;
    TSVector2 m_castPos2D = TSVector2::zeroVector;
    BulletScopeType m_scopeType = BulletScopeType::TouchNone;
    int32_t m_viewReboundCount = 0;
    int32_t m_viewCount = 0;
    TSVector2 m_viewLastPos2D = TSVector2::zeroVector;
    bool m_isMustProfoundMeaning = false;
    // The collision radius emitter shields test the bullet with.
    FP Radius() const { return m_radius; }
    FP m_radius = FP::Zero;
    FP m_hitThroughStartTime = FP::Zero;
    FP m_bulletReduceSpeed = FP::Zero;
    bool m_needReduceSpeed = false;
    bool m_needWaitAddSpeed = false;
    FP m_initSpeed = FP::Zero;
    std::vector<ActorRef> m_reflectedList;
    HitInfo m_hitInfo;
    DamageInfo m_damageInfo;
    TSVector m_initPos = TSVector::zero;
    FlyBackType m_flyBackType = FlyBackType::None;
    // The hero whose reload list took this bullet at its creation.
    HeroEntity* m_reloadListHero = nullptr;

private:
    void OnStartFly();
    void StartRandomChangeDir();
    void StopRandomChangeDir();
    void ChangeRandomDir();
    TSVector RotateToRandomDir(const TSVector& dir, FP delta);
    FP SetBulletSpeed(FP speed);
    void SetBulletReduceSpeed();
    void ChangeFlyForward(const TSVector& dir);
    void ProcessFlyOutRange(const TSVector& dir);
    bool ReturnOnReached();
    void StartFlyBack();
    // Steps 8 to 10 of the update: the emitter function and the map edge.
    bool FinishUpdate(FP now, FP delta, TSVector& p, TSVector& dir, const TSVector& v);
    // Filled and read within one frame.
    std::vector<ActorEntity*> m_castList;
};

}  // namespace BattleCore
