/*
 * Keeps the listeners of each event id and finds an id's list through an open-addressed table.
 * Adding, removing and dropping dead listeners build a new list and hand it to Replace, which
 * swaps the snapshot and calls Publish to refresh the copy in the id's slot, the data a send reads
 * first. A change to the fields that Publish copies must be published again, and a table that
 * grows must place each entry anew, or sends would use stale pointers.
 */
#include "core/events/DEventDispatcher.h"

#include <algorithm>

#include "core/app/DLogger.h"
#include "core/events/StringId.h"

namespace KyvGame {

DEventDelegateData::DEventDelegateData(int32_t evnetType)
    : m_aliveAt(EventOwner::ListenerDeaths()),
      m_eventType(evnetType),
      m_listExist(std::make_unique<const Snapshot>()) {}

std::unique_ptr<DEventDelegateData::List> DEventDelegateData::LiveCopy() const {
    auto copy = std::make_unique<List>();
    copy->reserve(m_listExist->listeners.size() + 1);
    for (const EventListener& l : m_listExist->listeners) {
        if (l.IsAlive()) copy->push_back(l);
    }
    return copy;
}

void DEventDelegateData::Replace(std::unique_ptr<List> next) {
    auto snapshot = std::make_unique<Snapshot>();
    snapshot->listeners = std::move(*next);
    snapshot->calls.reserve(snapshot->listeners.size());
    EventSignature signature = nullptr;
    bool allAlive = true;
    for (const EventListener& l : snapshot->listeners) {
        snapshot->calls.push_back(l.MakeCall());
        // The first signature is taken, an equal one keeps it and a different one gives kMixed,
        // which then sticks because no listener's signature equals it: A, A, B, A ends as kMixed.
        signature = signature == nullptr || signature == l.Signature() ? l.Signature() : kMixed;
        allAlive = allAlive && l.IsAlive();
    }
    // Walks in progress hold raw pointers into the old snapshot's calls; moving the unique_ptr
    // keeps that memory in place. Outside a dispatch the assignment to m_listExist below frees it.
    if ((m_dispatch & kDispatching) != 0) {
        m_retired.push_back(std::move(m_listExist));
        m_dispatch |= kRetired;
    }
    m_calls = snapshot->calls.data();
    m_callsEnd = m_calls + snapshot->calls.size();
    m_signature = signature;
    // A dead listener added as it stands is dropped by the next send.
    m_aliveAt = EventOwner::ListenerDeaths() - (allAlive ? 0 : 1);
    m_listExist = std::move(snapshot);
    Publish();
}

void DEventDelegateData::Publish() const {
    if (m_slot == nullptr) return;
    m_slot->signature = m_signature;
    m_slot->calls = m_calls;
    m_slot->callsEnd = m_callsEnd;
    m_slot->aliveAt = m_aliveAt;
    m_slot->firstThunk = m_calls != m_callsEnd ? m_calls->thunk : nullptr;
    m_slot->firstTarget = m_calls != m_callsEnd ? m_calls->target : nullptr;
}

bool DEventDelegateData::AddHandler(const EventListener& listener) {
    std::unique_ptr<List> next = LiveCopy();
    // LiveCopy has left out dead listeners, so an equal one whose owner died does not count as a
    // repeat.
    if (std::find(next->begin(), next->end(), listener) != next->end()) {
        DLogger::EditorFatal("repeate add handler");
        return false;
    }
    next->push_back(listener);
    Replace(std::move(next));
    return true;
}

void DEventDelegateData::RmvHandler(const EventListener& listener) {
    std::unique_ptr<List> next = LiveCopy();
    auto it = std::find(next->begin(), next->end(), listener);
    if (it == next->end()) {
        if ((m_dispatch & kDispatching) == 0) {
            DLogger::EditorFatal("delete handle failed, not exist, EvntId: {0}", StringId::HashToString(m_eventType));
        }
        return;
    }
    next->erase(it);
    Replace(std::move(next));
}

void DEventDelegateData::DropRetired() { m_retired.clear(); }

void DEventDelegateData::ReportOtherSignature() {
    m_reportedSignature = true;
    DLogger::Error("event {0} has a listener taking other parameters than the event sends: it is never called",
                   StringId::HashToString(m_eventType));
}

void DEventDelegateData::DropDead() {
    // Taken before the scan, so m_aliveAt never claims a later count than the one the scan began
    // with.
    const uint64_t deaths = EventOwner::ListenerDeaths();
    for (const EventListener::Call* c = m_calls; c != m_callsEnd; ++c) {
        if (!c->IsAlive()) {
            Replace(LiveCopy());
            return;
        }
    }
    m_aliveAt = deaths;
    Publish();
}

const DEventSlot& DEventDispatcher::Probe(int32_t eventType, size_t i) const {
    for (;; i = (i + 1) & m_mask) {
        const Slot& slot = m_slots[i];
        // An empty slot ends the search, and with at most half the slots filled one is always
        // reached. With 16 slots, ids 1 and 17 both start at slot 1, so the later one goes to the
        // next free slot.
        if (slot.eventType == eventType || slot.data == nullptr) return slot;
    }
}

DEventDelegateData& DEventDispatcher::FindOrAdd(int32_t eventType) {
    if (DEventDelegateData* data = Find(eventType)) return *data;
    // The eighth id still fits 16 slots (8 * 2 = 16); the ninth (18) doubles the table to 32,
    // where id 17 starts at slot 17 instead of slot 1.
    if ((m_eventTable.size() + 1) * 2 > m_slots.size()) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.size() * 2, Slot{});
        m_mask = m_slots.size() - 1;
        for (const Slot& slot : old)
            if (slot.data != nullptr) Place(slot);
    }
    m_eventTable.push_back(std::make_unique<DEventDelegateData>(eventType));
    Slot entry;
    entry.eventType = eventType;
    entry.data = m_eventTable.back().get();
    Place(entry);
    return *m_eventTable.back();
}

void DEventDispatcher::Place(const Slot& entry) {
    size_t i = SlotOf(entry.eventType);
    while (m_slots[i].data != nullptr) i = (i + 1) & m_mask;
    m_slots[i] = entry;
    // Set again on each growth, since the old slots are freed; Publish then fills the fields a new
    // entry leaves at their defaults.
    entry.data->m_slot = &m_slots[i];
    entry.data->Publish();
}

bool DEventDispatcher::AddListener(int32_t eventType, const EventListener& listener) {
    return FindOrAdd(eventType).AddHandler(listener);
}

void DEventDispatcher::RemoveListener(int32_t eventType, const EventListener& listener) {
    if (DEventDelegateData* data = Find(eventType)) data->RmvHandler(listener);
}

}  // namespace KyvGame
