#pragma once

#include <memory>
#include <string>
#include <utility>

#include "config/ResDataBase.h"
#include "core/app/DLogger.h"
#include "core/codec/ResTableCores.h"

namespace KyvGame {

// A table keyed by two values: a first key, then a second one unique within it. A filter, when
// given, leaves the rows it rejects out of the index; the row list keeps them.
template <class K1, class K2, class V>
class ResDictionary2 : public ProtoBase::ResDictionary2Core<ResDataBase<V>, K1, K2, V, std::shared_ptr<const V>> {
public:
    void Init(std::string fileName, ConvertDictionaryKey<K1, V> convKey1, ConvertDictionaryKey<K2, V> convKey2,
              FilterResBin<V> filter = nullptr) {
        this->InitBase(std::move(fileName));
        this->SetKeys({std::move(convKey1), std::move(convKey2), &ResBinUtil::PairRepeatLine}, std::move(filter));
    }
    void Init(ConvertDictionaryKey<K1, V> convKey1, ConvertDictionaryKey<K2, V> convKey2, FilterResBin<V> filter = nullptr) {
        Init(std::string(), std::move(convKey1), std::move(convKey2), std::move(filter));
    }
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey<K1, V> convKey1,
              ConvertDictionaryKey<K2, V> convKey2, FilterResBin<V> filter = nullptr) {
        this->InitBase(sourceList);
        this->SetKeys({std::move(convKey1), std::move(convKey2), &ResBinUtil::PairRepeatLine}, std::move(filter));
    }

    // True and the row when both keys hit; otherwise false, a null row and, unless hidden, the error
    // line of the miss.
    bool TryGetValue(const K1& key1, const K2& key2, std::shared_ptr<const V>& item, bool hideErrorLog = false) {
        const std::shared_ptr<const V>* found = this->FindPair(this->Data(), key1, key2);
        item = found ? *found : nullptr;
        if (!found && !hideErrorLog) {
            DLogger::Error("get config {0} failed, key1: {1}, key2: {2}!", ResTypeFullName<V>(),
                           ProtoBase::ResKeyText(key1), ProtoBase::ResKeyText(key2));
        }
        return found != nullptr;
    }
    bool TryGetValue(const K1& key1, const K2& key2, const V*& item, bool hideErrorLog = false) {
        std::shared_ptr<const V> row;
        const bool found = TryGetValue(key1, key2, row, hideErrorLog);
        item = row.get();
        return found;
    }
};

}  // namespace KyvGame
