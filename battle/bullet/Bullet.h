#pragma once

// The base of the battle's short-lived entities that carry a skill element's effect after the cast:
// fly bullets, rays, light chains and emitters. Bullets come from per-kind pools of the battle and go
// back there when they end; while live, each keeps its caster's repeat manager alive.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/schema/Skill.h"
#include "battle/skill/DamageInfo.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

class ActorEntity;
class BulletMgr;
class SkillRepeatMgr;
struct HitInfo;
struct SkillImpactData;
struct SkillElemBullet;
struct SkillElemLightChain;
struct SkillElemShootPoint;
class SkillShootPointNumLimit;

// What every creation request carries.
struct CreateBulletBaseParam {
    BulletMgr* bulletMgr = nullptr;
    ActorEntity* caster = nullptr;
    uint32_t skillId = 0;
    std::span<const SkillAttrDamageData> attrData;
    ActorEntitySideFilter side;
    int32_t shootId = 0;
};

class Bullet : public Entity, public FMemPoolObject {
public:
    static constexpr int32_t kOneFrameHitCount = 3;

    Bullet() = default;
    ~Bullet() override;

    // FMemPoolObject
    void InitFromPool() override;
    // Back in the pool: the kind's OnDestroy, the repeat manager's count, the visual.
    void Destroy() override;

    // Hands the bullet back to its own pool.
    virtual void SelfDestroy() = 0;
    // False ends the bullet.
    virtual bool Update(FP /*now*/, FP /*delta*/) { return false; }
    virtual void OnDestroy() {}
    virtual void OnDelayDestroyStart() {}
    virtual void OnDrawGizmos() {}

    // The common initialisation; false for a null or destroyed caster.
    bool BaseCreate(const CreateBulletBaseParam& base);
    // The same for a shot of `shootId` at the caster's enemies.
    bool BaseCreateShot(CreateBulletBaseParam base, int32_t shootId);
    // The actors of `list` not taken before, at most three, which are then taken; false (and an
    // empty result) for no or an empty list.
    bool UpdateNewHitActor(const std::vector<ActorEntity*>* list, std::vector<ActorEntity*>& result);
    bool CheckRaycastTarget(const TSVector& pos, const TSVector& forward, FP dist, const ActorEntity* target) const;
    bool CheckSphereCastTarget(const TSVector& pos, FP radius, const TSVector& forward, FP dist,
                               const ActorEntity* target) const;
    bool CheckRaycastActor(const TSVector& pos, const TSVector& forward, FP dist, std::vector<ActorEntity*>& list,
                           int32_t targetType, const ActorEntity* caster);
    bool CheckSphereCastActor(const TSVector& pos, FP radius, const TSVector& forward, FP dist,
                              std::vector<ActorEntity*>& list, int32_t targetType, const ActorEntity* caster);

    // The hit record of this bullet's caster on `target` for the impact.
    void FillHitInfo(HitInfo& info, ActorEntity* target, const SkillImpactData& impact) const;
    // The skill's damage row at `index`; an empty row outside them.
    const SkillAttrDamageData& DamageRow(int32_t index) const;
    // The nearest live candidate within `maxDist` of `center` (no limit at 0 or less), `skip` passed
    // over: one not in `visited` first, else the nearest visited one; the first wins a tie.
    static ActorEntity* NearestPreferUnvisited(const std::vector<ActorEntity*>& candidates, const TSVector& center,
                                               FP maxDist, const ActorEntity* skip, const std::vector<ActorRef>& visited);

    void StartDelayDestroy(FP delay);
    void AbortDelayDestroy();
    ActorEntity* GetCaster() const { return m_caster; }
    const ActorEntitySideFilter& TargetSide() const { return m_battleSide; }
    const std::vector<ActorRef>& ListInHitActor() const { return m_listInHitActor; }
    FP GetDelayDestroyTime() const { return m_needDelayDestroyTime; }
    void SetDelayDestroyTime(FP t) { m_needDelayDestroyTime = t; }
    // Which taking from the pool this is: the manager numbers every bullet it takes, so a holder
    // can tell its bullet from a later one in the same object.
    uint64_t CreateSeq() const { return m_createSeq; }

    BulletMgr* m_ownBulletMgr = nullptr;
    bool m_isDestoryed = true;
    uint32_t m_skillId = 0;
    int32_t m_shootId = 0;
    ActorEntitySide m_casterSide = ActorEntitySide::SideNone;
    ActorEntitySideFilter m_battleSide;
    ActorRef m_caster;
    ActorRef m_lockTarget;
    uint32_t m_casterActorId = 0;
    bool m_addRepeatMgrBulletCnt = false;
    SkillRepeatMgr* m_repeatMgr = nullptr;
    std::span<const SkillAttrDamageData> m_damageAttr;
    SkillImpactSource m_source;
    FP m_pvpBulletDisapperTime = FP::Zero;
    FP m_needDelayDestroyTime = FP::Zero;
    bool m_waitFree = false;
    std::vector<ActorRef> m_listInHitActor;
    int32_t m_oneFrameHitCount = kOneFrameHitCount;
    FTimerHandle m_delayTimer;

private:
    friend class BulletMgr;
    void OnDelayDestroy();

    uint64_t m_createSeq = 0;
};

// A bullet kept across frames. Ended bullets go back to the pool and come out again as new
// bullets, so the plain pointer may reach another bullet later; Get gives the bullet only while it
// is still the one that was taken, and live.
template <class T = Bullet>
class BulletRef {
public:
    BulletRef() = default;
    explicit BulletRef(T* bullet) : m_bullet(bullet), m_createSeq(bullet ? bullet->CreateSeq() : 0) {}
    T* Get() const {
        if (!m_bullet || m_bullet->m_isDestoryed || m_bullet->CreateSeq() != m_createSeq) return nullptr;
        return m_bullet;
    }

private:
    T* m_bullet = nullptr;
    uint64_t m_createSeq = 0;
};

// A bullet kind: it comes from, and goes back to, the battle's pool of T.
template <class T>
class BulletKind : public Bullet {
public:
    void SelfDestroy() override { static_cast<FMemPool<T>*>(m_memPool)->Free(static_cast<T*>(this)); }
    // The battle's pool of T (held untyped: T is not complete here).
    FMemPoolBase* m_memPool = nullptr;
};

}  // namespace BattleCore
