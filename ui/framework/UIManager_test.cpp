// Opening, stacking, sorting and closing windows through the window manager.

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/Application.h"
#include "protocol/schema/Result.h"
#include "ui/framework/TipUI.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/WaitingUI.h"

namespace KyvGame::UiTest {
namespace {

// Points at the running fixture's list only from the end of SetUp to the start of TearDown.
// Outside that span it is null and SayCall drops the record, so a callback fired during start-up
// or teardown is ignored.
std::vector<std::string>* g_calls = nullptr;
void SayCall(const std::string& s) {
    if (g_calls) g_calls->push_back(s);
}

// Records every callback of the creation and show path.
class RecWindow : public UIWindow {
public:
    // The order tests compare these strings literally, so a callback and its text have to change
    // together. The overrides record the call and do not forward it to UIWindow.
    void CustomAddPreloadResource() override { SayCall("CustomAddPreloadResource"); }
    void ScriptGenerator() override { SayCall("ScriptGenerator"); }
    void BindMemberProperty() override { SayCall("BindMemberProperty"); }
    void RegisterEvent() override { SayCall("RegisterEvent"); }
    void OnCreate() override { SayCall("OnCreate"); }
    void OnScreenChange(float) override { SayCall("OnScreenChange"); }
    void OnFirstVisible() override { SayCall("OnFirstVisible"); }
    void OnSortingOrderChg() override { SayCall("OnSortingOrderChg"); }
    void OnVisible() override { SayCall("OnVisible"); }
    void OnHidden() override { SayCall("OnHidden"); }
    void OnDestroy() override { SayCall("OnDestroy"); }
    // Kept apart from OnDestroy so a test can tell the two endings: a window closed while it still
    // loads is expected to report this one alone.
    void OnLoadingDestroy() override { SayCall("OnLoadingDestroy"); }
};
// The manager keeps one live window per class, so a test that needs two ordinary windows at once
// needs two classes, even empty ones.
class WinA : public RecWindow {};
class WinB : public RecWindow {
public:
    // In the normal stack this window hides those below it, while windows above it stay shown.
    bool IsFullScreen() const override { return true; }
};
class WinC : public RecWindow {};
// Names an extra resource and a child template to come with its own.
class WinPre : public UIWindow {
public:
    void CustomAddPreloadResource() override {
        // The two calls are checked by order as well: the plain path goes into the batch as given,
        // then the child name, which becomes "UI/ChildPanel".
        AddPreloadResource("Effect/fx_open");
        AddPreloadChild("ChildPanel");
    }
};
class WinKeep : public UIWindow {
public:
    // Spares the window from CloseAllWindow(false) only. CloseAllWindow(true) and
    // CloseAllTopWindow still close it.
    bool IsCanClear() const override { return false; }
};
class TopTip : public UIWindow {
public:
    // Sends the window to the second stack, whose sorting orders start at 2000 instead of 1000.
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
};
// Its template is registered without a canvas, so creation starts with a valid template and then
// fails.
class NoCanvasWin : public UIWindow {};

class UIManagerTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // Each template name must equal the class name, because the manager looks for "UI/" plus
        // the class name. A class left out here fails to open.
        for (const char* n : {"WinA", "WinB", "WinC", "WinKeep", "TopTip", "WinPre"}) AddWindowTemplate(n);
        AddWindowTemplate("NoCanvasWin", {}, false);
        StartUISys();
        // Recording starts last, so nothing that happens while the UI system starts gets into the
        // list.
        g_calls = &calls;
    }
    void TearDown() override {
        // Has to come before the base teardown and before the fixture dies: the pointer refers to
        // a member of this fixture and would dangle afterwards.
        g_calls = nullptr;
        UiFrameworkFixture::TearDown();
    }
    // Works only when the load ends inside ShowWindowAsync, since the callback writes to a local
    // of this function. Tests that hold the load back with UsePreloader therefore call
    // ShowWindowAsync themselves while it is held. A failed creation never runs the callback, so
    // the result stays null.
    template <class T>
    T* Open(bool tween = false) {
        T* got = nullptr;
        Mgr().ShowWindowAsync<T>([&got](T* w) { got = w; }, false, tween);
        return got;
    }
    std::vector<std::string> calls;
};

TEST_F(UIManagerTest, CallbackOrderOfAnAsynchronousAndASynchronousOpen) {
    Mgr().ShowWindowAsync<WinA>([](WinA*) { SayCall("opener"); }, false, false);
    // The opener runs after OnCreate but before OnFirstVisible, so a caller can fill the window
    // before the show pass first reveals it.
    EXPECT_EQ(calls, (std::vector<std::string>{"CustomAddPreloadResource", "ScriptGenerator", "BindMemberProperty",
                                               "RegisterEvent", "OnCreate", "OnScreenChange", "opener",
                                               "OnFirstVisible", "OnSortingOrderChg", "OnVisible"}));
    calls.clear();
    WinC* c = Mgr().ShowWindow<WinC>(false);
    ASSERT_NE(c, nullptr);
    // No preload step and no final show; the sorting and the show pass run after creation.
    EXPECT_EQ(calls, (std::vector<std::string>{"ScriptGenerator", "BindMemberProperty", "RegisterEvent", "OnCreate",
                                               "OnScreenChange", "OnFirstVisible", "OnSortingOrderChg", "OnVisible"}));
    // Second place in the normal stack: 1000 + 1 * 50 = 1050, with WinA below it at 1000.
    EXPECT_EQ(c->SortingOrder(), 1050);
}

TEST_F(UIManagerTest, StacksSortByPositionAndFullScreenHidesBelow) {
    WinA* a = Open<WinA>();
    WinB* b = Open<WinB>();
    WinC* c = Open<WinC>();
    ASSERT_TRUE(a && b && c);
    // Orders follow the place in the stack in steps of 50: places 0, 1 and 2 give 1000, 1050 and
    // 1100.
    EXPECT_EQ(a->SortingOrder(), 1000);
    EXPECT_EQ(b->SortingOrder(), 1050);
    EXPECT_EQ(c->SortingOrder(), 1100);
    EXPECT_TRUE(c->Visible());
    EXPECT_TRUE(b->Visible());
    // Seen from the top, c is not full-screen, so b below it stays shown. b is full-screen, so a,
    // the next one down, is hidden.
    EXPECT_FALSE(a->Visible());
    // Hiding switches off the window's root object itself, not just a flag on the window.
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->WindowId() + 1, b->WindowId());

    // A top-stack window over the full-screen one: both shown, the other stack untouched.
    TopTip* tip = Open<TopTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->SortingOrder(), 2000);
    EXPECT_TRUE(tip->Visible());
    EXPECT_TRUE(c->Visible());
    // The report takes the top window of both stacks, the top stack first; b and a do not appear
    // because c is above them.
    EXPECT_EQ(Mgr().GetLogReportWindowName(), "[TopTip][WinC]");

    // Removing b moves c from place 2 to place 1, so its order falls from 1100 to 1050, and with
    // no full-screen window left above it a is shown again.
    b->Close();
    EXPECT_EQ(Mgr().GetWindow<WinB>(), nullptr);
    EXPECT_EQ(c->SortingOrder(), 1050);
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList,
              (std::vector<uint32_t>{a->WindowId(), c->WindowId()}));
}

TEST_F(UIManagerTest, OpeningAnOpenWindowMovesItToTheTop) {
    WinA* a = Open<WinA>();
    WinC* c = Open<WinC>();
    Frame();
    int created = 0;
    // The window exists and is not loading, so ShowWindowAsync raises it and runs the callback
    // before returning. That is why the counter can be read straight after the call and why
    // capturing locals by reference works here.
    Mgr().ShowWindowAsync<WinA>([&](WinA* w) {
        EXPECT_EQ(w, a);
        ++created;
    });
    EXPECT_EQ(created, 1);
    EXPECT_EQ(a->SortingOrder(), 1050);
    EXPECT_EQ(c->SortingOrder(), 1000);
    // The top window follows re-sorts (the back key reads it).
    EXPECT_EQ(Mgr().GetCurTopWindow(), a);
    // Still two windows: raising a reused the instance and added no second entry.
    EXPECT_EQ(Mgr().GetAllWindowList().size(), 2u);
}

TEST_F(UIManagerTest, OpeningTwiceWhileLoadingMakesOneWindowAndRunsBothCallbacksInOrder) {
    ManualPreloader& preloader = UsePreloader();
    Mgr().ShowWindowAsync<WinA>([](WinA*) { SayCall("first"); }, false, false);
    // GetWindow already finds the loading window, so this call takes the IsInLoading branch and
    // only queues its callback through GetWindowAsync. The single preload key below shows that no
    // second load began.
    Mgr().ShowWindowAsync<WinA>([](WinA*) { SayCall("second"); }, false, false);
    EXPECT_EQ(preloader.keys, (std::vector<std::string>{"WinA"}));
    EXPECT_EQ(preloader.lastPaths, (std::vector<std::string>{"UI/WinA"}));
    WinA* a = Mgr().GetWindow<WinA>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsInLoading());
    EXPECT_FALSE(a->IsCreated());
    // Showing a window that is still loading has no visible effect; it appears once creation has
    // finished.
    a->Show(true);
    EXPECT_FALSE(a->Visible());
    Frames(2);
    // Passing frames alone must not finish the open; only the end of the preload may release the
    // callbacks.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "first"), 0);
    preloader.FinishAll();
    Frames(2);
    auto first = std::find(calls.begin(), calls.end(), "first");
    auto second = std::find(calls.begin(), calls.end(), "second");
    ASSERT_NE(first, calls.end());
    ASSERT_NE(second, calls.end());
    EXPECT_LT(first, second);
    EXPECT_TRUE(a->IsCreated());
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(Mgr().GetAllWindowList().size(), 1u);
}

// One batch under the window's name: its template, the paths it names, then its widgets' templates.
TEST_F(UIManagerTest, AWindowWaitsForOneBatchOfItsTemplateItsPathsAndItsWidgets) {
    ManualPreloader& preloader = UsePreloader();
    // Widget templates the preloader reports for this window; they are expected at the end of the
    // batch, after the paths the window named itself.
    preloader.depends["WinPre"] = {"WidgetX", "WidgetY"};
    bool opened = false;
    Mgr().ShowWindowAsync<WinPre>([&](WinPre*) { opened = true; });
    EXPECT_EQ(preloader.keys, (std::vector<std::string>{"WinPre"}));
    EXPECT_EQ(preloader.lastPaths,
              (std::vector<std::string>{"UI/WinPre", "Effect/fx_open", "UI/ChildPanel", "UI/WidgetX", "UI/WidgetY"}));
    // One use count for each of the five paths, all -1. The list must keep the same length as the
    // paths.
    EXPECT_EQ(preloader.useCounts, std::vector<int32_t>(5, -1));
    EXPECT_TRUE(preloader.loadedObjects.empty());
    EXPECT_EQ(preloader.lastMaxCount, 10);
    EXPECT_TRUE(preloader.lastFail) << "a failed load asks the player";
    Frames(2);
    EXPECT_FALSE(opened);
    preloader.FinishAll();
    Frames(2);
    EXPECT_TRUE(opened);
    EXPECT_NE(CreatedWindow<WinPre>(), nullptr);
}

TEST_F(UIManagerTest, ClosingAWindowWhileItLoadsCancelsTheLoad) {
    ManualPreloader& preloader = UsePreloader();
    std::vector<std::string> removed;
    struct Ear : EventOwner {
        std::vector<std::string>* out;
        void Removed(std::string name) { out->push_back(name); }
    } ear;
    // Must be set before the listener is added, because Removed writes through this pointer
    // without checking it.
    ear.out = &removed;
    GameEvent::AddListener(ICommUI_Event::RemoveAsyncWaitRecord(), &ear, &Ear::Removed);

    Mgr().ShowWindowAsync<WinA>([](WinA*) { SayCall("opener"); }, false, false);
    WinA* a = Mgr().GetWindow<WinA>();
    ASSERT_NE(a, nullptr);
    a->Close();  // a window still loading has no manager yet
    EXPECT_EQ(Mgr().GetWindow<WinA>(), a);
    // Closing through the manager works where the window's own Close did not. Class entry, stack
    // place and list entry are gone at once, without waiting for a frame.
    Mgr().CloseWindow(a);
    EXPECT_EQ(Mgr().GetWindow<WinA>(), nullptr);
    EXPECT_TRUE(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList.empty());
    EXPECT_TRUE(Mgr().GetAllWindowList().empty());
    EXPECT_EQ(removed, (std::vector<std::string>{"WinA"}));
    EXPECT_EQ(LogCount("close loading ui: WinA"), 1);
    // Ending the load after the close must not bring the window back: the list below holds neither
    // a creation callback nor "opener".
    preloader.FinishAll();
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"CustomAddPreloadResource", "OnLoadingDestroy"}));
    EXPECT_EQ(preloader.cleared, (std::vector<std::string>{"WinA"}));
}

TEST_F(UIManagerTest, AFailedCreationLeavesNothingBehind) {
    NoCanvasWin* w = Open<NoCanvasWin>();
    // Null because the callback did not run, not because it received a null window.
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(LogCount("NoCanvasWin have not a canvas!!"), 1);
    EXPECT_EQ(LogCount("window create failed, typeName:NoCanvasWin"), 1);
    EXPECT_EQ(Mgr().GetWindow<NoCanvasWin>(), nullptr);
    EXPECT_TRUE(Mgr().GetAllWindowList().empty());
    EXPECT_TRUE(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList.empty());
    // The same failure on the synchronous path: CreateWindowByType returns false, and ShowWindow
    // returns null before it reaches the show step.
    EXPECT_EQ(Mgr().ShowWindow<NoCanvasWin>(), nullptr);
    EXPECT_TRUE(Mgr().GetAllWindowList().empty());

    // A class without a template: nothing opens and no callback runs.
    class Missing : public UIWindow {};
    bool called = false;
    Mgr().ShowWindowAsync<Missing>([&](Missing*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(Mgr().GetWindow<Missing>(), nullptr);
    EXPECT_TRUE(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList.empty());
    EXPECT_EQ(LogCount("load ui prefab failed: UI/Missing"), 1);

    // Opened at once, the missing template is an error line and the open returns nothing; nothing is kept.
    class MissingNow : public UIWindow {};
    EXPECT_EQ(Mgr().ShowWindow<MissingNow>(), nullptr);
    // Stops the test here when nothing was logged, since back() on an empty list is undefined.
    ASSERT_EQ(sink->events.empty(), false);
    EXPECT_EQ(sink->events.back().Level, DLogLevel::ERROR);
    EXPECT_EQ(LogCount("CreateWindowByType failed, typeName:MissingNow, load prefab failed: UI/MissingNow"), 1);
    EXPECT_EQ(Mgr().GetWindow<MissingNow>(), nullptr);
    EXPECT_TRUE(Mgr().GetAllWindowList().empty());
    EXPECT_TRUE(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList.empty());
}

// The template of a window that waited for its preload cannot be made when the preload ends.
TEST_F(UIManagerTest, AFailedCreationAfterAPendingPreloadLeavesNothingBehind) {
    class LateMissing : public UIWindow {};
    // Opened before the preloader is swapped in, so it completes at once. It is the survivor that
    // shows a failed creation removes only its own id from the stack.
    WinA* a = Open<WinA>();
    ASSERT_NE(a, nullptr);
    ManualPreloader& preloader = UsePreloader();
    bool called = false;
    Mgr().ShowWindowAsync<LateMissing>([&](LateMissing*) { called = true; });
    // A pending window is already registered under its class, so the failure has an entry to
    // remove later.
    ASSERT_NE(Mgr().GetWindow<LateMissing>(), nullptr);
    preloader.FinishAll();
    Frames(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(LogCount("CreateWindowByTypeAsync failed, typeName:LateMissing, load prefab failed: UI/LateMissing"), 1);
    ASSERT_EQ(Mgr().GetWindow<LateMissing>(), nullptr);
    EXPECT_EQ(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList, (std::vector<uint32_t>{a->WindowId()}));
    EXPECT_EQ(Mgr().GetAllWindowList().size(), 1u);
    // A second open tries again instead of handing out the freed window.
    Mgr().ShowWindowAsync<LateMissing>(nullptr);
    // The lookup succeeds because the failed attempt cleared the class entry. A stale entry would
    // have led ShowWindowAsync to the old window instead of a new load.
    UIWindow* again = Mgr().GetWindow<LateMissing>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsFreed());
    preloader.FinishAll();
    Frames(3);
    // Runs over the stack after two failed creations; only a's id may be there, and as the bottom
    // window it is kept.
    Mgr().CloseAllTopWindow();
    EXPECT_EQ(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList, (std::vector<uint32_t>{a->WindowId()}));
}

TEST_F(UIManagerTest, LogoutClosesLoadingWindowsTooButABattleStartKeepsFixedOnes) {
    WinKeep* keep = Open<WinKeep>();
    WinA* a = Open<WinA>();
    ASSERT_TRUE(keep && a);
    Mgr().CloseAllWindow(false);
    EXPECT_EQ(Mgr().GetWindow<WinA>(), nullptr);
    EXPECT_EQ(Mgr().GetWindow<WinKeep>(), keep);
    EXPECT_TRUE(keep->Visible());
    // The kept window stays registered and visible, yet its id has left the stack. Code that walks
    // the stack no longer meets it, while GetWindow still does.
    EXPECT_TRUE(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList.empty());

    ManualPreloader& preloader = UsePreloader();
    bool opened = false;
    Mgr().ShowWindowAsync<WinC>([&](WinC*) { opened = true; });
    ASSERT_NE(Mgr().GetWindow<WinC>(), nullptr);
    // With true both exemptions end: the window that refuses clearing and the one still loading
    // are removed together.
    Mgr().CloseAllWindow(true);
    EXPECT_TRUE(Mgr().GetAllWindowList().empty());
    EXPECT_EQ(Mgr().GetWindow<WinC>(), nullptr);
    preloader.FinishAll();
    Frames(3);
    EXPECT_FALSE(opened);
}

TEST_F(UIManagerTest, CloseAllTopWindowKeepsTheBottomOne) {
    WinA* a = Open<WinA>();
    Open<WinC>();
    Open<WinKeep>();
    TopTip* tip = Open<TopTip>();
    // The normal stack holds a, c and the WinKeep window, and only a remains. IsCanClear does not
    // protect a window here, and the top stack is left alone.
    Mgr().CloseAllTopWindow();
    EXPECT_EQ(Mgr().GetStack(WindowStackIndex::StackNormal).m_windowList, (std::vector<uint32_t>{a->WindowId()}));
    EXPECT_EQ(Mgr().GetWindow<TopTip>(), tip);
}

// The touch effects follow the windows in a frame: the battle check that gates them comes after every
// window's own update.
class Ticking : public UIWindow {
public:
    void OnUpdate() override { SayCall("window update"); }
};

TEST_F(UIManagerTest, TouchEffectsRunAfterTheWindowsInAFrame) {
    AddWindowTemplate("Ticking");
    ASSERT_NE(Open<Ticking>(), nullptr);
    // The hook is static and shared by all tests, so it is saved here and put back before the
    // comparison below.
    auto saved = MouseEffectInputMgr::IsBattleRunning;
    MouseEffectInputMgr::IsBattleRunning = [] {
        SayCall("touch effects");
        // Reporting a running battle makes the manager skip the effect's step, so the test sees
        // the moment of the check without running the effect.
        return true;
    };
    calls.clear();
    Mgr().Update();
    MouseEffectInputMgr::IsBattleRunning = saved;
    EXPECT_EQ(calls, (std::vector<std::string>{"window update", "touch effects"}));
}

TEST_F(UIManagerTest, SpecialUiOnlyModeHidesOrdinaryWindowsUntilItEnds) {
    class Special : public UIWindow {
    public:
        UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
        bool IsSpecUI() const override { return true; }
    };
    AddWindowTemplate("Special");
    WinA* a = Open<WinA>();
    TopTip* tip = Open<TopTip>();
    // The mode reaches both stacks: a is in the normal one and tip in the top one.
    Mgr().SwitchSpecUIOnlyMode(true);
    EXPECT_FALSE(a->Visible());
    EXPECT_FALSE(tip->Visible());
    Special* s = Open<Special>();
    ASSERT_NE(s, nullptr);
    // A special window opened during the mode is shown, and its show pass must not reveal the
    // ordinary tip beside it.
    EXPECT_TRUE(s->Visible());
    EXPECT_FALSE(tip->Visible());
    Mgr().SwitchSpecUIOnlyMode(false);
    EXPECT_TRUE(a->Visible());
    EXPECT_TRUE(tip->Visible());
    // A window the show pass handles while the mode is on comes back with the others: here one that was
    // hidden under a full-screen window when the mode began and is brought to the top meanwhile.
    WinB* full = Open<WinB>();
    ASSERT_NE(full, nullptr);
    ASSERT_FALSE(a->Visible());
    Mgr().SwitchSpecUIOnlyMode(true);
    // Moves a above the full-screen window while the mode keeps it hidden. When the mode ends the
    // new order applies: a is on top and visible, and since it is not full-screen, the window
    // below stays visible too.
    Mgr().ShowWindow(a);
    EXPECT_FALSE(a->Visible());
    Mgr().SwitchSpecUIOnlyMode(false);
    EXPECT_TRUE(a->Visible());
    EXPECT_TRUE(full->Visible());
    // Full-screen opens never pop and never show the load overlay.
    Mgr().ShowFullWindowAsync<WinC>(nullptr, true, true);
    // ShowFullWindowAsync ignores its two flags and passes false for both, so the true values
    // given above change nothing.
    EXPECT_FALSE(Mgr().GetWindow<WinC>()->IsTweenPopping());
    EXPECT_EQ(Mgr().GetWindow<AsyncWaitingUI>(), nullptr);
}

TEST_F(UIManagerTest, WindowIdsStartAtOneAndSkipZeroWhenTheCounterWraps) {
    // The counter is raised before use: 0xFFFFFFFE gives 0xFFFFFFFF to a, then it wraps to 0,
    // which is skipped, and c gets 1.
    UIWindow::SetNextWindowIdForTests(0xFFFFFFFEu);
    WinA* a = Open<WinA>();
    WinC* c = Open<WinC>();
    EXPECT_EQ(a->WindowId(), 0xFFFFFFFFu);
    EXPECT_EQ(c->WindowId(), 1u);
    // The counter is static and outlives the fixture, so it is put back for the tests that follow.
    UIWindow::SetNextWindowIdForTests(0);
}

TEST_F(UIManagerTest, ModalBackdropByType) {
    struct Case {
        ModalType type;
        float alpha;
        bool closable;
    };
    for (const Case& k : {Case{ModalType::NormalType, 0.8f, false}, Case{ModalType::TransparentType, 0.01f, false},
                          Case{ModalType::UndertintHaveClose, 0.4f, true}, Case{ModalType::NormalHaveClose, 0.8f, true},
                          Case{ModalType::TransparentHaveClose, 0.01f, true}, Case{ModalType::NoneType, 0, false}}) {
        // A new window for each case, so no backdrop is carried over; the Close and Frame at the
        // end of the loop body make room for it.
        WinA* a = Open<WinA>();
        ASSERT_NE(a, nullptr);
        // The default backdrop is already there; a second one is added on top of it for the case.
        a->SetModalState(k.type);
        EXPECT_FLOAT_EQ(a->CurModalAlpha(), k.alpha);
        if (k.alpha > 0) {
            ASSERT_NE(a->ModalSprite(), nullptr);
            EXPECT_FLOAT_EQ(a->ModalSprite()->color().a, k.alpha);
            // First among its siblings, so the backdrop is drawn behind the window's own content.
            EXPECT_EQ(a->ModalSprite()->transform()->GetSiblingIndex(), 0);
        }
        EXPECT_EQ(a->ModalCloseBtn() != nullptr, k.closable) << static_cast<int>(k.type);
        a->Close();
        Frame();
    }
    // A top window keeps the near-invisible default.
    TopTip* tip = Open<TopTip>();
    // Default for the top stack, where a normal window gets 0.8.
    EXPECT_FLOAT_EQ(tip->CurModalAlpha(), 0.01f);
}

TEST_F(UIManagerTest, ClosableBackdropClosesTheWindowUntilSwitchedOff) {
    class Closable : public UIWindow {
    public:
        ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    };
    AddWindowTemplate("Closable");
    Closable* w = Open<Closable>();
    ASSERT_NE(w, nullptr);
    Frame();
    ASSERT_NE(w->ModalCloseBtn(), nullptr);
    w->SetModalCloseBtnActive(true);
    EXPECT_FALSE(w->ModalCloseBtn()->enabled());
    w->ModalCloseBtn()->enabled();
    Engine::Ref<Engine::Button> btn(w->ModalCloseBtn());
    btn->SetEnabled(true);
    btn->Press();
    // The press closes the window within the same call; no frame has to pass.
    EXPECT_EQ(Mgr().GetWindow<Closable>(), nullptr);
}

TEST_F(UIManagerTest, PopTweenScalesFromHalfAndEndsAtOne) {
    WinA* a = Open<WinA>(true);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsTweenPopping());
    // The tween has set its starting values by the time the open returns: half scale and a fully
    // transparent backdrop.
    EXPECT_FLOAT_EQ(a->gameObject()->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(a->ModalSprite()->color().a, 0.0f);
    // At 60 frames a second this is half a second, enough for the pop to end.
    Frames(30);
    EXPECT_FALSE(a->IsTweenPopping());
    EXPECT_FLOAT_EQ(a->gameObject()->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(a->ModalSprite()->color().a, 0.8f, 1e-4);
}

TEST_F(UIManagerTest, ListenersAddedThroughTheWindowDieWithIt) {
    class Listening : public UIWindow {
    public:
        int heard = 0;
        void RegisterEvent() override {
            AddUIEvent(ICommUI_Event::DesignSceneChange(), this, &Listening::OnChange);
            // The same handler twice is refused and not recorded.
            AddUIEvent(ICommUI_Event::DesignSceneChange(), this, &Listening::OnChange);
        }
        void OnChange() { ++heard; }
    };
    AddWindowTemplate("Listening");
    Listening* w = Open<Listening>();
    ASSERT_NE(w, nullptr);
    // Two AddUIEvent calls, one record. The single count after the event below shows that the
    // repeat was not subscribed either.
    EXPECT_EQ(w->RegistEventCount(), 1u);
    GameEvent::Get<ICommUI>()->DesignSceneChange();
    EXPECT_EQ(w->heard, 1);
    // The Ref reads as null once the object is destroyed, so it can be checked after the frame,
    // when a plain pointer would dangle.
    Engine::Ref<Engine::SceneObject> root(w->gameObject());
    w->Close();
    // Close drops the listeners at once, but the window object can still be read until the next
    // frame, which this check and the one on heard depend on.
    EXPECT_EQ(w->RegistEventCount(), 0u);
    GameEvent::Get<ICommUI>()->DesignSceneChange();
    EXPECT_EQ(w->heard, 1);
    Frame();
    EXPECT_EQ(root.get(), nullptr);
}

TEST_F(UIManagerTest, DelayedCloseClosesOnceAfterTheLastCall) {
    class Delayed : public UIWindowTpl<Delayed> {};
    AddWindowTemplate("Delayed");
    Delayed* w = Open<Delayed>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Delayed::Instance(), w);
    // The second call restarts the wait. It comes at 1 s and moves the end from 2 s to 3 s: after
    // 90 more frames, at 2.5 s, the window is still there, and 40 frames later, at about 3.17 s,
    // it is gone.
    w->StartDelayClose(2);
    Frames(60);  // 1 s
    w->StartDelayClose(2);
    Frames(90);
    EXPECT_TRUE(Delayed::HasInstance());
    Frames(40);
    EXPECT_FALSE(Delayed::HasInstance());
    // The close timer is named with the class's full name.
    EXPECT_EQ(UIWindow::FullTypeName(typeid(TipUI)), "KyvGame.TipUI");
}

// Stand-ins for the feature windows the manager knows by kind.
class GameMainUI : public UIWindow {};
// Its class name differs from "GameMainUI", so it counts as the main screen only through the
// registered check, which accepts derived classes.
class GameMainUIEx : public GameMainUI {};
// No check is registered for this kind, so it is recognised by its class name alone. Being in the
// top stack, it also shows that clearing covers both stacks.
class GuideUI : public UIWindow {
public:
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
};
class GameWorldTip : public UIWindow {};

class UIManagerKindsTest : public UIManagerTest {
protected:
    void SetUp() override {
        UIManagerTest::SetUp();
        for (const char* n : {"GameMainUI", "GameMainUIEx", "GuideUI", "GameWorldTip"}) AddWindowTemplate(n);
        UIWindowKinds::Register("GameMainUI", [](const UIWindow* w) { return dynamic_cast<const GameMainUI*>(w) != nullptr; });
    }
    void TearDown() override {
        // The registry is static, so the check would otherwise stay in force for later tests.
        UIWindowKinds::Unregister("GameMainUI");
        UIManagerTest::TearDown();
    }
};

TEST_F(UIManagerKindsTest, ClearMainUIKeepsTheMainScreenAndTheGuide) {
    Open<GameMainUIEx>();
    Open<WinA>();
    Open<GuideUI>();
    Open<WinC>();
    Mgr().ShowWindowSync<TopTip>();
    Mgr().ClearMainUI();
    std::vector<std::string> left;
    for (UIWindow* w : Mgr().GetAllWindowList()) left.push_back(w->TypeName());
    // GetAllWindowList follows the table, so the two survivors come in the order they were opened.
    EXPECT_EQ(left, (std::vector<std::string>{"GameMainUIEx", "GuideUI"}));
    EXPECT_TRUE(Mgr().GetWindow<GameMainUIEx>()->Visible());
}

TEST_F(UIManagerKindsTest, OnlyTheMainScreenWithTipsCountsAsOnlyTheMainScreen) {
    struct Case {
        std::vector<std::string> open;
        bool only;
    };
    const Case cases[] = {
        {{}, false},
        {{"GameMainUIEx"}, true},
        {{"TipUI", "GameMainUI", "GameWorldTip"}, true},
        {{"GameWorldTip", "TipUI"}, false},
        {{"GameMainUI", "WinA"}, false},
        {{"WinA", "GameMainUI"}, false},
    };
    for (const Case& c : cases) {
        // The names become types through this chain because the open calls need the type at
        // compile time. Windows open in the listed order, and the two cases pairing GameMainUI
        // with WinA show that the order does not change the answer.
        for (const std::string& n : c.open) {
            if (n == "GameMainUI") Open<GameMainUI>();
            if (n == "GameMainUIEx") Open<GameMainUIEx>();
            if (n == "GameWorldTip") Open<GameWorldTip>();
            if (n == "WinA") Open<WinA>();
            if (n == "TipUI") Mgr().ShowTipMsg(std::string("tip"));
        }
        EXPECT_EQ(Mgr().IsOnlyHaveGameMainUI(), c.only) << ::testing::PrintToString(c.open);
        // Closes everything, so the next case starts from an empty manager.
        Mgr().CloseAllWindow(true);
        Frame();
    }
}

TEST_F(UIManagerTest, MarkAllUIResourceHotMarksEveryRegisteredPathOnce) {
    std::vector<std::string> marked;
    UIResources::SetHotMarker([&marked](const std::string& path) { marked.push_back(path); });
    WinA* a = Open<WinA>();
    WinC* c = Open<WinC>();
    a->AddRegistResourcePath("Effect/a1");
    a->AddRegistResourcePath("Effect/a1");
    a->AddRegistResourcePath("Effect/a2");
    c->AddRegistResourcePath("Effect/c1");
    Mgr().MarkAllUIResourceHot();
    // The path registered twice is marked once, and a's paths come before those of c, which was
    // opened later.
    EXPECT_EQ(marked, (std::vector<std::string>{"Effect/a1", "Effect/a2", "Effect/c1"}));
    // The marker captures a local list by reference, so it must be removed before this test
    // returns.
    UIResources::SetHotMarker(nullptr);
}

TEST_F(UIManagerTest, AServerResultShowsItsTextAndSuccessShowsNothing) {
    auto result = std::make_unique<net::ProtoResult>();
    result->Ret = 20020055;
    result->ParamCnt = 1;
    result->Params[0] = "7";
    Mgr().ShowTipMsg(*result);
    TipUI* tip = Mgr().GetWindow<TipUI>();
    ASSERT_NE(tip, nullptr);
    // Built from the same record as the tip, so the test does not depend on the wording in the
    // text table.
    std::string want = TextConfigMgr::Instance().GetText(*result);
    // An empty text would open no tip at all, so this confirms that the comparison below is
    // meaningful.
    EXPECT_FALSE(want.empty());
    EXPECT_EQ(tip->m_textTip->text(), want);
    // Removes the first tip, so the last check can only be about the second call.
    Mgr().CloseWindow<TipUI>();
    // For a success GetText returns an empty text even though the parameter is still set, and
    // ShowTipMsg then opens nothing.
    result->Ret = 0;
    Mgr().ShowTipMsg(*result);
    EXPECT_EQ(Mgr().GetWindow<TipUI>(), nullptr);
}

}  // namespace
}  // namespace KyvGame::UiTest
