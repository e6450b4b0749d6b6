#pragma once

// A beam from a source point to a head that moves away at a constant velocity; it damages what lies in
// a rectangle along the beam at the firing rhythm of the emitter damage function it carries.

#include <cstdint>

#include "battle/bullet/Bullet.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/skill/ShootPointFunc.h"
#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

struct CreateRayBulletParam : BulletShotStart {
    static CreateRayBulletParam CreateParam(const SkillElemBullet& elem) {
        CreateRayBulletParam p;
        p.elemData = &elem;
        return p;
    }
    // The start of a fly record, so one fire group serves both kinds.
    static CreateRayBulletParam CreateParam(const CreatFlyBulletParam& fly) {
        CreateRayBulletParam p;
        static_cast<BulletShotStart&>(p) = fly;
        return p;
    }
};

class RayBullet : public BulletKind<RayBullet> {
public:
    std::string name() const override { return "RayBullet"; }
    int32_t GetTypeId() const override { return 5; }
    bool Create(const CreateBulletBaseParam& base, const CreateRayBulletParam& param);
    bool Update(FP now, FP delta) override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

    // The head and the source end; both refresh the damage rectangle.
    void SetPosition(const TSVector& head);
    void SetSourcePosition(const TSVector& source);
    void RefreshShootPointParam();
    void SetForward(const TSVector& dir) { m_forward = dir; }

    bool m_isMustProfoundMeaning = false;
    const SkillElemBullet* m_elemData = nullptr;
    const SkillBulletData* m_bulletData = nullptr;
    // The ray's own copy: it writes its rectangle here, never into the shared element.
    SkillBulletTestParam m_bulletTestParam;
    TSVector m_forward = TSVector::zero;
    TSVector m_lastCheckPos = TSVector::zero;
    TSVector m_currFlyVel = TSVector::zero;
    bool m_isFlying = false;
    FP m_startFlyTime = FP::Zero;
    bool m_hasShootPointFunc = false;
    ShootPointDamageFunc m_shootPointFunc;
    SkillShootPointNumLimit* m_shootPointLimit = nullptr;
};

}  // namespace BattleCore
