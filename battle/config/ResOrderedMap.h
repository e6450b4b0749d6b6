#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace BattleCore {

// A map that enumerates its entries in the order they were added; tables add rows in file order
// and their callers walk them so.
template <class K, class V>
class ResOrderedMap {
public:
    using Entry = std::pair<K, V>;

    // False, changing nothing, when the key is already present.
    bool Add(const K& key, V value) {
        auto [it, added] = m_index.try_emplace(key, m_entries.size());
        if (!added) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }

    // The value of a present key; a new key is added with a default value first.
    V& GetOrAdd(const K& key) {
        auto [it, added] = m_index.try_emplace(key, m_entries.size());
        if (added) m_entries.emplace_back(key, V{});
        return m_entries[it->second].second;
    }

    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    bool ContainsKey(const K& key) const { return m_index.contains(key); }
    size_t Count() const { return m_entries.size(); }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, size_t> m_index;
};

}  // namespace BattleCore
