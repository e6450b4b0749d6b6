#pragma once

// The events of one actor: the simulation's visual events (the event id as the one argument), the
// actor's own events (no argument) and events with one to four object arguments. Listeners are
// identified by target and method, so adding the same one twice is refused; a listener removed while
// its event is being sent is skipped in that dispatch and dropped after it, so nothing calls into a
// component that has gone. A listener whose argument shape differs from the send's is skipped with
// a warning.

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
    // One to four object arguments.
    template <class T, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    static ActorEventCallback Of(T* target, void (T::*method)(A*...)) {
        ActorEventCallback cb(target, KeyOf(method));
        cb.SetObjFn<A...>([target, method](A*... args) { (target->*method)(args...); });
        return cb;
    }
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    static ActorEventCallback ObjArgs(const void* target, std::string key, std::type_identity_t<std::function<void(A*...)>> fn) {
        ActorEventCallback cb(target, std::move(key));
        cb.SetObjFn<A...>(std::move(fn));
        return cb;
    }

    bool SameAs(const ActorEventCallback& o) const { return m_target == o.m_target && m_key == o.m_key; }
    const std::function<void()>& NoArgFn() const { return m_noArg; }
    const std::function<void(int32_t)>& IntArgFn() const { return m_intArg; }
    // Calls an object-argument listener whose shape is exactly A...; false when it has another shape.
    template <class... A>
    bool CallObj(A*... args) const {
        if (!m_objFn || m_objShape == nullptr || *m_objShape != typeid(Shape<A...>)) return false;
        const void* packed[] = {static_cast<const void*>(args)...};
        m_objFn(packed);
        return true;
    }

private:
    template <class... A>
    using Shape = void (*)(A*...);

    template <class... A>
    void SetObjFn(std::type_identity_t<std::function<void(A*...)>> fn) {
        m_objShape = &typeid(Shape<A...>);
        m_objFn = [fn = std::move(fn)](const void* const* args) { Unpack<A...>(fn, args, std::index_sequence_for<A...>{}); };
    }
    template <class... A, size_t... I>
    static void Unpack(const std::function<void(A*...)>& fn, const void* const* args, std::index_sequence<I...>) {
        fn(static_cast<A*>(const_cast<void*>(args[I]))...);
    }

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
    const std::type_info* m_objShape = nullptr;
    std::function<void(const void* const*)> m_objFn;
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
    // One to four object arguments: listeners registered with exactly these argument types.
    template <class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void SendEvent(int32_t eventId, A*... args) {
        Dispatch(eventId, [&](const ActorEventCallback& cb) { return cb.CallObj<A...>(args...); });
    }

    // Listeners of an id, deleted ones included (tests).
    const std::vector<EventRegInfo>* Listeners(int32_t eventId) const;

private:
    template <class Call>
    void Dispatch(int32_t eventId, Call&& call) {
        DispatchImp(eventId, std::function<bool(const ActorEventCallback&)>(std::forward<Call>(call)));
    }
    void DispatchImp(int32_t eventId, const std::function<bool(const ActorEventCallback&)>& call);
    bool IsProcessing(int32_t eventId) const;
    void MarkDelayDelete(int32_t eventId);
    void ApplyDelayDelete(int32_t eventId);

    std::map<int32_t, std::vector<EventRegInfo>> m_dictAllEventListener;
    std::vector<int32_t> m_processEevent;
    std::vector<int32_t> m_delayDeleteEvent;
};

}  // namespace KyvGame
