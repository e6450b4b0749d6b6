#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/app/WukDictionary.h"
#include "core/events/EventListener.h"
#include "core/events/EventOwner.h"

namespace KyvGame {

// The record of the listeners one owner registered, removed all at once by ClearEvents (and when
// the set is destroyed). Owners of several listeners derive from it.
class EventSet : public EventOwner {
public:
    EventSet() = default;
    EventSet(const EventSet&) = delete;
    EventSet& operator=(const EventSet&) = delete;
    virtual ~EventSet();

    // A listener this set already holds for `type` is refused with "重复监听事件" and the bus is not
    // touched; otherwise it is recorded and the bus's answer returned. The record stays even when
    // the bus refuses the listener.
    bool AddListener(int32_t type, const EventListener& listener);

    template <class Owner, class M>
        requires std::is_member_function_pointer_v<M>
    bool AddListener(int32_t type, Owner* owner, M method) {
        return AddListener(type, EventListener::Method(owner, method));
    }

    // Removes every recorded listener from the bus, ids in the order first recorded.
    void ClearEvents();

private:
    bool OnRegEvent(int32_t type, const EventListener& listener);

    WukDictionary<int32_t, std::vector<EventListener>> m_events;
};

}  // namespace KyvGame
