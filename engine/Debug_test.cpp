/*
 * Checks how log lines reach listeners and the log file, then how the object tree is dumped and
 * which assets an unused-asset sweep keeps. The first two tests work on the process-wide log
 * directly, so they remove their listeners and turn console output back on. The others run on the
 * engine fixture, and tell what was unloaded by looking at Ref variables, which turn null without
 * keeping the asset loaded.
 */
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"

namespace Engine {
namespace {

TEST(DebugLog, ListenersSeeEveryTypeUntilRemoved) {
    Debug::SetConsoleOutput(false);
    std::vector<std::pair<LogType, std::string>> seen;
    // The listener stores a copy, as the view it gets is only good during the call.
    uint64_t token = Debug::AddLogListener(
        [&](std::string_view text, std::string_view, LogType type) { seen.emplace_back(type, std::string(text)); });
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::RemoveLogListener(token);
    // Logged after the removal, so a fourth entry in seen would mean the token was not honoured.
    Debug::Log("d");
    Debug::SetConsoleOutput(true);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, LogType::Log);
    EXPECT_EQ(seen[1].first, LogType::Warning);
    EXPECT_EQ(seen[2].second, "c");
}

// A listener that changes the list while a line is delivered changes it for the next line: the
// line under way reaches the listeners there were when it came.
TEST(DebugLog, ListenersAddedOrRemovedDuringALineHearTheNextLine) {
    Debug::SetConsoleOutput(false);
    std::vector<std::string> seen;
    // Both are captured by reference and filled in later; b holds its token by the time the first
    // line is logged.
    uint64_t b = 0, d = 0;
    const uint64_t a = Debug::AddLogListener(
        [&](std::string_view text, std::string_view, LogType) { seen.push_back("a:" + std::string(text)); });
    b = Debug::AddLogListener([&](std::string_view text, std::string_view, LogType) {
        seen.push_back("b:" + std::string(text));
        // The listener removes itself while its own function is running, which works because the
        // line's snapshot still owns that function.
        Debug::RemoveLogListener(b);
        d = Debug::AddLogListener(
            [&](std::string_view t, std::string_view, LogType) { seen.push_back("d:" + std::string(t)); });
    });
    const uint64_t c = Debug::AddLogListener(
        [&](std::string_view text, std::string_view, LogType) { seen.push_back("c:" + std::string(text)); });
    Debug::Log("1");
    Debug::Log("2");
    for (uint64_t token : {a, c, d}) Debug::RemoveLogListener(token);
    Debug::Log("3");
    Debug::SetConsoleOutput(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "b:1", "c:1", "a:2", "c:2", "d:2"}));
}

}  // namespace
}  // namespace Engine

#include <fstream>
#include <sstream>

#include "engine/Fields.h"
#include "engine/Template.h"
#include "engine/testing/Diagnostics.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

class EngineLogTest : public Testing::EngineFixture {};

class Holder : public Behaviour {
    ENGINE_OBJECT(Holder, Behaviour)
public:
    Ref<TextAsset> text;
};

TEST_F(EngineLogTest, LinesGoToTheLogFileUnderTheRunRoot) {
    Debug::LogWarning("written to the file");
    // Nothing closes the log before this read, so the line must be readable as soon as Write has
    // returned.
    std::ifstream in(runRoot() / "log.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[Warning] written to the file"), std::string::npos);
}

TEST_F(EngineLogTest, DumpTreeShowsStateForTests) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* kid = SceneObject::Create("Kid");
    kid->transform()->SetParent(root->transform());
    kid->SetActive(false);
    Destroy(root);
    // Destroy only marks the root: both objects still count as live until the Tick below works off
    // the destroy queue. The child carries no mark of its own, yet goes with its parent.
    EXPECT_EQ(DumpTree(), "scene Untitled\n  Root (pending destroy)\n    Kid [inactive]\n");
    EXPECT_EQ(LiveObjectCount(), 2u);
    Tick();
    EXPECT_EQ(LiveObjectCount(), 0u);
}

TEST_F(EngineLogTest, UnloadUnusedAssetsKeepsWhatLiveObjectsReferTo) {
    Resources::AddFile("T/a.txt", "a");
    Resources::AddFile("T/b.txt", "b");
    Ref<TextAsset> a(Resources::Load<TextAsset>("T/a"));
    Ref<TextAsset> b(Resources::Load<TextAsset>("T/b"));
    ASSERT_TRUE(a && b);
    // Registering the field is what lets the sweep find the reference; the local variables a and b
    // do not count as uses.
    RegisterType<Holder>("Test.Holder").Field("text", &Holder::text);
    SceneObject::Create("H")->AddComponent<Holder>()->text = a;
    auto op = Resources::UnloadUnusedAssets();
    EXPECT_TRUE(a != nullptr);  // a live component's registered field refers to it
    EXPECT_TRUE(b == nullptr);
    EXPECT_NE(Resources::Load<TextAsset>("T/a"), nullptr);  // loads again on demand
}

TEST_F(EngineLogTest, AHeldAssetOutlivesTheSweepUntilItsLastHoldGoes) {
    Resources::AddFile("T/h.txt", "h");
    Resources::AddFile("T/u.txt", "u");
    Ref<TextAsset> h(Resources::Load<TextAsset>("T/h"));
    Ref<TextAsset> u(Resources::Load<TextAsset>("T/u"));
    ASSERT_TRUE(h && u);
    AssetHold first(h.get());
    // Moving passes the hold on and leaves first empty, so there is still one hold, not two.
    AssetHold moved(std::move(first));
    EXPECT_FALSE(first);
    auto op = Resources::UnloadUnusedAssets();
    EXPECT_TRUE(h != nullptr);
    EXPECT_EQ(moved.get(), h.get());
    {
        AssetHold second(h.get());
        // Gives up the hold in moved while second still has one; the asset goes only at the sweep
        // after second leaves its block.
        moved = AssetHold();
        op = Resources::UnloadUnusedAssets();
        EXPECT_TRUE(h != nullptr) << "one hold is left";
    }
    op = Resources::UnloadUnusedAssets();
    EXPECT_TRUE(h == nullptr);
    // An explicit unload still unloads a held asset.
    AssetHold onUnloaded(u.get());
    Resources::UnloadAsset(u.get());
    EXPECT_TRUE(u == nullptr);
    EXPECT_FALSE(onUnloaded);
}

// The texture is reached in two steps, from the live Image to its sprite and from the sprite to
// its texture. The spare texture has no such path and is unloaded.
TEST_F(EngineLogTest, UnloadUnusedAssetsKeepsTheTextureOfASpriteInUse) {
    Texture2D* used = Texture2D::Create(8, 8, "used");
    Texture2D* spare = Texture2D::Create(8, 8, "spare");
    Ref<Texture2D> usedRef(used), spareRef(spare);
    Ref<Sprite> sprite(Sprite::Create(used, {0, 0, 8, 8}, {0.5f, 0.5f}));
    SceneObject::Create("I")->AddComponent<Image>()->SetSprite(sprite.get());
    auto op = Resources::UnloadUnusedAssets();
    ASSERT_TRUE(sprite != nullptr);
    EXPECT_TRUE(usedRef != nullptr);
    EXPECT_EQ(sprite->texture(), used);
    EXPECT_TRUE(spareRef == nullptr);
}

}  // namespace
}  // namespace Engine
