#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/events/EventListener.h"

namespace KyvGame {

class DEventDelegateData;

// One entry of the dispatcher's id table, with a copy of what a send reads of the id's list, so that
// a send reaches the calls without going through the list first.
struct DEventSlot {
    int32_t eventType = 0;
    EventSignature signature = nullptr;  // the list's, kMixed, or none
    const EventListener::Call* calls = nullptr;
    const EventListener::Call* callsEnd = nullptr;
    uint64_t aliveAt = 0;
    DEventDelegateData* data = nullptr;  // none for an empty slot
    // The first call's, so that a send to one listener reads nothing but its slot before the call.
    void (*firstThunk)() = nullptr;
    void* firstTarget = nullptr;
};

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
    //
    // The send's slow way (its slot said another signature, or an owner died since the list was last
    // seen alive); out of line, as the fast way stays small. With one signature and every owner alive,
    // a plain walk.
    template <class... Args>
    [[gnu::noinline]] void Callback(EventDetail::Pass<Args>... args) {
        const EventSignature signature = SignatureOf<Args...>();
        // A listener of other parameter types is never called: say so once, as it is a fault of its
        // registration that nothing else would show.
        if (m_signature != nullptr && m_signature != signature && !m_reportedSignature) ReportOtherSignature();
        if (m_signature != signature && m_signature != kMixed) return;
        if (m_aliveAt != EventOwner::ListenerDeaths()) DropDead();
        DispatchGuard guard(*this);
        // The list of this moment: a change during the dispatch replaces it and retires this one.
        const EventListener::Call* c = m_calls;
        const EventListener::Call* const end = m_callsEnd;
        if (m_signature == signature) {
            const uint64_t deaths = m_aliveAt;
            for (; c != end; ++c) {
                // An owner died during this dispatch: look at each one from here on.
                if (EventOwner::ListenerDeaths() != deaths) [[unlikely]]
                    break;
                c->Invoke(args...);
            }
        }
        CallChecked<Args...>(c, end, args...);
    }

    // The plain walk of a send that found the list in its slot with every listener of the send's
    // signature and alive at `deaths`: the first listener's thunk and target, then the others' calls.
    template <class... Args>
    void CallAll(void (*firstThunk)(), void* firstTarget, const EventListener::Call* c,
                 const EventListener::Call* end, uint64_t deaths, EventDetail::Pass<Args>... args) {
        DispatchGuard guard(*this);
        // The send read `deaths` just before: the first listener needs no look.
        EventListener::Call::InvokeAt<Args...>(firstThunk, firstTarget, args...);
        if (c != end) CallRest<Args...>(c, end, deaths, args...);
    }

    int32_t EventType() const { return m_eventType; }
    // Listeners registered now, including any whose owner died since the last dispatch.
    int Count() const { return static_cast<int>(m_listExist->listeners.size()); }

private:
    friend class DEventDispatcher;
    using List = std::vector<EventListener>;

    // The listeners after the first of a plain walk. Out of line: the send's own code keeps what it
    // needs after the calls in registers, and this loop its own.
    template <class... Args>
    [[gnu::noinline]] void CallRest(const EventListener::Call* c, const EventListener::Call* end, uint64_t deaths,
                                    EventDetail::Pass<Args>... args) {
        for (; c != end; ++c) {
            // An owner died during this dispatch: look at each one from here on.
            if (EventOwner::ListenerDeaths() != deaths) [[unlikely]] {
                CallChecked<Args...>(c, end, args...);
                return;
            }
            c->Invoke(args...);
        }
    }
    // The rest of a dispatch, each listener tested: of the signature and alive.
    template <class... Args>
    [[gnu::noinline]] void CallChecked(const EventListener::Call* c, const EventListener::Call* end,
                                       EventDetail::Pass<Args>... args) {
        const EventSignature signature = SignatureOf<Args...>();
        bool sawDead = false;
        for (; c != end; ++c) {
            if (c->signature != signature) continue;
            if (!c->IsAlive()) {
                sawDead = true;
                continue;
            }
            c->Invoke(args...);
        }
        if (sawDead) DropDead();
    }
    // Copies what a send reads into the slot, if the list has one.
    void Publish() const;
    // The listeners, and beside them what a dispatch reads of each, in the same order.
    struct Snapshot {
        List listeners;
        std::vector<EventListener::Call> calls;
    };
    // m_signature of a list whose listeners' signatures differ.
    static constexpr char kMixedTag = 0;
    static constexpr EventSignature kMixed = &kMixedTag;
    static constexpr uint8_t kDispatching = 1;
    static constexpr uint8_t kRetired = 2;

    // Also on a listener's exception: the retired lists go when the outermost dispatch ends. Sets
    // and restores a flag rather than counting, so that sends do not wait on each other's counts;
    // the same byte says whether a list was retired, so the end reads one byte.
    class DispatchGuard {
    public:
        explicit DispatchGuard(DEventDelegateData& data) {
            const uint8_t before = data.m_dispatch;
            data.m_dispatch = before | kDispatching;
            m_outermost = before == 0 ? &data : nullptr;
        }
        ~DispatchGuard() {
            if (m_outermost == nullptr) return;
            const uint8_t now = m_outermost->m_dispatch;
            m_outermost->m_dispatch = 0;
            if (now != kDispatching) [[unlikely]]
                m_outermost->DropRetired();
        }
        DispatchGuard(const DispatchGuard&) = delete;
        DispatchGuard& operator=(const DispatchGuard&) = delete;

    private:
        DEventDelegateData* m_outermost;  // the list, for the outermost dispatch only
    };
    // Out of line, as the send's own code stays small.
    void DropRetired();
    void ReportOtherSignature();
    // Drops the listeners whose owner has gone, if any.
    void DropDead();
    // A copy of the live list without the listeners whose owner has gone.
    std::unique_ptr<List> LiveCopy() const;
    // Makes `next` the live list; a list replaced during a dispatch is kept until the outermost
    // dispatch ends, since the dispatches walk it.
    void Replace(std::unique_ptr<List> next);

    // What a send reads, together.
    const EventListener::Call* m_calls = nullptr;  // m_listExist's calls
    const EventListener::Call* m_callsEnd = nullptr;
    EventSignature m_signature = nullptr;  // every listener's, kMixed, or none for no listener
    uint64_t m_aliveAt = 0;                // EventOwner::ListenerDeaths() when every listener was alive
    uint8_t m_dispatch = 0;                // kDispatching, with kRetired once a list was retired
    bool m_reportedSignature = false;      // a listener of other parameter types was reported

    int32_t m_eventType;
    std::unique_ptr<const Snapshot> m_listExist;  // replaced, never changed in place
    std::vector<std::unique_ptr<const Snapshot>> m_retired;
    DEventSlot* m_slot = nullptr;  // set by the dispatcher, moved with its table
};

// The table of every event id's listeners. Entries are created by the first listener of an id and
// kept for the rest of the process.
class DEventDispatcher {
public:
    bool AddListener(int32_t eventType, const EventListener& listener);
    void RemoveListener(int32_t eventType, const EventListener& listener);

    // The argument types are the event's declared parameter types, given explicitly by the sender
    // (Send<uint32_t, bool>(id, a, b)); they select the listeners. Numbers, enumerations and
    // pointers come by value, so that they stay in registers across the listeners' calls.
    template <class... Args>
    void Send(int32_t eventType, EventDetail::Pass<Args>... args) {
        const Slot& slot = FindSlot(eventType);
        const uint64_t deaths = EventOwner::ListenerDeaths();
        // Read before any listener runs: one may add an id and so move the table. A list of one
        // signature has a listener.
        if (slot.signature == SignatureOf<Args...>() && slot.aliveAt == deaths) [[likely]] {
            slot.data->template CallAll<Args...>(slot.firstThunk, slot.firstTarget, slot.calls + 1, slot.callsEnd,
                                                 deaths, args...);
        } else if (slot.data != nullptr) {
            slot.data->template Callback<Args...>(args...);
        }
    }

    DEventDelegateData* Find(int32_t eventType) { return FindSlot(eventType).data; }

private:
    // Every send looks its id up: an open-addressed table (entries are never removed) indexed by the
    // id's low bits, since ids are handed out in sequence and so spread over the slots by themselves;
    // a node map costs a division and a pointer chase.
    using Slot = DEventSlot;
    // The id's slot, or the empty one that ends its probe (which holds id 0 and no data).
    const Slot& FindSlot(int32_t eventType) const {
        const size_t i = SlotOf(eventType);
        const Slot& slot = m_slots[i];
        if (slot.eventType == eventType) [[likely]]
            return slot;
        return Probe(eventType, i);
    }
    // The rest of a look-up whose first slot holds another id: out of line, as most ids sit in theirs.
    const Slot& Probe(int32_t eventType, size_t i) const;
    size_t SlotOf(int32_t eventType) const {
        return static_cast<size_t>(static_cast<uint32_t>(eventType)) & m_mask;
    }
    DEventDelegateData& FindOrAdd(int32_t eventType);
    void Place(const Slot& entry);

    static constexpr size_t kFirstSlots = 16;
    std::vector<Slot> m_slots = std::vector<Slot>(kFirstSlots);  // a power of two in size, at most half full
    size_t m_mask = kFirstSlots - 1;
    std::vector<std::unique_ptr<DEventDelegateData>> m_eventTable;
};

}  // namespace KyvGame
