/*
 * Checks snapping and scaling on a small window built in code: a view 400 wide whose content holds
 * four children, 200 apart. Drag() calls the handlers directly in the order of a real drag, and
 * Slide() steps frames until the helper reports rest. Callbacks are recorded as strings in one
 * list, so the tests check their order as well as their arguments.
 */
#include "ui/common/ScrollSnap.h"

#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {

// Needs no members of its own; the fixture registers a template under this class's name and looks
// up the parts by path.
class ScrollHostWin : public UIWindow {};

namespace {

class ScrollSnapTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Engine::Testing::TemplateBuilder b("ScrollHostWin");
        b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}});
        b.Component("", "Canvas", {{"overrideSorting", true}});
        b.Object("View").Set("View", "rect", {{"sizeDelta", {400, 200}}});
        b.Component("View", "ScrollRect", {{"content", {{"$ref", "View/Content"}}}, {"viewport", {{"$ref", "View"}}}});
        // The content has no size and sits at the view's centre, so child i is centred when the
        // content's x is -200 * i.
        b.Object("View/Content").Set("View/Content", "rect", {{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"sizeDelta", {0, 0}}});
        for (int i = 0; i < 4; ++i) {
            std::string c = "View/Content/C" + std::to_string(i);
            b.Object(c).Set(c, "rect", {{"anchorMin", {0.5, 0.5}}, {"anchorMax", {0.5, 0.5}}, {"sizeDelta", {100, 100}}, {"anchoredPosition", {200 * i, 0}}});
        }
        // The template has to be in the resources before ShowWindow asks for the window.
        b.AddToResources("UI/ScrollHostWin");
        StartUISys();
        Frame();
        host = Mgr().ShowWindow<ScrollHostWin>(false);
        ASSERT_NE(host, nullptr);
        scroll = host->FindChildComponent<Engine::ScrollRect>("View");
        ASSERT_NE(scroll, nullptr);
        content = scroll->content();
        ASSERT_NE(content, nullptr);
    }
    void Drag(UICenterOnChild& snap, float dx) {
        // Must come before the content moves, because it records the position that the drag
        // distance is measured from.
        snap.OnStartDrag();
        Engine::Vector2 p = content->anchoredPosition();
        content->SetAnchoredPosition({p.x + dx, p.y});
        snap.OnDrag();
        snap.OnEndDrag();
    }
    void Slide(UICenterOnChild& snap) {
        // The limit of 300 frames, five seconds at this step, keeps a slide that never settles
        // from hanging the test.
        for (int i = 0; i < 300 && snap.GetIsMoving(); ++i) {
            Frame(1.0f / 60);
            snap.Update();
        }
    }
    ScrollHostWin* host = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
    std::vector<std::string> calls;
};

// A snap helper dropped before its scroll view takes its entries out of the view's trigger.
TEST_F(ScrollSnapTest, ADroppedHelperLeavesTheScrollViewsTrigger) {
    // The trigger exists beforehand with a listener of its own, so the test can tell the helper's
    // entries from someone else's.
    auto* trigger = scroll->sceneObject()->AddComponent<Engine::EventTrigger>();
    Engine::EventTrigger::Entry other;
    other.eventID = Engine::EventTriggerType::Drag;
    int othersHeard = 0;
    other.callback.AddListener([&othersHeard](Engine::BaseEventData&) { ++othersHeard; });
    trigger->triggers.push_back(std::move(other));
    {
        auto snap = std::make_unique<UICenterOnChild>();
        snap->Init(scroll, 30);
        // The foreign entry plus the helper's three: drag, end of drag and start of drag.
        EXPECT_EQ(trigger->triggers.size(), 4u);
    }
    EXPECT_EQ(trigger->triggers.size(), 1u);
    Engine::PointerEventData data;
    // The helper is destroyed by now, so an entry left behind would call into freed memory. The
    // foreign listener hears only the drag event, hence one call.
    trigger->OnBeginDrag(data);
    trigger->OnDrag(data);
    trigger->OnEndDrag(data);
    EXPECT_EQ(othersHeard, 1);
}

TEST_F(ScrollSnapTest, DragThresholdDecidesTheChild) {
    UICenterOnChild snap;
    snap.Init(scroll, 30);
    EXPECT_EQ(scroll->movementType, Engine::ScrollRect::MovementType::Unrestricted);
    EXPECT_FALSE(scroll->inertia);
    snap.SetCallback([this](int i) { calls.push_back("target " + std::to_string(i)); });
    snap.SetEndCallBack([this](int i) { calls.push_back("end " + std::to_string(i)); });
    snap.SetOnEndMovingCallback([this](int i) { calls.push_back("stopped " + std::to_string(i)); });

    // One unit short of the threshold of 30: the target stays 0, so only the end callback fires
    // and the content slides back.
    Drag(snap, -29);
    EXPECT_EQ(calls, (std::vector<std::string>{"end 0"}));
    Slide(snap);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1);
    EXPECT_EQ(calls.back(), "stopped 0");

    calls.clear();
    // One unit past the threshold to the left picks the next child, which is centred at -200.
    Drag(snap, -31);
    EXPECT_EQ(calls, (std::vector<std::string>{"target 1", "end 1"}));
    Slide(snap);
    EXPECT_NEAR(content->anchoredPosition().x, -200, 1);

    snap.CenterOnChild(3, true);
    EXPECT_NEAR(content->anchoredPosition().x, -600, 1e-3);
    calls.clear();
    Drag(snap, -50);  // nothing beyond the last child
    EXPECT_EQ(calls, (std::vector<std::string>{"end 3"}));
}

TEST_F(ScrollSnapTest, ZeroThresholdPicksTheNearestAndADragStopsTheSlide) {
    UICenterOnChild snap;
    snap.Init(scroll, 0);

    snap.SetCallback([this](int i) { calls.push_back("target " + std::to_string(i)); });
    snap.SetOnEndMovingCallback([this](int i) { calls.push_back("stopped " + std::to_string(i)); });
    // Child 1 ends up at 200 - 330 = -130 and child 2 at 400 - 330 = 70, so child 2 wins. No end
    // callback is expected, as FindClosest does not call it.
    Drag(snap, -330);  // child 2 is 70 from the centre
    EXPECT_EQ(calls, (std::vector<std::string>{"target 2"}));
    Frame(1.0f / 60);
    snap.Update();
    // Interrupts the slide after one step. Slide() then has nothing to do, and no "stopped" entry
    // may appear.
    snap.OnDrag();
    EXPECT_FALSE(snap.GetIsMoving());
    Slide(snap);
    EXPECT_EQ(calls, (std::vector<std::string>{"target 2"}));
}

TEST_F(ScrollSnapTest, MoveMoreCountsWholeItems) {
    UICenterOnChild snap;
    snap.Init(scroll, 30);
    snap.SetIsCanMoveMoreAndItemSize(true, 200);
    // That makes 3 children, from 0 to 3, which is also the last index.
    Drag(snap, -450);  // 1 + 450 / 200
    EXPECT_EQ(snap.TargetIndex(), 3);
    // 1 + 250 / 200 is 2 children back, from 3 to 1. The distance counts from this drag's own
    // start, so the unfinished slide before it does not matter.
    Drag(snap, 250);
    EXPECT_EQ(snap.TargetIndex(), 1);
}

TEST_F(ScrollSnapTest, ScaleFromDistanceToTheCentre) {
    UIScrollScale scale;
    std::vector<float> got;
    // Set before Init, which already runs one pass and so fills the list.
    scale.SetCallback([&got](Engine::RectTransform*, float s) { got.push_back(s); });
    scale.Init(scroll, 1.08f, 0.95f, 400);
    ASSERT_EQ(got.size(), 4u);
    // The children are 0, 200, 400 and 600 from the centre. With a range of 400 the second lies
    // halfway, (1.08 + 0.95) / 2 = 1.015, and the fourth is held at the border scale.
    EXPECT_NEAR(got[0], 1.08f, 1e-5);
    EXPECT_NEAR(got[1], 1.015f, 1e-5);
    EXPECT_NEAR(got[2], 0.95f, 1e-5);
    EXPECT_NEAR(got[3], 0.95f, 1e-5);
}

}  // namespace
}  // namespace KyvGame
