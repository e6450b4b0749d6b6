#pragma once

#include "core/codec/ResBinReader.h"

namespace BattleCore {

// A map that enumerates its entries in the order they were added.
template <class K, class V>
using ResOrderedMap = ProtoBase::ResOrderedMap<K, V>;

}  // namespace BattleCore
