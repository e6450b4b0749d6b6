// Guide steps run over a real window: the speech bubble on its real template, the narration, the
// click, the timed wait, the window waits, the main-screen clearing and the battle steps, each ending
// its step or breaking the guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/schema/Guide.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/GameEvent.h"
#include "core/events/EventOwner.h"
#include "engine/Time.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "features/guide/GuideActions.h"
#include "features/guide/GuideDelayAction.h"
#include "features/guide/GuideEngine.h"
#include "features/guide/GuideHooks.h"
#include "features/guide/GuideTools.h"
#include "features/guide/GuideUI.h"
#include "features/guide/GuideWidgets.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "ui/framework/kit/UIButton.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

class GuideHost : public UIWindow {};
class OtherHost : public UIWindow {};
// The battle screen as the battle click sees it: a window of that name.
class BattleMainUI : public UIWindow {};

// Node ids are the guide id times 100 plus a step number: the step under test becomes 6101 and the
// endless wait after it 6109.
constexpr uint32_t kGuide = 61;
constexpr uint32_t kWaitForEver = kGuide * 100 + 9;

using Node = std::shared_ptr<ResDef::GuideNodeConfig>;

// What the parameters mean depends on the kind: the number is a target id for a click, a duration
// for a wait and an item id for a drop click. The node id stays unset until Run gives it one.
Node Step(uint32_t kind, uint32_t param, std::string flags, std::string p3 = {}, std::string p4 = {}) {
    auto node = std::make_shared<ResDef::GuideNodeConfig>();
    node->EventType = kind;
    node->EventParam = param;
    node->EventParam2 = std::move(flags);
    node->EventParam3 = std::move(p3);
    node->EventParam4 = std::move(p4);
    return node;
}

// Run puts the step under test in front of a wait that no test outlasts, so Running can tell the
// outcomes apart: 6101 while the step still runs, 6109 once it moved on, 0 when the guide broke.
// Without the second step a finished guide and a broken one would both read as 0.
class GuideStepTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        AddWindowTemplate("GuideHost", {"m_btnHidden", "m_btnShown"});
        AddWindowTemplate("OtherHost");
        StartUISys();
        // Hooks are static and may still hold lambdas of an earlier test, so every test starts
        // from empty ones and fills in what it needs.
        GuideHooks::ResetAll();
        GuideDelayAction::Instance().Clear();
        auto player = std::make_unique<PlayerData>();
        player->roleid = 61;
        DataCenterSys::Instance().SetCurPlayerData(std::move(player));
    }
    void TearDown() override {
        // One test stops time by setting the scale to 0; left like that, later tests that count
        // seconds would break at their start.
        Engine::Time::SetTimeScale(1);
        GuideDataMgr::Instance().Rebuild({});
        GuideDelayAction::Instance().Clear();
        GuideHooks::ResetAll();
        DataCenterSys::Instance().SetCurPlayerData(nullptr);
        ClientSaveData::Instance().Clear();
        UISys::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    GuideHost* OpenHost() {
        GuideHost* host = Mgr().ShowWindow<GuideHost>(false);
        // The button stays in the window but inactive, so target 2 is found and hidden rather than
        // missing.
        if (host != nullptr) host->FindChild("m_btnHidden")->sceneObject()->SetActive(false);
        return host;
    }
    // Starts the guide with `first`, then a step that waits for ever; targets 1 and 2 are the host's
    // shown and hidden buttons, 3 a kit button a test may add.
    static void Run(Node first, bool forcible = true) {
        // The tables are built from nothing on each call, so a test may call Run repeatedly. A
        // failed assertion in here leaves only Run; the caller continues and sees it in its own
        // check of Running.
        GuideTables t;
        auto row = std::make_shared<ResDef::GuideConfig>();
        row->GuideID = kGuide;
        // Type 1 makes the guide one the player must follow, type 0 one that closing the target
        // window or opening another window breaks.
        row->GuideType = forcible ? 1 : 0;
        row->Condition = 7;
        t.guides.emplace_back(kGuide, GuideTables::GuideRows{row});
        first->NodeID = kGuide * 100 + 1;
        t.nodes.push_back(first);
        // A million frames, because F makes the wait count frames: neither long frame times nor a
        // stopped clock can end it.
        Node rest = Step(6, 1000000, "F");
        rest->NodeID = kWaitForEver;
        t.nodes.push_back(rest);
        const char* paths[] = {"m_btnShown", "m_btnHidden", "m_btnKit"};
        for (uint32_t id = 1; id <= 3; ++id) {
            auto target = std::make_shared<ResDef::GuideUITargetConfig>();
            target->TargetID = id;
            target->TargetWindowName = "GuideHost";
            target->TargetCompPath = paths[id - 1];
            t.targets[id] = target;
        }
        GuideDataMgr::Instance().Rebuild(t);
        // A guide that is not listed as unfinished counts as finished, so the list has to be sent
        // before the guide can be started.
        const uint16_t unfinished[] = {static_cast<uint16_t>(kGuide)};
        GuideDataMgr::Instance().UpdataData(unfinished, 1);
        ASSERT_TRUE(GuideDataMgr::Instance().TryPerformGuide(kGuide));
    }
    // The running step's node, or 0 once the guide ended.
    static uint32_t Running() {
        // The value 1 means that a guide is current but has no active node; it matches none of the
        // node ids, so such a state fails every comparison instead of passing for a break.
        GuideInfo* current = GuideDataMgr::Instance().Current;
        GuideNodeInfo* node = current ? current->ActiveNode() : nullptr;
        return current == nullptr ? 0 : (node ? node->NodeID() : 1);
    }
    static Engine::SceneObject* BubbleUnder(GuideHost* host) {
        // The bubble hangs under the target button itself, so its anchored position is an offset
        // from that button. The name is searched for as a part, since the object may carry more
        // than the plain name.
        Engine::Transform* target = host->FindChild("m_btnShown");
        for (int i = 0; target && i < target->childCount(); ++i) {
            Engine::SceneObject* child = target->GetChild(i)->sceneObject();
            if (child->name().find("GuideBubble") != std::string::npos) return child;
        }
        return nullptr;
    }
};

// Each flag is checked by pivot and position together. For U the pivot is the bubble's top edge
// and y is 5 - 20 = -15; for R the pivot is its left edge and x is 10 + 20 = 30; L mirrors that
// with 10 - 20 = -10; without a letter the bubble stands on its bottom edge at 5 + 20 = 25.
TEST_F(GuideStepTest, ABubbleSitsOnTheSideItsFlagsNameOnItsRealTemplate) {
    struct Case {
        const char* flags;
        Engine::Vector2 pivot;
        Engine::Vector2 position;
    };
    // Offset (10, 5) from "322,300,10,5"; each side moves it 20 further out.
    const Case cases[] = {{"U", {0.5f, 1}, {10, -15}},
                          {"R", {0, 0.5f}, {30, 5}},
                          {"L", {1, 0.5f}, {-10, 5}},
                          {"", {0.5f, 0}, {10, 25}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        GuideHost* host = OpenHost();
        ASSERT_NE(host, nullptr);
        Run(Step(4, 1, c.flags, "322,300,10,5", "20010029"));
        Frames(3);
        // The bubble's step is over by now and the next one runs, yet the bubble is still there to
        // be measured: showing it does not hold the guide up.
        EXPECT_EQ(Running(), kWaitForEver);
        Engine::SceneObject* bubble = BubbleUnder(host);
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(bubble->GetComponent<Engine::VerticalLayoutGroup>(), nullptr);
        auto* rt = Engine::RectTransform::Of(bubble->transform());
        EXPECT_NEAR(rt->pivot().x, c.pivot.x, 1e-4);
        EXPECT_NEAR(rt->pivot().y, c.pivot.y, 1e-4);
        EXPECT_NEAR(rt->anchoredPosition().x, c.position.x, 1e-3);
        EXPECT_NEAR(rt->anchoredPosition().y, c.position.y, 1e-3);
        // Outside English the second width is the text's; the bubble wraps its text.
        auto* text = Engine::RectTransform::Of(host->FindChild("m_btnShown/" + bubble->name() + "/m_textContent"));
        // Of "322,300,10,5" the text takes the 300, and the bubble around it has to come out wider
        // than that.
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->sizeDelta().x, 300);
        EXPECT_GT(rt->sizeDelta().x, 300);
        // The guide is broken before its window is closed, and two frames pass, so that the next
        // case starts with neither a running guide nor a closing window.
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

TEST_F(GuideStepTest, EachStepEndsOrBreaksAsItsTargetAndFlagsSay) {
    // The outcomes as Running reports them: 6101, 6109 and 0.
    constexpr uint32_t kStays = kGuide * 100 + 1, kMovesOn = kWaitForEver, kBreaks = 0;
    struct Case {
        const char* name;
        Node step;
        uint32_t running;
    };
    // C lets a narration finish without a tap. V turns a hidden target from a reason to break into
    // a step that is passed over; on a shown target the click step waits for the player.
    const Case cases[] = {
        {"narration with C", Step(2, 0, "C", "hello"), kMovesOn},
        {"narration waiting for its tap", Step(2, 0, "", "hello"), kStays},
        {"click on a hidden target", Step(3, 2, ""), kBreaks},
        {"click on a hidden target with V", Step(3, 2, "V"), kMovesOn},
        {"click on a shown target", Step(3, 1, ""), kStays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenHost(), nullptr);
        Run(c.step);
        Frames(3);
        EXPECT_EQ(Running(), c.running);
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

// The same click step is run under both guide types. Closing the window ends the optional guide
// with 0, while the forcible one stays on 6101 although its target is gone.
TEST_F(GuideStepTest, ClosingTheTargetWindowBreaksOnlyAGuideThePlayerMayLeave) {
    for (bool forcible : {false, true}) {
        SCOPED_TRACE(forcible);
        ASSERT_NE(OpenHost(), nullptr);
        Run(Step(3, 1, ""), forcible);
        Frames(3);
        // Checked before the close, so that a guide which never started is not taken for one that
        // the close has broken.
        ASSERT_EQ(Running(), kGuide * 100 + 1);
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
        EXPECT_EQ(Running(), forcible ? kGuide * 100 + 1 : 0u);
        GuideDataMgr::Instance().BreakGuide();
        Frames(2);
    }
}

TEST_F(GuideStepTest, AWaitCountsGameTimeOrFramesAndBreaksWhileThePauseHoldsTime) {
    // 500 ms of game time at 0.1 s a frame: still waiting after 4 frames, done a few frames later.
    Run(Step(6, 500, ""));
    // Six frames of 0.1 s make 0.6 s and the step of 500 ms still runs, so not every frame since
    // the start counts towards it. After ten frames it has ended.
    Frames(3, 0.1f);
    Frames(3, 0.1f);
    EXPECT_EQ(Running(), kGuide * 100 + 1);
    Frames(4, 0.1f);
    EXPECT_EQ(Running(), kWaitForEver);
    GuideDataMgr::Instance().BreakGuide();
    // With F the same number counts frames, whatever their length.
    Run(Step(6, 500, "F"));
    // At one second a frame, 500 ms of game time would be long over; the step is still waiting
    // after 400 frames and done after 510, which places its end by frame count.
    Frames(400, 1.0f);
    EXPECT_EQ(Running(), kGuide * 100 + 1);
    Frames(110, 1.0f);
    EXPECT_EQ(Running(), kWaitForEver);
    GuideDataMgr::Instance().BreakGuide();
    // A paused game cannot count seconds: the guide breaks at the start.
    Engine::Time::SetTimeScale(0);
    Run(Step(6, 500, ""));
    Frames(3);
    EXPECT_EQ(Running(), 0u);
}

TEST_F(GuideStepTest, AWindowWaitEndsWhenTheWindowOpensAndItsTimeOutThenDoesNothing) {
    // The fourth argument of Step names the awaited window, which is not open yet; no target id is
    // needed.
    Run(Step(7, 0, "", "GuideHost"));
    Frames(3);
    ASSERT_EQ(Running(), kGuide * 100 + 1);
    // Twenty frames of 0.1 s are 2 s, still inside the 3 s the step allows.
    Frames(20, 0.1f);
    EXPECT_EQ(Running(), kGuide * 100 + 1);
    Mgr().ShowWindowAsync<GuideHost>();
    Frames(5, 0.1f);
    EXPECT_EQ(Running(), kWaitForEver);
    // Another 2 s take the total past 3 s since the start. A time-out still alive after the window
    // opened would break the guide here.
    Frames(20, 0.1f);
    EXPECT_EQ(Running(), kWaitForEver);
    GuideDataMgr::Instance().BreakGuide();
    Mgr().CloseWindow<GuideHost>();
    Frames(2);
    // A window that does not come within 3 seconds breaks the guide.
    Run(Step(7, 0, "", "GuideHost"));
    Frames(3);
    // 32 frames of 0.1 s are 3.2 s, just over the limit.
    Frames(32, 0.1f);
    EXPECT_EQ(Running(), 0u);
}

// A tap on the touch catcher (outside any copy of the target) reaches the frame's callback only.
TEST_F(GuideStepTest, AFrameEndsItsStepOnATapUnlessItFinishesAtOnce) {
    constexpr uint32_t kStays = kGuide * 100 + 1, kMovesOn = kWaitForEver;
    struct Case {
        const char* name;
        Node step;
        uint32_t beforeTap;
        uint32_t afterTap;
    };
    // For a frame, C means it does not wait at all, so the later tap must change nothing. For a
    // click, K accepts a tap beside the target; without K such a tap is ignored and the step
    // stays.
    const Case cases[] = {
        {"frame with C", Step(5, 1, "C"), kMovesOn, kMovesOn},
        {"frame waiting for a tap", Step(5, 1, ""), kStays, kMovesOn},
        {"click with K", Step(3, 1, "K"), kStays, kMovesOn},
        {"click without K", Step(3, 1, ""), kStays, kStays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenHost(), nullptr);
        Run(c.step);
        Frames(3);
        EXPECT_EQ(Running(), c.beforeTap);
        GuideUI* overlay = GuideTools::GetGuideUI();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->m_goTouch);
        Engine::PointerEventData tap;
        // The event goes straight to the touch catcher without a hit test, so the result does not
        // depend on where the pointer is.
        GuideTools::Execute(static_cast<int>(Engine::EventTriggerType::PointerClick), overlay->m_goTouch.get(), tap);
        Frames(2);
        EXPECT_EQ(Running(), c.afterTap);
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

// The current step's widget of a kind, or null.
template <class W>
W* WidgetOf() {
    GuideUI* overlay = GuideTools::GetGuideUI();
    if (overlay == nullptr) return nullptr;
    // The first widget of the wanted class in the overlay's order is returned; a caller expecting
    // several of a kind would have to walk the list itself.
    for (GuideWidget* w : overlay->Widgets())
        if (auto* found = dynamic_cast<W*>(w)) return found;
    return nullptr;
}

// The letters are read per kind: U names a side for a bubble but makes a frame step follow its
// target here.
TEST_F(GuideStepTest, AFollowingFrameKeepsTheAreaItMeasuredFirst) {
    GuideHost* host = OpenHost();
    ASSERT_NE(host, nullptr);
    Run(Step(5, 1, "U"));
    Frames(3);
    auto* frame = WidgetOf<GuideFrameWidget>();
    ASSERT_NE(frame, nullptr);
    // The position is kept as a value, so it still holds the old place after the target has moved
    // by 100 and 50.
    const Engine::Vector3 first = frame->rectTransform()->position();
    Engine::Transform* target = host->FindChild("m_btnShown");
    target->SetPosition(target->position() + Engine::Vector3{100, 50, 0});
    Frames(3);
    EXPECT_NEAR(frame->rectTransform()->position().x, first.x, 1e-3);
    EXPECT_NEAR(frame->rectTransform()->position().y, first.y, 1e-3);
}

// Two things vary together: an empty flag with a canvas of order 7 inside the target, and D with
// no canvas at all. The first must give a transparent copy and a cursor with its own canvas, the
// second a visible copy and a cursor without one.
TEST_F(GuideStepTest, TheCopyIsInvisibleWithoutDAndTheCursorSortsAboveItsCanvases) {
    struct Case {
        const char* flags;
        int innerOrder;  // 0: the target holds no canvas
        bool transparent;
    };
    for (const Case& c : {Case{"", 7, true}, Case{"D", 0, false}}) {
        SCOPED_TRACE(c.flags);
        GuideHost* host = OpenHost();
        ASSERT_NE(host, nullptr);
        if (c.innerOrder != 0) {
            Engine::SceneObject* inner = Engine::Testing::CreateUiObject("Inner", host->FindChild("m_btnShown")->sceneObject());
            auto* canvas = inner->AddComponent<Engine::Canvas>();
            // The nested canvas needs its own sorting switched on for the order 7 to count;
            // otherwise the target would sort as one with its window.
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(c.innerOrder);
        }
        Run(Step(3, 1, c.flags));
        Frames(3);
        auto* copy = WidgetOf<GuideReplicaWidget>();
        auto* cursor = WidgetOf<GuideCursorWidget>();
        ASSERT_TRUE(copy && cursor);
        EXPECT_EQ(copy->Transparency(), c.transparent);
        auto* group = copy->gameObject()->GetComponent<Engine::CanvasGroup>();
        // A copy without a canvas group counts as fully visible, alpha 1, so D may be met either
        // by no group or by one with alpha 1.
        EXPECT_FLOAT_EQ(group ? group->alpha() : 1.0f, c.transparent ? 0.0f : 1.0f);
        auto* own = cursor->gameObject()->GetComponent<Engine::Canvas>();
        if (c.innerOrder != 0) {
            // The copied canvas sorts within the overlay's layer: the cursor goes one above it.
            int highest = 0;
            // Inactive children are searched too, so a hidden canvas in the copy still raises the
            // order the cursor is compared with. If the highest is 7, the cursor must be on 8.
            for (Engine::Canvas* canvas : copy->gameObject()->GetComponentsInChildren<Engine::Canvas>(true))
                highest = std::max(highest, canvas->sortingOrder());
            EXPECT_GE(highest, c.innerOrder);
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(own->sortingOrder(), highest + 1);
        } else {
            EXPECT_EQ(own, nullptr);
        }
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

TEST_F(GuideStepTest, ANarrationWritesItsEscapedLineBreaksAsBreaks) {
    // In the source the doubled backslash makes the text hold a backslash and an n, as two
    // characters; the widget must turn them into one line break.
    Run(Step(2, 0, "", "first\\nsecond"));
    Frames(3);
    auto* narration = WidgetOf<GuideNarrateWidget>();
    ASSERT_NE(narration, nullptr);
    ASSERT_TRUE(narration->m_textContent);
    EXPECT_EQ(narration->m_textContent->text(), "first\nsecond");
}

// V changes only the message, never the answer: a missing window, a missing component and a hidden
// one all return false with or without it, but with V the message is empty.
TEST_F(GuideStepTest, TheTargetLookUpNamesWhatIsMissingUnlessTheNodeToleratesIt) {
    GuideHost* host = OpenHost();
    ASSERT_NE(host, nullptr);
    Engine::SceneObject* box = Engine::Testing::CreateUiObject("Box", host->transform()->sceneObject());
    Engine::Testing::CreateUiObject("Inner", box);
    // Inner stays active itself and only its parent is switched off, so a look-up that asked just
    // the component's own flag would call it visible.
    box->SetActive(false);
    struct Case {
        const char* flags;
        const char* window;
        const char* path;
        bool visible;
        std::string message;
    };
    const Case cases[] = {
        {"V", "GuideHost", "m_btnShown", true, ""},
        {"", "GuideHost", "m_btnShown", true, ""},
        {"V", "NoSuchUI", "m_btnShown", false, ""},
        {"", "NoSuchUI", "m_btnShown", false, "目标窗口 NoSuchUI 不存在"},
        {"V", "GuideHost", "Box/Inner", false, ""},
        {"", "GuideHost", "Box/Inner", false, "目标组件是隐藏状态"},
        {"", "GuideHost", "m_btnHidden", false, "目标组件是隐藏状态"},
        {"V", "GuideHost", "Missing", false, ""},
        {"", "GuideHost", "Missing", false, "目标组件不存在"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flags) + " " + c.window + " " + c.path);
        // Starting from a non-empty text proves that the function also clears the message when the
        // target is visible or its absence is tolerated.
        std::string message = "stale";
        EXPECT_EQ(GuideTools::CheckTargetVisible(c.flags, c.window, c.path, message), c.visible);
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(GuideStepTest, AWidgetOutsideTheScreenIsPushedBackAndOneInsideStays) {
    Engine::Canvas* canvas = Mgr().RootCanvas();
    ASSERT_NE(canvas, nullptr);
    Engine::Vector3 screen[4];
    // World corners run from the bottom left clockwise, so corner 0 gives the left and bottom
    // edges and corner 2 the right and top ones.
    Engine::RectTransform::Of(canvas->sceneObject()->transform())->GetWorldCorners(screen);
    auto* out = Engine::RectTransform::Of(
        Engine::Testing::CreateUiObject("Out", canvas->sceneObject(), {100, 100})->transform());
    auto* in = Engine::RectTransform::Of(
        Engine::Testing::CreateUiObject("In", canvas->sceneObject(), {100, 100})->transform());
    // Out sticks out on the left and the top; In fits.
    out->SetPosition({screen[0].x - 30, screen[2].y + 10, 0});
    in->SetPosition({(screen[0].x + screen[2].x) / 2, (screen[0].y + screen[2].y) / 2, 0});
    const Engine::Vector3 inBefore = in->position();
    GuideTools::AdjustBorder(out);
    GuideTools::AdjustBorder(in);
    Engine::Vector3 corners[4];
    out->GetWorldCorners(corners);
    // The push goes exactly as far as needed: the left and top edges end flush with the screen's,
    // not somewhere inside it.
    EXPECT_NEAR(corners[0].x, screen[0].x, 1e-3);
    EXPECT_NEAR(corners[2].y, screen[2].y, 1e-3);
    EXPECT_NEAR(in->position().x, inBefore.x, 1e-4);
    EXPECT_NEAR(in->position().y, inBefore.y, 1e-4);
}

TEST_F(GuideStepTest, AHiddenMiddleSegmentLeavesTheOverlayWithoutATarget) {
    GuideHost* host = OpenHost();
    ASSERT_NE(host, nullptr);
    Engine::SceneObject* box = Engine::Testing::CreateUiObject("Box", host->transform()->sceneObject());
    Engine::SceneObject* inner = Engine::Testing::CreateUiObject("Inner", box);
    std::vector<std::string> errors;
    // Declared after the vector and so destroyed before it: the listener's owner is gone while the
    // vector it writes to still exists.
    EventOwner owner;
    GameEvent::AddListener(IGuideLogic_Event::GuidanceException(),
                           EventListener::Callable(&owner, [&errors](const std::string& msg) { errors.push_back(msg); }));
    GuideUI* overlay = GuideTools::GetGuideUI();
    ASSERT_NE(overlay, nullptr);
    // The positive case comes first: the same path resolves while Box is active and raises no
    // error, so the failure below is due to the hidden segment alone.
    EXPECT_EQ(overlay->GetTarget("GuideHost", "Box/Inner"), inner->transform());
    EXPECT_TRUE(errors.empty());
    box->SetActive(false);
    EXPECT_EQ(overlay->GetTarget("GuideHost", "Box/Inner"), nullptr);
    Frames(2);
    // The overlay is fetched again, since a reported failure may have closed the earlier one
    // during the frames between; the old pointer is not used after them.
    overlay = GuideTools::GetGuideUI();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetTarget("NoSuchUI", "Box"), nullptr);
    // Each failed look-up reports exactly once and in the order of the calls, with a different
    // text for a hidden or missing component than for a missing window.
    EXPECT_EQ(errors, (std::vector<std::string>{"窗口GuideHost下没有找到组件或者该组件是隐藏状态：Box/Inner", "没有找到窗口：NoSuchUI"}));
    Frames(2);
}

TEST_F(GuideStepTest, ClosingTheOverlayFromOutsideBreaksTheGuideButTheGuidesOwnCloseDoesNot) {
    ASSERT_NE(OpenHost(), nullptr);
    Run(Step(3, 1, ""));
    Frames(3);
    ASSERT_EQ(Running(), kGuide * 100 + 1);
    // This is the close the guide itself uses. It must not count as the overlay being taken away,
    // so the step is still running two frames later.
    GuideTools::CloseGuideUI();
    Frames(2);
    EXPECT_EQ(Running(), kGuide * 100 + 1);
    // An overlay is handed out again after that close, so the next line has a window to close from
    // outside.
    ASSERT_NE(GuideTools::GetGuideUI(), nullptr);
    Mgr().CloseWindow<GuideUI>();
    Frames(2);
    EXPECT_EQ(Running(), 0u);
}

// Here the target window stays open and only a second one appears; the optional guide ends with 0
// and the forcible one keeps its step.
TEST_F(GuideStepTest, AnotherWindowOpeningBreaksOnlyAGuideThePlayerMayLeave) {
    for (bool forcible : {false, true}) {
        SCOPED_TRACE(forcible);
        ASSERT_NE(OpenHost(), nullptr);
        Run(Step(3, 1, ""), forcible);
        Frames(3);
        ASSERT_EQ(Running(), kGuide * 100 + 1);
        Mgr().ShowWindowAsync<OtherHost>();
        Frames(3);
        EXPECT_EQ(Running(), forcible ? kGuide * 100 + 1 : 0u);
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<OtherHost>();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

TEST_F(GuideStepTest, TheInputMaskClosesItselfTwoFramesLater) {
    ASSERT_NE(Mgr().ShowWindowSync<GuideMaskUI>(), nullptr);
    // Checked after one frame and again after three in all, so a mask that closed at once would
    // fail as surely as one that stayed.
    Frames(1);
    EXPECT_NE(Mgr().GetUIWindowByType("GuideMaskUI"), nullptr);
    Frames(2);
    EXPECT_EQ(Mgr().GetUIWindowByType("GuideMaskUI"), nullptr);
}

// The main-screen clearing, the window-close wait, the battle-end wait and the two battle clicks.
TEST_F(GuideStepTest, ClearingCloseAndBattleWaitsAndBattleClicksEndOrBreakTheirStep) {
    constexpr uint32_t kStays = kGuide * 100 + 1, kMovesOn = kWaitForEver, kBreaks = 0;
    AddWindowTemplate("BattleMainUI");
    // What the battle hooks saw.
    std::vector<bool> pauses;
    std::vector<std::pair<uint32_t, float>> radii;
    int panelDowns = 0;
    // Sets up a running battle with or without a monster and a drop. The battle window is opened
    // as well, next to the hooks that report the battle.
    auto inBattle = [&](bool monster, bool drop) {
        GuideHooks::IsInBattle = [] { return true; };
        GuideHooks::PauseGame = [&pauses](bool pause) { pauses.push_back(pause); };
        GuideHooks::FirstMonsterPosition = [monster]() -> std::optional<Engine::Vector3> {
            if (!monster) return std::nullopt;
            return Engine::Vector3{1, 0, 2};
        };
        GuideHooks::DropItemPosition = [drop](uint32_t item) -> std::optional<Engine::Vector3> {
            // Only item 7001 has a drop, so the step must pass on its own number parameter to find
            // one.
            if (!drop || item != 7001) return std::nullopt;
            return Engine::Vector3{3, 0, 4};
        };
        GuideHooks::SetDropItemRadius = [&radii](uint32_t item, float radius) { radii.emplace_back(item, radius); };
        GuideHooks::GetBattleTouchPanel = [&panelDowns]() -> std::optional<GuideHooks::TouchPanel> {
            GuideHooks::TouchPanel panel;
            panel.alive = [] { return true; };
            panel.pointerDown = [&panelDowns](Engine::PointerEventData&) { ++panelDowns; };
            panel.pointerUp = [](Engine::PointerEventData&) {};
            return panel;
        };
        Mgr().ShowWindow<BattleMainUI>(false);
    };
    auto tapGround = [] {
        GuideUI* overlay = GuideTools::GetGuideUI();
        ASSERT_TRUE(overlay && overlay->m_goTouch);
        // The battle clicks react to the press, so this sends PointerDown, where the frame and
        // click tests send PointerClick.
        Engine::PointerEventData tap;
        GuideTools::Execute(static_cast<int>(Engine::EventTriggerType::PointerDown), overlay->m_goTouch.get(), tap);
    };
    struct Case {
        const char* name;
        Node step;
        std::function<void()> arrange;  // before the guide starts
        uint32_t started;               // the running step once it started
        std::function<void()> act;      // then, when given
        uint32_t after;
        std::function<void()> check;    // what else must hold at the end
    };
    // The steps are kind 8 for clearing the main screen, 9 for the close wait, 10 for the
    // battle-end wait, 11 for the monster click and 12 for the drop click. Cases that need a
    // battle arrange it before Run, because the steps look at the hooks when they start.
    const Case cases[] = {
        {"clearing the main screen closes the other windows and moves on", Step(8, 0, ""), [this] { ASSERT_NE(OpenHost(), nullptr); },
         kMovesOn, nullptr, kMovesOn, [this] { EXPECT_EQ(Mgr().GetUIWindowByType("GuideHost"), nullptr); }},
        {"a close wait on an open window lets the screen be used", Step(9, 0, "D", "GuideHost"),
         [this] { ASSERT_NE(OpenHost(), nullptr); }, kStays, [] {
             GuideUI* overlay = GuideTools::GetGuideUI();
             ASSERT_NE(overlay, nullptr);
             // A close wait must let input through, or the player could not close the awaited
             // window; the darkening asked for by D stays on regardless.
             EXPECT_FALSE(overlay->EventMask());
             EXPECT_TRUE(overlay->Dark());
             GameEvent::Get<IGuideLogic>()->OnCloseWindow("OtherHost");  // not the window awaited
         },
         kStays, nullptr},
        {"and moves on when that window closes", Step(9, 0, "", "GuideHost"), [this] { ASSERT_NE(OpenHost(), nullptr); }, kStays,
         [this] { Mgr().CloseWindow<GuideHost>(); }, kMovesOn, nullptr},
        {"a close wait on a window not open breaks", Step(9, 0, "", "GuideHost"), nullptr, kBreaks, nullptr, kBreaks, nullptr},
        {"unless E lets it pass", Step(9, 0, "E", "GuideHost"), nullptr, kMovesOn, nullptr, kMovesOn, nullptr},
        {"its letters stay as written: e is not E", Step(9, 0, "e", "GuideHost"), nullptr, kBreaks, nullptr, kBreaks, nullptr},
        {"a battle-end wait outside a battle moves on", Step(10, 0, ""), nullptr, kMovesOn, nullptr, kMovesOn, nullptr},
        {"in a battle it waits for the load that follows it", Step(10, 0, ""), [] { GuideHooks::IsInBattle = [] { return true; }; },
         kStays, [] { GameEvent::Get<ICommUI>()->OnLoadFinish(); }, kMovesOn, nullptr},
        {"a monster click without a monster breaks", Step(11, 0, ""), [&] { inBattle(false, true); }, kBreaks, nullptr, kBreaks,
         nullptr},
        {"a monster click waits for the tap, then resumes the battle", Step(11, 0, "F", "0.5,1", "3"), [&] { inBattle(true, false); },
         kStays, [&] {
             // The pause mark is set by hand after the step has started, so that the check can see
             // the tap clear it.
             GuideDataMgr::Instance().m_isBattlePause = true;
             ASSERT_NE(WidgetOf<GuideBattleClickWidget>(), nullptr);
             tapGround();
         },
         kMovesOn, [&] {
             // Exactly one call with false: the tap resumed the battle, and nothing paused it at
             // the start of this step.
             EXPECT_EQ(pauses, std::vector<bool>{false});
             EXPECT_FALSE(GuideDataMgr::Instance().m_isBattlePause);
             EXPECT_EQ(WidgetOf<GuideBattleClickWidget>(), nullptr);
             // The battle gets the press too, once, rather than the guide swallowing it.
             EXPECT_EQ(panelDowns, 1);
         }},
        {"a drop click without the drop breaks", Step(12, 7001, ""), [&] { inBattle(true, false); }, kBreaks, nullptr, kBreaks,
         [&] { EXPECT_TRUE(radii.empty()); }},
        {"a drop click gives the drop its radius and ends on the tap", Step(12, 7001, "", "", "2.5"), [&] { inBattle(false, true); },
         kStays, tapGround, kMovesOn, [&] {
             // The radius comes from the text "2.5" in the last parameter, and it is set once, for
             // the item of the step.
             EXPECT_EQ(radii, (std::vector<std::pair<uint32_t, float>>{{7001, 2.5f}}));
             // The resume is called here although the test itself set no pause mark in this row.
             EXPECT_EQ(pauses, std::vector<bool>{false});
             EXPECT_EQ(WidgetOf<GuideBattleClickWidget>(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pauses.clear();
        radii.clear();
        panelDowns = 0;
        if (c.arrange) c.arrange();
        Run(c.step);
        Frames(3);
        EXPECT_EQ(Running(), c.started);
        // The second outcome is compared only in rows that have an action; the others repeat the
        // first one in that field.
        if (c.act) {
            c.act();
            Frames(2);
            EXPECT_EQ(Running(), c.after);
        }
        if (c.check) c.check();
        GuideDataMgr::Instance().BreakGuide();
        // Set back by hand, since one row raises the mark itself and must not pass it to the next.
        GuideDataMgr::Instance().m_isBattlePause = false;
        GuideHooks::ResetAll();
        Mgr().CloseWindow<GuideHost>();
        Mgr().CloseWindow<BattleMainUI>();
        Frames(2);
    }
}

// A tap on the copy over a highlighted control reaches the control itself, once the step accepted it.
TEST_F(GuideStepTest, ATapOnTheCopyReachesTheRealControl) {
    // Each row compares the step's outcome, the number of clicks and the kit button's own events,
    // so it also shows what the tap must not have reached.
    struct Case {
        const char* name;
        uint32_t target;      // 1: a plain button, 3: a kit button with its own pointer handling
        bool removeTarget;    // the control goes before the tap
        uint32_t after;
        int clicks;
        std::vector<std::string> kitEvents;
    };
    const Case cases[] = {
        {"a plain button gets the click and the step ends", 1, false, kWaitForEver, 1, {}},
        {"a kit button gets its own down and up, not the click", 3, false, kWaitForEver, 0, {"down", "up"}},
        {"a control gone by the tap breaks the guide", 1, true, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuideHost* host = OpenHost();
        ASSERT_NE(host, nullptr);
        int clicks = 0;
        std::vector<std::string> kitEvents;
        auto* plain = host->FindChild("m_btnShown")->sceneObject()->GetComponent<Engine::Button>();
        ASSERT_NE(plain, nullptr);
        // Both buttons feed the same counter; in the kit row a count of 0 therefore means that
        // neither click handler ran.
        plain->onClick.AddListener([&clicks] { ++clicks; });
        // The kit button is added in every row, but only target 3 points to it. It has to exist
        // before Run, as the step looks for its target when it starts.
        Engine::SceneObject* kitObject = Engine::Testing::CreateUiObject("m_btnKit", host->transform()->sceneObject(), {120, 60});
        kitObject->AddComponent<Engine::Image>();
        auto* kit = kitObject->AddComponent<WukGame::UIButton>();
        kit->onClick.AddListener([&clicks] { ++clicks; });
        kit->InitListener([&kitEvents](Engine::PointerEventData&) { kitEvents.push_back("down"); },
                          [&kitEvents](Engine::PointerEventData&) { kitEvents.push_back("up"); });
        Run(Step(3, c.target, ""));
        Frames(3);
        ASSERT_EQ(Running(), kGuide * 100 + 1);
        auto* copy = WidgetOf<GuideReplicaWidget>();
        ASSERT_NE(copy, nullptr);
        // A counted handle to the copy is taken before the real button may be destroyed, so the
        // tap can still be sent to the copy afterwards.
        Engine::Ref<Engine::SceneObject> copyObject(copy->gameObject());
        // Destroyed at once rather than at the end of the frame, so the button is already gone
        // when the tap arrives and no frame passes in which the guide could notice it earlier.
        if (c.removeTarget) Engine::DestroyImmediate(host->FindChild("m_btnShown")->sceneObject());
        Engine::PointerEventData tap;
        GuideTools::Execute(static_cast<int>(Engine::EventTriggerType::PointerClick), copyObject.get(), tap);
        Frames(2);
        EXPECT_EQ(Running(), c.after);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(kitEvents, c.kitEvents);
        GuideDataMgr::Instance().BreakGuide();
        Mgr().CloseWindow<GuideHost>();
        Frames(2);
    }
}

// The battle sees a whole tap at the guided place: down with the tap, up two counted frames later.
TEST_F(GuideStepTest, ABattleClickPassesTheTapDownNowAndUpTwoFramesLater) {
    AddWindowTemplate("BattleMainUI");
    // Records kind and position in order, so a release before its press, a second release or a
    // wrong place would all show.
    std::vector<std::pair<std::string, Engine::Vector2>> panel;
    GuideHooks::IsInBattle = [] { return true; };
    GuideHooks::FirstMonsterPosition = []() -> std::optional<Engine::Vector3> { return Engine::Vector3{1, 0, 2}; };
    // Read by the panel's alive function through a reference, so the test can end the panel's life
    // after the hook has handed it out.
    bool panelAlive = true;
    GuideHooks::GetBattleTouchPanel = [&]() -> std::optional<GuideHooks::TouchPanel> {
        GuideHooks::TouchPanel p;
        p.alive = [&panelAlive] { return panelAlive; };
        p.pointerDown = [&panel](Engine::PointerEventData& d) { panel.emplace_back("down", d.position); };
        p.pointerUp = [&panel](Engine::PointerEventData& d) { panel.emplace_back("up", d.position); };
        return p;
    };
    ASSERT_NE(Mgr().ShowWindow<BattleMainUI>(false), nullptr);
    Run(Step(11, 0, ""));
    Frames(3);
    ASSERT_EQ(Running(), kGuide * 100 + 1);
    GuideUI* overlay = GuideTools::GetGuideUI();
    ASSERT_TRUE(overlay && overlay->m_goTouch);
    Engine::PointerEventData tap;
    tap.position = {320, 240};
    GuideTools::Execute(static_cast<int>(Engine::EventTriggerType::PointerDown), overlay->m_goTouch.get(), tap);
    using Seen = std::vector<std::pair<std::string, Engine::Vector2>>;
    const Engine::Vector2 at{320, 240};
    // Checked without running a frame: the press is passed on inside the tap itself.
    EXPECT_EQ(panel, (Seen{{"down", at}}));
    EXPECT_EQ(Running(), kWaitForEver) << "the tap ends the step at once";
    // Queued between two updates, the delay is counted from the update after the next one.
    Frames(2);
    EXPECT_EQ(panel, (Seen{{"down", at}}));
    Frame();
    EXPECT_EQ(panel, (Seen{{"down", at}, {"up", at}}));
    // Five more frames show that the release was sent once and not repeated.
    Frames(5);
    EXPECT_EQ(panel.size(), 2u);
    GuideDataMgr::Instance().BreakGuide();
    Frames(2);
    // A panel gone by the time of a tap: the tap breaks the guide and reaches nothing.
    Run(Step(11, 0, ""));
    Frames(3);
    ASSERT_EQ(Running(), kGuide * 100 + 1);
    // The hook goes on returning a panel whose alive function now says false, so the step has to
    // ask that function and not just whether a panel was given.
    panelAlive = false;
    panel.clear();
    overlay = GuideTools::GetGuideUI();
    ASSERT_TRUE(overlay && overlay->m_goTouch);
    GuideTools::Execute(static_cast<int>(Engine::EventTriggerType::PointerDown), overlay->m_goTouch.get(), tap);
    // Four frames are one more than the release took above, so a release queued by mistake would
    // have arrived before the check for an empty record.
    Frames(4);
    EXPECT_EQ(Running(), 0u);
    EXPECT_TRUE(panel.empty());
    Mgr().CloseWindow<BattleMainUI>();
    Frames(2);
}

}  // namespace
}  // namespace KyvGame
