#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/ResDataBase.h"
#include "core/app/DLogger.h"

namespace KyvGame {

// A table keyed by two values: a first key, then a second one unique within it. A filter, when
// given, leaves the rows it rejects out of the index; the row list keeps them.
template <class K1, class K2, class V>
class ResDictionary2 : public ResDataBase<V> {
public:
    using Inner = ResOrderedMap<K2, std::shared_ptr<const V>>;
    using Map = ResOrderedMap<K1, Inner>;

    void Init(std::string fileName, ConvertDictionaryKey<K1, V> convKey1, ConvertDictionaryKey<K2, V> convKey2,
              FilterResBin<V> filter = nullptr) {
        this->InitBase(std::move(fileName));
        m_convKey1 = std::move(convKey1);
        m_convKey2 = std::move(convKey2);
        m_filter = std::move(filter);
    }
    void Init(ConvertDictionaryKey<K1, V> convKey1, ConvertDictionaryKey<K2, V> convKey2, FilterResBin<V> filter = nullptr) {
        Init(std::string(), std::move(convKey1), std::move(convKey2), std::move(filter));
    }
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey<K1, V> convKey1,
              ConvertDictionaryKey<K2, V> convKey2, FilterResBin<V> filter = nullptr) {
        this->InitBase(sourceList);
        m_convKey1 = std::move(convKey1);
        m_convKey2 = std::move(convKey2);
        m_filter = std::move(filter);
    }

    const Map& Data() {
        this->CheckLoad();
        return m_data;
    }

    // True and the row when both keys hit; otherwise false, a null row and, unless hidden, the error
    // line of the miss.
    bool TryGetValue(const K1& key1, const K2& key2, std::shared_ptr<const V>& item, bool hideErrorLog = false) {
        item = nullptr;
        const Inner* inner = Data().Find(key1);
        const std::shared_ptr<const V>* found = inner ? inner->Find(key2) : nullptr;
        if (found) {
            item = *found;
            return true;
        }
        if (!hideErrorLog) {
            DLogger::Error("get config {0} failed, key1: {1}, key2: {2}!", ResTypeFullName<V>(),
                           ProtoBase::ResKeyText(key1), ProtoBase::ResKeyText(key2));
        }
        return false;
    }
    bool TryGetValue(const K1& key1, const K2& key2, const V*& item, bool hideErrorLog = false) {
        std::shared_ptr<const V> row;
        const bool found = TryGetValue(key1, key2, row, hideErrorLog);
        item = row.get();
        return found;
    }

    void Clear() {
        m_data.Clear();
        this->ClearBase();
    }

protected:
    std::optional<ResRowList<V>> LoadFromFile(const std::string& fileName) override {
        m_data.Clear();
        std::optional<ResRowList<V>> rows = ResBinUtil::ReadResBin<V>(fileName);
        if (!rows) return std::nullopt;
        return ProtoBase::ResBinIndex::Pairs(*rows, m_data, m_convKey1, m_convKey2, m_filter, &ResBinUtil::Report);
    }

    // The row list stays the source's whole list.
    std::optional<ResRowList<V>> LoadFromSourceList(IResRawListInterface<V>& sourceList) override {
        m_data.Clear();
        const ResRowList<V>& rows = sourceList.RawList();
        ProtoBase::ResBinIndex::PairsFromSource(rows, m_data, m_convKey1, m_convKey2, m_filter, &ResBinUtil::Report);
        return rows;
    }

    ConvertDictionaryKey<K1, V> m_convKey1;
    ConvertDictionaryKey<K2, V> m_convKey2;
    FilterResBin<V> m_filter;
    Map m_data;
};

}  // namespace KyvGame
