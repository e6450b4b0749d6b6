// The swipe pager: drag thresholds, the nearest page, slides and jumps from tabs, and page activation.

#include "ui/framework/ScrollSwitchPageMgr.h"

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

// The pager makes the pages by type, with no way to hand them a log, so they reach the running
// fixture's log through this pointer. It is null outside a test, and a page then records nothing.
std::vector<std::string>* g_swipeLog = nullptr;

// The number makes each page a type of its own, with its own type name and so its own template,
// and marks its log entries.
template <int N>
class SwipePage : public ScrollChildPageBase {
public:
    void OnPageShowed(int o, int n) override {
        if (g_swipeLog) g_swipeLog->push_back(std::to_string(N) + " showed " + std::to_string(o) + ">" + std::to_string(n));
    }
};
// Adds nothing but a type name, under which the tab template is registered.
class SwipeTab : public ScrollSwitchTabItem {};

// With both anchors on one point, size is the rectangle's real size; with anchors {0, 0} and {1,
// 1} and size 0 it fills its parent.
nlohmann::json Rect(std::vector<float> amin, std::vector<float> amax, std::vector<float> size,
                    std::vector<float> pivot = {0.5f, 0.5f}) {
    return {{"anchorMin", amin}, {"anchorMax", amax}, {"sizeDelta", size}, {"anchoredPosition", {0, 0}}, {"pivot", pivot}};
}

// Plays the owner: its window update passes each frame on to the pager. The pointer is not owned
// and must be nulled before the pager is freed, or the next frame would call a dead object.
class SwipeHost : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NoneType; }
    void OnUpdate() override {
        if (pager) pager->Update();
    }
    ScrollSwitchPageMgr* pager = nullptr;
};

class ScrollSwitchPageMgrTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // The view and each grid cell are 600 wide, and the content hangs from its left edge, so
        // page n rests at content x = -600 * (n - 1): 0, -600 and -1200. Inertia is off, which
        // leaves the movement after a release to the pager alone.
        Engine::Testing::TemplateBuilder b("SwipeHost");
        b.Set("", "rect", Rect({0, 0}, {1, 1}, {0, 0}))
            .Component("", "Canvas", {{"overrideSorting", true}})
            .Component("", "GraphicRaycaster")
            .Object("Scroll")
            .Set("Scroll", "rect", Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}))
            .Component("Scroll", "Image")
            .Component("Scroll", "ScrollRect",
                       {{"content", {{"$ref", "Scroll/Content"}}}, {"vertical", false}, {"inertia", false}})
            .Object("Scroll/Content")
            .Set("Scroll/Content", "rect", Rect({0, 0.5f}, {0, 0.5f}, {2400, 400}, {0, 0.5f}))
            .Component("Scroll/Content", "GridLayoutGroup",
                       {{"cellSize", {600, 400}}, {"constraint", "FixedColumnCount"}})
            .Object("Tabs")
            .Set("Tabs", "rect", Rect({0.5f, 1}, {0.5f, 1}, {600, 60}, {0.5f, 1}))
            .Component("Tabs", "GridLayoutGroup", {{"cellSize", {150, 60}}, {"constraint", "FixedColumnCount"}});
        b.AddToResources("UI/SwipeHost");
        // The fourth template belongs to the page type that MakePager binds to an id already
        // taken; without it a wrongly accepted binding could fail for lack of a layout instead.
        for (int n = 1; n <= 4; ++n) {
            std::string name = "SwipePage<" + std::to_string(n) + ">";
            Engine::Testing::TemplateBuilder(name).Set("", "rect", Rect({0, 0}, {1, 1}, {0, 0})).AddToResources("UI/" + name);
        }
        // The template has no selected background on purpose: one test expects GetSelectImg to
        // return null.
        Engine::Testing::TemplateBuilder tab("SwipeTab");
        tab.Set("", "rect", Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {150, 60}))
            .Component("", "Image")
            .Object("m_goSelectNode")
            .Object("m_goSelectNode/m_textSelect")
            .Component("m_goSelectNode/m_textSelect", "Text")
            .Object("m_goNoSelectNode")
            .Object("m_goNoSelectNode/m_textNoSelect")
            .Component("m_goNoSelectNode/m_textNoSelect", "Text")
            .Object("m_goNoSelectNode/m_imgNoSelectBg")
            .Component("m_goNoSelectNode/m_imgNoSelectBg", "Image")
            .Object("m_goRedNote");
        tab.AddToResources("UI/SwipeTab");
        StartUISys();
        // The templates have to be registered by now, since the window is built from one of them.
        host = Mgr().ShowWindow<SwipeHost>(false);
        ASSERT_NE(host, nullptr);
        g_swipeLog = &log_;
    }
    // Runs even when SetUp stopped at its assertion, hence the test of host. The log is detached
    // first, and the window forgets the pager before it is freed. The pager goes while the window
    // still stands, because its trigger entries sit on the window's scroll view.
    void TearDown() override {
        g_swipeLog = nullptr;
        if (host) host->pager = nullptr;
        pager.reset();
        UiFrameworkFixture::TearDown();
    }
    // Follows the order the pager needs: bind the pages, set the callback, then Flush. With the
    // callback set later, the log would lack the entry for the starting page.
    void MakePager(const ScrollSwitchPageMgrOptions* options = nullptr, int initId = 1, bool immediateTabs = false) {
        auto* scroll = host->FindChildComponent<Engine::ScrollRect>("Scroll");
        auto* tabs = Engine::RectTransform::Of(host->FindChild("Tabs"));
        pager = std::make_unique<ScrollSwitchPageMgr>(scroll, tabs, host, options);
        host->pager = pager.get();
        ScrollSwitchTabItemStyle style;
        style.IsImmediately = immediateTabs;
        style.TabName = "one";
        pager->BindChildPage<SwipePage<1>>(1, style);
        style.TabName = "two";
        pager->BindChildPage<SwipePage<2>>(2, style);
        style.TabName = "three";
        pager->BindChildPage<SwipePage<3>>(3, style);
        pager->BindChildPage<SwipePage<4>>(3, style);  // a second binding of an id is ignored
        pager->SetOnCenterChild([this](int a, int b) { log_.push_back("centre " + std::to_string(a) + ">" + std::to_string(b)); });
        pager->Flush<SwipeTab>(initId);
    }
    Engine::RectTransform* Content() { return host->FindChildComponent<Engine::ScrollRect>("Scroll")->content(); }
    // A page that was never built counts as inactive too, so a false result does not tell it from
    // a built page that is hidden.
    bool Active(int id) {
        ScrollChildPageBase* p = nullptr;
        return pager->TryGetChildPage(id, p) && p && p->gameObject() && p->gameObject()->activeSelf();
    }
    // A drag of dx units by the pager's own handlers, then frames until the slide lands.
    void DragBy(float dx) {
        // Moves the content directly rather than through the scroll view, so the distance is
        // exact: a dx of -100 puts it at -25, -50, -75 and -100 from the start, with one OnDrag
        // after each step.
        Engine::PointerEventData data;
        pager->OnBeginDrag(data);
        Engine::Vector2 p = Content()->anchoredPosition();
        for (int i = 1; i <= 4; ++i) {
            Content()->SetAnchoredPosition({p.x + dx * static_cast<float>(i) / 4, p.y});
            pager->OnDrag(data);
        }
        pager->OnEndDrag(data);
        // The cap of 200 frames turns a slide that never lands into a failed expectation instead
        // of an endless loop.
        for (int i = 0; i < 200 && pager->IsMoving(); ++i) Frame();
    }
    SwipeHost* host = nullptr;
    std::unique_ptr<ScrollSwitchPageMgr> pager;
    std::vector<std::string> log_;
};

// The scroll view outlives a pager its owner drops: the pager's entries leave the view's trigger.
TEST_F(ScrollSwitchPageMgrTest, ADroppedPagerLeavesTheScrollViewsTrigger) {
    MakePager();
    auto* trigger = host->FindChildComponent<Engine::EventTrigger>("Scroll");
    ASSERT_NE(trigger, nullptr);
    // One entry each for the begin, the drag and the end.
    EXPECT_EQ(trigger->triggers.size(), 3u);
    host->pager = nullptr;
    pager.reset();
    EXPECT_TRUE(trigger->triggers.empty());
    Engine::PointerEventData data;
    // An entry left behind would call into the freed pager here.
    trigger->OnBeginDrag(data);
    trigger->OnDrag(data);
    trigger->OnEndDrag(data);
}

TEST_F(ScrollSwitchPageMgrTest, DragsPastTheThresholdMoveOnePageShorterOnesSpringBack) {
    struct Case {
        const char* what;
        float threshold;
        int start;
        float dx;
        int lands;
    };
    // A negative dx pulls the content left and brings in the page with the next higher id. The
    // pair -99 and -100 pins the threshold as reached, not passed. With threshold 0 only the
    // distance decides: halfway between two pages is 300, so -200 returns to page 1 and -400 lands
    // on page 2. The first and last pages have no neighbour on one side and keep their place.
    const Case cases[] = {
        {"99 springs back", 100, 1, -99, 1},
        {"100 reaches the right neighbour", 100, 1, -100, 2},
        {"right drag on the first page", 100, 1, 150, 1},
        {"left drag on the last page", 100, 3, -150, 3},
        {"right drag back", 100, 2, 120, 1},
        {"no threshold: the start is nearest", 0, 1, -200, 1},
        {"no threshold: past half a page", 0, 1, -400, 2},
    };
    for (const Case& c : cases) {
        ScrollSwitchPageMgrOptions options;
        options.XCheckThreshold = c.threshold;
        MakePager(&options, c.start);
        // Several cases expect the same entry, such as "1 showed 1>1", so one left from an earlier
        // case would hide a missing call.
        log_.clear();
        DragBy(c.dx);
        EXPECT_EQ(pager->CurrentChildID(), c.lands) << c.what;
        // Landed exactly, and only the target stays active.
        float x = Content()->anchoredPosition().x;
        EXPECT_NEAR(x, -600.0f * static_cast<float>(c.lands - 1), 1e-2) << c.what;
        for (int id : {1, 2, 3}) {
            if (id != c.lands) {
                EXPECT_FALSE(Active(id)) << c.what << " " << id;
            }
        }
        // A drag that springs back must also report its page, with the same id twice.
        std::string showed = std::to_string(c.lands) + " showed " + std::to_string(c.start) + ">" + std::to_string(c.lands);
        EXPECT_NE(std::find(log_.begin(), log_.end(), showed), log_.end()) << c.what;
        // The next case builds a new pager on the same scroll view, so this one has to take its
        // trigger entries away first.
        host->pager = nullptr;
        pager.reset();
    }
}

TEST_F(ScrollSwitchPageMgrTest, FirstPageTabsAndASlideAcrossPages) {
    MakePager();
    // The starting page appears within Flush, without a frame in between.
    EXPECT_EQ(log_, (std::vector<std::string>{"1 showed -100>1", "centre -100>1"}));
    EXPECT_EQ(pager->GetTabNum(), 3);
    ScrollChildPageBase* third = nullptr;
    ASSERT_TRUE(pager->TryGetChildPage(3, third));
    EXPECT_EQ(third->gameObject(), nullptr);  // made only when it comes into view
    ScrollSwitchTabItem* tab3 = nullptr;
    ASSERT_TRUE(pager->TryGetSwitchTabItem(3, tab3));
    EXPECT_EQ(tab3->m_textSelect->text(), "three");

    log_.clear();
    Frame();
    ASSERT_TRUE(Click(tab3->gameObject()));
    EXPECT_TRUE(pager->IsMoving());
    // The centre callback comes as the slide starts, whereas OnPageShowed waits for the landing.
    EXPECT_EQ(log_, (std::vector<std::string>{"centre 1>3"}));
    // Page 2 is only passed on the way from 1 to 3, but it has to be built and active to be seen
    // during the slide.
    EXPECT_TRUE(Active(1) && Active(2) && Active(3));
    EXPECT_TRUE(tab3->IsSelect());
    ASSERT_TRUE(Click(tab3->gameObject()));  // the target already: nothing
    for (int i = 0; i < 200 && pager->IsMoving(); ++i) Frame();
    EXPECT_EQ(pager->CurrentChildID(), 3);
    EXPECT_TRUE(Active(3));
    EXPECT_FALSE(Active(1) || Active(2));
    // The second click left no trace: it would have added another centre entry.
    EXPECT_EQ(log_, (std::vector<std::string>{"centre 1>3", "3 showed 1>3", "centre 3>3"}));
    EXPECT_NEAR(Content()->anchoredPosition().x, -1200, 1e-2);
}

// Unlike DragBy, this sends pointer input through the scroll view, so it also covers the entries
// in its event trigger.
TEST_F(ScrollSwitchPageMgrTest, AFingerDragThroughTheScrollViewMovesToTheNextPage) {
    MakePager();
    Frame();
    Drag({667, 375}, {427, 375}, 6);
    for (int i = 0; i < 200 && pager->IsMoving(); ++i) Frame();
    EXPECT_EQ(pager->CurrentChildID(), 2);
    EXPECT_NEAR(Content()->anchoredPosition().x, -600, 1e-2);
    Drag({667, 375}, {697, 375}, 6);  // too short: back to where it was
    for (int i = 0; i < 200 && pager->IsMoving(); ++i) Frame();
    EXPECT_EQ(pager->CurrentChildID(), 2);
    EXPECT_NEAR(Content()->anchoredPosition().x, -600, 1e-2);
}

TEST_F(ScrollSwitchPageMgrTest, ImmediateTabsJumpAndAnUnboundStartShowsNothing) {
    // Id 9 is not bound, and the last argument makes the tabs jump.
    MakePager(nullptr, 9, true);
    EXPECT_EQ(pager->CurrentChildID(), -100);
    EXPECT_TRUE(log_.empty());
    pager->SwitchPage(2, false);
    for (int i = 0; i < 200 && pager->IsMoving(); ++i) Frame();
    EXPECT_EQ(pager->CurrentChildID(), 2);
    ScrollSwitchTabItem* tab1 = nullptr;
    ASSERT_TRUE(pager->TryGetSwitchTabItem(1, tab1));
    Frame();
    log_.clear();
    ASSERT_TRUE(Click(tab1->gameObject()));
    // No frame has run since the click, so the page must have landed inside it.
    EXPECT_FALSE(pager->IsMoving());
    EXPECT_EQ(pager->CurrentChildID(), 1);
    // A jump reports the centre once, after the page has been shown.
    EXPECT_EQ(log_, (std::vector<std::string>{"1 showed 2>1", "centre 2>1"}));
    EXPECT_FALSE(tab1->m_goRedNote->activeSelf()) << "the red dot starts hidden";
    pager->SetTabRedNode(1, true);
    EXPECT_TRUE(tab1->m_goRedNote->activeSelf());
}

// A style's unselected background takes the selected sprite when it names none, greyed on request.
TEST_F(ScrollSwitchPageMgrTest, TabStylesGreyTheUnselectedBackground) {
    MakePager();
    ScrollSwitchTabItem* tab = nullptr;
    ASSERT_TRUE(pager->TryGetSwitchTabItem(2, tab));
    // A missing effect component counts as not grey, so the check does not depend on whether the
    // tab removes the component or just switches it off.
    auto grey = [tab] {
        auto* e = tab->GetNoSelectImg()->GetComponent<WukGame::UIImageEffect>();
        return e != nullptr && e->IsGray();
    };
    ScrollSwitchTabItemStyle style;
    style.TabName = "two";
    // OnNoSelectImgName stays empty, which is the case under test.
    style.OnSelectImgName = "tab_on";
    style.IsSetGrayImgOnNoSelect = true;
    tab->UpdateTab(style, false);
    EXPECT_TRUE(grey());
    style.IsSetGrayImgOnNoSelect = false;
    // The same tab is updated again, so the grey of the first style has to be undone.
    tab->UpdateTab(style, false);
    EXPECT_FALSE(grey());
    EXPECT_EQ(tab->GetSelectImg(), nullptr) << "this template has no selected background";
}

}  // namespace
}  // namespace KyvGame::UiTest
