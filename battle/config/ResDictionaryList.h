#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/config/ResDataBase.h"

namespace BattleCore {

// A table indexed by a key that many rows share: each key's rows in file order.
template <class K, class V>
class ResDictionaryList : public ResDataBase<V> {
public:
    using ConvertDictionaryKey = std::function<K(const V&)>;
    using Map = ResOrderedMap<K, std::vector<const V*>>;

    void Init(IBinAssetLoader& loader, std::string fileName, ConvertDictionaryKey convKey) {
        this->InitBase(loader, std::move(fileName));
        m_convKey = std::move(convKey);
    }
    void Init(IBinAssetLoader& loader, ConvertDictionaryKey convKey) { Init(loader, std::string(), std::move(convKey)); }
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey convKey) {
        this->InitBase(sourceList);
        m_convKey = std::move(convKey);
    }

    const Map& Data() {
        this->CheckLoad();
        return m_data;
    }

    // The key's rows, or null.
    const std::vector<const V*>* Find(const K& key) { return Data().Find(key); }

    void Clear() {
        m_data.Clear();
        this->ClearBase();
    }

protected:
    std::optional<ResRowList<V>> LoadFromFile(const std::string& fileName) override {
        m_data.Clear();
        return ResBinUtil::ReadResBinDict(this->Loader(), m_data, fileName, m_convKey);
    }

    std::optional<ResRowList<V>> LoadFromSourceList(IResRawListInterface<V>& sourceList) override {
        m_data.Clear();
        const ResRowList<V>& rows = sourceList.RawList();
        for (const std::shared_ptr<const V>& row : rows) m_data.GetOrAdd(m_convKey(*row)).push_back(row.get());
        return rows;
    }

    ConvertDictionaryKey m_convKey;
    Map m_data;
};

}  // namespace BattleCore
