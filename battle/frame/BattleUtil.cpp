/*
 * Fixed-point rotation about the vertical axis, and the angle of a flat direction.
 */
#include "battle/frame/BattleUtil.h"

#include "core/app/BLogger.h"

namespace BattleCore {

TSVector TSQuaternionUtil::RotateYAxis(const TSVector& dir, FP degree) {
    // Half the angle is passed on: 90 degrees arrives as 45 degrees in radians.
    return RotateYAxisRad(dir, degree * FP::Half * FP::Deg2Rad);
}

TSVector TSQuaternionUtil::RotateYAxisRad(const TSVector& dir, FP h) {
    const FP s = FP::FastSin(h);
    const FP c = FP::FastCos(h);
    // Double-angle formulas: a is 1 - cos(2h) and b is sin(2h).
    const FP a = s * (s * FP(2));
    const FP b = c * (s * FP(2));
    const FP cosFull = FP::One - a;
    if (dir == TSVector::forward) return TSVector(b, FP::Zero, cosFull);
    return TSVector(cosFull * dir.x + b * dir.z, dir.y, -b * dir.x + cosFull * dir.z);
}

FP TSQuaternionUtil::DirToYAxisDag(const TSVector& dir) {
    WukGame::BLogger::EditorAssert(dir.y == FP::Zero, "DirToYAxisDag: y is not zero");
    // Measured from +x towards +z, so forward gives 90 degrees.
    return FP::Atan2(dir.z, dir.x);
}

FP TSQuaternionUtil::DirToYAxisDegree(const TSVector& dir) { return DirToYAxisDag(dir) * FP::Rad2Deg; }

}  // namespace BattleCore
