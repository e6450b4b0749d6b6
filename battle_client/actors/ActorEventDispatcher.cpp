/*
 * Keeps a list of callbacks per event id and calls them in list order when that id is sent. A list
 * must not shrink while it is being walked, so a removal during a send only flags the entry, and
 * the outermost send of that id sweeps flagged entries out once it ends. The stack of ids being
 * sent tells the removal methods which of the two ways to take. Every send goes through
 * DispatchImp, with a small function that tries one argument shape on each callback.
 */
#include "battle_client/actors/ActorEventDispatcher.h"

#include <algorithm>

#include "core/app/DLogger.h"

namespace KyvGame {

// A flagged match is revived where it stands and keeps its earlier callback and owner; the ones
// passed in are dropped. The id may stay marked for the sweep, which does no harm because the
// sweep looks at the flags again.
void ActorEventDispatcher::AddEventListener(int32_t eventId, ActorEventCallback callback, const void* owner) {
    std::vector<EventRegInfo>& list = m_dictAllEventListener[eventId];
    for (EventRegInfo& info : list) {
        if (!info.callback.SameAs(callback)) continue;
        if (info.deleted) {
            info.deleted = false;
            DLogger::EditorWarning("AddEvent hashId deleted, repeat add: {0}", eventId);
        } else {
            DLogger::EditorFatal("AddEvent hashId repeated: {0}", eventId);
        }
        return;
    }
    list.push_back(EventRegInfo{std::move(callback), owner, false});
}

void ActorEventDispatcher::RemoveEventListener(int32_t eventId, const ActorEventCallback& callback) {
    auto it = m_dictAllEventListener.find(eventId);
    if (it == m_dictAllEventListener.end()) return;
    std::vector<EventRegInfo>& list = it->second;
    // Outside a send the entry is erased at once and the rest keep their order. Inside one,
    // erasing would shift later entries under the running index, so one would be missed.
    if (!IsProcessing(eventId)) {
        std::erase_if(list, [&](const EventRegInfo& info) { return info.callback.SameAs(callback); });
        return;
    }
    for (EventRegInfo& info : list) {
        if (!info.deleted && info.callback.SameAs(callback)) {
            info.deleted = true;
            MarkDelayDelete(eventId);
            return;
        }
    }
}

void ActorEventDispatcher::RemoveAllListenerByOwner(const void* owner) {
    for (auto& [eventId, list] : m_dictAllEventListener) {
        const bool processing = IsProcessing(eventId);
        for (size_t i = 0; i < list.size();) {
            if (list[i].owner != owner) {
                ++i;
            } else if (processing) {
                list[i].deleted = true;
                MarkDelayDelete(eventId);
                ++i;
            } else {
                // The last listener takes the removed one's place.
                list[i] = std::move(list.back());
                list.pop_back();
            }
        }
    }
}

void ActorEventDispatcher::DestroyAllEventListener() {
    m_dictAllEventListener.clear();
    m_processEevent.clear();
    m_delayDeleteEvent.clear();
}

const std::vector<EventRegInfo>* ActorEventDispatcher::Listeners(int32_t eventId) const {
    auto it = m_dictAllEventListener.find(eventId);
    return it == m_dictAllEventListener.end() ? nullptr : &it->second;
}

void ActorEventDispatcher::DispatchImp(int32_t eventId, const std::function<bool(const ActorEventCallback&)>& call) {
    auto it = m_dictAllEventListener.find(eventId);
    if (it == m_dictAllEventListener.end()) return;
    // The id is pushed once per nested send, so it counts as in progress until the outermost send
    // has popped its own.
    m_processEevent.push_back(eventId);
    const size_t count = it->second.size();
    for (size_t i = 0; i < count; ++i) {
        // The map's node stays put; the list may grow (appends are not called in this dispatch).
        std::vector<EventRegInfo>& list = m_dictAllEventListener[eventId];
        // After DestroyAllEventListener in a callback, the lookup above creates an empty list and
        // the loop ends here.
        if (i >= list.size()) break;
        if (list[i].deleted) continue;
        // The copy keeps the running function alive if it adds a listener and the vector
        // reallocates.
        ActorEventCallback callback = list[i].callback;
        if (!call(callback)) DLogger::EditorFatal("Invalid event data type: {0}", eventId);
    }
    // A listener may have emptied everything (DestroyAllEventListener).
    if (!m_processEevent.empty()) m_processEevent.pop_back();
    ApplyDelayDelete(eventId);
}

void ActorEventDispatcher::SendEvent(int32_t eventId) {
    Dispatch(eventId, [](const ActorEventCallback& cb) {
        if (!cb.NoArgFn()) return false;
        cb.NoArgFn()();
        return true;
    });
}

void ActorEventDispatcher::SendEvent(int32_t eventId, int32_t arg) {
    Dispatch(eventId, [arg](const ActorEventCallback& cb) {
        if (!cb.IntArgFn()) return false;
        cb.IntArgFn()(arg);
        return true;
    });
}

bool ActorEventDispatcher::IsProcessing(int32_t eventId) const {
    return std::find(m_processEevent.begin(), m_processEevent.end(), eventId) != m_processEevent.end();
}

void ActorEventDispatcher::MarkDelayDelete(int32_t eventId) {
    if (std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), eventId) == m_delayDeleteEvent.end()) {
        m_delayDeleteEvent.push_back(eventId);
    }
}

void ActorEventDispatcher::ApplyDelayDelete(int32_t eventId) {
    // A nested dispatch of the same id leaves the removals to the outermost one.
    if (IsProcessing(eventId)) return;
    auto pending = std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), eventId);
    if (pending == m_delayDeleteEvent.end()) return;
    m_delayDeleteEvent.erase(pending);
    auto it = m_dictAllEventListener.find(eventId);
    if (it == m_dictAllEventListener.end()) return;
    std::vector<EventRegInfo>& list = it->second;
    // Filling gaps from the back can reorder the rest: A flagged in A, B, C leaves C, B.
    for (size_t i = 0; i < list.size();) {
        if (list[i].deleted) {
            list[i] = std::move(list.back());
            list.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace KyvGame
