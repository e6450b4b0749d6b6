/*
 * Keeps, for each event id, a list of shared listener entries and calls them in turn when a
 * payload is dispatched. A stack of the ids now being dispatched decides how a removal works: an
 * id not on it is edited at once, while one on it has entries marked and is queued for a sweep.
 * That keeps the indices of a running loop valid. Adding, removing and sweeping all rely on a
 * callback appearing at most once per id.
 */
#include "battle/actor/ActorEntityEventDispatcher.h"

#include <algorithm>
#include <string>

#include "battle/actor/ActorDefine.h"
#include "core/app/BLogger.h"

namespace BattleCore {

using WukGame::BLogger;

namespace {

// The registration reports name the event type; an id outside the table stays a number.
std::string EventTypeText(int32_t id) {
    const char* name = ActorEntityEventTypeName(id);
    return name ? std::string(name) : std::to_string(id);
}

}  // namespace

void ActorEntityEventDispatcher::AddEventListenerImp(int32_t id, EventCallback listener, const void* owner) {
    std::vector<Entry>& list = m_dictAllEventListener[id];
    for (const Entry& e : list) {
        if (!e->callback.SameAs(listener)) continue;
        if (e->deleted) {
            // Revived in place: it keeps its position and its first owner.
            e->deleted = false;
            BLogger::EditorWarning("AddEvent hashId deleted, repeat add: {0}", EventTypeText(id));
        } else {
            BLogger::EditorFatal("AddEvent hashId repeated: {0}", EventTypeText(id));
        }
        return;
    }
    // The owner plays no part in the match above, so the same callback under a second owner adds
    // no entry and that owner is not recorded.
    list.push_back(std::make_shared<EventRegInfo>(EventRegInfo{std::move(listener), owner, false}));
}

void ActorEntityEventDispatcher::RemoveEventListenerImp(int32_t id, const EventCallback& listener) {
    auto it = m_dictAllEventListener.find(id);
    if (it == m_dictAllEventListener.end()) return;
    std::vector<Entry>& list = it->second;
    if (!IsProcessing(id)) {
        // Unlike the two swap removals below, this one keeps the order of the remaining listeners.
        std::erase_if(list, [&](const Entry& e) { return e->callback.SameAs(listener); });
        return;
    }
    for (const Entry& e : list) {
        if (e->callback.SameAs(listener)) {
            e->deleted = true;
            AddDelayDelete(id);
            return;
        }
    }
}

void ActorEntityEventDispatcher::Dispatch(int32_t id, std::type_index signature, void* payload) {
    auto it = m_dictAllEventListener.find(id);
    if (it == m_dictAllEventListener.end()) return;
    // Map references survive insertions, so a listener may register for a new id without
    // invalidating this one.
    std::vector<Entry>& list = it->second;
    m_processEevent.push_back(id);
    // Fixed before the loop: a listener appended during this dispatch first runs on the next send.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // Held while it runs: the listener may grow the list.
        Entry e = list[i];
        // The invoker casts the payload to its own tuple type, so the decayed argument types must
        // match exactly; an int32_t sender does not reach a uint32_t listener.
        if (e->callback.m_signature != signature) {
            BLogger::EditorFatal("Invalid event data type: {0}", id);
            continue;
        }
        e->callback.m_invoke(payload);
    }
    m_processEevent.pop_back();
    // With id 5 sent from inside its own dispatch the stack is [5, 5]; the inner pop leaves [5],
    // so the sweep waits for the outer loop.
    if (!IsProcessing(id)) CheckDelayDetete(id);
}

bool ActorEntityEventDispatcher::IsProcessing(int32_t id) const {
    return std::find(m_processEevent.begin(), m_processEevent.end(), id) != m_processEevent.end();
}

void ActorEntityEventDispatcher::RemoveAllListenerByOwner(const void* owner) {
    for (auto& [id, list] : m_dictAllEventListener) {
        const bool processing = IsProcessing(id);
        bool marked = false;
        size_t i = 0;
        while (i < list.size()) {
            if (list[i]->owner != owner) {
                ++i;
                continue;
            }
            if (processing) {
                list[i]->deleted = true;
                marked = true;
                ++i;
            } else {
                // The index stays put because the entry moved in is still unchecked: removing X
                // from [X, a, b, X] gives [X, a, b], then [b, a].
                list[i] = list.back();
                list.pop_back();
            }
        }
        if (marked) AddDelayDelete(id);
    }
}

void ActorEntityEventDispatcher::DestroyAllEventListener() {
    for (auto& [id, list] : m_dictAllEventListener) list.clear();
    m_processEevent.clear();
    m_delayDeleteEvent.clear();
}

// Entries marked as deleted still count until their sweep.
size_t ActorEntityEventDispatcher::ListenerCount(int32_t eventHashId) const {
    auto it = m_dictAllEventListener.find(eventHashId);
    return it == m_dictAllEventListener.end() ? 0 : it->second.size();
}

void ActorEntityEventDispatcher::AddDelayDelete(int32_t id) {
    if (std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), id) != m_delayDeleteEvent.end()) return;
    m_delayDeleteEvent.push_back(id);
    BLogger::Info("delay delete eventId[{0}]", id);
}

void ActorEntityEventDispatcher::CheckDelayDetete(int32_t id) {
    auto pos = std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), id);
    if (pos == m_delayDeleteEvent.end()) return;
    std::vector<Entry>& list = m_dictAllEventListener[id];
    size_t i = 0;
    while (i < list.size()) {
        // An entry revived since it was marked is kept here.
        if (!list[i]->deleted) {
            ++i;
            continue;
        }
        BLogger::Info("remove delay delete eventId[{0}]", id);
        list[i] = list.back();
        list.pop_back();
    }
    m_delayDeleteEvent.erase(std::find(m_delayDeleteEvent.begin(), m_delayDeleteEvent.end(), id));
}

}  // namespace BattleCore
