#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/ResDataBase.h"
#include "core/app/DLogger.h"

namespace KyvGame {

// A table with one row per key, the key computed from each row by the key function. Entries
// enumerate in file order.
template <class K, class V>
class ResDictionary : public ResDataBase<V> {
public:
    using Map = ResOrderedMap<K, std::shared_ptr<const V>>;

    void Init(std::string fileName, ConvertDictionaryKey<K, V> convKey) {
        this->InitBase(std::move(fileName));
        m_convKey = std::move(convKey);
        m_filter = nullptr;
    }
    void Init(ConvertDictionaryKey<K, V> convKey) { Init(std::string(), std::move(convKey)); }
    // Built from another table's rows, keeping in the index those the filter (if any) accepts.
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey<K, V> convKey, FilterResBin<V> filter = nullptr) {
        this->InitBase(sourceList);
        m_convKey = std::move(convKey);
        m_filter = std::move(filter);
    }

    const Map& Data() {
        this->CheckLoad();
        return m_data;
    }

    // True and the row when the key is present; otherwise false, a null row and, unless hidden, the
    // error line of the miss.
    bool TryGetValue(const K& key, std::shared_ptr<const V>& item, bool hideErrorLog = false) {
        const std::shared_ptr<const V>* found = Data().Find(key);
        item = found ? *found : nullptr;
        if (!found && !hideErrorLog) {
            DLogger::Error("get config {0} failed, key: {1}!", ResTypeFullName<V>(), ProtoBase::ResKeyText(key));
        }
        return found != nullptr;
    }
    bool TryGetValue(const K& key, const V*& item, bool hideErrorLog = false) {
        std::shared_ptr<const V> row;
        const bool found = TryGetValue(key, row, hideErrorLog);
        item = row.get();
        return found;
    }

    void Clear() {
        m_data.Clear();
        this->ClearBase();
    }

protected:
    std::optional<ResRowList<V>> LoadFromFile(const std::string& fileName) override {
        return ResBinUtil::ReadResBinDict(m_data, fileName, m_convKey);
    }

    // The row list stays the source's whole list.
    std::optional<ResRowList<V>> LoadFromSourceList(IResRawListInterface<V>& sourceList) override {
        m_data.Clear();
        const ResRowList<V>& rows = sourceList.RawList();
        ProtoBase::ResBinIndex::UniqueFromSource(rows, m_data, m_convKey, m_filter, &ResBinUtil::Report);
        return rows;
    }

    FilterResBin<V> m_filter;
    ConvertDictionaryKey<K, V> m_convKey;
    Map m_data;
};

}  // namespace KyvGame
