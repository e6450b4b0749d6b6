/*
 * Declares the emitter and the parameters that start one. The parameters come from one of two
 * factories, for an actor or for a fixed position, and Create copies them into the emitter. From
 * then on two pointers decide how it behaves: m_updateMove for its movement and m_func for what it
 * fires. The other fields are the running state of the orbit, the scaling and the life, which the
 * movement steps read and change.
 */
#pragma once

// An emitter: a bullet placed at a point of an actor, a world point or a clicked position that may
// follow or orbit its actor at a fixed or moving distance and scale its area, and fires its function
// at the function's interval.

#include <cstdint>
#include <functional>

#include "battle/bullet/Bullet.h"
#include "battle/skill/ShootPointFunc.h"
#include "battle/skilldisp/SkillDispData.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

// Holds plain pointers and owns none of them. The element's address is kept, so a temporary
// element must not be passed to the factories.
struct CreateShootPointBulletParam {
    static CreateShootPointBulletParam CreateParam(const SkillElemShootPoint& elem, ActorEntity* bindEntity,
                                                   SkillShootPointNumLimit* shareLimit, bool isMust) {
        CreateShootPointBulletParam p;
        p.elemData = &elem;
        p.bindEntity = bindEntity;
        p.isBindActor = true;
        p.shareLimit = shareLimit;
        p.IsMustProfoundMeaning = isMust;
        return p;
    }
    // Leaves isBindActor false and bindEntity null, so Create uses the position and forward given
    // here.
    static CreateShootPointBulletParam CreateParam(const SkillElemShootPoint& elem, const TSVector& initPos,
                                                   const TSVector& initForward, SkillShootPointNumLimit* shareLimit,
                                                   bool isMust) {
        CreateShootPointBulletParam p;
        p.elemData = &elem;
        p.initPos = initPos;
        p.initForward = initForward;
        p.shareLimit = shareLimit;
        p.IsMustProfoundMeaning = isMust;
        return p;
    }

    const SkillElemShootPoint* elemData = nullptr;
    ActorEntity* bindEntity = nullptr;
    TSVector initPos = TSVector::zero;
    TSVector initForward = TSVector::zero;
    bool isBindActor = false;
    SkillShootPointNumLimit* shareLimit = nullptr;
    bool IsMustProfoundMeaning = false;
};

// The movement step; false: the emitter can no longer follow.
using ShootPointMoveUpdate = bool (*)(class ShootPointBullet&, FP deltaTime);

class ShootPointBullet : public BulletKind<ShootPointBullet> {
public:
    std::string name() const override { return "ShootPointBullet"; }
    int32_t GetTypeId() const override { return 6; }
    bool Create(const CreateBulletBaseParam& baseParam, const CreateShootPointBulletParam& param);
    bool Update(FP now, FP dt) override;
    void OnDestroy() override;
    void OnDrawGizmos() override {
        if (m_func) m_func->OnDrawGizmos();
    }
    // Create hands the ratio to the damage function, so it has to be set before Create.
    void SetDamageRatio(FP ratio) { m_damageRatio = ratio; }
    TSVector GetAtkDir() const;
    void SetCenter(const TSVector& c);
    void SetForward(const TSVector& f);

    bool m_isMustProfoundMeaning = false;
    const SkillElemShootPoint* m_elemData = nullptr;
    // Stays null for emitters at a fixed position and for orbits round a hit point.
    ActorRef m_bindActor;
    ShootPointMoveUpdate m_updateMove = nullptr;
    FP m_rotateDegree = FP::Zero;
    // False while the distance waits at an end, and for good once it has come to rest.
    bool m_needUpdateDis = true;
    FP m_curSpeed = FP::Zero;
    // Current orbit radius, kept between m_inDis and m_outDis.
    FP m_lastDis = FP::Zero;
    FP m_outDis = FP::Zero;
    FP m_inDis = FP::Zero;
    FP m_curAcceleration = FP::Zero;
    bool m_isBacktrackLoop = false;
    uint32_t m_backtrackCnt = 0;
    FP m_maxValKeepTime = FP::Zero;
    FP m_minValKeepTime = FP::Zero;
    // 1 while the orbit radius grows, -1 while it shrinks.
    int32_t m_curSpeedDire = 1;
    uint32_t m_curBacktrackCnt = 0;
    bool m_needBacktrackKeep = false;
    FP m_lastBacktrackKeepTime = FP::Zero;
    bool m_isMaxBacktrackCnt = false;
    bool m_isReverseBacktrack = false;
    // An amount added to the effect's factor of 1, not a factor itself; it can be negative for an
    // inward scale.
    FP m_scaleCurNum = FP::Zero;
    FP m_scaleRunTime = FP::Zero;
    const SkillShootPointScaleParam* m_curScaleParam = nullptr;
    FP m_createTime = FP::Zero;
    FP m_lifeTime = FP::Zero;
    FP m_damageRatio = FP(1);
    // Goes up with each successful Create; compare it with a remembered value before acting on a
    // stored pointer.
    uint32_t m_sessSeq = 0;
    ShootPointShieldFunc m_shiledFunc;
    ShootPointDamageFunc m_damageFunc;
    // Points at m_shiledFunc or m_damageFunc of this same object, so a copied emitter would still
    // point into the first one. Null before Create and after OnDestroy.
    IShootPointFunc* m_func = nullptr;
    FP m_skillSpeedRatio = FP(1);
    bool m_isAtkBack = false;
    // Kept after creation because a hit-point orbit reads initPos at each step.
    CreateShootPointBulletParam m_shootPointParam;

private:
    void BindPosition(const TSVector& pos, const TSVector& forward);
    void BindPosition(ActorEntity* actor);
    void Rotate(const TSVector& anchor);
    TSVector DummyPos(ActorEntity& actor) const;
    TSVector OrbitBase() const;
    bool IsHitPointRotate() const;
    void SetScale(FP dt);
    void SetEffectScale();
    FP Now() const;

    // The steps are static so that their addresses fit the plain function pointer of m_updateMove;
    // a member function would not.
    static bool UpdateWorldStatic(ShootPointBullet& b, FP dt);
    static bool UpdateFollowActor(ShootPointBullet& b, FP dt);
    static bool UpdateFollowRotateActor(ShootPointBullet& b, FP dt);
    static bool UpdateFollowRotateActorEx(ShootPointBullet& b, FP dt);
    bool UpdateRotate(FP dt, FP distance);
};

}  // namespace BattleCore
