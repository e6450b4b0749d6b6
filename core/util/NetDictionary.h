#pragma once

// A keyed map that walks its entries in the order of the original runtime's dictionary: insertion
// order, except that an entry added after a removal takes the most recently freed slot. Where that
// order reaches a server or a result (lists sent in map order), use this rather than std::map.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace KyvGame {

template <class K, class V>
class NetDictionary {
public:
    // Adds or replaces; a replaced entry keeps its place.
    void Set(const K& key, V value) {
        if (std::optional<size_t> i = Find(key)) {
            m_slots[*i]->second = std::move(value);
            return;
        }
        if (!m_free.empty()) {
            const size_t i = m_free.back();
            m_free.pop_back();
            m_slots[i].emplace(key, std::move(value));
        } else {
            m_slots.emplace_back(std::in_place, key, std::move(value));
        }
        ++m_count;
    }
    bool Remove(const K& key) {
        std::optional<size_t> i = Find(key);
        if (!i) return false;
        m_slots[*i].reset();
        m_free.push_back(*i);
        --m_count;
        return true;
    }
    void Clear() {
        m_slots.clear();
        m_free.clear();
        m_count = 0;
    }
    const V* Get(const K& key) const {
        std::optional<size_t> i = Find(key);
        return i ? &m_slots[*i]->second : nullptr;
    }
    size_t Count() const { return m_count; }
    // Calls fn(key, value) in the walk order.
    template <class F>
    void ForEach(F&& fn) const {
        for (const auto& slot : m_slots) {
            if (slot) fn(slot->first, slot->second);
        }
    }

private:
    std::optional<size_t> Find(const K& key) const {
        for (size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i] && m_slots[i]->first == key) return i;
        }
        return std::nullopt;
    }

    std::vector<std::optional<std::pair<K, V>>> m_slots;
    std::vector<size_t> m_free;
    size_t m_count = 0;
};

}  // namespace KyvGame
