#pragma once

// The record test helpers under the battle's test namespace.

#include "core/codec/RecordTestUtil.h"

namespace BattleCore::testing {
using namespace ProtoBase::testing;
}  // namespace BattleCore::testing
