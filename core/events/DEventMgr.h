#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/events/DEventDispatcher.h"

namespace KyvGame {

enum class DEventGroup { GroupUI = 0, GroupLogic = 1 };

// What the bus needs of an event interface: its name and group, and a virtual destructor so that
// the manager can own its sender. The generated interfaces provide both constants.
template <class I>
concept EventInterface = std::has_virtual_destructor_v<I> && requires {
    { I::kEventInterfaceName } -> std::convertible_to<std::string_view>;
    { I::kEventGroup } -> std::convertible_to<DEventGroup>;
};

// Holds the registered sender of one interface.
class DEventEntryData {
public:
    virtual ~DEventEntryData() = default;
};

template <class I>
class DEventEntryDataOf final : public DEventEntryData {
public:
    explicit DEventEntryDataOf(std::unique_ptr<I> sender) : m_interfaceWrap(std::move(sender)) {}
    I* Get() const { return m_interfaceWrap.get(); }

private:
    std::unique_ptr<I> m_interfaceWrap;
};

// The one dispatcher and the senders of the event interfaces, keyed by interface type.
class DEventMgr {
public:
    // A second registration of the same interface throws std::logic_error.
    template <EventInterface I>
    void RegWrapInterface(std::unique_ptr<I> callerWrap) {
        auto [it, added] = m_entry.try_emplace(&EventDetail::TypeTag<I>::id);
        if (!added) {
            throw std::logic_error("An item with the same key has already been added. Key: KyvGame." +
                                   std::string(I::kEventInterfaceName));
        }
        it->second = std::make_unique<DEventEntryDataOf<I>>(std::move(callerWrap));
    }

    // The registered sender, or null.
    template <EventInterface I>
    I* GetInterface() const {
        auto it = m_entry.find(&EventDetail::TypeTag<I>::id);
        if (it == m_entry.end()) return nullptr;
        return static_cast<const DEventEntryDataOf<I>*>(it->second.get())->Get();
    }

    DEventDispatcher& GetDispatcher() { return m_dispatcher; }

private:
    DEventDispatcher m_dispatcher;
    std::unordered_map<const void*, std::unique_ptr<DEventEntryData>> m_entry;
};

}  // namespace KyvGame
