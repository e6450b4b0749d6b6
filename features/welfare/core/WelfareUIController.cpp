#include "features/welfare/core/WelfareUIController.h"

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareHubUI.h"
#include "features/welfare/core/WelfareUI.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

void WelfareUIController::RegUIMessage() {
    GameEvent::AddListener(IWelfareUI_Event::ShowWelfareUI(), &WelfareUIController::ShowWelfareUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowFirstChargeUI(), &WelfareUIController::OnShowFirstChargeUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowSuperWelfareUI(), &WelfareUIController::ShowSuperWelfareUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowHeroWelfareMainUI(), &WelfareUIController::ShowHeroWelfareMainUI);
    GameEvent::AddListener(IWelfareUI_Event::ShowSuperWelfareNewUI(), &WelfareUIController::ShowSuperWelfareNewUI);
}

void WelfareUIController::ShowWelfareUI(WelfareType type) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowWindowAsync<WelfareUI>([type](WelfareUI* w) {
        if (w) w->Init(type);
    }, false, true);
}

void WelfareUIController::ShowHeroWelfareMainUI(HeroWelfarePageType type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<HeroWelfareMainUI>([type](HeroWelfareMainUI* w) {
            if (w) w->SwitchPage(PageKey(type));
        }, false, false);
}

void WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<SuperWelfareNewUI>([type](SuperWelfareNewUI* w) {
            if (w) w->SwitchPage(PageKey(type));
        }, false, false);
}

void WelfareUIController::ShowSuperWelfareUI(SuperWelfarePageType type) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    mgr->ShowFullWindowAsync<SuperWelfareUI>([type](SuperWelfareUI* w) {
        if (w) w->SwitchPage(PageKey(type));
    });
}

// Both kinds open the same window.
void WelfareUIController::OnShowFirstChargeUI(ResDef::FirstChargeType) { ShowFirstChargeUI(); }

void WelfareUIController::ShowFirstChargeUI() {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Refreshed on every show, also when already open.
    mgr->ShowWindowAsync<FirstChargeUI>([](FirstChargeUI* w) {
        if (w) w->Init();
    }, false, true);
}

}  // namespace KyvGame
