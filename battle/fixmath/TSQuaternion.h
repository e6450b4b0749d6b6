/*
 * Represents rotations as fixed-point quaternions and applies them to vectors. A direction becomes
 * a rotation in two steps: LookRotation builds three perpendicular axes, and FromMatrix turns them
 * into a quaternion. The product with a vector then carries the forward axis back to that
 * direction, up to rounding. The constexpr functions are defined below the struct, while those
 * that need sines or arc cosines live in the source file.
 */
#pragma once

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSMatrix.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

struct TSQuaternion {
    FP x, y, z, w;

    constexpr TSQuaternion() = default;
    constexpr TSQuaternion(FP x_, FP y_, FP z_, FP w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const TSQuaternion identity;
    // Euler(0, -90, 0) and Euler(0, 90, 0); they read the sine table, so they
    // are made on first use (after start-up has loaded it).
    static const TSQuaternion& Left90Rotate();
    static const TSQuaternion& Right90Rotate();

    friend constexpr bool operator==(const TSQuaternion& a, const TSQuaternion& b) = default;

    // Angles in degrees; FP::Sin and FP::Cos (not the fast forms).
    static TSQuaternion Euler(FP x, FP y, FP z);
    // The rotation whose forward axis is the given direction, up = TSVector::up.
    static constexpr TSQuaternion LookRotation(const TSVector& forward);
    static constexpr TSQuaternion FromMatrix(const TSMatrix& m);

    // For unit quaternions this is the cosine of half the angle between the two rotations. It is
    // negative when the inputs sit on opposite signs, which RotateTowards uses to choose the
    // shorter arc.
    static constexpr FP Dot(const TSQuaternion& a, const TSQuaternion& b) {
        return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Scales the four components; it does not compose two rotations.
    static constexpr TSQuaternion Multiply(const TSQuaternion& q, FP s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
    friend constexpr TSQuaternion operator+(const TSQuaternion& a, const TSQuaternion& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr TSVector operator*(const TSQuaternion& q, const TSVector& v);

    // Spherical step from `from` toward `to` by at most maxDegreesDelta degrees;
    // the result is not normalised.
    static TSQuaternion RotateTowards(const TSQuaternion& from, const TSQuaternion& to, FP maxDegreesDelta);
};

// Defined after the struct because a constexpr object of the type needs the type to be complete.
inline constexpr TSQuaternion TSQuaternion::identity{FP(0), FP(0), FP(0), FP(1)};

constexpr TSVector operator*(const TSQuaternion& q, const TSVector& v) {
    // Expands the quaternion into its 3x3 rotation matrix and multiplies. The doubled terms assume
    // a unit quaternion; another length would distort the result and not merely scale it.
    const FP x2 = q.x * FP(2), y2 = q.y * FP(2), z2 = q.z * FP(2);
    const FP xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const FP xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const FP wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(FP::One - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (FP::One - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (FP::One - (xx + yy)) * v.z};
}

constexpr TSQuaternion TSQuaternion::FromMatrix(const TSMatrix& m) {
    // The rows of m are the images of the x, y and z axes, which fixes the signs of the
    // differences below. For a rotation the trace plus 1 equals 4w², so s is 2w: the identity has
    // t = 3, s = 2 and w = 1.
    const FP t = m.M11 + m.M22 + m.M33;
    TSQuaternion q;
    if (t > FP::Zero) {
        FP s = FP::Sqrt(t + FP::One);
        q.w = s * FP::Half;
        s = FP::Half / s;
        q.x = (m.M23 - m.M32) * s;
        q.y = (m.M31 - m.M13) * s;
        q.z = (m.M12 - m.M21) * s;
    } else if (m.M11 >= m.M22 && m.M11 >= m.M33) {
        // With a trace of 0 or less, w may be close to 0 and unfit as a divisor, so the largest
        // diagonal element picks the component to solve first. Looking straight back has the
        // diagonal (-1, 1, -1), takes the M22 branch with s = 2 and gives (0, 1, 0, 0).
        const FP s = FP::Sqrt(FP::One + m.M11 - m.M22 - m.M33);
        const FP k = FP::Half / s;
        q.x = FP::Half * s;
        q.y = (m.M12 + m.M21) * k;
        q.z = (m.M13 + m.M31) * k;
        q.w = (m.M23 - m.M32) * k;
    } else if (m.M22 > m.M33) {
        const FP s = FP::Sqrt(FP::One + m.M22 - m.M11 - m.M33);
        const FP k = FP::Half / s;
        q.x = (m.M21 + m.M12) * k;
        q.y = FP::Half * s;
        q.z = (m.M32 + m.M23) * k;
        q.w = (m.M31 - m.M13) * k;
    } else {
        const FP s = FP::Sqrt(FP::One + m.M33 - m.M11 - m.M22);
        const FP k = FP::Half / s;
        q.x = (m.M31 + m.M13) * k;
        q.y = (m.M32 + m.M23) * k;
        q.z = FP::Half * s;
        q.w = (m.M12 - m.M21) * k;
    }
    return q;
}

constexpr TSQuaternion TSQuaternion::LookRotation(const TSVector& forward) {
    const TSVector zAxis = forward.normalized();
    // The direction must be neither zero nor parallel to up, since the cross product then has no
    // length to normalise. For forward, up x forward gives right. yAxis needs no scaling, being
    // the product of two perpendicular unit vectors.
    const TSVector xAxis = TSVector::Cross(TSVector::up, zAxis).normalized();
    const TSVector yAxis = TSVector::Cross(zAxis, xAxis);
    const TSMatrix m{xAxis.x, xAxis.y, xAxis.z, yAxis.x, yAxis.y, yAxis.z, zAxis.x, zAxis.y, zAxis.z};
    return FromMatrix(m);
}

}  // namespace BattleCore
