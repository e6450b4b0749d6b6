#pragma once

#include "battle/fixmath/FP.h"

namespace BattleCore {

// 3×3 matrix, row by row; the intermediate of TSQuaternion::LookRotation.
struct TSMatrix {
    FP M11, M12, M13;
    FP M21, M22, M23;
    FP M31, M32, M33;

    friend constexpr bool operator==(const TSMatrix& a, const TSMatrix& b) = default;
};

}  // namespace BattleCore
