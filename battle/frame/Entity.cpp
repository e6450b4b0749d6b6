/*
 * Turns changes of a battle entity into queued visual events and hands them to the host's visual.
 * Transform setters and battle logic send through the entity; the queue merges or appends, and a
 * flush delivers from the head, showing the parameter to the visual for one call. Nodes and
 * parameters belong to pools of the battle context, so delivery, merging, dropping and a missing
 * visual all have to give them back. Exceptions from the host's visual functions are caught and
 * reported, which keeps them out of the simulation. InitEntity must come before any other use, and
 * the context must outlive its entities.
 */
#include "battle/frame/Entity.h"

#include "battle/frame/BattleContext.h"
#include "battle/frame/HostFailure.h"
#include "core/app/BLogger.h"
#include "core/util/StringFormat.h"

namespace BattleCore {

void EntityTransform::SendChange() {
    // Sent as mergeable and without a parameter: a move, a turn and a scale before the next flush
    // leave one event, and the visual reads the current values from the transform.
    entity->SendVisualEvent(EntityVisualEvent::BASE_TRANSFROM_CHANGE, nullptr, true, false);
}

void EntityTransform::SetPosition(const TSVector& value) {
    if (m_position == value) return;
    m_position = value;
    // The flat copy takes x and z and drops the height: (3, 5, 7) gives (3, 7). It must be written
    // together with the position, or position2d() would return an old place.
    m_position2d = TSVector2(value.x, value.z);
    SendChange();
}

void EntityTransform::SetSourcePosition(const TSVector& value) {
    if (m_sourcePosition == value) return;
    m_sourcePosition = value;
    SendChange();
}

void EntityTransform::SetScale(const TSVector& value) {
    if (m_scale == value) return;
    m_scale = value;
    SendChange();
}

void EntityTransform::SetForwardNormal(const TSVector& forward) {
    if (m_forward == forward) return;
    m_forward = forward;
    // The rotation is worked out on the next read, so several turns without a read in between cost
    // one LookRotation.
    m_rotationDirty = true;
    SendChange();
}

void EntityTransform::SetInitPos(const TSVector& pos, const TSVector& initForward) {
    m_position = pos;
    m_position2d = TSVector2(pos.x, pos.z);
    // The position is already written here, so a change event caused by the new facing shows the
    // final place. That event is only queued; the synchronous send below delivers it just ahead of
    // the initial-position event.
    SetForwardNormal(initForward.normalized());
    entity->SendVisualEvent(EntityVisualEvent::BASE_TRANSFROM_INIT_POS, nullptr, true, true);
}

const TSQuaternion& EntityTransform::rotation() {
    if (m_rotationDirty) {
        m_rotation = TSQuaternion::LookRotation(m_forward);
        m_rotationDirty = false;
    }
    return m_rotation;
}

void EntityVisualEventNode::Destroy() {
    if (eventParam && m_paramCache) m_paramCache->FreeEventParam(eventId, eventParam);
    eventParam = nullptr;
}

void EntityVisualEventNode::UpdateEventParam(EntityVisualParamObject* newParam) {
    // Sending the same parameter object again must not free it, since the node goes on holding it.
    if (eventParam && eventParam != newParam && m_paramCache) m_paramCache->FreeEventParam(eventId, eventParam);
    eventParam = newParam;
}

void EntityVisualEventCache::SendEvent(int32_t eventId, EntityVisualParamObject* param, bool canMerge) {
    BattleContext& context = m_ownEntity->Context();
    if (!m_ownEntity->visual) {
        // Nobody will see it: the parameter goes back at once.
        context.EventParamCache().FreeEventParam(eventId, param);
        return;
    }
    if (canMerge) {
        for (auto it = m_listEvent.begin(); it != m_listEvent.end(); ++it) {
            EntityVisualEventNode* node = *it;
            if (node->eventId != eventId) continue;
            // The node pointer was copied out because erase invalidates the iterator. Merging A
            // into A, B, C gives B, C, A; a node that is already last stays where it is. If
            // unmerged sends queued an id twice, the older node is the one updated.
            if (std::next(it) != m_listEvent.end()) {
                m_listEvent.erase(it);
                m_listEvent.push_back(node);
            }
            node->UpdateEventParam(param);
            return;
        }
    }
    EntityVisualEventNode* node = context.EventNodePool().Alloc();
    node->eventId = eventId;
    node->eventParam = param;
    node->m_paramCache = &context.EventParamCache();
    m_listEvent.push_back(node);
    // Entity::FlushVisualEvent looks at this flag alone, so a node queued without it would wait
    // for a synchronous send.
    m_ownEntity->m_visualQueued = true;
}

void EntityVisualEventCache::ReleaseNode(EntityVisualEventNode* node) {
    m_ownEntity->Context().EventNodePool().Free(node);
}

void EntityVisualEventCache::Flush() {
    if (m_listEvent.empty()) return;
    int32_t delivered = 0;
    // Each node leaves the queue before its delivery, so a send from the visual queues anew and a
    // merge never touches the node being delivered.
    while (!m_listEvent.empty() && m_ownEntity->visual) {
        EntityVisualEventNode* node = m_listEvent.front();
        m_listEvent.pop_front();
        // With the limit at 100000, event 100001 is reported and released undelivered, and Clear
        // below drops the rest. The report comes before the release because it still needs the
        // node's id.
        if (++delivered > kMaxDeliveriesPerFlush) {
            m_ownEntity->Context().Driver().ReportException(
                KyvGame::StringFormat::Format("[Exception]sendVisualEvent error!eventId:{0}.", node->eventId),
                "too many visual events in one flush");
            ReleaseNode(node);
            break;
        }
        EntityVisualEventParam& holder = m_ownEntity->EventParam();
        holder.BeginDispatchEvent(node->eventId, node->eventParam);
        try {
            m_ownEntity->visual->OnEntityEvent(node->eventId);
        } catch (...) {
            ReportVisualFailure(m_ownEntity->Context(),
                                KyvGame::StringFormat::Format("[Exception]sendVisualEvent error!eventId:{0}.", node->eventId),
                                CurrentExceptionText());
        }
        // Placed after the catch, so the holder is closed whether or not the visual threw. The
        // node goes back last, because its parameter has to stay valid during the call.
        holder.EndDispatchEvent();
        ReleaseNode(node);
    }
    // Drops what is left when the visual vanished during a delivery or the limit was reached.
    // After a normal run the queue is empty and this just resets the flag.
    Clear();
}

void EntityVisualEventCache::Clear() {
    m_ownEntity->m_visualQueued = false;
    if (m_listEvent.empty()) return;
    std::deque<EntityVisualEventNode*> dropped;
    // The queue is emptied before the nodes are released, so it never holds a pointer to a node
    // already back in the pool.
    dropped.swap(m_listEvent);
    for (EntityVisualEventNode* node : dropped) ReleaseNode(node);
}

bool EntityVisualFactory::RegVisualFactory(int32_t typeId, AllocVisualFunc alloc, FreeVisualFunc free) {
    // An empty function is stored too and takes the type id; CreateVisual and FreeVisual then
    // treat it like a missing one.
    if (m_dictAllocFactory.contains(typeId) || m_dictFreeFactory.contains(typeId)) {
        WukGame::BLogger::Error("RegVisualFactory: type id {0} registered twice", typeId);
        return false;
    }
    m_dictAllocFactory.emplace(typeId, std::move(alloc));
    m_dictFreeFactory.emplace(typeId, std::move(free));
    return true;
}

IEntityVisual* EntityVisualFactory::CreateVisual(Entity& entity) {
    const int32_t type = entity.GetTypeId();
    auto it = m_dictAllocFactory.find(type);
    if (it == m_dictAllocFactory.end() || !it->second) return nullptr;
    try {
        return it->second(type, entity);
    } catch (...) {
        ReportVisualFailure(*m_context, KyvGame::StringFormat::Format("[Exception]EntityVisualFactory.CreateVisual. typeId:{0}.", type),
                            CurrentExceptionText());
        // The entity carries on without a visual: its later events are not queued, and their
        // parameters are freed at once.
        return nullptr;
    }
}

void EntityVisualFactory::FreeVisual(Entity& entity) {
    if (!entity.visual) return;
    const int32_t type = entity.GetTypeId();
    auto it = m_dictFreeFactory.find(type);
    if (it == m_dictFreeFactory.end() || !it->second) return;
    try {
        it->second(type, entity.visual);
    } catch (...) {
        ReportVisualFailure(*m_context, KyvGame::StringFormat::Format("[Exception]EntityVisualFactory.FreeVisual. typeId:{0}.", type),
                            CurrentExceptionText());
    }
    // Cleared even when the free function threw, so the same visual is neither freed twice nor
    // sent further events.
    entity.visual = nullptr;
}

// The visual has to be freed earlier: FreeVisual asks for GetTypeId, which is pure virtual by the
// time this destructor runs.
Entity::~Entity() {
    // Queued nodes go back to the battle's pool while it still exists.
    if (m_visualEventCache && m_context) m_visualEventCache->Clear();
}

// A second call rebinds the entity but keeps the transform with its old values. The queue must be
// empty by then, as its nodes would be released into the new context's pool.
void Entity::InitEntity(BattleContext& context) {
    m_context = &context;
    if (!transform) transform = std::make_unique<EntityTransform>(*this);
    if (!m_visualEventCache) m_visualEventCache = std::make_unique<EntityVisualEventCache>(*this);
}

void Entity::CreateVisual() {
    if (!visual) visual = m_context->visualFactory->CreateVisual(*this);
}

void Entity::DestoryVisual() { m_context->visualFactory->FreeVisual(*this); }

// The parameter is handed over with the call; the sender must not use it afterwards, as it may
// already be back in its pool.
void Entity::SendVisualEvent(int32_t eventId, EntityVisualParamObject* param, bool canMerged, bool syncSend) {
    if (!visual || !m_visualEventCache) {
        // Entity types the host shows no visual for would otherwise keep every parameter made for them.
        if (m_context) m_context->EventParamCache().FreeEventParam(eventId, param);
        return;
    }
    m_visualEventCache->SendEvent(eventId, param, canMerged);
    if (syncSend) m_visualEventCache->Flush();
}

void Entity::ClearWhenInPool() {
    // The visual goes first: the queued events are then dropped unseen, and the position reset
    // below finds no visual to notify. Scale, facing and source position keep their values until
    // they are set again.
    DestoryVisual();
    if (m_visualEventCache) m_visualEventCache->Clear();
    if (transform) transform->SetPosition(TSVector::zero);
}

}  // namespace BattleCore
