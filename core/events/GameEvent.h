#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/events/DEventMgr.h"
#include "core/events/EventListener.h"

namespace KyvGame {

// The event bus facade. Raising an event: GameEvent::Get<ICommUI>()->ShowGetRewardUI(...).
// Listening: GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(), this, &MyWindow::OnReward).
//
// An event interface plugs in as three blocks of plain code, normally generated from the event
// schema (see GameEvent_test.cpp for a written-out example):
//  1. the interface `IFoo`: one pure virtual method per event (0 to 4 parameters, no result), a
//     virtual destructor, and `static constexpr std::string_view kEventInterfaceName = "IFoo"` and
//     `static constexpr DEventGroup kEventGroup`;
//  2. the id table `IFoo_Event`: one static function per event returning its id from a function-local
//     `static const EventIdTable table("IFoo", {"Method1", "Method2", ...})` in declaration order,
//     so the first use of any id interns the whole table;
//  3. the sender `IFoo_Gen final : IFoo`: constructed with the DEventDispatcher it keeps in
//     m_dispatcher; each method calls m_dispatcher->Send<DeclaredParamTypes...>(IFoo_Event::Method(),
//     args...), which reaches only listeners with those parameter types.
// RegisterEventInterface_Logic/UI::Register create one sender per interface of their group and store
// it with DEventMgr::RegWrapInterface<IFoo>; GameEvent::Init runs both, once per process.
class GameEvent {
public:
    // Registers the senders of every event interface, logic group first. Once per process: the
    // registration refuses a second sender for an interface by throwing.
    static void Init();

    static bool AddListener(int32_t eventType, const EventListener& listener);
    static void RemoveListener(int32_t eventType, const EventListener& listener);

    template <class Owner, class M>
        requires std::is_member_function_pointer_v<M>
    static bool AddListener(int32_t eventType, Owner* owner, M method) {
        return AddListener(eventType, EventListener::Method(owner, method));
    }
    template <class Owner, class M>
        requires std::is_member_function_pointer_v<M>
    static void RemoveListener(int32_t eventType, Owner* owner, M method) {
        RemoveListener(eventType, EventListener::Method(owner, method));
    }
    template <class... P>
    static bool AddListener(int32_t eventType, void (*fn)(P...)) {
        return AddListener(eventType, EventListener::Function(fn));
    }
    template <class... P>
    static void RemoveListener(int32_t eventType, void (*fn)(P...)) {
        RemoveListener(eventType, EventListener::Function(fn));
    }

    // The registered sender of interface I; null before Init or for an interface never registered.
    template <EventInterface I>
    static I* Get() {
        return Mgr().GetInterface<I>();
    }

    // Created on first use, so listeners may be added before Init.
    static DEventMgr& Mgr();
    // For tests, which all run in one process: a fresh bus with nothing registered or listening.
    static void ResetForTests();

private:
    static DEventMgr*& Slot();
};

}  // namespace KyvGame
