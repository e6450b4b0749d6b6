#pragma once

// The battle's live bullets: created on request of skill elements and repeat handles, updated once
// per frame from the last to the first, ended at once or after a delay, and given back to their pools.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/bullet/Bullet.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleSystem.h"
#include "battle/schema/SkillDisp.h"

namespace BattleCore {

class ActorEntity;
class FlyBullet;
class LightChainBullet;
class RayBullet;
class ShootPointBullet;
struct CreatFlyBulletParam;
struct CreatLightChainBulletParam;
struct CreateRayBulletParam;
struct CreateShootPointBulletParam;

struct ForceDestroySkillBulletData {
    uint32_t ActorId = 0;
    uint32_t SkillId = 0;
    bool CanClear = false;
};

// The (caster, skill) pairs whose bullets are removed on the next update.
class ForceDestroySkillBulletDataMgr {
public:
    void AddData(uint32_t actorId, uint32_t skillId);
    bool CheckDataExist(uint32_t actorId, uint32_t skillId) const { return m_dictData.count(Key(actorId, skillId)) != 0; }
    void SetDataStateToClear(uint32_t actorId, uint32_t skillId);
    void ClearNeedClearData();
    void RemoveData(uint32_t actorId, uint32_t skillId);
    void Destroy() {
        m_dictData.clear();
        m_dataList.clear();
    }
    size_t Count() const { return m_dataList.size(); }

private:
    static uint64_t Key(uint32_t actorId, uint32_t skillId) {
        return (static_cast<uint64_t>(actorId) << 32) | skillId;
    }
    std::map<uint64_t, std::shared_ptr<ForceDestroySkillBulletData>> m_dictData;
    std::vector<std::shared_ptr<ForceDestroySkillBulletData>> m_dataList;
};

// Takes a bullet of one kind from the battle's pool of that kind, bound to the battle.
class BulletFactory {
public:
    static FlyBullet* CreateFlyBulletObejct(BattleContext& context);
    static RayBullet* CreateRayBulletObject(BattleContext& context);
    static LightChainBullet* CreateLightChainBullet(BattleContext& context);
    static ShootPointBullet* CreateShootPointBulletObject(BattleContext& context);
    // The same for any pooled kind.
    template <class T>
    static T* Take(BattleContext& context);
};

class BulletMgr : public BattleSystem {
public:
    // Told of each fly or ray bullet right after it joined the live list.
    using CreateBulletCallBack = std::function<void(SkillBulletType, Bullet*)>;

    CreateBulletBaseParam CreateBaseParam(ActorEntity* caster, uint32_t skillId,
                                          std::span<const SkillAttrDamageData> damageAttr);

    // The creation flow every kind shares: the caster's repeat manager must be there; then a bullet
    // of kind T from the battle's pool, made by its Create; live on success, back to the pool on
    // failure.
    template <class T, class P>
    T* CreateBullet(const CreateBulletBaseParam& base, const P& param);

    // An emitter bound to `target`, with the given damage ratio.
    ShootPointBullet* CreateShootPointBullet(const CreateBulletBaseParam& base, const SkillElemShootPoint& elem,
                                             ActorEntity* target, SkillShootPointNumLimit* shareLimit, FP damageRatio,
                                             bool isMustProfoundMeaning);
    // An unbound emitter at a position, damage ratio 1.
    ShootPointBullet* CreateShootPointBullet(const CreateBulletBaseParam& base, const SkillElemShootPoint& elem,
                                             const TSVector& initPos, const TSVector& initForward,
                                             SkillShootPointNumLimit* shareLimit, bool isMustProfoundMeaning);
    FlyBullet* CreateFlyBullet(const CreateBulletBaseParam& base, const CreatFlyBulletParam& param,
                               const CreateBulletCallBack& callback = nullptr);
    RayBullet* CreateRayBullet(const CreateBulletBaseParam& base, const CreateRayBulletParam& param,
                               const CreateBulletCallBack& callback = nullptr);
    LightChainBullet* CreateLightChainBullet(const CreateBulletBaseParam& base, const CreatLightChainBulletParam& param);
    // Ends the emitter only while `bindSeq` is still its creation number.
    void DestroyBindShootPointBullet(ShootPointBullet* bullet, uint32_t bindSeq);
    void DestoryBindNormalBullet(Bullet& bullet) { bullet.m_waitFree = true; }
    // Removes a live bullet at once: the last live bullet takes its slot.
    void DestroyBullet(Bullet* bullet);
    // Pools every live and every waiting bullet.
    void ClearBullet();
    // Ends every fly bullet aimed at `side` at its next update.
    void ClearFlyBulletBySide(ActorEntitySide side);
    // The live fly bullets aimed at `side`, in live order; boss monsters' ones only when asked.
    std::vector<FlyBullet*> GetFlyBulletListBySide(ActorEntitySide side, bool containsBossBullet) const;
    void ForceDestroySkillBullet(uint32_t actorId, uint32_t skillId) { m_destroySkillBulletDataMgr.AddData(actorId, skillId); }
    void RemoveForceDestroySkillBullet(uint32_t actorId, uint32_t skillId) {
        m_destroySkillBulletDataMgr.RemoveData(actorId, skillId);
    }
    const std::vector<Bullet*>& GetBulletsForDebug() const { return m_listBullet; }
    // A bullet's delay timer fired.
    void OnDelayDestroy(Bullet* bullet);

    void FixedUpdate() override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

    std::vector<Bullet*> m_listBullet;
    std::vector<Bullet*> m_listDelayDestroy;
    ForceDestroySkillBulletDataMgr m_destroySkillBulletDataMgr;

private:
    uint64_t m_lastCreateSeq = 0;
    // The caster's repeat manager, or null (after the warning) when it is missing or destroyed.
    SkillRepeatMgr* GetRepeatMgr(const CreateBulletBaseParam& base) const;
    // An object of kind T from the battle's pool, bound to the battle and numbered.
    template <class T>
    T* TakeFromPool();
    ShootPointBullet* DoCreateShootPointBullet(const CreateBulletBaseParam& base, CreateShootPointBulletParam param,
                                               FP damageRatio);
    // With a delay the bullet waits in the delayed list; otherwise it goes back to its pool.
    void EndBullet(Bullet* bullet);
};

template <class T>
T* BulletFactory::Take(BattleContext& context) {
    FMemPool<T>& pool = context.Pools().template GetPool<FMemPool<T>>();
    T* bullet = pool.Alloc();
    bullet->m_memPool = &pool;
    bullet->InitEntity(context);
    return bullet;
}

template <class T>
T* BulletMgr::TakeFromPool() {
    T* bullet = nullptr;
    if constexpr (std::is_same_v<T, FlyBullet>) {
        bullet = BulletFactory::CreateFlyBulletObejct(Context());
    } else if constexpr (std::is_same_v<T, RayBullet>) {
        bullet = BulletFactory::CreateRayBulletObject(Context());
    } else if constexpr (std::is_same_v<T, LightChainBullet>) {
        bullet = BulletFactory::CreateLightChainBullet(Context());
    } else if constexpr (std::is_same_v<T, ShootPointBullet>) {
        bullet = BulletFactory::CreateShootPointBulletObject(Context());
    } else {
        bullet = BulletFactory::Take<T>(Context());
    }
    bullet->m_createSeq = ++m_lastCreateSeq;
    return bullet;
}

template <class T, class P>
T* BulletMgr::CreateBullet(const CreateBulletBaseParam& base, const P& param) {
    if (!GetRepeatMgr(base)) return nullptr;
    T* bullet = TakeFromPool<T>();
    if (!bullet->Create(base, param)) {
        bullet->SelfDestroy();
        return nullptr;
    }
    m_listBullet.push_back(bullet);
    return bullet;
}

}  // namespace BattleCore
