/*
 * Checks how pointer, touch and text input turns into handler calls on UI objects: event order,
 * hover, dragging, bubbling, raycast priority and click counting. The fixture points g_log at its
 * own vector, Recorder components append "name:event" strings to it, and many tests compare that
 * log with an exact sequence. Samples queued through UIInput or InputSimulator take effect at a
 * later Tick, so a test must run frames between queueing and checking. Raycast tests leave the
 * handlers out and ask the event system directly through TopHit.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/media/Input.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using Testing::CreateUi;
using Testing::CreateUiObject;

// Set by SetUp to the running test's events and null again from TearDown on. Recorder needs a
// global because AddComponent passes it nothing that would lead to the fixture.
std::vector<std::string>* g_log = nullptr;

// Writes every event it receives to the test's log.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
    ENGINE_OBJECT(Recorder, Behaviour)
public:
    // A press on object "A" is stored as "A:down". With no log set the event is dropped, so
    // handlers may still be called during teardown.
    void Note(const char* what) {
        if (g_log) g_log->push_back(sceneObject()->name() + ":" + what);
    }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    // A clickCount above 1 is logged as "click2", so a third quick click would read the same as a
    // second.
    void OnPointerClick(PointerEventData& d) override { Note(d.clickCount > 1 ? "click2" : "click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
};

// Handles only clicks.
class Clicker : public Behaviour, public IPointerClickHandler {
    ENGINE_OBJECT(Clicker, Behaviour)
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public Testing::UiFixture {
protected:
    // The base SetUp has to run before the canvas is made. The centre is the screen point where an
    // object at position {0, 0} is hit, and the tests give their other points as offsets from it.
    void SetUp() override {
        UiFixture::SetUp();
        g_log = &events;
        canvas = Testing::CreateCanvas();
        centre = {667, 375};
    }
    // The log is detached before the base tears down, so events sent by objects going away are not
    // recorded and the pointer does not outlive the vector.
    void TearDown() override {
        g_log = nullptr;
        UiFixture::TearDown();
    }
    // Both components matter: the Image gives the raycast something to hit, and the Recorder
    // handles the events. Without a Recorder they would go to a handler further up the tree.
    SceneObject* Target(const char* name, SceneObject* parent, Vector2 size = {100, 100}, Vector2 pos = {}) {
        SceneObject* o = CreateUiObject(name, parent, size, pos);
        o->AddComponent<Image>();
        o->AddComponent<Recorder>();
        return o;
    }
    // Takes the first raycast result as the topmost one, and gives null if nothing is hit. No
    // event is sent, so the log stays as it was.
    SceneObject* TopHit(Vector2 at) {
        PointerEventData d;
        d.position = at;
        std::vector<RaycastResult> hits;
        eventSystem()->RaycastAll(d, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    std::vector<std::string> events;
    SceneObject* canvas = nullptr;
    Vector2 centre;
};

TEST_F(EventSystemTest, ClickAndDragSendEventsInOrder) {
    Target("A", canvas);
    // The exit at the end comes although the point never leaves A: the default pointer is a touch,
    // which ceases to exist on release.
    Click(centre);
    EXPECT_EQ(events, (std::vector<std::string>{"A:enter", "A:down", "A:init", "A:up", "A:click", "A:exit"}));

    events.clear();
    // A is 100 wide and reaches 50 to each side, so the release at +40 is still over it. That is
    // why A gets a click after the drag, and also the drop of its own drag.
    Drag(centre, centre + Vector2(40, 0), 4);
    // 10 px per step: the first move reaches the threshold of 10.
    EXPECT_EQ(events, (std::vector<std::string>{"A:enter", "A:down", "A:init", "A:begin", "A:drag", "A:drag", "A:drag",
                                                "A:drag", "A:up", "A:click", "A:drop", "A:end", "A:exit"}));
}

TEST_F(EventSystemTest, DragBelowTheThresholdIsNoDragAndQuickSecondClickCounts) {
    Target("A", canvas);
    // A move by (5, 5) is about 7.07 px long, under the threshold of 10, so it stays a plain press
    // and still ends in a click.
    Drag(centre, centre + Vector2(5, 5), 2, PointerEventData::kMouseId);
    EXPECT_EQ(std::count(events.begin(), events.end(), "A:begin"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "A:click"), 1);
    events.clear();
    // The short Drag above was the first press, which makes this Click the second one.
    Click(centre, PointerEventData::kMouseId);  // within 0.3 s of the last press on the same object
    EXPECT_EQ(std::count(events.begin(), events.end(), "A:click2"), 1);
}

TEST_F(EventSystemTest, PressAndReleaseOnDifferentObjectsIsNoClick) {
    Target("A", canvas, {100, 100}, {-100, 0});
    Target("B", canvas, {100, 100}, {100, 0});
    // One step jumps from A to B, so hover and drag part ways in the same frame: B is entered,
    // while begin, drag and end stay with A. The drop goes to B before A gets its end, and neither
    // gets a click.
    Drag(centre + Vector2(-100, 0), centre + Vector2(100, 0), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"A:enter", "A:down", "A:init", "A:exit", "B:enter", "A:begin", "A:drag",
                                                "A:up", "B:drop", "A:end", "B:exit"}));
    SceneObject* c = CreateUiObject("C", canvas, {100, 100}, {0, 200});
    c->AddComponent<Image>();
    // Clicker has no drag handlers, so here the click can't be lost to a drag; only the place of
    // the release differs.
    auto* clicker = c->AddComponent<Clicker>();
    UIInput::Press(centre + Vector2(0, 200), 0);
    Tick();
    // This point lies over none of the targets, as B ends at +150. The Tick before it lets the
    // press be handled in a frame of its own.
    UIInput::Release(centre + Vector2(300, 0), 0);
    Tick();
    EXPECT_EQ(clicker->clicks, 0);
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstHandlerUpTheTree) {
    SceneObject* parent = Target("Parent", canvas, {300, 300});
    // Child covers the centre and is what the raycast hits, yet all log entries name Parent, the
    // nearest ancestor with handlers.
    SceneObject* child = CreateUiObject("Child", parent, {50, 50});
    child->AddComponent<Image>();  // hit, but handles nothing
    Click(centre);
    EXPECT_EQ(events, (std::vector<std::string>{"Parent:enter", "Parent:down", "Parent:init", "Parent:up", "Parent:click",
                                                "Parent:exit"}));
    EXPECT_EQ(eventSystem()->GetPointerData(0), nullptr);  // touches are forgotten on release
    ASSERT_NE(eventSystem()->GetLastRaycast(0), nullptr);  // but their last raycast is kept for tests
    // The kept raycast names the object that was hit, not Parent, which handled the events.
    EXPECT_EQ(eventSystem()->GetLastRaycast(0)->gameObject.get(), child);
}

TEST_F(EventSystemTest, RaycastOrderAndBlocking) {
    SceneObject* back = Target("Back", canvas, {200, 200});
    SceneObject* front = Target("Front", canvas, {100, 100});
    EXPECT_EQ(TopHit(centre), front);  // later siblings are drawn on top
    // Back reaches 100 from the centre and Front only 50, so +80 lies on Back alone and +120 on
    // neither.
    EXPECT_EQ(TopHit(centre + Vector2(80, 0)), back);
    EXPECT_EQ(TopHit(centre + Vector2(120, 0)), nullptr);

    // Three ways to take Front out of the raycast follow. The first two are undone before the next
    // starts, so each check depends on one cause.
    front->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(TopHit(centre), back);
    front->GetComponent<Image>()->SetRaycastTarget(true);
    front->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit(centre), back);
    // The group has to be gone at once, or the next check would pass because of it and not because
    // of the disabled Image. The Image stays disabled from here on, which leaves Back as the
    // fallback below.
    DestroyImmediate(front->GetComponent<CanvasGroup>());
    front->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), back);

    // A nested canvas that sorts higher comes first although it is earlier in the tree.
    SceneObject* popup = CreateUiObject("Popup", canvas, {50, 50});
    // As first sibling the popup lies below Back, and a nested canvas alone does not change that.
    // Item wins only once sorting is overridden with a higher order.
    popup->transform()->SetAsFirstSibling();
    Canvas* pc = popup->AddComponent<Canvas>();
    popup->AddComponent<GraphicRaycaster>();
    SceneObject* item = Target("Item", popup, {50, 50});
    EXPECT_EQ(TopHit(centre), back);
    pc->SetOverrideSorting(true);
    pc->SetSortingOrder(5);
    EXPECT_EQ(TopHit(centre), item);
    // Outside its mask, a graphic is not hit.
    popup->AddComponent<RectMask2D>();
    // Item now reaches 100 to each side, but the mask on the 50 wide popup reaches only 25. So +60
    // is inside Item and outside the mask, while +20 is inside both.
    item->GetComponent<RectTransform>()->SetSizeDelta({200, 50});
    EXPECT_EQ(TopHit(centre + Vector2(60, 0)), back);
    EXPECT_EQ(TopHit(centre + Vector2(20, 0)), item);
}

// Accepts only the left half of its rectangle, as a shaped hit area would.
class HalfImage : public Image {
    ENGINE_OBJECT(HalfImage, Image)
public:
    // The local point is measured from the pivot, so a negative x means the left half as long as
    // the pivot is in the middle. The null camera fits a canvas drawn straight to the screen.
    bool IsRaycastLocationValid(Vector2 screen, const Camera*) override {
        Vector2 local;
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen, nullptr, local);
        return local.x < 0;
    }
};

TEST_F(EventSystemTest, AGraphicMayRefusePointsInsideItsRectangle) {
    SceneObject* back = Target("Back", canvas, {200, 200});
    SceneObject* half = CreateUiObject("Half", canvas, {100, 100});
    half->AddComponent<HalfImage>();
    EXPECT_EQ(TopHit(centre + Vector2(-20, 0)), half);
    // The point is inside Half's rectangle, but a refusal lets the ray go on to the next graphic
    // instead of ending with no hit.
    EXPECT_EQ(TopHit(centre + Vector2(20, 0)), back);
}

TEST_F(EventSystemTest, HoverEntersAndExitsUpToTheCommonParent) {
    SceneObject* panel = Target("Panel", canvas, {400, 200});
    Target("L", panel, {100, 100}, {-100, 0});
    Target("R", panel, {100, 100}, {100, 0});
    UIInput::Move(centre + Vector2(-100, 0));
    Tick();
    UIInput::Move(centre + Vector2(100, 0));
    Tick();
    UIInput::Move(centre + Vector2(500, 0));
    Tick();
    // Enter runs from the inner object outwards. Going from L to R leaves Panel, their common
    // parent, without an exit or enter; only the last move, to +500 and past Panel's edge at +200,
    // exits it.
    EXPECT_EQ(events, (std::vector<std::string>{"L:enter", "Panel:enter", "L:exit", "R:enter", "R:exit", "Panel:exit"}));
    EXPECT_FALSE(eventSystem()->IsPointerOverGameObject());
    UIInput::Move(centre);
    Tick();
    EXPECT_TRUE(eventSystem()->IsPointerOverGameObject());
    // Pointer -1 is the one UIInput::Move drives. L ends at -50 and R starts at +50, so the centre
    // lies in the gap and hits Panel itself.
    EXPECT_EQ(eventSystem()->GetPointerData(-1)->pointerCurrentRaycast.gameObject.get(), panel);
}

TEST_F(EventSystemTest, ScrollGoesToTheScrollHandler) {
    Target("A", canvas);
    Scroll(centre, {0, 3});
    EXPECT_EQ(std::count(events.begin(), events.end(), "A:scroll"), 1);
}

TEST_F(EventSystemTest, TriggerEntriesAddedDuringADispatchJoinAtTheNextEvent) {
    SceneObject* o = CreateUiObject("T", canvas);
    o->AddComponent<Image>();
    auto* trigger = o->AddComponent<EventTrigger>();
    int clicks = 0, late = 0;
    EventTrigger::Entry e;
    e.eventID = EventTriggerType::PointerClick;
    // The callback appends to the list that is being dispatched, which may reallocate it, so the
    // dispatch has to cope with that. The first click gives clicks 1 and late 0. The second gives
    // 2 and 1, as it runs the entry added by the first and adds another.
    e.callback.AddListener([&](BaseEventData&) {
        ++clicks;
        EventTrigger::Entry more;
        more.eventID = EventTriggerType::PointerClick;
        more.callback.AddListener([&](BaseEventData&) { ++late; });
        trigger->triggers.push_back(more);
    });
    trigger->triggers.push_back(e);
    Click(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(late, 0);
    Click(centre);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(late, 1);
    // The numeric values are pinned, so inserting or reordering enumerators makes this fail.
    EXPECT_EQ(static_cast<int>(EventTriggerType::PointerClick), 4);
    EXPECT_EQ(static_cast<int>(EventTriggerType::Cancel), 16);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    struct Thrower : public Behaviour, public IPointerClickHandler {
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    SceneObject* o = CreateUiObject("X", canvas);
    o->AddComponent<Image>();
    // Thrower is a ready-made instance handed over by unique_ptr, and it is added before Clicker.
    // Clicker's count then shows that the exception did not end the dispatch.
    o->AddComponentObject(std::make_unique<Thrower>());
    auto* c = o->AddComponent<Clicker>();
    Click(centre);
    EXPECT_EQ(c->clicks, 1);
    EXPECT_EQ(log().ExceptionCount(), 1u);
}

// Touches, the mouse and typed text injected through the media Input reach the event system as the
// same events as samples queued through UIInput.
TEST_F(EventSystemTest, MediaInputGivesTheSameEventsAsUIInput) {
    Target("A", canvas);
    struct Case {
        const char* name;
        std::function<void()> viaUIInput, viaInput;
        // Ticks to run after viaInput, which only queues its input: 2 for a press and a release, 6
        // for a press, four moves and a release. The UIInput helpers run their own frames.
        int frames;
    } cases[] = {
        {"touch tap", [&] { Click(centre, 3); },
         [&] { InputSimulator::Tap(3, centre); }, 2},
        {"mouse click", [&] { Click(centre, PointerEventData::kMouseId); },
         [&] {
             InputSimulator::MouseDown(0, centre);
             InputSimulator::MouseUp(0, centre);
         }, 2},
        {"touch drag", [&] { Drag(centre, centre + Vector2(40, 0), 4, 1); },
         [&] { InputSimulator::Drag(1, centre, centre + Vector2(40, 0), 4); }, 6},
    };
    // The mouse pointer stays where it was: move it off and wait past the double-click time, so each
    // road starts from the same state.
    auto settle = [&] {
        // Both roads have their pointer moved to the corner, well away from A around the centre.
        UIInput::Move({0, 0});
        InputSimulator::MouseMove({0, 0});
        Tick(1);
        // Cleared after the Tick, since moving off A can itself log an exit.
        events.clear();
    };
    for (const Case& c : cases) {
        settle();
        c.viaUIInput();
        std::vector<std::string> expected = events;
        settle();
        c.viaInput();
        for (int i = 0; i < c.frames; ++i) Tick();
        EXPECT_EQ(events, expected) << c.name;
        // Two empty logs would compare as equal, so this makes sure that the case produced events
        // at all.
        EXPECT_FALSE(expected.empty()) << c.name;
    }
}

TEST_F(EventSystemTest, ATouchFromTheMediaInputPressesAButtonAndTextReachesTheFocusedField) {
    SceneObject* o = CreateUiObject("Ok", canvas, {100, 40}, {0, 100});
    o->AddComponent<Image>();
    int clicks = 0;
    o->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    InputSimulator::Tap(0, centre + Vector2(0, 100));
    // One frame for the press and one for the release; onClick runs only after the release.
    Tick();
    Tick();
    EXPECT_EQ(clicks, 1);

    SceneObject* f = CreateUiObject("Name", canvas, {200, 40}, {0, -100});
    f->AddComponent<Image>();
    auto* field = f->AddComponent<InputField>();
    field->SetTextComponent(Testing::CreateUi<Text>("Text", f, {200, 40}));
    // The two Ticks below use this text up while no field has the focus, so the field ends with
    // "abc" and not "lostabc".
    InputSimulator::TypeText("lost");  // nothing is focused yet
    InputSimulator::Tap(0, centre + Vector2(0, -100));
    Tick();
    Tick();
    ASSERT_TRUE(field->isFocused());
    InputSimulator::TypeText("abc");
    Tick();
    EXPECT_EQ(field->text(), "abc");
    // Holds the text of the latest frame only; "lost" came in an earlier one.
    EXPECT_EQ(Input::inputString(), "abc");
}

}  // namespace
}  // namespace Engine
