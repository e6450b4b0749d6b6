#pragma once

// Small helpers of the battle core: 64-bit key comparers, rotations about the vertical axis and a
// few constants.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "core/app/BLogger.h"

namespace BattleCore {

// Grid keys: the high half shifted by the low half, so neighbouring grid cells spread.
struct UlongGridEqualityComparer {
    bool operator()(uint64_t a, uint64_t b) const { return a == b; }
    size_t operator()(uint64_t key) const {
        const int32_t high = static_cast<int32_t>(static_cast<uint32_t>(key >> 32));
        const uint32_t shift = static_cast<uint32_t>((static_cast<uint32_t>(key) + 5u) % 32u);
        return static_cast<size_t>(static_cast<uint32_t>(high) << shift);
    }
    int32_t GetHashCode(uint64_t key) const { return static_cast<int32_t>(static_cast<uint32_t>((*this)(key))); }
};

// Instance ids: the low half.
struct UlongGIDEqualityComparer {
    bool operator()(uint64_t a, uint64_t b) const { return a == b; }
    size_t operator()(uint64_t key) const { return static_cast<size_t>(static_cast<uint32_t>(key)); }
    int32_t GetHashCode(uint64_t key) const { return static_cast<int32_t>(static_cast<uint32_t>(key)); }
};

struct UlongEqualityComparer {
    static constexpr UlongGridEqualityComparer GridComparer{};
    static constexpr UlongGIDEqualityComparer GIDComparer{};
};

class TSQuaternionUtil {
public:
    static TSVector RotateYAxis(const TSVector& dir, FP degree);
    // `h` is half the rotation angle, in radians.
    static TSVector RotateYAxisRad(const TSVector& dir, FP h);
    // Atan2(z, x) in radians; y is expected to be zero.
    static FP DirToYAxisDag(const TSVector& dir);
    static FP DirToYAxisDegree(const TSVector& dir);
};

struct BattleCoreConfig {
    // Seconds a bullet may fly before the bullet code removes it.
    static constexpr FP MaxBulletLife = FP(20);
};

struct SortingLayer {
    static constexpr std::string_view Default = "Default";
};

// The battle core's logger: the framework logger under the battle's name.
class FLogger : public WukGame::BLogger {};

}  // namespace BattleCore
