#pragma once

// The base of every simulated object of a battle (actors, bullets, the level logic, drop items).
// Battle logic never calls the presentation: it queues visual events on the entity, which are
// delivered to the entity's host visual at fixed points of the frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/fixmath/EntityVisualEventParam.h"
#include "battle/fixmath/FMemPool.h"
#include "battle/fixmath/TSQuaternion.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/EntityVisualEvent.h"

namespace BattleCore {

class BattleContext;
class Entity;

// The host's visual of one entity. During OnEntityEvent the event's parameter is
// entity.EventParam().GetCurrentParam(eventId); it must not be kept beyond the call.
class IEntityVisual {
public:
    virtual ~IEntityVisual() = default;
    virtual void OnEntityEvent(int32_t eventId) = 0;
};

class IBattleContextHost {
public:
    virtual ~IBattleContextHost() = default;
    virtual BattleContext& Context() const = 0;
};

class EntityTransform {
public:
    explicit EntityTransform(Entity& owner) : entity(&owner) {}

    const TSVector& position() const { return m_position; }
    const TSVector2& position2d() const { return m_position2d; }
    const TSVector& forward() const { return m_forward; }
    const TSVector& Scale() const { return m_scale; }
    const TSVector& SourcePosition() const { return m_sourcePosition; }

    // Setters send BASE_TRANSFROM_CHANGE (mergeable) only when the value changes.
    void SetPosition(const TSVector& value);
    void SetSourcePosition(const TSVector& value);
    void SetScale(const TSVector& value);
    void SetScale(FP s) { SetScale(TSVector(s, s, s)); }
    void SetScale(FP x, FP y, FP z) { SetScale(TSVector(x, y, z)); }
    // The argument must already be normalised.
    void SetForwardNormal(const TSVector& forward);
    // Position and facing without a change test; the visual receives the queue, with
    // BASE_TRANSFROM_INIT_POS last, before the call returns.
    void SetInitPos(const TSVector& pos, const TSVector& initForward);

    // Recomputed from the forward vector when it changed.
    const TSQuaternion& rotation();
    TSVector TransformVector(const TSVector& v) { return rotation() * v; }
    TSVector TransformPoint(const TSVector& p) { return rotation() * p + m_position; }

private:
    void SendChange();

    TSVector m_sourcePosition = TSVector::zero;
    TSVector2 m_position2d = TSVector2::zeroVector;
    TSVector m_position = TSVector::zero;
    TSQuaternion m_rotation = TSQuaternion::identity;
    bool m_rotationDirty = false;
    TSVector m_forward = TSVector::forward;
    Entity* entity;
    TSVector m_scale = TSVector::one;
};

// One queued event; pooled per battle.
class EntityVisualEventNode : public FMemPoolObject {
public:
    void InitFromPool() override {
        eventId = 0;
        eventParam = nullptr;
        m_paramCache = nullptr;
    }
    // Gives a parameter back to the pool of its event id.
    void Destroy() override;
    void UpdateEventParam(EntityVisualParamObject* newParam);

    int32_t eventId = 0;
    EntityVisualParamObject* eventParam = nullptr;
    EntityVisualEventParamCache* m_paramCache = nullptr;
};

using EntityVisualEventNodePool = FMemPool<EntityVisualEventNode>;

// One entity's queue of visual events.
class EntityVisualEventCache {
public:
    // A flush delivering more than this many events is cut short and reported: only a visual that
    // keeps sending events to itself gets there.
    static constexpr int32_t kMaxDeliveriesPerFlush = 100000;

    explicit EntityVisualEventCache(Entity& owner) : m_ownEntity(&owner) {}
    ~EntityVisualEventCache() { Clear(); }
    EntityVisualEventCache(const EntityVisualEventCache&) = delete;
    EntityVisualEventCache& operator=(const EntityVisualEventCache&) = delete;

    // A mergeable event replaces the parameter of the queued node of its id and moves it last.
    void SendEvent(int32_t eventId, EntityVisualParamObject* param, bool canMerge);
    // Delivers from the head, including events queued during the delivery.
    void Flush();
    // Drops the queue undelivered; nodes and parameters go back to their pools.
    void Clear();
    size_t Count() const { return m_listEvent.size(); }

private:
    void ReleaseNode(EntityVisualEventNode* node);

    Entity* m_ownEntity;
    std::deque<EntityVisualEventNode*> m_listEvent;
};

// The host's functions that make and release visuals, by entity type id; one registry per context.
class EntityVisualFactory {
public:
    using AllocVisualFunc = std::function<IEntityVisual*(int32_t typeId, Entity& entity)>;
    using FreeVisualFunc = std::function<void(int32_t typeId, IEntityVisual* visual)>;

    explicit EntityVisualFactory(BattleContext& context) : m_context(&context) {}

    // False, with an error, for a type id registered before.
    bool RegVisualFactory(int32_t typeId, AllocVisualFunc alloc, FreeVisualFunc free);
    // None without an alloc function or when it throws (reported to the host).
    IEntityVisual* CreateVisual(Entity& entity);
    // Without a free function for the type the visual stays set.
    void FreeVisual(Entity& entity);

private:
    BattleContext* m_context;
    std::map<int32_t, AllocVisualFunc> m_dictAllocFactory;
    std::map<int32_t, FreeVisualFunc> m_dictFreeFactory;
};

class Entity : public IBattleContextHost {
public:
    Entity() = default;
    explicit Entity(BattleContext& context) { InitEntity(context); }
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    BattleContext& Context() const override { return *m_context; }
    bool HasContext() const { return m_context != nullptr; }
    virtual std::string name() const = 0;
    virtual int32_t GetTypeId() const = 0;

    // Binds the entity to a context; the transform and the queue are made on the first call only.
    void InitEntity(BattleContext& context);
    void CreateVisual();
    void DestoryVisual();
    // Nothing without a visual; `syncSend` delivers the whole queue at once.
    void SendVisualEvent(int32_t eventId, EntityVisualParamObject* param, bool canMerged, bool syncSend);
    void SendVisualEvent(EntityVisualEvent eventId, EntityVisualParamObject* param, bool canMerged, bool syncSend) {
        SendVisualEvent(static_cast<int32_t>(eventId), param, canMerged, syncSend);
    }
    // Inline, and reading only the entity while its queue is empty: every actor flushes every frame.
    void FlushVisualEvent() {
        if (m_visualQueued) m_visualEventCache->Flush();
    }
    // Before going back to a pool: frees the visual, drops the queue, position to zero.
    void ClearWhenInPool();

    EntityVisualEventParam& EventParam() { return m_eventParam; }
    EntityVisualEventCache* VisualEventCache() { return m_visualEventCache.get(); }

    std::unique_ptr<EntityTransform> transform;
    IEntityVisual* visual = nullptr;

protected:
    friend class EntityVisualEventCache;

    BattleContext* m_context = nullptr;
    EntityVisualEventParam m_eventParam;
    bool m_visualQueued = false;  // the queue holds events; kept by the queue, which goes first
    std::unique_ptr<EntityVisualEventCache> m_visualEventCache;
};

}  // namespace BattleCore
