#pragma once

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/app/DLogger.h"

namespace KyvGame {

// A dictionary that remembers the order in which its keys were added: index-based access walks the
// keys in that order. KeyList holds exactly the keys of Dic, each once.
template <class K, class V>
class WukDictionary {
public:
    WukDictionary() = default;
    WukDictionary(const WukDictionary&) = default;
    WukDictionary(WukDictionary&&) noexcept = default;
    WukDictionary& operator=(const WukDictionary&) = default;
    WukDictionary& operator=(WukDictionary&&) noexcept = default;
    virtual ~WukDictionary() = default;

    // A key already present is refused with an error and changes nothing.
    virtual void Add(const K& key, V item) {
        if (Dic.contains(key)) {
            DLogger::Error("WukDictionary.Add: the key is already present");
            return;
        }
        KeyList.push_back(key);
        Dic.emplace(key, std::move(item));
    }

    // A missing key throws std::out_of_range.
    const V& operator[](const K& key) const { return Dic.at(key); }
    V& operator[](const K& key) { return Dic.at(key); }

    // The indexer's set: replaces the value of a present key in place, adds a new key.
    void Set(const K& key, V value) {
        auto it = Dic.find(key);
        if (it != Dic.end()) {
            it->second = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    bool TryGetValue(const K& key, V& value) const {
        auto it = Dic.find(key);
        if (it == Dic.end()) return false;
        value = it->second;
        return true;
    }

    bool ContainsKey(const K& key) const { return Dic.contains(key); }

    bool Remove(const K& key) {
        auto it = std::find(KeyList.begin(), KeyList.end(), key);
        if (it == KeyList.end()) return false;
        KeyList.erase(it);
        return Dic.erase(key) != 0;
    }

    void Clear() {
        KeyList.clear();
        Dic.clear();
    }

    int Count() const { return static_cast<int>(KeyList.size()); }

    // Live, in order.
    const std::vector<K>& Keys() const { return KeyList; }

    // An index outside the keys throws std::out_of_range.
    const K& GetKey(int index) const { return KeyList.at(CheckedIndex(index)); }
    const V& GetValue(int index) const { return Dic.at(KeyList.at(CheckedIndex(index))); }
    V& GetValue(int index) { return Dic.at(KeyList.at(CheckedIndex(index))); }
    void SetValue(int index, V item) { Dic.at(KeyList.at(CheckedIndex(index))) = std::move(item); }

protected:
    static size_t CheckedIndex(int index) {
        if (index < 0) throw std::out_of_range("WukDictionary index");
        return static_cast<size_t>(index);
    }

    std::vector<K> KeyList;
    std::unordered_map<K, V> Dic;
};

// The same, with its keys in ascending order of K's operator<.
template <class K, class V>
class WukSortedDictionary : public WukDictionary<K, V> {
public:
    void Add(const K& key, V item) override {
        size_t before = this->KeyList.size();
        WukDictionary<K, V>::Add(key, std::move(item));
        if (this->KeyList.size() != before) std::sort(this->KeyList.begin(), this->KeyList.end());
    }
};

}  // namespace KyvGame
