/*
 * Tests skeleton data, track playback, bone positions, followers and material overrides through a
 * small hero asset. The fixture loads that asset from an in-memory document and attaches it to an
 * animation component; Tick then drives playback and late updates. The last test calls Read
 * directly to check the exact error texts.
 */
#include "engine/media/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

class SkeletonTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Resources::AddFile("Actor/hero.skel.json", R"({
            "animations":[{"name":"idle","duration":1},{"name":"skill","duration":0.5},{"name":"death","duration":2}],
            "skins":["default","gold"],
            "bones":[{"name":"root"},{"name":"body","parent":"root","x":0,"y":1},{"name":"head","parent":"body","x":0.5,"y":0.5}],
            "atlasCount":2})");
        data = Resources::Load<SkeletonData>("Actor/hero");
        // A fatal failure here leaves only SetUp, but GoogleTest then skips the test body, so the
        // tests can use data and anim without null checks.
        ASSERT_NE(data, nullptr);
        auto* so = SceneObject::Create("Hero");
        anim = so->AddComponent<SkeletonAnimation>();
        anim->SetSkeletonDataAsset(data);
    }
    // GoogleTest builds a new fixture object for each test, so both pointers start out null and
    // are set again by SetUp.
    SkeletonData* data = nullptr;
    SkeletonAnimation* anim = nullptr;
};

TEST_F(SkeletonTest, TracksRaiseCompleteAndEndAndQueueInOrder) {
    std::vector<std::string> events;
    auto& state = anim->state();
    state.Complete = [&](TrackEntry* e) { events.push_back("complete " + e->animationName()); };
    state.End = [&](TrackEntry* e) { events.push_back("end " + e->animationName()); };
    EXPECT_EQ(state.SetAnimation(0, "nosuch", true), nullptr);
    auto idle = state.SetAnimation(0, "idle", true);
    ASSERT_NE(idle, nullptr);
    // Delay 0 makes this due at idle's duration, 1 + 0 = 1 second, even though idle loops.
    auto skill = state.AddAnimation(0, "skill", false, 0);
    // Five steps of 0.2 bring idle to 1 second. Update raises Complete before it looks at the
    // queue, so complete comes before end.
    for (int i = 0; i < 5; ++i) Tick(0.2f);
    // The queued entry starts when idle completes its pass, carrying the time left over.
    EXPECT_EQ(events, (std::vector<std::string>{"complete idle", "end idle"}));
    EXPECT_EQ(state.GetCurrent(0), skill);
    EXPECT_TRUE(idle->ended());
    EXPECT_FALSE(skill->IsComplete());
    // Skill reaches about 0.6, past its duration of 0.5. With nothing queued it stays current
    // after completing, so its End comes only from ClearTracks.
    for (int i = 0; i < 3; ++i) Tick(0.2f);
    EXPECT_TRUE(skill->IsComplete());
    EXPECT_EQ(events.back(), "complete skill");
    state.ClearTracks();
    EXPECT_EQ(events.back(), "end skill");
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, AnimationNameUsesTheComponentLoopAndTimeScale) {
    anim->SetLoop(true);
    anim->SetAnimationName("idle");
    auto entry = anim->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->loop());
    anim->SetAnimationName("idle");  // the same name keeps running
    EXPECT_EQ(anim->state().GetCurrent(0), entry);
    anim->SetTimeScale(2);
    // 0.25 seconds at component scale 2, with the other scales at 1, gives 0.5 of track time.
    Tick(0.25f);
    EXPECT_NEAR(entry->trackTime(), 0.5f, 1e-5);
    anim->SetAnimationName("death");
    EXPECT_EQ(anim->AnimationName(), "death");
    anim->SetAnimationName("");
    EXPECT_EQ(anim->AnimationName(), "");
}

TEST_F(SkeletonTest, SkinsBonesFollowersAndMaterialOverrides) {
    Skeleton& sk = anim->skeleton();
    EXPECT_TRUE(sk.SetSkin("gold"));
    EXPECT_FALSE(sk.SetSkin("silver"));
    EXPECT_EQ(sk.skinName(), "gold");
    // Mirrors the pose: head sums to (0.5, 1.5), becomes (-0.5, 1.5), and the object's x of 10
    // makes it 9.5.
    sk.scaleX = -1;
    anim->transform()->SetPosition({10, 0, 0});
    Vector3 head;
    ASSERT_TRUE(anim->FindBone("head", head));
    EXPECT_EQ(head, Vector3(9.5f, 1.5f, 0));
    EXPECT_FALSE(anim->FindBone("tail", head));

    auto* effect = SceneObject::Create("Fx");
    auto* follower = effect->AddComponent<BoneFollower>();
    follower->SetSkeletonRenderer(anim);
    EXPECT_TRUE(follower->SetBone("body"));
    // The follower moves in the late update, so its position is right only after a tick. Body has
    // an x of 0, so the mirroring leaves it at 10.
    Tick();
    EXPECT_EQ(effect->transform()->position(), Vector3(10, 1, 0));

    ASSERT_EQ(data->atlasCount(), 2);
    Material* primary = data->atlasPrimaryMaterial(1);
    ASSERT_NE(primary, nullptr);
    // Two atlases have indices 0 and 1, so 2 is the first one out of range.
    EXPECT_EQ(data->atlasPrimaryMaterial(2), nullptr);
    auto* gray = AdoptAsset(std::make_unique<Material>());
    auto* red = AdoptAsset(std::make_unique<Material>());
    anim->SetMaterialOverride(primary, gray);
    // The same original again replaces the pair, which keeps the count at 1.
    anim->SetMaterialOverride(primary, red);
    EXPECT_EQ(anim->materialOverrideCount(), 1);
    EXPECT_EQ(anim->GetMaterialOverride(primary), red);
    anim->ClearMaterialOverrides();
    EXPECT_EQ(anim->GetMaterialOverride(primary), nullptr);
}

// Each document breaks one rule: a wrong type, an unknown parent, a count out of range and a skin
// that is neither text nor object. The error must name the exact path, with the array index.
TEST_F(SkeletonTest, DocumentsAreStrict) {
    struct Case {
        const char* doc;
        const char* error;
    } cases[] = {
        {R"({"animations":[{"name":"idle","duration":"1"}]})", "animations[0].duration: expected a number"},
        {R"({"bones":[{"name":"a","parent":"b"}]})", "bones[0].parent: expected the name of an earlier bone"},
        {R"({"atlasCount":1000})", "atlasCount: expected a count from 0 to 64"},
        {R"({"skins":[3]})", "skins[0]: expected a skin name"},
    };
    for (const auto& c : cases) {
        // Data and error are new for each case, because Read appends to its lists and a leftover
        // error would make the next read fail.
        SkeletonData d;
        std::string error;
        EXPECT_FALSE(d.Read(nlohmann::json::parse(c.doc), error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace Engine
