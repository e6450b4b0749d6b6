// Jumps between screens: the way's gate, the jump table, the stand-in for screens not built yet and
// the delayed jump.

#include "ui/common/UIJumpMgr.h"

#include <gtest/gtest.h>

#include "config/FuncGateOverrideTestUtil.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/MgrTestUtil.h"
#include "core/events/EventArgTypes.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "ui/framework/TipUI.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

class GameMainUI : public UIWindow {};
class BuyPowerUI : public UIWindow {};
class ClimbTowerUI : public UIWindow {};
class DrawCardMainUI : public UIWindow {};
class ResLevelUI : public UIWindow {};
class MainTourUI : public UIWindow {};

// Writes each event it hears as a line of text, in order of arrival, so a test can compare the
// whole list at once. A shop jump to page 3 and group 1001 reads "shop 3 1001".
struct Heard : EventOwner {
    void OnJumpMainShop(ShopSubPageType page, int32_t group) {
        said.push_back("shop " + std::to_string(static_cast<int32_t>(page)) + " " + std::to_string(group));
    }
    void OnShowBuyPowerUI() { said.push_back("buy power"); }
    void OnShowAsyncWaitUI(std::string name) { said.push_back("wait " + name); }
    std::vector<std::string> said;
};

// Ways: id, function id, parameters. Every test of this program reads the same table.
constexpr uint32_t kClosedFunc = 999;

// Gives each test the same way table, a gate with one closed function and an opener that notes the
// page instead of showing it. The openers and listeners write into members, so TearDown has to
// take them out before the fixture dies.
class UIJumpTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        std::vector<std::unique_ptr<ResDef::GetGoodsWayConfig>> owned;
        std::vector<const ResDef::GetGoodsWayConfig*> rows;
        struct Row {
            uint32_t id, func;
            std::array<uint32_t, 3> params;
        };
        // The first parameter is the jump type and the rest belong to that type: way 9 is type 1
        // with page 4. Ways 4 and 8 share type 3 and differ in the function id, so one is refused
        // at the gate and the other gets through.
        for (const Row& r : {Row{1, 0, {50, 3, 1001}}, Row{2, 0, {50, 0, 0}}, Row{3, 0, {64, 0, 0}},
                             Row{4, kClosedFunc, {3, 0, 0}}, Row{5, 0, {200, 2, 0}}, Row{6, 0, {190, 0, 0}},
                             Row{7, 0, {0, 0, 0}}, Row{8, 0, {3, 0, 0}}, Row{9, 0, {1, 4, 0}}, Row{10, 0, {77, 0, 0}},
                             Row{11, 0, {65, 0, 0}}, Row{12, 0, {110, 0, 0}}, Row{13, 0, {4, 2, 0}},
                             Row{14, 0, {100, 0, 0}}}) {
            // Each row is its own heap object, so the pointers in rows stay good while owned
            // grows. Both lists end with SetUp; the table bytes are built before that.
            owned.push_back(std::make_unique<ResDef::GetGoodsWayConfig>());
            owned.back()->WayId = r.id;
            owned.back()->FuncID = r.func;
            owned.back()->ParameterList = r.params;
            rows.push_back(owned.back().get());
        }
        loader.files["GetGoodsWayConfig"] = testing::TableBytes<ResDef::GetGoodsWayConfig>(rows);
        for (const char* n : {"GameMainUI", "BuyPowerUI", "ClimbTowerUI", "DrawCardMainUI", "ResLevelUI", "MainTourUI"})
            AddWindowTemplate(n);
        StartUISys();
        gates.closed.insert(static_cast<int32_t>(kClosedFunc));
        UIJumpHooks::CheckFuncOpen = [this](uint32_t func, bool showTips) { return gates.Ask(static_cast<int32_t>(func), showTips); };
        // Notes the second parameter as the page, or 0 when the list is shorter. Way 1 is {50, 3,
        // 1001} and yet its case expects "page 0": the shop jump does not pass its own second
        // parameter on as the page.
        UIJumpTargets::Register("GameMainUI.JumpPage", [this](std::span<const uint32_t> p, std::function<void()>) {
            opened.push_back("page " + std::to_string(p.size() > 1 ? p[1] : 0));
            pageParams.assign(p.begin(), p.end());
        });
        GameEvent::AddListener(IShopLogicEvent_Event::JumpMainShop(), &heard, &Heard::OnJumpMainShop);
        GameEvent::AddListener(IShopUI_Event::ShowBuyPowerUI(), &heard, &Heard::OnShowBuyPowerUI);
    }
    void TearDown() override {
        GameEvent::RemoveListener(IShopLogicEvent_Event::JumpMainShop(), &heard, &Heard::OnJumpMainShop);
        GameEvent::RemoveListener(IShopUI_Event::ShowBuyPowerUI(), &heard, &Heard::OnShowBuyPowerUI);
        // A delayed jump that is still pending would otherwise fire into the next test.
        UIJumpMgr::Instance().CancelTimer();
        UIJumpTargets::Unregister("GameMainUI.JumpPage");
        // These names are entered by single tests. Some of their openers hold references to locals
        // of the test body, which are gone by now, so the entries must not outlive the test.
        UIJumpTargets::Unregister("HeroMainUI");
        for (const char* n : {"ClimbTowerUI", "DrawCardMainUI", "ResLevelUI", "MainTourUI"}) UIJumpTargets::Unregister(n);
        UIJumpHooks::Reset();
        UIWindowKinds::Unregister("GameMainUI");
        // The way rows of this test stay out of the next one's.
        ItemConfigMgr::Instance().ResetForTests();
        UiFrameworkFixture::TearDown();
    }
    void OpenMain() { Mgr().ShowWindowSync<GameMainUI>(); }

    // Declared before scoped, which is built from it: members die in reverse order, so scoped goes
    // first.
    testing::MemoryBinAssetLoader loader;
    testing::ScopedResBinLoader scoped{loader};
    testing::FuncGateOverride gates;
    std::vector<std::string> opened;
    std::vector<uint32_t> pageParams;
    Heard heard;
};

// Runs the ways through one table of cases, then looks closer at the parameter list, the closed
// gate and the stamina window. The result of JumpUI tells whether the way was found and let
// through, not whether a window opened: way 3 with the main screen closed opens no page and still
// gives true, while the unknown way 99 gives false.
TEST_F(UIJumpTest, WaysRunTheirJumpAfterTheGate) {
    struct Case {
        const char* what;
        bool mainOpen;
        uint32_t way;
        bool result;
        std::vector<std::string> opened, said;
    };
    const Case cases[] = {
        {"shop page and group", true, 1, true, {"page 0"}, {"shop 3 1001"}},
        {"shop tab only", true, 2, true, {"page 0"}, {}},
        {"main screen page", true, 9, true, {"page 4"}, {}},
        {"main screen closed", false, 3, true, {}, {}},
        {"main screen closed: no page", false, 9, true, {}, {}},
        {"unknown way", true, 99, false, {}, {}},
        {"only zeros: no action, still a jump", true, 7, true, {}, {}},
        {"jump type without an action", true, 10, true, {}, {}},
        {"stamina purchase", false, 6, true, {}, {"buy power"}},
    };
    for (const Case& c : cases) {
        opened.clear();
        heard.said.clear();
        if (c.mainOpen) OpenMain();
        EXPECT_EQ(UIJumpMgr::Instance().JumpUI(c.way), c.result) << c.what;
        EXPECT_EQ(opened, c.opened) << c.what;
        EXPECT_EQ(heard.said, c.said) << c.what;
        // The cases share one UI, and those with mainOpen false count on the main screen of the
        // case before being closed.
        Mgr().CloseAllWindow(true);
        Frame();
    }

    // The action gets the way's whole list, its trailing zero too.
    OpenMain();
    pageParams.clear();
    EXPECT_TRUE(UIJumpMgr::Instance().JumpUI(9));
    EXPECT_EQ(pageParams, (std::vector<uint32_t>{1, 4, 0}));
    Mgr().CloseAllWindow(true);
    Frame();

    // A gate of a closed feature refuses, and asks for its tip.
    gates.asked.clear();
    // The cases above have used the gate too, so the lists start empty for the exact comparison
    // below.
    gates.askedWithTip.clear();
    EXPECT_FALSE(UIJumpMgr::Instance().JumpUI(4));
    EXPECT_EQ(gates.asked, (std::vector<int32_t>{static_cast<int32_t>(kClosedFunc)}));
    EXPECT_EQ(gates.askedWithTip, (std::vector<int32_t>{static_cast<int32_t>(kClosedFunc)}));
    EXPECT_EQ(Mgr().GetWindow<UIJumpStandInUI>(), nullptr);

    // The stamina window already open: nothing more.
    heard.said.clear();
    Mgr().ShowWindowSync<BuyPowerUI>();
    EXPECT_TRUE(UIJumpMgr::Instance().JumpUI(6));
    EXPECT_TRUE(heard.said.empty());
}

TEST_F(UIJumpTest, EachJumpOpensItsWindowTheWayItsEntrySays) {
    UIJumpTargets::RegisterWindow<ClimbTowerUI>("ClimbTowerUI");
    UIJumpTargets::RegisterWindow<DrawCardMainUI>("DrawCardMainUI");
    UIJumpTargets::RegisterWindow<MainTourUI>("MainTourUI");
    uint32_t shownPage = 0;
    // The page is taken out of the span before the window is asked for and is captured by value,
    // so the callback does not depend on the caller's list. Way 13 is {4, 2, 0}, which makes
    // shownPage 2 once the window is there.
    UIJumpTargets::Register("ResLevelUI", [&shownPage](std::span<const uint32_t> p, std::function<void()>) {
        const uint32_t page = p.size() > 1 ? p[1] : 0;
        UIJumpTargets::ShowWindow<ResLevelUI>([&shownPage, page](ResLevelUI* w) {
            if (w) shownPage = page;
        });
    });
    // Listens just around the four jumps, so the wait line in heard.said can come from them alone.
    GameEvent::AddListener(ICommUI_Event::ShowAsyncWaitUI(), &heard, &Heard::OnShowAsyncWaitUI);
    OpenMain();
    ASSERT_TRUE(UIJumpMgr::Instance().JumpUI(11));
    ASSERT_TRUE(UIJumpMgr::Instance().JumpUI(12));
    ASSERT_TRUE(UIJumpMgr::Instance().JumpUI(13));
    ASSERT_TRUE(UIJumpMgr::Instance().JumpUI(14));
    GameEvent::RemoveListener(ICommUI_Event::ShowAsyncWaitUI(), &heard, &Heard::OnShowAsyncWaitUI);
    struct Case {
        const char* what;
        UIWindow* window;
        bool tween;
    } cases[] = {{"the climb tower, full", Mgr().GetWindow<ClimbTowerUI>(), false},
                 {"the draw window, behind the wait overlay", Mgr().GetWindow<DrawCardMainUI>(), false},
                 {"the resource levels, full", Mgr().GetWindow<ResLevelUI>(), false},
                 {"the tour, with the pop tween", Mgr().GetWindow<MainTourUI>(), true}};
    for (const Case& c : cases) {
        ASSERT_NE(c.window, nullptr) << c.what;
        EXPECT_EQ(c.window->IsTweenPopping(), c.tween) << c.what;
    }
    EXPECT_EQ(shownPage, 2u);
    EXPECT_EQ(heard.said, (std::vector<std::string>{"wait DrawCardMainUI"})) << "only the draw window waits";
    EXPECT_EQ(UIJumpTargets::CurrentStyle(), UIJumpOpenStyle::Pop) << "the style lasts for the opener's call only";
}

TEST_F(UIJumpTest, GiftsNotOnOfferShowTheirTip) {
    UIJumpHooks::IsActivityOpen = [](int32_t) { return false; };
    EXPECT_TRUE(UIJumpMgr::Instance().JumpUI(5));
    TipUI* tip = Mgr().GetWindow<TipUI>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->m_textTip->text(), TextConfigMgr::Instance().GetText(21042808));
    EXPECT_EQ(Mgr().GetWindow<UIJumpStandInUI>(), nullptr);

    // Weekly gifts running: the activity centre (not built here) stands in.
    std::vector<int32_t> activities;
    // Replaces the hook above and notes which type is asked for; the test expects a single
    // question, for type 41. The hook refers to a local list, and UIJumpHooks::Reset in TearDown
    // drops it.
    UIJumpHooks::IsActivityOpen = [&activities](int32_t type) {
        activities.push_back(type);
        return true;
    };
    EXPECT_TRUE(UIJumpMgr::Instance().JumpUI(5));
    EXPECT_EQ(activities, (std::vector<int32_t>{41}));
    ASSERT_NE(Mgr().GetWindow<UIJumpStandInUI>(), nullptr);
    EXPECT_EQ(Mgr().GetWindow<UIJumpStandInUI>()->Target(), "DailyActCenterUI");
}

TEST_F(UIJumpTest, AScreenNotBuiltYetOpensTheStandInAndIsLogged) {
    EXPECT_TRUE(UIJumpMgr::Instance().JumpUI(8));
    UIJumpStandInUI* w = Mgr().GetWindow<UIJumpStandInUI>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_textTitle->text(), "HeroMainUI");
    EXPECT_EQ(LogCount("jump target not built yet: HeroMainUI"), 1);
    ASSERT_TRUE(Click(w->gameObject(), "Panel/m_btnClose"));
    EXPECT_EQ(Mgr().GetWindow<UIJumpStandInUI>(), nullptr);

    // Once the feature enters its opener, the jump reaches it with the way's parameters.
    std::vector<uint32_t> got;
    // The list is copied because the span is just a view of the caller's parameters.
    UIJumpTargets::Register("HeroMainUI", [&got](std::span<const uint32_t> p, std::function<void()>) {
        got.assign(p.begin(), p.end());
    });
    EXPECT_TRUE(UIJumpMgr::Instance().JumpUI(8));
    EXPECT_EQ(got, (std::vector<uint32_t>{3, 0, 0}));
    EXPECT_EQ(Mgr().GetWindow<UIJumpStandInUI>(), nullptr);

    // The assist page, then the talent page once it is created.
    OpenMain();
    Frame();
    EXPECT_TRUE(UIJumpMgr::Instance().JumpUI(3));
    EXPECT_EQ(LogCount("jump target not built yet: AssistFightPage"), 1);
    EXPECT_EQ(LogCount("jump target not built yet: TalentPage"), 1);
}

// The second jump is armed 15 frames after the first with the same delay. 20 frames later, 35
// after the first was armed, nothing may have opened. The second has fired by its own 35th frame,
// so the first would have been due by then too: the empty list proves that it was dropped, not
// that it was late.
TEST_F(UIJumpTest, ALaterDelayedJumpReplacesThePendingOne) {
    OpenMain();
    UIJumpMgr::Instance().JumpUIWithDelay(1, 0.5f);
    Frames(15);
    UIJumpMgr::Instance().JumpUIWithDelay(9, 0.5f);
    Frames(20);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(UIJumpMgr::Instance().HasPendingJump());
    Frames(15);
    EXPECT_EQ(opened, (std::vector<std::string>{"page 4"}));
    // Way 1 would have sent the shop event, so silence here confirms that the replaced jump did
    // not run at all.
    EXPECT_TRUE(heard.said.empty());
    EXPECT_FALSE(UIJumpMgr::Instance().HasPendingJump());

    // A page jump checks its gate before it is armed.
    opened.clear();
    UIJumpMgr::Instance().JumpPageUI(1, 2, 0.1f);
    Frames(10);
    EXPECT_EQ(opened, (std::vector<std::string>{"page 2"}));
    UIJumpMgr::Instance().JumpPageUI(3, 0, 0.1f);  // type 3 is behind the closed feature
    EXPECT_FALSE(UIJumpMgr::Instance().HasPendingJump());
}

}  // namespace
}  // namespace KyvGame::UiTest
