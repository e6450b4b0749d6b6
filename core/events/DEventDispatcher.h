#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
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
    int Count() const { return static_cast<int>(m_listExist->size()); }

private:
    using List = std::vector<EventListener>;

    void CallbackErased(EventSignature signature, const void* const* argv);
    // A copy of the live list without the listeners whose owner has gone.
    std::shared_ptr<List> LiveCopy() const;

    int32_t m_eventType;
    std::shared_ptr<const List> m_listExist;  // replaced, never changed in place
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

    DEventDelegateData* Find(int32_t eventType);

private:
    std::unordered_map<int32_t, std::unique_ptr<DEventDelegateData>> m_eventTable;
};

}  // namespace KyvGame
