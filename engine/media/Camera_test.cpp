/*
 * Checks the camera's conversions between world, screen and viewport points, its rays, its aspect
 * rules and the choice of main camera. The expected numbers assume a screen of 1334 x 750 pixels,
 * whose centre is (667, 375), so a different starting resolution would break them. Cameras are
 * made through one helper and points are compared within a tolerance.
 */
#include "engine/media/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/testing/EngineFixture.h"

namespace Engine {
namespace {

class CameraTest : public Testing::EngineFixture {
protected:
    // Each call makes a new object, so the order of calls is also the enable order that main() and
    // allCameras() depend on.
    Camera* MakeCamera(const char* name = "Cam") { return SceneObject::Create(name)->AddComponent<Camera>(); }
};

// The default tolerance suits pixels and world units; viewport values run from 0 to 1, so that
// check passes a tighter one.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, PerspectiveConversionsFollowTheViewAndRoundTrip) {
    Camera* cam = MakeCamera();
    cam->SetFieldOfView(60);
    float aspect = 1334.0f / 750.0f;
    EXPECT_NEAR(cam->aspect(), aspect, 1e-6);
    // Half the view's height at distance 10: half of the 60 degree angle gives 10 x tan(30) = 5.77
    // units.
    float half = 10 * std::tan(30 * Mathf::Deg2Rad);
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{0, 0, 10}, {667, 375, 10}},
        {{0, half, 10}, {667, 750, 10}},
        {{-half * aspect, -half, 10}, {0, 0, 10}},
        {{half * aspect / 2, 0, 10}, {667 + 333.5f, 375, 10}},
    };
    // Both directions are checked against fixed numbers, because a round trip alone would also
    // pass if the two conversions shared the same error.
    for (const auto& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(cam->WorldToViewportPoint({0, half, 10}), {0.5f, 1, 10}, 1e-5f);

    // Moved and turned to look along +x: the view follows the transform.
    cam->transform()->SetPosition({1, 2, 3});
    // A quarter turn about y takes +z to +x, so the point 10 units along x from the camera lands
    // at the screen centre with depth 10.
    cam->transform()->SetEulerAngles({0, 90, 0});
    ExpectNear(cam->WorldToScreenPoint({11, 2, 3}), {667, 375, 10});
    Vector3 w = cam->ScreenToWorldPoint({100, 600, 7});
    ExpectNear(cam->WorldToScreenPoint(w), {100, 600, 7});
}

TEST_F(CameraTest, OrthographicConversionsAndRays) {
    Camera* cam = MakeCamera();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5);
    float aspect = cam->aspect();
    // The size is half the view's height, so the top right corner is at y = 5 and x = 5 x 1334 /
    // 750 = 8.89. Depth passes through without changing the scale.
    ExpectNear(cam->WorldToScreenPoint({5 * aspect, 5, 3}), {1334, 750, 3});
    ExpectNear(cam->WorldToScreenPoint({0, 0, 100}), {667, 375, 100});
    ExpectNear(cam->ScreenToWorldPoint({0, 375, 2}), {-5 * aspect, 0, 2});
    // The map width the game sends: ceil(size x aspect).
    EXPECT_EQ(static_cast<int>(std::ceil(cam->orthographicSize() * cam->aspect())), 9);

    // Orthographic rays run parallel to the view, so the pixel moves the origin on the near plane
    // and not the direction.
    Ray ortho = cam->ScreenPointToRay({1334, 750, 0});
    ExpectNear(ortho.direction, {0, 0, 1});
    ExpectNear(ortho.origin, {5 * aspect, 5, cam->nearClipPlane()});

    cam->SetOrthographic(false);
    Ray persp = cam->ScreenPointToRay({667, 375, 0});
    ExpectNear(persp.direction, {0, 0, 1});
    Ray corner = cam->ScreenPointToRay({1334, 750, 0});
    EXPECT_GT(corner.direction.x, 0);
    EXPECT_GT(corner.direction.y, 0);
}

TEST_F(CameraTest, AspectFollowsTheRectAndScreenUnlessSet) {
    Camera* cam = MakeCamera();
    // Half of 1334 pixels is 667, and the aspect follows from that width over the full height of
    // 750.
    cam->SetRect({0, 0, 0.5f, 1});
    EXPECT_NEAR(cam->aspect(), 667.0f / 750.0f, 1e-6);
    EXPECT_EQ(cam->pixelWidth(), 667);
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    // After the reset the aspect is worked out from the new screen: 500 / 1000 = 0.5.
    cam->ResetAspect();
    Screen::SetResolution(1000, 1000);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    // Two cameras are enabled, but neither has the tag yet.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    b->sceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    // A wins although it was tagged later, since enable order decides and not tagging order.
    a->sceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{b});
    // Deactivating the object takes its camera out just as disabling the component does.
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    a->SetEnabled(true);
    DestroyImmediate(a->sceneObject());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

}  // namespace
}  // namespace Engine
