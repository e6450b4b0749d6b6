#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/ResBinUtil.h"
#include "core/codec/ResDataBase.h"

namespace KyvGame {

// The key function of a table: from a row to its key.
template <class K, class V>
using ConvertDictionaryKey = std::function<K(const V&)>;

// Whether a row is kept in a table's index.
template <class T>
using FilterResBin = std::function<bool(const T&)>;

using ProtoBase::IResRawListInterface;

// The base of the game's tables: files are read through ResBinUtil's loader.
template <class T>
class ResDataBase : public ProtoBase::ResDataBase<T> {
protected:
    // For the keyed tables (core/codec/ResTableCores.h).
    static std::optional<ResRowList<T>> ReadRows(const std::string& fileName) {
        return ResBinUtil::ReadResBin<T>(fileName);
    }
    static void Report(const std::string& message) { ResBinUtil::Report(message); }
};

}  // namespace KyvGame
