/*
 * Turns welfare show events into open windows. RegUIMessage ties each event to a static method,
 * which takes one of two paths: windows known here are opened through UIManager, the others
 * through a hook in WelfareWindowHooks. Opening is asynchronous, so the wanted page travels in the
 * callback and is applied once the window exists. A missing manager, a null window or an unset
 * hook ends the call without any effect.
 */
#include "features/welfare/core/WelfareUIController.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

// The listeners are static functions, so no controller instance is bound to them, and the same
// methods can be called directly without raising the event. Each listener's parameters have to
// match the arguments its event is raised with.
void WelfareUIController::RegUIMessage() {
    GameEvent::AddListener(IWelfareUI_Event::ShowWelfareUI(), &WelfareUIController::ShowWelfareUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowFirstChargeUI(), &WelfareUIController::OnShowFirstChargeUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowTargetGiftUI(), &WelfareUIController::ShowTargetGiftUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowSuperWelfareUI(), &WelfareUIController::ShowSuperWelfareUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowSuperWelfareWheelRuleUI(), &WelfareUIController::ShowSuperWelfareWheelRuleUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowDailyActCenterUI(), &WelfareUIController::ShowDailyActCenterUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowQuestionUI(), &WelfareUIController::ShowQuestionUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowUpPoolUI(), &WelfareUIController::ShowUpPoolUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowUpPoolUpToParUI(), &WelfareUIController::ShowUpPoolUpToParUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowActRankUI(), &WelfareUIController::ShowActRankUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowHeroWelfareMainUI(), &WelfareUIController::ShowHeroWelfareMainUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowSevenDayLoginPage(), &WelfareUIController::ShowSevenDayLoginPage);
    GameEvent::AddListener(IWelfareUI_Event::ShowSuperWelfareNewUI(), &WelfareUIController::ShowSuperWelfareNewUI);
}

void WelfareUIController::ShowWelfareUI(WelfareType type) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // The kind is captured by value because the callback may run after this method has returned; a
    // reference to the parameter would then dangle.
    mgr->ShowWindowAsync<WelfareUI>([type](WelfareUI* w) {
        if (w) w->Init(type);
    }, false, true);
}

// Both kinds open the same window.
void WelfareUIController::OnShowFirstChargeUI(ResDef::FirstChargeType) { ShowFirstChargeUI(); }

// Separate from the event listener so that it can be called without a charge type.
void WelfareUIController::ShowFirstChargeUI() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Refreshed on every show, also when already open.
    mgr->ShowWindowAsync<FirstChargeUI>([](FirstChargeUI* w) {
        if (w) w->Init();
    }, false, true);
}

// The hook is tested first because calling an empty std::function throws std::bad_function_call.
// The other hook methods here keep the same guard.
void WelfareUIController::ShowTargetGiftUI(uint32_t giftID, bool isAuto) {
    if (WelfareWindowHooks::ShowTargetGiftUI) WelfareWindowHooks::ShowTargetGiftUI(giftID, isAuto);
}

void WelfareUIController::ShowSuperWelfareUI(SuperWelfarePageType type) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowFullWindowAsync<SuperWelfareUI>([type](SuperWelfareUI* w) {
        // Pages are keyed by the enum's integer value, so the cast in PageKey has to match the key
        // the window bound its page under.
        if (w) w->SwitchPage(PageKey(type));
    });
}

void WelfareUIController::ShowSuperWelfareWheelRuleUI() {
    // No callback is passed, since the rule window takes no argument from the event.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<SuperWelfareWheelRuleUI>(nullptr, false, true);
}

void WelfareUIController::ShowDailyActCenterUI(DailyActCenterPageType type) {
    if (WelfareWindowHooks::ShowDailyActCenterUI) WelfareWindowHooks::ShowDailyActCenterUI(type);
}

void WelfareUIController::ShowQuestionUI() {
    if (WelfareWindowHooks::ShowQuestionUI) WelfareWindowHooks::ShowQuestionUI();
}

// The page type is not used: the window always starts on its first tab.
void WelfareUIController::ShowUpPoolUI(UpPoolPageType type) {
    if (WelfareWindowHooks::ShowUpPoolUI) WelfareWindowHooks::ShowUpPoolUI(type);
}

void WelfareUIController::ShowUpPoolUpToParUI(UpPoolUpToParPageType type) {
    if (WelfareWindowHooks::ShowUpPoolUpToParUI) WelfareWindowHooks::ShowUpPoolUpToParUI(type);
}

void WelfareUIController::ShowActRankUI() {
    if (WelfareWindowHooks::ShowActRankUI) WelfareWindowHooks::ShowActRankUI();
}

// The page goes to the window as its key, for example GameClubPage as 3. None and Max also pass
// through unchanged, as no range is checked here.
void WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<HeroWelfareMainUI>([type](HeroWelfareMainUI* w) {
            if (w) w->SwitchPage(PageKey(type));
        }, false, false);
}

void WelfareUIController::ShowSevenDayLoginPage() {
    if (WelfareWindowHooks::ShowSevenDayLoginPage) WelfareWindowHooks::ShowSevenDayLoginPage();
}

// Works as the hero window does, but with its own enum: key 3 means NoviceSevenDaySignIn here and
// GameClubPage there, so the keys of the two hubs must not be mixed.
void WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<SuperWelfareNewUI>([type](SuperWelfareNewUI* w) {
            if (w) w->SwitchPage(PageKey(type));
        }, false, false);
}

}  // namespace KyvGame
