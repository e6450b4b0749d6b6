#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "battle/config/ResDataBase.h"
#include "core/app/BLogger.h"

namespace BattleCore {

// A table indexed by one unique key, computed from each row by the key function. Entries enumerate
// in file order.
template <class K, class V>
class ResDictionary : public ResDataBase<V> {
public:
    using ConvertDictionaryKey = std::function<K(const V&)>;
    using FilterResBin = std::function<bool(const V&)>;
    using Map = ResOrderedMap<K, const V*>;

    void Init(IBinAssetLoader& loader, std::string fileName, ConvertDictionaryKey convKey) {
        this->InitBase(loader, std::move(fileName));
        m_convKey = std::move(convKey);
        m_filter = nullptr;
    }
    void Init(IBinAssetLoader& loader, ConvertDictionaryKey convKey) { Init(loader, std::string(), std::move(convKey)); }
    // Built from another table's rows, keeping those the filter (if any) accepts.
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey convKey, FilterResBin filter = nullptr) {
        this->InitBase(sourceList);
        m_convKey = std::move(convKey);
        m_filter = std::move(filter);
    }

    const Map& Data() {
        this->CheckLoad();
        return m_data;
    }

    // A miss gives false and a null item, silently.
    bool TryGetValue(const K& key, const V*& item) {
        const V* const* found = Data().Find(key);
        item = found ? *found : nullptr;
        return found != nullptr;
    }

    void Clear() {
        m_data.Clear();
        this->ClearBase();
    }

protected:
    std::optional<ResRowList<V>> LoadFromFile(const std::string& fileName) override {
        m_data.Clear();
        return ResBinUtil::ReadResBinDict(this->Loader(), m_data, fileName, m_convKey);
    }

    // The index holds the accepted rows, the first of a repeated key; the row list stays the
    // source's whole list.
    std::optional<ResRowList<V>> LoadFromSourceList(IResRawListInterface<V>& sourceList) override {
        m_data.Clear();
        const ResRowList<V>& rows = sourceList.RawList();
        for (const std::shared_ptr<const V>& row : rows) {
            if (m_filter && !m_filter(*row)) continue;
            K key = m_convKey(*row);
            if (!m_data.Add(key, row.get())) {
                WukGame::BLogger::Error("Config {0} load error, repeat config: {1}", ResTypeName<V>(),
                                        ResBinUtil::KeyText(key));
            }
        }
        return rows;
    }

    FilterResBin m_filter;
    ConvertDictionaryKey m_convKey;
    Map m_data;
};

}  // namespace BattleCore
