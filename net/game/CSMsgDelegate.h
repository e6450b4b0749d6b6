#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/events/EventListener.h"
#include "core/util/CSMsgResult.h"

namespace net {
class CSPkg;
}

namespace KyvGame {

// The handler of an answer or a push: it gets the transport's result first and the package after it
// (null for every result but NoError). Two delegates are equal when they call the same method on the
// same object, the same function, or the same kind of callable made for the same owner. A delegate
// whose owner derives from EventOwner dies with its owner: it is then skipped and never called.
class CSMsgDelegate {
public:
    CSMsgDelegate() = default;

    template <class Owner, class C>
        requires std::derived_from<Owner, C>
    static CSMsgDelegate Method(Owner* owner, void (C::*method)(CSMsgResult, const net::CSPkg*)) {
        return CSMsgDelegate(EventListener::Method(owner, method));
    }
    static CSMsgDelegate Function(void (*fn)(CSMsgResult, const net::CSPkg*)) {
        return CSMsgDelegate(EventListener::Function(fn));
    }
    // A callable taking (CSMsgResult, const net::CSPkg*) that handles for `owner` (which may be null).
    template <class Owner, class F>
    static CSMsgDelegate Callable(Owner* owner, F&& callable) {
        static_assert(std::is_invocable_v<F&, CSMsgResult, const net::CSPkg*>,
                      "a message handler takes (CSMsgResult, const net::CSPkg*)");
        return CSMsgDelegate(EventListener::Callable(owner, [f = std::forward<F>(callable)](
                                                                CSMsgResult result, const net::CSPkg* pkg) mutable {
            f(result, pkg);
        }));
    }

    template <class F>
    static CSMsgDelegate Callable(std::nullptr_t, F&& callable) {
        return Callable(static_cast<const EventOwner*>(nullptr), std::forward<F>(callable));
    }

    explicit operator bool() const { return m_listener.has_value(); }
    bool IsAlive() const { return m_listener && m_listener->IsAlive(); }
    bool operator==(const CSMsgDelegate& other) const {
        if (!m_listener || !other.m_listener) return m_listener.has_value() == other.m_listener.has_value();
        return *m_listener == *other.m_listener;
    }

    // Nothing for an empty delegate or one whose owner has gone.
    void operator()(CSMsgResult result, const net::CSPkg* pkg) const {
        if (!IsAlive()) return;
        m_listener->Invoke(result, pkg);
    }

private:
    explicit CSMsgDelegate(EventListener listener) : m_listener(std::move(listener)) {}
    std::optional<EventListener> m_listener;
};

}  // namespace KyvGame
