#pragma once

// Small helpers the config managers share: silent look-ups, row lists as plain pointers, and the
// managers' own miss line.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ResDictionary.h"
#include "config/ResDictionaryList.h"
#include "core/app/DLogger.h"

namespace KyvGame::ConfigMgrUtil {

// The row under the key, or null; nothing is logged.
template <class K, class V>
const V* Find(ResDictionary<K, V>& table, const K& key) {
    const std::shared_ptr<const V>* found = table.Data().Find(key);
    return found ? found->get() : nullptr;
}

// The row under the key, or null after the table's miss line.
template <class K, class V>
const V* Get(ResDictionary<K, V>& table, const K& key) {
    const V* row = nullptr;
    table.TryGetValue(key, row, false);
    return row;
}

// The table's own list of the key's rows, or null; nothing is logged.
template <class K, class V>
const ResRowList<V>* FindList(ResDictionaryList<K, V>& table, const K& key) {
    return table.Data().Find(key);
}

// A new list holding the rows.
template <class T>
std::vector<const T*> Pointers(const ResRowList<T>& rows) {
    std::vector<const T*> out;
    out.reserve(rows.size());
    for (const std::shared_ptr<const T>& row : rows) out.push_back(row.get());
    return out;
}

// The miss line of the managers that report a missing id themselves.
template <class T, class Id>
void LogFailId(const Id& id) {
    DLogger::Error("get config {0} fail id {1}!", ResTypeFullName<T>(), id);
}

}  // namespace KyvGame::ConfigMgrUtil
