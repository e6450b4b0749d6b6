#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "battle/config/ResDataBase.h"
#include "core/app/BLogger.h"

namespace BattleCore {

// A table indexed by two keys: a first key, then a second one unique within it.
template <class K1, class K2, class V>
class ResDictionary2 : public ResDataBase<V> {
public:
    using ConvertKey1 = std::function<K1(const V&)>;
    using ConvertKey2 = std::function<K2(const V&)>;
    using Inner = ResOrderedMap<K2, const V*>;
    using Map = ResOrderedMap<K1, Inner>;

    void Init(IBinAssetLoader& loader, std::string fileName, ConvertKey1 convKey1, ConvertKey2 convKey2) {
        this->InitBase(loader, std::move(fileName));
        m_convKey1 = std::move(convKey1);
        m_convKey2 = std::move(convKey2);
    }
    void Init(IBinAssetLoader& loader, ConvertKey1 convKey1, ConvertKey2 convKey2) {
        Init(loader, std::string(), std::move(convKey1), std::move(convKey2));
    }
    void Init(IResRawListInterface<V>& sourceList, ConvertKey1 convKey1, ConvertKey2 convKey2) {
        this->InitBase(sourceList);
        m_convKey1 = std::move(convKey1);
        m_convKey2 = std::move(convKey2);
    }

    const Map& Data() {
        this->CheckLoad();
        return m_data;
    }

    // True and the row when both keys hit; a miss gives false and a null item, silently.
    bool TryGetValue(const K1& key1, const K2& key2, const V*& item) {
        item = nullptr;
        const Inner* inner = Data().Find(key1);
        if (!inner) return false;
        const V* const* found = inner->Find(key2);
        if (!found) return false;
        item = *found;
        return true;
    }

    void Clear() {
        m_data.Clear();
        this->ClearBase();
    }

protected:
    std::optional<ResRowList<V>> LoadFromFile(const std::string& fileName) override {
        m_data.Clear();
        return ResBinUtil::ReadResBinDict(this->Loader(), m_data, fileName, m_convKey1, m_convKey2);
    }

    // The first row of a repeated key pair keeps it; the row list stays the source's whole list.
    std::optional<ResRowList<V>> LoadFromSourceList(IResRawListInterface<V>& sourceList) override {
        m_data.Clear();
        const ResRowList<V>& rows = sourceList.RawList();
        for (const std::shared_ptr<const V>& row : rows) {
            K1 key1 = m_convKey1(*row);
            K2 key2 = m_convKey2(*row);
            if (!m_data.GetOrAdd(key1).Add(key2, row.get())) {
                WukGame::BLogger::Error("Config {0} load error, repeat config, key1:{1}, key2:{2}", ResTypeName<V>(),
                                        ResBinUtil::KeyText(key1), ResBinUtil::KeyText(key2));
            }
        }
        return rows;
    }

    ConvertKey1 m_convKey1;
    ConvertKey2 m_convKey2;
    Map m_data;
};

}  // namespace BattleCore
