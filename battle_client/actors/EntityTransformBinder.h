#pragma once

// Carries a simulated entity's fixed-point transform to the engine transforms that show it, gliding
// to each new position over a short smoothing time. Gliding binders sit in the presentation's pool,
// which advances them once per fixed step.

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace BattleCore {
class EntityTransform;
}

namespace WukGame {

class ILineRenderController;

class IEntityTransformBinder {
public:
    virtual ~IEntityTransformBinder() = default;
    virtual void AddTrans(Engine::Transform* trans) = 0;
    virtual void RmvTrans(Engine::Transform* trans) = 0;
    virtual void Destroy() = 0;
    virtual void SyncInit() = 0;
    virtual void Sync() = 0;
    // True while the binder still glides.
    virtual bool UpdateTransformPos() = 0;
    bool m_inPool = false;
};

class EntityTransformBinder : public IEntityTransformBinder {
public:
    // Writes closer than this (squared) to the last position run no change callback.
    static constexpr float kMinChangeSqr = 1e-10f;
    // Smoothing times up to this write at once.
    static constexpr float kNoSmoothTime = 0.0001f;

    ~EntityTransformBinder() override;

    void Create(BattleCore::EntityTransform* entityTrans, float smoothTime, bool isBullet);
    void SetTransPosChgCallBack(std::function<void()> callBack) { m_chgCallBack = std::move(callBack); }
    void AddTrans(Engine::Transform* trans) override;
    void RmvTrans(Engine::Transform* trans) override;
    void SyncInit() override;
    void Sync() override;
    bool UpdateTransformPos() override;
    void Destroy() override;

    const Engine::Vector3& Pos() const { return m_pos; }
    BattleCore::EntityTransform* EntityTrans() const { return m_entityTrans; }
    size_t TransCount() const { return m_listTrans.size(); }

    // Set directly by the actor display, as Create does.
    BattleCore::EntityTransform* m_entityTrans = nullptr;
    float m_smoothDurTime = 0;
    bool m_isBullet = false;

protected:
    virtual void DoSetTransformPos(const Engine::Vector3& pos, const Engine::Vector3& forward, const Engine::Vector3& scale);
    virtual void OnSyncPos() {}
    virtual void OnDestroy() { m_pos = Engine::Vector3::zero(); }
    void SetTransformPos(const Engine::Vector3& pos);
    void SetTransformFromEntity();

    std::vector<Engine::Ref<Engine::Transform>> m_listTrans;
    float m_smoothPosSpeed = 0;
    std::function<void()> m_chgCallBack;
    Engine::Vector3 m_pos;
};

// For flying bullets that keep their own rotation: the last position survives a destroy.
class BullectEntityTransformBinder : public EntityTransformBinder {
protected:
    void OnDestroy() override {}
};

// The two ends of a line effect: following an entity (source position to position) or set by the owner.
class LineRenderTransformBinder : public IEntityTransformBinder {
public:
    ~LineRenderTransformBinder() override;

    void Create(BattleCore::EntityTransform* entityTrans, float smoothTime);
    void Create(Engine::Vector3 source, Engine::Vector3 dest, float smoothTime);
    // Owner mode only.
    void SetTargetSourcePos(Engine::Vector3 pos);
    void SetTargetDestPos(Engine::Vector3 pos);
    void AddTrans(Engine::Transform* trans) override;
    void RmvTrans(Engine::Transform* trans) override;
    void SyncInit() override;
    void Sync() override;
    bool UpdateTransformPos() override;
    void Destroy() override;

    Engine::Vector3 SourcePos() const { return m_sourcePos; }
    Engine::Vector3 DestPos() const { return m_destPos; }

private:
    struct Bound {
        Engine::Ref<Engine::SceneObject> owner;
        WukGame::ILineRenderController* controller = nullptr;
    };
    // One end's new target: at once without smoothing, else a glide of that end.
    void SetTarget(Engine::Vector3 pos, Engine::Vector3& target, Engine::Vector3 current, float& speed, bool& reached);
    void WriteEnds(Engine::Vector3 source, Engine::Vector3 dest);
    void WriteEntityEnds();
    static Engine::Vector3 SmoothPos(Engine::Vector3 current, Engine::Vector3 target, float speed, bool& reached);

    std::vector<Bound> m_listTrans;
    bool m_created = false;
    bool m_entityMode = false;
    BattleCore::EntityTransform* m_entityTrans = nullptr;
    float m_smoothDurTime = 0;
    float m_smoothSourceSpeed = 0;
    float m_smoothDestSpeed = 0;
    bool m_reachSource = true;
    bool m_reachDest = true;
    Engine::Vector3 m_sourcePos, m_destPos, m_targetSourcePos, m_targetDestPos;
};

// The binders that glide, advanced in insertion order; those that arrive leave after the pass.
class EntityTransformBinderPool {
public:
    static void AddBinder(IEntityTransformBinder* binder);
    static void RmvBinder(IEntityTransformBinder* binder);
    static void Update();
    static size_t Count();
};

}  // namespace WukGame
