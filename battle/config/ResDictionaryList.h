#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/config/ResDataBase.h"
#include "core/codec/ResTableCores.h"

namespace BattleCore {

// A table indexed by a key that many rows share: each key's rows in file order.
template <class K, class V>
class ResDictionaryList : public ProtoBase::ResDictionaryListCore<ResDataBase<V>, K, V, const V*> {
public:
    using ConvertDictionaryKey = std::function<K(const V&)>;

    void Init(IBinAssetLoader& loader, std::string fileName, ConvertDictionaryKey convKey) {
        this->InitBase(loader, std::move(fileName));
        this->SetKeys({std::move(convKey)}, nullptr);
    }
    void Init(IBinAssetLoader& loader, ConvertDictionaryKey convKey) { Init(loader, std::string(), std::move(convKey)); }
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey convKey) {
        this->InitBase(sourceList);
        this->SetKeys({std::move(convKey)}, nullptr);
    }

    // The key's rows, or null.
    const std::vector<const V*>* Find(const K& key) { return this->Data().Find(key); }
};

}  // namespace BattleCore
