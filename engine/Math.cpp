/*
 * Implements the vector, quaternion, color, bounds and matrix arithmetic of the engine. Angles
 * enter and leave in degrees and are turned to radians inside. Matrices are indexed row first and
 * multiply column vectors, so in a product the right-hand factor acts first; quaternion products
 * follow the same order. Degenerate input mostly gets a fixed answer, such as a default vector,
 * the identity or an all-zero inverse, and other functions here build on those answers.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Engine {

// Lengths up to 1e-5 give the default vector, because dividing by so small a length would mostly
// magnify rounding error.
Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector2();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector3();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Returns the target itself once it is within reach, so repeated calls land on it exactly. With
// maxDelta 3, x going from 0 to 10 moves to 3, and from 8 it goes straight to 10. The zero test
// matters for a negative maxDelta, where the first test fails and the division below would be by
// zero.
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

// Each axis is damped by itself, so maxSpeed limits each component and not the length of the
// movement. The caller keeps velocity between calls.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}

namespace Mathf {

// floor rounds down, so negative input wraps upward: Repeat(-1, 3) is -1 + 3 = 2. The clamp
// absorbs rounding error. A tiny negative t can round to length itself, so the upper end is not
// excluded.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// One step of a critically damped spring. velocity is both input and output and must be passed
// back unchanged on the next call for the motion to stay smooth.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps the division for omega away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    // With no time passed, the position and velocity stay as they are; this also protects the
    // division by deltaTime further down.
    if (deltaTime <= 0) return current;
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Saved because target is moved below, while the overshoot test needs the real one.
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by limiting the distance the spring sees. From 0 to 100 with maxSpeed 10 and
    // smoothTime 1, change goes from -100 to -10, and the working target becomes 10.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((original - current > 0.0f) == (output > original)) {
        // Reached when moving up and past the target, or when not moving up and at or below it.
        output = original;
        // output now equals original, so this is zero and the next step starts at rest.
        velocity = (output - original) / deltaTime;
    }
    return output;
}

}  // namespace Mathf

// Turns about z first, then x, then y, as the product is read from right to left. eulerAngles
// undoes this same order, so the two must change together.
Quaternion Quaternion::Euler(float x, float y, float z) {
    float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

// The axis may have any length above the normalizing threshold. 90 degrees about y gives (0,
// 0.707, 0, 0.707), because a quaternion holds half the angle.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Too short to carry a direction, the quaternion becomes the identity, so the division is never by
// zero.
Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = q v q^-1, expanded.
    Vector3 u(x, y, z);
    // Needs a unit quaternion, since nothing is normalized here. For 90 degrees about y and v =
    // (0, 0, 1), t is (1.414, 0, 0); t * w adds (1, 0, 0) and the last cross product (0, 0, -1),
    // giving (1, 0, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
    // pushing acos out of its domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The cutoff makes angles under about 0.16 degrees count as zero.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

namespace {

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which this turns into 0 to keep the
    // result below 360.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

// Takes a rotation matrix by rows. Each branch computes s as four times one component and divides
// by it, and the branches choose a component well away from zero. A half turn about y has the
// diagonal -1, 1, -1 and trace -1, so the third branch runs with s = 4 and gives (0, 1, 0, 0).
Quaternion FromMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                      float m22) {
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // The matrix entries below are right only for unit length.
    Quaternion q = normalized();
    // Rotation matrix entries needed for the z-x-y decomposition.
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    // Rounding can carry the sine just past 1, where asin would give NaN.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and only their
        // combination is known. All of it goes to y: Euler(90, 30, 10) reads back as about (90,
        // 20, 0), which is the same rotation.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    // Negative angles come back wrapped: Euler(-30, 0, 0) reads as about 330 for x.
    return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // Relies on normalized() giving a zero vector for input too short to have a direction.
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // Forward parallel to up: any perpendicular axis will do.
    if (r.sqrMagnitude() == 0) r = Vector3::Cross(Vector3::forward(), f).normalized();
    // Still zero when forward lies along the z axis and up gave no usable direction either.
    if (r.sqrMagnitude() == 0) r = Vector3::right();
    // f and r are perpendicular unit vectors, so u has unit length already. It replaces the up
    // passed in, which need not be at right angles to forward.
    Vector3 u = Vector3::Cross(f, r);
    // The arguments go row by row, so r, u and f become the columns: the images of the x, y and z
    // axes.
    return FromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32::Color32(Color c) {
    // Clamping first keeps the cast within a byte, so 2.0 gives 255. Rounding is to the nearest
    // value: 0.5 is 127.5 and becomes 128.
    auto conv = [](float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    r = conv(c.r);
    g = conv(c.g);
    b = conv(c.b);
    a = conv(c.a);
}

// Accepts # with 3, 4, 6 or 8 hex digits, or a listed name in any letter case. Spaces are not
// trimmed, so a padded name gives nothing.
std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '#') {
        std::string_view hex = text.substr(1);
        // Checked before any conversion because the digit helper takes whatever is not 0-9 to be a
        // letter from a to f.
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        auto digit = [](char c) -> int { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10); };
        // Alpha starts at 1, so the forms without an alpha digit are opaque.
        float ch[4] = {0, 0, 0, 1};
        if (hex.size() == 3 || hex.size() == 4) {
            // Times 17 repeats the hex digit: 8 becomes 136, which is 0x88, so #f80 equals
            // #ff8800.
            for (size_t i = 0; i < hex.size(); ++i) ch[i] = digit(hex[i]) * 17 / 255.0f;
        } else if (hex.size() == 6 || hex.size() == 8) {
            for (size_t i = 0; i < hex.size() / 2; ++i) ch[i] = (digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1])) / 255.0f;
        } else {
            return std::nullopt;
        }
        return Color(ch[0], ch[1], ch[2], ch[3]);
    }
    struct Named { const char* name; uint32_t rgba; };
    static const Named names[] = {
        {"red", 0xff0000ff},     {"cyan", 0x00ffffff},    {"blue", 0x0000ffff},      {"darkblue", 0x0000a0ff},
        {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff}, {"yellow", 0xffff00ff},   {"lime", 0x00ff00ff},
        {"fuchsia", 0xff00ffff}, {"white", 0xffffffff},   {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
        {"gray", 0x808080ff},    {"black", 0x000000ff},   {"orange", 0xffa500ff},    {"brown", 0xa52a2aff},
        {"maroon", 0x800000ff},  {"green", 0x008000ff},   {"olive", 0x808000ff},     {"navy", 0x000080ff},
        {"teal", 0x008080ff},    {"aqua", 0x00ffffff},    {"magenta", 0xff00ffff},
    };
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& n : names) {
        if (lower == n.name)
            return Color(((n.rgba >> 24) & 255) / 255.0f, ((n.rgba >> 16) & 255) / 255.0f,
                         ((n.rgba >> 8) & 255) / 255.0f, (n.rgba & 255) / 255.0f);
    }
    return std::nullopt;
}

// Points on the faces count as inside.
bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Works on the corners and then rebuilds the center. For x from -1 to 1, adding x = 3 gives
// corners -1 and 3, so center 1 and extent 2. A point already inside leaves the box as it was,
// apart from rounding.
void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

// Scales first, then rotates, then moves, which is why each column of the rotation is multiplied
// by one scale component. The bottom row is not written and keeps what a default matrix holds.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Quaternion q = r.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    m.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    m.m[0][1] = 2 * (xy - wz) * s.y;
    m.m[0][2] = 2 * (xz + wy) * s.z;
    m.m[1][0] = 2 * (xy + wz) * s.x;
    m.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    m.m[1][2] = 2 * (yz - wx) * s.z;
    m.m[2][0] = 2 * (xz - wy) * s.x;
    m.m[2][1] = 2 * (yz + wx) * s.y;
    m.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    m.m[0][3] = t.x;
    m.m[1][3] = t.y;
    m.m[2][3] = t.z;
    return m;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Summed into a separate matrix, so the operands may be the same object.
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

// Leaves out the bottom row, which is enough for matrices made by TRS; MultiplyPoint handles the
// projective case.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 r = MultiplyPoint3x4(p);
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // A w of 0 has no finite point, so the undivided result is returned.
    return w != 0 && w != 1 ? r / w : r;
}

// Leaves out the translation column: directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan with partial pivoting; a singular matrix gives all zeros.
    double a[4][8];
    // Sets the matrix beside an identity; the row steps that turn the left half into the identity
    // turn the right half into the inverse.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1 : 0;
        }
    for (int c = 0; c < 4; ++c) {
        int p = c;
        // Picks the largest entry in the column as pivot, which avoids dividing by a small one
        // when a better row exists.
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        // The limit is absolute, so a matrix with extremely small scales is also treated as
        // singular.
        if (std::fabs(a[p][c]) < 1e-12) {
            Matrix4x4 z;
            for (auto& row : z.m)
                for (float& v : row) v = 0;
            return z;
        }
        if (p != c)
            for (int j = 0; j < 8; ++j) std::swap(a[p][j], a[c][j]);
        // Copied out because the loop overwrites a[c][c]; f below is copied for the same reason.
        double d = a[c][c];
        for (int j = 0; j < 8; ++j) a[c][j] /= d;
        // Clears the column above the pivot as well as below, so no back substitution is needed
        // afterwards.
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            double f = a[r][c];
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
        }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
    return r;
}

}  // namespace Engine
