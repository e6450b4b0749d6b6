/*
 * Checks canvas scaling, sorting, groups and camera placement against numbers that can be worked
 * out by hand. The first group of tests reads values straight from the components. The camera
 * group adds an event system and clicks through real frames, so placement, conversion camera and
 * raycasting have to agree on the same pixel. Its cases share a 1334 x 750 screen with its centre
 * at (667, 375), and most of the expected points are offsets from there.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/media/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiFixture.h"
#include "engine/testing/UiHarness.h"

namespace Engine {
namespace {

using Testing::CreateCanvas;
using Testing::CreateUiObject;

class CanvasTest : public Testing::EngineFixture {};

TEST_F(CanvasTest, ScalerFactorAndRootRectFollowTheScreen) {
    // The last column is worked out by hand. In the final case the ratios are 0.5 and 2, and
    // 0.5^0.75 * 2^0.25 is 2^-0.5, the square root of 0.5.
    struct Case {
        int w, h;
        float match;
        float factor;
    } cases[] = {
        {1334, 750, 0, 1}, {2668, 750, 0, 2}, {2668, 750, 1, 1}, {2668, 750, 0.5f, std::sqrt(2.0f)}, {667, 1500, 0.25f, std::sqrt(0.5f)},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        SceneObject* o = CreateCanvas();
        auto* scaler = o->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1334, 750};
        scaler->matchWidthOrHeight = c.match;
        // The settings are plain fields, so assigning them applies nothing; Handle passes the
        // resulting factor to the canvas.
        scaler->Handle();
        float expected = std::pow(c.w / 1334.0f, 1 - c.match) * std::pow(c.h / 750.0f, c.match);
        EXPECT_NEAR(o->GetComponent<Canvas>()->scaleFactor(), expected, 1e-5f);
        // Ties the formula in the test to the hand-computed factor, so an error in the formula
        // cannot hide.
        EXPECT_NEAR(expected, c.factor, 1e-5f);
        auto* rt = static_cast<RectTransform*>(o->transform());
        EXPECT_NEAR(rt->rect().width, c.w / expected, 1e-3f);
        EXPECT_NEAR(rt->rect().height, c.h / expected, 1e-3f);
        // World units are screen pixels: the canvas covers the screen.
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.w, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.h, 1e-2f);
        DestroyImmediate(o);
    }
}

TEST_F(CanvasTest, NestedCanvasInheritsSortingUnlessItOverrides) {
    SceneObject* root = CreateCanvas("Root");
    Canvas* rc = root->GetComponent<Canvas>();
    rc->SetSortingOrder(10);
    rc->SetSortingLayerName("Actor");
    SceneObject* a = CreateUiObject("A", root);
    Canvas* ac = a->AddComponent<Canvas>();
    // This order is stored but has no effect until the canvas overrides sorting near the end of
    // the test.
    ac->SetSortingOrder(3);
    SceneObject* b = CreateUiObject("B", a);
    Canvas* bc = b->AddComponent<Canvas>();
    bc->SetOverrideSorting(true);
    bc->SetSortingOrder(25);

    EXPECT_TRUE(rc->isRootCanvas());
    EXPECT_EQ(bc->rootCanvas(), rc);
    EXPECT_EQ(ac->sortingOrder(), 10);
    EXPECT_EQ(ac->sortingLayerName(), "Actor");
    EXPECT_EQ(bc->sortingOrder(), 25);
    // Overriding covers the layer as well as the order. No layer was set on this canvas, so it
    // reports its own id 0 and not the root's "Actor".
    EXPECT_EQ(bc->sortingLayerName(), "Default");
    ac->SetOverrideSorting(true);
    EXPECT_EQ(ac->sortingOrder(), 3);
    // Inactive canvases are still found, so a window can re-base them all.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Canvas>(true).size(), 3u);
}

TEST_F(CanvasTest, SortingLayerIdsComeFromTheProjectList) {
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    // An id is the list index plus 1, so these values depend on the order of layers in the project
    // settings: "MapBackground" comes first and "Actor" fourth.
    EXPECT_EQ(SortingLayer::NameToID("MapBackground"), 1);
    EXPECT_EQ(SortingLayer::NameToID("Actor"), 4);
    EXPECT_EQ(SortingLayer::IDToName(4), "Actor");
    EXPECT_EQ(SortingLayer::IDToName(99), "");
    // Compares drawing places, not ids: "Default" has the lowest id, yet "Shadow" is drawn before
    // it.
    EXPECT_LT(SortingLayer::GetLayerValue(SortingLayer::NameToID("Shadow")), SortingLayer::GetLayerValue(0));
    EXPECT_LT(SortingLayer::GetLayerValue(0), SortingLayer::GetLayerValue(SortingLayer::NameToID("Actor")));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndStopAtIgnoreParentGroups) {
    SceneObject* root = CreateCanvas();
    SceneObject* outer = CreateUiObject("Outer", root);
    SceneObject* inner = CreateUiObject("Inner", outer);
    SceneObject* leaf = CreateUiObject("Leaf", inner);
    auto* g1 = outer->AddComponent<CanvasGroup>();
    auto* g2 = inner->AddComponent<CanvasGroup>();
    g1->SetAlpha(0.5f);
    g2->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::GetAlpha(leaf), 0.25f);
    g1->SetInteractable(false);
    g1->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_FALSE(CanvasGroup::BlocksRaycasts(leaf));
    // The inner group now ends the climb, so the outer alpha of 0.5 and both of its refusals no
    // longer reach the leaf.
    g2->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::GetAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(leaf));
    // Disabling the inner group also removes its cut-off, and the outer refusal applies again.
    g2->SetEnabled(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    g1->SetAlpha(3);
    EXPECT_FLOAT_EQ(g1->alpha(), 1);
}

class CameraCanvasTest : public Testing::UiFixture {
protected:
    // The base setup creates the event system that the clicks need; the fixed resolution makes the
    // pixel values below valid.
    void SetUp() override {
        UiFixture::SetUp();
        Screen::SetResolution(1334, 750);
    }
    static Camera* MakeCamera(bool orthographic, Vector3 position, Vector3 euler) {
        auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
        cam->SetOrthographic(orthographic);
        cam->transform()->SetPosition(position);
        cam->transform()->SetEulerAngles(euler);
        return cam;
    }
    // The listener holds the counter by reference, so the counter must outlive any click on the
    // button.
    static Button* MakeButton(SceneObject* canvas, Vector2 size, Vector2 position, int& clicks) {
        SceneObject* o = CreateUiObject("Button", canvas, size, position);
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    static void ExpectNear(Vector2 a, Vector2 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.05f) << what;
        EXPECT_NEAR(a.y, b.y, 0.05f) << what;
    }
};

// A camera-mode canvas fills its camera's view at the plane distance, so its canvas units map to screen
// pixels (times the scale factor) however the camera stands or projects.
TEST_F(CameraCanvasTest, CameraModeCanvasFillsTheViewAndConvertsThroughTheCamera) {
    // Anchored positions are in canvas units and are multiplied by the scale: (100, 50) at scale 1
    // and (50, 25) at scale 2 both lie 100 and 50 pixels from the centre, at (767, 425).
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position, euler;
        float planeDistance, scale;
        Vector2 anchored;  // puts the button's centre at screen (767, 425)
    } cases[] = {
        {"perspective", false, {10, 20, -5}, {15, 30, 0}, 100, 1, {100, 50}},
        {"perspective scaled", false, {0, 0, 0}, {0, 0, 0}, 50, 2, {50, 25}},
        {"orthographic", true, {3, -4, 2}, {0, -40, 10}, 10, 1, {100, 50}},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.orthographic, c.position, c.euler);
        SceneObject* root = CreateCanvas();
        auto* canvas = root->GetComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetPlaneDistance(c.planeDistance);
        canvas->SetScaleFactor(c.scale);
        canvas->SetWorldCamera(cam);
        int clicks = 0;
        Button* b = MakeButton(root, {100, 40}, c.anchored, clicks);
        auto* rt = RectTransform::Of(b->transform());

        Vector3 corners[4];
        static_cast<RectTransform*>(root->transform())->GetWorldCorners(corners);
        ExpectNear(RectTransformUtility::WorldToScreenPoint(cam, corners[0]), {0, 0}, c.name);
        ExpectNear(RectTransformUtility::WorldToScreenPoint(cam, corners[2]), {1334, 750}, c.name);
        // The depth seen by the camera is measured along its view direction, so a corner has the
        // same depth as the centre when the canvas faces the camera squarely.
        EXPECT_NEAR(cam->WorldToScreenPoint(corners[1]).z, c.planeDistance, 1e-3f) << c.name;
        ExpectNear(RectTransformUtility::WorldToScreenPoint(cam, rt->position()), {767, 425}, c.name);

        Vector2 local;
        // An offset of 10 * scale pixels is 10 canvas units, which is why the local result is the
        // same in all cases.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {767 + 10 * c.scale, 425 + 20 * c.scale},
                                                                            cam, local));
        ExpectNear(local, {10, 20}, c.name);
        Vector3 world, expected = cam->ScreenToWorldPoint({777, 445, c.planeDistance});
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, {777, 445}, cam, world));
        EXPECT_NEAR((world - expected).magnitude(), 0, 1e-2f) << c.name;
        // The button is 100 units wide, so 45 units from its centre is inside and 55 is outside.
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {767 + 45 * c.scale, 425}, cam)) << c.name;
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {767 + 55 * c.scale, 425}, cam)) << c.name;

        EXPECT_EQ(root->GetComponent<GraphicRaycaster>()->eventCamera(), cam) << c.name;
        // The same two points as real clicks: the first lands and the second misses, leaving the
        // count at 1.
        Click(Vector2{767 + 45 * c.scale, 425});
        Click(Vector2{767 + 55 * c.scale, 425});
        EXPECT_EQ(clicks, 1) << c.name;
        ASSERT_TRUE(Click(b->sceneObject()));  // the fixture finds the centre through the camera too
        EXPECT_EQ(clicks, 2) << c.name;
        // The canvas follows its camera at the next canvas step.
        cam->transform()->SetPosition(c.position + Vector3(5, 0, 0));
        // The frame runs the canvas step, which places the canvas before the moved camera again;
        // the button returns to the same pixel.
        Tick();
        ExpectNear(RectTransformUtility::WorldToScreenPoint(cam, rt->position()), {767, 425}, c.name);
        // Removed so that this canvas cannot take clicks meant for the next case.
        DestroyImmediate(root);
        DestroyImmediate(cam->sceneObject());
    }
}

TEST_F(CameraCanvasTest, CameraModeWithoutACameraStaysInPixels) {
    SceneObject* root = CreateCanvas();
    auto* canvas = root->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->ConversionCamera(), nullptr);
    // With no camera the canvas is placed like an overlay, with its centre at half of 1334 x 750.
    EXPECT_EQ(root->transform()->position(), Vector3(667, 375, 0));
    EXPECT_EQ(root->transform()->localScale(), Vector3(1, 1, 1));
    int clicks = 0;
    MakeButton(root, {100, 40}, {100, 50}, clicks);
    Click(Vector2{767, 425});
    EXPECT_EQ(clicks, 1);
}

// A world-space canvas is seen through its own camera, else the main one; it is missed when it faces
// away or lies behind the camera.
TEST_F(CameraCanvasTest, WorldSpaceCanvasIsHitThroughTheMainCameraUnlessReversedOrBehind) {
    Camera* main = MakeCamera(false, {0, 0, 0}, {0, 0, 0});
    // The canvas has no camera of its own yet, so ConversionCamera falls back to Camera::main,
    // which this tag selects.
    main->sceneObject()->SetTag("MainCamera");
    SceneObject* root = CreateCanvas();
    auto* canvas = root->GetComponent<Canvas>();
    // The mode must change first: in a screen-space mode UpdateRootRect would overwrite the size,
    // scale and position set below.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto* crt = static_cast<RectTransform*>(root->transform());
    crt->SetSizeDelta({200, 100});
    crt->SetLocalScale({0.01f, 0.01f, 0.01f});
    crt->SetPosition({0, 0, 10});
    int clicks = 0;
    MakeButton(root, {100, 50}, {0, 0}, clicks);  // 1 x 0.5 world units
    EXPECT_EQ(canvas->ConversionCamera(), main);

    Vector2 centre = RectTransformUtility::WorldToScreenPoint(main, {0, 0, 10});
    ExpectNear(centre, {667, 375}, "centre");
    // The button reaches 0.5 world units from the centre and the canvas 1, so a point at 0.6 is on
    // the canvas but off the button.
    Vector2 outside = RectTransformUtility::WorldToScreenPoint(main, {0.6f, 0, 10});
    Click(centre);
    Click(outside);
    EXPECT_EQ(clicks, 1);

    // Half a turn about the vertical axis keeps the button at the same pixel but shows its back,
    // so the count stays.
    crt->SetEulerAngles({0, 180, 0});
    Click(centre);
    EXPECT_EQ(clicks, 1);
    crt->SetEulerAngles({0, 0, 0});
    // Facing forward again, but behind the main camera, which looks along positive z from the
    // origin.
    crt->SetPosition({0, 0, -10});
    Click(centre);
    EXPECT_EQ(clicks, 1);

    // From z = -20 the canvas at z = -10 is 10 units ahead. Assigning this camera takes precedence
    // over the main one, so the same central pixel now hits.
    Camera* other = MakeCamera(false, {0, 0, -20}, {0, 0, 0});
    canvas->SetWorldCamera(other);
    EXPECT_EQ(canvas->ConversionCamera(), other);
    Click(centre);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Engine
