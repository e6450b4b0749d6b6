#include "battle_client/actors/UIActorModel.h"

#include <gtest/gtest.h>

#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/actors/FrameAnimator.h"
#include "core/app/GameRuntime.h"

namespace KyvGame::ActorsTest {
namespace {

class UIActorModelTest : public ActorsBattleFixture {};

TEST_F(UIActorModelTest, TheWidgetsActorBuildsTheModelOfAModelIdOnTheUiActorLayer) {
    Engine::SceneObject* root = Engine::SceneObject::Create("UIModelRoot");
    UIActorModel actor(root->transform());
    int created = 0;
    actor.SetModelCreatedListener([&] { ++created; });
    ASSERT_NE(actor.ModelObject(), nullptr);
    EXPECT_EQ(actor.ModelObject()->name(), "Model");
    EXPECT_EQ(actor.ModelObject()->transform()->parent(), root->transform());
    EXPECT_FALSE(actor.Visible());

    actor.UpdateModel(UIActorModelType::Hero, 111, true);
    EXPECT_EQ(actor.Info().GetActorModelID(), 111u);
    // The widget's success action goes to the model widget of the display, which runs it on load.
    int succeeded = 0;
    actor.SetCallBackCreateModelSuccess([&] { ++succeeded; });
    for (int i = 0; i < 5 && created == 0; ++i) Frame();
    ASSERT_EQ(created, 1);
    EXPECT_EQ(succeeded, 1);
    ActorModelWidget* widget = actor.Display()->ModelGo();
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->ModeObject(), nullptr);
    EXPECT_EQ(widget->ModeObject()->layer(), GameLayer::UIActorLayer());
    EXPECT_FLOAT_EQ(actor.PlayAnim("death", false, true), 1.2f) << "a skeleton model answers the clip's length";

    actor.UpdateModel(UIActorModelType::Monster, 202, true);
    actor.AddFrameAnimator();
    EXPECT_NE(actor.GetCmpt<FrameAnimator>(), nullptr);
    for (int i = 0; i < 5 && created == 1; ++i) Frame();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(actor.PlayAnim("run", true, false), 0.0f) << "a frame model plays on its animator";

    actor.Destroy();
    EXPECT_FALSE(actor.IsAlive());
    EXPECT_EQ(actor.PlayAnim("idle", true, false), 0.0f);
}

TEST_F(UIActorModelTest, AModelIdWithoutConfigLeavesNoModel) {
    Engine::SceneObject* root = Engine::SceneObject::Create("UIModelRoot");
    UIActorModel actor(root->transform());
    actor.UpdateModel(UIActorModelType::Hero, 99999, true);
    Frame();
    EXPECT_EQ(actor.Display()->ModelGo(), nullptr);
    EXPECT_EQ(Warnings("99999"), 1);
}

}  // namespace
}  // namespace KyvGame::ActorsTest
