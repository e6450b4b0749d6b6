#pragma once

#include <functional>
#include <string>
#include <utility>

#include "battle/config/ResDataBase.h"
#include "core/codec/ResTableCores.h"

namespace BattleCore {

// A table indexed by one unique key, computed from each row by the key function. Entries enumerate
// in file order.
template <class K, class V>
class ResDictionary : public ProtoBase::ResDictionaryCore<ResDataBase<V>, K, V, const V*> {
public:
    using ConvertDictionaryKey = std::function<K(const V&)>;
    using FilterResBin = std::function<bool(const V&)>;

    void Init(IBinAssetLoader& loader, std::string fileName, ConvertDictionaryKey convKey) {
        this->InitBase(loader, std::move(fileName));
        this->SetKeys({std::move(convKey)}, nullptr);
    }
    void Init(IBinAssetLoader& loader, ConvertDictionaryKey convKey) { Init(loader, std::string(), std::move(convKey)); }
    // Built from another table's rows, keeping those the filter (if any) accepts; the index holds the
    // first row of a repeated key, the row list stays the source's whole list.
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey convKey, FilterResBin filter = nullptr) {
        this->InitBase(sourceList);
        this->SetKeys({std::move(convKey)}, std::move(filter));
    }

    // A miss gives false and a null item, silently.
    bool TryGetValue(const K& key, const V*& item) {
        const V* const* found = this->Data().Find(key);
        item = found ? *found : nullptr;
        return found != nullptr;
    }
};

}  // namespace BattleCore
