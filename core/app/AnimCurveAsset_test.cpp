/*
 * Checks the strict JSON reading of a curve asset, both from text and through the engine's
 * resource loading. The last test uses the same engine fixture for another purpose, the transform
 * helpers that take mutable vectors.
 */
#include "core/app/AnimCurveAsset.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/util/WukTransform.h"
#include "engine/Asset.h"
#include "engine/testing/EngineFixture.h"

namespace WukGame {
namespace {

TEST(AnimCurveAssetTest, ReadsTheCurveStrictly) {
    std::string error;
    auto asset = AnimCurveAsset::Read(nlohmann::json::parse(R"({"$type":"AnimCurveAsset","m_curve":{"keys":[
        {"time":0,"value":0,"outTangent":1},{"time":1,"value":1,"inTangent":1}]}})"),
                                      error);
    ASSERT_NE(asset, nullptr) << error;
    // The curve rises 1 over a time of 1 and both tangents are 1, so the expected shape is a
    // straight line: 0.25 at time 0.25.
    EXPECT_NEAR(asset->m_curve.Evaluate(0.25f), 0.25f, 1e-6);
    EXPECT_EQ(AnimCurveAsset().m_curve.length(), 0) << "a new asset holds an empty curve";

    // Each row pairs a bad document with its exact message. The misspelt "m_curv" must fail as an
    // unknown field instead of passing as an asset with a missing, and so empty, curve.
    struct Case {
        const char* doc;
        const char* error;
    } cases[] = {
        {R"({"$type":"Other"})", "$type: expected \"AnimCurveAsset\""},
        {R"({"m_curve":{"keys":[{"value":true}]}})", "m_curve.keys[0].value: expected a number"},
        {R"({"m_curve":[]})", "m_curve: expected an object"},
        {R"({"m_curv":{}})", "m_curv: unknown field"},
        {R"([])", "expected an object"},
    };
    for (const auto& c : cases) {
        // Cleared so that a message left by the previous row cannot satisfy this one.
        error.clear();
        EXPECT_EQ(AnimCurveAsset::Read(nlohmann::json::parse(c.doc), error), nullptr) << c.doc;
        EXPECT_EQ(error, c.error);
    }
}

using AnimCurveAssetLoadTest = Engine::Testing::EngineFixture;

TEST_F(AnimCurveAssetLoadTest, LoadsFromADataAsset) {
    Engine::Resources::AddFile("Curve/Jump.asset.json",
                               R"({"$type":"AnimCurveAsset","m_curve":{"keys":[{"time":0,"value":2},{"time":1,"value":2}]}})");
    auto asset = AnimCurveAsset::FromAsset(Engine::Resources::Load<Engine::DataAsset>("Curve/Jump"));
    ASSERT_NE(asset, nullptr);
    // Both keys hold 2 and state no tangents, so the curve should stay flat at 2 halfway between
    // them.
    EXPECT_FLOAT_EQ(asset->m_curve.Evaluate(0.5f), 2);
    // A null asset must come back as null rather than be dereferenced.
    EXPECT_EQ(AnimCurveAsset::FromAsset(nullptr), nullptr);
}

TEST_F(AnimCurveAssetLoadTest, WukTransformPlacesFromMutableVectors) {
    Engine::Transform* t = Engine::SceneObject::Create("t")->transform();
    KyvGame::WukVector3 v;
    v.Set(Engine::Vector3(1, 2, 3));
    KyvGame::WukTransform::SetLocalPosition(t, v);
    EXPECT_EQ(t->localPosition(), Engine::Vector3(1, 2, 3));
    KyvGame::WukTransform::SetPosition(t, KyvGame::WukVector3(4, 5, 6));
    EXPECT_EQ(t->position(), Engine::Vector3(4, 5, 6));
    // One number scales all three axes alike, while three numbers or a vector set each axis
    // separately.
    KyvGame::WukTransform::SetLocalScale(t, 2);
    EXPECT_EQ(t->localScale(), Engine::Vector3(2, 2, 2));
    KyvGame::WukTransform::SetLocalScale(t, 1, 2, 3);
    EXPECT_EQ(t->localScale(), Engine::Vector3(1, 2, 3));
    KyvGame::WukTransform::SetLocalScale(t, KyvGame::WukVector3(3, 2, 1));
    EXPECT_EQ(t->localScale(), Engine::Vector3(3, 2, 1));
    // No value is checked here: the call passes if it returns with a null transform.
    KyvGame::WukTransform::SetLocalScale(nullptr, 1);
    KyvGame::WukVector2 w;
    w.Set(Engine::Vector2(7, 8));
    EXPECT_EQ(w.ToEngine(), Engine::Vector2(7, 8));
}

}  // namespace
}  // namespace WukGame
