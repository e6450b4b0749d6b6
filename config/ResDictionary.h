#pragma once

#include <memory>
#include <string>
#include <utility>

#include "config/ResDataBase.h"
#include "core/app/DLogger.h"
#include "core/codec/ResTableCores.h"

namespace KyvGame {

// A table with one row per key, the key computed from each row by the key function. Entries
// enumerate in file order.
template <class K, class V>
class ResDictionary : public ProtoBase::ResDictionaryCore<ResDataBase<V>, K, V, std::shared_ptr<const V>> {
public:
    void Init(std::string fileName, ConvertDictionaryKey<K, V> convKey) {
        this->InitBase(std::move(fileName));
        this->SetKeys({std::move(convKey)}, nullptr);
    }
    void Init(ConvertDictionaryKey<K, V> convKey) { Init(std::string(), std::move(convKey)); }
    // Built from another table's rows, keeping in the index those the filter (if any) accepts; the
    // row list stays the source's whole list.
    void Init(IResRawListInterface<V>& sourceList, ConvertDictionaryKey<K, V> convKey, FilterResBin<V> filter = nullptr) {
        this->InitBase(sourceList);
        this->SetKeys({std::move(convKey)}, std::move(filter));
    }

    // True and the row when the key is present; otherwise false, a null row and, unless hidden, the
    // error line of the miss.
    bool TryGetValue(const K& key, std::shared_ptr<const V>& item, bool hideErrorLog = false) {
        const std::shared_ptr<const V>* found = this->Data().Find(key);
        item = found ? *found : nullptr;
        if (!found && !hideErrorLog) {
            DLogger::Error("get config {0} failed, key: {1}!", ResTypeFullName<V>(), ProtoBase::ResKeyText(key));
        }
        return found != nullptr;
    }
    bool TryGetValue(const K& key, const V*& item, bool hideErrorLog = false) {
        std::shared_ptr<const V> row;
        const bool found = TryGetValue(key, row, hideErrorLog);
        item = row.get();
        return found;
    }
};

}  // namespace KyvGame
