#pragma once

#include <optional>
#include <string>
#include <utility>

#include "config/ResDataBase.h"

namespace KyvGame {

// A table keyed by a value that many rows share: each key, in the order of its first row, with its
// rows in file order. A filter, when given, leaves the rows it rejects out of the lists; the row
// list keeps them.
template <class K, class V>
class ResDictionaryList : public ResDataBase<V> {
public:
    using Map = ResOrderedMap<K, ResRowList<V>>;

    void Init(std::string fileName, ConvertDictionaryKey<K, V> convKey, FilterResBin<V> filter = nullptr) {
        this->InitBase(std::move(fileName));
        m_convKey = std::move(convKey);
        m_filter = std::move(filter);
    }
    void Init(ConvertDictionaryKey<K, V> convKey) { Init(std::string(), std::move(convKey)); }
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey<K, V> convKey, FilterResBin<V> filter = nullptr) {
        this->InitBase(sourceList);
        m_convKey = std::move(convKey);
        m_filter = std::move(filter);
    }

    // Callers look keys up here; a key without rows is absent.
    const Map& Data() {
        this->CheckLoad();
        return m_data;
    }

    void Clear() {
        m_data.Clear();
        this->ClearBase();
    }

protected:
    std::optional<ResRowList<V>> LoadFromFile(const std::string& fileName) override {
        m_data.Clear();
        std::optional<ResRowList<V>> rows = ResBinUtil::ReadResBin<V>(fileName);
        if (rows) ProtoBase::ResBinIndex::Lists(*rows, m_data, m_convKey, m_filter);
        return rows;
    }

    std::optional<ResRowList<V>> LoadFromSourceList(IResRawListInterface<V>& sourceList) override {
        m_data.Clear();
        const ResRowList<V>& rows = sourceList.RawList();
        ProtoBase::ResBinIndex::Lists(rows, m_data, m_convKey, m_filter);
        return rows;
    }

    ConvertDictionaryKey<K, V> m_convKey;
    FilterResBin<V> m_filter;
    Map m_data;
};

}  // namespace KyvGame
