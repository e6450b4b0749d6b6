/*
 * Tests the video player, render textures, and the physics and navigation queries. Playback is
 * driven by fixed ticks, with the preparing step always taking one tick of its own. Assets come
 * from in-memory documents, so loading and its error messages are covered too.
 */
#include "engine/media/Video.h"

#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/media/Physics.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using VideoTest = Testing::EngineFixture;

TEST_F(VideoTest, PreparesThenPlaysForTheClipLengthInUnscaledTime) {
    Resources::AddFile("Video/intro.video.json", R"({"length":1})");
    VideoClip* clip = Resources::Load<VideoClip>("Video/intro");
    ASSERT_NE(clip, nullptr);
    auto* so = SceneObject::Create("V");
    // The player is added while the object is inactive, so playOnAwake, which starts as true, is
    // off before the object is activated.
    so->SetActive(false);
    auto* v = so->AddComponent<VideoPlayer>();
    v->SetPlayOnAwake(false);
    so->SetActive(true);
    int prepared = 0, ends = 0;
    v->prepareCompleted = [&](VideoPlayer*) { ++prepared; };
    v->loopPointReached = [&](VideoPlayer*) { ++ends; };
    v->Play();  // no source: nothing happens
    EXPECT_FALSE(v->isPlaying());
    v->SetClip(clip);
    v->Play();
    EXPECT_FALSE(v->isPrepared());
    // This tick only completes the preparing; its 0.3 seconds do not count as playback.
    Tick(0.3f);
    EXPECT_EQ(prepared, 1);
    // With scaled time stopped, playback can advance only by unscaled time.
    Time::SetTimeScale(0);
    // Three ticks reach 0.9, still below the length of 1. The fourth reaches 1.2 and ends the
    // clip.
    for (int i = 0; i < 3; ++i) Tick(0.3f);
    EXPECT_TRUE(v->isPlaying());
    Tick(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(v->isPlaying());

    v->SetIsLooping(true);
    v->Play();
    // Starting from 0, the fourth tick reaches 1.2 and wraps to 0.2, and the seventh reaches 1.1
    // and wraps to 0.1. Two more ends make 3.
    for (int i = 0; i < 8; ++i) Tick(0.3f);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(v->isPlaying());
}

// A template's player draws into its target texture: the first frame played makes the surface, and a
// release gives it back while the texture keeps its size.
TEST_F(VideoTest, TheTargetTextureIsMadeByTheFirstFrameAndReleasedOnRequest) {
    Resources::AddFile("Video/skill.video.json", R"({"length":2})");
    Resources::AddFile("Video/target.rendertexture.json", R"({"width":960,"height":540})");
    Resources::AddFile("UI/Video.template.json", R"({"format":"template/1","root":{"name":"V","components":[
        {"type":"VideoPlayer","clip":{"$asset":"Video/skill"},"targetTexture":{"$asset":"Video/target"},"playOnAwake":false}]}})");
    auto* t = Resources::Load<SceneObjectTemplate>("UI/Video");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->errorCount(), 0);
    SceneObject* so = Instantiate(t);
    auto* v = so->GetComponent<VideoPlayer>();
    ASSERT_NE(v, nullptr);
    RenderTexture* target = v->targetTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->width(), 960);
    EXPECT_EQ(target->height(), 540);
    Tick(0.1f);
    EXPECT_FALSE(target->IsCreated()) << "nothing played yet";
    v->Play();
    // The first tick after Play completes the preparing and returns before the texture is looked
    // at; the next one makes the surface.
    Tick(0.1f);
    EXPECT_FALSE(target->IsCreated()) << "still preparing";
    Tick(0.1f);
    EXPECT_TRUE(target->IsCreated());
    // Nothing ticks after the release, so the player, which is still playing, does not make the
    // surface again.
    target->Release();
    EXPECT_FALSE(target->IsCreated());
    EXPECT_EQ(target->width(), 960);
    // A texture without a size has no surface to make.
    RenderTexture empty;
    EXPECT_FALSE(empty.Create());
    EXPECT_FALSE(empty.IsCreated());
}

// A wrong type, a missing height, a zero width and a height that is too large must each make the
// load return null and log the field's name.
TEST_F(VideoTest, ARenderTextureDocumentNeedsBothSizes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"width":"wide","height":4})", "width"},
        {R"({"width":4})", "height"},
        {R"({"width":0,"height":4})", "width"},
        {R"({"width":4,"height":100000})", "height"},
    };
    int i = 0;
    for (const auto& [text, field] : cases) {
        // Each case gets its own path, so no load can meet the document or result of an earlier
        // one.
        const std::string path = "Bad/rt" + std::to_string(i++);
        Resources::AddFile(path + ".rendertexture.json", std::string_view(text));
        EXPECT_EQ(Resources::Load<RenderTexture>(path), nullptr) << text;
        EXPECT_NE(log().Text().find(field), std::string::npos) << text << "\n" << log().Text();
        // Without clearing, the third case could find the word width in the first case's message
        // and pass wrongly.
        log().Clear();
    }
}

TEST_F(VideoTest, PhysicsCastsNeverHitAndZeroTheHit) {
    RaycastHit hit;
    // Distance and point start out non-zero, so the checks below show that a miss overwrites them.
    hit.distance = 5;
    hit.point = {1, 2, 3};
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, ~0));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, Vector3());
    EXPECT_FALSE(Physics::SphereCast({}, 1, {1, 0, 0}, hit));
    EXPECT_FALSE(Physics::Linecast({}, {1, 1, 1}));
    // One raycast, one sphere cast and one linecast make 3, which holds only if the count starts
    // at 0 in this test.
    EXPECT_EQ(Physics::castCount(), 3);
    Physics::SetAutoSyncTransforms(false);
    EXPECT_FALSE(Physics::autoSyncTransforms());
    NavMeshHit nav;
    EXPECT_FALSE(NavMesh::SamplePosition({}, nav, 5, NavMesh::AllAreas));
    EXPECT_FALSE(nav.hit);
}

}  // namespace
}  // namespace Engine
