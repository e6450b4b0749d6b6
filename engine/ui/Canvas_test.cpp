#include "engine/ui/Canvas.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"

namespace Engine {
namespace {

using Testing::CreateCanvas;
using Testing::CreateUiObject;

class CanvasTest : public Testing::EngineFixture {};

TEST_F(CanvasTest, ScalerFactorAndRootRectFollowTheScreen) {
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
        scaler->Handle();
        float expected = std::pow(c.w / 1334.0f, 1 - c.match) * std::pow(c.h / 750.0f, c.match);
        EXPECT_NEAR(o->GetComponent<Canvas>()->scaleFactor(), expected, 1e-5f);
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
    EXPECT_EQ(bc->sortingLayerName(), "Default");
    ac->SetOverrideSorting(true);
    EXPECT_EQ(ac->sortingOrder(), 3);
    // Inactive canvases are still found, so a window can re-base them all.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Canvas>(true).size(), 3u);
}

TEST_F(CanvasTest, SortingLayerIdsComeFromTheProjectList) {
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::NameToID("MapBackground"), 1);
    EXPECT_EQ(SortingLayer::NameToID("Actor"), 4);
    EXPECT_EQ(SortingLayer::IDToName(4), "Actor");
    EXPECT_EQ(SortingLayer::IDToName(99), "");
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
    g2->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::GetAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(leaf));
    g2->SetEnabled(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    g1->SetAlpha(3);
    EXPECT_FLOAT_EQ(g1->alpha(), 1);
}

}  // namespace
}  // namespace Engine
