// The client loads sprite collections through the resource facade in later frames: an image asked for
// two sprites of a collection not yet loaded shows only the later one once it arrives, and a sprite of a
// loaded collection is set at once.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "testing/client/ClientLoopback.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {
namespace {

using SpriteLoopbackTest = Testing::ClientLoopbackFixture;

TEST_F(SpriteLoopbackTest, CollectionsLoadInLaterFramesAndTheLatestRequestWins) {
    StartClient();
    if (HasFatalFailure()) return;
    auto& helper = WukGame::UISpriteHelper::Instance();
    ASSERT_TRUE(WukGame::UISpriteHelper::HasCollectionLoader());
    ASSERT_FALSE(helper.IsCached("worldboss")) << "the login screens need no world boss art";
    Engine::SceneObject* go = Engine::SceneObject::Create("boss_icon");
    auto* image = go->AddComponent<Engine::Image>();
    helper.SetSprite(image, "boss_01", false);
    helper.SetSprite(image, "boss_skill_01", false);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(helper.LoadingCount(), 1u);
    ASSERT_TRUE(Until([&] { return image->sprite() != nullptr; })) << log().Text();
    EXPECT_EQ(image->sprite()->name(), "boss_skill_01");
    EXPECT_TRUE(helper.IsCached("worldboss"));
    EXPECT_EQ(helper.PendingCount(), 0u);
    helper.SetSprite(image, "boss_skill_02", false);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "boss_skill_02");
    Engine::Destroy(go, 0);
}

}  // namespace
}  // namespace KyvGame
