#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/media/Audio.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using MediaTypesTest = Testing::EngineFixture;

TEST_F(MediaTypesTest, TemplatesCarryMediaComponentsAndAssets) {
    Resources::AddFile("Mat/UIMat.mat.json", R"({"shader":"UI/Default","renderQueue":3000,"keywords":["GRAY_ON"],
        "floats":{"_IsCircle":1},"colors":{"_OutlineColor":"#FF0000"},"vectors":{"_ClipRect":[0,0,10,10]}})");
    Resources::AddFile("Media/click.clip.json", R"({"length":0.5})");
    Resources::AddFile("Fx/Hit.template.json", R"({"format":"template/1","root":{"name":"Hit","components":[
        {"type":"Camera","orthographic":true,"orthographicSize":7.5,"clearFlags":2},
        {"type":"ParticleSystem","rateOverTime":20,"bursts":[{"time":0,"count":3}],"playOnAwake":false,
         "simulationSpace":2,"customSimulationSpace":{"$ref":"Space"}},
        {"type":"SpriteRenderer","sortingLayerName":"Actor","sortingOrder":4,
         "sharedMaterials":[{"$asset":"Mat/UIMat","assetType":"Material"}]},
        {"type":"AudioSource","clip":{"$asset":"Media/click","assetType":"AudioClip"},"playOnAwake":false,"volume":0.5}],
        "children":[{"name":"Space"}]}})");
    auto* t = Resources::Load<SceneObjectTemplate>("Fx/Hit");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->errorCount(), 0);
    SceneObject* so = Instantiate(t);
    ASSERT_NE(so, nullptr);

    auto* cam = so->GetComponent<Camera>();
    EXPECT_TRUE(cam->orthographic());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.5f);
    EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
    auto* ps = so->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(ps->rateOverTime, 20);
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 3);
    EXPECT_EQ(ps->customSimulationSpace.get(), so->transform()->Find("Space"));  // remapped to the copy
    auto* sr = so->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sr->sortingLayerName(), "Actor");
    EXPECT_EQ(sr->sortingOrder(), 4);
    Material* mat = sr->sharedMaterial();
    ASSERT_NE(mat, nullptr);
    EXPECT_EQ(mat->renderQueue(), 3000);
    EXPECT_TRUE(mat->IsKeywordEnabled("GRAY_ON"));
    EXPECT_FLOAT_EQ(mat->GetFloat("_IsCircle"), 1);
    EXPECT_EQ(mat->GetColor("_OutlineColor"), Color::red());
    EXPECT_EQ(mat->GetVector("_ClipRect"), Vector4(0, 0, 10, 10));
    auto* src = so->GetComponent<AudioSource>();
    ASSERT_NE(src->clip(), nullptr);
    EXPECT_FLOAT_EQ(src->clip()->length(), 0.5f);
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(MediaTypesTest, MalformedAssetDocumentsFailWithTheFieldPath) {
    struct Case {
        const char* file;
        const char* path;
        const TypeInfo* type;
        const char* message;
    } cases[] = {
        {"A/m1.mat.json", "A/m1", &TypeOf<Material>(), "floats._X: expected a number"},
        {"A/c1.clip.json", "A/c1", &TypeOf<AudioClip>(), "channels: expected a count of 1 or more"},
        {"A/v1.video.json", "A/v1", &TypeOf<Object>(), "length: expected a number"},
        {"A/k1.anim.json", "A/k1", &TypeOf<Object>(), "events[0].function: missing"},
    };
    Resources::AddFile(cases[0].file, R"({"floats":{"_X":"one"}})");
    Resources::AddFile(cases[1].file, R"({"length":1,"channels":0})");
    Resources::AddFile(cases[2].file, R"({"length":[1]})");
    Resources::AddFile(cases[3].file, R"({"events":[{"time":1}]})");
    for (const auto& c : cases) {
        size_t before = log().ErrorCount();
        EXPECT_EQ(Resources::Load(c.path, *c.type), nullptr) << c.file;
        EXPECT_EQ(log().ErrorCount(), before + 1) << c.file;
        EXPECT_TRUE(log().Contains(c.message)) << c.message;
    }
}

}  // namespace
}  // namespace Engine
