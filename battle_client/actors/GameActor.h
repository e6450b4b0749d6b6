#pragma once

// The client's view of one battle actor (or of an actor model shown in a window): a root scene object,
// components in the order they were added, the entity-event and actor-event dispatchers and the
// visibility flags. A destroyed actor reads as null (IsNull), and GameActorRef keeps a weak view.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/frame/Entity.h"
#include "battle_client/actors/ActorCmpt.h"
#include "battle_client/actors/ActorEventDispatcher.h"
#include "core/app/ActorSortingHelper.h"
#include "core/app/DLogger.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace BattleCore {
class ActorEntity;
}

namespace KyvGame {

class ActorAnimator;
class ActorDisplayCmpt;

class GameActor : public BattleCore::IEntityVisual, public ISortingActor {
public:
    GameActor();
    ~GameActor() override;
    GameActor(const GameActor&) = delete;
    GameActor& operator=(const GameActor&) = delete;

    // Null or destroyed.
    static bool IsNull(const GameActor* actor) { return actor == nullptr || actor->IsDestroyed; }
    // The same actor, or both null-like.
    static bool Same(const GameActor* a, const GameActor* b) { return a == b || (IsNull(a) && IsNull(b)); }
    bool Equals(const GameActor* other) const { return other == this || (other == nullptr && IsDestroyed); }

    bool Create(BattleCore::ActorEntity* entity);
    void Destroy();
    void OnEntityEvent(int32_t eventId) override;

    template <class T>
    T* AddCmpt();
    template <class T>
    T* GetCmpt() const;
    template <class T>
    void RemoveCmpt();
    const std::vector<std::unique_ptr<ActorCmpt>>& Components() const { return m_listCmpt; }

    Engine::Vector3 Position() const;
    Engine::Vector3 Forward() const;
    Engine::Quaternion Rotation() const;

    bool Visible() const { return m_visible; }
    void SetHiddenLeaveMap(bool v);
    void SetHiddenDrag(bool v);
    void SetHiddenDestroy(bool v);
    bool HiddenLeaveMap() const { return m_HiddenLeaveMap; }

    uint32_t GetActorConfigId() const;
    const std::string& GetActorName() const { return m_name; }
    ActorDisplayCmpt* Display() const { return m_display; }
    ActorAnimator* Animator() const { return m_animator; }
    Engine::SceneObject* GoModel() const { return m_goModel.get(); }
    Engine::Transform* ModelTrans() const { return m_modelTrans.get(); }
    Engine::Transform* DisplayRoot() const { return m_displayRoot.get(); }
    ActorEventDispatcher& Event() { return m_event; }
    ActorEventDispatcher& EntityEvent() { return m_entityEvent; }
    void OnDrawGizmos();
    // ISortingActor
    int32_t GetActorEntityType() const override;
    Engine::Vector3 GetPosition() const override { return Position(); }
    uint32_t GetActorID() const override { return ActorID; }
    ISortingDisplay* GetDisplay() const override;
    std::weak_ptr<const char> AliveToken() const { return m_alive; }

    virtual bool OnCreate(BattleCore::ActorEntity* /*entity*/) { return true; }
    virtual Engine::SceneObject* CreateSceneObject();
    virtual bool NeedBindEntity() const { return true; }
    virtual void OnEnterMap() {}
    virtual void OnDestroy() {}
    virtual uint32_t GetActorModelID() = 0;
    virtual uint32_t GetActorComposeLv() = 0;
    virtual uint32_t GetSortID() = 0;
    virtual uint32_t GetActorQuality() = 0;

    BattleCore::ActorEntity* BindEntity = nullptr;
    bool IsDestroyed = false;
    ActorCmpt* BuffState = nullptr;
    ActorCmpt* BuffVisual = nullptr;
    BattleCore::ActorEntityType ActorType = BattleCore::ActorEntityType::eActorNone;
    uint32_t ActorID = 0;

protected:
    // Visible, the root object and the display and animator components.
    void BaseInit();
    void SetRoot(Engine::SceneObject* root);
    void SetDisplayRoot(Engine::Transform* root) { m_displayRoot = root; }
    void RefreshVisible();
    void DestroyCmpt(ActorCmpt* cmpt);

    std::vector<std::unique_ptr<ActorCmpt>> m_listCmpt;
    std::map<std::string_view, ActorCmpt*> m_mapCmpt;
    bool m_isDestroyAlling = false;
    ActorAnimator* m_animator = nullptr;
    ActorDisplayCmpt* m_display = nullptr;
    Engine::Ref<Engine::SceneObject> m_goModel;
    Engine::Ref<Engine::Transform> m_modelTrans;
    Engine::Ref<Engine::Transform> m_displayRoot;
    ActorEventDispatcher m_entityEvent;
    ActorEventDispatcher m_event;
    bool m_visible = true;
    std::string m_name;
    bool m_HiddenLeaveMap = false;
    bool m_HiddenDrag = false;
    bool m_HiddenDestroy = false;

private:
    void AddCmpt_Imp(std::unique_ptr<ActorCmpt> cmpt);
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

// Mirrors the entity's debug records on the actor's root for an inspector; no actor adds it.
class ActorEntityDebugVisual : public ActorCmptOf<ActorEntityDebugVisual> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.ActorEntityDebugVisual";
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDebugerChange(int32_t) {}
    Engine::Ref<Engine::Behaviour> m_behaviour;
};

// A weak view of an actor: null once the actor is destroyed or deleted.
class GameActorRef {
public:
    GameActorRef() = default;
    GameActorRef(GameActor* actor) : m_actor(actor), m_alive(actor ? actor->AliveToken() : std::weak_ptr<const char>()) {}
    GameActor* get() const { return m_alive.expired() || GameActor::IsNull(m_actor) ? nullptr : m_actor; }
    GameActor* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The actor while its object exists, destroyed or not: what a log line names it by.
    const GameActor* Existing() const { return m_alive.expired() ? nullptr : m_actor; }

private:
    GameActor* m_actor = nullptr;
    std::weak_ptr<const char> m_alive;
};

template <class T>
T* GameActor::AddCmpt() {
    if (IsDestroyed || m_isDestroyAlling) {
        DLogger::EditorFatal("Actor is destoryed, cant add component: {0}, IsDestrying[{1}]", T::kCmptName, m_isDestroyAlling);
        return nullptr;
    }
    if (T* existing = GetCmpt<T>()) return existing;
    auto owned = std::make_unique<T>();
    T* cmpt = owned.get();
    AddCmpt_Imp(std::move(owned));
    return cmpt;
}

template <class T>
T* GameActor::GetCmpt() const {
    auto it = m_mapCmpt.find(T::kCmptName);
    return it == m_mapCmpt.end() ? nullptr : dynamic_cast<T*>(it->second);
}

template <class T>
void GameActor::RemoveCmpt() {
    if (m_isDestroyAlling) return;
    if (T* cmpt = GetCmpt<T>()) DestroyCmpt(cmpt);
}

}  // namespace KyvGame
