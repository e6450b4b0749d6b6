#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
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
    static constexpr bool kConst = true;
};
template <class C, class... P>
struct CallTraits<void (C::*)(P...)> {
    template <template <class...> class T>
    using Apply = T<P...>;
    static constexpr bool kConst = false;
};

// How a dispatch hands an argument to a listener: numbers, enumerations and pointers by value, so
// they travel in registers, the rest by const reference (the same for a type only declared).
template <class T>
using Pass = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// What a listener is called through, for its parameter types: the target, then the arguments. For a
// plain member function the thunk is the function itself and the target its object.
template <class... P>
using Thunk = void (*)(void* target, Pass<std::remove_cvref_t<P>>...);

// A member function whose parameters are each passed as a thunk passes them can be called as the
// thunk itself, its object first, where the ABI says so: x86-64's Itanium ABI, where a pointer to a
// non-virtual member function is its address and an adjustment of the object.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(_WIN32)
inline constexpr bool kDirectMethods = true;
#else
inline constexpr bool kDirectMethods = false;
#endif
template <class... P>
inline constexpr bool kDirectParams = (std::is_same_v<Pass<std::remove_cvref_t<P>>, P> && ...);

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
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

public:
    // What a dispatch reads of a listener, packed so that a list of them is walked in few cache
    // lines. Valid while the listener it was made from lives (a large lambda's state is the listener's).
    struct Call {
        void (*thunk)() = nullptr;  // an EventDetail::Thunk of the signature's types
        void* target = nullptr;     // the object, a large lambda's state, or this call's own bytes
        alignas(void*) unsigned char data[3 * sizeof(void*)] = {};  // a function, a small lambda, or a method and its object
        const std::atomic<bool>* alive = nullptr;                   // none when the owner carries no token
        EventSignature signature = nullptr;
        bool ownBytes = false;  // the target is `data`: follows the call when it is copied

        Call() = default;
        Call(const Call& other) { *this = other; }
        Call& operator=(const Call& other) {
            if (this == &other) return *this;
            thunk = other.thunk;
            std::memcpy(data, other.data, sizeof data);
            alive = other.alive;
            signature = other.signature;
            ownBytes = other.ownBytes;
            target = ownBytes ? static_cast<void*>(data) : other.target;
            return *this;
        }

        bool IsAlive() const { return alive == nullptr || alive->load(std::memory_order_relaxed); }
        // Only for a listener whose signature is SignatureOf<A...>().
        template <class... A>
#if defined(__clang__)
        __attribute__((no_sanitize("function")))  // a member function called as its thunk
#endif
        void Invoke(const A&... args) const {
            reinterpret_cast<EventDetail::Thunk<A...>>(thunk)(target, args...);
        }
        // The same with a call's thunk and target read out of it.
        template <class... A>
#if defined(__clang__)
        __attribute__((no_sanitize("function")))
#endif
        static void InvokeAt(void (*thunk)(), void* target, EventDetail::Pass<A>... args) {
            reinterpret_cast<EventDetail::Thunk<A...>>(thunk)(target, args...);
        }
    };

    template <class Owner, class C, class... P>
        requires std::derived_from<Owner, C>
    static EventListener Method(Owner* owner, void (C::*method)(P...)) {
        static_assert((EventDetail::kListenerParam<P> && ...), "listeners take arguments by value or const&");
        using M = void (C::*)(P...);
        C* target = owner;
        EventListener l;
        l.m_identity = static_cast<const void*>(target);
        l.SetMethodKey(&EventDetail::TypeTag<M>::id, method);
        l.SetMethod<C, M, P...>(static_cast<void*>(target), method, &InvokeMethod<C, M, P...>);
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
        l.SetMethodKey(&EventDetail::TypeTag<M>::id, method);
        l.SetMethod<C, M, P...>(const_cast<void*>(static_cast<const void*>(target)), method,
                                &InvokeConstMethod<C, M, P...>);
        l.TrackOwner(owner);
        return l;
    }

    template <class... P>
    static EventListener Function(void (*fn)(P...)) {
        static_assert((EventDetail::kListenerParam<P> && ...), "listeners take arguments by value or const&");
        using Fn = void (*)(P...);
        EventListener l;
        l.SetMethodKey(&EventDetail::TypeTag<Fn>::id, fn);
        std::memcpy(l.m_call.data, &fn, sizeof fn);
        l.UseOwnBytes();
        l.SetThunk<P...>(&InvokeFunction<Fn, P...>);
        return l;
    }

    // A callable (lambda) listening for `owner`, which may be null.
    template <class Owner, class F>
        requires(!std::is_member_function_pointer_v<std::decay_t<F>>)
    static EventListener Callable(Owner* owner, F&& callable) {
        using Fn = std::decay_t<F>;
        EventListener l =
            EventDetail::CallTraits<Fn>::template Apply<CallableMaker>::template Make<Fn>(std::forward<F>(callable));
        l.m_identity = static_cast<const void*>(owner);
        l.TrackOwner(owner);
        return l;
    }
    template <class F>
    static EventListener Callable(std::nullptr_t, F&& callable) {
        return Callable(static_cast<const EventOwner*>(nullptr), std::forward<F>(callable));
    }

    bool operator==(const EventListener& other) const {
        return m_identity == other.m_identity && m_methodKind == other.m_methodKind && m_methodKey == other.m_methodKey;
    }

    EventSignature Signature() const { return m_call.signature; }
    // False once an owner that carries a token has gone.
    bool IsAlive() const { return m_call.IsAlive(); }
    // Only with the arguments of this listener's signature.
    template <class... A>
    void Invoke(const A&... args) const {
        m_call.Invoke(args...);
    }
    const Call& MakeCall() const { return m_call; }

private:
    EventListener() = default;

    template <class M>
    void SetMethodKey(const void* kind, M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes));
        m_methodKind = kind;
        std::memcpy(m_methodKey.data(), &method, sizeof(M));
    }

    void UseOwnBytes() {
        m_call.ownBytes = true;
        m_call.target = m_call.data;
    }

    // The object after the member pointer's adjustment, with the function itself as the thunk where
    // it can be; otherwise `portable`, which reads the method and the object from the call's bytes.
    template <class C, class M, class... P>
    void SetMethod(void* object, M method, EventDetail::Thunk<P...> portable) {
        if constexpr (EventDetail::kDirectMethods && EventDetail::kDirectParams<P...> && sizeof(M) == 2 * sizeof(void*)) {
            uintptr_t words[2];
            std::memcpy(words, &method, sizeof words);
            if ((words[0] & 1u) == 0) {  // not virtual: words[0] is the function, words[1] the adjustment
                m_call.target = static_cast<char*>(object) + static_cast<ptrdiff_t>(words[1]);
                m_call.thunk = reinterpret_cast<void (*)()>(words[0]);
                m_call.signature = SignatureOf<P...>();
                return;
            }
        }
        static_assert(sizeof(M) + sizeof(void*) <= sizeof(Call::data));
        std::memcpy(m_call.data, &method, sizeof(M));
        std::memcpy(m_call.data + sizeof(M), &object, sizeof object);
        UseOwnBytes();
        SetThunk<P...>(portable);
    }

    template <class... P>
    void SetThunk(EventDetail::Thunk<P...> thunk) {
        m_call.thunk = reinterpret_cast<void (*)()>(thunk);
        m_call.signature = SignatureOf<P...>();
    }

    template <class Owner>
    void TrackOwner(const Owner* owner) {
        if constexpr (std::derived_from<Owner, EventOwner>) {
            if (owner != nullptr) {
                m_alive = static_cast<const EventOwner*>(owner)->ListenerFlag();
                m_call.alive = m_alive.get();
            }
        }
    }

    template <class M>
    static M ReadBytes(const unsigned char* bytes) {
        M value;
        std::memcpy(&value, bytes, sizeof(M));
        return value;
    }
    template <class C, class M, class... P>
    static void InvokeMethod(void* bytes, EventDetail::Pass<std::remove_cvref_t<P>>... args) {
        const auto* b = static_cast<const unsigned char*>(bytes);
        (static_cast<C*>(ReadBytes<void*>(b + sizeof(M)))->*ReadBytes<M>(b))(args...);
    }
    template <class C, class M, class... P>
    static void InvokeConstMethod(void* bytes, EventDetail::Pass<std::remove_cvref_t<P>>... args) {
        const auto* b = static_cast<const unsigned char*>(bytes);
        (static_cast<const C*>(ReadBytes<void*>(b + sizeof(M)))->*ReadBytes<M>(b))(args...);
    }
    template <class Fn, class... P>
    static void InvokeFunction(void* bytes, EventDetail::Pass<std::remove_cvref_t<P>>... args) {
        ReadBytes<Fn>(static_cast<const unsigned char*>(bytes))(args...);
    }
    template <class Fn, class... P>
    static void InvokeCallable(void* self, EventDetail::Pass<std::remove_cvref_t<P>>... args) {
        (*static_cast<Fn*>(self))(args...);
    }
    template <class Fn, class... P>
    static void InvokeInlineCallable(void* bytes, EventDetail::Pass<std::remove_cvref_t<P>>... args) {
        (*std::launder(static_cast<const Fn*>(bytes)))(args...);
    }

    // A lambda that is plain data, small and not mutable lives in the call itself: a dispatch then
    // reads its captures without a second load.
    template <class Fn>
    static constexpr bool kInline = std::is_trivially_copyable_v<Fn> && sizeof(Fn) <= sizeof(Call::data) &&
                                    alignof(Fn) <= alignof(void*) && EventDetail::CallTraits<Fn>::kConst;

    template <class... P>
    struct CallableMaker {
        template <class Fn, class F>
        static EventListener Make(F&& callable) {
            static_assert((EventDetail::kListenerParam<P> && ...), "listeners take arguments by value or const&");
            EventListener l;
            l.m_methodKind = &EventDetail::TypeTag<Fn>::id;
            if constexpr (kInline<Fn>) {
                ::new (static_cast<void*>(l.m_call.data)) Fn(std::forward<F>(callable));
                l.UseOwnBytes();
                l.SetThunk<P...>(&InvokeInlineCallable<Fn, P...>);
            } else {
                l.m_callable = std::make_shared<Fn>(std::forward<F>(callable));
                l.m_call.target = l.m_callable.get();  // shared by the copies, so it stays put
                l.SetThunk<P...>(&InvokeCallable<Fn, P...>);
            }
            return l;
        }
    };

    const void* m_identity = nullptr;  // the owner, or null
    const void* m_methodKind = nullptr;
    MethodBytes m_methodKey{};  // the method or function; with the two above, what makes listeners equal
    Call m_call{};
    std::shared_ptr<const std::atomic<bool>> m_alive;  // the owner's flag, or none
    std::shared_ptr<void> m_callable;                  // a large lambda's state, shared by the copies of this listener
};

}  // namespace KyvGame
