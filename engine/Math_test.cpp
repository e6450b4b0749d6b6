/*
 * Checks the maths types through their public functions, each test with its own data. EXPECT_EQ
 * uses the types' own operator==, so vectors and colours match within the engine tolerance; angles
 * and the damped value use EXPECT_NEAR with a wider one.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Each input is turned into a quaternion and back, so angles return wrapped: -90 as 270, 400 as
// 400 - 360 = 40, and -45 as 315.
TEST(MathTest, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {{{0, 0, 0}, {0, 0, 0}},     {{30, 0, 0}, {30, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
                 {{10, 20, 30}, {10, 20, 30}}, {{-45, 400, 0}, {315, 40, 0}}, {{0, 0, 180}, {0, 0, 180}}};
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_NEAR(e.y, c.out.y, 1e-3);
        EXPECT_NEAR(e.z, c.out.z, 1e-3);
    }
    // z first, then x, then y: a yaw of 90 turns forward into right.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
}

TEST(MathTest, VectorsCompareWithinTheEngineTolerance) {
    // The first pair differs by about 1e-6, squared 1e-12 and under the 1e-10 limit; the second by
    // 1e-3, squared 1e-6 and over it.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    EXPECT_EQ(Color(1, 0, 0, 1), Color(1, 0, 0, 0.999999f));
}

TEST(MathTest, SmoothDampSettlesWithoutOvershoot) {
    float v = 0, x = 0;
    // 600 steps of 1/60 s make 10 seconds, over 33 times the smoothing time. v must live outside
    // the loop, and the assertion stops at the first step past the target.
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1e9f, 1.0f / 60);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3);
}

TEST(MathTest, ParseHtmlColor) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    } cases[] = {{"#FF0000", true, {1, 0, 0, 1}}, {"#00ff0080", true, {0, 1, 0, 128 / 255.0f}}, {"#fff", true, {1, 1, 1, 1}},
                 {"red", true, {1, 0, 0, 1}},     {"#12345", false, {}},                       {"#GG0000", false, {}},
                 {"", false, {}},                  {"nocolour", false, {}}};
    for (const Case& c : cases) {
        auto got = ParseHtmlColor(c.text);
        EXPECT_EQ(got.has_value(), c.ok) << c.text;
        // Both conditions are needed: *got is valid only with a value, and the colour in a failing
        // case is just a filler.
        if (got && c.ok) {
            EXPECT_EQ(*got, c.color) << c.text;
        }
    }
}

TEST(MathTest, MatrixInverseUndoesTrs) {
    // Unequal scales make the test stricter: a transpose would invert a pure rotation, but not
    // this matrix.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p(5, -6, 7);
    EXPECT_EQ(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
}

}  // namespace
}  // namespace Engine
