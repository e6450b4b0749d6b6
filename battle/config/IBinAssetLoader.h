#pragma once

#include "core/codec/ResBinReader.h"

namespace BattleCore {

// Where the battle's table files come from: the host's battle config folder, or files that tests
// hold in memory.
using ProtoBase::IBinAssetLoader;

}  // namespace BattleCore
