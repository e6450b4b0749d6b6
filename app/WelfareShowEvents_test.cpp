// The welfare show events in the wired client: each has one listener, the welfare controller, and
// raising it opens its window, also where another feature builds the window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/DEventDispatcher.h"
#include "core/events/EventArgTypes.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/activities/centre/ActRankUI.h"
#include "features/activities/centre/DailyActCenterUI.h"
#include "features/activities/festival/login_charge/LoginChargePages.h"
#include "features/activities/target_gift/TargetGiftUI.h"
#include "features/guide/GuideUI.h"
#include "features/profile/settings/SettingWindows.h"
#include "features/summon/uppool/UpPoolUI.h"
#include "features/summon/uppool/UpPoolUpToParUI.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "testing/client/ClientLoopback.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame {
namespace {

// One row of the test table: the window's type name for lookups and failure messages, the event id
// for counting listeners, and the call that raises the event through the interface.
struct ShowEvent {
    std::string window;
    int32_t event;
    std::function<void(IWelfareUI&)> raise;
};

// W appears in no parameter, so it cannot be deduced and each row has to name its window. Taking
// the name from the type keeps it in step with the class: renaming a window class without its row
// fails to compile.
template <class W>
ShowEvent Show(int32_t event, std::function<void(IWelfareUI&)> raise) {
    return {UITypeName<W>(), event, std::move(raise)};
}

// An event the dispatcher has no entry for yields null and counts as 0, so a missing registration
// shows up as a wrong count instead of a crash.
int ListenersOf(int32_t event) {
    DEventDelegateData* listeners = GameEvent::Mgr().GetDispatcher().Find(event);
    return listeners ? listeners->Count() : 0;
}

class WelfareShowEventsTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        // The login has to succeed first, and its log is printed if it does not. The guide window
        // is closed when the login brought it up, and one frame is run afterwards so that each
        // test starts after the close was processed.
        ASSERT_TRUE(LogInReturningRole()) << log().Text();
        if (auto* guide = UiTest::CreatedWindow<GuideUI>()) guide->Close();
        Frames(1);
    }
};

TEST_F(WelfareShowEventsTest, EachShowEventHasOneListenerAndOpensItsWindow) {
    using E = IWelfareUI_Event;
    // The arguments only serve to get each window opened. The test looks windows up by type name
    // and does not check which page or gift they show.
    const std::vector<ShowEvent> events = {
        Show<WelfareUI>(E::ShowWelfareUI(), [](IWelfareUI& e) { e.ShowWelfareUI(WelfareType::Welfare_ContinueLogin); }),
        Show<FirstChargeUI>(E::ShowFirstChargeUI(), [](IWelfareUI& e) { e.ShowFirstChargeUI(static_cast<ResDef::FirstChargeType>(1)); }),
        Show<TargetGiftUI>(E::ShowTargetGiftUI(), [](IWelfareUI& e) { e.ShowTargetGiftUI(0, false); }),
        Show<SuperWelfareUI>(E::ShowSuperWelfareUI(), [](IWelfareUI& e) { e.ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(1)); }),
        Show<SuperWelfareWheelRuleUI>(E::ShowSuperWelfareWheelRuleUI(), [](IWelfareUI& e) { e.ShowSuperWelfareWheelRuleUI(); }),
        Show<DailyActCenterUI>(E::ShowDailyActCenterUI(), [](IWelfareUI& e) { e.ShowDailyActCenterUI(DailyActCenterPageType::Gift); }),
        Show<QuestionnaireUI>(E::ShowQuestionUI(), [](IWelfareUI& e) { e.ShowQuestionUI(); }),
        Show<UpPoolUI>(E::ShowUpPoolUI(), [](IWelfareUI& e) { e.ShowUpPoolUI(static_cast<UpPoolPageType>(0)); }),
        Show<UpPoolUpToParUI>(E::ShowUpPoolUpToParUI(), [](IWelfareUI& e) { e.ShowUpPoolUpToParUI(static_cast<UpPoolUpToParPageType>(1)); }),
        Show<ActRankUI>(E::ShowActRankUI(), [](IWelfareUI& e) { e.ShowActRankUI(); }),
        Show<HeroWelfareMainUI>(E::ShowHeroWelfareMainUI(), [](IWelfareUI& e) { e.ShowHeroWelfareMainUI(HeroWelfarePageType::SignInPage); }),
        Show<SevenDayLoginPage>(E::ShowSevenDayLoginPage(), [](IWelfareUI& e) { e.ShowSevenDayLoginPage(); }),
        Show<SuperWelfareNewUI>(E::ShowSuperWelfareNewUI(), [](IWelfareUI& e) { e.ShowSuperWelfareNewUI(SuperWelfareNewPageType::VIPPage); }),
    };
    // Nothing listens to the sign-in and daily-gift show events.
    EXPECT_EQ(ListenersOf(E::ShowSignInUI()), 0);
    // Zero is expected exactly, so giving either event a listener makes this test fail until the
    // expectation and the table are updated.
    EXPECT_EQ(ListenersOf(E::ShowDailyGiftUI()), 0);
    UIManager& mgr = Mgr();
    // Each row goes through the same cycle: count the listeners, clear away an open copy, raise
    // the event, look for the window, wait for it to settle and close it. An EXPECT failure lets
    // the remaining rows run, whereas an ASSERT failure ends the whole test.
    for (const ShowEvent& c : events) {
        // With 0 listeners the event would go unanswered; with 2 it would be handled twice.
        EXPECT_EQ(ListenersOf(c.event), 1) << c.window;
        // A window the login opened by itself (the first-charge popup) is closed first.
        if (UIWindow* w = mgr.GetUIWindowByType(c.window)) {
            // The window is closed only after it has finished loading; one that never finishes
            // ends the test here, with its name in the message.
            ASSERT_TRUE(Until([w] { return !w->IsInLoading(); })) << c.window;
            mgr.CloseWindow(w);
            Frames(1);
        }
        // This makes the later check meaningful: a window left over from before would satisfy it
        // even if the event opened nothing.
        ASSERT_EQ(mgr.GetUIWindowByType(c.window), nullptr) << c.window;
        IWelfareUI* e = GameEvent::Get<IWelfareUI>();
        ASSERT_NE(e, nullptr);
        c.raise(*e);
        // Asked for at once; some windows close themselves without their data once created.
        EXPECT_NE(mgr.GetUIWindowByType(c.window), nullptr) << c.window << " was not opened";
        // The result is ignored on purpose, as both outcomes are fine: the window loaded, or it
        // closed itself. It is looked up by name on every poll because a pointer taken earlier
        // could refer to a window that is gone by now.
        Until([&] {
            UIWindow* w = mgr.GetUIWindowByType(c.window);
            return w == nullptr || !w->IsInLoading();
        });
        // Looked up once more for the same reason; closing it and running a frame keeps this row's
        // window out of the next one.
        if (UIWindow* w = mgr.GetUIWindowByType(c.window)) mgr.CloseWindow(w);
        Frames(1);
    }
}

}  // namespace
}  // namespace KyvGame
