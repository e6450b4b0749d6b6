#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/events/EventListener.h"

namespace KyvGame {

// The listeners of one event id, in registration order.
//
// A dispatch walks a snapshot of the list: listeners added during it are first called by the next
// dispatch (after all older ones), listeners removed during it are still called if their turn comes
// later, and the list itself always changes at once. So a listener that sends the same event again,
// or that throws, leaves no state behind. A listener whose owner has died is skipped and dropped.
class DEventDelegateData {
public:
    explicit DEventDelegateData(int32_t evnetType);

    // False, with "repeate add handler", when an equal listener is already registered.
    bool AddHandler(const EventListener& listener);
    // An absent listener is reported outside a dispatch of this event and ignored during one.
    void RmvHandler(const EventListener& listener);

    // Calls every listener whose parameter types are Args, in order; others are skipped silently.
    // A listener's exception ends the dispatch there.
    template <class... Args>
    void Callback(const Args&... args) {
        const void* argv[sizeof...(Args) + 1] = {static_cast<const void*>(&args)..., nullptr};
        CallbackErased(SignatureOf<Args...>(), argv);
    }

    int32_t EventType() const { return m_eventType; }
    // Listeners registered now, including any whose owner died since the last dispatch.
    int Count() const { return static_cast<int>(m_listExist->listeners.size()); }

private:
    using List = std::vector<EventListener>;
    // The listeners, and beside them what a dispatch reads of each, in the same order.
    struct Snapshot {
        List listeners;
        std::vector<EventListener::Call> calls;
    };

    // Inline: a send to one listener is mostly this walk's fixed cost.
    void CallbackErased(EventSignature signature, const void* const* argv) {
        // The list of this moment: a change during the dispatch replaces m_listExist and retires this one.
        const EventListener::Call* const end = m_callsEnd;
        const EventListener::Call* c = m_calls;
        ++m_dispatchDepth;
        DepthGuard guard{*this};
        bool sawDead = false;
        for (; c != end; ++c) {
            if (c->signature != signature) continue;
            if (!c->IsAlive()) {
                sawDead = true;
                continue;
            }
            c->Invoke(argv);
        }
        if (sawDead) DropDead();
    }
    // Also on a listener's exception: the retired lists go when the outermost dispatch ends.
    struct DepthGuard {
        DEventDelegateData& data;
        ~DepthGuard() {
            if (--data.m_dispatchDepth == 0 && !data.m_retired.empty()) data.m_retired.clear();
        }
    };
    void DropDead();
    // A copy of the live list without the listeners whose owner has gone.
    std::unique_ptr<List> LiveCopy() const;
    // Makes `next` the live list; a list replaced during a dispatch is kept until the outermost
    // dispatch ends, since the dispatches walk it.
    void Replace(std::unique_ptr<List> next);

    int32_t m_eventType;
    std::unique_ptr<const Snapshot> m_listExist;  // replaced, never changed in place
    // m_listExist's calls, one load nearer the dispatch.
    const EventListener::Call* m_calls = nullptr;
    const EventListener::Call* m_callsEnd = nullptr;
    std::vector<std::unique_ptr<const Snapshot>> m_retired;
    int m_dispatchDepth = 0;
};

// The table of every event id's listeners. Entries are created by the first listener of an id and
// kept for the rest of the process.
class DEventDispatcher {
public:
    bool AddListener(int32_t eventType, const EventListener& listener);
    void RemoveListener(int32_t eventType, const EventListener& listener);

    // The argument types are the event's declared parameter types, given explicitly by the sender
    // (Send<uint32_t, bool>(id, a, b)); they select the listeners.
    template <class... Args>
    void Send(int32_t eventType, const std::type_identity_t<Args>&... args) {
        if (DEventDelegateData* data = Find(eventType)) data->template Callback<Args...>(args...);
    }

    DEventDelegateData* Find(int32_t eventType) {
        if (m_slots.empty()) return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t i = SlotOf(eventType);; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.data == nullptr || slot.eventType == eventType) return slot.data;
        }
    }

private:
    // Every send looks its id up: an open-addressed table (entries are never removed) costs a
    // multiply and a shift where a node map costs a division and a pointer chase.
    struct Slot {
        int32_t eventType = 0;
        DEventDelegateData* data = nullptr;
    };
    size_t SlotOf(int32_t eventType) const {
        return static_cast<size_t>((static_cast<uint32_t>(eventType) * 0x9E3779B1u) >> m_shift);
    }
    DEventDelegateData& FindOrAdd(int32_t eventType);
    void Place(const Slot& entry);

    std::vector<Slot> m_slots;  // a power of two in size, at most half full
    unsigned m_shift = 32;
    std::vector<std::unique_ptr<DEventDelegateData>> m_eventTable;
};

}  // namespace KyvGame
