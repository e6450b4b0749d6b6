#pragma once

// The base of every actor component, and the pool that starts components on the next frame and
// updates them only through the frame timers they ask for. Components are keyed by a class name of
// their own (kCmptName), never by compiler type names.

#include <memory>
#include <string_view>
#include <vector>

#include "battle_client/actors/ActorEventDispatcher.h"
#include "core/app/BehaviourSingleton.h"
#include "core/app/GameTimer.h"
#include "engine/Math.h"

namespace KyvGame {

class GameActor;

class ActorCmpt {
public:
    virtual ~ActorCmpt() = default;
    virtual std::string_view CmptName() const = 0;

    virtual void OnDrawGizmos() {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void LateUpdate() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual bool IsInvisibleNeedUpdate() const { return true; }

    GameActor* OwnActor() const { return m_actor; }
    Engine::Vector3 Position() const;
    std::string ActorName() const;

    void AddEventListener(ActorEventType type, ActorEventCallback callback);
    void AddEntityEventListener(int32_t eventId, ActorEventCallback callback);
    void RemoveEntityEventListener(int32_t eventId, const ActorEventCallback& callback);
    template <class T>
    void AddEventListener(ActorEventType type, void (T::*method)()) {
        AddEventListener(type, ActorEventCallback::Of(static_cast<T*>(this), method));
    }
    // A component event with one to four object arguments, on the actor's component dispatcher.
    template <class T, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddEventListener(ActorEventType type, void (T::*method)(A*...)) {
        AddEventListener(type, ActorEventCallback::Of(static_cast<T*>(this), method));
    }
    template <class T>
    void AddEntityEventListener(int32_t eventId, void (T::*method)(int32_t)) {
        AddEntityEventListener(eventId, ActorEventCallback::Of(static_cast<T*>(this), method));
    }
    template <class E, class T>
    void AddEntityEventListener(E eventId, void (T::*method)(int32_t)) {
        AddEntityEventListener(static_cast<int32_t>(eventId), ActorEventCallback::Of(static_cast<T*>(this), method));
    }

    void RequestOnceUpdate();
    void RequestLoopUpdate();
    void RequestLoopLateUpdate();
    void StopLoopUpdate();

    bool m_destroy = false;
    ActorCmpt* m_prev = nullptr;
    ActorCmpt* m_next = nullptr;
    GameTimerHandle m_updateTimer;
    GameTimerHandle m_lateUpdateTimer;
    bool m_needOnceUpdate = false;
    bool m_needLoopUpdate = false;
    bool m_needLoopLateUpdate = false;
    bool m_callStart = false;
    bool m_calledOnDestroy = false;
    GameActor* m_actor = nullptr;
};

// Base of component T: its class name for the actor's map and its timers.
template <class T>
class ActorCmptOf : public ActorCmpt {
public:
    std::string_view CmptName() const override { return T::kCmptName; }
};

class ActorCmptPool : public BehaviourSingleton<ActorCmptPool> {
public:
    // The new component waits at the head of the start list; the pool keeps it until it is freed.
    void Push(ActorCmpt* cmpt);
    // Unlinks the component and ends its timers; the object itself goes at the end of the pool's
    // next pass, so a component freed during its own Start is never touched after.
    void FreeCmpt(std::unique_ptr<ActorCmpt> cmpt);
    void Update() override;

    size_t WaitingCount() const;
    size_t StartedCount() const;
    void ResetForTests();

    void CreateTimers(ActorCmpt& cmpt);

private:
    static void Unlink(ActorCmpt*& head, ActorCmpt* cmpt);
    static void PushHead(ActorCmpt*& head, ActorCmpt* cmpt);

    ActorCmpt* m_listCmptHead = nullptr;
    ActorCmpt* m_listStartCmptHead = nullptr;
    std::vector<std::unique_ptr<ActorCmpt>> m_freed;
    bool m_inPass = false;
};

}  // namespace KyvGame
