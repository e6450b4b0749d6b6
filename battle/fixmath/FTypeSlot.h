#pragma once

// A dense number per type within a family (pools, config managers, components), the same for the
// whole process: a cheap key where std::type_index would hash the type's name on every look-up.

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace BattleCore {

template <class Family>
class FTypeSlot {
public:
    template <class T>
    static size_t Of() {
        static const size_t slot = s_next.fetch_add(1, std::memory_order_relaxed);
        return slot;
    }

private:
    static inline std::atomic<size_t> s_next{0};
};

// A table of objects keyed by type: a vector indexed by the type's slot.
template <class Family, class Base>
class FTypeSlotTable {
public:
    template <class T>
    Base* Find() const {
        const size_t slot = FTypeSlot<Family>::template Of<T>();
        return slot < m_items.size() ? m_items[slot].get() : nullptr;
    }
    template <class T>
    Base& Put(std::unique_ptr<Base> item) {
        const size_t slot = FTypeSlot<Family>::template Of<T>();
        if (slot >= m_items.size()) m_items.resize(slot + 1);
        m_items[slot] = std::move(item);
        return *m_items[slot];
    }

private:
    std::vector<std::unique_ptr<Base>> m_items;
};

}  // namespace BattleCore
