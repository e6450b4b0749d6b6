#pragma once

#include <memory>
#include <string>
#include <utility>

#include "config/ResDataBase.h"
#include "core/codec/ResTableCores.h"

namespace KyvGame {

// A table keyed by a value that many rows share: each key, in the order of its first row, with its
// rows in file order. A filter, when given, leaves the rows it rejects out of the lists; the row
// list keeps them. Callers look keys up in Data; a key without rows is absent.
template <class K, class V>
class ResDictionaryList : public ProtoBase::ResDictionaryListCore<ResDataBase<V>, K, V, std::shared_ptr<const V>> {
public:
    void Init(std::string fileName, ConvertDictionaryKey<K, V> convKey, FilterResBin<V> filter = nullptr) {
        this->InitBase(std::move(fileName));
        this->SetKeys({std::move(convKey)}, std::move(filter));
    }
    void Init(ConvertDictionaryKey<K, V> convKey) { Init(std::string(), std::move(convKey)); }
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey<K, V> convKey, FilterResBin<V> filter = nullptr) {
        this->InitBase(sourceList);
        this->SetKeys({std::move(convKey)}, std::move(filter));
    }
};

}  // namespace KyvGame
