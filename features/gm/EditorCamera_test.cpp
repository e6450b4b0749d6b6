#include "features/gm/EditorCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/media/Camera.h"
#include "engine/media/Physics.h"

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

// The engine's physics has no collision world, so its probes never hit: the ground under the camera is
// set as the probe would leave it, with the distance at the probe's threshold so no probe runs.
TEST_F(EditorCameraTest, OnTheGroundAndLevelWithTheActorTheCameraOnlyTiltsUp) {
    EditorCameraFollow follow(&holder);
    follow.SetFollowActor(actor);
    // Level with the look-at point, 1.5 above the actor.
    holder.CameraTrans()->SetPosition({0, 1.5f, -5});
    follow.m_distance = 0.1f;
    follow.m_camBottom = true;
    follow.m_mouseY = follow.m_mouseYSmooth = 10;
    follow.HandleInput(0, 5, 0, false);
    EXPECT_FLOAT_EQ(follow.m_mouseY, 10) << "a move that would lower the camera into the ground";
    EXPECT_FLOAT_EQ(follow.m_mouseYSmooth, 10);
    follow.HandleInput(0, -5, 0, false);
    EXPECT_FLOAT_EQ(follow.m_mouseY, 15);
    // Smoothed, the pitch never drops below the current target while on the ground.
    follow.m_mouseYSmooth = 0;
    follow.HandleInput(0, 1, 0, true);
    EXPECT_FLOAT_EQ(follow.m_mouseY, 15);
    EXPECT_FLOAT_EQ(follow.m_mouseYSmooth, 15);
    // Above the look-at point the ground does not hold the pitch.
    holder.CameraTrans()->SetPosition({0, 2, -5});
    follow.HandleInput(0, 5, 0, false);
    EXPECT_FLOAT_EQ(follow.m_mouseY, 10);
    // Off the ground the same move lowers the pitch, and the smoothed one follows below the old target.
    holder.CameraTrans()->SetPosition({0, 1.5f, -5});
    follow.m_camBottom = false;
    follow.HandleInput(0, 5, 0, false);
    EXPECT_FLOAT_EQ(follow.m_mouseY, 5);
    EXPECT_FLOAT_EQ(follow.m_mouseYSmooth, 5);
}

TEST_F(EditorCameraTest, TheNearPlaneCornersAndWhatBlocksThem) {
    Engine::Camera* camera = holder.OwnCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetFieldOfView(60);
    camera->SetNearClipPlane(0.3f);
    EditorCameraFollow follow(&holder);
    EditorCameraView& view = follow.m_cameraView;
    view.SetViewValue();
    const float half = 30 * 0.017453292f;
    EXPECT_FLOAT_EQ(view.halfFieldOfView, half);
    EXPECT_FLOAT_EQ(view.planeAspect, camera->aspect());
    EXPECT_NEAR(view.halfPlaneHeight, 0.3f * std::tan(half), 1e-6f);
    EXPECT_NEAR(view.halfPlaneWidth, view.halfPlaneHeight * camera->aspect(), 1e-6f);
    // The camera looks along +z: the corners lie a near-plane distance ahead of the point.
    const EditorClipPlaneVertexes at = view.GetClipPlaneAt({1, 2, 3});
    const float w = view.halfPlaneWidth, h = view.halfPlaneHeight;
    EXPECT_NEAR(Engine::Vector3::Distance(at.UpperLeft, {1 - w, 2 + h, 3.3f}), 0, 1e-5f);
    EXPECT_NEAR(Engine::Vector3::Distance(at.UpperRight, {1 + w, 2 + h, 3.3f}), 0, 1e-5f);
    EXPECT_NEAR(Engine::Vector3::Distance(at.LowerLeft, {1 - w, 2 - h, 3.3f}), 0, 1e-5f);
    EXPECT_NEAR(Engine::Vector3::Distance(at.LowerRight, {1 + w, 2 - h, 3.3f}), 0, 1e-5f);
    // Nothing in the way (the engine's physics holds no colliders).
    EXPECT_FLOAT_EQ(follow.CheckCameraClipPlane({0, 0, 0}, {0, 0, 10}), -1);
}

// The engine's casts never hit (it keeps no collision world), so of the blocked distances only which
// lines are cast shows: the ground probe only above its threshold distance, the clip check along the
// centre line and then from each of the four near-plane corners.
TEST_F(EditorCameraTest, TheGroundProbeAndTheClipCheckCastTheirLines) {
    EditorCameraFollow follow(&holder);
    follow.SetFollowActor(actor);
    struct Case {
        float distance;
        int casts;
    };
    for (const Case& c : {Case{0.1f, 0}, Case{0.11f, 1}, Case{5, 1}}) {
        follow.m_distance = c.distance;
        const int before = Engine::Physics::castCount();
        follow.HandleInput(0, 0, 0, false);
        EXPECT_EQ(Engine::Physics::castCount() - before, c.casts) << c.distance;
    }
    const int before = Engine::Physics::castCount();
    EXPECT_FLOAT_EQ(follow.CheckCameraClipPlane({0, 0, 0}, {0, 0, 10}), -1);
    EXPECT_EQ(Engine::Physics::castCount() - before, 5);
}

}  // namespace
}  // namespace KyvGame::GmTest
