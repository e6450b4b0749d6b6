#pragma once

// For buff function tests: buffs that carry a function with its parameters.

#include <cstdint>
#include <vector>

#include "battle/buff/BuffBaseFunc.h"
#include "battle/buff/BuffTestUtil.h"

namespace BattleCore::testing {

// Every row of the buff gets the function; parameters are whole numbers as the tables hold them.
inline BuffSpec FuncBuff(int32_t id, BuffFuncType kind, const std::vector<int32_t>& params,
                         BuffReplaceType replace = BuffReplaceType::BUFF_REPLACE_INSTEAD, FP dur = FP(100),
                         int32_t stackMax = 0, int32_t rows = 1) {
    BuffSpec s = MakeBuff(id, replace, dur, stackMax, rows);
    for (auto& a : s.attrs) {
        a->FuncData.FuncId = static_cast<int32_t>(kind);
        size_t i = 0;
        for (int32_t p : params) a->FuncData.FuncParam[i++] = FP(p);
    }
    return s;
}

inline BuffSpec Debuff(int32_t id, FP dur = FP(100)) {
    BuffSpec s = MakeBuff(id, BuffReplaceType::BUFF_REPLACE_INSTEAD, dur);
    s.cfg->BuffType = static_cast<uint8_t>(BattleBuffType::Debuff);
    return s;
}

inline FP RawOf(double v) { return FP::FromRaw(static_cast<int64_t>(v * 4294967296.0 + (v >= 0 ? 0.5 : -0.5))); }

}  // namespace BattleCore::testing
