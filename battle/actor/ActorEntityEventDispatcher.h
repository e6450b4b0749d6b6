#pragma once

// The per-actor event bus. Dispatch is synchronous and re-entrant; listeners run in registration
// order, and the order after removals is part of the battle's result: a removal during a dispatch
// of its id only marks the entry, and the sweep after the outermost dispatch of that id, like a
// removal by owner, moves the last entry into the hole.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace BattleCore {

// A listener: a method bound to its target object. Two callbacks are the same listener when they
// name the same target and the same method, whatever owner registered them.
class EventCallback {
public:
    template <class T, class... Args>
    static EventCallback Make(T* target, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= kKeySize);
        EventCallback cb(target, typeid(Signature<Args...>));
        std::memcpy(cb.m_method.data(), &method, sizeof(method));
        cb.m_methodType = &typeid(method);
        cb.m_invoke = [target, method](void* payload) {
            std::apply([target, method](auto&... a) { (target->*method)(a...); },
                       *static_cast<Signature<Args...>*>(payload));
        };
        return cb;
    }

    // A callable under an explicit key: (target, key) is its identity.
    template <class... Args>
    static EventCallback Bind(const void* target, uintptr_t key, std::type_identity_t<std::function<void(Args...)>> fn) {
        EventCallback cb(target, typeid(Signature<Args...>));
        std::memcpy(cb.m_method.data(), &key, sizeof(key));
        cb.m_methodType = &typeid(uintptr_t);
        cb.m_invoke = [fn = std::move(fn)](void* payload) {
            std::apply([&fn](auto&... a) { fn(a...); }, *static_cast<Signature<Args...>*>(payload));
        };
        return cb;
    }

    bool SameAs(const EventCallback& o) const {
        return m_target == o.m_target && *m_methodType == *o.m_methodType && m_method == o.m_method;
    }
    const void* Target() const { return m_target; }

    template <class... Args>
    using Signature = std::tuple<std::decay_t<Args>...>;

private:
    friend class ActorEntityEventDispatcher;
    static constexpr size_t kKeySize = 2 * sizeof(void*);

    EventCallback(const void* target, const std::type_info& sig) : m_target(target), m_signature(sig) {}

    const void* m_target;
    std::type_index m_signature;
    const std::type_info* m_methodType = nullptr;
    std::array<unsigned char, kKeySize> m_method{};
    std::function<void(void*)> m_invoke;
};

struct EventRegInfo {
    EventCallback callback;
    const void* owner = nullptr;
    bool deleted = false;
};

class ActorEntityEventDispatcher {
public:
    ActorEntityEventDispatcher() = default;
    ActorEntityEventDispatcher(const ActorEntityEventDispatcher&) = delete;
    ActorEntityEventDispatcher& operator=(const ActorEntityEventDispatcher&) = delete;

    void AddEventListener(int32_t eventHashId, EventCallback callback, const void* owner) {
        AddEventListenerImp(eventHashId, std::move(callback), owner);
    }
    template <class T, class... Args>
    void AddEventListener(int32_t eventHashId, T* target, void (T::*method)(Args...), const void* owner) {
        AddEventListenerImp(eventHashId, EventCallback::Make(target, method), owner);
    }

    void RemoveEventListener(int32_t eventHashId, const EventCallback& callback) {
        RemoveEventListenerImp(eventHashId, callback);
    }
    template <class T, class... Args>
    void RemoveEventListener(int32_t eventHashId, T* target, void (T::*method)(Args...)) {
        RemoveEventListenerImp(eventHashId, EventCallback::Make(target, method));
    }

    template <class... Args>
    void SendEvent(int32_t eEventId, Args... args) {
        EventCallback::Signature<Args...> payload(std::move(args)...);
        Dispatch(eEventId, typeid(EventCallback::Signature<Args...>), &payload);
    }

    void RemoveAllListenerByOwner(const void* owner);
    void DestroyAllEventListener();

    // Inspection for tests and debugging.
    size_t ListenerCount(int32_t eventHashId) const;
    const std::vector<int32_t>& ProcessingEvents() const { return m_processEevent; }
    const std::vector<int32_t>& DelayDeleteEvents() const { return m_delayDeleteEvent; }

private:
    using Entry = std::shared_ptr<EventRegInfo>;

    void AddEventListenerImp(int32_t id, EventCallback listener, const void* owner);
    void RemoveEventListenerImp(int32_t id, const EventCallback& listener);
    void Dispatch(int32_t id, std::type_index signature, void* payload);
    bool IsProcessing(int32_t id) const;
    void AddDelayDelete(int32_t id);
    void CheckDelayDetete(int32_t id);

    std::map<int32_t, std::vector<Entry>> m_dictAllEventListener;
    std::vector<int32_t> m_processEevent;
    std::vector<int32_t> m_delayDeleteEvent;
};

}  // namespace BattleCore
