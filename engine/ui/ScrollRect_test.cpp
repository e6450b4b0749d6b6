/*
 * Drives a scroll rect with simulated presses, moves, wheel input and frames, then checks the
 * content's anchored position. The content is 1000 high in a view of 300, so 700 units are hidden,
 * and that number underlies the expected values. Anchored y is 0 with the content's top in view
 * and grows to 700 at its bottom, while the normalised value runs the other way, from 1 to 0.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/testing/UiFixture.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using Testing::CreateUiObject;

class ScrollRectTest : public Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = Testing::CreateCanvas();
        // A 200 x 300 view over a 200 x 1000 content anchored at the top.
        SceneObject* view = CreateUiObject("Scroll", canvas, {200, 300});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        SceneObject* c = CreateUiObject("Content", view, {0, 1000});
        content = c->GetComponent<RectTransform>();
        // Anchors spanning the parent's top edge make a width delta of 0 mean the full 200. With
        // the pivot at the top as well, anchored y equals the distance scrolled.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetViewport(view->GetComponent<RectTransform>());
        scroll->horizontal = false;
        centre = ScreenCenterOf(view);
    }
    SceneObject* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Vector2 centre;
};

TEST_F(ScrollRectTest, DragMovesTheContentByThePointerDelta) {
    // Without inertia the release leaves the offset at 90, which the last check relies on.
    scroll->inertia = false;
    UIInput::Press(centre, 0);
    Tick();
    // The pointer goes to 30, 60, 90 and 120. The first step already passes the threshold, so the
    // content follows from 30 and ends at 120 - 30 = 90.
    for (int i = 1; i <= 4; ++i) {
        UIInput::Move(centre + Vector2(7, 30.0f * i), 0);
        Tick();
    }
    EXPECT_TRUE(scroll->isDragging());
    // The drag starts once past 10 px; from there the content follows the pointer exactly.
    EXPECT_NEAR(content->anchoredPosition().y, 90, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, 0);  // horizontal scrolling is off
    UIInput::Release(centre + Vector2(7, 120), 0);
    Tick();
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 90.0f / 700, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecays) {
    Drag(centre, centre + Vector2(0, 200), 4);
    float released = content->anchoredPosition().y;
    float v0 = scroll->velocity().y;
    ASSERT_GT(v0, 100);
    RunFrames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(scroll->velocity().y, v0);
    // Ten frames at 60 per second should leave about 72 percent of v0; the tolerance is 2 percent
    // of v0.
    EXPECT_NEAR(scroll->velocity().y, v0 * std::pow(0.135f, 10 / 60.0f), v0 * 0.02f);
    scroll->StopMovement();
    float stopped = content->anchoredPosition().y;
    RunFrames(5);
    EXPECT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, ElasticSpringsBackAndClampedClamps) {
    // With inertia off, only the elastic pull can bring the content back after the release.
    scroll->inertia = false;
    Drag(centre, centre + Vector2(0, -200), 4);  // pulls past the top
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -190);  // elastic: less than the pointer moved
    ASSERT_TRUE(RunUntil([&] { return std::fabs(content->anchoredPosition().y) < 0.5f; }, 120));
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(centre, centre + Vector2(0, -200), 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    // Nine steps of 100 start the drag at 100 and leave 800 of travel, more than the 700
    // available, so the bottom limit is reached.
    Drag(centre, centre + Vector2(0, 900), 9);
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
}

TEST_F(ScrollRectTest, WheelNormalizedPositionAndValueChanged) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 10;
    std::vector<Vector2> seen;
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
    // The listener is already attached, so the count of one asserted below also requires this
    // frame to raise no change.
    Tick();
    Scroll(centre, {0, -5});  // rolling down by 5 shows what lies below
    EXPECT_NEAR(content->anchoredPosition().y, 50, 1e-3f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0].y, 1 - 50.0f / 700, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3f);
    // Content shorter than the view stays at the top.
    content->SetSizeDelta({0, 100});
    // The content is now 200 shorter than the view, so no hidden length is left, and the offset
    // has to drop from 350 to 0.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

}  // namespace
}  // namespace Engine
