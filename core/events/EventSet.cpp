#include "core/events/EventSet.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"

namespace KyvGame {

EventSet::~EventSet() {
    try {
        ClearEvents();
    } catch (const std::exception&) {
        // A raising fatal line (editor builds) has been written already; a destructor must not throw.
    }
}

bool EventSet::OnRegEvent(int32_t type, const EventListener& listener) {
    if (!m_events.ContainsKey(type)) m_events.Add(type, {});
    std::vector<EventListener>& list = m_events[type];
    if (std::find(list.begin(), list.end(), listener) != list.end()) {
        DLogger::Error("重复监听事件");
        return false;
    }
    list.push_back(listener);
    return true;
}

bool EventSet::AddListener(int32_t type, const EventListener& listener) {
    if (!OnRegEvent(type, listener)) return false;
    return GameEvent::AddListener(type, listener);
}

void EventSet::ClearEvents() {
    // Emptied first, so a removal that raises leaves no record behind.
    WukDictionary<int32_t, std::vector<EventListener>> events = std::move(m_events);
    m_events.Clear();
    for (int32_t type : events.Keys()) {
        for (const EventListener& listener : events[type]) GameEvent::RemoveListener(type, listener);
    }
}

}  // namespace KyvGame
