/*
 * Checks the string, regex, vector and scene-tree helpers against fixed expected results, edge
 * inputs included. The string, profiler and vector tests call static functions directly. The tree
 * tests run on a fixture derived from the engine's own, because they create scene objects. Random
 * helpers have no fixed answer, so they are checked by range and length over repeated draws.
 */
#include "core/services/DEngineUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "core/services/DStringUtil.h"
#include "core/services/DTransform.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

using namespace std::string_literals;

TEST(DEngineUtilTest, StringHashOverUtf16Units) {
    struct Case {
        // A std::string with the s suffix keeps the embedded NUL; a plain literal would already
        // end at "abc" and the last row would prove nothing.
        std::string text;
        int32_t hash;
    } cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"abc", 1099313834},
        {"\xC3\xA9", 372029253},           // one unit; its UTF-8 bytes would give 293709602
        {"\xF0\x9F\x98\x80", 1126268081},  // a surrogate pair
        {"abc\0def"s, 1099313834},         // stops at NUL
    };
    for (const Case& c : cases) EXPECT_EQ(DEngineUtil::GetHashCodeByString(c.text), c.hash) << c.text;
}

// The whole match comes first, then the capture groups. No match and a bad pattern both give one
// empty string, so element 0 exists in these cases too.
TEST(DEngineUtilTest, RegexGroupsOfTheFirstMatch) {
    EXPECT_EQ(DEngineUtil::GetRegexMatchGroups("b+", "abbbc"), (std::vector<std::string>{"bbb"}));
    EXPECT_EQ(DEngineUtil::GetRegexMatchGroups("(\\d+)-(\\d+)", "x 12-34 56-78"),
              (std::vector<std::string>{"12-34", "12", "34"}));
    EXPECT_EQ(DEngineUtil::GetRegexMatchGroups("z", "abc"), (std::vector<std::string>{""}));
    EXPECT_EQ(DEngineUtil::GetRegexMatchGroups("(", "abc"), (std::vector<std::string>{""})) << "a bad pattern";
}

TEST(DStringUtilTest, TextCleanUp) {
    EXPECT_EQ(DStringUtil::HideMidFourPhoneNum("13812345678"), "138****5678");
    EXPECT_EQ(DStringUtil::HideMidFourPhoneNum(""), "");

    // The literal is split because a hex escape takes every hex digit after it: \x80 followed
    // directly by b would read as \x80b.
    std::string emoji =
        "a\xF0\x9F\x98\x80"
        "b";
    EXPECT_TRUE(DStringUtil::RemoveSurrogate(emoji));
    EXPECT_EQ(emoji, "ab");
    // This character takes two UTF-8 bytes but a single UTF-16 unit, so it is no surrogate and the
    // text must come back unchanged.
    std::string plain = "plain \xC3\xA9";
    EXPECT_FALSE(DStringUtil::RemoveSurrogate(plain));
    EXPECT_EQ(plain, "plain \xC3\xA9");

    EXPECT_EQ(DStringUtil::GetStringSearchCount("a b  c", " "), 3);
    EXPECT_EQ(DStringUtil::GetStringSearchCount("\xE4\xB8\xAD\xE4\xB8\xAD", "\xE4\xB8\xAD"), 2) << "UTF-16 units";
    EXPECT_EQ(DStringUtil::RemoveBom("\xEF\xBB\xBF"
                                     "a\0b"s),
              "ab");
    EXPECT_EQ(DStringUtil::GetByteCount("\xC3\xA9"), 2);
}

TEST(DStringUtilTest, BitPatternsAndProfilerLevels) {
    // 1065353216 is 0x3F800000, the IEEE 754 single with sign 0, biased exponent 127 and fraction
    // 0, which is 1.0.
    EXPECT_EQ(DBitConverter::IntBitsToFloat(1065353216), 1.0f);
    EXPECT_EQ(DBitConverter::FloatToIntBits(1.0f), 1065353216);

    BProfiler::SetProfileLevel(1);
    BProfiler::BeginSample("outer");
    BProfiler::BeginSample("inner");
    EXPECT_EQ(BProfiler::m_sampleLevel, 1) << "only the first level is sampled";
    BProfiler::EndSample();
    BProfiler::EndSample();
    EXPECT_EQ(BProfiler::m_currLevel, 0);
    EXPECT_EQ(BProfiler::m_sampleLevel, 0);
    // The profiler's state is static and outlives the test, so level 1 is not left behind for
    // later ones.
    BProfiler::SetProfileLevel(-1);
}

TEST(DTransformTest, VectorHelpers) {
    // The cosine is taken of the degrees as radians: cos(90) is about -0.448.
    EXPECT_FALSE(DTransform::CompareVectorDegree({1, 0, 0}, {0, 1, 0}, 90));
    // The dot product is -1, below -0.448, so this passes where the 0 of the perpendicular pair
    // does not.
    EXPECT_TRUE(DTransform::CompareVectorDegree({1, 0, 0}, {-1, 0, 0}, 90));
    EXPECT_TRUE(DTransform::CompareVectorDegree({0, 0, 0}, {1, 0, 0}, 0)) << "a zero vector has dot 0 < cos 0";
    // First minus second with y dropped: 3 - 1 = 2 and 7 - 1 = 6.
    EXPECT_EQ(DTransform::GetXZForward({3, 5, 7}, {1, 1, 1}), Engine::Vector3(2, 0, 6));
    EXPECT_EQ(DTransform::SetXZ({1, 2, 3}, {4, 5, 6}), Engine::Vector3(4, 2, 6));
    // The factor is not clamped to 1: 0 + 2 * 1.5 = 3.
    EXPECT_EQ(DTransform::Lerp({0, 0, 0}, {2, 2, 2}, 1.5f), Engine::Vector3(3, 3, 3));
}

class DEngineUtilTreeTest : public Engine::Testing::EngineFixture {
protected:
    Engine::SceneObject* Child(Engine::SceneObject* parent, const char* name) {
        Engine::SceneObject* o = Engine::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
};

TEST_F(DEngineUtilTreeTest, ChildSearchesAndLayers) {
    Engine::SceneObject* root = Engine::SceneObject::Create("root");
    Engine::SceneObject* a = Child(root, "a");
    Engine::SceneObject* deep = Child(a, "x");
    Engine::SceneObject* b = Child(root, "x");
    // Two nodes are named "x"; a breadth-first search would answer b, the direct child.
    EXPECT_EQ(DEngineUtil::FindChildByName(root->transform(), "x"), deep->transform()) << "depth first";
    EXPECT_EQ(DEngineUtil::FindChild(root->transform(), "a/x"), deep->transform());
    EXPECT_EQ(DEngineUtil::FindChildSceneObject(root->transform(), "a/missing"), nullptr);
    EXPECT_EQ(DEngineUtil::FindChildByName(nullptr, "x"), nullptr);

    a->SetLayer(5);
    // The third argument is the layer to leave alone, here the one a was just given.
    DEngineUtil::SetLayer(root, 3, 5);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(a->layer(), 5) << "kept";
    EXPECT_EQ(deep->layer(), 3) << "its children are still visited";
    EXPECT_EQ(b->layer(), 3);
    DEngineUtil::SetLayer(root, 7, 0);
    EXPECT_EQ(a->layer(), 7) << "layer 0 protects nothing";
}

TEST_F(DEngineUtilTreeTest, RandomCirclesAndGuids) {
    for (int i = 0; i < 50; ++i) {
        Engine::Vector2 p = DEngineUtil::RandomOnCircle(2);
        EXPECT_TRUE(p == Engine::Vector2::zero() || std::abs(p.magnitude() - 2) < 1e-4f);
        EXPECT_LE(DEngineUtil::RandomInsideCircle(3).magnitude(), 3.0001f);
        // The upper bound is exclusive: only 2, 3 and 4 may come out.
        int r = DEngineUtil::RandomRangeInt(2, 5);
        EXPECT_TRUE(r >= 2 && r < 5);
    }
    std::string guid = DEngineUtil::GetGuidString();
    // An ASSERT, since the next lines index into the text. 36 is 32 digits plus four dashes.
    ASSERT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid[8], '-');
    EXPECT_EQ(guid[23], '-');
    EXPECT_NE(guid, DEngineUtil::GetGuidString());
}

}  // namespace
}  // namespace WukGame
