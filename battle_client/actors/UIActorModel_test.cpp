/*
 * Drives the widget's actor through model loading, sorting and a missing config, using the battle
 * fixture's frames. Each test parents the actor under a scene object, asks for a model id and then
 * steps frames until the result can be checked. Listeners count their calls, so a callback that
 * fires twice fails as surely as one that does not fire.
 */
#include "battle_client/actors/UIActorModel.h"

#include <gtest/gtest.h>

#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/ActorsTestUtil.h"
#include "battle_client/actors/FrameAnimator.h"
#include "core/app/GameRuntime.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Canvas.h"

namespace KyvGame::ActorsTest {
namespace {

class UIActorModelTest : public ActorsBattleFixture {};

TEST_F(UIActorModelTest, TheWidgetsActorBuildsTheModelOfAModelIdOnTheUiActorLayer) {
    Engine::SceneObject* root = Engine::SceneObject::Create("UIModelRoot");
    UIActorModel actor(root->transform());
    int created = 0;
    // Set before the first UpdateModel, so the first load is counted too.
    actor.SetModelCreatedListener([&] { ++created; });
    ASSERT_NE(actor.ModelObject(), nullptr);
    EXPECT_EQ(actor.ModelObject()->name(), "Model");
    EXPECT_EQ(actor.ModelObject()->transform()->parent(), root->transform());
    EXPECT_FALSE(actor.Visible());

    actor.UpdateModel(UIActorModelType::Hero, 111, true);
    EXPECT_EQ(actor.Info().GetActorModelID(), 111u);
    // The widget's success action goes to the model widget of the display, which runs it on load.
    int succeeded = 0;
    // Set after UpdateModel, because that call replaces the display whose model widget takes the
    // action.
    actor.SetCallBackCreateModelSuccess([&] { ++succeeded; });
    // Loading may take several frames: the loop ends at the first callback and gives up after
    // five, leaving the assertion below to report the failure.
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
    // The count already stands at 1, so this waits for the second model; the listener set at the
    // start still serves it.
    for (int i = 0; i < 5 && created == 1; ++i) Frame();
    EXPECT_EQ(created, 2);
    EXPECT_EQ(actor.PlayAnim("run", true, false), 0.0f) << "a frame model plays on its animator";

    actor.Destroy();
    EXPECT_FALSE(actor.IsAlive());
    // A destroyed actor answers 0 instead of reaching for its display.
    EXPECT_EQ(actor.PlayAnim("idle", true, false), 0.0f);
}

TEST_F(UIActorModelTest, ASkeletonModelInAWindowDrawsAtItsCanvassSortingOrder) {
    Engine::SceneObject* window = Engine::SceneObject::Create("Window");
    window->AddComponent<Engine::Canvas>()->SetSortingOrder(7);
    Engine::SceneObject* root = Engine::SceneObject::Create("UIModelRoot");
    root->transform()->SetParent(window->transform(), false);
    UIActorModel actor(root->transform());
    int created = 0;
    actor.SetModelCreatedListener([&] { ++created; });
    actor.UpdateModel(UIActorModelType::Hero, 111, true);
    for (int i = 0; i < 5 && created == 0; ++i) Frame();
    ASSERT_EQ(created, 1);
    // The cast also proves that model 111 is shown by a skeleton widget, the kind that follows a
    // canvas.
    auto* widget = dynamic_cast<ActorSkeletonModelWidget*>(actor.Display()->ModelGo());
    ASSERT_NE(widget, nullptr);
    auto* renderer = widget->ModeObject()->GetComponent<Engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(widget->UICanvas(), window->GetComponent<Engine::Canvas>());
    EXPECT_EQ(renderer->sortingOrder(), 7);
    // The renderer is moved to 2 and 3 is requested, yet 7 must come back, so neither the old
    // value nor the request wins over the canvas.
    renderer->SetSortingOrder(2);
    widget->RefreshSortingLayer(3);
    EXPECT_EQ(renderer->sortingOrder(), 7) << "a sorting request keeps the canvas's order";
    actor.Destroy();
}

// A missing model config is the battle logger's editor-fatal line (a plain fatal line outside the editor).
TEST_F(UIActorModelTest, AModelIdWithoutConfigLeavesNoModel) {
    // Installed before UpdateModel so that the sink records the message.
    KyvGame::testing::RecordingBLogSink* battleLog = KyvGame::testing::InstallBLogSink();
    Engine::SceneObject* root = Engine::SceneObject::Create("UIModelRoot");
    UIActorModel actor(root->transform());
    actor.UpdateModel(UIActorModelType::Hero, 99999, true);
    Frame();
    EXPECT_EQ(actor.Display()->ModelGo(), nullptr);
    EXPECT_EQ(actor.Display()->BodyGo(), nullptr);
    int fatal = 0;
    for (const auto& e : battleLog->events) {
        // Each match adds 1, so the sum counts the fatal events that name the id 99999.
        fatal += e.Level == WukGame::BLogLevel::FATAL && e.Message.find("找不到99999的模型配置, Actor: ") != std::string::npos;
    }
    EXPECT_EQ(fatal, 1);
    // The same text must not appear as a warning as well.
    EXPECT_EQ(Warnings("的模型配置"), 0);
}

}  // namespace
}  // namespace KyvGame::ActorsTest
