/*
 * Checks rectangles, placement and screen-point mapping against numbers worked out from one
 * 400x300 parent that the fixture creates before each test. Children are anchored to it in various
 * ways, then the tests change the parent, write positions directly, copy templates or cast screen
 * points, and compare exact values. Some read localPosition or rect straight after a change,
 * without a sync, to show that the setters alone bring descendants up to date.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/testing/UiHarness.h"

namespace Engine {
namespace {

using Testing::CreateUiObject;

// The parent has no parent of its own and its pivot is centred, so its rectangle is (-200, -150,
// 400, 300). Expected positions follow from these corners.
class RectTransformTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parent = CreateUiObject("Parent", nullptr, {400, 300});
    }
    // The cast is unchecked and fits only objects whose transform is a RectTransform, so the plain
    // object below is reached through transform() instead.
    RectTransform* Rt(SceneObject* o) { return static_cast<RectTransform*>(o->transform()); }
    SceneObject* parent = nullptr;
};

// Each local position is the anchor reference plus the anchored position. For the top-right case
// that is (200, 150) + (-10, -5) = (190, 145); for the stretched one with pivot (0, 0) it is
// (-200, -150) + (10, 20) = (-190, -130).
TEST_F(RectTransformTest, RectAndPlacementFollowAnchorsPivotAndSize) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;
        Vector2 local;
    } cases[] = {
        // Centred, fixed size.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
        // Top-right corner, pivot on the corner.
        {{1, 1}, {1, 1}, {1, 1}, {50, 20}, {-10, -5}, {-50, -20, 50, 20}, {190, 145}},
        // Stretched with margins, pivot bottom-left.
        {{0, 0}, {1, 1}, {0, 0}, {-20, -40}, {10, 20}, {0, 0, 380, 260}, {-190, -130}},
        // Stretched horizontally only, along the bottom edge.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {-200, 0, 400, 30}, {0, -150}},
    };
    for (const Case& c : cases) {
        SceneObject* o = CreateUiObject("Child", parent);
        RectTransform* rt = Rt(o);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->rect(), c.rect) << c.rect.x << "," << c.rect.y;
        EXPECT_EQ(Vector2(rt->localPosition()), c.local);
        // The getter syncs first, so this also shows that a placement written by the transform
        // itself is not mistaken for a direct write.
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // The parent sits at the origin without rotation or scale, so world corners are simply the
        // local position plus the rectangle's corners.
        Vector2 bl = c.local + c.rect.position();
        EXPECT_EQ(corners[0], Vector3(bl.x, bl.y, 0));                                  // bottom-left
        EXPECT_EQ(corners[1], Vector3(bl.x, bl.y + c.rect.height, 0));                  // top-left
        EXPECT_EQ(corners[2], Vector3(bl.x + c.rect.width, bl.y + c.rect.height, 0));   // top-right
        EXPECT_EQ(corners[3], Vector3(bl.x + c.rect.width, bl.y, 0));                   // bottom-right
        DestroyImmediate(o);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesDescendants) {
    SceneObject* corner = CreateUiObject("Corner", parent, {50, 20});
    Rt(corner)->SetAnchorMin({1, 1});
    Rt(corner)->SetAnchorMax({1, 1});
    Rt(corner)->SetAnchoredPosition({-10, -5});
    SceneObject* fill = CreateUiObject("Fill", parent, {0, 0});
    Rt(fill)->SetAnchorMin({0, 0});
    Rt(fill)->SetAnchorMax({1, 1});
    SceneObject* inner = CreateUiObject("Inner", fill, {0, 0});
    Rt(inner)->SetAnchorMin({0, 0});
    Rt(inner)->SetAnchorMax({0, 0});
    Rt(inner)->SetAnchoredPosition({5, 5});

    Rt(parent)->SetSizeDelta({600, 300});
    // The parent's right edge moves from 200 to 300, and 300 - 10 = 290. The local position is
    // read without a sync, so the resize itself must have re-placed the child.
    EXPECT_EQ(Vector2(Rt(corner)->localPosition()), Vector2(290, 145));
    EXPECT_EQ(Rt(fill)->rect().width, 600);
    // The inner one is anchored to the fill's bottom-left corner, which moved.
    EXPECT_EQ(Vector2(Rt(inner)->localPosition()), Vector2(-295, -145));
}

// A rectangle once asked for is kept: each change that can move it, above it or on it, shows at once.
TEST_F(RectTransformTest, ARectFollowsEveryChangeThatCanMoveIt) {
    SceneObject* fill = CreateUiObject("Fill", parent, {0, 0});
    Rt(fill)->SetAnchorMin({0, 0});
    Rt(fill)->SetAnchorMax({1, 1});
    SceneObject* half = CreateUiObject("Half", fill, {0, 0});
    Rt(half)->SetAnchorMin({0, 0});
    Rt(half)->SetAnchorMax({0.5f, 1});
    // This first read fills the kept rectangle, 400 * 0.5 wide; the reads after it would still
    // give 200 if a change failed to raise the epoch.
    EXPECT_EQ(Rt(half)->rect().width, 200);
    Rt(parent)->SetSizeDelta({600, 300});  // two levels up
    EXPECT_EQ(Rt(half)->rect().width, 300);
    Rt(fill)->SetPivot({0, 0});  // a pivot moves the rectangle's corner, not its size
    EXPECT_EQ(Rt(fill)->rect().x, 0);
    Rt(fill)->SetAnchorMax({0.5f, 1});
    // The fill shrinks to 600 * 0.5 = 300, and half of that is 150.
    EXPECT_EQ(Rt(half)->rect().width, 150);
    SceneObject* other = CreateUiObject("Other", nullptr, {80, 40});
    // Changing the parent must also drop the kept rectangle: 80 * 0.5 = 40 wide and the full 40
    // high.
    Rt(half)->SetParent(Rt(other));
    EXPECT_EQ(Rt(half)->rect().width, 40);
    EXPECT_EQ(Rt(half)->rect().height, 40);
    // Under a plain transform there is no parent rectangle.
    SceneObject* plain = SceneObject::Create("Plain");
    half->transform()->SetParent(plain->transform());
    EXPECT_EQ(Rt(half)->rect().width, 0);
    // A copy under another parent, its rect fields read from a document.
    Testing::TemplateBuilder b("Cell");
    b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-10, 0}}});
    SceneObjectTemplate* t = b.AddToResources("UI/Cell");
    ASSERT_NE(t, nullptr);
    SceneObject* cell = Instantiate(t, other->transform());
    ASSERT_NE(cell, nullptr);
    // The stretched copy is 80 - 10 = 70 wide, and 100 - 10 = 90 once its parent grows.
    EXPECT_EQ(Rt(cell)->rect().width, 70);
    Rt(other)->SetSizeDelta({100, 40});
    EXPECT_EQ(Rt(cell)->rect().width, 90);
}

TEST_F(RectTransformTest, PositionWrittenDirectlyBecomesTheAnchoredPosition) {
    SceneObject* o = CreateUiObject("Child", parent, {50, 50});
    Rt(o)->SetAnchorMin({0, 0});
    Rt(o)->SetAnchorMax({0, 0});
    Rt(o)->SetLocalPosition({-150, -100, 3});
    // The reference is the parent's bottom-left corner, so (-150, -100) - (-200, -150) = (50, 50).
    EXPECT_EQ(Rt(o)->anchoredPosition(), Vector2(50, 50));
    Rt(o)->SetPosition({0, 0, 0});
    EXPECT_EQ(Rt(o)->anchoredPosition(), Vector2(200, 150));
    // Adopting the position leaves z to the last write, which replaced the earlier 3.
    EXPECT_EQ(Rt(o)->localPosition().z, 0);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndOffsets) {
    SceneObject* o = CreateUiObject("Child", parent, {0, 0});
    RectTransform* rt = Rt(o);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    // 300 - 400 * 1 = -100 across, and 100 - 300 * 0.5 = -50 upwards.
    EXPECT_EQ(rt->sizeDelta(), Vector2(-100, -50));
    EXPECT_EQ(rt->rect().size(), Vector2(300, 100));
    rt->SetOffsetMin({10, 0});
    rt->SetOffsetMax({-10, 0});
    // Margins of 10 on both sides leave 400 - 20 = 380; upwards, zero offsets leave the anchors'
    // span of 150.
    EXPECT_EQ(rt->rect().size(), Vector2(380, 150));
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 0));
    EXPECT_EQ(rt->offsetMax(), Vector2(-10, 0));
}

TEST_F(RectTransformTest, TemplateCopyUnderAnotherParentKeepsItsAnchoredPlacement) {
    Testing::TemplateBuilder b("Item");
    b.Set("", "rect", {{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"pivot", {1, 1}}, {"sizeDelta", {40, 40}},
                       {"anchoredPosition", {-4, -4}}})
        .Set("", "transform", {{"localPosition", {0, 0, 7}}});
    SceneObjectTemplate* t = b.AddToResources("UI/Item");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->errorCount(), 0) << log().Text();
    SceneObject* copy = Instantiate(t, parent->transform());
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-4, -4));
    // The document's local x and y of 0 must give way to the anchored position, (200, 150) - (4,
    // 4), while its z of 7 survives.
    EXPECT_EQ(rt->localPosition(), Vector3(196, 146, 7));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndRotatedRectangles) {
    // The parent stands for a canvas of scale 2 placed at the screen centre.
    Rt(parent)->SetAnchoredPosition({667, 375});
    // With this scale the button's anchored x of 50 becomes 100 pixels, so its centre is at 667 +
    // 100 = 767 on the screen.
    Rt(parent)->SetLocalScale({2, 2, 2});
    SceneObject* o = CreateUiObject("Button", parent, {100, 40}, {50, 0});
    RectTransform* rt = Rt(o);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {767 + 20, 375 + 10}, nullptr, local));
    EXPECT_EQ(local, Vector2(10, 5));
    // The half width of 50 covers 100 pixels, so 99 is inside and 101 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {767 + 99, 375}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {767 + 101, 375}));
    // The long side now runs upwards: 99 pixels up is inside, but sideways only the half height of
    // 20, or 40 pixels, is covered.
    rt->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {767, 375 + 99}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {767 + 99, 375}));
    // Edge-on, the plane cannot be reached.
    rt->SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {767, 375}, nullptr, local));
}

}  // namespace
}  // namespace Engine
