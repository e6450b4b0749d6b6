#pragma once

#include <functional>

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
using ProtoBase::ResDataBase;

}  // namespace KyvGame
