#include "engine/media/Video.h"

#include <gtest/gtest.h>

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
    Tick(0.3f);
    EXPECT_EQ(prepared, 1);
    Time::SetTimeScale(0);
    for (int i = 0; i < 3; ++i) Tick(0.3f);
    EXPECT_TRUE(v->isPlaying());
    Tick(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(v->isPlaying());

    v->SetIsLooping(true);
    v->Play();
    for (int i = 0; i < 8; ++i) Tick(0.3f);
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(v->isPlaying());
}

TEST_F(VideoTest, PhysicsCastsNeverHitAndZeroTheHit) {
    RaycastHit hit;
    hit.distance = 5;
    hit.point = {1, 2, 3};
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, ~0));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.point, Vector3());
    EXPECT_FALSE(Physics::SphereCast({}, 1, {1, 0, 0}, hit));
    EXPECT_FALSE(Physics::Linecast({}, {1, 1, 1}));
    EXPECT_EQ(Physics::castCount(), 3);
    Physics::SetAutoSyncTransforms(false);
    EXPECT_FALSE(Physics::autoSyncTransforms());
    NavMeshHit nav;
    EXPECT_FALSE(NavMesh::SamplePosition({}, nav, 5, NavMesh::AllAreas));
    EXPECT_FALSE(nav.hit);
}

}  // namespace
}  // namespace Engine
