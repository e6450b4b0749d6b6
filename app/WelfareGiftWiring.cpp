/*
 * Registers the modules, jump targets and main-screen hooks of the gift, wheel, money tree and
 * badge recast windows, and lists those windows for a step-by-step tour. Windows open
 * asynchronously, so whatever has to happen on an opened window, such as choosing its page or
 * handing it an id, is passed along as a callback. The hooks read the manager singletons when they
 * are called, not at install time. Install must run before TourStep, because some tour entries
 * open their window by a jump-target name registered there.
 */
#include "app/WelfareGiftWiring.h"
#include "app/WindowTour.h"

#include <functional>
#include <optional>
#include <span>

#include "core/app/LogicSysRegistry.h"
#include "features/main/MainScreenHooks.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/moneytree/MoneyTreeUI.h"
#include "features/welfare/optional/OptionalGiftDataMgr.h"
#include "features/welfare/optional/OptionalGiftUI.h"
#include "features/welfare/pages/BadgeRecastActUI.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftDataMgr.h"
#include "features/welfare/sevenoptional/SevenOptionalGiftUI.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"
#include "features/welfare/wheel/SuperWelfareWheelPage.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

// The registry parameter stays unnamed because nothing here registers a logic system; the modules
// go to the global data-centre registry instead.
void WelfareGiftWiring::Install(LogicSysRegistry&) {
    DataCenterRegistry& modules = DataCenterRegistry::Global();
    // The first module's name guards the whole group of four, so a repeated call adds none of them
    // again. The jump targets and hooks below are not guarded and are simply set anew.
    if (!modules.ContainsModule("OptionalGiftDataMgr")) {
        modules.RegisterModule("OptionalGiftDataMgr", []() -> IDataCenterModule& { return OptionalGiftDataMgr::Instance(); });
        modules.RegisterModule("SuperWelfareWheelNetMgr", []() -> IDataCenterModule& { return SuperWelfareWheelNetMgr::Instance(); });
        modules.RegisterModule("SevenOptionalGiftNetMgr", []() -> IDataCenterModule& { return SevenOptionalGiftNetMgr::Instance(); });
        modules.RegisterModule("SevenOptionalGiftDataMgr", []() -> IDataCenterModule& { return SevenOptionalGiftDataMgr::Instance(); });
    }
    // The main screen's entry opens it full, without the pop tween.
    UIJumpTargets::Register("OptionalGiftUI", [](std::span<const uint32_t>, std::function<void()> onOpened) {
        // Without a UI manager the request is dropped: no window opens and onOpened is not called.
        if (UIManager* mgr = UISys::Mgr())
            mgr->ShowFullWindowAsync<OptionalGiftUI>([onOpened](OptionalGiftUI* w) {
                // The callback keeps its own copy of onOpened, since the window may arrive after
                // the opening call has returned. It reports success only for a window that really
                // came up, and an empty onOpened is skipped because calling an empty std::function
                // throws.
                if (w != nullptr && onOpened) onOpened();
            });
    });
    MainScreenHooks::RegisterCheck(MainCheck::OptionalGiftRed, [] { return OptionalGiftDataMgr::Instance().GetRedPoint(); });
    // Two types share the name MoneyTreeData here: the manager's own, which is read by reference,
    // and the main screen's record, which is filled by value. The record is filled by position, so
    // the order progress, added number, bought, maxed must match its fields. This hook returns a
    // record on every call, never nullopt.
    MainScreenHooks::GetMoneyTreeData = []() -> std::optional<MainScreenHooks::MoneyTreeData> {
        const MoneyTreeData& tree = WelfareDataMgr::Instance().MoneyTreeData;
        return MainScreenHooks::MoneyTreeData{tree.CurProgress(), tree.AddNum(), tree.IsBuy(), tree.IsMax()};
    };
    UIJumpTargets::RegisterWindow<MoneyTreeUI>("MoneyTreeUI");
    UIJumpTargets::RegisterWindow<BadgeRecastActUI>("BadgeRecastActUI");
    UIJumpTargets::RegisterWindow<SevenOptionalGiftUI>("SevenOptionalGiftUI");
    MainScreenHooks::RegisterCheck(MainCheck::SevenOptionalAllBuy, [] { return SevenOptionalGiftDataMgr::Instance().IsAllBuy(); });
    MainScreenHooks::RegisterCheck(MainCheck::TurnTableRed, [] { return SuperWelfareWheelDataMgr::Instance().CheckTurnTableDataRedPoint(); });
}

bool WelfareGiftWiring::TourStep() {
    // Built once on the first call and kept, so later calls carry on from the step reached before.
    static WindowTour tour({
        {"optional gift", "OptionalGiftUI", [] { UIJumpTargets::Open("OptionalGiftUI", {}); }},
        {"optional gift choice", "OptionalGiftSelectUI", [] {
             const auto& ids = OptionalGiftDataMgr::Instance().OptionalGiftBagIdList();
             // An empty list gives 0 instead of calling front() on it, which would be undefined; a
             // list of 7 and 9 gives 7. The id is copied now, so the callback does not depend on
             // the list staying unchanged until the window has loaded.
             const uint32_t first = ids.empty() ? 0 : ids.front();
             if (UIManager* mgr = UISys::Mgr())
                 mgr->ShowWindowAsync<OptionalGiftSelectUI>([first](OptionalGiftSelectUI* w) {
                     // The id can be set only here, once the window exists; a failed opening
                     // passes null and is skipped.
                     if (w) w->SetData(first);
                 }, false, false);
         }},
        {"lucky wheel", "SuperWelfareUI", [] {
             if (UIManager* mgr = UISys::Mgr())
                 mgr->ShowFullWindowAsync<SuperWelfareUI>([](SuperWelfareUI* w) {
                     // The window opens first and is then switched to the wheel page, because
                     // there is no window to switch before the callback runs.
                     if (w) w->SwitchPage(static_cast<int32_t>(SuperWelfarePage::SuperWelfareWheelPage));
                 });
         }},
        {"money tree", "MoneyTreeUI", [] { UIJumpTargets::Open("MoneyTreeUI", {}); }},
        {"badge recast event", "BadgeRecastActUI", [] { UIJumpTargets::Open("BadgeRecastActUI", {}); }},
        {"seven-day optional gift", "SevenOptionalGiftUI", [] { UIJumpTargets::Open("SevenOptionalGiftUI", {}); }},
        {"privilege card page", "SuperWelfareNewUI", [] { WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::PrivilegeCardPage); }},
        {"VIP page", "SuperWelfareNewUI", [] { WelfareUIController::ShowSuperWelfareNewUI(SuperWelfareNewPageType::VIPPage); }},
        {"lucky wheel rules", "SuperWelfareWheelRuleUI", [] {
             // The rule window needs no data or page after opening, hence the null callback.
             if (UIManager* mgr = UISys::Mgr()) mgr->ShowWindowAsync<SuperWelfareWheelRuleUI>(nullptr, false, false);
         }},
    });
    return tour.Step();
}

}  // namespace KyvGame
