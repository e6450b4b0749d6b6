#include "features/gm/EditorCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "features/gm/GmTestUtil.h"

namespace KyvGame::GmTest {
namespace {

class EditorCameraTest : public GmFixture {
protected:
    void SetUp() override {
        GmFixture::SetUp();
        Engine::SceneObject* camGo = Engine::SceneObject::Create("EditorCam");
        holder.SetCamera(camGo->AddComponent<Engine::Camera>());
        actor = Engine::SceneObject::Create("Actor")->transform();
    }
    EditorGameCamera holder;
    Engine::Transform* actor = nullptr;
};

TEST(EditorCameraAngles, ClampAngleFoldsWholeTurnsThenClamps) {
    struct Case {
        float angle, min, max, result;
    };
    for (const Case& c : std::vector<Case>{{725, -30, 60, 5}, {-725, -30, 60, -5}, {90, -30, 60, 60}, {-45, -30, 60, -30}, {360, -360, 360, 360}})
        EXPECT_FLOAT_EQ(EditorCameraFollow::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST_F(EditorCameraTest, PitchAndDistanceStayWithinTheirLimits) {
    EditorCameraFollow follow(&holder);
    follow.SetFollowActor(actor);
    follow.ResetFollow();
    EXPECT_FLOAT_EQ(follow.m_desiredDistance, 5);
    follow.HandleInput(0, -1000, 0, false);
    EXPECT_FLOAT_EQ(follow.m_mouseY, 60);
    follow.HandleInput(0, 1000, 0, false);
    EXPECT_FLOAT_EQ(follow.m_mouseY, -30);
    follow.HandleInput(0, 0, 100, false);
    EXPECT_FLOAT_EQ(follow.m_desiredDistance, 2.8f);
    follow.HandleInput(0, 0, -100, false);
    EXPECT_FLOAT_EQ(follow.m_desiredDistance, 30);
    follow.LateUpdate();
    EXPECT_NEAR(follow.GetCurrentCamDistance(), 30, 1e-3);
}

TEST_F(EditorCameraTest, WithoutAFollowedActorInputIsIgnored) {
    EditorCameraFollow follow(&holder);
    follow.ResetFollow();
    follow.ProcessDrag(100, 100);
    follow.ProcessZoom(3);
    follow.LateUpdate();
    EXPECT_FLOAT_EQ(follow.m_mouseX, 0);
    EXPECT_FLOAT_EQ(follow.m_desiredDistance, 5);
    EXPECT_FLOAT_EQ(holder.CameraTrans()->position().magnitude(), 0);
}

}  // namespace
}  // namespace KyvGame::GmTest
