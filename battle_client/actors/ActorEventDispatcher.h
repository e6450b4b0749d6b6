#pragma once

// The events of one actor: the simulation's visual events (the event id as the one argument) and the
// actor's own events (no argument). Listeners are identified by target and method, so adding the same
// one twice is refused; a listener removed while its event is being sent is skipped in that dispatch
// and dropped after it, so nothing calls into a component that has gone.

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace KyvGame {

enum class ActorEventType : int32_t { ActorVisibleChanged = 0, RefreshRender = 1, ModelCreated = 2 };

// A callback with the identity of its target and method.
class ActorEventCallback {
public:
    ActorEventCallback() = default;

    template <class T>
    static ActorEventCallback Of(T* target, void (T::*method)()) {
        ActorEventCallback cb(target, KeyOf(method));
        cb.m_noArg = [target, method] { (target->*method)(); };
        return cb;
    }
    template <class T>
    static ActorEventCallback Of(T* target, void (T::*method)(int32_t)) {
        ActorEventCallback cb(target, KeyOf(method));
        cb.m_intArg = [target, method](int32_t v) { (target->*method)(v); };
        return cb;
    }
    // A free callback: its identity is the given key.
    static ActorEventCallback NoArg(const void* target, std::string key, std::function<void()> fn) {
        ActorEventCallback cb(target, std::move(key));
        cb.m_noArg = std::move(fn);
        return cb;
    }
    static ActorEventCallback IntArg(const void* target, std::string key, std::function<void(int32_t)> fn) {
        ActorEventCallback cb(target, std::move(key));
        cb.m_intArg = std::move(fn);
        return cb;
    }

    bool SameAs(const ActorEventCallback& o) const { return m_target == o.m_target && m_key == o.m_key; }
    const std::function<void()>& NoArgFn() const { return m_noArg; }
    const std::function<void(int32_t)>& IntArgFn() const { return m_intArg; }

private:
    ActorEventCallback(const void* target, std::string key) : m_target(target), m_key(std::move(key)) {}
    template <class M>
    static std::string KeyOf(M method) {
        std::string key(typeid(M).name());
        key.append(reinterpret_cast<const char*>(&method), sizeof(M));
        return key;
    }

    const void* m_target = nullptr;
    std::string m_key;
    std::function<void()> m_noArg;
    std::function<void(int32_t)> m_intArg;
};

struct EventRegInfo {
    ActorEventCallback callback;
    const void* owner = nullptr;
    bool deleted = false;
};

class ActorEventDispatcher {
public:
    void AddEventListener(int32_t eventId, ActorEventCallback callback, const void* owner);
    void RemoveEventListener(int32_t eventId, const ActorEventCallback& callback);
    void RemoveAllListenerByOwner(const void* owner);
    void DestroyAllEventListener();

    void SendEvent(int32_t eventId);
    void SendEvent(int32_t eventId, int32_t arg);
    void SendEvent(ActorEventType type) { SendEvent(static_cast<int32_t>(type)); }

    // Listeners of an id, deleted ones included (tests).
    const std::vector<EventRegInfo>* Listeners(int32_t eventId) const;

private:
    template <class Call>
    void Dispatch(int32_t eventId, Call&& call);
    bool IsProcessing(int32_t eventId) const;
    void MarkDelayDelete(int32_t eventId);
    void ApplyDelayDelete(int32_t eventId);

    std::map<int32_t, std::vector<EventRegInfo>> m_dictAllEventListener;
    std::vector<int32_t> m_processEevent;
    std::vector<int32_t> m_delayDeleteEvent;
};

}  // namespace KyvGame
