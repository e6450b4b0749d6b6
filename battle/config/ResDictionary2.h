#pragma once

#include <functional>
#include <string>
#include <utility>

#include "battle/config/ResDataBase.h"
#include "core/codec/ResTableCores.h"

namespace BattleCore {

// A table indexed by two keys: a first key, then a second one unique within it.
template <class K1, class K2, class V>
class ResDictionary2 : public ProtoBase::ResDictionary2Core<ResDataBase<V>, K1, K2, V, const V*> {
public:
    using ConvertKey1 = std::function<K1(const V&)>;
    using ConvertKey2 = std::function<K2(const V&)>;

    void Init(IBinAssetLoader& loader, std::string fileName, ConvertKey1 convKey1, ConvertKey2 convKey2) {
        this->InitBase(loader, std::move(fileName));
        this->SetKeys({std::move(convKey1), std::move(convKey2)}, nullptr);
    }
    void Init(IBinAssetLoader& loader, ConvertKey1 convKey1, ConvertKey2 convKey2) {
        Init(loader, std::string(), std::move(convKey1), std::move(convKey2));
    }
    // The first row of a repeated key pair keeps it; the row list stays the source's whole list.
    void Init(IResRawListInterface<V>& sourceList, ConvertKey1 convKey1, ConvertKey2 convKey2) {
        this->InitBase(sourceList);
        this->SetKeys({std::move(convKey1), std::move(convKey2)}, nullptr);
    }

    // True and the row when both keys hit; a miss gives false and a null item, silently.
    bool TryGetValue(const K1& key1, const K2& key2, const V*& item) {
        const V* const* found = this->FindPair(this->Data(), key1, key2);
        item = found ? *found : nullptr;
        return found != nullptr;
    }
};

}  // namespace BattleCore
