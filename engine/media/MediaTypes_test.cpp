/*
 * Checks that JSON media documents become working engine objects, whether they come from Resources
 * or from bundles built in memory. Each test registers its documents first, loads them by a path
 * without the file suffix, and reads values back through typed getters. One test follows a
 * template through instantiation, one feeds in malformed documents, and one gives textures
 * different widths to show where a name was found. The last two compare the fixture log's running
 * error count before and after a load.
 */
#include <gtest/gtest.h>

#include "engine/AssetBundle.h"
#include "engine/BundleWriter.h"
#include "engine/Template.h"
#include "engine/media/Audio.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Texture.h"

namespace Engine {
namespace {

using MediaTypesTest = Testing::EngineFixture;

TEST_F(MediaTypesTest, TemplatesCarryMediaComponentsAndAssets) {
    Resources::AddFile("Mat/UIMat.mat.json", R"({"shader":"UI/Default","renderQueue":3000,"keywords":["GRAY_ON"],
        "floats":{"_IsCircle":1},"colors":{"_OutlineColor":"#FF0000"},"vectors":{"_ClipRect":[0,0,10,10]}})");
    Resources::AddFile("Media/click.clip.json", R"({"length":0.5})");
    // Covers both kinds of reference: $ref names an object inside the template, here the child
    // Space, while $asset with assetType names a separate file by its path without the suffix, so
    // Mat/UIMat means Mat/UIMat.mat.json.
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
    // Checked before instantiating, so a field the loader rejects fails here and not as a puzzling
    // value further down.
    EXPECT_EQ(t->errorCount(), 0);
    SceneObject* so = Instantiate(t);
    ASSERT_NE(so, nullptr);

    auto* cam = so->GetComponent<Camera>();
    EXPECT_TRUE(cam->orthographic());
    EXPECT_FLOAT_EQ(cam->orthographicSize(), 7.5f);
    // The template gives enums as numbers, so clearFlags 2 must arrive as SolidColor.
    EXPECT_EQ(cam->clearFlags(), CameraClearFlags::SolidColor);
    auto* ps = so->GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(ps->rateOverTime, 20);
    // An assertion, not an expectation, because the next line indexes the first burst.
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
    // The clip and volume are set, yet nothing plays because the template turns playOnAwake off.
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(MediaTypesTest, MalformedAssetDocumentsFailWithTheFieldPath) {
    // Each row pairs a document with the path and type to load it by and the message it must log.
    // The AddFile calls below pick rows by index, so a new or moved row needs its call changed
    // too.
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
        {"A/m2.mat.json", "A/m2", &TypeOf<Material>(), "textures._MainTex: expected a string"},
    };
    Resources::AddFile(cases[0].file, R"({"floats":{"_X":"one"}})");
    Resources::AddFile(cases[1].file, R"({"length":1,"channels":0})");
    Resources::AddFile(cases[2].file, R"({"length":[1]})");
    // The event has a time but no function, so the message must name the array element as well as
    // the field: events[0].function.
    Resources::AddFile(cases[3].file, R"({"events":[{"time":1}]})");
    Resources::AddFile(cases[4].file, R"({"textures":{"_MainTex":3}})");
    for (const auto& c : cases) {
        // Taken again for each row because the count keeps growing; exactly one more error means a
        // bad document is reported once, without follow-up errors.
        size_t before = log().ErrorCount();
        EXPECT_EQ(Resources::Load(c.path, *c.type), nullptr) << c.file;
        EXPECT_EQ(log().ErrorCount(), before + 1) << c.file;
        // The five messages all differ, so an error logged for an earlier row can't satisfy a
        // later one.
        EXPECT_TRUE(log().Contains(c.message)) << c.message;
    }
}

// Texture names resolve like a sprite sheet's: the material's own bundle, then the open bundles, then the
// built-in resources; a name found nowhere is logged and the material still loads.
TEST_F(MediaTypesTest, MaterialTexturesResolveFromOwnBundleThenOpenBundlesThenResources) {
    // The widths 16, 32, 8 and 4 differ on purpose: each identifies the one source a texture came
    // from.
    Resources::AddFile("Tex/icon.texture.json", R"({"width":16,"height":16})");
    Resources::AddFile("Tex/atlas.texture.json", R"({"width":32,"height":32})");
    BundleWriter other("other_textures");
    other.AddAsset("Tex/shared", "Texture2D", R"({"width":8,"height":8})", "a/Tex/shared.texture.json");
    auto otherBytes = other.Build();
    ASSERT_TRUE(otherBytes);
    // Opened before the material loads and not closed, so its texture can be found among the open
    // bundles.
    ASSERT_NE(AssetBundle::LoadFromMemory(*otherBytes), nullptr);
    BundleWriter mats("materials");
    mats.AddAsset("Tex/icon", "Texture2D", R"({"width":4,"height":4})", "a/Tex/icon.texture.json");
    // Names are given both short and with a folder: "icon" must reach the bundle's Tex/icon, while
    // "Tex/shared" and "Tex/atlas" exist only outside this bundle.
    mats.AddAsset("Mat/Icon", "Material", R"({"shader":"UI/Default","textures":{"_MainTex":"icon",
        "_AlphaTex":"Tex/shared","_MaskTex":"Tex/atlas","_Missing":"nowhere"}})");
    auto matBytes = mats.Build();
    ASSERT_TRUE(matBytes);
    AssetBundle* bundle = AssetBundle::LoadFromMemory(*matBytes);
    ASSERT_NE(bundle, nullptr);

    // Counted after both bundles are open, so the single extra error checked below belongs to
    // loading the material.
    size_t errors = log().ErrorCount();
    auto* m = bundle->LoadAsset<Material>("Mat/Icon");
    ASSERT_NE(m, nullptr) << log().Text();
    // Gives -1 for a missing texture, so a failed lookup shows as a wrong width instead of
    // crashing the test.
    auto width = [](Object* t) { return t ? static_cast<Texture2D*>(t)->width() : -1; };
    EXPECT_EQ(width(m->mainTexture()), 4);  // the bundle's own before the built-in of the same name
    EXPECT_EQ(width(m->GetTexture("_AlphaTex")), 8);
    EXPECT_EQ(width(m->GetTexture("_MaskTex")), 32);
    EXPECT_EQ(m->GetTexture("_Missing"), nullptr);
    EXPECT_EQ(log().ErrorCount(), errors + 1) << log().Text();
    EXPECT_TRUE(log().Contains("\"nowhere\" not found"));
}

}  // namespace
}  // namespace Engine
