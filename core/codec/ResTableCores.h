#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/codec/ResBinReader.h"
#include "core/codec/ResDataBase.h"

namespace ProtoBase {

// The loading, indexing and clearing that the battle's and the game's keyed tables share. `Base` is
// the library's table base: a ResDataBase<V> that reads a table file's rows (`ReadRows(fileName)`)
// and reports a repeated key (static `Report`). `Entry` is what an index holds of a row: a plain
// pointer or the shared row. Each library's tables add their own Init and look-ups on top.

// One row per key; a repeated key is reported and its later row left out of the index, and, when
// read from a file, out of the row list too, so that look-ups and the row list agree.
template <class K, class V, class Entry>
struct ResUniqueKey {
    using Map = ResOrderedMap<K, Entry>;
    std::function<K(const V&)> m_convKey;

    template <class Accept>
    ResRowList<V> IndexFile(ResRowList<V> rows, Map& map, const Accept& accept, ResBinReport report) const {
        return ResBinIndex::Unique(rows, map, m_convKey, accept, report);
    }
    template <class Accept>
    void IndexSource(const ResRowList<V>& rows, Map& map, const Accept& accept, ResBinReport report) const {
        ResBinIndex::UniqueFromSource(rows, map, m_convKey, accept, report);
    }
};

// A key that many rows share: each key, in the order of its first row, with its rows in file order.
template <class K, class V, class Entry>
struct ResListKey {
    using Map = ResOrderedMap<K, std::vector<Entry>>;
    std::function<K(const V&)> m_convKey;

    template <class Accept>
    ResRowList<V> IndexFile(ResRowList<V> rows, Map& map, const Accept& accept, ResBinReport) const {
        ResBinIndex::Lists(rows, map, m_convKey, accept);
        return rows;
    }
    template <class Accept>
    void IndexSource(const ResRowList<V>& rows, Map& map, const Accept& accept, ResBinReport) const {
        ResBinIndex::Lists(rows, map, m_convKey, accept);
    }
};

// Two keys: a first key, then a second one unique within it; a repeated pair is treated as a
// repeated key of ResUniqueKey, read from a file it is worded by `m_repeatLine`.
template <class K1, class K2, class V, class Entry>
struct ResPairKeys {
    using Inner = ResOrderedMap<K2, Entry>;
    using Map = ResOrderedMap<K1, Inner>;
    std::function<K1(const V&)> m_convKey1;
    std::function<K2(const V&)> m_convKey2;
    ResBinIndex::ResPairRepeatLine m_repeatLine = &ResBinIndex::PairRepeatNamingBothKeys;

    template <class Accept>
    ResRowList<V> IndexFile(ResRowList<V> rows, Map& map, const Accept& accept, ResBinReport report) const {
        return ResBinIndex::Pairs(rows, map, m_convKey1, m_convKey2, accept, report, m_repeatLine);
    }
    template <class Accept>
    void IndexSource(const ResRowList<V>& rows, Map& map, const Accept& accept, ResBinReport report) const {
        ResBinIndex::PairsFromSource(rows, map, m_convKey1, m_convKey2, accept, report);
    }
    // The entry of both keys, or null when either misses.
    static const Entry* FindPair(const Map& map, const K1& key1, const K2& key2) {
        const Inner* inner = map.Find(key1);
        return inner ? inner->Find(key2) : nullptr;
    }
};

// A table indexed by `Keys` (one of the above), whose key functions become the table's own members
// (`m_convKey`, or `m_convKey1` and `m_convKey2`). A filter, when set, leaves the rows it rejects out
// of the index; an empty one accepts every row. A table built from another keeps the source's whole
// row list.
template <class Base, class V, class Keys>
class ResIndexedCore : public Base, protected Keys {
public:
    using Map = typename Keys::Map;

    const Map& Data() {
        this->CheckLoad();
        return m_data;
    }

    void Clear() {
        m_data.Clear();
        this->ClearBase();
    }

protected:
    void SetKeys(Keys keys, std::function<bool(const V&)> filter) {
        static_cast<Keys&>(*this) = std::move(keys);
        m_filter = std::move(filter);
    }

    std::optional<ResRowList<V>> LoadFromFile(const std::string& fileName) override {
        m_data.Clear();
        std::optional<ResRowList<V>> rows = this->ReadRows(fileName);
        if (!rows) return std::nullopt;
        return this->IndexFile(std::move(*rows), m_data, m_filter, &Base::Report);
    }

    // The source's own list object becomes this table's row list.
    std::shared_ptr<const ResRowList<V>> LoadFromSourceList(IResRawListInterface<V>& sourceList) override {
        m_data.Clear();
        std::shared_ptr<const ResRowList<V>> rows = sourceList.SharedRawList();
        this->IndexSource(*rows, m_data, m_filter, &Base::Report);
        return rows;
    }

    std::function<bool(const V&)> m_filter;
    Map m_data;
};

template <class Base, class K, class V, class Entry>
using ResDictionaryCore = ResIndexedCore<Base, V, ResUniqueKey<K, V, Entry>>;
template <class Base, class K, class V, class Entry>
using ResDictionaryListCore = ResIndexedCore<Base, V, ResListKey<K, V, Entry>>;
template <class Base, class K1, class K2, class V, class Entry>
using ResDictionary2Core = ResIndexedCore<Base, V, ResPairKeys<K1, K2, V, Entry>>;

// A plain list of rows, sorted once after loading when a comparison is given (negative, zero or
// positive, as a < b, a == b, a > b). The sort is stable: rows that compare equal keep file order.
template <class Base, class T>
class ResListCore : public Base {
public:
    using Comparer = std::function<int(const T&, const T&)>;

    const ResRowList<T>& Data() { return this->RawList(); }

    void Clear() { this->ClearBase(); }

protected:
    std::optional<ResRowList<T>> LoadFromFile(const std::string& fileName) override {
        std::optional<ResRowList<T>> rows = this->ReadRows(fileName);
        if (rows) Sort(*rows);
        return rows;
    }

    // Without a comparison the source's own list object; with one, a sorted list of the source's rows.
    std::shared_ptr<const ResRowList<T>> LoadFromSourceList(IResRawListInterface<T>& sourceList) override {
        std::shared_ptr<const ResRowList<T>> rows = sourceList.SharedRawList();
        if (!m_comparer) return rows;
        auto sorted = std::make_shared<ResRowList<T>>(*rows);
        Sort(*sorted);
        return sorted;
    }

    void Sort(ResRowList<T>& rows) const {
        if (!m_comparer) return;
        std::stable_sort(rows.begin(), rows.end(),
                         [this](const auto& a, const auto& b) { return m_comparer(*a, *b) < 0; });
        if (!m_onRepeatedKey) return;
        // Once per run of rows that sort equal, with the first of its later rows.
        for (size_t i = 1; i < rows.size(); ++i) {
            if (m_comparer(*rows[i - 1], *rows[i]) != 0) continue;
            if (i >= 2 && m_comparer(*rows[i - 2], *rows[i - 1]) == 0) continue;
            m_onRepeatedKey(*rows[i]);
        }
    }

    Comparer m_comparer;
    // Told of rows whose sort key repeats, for tables that expect distinct keys.
    std::function<void(const T&)> m_onRepeatedKey;
};

}  // namespace ProtoBase
