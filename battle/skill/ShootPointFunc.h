#pragma once

// What an emitter (and a bullet with a shoot test) does at its fire interval: test an area, damage
// the actors in it through the damage formula, raise one shoot event for them and deliver the
// impacts, within per-actor hit limits; or, as a shield, destroy the enemy fly bullets in the area.

#include <cstdint>
#include <span>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/schema/Skill.h"
#include "battle/skill/DamageInfo.h"
#include "battle/skill/SkillDamageHelper.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/skill/SkillShootPointNumLimit.h"
#include "battle/skilldisp/SkillDispData.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class FlyBullet;

class IShootPointFunc {
public:
    virtual ~IShootPointFunc() = default;
    virtual void SetPosition(const TSVector& center) = 0;
    virtual void SetForward(const TSVector& forward) = 0;
    virtual void SetScale(FP scale) = 0;
    virtual void SetTargetType(SkillDispTargetType type) = 0;
    virtual void Destroy() = 0;
    virtual void CheckFirstFireOnFree(FP now, int32_t shootId, ActorEntitySideFilter side) = 0;
    // False: the emitter ends.
    virtual bool TryFire(FP now, int32_t shootId, ActorEntitySideFilter side) = 0;
    virtual void SetMateLevel(int32_t level) = 0;
    virtual void OnDrawGizmos() {}
};

struct ShootPointTargetData {
    DamageInfo m_damageInfo;
    ActorRef m_target;
};

class ShootPointDamageFunc : public IShootPointFunc, public IBattleContextHost {
public:
    void Init(BattleContext& context, uint32_t skillId, std::span<const SkillAttrDamageData> damageAttr,
              SkillRepeatMgr* repeatMgr, const SkillImpactData& impactData, const SkillShootTestParam& testParam,
              const SkillShootPointFireCount& countParam, SkillShootPointNumLimit* shareLimit, FP damageRatio, FP rate,
              const TSVector& forward, const SkillElemData& elemData);
    BattleContext& Context() const override { return *m_context; }

    void SetPosition(const TSVector& c) override { m_center = c; }
    void SetForward(const TSVector& f) override { m_forward = f; }
    void SetScale(FP s) override { m_scaleNum = s; }
    void SetTargetType(SkillDispTargetType t) override { m_targetType = t; }
    void SetMateLevel(int32_t l) override { m_mateLimitLevel = l; }
    void SetIsMustProfoundMeaning(bool flag) { m_isMustProfoundMeaning = flag; }
    bool TryFire(FP now, int32_t shootId, ActorEntitySideFilter side) override;
    void CheckFirstFireOnFree(FP now, int32_t shootId, ActorEntitySideFilter side) override;
    void Destroy() override;
    void OnDrawGizmos() override;

    BattleContext* m_context = nullptr;
    // Filled and read within one call.
    std::vector<ActorEntity*> m_listHit;
    SkillTriggleShootData m_shootData;
    const SkillShootTestParam* m_testParam = nullptr;
    const SkillImpactData* m_impactData = nullptr;
    SkillShootPointNumLimit m_limit;
    SkillShootPointNumLimit* m_shareLimit = nullptr;
    SkillDispTargetType m_targetType = SkillDispTargetType::SkillTargetEnemy;
    FP m_nextFireTime = FP::Zero;
    FP m_fireIntervalTime = FP::Zero;
    int32_t m_maxFireCount = 0;
    int32_t m_currFireCount = 0;
    uint32_t m_curMaxHitCount = 0;
    uint32_t m_curHitCount = 0;
    int32_t m_maxHitTargetNum = 0;
    TSVector m_center = TSVector::zero;
    TSVector m_forward = TSVector::zero;
    FP m_scaleNum = FP(1);
    FP m_CurskillAttckRangeEnhance = FP::Zero;
    SkillRepeatMgr* m_repeatMgr = nullptr;
    uint32_t m_skillId = 0;
    std::span<const SkillAttrDamageData> m_damageAttr;
    SkillImpactSource m_source;
    FP m_damageRatio = FP(1);
    ActorEntitySide m_casterSide = ActorEntitySide::SideNone;
    int32_t m_mateLimitLevel = 0;
    const SkillElemData* m_elemData = nullptr;
    bool m_isMustProfoundMeaning = false;
    HitInfo m_hitInfo;
    std::vector<ShootPointTargetData> m_listDamage;

private:
    bool Fire(FP now, int32_t shootId, ActorEntitySideFilter side);
    void TriggerFire(int32_t shootId);
};

// A shield: every frame it destroys the enemy fly bullets inside its area (no boss bullets), until
// it has destroyed the element's most bullets.
class ShootPointShieldFunc : public IShootPointFunc, public IBattleContextHost {
public:
    void Init(BattleContext& context, uint32_t skillId, const SkillElemShootPoint& elemData, ActorEntity* caster);
    BattleContext& Context() const override { return *m_context; }

    void SetPosition(const TSVector& c) override { m_center = c; }
    void SetForward(const TSVector& f) override { m_forward = f.normalized(); }
    void SetScale(FP s) override { m_scaleNum = s; }
    void SetTargetType(SkillDispTargetType t) override { m_type = t; }
    void SetMateLevel(int32_t /*level*/) override {}
    void CheckFirstFireOnFree(FP /*now*/, int32_t /*shootId*/, ActorEntitySideFilter /*side*/) override {}
    // Every frame; false once the most bullets are destroyed, or for an area it cannot test.
    bool TryFire(FP now, int32_t shootId, ActorEntitySideFilter side) override;
    void Destroy() override { m_skillId = 0; }
    void OnDrawGizmos() override;

    BattleContext* m_context = nullptr;
    uint32_t m_skillId = 0;
    const SkillShootTestParam* m_testParam = nullptr;
    TSVector m_center = TSVector::zero;
    TSVector m_forward = TSVector::zero;
    // Kept for the interface: the shield's area neither scales nor picks targets.
    FP m_scaleNum = FP(1);
    SkillDispTargetType m_type = SkillDispTargetType::SkillTargetEnemy;
    ActorRef m_caster;
    std::vector<FlyBullet*> m_listResult;
    int32_t m_impactBulletCount = 0;
    const SkillElemShootPoint* m_elemData = nullptr;
};

}  // namespace BattleCore
