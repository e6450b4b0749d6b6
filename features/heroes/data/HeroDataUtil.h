#pragma once

#include <cstdint>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/util/NumericCast.h"

namespace KyvGame {

class PlayerData;

// The one function gate of the client (closed while nothing answers it).
inline bool HeroFuncOpen(ResDef::FuncType type, bool showTips) {
    return ConfigHooks::CheckFuncOpen && ConfigHooks::CheckFuncOpen(static_cast<int32_t>(type), showTips);
}

// A float tuning value as an unsigned count: truncated, negative and NaN give 0.
inline uint32_t HeroUIntParam(ResDef::FuncIdDef id) {
    return TruncToInt<uint32_t>(ParamConfigMgr::Instance().GetFloatParam(id));
}

// The logged-in player's data, null without one.
PlayerData* HeroCurPlayer();

}  // namespace KyvGame
