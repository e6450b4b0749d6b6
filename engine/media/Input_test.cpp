/*
 * Checks that injected input becomes visible at the next frame and changes one step at a time.
 * Each test queues events through InputSimulator, calls Tick to run a frame, and reads the result
 * back through Input.
 */
#include "engine/media/Input.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineFixture;

TEST_F(InputTest, TouchesChangeOnePhasePerFrame) {
    InputSimulator::Tap(3, {10, 20});
    EXPECT_EQ(Input::touchCount(), 0);  // latched at the next input stage
    Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    // A copy, so its values stay those of the first frame through later ticks.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(10, 20));
    EXPECT_EQ(t.tapCount, 1);
    Tick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch was visible for one frame and is removed at the start of this latch.
    Tick();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(InputTest, DragMovesInEqualStepsWithDeltas) {
    InputSimulator::Drag(0, {0, 0}, {30, 0}, 3);
    std::vector<TouchPhase> phases;
    std::vector<float> deltas;
    // The drag takes five frames: a press, three moves and a release. The sixth tick finds no
    // touch and leaves the loop.
    for (int i = 0; i < 6; ++i) {
        Tick();
        if (Input::touchCount() == 0) break;
        phases.push_back(Input::GetTouch(0).phase);
        deltas.push_back(Input::GetTouch(0).deltaPosition.x);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                                               TouchPhase::Ended}));
    EXPECT_EQ(deltas, (std::vector<float>{0, 10, 10, 10, 0}));
    EXPECT_EQ(InputSimulator::pendingSteps(), 0u);
}

TEST_F(InputTest, KeyAndButtonFlagsLastOneFrame) {
    // Both events are queued before one tick, yet the press shows in the first frame and the
    // release in the second.
    InputSimulator::KeyDown(KeyCode::Escape);
    InputSimulator::KeyUp(KeyCode::Escape);
    // No release follows, so button 0 is still held after its down flag has gone.
    InputSimulator::MouseDown(0, {5, 6});
    InputSimulator::Scroll({0, 2});
    Tick();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F1));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // No MouseMove was made; the position comes from the button event.
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 6, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    EXPECT_TRUE(Input::anyKeyDown());
    Tick();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2());
    Tick();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TypedTextReachesTheHandlerAtTheInputStage) {
    std::string got;
    InputSimulator::SetTypeTextHandler([&](const std::string& s) { got += s; });
    InputSimulator::TypeText("ab");
    InputSimulator::TypeText("c");
    // Nothing is delivered when text is queued. The two pieces are joined and handed over in one
    // call at the tick.
    EXPECT_EQ(got, "");
    Tick();
    EXPECT_EQ(got, "abc");
    EXPECT_EQ(Input::inputString(), "abc");
    Tick();
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
}  // namespace Engine
