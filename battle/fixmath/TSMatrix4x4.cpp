/*
 * Fills rotation matrices from a sine and a cosine, and writes a matrix as text. The forms with a
 * centre take the plain rotation and add an offset in the fourth row; the general form works from
 * an axis and replaces the whole result.
 */
#include "battle/fixmath/TSMatrix4x4.h"

#include "battle/fixmath/TSMath.h"

namespace BattleCore {

// Only the y and z block differs from Identity, so x is left as it is.
TSMatrix4x4 TSMatrix4x4::RotateX(FP a) {
    const FP c = TSMath::Cos(a), s = TSMath::Sin(a);
    TSMatrix4x4 m = Identity;
    m.M22 = c;
    m.M23 = s;
    m.M32 = -s;
    m.M33 = c;
    return m;
}

TSMatrix4x4 TSMatrix4x4::RotateY(FP a) {
    const FP c = TSMath::Cos(a), s = TSMath::Sin(a);
    TSMatrix4x4 m = Identity;
    m.M11 = c;
    m.M13 = -s;
    m.M31 = s;
    m.M33 = c;
    return m;
}

TSMatrix4x4 TSMatrix4x4::RotateZ(FP a) {
    const FP c = TSMath::Cos(a), s = TSMath::Sin(a);
    TSMatrix4x4 m = Identity;
    m.M11 = c;
    m.M12 = s;
    m.M21 = -s;
    m.M22 = c;
    return m;
}

TSMatrix4x4 TSMatrix4x4::RotateX(FP a, const TSVector& center) {
    const FP c = TSMath::Cos(a), s = TSMath::Sin(a);
    TSMatrix4x4 m = RotateX(a);
    // The offset cancels what the rotation does to the centre: for the row vector (center, 1), y
    // becomes center.y·c - center.z·s + M42, which is center.y again.
    m.M42 = center.y * (FP::One - c) + center.z * s;
    m.M43 = center.z * (FP::One - c) - center.y * s;
    return m;
}

TSMatrix4x4 TSMatrix4x4::RotateY(FP a, const TSVector& center) {
    const FP c = TSMath::Cos(a), s = TSMath::Sin(a);
    TSMatrix4x4 m = RotateY(a);
    m.M41 = center.x * (FP::One - c) - center.z * s;
    m.M43 = center.z * (FP::One - c) + center.x * s;
    return m;
}

TSMatrix4x4 TSMatrix4x4::RotateZ(FP a, const TSVector& center) {
    const FP c = TSMath::Cos(a), s = TSMath::Sin(a);
    TSMatrix4x4 m = RotateZ(a);
    m.M41 = center.x * (FP::One - c) + center.y * s;
    m.M42 = center.y * (FP::One - c) - center.x * s;
    return m;
}

// The formula is a rotation only for an axis of length 1. For (0, 0, 1) it gives M11 = c, M12 = s,
// M21 = -s and M33 = 1, the same as RotateZ.
void TSMatrix4x4::AxisAngle(const TSVector& axis, FP angle, TSMatrix4x4& m) {
    const FP x = axis.x, y = axis.y, z = axis.z;
    const FP s = TSMath::Sin(angle), c = TSMath::Cos(angle);
    const FP xx = x * x, yy = y * y, zz = z * z;
    const FP xy = x * y, xz = x * z, yz = y * z;
    m = TSMatrix4x4{};
    m.M11 = xx + c * (FP::One - xx);
    m.M12 = xy - c * xy + s * z;
    m.M13 = xz - c * xz - s * y;
    m.M21 = xy - c * xy - s * z;
    m.M22 = yy + c * (FP::One - yy);
    m.M23 = yz - c * yz + s * x;
    m.M31 = xz - c * xz + s * y;
    m.M32 = yz - c * yz - s * x;
    m.M33 = zz + c * (FP::One - zz);
    m.M44 = FP::One;
}

std::string TSMatrix4x4::ToString() const {
    const FP e[16] = {M11, M12, M13, M14, M21, M22, M23, M24, M31, M32, M33, M34, M41, M42, M43, M44};
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i) out += '|';
        // Raw integers lose nothing to decimal rounding; Identity begins 4294967296|0|0|0|0.
        out += std::to_string(e[i].RawValue());
    }
    return out;
}

}  // namespace BattleCore
