// Show, update and teardown of windows and widgets, widget creation and child binding.

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace KyvGame::UiTest {
namespace {

// Runs a window built from an in-memory template through showing, updating, sorting, widget
// creation, effects and closing, and checks the order of its callbacks. Windows, widgets and
// effect handles report through SayWindow, which appends to the vector g_windowLog points at. The
// fixture points it at its own log_ before the host is shown and clears it before the base
// teardown. Tests empty log_ just before the step they measure, so lines left by the host's first
// showing stay out of the expected lists.
std::vector<std::string>* g_windowLog = nullptr;
void SayWindow(const std::string& s) {
    // Outside the span between SetUp and TearDown the pointer is null and the line is dropped.
    if (g_windowLog) g_windowLog->push_back(s);
}

// A widget that keeps the base OnUpdate.
class PlainWidget : public UIWindowWidget {
public:
    int visibleCount = 0;
    // Counted but not logged, so the exact log comparisons below contain no line for a plain
    // widget becoming visible.
    void OnVisible() override { ++visibleCount; }
    void OnFirstVisible() override { SayWindow("first"); }
    void OnSortingOrderChg() override { SayWindow("plain sorting"); }
    void OnDestroy() override { SayWindow("plain destroy"); }
};
// A widget that updates every frame.
class TickWidget : public UIWindowWidget {
public:
    int updates = 0;
    void OnUpdate() override { ++updates; }
};
// The two widget pointers don't own anything; tests fill them with what CreateWidget returns.
class Host : public UIWindow {
public:
    int updates = 0;
    PlainWidget* plain = nullptr;
    TickWidget* ticking = nullptr;
    void OnUpdate() override {
        ++updates;
        SayWindow("host update");
    }
    void OnSortingOrderChg() override { SayWindow("host sorting"); }
    void OnVisible() override { SayWindow("host visible"); }
    void OnDestroy() override { SayWindow("host destroy"); }
};
class Item : public UIWindowWidget {};

// Logs its own name when destroyed, so the log shows both which handles went and in what order.
class SayEffect : public UIEffectHandle {
public:
    explicit SayEffect(std::string n) : name(std::move(n)) {}
    void Destroy() override { SayWindow(name); }
    std::string name;
};

class UIWindowBaseTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Engine::Testing::TemplateBuilder b("Host");
        // An empty path addresses the root. Both nested canvases override sorting, with orders 55
        // and 7 that the rebasing test relies on.
        b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}})
            .Component("", "Canvas", {{"overrideSorting", true}})
            .Object("m_goPlain")
            .Object("m_goTick")
            .Object("List")
            .Object("m_itemCell")
            .Component("m_itemCell", "Canvas", {{"overrideSorting", true}, {"sortingOrder", 55}})
            .Object("m_itemCell/Inner")
            .Component("m_itemCell/Inner", "Canvas", {{"overrideSorting", true}, {"sortingOrder", 7}});
        b.AddToResources("UI/Host");
        Engine::Testing::TemplateBuilder("Item").Object("Label").AddToResources("UI/Item");
        StartUISys();
        // Set before ShowWindow so that the host's first callbacks already have a log to go to.
        g_windowLog = &log_;
        host = Mgr().ShowWindow<Host>(false);
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override {
        // The pointer is global while log_ dies with the fixture, so it must not outlive the test.
        // Callbacks run by the base teardown are dropped too.
        g_windowLog = nullptr;
        UiFrameworkFixture::TearDown();
    }
    Host* host = nullptr;
    std::vector<std::string> log_;
};

TEST_F(UIWindowBaseTest, ShowRunsFirstVisibleOnceAndIgnoresRepeats) {
    PlainWidget* w = host->CreateWidget<PlainWidget>("m_goPlain", false);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Visible());
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->visibleCount, 0);
    w->Show(true);
    w->Show(true);
    // The second Show(true) on a visible widget adds nothing; only a change from hidden to shown
    // counts, so hiding and showing again gives 2.
    EXPECT_EQ(w->visibleCount, 1);
    w->Show(false);
    w->Show(true);
    EXPECT_EQ(w->visibleCount, 2);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "first"), 1);
    EXPECT_EQ(w->Parent(), host);
    EXPECT_EQ(w->UIMgr(), &Mgr());
    EXPECT_EQ(w->OwnerWindow(), host);
    EXPECT_EQ(host->CreateWidget<PlainWidget>("NoSuchChild"), nullptr);
}

TEST_F(UIWindowBaseTest, WidgetsWithoutOnUpdateDropOutOfTheUpdateList) {
    host->plain = host->CreateWidget<PlainWidget>("m_goPlain");
    host->ticking = host->CreateWidget<TickWidget>("m_goTick");
    Frame();
    Frame();
    EXPECT_EQ(host->ticking->updates, 2);
    EXPECT_EQ(host->updates, 2);
    // The host's own update runs after its children's.
    host->ticking->Show(false);
    Frame();
    // Hiding stops the widget's updates at 2, while its parent goes on to 3.
    EXPECT_EQ(host->ticking->updates, 2);
    EXPECT_EQ(host->updates, 3);
}

TEST_F(UIWindowBaseTest, SortingChangeWhileHiddenRunsOnceAtTheNextShowChildrenFirst) {
    host->plain = host->CreateWidget<PlainWidget>("m_goPlain");
    host->Show(false);
    log_.clear();
    host->SetSortingOrder(1200);
    // The order change runs no callback while the host is hidden; it is held until Show(true),
    // which delivers it before OnVisible.
    EXPECT_TRUE(log_.empty());
    host->Show(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"plain sorting", "host sorting", "host visible"}));
    EXPECT_EQ(host->canvas()->sortingOrder(), 1200);
}

TEST_F(UIWindowBaseTest, SubCanvasesAreRebasedOnTheWindowCanvas) {
    host->SetSortingOrder(2050);
    Engine::Transform* cell = host->FindChild("m_itemCell");
    Item* w = host->CreateWidget<Item>(cell->sceneObject());
    ASSERT_NE(w, nullptr);
    // The order is not a plain sum, which would be 2050 + 55 = 2105: only 5 of the 55 is kept,
    // giving 2055.
    EXPECT_EQ(cell->sceneObject()->GetComponent<Engine::Canvas>()->sortingOrder(), 2055);
    // The inner canvas is based on the window and not on the cell around it: 2050 + 7 = 2057, not
    // 2055 + 7.
    EXPECT_EQ(host->FindChildComponent<Engine::Canvas>("m_itemCell/Inner")->sortingOrder(), 2057);
    // The window's own order moves its sub-canvases with it.
    host->SetSortingOrder(1000);
    EXPECT_EQ(cell->sceneObject()->GetComponent<Engine::Canvas>()->sortingOrder(), 1005);
}

TEST_F(UIWindowBaseTest, DestroyTearsDownInOrderAndOnlyOnce) {
    host->plain = host->CreateWidget<PlainWidget>("m_goPlain");
    Item* item = host->CreateWidgetByType<Item>(host->FindChild("List"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(host->ChildCount(), 2u);
    item->Destroy();
    EXPECT_EQ(host->ChildCount(), 1u);
    // The repeated call goes through the same raw pointer, so a destroyed widget's object has to
    // stay valid for a while after its first Destroy.
    item->Destroy();
    auto e1 = std::make_shared<SayEffect>("effect 1");
    auto e2 = std::make_shared<SayEffect>("effect 2");
    auto e3 = std::make_shared<SayEffect>("effect 3");
    host->RegEffectGo(e1);
    host->RegEffectGo(e2);
    // Registering a handle again neither adds an entry nor moves it: e1, e2 and e3 make three, and
    // removing e3 leaves two, with e1 still first.
    host->RegEffectGo(e1);
    host->RegEffectGo(e3);
    host->UnRegEffectGo(e3);
    EXPECT_EQ(host->UIEffectCount(), 2u);
    host->AddRegistResourcePath("Effect/glow");
    log_.clear();
    host->Close();
    // Effects go after the window's own OnDestroy and before its widgets.
    EXPECT_EQ(log_, (std::vector<std::string>{"host destroy", "effect 1", "effect 2", "plain destroy"}));
    EXPECT_TRUE(host->LoadedEffectPath().empty());
    // The host is still read here, so Close marks the window as freed without deleting the object
    // on the spot.
    EXPECT_TRUE(host->IsFreed());
}

// An effect made through the window's own wrapper joins the same list as the registered handles: it goes
// in its place among them, after the window's OnDestroy and before its widgets, and its destroy through
// the window takes it off the list.
TEST_F(UIWindowBaseTest, EffectsMadeThroughTheWindowGoInOrderWithTheRegisteredOnes) {
    host->plain = host->CreateWidget<PlainWidget>("m_goPlain");
    auto before = std::make_shared<SayEffect>("before");
    host->RegEffectGo(before);
    Engine::SceneObject* glow = host->FindChild("m_goTick")->sceneObject();
    UIWindowBase::UIEffectPtr made = host->CreateUIEffect(glow, nullptr);
    ASSERT_NE(made, nullptr);
    UIWindowBase::UIEffectPtr dropped = host->CreateUIEffect(host->FindChild("List")->sceneObject(), nullptr);
    // The made effect writes nothing to the log, so this handle, registered right after it,
    // reports whether it was already destroyed when its own turn came.
    class After : public UIEffectHandle {
    public:
        explicit After(UIWindowBase::UIEffectPtr e) : effect(std::move(e)) {}
        void Destroy() override { SayWindow(effect->IsDestroyed() ? "after: made is gone" : "after: made lives"); }
        UIWindowBase::UIEffectPtr effect;
    };
    host->RegEffectGo(std::make_shared<After>(made));
    // The four are before, made, dropped and the After handle, in that order.
    EXPECT_EQ(host->UIEffectCount(), 4u);
    host->DestroyUIEffect(dropped);
    EXPECT_TRUE(dropped->IsDestroyed());
    EXPECT_EQ(host->UIEffectCount(), 3u);
    log_.clear();
    host->Close();
    EXPECT_EQ(log_, (std::vector<std::string>{"host destroy", "before", "after: made is gone", "plain destroy"}));
    // The test's own shared pointer keeps the effect object alive past Close, so its state can
    // still be read.
    EXPECT_TRUE(made->IsDestroyed());
}

// The engine frees a destroyed window's object only at the end of the frame, and the window itself may
// go before: its object stops at once, so nothing under it runs a later phase and calls back into it.
TEST_F(UIWindowBaseTest, AClosedWindowsObjectStopsAtOnce) {
    Engine::Ref<Engine::SceneObject> root(host->gameObject());
    ASSERT_TRUE(root && root->activeInHierarchy());
    host->Close();
    // No frame has run since Close, so the object still exists, already inactive and waiting to be
    // destroyed.
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->IsPendingDestroy());
    EXPECT_FALSE(root->activeInHierarchy());
}

// Widgets by type under a child path of another transform, and the widget's own by-type creation.
TEST_F(UIWindowBaseTest, WidgetsByTypeUnderAPathAndByTheirOwnType) {
    // The path is resolved from the given transform, not from the window root, so the new item
    // lands under m_itemCell/Inner.
    Item* under = host->CreateWidgetByType<Item>(host->FindChild("m_itemCell"), "Inner");
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->transform()->parent(), host->FindChild("m_itemCell/Inner"));
    EXPECT_EQ(host->CreateWidgetByType<Item>(host->transform(), "Missing"), nullptr);
    Item* byPath = host->CreateWidgetByType<Item>("List");
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(byPath->transform()->parent(), host->FindChild("List"));
    auto own = std::make_unique<Item>();
    // Taken before the move, which leaves own empty; the created widget is reached through this
    // pointer afterwards.
    Item* raw = own.get();
    ASSERT_TRUE(UIWindowWidget::CreateByType(std::move(own), host, host->FindChild("List")));
    EXPECT_TRUE(raw->Visible());
    // The three items that were created count; the failed one under "Missing" left no child
    // behind.
    EXPECT_EQ(host->ChildCount(), 3u);
    // The host's canvas has no camera of its own.
    EXPECT_EQ(host->CanvasCamera(), nullptr);
}

TEST_F(UIWindowBaseTest, CreatingTwiceOnOneObjectIsFatal) {
    Engine::SceneObject* go = host->FindChild("m_goPlain")->sceneObject();
    ASSERT_NE(host->CreateWidget<PlainWidget>(go), nullptr);
    // The widget just made is the host's first child and is already bound to go, so binding it
    // again must throw.
    EXPECT_ANY_THROW(host->ChildAt(0)->CreateBase(go));
}

TEST_F(UIWindowBaseTest, AdjustIconNumGrowsAndShrinksTheCallersList) {
    Engine::Transform* list = host->FindChild("List");
    std::vector<Item*> items;
    host->AdjustIconNum<Item>(&items, 3, list);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(list->childCount(), 3);
    std::vector<Item*> first3 = items;
    host->AdjustIconNum<Item>(&items, 5, list);
    ASSERT_EQ(items.size(), 5u);
    // Growing keeps the existing items in place and appends new ones; shrinking drops them from
    // the end, so the first two survive.
    EXPECT_TRUE(std::equal(first3.begin(), first3.end(), items.begin()));
    host->AdjustIconNum<Item>(&items, 2, list);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], first3[0]);
    EXPECT_EQ(items[1], first3[1]);
    // The caller's vector shrinks at once, but the removed objects leave the list transform only
    // after a frame has passed.
    Frame();
    EXPECT_EQ(list->childCount(), 2);
    host->AdjustIconNum<Item>(&items, 2, list);
    EXPECT_EQ(items.size(), 2u);
    // From a template item in the window.
    Engine::SceneObject* tmpl = host->FindChild("m_goPlain")->sceneObject();
    std::vector<Item*> copies;
    host->AdjustIconNum<Item>(&copies, 2, list, tmpl);
    EXPECT_EQ(copies.size(), 2u);
    // m_goTick has no children in the template, so there is nothing to make widgets from and the
    // result is empty.
    EXPECT_EQ(host->CreateWidgets<Item>(host->FindChild("m_goTick")).size(), 0u);
}

TEST_F(UIWindowBaseTest, AsyncAdjustIconNumSpreadsItemsOverFrames) {
    Engine::Transform* list = host->FindChild("List");
    std::vector<Item*> items;
    host->AdjustIconNum<Item>(&items, 12, list);
    std::vector<int> perFrame;
    int handled = 0;
    host->AsyncAdjustIconNum<Item>("adjust", &items, 10, list, 4, [&](Item*, int) { ++handled; });
    // Recorded before any frame runs: the call itself already handles the first 4 items.
    perFrame.push_back(handled);
    EXPECT_EQ(items.size(), 12u);  // surplus goes only at the end
    for (int f = 0; f < 3; ++f) {
        Frame();
        perFrame.push_back(handled);
    }
    // With 4 items a step, 10 are handled as 4, 4 and 2, and the last frame adds nothing. The
    // callback also runs for items that already existed, since 12 were there from the start.
    EXPECT_EQ(perFrame, (std::vector<int>{4, 8, 10, 10}));
    EXPECT_EQ(items.size(), 10u);
}

}  // namespace
}  // namespace KyvGame::UiTest
