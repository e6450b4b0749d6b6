/*
 * Builds rotations from degree angles and turns one rotation or direction toward another by a
 * limited angle. The vector form runs through the quaternion one: both directions become look
 * rotations, the spherical step is taken between them, and the result is applied to the forward
 * axis.
 */
#include "battle/fixmath/TSQuaternion.h"

namespace BattleCore {

const TSQuaternion& TSQuaternion::Left90Rotate() {
    static const TSQuaternion q = Euler(FP(0), FP(-90), FP(0));
    return q;
}

const TSQuaternion& TSQuaternion::Right90Rotate() {
    static const TSQuaternion q = Euler(FP(0), FP(90), FP(0));
    return q;
}

TSQuaternion TSQuaternion::Euler(FP x, FP y, FP z) {
    const FP yaw = y * FP::Deg2Rad;
    const FP pitch = x * FP::Deg2Rad;
    const FP roll = z * FP::Deg2Rad;
    const FP sr = FP::Sin(roll * FP::Half), cr = FP::Cos(roll * FP::Half);
    const FP sp = FP::Sin(pitch * FP::Half), cp = FP::Cos(pitch * FP::Half);
    const FP sy = FP::Sin(yaw * FP::Half), cy = FP::Cos(yaw * FP::Half);
    // Composes yaw, pitch and roll so that a vector is rolled about z first, then pitched about x,
    // then yawed about y. Euler(0, 90, 0) gives (0, sin 45°, 0, cos 45°), which takes forward to
    // right.
    TSQuaternion q;
    q.x = (cy * sp) * cr + (sy * cp) * sr;
    q.y = (sy * cp) * cr - (cy * sp) * sr;
    q.z = (cy * cp) * sr - (sy * sp) * cr;
    q.w = (cy * cp) * cr + (sy * sp) * sr;
    return q;
}

TSQuaternion TSQuaternion::RotateTowards(const TSQuaternion& from, const TSQuaternion& toIn, FP maxDegreesDelta) {
    TSQuaternion to = toIn;
    FP d = Dot(from, to);
    // q and -q are the same rotation, so flipping the sign picks the shorter way round.
    if (d < FP::Zero) {
        to = Multiply(to, -FP::One);
        d = -d;
    }
    const FP half = FP::Acos(d);
    const FP theta = half * FP(2);
    const FP m = maxDegreesDelta * FP::Deg2Rad;
    // If theta is 0 and the limit is not negative, this returns before the divisions by theta and
    // Sin(half).
    if (m >= theta) return to;
    const FP t = m / theta;
    const TSQuaternion sum = Multiply(from, FP::Sin((FP::One - t) * half)) + Multiply(to, FP::Sin(t * half));
    return Multiply(sum, FP::One / FP::Sin(half));
}

TSVector TSVector::RotateTowards(const TSVector& current, const TSVector& target, FP maxDegreesDelta) {
    const TSQuaternion a = TSQuaternion::LookRotation(current);
    const TSQuaternion b = TSQuaternion::LookRotation(target);
    const TSQuaternion q = TSQuaternion::RotateTowards(a, b, maxDegreesDelta);
    return q * TSVector::forward;
}

}  // namespace BattleCore
