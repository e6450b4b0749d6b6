/*
 * Does component arithmetic on four fixed-point values and multiplies them by a 4x4 matrix. Most
 * operations exist as a static function that returns a new value, with some members that write
 * that result back into the vector. Lengths and dot products include w like any other component.
 * The matrix header is included only after the struct, and the two Transform bodies follow it
 * because they read the matrix's members.
 */
#pragma once

// Four-component vector for homogeneous transforms with TSMatrix4x4.

#include <string>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

// A forward declaration is enough for the Transform declarations, which take the matrix by
// reference.
struct TSMatrix4x4;

struct TSVector4 {
    FP x, y, z, w;

    constexpr TSVector4() = default;
    constexpr TSVector4(FP x_, FP y_, FP z_, FP w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr TSVector4(int32_t x_, int32_t y_, int32_t z_, int32_t w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Explicit, so that a scalar is not silently spread over four components in an expression such
    // as v + s.
    explicit constexpr TSVector4(FP xyzw) : x(xyzw), y(xyzw), z(xyzw), w(xyzw) {}

    static const TSVector4 zero, one, MinValue, MaxValue, InternalZero;
    static const FP ZeroEpsilonSq;

    constexpr void Set(FP x_, FP y_, FP z_, FP w_) {
        x = x_;
        y = y_;
        z = z_;
        w = w_;
    }

    friend constexpr bool operator==(const TSVector4& a, const TSVector4& b) = default;
    bool Equals(const TSVector4& other) const { return *this == other; }

    friend constexpr TSVector4 operator+(const TSVector4& a, const TSVector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr TSVector4 operator-(const TSVector4& a, const TSVector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr TSVector4 operator*(const TSVector4& v, FP s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr TSVector4 operator*(FP s, const TSVector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr TSVector4 operator/(const TSVector4& v, FP s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
    // The dot product.
    friend constexpr FP operator*(const TSVector4& a, const TSVector4& b) { return Dot(a, b); }

    static constexpr TSVector4 Add(const TSVector4& a, const TSVector4& b) { return a + b; }
    static constexpr TSVector4 Subtract(const TSVector4& a, const TSVector4& b) { return a - b; }
    static constexpr TSVector4 Multiply(const TSVector4& v, FP s) { return v * s; }
    static constexpr TSVector4 Divide(const TSVector4& v, FP s) { return v / s; }
    // The grouping matches sqrMagnitude, so Dot(v, v) and v.sqrMagnitude() are computed in the
    // same way.
    static constexpr FP Dot(const TSVector4& a, const TSVector4& b) {
        return ((a.x * b.x + a.y * b.y) + a.z * b.z) + a.w * b.w;
    }
    static constexpr TSVector4 Negate(const TSVector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
    // The argument selects the static overload; the new vector is finished before the assignment.
    constexpr void Negate() { *this = Negate(*this); }
    static constexpr TSVector4 Abs(const TSVector4& v) {
        return {FP::Abs(v.x), FP::Abs(v.y), FP::Abs(v.z), FP::Abs(v.w)};
    }
    // Multiplies matching components: (1, 2, 3, 4) and (2, 2, 0, 1) give (2, 4, 0, 4).
    static constexpr TSVector4 Scale(const TSVector4& a, const TSVector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    constexpr void Scale(const TSVector4& other) { *this = Scale(*this, other); }
    // Chooses per component, so the result may equal neither input: (1, 5, 0, 2) and (3, 4, 0, 1)
    // give (1, 4, 0, 1).
    static constexpr TSVector4 Min(const TSVector4& a, const TSVector4& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    static constexpr TSVector4 Max(const TSVector4& a, const TSVector4& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }

    // w counts too: the homogeneous origin (0, 0, 0, 1) has length 1, not 0.
    constexpr FP sqrMagnitude() const { return ((x * x + y * y) + z * z) + w * w; }
    constexpr FP magnitude() const { return FP::Sqrt(sqrMagnitude()); }
    // No guard: a zero vector stays zero (0 times the saturated quotient).
    static constexpr TSVector4 Normalize(const TSVector4& v) { return v * (FP::One / FP::Sqrt(v.sqrMagnitude())); }
    constexpr TSVector4 normalized() const { return Normalize(*this); }
    constexpr void Normalize() { *this = Normalize(*this); }
    // Rescales to maxLength whatever the vector's length.
    static constexpr TSVector4 ClampMagnitude(const TSVector4& v, FP maxLength) { return Normalize(v) * maxLength; }
    // t is not clamped: with t = 2 the result lies as far beyond to as to lies from from.
    static constexpr TSVector4 Lerp(const TSVector4& from, const TSVector4& to, FP t) { return from + (to - from) * t; }
    static constexpr FP Distance(const TSVector4& a, const TSVector4& b) {
        const FP dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
        // Without parentheses the sums still run left to right, the same grouping as in
        // sqrMagnitude.
        return FP::Sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    }
    constexpr void MakeZero() { *this = zero; }
    // Tests the squared length, so components small enough for their squares to round to zero
    // count as zero, although == zero would be false.
    constexpr bool IsZero() const { return sqrMagnitude() == FP::Zero; }
    // The threshold applies to the squared length, not to the length itself.
    constexpr bool IsNearlyZero() const { return sqrMagnitude() < ZeroEpsilonSq; }

    static constexpr TSVector4 Transform(const TSVector4& v, const TSMatrix4x4& m);
    static constexpr TSVector4 Transform(const TSVector& p, const TSMatrix4x4& m);
    static constexpr void Swap(TSVector4& a, TSVector4& b) {
        // The copy is needed because a is overwritten before b receives its old value.
        const TSVector4 t = a;
        a = b;
        b = t;
    }

    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6). After a projective transform
    // the caller has to do that division first.
    constexpr TSVector ToTSVector() const { return {x, y, z}; }
    constexpr TSVector2 ToTSVector2() const { return {x, y}; }

    // XOR ignores order and cancels equal pairs: swapping x and y keeps the hash, and four equal
    // components give 0. Equal hashes therefore do not imply equal vectors.
    constexpr int32_t GetHashCode() const {
        return x.GetHashCode() ^ y.GetHashCode() ^ z.GetHashCode() ^ w.GetHashCode();
    }
    // "(x, y, z, w)" with one decimal each.
    std::string ToString() const;
};

inline constexpr TSVector4 TSVector4::zero{0, 0, 0, 0};
inline constexpr TSVector4 TSVector4::one{1, 1, 1, 1};
// A single FP selects the explicit constructor, which fills all four components.
inline constexpr TSVector4 TSVector4::MinValue{FP::MinValue};
inline constexpr TSVector4 TSVector4::MaxValue{FP::MaxValue};
inline constexpr TSVector4 TSVector4::InternalZero = TSVector4::zero;
inline constexpr FP TSVector4::ZeroEpsilonSq = FP::Epsilon;

}  // namespace BattleCore

#include "battle/fixmath/TSMatrix4x4.h"

namespace BattleCore {

// Treats v as a column: each result component is one matrix row times v. The fourth column is
// therefore the translation, scaled by v.w, so a vector with w = 0 is not moved by it.
constexpr TSVector4 TSVector4::Transform(const TSVector4& v, const TSMatrix4x4& m) {
    return {((v.x * m.M11 + v.y * m.M12) + v.z * m.M13) + v.w * m.M14,
            ((v.x * m.M21 + v.y * m.M22) + v.z * m.M23) + v.w * m.M24,
            ((v.x * m.M31 + v.y * m.M32) + v.z * m.M33) + v.w * m.M34,
            ((v.x * m.M41 + v.y * m.M42) + v.z * m.M43) + v.w * m.M44};
}

// Takes p as a point with w = 1, so the fourth column is added without a multiplication. An
// identity matrix with M14 = 5 moves (1, 2, 3) to (6, 2, 3, 1). The resulting w is returned and
// not divided out.
constexpr TSVector4 TSVector4::Transform(const TSVector& p, const TSMatrix4x4& m) {
    return {((p.x * m.M11 + p.y * m.M12) + p.z * m.M13) + m.M14, ((p.x * m.M21 + p.y * m.M22) + p.z * m.M23) + m.M24,
            ((p.x * m.M31 + p.y * m.M32) + p.z * m.M33) + m.M34, ((p.x * m.M41 + p.y * m.M42) + p.z * m.M43) + m.M44};
}

}  // namespace BattleCore
