#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/events/EventOwner.h"

namespace KyvGame {

// Identity of a parameter list: listeners are called only by sends with exactly these (decayed)
// argument types.
using EventSignature = const void*;

namespace EventDetail {

template <class... P>
struct SignatureTag {
    static constexpr char id = 0;
};

template <class T>
struct TypeTag {
    static constexpr char id = 0;
};

// Listeners take each argument by value (a copy per listener) or by const reference.
template <class P>
inline constexpr bool kListenerParam = !std::is_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>;

template <class F>
struct CallTraits : CallTraits<decltype(&F::operator())> {};
template <class C, class... P>
struct CallTraits<void (C::*)(P...) const> {
    template <template <class...> class T>
    using Apply = T<P...>;
};
template <class C, class... P>
struct CallTraits<void (C::*)(P...)> {
    template <template <class...> class T>
    using Apply = T<P...>;
};

}  // namespace EventDetail

template <class... P>
EventSignature SignatureOf() {
    return &EventDetail::SignatureTag<std::remove_cvref_t<P>...>::id;
}

// One listener of the bus. Two listeners are equal when they call the same method on the same
// object (a member function), the same function (a free function), or are the same kind of callable
// made for the same owner (a lambda: keyed by its type, so the same lambda expression registered
// for the same owner is the same listener). A listener whose owner derives from EventOwner carries
// the owner's liveness token.
class EventListener {
public:
    template <class Owner, class C, class... P>
        requires std::derived_from<Owner, C>
    static EventListener Method(Owner* owner, void (C::*method)(P...)) {
        static_assert((EventDetail::kListenerParam<P> && ...), "listeners take arguments by value or const&");
        using M = void (C::*)(P...);
        C* target = owner;
        EventListener l;
        l.m_identity = static_cast<const void*>(target);
        l.m_target = static_cast<void*>(target);
        l.SetMethodKey(&EventDetail::TypeTag<M>::id, method);
        l.m_signature = SignatureOf<P...>();
        l.m_thunk = &InvokeMethod<C, M, P...>;
        l.TrackOwner(owner);
        return l;
    }

    template <class Owner, class C, class... P>
        requires std::derived_from<Owner, C>
    static EventListener Method(const Owner* owner, void (C::*method)(P...) const) {
        static_assert((EventDetail::kListenerParam<P> && ...), "listeners take arguments by value or const&");
        using M = void (C::*)(P...) const;
        const C* target = owner;
        EventListener l;
        l.m_identity = static_cast<const void*>(target);
        l.m_target = const_cast<void*>(static_cast<const void*>(target));
        l.SetMethodKey(&EventDetail::TypeTag<M>::id, method);
        l.m_signature = SignatureOf<P...>();
        l.m_thunk = &InvokeConstMethod<C, M, P...>;
        l.TrackOwner(owner);
        return l;
    }

    template <class... P>
    static EventListener Function(void (*fn)(P...)) {
        static_assert((EventDetail::kListenerParam<P> && ...), "listeners take arguments by value or const&");
        using Fn = void (*)(P...);
        EventListener l;
        l.SetMethodKey(&EventDetail::TypeTag<Fn>::id, fn);
        l.m_signature = SignatureOf<P...>();
        l.m_thunk = &InvokeFunction<Fn, P...>;
        return l;
    }

    // A callable (lambda) listening for `owner`, which may be null.
    template <class Owner, class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    static EventListener Callable(Owner* owner, F&& callable) {
        using Fn = std::decay_t<F>;
        EventListener l = EventDetail::CallTraits<Fn>::template Apply<CallableMaker>::template Make<Fn>(
            std::forward<F>(callable));
        l.m_identity = static_cast<const void*>(owner);
        l.TrackOwner(owner);
        return l;
    }
    template <class F>
    static EventListener Callable(std::nullptr_t, F&& callable) {
        return Callable(static_cast<const EventOwner*>(nullptr), std::forward<F>(callable));
    }

    bool operator==(const EventListener& other) const {
        return m_identity == other.m_identity && m_methodKind == other.m_methodKind && m_methodBytes == other.m_methodBytes;
    }

    EventSignature Signature() const { return m_signature; }
    // False once an owner that carries a token has gone.
    bool IsAlive() const { return !m_alive || m_alive->load(std::memory_order_relaxed); }
    // `argv` points at the arguments, typed as this listener's signature.
    void Invoke(const void* const* argv) const { m_thunk(m_target, m_methodBytes.data(), argv); }

private:
    using Thunk = void (*)(void* target, const unsigned char* method, const void* const* argv);
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

public:
    // What a dispatch reads of a listener, packed so that a list of them is walked in few cache
    // lines. Valid while the listener it was made from lives (a lambda's state is the listener's).
    struct Call {
        EventSignature signature;
        Thunk thunk;
        void* target;
        MethodBytes method;
        const std::atomic<bool>* alive;  // none when the owner carries no token

        bool IsAlive() const { return alive == nullptr || alive->load(std::memory_order_relaxed); }
        void Invoke(const void* const* argv) const { thunk(target, method.data(), argv); }
    };
    Call MakeCall() const { return Call{m_signature, m_thunk, m_target, m_methodBytes, m_alive.get()}; }

private:

    EventListener() = default;

    template <class M>
    void SetMethodKey(const void* kind, M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes));
        m_methodKind = kind;
        std::memcpy(m_methodBytes.data(), &method, sizeof(M));
    }

    template <class Owner>
    void TrackOwner(const Owner* owner) {
        if constexpr (std::derived_from<Owner, EventOwner>) {
            if (owner != nullptr) {
                m_alive = static_cast<const EventOwner*>(owner)->ListenerFlag();
            }
        }
    }

    template <class... P, size_t... I, class Call>
    static void Expand(const void* const* argv, std::index_sequence<I...>, Call&& call) {
        call(*static_cast<const std::remove_cvref_t<P>*>(argv[I])...);
    }

    template <class M>
    static M ReadMethod(const unsigned char* bytes) {
        M method;
        std::memcpy(&method, bytes, sizeof(M));
        return method;
    }
    template <class C, class M, class... P>
    static void InvokeMethod(void* self, const unsigned char* bytes, const void* const* argv) {
        C* target = static_cast<C*>(self);
        M method = ReadMethod<M>(bytes);
        Expand<P...>(argv, std::index_sequence_for<P...>{}, [&](const auto&... a) { (target->*method)(a...); });
    }
    template <class C, class M, class... P>
    static void InvokeConstMethod(void* self, const unsigned char* bytes, const void* const* argv) {
        const C* target = static_cast<const C*>(self);
        M method = ReadMethod<M>(bytes);
        Expand<P...>(argv, std::index_sequence_for<P...>{}, [&](const auto&... a) { (target->*method)(a...); });
    }
    template <class Fn, class... P>
    static void InvokeFunction(void*, const unsigned char* bytes, const void* const* argv) {
        Fn fn = ReadMethod<Fn>(bytes);
        Expand<P...>(argv, std::index_sequence_for<P...>{}, [&](const auto&... a) { fn(a...); });
    }
    template <class Fn, class... P>
    static void InvokeCallable(void* self, const unsigned char*, const void* const* argv) {
        Fn& fn = *static_cast<Fn*>(self);
        Expand<P...>(argv, std::index_sequence_for<P...>{}, [&](const auto&... a) { fn(a...); });
    }

    template <class... P>
    struct CallableMaker {
        template <class Fn, class F>
        static EventListener Make(F&& callable) {
            static_assert((EventDetail::kListenerParam<P> && ...), "listeners take arguments by value or const&");
            EventListener l;
            l.m_methodKind = &EventDetail::TypeTag<Fn>::id;
            l.m_callable = std::make_shared<Fn>(std::forward<F>(callable));
            l.m_target = l.m_callable.get();  // shared by the copies, so it stays put
            l.m_signature = SignatureOf<P...>();
            l.m_thunk = &InvokeCallable<Fn, P...>;
            return l;
        }
    };

    const void* m_identity = nullptr;  // the owner, or null
    void* m_target = nullptr;          // the owner as the method's class, or the lambda's state
    const void* m_methodKind = nullptr;
    MethodBytes m_methodBytes{};
    EventSignature m_signature = nullptr;
    std::shared_ptr<const std::atomic<bool>> m_alive;  // the owner's flag, or none
    std::shared_ptr<void> m_callable;  // a lambda's state, shared by the copies of this listener
    Thunk m_thunk = nullptr;
};

}  // namespace KyvGame
