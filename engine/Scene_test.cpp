/*
 * Tests scene loading through SceneManager from start to finish: when a load takes effect, what it
 * destroys and keeps, and how asynchronous progress climbs. SetUp registers a small scene document
 * and the Tracker component, whose shared event list records wake and destroy calls in order. Each
 * test asks for a load, steps frames with RunFrames and then inspects the active scene. The last
 * test takes its scene from a bundle built in memory instead.
 */
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/AssetBundle.h"
#include "engine/BundleWriter.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using Testing::EngineFixture;

class Tracker : public Behaviour {
    ENGINE_OBJECT(Tracker, Behaviour)
public:
    // Shared by all Tracker instances, so it outlives the objects it reports on; clear it before
    // the part under test.
    static inline std::vector<std::string> events;

protected:
    void Awake() override { events.push_back("Awake " + sceneObject()->name()); }
    void OnDestroy() override { events.push_back("OnDestroy " + sceneObject()->name()); }
};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The documents name this component as text, so the name must be registered before a scene
        // that uses it is built.
        RegisterType<Tracker>("Test.Tracker");
        Tracker::events.clear();
        SceneManager::RegisterSceneDocument(
            "SceneMain", nlohmann::json::parse(R"({"format":"scene/1","roots":[
                {"name":"CameraRoot","components":[{"type":"Test.Tracker"}]},
                {"name":"GameMain","children":[{"name":"Inner","components":[{"type":"Test.Tracker"}]}]}]})"));
    }
};

TEST_F(SceneTest, LoadReplacesTheSceneButKeepsKeptRoots) {
    SceneObject* kept = SceneObject::Create("RoutineMgr");
    kept->AddComponent<Tracker>();
    DontDestroyOnLoad(kept);
    SceneObject* doomed = SceneObject::Create("Old");
    doomed->AddComponent<Tracker>();
    Ref<SceneObject> keptRef(kept), doomedRef(doomed);
    // Drops the entries that adding the two trackers may have left, so the later comparison covers
    // the load alone.
    Tracker::events.clear();

    ASSERT_TRUE(SceneManager::LoadScene("SceneMain"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");  // takes effect at the end of the frame
    RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneMain");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_TRUE(keptRef != nullptr);
    EXPECT_TRUE(doomedRef == nullptr);
    // Old objects go before new ones wake, and waking follows document order. GameMain carries no
    // tracker, and RoutineMgr neither wakes again nor is destroyed.
    EXPECT_EQ(Tracker::events, (std::vector<std::string>{"OnDestroy Old", "Awake CameraRoot", "Awake Inner"}));
    EXPECT_NE(SceneObject::Find("CameraRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("RoutineMgr"), kept);
    // New objects join the new scene.
    EXPECT_EQ(SceneObject::Create("Late")->scene(), SceneManager::GetActiveScene());
}

TEST_F(SceneTest, AsyncLoadRisesOverTwoFramesAndUnknownScenesGiveNull) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    EXPECT_EQ(log().ErrorCount(), 2u);
    auto op = SceneManager::LoadSceneAsync("SceneMain");
    ASSERT_NE(op, nullptr);
    std::vector<float> progress;
    // The bound of 10 keeps an operation that never finishes from hanging the test.
    while (!op->isDone() && progress.size() < 10) {
        RunFrames(1);
        progress.push_back(op->progress());
    }
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress[0], 0.9f);
    EXPECT_FLOAT_EQ(progress[1], 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneMain");
}

TEST_F(SceneTest, ScenesComeFromOpenSceneBundles) {
    BundleWriter w("scenes_release");
    w.AddScene("SceneRelease", R"({"format":"scene/1","roots":[{"name":"LoadingPannel","children":[{"name":"Title"}]}]})");
    auto bytes = w.Build();
    ASSERT_TRUE(bytes);
    AssetBundle* b = AssetBundle::LoadFromMemory(*bytes);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetAllScenePaths(), (std::vector<std::string>{"Assets/Scenes/SceneRelease.scene"}));
    ASSERT_TRUE(SceneManager::LoadScene("SceneRelease"));
    RunFrames(1);
    // The slash descends from a root to its child.
    EXPECT_NE(SceneObject::Find("LoadingPannel/Title"), nullptr);
}

}  // namespace
}  // namespace Engine
