#pragma once

// The pictures of the simulation's bullets: flying bullets with up to four effect objects, rays bound
// to a line binder, shoot points with an optional local trail and a destroy animation, and light chains
// with one line object per node.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/Entity.h"
#include "battle_client/actors/EntityTransformBinder.h"
#include "battle_client/actors/GameActor.h"
#include "core/app/BAsyncOper.h"
#include "core/app/GameTimer.h"
#include "core/app/MemPool.h"
#include "engine/Object.h"
#include "engine/media/Animation.h"
#include "engine/SceneObject.h"

namespace BattleCore {
class Entity;
class FlyBullet;
class RayBullet;
class ShootPointBullet;
class LightChainBullet;
struct SkillEffectInfo;
struct SkillBulletData;
struct SkillBulletEffect;
}  // namespace BattleCore

namespace WukGame {
class ILocalTrailRender;
}

namespace KyvGame {

// What every bullet kind shares: the entity, the binder, the loaded effect objects, the delayed show
// and the destroy animation.
// Each kind is pooled: a freed visual is destroyed and handed out again for a later bullet.
class BulletVisualBase : public BattleCore::IEntityVisual, public IMemPoolObject {
public:
    ~BulletVisualBase() override;
    // The binder follows the entity's transform events.
    void OnEntityEvent(int32_t eventId) override;
    void InitFromPool() override {}
    void Destroy() override;
    void AddBulletGo(Engine::SceneObject* go);
    void SetDelayShowTime(float seconds);
    void SetDestroyAnimTime(float seconds);
    const std::vector<Engine::Ref<Engine::SceneObject>>& BulletGos() const { return m_listGo; }
    WukGame::IEntityTransformBinder* Binder() const { return m_binder; }
    bool EffectsShown() const { return m_effectVisible; }
    uint32_t SkillId() const { return m_skillId; }

protected:
    // Keeps the entity, shows the effects, builds the binder, takes the skill id, then OnCreate.
    void CreateFor(BattleCore::Entity* entity, uint32_t skillId);
    // An EntityTransformBinder on the entity's transform, smoothed, with the bullet offset as the kind
    // says; the kept one when it is an entity binder.
    virtual WukGame::IEntityTransformBinder* CreateTransformBinder();
    virtual bool IsBulletOffset() const { return true; }
    // The base only forgets its timer; a kind adds the animation.
    virtual void ShowDestroyAnim();
    virtual void OnCreate() {}
    virtual void OnDestroy() {}
    void SetEffectVisible();
    // Requests a template at `position`, facing `forward`, under the current operation; a load of an
    // operation that moved on is dropped.
    void LoadGo(const std::string& path, Engine::Vector3 position, Engine::Vector3 forward,
                std::function<void(Engine::SceneObject*)> onLoaded);

    BattleCore::Entity* m_entity = nullptr;
    uint32_t m_skillId = 0;
    WukGame::BAsyncOper m_oper;
    WukGame::IEntityTransformBinder* m_binder = nullptr;
    // The entity binder, kept over the visual's lives for its later bullets.
    std::unique_ptr<WukGame::EntityTransformBinder> m_ownedBinder;
    std::vector<Engine::Ref<Engine::SceneObject>> m_listGo;
    bool m_effectVisible = true;
    GameTimerHandle m_setEffectVisibleTimer;
    GameTimerHandle m_setDestroyAnimtimer;
};

// The visual of one bullet entity kind.
template <class TEntity>
class BulletVisual : public BulletVisualBase {
public:
    void Create(TEntity* entity) { CreateFor(entity, entity->m_skillId); }
    TEntity* Entity() const { return static_cast<TEntity*>(m_entity); }
};

class FlyBulletVisual final : public BulletVisual<BattleCore::FlyBullet> {
public:
    void CreateBulletGo(const BattleCore::SkillBulletData& bulletData);
    void CreateAttachEffect(const BattleCore::SkillBulletEffect& bulletEffect, Engine::Vector3 position,
                            Engine::Vector3 forward, WukGame::BAsyncOper& oper);
    void OnEffectGoCreated(Engine::SceneObject* go);

protected:
    WukGame::IEntityTransformBinder* CreateTransformBinder() override;
    void OnCreate() override;
};

class RayBulletVisual final : public BulletVisual<BattleCore::RayBullet> {
public:
    void CreateBulletGo(const BattleCore::SkillBulletData& bulletData);
    void OnEffectGoCreated(Engine::SceneObject* go);

protected:
    // The line binder, made on first use and reused by the visual's later bullets.
    WukGame::IEntityTransformBinder* CreateTransformBinder() override;
    void OnCreate() override;
    void OnDestroy() override {}

private:
    std::unique_ptr<WukGame::LineRenderTransformBinder> m_lineRenderBinder;
};

class ShootPointBulletVisual final : public BulletVisual<BattleCore::ShootPointBullet> {
public:
    bool TrailValid() const { return m_trailRenderValid; }
    void LoadEffect(const BattleCore::SkillEffectInfo& effectInfo);
    void OnEffectGoLoaded(Engine::SceneObject* go);
    void SetLocalTrailRenderAncho(Engine::Transform* anchor);

protected:
    bool IsBulletOffset() const override { return true; }
    void OnCreate() override;
    void OnDestroy() override;
    void ShowDestroyAnim() override;

private:
    bool m_isLocalTrailEffect = false;
    WukGame::ILocalTrailRender* m_localTrailRender = nullptr;
    bool m_trailRenderValid = false;
    std::vector<Engine::Ref<Engine::Animator>> DestroyAnimators;
    GameActorRef m_bindActor;
    int32_t m_sortLayer = 0;
};

class LightChainNodeVisual : public IMemPoolObject {
public:
    void InitFromPool() override {}
    void Destroy() override;
    void Init(uint32_t nodeId, Engine::SceneObject* go, Engine::Vector3 startPos, Engine::Vector3 endPos);
    void SetEndPostion(Engine::Vector3 endPos);
    uint32_t NodeId() const { return m_nodeId; }
    const WukGame::LineRenderTransformBinder* Binder() const { return m_lineRenderBinder.get(); }

private:
    uint32_t m_nodeId = 0;
    Engine::Ref<Engine::SceneObject> m_go;
    Engine::Ref<Engine::Transform> m_trans;
    std::unique_ptr<WukGame::LineRenderTransformBinder> m_lineRenderBinder;
};

class LightChainBulletVisual final : public BulletVisual<BattleCore::LightChainBullet> {
public:
    LightChainNodeVisual* FindNode(uint32_t nodeId) const;
    size_t NodeCount() const { return m_listNode.size(); }
    const std::vector<std::unique_ptr<LightChainNodeVisual>>& Nodes() const { return m_listNode; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void CreateLightNode(uint32_t nodeId, Engine::Vector3 startPos);
    void UpdateNodePos(uint32_t nodeId, Engine::Vector3 endPos);
    std::vector<std::unique_ptr<LightChainNodeVisual>> m_listNode;
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

// The create and free functions of one bullet kind: a visual from the kind's pool, and back to it.
template <class TEntity, class TVisual>
struct BulletFactory {
    // None when the entity is not a TEntity.
    static BattleCore::IEntityVisual* CreateBulletVisual(int32_t typeId, BattleCore::Entity& entity);
    // Only a TVisual the factory handed out goes back.
    static void DestroyBulletVisual(int32_t typeId, BattleCore::IEntityVisual* visual);
};

// Makes and frees the bullet pictures by the entity's type; owns them between the two.
class BulletVisualFactory {
public:
    static BulletVisualFactory& Instance();
    BattleCore::IEntityVisual* Create(int32_t typeId, BattleCore::Entity& entity);
    void Free(BattleCore::IEntityVisual* visual);
    size_t LiveCount() const { return m_owned.size(); }
    const std::vector<std::unique_ptr<BulletVisualBase>>& Live() const { return m_owned; }
    uint64_t CreatedCount() const { return m_created; }
    // Visuals handed out again by their kind's pool.
    uint64_t ReusedCount() const { return m_reused; }
    void Clear();

    // The live visuals are owned here between their kind's create and free.
    BulletVisualBase* Keep(std::unique_ptr<BulletVisualBase> visual, bool reused);
    std::unique_ptr<BulletVisualBase> Release(BattleCore::IEntityVisual* visual);

private:
    std::vector<std::unique_ptr<BulletVisualBase>> m_owned;
    uint64_t m_created = 0;
    uint64_t m_reused = 0;
};

}  // namespace KyvGame
