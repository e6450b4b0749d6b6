/*
 * Provides three- and two-component vector values with exact comparison, arithmetic, lengths and
 * normalisation, nearly all of it usable in constant expressions. Lengths are built from squared
 * sums, and normalising multiplies by one reciprocal root after a guard against very short
 * vectors. Turning one direction toward another is the exception: it is only declared here and is
 * worked out through quaternions. The named constants are declared inside each struct and defined
 * after it, once the type is complete.
 */
#pragma once

// Fixed-point vectors of the battle world: x to the right, y up, z forward.
// Every FP multiplication rounds, so each operation keeps its order of
// products and sums exactly ((a·b)·c, sums left to right).

#include "battle/fixmath/FP.h"

namespace BattleCore {

struct TSVector {
    FP x, y, z;

    constexpr TSVector() = default;
    constexpr TSVector(FP x_, FP y_, FP z_) : x(x_), y(y_), z(z_) {}
    // Whole units, so constants can be written as {0, 1, 0}. All three arguments convert through
    // FP.
    constexpr TSVector(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}

    static const TSVector zero, one, left, right, up, down, back, forward;
    static const TSVector MinValue, MaxValue, Arbitrary, InternalZero;
    static const FP ZeroEpsilonSq;

    static TSVector FromFloat(float x, float y, float z) {
        return {FP::FromFloat(x), FP::FromFloat(y), FP::FromFloat(z)};
    }
    constexpr void Set(FP x_, FP y_, FP z_) {
        x = x_;
        y = y_;
        z = z_;
    }

    // Exact comparison by component with no tolerance, so two results that differ by one rounding
    // step are unequal.
    friend constexpr bool operator==(const TSVector& a, const TSVector& b) = default;

    friend constexpr TSVector operator+(const TSVector& a, const TSVector& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr TSVector operator-(const TSVector& a, const TSVector& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr TSVector operator*(const TSVector& v, FP s) { return {v.x * s, v.y * s, v.z * s}; }
    // Multiplies in the same operand order as the form above, so s * v and v * s give identical
    // results.
    friend constexpr TSVector operator*(FP s, const TSVector& v) { return {v.x * s, v.y * s, v.z * s}; }
    // Divides each component separately. Multiplying by a shared reciprocal would round twice and
    // could change the last digits.
    friend constexpr TSVector operator/(const TSVector& v, FP s) { return {v.x / s, v.y / s, v.z / s}; }

    static constexpr FP Dot(const TSVector& a, const TSVector& b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }
    // The order of arguments sets the sign: Cross(up, forward) is right, and Cross(forward, up) is
    // left. Parallel inputs give zero.
    static constexpr TSVector Cross(const TSVector& a, const TSVector& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    constexpr FP sqrMagnitude() const { return (x * x + y * y) + z * z; }
    constexpr FP magnitude() const { return FP::Sqrt(sqrMagnitude()); }

    // Skips the root, so range checks can compare it with a squared radius.
    static constexpr FP DistanceSquare(const TSVector& a, const TSVector& b) {
        const FP dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        return (dx * dx + dy * dy) + dz * dz;
    }
    static constexpr FP Distance(const TSVector& a, const TSVector& b) { return FP::Sqrt(DistanceSquare(a, b)); }

    // Vectors with a squared length below 4 raw steps stay as they are.
    constexpr void Normalize() {
        const FP s = sqrMagnitude();
        // Keeps a zero vector away from the division below. Callers cannot assume a unit result: a
        // vector this short comes back unchanged.
        if (s < FP::EN9) return;
        // One reciprocal serves all three components. Dividing each by the root instead would
        // round differently and give other results.
        const FP k = FP::One / FP::Sqrt(s);
        x = x * k;
        y = y * k;
        z = z * k;
    }
    // Works on a copy, so the original keeps its length.
    constexpr TSVector normalized() const {
        TSVector v = *this;
        v.Normalize();
        return v;
    }
    constexpr void Negate() {
        x = -x;
        y = -y;
        z = -z;
    }

    // t is not clamped.
    static constexpr TSVector Lerp(const TSVector& from, const TSVector& to, FP t) { return from + (to - from) * t; }
    static constexpr TSVector Reflect(const TSVector& inDirection, const TSVector& inNormal) {
        // inNormal must have unit length. For direction (1, -1, 0) and normal (0, 1, 0) the dot
        // product is -1, f is 2 and the result is (1, 1, 0).
        const FP f = FP(-2) * Dot(inNormal, inDirection);
        return f * inNormal + inDirection;
    }
    // A unit direction turned from current toward target by at most
    // maxDegreesDelta degrees; the input lengths are not kept.
    static TSVector RotateTowards(const TSVector& current, const TSVector& target, FP maxDegreesDelta);
};

// These definitions are inline so that every source file including the header shares one object
// for each constant.
inline constexpr TSVector TSVector::zero{0, 0, 0};
inline constexpr TSVector TSVector::one{1, 1, 1};
inline constexpr TSVector TSVector::left{-1, 0, 0};
inline constexpr TSVector TSVector::right{1, 0, 0};
inline constexpr TSVector TSVector::up{0, 1, 0};
inline constexpr TSVector TSVector::down{0, -1, 0};
inline constexpr TSVector TSVector::back{0, 0, -1};
inline constexpr TSVector TSVector::forward{0, 0, 1};
inline constexpr TSVector TSVector::MinValue{FP::MinValue, FP::MinValue, FP::MinValue};
inline constexpr TSVector TSVector::MaxValue{FP::MaxValue, FP::MaxValue, FP::MaxValue};
inline constexpr TSVector TSVector::Arbitrary{1, 1, 1};
// Has to stay below zero, whose value it copies at compile time.
inline constexpr TSVector TSVector::InternalZero = TSVector::zero;
inline constexpr FP TSVector::ZeroEpsilonSq = FP::Epsilon;

// The planar counterpart of TSVector. Its Normalize exists both as a static function returning a
// new value and as a member that changes the vector, and its guard differs at the exact threshold.
struct TSVector2 {
    FP x, y;

    constexpr TSVector2() = default;
    constexpr TSVector2(FP x_, FP y_) : x(x_), y(y_) {}

    static const TSVector2 zeroVector, oneVector, rightVector, leftVector, upVector, downVector;

    constexpr void Set(FP x_, FP y_) {
        x = x_;
        y = y_;
    }

    friend constexpr bool operator==(const TSVector2& a, const TSVector2& b) = default;

    friend constexpr TSVector2 operator+(const TSVector2& a, const TSVector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TSVector2 operator-(const TSVector2& a, const TSVector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr TSVector2 operator*(const TSVector2& v, FP s) { return {v.x * s, v.y * s}; }
    friend constexpr TSVector2 operator*(FP s, const TSVector2& v) { return {v.x * s, v.y * s}; }

    // Zero for perpendicular vectors and negative when they point apart by more than 90 degrees.
    static constexpr FP Dot(const TSVector2& a, const TSVector2& b) { return a.x * b.x + a.y * b.y; }
    // The squared length, whatever the name says.
    constexpr FP sqrtMagnitude() const { return x * x + y * y; }
    constexpr FP LengthSquared() const { return x * x + y * y; }
    // Also serves Normalize, which measures a vector's squared length as its distance from
    // zeroVector.
    static constexpr FP DistanceSquared(const TSVector2& a, const TSVector2& b) {
        const FP dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    }
    static constexpr FP Distance(const TSVector2& a, const TSVector2& b) { return FP::Sqrt(DistanceSquared(a, b)); }

    // Unlike the 3-vector, a squared length of exactly 4 raw steps is kept too.
    static constexpr TSVector2 Normalize(const TSVector2& v) {
        const FP s = DistanceSquared(v, zeroVector);
        if (s <= FP::EN9) return v;
        // Not reached for a zero vector, because the guard above has already returned it.
        const FP k = FP::One / FP::Sqrt(s);
        return {v.x * k, v.y * k};
    }
    // The argument selects the static overload; its result is complete before it overwrites this
    // vector.
    constexpr void Normalize() { *this = Normalize(*this); }
    constexpr TSVector2 normalized() const { return Normalize(*this); }
};

// Normalize reads this constant, so a compile-time call to it must come after this definition.
inline constexpr TSVector2 TSVector2::zeroVector{FP(0), FP(0)};
inline constexpr TSVector2 TSVector2::oneVector{FP(1), FP(1)};
inline constexpr TSVector2 TSVector2::rightVector{FP(1), FP(0)};
inline constexpr TSVector2 TSVector2::leftVector{FP(-1), FP(0)};
inline constexpr TSVector2 TSVector2::upVector{FP(0), FP(1)};
inline constexpr TSVector2 TSVector2::downVector{FP(0), FP(-1)};

}  // namespace BattleCore
