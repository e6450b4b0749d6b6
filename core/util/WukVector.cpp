/*
 * Implements the in-place arithmetic, lengths, distances and printing of the two vector types. The
 * arithmetic methods change the vector they are called on and return nothing, so a caller that
 * still needs the old value takes a Clone() first. Normalize builds on magnitude and Div.
 */
#include "core/util/WukVector.h"

#include <cmath>

#include "core/util/StringFormat.h"

namespace KyvGame {

namespace {

// Widens before multiplying, because the square of a large float may not fit a float: 1e20f
// squared is about 1e40, past the float limit of about 3.4e38, yet its root fits again.
double Sq(float v) { return static_cast<double>(v) * static_cast<double>(v); }

}  // namespace

// The limit applies to the squared length, so it matches a length of about 0.000316: (0.0003, 0)
// gives 9e-8 and counts as zero, (0.0004, 0) gives 1.6e-7 and does not.
bool WukVector2::IsZero() const { return static_cast<float>(Sq(x) + Sq(y)) <= 1e-7f; }

std::string WukVector2::ToString() const { return StringFormat::Format("({0}, {1})", x, y); }

void WukVector2::Mut(float val) {
    x *= val;
    y *= val;
}
void WukVector2::Mut(Engine::Vector2 val) {
    x *= val.x;
    y *= val.y;
}
void WukVector2::Mut(float _x, float _y) {
    x *= _x;
    y *= _y;
}
void WukVector2::Div(float val) {
    x /= val;
    y /= val;
}
void WukVector2::Div(Engine::Vector2 val) {
    x /= val.x;
    y /= val.y;
}
void WukVector2::Div(float _x, float _y) {
    x /= _x;
    y /= _y;
}
void WukVector2::Add(Engine::Vector2 add) {
    x += add.x;
    y += add.y;
}
void WukVector2::Add(float _x, float _y) {
    x += _x;
    y += _y;
}

float WukVector2::magnitude() const { return static_cast<float>(std::sqrt(Sq(x) + Sq(y))); }

float WukVector2::sqrMagnitude() const { return static_cast<float>(Sq(x) + Sq(y)); }

void WukVector2::Normalize() {
    float mag = magnitude();
    // The test keeps a divisor at or near zero away from Div. (3, 4) has length 5 and becomes
    // (0.6, 0.8).
    if (mag >= 1e-6f) Div(mag);
}

float WukVector2::Dot(const WukVector2& v1, const WukVector2& v2) { return v1.x * v2.x + v1.y * v2.y; }

float WukVector2::Distance(const WukVector2& v1, const WukVector2& v2) {
    return static_cast<float>(std::sqrt(Sq(v1.x - v2.x) + Sq(v1.y - v2.y)));
}

std::string WukVector3::ToString() const { return StringFormat::Format("({0}, {1}, {2})", x, y, z); }

void WukVector3::Mut(float val) {
    x *= val;
    y *= val;
    z *= val;
}
void WukVector3::Mut(const WukVector3& val) {
    x *= val.x;
    y *= val.y;
    z *= val.z;
}
void WukVector3::Mut(float _x, float _y, float _z) {
    x *= _x;
    y *= _y;
    z *= _z;
}
void WukVector3::Div(float val) {
    x /= val;
    y /= val;
    z /= val;
}
void WukVector3::Div(const WukVector3& val) {
    x /= val.x;
    y /= val.y;
    z /= val.z;
}
void WukVector3::Div(float _x, float _y, float _z) {
    x /= _x;
    y /= _y;
    z /= _z;
}
void WukVector3::Add(const WukVector3& add) {
    x += add.x;
    y += add.y;
    z += add.z;
}
void WukVector3::Sub(const WukVector3& add) {
    x -= add.x;
    y -= add.y;
    z -= add.z;
}
void WukVector3::Add(float _x, float _y, float _z) {
    x += _x;
    y += _y;
    z += _z;
}
void WukVector3::Sub(float _x, float _y, float _z) {
    x -= _x;
    y -= _y;
    z -= _z;
}

float WukVector3::magnitude() const { return static_cast<float>(std::sqrt(Sq(x) + Sq(y) + Sq(z))); }

float WukVector3::sqrMagnitude() const { return x * x + y * y + z * z; }

void WukVector3::Normalize() {
    float mag = magnitude();
    if (mag >= 1e-6f) Div(mag);
}

float WukVector3::Dot(const WukVector3& v1, const WukVector3& v2) {
    return v1.x * v2.x + v1.y * v2.y + v1.z * v2.z;
}

// Operand order sets the sign: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), swapped it gives (0, 0,
// -1).
WukVector3 WukVector3::Cross(const WukVector3& lhs, const WukVector3& rhs) {
    return {lhs.y * rhs.z - lhs.z * rhs.y, lhs.z * rhs.x - lhs.x * rhs.z, lhs.x * rhs.y - lhs.y * rhs.x};
}

// No root is taken, so compare the result with a squared range: (1, 2, 3) and (1, 5, 7) give 0 + 9
// + 16 = 25.
float WukVector3::DistanceSquare(const WukVector3& v1, const WukVector3& v2) {
    return static_cast<float>(Sq(v1.x - v2.x) + Sq(v1.y - v2.y) + Sq(v1.z - v2.z));
}

}  // namespace KyvGame
