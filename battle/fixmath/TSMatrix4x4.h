/*
 * Provides the algebra of 4×4 FP matrices: products, sums, determinant and inverse, and the
 * matrices that move, scale and turn. Results are returned as new values and the operands stay
 * unchanged, so calls can be chained freely. TRS joins the three basic builders into one
 * transform, and Inverse relies on the determinant to tell whether there is anything to divide by.
 * Each FP product may round, so the order of operations is part of the result.
 */
#pragma once

// 4×4 matrix, row by row, multiplying column vectors: translations sit in the
// fourth column. Some constructors put their translation in the fourth row
// (the scale and rotation about a centre); they are kept as the library has them.

#include <string>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSQuaternion.h"
#include "battle/fixmath/TSVector.h"

namespace BattleCore {

// The first digit is the row and the second the column. The functions below fill the matrix from
// brace lists in this order, so the fields must not be rearranged.
struct TSMatrix4x4 {
    FP M11, M12, M13, M14;
    FP M21, M22, M23, M24;
    FP M31, M32, M33, M34;
    FP M41, M42, M43, M44;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const TSMatrix4x4 Identity, InternalIdentity, Zero;

    // Compares all sixteen elements without tolerance, so two ways of computing the same transform
    // can differ by a rounding step.
    friend constexpr bool operator==(const TSMatrix4x4& a, const TSMatrix4x4& b) = default;
    bool Equals(const TSMatrix4x4& other) const { return *this == other; }

    static constexpr TSMatrix4x4 Multiply(const TSMatrix4x4& a, const TSMatrix4x4& b);
    friend constexpr TSMatrix4x4 operator*(const TSMatrix4x4& a, const TSMatrix4x4& b) { return Multiply(a, b); }
    static constexpr TSMatrix4x4 Multiply(const TSMatrix4x4& m, FP s);
    static constexpr TSMatrix4x4 Add(const TSMatrix4x4& a, const TSMatrix4x4& b);
    friend constexpr TSMatrix4x4 operator+(const TSMatrix4x4& a, const TSMatrix4x4& b) { return Add(a, b); }
    // a + b·(-1), element by element.
    friend constexpr TSMatrix4x4 operator-(const TSMatrix4x4& a, const TSMatrix4x4& b) {
        return Add(a, Multiply(b, -FP::One));
    }
    friend constexpr TSMatrix4x4 operator-(const TSMatrix4x4& m);

    static constexpr TSMatrix4x4 Transpose(const TSMatrix4x4& m);
    // M44 counts too, so the trace of Identity is 4.
    constexpr FP Trace() const { return M11 + M22 + M33 + M44; }
    constexpr FP determinant() const;
    // Every element is PositiveInfinity for a singular matrix.
    static constexpr TSMatrix4x4 Inverse(const TSMatrix4x4& m);

    static constexpr TSMatrix4x4 Translate(FP x, FP y, FP z);
    static constexpr TSMatrix4x4 Translate(const TSVector& t) { return Translate(t.x, t.y, t.z); }
    static constexpr TSMatrix4x4 Scale(FP x, FP y, FP z);
    static constexpr TSMatrix4x4 Scale(const TSVector& v) { return Scale(v.x, v.y, v.z); }
    static constexpr TSMatrix4x4 Scale(FP s) { return Scale(s, s, s); }
    static constexpr TSMatrix4x4 Scale(FP x, FP y, FP z, const TSVector& center);
    static constexpr TSMatrix4x4 Scale(const TSVector& v, const TSVector& center) {
        return Scale(v.x, v.y, v.z, center);
    }
    static constexpr TSMatrix4x4 Scale(FP s, const TSVector& center) { return Scale(s, s, s, center); }

    // Radians.
    static TSMatrix4x4 RotateX(FP a);
    static TSMatrix4x4 RotateY(FP a);
    static TSMatrix4x4 RotateZ(FP a);
    static TSMatrix4x4 RotateX(FP a, const TSVector& center);
    static TSMatrix4x4 RotateY(FP a, const TSVector& center);
    static TSMatrix4x4 RotateZ(FP a, const TSVector& center);
    static constexpr TSMatrix4x4 Rotate(const TSQuaternion& q);
    // The axis is used as given (not normalised).
    static void AxisAngle(const TSVector& axis, FP angle, TSMatrix4x4& result);
    // Takes the angle first, the reverse of AxisAngle.
    static TSMatrix4x4 AngleAxis(FP angle, const TSVector& axis) {
        TSMatrix4x4 m;
        AxisAngle(axis, angle, m);
        return m;
    }
    // Read from right to left for a column vector: scale, then rotate, then translate. With t =
    // (5, 0, 0), no rotation and a scale of 2, the point (1, 0, 0) goes to 2 + 5 = 7; the
    // translation itself is not scaled.
    static constexpr TSMatrix4x4 TRS(const TSVector& t, const TSQuaternion& q, const TSVector& s) {
        return (Translate(t) * Rotate(q)) * Scale(s);
    }

    constexpr int32_t GetHashCode() const;
    // The sixteen raw values joined by '|', in row order.
    std::string ToString() const;
};

inline constexpr TSMatrix4x4 TSMatrix4x4::Identity{FP(1), FP(0), FP(0), FP(0), FP(0), FP(1), FP(0), FP(0),
                                                   FP(0), FP(0), FP(1), FP(0), FP(0), FP(0), FP(0), FP(1)};
// Must come after Identity, whose value it copies.
inline constexpr TSMatrix4x4 TSMatrix4x4::InternalIdentity = TSMatrix4x4::Identity;
inline constexpr TSMatrix4x4 TSMatrix4x4::Zero{};

// For column vectors the product applies b first and then a. The sums are collected in R, apart
// from both operands, so assigning the result to one of them, as in m = m * n, works.
constexpr TSMatrix4x4 TSMatrix4x4::Multiply(const TSMatrix4x4& a, const TSMatrix4x4& b) {
    const FP A[4][4] = {{a.M11, a.M12, a.M13, a.M14}, {a.M21, a.M22, a.M23, a.M24},
                        {a.M31, a.M32, a.M33, a.M34}, {a.M41, a.M42, a.M43, a.M44}};
    const FP B[4][4] = {{b.M11, b.M12, b.M13, b.M14}, {b.M21, b.M22, b.M23, b.M24},
                        {b.M31, b.M32, b.M33, b.M34}, {b.M41, b.M42, b.M43, b.M44}};
    FP R[4][4] = {};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            R[i][j] = A[i][0] * B[0][j] + A[i][1] * B[1][j] + A[i][2] * B[2][j] + A[i][3] * B[3][j];
        }
    }
    return {R[0][0], R[0][1], R[0][2], R[0][3], R[1][0], R[1][1], R[1][2], R[1][3],
            R[2][0], R[2][1], R[2][2], R[2][3], R[3][0], R[3][1], R[3][2], R[3][3]};
}

// Scales all sixteen elements, M44 included, unlike Scale(s), which leaves the last one at 1.
constexpr TSMatrix4x4 TSMatrix4x4::Multiply(const TSMatrix4x4& m, FP s) {
    return {m.M11 * s, m.M12 * s, m.M13 * s, m.M14 * s, m.M21 * s, m.M22 * s, m.M23 * s, m.M24 * s,
            m.M31 * s, m.M32 * s, m.M33 * s, m.M34 * s, m.M41 * s, m.M42 * s, m.M43 * s, m.M44 * s};
}

constexpr TSMatrix4x4 TSMatrix4x4::Add(const TSMatrix4x4& a, const TSMatrix4x4& b) {
    return {a.M11 + b.M11, a.M12 + b.M12, a.M13 + b.M13, a.M14 + b.M14, a.M21 + b.M21, a.M22 + b.M22,
            a.M23 + b.M23, a.M24 + b.M24, a.M31 + b.M31, a.M32 + b.M32, a.M33 + b.M33, a.M34 + b.M34,
            a.M41 + b.M41, a.M42 + b.M42, a.M43 + b.M43, a.M44 + b.M44};
}

constexpr TSMatrix4x4 operator-(const TSMatrix4x4& m) {
    return {-m.M11, -m.M12, -m.M13, -m.M14, -m.M21, -m.M22, -m.M23, -m.M24,
            -m.M31, -m.M32, -m.M33, -m.M34, -m.M41, -m.M42, -m.M43, -m.M44};
}

constexpr TSMatrix4x4 TSMatrix4x4::Transpose(const TSMatrix4x4& m) {
    return {m.M11, m.M21, m.M31, m.M41, m.M12, m.M22, m.M32, m.M42,
            m.M13, m.M23, m.M33, m.M43, m.M14, m.M24, m.M34, m.M44};
}

// Expansion along the first row; the 3×3 minors are expanded along their first
// row too, over the 2×2 minors of the last two rows.
constexpr FP TSMatrix4x4::determinant() const {
    // The digits name the two elements of the first product, here M33·M44; the second product
    // crosses the same rows and columns. For Scale(2, 3, 4) this minor is 4, the 3×3 minor 3·4 =
    // 12 and the determinant 2·12 = 24.
    const FP d3344 = M33 * M44 - M34 * M43;
    const FP d3244 = M32 * M44 - M34 * M42;
    const FP d3243 = M32 * M43 - M33 * M42;
    const FP d3144 = M31 * M44 - M34 * M41;
    const FP d3143 = M31 * M43 - M33 * M41;
    const FP d3142 = M31 * M42 - M32 * M41;
    return M11 * ((M22 * d3344 - M23 * d3244) + M24 * d3243) - M12 * ((M21 * d3344 - M23 * d3144) + M24 * d3143) +
           M13 * ((M21 * d3244 - M22 * d3144) + M24 * d3142) - M14 * ((M21 * d3243 - M22 * d3143) + M23 * d3142);
}

// The transposed cofactors divided by the determinant. For Scale(2) the determinant is 8 and c11
// is 4, which gives M11 = 4/8 = 0.5.
constexpr TSMatrix4x4 TSMatrix4x4::Inverse(const TSMatrix4x4& m) {
    const FP det = m.determinant();
    // Compared with exactly 0 after rounding. Scale(2^-12) has the determinant 2^-36, less than
    // the smallest FP step of 2^-32, so it counts as singular although none of its diagonal
    // elements is 0.
    if (det == FP::Zero) {
        const FP inf = FP::PositiveInfinity;
        return {inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf, inf};
    }
    // 2×2 minors of the last two rows and of the first two rows.
    const FP d3344 = m.M33 * m.M44 - m.M34 * m.M43;
    const FP d3244 = m.M32 * m.M44 - m.M34 * m.M42;
    const FP d3243 = m.M32 * m.M43 - m.M33 * m.M42;
    const FP d3144 = m.M31 * m.M44 - m.M34 * m.M41;
    const FP d3143 = m.M31 * m.M43 - m.M33 * m.M41;
    const FP d3142 = m.M31 * m.M42 - m.M32 * m.M41;
    const FP d1324 = m.M13 * m.M24 - m.M14 * m.M23;
    const FP d1224 = m.M12 * m.M24 - m.M14 * m.M22;
    const FP d1223 = m.M12 * m.M23 - m.M13 * m.M22;
    const FP d1124 = m.M11 * m.M24 - m.M14 * m.M21;
    const FP d1123 = m.M11 * m.M23 - m.M13 * m.M21;
    const FP d1122 = m.M11 * m.M22 - m.M12 * m.M21;

    // Cofactors Cij (with the checkerboard sign), placed transposed.
    const FP c11 = (m.M22 * d3344 - m.M23 * d3244) + m.M24 * d3243;
    const FP c12 = -((m.M21 * d3344 - m.M23 * d3144) + m.M24 * d3143);
    const FP c13 = (m.M21 * d3244 - m.M22 * d3144) + m.M24 * d3142;
    const FP c14 = -((m.M21 * d3243 - m.M22 * d3143) + m.M23 * d3142);
    const FP c21 = -((m.M12 * d3344 - m.M13 * d3244) + m.M14 * d3243);
    const FP c22 = (m.M11 * d3344 - m.M13 * d3144) + m.M14 * d3143;
    const FP c23 = -((m.M11 * d3244 - m.M12 * d3144) + m.M14 * d3142);
    const FP c24 = (m.M11 * d3243 - m.M12 * d3143) + m.M13 * d3142;
    // Leaving out row 3 or 4 keeps rows 1 and 2 together, so from here on the minors of the first
    // two rows are used, expanded along the row that remains.
    const FP c31 = (m.M42 * d1324 - m.M43 * d1224) + m.M44 * d1223;
    const FP c32 = -((m.M41 * d1324 - m.M43 * d1124) + m.M44 * d1123);
    const FP c33 = (m.M41 * d1224 - m.M42 * d1124) + m.M44 * d1122;
    const FP c34 = -((m.M41 * d1223 - m.M42 * d1123) + m.M43 * d1122);
    const FP c41 = -((m.M32 * d1324 - m.M33 * d1224) + m.M34 * d1223);
    const FP c42 = (m.M31 * d1324 - m.M33 * d1124) + m.M34 * d1123;
    const FP c43 = -((m.M31 * d1224 - m.M32 * d1124) + m.M34 * d1122);
    const FP c44 = (m.M31 * d1223 - m.M32 * d1123) + m.M33 * d1122;

    // Divided once and then multiplied sixteen times, so the rounding of k enters every element.
    const FP k = FP::One / det;
    // The second index of the cofactors runs down the rows, which is the transposition: c21 lands
    // in M12.
    return {c11 * k, c21 * k, c31 * k, c41 * k, c12 * k, c22 * k, c32 * k, c42 * k,
            c13 * k, c23 * k, c33 * k, c43 * k, c14 * k, c24 * k, c34 * k, c44 * k};
}

constexpr TSMatrix4x4 TSMatrix4x4::Translate(FP x, FP y, FP z) {
    TSMatrix4x4 m = Identity;
    m.M14 = x;
    m.M24 = y;
    m.M34 = z;
    return m;
}

constexpr TSMatrix4x4 TSMatrix4x4::Scale(FP x, FP y, FP z) {
    TSMatrix4x4 m = Identity;
    m.M11 = x;
    m.M22 = y;
    m.M33 = z;
    return m;
}

constexpr TSMatrix4x4 TSMatrix4x4::Scale(FP x, FP y, FP z, const TSVector& c) {
    TSMatrix4x4 m = Scale(x, y, z);
    // Keeps the centre in place for a row vector: with c.x = 10 and x = 3 the offset is 10·(1 - 3)
    // = -20, and 10·3 - 20 is 10 again.
    m.M41 = c.x * (FP::One - x);
    m.M42 = c.y * (FP::One - y);
    m.M43 = c.z * (FP::One - z);
    return m;
}

// Expects a quaternion of length 1; another length distorts the matrix. q and -q give the same
// rotation, since each term is a product of two components. A quarter turn about z has z = w = √½,
// so zz = wz = 1, M12 = -1 and M21 = 1, which takes the x axis to the y axis.
constexpr TSMatrix4x4 TSMatrix4x4::Rotate(const TSQuaternion& q) {
    const FP x2 = q.x * FP(2), y2 = q.y * FP(2), z2 = q.z * FP(2);
    const FP xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const FP xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const FP wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    TSMatrix4x4 m{};
    m.M11 = FP::One - yy - zz;
    m.M12 = xy - wz;
    m.M13 = xz + wy;
    m.M21 = xy + wz;
    m.M22 = FP::One - xx - zz;
    m.M23 = yz - wx;
    m.M31 = xz - wy;
    m.M32 = yz + wx;
    m.M33 = FP::One - xx - yy;
    m.M44 = FP::One;
    return m;
}

// Equal matrices have equal hashes, but not the other way round. XOR ignores position, so a matrix
// and its transpose agree, and equal elements cancel in pairs: Identity, with four ones and twelve
// zeros, gives 0, just as Zero does.
constexpr int32_t TSMatrix4x4::GetHashCode() const {
    return M11.GetHashCode() ^ M12.GetHashCode() ^ M13.GetHashCode() ^ M14.GetHashCode() ^ M21.GetHashCode() ^
           M22.GetHashCode() ^ M23.GetHashCode() ^ M24.GetHashCode() ^ M31.GetHashCode() ^ M32.GetHashCode() ^
           M33.GetHashCode() ^ M34.GetHashCode() ^ M41.GetHashCode() ^ M42.GetHashCode() ^ M43.GetHashCode() ^
           M44.GetHashCode();
}

}  // namespace BattleCore
